/*
 * Tests the Seleccoes catalogue window: its look and navigation bar, how it opens from the main
 * window and closes, filling ListBiblioteca from the catalogue table, choosing entries, launching
 * the Fundalia and Armazex programs, and the colours of its labels under the pointer. Most tests
 * first call useCatalogue, which builds an Agenda.mdb and makes its folder current, because the
 * window opens Agenda.mdb in the current folder. The helpers in the anonymous namespace find
 * children by object name and drive them with QTest clicks and moves. CueRecorder records the cue
 * numbers each action plays, BoxAnswerer records message boxes, and ShellOpener's asked signal
 * records each launch request. cleanup deletes the single window instance after every test, so
 * each test opens a fresh one.
 */
#include "AgendaFixture.h"
#include "BoxAnswerer.h"
#include "CommonDialog.h"
#include "CueRecorder.h"
#include "DataControl.h"
#include "Forms.h"
#include "Image.h"
#include "Label.h"
#include "PictureButton.h"
#include "Seleccoes.h"
#include "ShellOpener.h"
#include "Sitoteca.h"
#include "SoundOutput.h"
#include "TestSupport.h"
#include "TextArea.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// In table order the entries are Gama, Alfa, Beta; in the index (name) order they are Alfa, Beta,
// Gama, which several tests compare against.
const QStringList ThreeNames = {"Gama", "Alfa", "Beta"};

// Builds a database holding one agenda card and the given catalogue names, makes its folder
// current so the window opens it, and returns that folder.
QString useCatalogue(const QStringList& software)
{
    const QString folder = QFileInfo(AgendaFixture::make({"Site Um"}, software)).path();
    QDir::setCurrent(folder);
    return folder;
}

// Returns null if the window is never exposed, which every caller checks with QVERIFY before using
// it.
Seleccoes* open()
{
    Seleccoes* window = Form::Show<Seleccoes>();
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

template <typename T>
T* child(QWidget* window, const char* name)
{
    return window->findChild<T*>(name);
}

QListWidget* list(QWidget* window)
{
    return child<QListWidget>(window, "ListBiblioteca");
}

QStringList entries(QWidget* window)
{
    QStringList names;
    for (int i = 0; i < list(window)->count(); ++i)
        names << list(window)->item(i)->text();
    return names;
}

QString shown(QWidget* window)
{
    return child<Label>(window, "Name")->text();
}

QString description(QWidget* window)
{
    return child<TextArea>(window, "InfoSoft")->text();
}

void click(QWidget* window, const char* name)
{
    QTest::mouseClick(child<QWidget>(window, name), Qt::LeftButton);
}

void arrow(QWidget* window, const char* name)
{
    QTest::mouseClick(child<DataControl>(window, "DataSoft")->findChild<QToolButton*>(name), Qt::LeftButton);
}

void choose(QWidget* window, int row)
{
    QListWidget* names = list(window);
    // Clicks the centre of the row's rectangle in viewport coordinates, which is where the list
    // takes its mouse input.
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(row)).center());
}

void choose(QWidget* window, const QString& name)
{
    // Picks the first row whose text equals the name, so with repeated names the first one is
    // chosen.
    choose(window, entries(window).indexOf(name));
}

// A click that waits among the pending events until a cue lets them run.
void postClick(QWidget* target, QPoint at)
{
    // QMouseEvent needs both a local and a global position, so the global one is worked out from
    // the target.
    const QPointF global = target->mapToGlobal(QPointF(at));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, QPointF(at), global,
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(at), global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// A move to where the pointer already is raises nothing: start elsewhere.
void parkPointer(QWidget* window)
{
    QTest::mouseMove(window, QPoint(2, 2));
    // The short wait lets the move be delivered before the next step.
    QTest::qWait(10);
}

QColor textColour(QWidget* window, const char* name)
{
    return child<Label>(window, name)->palette().color(QPalette::WindowText);
}

void writeProgram(const QString& path, const QString& report)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The script appends its working folder to the report file, so each run of the program leaves
    // one line there.
    file.write("#!/bin/sh\npwd >> '" + report.toUtf8() + "'\n");
    file.close();
    // Adds the owner's execute permission so the shell can run the script.
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
}

QString readAll(const QString& path)
{
    QFile file(path);
    // Returns an empty string while the file does not exist yet, which lets QTRY keep polling
    // until the launched script writes it.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestSelections : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowAndNavigationBar();
    void openingFromTheMainWindow_data();
    void openingFromTheMainWindow();
    void closingAndOpeningAfresh_data();
    void closingAndOpeningAfresh();
    void programEndsWithItsLastWindow();
    void fill_data();
    void fill();
    void fillWithoutRecords_data();
    void fillWithoutRecords();
    void fillStopsOnAReadError();
    void missingFileToldOnce();
    void choice_data();
    void choice();
    void repeatedNamelessAndVanishedEntries_data();
    void repeatedNamelessAndVanishedEntries();
    void clickDuringFill_data();
    void clickDuringFill();
    void endDuringCue_data();
    void endDuringCue();
    void deliveredCatalogue();
    void launch_data();
    void launch();
    void launchWithoutProgram_data();
    void launchWithoutProgram();
    void labelColours_data();
    void labelColours();
    void doubleClickOnALaunchLabel_data();
    void doubleClickOnALaunchLabel();
    void infoSoftScrollBarColours();
};

// Qt Test calls this after every test function. Posted deferred deletions are flushed so the old
// window is really gone: the next open creates a new one, and QPointer checks see null.
void TestSelections::cleanup()
{
    delete Seleccoes::instance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSelections::windowAndNavigationBar()
{
    useCatalogue(ThreeNames);
    Seleccoes* window = open();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Selecções da Quarvel"));
    QVERIFY(window->windowFlags() & Qt::Tool);
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window->minimumSize(), QSize(576, 568));
    QCOMPARE(window->maximumSize(), QSize(576, 568));
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(child<TextArea>(window, "InfoSoft")->isReadOnly());

    auto* bar = child<DataControl>(window, "DataSoft");
    // The caption is 61 blanks followed by the 18 characters of "Barra de Navegação", 79 in all.
    QCOMPARE(bar->caption(), QString(61, ' ') + "Barra de Navegação");
    QCOMPARE(bar->caption().size(), 79);
    QCOMPARE(bar->BOFAction(), 0);
    QCOMPARE(bar->EOFAction(), 0);

    // The arrows stop at the first and the last record.
    CueRecorder cues;
    // "previous" on the first record stays on Gama, and "next" after "last" stays on Beta; the
    // arrows never go past either end.
    arrow(window, "previousButton");
    QCOMPARE(shown(window), QString("Gama"));
    arrow(window, "lastButton");
    arrow(window, "nextButton");
    QCOMPARE(shown(window), QString("Beta"));
    QCOMPARE(description(window), QString("Sobre Beta"));
    arrow(window, "previousButton");
    QCOMPARE(shown(window), QString("Alfa"));
    // The arrows play only move cues (11) and never the command cue (10).
    QVERIFY(cues.list.count(11) >= 2);
    QVERIFY(!cues.list.contains(10));
}

void TestSelections::openingFromTheMainWindow_data()
{
    QTest::addColumn<QString>("opener");
    QTest::newRow("Ofertas") << "Ofertas";
    QTest::newRow("BotSeleccoes") << "BotSeleccoes";
}

void TestSelections::openingFromTheMainWindow()
{
    QFETCH(QString, opener);
    useCatalogue(ThreeNames);
    Sitoteca main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // BotSeleccoes is only visible after BotAgenda is clicked; the isVisible check below depends
    // on that order.
    if (opener == "BotSeleccoes")
        click(&main, "BotAgenda");
    auto* button = main.findChild<PictureButton*>(opener);
    QVERIFY(button && button->isVisible());

    CueRecorder cues;
    QTest::mouseClick(button, Qt::LeftButton);
    // Opening plays the command cue and then one move onto the first record.
    QCOMPARE(cues.list, QList<int>({10, 11}));
    QPointer<Seleccoes> window = Seleccoes::instance();
    QVERIFY(window && window->isVisible());
    QCOMPARE(shown(window), QString("Gama"));
    QCOMPARE(description(window), QString("Sobre Gama"));
    // The list stays hidden and empty until BotLista fills it.
    QVERIFY(list(window)->isHidden());
    QCOMPARE(list(window)->count(), 0);

    // A choice sets the index; a fill in its order; then the next record.
    click(window, "BotLista");
    // The fill after a choice runs in index order and ends on its first record, Alfa, so "next"
    // shows Beta.
    choose(window, "Beta");
    click(window, "BotLista");
    arrow(window, "nextButton");
    QCOMPARE(shown(window), QString("Beta"));

    cues.list.clear();
    // A second click reuses the same instance: only the command cue plays, the record stays where
    // it was, and the list keeps its index order.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(cues.list, QList<int>({10}));
    QCOMPARE(Seleccoes::instance(), window.data());
    QVERIFY(window->isVisible());
    QCOMPARE(shown(window), QString("Beta"));
    QVERIFY(list(window)->isVisible());
    QCOMPARE(entries(window), QStringList({"Alfa", "Beta", "Gama"}));
}

void TestSelections::closingAndOpeningAfresh_data()
{
    QTest::addColumn<bool>("byFecha");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("Fecha") << true << QList<int>({10});
    QTest::newRow("title bar") << false << QList<int>();
}

void TestSelections::closingAndOpeningAfresh()
{
    QFETCH(bool, byFecha);
    QFETCH(QList<int>, expected);
    useCatalogue(ThreeNames);
    QPointer<Seleccoes> window = open();
    QVERIFY(window);
    click(window, "BotLista");
    choose(window, "Beta");
    parkPointer(window);
    QTest::mouseMove(child<Label>(window, "CorreFundalia"));
    // The hover colour is set here, so the reopened window below can show that a fresh window
    // starts in the rest colour.
    QTRY_COMPARE(textColour(window, "CorreFundalia"), Forms::color(0x0000FFFF));

    CueRecorder cues;
    if (byFecha)
        click(window, "Fecha");
    else
        window->close();
    // Fecha plays the command cue; closing from the title bar plays none.
    QCOMPARE(cues.list, expected);
    // The instance is cleared at once, while the object itself is deleted later, which is why that
    // check polls.
    QVERIFY(!Seleccoes::instance());
    QTRY_VERIFY(window.isNull());

    Seleccoes* again = open();
    QVERIFY(again);
    QCOMPARE(shown(again), QString("Gama"));
    QVERIFY(list(again)->isHidden());
    QCOMPARE(list(again)->count(), 0);
    QCOMPARE(textColour(again, "CorreFundalia"), Forms::color(0x00C0FFFF));
    click(again, "BotLista");
    QCOMPARE(entries(again), ThreeNames); // the index went with the window
}

// Another window closed while the catalogue is open leaves the program
// running; closing the catalogue last ends it.
void TestSelections::programEndsWithItsLastWindow()
{
    useCatalogue(ThreeNames);
    QWidget other;
    other.show();
    QPointer<Seleccoes> window = open();
    QVERIFY(window);

    bool runningAfterOther = false;
    // The other window closes at once; 200 ms later the loop must still be running, which shows
    // that closing it did not end the program.
    QTimer::singleShot(0, &other, [&] { other.close(); });
    QTimer::singleShot(200, window, [&] {
        runningAfterOther = true;
        click(window, "Fecha");
    });
    // runApplication returns 0 once Fecha closes the last window.
    QCOMPARE(TestSupport::runApplication(), 0);
    QVERIFY(runningAfterOther);
    QTRY_VERIFY(window.isNull());
}

void TestSelections::fill_data()
{
    QTest::addColumn<QString>("chosenBefore");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("table's own order") << "" << ThreeNames;
    QTest::newRow("after a choice, the index's order") << "Gama" << QStringList({"Alfa", "Beta", "Gama"});
}

void TestSelections::fill()
{
    QFETCH(QString, chosenBefore);
    QFETCH(QStringList, names);
    useCatalogue(ThreeNames);
    Seleccoes* window = open();
    QVERIFY(window);
    if (!chosenBefore.isEmpty()) {
        click(window, "BotLista");
        choose(window, chosenBefore);
    }

    // Two rounds show that filling again gives the same entries and the same cues, without
    // duplicate entries.
    for (int round = 0; round < 2; ++round) {
        CueRecorder cues;
        // With three records the fill plays the command cue, then five moves: one to the first
        // record, three through the records (the last onto EOF), and one back to the first.
        click(window, "BotLista");
        QCOMPARE(entries(window), names);
        QVERIFY(list(window)->isVisible());
        QVERIFY(list(window)->selectedItems().isEmpty());
        QCOMPARE(shown(window), names.first());
        QCOMPARE(description(window), "Sobre " + names.first());
        // first, one move per record (the last onto EOF), first again
        QCOMPARE(cues.list, QList<int>({10, 11, 11, 11, 11, 11}));
    }
}

void TestSelections::fillWithoutRecords_data()
{
    QTest::addColumn<bool>("database");
    QTest::newRow("empty table") << true;
    QTest::newRow("no Agenda.mdb") << false;
}

void TestSelections::fillWithoutRecords()
{
    QFETCH(bool, database);
    // The empty-table row has a database with no catalogue names; the other row has a folder with
    // no Agenda.mdb at all.
    if (database)
        useCatalogue({});
    else
        QDir::setCurrent(TestSupport::freshFolder());
    BoxAnswerer boxes;
    Seleccoes* window = open();
    QVERIFY(window);
    QCOMPARE(boxes.seen.size(), database ? 0 : 1); // the data control's own report
    const qsizetype before = boxes.seen.size();

    CueRecorder cues;
    click(window, "BotLista");
    // BotLista adds exactly one warning and shows the list empty, playing only the command cue.
    QCOMPARE(boxes.seen.size(), before + 1);
    QCOMPARE(boxes.seen.last().text, QString("Não existem elementos disponiveis  !"));
    QCOMPARE(boxes.seen.last().title, QString("Listagem inacessivel"));
    QCOMPARE(boxes.seen.last().icon, QMessageBox::Warning);
    QVERIFY(list(window)->isVisible());
    QCOMPARE(list(window)->count(), 0);
    QCOMPARE(cues.list, QList<int>({10}));
}

// A catalogue opened again on a file that cannot be used does not say so
// again; the list tries the file again, so one put in place is used at once.
void TestSelections::missingFileToldOnce()
{
    const QString folder = TestSupport::freshFolder();
    QDir::setCurrent(folder);
    BoxAnswerer boxes;
    QVERIFY(open());
    // The first open reports the unusable file. After the instance is deleted, a second open
    // raises no new box.
    QCOMPARE(boxes.titles(), QStringList{"Base de dados inacessível"});
    delete Seleccoes::instance();
    Seleccoes* window = open();
    QVERIFY(window);
    QCOMPARE(boxes.seen.size(), 1);

    // Once the file is in place, BotLista reads it at once and raises no box.
    QVERIFY(QFile::copy(AgendaFixture::make({"Site Um"}, ThreeNames), folder + "/Agenda.mdb"));
    click(window, "BotLista");
    QCOMPARE(entries(window), ThreeNames);
    QCOMPARE(boxes.seen.size(), 1);
}

// Another program holds the file locked: the fill says so and stops.
void TestSelections::fillStopsOnAReadError()
{
    const QString path = useCatalogue(ThreeNames) + "/Agenda.mdb";
    Seleccoes* window = open();
    QVERIFY(window);
    // The lock is held only around the click; it is released before the checks below.
    FileLock other(path);

    BoxAnswerer boxes;
    CueRecorder cues;
    click(window, "BotLista");
    other.release();
    QCOMPARE(boxes.seen.size(), 1);
    QVERIFY2(boxes.seen.first().text.startsWith("Não foi possível ler a lista de «Agenda.mdb»"),
             qPrintable(boxes.seen.first().text));
    // Only the command cue plays, because the fill stops before its first move.
    QCOMPARE(cues.list, QList<int>({10}));
    QCOMPARE(list(window)->count(), 0);
    QVERIFY(window->isVisible());
}

void TestSelections::choice_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("arrow key") << true;
}

void TestSelections::choice()
{
    QFETCH(bool, byKeyboard);
    useCatalogue(ThreeNames);
    Seleccoes* window = open();
    QVERIFY(window);
    click(window, "BotLista");

    CueRecorder cues;
    if (byKeyboard) {
        list(window)->setFocus();
        // Down moves the selection off the list's current row. Which row that is depends on the
        // list's keyboard handling, so only the mouse case checks for Alfa.
        QTest::keyClick(list(window), Qt::Key_Down);
    } else {
        // Row 1 in table order is Alfa.
        choose(window, 1);
    }
    // A choice hides the list and plays a single move cue, with no command cue.
    QVERIFY(list(window)->isHidden());
    QCOMPARE(list(window)->selectedItems().size(), 1);
    const QString chosen = list(window)->selectedItems().first()->text();
    if (!byKeyboard)
        QCOMPARE(chosen, QString("Alfa"));
    QCOMPARE(shown(window), chosen);
    QCOMPARE(description(window), "Sobre " + chosen);
    QCOMPARE(cues.list, QList<int>({11}));
}

void TestSelections::repeatedNamelessAndVanishedEntries_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("described");
    QTest::addColumn<QList<int>>("expected");
    // A choice moves to the first record with the chosen name, so both Beta rows show the first
    // Beta's description.
    QTest::newRow("first of two Beta") << 0 << "primeira Beta" << QList<int>({11});
    QTest::newRow("second of two Beta") << 2 << "primeira Beta" << QList<int>({11});
    // A nameless entry and a deleted entry cause no move and no cue, and Alfa's description stays.
    QTest::newRow("nameless entry") << 3 << "Sobre Alfa" << QList<int>();
    QTest::newRow("deleted meanwhile") << 4 << "Sobre Alfa" << QList<int>();
}

void TestSelections::repeatedNamelessAndVanishedEntries()
{
    QFETCH(int, row);
    QFETCH(QString, described);
    QFETCH(QList<int>, expected);
    const QString path = useCatalogue({}) + "/Agenda.mdb";
    // Five rows: two named Beta with different descriptions, one with no name, and Delta.
    AgendaFixture::exec(path, "INSERT INTO Seleccoes (Nome, Descreve) VALUES ('Beta', 'primeira Beta'), "
                              "('Alfa', 'Sobre Alfa'), ('Beta', 'segunda Beta'), (NULL, 'sem nome'), "
                              "('Delta', 'Sobre Delta')");
    Seleccoes* window = open();
    QVERIFY(window);
    click(window, "BotLista");
    // The entry with no name is listed as empty text.
    QCOMPARE(entries(window), QStringList({"Beta", "Alfa", "Beta", "", "Delta"}));
    // Delta is deleted after the list is filled, so row 4 now refers to a record that no longer
    // exists.
    AgendaFixture::exec(path, "DELETE FROM Seleccoes WHERE Nome = 'Delta'");
    // This moves to Alfa, giving a known description for the rows that do not move.
    arrow(window, "nextButton");
    QCOMPARE(description(window), QString("Sobre Alfa"));

    CueRecorder cues;
    choose(window, row);
    QVERIFY(list(window)->isHidden());
    QCOMPARE(description(window), described);
    QCOMPARE(cues.list, expected);

    click(window, "BotLista");
    // After a choice the fill uses index order, with the nameless record first, and ends on it, so
    // its description shows.
    QCOMPARE(entries(window), QStringList({"", "Alfa", "Beta", "Beta"}));
    QCOMPARE(description(window), QString("sem nome"));
}

// The click waits among the pending events and runs inside the cue of the
// fill's third move, when "Gama" and "Alfa" are listed.
void TestSelections::clickDuringFill_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("listShown");
    QTest::addColumn<QString>("record");
    // Fecha's command cue sounds after the third move; the fill goes no further and the window
    // closes.
    QTest::newRow("Fecha") << "Fecha" << QList<int>({10, 11, 11, 11, 10}) << false << QStringList() << false << "";
    QTest::newRow("title bar") << "close" << QList<int>({10, 11, 11, 11}) << false << QStringList() << false << "";
    // The second click starts a full fill of its own, which ends with all three names and the
    // record on Gama.
    QTest::newRow("another fill") << "BotLista" << QList<int>({10, 11, 11, 11, 10, 11, 11, 11, 11, 11}) << true
                                  << ThreeNames << true << "Gama";
    // A choice of Alfa stops the fill with two entries, hides the list and adds one move cue.
    QTest::newRow("a choice") << "Alfa" << QList<int>({10, 11, 11, 11, 11}) << true
                              << QStringList({"Gama", "Alfa"}) << false << "Alfa";
    // The arrow moves to Gama and stops the fill with two entries, leaving the list shown.
    QTest::newRow("an arrow") << "firstButton" << QList<int>({10, 11, 11, 11, 11}) << true
                              << QStringList({"Gama", "Alfa"}) << true << "Gama";
}

void TestSelections::clickDuringFill()
{
    QFETCH(QString, what);
    QFETCH(QList<int>, expected);
    QFETCH(bool, stays);
    QFETCH(QStringList, names);
    QFETCH(bool, listShown);
    QFETCH(QString, record);
    useCatalogue(ThreeNames);
    QPointer<Seleccoes> window = open();
    QVERIFY(window);

    CueRecorder cues;
    cues.onCue = [&] {
        // onCue runs on every cue; it acts only when the recorded cues match the third move of the
        // fill.
        if (cues.list != QList<int>({10, 11, 11, 11}))
            return;
        // Each action is queued or posted, so it waits among the pending events until the fill's
        // cue lets them run.
        if (what == "close")
            QMetaObject::invokeMethod(window, [&] { window->close(); }, Qt::QueuedConnection);
        else if (what == "Alfa")
            postClick(list(window)->viewport(), list(window)->visualItemRect(list(window)->item(1)).center());
        else if (what == "firstButton")
            postClick(child<DataControl>(window, "DataSoft")->findChild<QToolButton*>(what), QPoint(3, 3));
        else
            postClick(child<QWidget>(window, qPrintable(what)), QPoint(5, 5));
    };
    click(window, "BotLista");
    QCOMPARE(cues.list, expected);
    if (!stays) {
        QVERIFY(!window || window->isHidden());
        QVERIFY(!Seleccoes::instance());
        QTRY_VERIFY(window.isNull());
        return;
    }
    // The wait drains anything still queued; the repeated checks below show that nothing further
    // happened.
    QTest::qWait(20);
    QVERIFY(window && window->isVisible());
    QCOMPARE(cues.list, expected);
    QCOMPARE(entries(window), names);
    QCOMPARE(list(window)->isVisible(), listShown);
    QCOMPARE(shown(window), record);
}

void TestSelections::endDuringCue_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("a fill") << "BotLista";
    QTest::newRow("a launch") << "CorreFundalia";
}

// The program's end (a click in the farewell window) arriving while a
// handler waits on its first cue, with a click on a launch label right
// behind it: neither handler goes any further, and no other cue sounds.
void TestSelections::endDuringCue()
{
    QFETCH(QString, control);
    useCatalogue(ThreeNames);
    Seleccoes* window = open();
    QVERIFY(window);
    QSignalSpy asked(&ShellOpener::instance(), &ShellOpener::asked);
    CueRecorder cues;
    cues.onCue = [&] {
        // Acts only on the first cue, the one the handler is waiting on.
        if (cues.list.size() != 1)
            return;
        // The end is queued first and the click on the launch label is posted behind it, so the
        // end runs before the click.
        QMetaObject::invokeMethod(window, [] { Forms::End(); }, Qt::QueuedConnection);
        postClick(child<QWidget>(window, "CorreArmazex"), QPoint(5, 5));
    };

    // The application's own loop, as the program runs it.
    QTimer::singleShot(0, window, [&] { click(window, qPrintable(control)); });
    // The click is started from a zero-delay timer, so it runs inside the application's own loop.
    QCOMPARE(TestSupport::runApplication(), 0);

    // The window is only hidden; it is still alive, so its list and label colours can be read
    // below.
    QVERIFY(window->isHidden());
    QCOMPARE(cues.list, QList<int>({10}));
    QCOMPARE(entries(window), QStringList());
    QCOMPARE(asked.count(), 0);
    QCOMPARE(textColour(window, "CorreFundalia"), Forms::color(0x00C0FFFF));
    QCOMPARE(textColour(window, "CorreArmazex"), Forms::color(0x00C0FFFF));
    // The ending state does not stay set after the loop returns, so later tests are not affected
    // by it.
    QVERIFY(!Forms::ending());
}

// The catalogue delivered with the program: every record has its name,
// its description and its picture.
void TestSelections::deliveredCatalogue()
{
    const QString folder = TestSupport::freshFolder();
    // Copies the catalogue shipped with the program into a fresh folder, so the test never touches
    // the shipped file.
    QVERIFY(QFile::copy(SITOTECA_DIST_DIR "/Agenda.mdb", folder + "/Agenda.mdb"));
    QDir::setCurrent(folder);
    Seleccoes* window = open();
    QVERIFY(window);
    click(window, "BotLista");
    const QStringList names = entries(window);
    QVERIFY(names.size() >= 2);
    for (const QString& name : names) {
        // A choice hides the list, so BotLista is clicked again at the end of each pass to show it
        // for the next name.
        choose(window, name);
        QCOMPARE(shown(window), name);
        QVERIFY(!description(window).isEmpty());
        QVERIFY2(!child<Image>(window, "Imagem")->picture().isNull(), qPrintable(name));
        click(window, "BotLista");
    }
}

void TestSelections::launch_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("program");
    QTest::newRow("Usar Fundalia") << "CorreFundalia" << "fundalia";
    QTest::newRow("Usar Armazex") << "CorreArmazex" << "armazex";
}

// Each program writes its working folder; the base folder is the one that
// was current when the window loaded.
void TestSelections::launch()
{
    QFETCH(QString, label);
    QFETCH(QString, program);
    const QString base = useCatalogue(ThreeNames);
    // Both programs are created so that a launch of the wrong one would leave a report of its own.
    for (const QString& name : {QString("fundalia"), QString("armazex")}) {
        QVERIFY(QDir(base).mkdir(name));
        writeProgram(base + "/" + name + "/" + name + ".exe", base + "/" + name + ".pwd");
    }
    Seleccoes* window = open();
    QVERIFY(window);
    // Changing the current folder after the window loads shows that the base folder is fixed when
    // the window loads.
    QDir::setCurrent(TestSupport::freshFolder());

    QSignalSpy asked(&ShellOpener::instance(), &ShellOpener::asked);
    CueRecorder cues;
    click(window, qPrintable(label));
    click(window, qPrintable(label));
    // Each click plays the command cue and sends a launch request, and the label is left in the
    // clicked colour.
    QCOMPARE(cues.list, QList<int>({10, 10}));
    QCOMPARE(textColour(window, qPrintable(label)), Forms::color(0x000000FF));

    const QString path = base + "/" + program + "/" + program + ".exe";
    QCOMPARE(asked.count(), 2);
    QCOMPARE(asked.at(0).at(0).toString(), path);
    // The working folder passed with the launch is the program's folder with a trailing separator.
    QCOMPARE(asked.at(0).at(1).toString(), base + "/" + program + "/");
    auto* dialog = window->findChild<CommonDialog*>("CommonDialog1");
    QCOMPARE(dialog->Filter, QString("Dia: *.htm"));
    QCOMPARE(dialog->InitDir, base);
    QCOMPARE(dialog->FileName, path);

    // Two clicks start the program twice.
    const QString folder = QDir(base + "/" + program).canonicalPath();
    // The expected folder is the canonical path, and each of the two runs must append one line to
    // the report.
    QTRY_COMPARE_WITH_TIMEOUT(readAll(base + "/" + program + ".pwd"), folder + "\n" + folder + "\n", 5000);
    const QString other = program == "fundalia" ? "armazex" : "fundalia";
    // The other program's report must not exist, so only the clicked label's program ran.
    QVERIFY(!QFile::exists(base + "/" + other + ".pwd"));
}

void TestSelections::launchWithoutProgram_data()
{
    QTest::addColumn<bool>("root");
    QTest::newRow("missing program") << false;
    QTest::newRow("base at the root") << true;
}

// Nothing is reported; the label stays red. At the root the separator
// appears twice, as the path is joined without a test.
void TestSelections::launchWithoutProgram()
{
    QFETCH(bool, root);
    const QString base = useCatalogue(ThreeNames);
    // With "/" current when the window loads, the base is "/", and joining it gives
    // "//fundalia/fundalia.exe".
    if (root)
        QDir::setCurrent("/");
    BoxAnswerer boxes;
    Seleccoes* window = open();
    QVERIFY(window);
    const qsizetype before = boxes.seen.size();
    // The top-level window count is noted so the test can show that the failed launch opens no
    // window.
    const int windows = QApplication::topLevelWidgets().size();

    QSignalSpy asked(&ShellOpener::instance(), &ShellOpener::asked);
    CueRecorder cues;
    click(window, "CorreFundalia");
    // The wait gives a late box or window time to appear before the counts are compared.
    QTest::qWait(50);
    QCOMPARE(cues.list, QList<int>({10}));
    QCOMPARE(textColour(window, "CorreFundalia"), Forms::color(0x000000FF));
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toString(), root ? QString("//fundalia/fundalia.exe") : base + "/fundalia/fundalia.exe");
    QCOMPARE(boxes.seen.size(), before);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
}

// Each step is "move" or "click" and a place: a launch label, the name
// line, the picture, the name line where it covers the Fundalia label, or
// the bare background.
void TestSelections::labelColours_data()
{
    // The three colours used for a label: at rest, under the pointer, and after a click.
    const quint32 rest = 0x00C0FFFF, hover = 0x0000FFFF, clicked = 0x000000FF;
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<quint32>("fundalia");
    QTest::addColumn<quint32>("armazex");
    QTest::newRow("over Fundalia") << QStringList({"move CorreFundalia"}) << hover << rest;
    QTest::newRow("over Armazex") << QStringList({"move CorreArmazex"}) << rest << hover;
    QTest::newRow("both, then background")
        << QStringList({"move CorreFundalia", "move CorreArmazex", "move background"}) << rest << rest;
    // Moving onto Name where it covers Fundalia keeps Fundalia in the hover colour, because the
    // point still lies inside that label.
    QTest::newRow("label, then Name over it")
        << QStringList({"move CorreFundalia", "move NameOverFundalia"}) << hover << rest;
    // Moving onto Name elsewhere, or onto the picture, leaves Armazex in the hover colour; only
    // the bare background resets it.
    QTest::newRow("label, then Name") << QStringList({"move CorreArmazex", "move Name"}) << rest << hover;
    QTest::newRow("label, then picture") << QStringList({"move CorreArmazex", "move Imagem"}) << rest << hover;
    QTest::newRow("click") << QStringList({"move CorreFundalia", "click CorreFundalia"}) << clicked << rest;
    // A small move after a click turns the label from the clicked colour back to the hover colour.
    QTest::newRow("click, then a small move")
        << QStringList({"move CorreFundalia", "click CorreFundalia", "move CorreFundalia"}) << hover << rest;
    QTest::newRow("click, then background")
        << QStringList({"click CorreArmazex", "move background"}) << rest << rest;
    // After a click, moving onto Name where it covers Fundalia keeps the clicked colour.
    QTest::newRow("click, then Name over Fundalia")
        << QStringList({"click CorreFundalia", "move NameOverFundalia"}) << clicked << rest;
}

void TestSelections::labelColours()
{
    QFETCH(QStringList, steps);
    QFETCH(quint32, fundalia);
    QFETCH(quint32, armazex);
    useCatalogue(ThreeNames);
    Seleccoes* window = open();
    QVERIFY(window);
    auto* name = child<Label>(window, "Name");
    // (4, 4) has no child widget, so it stands for the bare background.
    QVERIFY(window->childAt(4, 4) == nullptr);
    // At this point Name lies over CorreFundalia, which the two checks below confirm.
    const QPoint overlap(100, 68);
    QCOMPARE(window->childAt(overlap), name);
    QVERIFY(child<Label>(window, "CorreFundalia")->geometry().contains(overlap));
    parkPointer(window);

    for (int i = 0; i < steps.size(); ++i) {
        const QString action = steps.at(i).section(' ', 0, 0);
        const QString place = steps.at(i).section(' ', 1);
        QWidget* target = window;
        QPoint at(4, 4 + i); // never the same point twice: a repeated move is dropped
        if (place == "NameOverFundalia") {
            target = name;
            // The overlap point, shifted by the step's index, is mapped into Name's own
            // coordinates.
            at = name->mapFrom(window, overlap + QPoint(i, 0));
        } else if (place != "background") {
            target = child<QWidget>(window, qPrintable(place));
            at = target->rect().center() + QPoint(i, 0);
        }
        // Every click and move goes to the target widget at a point in that widget's coordinates.
        if (action == "click")
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        else
            QTest::mouseMove(target, at);
        QTest::qWait(10);
    }
    QCOMPARE(textColour(window, "CorreFundalia"), Forms::color(fundalia));
    QCOMPARE(textColour(window, "CorreArmazex"), Forms::color(armazex));
}

void TestSelections::doubleClickOnALaunchLabel_data()
{
    // Uses the same rows as launch: a label and the program it starts.
    launch_data();
}

// The second press of a double click raises DblClick, which the launch
// labels do not handle: one cue, one launch.
void TestSelections::doubleClickOnALaunchLabel()
{
    QFETCH(QString, label);
    QFETCH(QString, program);
    const QString base = useCatalogue(ThreeNames);
    QVERIFY(QDir(base).mkdir(program));
    writeProgram(base + "/" + program + "/" + program + ".exe", base + "/" + program + ".pwd");
    Seleccoes* window = open();
    QVERIFY(window);
    QSignalSpy asked(&ShellOpener::instance(), &ShellOpener::asked);
    CueRecorder cues;
    TestSupport::doubleClick(child<Label>(window, qPrintable(label)));
    QCOMPARE(cues.list, QList<int>({10}));
    QCOMPARE(asked.count(), 1);
    const QString folder = QDir(base + "/" + program).canonicalPath();
    QTRY_COMPARE_WITH_TIMEOUT(readAll(base + "/" + program + ".pwd"), folder + "\n", 5000);
    // After 300 ms the report still holds one line, so the second press did not start the program
    // again.
    QTest::qWait(300);
    QCOMPARE(readAll(base + "/" + program + ".pwd"), folder + "\n");
}

// White text on black in InfoSoft; its scroll bar keeps the standard
// colours, so its arrows are not white on a light face.
void TestSelections::infoSoftScrollBarColours()
{
    useCatalogue(ThreeNames);
    Seleccoes* window = open();
    QVERIFY(window);
    auto* info = child<TextArea>(window, "InfoSoft");
    QCOMPARE(info->palette().color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(info->palette().color(QPalette::Base), QColor(Qt::black));
    QScrollBar* bar = info->verticalScrollBar();
    // The palette the application gives a scroll bar. Six roles are compared in both the active
    // and the inactive group, so the text area's white-on-black colours do not reach the bar.
    const QPalette standard = QApplication::palette(bar);
    for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text,
                                           QPalette::Button, QPalette::Window, QPalette::Base}) {
        QCOMPARE(bar->palette().color(QPalette::Active, role), standard.color(QPalette::Active, role));
        QCOMPARE(bar->palette().color(QPalette::Inactive, role), standard.color(QPalette::Inactive, role));
    }
}

SITOTECA_TEST_MAIN(TestSelections)
#include "tst_selections.moc"
