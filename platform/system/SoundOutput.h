#pragma once

#include <QByteArray>
#include <QObject>

struct pa_context;
struct pa_mainloop_api;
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
// first, which drops what the server still holds of it. Without a sound server nothing is heard and nothing is
// reported.
class SoundOutput : public QObject
{
    Q_OBJECT

public:
    explicit SoundOutput(QObject* parent = nullptr);
    ~SoundOutput() override;

    // The program's one player, owned by the application object.
    static SoundOutput& instance();

    // Starts the sound and returns at once; false when it cannot start
    // (bytes that are no playable WAVE file, no sound server). The samples
    // are read from the very bytes given, not from a copy, and those bytes
    // are kept alive for as long as the server may still ask for them.
    bool play(const QByteArray& wave);
    // Begins connecting to the sound server on the player's own thread and
    // returns at once, so that the first sound need not wait for the
    // server's answer; play() waits for what is left of it.
    void connectAhead();

signals:
    // Every request, whether or not its sound started.
    void played(const QByteArray& wave, bool started);

private:
    bool start(const QByteArray& wave);
    void stop();
    static void onDrained(pa_stream* stream, int success, void* output);
    static void onConnectAhead(pa_mainloop_api* api, void* output);
    bool startLoop();
    bool beginConnect();
    bool connectServer();
    void disconnectServer();
    template <typename Done>
    bool waitFor(Done done);

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    pa_operation* m_drain = nullptr;
};
