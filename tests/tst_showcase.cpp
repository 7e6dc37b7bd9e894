/*
 * Qt Test suite for the main window's showcase: the timed rotation of pictures, names and slogans,
 * the marquee that slides the slogan label sideways, and how labels draw themselves. Most tests
 * build a Home, which stops the showcase so each test calls AnimaObras and MoveSlogan itself, one
 * tick per call, and then checks shown pictures by cacheKey, label texts, rotationStep and
 * marqueeState. initTestCase must run first: it moves the current folder to a freshly made agenda
 * database, which the window opens when it is built. The drawing tests compare what a label shows
 * with a plain Label built with the same properties.
 */
#include "AgendaFixture.h"
#include "Forms.h"
#include "Image.h"
#include "Label.h"
#include "PictureBox.h"
#include "Showcase.h"
#include "Sitoteca.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Text the marquee writes at its left turn; it differs from every rotation slogan, so
// lastWriterOfSloganWins can tell which of the two wrote last.
const QString MarqueeSlogan =
    "Anuncie o seu Site no Sitoteca da equipa Quarvel e rentabilize o seu investimento.";

// The marquee's timer is stopped so that each test drives the ticks itself.
struct Home {
    Sitoteca main;
    // Members are initialised in declaration order, so main must stay first: every lookup below
    // reads from it.
    Showcase* show = main.showcase();
    PictureBox* skin = main.findChild<PictureBox*>("SSPanelSkin");
    Label* www = main.findChild<Label*>("LabelWWW");
    Label* artistName = main.findChild<Label*>("LabelNomeArt");
    Image* base = main.findChild<Image*>("ImageBase");
    Image* exitShown = main.findChild<Image*>("ImageSaida");
    Home() { show->stop(); }
    // Left position of the slogan label, in the units that skin->move takes, as the marquee tests
    // read it back.
    float left() const { return skin->left(www); }
};

} // namespace

class TestShowcase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadStartsTheShowcase();
    void rotation_data();
    void rotation();
    void rotationIgnoresUnexpectedStep();
    void firstRotationTickComesAfterInterval();
    void marqueeTurns();
    void marqueeLimitReadBackExactly();
    void marqueeIgnoresUnexpectedState();
    void lastWriterOfSloganWins();
    void sloganDrawnAsALabel_data();
    void sloganDrawnAsALabel();
    void labelsDrawnRowByRowAsWhole_data();
    void labelsDrawnRowByRowAsWhole();
    void captionMovedAfterItWasDrawn_data();
    void captionMovedAfterItWasDrawn();
};

// Builds the window without Home, so both timers are still running and nothing has ticked yet.
void TestShowcase::loadStartsTheShowcase()
{
    Sitoteca main;
    Showcase* show = main.showcase();
    auto* rotation = main.findChild<QTimer*>("TimerApresentaObras");
    auto* marquee = main.findChild<QTimer*>("TimerMoveSlogan");
    auto* artistName = main.findChild<Label*>("LabelNomeArt");
    QCOMPARE(show->rotationInterval(), qint16(4500));
    QCOMPARE(rotation->interval(), 4500);
    QVERIFY(rotation->isActive());
    QVERIFY(marquee->isActive());
    QCOMPARE(marquee->interval(), 100);
    QCOMPARE(show->marqueeState().toInt(), 1);
    // Before the first tick the step is null, not 0; the first AnimaObras call then shows step 0
    // (see the rotation rows).
    QVERIFY(show->rotationStep().isNull());
    QVERIFY(!artistName->isHidden());
    QCOMPARE(artistName->text(), QString("equipa Quarvel"));
    QCOMPARE(main.findChild<Label*>("LabelWWW")->text(), QString("Sites Seleccionados "));
    QVERIFY(main.findChild<Image*>("ImageSaida")->picture().isNull());
    QCOMPARE(main.findChild<Image*>("ImageBase")->picture().toImage(),
             main.findChild<Image*>("ImageMovrin")->picture().toImage());
}

void TestShowcase::rotation_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("exitPicture");
    // An empty slogan means the step writes none, so the label keeps the marker text that rotation
    // sets.
    QTest::addColumn<QString>("slogan"); // empty: unchanged

    const QString s0 = "Anuncie o seu site no Sitoteca e seja visitado por pessoas de todo o mundo.";
    const QString s1 = "Curso de Hardware baseado em aulas reais";
    QTest::newRow("1: step 0") << 1 << "ImageTamiro" << "Kalmo" << "ImageSaida2" << s0;
    QTest::newRow("2: step 1") << 2 << "ImageBessul" << "Vextro" << "ImageSaida2" << s1;
    QTest::newRow("3: step 2") << 3 << "ImageOndira" << "Ondira Kovrel" << "ImageSaida3"
                               << "Junte o seu site neste Sitoteca associando-se à arte e ao talento.";
    QTest::newRow("4: step 3") << 4 << "ImageIlvana" << "Ilvana Bramor Murve" << "ImageSaida3"
                               << "Os sites deste Sitoteca são convidados da nossa equipa. Visite-os!";
    // Step 4 writes no slogan, so this row expects the marker "antes" to survive the tick.
    QTest::newRow("5: step 4") << 5 << "ImageArranhado" << "Movrin Tabeck" << "ImageSaida2" << "";
    QTest::newRow("6: step 5") << 6 << "ImageGervo" << "Gervo R. Lassin" << "ImageSaida3"
                               << "A equipa Quarvel convida-o a juntar o seu site ao Sitoteca!";
    QTest::newRow("7: step 0 again") << 7 << "ImageTamiro" << "Kalmo" << "ImageSaida2" << s0;
    QTest::newRow("8: step 1 again") << 8 << "ImageBessul" << "Vextro" << "ImageSaida2" << s1;
}

void TestShowcase::rotation()
{
    QFETCH(int, tick);
    QFETCH(QString, holder);
    QFETCH(QString, name);
    QFETCH(QString, exitPicture);
    QFETCH(QString, slogan);

    Home home;
    // Runs tick - 1 ticks, so tick n shows step (n - 1) % 6; for example tick 7 shows step 0
    // again.
    for (int i = 1; i < tick; ++i)
        home.show->AnimaObras();
    // Marker written just before the checked tick, so the slogan check tells whether that tick
    // wrote anything.
    home.www->setText("antes");
    home.show->AnimaObras();

    const auto* source = home.main.findChild<Image*>(holder);
    const auto* exit = home.main.findChild<Image*>(exitPicture);
    // Equal cache keys mean the base shows the holder's own pixmap data, not merely a picture that
    // looks alike.
    QCOMPARE(home.base->picture().cacheKey(), source->picture().cacheKey());
    QCOMPARE(home.exitShown->picture().cacheKey(), exit->picture().cacheKey());
    QCOMPARE(home.artistName->text(), name);
    QCOMPARE(home.www->text(), slogan.isEmpty() ? QString("antes") : slogan);
    // After tick n the stored step is n % 6: tick 6 shows step 5 and leaves 0, which is why tick 7
    // repeats step 0.
    QCOMPARE(home.show->rotationStep().toInt(), tick % 6);
}

void TestShowcase::rotationIgnoresUnexpectedStep()
{
    Home home;
    // 9 lies outside steps 0 to 5; the tick must leave the picture, the name and the step as they
    // are, with no wrap to 0.
    home.show->setRotationStep(9);
    const qint64 before = home.base->picture().cacheKey();
    home.show->AnimaObras();
    QCOMPARE(home.base->picture().cacheKey(), before);
    QCOMPARE(home.artistName->text(), QString("equipa Quarvel"));
    QCOMPARE(home.show->rotationStep().toInt(), 9);
}

// Uses the real timers: the first change must come no sooner than 4400 ms, 100 ms of slack under
// the 4500 ms interval, and within 7000 ms.
void TestShowcase::firstRotationTickComesAfterInterval()
{
    QElapsedTimer clock;
    clock.start();
    Sitoteca main;
    const QString start = main.findChild<Label*>("LabelNomeArt")->text();
    QTRY_VERIFY_WITH_TIMEOUT(main.findChild<Label*>("LabelNomeArt")->text() != start, 7000);
    QVERIFY2(clock.elapsed() >= 4400, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(main.findChild<Label*>("LabelNomeArt")->text(), QString("Kalmo"));
}

// From 1.905 cm the line reaches the left edge on tick 20 and writes its
// slogan there; it turns right at tick 155 with one more step at 156, back
// left at 292 with one more step at 293; a full cycle takes 274 ticks.
void TestShowcase::marqueeTurns()
{
    Home home;
    const QRect before = home.www->geometry();
    // Holds only the ticks where the state changed, mapped to the state after them.
    QMap<int, int> turns; // tick -> state after it
    int state = 1;
    // 567 ticks cover two rounds: each turn of the second round comes 274 ticks after the first,
    // as in 155 + 274 = 429 and 293 + 274 = 567.
    for (int tick = 1; tick <= 567; ++tick) {
        home.show->MoveSlogan();
        const int now = home.show->marqueeState().toInt();
        if (now != state) {
            turns.insert(tick, now);
            // Every change to state 2 is the left turn and must have written MarqueeSlogan; a
            // change to another state at tick 20 fails the test.
            if (now == 2)
                QCOMPARE(home.www->text(), MarqueeSlogan);
            else if (tick == 20)
                QFAIL("the slogan is written only at the left turn");
            state = now;
        }
        // One tick before the left turn the label still holds its starting text.
        if (tick == 19)
            QCOMPARE(home.www->text(), QString("Sites Seleccionados "));
        // The marquee moves the label only sideways; its top and size never change.
        QCOMPARE(home.www->y(), before.y());
        QCOMPARE(home.www->size(), before.size());
    }
    const QMap<int, int> expected = {{20, 2}, {155, 3}, {156, 4}, {292, 1}, {293, 2},
                                     {429, 3}, {430, 4}, {566, 1}, {567, 2}};
    QCOMPARE(turns, expected);
}

void TestShowcase::marqueeLimitReadBackExactly()
{
    Home home;
    // State 2 is the one that runs until the right limit; per the expected turns it changes to 3
    // there.
    home.show->setMarqueeState(2);
    // Places the label one step short of the right limit, so the single tick lands on 13.32 and
    // must be read back as exactly that float.
    home.skin->move(home.www, 13.219999313354492f);
    home.show->MoveSlogan();
    QCOMPARE(home.left(), float(13.32));
    QCOMPARE(home.show->marqueeState().toInt(), 3);
    // The right turn writes no slogan; only the left turn does.
    QCOMPARE(home.www->text(), QString("Sites Seleccionados "));
}

void TestShowcase::marqueeIgnoresUnexpectedState()
{
    Home home;
    // 7 is none of the states 1 to 4; the tick must neither move the label nor change the state.
    home.show->setMarqueeState(7);
    const float before = home.left();
    home.show->MoveSlogan();
    QCOMPARE(home.left(), before);
    QCOMPARE(home.show->marqueeState().toInt(), 7);
}

void TestShowcase::lastWriterOfSloganWins()
{
    Home home;
    // Puts the label close enough to the left edge that the next MoveSlogan call is the left turn.
    home.skin->move(home.www, 0.05f);
    // Step 0 writes its slogan first, so the marquee's text is the second write and step 1's is
    // the third.
    home.show->AnimaObras();
    home.show->MoveSlogan(); // the left turn
    QCOMPARE(home.www->text(), MarqueeSlogan);
    home.show->AnimaObras(); // step 1 writes its slogan over it
    QCOMPARE(home.www->text(), QString("Curso de Hardware baseado em aulas reais"));
}

// The main window opens "Agenda.mdb" in the current folder.
void TestShowcase::initTestCase()
{
    // The fixture returns a file path; switching to its folder lets the window find the agenda
    // when each test builds it.
    QVERIFY(QDir::setCurrent(QFileInfo(AgendaFixture::make({"Alfa", "Beta"})).path()));
}

void TestShowcase::sloganDrawnAsALabel_data()
{
    // Steps on the slogan, each followed by a drawing of it. The last step
    // changes one thing that its picture is drawn from; the steps before it
    // prepare a slogan on which that change shows.
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("as at start") << QStringList{};
    QTest::newRow("a new slogan") << QStringList{"text"};
    QTest::newRow("a new slogan while cut off, then whole") << QStringList{"cut", "text", "whole"};
    QTest::newRow("another font") << QStringList{"font"};
    QTest::newRow("another text colour") << QStringList{"text colour"};
    QTest::newRow("another background") << QStringList{"background"};
    QTest::newRow("disabled, with colours of its own")
        << QStringList{"disabled colours", "disabled"};
    QTest::newRow("another size") << QStringList{"size"};
    QTest::newRow("another alignment") << QStringList{"alignment"};
    QTest::newRow("a margin") << QStringList{"margin"};
    QTest::newRow("an indent") << QStringList{"indent"};
    QTest::newRow("no word wrap") << QStringList{"text", "narrow", "no wrap"};
    QTest::newRow("a denser screen") << QStringList{"dense screen"};
}

// The slogan keeps what it drew; what it shows must be what a plain label
// with its text, font, colours, size, alignment and margins shows on the
// same screen. The suite runs with a second screen of two
// device pixels to the pixel.
void TestShowcase::sloganDrawnAsALabel()
{
    QFETCH(QStringList, steps);
    Home home;
    // From step 2 the "text" step shows step 2's slogan, which differs from the starting text, so
    // the change shows in the drawing.
    home.show->setRotationStep(2);
    const QImage first = home.www->grab().toImage();
    for (const QString& step : steps) {
        if (step == QLatin1String("text"))
            home.show->AnimaObras();
        else if (step == QLatin1String("cut"))
            home.skin->move(home.www, 13.32f);
        else if (step == QLatin1String("whole"))
            home.skin->move(home.www, 1.0f);
        else if (step == QLatin1String("font"))
            home.www->setFont(Forms::font(QStringLiteral("Arial"), 12));
        else if (step == QLatin1String("text colour"))
            Forms::setForeColor(home.www, 0x000000FF);
        else if (step == QLatin1String("background"))
            Forms::setBackColor(home.www, 0x00800000);
        else if (step == QLatin1String("disabled colours")) {
            QPalette colours = home.www->palette();
            colours.setColor(QPalette::Disabled, QPalette::WindowText, Qt::red);
            home.www->setPalette(colours);
        } else if (step == QLatin1String("disabled"))
            home.www->setEnabled(false);
        else if (step == QLatin1String("size"))
            home.www->resize(home.www->width() - 120, home.www->height() + 4);
        else if (step == QLatin1String("narrow"))
            home.www->resize(150, home.www->height());
        else if (step == QLatin1String("alignment"))
            home.www->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else if (step == QLatin1String("margin"))
            home.www->setMargin(4);
        else if (step == QLatin1String("indent"))
            home.www->setIndent(4);
        else if (step == QLatin1String("no wrap"))
            home.www->setWordWrap(false);
        else if (step == QLatin1String("dense screen")) {
            // Needs the second screen the suite runs with, whose device pixel ratio must come out
            // as 2.
            QCOMPARE(QGuiApplication::screens().size(), 2);
            home.main.setScreen(QGuiApplication::screens().at(1));
            QCOMPARE(home.www->devicePixelRatioF(), 2.0);
        } else
            QFAIL(qPrintable(step));
        // Draws after every step, so anything the label keeps from a drawing passes through each
        // state in between.
        home.www->grab();
    }
    // An empty mask means the label draws its whole rectangle, as the plain label does.
    QVERIFY(home.www->mask().isEmpty());

    // Reference label with no history: each property that the slogan is drawn from is copied from
    // the slogan.
    Label plain;
    plain.setScreen(home.www->screen());
    plain.setText(home.www->text());
    plain.setFont(home.www->font());
    plain.setPalette(home.www->palette());
    // Makes the plain label paint its palette's background, so its drawing can match the slogan's
    // background.
    plain.setAutoFillBackground(true);
    plain.setEnabled(home.www->isEnabled());
    plain.setAlignment(home.www->alignment());
    plain.setWordWrap(home.www->wordWrap());
    plain.setMargin(home.www->margin());
    plain.setIndent(home.www->indent());
    plain.resize(home.www->size());
    const QImage shown = home.www->grab().toImage();
    // An empty list compares the start state only; any step must change the picture, so a drawing
    // left stale cannot pass.
    QVERIFY(steps.isEmpty() || shown != first);
    QCOMPARE(shown, plain.grab().toImage());
}

void TestShowcase::labelsDrawnRowByRowAsWhole_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"LabelComentario", "LabelHora", "LabelData", "LabelEmail", "LabelOrbaVelisto",
                             "LabelTessamir", "LabelNomeArt", "LabelSaida", "LabelWWW"})
        QTest::newRow(name) << QString(name);
}

// A label leaves alone a repaint that misses its glyphs (the slogan moving
// over the edge of the line under it): drawn one row of pixels at a time it
// must show what it shows drawn whole.
void TestShowcase::labelsDrawnRowByRowAsWhole()
{
    QFETCH(QString, name);
    Home home;
    home.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home.main));
    // Waits until the clock label has text, so labels that timers fill are no longer empty when
    // drawn.
    QTRY_VERIFY(!home.main.findChild<Label*>("LabelHora")->text().isEmpty());
    auto* label = home.main.findChild<Label*>(name);
    QVERIFY(label);

    // Dark cyan fill lets pixels the label leaves untouched differ from pixels it paints.
    QImage whole(label->size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::darkCyan);
    QImage rows = whole;
    label->render(&whole);
    // Renders one row of pixels per call, each with a region one pixel high at row y, into the
    // same image.
    for (int y = 0; y < label->height(); ++y)
        label->render(&rows, QPoint(0, y), QRegion(0, y, label->width(), 1));
    QCOMPARE(rows, whole);
}

void TestShowcase::captionMovedAfterItWasDrawn_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QRect>("uncovered"); // of a 200x60 label
    QTest::newRow("to the right") << int(Qt::AlignRight | Qt::AlignTop) << QRect(100, 0, 100, 60);
    QTest::newRow("to the bottom") << int(Qt::AlignLeft | Qt::AlignBottom) << QRect(0, 30, 200, 30);
}

// A caption moved by a new alignment after it was drawn is drawn where it
// now lies, even by a repaint that misses where it lay before.
void TestShowcase::captionMovedAfterItWasDrawn()
{
    QFETCH(int, alignment);
    QFETCH(QRect, uncovered);
    // Renders only the given area, placed at its own top-left, so the rest of the image keeps the
    // dark cyan fill.
    const auto draw = [](Label& label, const QRect& area) {
        QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkCyan);
        label.render(&image, area.topLeft(), QRegion(area));
        return image;
    };
    Label moved;
    moved.setText(QStringLiteral("Sites"));
    moved.resize(200, 60);
    moved.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Draws once with the old alignment, so anything the label keeps from drawing still reflects
    // the old position.
    draw(moved, moved.rect());
    moved.setAlignment(Qt::Alignment(alignment));

    Label placed;
    placed.setText(QStringLiteral("Sites"));
    placed.resize(200, 60);
    placed.setAlignment(Qt::Alignment(alignment));
    // The label that never had the old alignment sets what the uncovered area must show.
    const QImage expected = draw(placed, uncovered);
    QImage blank(expected.size(), expected.format());
    blank.fill(Qt::darkCyan);
    // Guards the data rows: the uncovered area must hold part of the caption, or the final check
    // would pass on an empty area.
    QVERIFY(expected != blank); // the caption lies in the uncovered part
    QCOMPARE(draw(moved, uncovered), expected);
}

SITOTECA_TEST_MAIN(TestShowcase)
#include "tst_showcase.moc"
