/*
 * Exercises DataControl, which binds widgets to a table of Agenda.mdb and moves between its cards,
 * on files built by AgendaFixture. Each test makes a fresh file with makeIn(), which also makes
 * its folder current so the relative database name resolves there. It then opens a CardForm or a
 * bare DataControl and drives arrows, moves by code or edits. It checks what the widgets show,
 * what the file holds, how many Reposition signals fired and which boxes a BoxAnswerer met. Tests
 * that run AgendaFixture::CountWrites count the rows of Escritas to check how many writes reached
 * the file.
 */
#include "AgendaFixture.h"
#include "BoxAnswerer.h"
#include "CheckBox.h"
#include "DataControl.h"
#include "Image.h"
#include "Label.h"
#include "RefusedStore.h"
#include "TableView.h"
#include "TestSupport.h"
#include "TextArea.h"
#include "TextBox.h"

#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

using RefusedStore::NotStored;
// Title of the box shown when the file cannot be used at all, as against NotStored for one refused
// card.
const QString Unusable = QStringLiteral("Base de dados inacessível");

// A window like the agenda panel: one control of each kind bound to
// "Fichas".
struct CardForm {
    // Both actions go straight to the control: the arrows tests use 1 to let moves reach BOF or
    // EOF, and 0 to stop on the first or last card.
    explicit CardForm(int bofAction = 1, int eofAction = 1)
    {
        name = new TextBox(&window);
        web = new TextBox(&window);
        email = new Label(&window);
        comment = new TextArea(&window);
        // The 5000-character limit that the writeBack rows fill by typing and pasting, and that
        // the long texts from the file exceed.
        comment->setMaxLength(5000);
        good = new CheckBox(&window);
        picture = new Image(&window);
        data = new DataControl(&window);
        // A relative name, resolved in the folder makeIn() made current.
        data->setDatabaseName(QStringLiteral("Agenda.mdb"));
        data->setRecordSource(QStringLiteral("Fichas"));
        data->setBOFAction(bofAction);
        data->setEOFAction(eofAction);
        data->bind(name, QStringLiteral("NomeSite"));
        data->bind(web, QStringLiteral("EndWeb"));
        data->bind(email, QStringLiteral("Email"));
        data->bind(comment, QStringLiteral("Comentario"));
        data->bind(good, QStringLiteral("Bom"));
        data->bind(picture, QStringLiteral("Screenshot"));
        // Adds the index to what open() checks; the badFiles row for a missing index relies on it.
        data->requireIndex(QStringLiteral("PrimaryKey"));
    }

    // Finds an arrow by object name: firstButton, previousButton, nextButton or lastButton.
    QToolButton* arrow(const char* name) const { return data->findChild<QToolButton*>(QLatin1String(name)); }
    void click(const char* name) const { arrow(name)->click(); }

    // Every control below is a child of window and is deleted with it.
    QWidget window;
    TextBox* name;
    TextBox* web;
    Label* email;
    TextArea* comment;
    CheckBox* good;
    Image* picture;
    DataControl* data;
};

// Every DataControl here opens the relative name Agenda.mdb, so the new file's folder becomes the
// current one.
QString makeIn(const QStringList& cards)
{
    const QString path = AgendaFixture::make(cards);
    QDir::setCurrent(QFileInfo(path).absolutePath());
    return path;
}

// A 40x30 dark cyan pixmap with a yellow square from (5,5) to (14,14); writeBack reads pixel (8,8)
// back to check that the picture came back whole.
QPixmap somePicture()
{
    QPixmap pixmap(40, 30);
    pixmap.fill(Qt::darkCyan);
    QPainter painter(&pixmap);
    painter.fillRect(5, 5, 10, 10, Qt::yellow);
    return pixmap;
}

} // namespace

class TestDataControl : public QObject
{
    Q_OBJECT

private slots:
    void opensOnFirstCard();
    void boundWhileOpen_data();
    void boundWhileOpen();
    void arrows_data();
    void arrows();
    void nothingTypedWithoutCardIsStored();
    void writeBack_data();
    void writeBack();
    void newRecord_data();
    void newRecord();
    void refusedWriteBackKeepsCard_data();
    void refusedWriteBackKeepsCard();
    void refusedAtUnloadSaysNotStored();
    void untouchedNewRecordDroppedAtUnload();
    void updateRecordRefusalIsTrappable();
    void refusedNewRecordFollowsItsControls();
    void badFiles_data();
    void badFiles();
    void twoWindowsShareTheFile();
    void changedMeanwhile_data();
    void changedMeanwhile();
    void busyAtOpenIsTriedAgain();
    void boundThroughUserProperty_data();
    void boundThroughUserProperty();
};

void TestDataControl::opensOnFirstCard()
{
    const QString path = makeIn({QStringLiteral("alfa"), QStringLiteral("beta")});
    // Bom is 0 on a fresh card, as the EOF test shows; setting 1 proves that the check box reads
    // the card.
    AgendaFixture::exec(path, QStringLiteral("UPDATE Fichas SET Bom = 1 WHERE NomeSite = 'alfa'"));
    CardForm form;
    QSignalSpy repositions(form.data, &DataControl::Reposition);
    BoxAnswerer boxes;
    QVERIFY(form.data->open());
    // open() emits exactly one Reposition, for the first card.
    QCOMPARE(repositions.size(), 1);
    QCOMPARE(form.name->text(), QStringLiteral("alfa"));
    QCOMPARE(form.web->text(), QStringLiteral("www.alfa.pt"));
    QCOMPARE(form.email->text(), QStringLiteral("geral@alfa.pt"));
    QCOMPARE(form.comment->text(), QStringLiteral("Comentário sobre alfa"));
    QCOMPARE(form.good->value(), 1);
    // A fresh card has no Screenshot, so the Image shows a null picture.
    QVERIFY(form.picture->picture().isNull());
    QVERIFY(boxes.texts().isEmpty());
    for (const char* arrow : {"firstButton", "previousButton", "nextButton", "lastButton"})
        QVERIFY(form.arrow(arrow)->isEnabled());
}

// A control bound to an open view (a panel made on first need) shows the
// card the view is on, without a Reposition, and writes back like the rest.
void TestDataControl::boundWhileOpen_data()
{
    QTest::addColumn<QStringList>("arrows");
    QTest::addColumn<QString>("shown");

    QTest::newRow("first card") << QStringList{} << "www.alfa.pt";
    QTest::newRow("second card") << QStringList{"nextButton"} << "www.beta.pt";
    // Two nexts from the first of two cards reach EOF, where a box bound at that point shows
    // nothing.
    QTest::newRow("after the last") << QStringList{"nextButton", "nextButton"} << "";
}

void TestDataControl::boundWhileOpen()
{
    QFETCH(QStringList, arrows);
    QFETCH(QString, shown);

    const QString path = makeIn({QStringLiteral("alfa"), QStringLiteral("beta")});
    QWidget window;
    auto* data = new DataControl(&window);
    data->setDatabaseName(QStringLiteral("Agenda.mdb"));
    data->setRecordSource(QStringLiteral("Fichas"));
    // EOF action 1 lets the last row reach EOF rather than stop on beta.
    data->setEOFAction(1);
    QVERIFY(data->open());
    for (const QString& arrow : arrows)
        data->findChild<QToolButton*>(arrow)->click();

    // Started after the moves, so only a Reposition fired by bind() itself would count.
    QSignalSpy repositions(data, &DataControl::Reposition);
    auto* web = new TextBox(&window);
    data->bind(web, QStringLiteral("EndWeb"));
    QCOMPARE(web->text(), shown);
    QCOMPARE(repositions.size(), 0);
    // At EOF there is no card to write to, so the row ends here.
    if (shown.isEmpty())
        return;
    web->setText(QStringLiteral("www.outro.pt"));
    QVERIFY(data->UpdateRecord());
    // Counting the rows with the new address checks that the write reached the file and touched
    // one card.
    QCOMPARE(AgendaFixture::column(path, QStringLiteral("SELECT EndWeb FROM Fichas WHERE EndWeb = 'www.outro.pt'"))
                 .size(),
             1);
}

void TestDataControl::arrows_data()
{
    QTest::addColumn<int>("action"); // BOFAction and EOFAction
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QString>("clicks"); // f p n l
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("previousEnabled");
    QTest::addColumn<bool>("nextEnabled");
    // Counted from after open() and after the hand-typed address, so open's own Reposition is not
    // included.
    QTest::addColumn<int>("repositions"); // after opening

    const QStringList two{QStringLiteral("alfa"), QStringLiteral("beta")};
    // With action 1 and two cards, 'nn' goes from alfa to beta to EOF: two Repositions, Next
    // disabled, Previous enabled, and every control blank.
    QTest::newRow("1: next onto EOF") << 1 << two << "nn" << "" << true << false << 2;
    // The third 'n' hits a disabled button, which emits nothing, so the count stays 2.
    QTest::newRow("1: disabled next does nothing") << 1 << two << "nnn" << "" << true << false << 2;
    // 'nnp' comes back from EOF to beta: a third Reposition, and both arrows enabled again.
    QTest::newRow("1: back from EOF") << 1 << two << "nnp" << "beta" << true << true << 3;
    // A single 'p' from alfa lands on BOF: empty name, Previous disabled.
    QTest::newRow("1: previous onto BOF") << 1 << two << "p" << "" << false << true << 1;
    QTest::newRow("1: next from BOF") << 1 << two << "pn" << "alfa" << true << true << 2;
    QTest::newRow("1: last from BOF") << 1 << two << "pl" << "beta" << true << true << 2;
    // With action 0, Previous on the first card neither moves nor emits, and no arrow is ever
    // disabled.
    QTest::newRow("0: previous stays on first") << 0 << two << "p" << "alfa" << true << true << 0;
    // The first 'n' reaches beta for the only Reposition; the next two stay on beta without a
    // signal.
    QTest::newRow("0: next stays on last") << 0 << two << "nnn" << "beta" << true << true << 1;
    // Last then first: two moves, two Repositions, ending on alfa.
    QTest::newRow("0: first and last") << 0 << two << "lf" << "alfa" << true << true << 2;
    // With action 1, an empty table disables both arrows and the clicks emit nothing.
    QTest::newRow("1: empty table") << 1 << QStringList() << "pn" << "" << false << false << 0;
    // With action 0, the arrows of an empty table stay enabled, yet nothing moves or emits.
    QTest::newRow("0: empty table") << 0 << QStringList() << "pn" << "" << true << true << 0;
}

void TestDataControl::arrows()
{
    QFETCH(int, action);
    QFETCH(QStringList, cards);
    QFETCH(QString, clicks);
    QFETCH(QString, shown);
    QFETCH(bool, previousEnabled);
    QFETCH(bool, nextEnabled);
    QFETCH(int, repositions);

    makeIn(cards);
    CardForm form(action, action);
    QVERIFY(form.data->open());
    // The edit is written back on the first move with no box, and it must not linger at BOF or
    // EOF, where the checks below expect an empty address.
    form.web->setText(QStringLiteral("escrito à mão"));
    QSignalSpy spy(form.data, &DataControl::Reposition);
    BoxAnswerer boxes;
    for (QChar click : clicks) {
        // Any character other than f, p or n means lastButton.
        const char* arrow = click == 'f' ? "firstButton" : click == 'p' ? "previousButton"
                          : click == 'n' ? "nextButton" : "lastButton";
        form.click(arrow);
    }
    QCOMPARE(form.name->text(), shown);
    // Only BOF or EOF of a non-empty table checks that every control was cleared; an empty table
    // never showed a card.
    if (shown.isEmpty() && !cards.isEmpty()) {
        QCOMPARE(form.web->text(), QString());
        QCOMPARE(form.good->value(), 0);
        QVERIFY(form.picture->picture().isNull());
    }
    QCOMPARE(form.arrow("previousButton")->isEnabled(), previousEnabled);
    QCOMPARE(form.arrow("nextButton")->isEnabled(), nextEnabled);
    QCOMPARE(spy.size(), repositions);
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
}

void TestDataControl::nothingTypedWithoutCardIsStored()
{
    const QString path = makeIn({QStringLiteral("alfa")});
    AgendaFixture::exec(path, AgendaFixture::CountWrites);
    CardForm form;
    QVERIFY(form.data->open());
    // With one card, next lands on EOF, where the typing below has no card behind it.
    form.click("nextButton");
    form.name->setText(QStringLiteral("escrito em EOF"));
    form.good->setValue(1);
    // Back on alfa the controls show the card again, and an Escritas count of 0 shows that nothing
    // reached the file.
    form.click("previousButton");
    QCOMPARE(form.name->text(), QStringLiteral("alfa"));
    QCOMPARE(form.good->value(), 0);
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT count(*) FROM Escritas")).toInt(), 0);
}

void TestDataControl::writeBack_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("query"); // on the card "alfa" afterwards
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("writes");

    const QString web = QStringLiteral("SELECT EndWeb FROM Fichas WHERE NomeSite = 'alfa'");
    const QVariant typed = QStringLiteral("www.mudado.pt");
    // Columns: how alfa is edited, how it is left, a query on alfa afterwards with the value it
    // must return, and the number of writes. Leaving an untouched card writes nothing, whichever
    // way it is left.
    QTest::newRow("nothing changed, move") << "" << "next" << web << QVariant("www.alfa.pt") << 0;
    QTest::newRow("nothing changed, refresh") << "" << "refresh" << web << QVariant("www.alfa.pt") << 0;
    QTest::newRow("nothing changed, unload") << "" << "close" << web << QVariant("www.alfa.pt") << 0;
    // Text typed and then set back to the stored value counts as unchanged, so there is no write.
    QTest::newRow("typed then undone") << "undo" << "next" << web << QVariant("www.alfa.pt") << 0;
    QTest::newRow("typed, move") << "web" << "next" << web << typed << 1;
    QTest::newRow("typed, last") << "web" << "last" << web << typed << 1;
    QTest::newRow("typed, AddNew") << "web" << "addnew" << web << typed << 1;
    QTest::newRow("typed, refresh") << "web" << "refresh" << web << typed << 1;
    QTest::newRow("typed, unload") << "web" << "close" << web << typed << 1;
    QTest::newRow("typed, seek") << "web" << "seek" << web << typed << 1;
    // A Label takes no typing, yet a value set on it by code is still written back.
    QTest::newRow("label set by code") << "email" << "next" << "SELECT Email FROM Fichas WHERE NomeSite = 'alfa'"
                                       << QVariant("novo@alfa.pt") << 1;
    // The expected value is a qint64, as the query returns the integer column.
    QTest::newRow("check box") << "good" << "next" << "SELECT Bom FROM Fichas WHERE NomeSite = 'alfa'"
                               << QVariant(qint64(1)) << 1;
    // Bytes 2 to 4 of a PNG file spell PNG, so this shows the picture was stored in that format.
    QTest::newRow("picture") << "picture" << "next"
                             << "SELECT substr(Screenshot, 2, 3) FROM Fichas WHERE NomeSite = 'alfa'"
                             << QVariant(QByteArray("PNG")) << 1;
    // Typing at the start of a nearly full box keeps what fits of the typed
    // text and every character that was there.
    QTest::newRow("typed past the limit") << "comment" << "next"
                                          << "SELECT substr(Comentario, 1, 3) || length(Comentario) "
                                             "|| substr(Comentario, -1) FROM Fichas WHERE NomeSite = 'alfa'"
                                          << QVariant("xyc5000Z") << 1;
    // 4990 c's and a Z leave 9 free places; pasting 16 characters at position 100 keeps
    // '012345678' at places 101 to 109, followed by a c, and the text ends at 5000 characters with
    // its Z.
    QTest::newRow("pasted past the limit") << "paste" << "next"
                                           << "SELECT substr(Comentario, 101, 10) || length(Comentario) "
                                              "|| substr(Comentario, -1) FROM Fichas WHERE NomeSite = 'alfa'"
                                           << QVariant("012345678c5000Z") << 1;
    // Texts longer than a box's limit, or than QLineEdit's own, come from
    // the file whole and are not shortened by being shown.
    const QString lengths = QStringLiteral(
        "SELECT length(EndWeb) || '/' || length(Comentario) FROM Fichas WHERE NomeSite = 'alfa'");
    // The file holds 40000 and 6000 characters, past QLineEdit's default 32767 and the area's
    // 5000; showing them writes nothing.
    QTest::newRow("long texts shown") << "long" << "next" << lengths << QVariant("40000/6000") << 0;
    // One x typed at the end makes the address 40001 long, while the comment stays at its 6000.
    QTest::newRow("long address typed into") << "long web" << "next" << lengths << QVariant("40001/6000") << 1;
}

void TestDataControl::writeBack()
{
    QFETCH(QString, edit);
    QFETCH(QString, leave);
    QFETCH(QString, query);
    QFETCH(QVariant, stored);
    QFETCH(int, writes);

    const QString path = makeIn({QStringLiteral("alfa"), QStringLiteral("beta")});
    if (edit.startsWith(QLatin1String("long"))) {
        // Each zero byte becomes two hex '0' characters, so alfa gets 40000 w's as its address and
        // 6000 c's as its comment.
        AgendaFixture::exec(path, QStringLiteral(
            "UPDATE Fichas SET EndWeb = replace(hex(zeroblob(20000)), '0', 'w'),"
            " Comentario = replace(hex(zeroblob(3000)), '0', 'c') WHERE NomeSite = 'alfa'"));
    }
    // Counting starts after the setup above, so only the form's own writes are counted.
    AgendaFixture::exec(path, AgendaFixture::CountWrites);
    CardForm form;
    QVERIFY(form.data->open());
    BoxAnswerer boxes;
    if (edit == QLatin1String("web")) {
        // selectAll makes the typed text replace the whole address.
        form.web->selectAll();
        QTest::keyClicks(form.web, QStringLiteral("www.mudado.pt"));
    } else if (edit == QLatin1String("undo")) {
        QTest::keyClicks(form.web, QStringLiteral("xyz"));
        form.web->setText(QStringLiteral("www.alfa.pt"));
    } else if (edit == QLatin1String("email")) {
        form.email->setText(QStringLiteral("novo@alfa.pt"));
    } else if (edit == QLatin1String("good")) {
        form.good->setValue(1);
    } else if (edit == QLatin1String("picture")) {
        form.picture->setPicture(somePicture());
    } else if (edit == QLatin1String("comment")) {
        // 4997 c's and a Z leave 2 free places under the limit; typing xyz12 at the start keeps
        // 'xy', so the file holds 'xyc…', 5000 long, ending in Z.
        form.comment->setText(QString(4997, QLatin1Char('c')) + QLatin1Char('Z'));
        form.comment->moveCursor(QTextCursor::Start);
        QTest::keyClicks(form.comment, QStringLiteral("xyz12"));
    } else if (edit == QLatin1String("paste")) {
        form.comment->setText(QString(4990, QLatin1Char('c')) + QLatin1Char('Z'));
        QTextCursor cursor = form.comment->textCursor();
        // Position 100 is the 101st character, where the query's substr starts.
        cursor.setPosition(100);
        form.comment->setTextCursor(cursor);
        form.comment->insertPlainText(QStringLiteral("0123456789ABCDEF"));
    } else if (edit == QLatin1String("long web")) {
        // Moves the cursor to the end of the long address without selecting.
        form.web->end(false);
        QTest::keyClicks(form.web, QStringLiteral("x"));
    }
    // Only the moves by code report success; the arrow and close() leave it true.
    bool left = true;
    // Each way of leaving an edited card writes the edit back first: arrow, MoveLast, AddNew,
    // Refresh, Seek on PrimaryKey, or close().
    if (leave == QLatin1String("next"))
        form.click("nextButton");
    else if (leave == QLatin1String("last"))
        left = form.data->Recordset()->MoveLast();
    else if (leave == QLatin1String("addnew"))
        left = form.data->Recordset()->AddNew();
    else if (leave == QLatin1String("refresh"))
        left = form.data->Refresh();
    else if (leave == QLatin1String("seek"))
        left = form.data->Recordset()->setIndex(QStringLiteral("PrimaryKey"))
            && form.data->Recordset()->Seek(QStringLiteral("="), QStringLiteral("BETA"));
    else
        form.data->close();
    QVERIFY(left);
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    QCOMPARE(AgendaFixture::value(path, query), stored);
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT count(*) FROM Escritas")).toInt(), writes);

    // Only the picture row returns to alfa, where the picture read from the file must keep its
    // 40x30 size and its yellow square.
    if (edit == QLatin1String("picture") && leave == QLatin1String("next")) {
        form.click("previousButton");
        QCOMPARE(form.picture->picture().size(), QSize(40, 30));
        QCOMPARE(form.picture->picture().toImage().pixelColor(8, 8), QColor(Qt::yellow));
    }
}

void TestDataControl::newRecord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<int>("boxes");

    const QStringList before{"alfa", "beta"};
    const QStringList added{"alfa", "beta", "gama"};
    // Columns: the name typed into a new card, how the card is left, every NomeSite in the file
    // afterwards, and the number of boxes.
    QTest::newRow("stored by a move") << "gama" << "next" << added << 0;
    QTest::newRow("stored by another AddNew") << "gama" << "addnew" << added << 0;
    QTest::newRow("stored at unload") << "gama" << "close" << added << 0;
    QTest::newRow("stored by UpdateRecord") << "gama" << "update" << added << 0;
    // Refresh drops an unsaved new card, while an edited existing card in writeBack is stored by
    // it.
    QTest::newRow("dropped by refresh") << "gama" << "refresh" << before << 0;
    // With no name, the move is refused with one box and the new card stays open.
    QTest::newRow("nothing typed, move refused") << "" << "next" << before << 1;
}

void TestDataControl::newRecord()
{
    QFETCH(QString, typed);
    QFETCH(QString, leave);
    QFETCH(QStringList, cards);
    QFETCH(int, boxes);

    const QString path = makeIn({QStringLiteral("alfa"), QStringLiteral("beta")});
    CardForm form;
    QVERIFY(form.data->open());
    QSignalSpy repositions(form.data, &DataControl::Reposition);
    // AddNew blanks the controls and fires one Reposition, counted from here.
    QVERIFY(form.data->Recordset()->AddNew());
    QCOMPARE(repositions.size(), 1);
    QCOMPARE(form.name->text(), QString());
    QCOMPARE(form.web->text(), QString());
    QTest::keyClicks(form.name, typed);
    // Set on every row, so a stored gama, or a card kept after a refusal, carries it.
    form.good->setValue(1);

    BoxAnswerer answerer;
    if (leave == QLatin1String("next"))
        form.click("nextButton");
    else if (leave == QLatin1String("addnew"))
        QVERIFY(form.data->Recordset()->AddNew());
    else if (leave == QLatin1String("close"))
        form.data->close();
    else if (leave == QLatin1String("update"))
        QVERIFY(form.data->UpdateRecord());
    else
        QVERIFY(form.data->Refresh());
    QCOMPARE(answerer.texts().size(), boxes);
    QStringList names;
    for (const QVariant& name : AgendaFixture::column(path, QStringLiteral("SELECT NomeSite FROM Fichas")))
        names << name.toString();
    QCOMPARE(names, cards);
    // Three names mean gama went in, and its Bom must be the 1 set before leaving.
    if (cards.size() == 3)
        QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT Bom FROM Fichas WHERE NomeSite = 'gama'")),
                 QVariant(qint64(1)));
    // After the refused move the view is still adding, and the check box keeps its 1.
    if (boxes == 1) {
        QCOMPARE(answerer.titles().first(), NotStored);
        QVERIFY2(answerer.texts().first().contains(QStringLiteral("não pode ficar vazio")),
                 qPrintable(answerer.texts().first()));
        QVERIFY(form.data->Recordset()->isAdding());
        QCOMPARE(form.good->value(), 1);
    }
}

void TestDataControl::refusedWriteBackKeepsCard_data()
{
    // One row with an empty name and one with 'Beta', which clashes with the card beta in other
    // letters.
    RefusedStore::nameRows(QStringLiteral("Beta"));
}

void TestDataControl::refusedWriteBackKeepsCard()
{
    QFETCH(QString, name);
    QFETCH(QString, because);
    const QString path = makeIn({QStringLiteral("alfa"), QStringLiteral("beta")});
    AgendaFixture::exec(path, AgendaFixture::CountWrites);
    CardForm form;
    QVERIFY(form.data->open());
    // alfa's bookmark, used to prove the refused move did not leave it.
    const qint64 card = form.data->Recordset()->Bookmark();
    form.name->setText(name);
    form.web->setText(QStringLiteral("www.novo.pt"));
    QSignalSpy repositions(form.data, &DataControl::Reposition);
    {
        // Scoped so that this answerer ends before the second move, which gets its own.
        BoxAnswerer boxes;
        form.click("nextButton");
        QCOMPARE(boxes.titles(), QStringList{NotStored});
        QVERIFY2(boxes.texts().first().contains(because), qPrintable(boxes.texts().first()));
        QVERIFY(boxes.texts().first().contains(QStringLiteral("continua no ecrã")));
    }
    // No Reposition, the same bookmark, both edits still in their boxes, and no write in Escritas.
    QCOMPARE(repositions.size(), 0);
    QCOMPARE(form.data->Recordset()->Bookmark(), card);
    QCOMPARE(form.name->text(), name);
    QCOMPARE(form.web->text(), QStringLiteral("www.novo.pt"));
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT count(*) FROM Escritas")).toInt(), 0);

    // Amended, the card goes in with every edit.
    form.name->setText(QStringLiteral("alfa 2"));
    // A fresh answerer, which must see nothing.
    BoxAnswerer none;
    form.click("nextButton");
    QVERIFY(none.texts().isEmpty());
    QCOMPARE(form.name->text(), QStringLiteral("beta"));
    // rowid 1 is alfa; name and address go in together, so the address edit survived the refusal.
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT NomeSite || ' ' || EndWeb FROM Fichas WHERE rowid = 1")),
             QVariant("alfa 2 www.novo.pt"));
}

void TestDataControl::untouchedNewRecordDroppedAtUnload()
{
    const QString path = makeIn({QStringLiteral("alfa")});
    CardForm form;
    QVERIFY(form.data->open());
    QVERIFY(form.data->Recordset()->AddNew());
    BoxAnswerer answerer;
    // Unlike newRecord's refused move, where Bom was set, a new card with nothing set is dropped
    // at close() silently, and only alfa remains.
    form.data->close();
    QVERIFY2(answerer.texts().isEmpty(), qPrintable(answerer.texts().join('\n')));
    QCOMPARE(AgendaFixture::column(path, QStringLiteral("SELECT NomeSite FROM Fichas")), QVariantList{"alfa"});
}

void TestDataControl::refusedAtUnloadSaysNotStored()
{
    const QString path = makeIn({QStringLiteral("alfa"), QStringLiteral("beta")});
    CardForm form;
    QVERIFY(form.data->open());
    // 'BETA' clashes with beta, so the write-back at close() is refused.
    form.name->setText(QStringLiteral("BETA"));
    BoxAnswerer boxes;
    form.data->close();
    QCOMPARE(boxes.titles(), QStringList{NotStored});
    QVERIFY(boxes.texts().first().contains(QStringLiteral("Esta ficha não foi gravada")));
    QVERIFY(boxes.texts().first().contains(QStringLiteral("já existe outra ficha")));
    // The control closes all the same, and alfa at rowid 1 keeps its name.
    QVERIFY(!form.data->isOpen());
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT NomeSite FROM Fichas WHERE rowid = 1")),
             QVariant("alfa"));
}

void TestDataControl::updateRecordRefusalIsTrappable()
{
    const QString path = makeIn({QStringLiteral("alfa"), QStringLiteral("beta")});
    CardForm form;
    QVERIFY(form.data->open());
    TableView* view = form.data->Recordset();
    BoxAnswerer boxes;
    QVERIFY(view->AddNew());
    form.name->setText(QStringLiteral("ALFA"));
    // 'ALFA' clashes with alfa: UpdateRecord returns false, with the reason in lastError() and no
    // box.
    QVERIFY(!form.data->UpdateRecord());
    QVERIFY2(form.data->lastError().contains(QStringLiteral("já existe")), qPrintable(form.data->lastError()));
    QVERIFY(view->isAdding());
    // The caller moves on by code after trapping the refusal: no second word.
    QVERIFY(!view->setBookmark(view->LastModified()));
    QVERIFY(boxes.texts().isEmpty());
    // The user's own arrow does hear of it.
    form.click("nextButton");
    QCOMPARE(boxes.titles(), QStringList{NotStored});
    QVERIFY(view->isAdding());
    // Cleared so that the last check sees only the boxes from here on.
    boxes.seen.clear();

    form.name->setText(QStringLiteral("gama"));
    QVERIFY(form.data->UpdateRecord());
    // LastModified is the card just added, so the view can reach it by bookmark.
    QVERIFY(view->setBookmark(view->LastModified()));
    QCOMPARE(form.name->text(), QStringLiteral("gama"));
    // After Refresh, MoveLast finds gama and the count is 3, so the card is in the file.
    QVERIFY(form.data->Refresh());
    QVERIFY(view->MoveLast());
    QCOMPARE(form.name->text(), QStringLiteral("gama"));
    QCOMPARE(view->RecordCount(), 3);
    QVERIFY(boxes.texts().isEmpty());
    Q_UNUSED(path);
}

// What the controls show is what a refused new record offers next time: a
// box emptied after the refusal is no longer its old value.
void TestDataControl::refusedNewRecordFollowsItsControls()
{
    makeIn({QStringLiteral("alfa")});
    CardForm form;
    QVERIFY(form.data->open());
    QVERIFY(form.data->Recordset()->AddNew());
    form.name->setText(QStringLiteral("ALFA"));
    form.web->setText(QStringLiteral("www.novo.pt"));
    // The first refusal is the clash, and lastError() names «ALFA».
    QVERIFY(!form.data->UpdateRecord());
    QVERIFY(form.data->lastError().contains(QStringLiteral("«ALFA»")));
    // The next attempt must read the box as it is now, empty, so the reason turns into the empty
    // name.
    form.name->setText(QString());
    BoxAnswerer boxes;
    form.click("nextButton");
    QCOMPARE(boxes.titles(), QStringList{NotStored});
    QVERIFY2(boxes.texts().first().contains(QStringLiteral("não pode ficar vazio")), qPrintable(boxes.texts().first()));
    QVERIFY(form.data->Recordset()->isAdding());
    // The address typed before both refusals is still shown.
    QCOMPARE(form.web->text(), QStringLiteral("www.novo.pt"));
}

void TestDataControl::badFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Columns: how the file is spoiled, and the reason the box must give.
    QTest::newRow("missing") << "missing" << "o ficheiro não existe";
    QTest::newRow("garbage bytes") << "garbage" << "o ficheiro não é uma base de dados";
    // SQLite opens an empty file as a database with no tables, so the reason is the absent table.
    QTest::newRow("empty file") << "empty" << "falta a tabela «Fichas»";
    QTest::newRow("table missing") << "table" << "falta a tabela «Fichas»";
    QTest::newRow("field missing") << "field" << "falta o campo «Screenshot» na tabela «Fichas»";
    QTest::newRow("index missing") << "index" << "falta o índice «PrimaryKey» da tabela «Fichas»";
    QTest::newRow("corrupt") << "corrupt" << "o ficheiro está danificado";
}

void TestDataControl::badFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QString path = makeIn({QStringLiteral("alfa")});
    if (kind == QLatin1String("missing")) {
        QFile::remove(path);
    } else if (kind == QLatin1String("garbage") || kind == QLatin1String("empty")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (kind == QLatin1String("garbage"))
            file.write("Isto não é uma base de dados, é uma carta de amor.\n");
    } else if (kind == QLatin1String("table")) {
        AgendaFixture::exec(path, QStringLiteral("DROP TABLE Fichas"));
    } else if (kind == QLatin1String("field")) {
        AgendaFixture::exec(path, QStringLiteral("ALTER TABLE Fichas DROP COLUMN Screenshot"));
    } else if (kind == QLatin1String("index")) {
        AgendaFixture::exec(path, QStringLiteral("DROP INDEX PrimaryKey"));
    } else if (kind == QLatin1String("corrupt")) {
        // 400 cards with 300 zero bytes each take the file well past byte 36,864, where the
        // overwrite of 24,576 bytes from offset 12,288 ends.
        AgendaFixture::exec(path, QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
            "INSERT INTO Fichas (NomeSite, Comentario) SELECT 'carta ' || i, zeroblob(300) FROM n"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(4096 * 3));
        file.write(QByteArray(4096 * 6, '\x5a'));
    }
    // The bytes before opening, to show that the failed open writes nothing.
    const QByteArray before = AgendaFixture::bytes(path);

    CardForm form;
    // Set before open(); it must survive the failure and the close.
    form.name->setText(QStringLiteral("antes"));
    QSignalSpy repositions(form.data, &DataControl::Reposition);
    {
        BoxAnswerer boxes;
        // open() fails with one Unusable box that names the file, the reason and the absolute
        // path.
        QVERIFY(!form.data->open());
        QCOMPARE(boxes.titles(), QStringList{Unusable});
        const QString text = boxes.texts().first();
        QVERIFY2(text.contains(QStringLiteral("«Agenda.mdb»")) && text.contains(reason)
                     && text.contains(QDir::current().absoluteFilePath(QStringLiteral("Agenda.mdb"))),
                 qPrintable(text));
    }
    BoxAnswerer quiet;
    // Every arrow is disabled, and clicking it raises nothing.
    for (const char* arrow : {"firstButton", "previousButton", "nextButton", "lastButton"}) {
        QVERIFY(!form.arrow(arrow)->isEnabled());
        form.click(arrow);
    }
    // The view behind the control refuses every use and reports BOF and EOF with no records, all
    // without a box.
    TableView* view = form.data->Recordset();
    QVERIFY(!view->MoveNext());
    QVERIFY(!view->AddNew());
    QVERIFY(!view->Seek(QStringLiteral("="), QStringLiteral("alfa")));
    QVERIFY(view->isBOF() && view->isEOF());
    QCOMPARE(view->RecordCount(), 0);
    QVERIFY(!form.data->Refresh());
    QVERIFY(!form.data->UpdateRecord());
    QCOMPARE(repositions.size(), 0);
    QVERIFY(quiet.texts().isEmpty());
    // Tried again at a use, the cause told already is not told again; an
    // action that needs the file hears it once more.
    QVERIFY(!form.data->reopen());
    QVERIFY(quiet.texts().isEmpty());
    QVERIFY(!form.data->requireOpen());
    QCOMPARE(quiet.titles(), QStringList{Unusable});
    QVERIFY(quiet.texts().first().contains(reason));
    quiet.seen.clear();
    // Closing after a failed open emits nothing and leaves the name box as it was.
    form.data->close();
    QCOMPARE(repositions.size(), 0);
    QVERIFY(quiet.texts().isEmpty());
    QCOMPARE(form.name->text(), QStringLiteral("antes"));
    // A missing file is not created, an existing one is byte for byte the same, and no rollback
    // journal is left beside it.
    QCOMPARE(QFile::exists(path), kind != QLatin1String("missing"));
    QCOMPARE(AgendaFixture::bytes(path), before);
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
}

void TestDataControl::twoWindowsShareTheFile()
{
    const QString path = makeIn({QStringLiteral("alfa"), QStringLiteral("beta")});
    // Two rows in the second table, which the catalogue window reads.
    AgendaFixture::exec(path, QStringLiteral("INSERT INTO Seleccoes (Nome) VALUES ('Fundalia'), ('Armazex')"));
    CardForm cards;
    QWidget catalogue;
    auto* software = new DataControl(&catalogue);
    auto* name = new Label(&catalogue);
    software->setDatabaseName(QStringLiteral("Agenda.mdb"));
    software->setRecordSource(QStringLiteral("Seleccoes"));
    software->bind(name, QStringLiteral("Nome"));
    // Another table and index of the same file, checked at its own open().
    software->requireIndex(QStringLiteral("IndNSoft"));
    // A second card form on the same file, opened alongside the first.
    CardForm second;
    BoxAnswerer boxes;
    QVERIFY(cards.data->open());
    QVERIFY(software->open());
    QVERIFY(second.data->open());

    cards.web->setText(QStringLiteral("www.partilhado.pt"));
    // The first window's move writes the shared address back.
    cards.click("nextButton");
    software->findChild<QToolButton*>(QStringLiteral("nextButton"))->click();
    QCOMPARE(name->text(), QStringLiteral("Armazex"));
    // The second window shows what it read at opening until its Refresh.
    QCOMPARE(second.web->text(), QStringLiteral("www.alfa.pt"));
    QVERIFY(second.data->Refresh());
    QCOMPARE(second.web->text(), QStringLiteral("www.partilhado.pt"));
    QVERIFY(boxes.texts().isEmpty());
    // Three open views and a write leave the file intact.
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("PRAGMA integrity_check")), QVariant("ok"));
}

// Another program changes the card while it is shown and edited here:
// any field of it, the edited one or another.
void TestDataControl::changedMeanwhile_data()
{
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("stored"); // EndWeb and Email after their change
    // In the first row the other program also changes the field edited here; in the second it
    // changes only Email. The message names the changed field and its new value.
    QTest::newRow("same field") << "EndWeb = 'www.deles.pt', Email = 'deles@alfa.pt'"
                                << "«EndWeb» tem agora «www.deles.pt»" << "www.deles.pt deles@alfa.pt";
    QTest::newRow("different fields") << "Email = 'deles@alfa.pt'" << "«Email» tem agora «deles@alfa.pt»"
                                      << "www.alfa.pt deles@alfa.pt";
}

void TestDataControl::changedMeanwhile()
{
    QFETCH(QString, theirs);
    QFETCH(QString, said);
    QFETCH(QString, stored);
    const QString path = makeIn({QStringLiteral("alfa"), QStringLiteral("beta")});
    CardForm form;
    QVERIFY(form.data->open());
    // The user's address replaces alfa's before the other program's change below.
    form.web->selectAll();
    QTest::keyClicks(form.web, QStringLiteral("www.meu.pt"));
    AgendaFixture::exec(path, QStringLiteral("UPDATE Fichas SET %1 WHERE NomeSite = 'alfa'").arg(theirs));
    const QString card = QStringLiteral("SELECT EndWeb || ' ' || Email FROM Fichas WHERE NomeSite = 'alfa'");
    {
        BoxAnswerer boxes;
        // The first move is refused: the form stays on alfa with the user's address, while the
        // email box now shows the other program's value.
        form.click("nextButton");
        QCOMPARE(boxes.titles(), QStringList{NotStored});
        const QString text = boxes.texts().first();
        QVERIFY2(text.contains(QStringLiteral("outro programa alterou esta ficha")) && text.contains(said)
                     && text.contains(QStringLiteral("mude de ficha outra vez")),
                 qPrintable(text));
        QCOMPARE(form.name->text(), QStringLiteral("alfa"));
        QCOMPARE(form.web->text(), QStringLiteral("www.meu.pt"));
        QCOMPARE(form.email->text(), QStringLiteral("deles@alfa.pt"));
        // The file still holds the other program's values.
        QCOMPARE(AgendaFixture::value(path, card).toString(), stored);
    }
    {
        // Told, the user moves on again: the edit goes over what is stored.
        BoxAnswerer none;
        form.click("nextButton");
        QVERIFY2(none.texts().isEmpty(), qPrintable(none.texts().join('\n')));
    }
    QCOMPARE(form.name->text(), QStringLiteral("beta"));
    // Only the edited address is written over; the other program's Email stays, even in the
    // same-field row.
    QCOMPARE(AgendaFixture::value(path, card), QVariant("www.meu.pt deles@alfa.pt"));
    // Back on alfa, the email shown comes from the file.
    form.click("previousButton");
    QCOMPARE(form.email->text(), QStringLiteral("deles@alfa.pt"));
}

// A file held by another program at opening: the arrows stay usable, and
// once the lock ends the next arrow opens the view.
void TestDataControl::busyAtOpenIsTriedAgain()
{
    const QString path = makeIn({QStringLiteral("alfa"), QStringLiteral("beta")});
    CardForm form;
    // The lock lasts until release() below.
    FileLock lock(path);
    // First open() itself, then an arrow that tries again; each fails with the busy reason, yet
    // every arrow stays enabled.
    for (int attempt = 0; attempt < 2; ++attempt) {
        BoxAnswerer boxes;
        if (attempt == 0)
            QVERIFY(!form.data->open());
        else
            form.click("nextButton");
        QCOMPARE(boxes.titles(), QStringList{Unusable});
        QVERIFY2(boxes.texts().first().contains(QStringLiteral("ocupada por outro programa")),
                 qPrintable(boxes.texts().first()));
        QVERIFY(!form.data->isOpen());
        for (const char* arrow : {"firstButton", "previousButton", "nextButton", "lastButton"})
            QVERIFY(form.arrow(arrow)->isEnabled());
    }
    lock.release();
    QSignalSpy repositions(form.data, &DataControl::Reposition);
    BoxAnswerer none;
    // With the lock gone, lastButton opens the view, and opening lands on the first card, alfa,
    // with one Reposition, not on the last.
    form.click("lastButton");
    QVERIFY(form.data->isOpen());
    QCOMPARE(repositions.size(), 1);
    QCOMPARE(form.name->text(), QStringLiteral("alfa"));
    form.web->setText(QStringLiteral("www.depois.pt"));
    // The edit made after the late open is written back by the next move.
    form.click("nextButton");
    QCOMPARE(form.name->text(), QStringLiteral("beta"));
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT EndWeb FROM Fichas WHERE NomeSite = 'alfa'")),
             QVariant("www.depois.pt"));
    QVERIFY2(none.texts().isEmpty(), qPrintable(none.texts().join('\n')));
}

// Defines main() for every slot; the methods defined below it are declared in the class, so their
// place in the file does not matter.
SITOTECA_TEST_MAIN(TestDataControl)
// Any control with a user property is bound through it, in the
// property's own type: a value the control holds as it was shown is not
// written back on the way out; an edit is stored in the field.
void TestDataControl::boundThroughUserProperty_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored"); // as SQL writes it
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<QVariant>("edited");
    QTest::addColumn<QString>("storedAfter"); // quote() of the field

    // Columns: the control, the field, the SQL literal stored first, what the user property shows,
    // what is written to it, and the field's quote() after UpdateRecord.
    QTest::newRow("check box, 0 or 1") << "check" << "Bom" << "1" << QVariant(1) << QVariant(0) << "0";
    QTest::newRow("whole number") << "spin" << "Bom" << "1" << QVariant(1) << QVariant(0) << "0";
    // The text '2.50' is shown as the number 2.5, and 3.25 goes back as the text '3.25'.
    QTest::newRow("real number in a text field")
        << "real" << "Assunto" << "'2.50'" << QVariant(2.5) << QVariant(3.25) << "'3.25'";
    // The text '2024-03-05' is shown as a QDate, and the new date goes back in the same form.
    QTest::newRow("date in a text field") << "date" << "Assunto" << "'2024-03-05'" << QVariant(QDate(2024, 3, 5))
                                          << QVariant(QDate(2025, 1, 2)) << "'2025-01-02'";
    // 'texto longo demais' has 18 characters, past the area's limit of 5 set below, yet it is
    // shown whole; 'curto' has 5 and fits.
    QTest::newRow("text longer than the typing limit")
        << "area" << "Comentario" << "'texto longo demais'" << QVariant(QStringLiteral("texto longo demais"))
        << QVariant(QStringLiteral("curto")) << "'curto'";
}

void TestDataControl::boundThroughUserProperty()
{
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(QString, stored);
    QFETCH(QVariant, shown);
    QFETCH(QVariant, edited);
    QFETCH(QString, storedAfter);

    const QString path = makeIn({QStringLiteral("alfa"), QStringLiteral("beta")});
    // Puts the row's SQL literal into alfa's field.
    AgendaFixture::exec(path, QStringLiteral("UPDATE Fichas SET %1 = %2 WHERE NomeSite = 'alfa'").arg(field, stored));
    const QString read = QStringLiteral("SELECT quote(%1) FROM Fichas WHERE NomeSite = 'alfa'").arg(field);
    // quote() before anything is shown, to prove below that a move does not rewrite the shown
    // value.
    const QVariant before = AgendaFixture::value(path, read);

    QWidget window;
    auto* data = new DataControl(&window);
    data->setDatabaseName(QStringLiteral("Agenda.mdb"));
    data->setRecordSource(QStringLiteral("Fichas"));
    // A plain QWidget has no user property, so bind() refuses it.
    QVERIFY(!data->bind(new QWidget(&window), QStringLiteral("Email")));
    QWidget* control = nullptr;
    if (kind == QLatin1String("check")) {
        control = new CheckBox(&window);
    } else if (kind == QLatin1String("spin")) {
        control = new QSpinBox(&window);
    } else if (kind == QLatin1String("real")) {
        control = new QDoubleSpinBox(&window);
    } else if (kind == QLatin1String("date")) {
        control = new QDateEdit(&window);
    } else {
        auto* area = new TextArea(&window);
        // A limit of 5, below the 18 characters the file holds.
        area->setMaxLength(5);
        control = area;
    }
    QVERIFY(data->bind(control, field));
    // The control's user property, read and written the same way for every kind below.
    const QMetaProperty value = control->metaObject()->userProperty();
    BoxAnswerer boxes;
    QVERIFY(data->open());
    QCOMPARE(value.read(control), shown);

    TableView* view = data->Recordset();
    // Moving away with the value untouched leaves the field as it was, down to its quote() form.
    QVERIFY(view->MoveNext());
    QCOMPARE(AgendaFixture::value(path, read), before);
    QVERIFY(view->MoveFirst());
    QCOMPARE(value.read(control), shown);
    QVERIFY(value.write(control, edited));
    // The edit is stored; lastError() explains a failure.
    QVERIFY2(data->UpdateRecord(), qPrintable(data->lastError()));
    QCOMPARE(AgendaFixture::value(path, read).toString(), storedAfter);
    // Away and back, the control shows the stored edit.
    QVERIFY(view->MoveNext());
    QVERIFY(view->MoveFirst());
    QCOMPARE(value.read(control), edited);
    QVERIFY(boxes.texts().isEmpty());
}

#include "tst_datacontrol.moc"
