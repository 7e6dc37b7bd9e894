/*
 * Captures a sink's output by running parec and appending its raw stdout, then turns the bytes
 * into samples and finds tone stretches in them. start() launches parec, waits for the first
 * bytes, drops a settling period and starts the clock. stop() waits until the bytes received catch
 * up with that clock, then ends parec and collects the rest. samples() and heardTones() use no
 * recorder state, so they also serve a saved recording.
 */
#include "SinkRecorder.h"

#include <QTest>
#include <QtEndian>

#include <cmath>

SinkRecorder::~SinkRecorder()
{
    // A parec still running is killed and reaped before the QProcess goes.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool SinkRecorder::start(const QString& sink)
{
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
        m_recorded += m_process.readAllStandardOutput();
    });
    m_process.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=%1.monitor").arg(sink), QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
                     QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    // The monitor streams silence while nothing plays: once bytes come,
    // the recording runs.
    if (!m_process.waitForStarted() || !QTest::qWaitFor([this] { return !m_recorded.isEmpty(); }))
        return false;
    // A further 100 ms is dropped with everything received so far, so the byte count and the clock
    // begin together.
    QTest::qWait(100);
    m_recorded.clear();
    m_clock.start();
    return true;
}

QList<qint16> SinkRecorder::stop()
{
    // parec, ended by a signal, drops what it has not written yet: it is
    // ended once it has caught up, or after 5 s with what it has.
    const double until = elapsed() - 0.05;
    // Stopped at 2.0 s, until is 1.95 s, so it waits for 85,995 samples (171,990 bytes); the
    // wait's own result is ignored.
    static_cast<void>(QTest::qWaitFor([this, until] { return m_recorded.size() / 2 >= until * Rate; }, 5000));
    m_process.terminate();
    m_process.waitForFinished();
    m_recorded += m_process.readAllStandardOutput();
    return samples(m_recorded);
}

QList<qint16> samples(const QByteArray& pcm)
{
    // Two bytes per little-endian sample; an odd trailing byte is dropped.
    QList<qint16> values(pcm.size() / 2);
    for (qsizetype i = 0; i < values.size(); ++i)
        values[i] = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
    return values;
}

namespace {

// The amplitude of one frequency in a window (Goertzel).
double amplitude(const qint16* window, int size, double frequency, int rate)
{
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / rate);
    double previous = 0;
    double beforePrevious = 0;
    for (int i = 0; i < size; ++i) {
        const double current = window[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // previous and beforePrevious are the last two filter states, and this combination is the
    // squared magnitude of the frequency's DFT term, clamped at 0 against rounding. 2·sqrt/size
    // turns it into a sine's peak amplitude: a steady sine of amplitude 4000 filling the window in
    // whole cycles gives about 4000.
    const double power = previous * previous + beforePrevious * beforePrevious
                         - coefficient * previous * beforePrevious;
    return 2 * std::sqrt(std::max(power, 0.0)) / size;
}

constexpr double ToneLevel = 4000; // about -18 dBFS

} // namespace

QList<HeardTone> heardTones(const QList<qint16>& recorded, int rate, const QList<int>& frequencies)
{
    // 441 samples at 44,100 Hz; a trailing part shorter than a window is not examined.
    const int window = rate / 100;
    QList<HeardTone> heard;
    // -2 can never equal index - 1, so no window is taken to continue a stretch that does not
    // exist.
    qsizetype lastWindow = -2;
    for (qsizetype at = 0; at + window <= recorded.size(); at += window) {
        int loudest = -1;
        // Starting the best level at ToneLevel means a tone must exceed it to count; with a strict
        // >, a tie keeps the earlier frequency.
        double top = ToneLevel;
        for (int tone = 0; tone < frequencies.size(); ++tone) {
            const double level = amplitude(recorded.constData() + at, window, frequencies[tone], rate);
            if (level > top) {
                top = level;
                loudest = tone;
            }
        }
        if (loudest < 0)
            continue;
        const qsizetype index = at / window;
        // A new stretch starts on a different tone or after a skipped window; each window then
        // adds 10 ms to the current stretch.
        if (heard.isEmpty() || heard.last().tone != loudest || lastWindow != index - 1)
            heard.append({loudest, double(at) / rate, 0});
        heard.last().length += double(window) / rate;
        lastWindow = index;
    }
    // A lone window lasts 0.010 s, under the 0.015 s bar, and is dropped; two joined windows,
    // 0.020 s, stay.
    heard.removeIf([window, rate](const HeardTone& stretch) { return stretch.length < 1.5 * window / rate; });
    return heard;
}
