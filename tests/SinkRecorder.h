#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QString>

// Records what a PulseAudio sink plays, through its monitor, as 16-bit mono
// at 44,100 Hz, with parec. Sample 0 of the recording is the moment start()
// returned, on the clock that elapsed() reads, to within the sink's render
// ahead: the monitor hands on what the sink renders, up to a block before it
// is due, so a sound may be placed some 20 ms early or late, by an offset
// that differs from one recording to the next. The recording runs until
// the moment stop() is called, even where parec lags behind on a busy
// machine.
class SinkRecorder
{
public:
    static constexpr int Rate = 44100;

    ~SinkRecorder();

    bool start(const QString& sink);
    QList<qint16> stop();

    // Seconds since sample 0.
    double elapsed() const { return m_clock.nsecsElapsed() / 1e9; }

private:
    QProcess m_process;
    QByteArray m_recorded;
    QElapsedTimer m_clock;
};

QList<qint16> samples(const QByteArray& pcm);

// A stretch of a recording in which one of the tones looked for sounds.
struct HeardTone
{
    int tone = -1; // its place in the frequencies looked for
    double start = 0;
    double length = 0;
};

// Looks for steady tones, in windows of 10 ms; each frequency must be a
// multiple of 100 Hz, so that a window holds whole cycles of every tone and
// the tones do not blur into each other. In each window the loudest tone
// counts, if it is louder than about -18 dBFS; the stretches that one tone
// holds without a break, for two windows or more, are returned in order. (A
// window in which one tone is cut off and another begins may ring loudest
// at a third pitch.)
QList<HeardTone> heardTones(const QList<qint16>& recorded, int rate, const QList<int>& frequencies);
