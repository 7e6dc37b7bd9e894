#include "SoundOutput.h"

#include "WaveFile.h"

#include <QCoreApplication>
#include <QPointer>

#include <pulse/pulseaudio.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <utility>

namespace {

// How long play() waits for the server to take a sound: a local server
// answers in milliseconds, a missing one at once. The rest of the bound is
// for the caller's thread to get its turn again on a busy machine.
constexpr std::chrono::milliseconds AnswerTimeout(SoundOutput::AnswerBoundMsec * 4 / 5);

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

// The library calls this, on either thread, once it no longer needs the
// bytes it was handed; the reference kept them alive until then.
void releaseWave(void* wave)
{
    delete static_cast<QByteArray*>(wave);
}

// A stream given up before the server answered for it can be closed only
// once the server does; it keeps the player's reference until then.
void onClosingState(pa_stream* stream, void*)
{
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        pa_stream_disconnect(stream);
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_unref(stream);
        break;
    default:
        break;
    }
}

} // namespace

SoundOutput::SoundOutput(QObject* parent)
    : QObject(parent)
{
}

// The player's thread is stopped first (it never blocks: the library's
// socket is non-blocking); what it owned is closed here then.
SoundOutput::~SoundOutput()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_stop(m_loop);
    stop();
    disconnectServer();
    pa_threaded_mainloop_get_api(m_loop)->io_free(m_wakeEvent);
    pa_threaded_mainloop_free(m_loop);
    ::close(m_wake);
}

SoundOutput& SoundOutput::instance()
{
    static QPointer<SoundOutput> output;
    if (!output)
        output = new SoundOutput(QCoreApplication::instance());
    return *output;
}

// The player's thread takes requests as the eventfd wakes it; both are set
// up before that thread runs, so the caller's thread never needs the lock.
bool SoundOutput::startLoop()
{
    if (m_loop)
        return true;
    m_name = QCoreApplication::applicationName().toUtf8();
    m_loop = pa_threaded_mainloop_new();
    m_wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_loop && m_wake >= 0) {
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
        const auto onAsked = [](pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* output) {
            static_cast<SoundOutput*>(output)->takeRequests();
        };
        m_wakeEvent = api->io_new(api, m_wake, PA_IO_EVENT_INPUT, onAsked, this);
        if (m_wakeEvent && pa_threaded_mainloop_start(m_loop) >= 0)
            return true;
        if (m_wakeEvent)
            api->io_free(m_wakeEvent);
    }
    m_wakeEvent = nullptr;
    if (m_loop)
        pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
    if (m_wake >= 0)
        ::close(m_wake);
    m_wake = -1;
    return false;
}

// Fails only when a wake is already pending, which serves as well.
void SoundOutput::wakeLoop()
{
    const quint64 one = 1;
    if (::write(m_wake, &one, sizeof one) < 0)
        return;
}

void SoundOutput::connectAhead()
{
    if (!startLoop())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_connectAsked = true;
    }
    wakeLoop();
}

bool SoundOutput::play(const QByteArray& wave)
{
    const bool started = startLoop() && handOver(wave);
    emit played(wave, started);
    return started;
}

// Hands the sound to the player's thread and waits for its answer, at most
// AnswerTimeout. A sound not taken by then is given up; until the server
// answers for it, no sound is handed over at all.
bool SoundOutput::handOver(const QByteArray& wave)
{
    const auto deadline = std::chrono::steady_clock::now() + AnswerTimeout;
    std::unique_lock lock(m_mutex);
    if (m_late)
        return false;
    const quint64 number = ++m_lastNumber;
    m_asked = {number, wave};
    m_awaited = number;
    wakeLoop();
    if (m_answered.wait_until(lock, deadline, [this, number] { return m_awaited != number; }))
        return m_started;
    m_awaited = 0;
    m_late = true;
    return false;
}

// On the player's thread: a new sound cuts off the one before it, then
// waits for the connection if it is still being made.
void SoundOutput::takeRequests()
{
    quint64 count = 0;
    if (::read(m_wake, &count, sizeof count) < 0)
        count = 0; // nothing new: what is asked for was taken already
    Cue cue;
    bool connect = false;
    {
        const std::lock_guard lock(m_mutex);
        cue = std::exchange(m_asked, {});
        connect = std::exchange(m_connectAsked, false);
    }
    if (cue.number == 0) {
        if (connect)
            connectServer();
        return;
    }
    stop();
    m_opening = std::move(cue);
    if (!connectServer())
        failOpening();
    else if (pa_context_get_state(m_context) == PA_CONTEXT_READY)
        openStream();
}

// Opens a stream for the sound, corked. Once the server has made it, the
// whole sound is written at once and the uncork that follows reaches the
// server after the last byte, so the sound starts whole even on a busy
// machine, and nothing is left for this side to feed. Once it has played
// out, the stream is closed, as paplay does, so that no idle stream keeps
// the device awake.
void SoundOutput::openStream()
{
    const WaveFile file(m_opening.wave);
    if (!file.isValid() || file.dataSize() == 0) {
        failOpening();
        return;
    }
    pa_sample_spec samples;
    samples.format = sampleFormat(file.bitsPerSample());
    samples.rate = uint32_t(file.sampleRate());
    samples.channels = uint8_t(qMin(file.channels(), 255));
    pa_channel_map map;
    if (!pa_sample_spec_valid(&samples) || file.channels() > int(PA_CHANNELS_MAX)
        || !pa_channel_map_init_extend(&map, samples.channels, PA_CHANNEL_MAP_WAVEEX)) {
        failOpening();
        return;
    }
    m_stream = pa_stream_new(m_context, "Sitoteca cue", &samples, &map);
    if (!m_stream) {
        failOpening();
        return;
    }
    pa_stream_set_state_callback(m_stream, onStreamState, this);
    if (pa_stream_connect_playback(m_stream, nullptr, nullptr, PA_STREAM_START_CORKED, nullptr, nullptr) < 0) {
        stop();
        failOpening();
    }
}

// The server made the stream: the sound is written, still corked, and
// sounds only if the caller still waits for it.
void SoundOutput::streamReady()
{
    const WaveFile file(m_opening.wave);
    auto* kept = new QByteArray(m_opening.wave);
    const bool written = pa_stream_write_ext_free(m_stream, kept->constData() + file.dataOffset(),
                                                  size_t(file.dataSize()), releaseWave, kept, 0,
                                                  PA_SEEK_RELATIVE) >= 0;
    if (!written)
        delete kept;
    if (!answer(std::exchange(m_opening, {}).number, written) || !written) {
        stop();
        return;
    }
    if (pa_operation* uncork = pa_stream_cork(m_stream, 0, nullptr, nullptr))
        pa_operation_unref(uncork);
    m_drain = pa_stream_drain(m_stream, onDrained, this);
}

void SoundOutput::failOpening()
{
    if (m_opening.number != 0)
        answer(std::exchange(m_opening, {}).number, false);
}

// Tells the caller, if it still waits for this sound. Any answer shows the
// server (or this side) answering again.
bool SoundOutput::answer(quint64 number, bool started)
{
    const std::lock_guard lock(m_mutex);
    m_late = false;
    if (m_awaited != number)
        return false;
    m_awaited = 0;
    m_started = started;
    m_answered.notify_one();
    return true;
}

void SoundOutput::onStreamState(pa_stream* stream, void* output)
{
    auto* self = static_cast<SoundOutput*>(output);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        self->streamReady();
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        self->stop();
        self->failOpening();
        break;
    default:
        break;
    }
}

void SoundOutput::onContextState(pa_context* context, void* output)
{
    auto* self = static_cast<SoundOutput*>(output);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY && self->m_opening.number != 0 && !self->m_stream)
        self->openStream();
    else if (!PA_CONTEXT_IS_GOOD(state))
        self->failOpening();
}

// The sound has played out.
void SoundOutput::onDrained(pa_stream*, int success, void* output)
{
    auto* self = static_cast<SoundOutput*>(output);
    if (success)
        self->stop();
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
    pa_stream* stream = std::exchange(m_stream, nullptr);
    if (pa_stream_get_state(stream) == PA_STREAM_CREATING) {
        pa_stream_set_state_callback(stream, onClosingState, nullptr);
        return;
    }
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

// Connects on the first sound (or goes on with the connection begun
// ahead), and again after the server went away; no server is started where
// there is none. False when not even the attempt can begin.
bool SoundOutput::connectServer()
{
    if (m_context && PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)))
        return true;
    disconnectServer();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), m_name.constData());
    if (!m_context)
        return false;
    pa_context_set_state_callback(m_context, onContextState, this);
    return pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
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
