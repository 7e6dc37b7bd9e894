#include "SoundOutput.h"

#include "WaveFile.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>

#include <cstdio>
#include <cstdlib>

namespace {

void discardMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
}

// Without a sound server Qt warns once as it first looks for one; a machine
// without sound is no fault here, so the look stays quiet.
bool hasAudioOutput()
{
    const QtMessageHandler previous = qInstallMessageHandler(discardMessage);
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(previous);
    return found;
}

} // namespace

SoundOutput::SoundOutput(QObject* parent)
    : QObject(parent)
{
}

SoundOutput::~SoundOutput() = default;

SoundOutput& SoundOutput::instance()
{
    static QPointer<SoundOutput> output;
    if (!output)
        output = new SoundOutput(QCoreApplication::instance());
    return *output;
}

bool SoundOutput::play(const QByteArray& wave)
{
    stop();
    const bool started = hasAudioOutput() && start(wave);
    emit played(wave, started);
    return started;
}

bool SoundOutput::start(const QByteArray& wave)
{
    const WaveFile file(wave);
    if (!file.isValid())
        return false;

    m_wave = wave;
    m_samples = QByteArray::fromRawData(m_wave.constData() + file.dataOffset(), file.dataSize());
    m_buffer.setBuffer(&m_samples);
    m_buffer.open(QIODevice::ReadOnly);

    m_current = sinkFor(file.format());
    m_current->start(&m_buffer);
    return m_current->state() == QAudio::ActiveState;
}

// Stopping closes the sink's stream at once, so what the server still holds
// of the sound is dropped rather than played out. A sound that has ended is
// left alone until then: the sink turns idle as soon as it has read the last
// sample, well before that sample is heard.
void SoundOutput::stop()
{
    if (m_current)
        m_current->stop();
    m_current = nullptr;
    m_buffer.close();
    m_samples.clear();
    m_wave.clear();
}

// One sink per format, kept for the life of the program: a sink of Qt 6.4
// runs pending events while it is destroyed, which must not happen in the
// middle of a handler.
QAudioSink* SoundOutput::sinkFor(const QAudioFormat& format)
{
    for (QAudioSink* sink : std::as_const(m_sinks)) {
        if (sink->format() == format)
            return sink;
    }
    auto* sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
    m_sinks.append(sink);
    return sink;
}

void leaveProcess(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}
