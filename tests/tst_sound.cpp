#include "Forms.h"
#include "SinkRecorder.h"
#include "Sound.h"
#include "SoundOutput.h"
#include "TestSupport.h"
#include "WaveFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <memory>

#include <sys/types.h>
#include <unistd.h>

namespace {

QByteArray cueBytes(int cue)
{
    return Forms::LoadResData(QStringLiteral("ATM_SOUND"), cue);
}

QByteArray chunk(const QByteArray& tag, const QByteArray& body)
{
    QByteArray bytes = tag;
    bytes += QByteArray(4, '\0');
    qToLittleEndian<quint32>(body.size(), bytes.data() + 4);
    bytes += body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

QByteArray formatBody(int tag, int channels, int rate, int bits, int blockAlign)
{
    QByteArray body(16, '\0');
    qToLittleEndian<quint16>(tag, body.data());
    qToLittleEndian<quint16>(channels, body.data() + 2);
    qToLittleEndian<quint32>(rate, body.data() + 4);
    qToLittleEndian<quint32>(rate * blockAlign, body.data() + 8);
    qToLittleEndian<quint16>(blockAlign, body.data() + 12);
    qToLittleEndian<quint16>(bits, body.data() + 14);
    return body;
}

QByteArray riff(const QByteArrayList& chunks)
{
    return chunk("RIFF", "WAVE" + chunks.join());
}

QList<qint16> samples(const QByteArray& wave, const WaveFile& file)
{
    return samples(wave.mid(file.dataOffset(), file.dataSize()));
}

// About -40 dBFS: below it a sound counts as silence.
constexpr int SilenceLevel = 300;

// Seconds from the first to the last sample louder than silence.
double soundingSeconds(const QList<qint16>& values, int rate)
{
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (std::abs(values[i]) > SilenceLevel) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return first < 0 ? 0.0 : double(last - first) / rate;
}

int peak(const QList<qint16>& values)
{
    int top = 0;
    for (qint16 value : values)
        top = qMax(top, std::abs(int(value)));
    return top;
}

constexpr auto RigFault = "the sink's monitor did not hear paplay: the rig is at fault";

bool inChild()
{
    return qEnvironmentVariableIsSet("SITOTECA_SOUND_CHILD");
}

struct ChildRun
{
    bool skipped = false;
    bool passed = false;
    QByteArray report; // the child's own report of the case
    QByteArray errors; // what it wrote to its standard error
};

// Runs the current test case again in a child process.
ChildRun runChild(const QString& program, const QStringList& arguments,
                  QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("SITOTECA_SOUND_CHILD"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setChildProcessModifier([] { ::setpgid(0, 0); });
    child.start(program, arguments);
    if (!child.waitForFinished(60000) && child.processId() > 0) {
        // Whatever the run started ends with it, a stopped server included.
        const pid_t group = -pid_t(child.processId());
        ::kill(group, SIGTERM);
        ::kill(group, SIGCONT);
        if (!child.waitForFinished(5000)) {
            ::kill(group, SIGKILL);
            child.waitForFinished();
        }
    }

    ChildRun run;
    const QByteArray output = child.readAllStandardOutput();
    run.errors = child.readAllStandardError();
    const QByteArray tag = QTest::currentDataTag() ? QTest::currentDataTag() : "";
    const QByteArray name = "tst_Sound::" + QByteArray(QTest::currentTestFunction()) + "(" + tag + ")";
    run.skipped = output.contains("SKIP   : " + name);
    run.passed = child.exitCode() == 0 && output.contains("PASS   : " + name);
    const qsizetype from = output.indexOf(name);
    if (from < 0)
        run.report = output + run.errors;
    else if (run.skipped)
        run.report = output.mid(from + name.size(), output.indexOf('\n', from) - from - name.size()).trimmed();
    else
        run.report = output.mid(from, output.indexOf("Totals:", from) - from).trimmed();
    return run;
}

// Runs the current recording case again in a child of its own, under a
// PulseAudio server of its own: other suites running meanwhile play their
// cues on the shared one.
ChildRun runInOwnServer()
{
    const QString script = QStringLiteral(SITOTECA_SOURCE_DIR "/tests/pulse-null-sink.sh");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("SITOTECA_NULL_SINK"));
    QString testCase = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        testCase += ':' + QString::fromLatin1(QTest::currentDataTag());
    return runChild(QStringLiteral("bash"), {script, QCoreApplication::applicationFilePath(), testCase},
                    environment);
}

// Shows the line of the child's report that begins with `figure`.
void showFigure(const ChildRun& child, const QByteArray& figure)
{
    const qsizetype from = child.report.indexOf(figure);
    if (from >= 0)
        qInfo().noquote() << child.report.mid(from, child.report.indexOf('\n', from) - from);
}

bool serverAnswers()
{
    const auto answers = [] {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        return pactl.waitForFinished(2000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
    };
    return QTest::qWaitFor(answers, 10000);
}

// The streams the server plays, one line each.
QByteArray serverStreams()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    return pactl.waitForFinished(2000) ? pactl.readAllStandardOutput().trimmed() : QByteArray("no answer");
}

// The private sound server of a child run, driven by its process id:
// stopped and resumed, or killed and started again with its own command
// and environment. However the test ends, the server runs again, and one
// started here is stopped.
class ServerControl
{
public:
    explicit ServerControl(qint64 pid)
        : m_pid(pid)
    {
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (command.open(QIODevice::ReadOnly) && environment.open(QIODevice::ReadOnly)) {
            for (const QByteArray& part : command.readAll().split('\0'))
                m_command << QString::fromLocal8Bit(part);
            for (const QByteArray& part : environment.readAll().split('\0')) {
                if (!part.isEmpty())
                    m_environment << QString::fromLocal8Bit(part);
            }
        }
    }

    ~ServerControl()
    {
        resume();
        if (m_restarted.state() != QProcess::NotRunning) {
            m_restarted.terminate();
            if (!m_restarted.waitForFinished(5000)) {
                m_restarted.kill();
                m_restarted.waitForFinished();
            }
        }
    }

    void freeze() { ::kill(pid_t(m_pid), SIGSTOP); }
    void resume() { ::kill(pid_t(m_pid), SIGCONT); }

    // Kills the server and waits until it is gone.
    bool kill()
    {
        ::kill(pid_t(m_pid), SIGKILL);
        return QTest::qWaitFor([this] { return gone(); }, 5000);
    }

    bool startAgain()
    {
        if (m_command.size() < 2)
            return false;
        m_restarted.setEnvironment(m_environment);
        m_restarted.setStandardOutputFile(QProcess::nullDevice());
        m_restarted.setStandardErrorFile(QProcess::nullDevice());
        m_restarted.start(m_command.first(), m_command.mid(1, m_command.size() - 2));
        if (!m_restarted.waitForStarted())
            return false;
        m_pid = m_restarted.processId();
        return true;
    }

private:
    // Ended, or a zombie its parent has yet to reap.
    bool gone() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray line = stat.readAll();
        return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
    }

    qint64 m_pid;
    QStringList m_command;
    QStringList m_environment;
    QProcess m_restarted;
};

// A steady sine at half the full scale, faded in and out over 3 ms.
QByteArray toneWave(int frequency, int rate, double seconds)
{
    const int count = int(seconds * rate);
    const int fade = rate * 3 / 1000;
    QByteArray pcm(2 * count, '\0');
    for (int i = 0; i < count; ++i) {
        const int edge = std::min(i, count - 1 - i);
        const double gain = edge < fade ? 0.25 - 0.25 * std::cos(M_PI * edge / fade) : 0.5;
        const double value = gain * std::sin(2 * M_PI * frequency * i / rate);
        qToLittleEndian<qint16>(qint16(std::lround(32767 * value)), pcm.data() + 2 * i);
    }
    return riff({chunk("fmt ", formatBody(1, 1, rate, 16, 2)), chunk("data", pcm)});
}

} // namespace

class tst_Sound : public QObject
{
    Q_OBJECT

private slots:
    void builtInCues_data();
    void builtInCues();
    void waveFileChecksItsInput_data();
    void waveFileChecksItsInput();
    void waveFileSurvivesEveryTruncation();
    void tocaSomPlaysTheResourceBytes();
    void pendingEventsRunInsideTocaSom_data();
    void pendingEventsRunInsideTocaSom();
    void soundReachesTheSink_data();
    void soundReachesTheSink();
    void everyCueOfABurstIsHeard();
    void playNeverWaitsPastItsBound_data();
    void playNeverWaitsPastItsBound();
    void silentWithoutDevice_data();
    void silentWithoutDevice();
};

void tst_Sound::builtInCues_data()
{
    QTest::addColumn<int>("cue");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("sampleCount");
    QTest::addColumn<int>("formatChunkSize");
    QTest::addColumn<int>("fileSize");

    QTest::newRow("SomBotao") << int(SomBotao) << 44100 << 10063 << 16 << 20352;
    QTest::newRow("SomNavegacao") << int(SomNavegacao) << 22050 << 14293 << 18 << 28632;
}

void tst_Sound::builtInCues()
{
    QFETCH(int, cue);
    QFETCH(int, rate);
    QFETCH(int, sampleCount);
    QFETCH(int, formatChunkSize);
    QFETCH(int, fileSize);

    const QByteArray bytes = cueBytes(cue);
    QCOMPARE(bytes.size(), fileSize);
    const WaveFile file(bytes);
    QVERIFY(file.isValid());
    QCOMPARE(file.channels(), 1);
    QCOMPARE(file.bitsPerSample(), 16);
    QCOMPARE(file.sampleRate(), rate);
    QCOMPARE(file.formatChunkSize(), formatChunkSize);
    QCOMPARE(file.dataSize(), 2 * sampleCount);

    // Around -6 dBFS at the loudest, and starting and ending at rest so
    // that neither end clicks.
    const QList<qint16> values = samples(bytes, file);
    QVERIFY2(peak(values) > 11000 && peak(values) < 23000, qPrintable(QString::number(peak(values))));
    QVERIFY(std::abs(values.first()) < 300 && std::abs(values.last()) < 300);

    if (cue == SomBotao) {
        const QByteArray tail = bytes.mid(file.dataOffset() + file.dataSize());
        QVERIFY(tail.startsWith("LIST"));
        QCOMPARE(tail.mid(8, 4), "INFO");
        QVERIFY(tail.indexOf("ICRD") < tail.indexOf("cue "));
        QVERIFY(tail.indexOf("cue ") < tail.indexOf("adtl"));
        QVERIFY(tail.indexOf("labl") > tail.indexOf("adtl"));
        QVERIFY(tail.indexOf("note") > tail.indexOf("adtl"));
    }
}

void tst_Sound::waveFileChecksItsInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("dataSize");

    const QByteArray pcm16 = chunk("fmt ", formatBody(1, 1, 8000, 16, 2));
    const QByteArray data = chunk("data", QByteArray(100, '\x11'));
    QTest::newRow("plain") << riff({pcm16, data}) << true << 100;
    QTest::newRow("data first, odd chunk between")
        << riff({data, chunk("junk", "abc"), pcm16}) << true << 100;
    QTest::newRow("stereo 8-bit") << riff({chunk("fmt ", formatBody(1, 2, 8000, 8, 2)), data})
                                  << true << 100;
    QTest::newRow("partial last frame") << riff({pcm16, chunk("data", QByteArray(7, '\x11'))})
                                        << true << 6;
    QTest::newRow("empty") << QByteArray() << false << 0;
    QTest::newRow("header only") << QByteArray("RIFF\0\0\0\0WAVE", 12) << false << 0;
    QTest::newRow("not RIFF") << QByteArray("RIFX" + riff({pcm16, data}).mid(4)) << false << 0;
    QTest::newRow("not WAVE") << chunk("RIFF", "AVI " + pcm16 + data) << false << 0;
    QTest::newRow("no data") << riff({pcm16}) << false << 0;
    QTest::newRow("no format") << riff({data}) << false << 0;
    QTest::newRow("format too short") << riff({chunk("fmt ", formatBody(1, 1, 8000, 16, 2).left(14)), data})
                                      << false << 0;
    QTest::newRow("not PCM") << riff({chunk("fmt ", formatBody(3, 1, 8000, 32, 4)), data}) << false << 0;
    QTest::newRow("no channels") << riff({chunk("fmt ", formatBody(1, 0, 8000, 16, 0)), data}) << false << 0;
    QTest::newRow("12 bits") << riff({chunk("fmt ", formatBody(1, 1, 8000, 12, 2)), data}) << false << 0;
    QTest::newRow("wrong block align") << riff({chunk("fmt ", formatBody(1, 1, 8000, 16, 4)), data})
                                       << false << 0;
    QByteArray huge = riff({pcm16, data});
    qToLittleEndian<quint32>(0xfffffff0u, huge.data() + 12 + pcm16.size() + 4);
    QTest::newRow("data larger than the file") << huge << false << 0;
    QByteArray hugeFormat = riff({pcm16, data});
    qToLittleEndian<quint32>(0xffffffffu, hugeFormat.data() + 16);
    QTest::newRow("format larger than the file") << hugeFormat << false << 0;
    QTest::newRow("garbage") << QByteArray(64, '\xff') << false << 0;
}

void tst_Sound::waveFileChecksItsInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(int, dataSize);

    const WaveFile file(bytes);
    QCOMPARE(file.isValid(), valid);
    if (valid) {
        QCOMPARE(file.dataSize(), dataSize);
        QCOMPARE(bytes.mid(file.dataOffset(), 1), "\x11");
    }
}

// Each shorter copy is a buffer of its own size, so a read past its end
// would show under a memory checker; the file is whole once its data is.
void tst_Sound::waveFileSurvivesEveryTruncation()
{
    const QByteArray bytes = cueBytes(SomBotao);
    const WaveFile whole(bytes);
    const qsizetype dataEnd = whole.dataOffset() + whole.dataSize();
    for (qsizetype size = 0; size <= bytes.size(); ++size) {
        const QByteArray part(bytes.constData(), size);
        const WaveFile file(part);
        QCOMPARE(file.isValid(), size >= dataEnd);
        if (file.isValid())
            QVERIFY(file.dataOffset() + file.dataSize() <= size);
    }
}

void tst_Sound::tocaSomPlaysTheResourceBytes()
{
    QSignalSpy spy(&SoundOutput::instance(), &SoundOutput::played);

    TocaSom(SomBotao);
    QCOMPARE(DadosSom, cueBytes(SomBotao));
    TocaSom(SomNavegacao);
    QCOMPARE(DadosSom, cueBytes(SomNavegacao));

    // Played from the module's own bytes, not from a copy of them.
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).toByteArray().constData(), DadosSom.constData());
}

void tst_Sound::pendingEventsRunInsideTocaSom_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::newRow("a queued click") << true;
    QTest::newRow("a timer tick") << false;
}

// The waiting handler plays its own cue and runs to its end before the
// handler that let it in goes on.
void tst_Sound::pendingEventsRunInsideTocaSom()
{
    QFETCH(bool, byClick);
    QStringList steps;
    const auto waiting = [&steps] {
        steps << "waiting begins";
        TocaSom(SomBotao);
        steps << "waiting ends";
    };

    QPushButton button;
    QTimer timer;
    if (byClick) {
        button.resize(80, 30);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        connect(&button, &QPushButton::clicked, this, waiting);
        const QPointF at(10, 10);
        const QPointF global = button.mapToGlobal(at);
        QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                             Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                             Qt::LeftButton, Qt::NoButton, {}));
    } else {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, waiting);
        timer.start(1);
        QTest::qSleep(20);
    }

    steps << "handler begins";
    TocaSom(SomBotao);
    steps << "handler ends";

    QCOMPARE(steps, QStringList({"handler begins", "waiting begins", "waiting ends", "handler ends"}));
}

void tst_Sound::soundReachesTheSink_data()
{
    QTest::addColumn<QList<int>>("delays");
    QTest::addColumn<QList<int>>("cues");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    QTest::addColumn<bool>("ahead"); // the connection begun before the first cue, as at start

    // Alone, cue 10 sounds about 0.22 s above silence and cue 11 about 0.56 s.
    QTest::newRow("cue 10") << QList<int>{0} << QList<int>{SomBotao} << 0.17 << 0.30 << false;
    QTest::newRow("cue 11 cut off by cue 10 after 0.15 s")
        << QList<int>{0, 150} << QList<int>{SomNavegacao, SomBotao} << 0.25 << 0.48 << false;
    QTest::newRow("cue 11 started again after 0.25 s")
        << QList<int>{0, 250} << QList<int>{SomNavegacao, SomNavegacao} << 0.70 << 0.95 << false;
    QTest::newRow("cue 11 while the connection begun ahead is under way")
        << QList<int>{0} << QList<int>{SomNavegacao} << 0.45 << 0.70 << true;
    QTest::newRow("cue 10 once the connection begun ahead is made")
        << QList<int>{300} << QList<int>{SomBotao} << 0.17 << 0.30 << true;
}

void tst_Sound::soundReachesTheSink()
{
    QFETCH(QList<int>, delays);
    QFETCH(QList<int>, cues);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    QFETCH(bool, ahead);

    if (!inChild()) {
        const ChildRun child = runInOwnServer();
        if (child.skipped)
            QSKIP(child.report.constData());
        QVERIFY2(child.passed, child.report.constData());
        return;
    }

    const QString sink = qEnvironmentVariable("SITOTECA_NULL_SINK");
    if (sink.isEmpty())
        QSKIP("no PulseAudio server could be started");
    SinkRecorder recorder;
    if (!recorder.start(sink))
        QSKIP("parec could not record the null sink");

    QSignalSpy spy(&SoundOutput::instance(), &SoundOutput::played);
    if (ahead)
        SoundOutput::instance().connectAhead();
    for (qsizetype i = 0; i < cues.size(); ++i) {
        QTest::qWait(delays.at(i));
        TocaSom(qint16(cues.at(i)));
    }
    QTest::qWait(1200);
    const QList<qint16> recorded = recorder.stop();

    QCOMPARE(spy.size(), cues.size());
    for (const QList<QVariant>& request : std::as_const(spy))
        QVERIFY(request.at(1).toBool());
    QVERIFY2(peak(recorded) > 4000, "the sink heard only silence");
    const double seconds = soundingSeconds(recorded, SinkRecorder::Rate);
    QVERIFY2(seconds >= shortest && seconds <= longest,
             qPrintable(QStringLiteral("sounded %1 s").arg(seconds)));
}

// A burst of cues from one process, as a user clicking on and on makes
// them: short and long cues, gaps from 0.1 s to 3 s, many cutting off the
// one still sounding. Each cue is a steady tone of its own pitch, so the
// recording tells which cue sounds when. paplay plays a tone before and
// after the burst: the sink's monitor hears it, or the rig itself is at
// fault, and the measurement is made once more.
void tst_Sound::everyCueOfABurstIsHeard()
{
    if (!inChild()) {
        ChildRun child = runInOwnServer();
        if (!child.passed && child.report.contains(RigFault)) {
            qInfo().noquote() << "the rig failed; measuring again:" << child.report;
            child = runInOwnServer();
        }
        if (child.skipped)
            QSKIP(child.report.constData());
        showFigure(child, "heard ");
        QVERIFY2(child.passed, child.report.constData());
        return;
    }

    const QString sink = qEnvironmentVariable("SITOTECA_NULL_SINK");
    if (sink.isEmpty())
        QSKIP("no PulseAudio server could be started");

    // Milliseconds from each cue to the next; a cue of 0.25 s (44,100 Hz)
    // and one of 0.6 s (22,050 Hz) take turns.
    const QList<int> gaps{100, 150, 300, 3000, 200, 500, 1600, 120, 800, 2000,
                          400, 1000, 250, 300, 1200, 100, 2500, 700, 150};
    const int cueCount = int(gaps.size()) + 1;
    QList<int> frequencies;
    QList<double> lengths;
    QList<QByteArray> waves;
    for (int i = 0; i < cueCount; ++i) {
        const bool isShort = i % 2 == 1;
        frequencies << 500 + 100 * i;
        lengths << (isShort ? 0.25 : 0.6);
        waves << toneWave(frequencies.last(), isShort ? 44100 : 22050, lengths.last());
    }
    constexpr double AnchorLength = 0.3;
    const int anchorTone = cueCount;
    frequencies << 3000;
    QFile anchor(TestSupport::freshFolder() + "/anchor.wav");
    QVERIFY(anchor.open(QIODevice::WriteOnly));
    anchor.write(toneWave(frequencies.last(), 44100, AnchorLength));
    anchor.close();

    SinkRecorder recorder;
    if (!recorder.start(sink))
        QSKIP("parec could not record the null sink");
    // Neither anchor lies at an end of the recording, whatever its offset.
    QTest::qWait(300);
    // Waits with the events running, so that the recording is read on.
    const auto playAnchor = [&anchor] {
        QProcess paplay;
        paplay.start(QStringLiteral("paplay"), {anchor.fileName()});
        if (!QTest::qWaitFor([&paplay] { return paplay.state() == QProcess::NotRunning; }, 10000)) {
            paplay.kill();
            paplay.waitForFinished();
        }
    };
    QList<double> anchorsAsked;
    anchorsAsked << recorder.elapsed();
    playAnchor();
    QTest::qWait(300);
    QList<double> asked;
    for (int i = 0; i < cueCount; ++i) {
        asked << recorder.elapsed();
        QVERIFY(SoundOutput::instance().play(waves.at(i)));
        if (i < gaps.size())
            QTest::qWait(gaps.at(i));
    }
    QTest::qWait(1000);
    anchorsAsked << recorder.elapsed();
    playAnchor();
    QTest::qWait(300);
    const QList<HeardTone> heard = heardTones(recorder.stop(), SinkRecorder::Rate, frequencies);

    const auto stretchesOf = [&heard](int tone) {
        QList<HeardTone> found;
        for (const HeardTone& stretch : heard) {
            if (stretch.tone == tone)
                found << stretch;
        }
        return found;
    };

    const auto pieces = [](const QList<HeardTone>& found, double from) {
        QStringList list;
        for (const HeardTone& piece : found)
            list << QStringLiteral("%1 s for %2 s").arg(piece.start - from, 0, 'f', 2).arg(piece.length, 0, 'f', 2);
        return list.join(QStringLiteral(", "));
    };

    // The rig: each anchor heard whole, once, within 2 s of its start. The
    // recording may place a sound some 20 ms early: paplay's anchor, heard
    // 10 to 20 ms after it is asked for, may come even before the request.
    constexpr double Misplaced = 0.1;
    const QList<HeardTone> anchorsHeard = stretchesOf(anchorTone);
    int anchorsWhole = 0;
    QStringList anchorDelays;
    for (const HeardTone& stretch : anchorsHeard) {
        for (double at : anchorsAsked) {
            if (stretch.start > at - Misplaced && stretch.start < at + 2
                && std::abs(stretch.length - AnchorLength) < 0.05) {
                ++anchorsWhole;
                anchorDelays << QString::number(std::lround(1000 * (stretch.start - at)));
            }
        }
    }

    // Each cue: heard once, without a break, for its whole length or until
    // the next cue was asked for; its start as far after the request as the
    // cues' median. The margin is what a machine busy on every core allows:
    // the recording is read in 10 ms windows, and the test's own thread, the
    // server and parec each wait their turn there (starts within 60 ms of
    // the median, lengths within 50 ms, when measured so).
    constexpr double Tolerance = 0.1;
    QList<double> delays;
    for (int i = 0; i < cueCount; ++i) {
        const QList<HeardTone> found = stretchesOf(i);
        if (!found.isEmpty())
            delays << found.first().start - asked.at(i);
    }
    std::sort(delays.begin(), delays.end());
    const double delay = delays.isEmpty() ? 0 : delays.at(delays.size() / 2);
    int whole = 0;
    double startSpread = 0;
    double lengthSpread = 0;
    QStringList faults;
    for (int i = 0; i < cueCount; ++i) {
        const QList<HeardTone> found = stretchesOf(i);
        const double expected = i + 1 < cueCount ? qMin(lengths.at(i), asked.at(i + 1) - asked.at(i))
                                                 : lengths.at(i);
        QString fault;
        if (found.isEmpty())
            fault = QStringLiteral("not heard");
        else if (found.size() > 1)
            fault = QStringLiteral("heard in %1 pieces: %2").arg(found.size()).arg(pieces(found, asked.at(i)));
        else if (std::abs(found.first().start - asked.at(i) - delay) > Tolerance)
            fault = QStringLiteral("started %1 s after the request").arg(found.first().start - asked.at(i));
        else if (std::abs(found.first().length - expected) > Tolerance)
            fault = QStringLiteral("sounded %1 s of %2 s").arg(found.first().length).arg(expected);
        if (found.size() == 1) {
            startSpread = qMax(startSpread, std::abs(found.first().start - asked.at(i) - delay));
            lengthSpread = qMax(lengthSpread, std::abs(found.first().length - expected));
        }
        if (fault.isEmpty())
            ++whole;
        else
            faults << QStringLiteral("cue %1 asked for at %2 s: %3").arg(i + 1).arg(asked.at(i), 0, 'f', 2).arg(fault);
    }

    qInfo("heard %d of %d cues whole and on time, %d of %d paplay anchors (%s ms after the request); cues "
          "sounded %.0f ms after the request (median), starts within %.0f ms of it, lengths within %.0f ms",
          whole, cueCount, anchorsWhole, int(anchorsAsked.size()), qPrintable(anchorDelays.join(", ")),
          1000 * delay, 1000 * startSpread, 1000 * lengthSpread);
    if (anchorsWhole != anchorsAsked.size()) {
        QStringList found;
        for (double at : anchorsAsked)
            found << QStringLiteral("asked at %1 s").arg(at, 0, 'f', 2);
        QFAIL(qPrintable(QStringLiteral("%1 (%2; heard: %3)").arg(RigFault, found.join(", "),
                                                                   pieces(anchorsHeard, 0))));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY2(delay > -Misplaced && delay < 0.5, qPrintable(QStringLiteral("cues sounded %1 s late").arg(delay)));
}

void tst_Sound::playNeverWaitsPastItsBound_data()
{
    QTest::addColumn<bool>("killed"); // killed and started again, not stopped and resumed

    QTest::newRow("server stopped and resumed") << false;
    QTest::newRow("server killed and started again") << true;
}

// Cues asked for while the server is stopped (SIGSTOP), right after it
// resumes with what it owes, while it is gone and while it starts again:
// play() never keeps the caller waiting past its bound, and once the server
// answers again a cue is heard, and no stream of a dropped cue is left on
// the server.
void tst_Sound::playNeverWaitsPastItsBound()
{
    QFETCH(bool, killed);
    if (!inChild()) {
        const ChildRun child = runInOwnServer();
        if (child.skipped)
            QSKIP(child.report.constData());
        showFigure(child, "play() ");
        QVERIFY2(child.passed, child.report.constData());
        return;
    }

    const QString sink = qEnvironmentVariable("SITOTECA_NULL_SINK");
    const qint64 pid = qEnvironmentVariableIntValue("SITOTECA_PULSE_PID");
    if (sink.isEmpty() || pid <= 0)
        QSKIP("no PulseAudio server could be started");
    ServerControl server(pid);
    SoundOutput& output = SoundOutput::instance();
    const QByteArray tone = toneWave(1000, 44100, 0.25);
    QVERIFY(output.play(tone));

    double longest = 0;
    int dropped = 0;
    int asked = 0;
    const auto burst = [&](int count) {
        for (int i = 0; i < count; ++i) {
            QElapsedTimer clock;
            clock.start();
            ++asked;
            if (!output.play(tone))
                ++dropped;
            longest = qMax(longest, clock.nsecsElapsed() / 1e6);
            QTest::qWait(60);
        }
    };
    for (int round = 0; round < 4; ++round) {
        QTest::qWait(100);
        if (killed) {
            QVERIFY(server.kill());
            burst(4);
            QVERIFY(server.startAgain());
            burst(4);
            QVERIFY(serverAnswers());
            burst(2);
        } else {
            server.freeze();
            burst(6);
            server.resume();
            burst(4);
        }
    }
    qInfo("play() returned within %.0f ms at the longest (bound %d ms); %d of %d cues dropped", longest,
          SoundOutput::AnswerBoundMsec, dropped, asked);
    QVERIFY2(longest <= SoundOutput::AnswerBoundMsec, qPrintable(QString::number(longest)));

    // A player ends at once, as the program does at exit, even while the
    // server is stopped.
    if (!killed) {
        auto other = std::make_unique<SoundOutput>();
        QVERIFY(other->play(tone));
        server.freeze();
        other->play(tone);
        QElapsedTimer clock;
        clock.start();
        other.reset();
        server.resume();
        QVERIFY2(clock.elapsed() < SoundOutput::AnswerBoundMsec, qPrintable(QString::number(clock.elapsed())));
    }

    QVERIFY(serverAnswers());
    SinkRecorder recorder;
    QVERIFY(recorder.start(sink));
    QTest::qWait(300); // not at the very start of the recording
    const double askedAt = recorder.elapsed();
    QTRY_VERIFY_WITH_TIMEOUT(output.play(tone), 3000);
    QTest::qWait(600);
    const QList<HeardTone> heard = heardTones(recorder.stop(), SinkRecorder::Rate, {1000});
    double length = 0;
    QStringList pieces;
    for (const HeardTone& piece : heard) {
        if (piece.start < askedAt - 0.1)
            continue; // the burst's last cue, still sounding
        length += piece.length;
        pieces << QStringLiteral("%1 s for %2 s").arg(piece.start, 0, 'f', 2).arg(piece.length, 0, 'f', 2);
    }
    QVERIFY2(std::abs(length - 0.25) < 0.05,
             qPrintable("the cue after the server came back was not heard whole: " + pieces.join(", ")));
    QCOMPARE(serverStreams(), QByteArray());
}

void tst_Sound::silentWithoutDevice_data()
{
    QTest::addColumn<bool>("ahead"); // a connection begun before the first cue

    QTest::newRow("connected on the first cue") << false;
    QTest::newRow("connection begun ahead") << true;
}

// In a child whose sound server cannot be reached: in this process the
// player has already found the one there is.
void tst_Sound::silentWithoutDevice()
{
    QFETCH(bool, ahead);
    if (!inChild()) {
        const QString folder = TestSupport::freshFolder();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), "unix:" + folder + "/no-server");
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        const ChildRun child = runChild(QCoreApplication::applicationFilePath(),
                                        {QStringLiteral("silentWithoutDevice:") + QTest::currentDataTag()},
                                        environment);
        QVERIFY2(child.passed, child.report.constData());
        QVERIFY2(child.errors.isEmpty(), child.errors.constData());
        return;
    }

    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QSignalSpy spy(&SoundOutput::instance(), &SoundOutput::played);
    QElapsedTimer clock;
    clock.start();
    if (ahead)
        SoundOutput::instance().connectAhead();
    TocaSom(SomBotao);
    TocaSom(SomNavegacao);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(spy.size(), 2);
    QVERIFY(!spy.at(0).at(1).toBool() && !spy.at(1).at(1).toBool());
    QCOMPARE(DadosSom, cueBytes(SomNavegacao));
}

SITOTECA_TEST_MAIN(tst_Sound)
#include "tst_sound.moc"
