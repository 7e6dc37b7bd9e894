#include "Sound.h"

#include "Form.h"
#include "Forms.h"
#include "SoundOutput.h"

#include <utility>

QByteArray DadosSom;

void TocaSom(qint16 cue)
{
    if (Forms::ending())
        return;
    QByteArray previous = std::exchange(DadosSom, Forms::LoadResData(QStringLiteral("ATM_SOUND"), cue));
    SoundOutput::instance().play(DadosSom);
    previous.clear(); // its sound was stopped by the new one
    Forms::DoEvents();
}

bool goesOnAfterCue(qint16 cue, const QWidget* control)
{
    TocaSom(cue);
    return !Form::stopped(control);
}
