/*
 * Checks the farewell window that follows the main program window. Each way out of the main window
 * closes it and leaves exactly one visible farewell window, with no sound cue. Over the logo a
 * loading offer appears; a logo click asks the shell to open a page from the file list's folder.
 * Clicking other texts does nothing, while clicking the background or Label2 ends the application
 * loop with status 0. Each test creates the farewell window through the helper here, and cleanup
 * deletes it afterwards, so no test sees another's window.
 */
#include "AgendaFixture.h"
#include "Despedida.h"
#include "FileList.h"
#include "Image.h"
#include "Label.h"
#include "ShellOpener.h"
#include "Sitoteca.h"
#include "SoundOutput.h"
#include "TestSupport.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QSignalSpy>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

namespace {

void leave(const QString& how, Sitoteca* main)
{
    // The strings match the rows of waysOut_data; any other string, such as "SAIDA", clicks the
    // label named LabelSaida.
    if (how == "close box") {
        main->close();
    } else if (how == "exit picture") {
        QTest::mouseClick(main->findChild<Image*>("ImageSaida"), Qt::LeftButton);
    } else {
        QTest::mouseClick(main->findChild<Label*>("LabelSaida"), Qt::LeftButton);
    }
}

int farewellWindows()
{
    int count = 0;
    // A bool adds as 0 or 1, so only farewell windows that are visible are counted; a hidden one
    // adds nothing.
    for (QWidget* window : QApplication::topLevelWidgets())
        count += qobject_cast<Despedida*>(window) && window->isVisible();
    return count;
}

Despedida* showFarewell()
{
    Despedida* window = Form::Show<Despedida>();
    // A window that is never exposed gives null, so the caller's QVERIFY fails instead of touching
    // an unready window.
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

} // namespace

class TestFarewell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void waysOut_data();
    void waysOut();
    void offerTextFollowsThePointer();
    void logoOpensTheRedirectPage();
    void otherTextsDoNothingOnClick();
    void backgroundOrFarewellTextEndsTheProgram_data();
    void backgroundOrFarewellTextEndsTheProgram();
};

void TestFarewell::cleanup()
{
    // instance() gives null when no farewell window exists, so a test that never opened one is
    // left alone.
    if (Despedida* window = Despedida::instance())
        delete window;
}

void TestFarewell::waysOut_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "close box";
    QTest::newRow("exit picture") << "exit picture";
    QTest::newRow("SAIDA") << "SAIDA";
}

void TestFarewell::waysOut()
{
    QFETCH(QString, how);
    QPointer<Sitoteca> main = new Sitoteca;
    // With delete-on-close the QPointer turns null once the window closes, which is what the
    // QTRY_VERIFY below waits for.
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // The spy stays empty unless leaving plays a sound; the test expects none.
    QSignalSpy cues(&SoundOutput::instance(), &SoundOutput::played);

    leave(how, main);
    QTRY_VERIFY(main.isNull());
    QCOMPARE(farewellWindows(), 1);
    QVERIFY(Despedida::instance()->isActiveWindow() || Despedida::instance()->isVisible());
    QCOMPARE(cues.count(), 0);
}

void TestFarewell::offerTextFollowsThePointer()
{
    Despedida* window = showFarewell();
    QVERIFY(window);
    auto* offer = window->findChild<Label*>("Label3");
    auto* logo = window->findChild<Image*>("LogoLink");
    QVERIFY(offer->isHidden());

    QTest::mouseMove(logo, QPoint(10, 10));
    QTRY_VERIFY(offer->isVisible());
    // The short wait gives a hide a chance to happen; the offer must survive the pointer passing
    // over every other text.
    for (const char* name : {"Label1", "Label2", "Label4", "Label5"}) {
        QTest::mouseMove(window->findChild<Label*>(name), QPoint(5, 5));
        QTest::qWait(10);
        QVERIFY2(offer->isVisible(), name);
    }
    QTest::mouseMove(window, QPoint(5, 5)); // bare background, top-left corner
    QTRY_VERIFY(offer->isHidden());
    // Once hidden, the offer stays hidden over Label5; it comes back only over the logo.
    QTest::mouseMove(window->findChild<Label*>("Label5"), QPoint(6, 6));
    QTest::qWait(10);
    QVERIFY(offer->isHidden());
}

void TestFarewell::logoOpensTheRedirectPage()
{
    Despedida* window = showFarewell();
    QVERIFY(window);
    QSignalSpy opened(&ShellOpener::instance(), &ShellOpener::asked);
    auto* offer = window->findChild<Label*>("Label3");
    auto* logo = window->findChild<Image*>("LogoLink");
    // For a folder "/x" the opener is expected to get "/x/redirecciona.htm" as the page and "/x/"
    // as the working folder.
    const QString folder = window->findChild<FileList*>("File1")->Path();

    QTest::mouseClick(logo, Qt::LeftButton);
    QCOMPARE(offer->text(), QString("A carregar página..."));
    QVERIFY(offer->isVisible());
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), folder + "/redirecciona.htm");
    QCOMPARE(opened.at(0).at(1).toString(), folder + "/");

    QTest::mouseMove(window, QPoint(5, 5));
    QTRY_VERIFY(offer->isHidden());
    QTest::mouseMove(logo, QPoint(12, 12));
    QTRY_VERIFY(offer->isVisible());
    QCOMPARE(offer->text(), QString("A carregar página..."));

    // A second click asks the opener again, so the count becomes 2.
    QTest::mouseClick(logo, Qt::LeftButton);
    QCOMPARE(opened.count(), 2);
}

void TestFarewell::otherTextsDoNothingOnClick()
{
    Despedida* window = showFarewell();
    QVERIFY(window);
    // The offer text is shown by hand so that clicking it reaches a visible widget.
    window->findChild<Label*>("Label3")->show();
    QEventLoop loop;
    for (const char* name : {"Label1", "Label3", "Label4", "Label5"})
        QTest::mouseClick(window->findChild<Label*>(name), Qt::LeftButton, {}, QPoint(5, 5));
    // Only this timer gives 42, so any other status means something the clicks queued ended the
    // loop first.
    QTimer::singleShot(100, &loop, [&] { loop.exit(42); });
    QCOMPARE(loop.exec(), 42);
    QVERIFY(window->isVisible());
}

void TestFarewell::backgroundOrFarewellTextEndsTheProgram_data()
{
    QTest::addColumn<bool>("onText");
    QTest::newRow("background") << false;
    QTest::newRow("Label2") << true;
}

// The end leaves the event loop with status 0 and hides every window,
// also another one that is open.
void TestFarewell::backgroundOrFarewellTextEndsTheProgram()
{
    QFETCH(bool, onText);
    // A plain extra window shows that the end hides windows other than the farewell window too.
    QWidget other;
    other.show();
    Despedida* window = showFarewell();
    QVERIFY(window);

    // The application's own loop, as the program runs it.
    QTimer::singleShot(0, window, [&] {
        if (onText)
            QTest::mouseClick(window->findChild<Label*>("Label2"), Qt::LeftButton);
        else
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(5, 5));
    });
    QCOMPARE(TestSupport::runApplication(), 0);
    QVERIFY(!window->isVisible());
    QVERIFY(!other.isVisible());
}

// The main window opens "Agenda.mdb" in the current folder.
void TestFarewell::initTestCase()
{
    QVERIFY(QDir::setCurrent(QFileInfo(AgendaFixture::make({"Alfa", "Beta"})).path()));
}

SITOTECA_TEST_MAIN(TestFarewell)
#include "tst_farewell.moc"
