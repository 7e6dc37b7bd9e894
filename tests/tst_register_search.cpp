/*
 * Tests the agenda window's name search, its deletion and a few display details, each against a
 * temporary database that AgendaFixture builds from a list of card names. Each test opens an
 * AgendaWindow on that database and drives it with arrows, clicks and step strings passed to
 * perform. It then checks the name shown, the "Site n/m " caption, the search box text, the
 * recorded cue numbers and the names stored in the table. A BoxAnswerer answers every message box
 * raised while it lives and records what each box showed, so a test can check which boxes appeared
 * or that none did. Cue lists are cleared just before the action under test, so only that action's
 * cues are compared.
 */
#include "AgendaFixture.h"
#include "AgendaWindow.h"
#include "BoxAnswerer.h"
#include "DirList.h"
#include "TestSupport.h"
#include "TextBox.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// A card name made of quotes and SQL statement text. The search tests find it by its whole text,
// and the table afterwards still holds every card, so the text was taken as a plain name and not
// run.
const QString SqlName = QStringLiteral("Bar \"X\"'); DELETE FROM Fichas; --");

} // namespace

// Qt Test runs these private slots as test functions in the order they are declared; each slot
// ending in _data supplies the rows for the slot of the same name without that ending.
class TestRegisterSearch : public QObject
{
    Q_OBJECT

private slots:
    void search_data();
    void search();
    void doubleClickClearsSilently();
    void searchFromRefusedCard();
    void orderAfterSearch();
    void searchOnEmptyTable();
    void remove_data();
    void remove();
    void lockedByAnotherProgram_data();
    void lockedByAnotherProgram();
    void stripsKeepTheirBorder();
    void longTextShowsItsStart();
    void doubleClicks();
};

void TestRegisterSearch::search_data()
{
    QTest::addColumn<QString>("steps"); // from the second card
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption"); // in the names' order

    // The caption counts positions in the names' order. For the five cards that order is Alfa, the
    // SQL-text name (whose "Bar" sorts before "Beta"), Beta, Gama, O'Brien, so Gama is 4/5 and
    // O'Brien is 5/5.
    QTest::newRow("exact name") << "search:Gama" << "Gama" << Found << "Site 4/5 ";
    QTest::newRow("other letter case") << "search:gAMA" << "Gama" << Found << "Site 4/5 ";
    // Blanks are not trimmed, since the key must equal a whole name. A miss leaves Alfa, the first
    // card in the names' order, on view at 1/5.
    QTest::newRow("leading blank") << "search: Gama" << "Alfa" << NotFound << "Site 1/5 ";
    QTest::newRow("trailing blank") << "search:Gama " << "Alfa" << NotFound << "Site 1/5 ";
    QTest::newRow("empty text") << "search:" << "Alfa" << NotFound << "Site 1/5 ";
    // A double click leaves a single blank in the box, so the following BotPesquisa searches for
    // that blank and misses.
    QTest::newRow("one blank after a double click") << "dblclick|BotPesquisa" << "Alfa" << NotFound << "Site 1/5 ";
    // After a hit the box holds the Found text, so pressing BotPesquisa again searches for that
    // text rather than for "Gama", and misses.
    QTest::newRow("repeated search seeks the result text") << "search:Gama|BotPesquisa" << "Alfa" << NotFound
                                                           << "Site 1/5 ";
    // Letter case is ignored even when the name contains a quote: "o'brien" finds "O'Brien".
    QTest::newRow("quote in the name") << "search:o'brien" << "O'Brien" << Found << "Site 5/5 ";
    QTest::newRow("SQL text in the name") << "search:" + SqlName << SqlName << Found << "Site 2/5 ";
    // The quote-and-OR key matches nothing, so it is compared as a value and never becomes part of
    // the query.
    QTest::newRow("SQL text as a key") << "search:x' OR '1'='1" << "Alfa" << NotFound << "Site 1/5 ";
    // The percent sign is matched literally; with no name starting "G%", the search misses.
    QTest::newRow("wildcards are plain text") << "search:G%" << "Alfa" << NotFound << "Site 1/5 ";
}

void TestRegisterSearch::search()
{
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    QFETCH(QString, box);
    QFETCH(QString, caption);

    const QStringList cards{"Alfa", "Beta", "Gama", "O'Brien", SqlName};
    const QString path = AgendaFixture::make(cards);
    // The table must show no writes at the end of the test (the Escritas count below must be
    // zero), so a search may read but must not store anything.
    AgendaFixture::exec(path, AgendaFixture::CountWrites);
    AgendaWindow agenda(path);
    // Moves to the second card in table order, which is the starting point the steps column refers
    // to.
    agenda.arrow("nextButton");
    // Created after the window is open, so only boxes raised by the steps are recorded.
    BoxAnswerer boxes;
    agenda.cues.list.clear();
    agenda.perform(steps);

    QCOMPARE(agenda.shown(), shown);
    QCOMPARE(agenda.find<TextBox>("TextPesquisaNomeSite")->text(), box);
    QCOMPARE(agenda.caption(), caption);
    // Each search: the command's cue, then the move's.
    const int searches = int(steps.count(QLatin1String("search:")) + steps.count(QLatin1String("BotPesquisa")));
    // Each search adds a pair 10, 11. For example, "search:Gama|BotPesquisa" holds two searches
    // and expects 10, 11, 10, 11, while "search:" with an empty key still counts as one search.
    QList<int> cues;
    for (int i = 0; i < searches; ++i)
        cues << 10 << 11;
    QCOMPARE(agenda.cues.list, cues);
    // The names come back unchanged and in table order; neither the quotes nor the SQL text
    // altered any row.
    QCOMPARE(agenda.names(), cards);
    QCOMPARE(agenda.stored(QStringLiteral("SELECT count(*) FROM Escritas")), QStringList{"0"});
    // On failure, the message lists the text of every box that appeared.
    QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
}

void TestRegisterSearch::doubleClickClearsSilently()
{
    AgendaWindow agenda(AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")}));
    agenda.arrow("nextButton");
    auto* search = agenda.find<TextBox>("TextPesquisaNomeSite");
    QCOMPARE(search->text(), QString());
    QTest::keyClicks(search, QStringLiteral("Beta"));
    agenda.cues.list.clear();
    QTest::mouseDClick(search, Qt::LeftButton);
    // The box is left with one blank, not emptied; the search tests rely on that blank being
    // searched.
    QCOMPARE(search->text(), QStringLiteral(" "));
    // Clearing the box plays no cue and leaves the view on the second card.
    QVERIFY(agenda.cues.list.isEmpty());
    QCOMPARE(agenda.caption(), QStringLiteral("Site 2/2 "));
}

// The card's edits are refused as the search leaves it: one word of it,
// and the card, its edits and the key stay for the user to amend.
void TestRegisterSearch::searchFromRefusedCard()
{
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama")});
    AgendaWindow agenda(path);
    agenda.arrow("nextButton");
    // "alfa" differs from the stored "Alfa" only in case, yet the save is refused as a duplicate;
    // the name check ignores case just as the search does.
    typeInto(agenda.find("TextNomeSite"), QStringLiteral("alfa"));
    typeInto(agenda.find("TextEndWeb"), QStringLiteral("www.outra.pt"));
    BoxAnswerer boxes;
    agenda.perform(QStringLiteral("search:Gama"));
    QCOMPARE(boxes.titles(), QStringList{"Ficha não gravada"});
    QVERIFY2(boxes.seen.first().text.contains(QStringLiteral("já existe outra ficha com «alfa»")),
             qPrintable(boxes.seen.first().text));
    // The search key, the caption and the amended fields below all stay as they were, because the
    // failed save stops the search before it moves.
    QCOMPARE(agenda.find<TextBox>("TextPesquisaNomeSite")->text(), QStringLiteral("Gama"));
    QCOMPARE(agenda.caption(), QStringLiteral("Site 2/3 "));
    QCOMPARE(agenda.shown(), QStringLiteral("alfa"));
    QCOMPARE(agenda.find<TextBox>("TextEndWeb")->text(), QStringLiteral("www.outra.pt"));
    QCOMPARE(agenda.names(), (QStringList{"Alfa", "Beta", "Gama"}));
}

// After a search the arrows and the delete follow the names' order, until
// a confirmed new card reads the table again.
void TestRegisterSearch::orderAfterSearch()
{
    // In table order the cards are Gama, alfa, Delta, Beta; in name order, ignoring case, they are
    // alfa, Beta, Delta, Gama.
    const QString path = AgendaFixture::make({"Gama", "alfa", "Delta", "Beta"});
    AgendaWindow agenda(path);
    // Before any search the arrows follow table order, so the second card is "alfa".
    agenda.arrow("nextButton");
    QCOMPARE(agenda.shown(), QStringLiteral("alfa"));
    agenda.arrow("firstButton");

    // The search switches to the names' order, which puts Beta at 2/4.
    agenda.perform(QStringLiteral("search:beta"));
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));
    QCOMPARE(agenda.caption(), QStringLiteral("Site 2/4 "));
    QStringList walked;
    for (int i = 0; i < 3; ++i) {
        agenda.arrow("nextButton");
        walked << agenda.shown() + QLatin1Char('=') + agenda.caption();
    }
    // After Gama, the last card by name, a further move goes past the end, where the name and the
    // caption are both empty.
    QCOMPARE(walked, (QStringList{"Delta=Site 3/4 ", "Gama=Site 4/4 ", "="}));
    agenda.arrow("firstButton");
    QCOMPARE(agenda.shown(), QStringLiteral("alfa"));

    BoxAnswerer boxes;
    agenda.click("BotNovo");
    QTest::keyClicks(agenda.find("TextNomeSite"), QStringLiteral("Aaa"));
    // Confirming the new card reads the table again, so "Aaa" is placed by table order at 5/5
    // rather than first by name, and the first card is Gama once more.
    agenda.click("BotConfirme");
    QCOMPARE(boxes.titles(), QStringList{"Nova ficha criada !"});
    QCOMPARE(agenda.shown(), QStringLiteral("Aaa"));
    QCOMPARE(agenda.caption(), QStringLiteral("Site 5/5 "));
    agenda.arrow("firstButton");
    QCOMPARE(agenda.shown(), QStringLiteral("Gama"));
}

void TestRegisterSearch::searchOnEmptyTable()
{
    AgendaWindow agenda(AgendaFixture::make({}));
    {
        BoxAnswerer boxes;
        agenda.cues.list.clear();
        // Searching an empty table raises no box; the box shows the NotFound text and the view
        // stays blank.
        agenda.perform(QStringLiteral("search:Alfa"));
        QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
    }
    QCOMPARE(agenda.find<TextBox>("TextPesquisaNomeSite")->text(), NotFound);
    QCOMPARE(agenda.caption(), QString());
    QCOMPARE(agenda.shown(), QString());
    // Only the command's cue is checked here; with no card there is no move to make.
    QCOMPARE(agenda.cues.list.value(0), 10);
    // The view still works: a card can be added.
    BoxAnswerer added;
    agenda.click("BotNovo");
    QTest::keyClicks(agenda.find("TextNomeSite"), QStringLiteral("Alfa"));
    agenda.click("BotConfirme");
    QCOMPARE(added.titles(), QStringList{"Nova ficha criada !"});
    QCOMPARE(agenda.caption(), QStringLiteral("Site 1/1 "));
}

void TestRegisterSearch::remove_data()
{
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("second"); // the box after the confirmation
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("caption");

    const QStringList three{"Alfa", "Beta", "Gama"};
    // Enter accepts the default button, "Não", so the card is kept and a second box reports the
    // cancellation.
    QTest::newRow("Enter keeps the card") << three << "next" << "Enter" << "Ficha activa! " << three << "Beta"
                                          << "Site 2/3 ";
    QTest::newRow("No keeps the card") << three << "next" << "Não" << "Ficha activa! " << three << "Beta"
                                       << "Site 2/3 ";
    // Deleting Beta from the middle shows the last card, Gama, now at 2/2.
    QTest::newRow("Yes deletes, last card shown") << three << "next" << "Sim" << "" << QStringList{"Alfa", "Gama"}
                                                  << "Gama" << "Site 2/2 ";
    QTest::newRow("Yes on the last card") << three << "last" << "Sim" << "" << QStringList{"Alfa", "Beta"} << "Beta"
                                          << "Site 2/2 ";
    // After the search, "last" means last by name: deleting Delta (3/4) leaves Gama at 3/3.
    QTest::newRow("Yes after a search: last by name") << QStringList{"Gama", "alfa", "Delta", "Beta"}
                                                      << "search:delta" << "Sim" << ""
                                                      << QStringList{"Gama", "alfa", "Beta"} << "Gama" << "Site 3/3 ";
    // "previous" from the first card leaves the view before the first card, where there is no card
    // to delete; a "Ficha nula." warning follows the confirmation.
    QTest::newRow("Yes before the first") << three << "previous" << "Sim" << "Ficha nula." << three << ""
                                          << "";
    QTest::newRow("Yes after the last") << three << "last|next" << "Sim" << "Ficha nula." << three << "" << "";
    QTest::newRow("Yes on an empty table") << QStringList() << "" << "Sim" << "Ficha nula." << QStringList() << ""
                                           << "";
    // Deleting the only card needs no second box and leaves the view and the caption empty.
    QTest::newRow("Yes on the only card") << QStringList{"Alfa"} << "" << "Sim" << "" << QStringList() << "" << "";
}

void TestRegisterSearch::remove()
{
    QFETCH(QStringList, cards);
    QFETCH(QString, steps);
    QFETCH(QString, answer);
    QFETCH(QString, second);
    QFETCH(QStringList, after);
    QFETCH(QString, shown);
    QFETCH(QString, caption);

    const QString path = AgendaFixture::make(cards);
    AgendaWindow agenda(path);
    agenda.perform(steps);
    agenda.cues.list.clear();
    // The first box gets the answer under test and any second box gets "OK".
    BoxAnswerer boxes({answer, QStringLiteral("OK")});
    agenda.click("BotApaga");

    QVERIFY(!boxes.seen.isEmpty());
    const BoxAnswerer::Seen confirm = boxes.seen.first();
    QCOMPARE(confirm.text, QStringLiteral("Quer mesmo apagar este Link ?"));
    QCOMPARE(confirm.title, QStringLiteral("Apaga Link"));
    QCOMPARE(confirm.icon, QMessageBox::Critical);
    QCOMPARE(confirm.buttons, (QStringList{"Sim", "Não"}));
    QCOMPARE(confirm.defaultButton, QStringLiteral("Não"));

    if (second.isEmpty()) {
        QCOMPARE(boxes.seen.size(), 1);
    } else {
        QCOMPARE(boxes.seen.size(), 2);
        const BoxAnswerer::Seen told = boxes.seen.at(1);
        QCOMPARE(told.text, second);
        // "Ficha nula." marks a refused deletion, which uses the warning title and icon; the other
        // second box, a cancellation, uses the information ones.
        const bool refused = second == QLatin1String("Ficha nula.");
        QCOMPARE(told.title, refused ? QStringLiteral("Operação não permitida !") : QStringLiteral("Operação anulada !"));
        QCOMPARE(told.icon, refused ? QMessageBox::Warning : QMessageBox::Information);
        QCOMPARE(told.buttons, QStringList{"OK"});
    }
    QCOMPARE(agenda.names(), after);
    QCOMPARE(agenda.shown(), shown);
    QCOMPARE(agenda.caption(), caption);
    // Every row starts with the command's cue, whether or not the deletion happens.
    QCOMPARE(agenda.cues.list.value(0), 10);
    // Only a deletion moves the view.
    QCOMPARE(agenda.cues.list.size(), after.size() < cards.size() ? 2 : 1);
}

// A deletion or a search that the database cannot carry out says so; the
// card, the view and the key stay as they were.
void TestRegisterSearch::lockedByAnotherProgram_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("key");
    // A deletion needs "Sim" for its confirmation and "OK" for the failure box; the key stays
    // empty because nothing was typed into it.
    QTest::newRow("delete") << "BotApaga" << QStringList{"Sim", "OK"} << "Não foi possível apagar" << "";
    // A search raises only the failure box, and the typed key "Gama" stays in the box.
    QTest::newRow("search") << "search:Gama" << QStringList{"OK"} << "Não foi possível procurar" << "Gama";
}

void TestRegisterSearch::lockedByAnotherProgram()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, answers);
    QFETCH(QString, failure);
    QFETCH(QString, key);

    const QStringList cards{"Alfa", "Beta", "Gama"};
    const QString path = AgendaFixture::make(cards);
    AgendaWindow agenda(path);
    agenda.arrow("nextButton");
    {
        // The lock lasts until the end of this block, so it is released before the checks below
        // read the table.
        FileLock lock(path);
        BoxAnswerer boxes(answers);
        agenda.perform(steps);
        // The number of boxes seen equals the number of answers: a confirmation plus a failure for
        // a deletion, a failure alone for a search.
        QCOMPARE(boxes.seen.size(), answers.size());
        QVERIFY2(boxes.seen.last().text.contains(failure), qPrintable(boxes.texts().join('\n')));
        QCOMPARE(boxes.seen.last().icon, QMessageBox::Warning);
    }
    QCOMPARE(agenda.caption(), QStringLiteral("Site 2/3 "));
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));
    QCOMPARE(agenda.find<TextBox>("TextPesquisaNomeSite")->text(), key);
    QCOMPARE(agenda.names(), cards);
}

// The search box is taller than its strip and the marks as tall as theirs:
// the strip's border stays in view over them.
void TestRegisterSearch::stripsKeepTheirBorder()
{
    AgendaWindow agenda(AgendaFixture::make({QStringLiteral("Alfa")}));
    for (const char* name : {"PictureFundoPesquisa", "PictureChek"}) {
        const auto* strip = agenda.find<QFrame>(name);
        QVERIFY(strip->frameWidth() > 0);
        for (const QWidget* child : strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A masked child is judged by the bounding box of its mask, moved into the strip's
            // coordinates; a child without a mask is judged by its whole geometry.
            const QRect drawn = child->mask().isEmpty() ? child->geometry()
                                                        : child->mask().boundingRect().translated(child->pos());
            // Each child must fit inside the contents rectangle, which excludes the frame;
            // otherwise it would paint over the border.
            QVERIFY2(strip->contentsRect().contains(drawn), qPrintable(child->objectName()));
        }
    }
}

// A one-line box filled with a text longer than itself shows its start.
void TestRegisterSearch::longTextShowsItsStart()
{
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    const QString web = QStringLiteral("www.receitasdaavoalice.pt/doces/conventuais/pao-de-lo-de-ovar/index.html");
    // Gives every card the same web address, which is far longer than the box is wide.
    AgendaFixture::exec(path, QStringLiteral("UPDATE Fichas SET EndWeb = '%1'").arg(web));
    QString deep = QFileInfo(path).absolutePath();
    // Builds a nested folder path inside the database's folder, long enough to overflow Text2 as
    // well.
    for (const char* part : {"np", "imagens-de-sitios-da-internet", "guardadas-em-2026", "pics"}) {
        QVERIFY(QDir(deep).mkdir(QLatin1String(part)));
        deep += QLatin1Char('/') + QLatin1String(part);
    }

    AgendaWindow agenda(path);
    auto* box = agenda.find<TextBox>("TextEndWeb");
    QCOMPARE(box->text(), web);
    // A cursor at position 0 means the box shows the start of the text rather than its end.
    QCOMPARE(box->cursorPosition(), 0);
    agenda.arrow("nextButton");
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));
    // The box is refilled when the view moves to another card, and it still starts at position 0.
    QCOMPARE(box->cursorPosition(), 0);

    agenda.click("WebScreen");
    // Text2 follows the path given to Dir2 and is checked the same way.
    QVERIFY(agenda.find<DirList>("Dir2")->setPath(deep));
    auto* text2 = agenda.find<TextBox>("Text2");
    QCOMPARE(text2->text(), deep);
    QCOMPARE(text2->cursorPosition(), 0);
}

// The second press of a double click raises DblClick: the search box
// clears itself, a picture button does not run its Click again.
void TestRegisterSearch::doubleClicks()
{
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    AgendaWindow agenda(path);
    auto* search = agenda.find<TextBox>("TextPesquisaNomeSite");
    QTest::keyClicks(search, QStringLiteral("Beta"));
    agenda.cues.list.clear();
    // Both presses of the double click together run one search: one pair of cues and one hit.
    TestSupport::doubleClick(agenda.find("BotPesquisa"));
    QCOMPARE(agenda.cues.list, QList<int>({10, 11}));
    QCOMPARE(search->text(), Found);
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));

    agenda.cues.list.clear();
    // A double click on the search box clears it to one blank without any cue and without moving
    // the view.
    TestSupport::doubleClick(search);
    QCOMPARE(search->text(), QStringLiteral(" "));
    QCOMPARE(agenda.cues.list, QList<int>());
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));
}

SITOTECA_TEST_MAIN(TestRegisterSearch)
#include "tst_register_search.moc"
