#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QObject>

class QAudioFormat;
class QAudioSink;

// Plays a whole WAVE file held in memory, without waiting for it to end and
// without any default sound in its place: the stand-in for the system's
// sound player. One sound at a time: a new one cuts off the one still
// sounding, and the same one starts again from the beginning.
class SoundOutput : public QObject
{
    Q_OBJECT

public:
    explicit SoundOutput(QObject* parent = nullptr);
    ~SoundOutput() override;

    // The program's one player, owned by the application object.
    static SoundOutput& instance();

    // Starts the sound and returns at once; false when it cannot start
    // (bytes that are no playable WAVE file, no audio device). The samples
    // are read from the very bytes given, not from a copy.
    bool play(const QByteArray& wave);

signals:
    // Every request, whether or not its sound started.
    void played(const QByteArray& wave, bool started);

private:
    bool start(const QByteArray& wave);
    void stop();
    QAudioSink* sinkFor(const QAudioFormat& format);

    QList<QAudioSink*> m_sinks;
    QAudioSink* m_current = nullptr;
    QByteArray m_wave;
    QByteArray m_samples;
    QBuffer m_buffer;
};

// Ends the process with the status once the application object is gone,
// without the library clean-up that follows main(): Qt 6.4 tears down its
// PulseAudio connection there without the lock its own thread needs, and
// now and then the process aborts on the way out. Output is flushed first.
[[noreturn]] void leaveProcess(int status);
