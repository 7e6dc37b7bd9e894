/*
 * Logs each wave SoundOutput plays as 10 or 11 when its bytes equal that ATM_SOUND data, else 0.
 */
#include "CueRecorder.h"

#include "Forms.h"
#include "SoundOutput.h"

CueRecorder::CueRecorder()
{
    const QByteArray press = Forms::LoadResData(QStringLiteral("ATM_SOUND"), 10);
    const QByteArray move = Forms::LoadResData(QStringLiteral("ATM_SOUND"), 11);
    connect(&SoundOutput::instance(), &SoundOutput::played, this, [this, press, move](const QByteArray& wave) {
        list << (wave == press ? 10 : wave == move ? 11 : 0);
        if (onCue)
            onCue();
    });
}
