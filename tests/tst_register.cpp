#include "AgendaFixture.h"
#include "AgendaWindow.h"
#include "BoxAnswerer.h"
#include "CheckBox.h"
#include "DataControl.h"
#include "Despedida.h"
#include "Forms.h"
#include "PictureButton.h"
#include "RefusedStore.h"
#include "Seleccoes.h"
#include "Sitoteca.h"
#include "SoundOutput.h"
#include "TestSupport.h"
#include "TextArea.h"
#include "TextBox.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>
#include <utility>

namespace {

using RefusedStore::NotStored;

QStringList numberedCards(int count)
{
    QStringList cards;
    for (int i = 1; i <= count; ++i)
        cards << QStringLiteral("Sitio %1").arg(i, 2, 10, QLatin1Char('0'));
    return cards;
}

int writes(const AgendaWindow& agenda)
{
    return agenda.stored(QStringLiteral("SELECT count(*) FROM Escritas")).first().toInt();
}

bool arrowEnabled(const AgendaWindow& agenda, const char* name)
{
    return agenda.find<DataControl>("Data1")->findChild<QToolButton*>(QLatin1String(name))->isEnabled();
}

// Which of the command buttons show, in the order of the bar, and
// BotConfirme last.
QString buttonsShown(const AgendaWindow& agenda)
{
    QStringList shown;
    for (const char* name : {"BotFecha", "BotPesquisa", "BotSeleccoes", "BotApaga", "BotNovo", "BotConfirme"}) {
        if (agenda.find(name)->isVisible())
            shown << QLatin1String(name);
    }
    return shown.join(QLatin1Char(' '));
}

// Spoils "Agenda.mdb": "missing", "empty" (0 bytes), "text", or "table"
// (no "Fichas").
void spoil(const QString& path, const QString& kind)
{
    if (kind == QLatin1String("table")) {
        AgendaFixture::exec(path, QStringLiteral("DROP TABLE Fichas"));
        return;
    }
    QFile::remove(path);
    if (kind == QLatin1String("missing"))
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    if (kind == QLatin1String("text"))
        file.write("Lista de sites para visitar:\nwww.alfa.pt\n");
}

const QString Browsing = QStringLiteral("BotFecha BotPesquisa BotSeleccoes BotApaga BotNovo");
const QString Adding = QStringLiteral("BotSeleccoes BotNovo BotConfirme");

} // namespace

class TestRegister : public QObject
{
    Q_OBJECT

private slots:
    void caption_data();
    void caption();
    void captionAtEveryCard_data();
    void captionAtEveryCard();
    void captionOfALargeTable();
    void cues_data();
    void cues();
    void editInPlace();
    void tabWalksTheBoxes();
    void hiddenPanelKeepsCardAndEdits();
    void refusedWriteBackKeepsCardAndEdits_data();
    void refusedWriteBackKeepsCardAndEdits();
    void typingWithoutCardStoresNothing_data();
    void typingWithoutCardStoresNothing();
    void addAccepted_data();
    void addAccepted();
    void addRefused_data();
    void addRefused();
    void newTwice();
    void untouchedNewCardIsDropped_data();
    void untouchedNewCardIsDropped();
    void arrowsWhileAdding();
    void confirmAfterTheBlankNewCardWasLeft();
    void closedDuringCue_data();
    void closedDuringCue();
    void marks_data();
    void marks();
    void refusals_data();
    void refusals();
    void exitKeepsRefusedCard();
    void deleteRefusedAfterAnotherProgram_data();
    void deleteRefusedAfterAnotherProgram();
    void busyAtStartUp_data();
    void busyAtStartUp();
    void badFileToldOnce_data();
    void badFileToldOnce();
};

void TestRegister::caption_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("previousEnabled");
    QTest::addColumn<bool>("nextEnabled");

    QTest::newRow("first of 12") << 12 << "" << "Site 1/12 " << "Sitio 01" << true << true;
    QTest::newRow("last of 12") << 12 << "last" << "Site 12/12 " << "Sitio 12" << true << true;
    QTest::newRow("second of 3 rounds") << 3 << "next" << "Site 2/3 " << "Sitio 02" << true << true;
    QTest::newRow("empty table") << 0 << "" << "" << "" << false << false;
    QTest::newRow("empty table, arrows") << 0 << "first|previous|next|last" << "" << "" << false << false;
    QTest::newRow("before the first") << 3 << "previous" << "" << "" << false << true;
    QTest::newRow("next brings the first back") << 3 << "previous|next" << "Site 1/3 " << "Sitio 01" << true << true;
    QTest::newRow("after the last") << 3 << "last|next" << "" << "" << true << false;
    QTest::newRow("previous brings the last back") << 3 << "last|next|previous" << "Site 3/3 " << "Sitio 03"
                                                   << true << true;
    QTest::newRow("disabled arrow does nothing") << 3 << "previous|previous" << "" << "" << false << true;
}

void TestRegister::caption()
{
    QFETCH(int, cards);
    QFETCH(QString, steps);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(bool, previousEnabled);
    QFETCH(bool, nextEnabled);

    const QString path = AgendaFixture::make(numberedCards(cards));
    // Marks on every card, so a blank view shows.
    AgendaFixture::exec(path, QStringLiteral("UPDATE Fichas SET Bom = 1"));
    AgendaWindow agenda(path);
    BoxAnswerer boxes;
    agenda.perform(steps);
    QCOMPARE(agenda.caption(), caption);
    QCOMPARE(agenda.shown(), shown);
    QCOMPARE(arrowEnabled(agenda, "previousButton"), previousEnabled);
    QCOMPARE(arrowEnabled(agenda, "nextButton"), nextEnabled);
    if (shown.isEmpty()) {
        QCOMPARE(agenda.find<TextBox>("TextEndWeb")->text(), QString());
        QCOMPARE(agenda.find<TextArea>("TextAssunto")->text(), QString());
        QCOMPARE(agenda.marks(), QStringLiteral("000"));
    }
    QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
}

// Truncating the place instead of rounding it shows up at some card of
// most table sizes.
void TestRegister::captionAtEveryCard_data()
{
    QTest::addColumn<int>("cards");
    for (int cards : {3, 7, 12, 49})
        QTest::addRow("%d cards", cards) << cards;
}

void TestRegister::captionAtEveryCard()
{
    QFETCH(int, cards);
    AgendaWindow agenda(AgendaFixture::make(numberedCards(cards)));
    for (int k = 1; k <= cards; ++k) {
        QCOMPARE(agenda.caption(), QStringLiteral("Site %1/%2 ").arg(k).arg(cards));
        agenda.arrow("nextButton");
    }
    QCOMPARE(agenda.caption(), QString());
}

// Beyond 32,767 cards the caption keeps the true place.
void TestRegister::captionOfALargeTable()
{
    const QString path = AgendaFixture::make({});
    AgendaFixture::exec(path, QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
        "INSERT INTO Fichas (NomeSite) SELECT printf('Ficha %05d', i) FROM n"));
    AgendaWindow agenda(path);
    QCOMPARE(agenda.caption(), QStringLiteral("Site 1/40000 "));
    agenda.arrow("lastButton");
    QCOMPARE(agenda.caption(), QStringLiteral("Site 40000/40000 "));
    QCOMPARE(agenda.shown(), QStringLiteral("Ficha 40000"));
    agenda.arrow("previousButton");
    QCOMPARE(agenda.caption(), QStringLiteral("Site 39999/40000 "));
}

void TestRegister::cues_data()
{
    QTest::addColumn<QString>("steps"); // after the panel is open
    QTest::addColumn<QList<int>>("cues");

    QTest::newRow("main window loads") << "load" << QList<int>{11};
    QTest::newRow("first BotAgenda") << "load|BotAgenda" << QList<int>{11, 10};
    QTest::newRow("BotAgenda") << "BotFecha|BotAgenda" << QList<int>{10, 10};
    QTest::newRow("BotFecha") << "BotFecha" << QList<int>{10};
    QTest::newRow("next arrow") << "next" << QList<int>{11};
    QTest::newRow("last then first") << "last|first" << QList<int>{11, 11};
    QTest::newRow("onto BOF and back") << "previous|next" << QList<int>{11, 11};
    QTest::newRow("disabled arrow") << "previous|previous" << QList<int>{11};
    QTest::newRow("BotNovo") << "BotNovo" << QList<int>{10, 11};
    QTest::newRow("site picture") << "WebScreen" << QList<int>{};
}

void TestRegister::cues()
{
    QFETCH(QString, steps);
    QFETCH(QList<int>, cues);

    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    // "load": from the start, before the panel was ever shown.
    const bool load = steps.startsWith(QLatin1String("load"));
    AgendaWindow agenda(path, !load);
    if (!load)
        agenda.cues.list.clear();
    agenda.perform(load ? steps.mid(4) : steps);
    QCOMPARE(agenda.cues.list, cues);
}

void TestRegister::editInPlace()
{
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama")});
    AgendaFixture::exec(path, AgendaFixture::CountWrites);
    AgendaWindow agenda(path);
    BoxAnswerer boxes;
    typeInto(agenda.find("TextEndWeb"), QStringLiteral("www.alfa-nova.pt"));
    typeInto(agenda.find("TextComentaLink"), QStringLiteral("Mudou de casa."));
    agenda.arrow("nextButton");
    QCOMPARE(agenda.caption(), QStringLiteral("Site 2/3 "));
    QCOMPARE(agenda.stored(QStringLiteral("SELECT EndWeb || ' ' || Comentario FROM Fichas WHERE NomeSite = 'Alfa'")),
             QStringList{"www.alfa-nova.pt Mudou de casa."});
    agenda.arrow("previousButton");
    QCOMPARE(agenda.shown(), QStringLiteral("Alfa"));
    QCOMPARE(agenda.find<TextBox>("TextEndWeb")->text(), QStringLiteral("www.alfa-nova.pt"));

    // Walking the untouched cards writes none of them.
    agenda.perform(QStringLiteral("next|next|next|previous|first"));
    QCOMPARE(writes(agenda), 1);
    QCOMPARE(agenda.stored(QStringLiteral("SELECT EndWeb FROM Fichas ORDER BY rowid")),
             (QStringList{"www.alfa-nova.pt", "www.beta.pt", "www.gama.pt"}));
    QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
}

// Tab leaves the boxes of several lines too, and types nothing into them.
void TestRegister::tabWalksTheBoxes()
{
    AgendaWindow agenda(AgendaFixture::make({QStringLiteral("Alfa")}));
    agenda.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(agenda.window()));
    agenda.find("TextNomeSite")->setFocus();
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited.join(QLatin1Char(' ')), QStringLiteral("TextEndWeb TextEmailResp TextAssunto TextComentaLink "
                                                            "TextPesquisaNomeSite CheckRazoavel"));
    QCOMPARE(agenda.find<TextArea>("TextAssunto")->text(), QStringLiteral("Assunto de Alfa"));
}

void TestRegister::hiddenPanelKeepsCardAndEdits()
{
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama")});
    AgendaWindow agenda(path);
    agenda.arrow("nextButton");
    typeInto(agenda.find("TextEmailResp"), QStringLiteral("outro@beta.pt"));
    agenda.click("BotFecha");
    QVERIFY(!agenda.find("SSPanelAgenda")->isVisible());
    agenda.click("BotAgenda");
    QVERIFY(agenda.find("SSPanelAgenda")->isVisible());
    QCOMPARE(agenda.caption(), QStringLiteral("Site 2/3 "));
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));
    QCOMPARE(agenda.find<TextBox>("TextEmailResp")->text(), QStringLiteral("outro@beta.pt"));
    QCOMPARE(agenda.stored(QStringLiteral("SELECT Email FROM Fichas WHERE NomeSite = 'Beta'")),
             QStringList{"geral@beta.pt"});
    agenda.arrow("nextButton");
    QCOMPARE(agenda.stored(QStringLiteral("SELECT Email FROM Fichas WHERE NomeSite = 'Beta'")),
             QStringList{"outro@beta.pt"});
}

void TestRegister::refusedWriteBackKeepsCardAndEdits_data()
{
    RefusedStore::nameRows(QStringLiteral("BETA"));
}

void TestRegister::refusedWriteBackKeepsCardAndEdits()
{
    QFETCH(QString, name);
    QFETCH(QString, because);
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    AgendaFixture::exec(path, AgendaFixture::CountWrites);
    AgendaWindow agenda(path);
    auto* nome = agenda.find<TextBox>("TextNomeSite");
    nome->selectAll();
    QTest::keyClick(nome, Qt::Key_Delete);
    QTest::keyClicks(nome, name);
    typeInto(agenda.find("TextEndWeb"), QStringLiteral("www.novo.pt"));
    {
        BoxAnswerer boxes;
        agenda.arrow("nextButton");
        QCOMPARE(boxes.titles(), QStringList{NotStored});
        QVERIFY2(boxes.seen.first().text.contains(because), qPrintable(boxes.seen.first().text));
    }
    QCOMPARE(agenda.caption(), QStringLiteral("Site 1/2 "));
    QCOMPARE(agenda.shown(), name);
    QCOMPARE(agenda.find<TextBox>("TextEndWeb")->text(), QStringLiteral("www.novo.pt"));
    QCOMPARE(writes(agenda), 0);

    nome->selectAll();
    QTest::keyClicks(nome, QStringLiteral("Alfa Nova"));
    BoxAnswerer none;
    agenda.arrow("nextButton");
    QVERIFY2(none.seen.isEmpty(), qPrintable(none.texts().join('\n')));
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));
    QCOMPARE(agenda.stored(QStringLiteral("SELECT NomeSite || ' ' || EndWeb FROM Fichas ORDER BY rowid")),
             (QStringList{"Alfa Nova www.novo.pt", "Beta www.beta.pt"}));
}

void TestRegister::typingWithoutCardStoresNothing_data()
{
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("shown");

    const QStringList two{QStringLiteral("Alfa"), QStringLiteral("Beta")};
    QTest::newRow("after the last") << two << "last|next" << "previous" << "Beta";
    QTest::newRow("before the first") << two << "previous" << "next" << "Alfa";
    QTest::newRow("empty table") << QStringList() << "" << "first|next|last" << "";
}

void TestRegister::typingWithoutCardStoresNothing()
{
    QFETCH(QStringList, cards);
    QFETCH(QString, away);
    QFETCH(QString, back);
    QFETCH(QString, shown);

    const QString path = AgendaFixture::make(cards);
    AgendaFixture::exec(path, AgendaFixture::CountWrites);
    AgendaWindow agenda(path);
    BoxAnswerer boxes;
    agenda.perform(away);
    QCOMPARE(agenda.caption(), QString());
    QTest::keyClicks(agenda.find("TextNomeSite"), QStringLiteral("Fantasma"));
    QTest::keyClicks(agenda.find("TextEndWeb"), QStringLiteral("www.fantasma.pt"));
    QTest::keyClicks(agenda.find("TextAssunto"), QStringLiteral("nada"));
    QTest::mouseClick(agenda.find("CheckBom"), Qt::LeftButton);
    agenda.perform(back);
    QCOMPARE(agenda.shown(), shown);
    if (!shown.isEmpty())
        QCOMPARE(agenda.find<TextBox>("TextEndWeb")->text(), QStringLiteral("www.%1.pt").arg(shown.toLower()));
    QCOMPARE(agenda.names(), cards);
    QCOMPARE(writes(agenda), 0);
    QCOMPARE(agenda.stored(QStringLiteral("SELECT count(*) FROM Fichas WHERE Bom <> 0")), QStringList{"0"});
    QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
}

void TestRegister::addAccepted_data()
{
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    QTest::newRow("third card") << QStringList{"Alfa", "Beta"} << "Gama" << "Site 3/3 ";
    QTest::newRow("first card of an empty table") << QStringList() << "Primeira" << "Site 1/1 ";
    QTest::newRow("added while on the first card") << QStringList{"Zeta", "Alfa"} << "Beta" << "Site 3/3 ";
}

void TestRegister::addAccepted()
{
    QFETCH(QStringList, cards);
    QFETCH(QString, name);
    QFETCH(QString, caption);

    const QString path = AgendaFixture::make(cards);
    AgendaWindow agenda(path);
    agenda.cues.list.clear();
    agenda.click("BotNovo");
    QCOMPARE(buttonsShown(agenda), Adding);
    QCOMPARE(agenda.shown(), QString());
    QCOMPARE(agenda.find<TextBox>("TextEndWeb")->text(), QString());
    QCOMPARE(agenda.marks(), QStringLiteral("000"));
    for (const char* box : {"TextNomeSite", "TextEndWeb", "TextEmailResp", "TextAssunto", "TextComentaLink",
                            "CheckRazoavel", "CheckBom", "CheckExcelente"})
        QVERIFY(agenda.find(box)->isEnabled());

    QTest::keyClicks(agenda.find("TextNomeSite"), name);
    QTest::keyClicks(agenda.find("TextEndWeb"), QStringLiteral("www.nova.pt"));
    QTest::keyClicks(agenda.find("TextAssunto"), QStringLiteral("Um assunto"));
    QTest::keyClick(agenda.find("TextAssunto"), Qt::Key_Return);
    QTest::keyClicks(agenda.find("TextAssunto"), QStringLiteral("em duas linhas"));
    QTest::mouseClick(agenda.find("CheckExcelente"), Qt::LeftButton);
    agenda.cues.list.clear();

    QString shownUnderBox, buttonsUnderBox;
    BoxAnswerer boxes({QStringLiteral("OK")});
    boxes.whileShown = [&] {
        shownUnderBox = agenda.shown();
        buttonsUnderBox = buttonsShown(agenda);
    };
    agenda.click("BotConfirme");
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.first().text, QStringLiteral("Gravação efectuada."));
    QCOMPARE(boxes.seen.first().title, QStringLiteral("Nova ficha criada !"));
    QCOMPARE(boxes.seen.first().icon, QMessageBox::Warning);
    QCOMPARE(boxes.seen.first().buttons, QStringList{"OK"});
    QCOMPARE(shownUnderBox, name);
    QCOMPARE(buttonsUnderBox, Adding);

    QCOMPARE(buttonsShown(agenda), Browsing);
    QCOMPARE(agenda.names(), cards + QStringList{name});
    QCOMPARE(agenda.stored(QStringLiteral("SELECT EndWeb || '|' || Assunto || '|' || Razoavel || Bom || Excelente "
                                          "FROM Fichas WHERE NomeSite = '%1'").arg(name)),
             QStringList{"www.nova.pt|Um assunto\nem duas linhas|001"});
    QCOMPARE(agenda.caption(), caption);
    QCOMPARE(agenda.shown(), name);
    QCOMPARE(agenda.marks(), QStringLiteral("001"));
    // The command's cue first, then one navigation cue for each move.
    QVERIFY(agenda.cues.list.size() >= 2);
    QCOMPARE(agenda.cues.list.first(), 10);
    QCOMPARE(agenda.cues.list.mid(1), QList<int>(agenda.cues.list.size() - 1, 11));
}

void TestRegister::addRefused_data()
{
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QString>("name"); // "-": nothing entered at all

    const QStringList two{QStringLiteral("Alfa"), QStringLiteral("Beta")};
    QTest::newRow("repeated name") << two << "Alfa";
    QTest::newRow("name differing in letter case") << two << "aLFA";
    QTest::newRow("empty name") << two << "";
    QTest::newRow("confirm straight after new") << two << "-";
    QTest::newRow("empty table, nothing entered") << QStringList() << "-";
}

// "Insira novo nome." means it: the card stays being added, with all that
// was typed, until a name the table takes is confirmed.
void TestRegister::addRefused()
{
    QFETCH(QStringList, cards);
    QFETCH(QString, name);

    const QString path = AgendaFixture::make(cards);
    AgendaWindow agenda(path);
    agenda.click("BotNovo");
    const bool typed = name != QLatin1String("-");
    if (typed) {
        QTest::keyClicks(agenda.find("TextNomeSite"), name);
        QTest::keyClicks(agenda.find("TextEndWeb"), QStringLiteral("www.repetida.pt"));
        QTest::mouseClick(agenda.find("CheckBom"), Qt::LeftButton);
    }
    const QString adding = agenda.caption();
    {
        BoxAnswerer boxes({QStringLiteral("OK")});
        agenda.click("BotConfirme");
        QCOMPARE(boxes.texts(), QStringList{"Insira novo nome."});
        QCOMPARE(boxes.titles(), QStringList{"Ficha repetida !"});
        QCOMPARE(boxes.seen.first().icon, QMessageBox::Warning);
        QCOMPARE(boxes.seen.first().buttons, QStringList{"OK"});
    }
    QCOMPARE(buttonsShown(agenda), Adding);
    QCOMPARE(agenda.names(), cards);
    QCOMPARE(agenda.caption(), adding);
    QCOMPARE(agenda.shown(), typed ? name : QString());
    QCOMPARE(agenda.find<TextBox>("TextEndWeb")->text(), typed ? QStringLiteral("www.repetida.pt") : QString());
    QCOMPARE(agenda.marks(), typed ? QStringLiteral("010") : QStringLiteral("000"));
    if (typed) {
        // Novo Link cannot leave the refused card either, and says why.
        BoxAnswerer boxes;
        agenda.click("BotNovo");
        QCOMPARE(boxes.titles(), QStringList{NotStored});
        QCOMPARE(agenda.find<TextBox>("TextEndWeb")->text(), QStringLiteral("www.repetida.pt"));
    }

    typeInto(agenda.find("TextNomeSite"), QStringLiteral("Nome Novo"));
    BoxAnswerer boxes({QStringLiteral("OK")});
    agenda.click("BotConfirme");
    QCOMPARE(boxes.titles(), QStringList{"Nova ficha criada !"});
    QCOMPARE(buttonsShown(agenda), Browsing);
    QCOMPARE(agenda.names(), cards + QStringList{"Nome Novo"});
    QCOMPARE(agenda.stored(QStringLiteral("SELECT ifnull(EndWeb, '') || '|' || Bom FROM Fichas "
                                          "WHERE NomeSite = 'Nome Novo'")),
             QStringList{typed ? "www.repetida.pt|1" : "|0"});
    QCOMPARE(agenda.caption(), QStringLiteral("Site %1/%1 ").arg(cards.size() + 1));
    QCOMPARE(agenda.shown(), QStringLiteral("Nome Novo"));
}

// The second BotNovo stores the card begun by the first, as any move would.
void TestRegister::newTwice()
{
    const QString path = AgendaFixture::make({QStringLiteral("Alfa")});
    AgendaWindow agenda(path);
    BoxAnswerer boxes({QStringLiteral("OK")});
    agenda.click("BotNovo");
    QTest::keyClicks(agenda.find("TextNomeSite"), QStringLiteral("Beta"));
    agenda.click("BotNovo");
    QCOMPARE(buttonsShown(agenda), Adding);
    QCOMPARE(agenda.window()->findChildren<PictureButton*>(QStringLiteral("BotConfirme")).size(), 1);
    QCOMPARE(agenda.names(), (QStringList{"Alfa", "Beta"}));
    QCOMPARE(agenda.shown(), QString());

    QTest::keyClicks(agenda.find("TextNomeSite"), QStringLiteral("Gama"));
    agenda.click("BotConfirme");
    QCOMPARE(boxes.titles(), QStringList{"Nova ficha criada !"});
    QCOMPARE(agenda.names(), (QStringList{"Alfa", "Beta", "Gama"}));
    QCOMPARE(agenda.caption(), QStringLiteral("Site 3/3 "));
    QCOMPARE(buttonsShown(agenda), Browsing);
}

// A new card left as it was begun holds no change to store: leaving it
// writes nothing and asks nothing, like leaving any unchanged card.
void TestRegister::untouchedNewCardIsDropped_data()
{
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("caption"); // "=": as while adding
    QTest::addColumn<QString>("shown");
    QTest::newRow("BotNovo again") << "BotNovo" << "=" << "";
    QTest::newRow("next arrow") << "next" << "Site 2/2 " << "Beta";
}

void TestRegister::untouchedNewCardIsDropped()
{
    QFETCH(QString, leave);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    AgendaWindow agenda(path);
    agenda.click("BotNovo");
    const QString adding = agenda.caption();
    BoxAnswerer boxes;
    agenda.perform(leave);
    QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
    QCOMPARE(agenda.names(), (QStringList{"Alfa", "Beta"}));
    QCOMPARE(agenda.caption(), caption == QLatin1String("=") ? adding : caption);
    QCOMPARE(agenda.shown(), shown);
    QCOMPARE(buttonsShown(agenda), Adding);
}

void TestRegister::closedDuringCue_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("names");
    const QStringList two{"Alfa", "Beta"};
    QTest::newRow("Confirme") << "BotConfirme" << QStringList{"Alfa", "Beta", "Delta"};
    QTest::newRow("Apaga Link") << "BotApaga" << two;
    QTest::newRow("Pesquisa") << "BotPesquisa" << two;
    QTest::newRow("Novo Link") << "BotNovo" << two;
    QTest::newRow("Ofertas Especiais") << "BotSeleccoes" << two;
    QTest::newRow("an arrow") << "nextButton" << two;
}

// The main window closed by the user while a handler's cue lets waiting
// events run: the unload stores what was typed, the handler goes no
// further (no box, no catalogue, nothing deleted), and the window, deleted
// on close, goes once the handler has returned.
void TestRegister::closedDuringCue()
{
    QFETCH(QString, control);
    QFETCH(QStringList, names);
    AgendaWindow agenda(AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")}));
    if (control == QLatin1String("BotConfirme")) {
        agenda.click("BotNovo");
        QTest::keyClicks(agenda.find("TextNomeSite"), QStringLiteral("Delta"));
    }
    QPointer<Sitoteca> window = agenda.window();
    bool closing = false;
    const QMetaObject::Connection onCue = connect(&SoundOutput::instance(), &SoundOutput::played, window, [&] {
        if (!std::exchange(closing, true))
            QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
    });
    BoxAnswerer boxes;
    if (control == QLatin1String("nextButton"))
        agenda.arrow("nextButton");
    else
        agenda.click(qPrintable(control));
    disconnect(onCue);

    QVERIFY(!window || window->isHidden());
    QTRY_VERIFY(window.isNull());
    QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
    QVERIFY(!Seleccoes::instance());
    QCOMPARE(agenda.names(), names);
    QVERIFY(Despedida::instance());
    delete Despedida::instance();
}

// A move with the arrows stores the new card; confirming then saves the
// card shown, which raises no error.
void TestRegister::arrowsWhileAdding()
{
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    AgendaWindow agenda(path);
    agenda.click("BotNovo");
    QTest::keyClicks(agenda.find("TextNomeSite"), QStringLiteral("Gama"));
    agenda.arrow("nextButton");
    QCOMPARE(agenda.names(), (QStringList{"Alfa", "Beta", "Gama"}));
    QCOMPARE(agenda.caption(), QStringLiteral("Site 2/3 "));
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));
    QCOMPARE(buttonsShown(agenda), Adding);

    BoxAnswerer boxes({QStringLiteral("OK")});
    agenda.click("BotConfirme");
    QCOMPARE(boxes.titles(), QStringList{"Nova ficha criada !"});
    QCOMPARE(agenda.names(), (QStringList{"Alfa", "Beta", "Gama"}));
    QCOMPARE(agenda.caption(), QStringLiteral("Site 3/3 "));
    QCOMPARE(agenda.shown(), QStringLiteral("Gama"));
    QCOMPARE(buttonsShown(agenda), Browsing);
}

// An arrow dropped the new card nobody wrote into: Confirme then stores
// the card shown, but reports no new card.
void TestRegister::confirmAfterTheBlankNewCardWasLeft()
{
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    AgendaWindow agenda(path);
    agenda.click("BotNovo");
    agenda.arrow("nextButton");
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));
    typeInto(agenda.find("TextEndWeb"), QStringLiteral("www.beta-nova.pt"));
    BoxAnswerer boxes({QStringLiteral("OK")});
    agenda.click("BotConfirme");
    QCOMPARE(boxes.titles(), QStringList{Forms::AppTitle});
    QVERIFY2(boxes.texts().first().contains(QStringLiteral("Nenhuma ficha nova foi criada")),
             qPrintable(boxes.texts().first()));
    QCOMPARE(buttonsShown(agenda), Browsing);
    QCOMPARE(agenda.stored(QStringLiteral("SELECT NomeSite || '|' || EndWeb FROM Fichas ORDER BY rowid")),
             (QStringList{"Alfa|www.alfa.pt", "Beta|www.beta-nova.pt"}));
    QCOMPARE(agenda.caption(), QStringLiteral("Site 2/2 "));
}

void TestRegister::marks_data()
{
    QTest::addColumn<QString>("stored"); // Razoavel, Bom, Excelente
    QTest::addColumn<QString>("press");  // left, right, middle, outside, space
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("after");

    QTest::newRow("Bom ticked, click on Excelente") << "010" << "left" << "CheckExcelente" << "001";
    QTest::newRow("click on the only ticked mark") << "010" << "left" << "CheckBom" << "000";
    QTest::newRow("click with none ticked") << "000" << "left" << "CheckRazoavel" << "100";
    QTest::newRow("two stored, click on the third") << "101" << "left" << "CheckBom" << "010";
    QTest::newRow("two stored, click on one of them") << "101" << "left" << "CheckExcelente" << "000";
    QTest::newRow("right button on Razoável") << "010" << "right" << "CheckRazoavel" << "000";
    QTest::newRow("middle button on a ticked mark") << "011" << "middle" << "CheckExcelente" << "001";
    QTest::newRow("released outside") << "110" << "outside" << "CheckExcelente" << "000";
    QTest::newRow("released outside a ticked mark") << "011" << "outside" << "CheckBom" << "010";
    QTest::newRow("space bar keeps the rule out") << "010" << "space" << "CheckExcelente" << "011";
}

void TestRegister::marks()
{
    QFETCH(QString, stored);
    QFETCH(QString, press);
    QFETCH(QString, box);
    QFETCH(QString, after);

    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    AgendaFixture::exec(path, QStringLiteral("UPDATE Fichas SET Razoavel = %1, Bom = %2, Excelente = %3 "
                                             "WHERE NomeSite = 'Alfa'")
                                  .arg(stored.at(0)).arg(stored.at(1)).arg(stored.at(2)));
    AgendaWindow agenda(path);
    QCOMPARE(agenda.marks(), stored);
    agenda.cues.list.clear();

    auto* mark = agenda.find<CheckBox>(box.toLatin1().constData());
    const QPoint inside = mark->rect().center();
    if (press == QLatin1String("left")) {
        QTest::mouseClick(mark, Qt::LeftButton, {}, inside);
    } else if (press == QLatin1String("right")) {
        QTest::mouseClick(mark, Qt::RightButton, {}, inside);
    } else if (press == QLatin1String("middle")) {
        QTest::mouseClick(mark, Qt::MiddleButton, {}, inside);
    } else if (press == QLatin1String("outside")) {
        QTest::mousePress(mark, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(mark, Qt::LeftButton, {}, QPoint(inside.x(), mark->height() + 40));
    } else {
        mark->setFocus();
        QTest::keyClick(mark, Qt::Key_Space);
    }
    QCOMPARE(agenda.marks(), after);
    QVERIFY(agenda.cues.list.isEmpty());

    agenda.arrow("nextButton");
    agenda.arrow("previousButton");
    QCOMPARE(agenda.marks(), after);
    QCOMPARE(agenda.stored(QStringLiteral("SELECT Razoavel || Bom || Excelente FROM Fichas ORDER BY rowid")),
             (QStringList{after, "000"}));
}

// Each cause that makes the file refuse a card, on each way out of the
// card: the box names the cause, the panel stays as it was with the card
// and what was typed on screen (at unload, when the user keeps the
// window), and the file is as before. Once the cause is gone, the same way
// out stores the card, in its own place.
void TestRegister::refusals_data()
{
    QTest::addColumn<int>("cause");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("way"); // nextButton, BotNovo, BotConfirme, unload
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("said");

    for (const RefusedStore::Kind& kind : RefusedStore::kinds()) {
        for (const bool adding : {false, true}) {
            if (adding && !kind.onNewCard)
                continue;
            QStringList ways{"nextButton", "BotNovo", "unload"};
            if (adding)
                ways.insert(2, QStringLiteral("BotConfirme"));
            for (const QString& way : std::as_const(ways)) {
                QString title = NotStored;
                QString said = RefusedStore::said(kind.cause, adding ? QStringLiteral("ALFA") : QStringLiteral("BETA"));
                if (way == QLatin1String("BotConfirme") && RefusedStore::byName(kind.cause)) {
                    title = QStringLiteral("Ficha repetida !");
                    said = QStringLiteral("Insira novo nome.");
                }
                QTest::addRow("%s, %s, %s", kind.name, adding ? "new card" : "shown card", qPrintable(way))
                    << int(kind.cause) << adding << way << title << said;
            }
        }
    }
}

void TestRegister::refusals()
{
    QFETCH(int, cause);
    QFETCH(bool, adding);
    QFETCH(QString, way);
    QFETCH(QString, title);
    QFETCH(QString, said);

    RefusedStore::Situation situation(RefusedStore::Cause(cause),
                                      AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")}));
    if (!situation.missing().isEmpty())
        QSKIP(qPrintable(situation.missing()));
    const QString path = situation.path();
    const QString folder = QFileInfo(path).absolutePath();
    const QString rows = QStringLiteral("SELECT NomeSite || '|' || ifnull(EndWeb, '') FROM Fichas ORDER BY rowid");
    AgendaWindow agenda(path);
    // Whatever the way out of the test, the file is free again before the
    // window goes.
    const auto released = qScopeGuard([&situation] { situation.release(); });
    if (adding)
        agenda.click("BotNovo");
    QString name = adding ? QStringLiteral("Gama") : QStringLiteral("Alfa");
    if (cause == RefusedStore::EmptyName)
        name.clear();
    else if (cause == RefusedStore::OtherCardsName)
        name = adding ? QStringLiteral("ALFA") : QStringLiteral("BETA");
    auto* nome = agenda.find<TextBox>("TextNomeSite");
    if (nome->text() != name) {
        nome->selectAll();
        QTest::keyClick(nome, Qt::Key_Delete);
        QTest::keyClicks(nome, name);
    }
    typeInto(agenda.find("TextEndWeb"), QStringLiteral("www.minha.pt"));

    situation.meanwhile();
    QStringList before = agenda.stored(rows);
    situation.hold();
    if (!situation.missing().isEmpty())
        QSKIP(qPrintable(situation.missing()));

    const QString buttons = buttonsShown(agenda);
    const bool unload = way == QLatin1String("unload");
    const auto leave = [&] {
        if (way == QLatin1String("nextButton"))
            agenda.arrow("nextButton");
        else if (unload)
            agenda.window()->close();
        else
            agenda.click(qPrintable(way));
    };
    {
        // At unload the user keeps the window.
        BoxAnswerer boxes({unload ? QStringLiteral("Não") : QStringLiteral("OK")});
        leave();
        QCOMPARE(boxes.titles(), QStringList{title});
        const QString text = boxes.texts().first();
        QVERIFY2(text.contains(said), qPrintable(text));
        if (cause == RefusedStore::ReadOnlyFolder)
            QVERIFY2(text.contains(QStringLiteral("«%1»").arg(folder)), qPrintable(text));
        if (unload) {
            QCOMPARE(boxes.seen.first().buttons, (QStringList{"Sim", "Não"}));
            QCOMPARE(boxes.seen.first().defaultButton, QStringLiteral("Não"));
        }
    }
    QVERIFY(agenda.window()->isVisible());
    QCOMPARE(buttonsShown(agenda), buttons);
    QCOMPARE(agenda.shown(), name);
    QCOMPARE(agenda.find<TextBox>("TextEndWeb")->text(), QStringLiteral("www.minha.pt"));
    situation.release();
    QCOMPARE(agenda.stored(rows), before);
    QCOMPARE(agenda.stored(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    if (cause == RefusedStore::DeletedMeanwhile) {
        if (unload) {
            // The card is gone for good: the user may still close, knowingly.
            BoxAnswerer boxes({QStringLiteral("Sim")});
            leave();
            QCOMPARE(boxes.titles(), QStringList{NotStored});
            QVERIFY(agenda.window()->isHidden());
            delete Despedida::instance();
            QCOMPARE(agenda.stored(rows), before);
        }
        return;
    }

    if (RefusedStore::byName(RefusedStore::Cause(cause))) {
        name = adding ? QStringLiteral("Gama") : QStringLiteral("Alfa Nova");
        typeInto(nome, name);
    }
    BoxAnswerer boxes;
    leave();
    QCOMPARE(boxes.titles(), way == QLatin1String("BotConfirme") ? QStringList{"Nova ficha criada !"} : QStringList());
    if (adding)
        before << name + QStringLiteral("|www.minha.pt");
    else
        before.first() = name + QStringLiteral("|www.minha.pt");
    QCOMPARE(agenda.stored(rows), before);
    if (unload) {
        QVERIFY(agenda.window()->isHidden());
        delete Despedida::instance();
    }
}

// "Apaga Link", answered "Sim", on a card that another program deleted,
// changed or replaced since it was shown: nothing is deleted, the box
// names the cause, and the panel shows what is there now, with a true
// caption.
void TestRegister::deleteRefusedAfterAnotherProgram_data()
{
    QTest::addColumn<int>("cause");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("caption");
    using namespace RefusedStore;
    QTest::newRow(kinds().at(DeletedMeanwhile).name) << int(DeletedMeanwhile) << "Beta" << "Site 1/1 ";
    QTest::newRow(kinds().at(ChangedMeanwhile).name) << int(ChangedMeanwhile) << "Alfa" << "Site 1/2 ";
    QTest::newRow(kinds().at(ReplacedMeanwhile).name) << int(ReplacedMeanwhile) << "Alfa" << "Site 1/2 ";
}

void TestRegister::deleteRefusedAfterAnotherProgram()
{
    QFETCH(int, cause);
    QFETCH(QString, shown);
    QFETCH(QString, caption);
    RefusedStore::Situation situation(RefusedStore::Cause(cause),
                                      AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")}));
    AgendaWindow agenda(situation.path());
    situation.meanwhile();
    const QString rows = QStringLiteral("SELECT quote(rowid) || quote(NomeSite) || quote(EndWeb) || quote(Comentario) "
                                        "|| quote(NomeSite_key) FROM Fichas ORDER BY rowid");
    const QStringList before = agenda.stored(rows);
    BoxAnswerer boxes({QStringLiteral("Sim"), QStringLiteral("OK")});
    agenda.click("BotApaga");
    QCOMPARE(boxes.seen.size(), 2);
    const QString text = boxes.seen.at(1).text;
    QVERIFY2(text.startsWith(QStringLiteral("Não foi possível apagar esta ficha: "))
                 && text.contains(RefusedStore::said(RefusedStore::Cause(cause))),
             qPrintable(text));
    QCOMPARE(agenda.stored(rows), before);
    QCOMPARE(agenda.shown(), shown);
    QCOMPARE(agenda.find<TextBox>("TextEndWeb")->text(),
             agenda.stored(QStringLiteral("SELECT EndWeb FROM Fichas WHERE NomeSite = '%1'").arg(shown)).first());
    QCOMPARE(agenda.caption(), caption);
}

// "SAIDA" with a card the file refuses: the user keeps the main window and
// no farewell shows; or leaves knowingly, and the file keeps the card as
// it was.
void TestRegister::exitKeepsRefusedCard()
{
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    AgendaWindow agenda(path);
    typeInto(agenda.find("TextEndWeb"), QStringLiteral("www.minha.pt"));
    auto* nome = agenda.find<TextBox>("TextNomeSite");
    nome->selectAll();
    QTest::keyClick(nome, Qt::Key_Delete);
    agenda.click("BotFecha");
    {
        BoxAnswerer boxes({QStringLiteral("Não")});
        agenda.click("ImageSaida");
        QCOMPARE(boxes.titles(), QStringList{NotStored});
    }
    QVERIFY(agenda.window()->isVisible());
    QVERIFY(!Despedida::instance());
    QCOMPARE(agenda.find<TextBox>("TextEndWeb")->text(), QStringLiteral("www.minha.pt"));
    {
        BoxAnswerer boxes({QStringLiteral("Sim")});
        agenda.click("LabelSaida");
        QCOMPARE(boxes.titles(), QStringList{NotStored});
    }
    QVERIFY(agenda.window()->isHidden());
    QVERIFY(Despedida::instance());
    delete Despedida::instance();
    QCOMPARE(agenda.names(), (QStringList{"Alfa", "Beta"}));
    QCOMPARE(agenda.stored(QStringLiteral("SELECT EndWeb FROM Fichas WHERE NomeSite = 'Alfa'")),
             QStringList{"www.alfa.pt"});
}

// Another program holds the file while the program starts: every use of
// the panel tries again, and once the lock ends everything works.
void TestRegister::busyAtStartUp_data()
{
    QTest::addColumn<QString>("use");
    QTest::newRow("opening the panel") << "BotAgenda";
    QTest::newRow("an arrow") << "nextButton";
    QTest::newRow("Novo Link") << "BotNovo";
    QTest::newRow("Pesquisa") << "BotPesquisa";
}

void TestRegister::busyAtStartUp()
{
    QFETCH(QString, use);
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    FileLock lock(path);
    std::unique_ptr<AgendaWindow> agenda;
    const auto perform = [&] {
        if (use == QLatin1String("nextButton"))
            agenda->arrow("nextButton");
        else
            agenda->click(qPrintable(use));
    };
    {
        BoxAnswerer boxes;
        agenda = std::make_unique<AgendaWindow>(path, false);
        agenda->click("BotAgenda");
        if (use != QLatin1String("BotAgenda"))
            perform();
        // Told at start; opening the panel tries again silently, and what
        // needs the file says why once more.
        const int tries = use == QLatin1String("BotAgenda") ? 1 : 2;
        QCOMPARE(boxes.titles(), QStringList(tries, QStringLiteral("Base de dados inacessível")));
        for (const QString& text : boxes.texts())
            QVERIFY2(text.contains(QStringLiteral("ocupada por outro programa")), qPrintable(text));
    }
    QCOMPARE(buttonsShown(*agenda), Browsing);
    QCOMPARE(agenda->caption(), QStringLiteral("Site"));

    lock.release();
    agenda->find<TextBox>("TextPesquisaNomeSite")->setText(QStringLiteral("Beta"));
    BoxAnswerer boxes({QStringLiteral("OK")});
    perform();
    if (use == QLatin1String("BotNovo")) {
        QCOMPARE(buttonsShown(*agenda), Adding);
        QTest::keyClicks(agenda->find("TextNomeSite"), QStringLiteral("Gama"));
        agenda->click("BotConfirme");
        QCOMPARE(boxes.titles(), QStringList{"Nova ficha criada !"});
        QCOMPARE(agenda->names(), (QStringList{"Alfa", "Beta", "Gama"}));
        QCOMPARE(agenda->caption(), QStringLiteral("Site 3/3 "));
        return;
    }
    QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
    const bool found = use == QLatin1String("BotPesquisa");
    QCOMPARE(agenda->shown(), found ? QStringLiteral("Beta") : QStringLiteral("Alfa"));
    QCOMPARE(agenda->caption(), found ? QStringLiteral("Site 2/2 ") : QStringLiteral("Site 1/2 "));
    agenda->arrow("nextButton");
    QCOMPARE(agenda->caption(), found ? QString() : QStringLiteral("Site 2/2 "));
}

void TestRegister::badFileToldOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("laterKind");
    QTest::addColumn<QString>("laterReason");
    const char* missing = "o ficheiro não existe";
    const char* notDatabase = "o ficheiro não é uma base de dados";
    const char* noTable = "falta a tabela «Fichas»";
    QTest::newRow("missing") << "missing" << missing << "text" << notDatabase;
    QTest::newRow("empty") << "empty" << noTable << "missing" << missing;
    QTest::newRow("text") << "text" << notDatabase << "missing" << missing;
    QTest::newRow("no Fichas") << "table" << noTable << "missing" << missing;
}

// A file that cannot be used is told once at start. Opening the panel
// tries it again silently; what needs the file says why in one box; a new
// cause is told once; a file put in place is used at once.
void TestRegister::badFileToldOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(QString, laterKind);
    QFETCH(QString, laterReason);
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    const QString good = path + QStringLiteral(".bom");
    QVERIFY(QFile::copy(path, good));
    spoil(path, kind);

    BoxAnswerer boxes;
    qsizetype seen = 0;
    // The boxes since the last look: none, or one naming the cause.
    const auto told = [&](const QString& cause) {
        const QList<BoxAnswerer::Seen> now = boxes.seen.mid(seen);
        seen = boxes.seen.size();
        return cause.isEmpty() ? now.isEmpty()
                               : now.size() == 1 && now.first().title == QStringLiteral("Base de dados inacessível")
                && now.first().text.contains(cause);
    };
    AgendaWindow agenda(path, false);
    QVERIFY2(told(reason), qPrintable(boxes.texts().join('\n')));
    agenda.click("BotAgenda");
    agenda.click("BotFecha");
    agenda.click("BotAgenda");
    QVERIFY2(told({}), qPrintable(boxes.texts().join('\n')));
    for (const char* action : {"BotPesquisa", "BotApaga", "BotNovo"}) {
        agenda.click(action);
        QVERIFY2(told(reason), action);
        QCOMPARE(buttonsShown(agenda), Browsing);
    }

    spoil(path, laterKind);
    for (const QString& cause : {laterReason, QString()}) {
        agenda.click("BotFecha");
        agenda.click("BotAgenda");
        QVERIFY2(told(cause), qPrintable(boxes.texts().join('\n')));
    }

    QFile::remove(path);
    QVERIFY(QFile::copy(good, path));
    agenda.click("BotFecha");
    agenda.click("BotAgenda");
    QCOMPARE(agenda.caption(), QStringLiteral("Site 1/2 "));
    QCOMPARE(agenda.shown(), QStringLiteral("Alfa"));
    agenda.find<TextBox>("TextPesquisaNomeSite")->setText(QStringLiteral("Beta"));
    agenda.click("BotPesquisa");
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));
    QVERIFY2(told({}), qPrintable(boxes.texts().join('\n')));
}

SITOTECA_TEST_MAIN(TestRegister)
#include "tst_register.moc"
