/*
 * Tests the Sitoteca main window as constructed: its place, title, colour and flags, and where
 * each control sits inside the SSPanelSkin picture box. It also checks the stacking order of the
 * box's children, the date and clock labels with their timer, that resizing moves nothing, and
 * that centimetre positions read back exactly. initTestCase makes an agenda file and makes its
 * folder current before any window is built, because the window opens "Agenda.mdb" from the
 * current folder. Each test builds its own window.
 */
#include "AgendaFixture.h"
#include "Forms.h"
#include "Label.h"
#include "PictureBox.h"
#include "Sitoteca.h"
#include "TestSupport.h"

#include <QLocale>
#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowPlace();
    void controlPlaces_data();
    void controlPlaces();
    void exitPicturesStackDoorOnTop();
    void windowedControlsLieOverLabels();
    void dateAndClock();
    void timersAfterLoad();
    void resizingMovesNothing();
    void centimetreLeftReadsBackExactly();
};

void TestMainWindow::windowPlace()
{
    Sitoteca main;
    // The window has a fixed position and size, in pixels.
    QCOMPARE(main.geometry(), QRect(121, 170, 557, 278));
    QVERIFY(main.windowTitle().startsWith("  Sitoteca"));
    QCOMPARE(main.palette().color(QPalette::Window), QColor(0x40, 0x40, 0x00));
    QVERIFY(!(main.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!main.windowIcon().isNull());
    auto* skin = main.findChild<PictureBox*>("SSPanelSkin");
    QVERIFY(skin);
    // The skin is inset 2 pixels on each side of the window's 557 by 278: 557 - 4 = 553 and 278 -
    // 4 = 274.
    QCOMPARE(skin->geometry(), QRect(2, 2, 553, 274));
    QCOMPARE(skin->scale(), PictureBox::Scale::Centimetres);
}

void TestMainWindow::controlPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    const QList<QPair<const char*, QRect>> places = {
        {"FrameApresentaObras", {240, 120, 4215, 3405}},
        {"LabelNomeArt", {4665, 600, 3375, 300}},
        {"Ofertas", {5520, 240, 1560, 285}},
        {"LabelSaida", {6360, 2400, 585, 255}},
        {"LabelWWW", {1080, 3600, 6615, 255}},
        {"ImageSaida", {6120, 2400, 255, 255}},
        {"ImageSaida3", {6120, 2400, 255, 255}},
        {"ImageSaida2", {6120, 2400, 225, 255}},
        {"LabelComentario", {1200, 3840, 5910, 255}},
        {"LabelEmail", {4890, 2985, 2910, 255}},
        {"LabelData", {5760, 1920, 1215, 255}},
        {"LabelHora", {7320, 3840, 975, 255}},
        {"LabelTessamir", {4920, 2730, 2895, 285}},
        {"LabelOrbaVelisto", {4890, 1245, 1755, 405}},
        {"BotAgenda", {6585, 1305, 1110, 315}},
        {"ImageSkin", {0, 0, 8295, 3615}},
    };
    // Each row is named after its control, so a failure shows which control is out of place.
    for (const auto& [name, rect] : places)
        QTest::newRow(name) << QString(name) << rect;
}

// Places are in twips from the inner area of the sunken container, which
// draws a two-pixel border.
void TestMainWindow::controlPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Sitoteca main;
    auto* control = main.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->parentWidget()->objectName(), QString("SSPanelSkin"));
    // Twips become pixels at 15 per pixel, offset by the 2-pixel border. For example, LabelNomeArt
    // {4665, 600, 3375, 300} gives (313, 42, 225, 20).
    const QRect expected(2 + twips.x() / 15, 2 + twips.y() / 15, twips.width() / 15, twips.height() / 15);
    QCOMPARE(control->geometry(), expected);
}

void TestMainWindow::exitPicturesStackDoorOnTop()
{
    Sitoteca main;
    auto* skin = main.findChild<PictureBox*>("SSPanelSkin");
    // A later entry in the children list lies above an earlier one, so list positions give the
    // stacking order.
    const QObjectList order = skin->children();
    const auto at = [&](const char* name) { return order.indexOf(main.findChild<QWidget*>(name)); };
    QVERIFY(at("ImageSaida2") < at("ImageSaida3"));
    QVERIFY(at("ImageSaida3") < at("ImageSaida"));
    // The three exit pictures are stacked ImageSaida2, then ImageSaida3, then ImageSaida on top,
    // and all of them lie above ImageSkin.
    QVERIFY(at("ImageSkin") < at("ImageSaida2"));
}

void TestMainWindow::windowedControlsLieOverLabels()
{
    Sitoteca main;
    auto* skin = main.findChild<PictureBox*>("SSPanelSkin");
    const QObjectList order = skin->children();
    // If there are no Label children, lastLabel stays -1 and every windowed control passes.
    int lastLabel = -1;
    for (QObject* child : order) {
        if (qobject_cast<Label*>(child))
            lastLabel = order.indexOf(child);
    }
    for (const char* windowed : {"BotAgenda", "Ofertas", "FrameApresentaObras"})
        QVERIFY2(order.indexOf(main.findChild<QWidget*>(windowed)) > lastLabel, windowed);
}

void TestMainWindow::dateAndClock()
{
    Sitoteca main;
    auto* data = main.findChild<QLabel*>("LabelData");
    auto* clock = main.findChild<QLabel*>("LabelHora");
    const QLocale locale = QLocale::system();
    // The date is shown in the system locale's short format.
    QCOMPARE(data->text(), locale.toString(QDate::currentDate(), locale.dateFormat(QLocale::ShortFormat)));
    // The clock is empty until the timer first fires.
    QVERIFY(clock->text().isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(!clock->text().isEmpty(), 300);
    QVERIFY2(QRegularExpression("^\\d{1,2}:\\d{2}:\\d{2}").match(clock->text()).hasMatch(),
             qPrintable(clock->text()));
    QVERIFY(!clock->text().contains("UTC"));
    const QString first = clock->text();
    // A new text within 1.5 s shows that the clock follows the seconds.
    QTRY_VERIFY_WITH_TIMEOUT(clock->text() != first, 1500);
}

void TestMainWindow::timersAfterLoad()
{
    Sitoteca main;
    auto* timer = main.findChild<QTimer*>("TimerHora");
    QVERIFY(timer->isActive());
    // The clock timer fires every 100 ms.
    QCOMPARE(timer->interval(), 100);
}

void TestMainWindow::resizingMovesNothing()
{
    Sitoteca main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* skin = main.findChild<QWidget*>("SSPanelSkin");
    auto* button = main.findChild<QWidget*>("BotAgenda");
    const QRect skinBefore = skin->geometry();
    const QRect buttonBefore = button->geometry();
    main.resize(800, 500);
    // The short wait lets the resize events be handled before the geometries are compared.
    QTest::qWait(20);
    QCOMPARE(skin->geometry(), skinBefore);
    QCOMPARE(button->geometry(), buttonBefore);
}

void TestMainWindow::centimetreLeftReadsBackExactly()
{
    Sitoteca main;
    auto* skin = main.findChild<PictureBox*>("SSPanelSkin");
    auto* slogan = main.findChild<QWidget*>("LabelWWW");
    // The left edge in centimetres is the designed 1080 twips divided by
    // Forms::TwipsPerCentimetre, compared as a float.
    QCOMPARE(skin->left(slogan), float(1080 / Forms::TwipsPerCentimetre));
    const QRect before = slogan->geometry();
    skin->move(slogan, 13.32f);
    QCOMPARE(skin->left(slogan), 13.32f);
    // Moving by centimetres converts back to twips, then to pixels at 15 per pixel, rounded and
    // offset by the border; only x changes.
    QCOMPARE(slogan->x(), 2 + qRound(13.32f * Forms::TwipsPerCentimetre / 15));
    QCOMPARE(slogan->y(), before.y());
    QCOMPARE(slogan->size(), before.size());
}

// The main window opens "Agenda.mdb" in the current folder.
void TestMainWindow::initTestCase()
{
    // The fixture file holds two cards, "Alfa" and "Beta"; its folder becomes current for every
    // test in this class.
    QVERIFY(QDir::setCurrent(QFileInfo(AgendaFixture::make({"Alfa", "Beta"})).path()));
}

SITOTECA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
