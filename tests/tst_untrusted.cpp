#include "AgendaFixture.h"
#include "AgendaWindow.h"
#include "BmpFixture.h"
#include "BoxAnswerer.h"
#include "DataControl.h"
#include "DirList.h"
#include "FileList.h"
#include "Image.h"
#include "Label.h"
#include "MsgBox.h"
#include "Picture.h"
#include "Seleccoes.h"
#include "Sitoteca.h"
#include "TestSupport.h"
#include "TextArea.h"
#include "TextBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Text and files that come from the user, from "Agenda.mdb" or from the
// folders the picture panel lists are shown as they are, and nothing in
// them makes the program wait, eat memory or start anything.

namespace {

// A FIFO nobody writes to: whoever opens it for reading waits. From two
// seconds on a writer comes and goes for every reader, so code that opens
// it fails on time instead of hanging the suite.
class Fifo
{
public:
    explicit Fifo(const QString& path)
        : m_path(QFile::encodeName(path))
    {
        if (::mkfifo(m_path.constData(), 0644) != 0)
            qFatal("mkfifo %s failed", m_path.constData());
        m_writer = std::thread([this] {
            const auto release = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (!m_stop) {
                if (std::chrono::steady_clock::now() >= release) {
                    const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) // a reader was waiting
                        ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~Fifo()
    {
        m_stop = true;
        m_writer.join();
    }

private:
    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::thread m_writer;
};

// A label shows its text as it is when it takes it as plain text, as Qt
// does by its format or, left to guess, when the text looks like no markup.
bool shownVerbatim(const QLabel* label, const QString& text)
{
    const bool plain = label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    return plain && label->text() == text;
}

QLabel* boxLabel()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
}

QString megabyteLine()
{
    return QString(1000 * 1000, QLatin1Char('x'));
}

} // namespace

class TestUntrusted : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textShownVerbatim_data();
    void textShownVerbatim();
    void refusalQuotesNameVerbatim();
    void catalogueNameIsNotMarkup();
    void onlyRegularFilesListedAndLoaded_data();
    void onlyRegularFilesListedAndLoaded();
    void longLineInAnyField_data();
    void longLineInAnyField();
    void pictureShownByAFreshProgram_data();
    void pictureShownByAFreshProgram();
};

// Pictures are decoded under the program's own limit.
void TestUntrusted::initTestCase()
{
    setDecodingLimit();
}

void TestUntrusted::textShownVerbatim_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text"); // FIFO stands for a FIFO's path

    const QStringList texts = {QStringLiteral("<b>x</b>"), QStringLiteral("<img src=\"FIFO\">"),
                               QStringLiteral("&amp;")};
    for (const char* control : {"label", "message box", "text box", "text area"}) {
        for (const QString& text : texts)
            QTest::addRow("%s %s", control, qPrintable(text)) << QString::fromLatin1(control) << text;
    }
}

void TestUntrusted::textShownVerbatim()
{
    QFETCH(QString, control);
    QFETCH(QString, text);

    const QString fifoPath = TestSupport::freshFolder() + QStringLiteral("/fifo");
    Fifo fifo(fifoPath);
    text.replace(QStringLiteral("FIFO"), fifoPath);

    QWidget window;
    window.resize(400, 200);
    QElapsedTimer clock;
    clock.start();
    if (control == "message box") {
        bool verbatim = false;
        QTimer::singleShot(0, [&] {
            const QLabel* label = boxLabel();
            verbatim = label && shownVerbatim(label, text);
            QApplication::activeModalWidget()->close();
        });
        MsgBox(text, MsgBoxStyle::Exclamation, QStringLiteral("Título"));
        QVERIFY(verbatim);
    } else if (control == "label") {
        auto* label = new Label(&window);
        label->setGeometry(10, 10, 300, 40);
        label->setText(text);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(shownVerbatim(label, text));
    } else if (control == "text box") {
        auto* box = new TextBox(&window);
        box->setGeometry(10, 10, 300, 20);
        box->setText(text);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab();
        QCOMPARE(box->text(), text);
    } else {
        auto* area = new TextArea(&window);
        area->setGeometry(10, 10, 300, 100);
        area->setText(text);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab();
        QCOMPARE(area->text(), text);
    }
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
}

// The box that refuses a name already taken quotes the name as typed.
void TestUntrusted::refusalQuotesNameVerbatim()
{
    const QString bold = QStringLiteral("<b>x</b>");
    AgendaWindow agenda(AgendaFixture::make({bold, QStringLiteral("Beta")}));
    agenda.arrow("nextButton");
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));
    auto* name = agenda.find<TextBox>("TextNomeSite");
    name->selectAll();
    QTest::keyClicks(name, bold);

    BoxAnswerer boxes({QStringLiteral("OK")});
    bool verbatim = false;
    boxes.whileShown = [&] {
        const QLabel* label = boxLabel();
        verbatim = label && shownVerbatim(label, label->text());
    };
    agenda.arrow("previousButton");
    QCOMPARE(boxes.seen.size(), 1);
    QVERIFY2(boxes.texts().first().contains(QStringLiteral("«<b>x</b>»")), qPrintable(boxes.texts().first()));
    QVERIFY(verbatim);
    QCOMPARE(agenda.shown(), bold);
}

// A catalogue name that would load a FIFO as an image, were it markup.
void TestUntrusted::catalogueNameIsNotMarkup()
{
    const QString folder = TestSupport::freshFolder();
    Fifo fifo(folder + QStringLiteral("/fifo"));
    const QString name = QStringLiteral("<img src=\"%1/fifo\">").arg(folder);
    QDir::setCurrent(QFileInfo(AgendaFixture::make({QStringLiteral("Site Um")}, {name})).path());

    QElapsedTimer clock;
    clock.start();
    QPointer<Seleccoes> window = Form::Show<Seleccoes>();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto* label = window->findChild<Label*>(QStringLiteral("Name"));
    QVERIFY(shownVerbatim(label, name));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    delete window.data();
}

// The picture panel's folder holds things named .bmp that are not files.
void TestUntrusted::onlyRegularFilesListedAndLoaded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("regular");

    QTest::newRow("bitmap") << "foto.bmp" << true;
    QTest::newRow("link to a bitmap") << "ligacao.bmp" << true;
    QTest::newRow("FIFO") << "fifo.bmp" << false;
    QTest::newRow("link to a FIFO") << "x.bmp" << false;
    QTest::newRow("link to /dev/zero") << "zero.bmp" << false;
    QTest::newRow("socket") << "tomada.bmp" << false;
    QTest::newRow("link to a folder") << "pasta.bmp" << false;
}

void TestUntrusted::onlyRegularFilesListedAndLoaded()
{
    QFETCH(QString, name);
    QFETCH(bool, regular);

    const QString path = AgendaFixture::make({QStringLiteral("Alfa")});
    const QString folder = QFileInfo(path).path();
    const QString file = folder + QLatin1Char('/') + name;
    std::unique_ptr<Fifo> fifo;
    QLocalServer socket;
    if (name == "foto.bmp" || name == "ligacao.bmp") {
        QVERIFY(BmpFixture::write(folder + "/foto.bmp", BmpFixture::encode(BmpFixture::pattern(24), 24, false)));
        QVERIFY(QFile::link(folder + "/foto.bmp", folder + "/ligacao.bmp"));
    } else if (name == "fifo.bmp") {
        fifo = std::make_unique<Fifo>(file);
    } else if (name == "x.bmp") {
        fifo = std::make_unique<Fifo>(folder + "/fifo");
        QVERIFY(QFile::link(folder + "/fifo", file));
    } else if (name == "zero.bmp") {
        QVERIFY(QFile::link("/dev/zero", file));
    } else if (name == "tomada.bmp") {
        QVERIFY(socket.listen(file));
    } else {
        QVERIFY(QDir(folder).mkdir("pasta"));
        QVERIFY(QFile::link(folder + "/pasta", file));
    }

    AgendaWindow agenda(path);
    agenda.click("WebScreen");
    auto* list = agenda.find<FileList>("File2");
    agenda.find<DirList>("Dir2")->setPath(folder);
    QCOMPARE(list->Path(), folder);
    QCOMPARE(!list->findItems(name, Qt::MatchExactly).isEmpty(), regular);

    // Had it changed since it was listed, opening it must not wait either.
    QElapsedTimer clock;
    clock.start();
    QPixmap picture;
    QCOMPARE(LoadPicture(file, &picture), regular);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
}

// A card with a megabyte of text without a blank in one field shows,
// moves on and stores the field without freezing the window. (The
// several-line boxes take no more typing past 5000 characters, so the
// edit takes one away.)
void TestUntrusted::longLineInAnyField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("control");

    QTest::newRow("NomeSite") << "NomeSite" << "TextNomeSite";
    QTest::newRow("EndWeb") << "EndWeb" << "TextEndWeb";
    QTest::newRow("Email") << "Email" << "TextEmailResp";
    QTest::newRow("Assunto") << "Assunto" << "TextAssunto";
    QTest::newRow("Comentario") << "Comentario" << "TextComentaLink";
}

void TestUntrusted::longLineInAnyField()
{
    QFETCH(QString, field);
    QFETCH(QString, control);

    // Generous against the figures in bench/README.md, for a loaded machine.
    constexpr qint64 Bound = 3000;
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Longa"), QStringLiteral("Gama")});
    AgendaFixture::exec(path, QStringLiteral("UPDATE Fichas SET %1 = printf('%.*c', 1000000, 'x') WHERE NomeSite = 'Longa'")
                                  .arg(field));
    AgendaWindow agenda(path);
    QWidget* box = agenda.find(control.toLatin1().constData());
    const auto text = [box] {
        auto* line = qobject_cast<TextBox*>(box);
        return line ? line->text() : qobject_cast<TextArea*>(box)->text();
    };
    QElapsedTimer clock;
    const auto step = [&](const char* what, const std::function<void()>& action) {
        clock.start();
        action();
        agenda.window()->grab();
        QCoreApplication::processEvents();
        const qint64 spent = clock.elapsed();
        qInfo("%s: %s %lld ms", qPrintable(field), what, spent);
        QVERIFY2(spent < Bound, qPrintable(QStringLiteral("%1: %2 ms").arg(QLatin1String(what)).arg(spent)));
    };

    step("show", [&] { agenda.arrow("nextButton"); });
    QCOMPARE(text(), megabyteLine());
    step("move on", [&] { agenda.arrow("nextButton"); });
    QCOMPARE(agenda.shown(), QStringLiteral("Gama"));
    step("show again", [&] { agenda.arrow("previousButton"); });
    step("edit and store", [&] {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End, qobject_cast<TextArea*>(box) ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        agenda.arrow("nextButton");
    });
    const QString where = field == "NomeSite" ? QStringLiteral("NomeSite LIKE 'xxx%'") : QStringLiteral("NomeSite = 'Longa'");
    QCOMPARE(agenda.stored(QStringLiteral("SELECT length(%1) FROM Fichas WHERE %2").arg(field, where)),
             QStringList{QStringLiteral("999999")});
}

// A picture that was accepted when picked shows again in a new run of the
// program, whatever was picked before in that run; one that cannot be
// decoded shows the placeholder.
void TestUntrusted::pictureShownByAFreshProgram_data()
{
    QTest::addColumn<QSize>("size"); // picked in the panel; empty: bytes stored by another program
    QTest::addColumn<QString>("shown");

    QTest::newRow("6000x6000") << QSize(6000, 6000) << "6000x6000";
    QTest::newRow("small") << QSize(40, 30) << "40x30";
    QTest::newRow("bytes that are no picture") << QSize() << "300x281";
}

void TestUntrusted::pictureShownByAFreshProgram()
{
    QFETCH(QSize, size);
    QFETCH(QString, shown);

    const QString path = AgendaFixture::make({QStringLiteral("Alfa")});
    const QString folder = QFileInfo(path).path();
    if (size.isValid()) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(folder + "/grande.bmp", "BMP"));
        AgendaWindow agenda(path);
        agenda.click("WebScreen");
        auto* list = agenda.find<FileList>("File2");
        const QList<QListWidgetItem*> items = list->findItems(QStringLiteral("grande.bmp"), Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        BoxAnswerer boxes;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(agenda.find<Image>("WebScreen")->picture().size(), size);
        agenda.arrow("nextButton"); // stores the card
    } else {
        AgendaFixture::exec(path, QStringLiteral("UPDATE Fichas SET Screenshot = x'89504e470d0a1a0a00'"));
    }
    QVERIFY(QFile::remove(folder + "/grande.bmp") || !size.isValid());

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(SHOW_CARD), {folder});
    QVERIFY(child.waitForFinished(60000)); // ~QProcess kills it on every way out
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), shown);
}

SITOTECA_TEST_MAIN(TestUntrusted)
#include "tst_untrusted.moc"
