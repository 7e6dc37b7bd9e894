#include "Form.h"
#include "Forms.h"
#include "PictureBox.h"
#include "TextBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A window with one plain child label over part of its background. The
// label ignores mouse events, so Qt hands them on to the window: only the
// window's own rule keeps them from counting as the background's.
class TestWindow : public Form
{
public:
    explicit TestWindow(Qt::WindowFlags flags = Qt::Window)
        : Form("TestWindow", flags)
    {
        Forms::place(this, 0, 0, 6000, 4500);
        child = make<QLabel>("Child", 1500, 1500, 1500, 750);
        child->setText(QStringLiteral("child"));
    }

    // Runs as a handler of `control` (by default the window's own): `during`
    // runs first, then the waiting events run, as a cue lets them. True when
    // the handler may go on afterwards.
    bool handler(const std::function<void()>& during = {}, QWidget* control = nullptr)
    {
        const Running running(control ? control : this);
        if (during)
            during();
        Forms::DoEvents();
        return !running.stopped();
    }

    QLabel* child;
    QStringList log;
    bool keep = false;
    std::function<void()> onLoad;
    std::function<void()> onUnload;

private:
    void Form_Load() override
    {
        log << "load";
        if (onLoad)
            onLoad();
    }
    bool canUnload() override { return !keep; }
    void Form_Unload() override
    {
        log << "unload";
        if (onUnload)
            onUnload();
        log << "unload went on";
    }
    void closeDown() override { log << "closeDown"; }
    void Form_Click() override { log << "click"; }
    void Form_MouseMove() override { log << "move"; }
};

// Runs `step` inside the application's own loop, as the program runs its
// handlers; the loop is left after it, or by the step itself. Returns the
// loop's status (99 when nothing ended it within a second).
int inApplicationLoop(const std::function<void()>& step)
{
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    safety.start(1000);
    QTimer::singleShot(0, qApp, step);
    return QCoreApplication::exec();
}

int unloadCount(const QStringList& log)
{
    return int(log.count(QStringLiteral("unload")));
}

} // namespace

class TestForm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void unloadRunsOnce_data();
    void unloadRunsOnce();
    void destructionWaitsForRunningHandlers_data();
    void destructionWaitsForRunningHandlers();
    void closedWhileLoading();
    void showOnce();
    void ownMouseEventsOnlyOnBareBackground_data();
    void ownMouseEventsOnlyOnBareBackground();
    void toolWindowKeepsProgramRunning_data();
    void toolWindowKeepsProgramRunning();
    void unloadedOrEndingAfterCue_data();
    void unloadedOrEndingAfterCue();
    void makePlacesInTwips_data();
    void makePlacesInTwips();
    void filledTextBoxShowsItsStart_data();
    void filledTextBoxShowsItsStart();
};

void TestForm::cleanup()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    QList<QPointer<QWidget>> left(windows.begin(), windows.end());
    for (const QPointer<QWidget>& window : left)
        delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestForm::unloadRunsOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("asked twice") << "twice";
    QTest::newRow("asked from its own unload") << "from unload";
    QTest::newRow("closed by the window system twice") << "close events";
    QTest::newRow("refused, then asked again") << "refused";
}

// However often it is asked, the window unloads once; a second request
// during the unload does nothing, and the unload handler goes on.
void TestForm::unloadRunsOnce()
{
    QFETCH(QString, how);
    TestWindow window;
    window.load();
    window.show();

    if (how == "twice") {
        QVERIFY(window.unload());
        QVERIFY(window.unload());
    } else if (how == "from unload") {
        bool again = false;
        window.onUnload = [&] { again = window.unload(); };
        QVERIFY(window.unload());
        QVERIFY(again);
    } else if (how == "close events") {
        for (int i = 0; i < 2; ++i) {
            QCloseEvent close;
            QApplication::sendEvent(&window, &close);
            QVERIFY(close.isAccepted());
        }
    } else {
        window.keep = true;
        QVERIFY(!window.unload());
        QVERIFY(window.isVisible());
        QVERIFY(!window.isUnloading());
        QVERIFY(!window.stopped());
        QCOMPARE(unloadCount(window.log), 0);
        window.keep = false;
        QVERIFY(window.unload());
    }
    QCOMPARE(window.log, QStringList({"load", "unload", "unload went on", "closeDown"}));
    QVERIFY(window.isUnloading());
    // Close events sent by hand leave the hiding to the window system.
    QVERIFY(window.isHidden() || how == "close events");
}

void TestForm::destructionWaitsForRunningHandlers_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("ofControl");
    QTest::newRow("no handler running") << 0 << false;
    QTest::newRow("one handler") << 1 << false;
    QTest::newRow("a handler inside another") << 2 << false;
    // A panel's handler keeps the window that holds the panel.
    QTest::newRow("a handler of a control on the window") << 1 << true;
    QTest::newRow("a control's handler inside the window's own") << 2 << true;
}

// Unloaded under a running handler, the window hides at once and keeps its
// data views until the last handler has returned; only then is it
// destroyed.
void TestForm::destructionWaitsForRunningHandlers()
{
    QFETCH(int, depth);
    QFETCH(bool, ofControl);
    QPointer<TestWindow> window = new TestWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->load();
    window->show();

    // Each level: whether the window was still there, whole and not yet
    // closed down, right after the unload and right after the inner level.
    QList<bool> whole;
    std::function<void(int)> level = [&](int remaining) {
        if (remaining == 0) {
            window->unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            whole << (window && window->isHidden() && !window->log.contains("closeDown"));
            return;
        }
        QWidget* control = ofControl && remaining == 1 ? window->child : nullptr;
        const bool goesOn = window->handler([&] { level(remaining - 1); }, control);
        QVERIFY(!goesOn);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        whole << (window && !window->log.contains("closeDown"));
    };
    level(depth);

    // The innermost check sees the window whole whenever a handler runs;
    // every outer one sees it whole except the outermost handler's.
    QList<bool> expected;
    for (int i = 0; i <= depth; ++i)
        expected << (i < depth);
    QCOMPARE(whole, expected);
    QTRY_VERIFY(window.isNull());
}

// Unloaded while its load let waiting events run, the window is not shown;
// its data views stop and it goes only once the load has returned.
void TestForm::closedWhileLoading()
{
    static QStringList seen;
    seen.clear();
    struct Closing : TestWindow {
        Closing()
        {
            setAttribute(Qt::WA_DeleteOnClose);
            onLoad = [this] {
                QTimer::singleShot(0, this, [this] { unload(); });
                Forms::DoEvents();
                log << "load went on";
            };
        }
        ~Closing() override { seen = log; }
    };
    QPointer<Closing> shown = Form::Show<Closing>();
    QVERIFY(shown.isNull());
    QVERIFY(!Form::loaded<Closing>());
    QTRY_COMPARE(QApplication::topLevelWidgets().size(), 0);
    QCOMPARE(seen, QStringList({"load", "unload", "unload went on", "load went on", "closeDown"}));
}

// One instance per class: shown again, the loaded window only comes
// forward; once unloaded, the next show loads a new one.
void TestForm::showOnce()
{
    QVERIFY(!Form::loaded<TestWindow>());
    QPointer<TestWindow> first = Form::Show<TestWindow>();
    QVERIFY(first && first->isVisible());
    first->hide();
    QCOMPARE(Form::Show<TestWindow>(), first.data());
    QVERIFY(first->isVisible());
    QCOMPARE(Form::loaded<TestWindow>(), first.data());
    first->load();
    QCOMPARE(first->log, QStringList({"load"}));

    // While it unloads under a handler, it is no longer the loaded window.
    first->handler([&] {
        first->unload();
        QVERIFY(!Form::loaded<TestWindow>());
    });
    QPointer<TestWindow> second = Form::Show<TestWindow>();
    QVERIFY(second && second != first);
    QCOMPARE(second->log, QStringList({"load"}));
    QCOMPARE(first->log, QStringList({"load", "unload", "unload went on", "closeDown"}));
}

void TestForm::ownMouseEventsOnlyOnBareBackground_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QStringList>("raised");
    const QPoint background(20, 20);
    const QPoint onChild(150, 125);
    QTest::newRow("move on the background") << "move" << background << QStringList{"move"};
    QTest::newRow("move on a control") << "move" << onChild << QStringList{};
    QTest::newRow("click on the background") << "click" << background << QStringList{"click"};
    QTest::newRow("click on a control") << "click" << onChild << QStringList{};
    QTest::newRow("right click on the background") << "right click" << background << QStringList{};
    QTest::newRow("pressed on the background, let go outside")
        << "let go outside" << background << QStringList{};
}

void TestForm::ownMouseEventsOnlyOnBareBackground()
{
    QFETCH(QString, event);
    QFETCH(QPoint, at);
    QFETCH(QStringList, raised);
    TestWindow window;
    window.load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.childAt(QPoint(150, 125)) == window.child);
    window.log.clear();

    if (event == "move") {
        QTest::mouseMove(&window, at + QPoint(1, 1));
        QTest::mouseMove(&window, at);
    } else if (event == "click") {
        QTest::mouseClick(&window, Qt::LeftButton, {}, at);
    } else if (event == "right click") {
        QTest::mouseClick(&window, Qt::RightButton, {}, at);
    } else {
        QTest::mousePress(&window, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(-5, -5));
    }
    QTest::qWait(20);
    window.log.removeDuplicates();
    QCOMPARE(window.log, raised);
}

void TestForm::toolWindowKeepsProgramRunning_data()
{
    QTest::addColumn<bool>("form");
    QTest::addColumn<int>("status");
    QTest::newRow("tool window of the program") << true << 0;
    // What Qt does with a tool window of its own: the program would run on
    // with no window left.
    QTest::newRow("plain tool window") << false << 99;
}

// The program ends when its last window closes, a tool window too.
void TestForm::toolWindowKeepsProgramRunning()
{
    QFETCH(bool, form);
    QFETCH(int, status);
    QPointer<QWidget> window = form ? static_cast<QWidget*>(new TestWindow(Qt::Tool))
                                    : new QWidget(nullptr, Qt::Tool);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QCOMPARE(inApplicationLoop([&] { window->close(); }), status);
}

void TestForm::unloadedOrEndingAfterCue_data()
{
    QTest::addColumn<QString>("during");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("unloaded");
    QTest::newRow("nothing else happened") << "nothing" << true << false;
    QTest::newRow("the window was unloaded") << "unload" << false << true;
    QTest::newRow("the program ended") << "end" << false << false;
    QTest::newRow("another window was unloaded") << "other" << true << false;
}

// After a cue, a handler asks whether it may go on: not when its window was
// unloaded or the program ended meanwhile. The same answer for a control
// on the window.
void TestForm::unloadedOrEndingAfterCue()
{
    QFETCH(QString, during);
    QFETCH(bool, goesOn);
    QFETCH(bool, unloaded);
    TestWindow window;
    TestWindow other(Qt::Tool);
    for (TestWindow* shown : {&window, &other}) {
        shown->load();
        shown->show();
    }
    bool wentOn = !goesOn;
    bool controlWentOn = !goesOn;

    const int status = inApplicationLoop([&] {
        wentOn = window.handler([&] {
            // Waiting when the cue lets events run.
            QTimer::singleShot(0, &window, [&] {
                if (during == "unload")
                    window.unload();
                else if (during == "end")
                    Forms::End();
                else if (during == "other")
                    other.unload();
            });
        });
        controlWentOn = !Form::Running(window.child).stopped();
        QCoreApplication::exit(0);
    });
    QCOMPARE(status, 0);
    QCOMPARE(wentOn, goesOn);
    QCOMPARE(controlWentOn, goesOn);
    QCOMPARE(window.isUnloading(), unloaded);
    QCOMPARE(unloadCount(window.log), unloaded ? 1 : 0);
    QVERIFY(!Forms::ending());
}

void TestForm::makePlacesInTwips_data()
{
    QTest::addColumn<int>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<float>("left");
    // 15 twips a pixel; a picture box's children lie inside its border.
    QTest::newRow("on the window") << 0 << QRect(100, 50, 40, 20) << 1500.0f;
    QTest::newRow("in a picture box in twips") << 1 << QRect(102, 52, 40, 20) << 1500.0f;
    QTest::newRow("in a picture box in centimetres") << 2 << QRect(102, 52, 40, 20) << float(1500 / (1440 / 2.54));
}

void TestForm::makePlacesInTwips()
{
    QFETCH(int, container);
    QFETCH(QRect, geometry);
    QFETCH(float, left);
    TestWindow window;
    Forms::place(&window, 0, 0, 9000, 6000);
    auto* box = Form::make<PictureBox>(&window, "Box", 0, 0, 6000, 4500);
    box->setBorder(PictureBox::Border::FixedSingleSunken);
    box->setScale(container == 2 ? PictureBox::Scale::Centimetres : PictureBox::Scale::Twips);
    QWidget* in = container == 0 ? static_cast<QWidget*>(&window) : box;

    auto* label = Form::make<QLabel>(in, "Placed", 1500, 750, 600, 300);
    QCOMPARE(label->parentWidget(), in);
    QCOMPARE(label->objectName(), QString("Placed"));
    QCOMPARE(label->geometry(), geometry);
    if (container != 0)
        QCOMPARE(box->left(label), left);
}

void TestForm::filledTextBoxShowsItsStart_data()
{
    QTest::addColumn<QString>("how"); // "box", "line edit", "property", "property again", "typed"
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cursor"); // -1: at the end
    QTest::addColumn<bool>("shaped");

    QTest::newRow("through the box") << "box" << 200 << 0 << true;
    QTest::newRow("through a QLineEdit pointer") << "line edit" << 200 << 0 << true;
    QTest::newRow("through its user property") << "property" << 200 << 0 << true;
    QTest::newRow("the same text again, through its user property") << "property again" << 200 << 0 << true;
    QTest::newRow("typed") << "typed" << 200 << -1 << true;
    QTest::newRow("long, through the box") << "box" << 20000 << 0 << false;
    QTest::newRow("long, through a QLineEdit pointer") << "line edit" << 20000 << 0 << false;
}

// A box filled by code shows the start of its text, and a line too long to
// be read in one box is drawn without shaping, whichever way the text came;
// what the user types leaves the cursor where the typing left it.
void TestForm::filledTextBoxShowsItsStart()
{
    QFETCH(QString, how);
    QFETCH(int, length);
    QFETCH(int, cursor);
    QFETCH(bool, shaped);

    QWidget window;
    auto* box = new TextBox(&window);
    box->resize(60, 20);
    const QString text(length, QLatin1Char('x'));
    if (how == "box")
        box->setText(text);
    else if (how == "line edit")
        static_cast<QLineEdit*>(box)->setText(text);
    else if (how.startsWith("property")) {
        QVERIFY(box->metaObject()->userProperty().write(box, text));
        if (how == "property again") {
            box->setCursorPosition(length / 2);
            QVERIFY(box->metaObject()->userProperty().write(box, text));
        }
    }
    else
        QTest::keyClicks(box, text);

    QCOMPARE(box->text(), text);
    QCOMPARE(box->cursorPosition(), cursor < 0 ? length : cursor);
    QCOMPARE(!(box->font().styleStrategy() & QFont::PreferNoShaping), shaped);
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
