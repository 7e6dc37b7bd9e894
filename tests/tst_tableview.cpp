/*
 * Qt Test cases drive TableView, a record cursor over the "Fichas" table of an SQLite file, and
 * check it against the file itself, which they read separately through AgendaFixture. Most cases
 * build a fresh file from a list of card names and open a Database and a TableView on it. They
 * then run moves, edits, stores and seeks, often as a short script through step(), and compare the
 * view's position, flags, fields and error kind with what a direct query finds. Other programs are
 * played by a second Database connection, by SQL run through AgendaFixture, by a FileLock held on
 * the file, or by a helper process that is killed while it writes. RecordOrder is also tested on
 * its own against a plain vector of rowids. A case's _data function gives its rows, and Qt Test
 * runs the case once per row.
 */
#include "AgendaFixture.h"
#include "Database.h"
#include "RecordOrder.h"
#include "RefusedStore.h"
#include "TableView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <sqlite3.h>
#include <algorithm>
#include <array>
#include <limits>
#include <thread>

namespace {

// Column holding each card's name: "addnew" steps set it, and most checks read the current card
// through it.
const QString Name = QStringLiteral("NomeSite");

// Runs one step of a script: "first", "next", "index:PrimaryKey",
// "seek:key", "set:Field=value", "addnew:name", "update", "delete",
// "bookmark" (to LastModified), "keep" (the current record's bookmark),
// "return" (to the bookmark kept), "refresh".
bool step(TableView& view, const QString& op)
{
    // The text before the first colon picks the operation, and the argument is everything after
    // that colon, later colons included. So "seek:x' OR '1'='1" passes the whole quoted text, and
    // "seek: Beta" keeps its leading space.
    const QString verb = op.section(QLatin1Char(':'), 0, 0);
    const QString argument = op.section(QLatin1Char(':'), 1);
    if (verb == QLatin1String("first"))
        return view.MoveFirst();
    if (verb == QLatin1String("last"))
        return view.MoveLast();
    if (verb == QLatin1String("next"))
        return view.MoveNext();
    if (verb == QLatin1String("prev"))
        return view.MovePrevious();
    if (verb == QLatin1String("index"))
        return view.setIndex(argument);
    if (verb == QLatin1String("seek"))
        return view.Seek(QStringLiteral("="), argument);
    // The field name is the text before the first '=' and the value is everything after it, so
    // "set:NomeSite=" sets the name to empty text.
    if (verb == QLatin1String("set"))
        return view.setField(argument.section(QLatin1Char('='), 0, 0), argument.section(QLatin1Char('='), 1));
    // A new record has no name until this setField; the step counts only if both calls succeed.
    if (verb == QLatin1String("addnew"))
        return view.AddNew() && view.setField(Name, argument);
    if (verb == QLatin1String("update"))
        return view.Update();
    if (verb == QLatin1String("delete"))
        return view.Delete();
    // The scripts use this right after "update" to reach the card just stored.
    if (verb == QLatin1String("bookmark"))
        return view.setBookmark(view.LastModified());
    // The comma operator first stores the current bookmark in the view's "kept" property; the step
    // then succeeds only when that bookmark is not zero.
    if (verb == QLatin1String("keep"))
        return view.setProperty("kept", view.Bookmark()), view.Bookmark() != 0;
    // Reads back the rowid saved by an earlier "keep"; with none saved, toLongLong of an invalid
    // QVariant gives 0.
    if (verb == QLatin1String("return"))
        return view.setBookmark(view.property("kept").toLongLong());
    if (verb == QLatin1String("refresh"))
        return view.Refresh();
    // An unknown word aborts the whole test run instead of failing one row, so a mistyped script
    // cannot pass.
    qFatal("unknown step %s", qPrintable(op));
}

// Opens `view` on "Fichas" of a fresh file holding `cards`, through
// `database`; returns the file's path.
QString openFresh(Database& database, TableView& view, const QStringList& cards)
{
    // The fixture builds a new file holding one card per name given, in that order.
    const QString path = AgendaFixture::make(cards);
    // QVERIFY only works in functions returning void, and this one returns the path, so a failure
    // to open aborts the run with qFatal and the failing object's message.
    if (!database.open(path))
        qFatal("cannot open %s: %s", qPrintable(path), qPrintable(database.lastError()));
    if (!view.open(&database, QStringLiteral("Fichas")))
        qFatal("cannot open Fichas of %s: %s", qPrintable(path), qPrintable(view.lastError()));
    return path;
}

} // namespace

// Each private slot is one test case; a slot whose name ends in _data fills the rows that Qt Test
// passes, one run per row, to the slot of the same name without that suffix.
class TestTableView : public QObject
{
    Q_OBJECT

private slots:
    void recordOrderFollowsAPlainList_data();
    void recordOrderFollowsAPlainList();
    void sequences_data();
    void sequences();
    void indexOrderFollowsStores();
    void bookmarksAndSeeksUnderAnIndex_data();
    void bookmarksAndSeeksUnderAnIndex();
    void refusedStoreKeepsRecordAndEdits_data();
    void refusedStoreKeepsRecordAndEdits();
    void errorKinds_data();
    void errorKinds();
    void keysAndValuesAreOnlyValues();
    void briefLockIsWaitedFor();
    void longLockIsReported();
    void recordDeletedByAnotherProgram();
    void twoConnectionsOnOneCard_data();
    void twoConnectionsOnOneCard();
    void anotherCardUnderTheRowid_data();
    void anotherCardUnderTheRowid();
    void killedWriterLeavesEveryReturnedStore();
};

// The record order against a plain list of rowids, after each insert and
// remove at the start, the middle and the end: each position gives its
// rowid, each rowid its position, and a rowid not in the list none. Steps:
// "+R" inserts rowid R (in the table's own order where its rowid puts it,
// in an index order at the start, middle or end, taking turns), "-s", "-m",
// "-e" removes at the start, middle or end.
void TestTableView::recordOrderFollowsAPlainList_data()
{
    // rowids is the starting order, indexed tells RecordOrder whether that order follows rowid or
    // an index, and steps is the script described above.
    QTest::addColumn<QList<qint64>>("rowids");
    QTest::addColumn<bool>("indexed");
    QTest::addColumn<QString>("steps");

    // The qint64 extremes check that placing and searching stay correct at both ends of the rowid
    // range. In the sparse row, "-s" first removes low + 1, then "+-9223372036854775808" inserts
    // the minimum itself at position 0.
    const qint64 low = std::numeric_limits<qint64>::min();
    const qint64 high = std::numeric_limits<qint64>::max();
    QTest::newRow("table order, dense") << QList<qint64>{1, 2, 3, 4, 5, 6} << false << "+7 +0 -m +4 -s -e -m +9";
    QTest::newRow("table order, sparse") << QList<qint64>{low + 1, -5, 3, 100, 1000000000000, high} << false
                                         << "+50 -s +-9223372036854775808 -e +9223372036854775806 -m";
    // From empty, "+5 +3 +4" builds 3, 4, 5. Then "-m" removes 4, "-s" removes 3 and "-e" removes
    // 5, so "+1" goes into an empty order again.
    QTest::newRow("table order, from empty") << QList<qint64>{} << false << "+5 +3 +4 -m -s -e +1";
    QTest::newRow("index order, dense") << QList<qint64>{4, 2, 6, 1, 5, 3} << true << "+7 +8 +9 -s -m -e +0 -m +10";
    QTest::newRow("index order, sparse") << QList<qint64>{high, -5, 1000000000000, low, 100, 3} << true
                                         << "+7 +-7 +8000000000000000000 -s -m -e +4 -m";
    QTest::newRow("index order, from empty") << QList<qint64>{} << true << "+5 +3 +4 -m -s -e +1";
}

void TestTableView::recordOrderFollowsAPlainList()
{
    QFETCH(QList<qint64>, rowids);
    QFETCH(bool, indexed);
    QFETCH(QString, steps);

    // model is the plain list the order must match. gone collects every removed rowid and starts
    // with two that no row here inserts; agree checks that none of them is found.
    std::vector<qint64> model(rowids.cbegin(), rowids.cend());
    std::vector<qint64> gone{-1, 42};
    RecordOrder order;
    // assign gets its own copy of the vector, so later changes to model never reach the order.
    order.assign(std::vector<qint64>(model), indexed);
    // agree checks the mapping both ways: each position gives its rowid through at, and each rowid
    // gives its position through positionOf. It also checks that -1 and size are not valid
    // positions.
    const auto agree = [&](const QString& after) {
        QCOMPARE(order.size(), qint64(model.size()));
        QVERIFY(!order.contains(-1) && !order.contains(order.size()));
        for (qint64 p = 0; p < order.size(); ++p) {
            QVERIFY2(order.contains(p), qPrintable(after));
            QCOMPARE(order.at(p), model[size_t(p)]);
            QCOMPARE(order.positionOf(model[size_t(p)]), p);
        }
        // A removed rowid that a later step added back is in model again and is skipped. For
        // example, the dense table row removes rowid 4 with "-m" and then adds it back with "+4".
        for (const qint64 rowid : gone) {
            if (std::find(model.cbegin(), model.cend(), rowid) == model.cend())
                QVERIFY2(order.positionOf(rowid) == -1, qPrintable(after));
        }
    };
    agree(QStringLiteral("assign"));
    int turn = 0;
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        // size is read before the step, so "-m", "-e" and the middle place for an index use the
        // length the order has at that moment.
        const qint64 size = order.size();
        if (step.startsWith(QLatin1Char('+'))) {
            const qint64 rowid = step.mid(1).toLongLong();
            // In table order the place is where the rowid keeps model sorted. In the dense row,
            // after "+7 +0" model is 0..7; "-m" removes position 4 (rowid 4), and "+4" then
            // lower_bounds to position 4 again, which placeByRowid must agree with.
            qint64 at = std::lower_bound(model.cbegin(), model.cend(), rowid) - model.cbegin();
            // An index order is not sorted by rowid, so the place found above is dropped and
            // inserts take turns at the start, the middle and the end. For "index order, dense",
            // "+7" goes to 0, "+8" to 7 / 2 = 3 and "+9" to 8.
            if (indexed)
                at = std::array<qint64, 3>{0, size / 2, size}[size_t(turn++ % 3)];
            else
                QCOMPARE(order.placeByRowid(rowid), at);
            order.insert(at, rowid);
            model.insert(model.begin() + at, rowid);
        } else {
            // On size 8, "-m" removes position 4 and "-e" removes position 7; the removed rowid
            // joins gone so later checks can confirm it is no longer found.
            const qint64 at = step == QLatin1String("-s") ? 0 : step == QLatin1String("-m") ? size / 2 : size - 1;
            gone.push_back(model[size_t(at)]);
            order.remove(at);
            model.erase(model.begin() + at);
        }
        agree(step);
        // QCOMPARE and QVERIFY inside agree return only from the lambda, so the loop checks for a
        // failure after each step and stops at the first step that broke.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestTableView::sequences_data()
{
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("lastStepOk");
    QTest::addColumn<QString>("current"); // empty: no record current
    QTest::addColumn<bool>("bof");
    QTest::addColumn<bool>("eof");
    QTest::addColumn<int>("count");
    // percent is compared exactly. The rows expect position times 100 over the count, and 100 at
    // EOF. For example, "second of three" gives 100 / 3, "delete, last" with two cards left gives
    // 50, and after the last card is deleted the view sits past it at 100.
    QTest::addColumn<float>("percent");
    QTest::addColumn<bool>("noMatch");

    // Each list holds the card names in rowid order, so table order opens on "Zeta", while the
    // index, which ignores case, puts "alfa" first.
    const QStringList none;
    const QStringList one{QStringLiteral("Único")};
    const QStringList three{QStringLiteral("Zeta"), QStringLiteral("alfa"), QStringLiteral("Beta")};

    QTest::newRow("empty table") << none << "" << true << "" << true << true << 0 << 0.0f << false;
    QTest::newRow("empty: first") << none << "first" << true << "" << true << true << 0 << 0.0f << false;
    QTest::newRow("empty: last") << none << "last" << true << "" << true << true << 0 << 0.0f << false;
    QTest::newRow("empty: next") << none << "next" << false << "" << true << true << 0 << 0.0f << false;
    // Seeking in an empty table still succeeds as a step but sets NoMatch.
    QTest::newRow("empty: seek") << none << "index:PrimaryKey;seek:x" << true << "" << true << true << 0 << 0.0f
                                 << true;
    QTest::newRow("one card") << one << "" << true << "Único" << false << false << 1 << 0.0f << false;
    QTest::newRow("one: next to EOF") << one << "next" << true << "" << false << true << 1 << 100.0f << false;
    QTest::newRow("one: past EOF") << one << "next;next" << false << "" << false << true << 1 << 100.0f << false;
    QTest::newRow("one: prev to BOF") << one << "prev" << true << "" << true << false << 1 << 0.0f << false;
    QTest::newRow("one: back from EOF") << one << "next;prev" << true << "Único" << false << false << 1 << 0.0f
                                        << false;
    QTest::newRow("one: delete only card") << one << "delete" << true << "" << true << true << 0 << 0.0f << false;
    QTest::newRow("one: delete, last") << one << "delete;last" << true << "" << true << true << 0 << 0.0f << false;

    QTest::newRow("opens on first in table order") << three << "" << true << "Zeta" << false << false << 3 << 0.0f
                                                   << false;
    QTest::newRow("second of three") << three << "next" << true << "alfa" << false << false << 3
                                     << float(100.0 / 3) << false;
    QTest::newRow("table order last") << three << "last" << true << "Beta" << false << false << 3
                                      << float(200.0 / 3) << false;
    QTest::newRow("index order first") << three << "index:PrimaryKey;first" << true << "alfa" << false << false << 3
                                       << 0.0f << false;
    QTest::newRow("index order ignores case") << three << "index:PrimaryKey;first;next" << true << "Beta" << false
                                              << false << 3 << float(100.0 / 3) << false;
    QTest::newRow("index order last") << three << "index:primarykey;last" << true << "Zeta" << false << false << 3
                                      << float(200.0 / 3) << false;
    QTest::newRow("index keeps current record") << three << "next;index:PrimaryKey" << true << "alfa" << false
                                                << false << 3 << 0.0f << false;
    QTest::newRow("refresh forgets index") << three << "index:PrimaryKey;refresh;last" << true << "Beta" << false
                                           << false << 3 << float(200.0 / 3) << false;
    QTest::newRow("unknown index") << three << "index:Nada" << false << "Zeta" << false << false << 3 << 0.0f
                                   << false;
    QTest::newRow("seek hit, other case") << three << "index:PrimaryKey;seek:BETA" << true << "Beta" << false
                                          << false << 3 << float(100.0 / 3) << false;
    QTest::newRow("seek hit, lower case") << three << "index:PrimaryKey;seek:zeta" << true << "Zeta" << false
                                          << false << 3 << float(200.0 / 3) << false;
    QTest::newRow("seek miss") << three << "index:PrimaryKey;last;seek:Gama" << true << "Zeta" << false << false
                               << 3 << float(200.0 / 3) << true;
    QTest::newRow("seek is not trimmed") << three << "index:PrimaryKey;seek: Beta" << true << "Zeta" << false
                                         << false << 3 << float(200.0 / 3) << true;
    QTest::newRow("seek quote and OR") << three << "index:PrimaryKey;seek:x' OR '1'='1" << true << "Zeta"
                                       << false << false << 3 << float(200.0 / 3) << true;
    QTest::newRow("seek without index") << three << "seek:Beta" << false << "Zeta" << false << false << 3 << 0.0f
                                        << true;
    // Deleting the current card leaves no record current but sets neither BOF nor EOF; the next
    // move starts from the deleted card's place, as "delete, next" and "delete last, next" show.
    QTest::newRow("delete last card") << three << "last;delete" << true << "" << false << false << 2 << 100.0f
                                      << false;
    QTest::newRow("delete, last") << three << "last;delete;last" << true << "alfa" << false << false << 2 << 50.0f
                                  << false;
    QTest::newRow("delete, next") << three << "delete;next" << true << "alfa" << false << false << 2 << 0.0f
                                  << false;
    QTest::newRow("delete first, prev") << three << "delete;prev" << true << "" << true << false << 2 << 0.0f
                                        << false;
    QTest::newRow("delete last, next") << three << "last;delete;next" << true << "" << false << true << 2 << 100.0f
                                       << false;
    QTest::newRow("delete without record") << three << "prev;delete" << false << "" << true << false << 3 << 0.0f
                                           << false;
    QTest::newRow("delete in index order") << three << "index:PrimaryKey;last;delete;last" << true << "Beta"
                                           << false << false << 2 << 50.0f << false;
    // Update of a new card returns to the card that was current before AddNew. "bookmark" then
    // reaches the stored card, which table order puts last: position 3 of 4, so 75.
    QTest::newRow("added returns to former") << three << "addnew:Ómega;update" << true << "Zeta" << false << false
                                             << 4 << 0.0f << false;
    QTest::newRow("added goes last in table") << three << "addnew:Ómega;update;bookmark" << true << "Ómega" << false
                                              << false << 4 << 75.0f << false;
    // In index order "delta" falls between "Beta" and "Zeta" (alfa, Beta, delta, Zeta), so
    // position 2 of 4 gives 50.
    QTest::newRow("added into index order") << three << "index:PrimaryKey;addnew:delta;update;bookmark" << true
                                            << "delta" << false << false << 4 << 50.0f << false;
    // "keep" saves Zeta's bookmark after the seek, and "return" must find Zeta at position 3 even
    // though "delta" entered the order before it.
    QTest::newRow("added, then a card after it sought and bookmarked")
        << three << "index:PrimaryKey;addnew:delta;update;seek:zeta;keep;first;return" << true << "Zeta" << false
        << false << 4 << 75.0f << false;
    // Renaming the first card, "alfa", to "Zz" moves it after "Zeta", so "next" from its new place
    // reaches EOF.
    QTest::newRow("renamed moves in index order") << three << "index:PrimaryKey;first;set:NomeSite=Zz;update;next"
                                                  << true << "" << false << true << 3 << 100.0f << false;
    QTest::newRow("added then refresh") << three << "addnew:Ómega;update;refresh;last" << true << "Ómega" << false
                                        << false << 4 << 75.0f << false;
    // Moving away from a new card that was never stored stores it first, so "last" finds it and
    // the file holds four cards.
    QTest::newRow("move stores new record") << three << "addnew:Ómega;last" << true << "Ómega" << false << false
                                            << 4 << 75.0f << false;
    // Refresh discards the new card that was never stored: both the view and the file keep three.
    QTest::newRow("refresh drops new record") << three << "addnew:Ómega;refresh;last" << true << "Beta" << false
                                              << false << 3 << float(200.0 / 3) << false;
    QTest::newRow("first added to empty") << none << "addnew:Primeiro;update;refresh;last" << true << "Primeiro"
                                          << false << false << 1 << 0.0f << false;
}

void TestTableView::sequences()
{
    QFETCH(QStringList, cards);
    QFETCH(QString, script);
    QFETCH(bool, lastStepOk);
    QFETCH(QString, current);
    QFETCH(bool, bof);
    QFETCH(bool, eof);
    QFETCH(int, count);
    QFETCH(float, percent);
    QFETCH(bool, noMatch);

    const QString path = AgendaFixture::make(cards);
    Database database;
    QVERIFY2(database.open(path), qPrintable(database.lastError()));
    TableView view;
    QVERIFY2(view.open(&database, QStringLiteral("Fichas")), qPrintable(view.lastError()));
    bool ok = true;
    // Only the last step may fail. Any earlier failure stops the row and reports that step with
    // the view's error.
    const QStringList steps = script.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int i = 0; i < steps.size(); ++i) {
        ok = step(view, steps.at(i));
        if (i + 1 < steps.size())
            QVERIFY2(ok, qPrintable(steps.at(i) + QStringLiteral(": ") + view.lastError()));
    }
    QCOMPARE(ok, lastStepOk);
    QCOMPARE(view.field(Name).toString(), current);
    QCOMPARE(view.isBOF(), bof);
    QCOMPARE(view.isEOF(), eof);
    QCOMPARE(view.RecordCount(), count);
    QCOMPARE(view.PercentPosition(), percent);
    QCOMPARE(view.NoMatch(), noMatch);
    // The view's count must equal the rows actually in the file, which shows whether a step stored
    // or discarded a new card.
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT count(*) FROM Fichas")).toInt(), count);
}

// The view's index order must match the database's after stores, renames
// and deletes, including for names that differ only in letter case.
void TestTableView::indexOrderFollowsStores()
{
    Database database;
    TableView view;
    const QString path = openFresh(database, view, {QStringLiteral("m"), QStringLiteral("C"), QStringLiteral("x"),
                                                    QStringLiteral("a"), QStringLiteral("Q")});
    // The view has to keep its index order in step with the stores below, not only with what it
    // read at open.
    QVERIFY(view.setIndex(QStringLiteral("PrimaryKey")));
    for (const QString& name : {QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("0"), QStringLiteral("n")}) {
        QVERIFY(view.AddNew());
        QVERIFY(view.setField(Name, name));
        QVERIFY(view.Update());
    }
    // Under the index "0" comes first. Renaming it to "y" without Update is stored when MoveLast
    // leaves it, and the last card, "z", is then deleted.
    QVERIFY(view.MoveFirst());
    QVERIFY(view.setField(Name, QStringLiteral("y")));
    QVERIFY(view.MoveLast());
    QVERIFY(view.Delete());

    QStringList walked;
    for (bool ok = view.MoveFirst(); ok && !view.isEOF(); ok = view.MoveNext())
        walked << view.field(Name).toString();
    QStringList stored;
    // The database's own NOCASE order, with rowid breaking ties, is the reference the walk must
    // match.
    for (const QVariant& name : AgendaFixture::column(path, QStringLiteral(
             "SELECT NomeSite FROM Fichas ORDER BY NomeSite COLLATE NOCASE, rowid")))
        stored << name.toString();
    QCOMPARE(walked, stored);
    // With "0" renamed and "z" deleted, the names left are m C x a Q B y n, which in
    // case-insensitive order read a B C m n Q x y.
    QCOMPARE(walked, (QStringList{"a", "B", "C", "m", "n", "Q", "x", "y"}));
}

// With an index set, every record is found by its bookmark and by its
// name, and stores keep finding them, whatever the rowids are: in a row,
// with gaps, negative, far apart.
void TestTableView::bookmarksAndSeeksUnderAnIndex_data()
{
    QTest::addColumn<QString>("renumber");
    QTest::newRow("in a row") << QString();
    // Rowids are negated first, so the second update never sets a rowid that another row still
    // holds; "with gaps" then gives 2, 4, 6 and so on.
    QTest::newRow("with gaps") << QStringLiteral("UPDATE Fichas SET rowid = -rowid; UPDATE Fichas SET rowid = -2 * rowid");
    QTest::newRow("negative") << QStringLiteral("UPDATE Fichas SET rowid = -rowid");
    // On the negated rowid -r this gives 1000000007 r - 4000000000, so rowid 1 becomes -2999999993
    // and rowid 6 becomes 2000000042.
    QTest::newRow("far apart") << QStringLiteral("UPDATE Fichas SET rowid = -rowid; "
                                                 "UPDATE Fichas SET rowid = -1000000007 * rowid - 4000000000");
    // Rowid 1 moves to one above the qint64 minimum and rowid 2 to the maximum; the other rows
    // keep their rowids.
    QTest::newRow("both ends") << QStringLiteral("UPDATE Fichas SET rowid = -rowid; UPDATE Fichas SET rowid = "
                                                 "CASE -rowid WHEN 1 THEN -9223372036854775807 "
                                                 "WHEN 2 THEN 9223372036854775807 ELSE -rowid END");
}

void TestTableView::bookmarksAndSeeksUnderAnIndex()
{
    QFETCH(QString, renumber);
    const QString path = AgendaFixture::make({QStringLiteral("d"), QStringLiteral("B"), QStringLiteral("e"),
                                              QStringLiteral("a"), QStringLiteral("C"), QStringLiteral("f")});
    if (!renumber.isEmpty())
        AgendaFixture::exec(path, renumber);
    Database database;
    QVERIFY(database.open(path));
    TableView view;
    QVERIFY(view.open(&database, QStringLiteral("Fichas")));
    QVERIFY(view.setIndex(QStringLiteral("PrimaryKey")));
    // A card stored and then deleted through the view leaves a rowid that must no longer be found;
    // the loop below covers only rows still in the file.
    QVERIFY(view.AddNew());
    QVERIFY(view.setField(Name, QStringLiteral("c2")));
    QVERIFY(view.Update());
    const qint64 gone = view.LastModified();
    QVERIFY(view.setBookmark(gone));
    QVERIFY(view.Delete());

    // Both queries order by rowid, so the i-th name belongs to the i-th rowid.
    const QVariantList rowids = AgendaFixture::column(path, QStringLiteral("SELECT rowid FROM Fichas ORDER BY rowid"));
    const QVariantList names = AgendaFixture::column(path, QStringLiteral("SELECT NomeSite FROM Fichas ORDER BY rowid"));
    QCOMPARE(view.RecordCount(), rowids.size());
    for (qsizetype i = 0; i < rowids.size(); ++i) {
        const QString name = names.at(i).toString();
        QVERIFY2(view.setBookmark(rowids.at(i).toLongLong()), qPrintable(name));
        QCOMPARE(view.field(Name).toString(), name);
        QVERIFY(view.MoveFirst());
        // Seeking the upper-case name checks that seeks ignore case and land on the same rowid the
        // bookmark reached.
        QVERIFY(view.Seek(QStringLiteral("="), name.toUpper()));
        QVERIFY2(!view.NoMatch(), qPrintable(name));
        QCOMPARE(view.Bookmark(), rowids.at(i).toLongLong());
        // EndWeb is compared with the file too, so the view must read the whole record under that
        // rowid, not just its name.
        QCOMPARE(view.field(QStringLiteral("EndWeb")),
                 AgendaFixture::value(path, QStringLiteral("SELECT EndWeb FROM Fichas WHERE rowid = %1")
                                                .arg(rowids.at(i).toLongLong())));
    }
    QVERIFY(view.Seek(QStringLiteral("="), QStringLiteral("c2")));
    QVERIFY(view.NoMatch());
    // Neither the bookmark of a deleted card nor a card another program added
    // since the view was read moves the view.
    QVERIFY(view.setBookmark(rowids.constFirst().toLongLong()));
    // setBookmark on the deleted card's rowid fails and leaves the view on the first rowid, which
    // the last check confirms.
    QVERIFY(!view.setBookmark(gone));
    // "g" goes straight into the file after the view read its order, so seeking it misses.
    AgendaFixture::exec(path, QStringLiteral("INSERT INTO Fichas (NomeSite) VALUES ('g')"));
    QVERIFY(view.Seek(QStringLiteral("="), QStringLiteral("G")));
    QVERIFY(view.NoMatch());
    QCOMPARE(view.Bookmark(), rowids.constFirst().toLongLong());
}

void TestTableView::refusedStoreKeepsRecordAndEdits_data()
{
    // The rows, each with a name and the text its refusal must contain, come from
    // RefusedStore::nameRows given "ALFA".
    RefusedStore::nameRows(QStringLiteral("ALFA"));
}

void TestTableView::refusedStoreKeepsRecordAndEdits()
{
    QFETCH(QString, name);
    QFETCH(QString, because);
    Database database;
    TableView view;
    const QString path = openFresh(database, view, {QStringLiteral("Zeta"), QStringLiteral("alfa")});
    // Both spies start before the edits, so they count only what the refused move emits.
    QSignalSpy refused(&view, &TableView::leaveRefused);
    QSignalSpy moved(&view, &TableView::positionChanged);

    QVERIFY(view.setField(Name, name));
    QVERIFY(view.setField(QStringLiteral("EndWeb"), QStringLiteral("www.novo.pt")));
    // MoveNext must store the pending edits before it leaves; with the name refused it fails,
    // emits leaveRefused once and never emits positionChanged.
    QVERIFY(!view.MoveNext());
    QVERIFY2(view.lastError().contains(because), qPrintable(view.lastError()));
    QCOMPARE(refused.size(), 1);
    QCOMPARE(moved.size(), 0);
    // The view stays on the first card with both edits still pending, while the file still holds
    // the two cards as they were made.
    QCOMPARE(view.PercentPosition(), 0.0f);
    QCOMPARE(view.field(Name).toString(), name);
    QCOMPARE(view.field(QStringLiteral("EndWeb")).toString(), QStringLiteral("www.novo.pt"));
    QCOMPARE(AgendaFixture::column(path, QStringLiteral("SELECT NomeSite || EndWeb FROM Fichas")),
             (QVariantList{"Zetawww.zeta.pt", "alfawww.alfa.pt"}));

    // Once the name is acceptable, the same move succeeds and also stores the EndWeb edit that
    // survived the refusal.
    QVERIFY(view.setField(Name, QStringLiteral("Zeta 2")));
    QVERIFY2(view.MoveNext(), qPrintable(view.lastError()));
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT EndWeb FROM Fichas WHERE NomeSite = 'Zeta 2'")),
             QVariant(QStringLiteral("www.novo.pt")));
}

void TestTableView::errorKinds_data()
{
    using Error = TableView::Error;
    QTest::addColumn<QString>("theirs"); // another program's SQL after the view opened
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<Error>("kind");
    QTest::addColumn<Error>("cause"); // of a refused leave

    // theirs runs after open, so the view still holds the card as it read it.
    const QString changed = QStringLiteral("UPDATE Fichas SET EndWeb = 'x' WHERE NomeSite = 'alfa'");
    const QString deleted = QStringLiteral("DELETE FROM Fichas WHERE NomeSite = 'alfa'");
    const QStringList edit{QStringLiteral("set:EndWeb=meu")};
    // ValuesRefused covers values the store rejects: an empty name, or a name that another card
    // already holds in a different case.
    QTest::newRow("stored empty") << "" << QStringList{"set:NomeSite="} << "update" << Error::ValuesRefused
                                  << Error::None;
    QTest::newRow("stored taken") << "" << QStringList{"set:NomeSite=BETA"} << "update" << Error::ValuesRefused
                                  << Error::None;
    // A card they changed gives ChangedMeanwhile; a card they deleted gives Failed.
    QTest::newRow("stored over their change") << changed << edit << "update" << Error::ChangedMeanwhile
                                              << Error::None;
    QTest::newRow("stored into their deleted card") << deleted << edit << "update" << Error::Failed << Error::None;
    // A move, seek or bookmark that must first store pending edits reports LeaveRefused, and the
    // signal carries the store's own kind as its cause.
    QTest::newRow("moved with a taken name") << "" << QStringList{"set:NomeSite=BETA"} << "next"
                                             << Error::LeaveRefused << Error::ValuesRefused;
    QTest::newRow("new card taken, moved") << "" << QStringList{"addnew:ALFA"} << "last" << Error::LeaveRefused
                                           << Error::ValuesRefused;
    QTest::newRow("sought over their change") << changed << QStringList{"index:PrimaryKey", "set:EndWeb=meu"}
                                              << "seek:beta" << Error::LeaveRefused << Error::ChangedMeanwhile;
    QTest::newRow("bookmark from their deleted card") << deleted << edit << "bookmark" << Error::LeaveRefused
                                                      << Error::Failed;
    // Failures that involve no store report Failed.
    QTest::newRow("seek without index") << "" << QStringList{} << "seek:alfa" << Error::Failed << Error::None;
    QTest::newRow("no such field") << "" << QStringList{} << "set:Nada=1" << Error::Failed << Error::None;
    QTest::newRow("past the end") << "" << QStringList{"last", "next"} << "next" << Error::Failed << Error::None;
}

// Each failure says its kind; only a refused leave raises leaveRefused,
// naming the refusal's own kind. The next operation that succeeds clears it.
void TestTableView::errorKinds()
{
    using Error = TableView::Error;
    QFETCH(QString, theirs);
    QFETCH(QStringList, before);
    QFETCH(QString, failing);
    QFETCH(Error, kind);
    QFETCH(Error, cause);

    const QString path = AgendaFixture::make({QStringLiteral("alfa"), QStringLiteral("beta")});
    Database database;
    QVERIFY(database.open(path));
    TableView view;
    QVERIFY(view.open(&database, QStringLiteral("Fichas")));
    // A freshly opened view starts with no error.
    QCOMPARE(view.lastErrorKind(), Error::None);
    if (!theirs.isEmpty())
        AgendaFixture::exec(path, theirs);
    for (const QString& op : std::as_const(before))
        QVERIFY2(step(view, op), qPrintable(op + QStringLiteral(": ") + view.lastError()));
    // The spy starts after the preparing steps, so it counts only what the failing step emits.
    QSignalSpy refused(&view, &TableView::leaveRefused);

    QVERIFY(!step(view, failing));
    QCOMPARE(view.lastErrorKind(), kind);
    // Every failure gives a nonzero code and a message, whatever its kind.
    QVERIFY(view.lastErrorCode() != 0 && !view.lastError().isEmpty());
    QCOMPARE(refused.size(), kind == Error::LeaveRefused ? 1 : 0);
    if (kind == Error::LeaveRefused)
        QCOMPARE(refused.first().first().value<Error>(), cause);

    // CancelUpdate drops the pending edits that caused the failure so MoveFirst can leave; that
    // success must reset the kind to None.
    view.CancelUpdate();
    QVERIFY2(view.MoveFirst(), qPrintable(view.lastError()));
    QCOMPARE(view.lastErrorKind(), Error::None);
}

void TestTableView::keysAndValuesAreOnlyValues()
{
    Database database;
    TableView view;
    const QString path = openFresh(database, view, {QStringLiteral("alfa")});
    // The name mixes a quote, a statement separator and a comment marker; it must be stored and
    // found as plain text.
    const QString hostile = QStringLiteral("x'); DROP TABLE Fichas; --\"");
    QVERIFY(view.AddNew());
    QVERIFY(view.setField(Name, hostile));
    // Assunto gets text shaped like an always-true condition, to show that a field value is stored
    // as given.
    QVERIFY(view.setField(QStringLiteral("Assunto"), QStringLiteral("' OR '1'='1")));
    QVERIFY(view.Update());
    QVERIFY(view.setIndex(QStringLiteral("PrimaryKey")));
    QVERIFY(view.Seek(QStringLiteral("="), hostile));
    QVERIFY(!view.NoMatch());
    QCOMPARE(view.field(QStringLiteral("Assunto")).toString(), QStringLiteral("' OR '1'='1"));
    // Text shaped like a condition matches no card, because the key is compared only as a value.
    QVERIFY(view.Seek(QStringLiteral("="), QStringLiteral("x' OR '1'='1")));
    QVERIFY(view.NoMatch());
    // Both cards are still in the file, so the stored name ran as nothing but data.
    QCOMPARE(AgendaFixture::column(path, QStringLiteral("SELECT NomeSite FROM Fichas")),
             (QVariantList{"alfa", hostile}));
    // A field name that is not a column of the table is refused, even one holding a quote and a
    // comment marker.
    QVERIFY(!view.setField(QStringLiteral("NomeSite\" = 1 --"), 1));
}

void TestTableView::briefLockIsWaitedFor()
{
    Database database;
    TableView view;
    const QString path = openFresh(database, view, {QStringLiteral("alfa")});
    // This pending edit is stored by the Update below while another holder has the file locked.
    QVERIFY(view.setField(QStringLiteral("EndWeb"), QStringLiteral("www.novo.pt")));
    FileLock holder(path);
    // Another thread releases the lock after 300 ms, so Update must wait for it instead of failing
    // at once.
    std::thread releaser([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.release();
    });
    const bool stored = view.Update();
    // The thread is joined before any check: a failing QVERIFY returns, and destroying a joinable
    // std::thread at that point ends the program.
    releaser.join();
    QVERIFY2(stored, qPrintable(view.lastError()));
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT EndWeb FROM Fichas")), QVariant("www.novo.pt"));
}

void TestTableView::longLockIsReported()
{
    Database database;
    TableView view;
    const QString path = openFresh(database, view, {QStringLiteral("alfa"), QStringLiteral("beta")});
    QVERIFY(view.setField(QStringLiteral("EndWeb"), QStringLiteral("www.novo.pt")));
    {
        FileLock holder(path);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!view.MoveNext());
        // The move must keep trying for about a second before it gives up, so at least 900 ms must
        // have passed.
        QVERIFY(clock.elapsed() >= 900);
        // The low byte of an extended SQLite result code is its primary code, so any busy variant
        // matches SQLITE_BUSY.
        QCOMPARE(view.lastErrorCode() & 0xff, SQLITE_BUSY);
        QVERIFY2(view.lastError().contains(QStringLiteral("ocupada por outro programa")), qPrintable(view.lastError()));
        // The edit stays pending, so the move after the lock is gone stores it.
        QCOMPARE(view.field(QStringLiteral("EndWeb")).toString(), QStringLiteral("www.novo.pt"));
    }
    QVERIFY(view.MoveNext());
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT EndWeb FROM Fichas WHERE NomeSite = 'alfa'")),
             QVariant("www.novo.pt"));
    // integrity_check returns the single row "ok" when the file is sound after the failed store
    // and the retried one.
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("PRAGMA integrity_check")), QVariant("ok"));
}

void TestTableView::recordDeletedByAnotherProgram()
{
    Database database;
    TableView view;
    const QString path = openFresh(database, view, {QStringLiteral("alfa"), QStringLiteral("beta")});
    // The view already read "alfa" as its current card; the deletion happens behind it.
    AgendaFixture::exec(path, QStringLiteral("DELETE FROM Fichas WHERE NomeSite = 'alfa'"));
    QVERIFY(view.setField(QStringLiteral("EndWeb"), QStringLiteral("www.novo.pt")));
    // Leaving must store the edit, but the card is gone, so the move is refused with a message
    // saying so.
    QVERIFY(!view.MoveNext());
    QVERIFY2(view.lastError().contains(QStringLiteral("já não existe")), qPrintable(view.lastError()));
}

// Two connections to one file read the same card; the second one stores
// its change first. The first one's store goes in only where it does not
// overwrite that change; after a conflict it has read the card again, so
// storing once more is a decision made on what is stored now.
void TestTableView::twoConnectionsOnOneCard_data()
{
    QTest::addColumn<QString>("mine");   // Field=value stored by the first view
    QTest::addColumn<QString>("theirs"); // SQL run by the second connection
    QTest::addColumn<bool>("conflict");
    QTest::addColumn<QString>("afterFirst"); // NomeSite|EndWeb|Email|Bom of the card

    QTest::newRow("same field") << "EndWeb=www.meu.pt" << "UPDATE Fichas SET EndWeb = 'www.deles.pt'" << true
                                << "alfa|www.deles.pt|geral@alfa.pt|0";
    QTest::newRow("different fields") << "EndWeb=www.meu.pt" << "UPDATE Fichas SET Email = 'deles@alfa.pt'"
                                      << true << "alfa|www.alfa.pt|deles@alfa.pt|0";
    QTest::newRow("same field, same value") << "EndWeb=www.meu.pt" << "UPDATE Fichas SET EndWeb = 'www.meu.pt'"
                                            << false << "alfa|www.meu.pt|geral@alfa.pt|0";
    QTest::newRow("name changed only in letter case") << "NomeSite=alfa 2" << "UPDATE Fichas SET NomeSite = 'ALFA'"
                                                      << true << "ALFA|www.alfa.pt|geral@alfa.pt|0";
    QTest::newRow("a field that was empty") << "Assunto=meu" << "UPDATE Fichas SET Assunto = 'deles'" << true
                                            << "alfa|www.alfa.pt|geral@alfa.pt|0";
    QTest::newRow("a field emptied by them") << "Email=meu@alfa.pt" << "UPDATE Fichas SET Email = NULL" << true
                                             << "alfa|www.alfa.pt||0";
    QTest::newRow("a mark") << "Bom=0" << "UPDATE Fichas SET Bom = 1, EndWeb = 'x'" << true
                            << "alfa|x|geral@alfa.pt|1";
    QTest::newRow("a picture") << "Screenshot=meu" << "UPDATE Fichas SET Screenshot = x'0102'" << true
                               << "alfa|www.alfa.pt|geral@alfa.pt|0";
}

void TestTableView::twoConnectionsOnOneCard()
{
    QFETCH(QString, mine);
    QFETCH(QString, theirs);
    QFETCH(bool, conflict);
    QFETCH(QString, afterFirst);

    const QString path = AgendaFixture::make({QStringLiteral("alfa")});
    // Assunto is emptied first, so one row can check a field that was empty when the views read
    // the card.
    AgendaFixture::exec(path, QStringLiteral("UPDATE Fichas SET Assunto = NULL"));
    Database mineDb, theirDb;
    QVERIFY(mineDb.open(path));
    QVERIFY(theirDb.open(path));
    TableView view, other;
    QVERIFY(view.open(&mineDb, QStringLiteral("Fichas")));
    QVERIFY(other.open(&theirDb, QStringLiteral("Fichas")));
    // theirDb writes after both views have read the card, so the first view's copy is out of date.
    QVERIFY(theirDb.exec(theirs));

    const QString field = mine.section(QLatin1Char('='), 0, 0);
    // Bom is set as an int and Screenshot as bytes; every other value stays text.
    QVariant value = mine.section(QLatin1Char('='), 1);
    if (field == QLatin1String("Bom"))
        value = value.toInt();
    else if (field == QLatin1String("Screenshot"))
        value = QByteArray("meu");
    QVERIFY(view.setField(field, value));
    // ifnull turns NULL fields into empty text, because in SQLite concatenating a NULL makes the
    // whole result NULL. For example, "a field emptied by them" shows an empty Email between two
    // bars.
    const QString card = QStringLiteral("SELECT NomeSite || '|' || ifnull(EndWeb, '') || '|' || ifnull(Email, '') "
                                        "|| '|' || Bom FROM Fichas");
    // Their change to any field of the card, even one the view did not edit, makes the store fail;
    // only their writing exactly the value being stored lets it go in.
    QCOMPARE(view.Update(), !conflict);
    // After a conflict the card keeps their change as it stands.
    QCOMPARE(AgendaFixture::value(path, card).toString(), afterFirst);
    if (!conflict)
        return;
    QCOMPARE(view.lastErrorKind(), TableView::Error::ChangedMeanwhile);
    QVERIFY2(view.lastError().contains(QStringLiteral("outro programa alterou esta ficha"))
                 && view.lastError().contains(QStringLiteral("» tem agora ")),
             qPrintable(view.lastError()));
    // The change is still pending, over what the card holds now.
    QCOMPARE(view.field(field), value);
    // The conflict made the view read the card again, so this second Update stores over what the
    // card holds now.
    QVERIFY(view.Update());
    // The fixture reads an integer back as qint64, so Bom is compared in that type.
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT %1 FROM Fichas").arg(field)),
             field == QLatin1String("Bom") ? QVariant(qint64(value.toInt())) : value);
}

// Every field of every row, the picture and the key included, as bytes.
const QString EveryRow = QStringLiteral(
    "SELECT quote(rowid) || quote(NomeSite) || quote(EndWeb) || quote(Email) || quote(Assunto) || "
    "quote(Comentario) || quote(Razoavel) || quote(Bom) || quote(Excelente) || quote(Screenshot) || "
    "quote(NomeSite_key) FROM Fichas ORDER BY rowid");

// The view shows the last card, "Gama" (rowid 3). Another program then
// puts a card of its own under that rowid: one that holds the same name,
// the same picture and the same values in the fields stored here, and
// differs only in its note; or the table rebuilt in the other order, so
// that rowid 3 is "Alfa". Storing or deleting is refused, nothing of the
// other card changes, the edits stay pending and the view shows what is
// under the rowid now. A card that only lost its key (the program's own
// column) is still the card read, and so is one holding text that is not
// UTF-8.
void TestTableView::anotherCardUnderTheRowid_data()
{
    // theirs is what the other program runs, field and value are the store tried (an empty field
    // means Delete), and refused says whether the view must refuse it.
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<QString>("field"); // empty: Delete
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("refused");

    // The card put under rowid 3 repeats Gama's name, addresses and picture, but carries a note of
    // its own.
    const QString replaced = QStringLiteral(
        "DELETE FROM Fichas WHERE rowid = 3; "
        "INSERT INTO Fichas (NomeSite, EndWeb, Email, Comentario, Screenshot) "
        "SELECT 'Gama', 'www.gama.pt', 'geral@gama.pt', 'Nota do outro programa', x'424d0102'");
    // "Nova" is made with the schema of "Fichas".
    const QString rebuilt = QStringLiteral(
        "CREATE TABLE Nova; INSERT INTO Nova SELECT * FROM Fichas ORDER BY rowid DESC; DROP TABLE Fichas; "
        "ALTER TABLE Nova RENAME TO Fichas; CREATE UNIQUE INDEX PrimaryKey ON Fichas (NomeSite_key)");
    // Only the key column is cleared; the rest of the card stays as the view read it.
    const QString keyDropped = QStringLiteral("UPDATE Fichas SET NomeSite_key = NULL WHERE rowid = 3");
    const QList<std::pair<const char*, QString>> others{
        {"replaced", replaced}, {"rebuilt", rebuilt}, {"key dropped", keyDropped}};
    const QList<std::tuple<const char*, QString, QVariant>> stores{
        {"Delete", QString(), QVariant()},
        {"a mark", QStringLiteral("Excelente"), QVariant(1)},
        {"a field that was empty", QStringLiteral("Assunto"), QVariant(QStringLiteral("novo assunto"))},
        {"the picture", QStringLiteral("Screenshot"), QVariant(QByteArray("BM novo"))},
    };
    // Each change by the other program is crossed with each store, making twelve rows; only "key
    // dropped" lets the store through.
    for (const auto& [other, sql] : others) {
        for (const auto& [store, field, value] : stores)
            QTest::addRow("%s, %s", other, store) << sql << field << value << (sql != keyDropped);
    }
}

void TestTableView::anotherCardUnderTheRowid()
{
    QFETCH(QString, theirs);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(bool, refused);

    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama")});
    // An address another program wrote in bytes that are not UTF-8 compares as those bytes.
    AgendaFixture::exec(path, QStringLiteral("UPDATE Fichas SET Assunto = NULL, Screenshot = x'424d0102', "
                                             "Email = CAST(x'ff' AS TEXT) || Email"));
    Database database;
    QVERIFY(database.open(path));
    TableView view;
    QVERIFY(view.open(&database, QStringLiteral("Fichas")));
    QVERIFY(view.MoveLast());
    // Three cards in table order put "Gama" last, under rowid 3.
    QCOMPARE(view.Bookmark(), 3);

    Database other;
    QVERIFY(other.open(path));
    // Where the script says "CREATE TABLE Nova", the schema of Fichas under the name Nova is run
    // instead, so the copy has the same columns.
    const QString schema = AgendaFixture::value(path, QStringLiteral(
        "SELECT replace(sql, 'CREATE TABLE Fichas', 'CREATE TABLE Nova') FROM sqlite_master WHERE name = 'Fichas'"))
                               .toString();
    // The script is split at "; " and run one statement at a time on the second connection.
    for (QString sql : theirs.split(QStringLiteral("; "))) {
        if (sql == QLatin1String("CREATE TABLE Nova"))
            sql = schema;
        QVERIFY2(other.exec(sql), qPrintable(sql + QStringLiteral(": ") + other.lastError()));
    }
    // Closing the second connection leaves the file to the view before it acts.
    other.close();
    // This snapshot is what a refused store must leave exactly as it is.
    const QVariantList before = AgendaFixture::column(path, EveryRow);

    const bool done = field.isEmpty() ? view.Delete() : view.setField(field, value) && view.Update();
    QCOMPARE(done, !refused);
    // For "key dropped" the store goes through: a deletion leaves a count of 0 under rowid 3, and
    // otherwise the field reads back as the value, for example the mark as "1".
    if (!refused) {
        const QString now = QStringLiteral("SELECT %1 FROM Fichas WHERE rowid = 3")
                                .arg(field.isEmpty() ? QStringLiteral("count(*)") : field);
        QCOMPARE(AgendaFixture::value(path, now).toString(), field.isEmpty() ? QStringLiteral("0") : value.toString());
        return;
    }
    QCOMPARE(view.lastErrorKind(), TableView::Error::ChangedMeanwhile);
    QVERIFY2(view.lastError().contains(QStringLiteral("outro programa alterou esta ficha, ou pôs outra no lugar dela")),
             qPrintable(view.lastError()));
    // The refused store changed no value in any row.
    QCOMPARE(AgendaFixture::column(path, EveryRow), before);
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("PRAGMA integrity_check")), QVariant("ok"));
    // The edit stays pending after the refusal.
    if (!field.isEmpty())
        QCOMPARE(view.field(field), value);
    // What is under the rowid now is shown, in its place in the table.
    QVERIFY(view.hasCurrent());
    // The view stays on rowid 3, now shows the note of the card that is there, and is still last
    // of the same number of rows.
    QCOMPARE(view.Bookmark(), 3);
    QCOMPARE(view.field(QStringLiteral("Comentario")),
             AgendaFixture::value(path, QStringLiteral("SELECT Comentario FROM Fichas WHERE rowid = 3")));
    QCOMPARE(view.RecordCount(), before.size());
    QVERIFY(view.isLast());
}

void TestTableView::killedWriterLeavesEveryReturnedStore()
{
    const QString path = AgendaFixture::make({QStringLiteral("alfa")});
    QProcess writer;
    // store_burst runs from the test's own directory on the file, and each line it prints must
    // match a card named "burst-" plus that line.
    writer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/store_burst"), {path});
    QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
    QByteArray printed;
    // Output is read until 40 lines have arrived or ten seconds pass without new output.
    while (printed.count('\n') < 40 && writer.waitForReadyRead(10000))
        printed += writer.readAllStandardOutput();
    // The writer is killed in the middle of its burst, which gives CrashExit; output written
    // before the kill is read once it has ended.
    writer.kill();
    QVERIFY(writer.waitForFinished());
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    printed += writer.readAllStandardOutput();
    // Text after the last newline is dropped, since the kill may have cut that line short.
    const QList<QByteArray> lines = printed.left(printed.lastIndexOf('\n')).split('\n');
    QVERIFY(lines.size() >= 40);

    // The file must be sound after the kill and must hold every card the writer reported.
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("PRAGMA integrity_check")), QVariant("ok"));
    const QVariantList stored = AgendaFixture::column(path, QStringLiteral("SELECT NomeSite FROM Fichas ORDER BY rowid"));
    for (const QByteArray& line : lines)
        QVERIFY2(stored.contains(QVariant(QStringLiteral("burst-") + QString::fromLatin1(line))), line.constData());
}

// Provides a main that runs every test case without a GUI application.
QTEST_GUILESS_MAIN(TestTableView)
#include "tst_tableview.moc"
