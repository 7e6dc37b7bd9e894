#include "SoundOutput.h"

#include "WaveFile.h"

#include <QCoreApplication>
#include <QPointer>

#include <pulse/pulseaudio.h>

namespace {

// The longest the window thread waits for the server to answer, when it
// connects and when a sound's stream opens; a local server answers in
// milliseconds, and one that is missing at once.
constexpr pa_usec_t AnswerTimeout = 500 * PA_USEC_PER_MSEC;

pa_sample_format_t sampleFormat(int bitsPerSample)
{
    switch (bitsPerSample) {
    case 8:
        return PA_SAMPLE_U8;
    case 16:
        return PA_SAMPLE_S16LE;
    default:
        return PA_SAMPLE_S32LE;
    }
}

void signalLoop(pa_threaded_mainloop* loop)
{
    pa_threaded_mainloop_signal(loop, 0);
}

void onContextState(pa_context*, void* loop)
{
    signalLoop(static_cast<pa_threaded_mainloop*>(loop));
}

void onStreamState(pa_stream*, void* loop)
{
    signalLoop(static_cast<pa_threaded_mainloop*>(loop));
}

struct Deadline
{
    pa_threaded_mainloop* loop;
    bool expired;
};

void onDeadline(pa_mainloop_api*, pa_time_event*, const timeval*, void* deadline)
{
    auto* passed = static_cast<Deadline*>(deadline);
    passed->expired = true;
    signalLoop(passed->loop);
}

// The library calls this, on either thread, once it no longer needs the
// bytes it was handed; the reference kept them alive until then.
void releaseWave(void* wave)
{
    delete static_cast<QByteArray*>(wave);
}

} // namespace

SoundOutput::SoundOutput(QObject* parent)
    : QObject(parent)
{
}

SoundOutput::~SoundOutput()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    stop();
    disconnectServer();
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

SoundOutput& SoundOutput::instance()
{
    static QPointer<SoundOutput> output;
    if (!output)
        output = new SoundOutput(QCoreApplication::instance());
    return *output;
}

bool SoundOutput::startLoop()
{
    if (!m_loop) {
        m_loop = pa_threaded_mainloop_new();
        if (m_loop && pa_threaded_mainloop_start(m_loop) < 0) {
            pa_threaded_mainloop_free(m_loop);
            m_loop = nullptr;
        }
    }
    return m_loop;
}

void SoundOutput::connectAhead()
{
    if (!startLoop())
        return;
    // Even the client's set-up (its configuration files, the cookie) is done
    // on the player's thread.
    pa_threaded_mainloop_lock(m_loop);
    pa_mainloop_api_once(pa_threaded_mainloop_get_api(m_loop), onConnectAhead, this);
    pa_threaded_mainloop_unlock(m_loop);
}

// On the loop's thread, with its lock held; a sound played meanwhile may
// have connected already.
void SoundOutput::onConnectAhead(pa_mainloop_api*, void* output)
{
    auto* self = static_cast<SoundOutput*>(output);
    if (!self->m_context)
        self->beginConnect();
}

bool SoundOutput::play(const QByteArray& wave)
{
    bool started = false;
    if (startLoop()) {
        pa_threaded_mainloop_lock(m_loop);
        stop();
        started = connectServer() && start(wave);
        pa_threaded_mainloop_unlock(m_loop);
    }
    emit played(wave, started);
    return started;
}

// Opens a stream for the sound, corked, and hands it the whole sound at
// once; the uncork that follows reaches the server after the last byte, so
// the sound starts whole even on a busy machine, and nothing is left for
// this side to feed. Once it has played out, the stream is closed, as
// paplay does, so that no idle stream keeps the device awake.
bool SoundOutput::start(const QByteArray& wave)
{
    const WaveFile file(wave);
    if (!file.isValid() || file.dataSize() == 0)
        return false;
    pa_sample_spec samples;
    samples.format = sampleFormat(file.bitsPerSample());
    samples.rate = uint32_t(file.sampleRate());
    samples.channels = uint8_t(qMin(file.channels(), 255));
    pa_channel_map map;
    if (!pa_sample_spec_valid(&samples) || file.channels() > int(PA_CHANNELS_MAX)
        || !pa_channel_map_init_extend(&map, samples.channels, PA_CHANNEL_MAP_WAVEEX))
        return false;

    m_stream = pa_stream_new(m_context, "Sitoteca cue", &samples, &map);
    if (!m_stream)
        return false;
    pa_stream_set_state_callback(m_stream, onStreamState, m_loop);
    if (pa_stream_connect_playback(m_stream, nullptr, nullptr, PA_STREAM_START_CORKED, nullptr, nullptr) < 0
        || !waitFor([this] { return pa_stream_get_state(m_stream) != PA_STREAM_CREATING; })
        || pa_stream_get_state(m_stream) != PA_STREAM_READY) {
        stop();
        return false;
    }

    auto* kept = new QByteArray(wave);
    if (pa_stream_write_ext_free(m_stream, kept->constData() + file.dataOffset(), size_t(file.dataSize()),
                                 releaseWave, kept, 0, PA_SEEK_RELATIVE) < 0) {
        delete kept;
        stop();
        return false;
    }
    if (pa_operation* uncork = pa_stream_cork(m_stream, 0, nullptr, nullptr))
        pa_operation_unref(uncork);
    m_drain = pa_stream_drain(m_stream, onDrained, this);
    return true;
}

// Closing the stream makes the server drop what it still holds of the
// sound, so it stops at once. A drain still waited for is cancelled, so
// that its callback never comes.
void SoundOutput::stop()
{
    if (m_drain) {
        pa_operation_cancel(m_drain);
        pa_operation_unref(m_drain);
        m_drain = nullptr;
    }
    if (!m_stream)
        return;
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
}

// On the loop's thread, with its lock held: the sound has played out.
void SoundOutput::onDrained(pa_stream*, int success, void* output)
{
    auto* self = static_cast<SoundOutput*>(output);
    if (success)
        self->stop();
}

// With the loop's lock held: a new context asks the server to connect; no
// server is started where there is none.
bool SoundOutput::beginConnect()
{
    disconnectServer();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop),
                               qPrintable(QCoreApplication::applicationName()));
    if (!m_context)
        return false;
    pa_context_set_state_callback(m_context, onContextState, m_loop);
    return pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
}

// Connects on the first sound (or finishes the connection begun ahead), and
// again after the server went away.
bool SoundOutput::connectServer()
{
    if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
        return true;
    const bool underWay = m_context && PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context));
    if (!underWay && !beginConnect())
        return false;
    const auto answered = [this] {
        const pa_context_state_t state = pa_context_get_state(m_context);
        return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
    };
    return waitFor(answered) && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

void SoundOutput::disconnectServer()
{
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

// With the loop's lock held: waits for the server's answer, which the
// state callbacks signal, for at most AnswerTimeout. False on timeout.
template <typename Done>
bool SoundOutput::waitFor(Done done)
{
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
    Deadline deadline{m_loop, false};
    timeval at;
    pa_timeval_add(pa_gettimeofday(&at), AnswerTimeout);
    pa_time_event* timer = api->time_new(api, &at, onDeadline, &deadline);
    while (!done() && !deadline.expired)
        pa_threaded_mainloop_wait(m_loop);
    api->time_free(timer);
    return done();
}
