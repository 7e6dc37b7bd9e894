#include "Sound.h"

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
