#pragma once

#include <QByteArray>
#include <QObject>

#include <condition_variable>
#include <mutex>

struct pa_context;
struct pa_io_event;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

// Plays a whole WAVE file held in memory through the desktop's sound server
// (the PulseAudio protocol, which PipeWire serves too), without waiting for
// it to end and without any default sound in its place. One sound at a
// time: a new one cuts off the one still sounding, and the same one starts
// again from the beginning.
//
// Each sound gets a stream of its own, written whole as it opens and closed
// once it has played out; the stream of a sound still playing is closed
// first, which drops what the server still holds of it. Without a sound
// server nothing is heard and nothing is reported.
//
// Only the player's own thread speaks to the server. The caller's thread
// hands a sound over and waits for the server to take it, never longer
// than AnswerBoundMsec, whatever the server does: frozen, slow, gone or
// back again. A sound the server does not take in time is dropped, and so
// is every sound asked for while the server still owes that answer; sound
// comes back as soon as it answers.
class SoundOutput : public QObject
{
    Q_OBJECT

public:
    // The longest play() keeps its caller waiting.
    static constexpr int AnswerBoundMsec = 500;

    explicit SoundOutput(QObject* parent = nullptr);
    ~SoundOutput() override;

    // The program's one player, owned by the application object.
    static SoundOutput& instance();

    // Starts the sound and returns at once; false when it cannot start
    // (bytes that are no playable WAVE file, no sound server, a server that
    // does not answer in time). The samples are read from the very bytes
    // given, not from a copy, and those bytes are kept alive for as long as
    // the server may still ask for them. Called from one thread only.
    bool play(const QByteArray& wave);
    // Begins connecting to the sound server on the player's own thread and
    // returns at once, so that the first sound need not wait for the
    // server's answer; play() waits for what is left of it.
    void connectAhead();

signals:
    // Every request, whether or not its sound started.
    void played(const QByteArray& wave, bool started);

private:
    struct Cue
    {
        quint64 number = 0; // 0: no cue
        QByteArray wave;
    };

    // On the caller's thread.
    bool startLoop();
    void wakeLoop();
    bool handOver(const QByteArray& wave);

    // On the player's thread, with the loop's lock held.
    static void onContextState(pa_context* context, void* output);
    static void onStreamState(pa_stream* stream, void* output);
    static void onDrained(pa_stream* stream, int success, void* output);
    void takeRequests();
    void openStream();
    void streamReady();
    void failOpening();
    bool answer(quint64 number, bool started);
    void stop();
    bool connectServer();
    void disconnectServer();

    // Shared by the two threads, under m_mutex.
    std::mutex m_mutex;
    std::condition_variable m_answered;
    Cue m_asked;               // the cue the player's thread has yet to take
    bool m_connectAsked = false;
    quint64 m_awaited = 0;     // the cue the caller still waits for
    bool m_started = false;    // the answer for the cue last waited for
    bool m_late = false;       // the server owes an answer the caller gave up on

    // The caller's thread only.
    quint64 m_lastNumber = 0;

    // The player's thread only, once the loop runs.
    pa_threaded_mainloop* m_loop = nullptr;
    int m_wake = -1; // an eventfd: a request is waiting
    pa_io_event* m_wakeEvent = nullptr;
    QByteArray m_name;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    pa_operation* m_drain = nullptr;
    Cue m_opening; // the cue whose stream opens, or that waits for the connection
};
