// Prints the stretches of a recording in which given tones sound, one line
// each: its start and length in seconds and the tone's frequency.
//
//   heard_tones RECORDING.raw FREQUENCY...
//
// The recording is raw 16-bit mono PCM at 44,100 Hz, as parec writes it.
#include "SinkRecorder.h"

#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RECORDING.raw FREQUENCY...\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QList<int> frequencies;
    for (int i = 2; i < argc; ++i)
        frequencies << QByteArray(argv[i]).toInt();
    for (const HeardTone& heard : heardTones(samples(file.readAll()), SinkRecorder::Rate, frequencies))
        std::printf("%.3f %.3f %d\n", heard.start, heard.length, frequencies.at(heard.tone));
    return 0;
}
