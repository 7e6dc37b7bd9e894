#include "AgendaFixture.h"
#include "AgendaWindow.h"
#include "BoxAnswerer.h"
#include "DataControl.h"
#include "Database.h"
#include "Label.h"
#include "TableView.h"
#include "TestSupport.h"
#include "TextBox.h"
#include "TextKey.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <sqlite3.h>

// Names compare without regard to letter case for every letter, accents
// kept, and sort with accented letters beside their base letters; files of
// an earlier build are upgraded to keys the program keeps.
namespace {

// Every field of every card and catalogue entry, as another program reads them.
const QString AllCards = QStringLiteral(
    "SELECT quote(NomeSite) || quote(EndWeb) || quote(Email) || quote(Assunto) || quote(Comentario) "
    "|| Razoavel || Bom || Excelente || quote(Screenshot) FROM Fichas ORDER BY rowid");
const QString AllSoftware = QStringLiteral(
    "SELECT quote(Nome) || quote(Descreve) || quote(Imagem) FROM Seleccoes ORDER BY rowid");

// The sqlite3 tool run on a file; stopped by its id if it hangs.
struct ToolRun {
    int status = -1;
    QString output;
    QString error;
};

ToolRun sqliteTool(const QString& path, const QString& sql, const QString& folder = {})
{
    QProcess tool;
    if (!folder.isEmpty())
        tool.setWorkingDirectory(folder);
    tool.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), path, sql});
    ToolRun run;
    if (!tool.waitForFinished(20000)) {
        tool.kill();
        tool.waitForFinished(5000);
        return run;
    }
    run.status = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.output = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    run.error = QString::fromUtf8(tool.readAllStandardError()).trimmed();
    return run;
}

// The file an earlier build delivered: its schema (user_version 0, NOCASE
// indexes) and the delivered rows.
QString earlierDelivered()
{
    const QString path = TestSupport::freshFolder() + QStringLiteral("/Agenda.mdb");
    const QString data = QStringLiteral(SITOTECA_SOURCE_DIR "/data");
    const ToolRun made = sqliteTool(path, QStringLiteral(".read '" SITOTECA_SOURCE_DIR "/tests/e2e/earlier-schema.sql'"));
    const ToolRun rows = sqliteTool(path, QStringLiteral(".read rows.sql"), data);
    if (made.status != 0 || rows.status != 0)
        qFatal("cannot make the earlier file: %s %s", qPrintable(made.error), qPrintable(rows.error));
    return path;
}

// A window of its own with a data control on a table, as the two windows have.
struct Control {
    explicit Control(const QString& table, const QString& index)
    {
        data = new DataControl(&window);
        data->setDatabaseName(QStringLiteral("Agenda.mdb"));
        data->setRecordSource(table);
        data->requireIndex(index);
        name = new Label(&window);
        data->bind(name, table == QLatin1String("Fichas") ? QStringLiteral("NomeSite") : QStringLiteral("Nome"));
    }
    QWidget window;
    DataControl* data = nullptr;
    Label* name = nullptr;
};

// Typed as a keyboard of that language would: one key event per letter,
// carrying the letter (QTest::keyClicks takes Latin-1 only).
void typeText(QWidget* box, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

QStringList walk(TableView* view, const QString& field)
{
    QStringList names;
    for (view->MoveFirst(); !view->isEOF(); view->MoveNext())
        names << view->field(field).toString();
    return names;
}

} // namespace

class TestNames : public QObject
{
    Q_OBJECT

private slots:
    void namePairs_data();
    void namePairs();
    void order();
    void keylessRows();
    void upgradeDelivered();
    void upgradeWhileHeld();
    void twoCopiesAtOnce();
    void readOnlyFile();
    void deliveredKeys();
};

void TestNames::namePairs_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("same");
    QTest::newRow("á/Á") << "Água Viva" << "água viva" << true;
    QTest::newRow("ç/Ç") << "Praça da Alegria" << "PRAÇA DA ALEGRIA" << true;
    QTest::newRow("ã/Ã") << "Pão Quente" << "PÃO QUENTE" << true;
    QTest::newRow("õ/Õ") << "Canções de Abril" << "CANÇÕES DE ABRIL" << true;
    QTest::newRow("é/É") << "Céu Nocturno" << "CÉU NOCTURNO" << true;
    QTest::newRow("Ω/ω") << "Ωμέγα Δελτίο" << "ωμέγα δελτίο" << true;
    QTest::newRow("Ж/ж") << "Жёлтый Дом" << "жёлтый дом" << true;
    QTest::newRow("ASCII case") << "Caminhos de Portugal" << "CAMINHOS de portugal" << true;
    QTest::newRow("Σ/ς, final sigma") << "ΟΔΟΣ" << "οδος" << true;
    // A letter whose other case is two letters stays itself.
    QTest::newRow("ß/SS") << "Straße" << "STRASSE" << false;
    QTest::newRow("ﬁ/FI") << "ﬁlmes" << "FILMES" << false;
    QTest::newRow("Agua/Água") << "Água Viva" << "Agua Viva" << false;
    QTest::newRow("é/e") << "Céu Nocturno" << "Ceu Nocturno" << false;
    QTest::newRow("two spaces") << "Água Viva" << "Água  Viva" << false;
    QTest::newRow("leading space") << "Água Viva" << " água viva" << false;
}

// Each pair as a search for the stored card and as a new card of that name.
void TestNames::namePairs()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, same);

    const QString path = AgendaFixture::make({QStringLiteral("Zona Franca"), stored, QStringLiteral("Abrigo")});
    AgendaWindow agenda(path);
    auto* search = agenda.find<TextBox>("TextPesquisaNomeSite");
    typeText(search, typed);
    agenda.click("BotPesquisa");
    QCOMPARE(search->text(), same ? Found : NotFound);
    QCOMPARE(agenda.shown(), same ? stored : QStringLiteral("Abrigo"));

    agenda.click("BotNovo");
    typeText(agenda.find("TextNomeSite"), typed);
    BoxAnswerer boxes({QStringLiteral("OK")});
    agenda.click("BotConfirme");
    QCOMPARE(boxes.titles(), QStringList{same ? "Ficha repetida !" : "Nova ficha criada !"});
    QStringList names = {QStringLiteral("Zona Franca"), stored, QStringLiteral("Abrigo")};
    if (!same)
        names << typed;
    QCOMPARE(agenda.names(), names);
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("PRAGMA integrity_check")), QVariant("ok"));
}

// Accented first letters sit beside their base letters, the plain one
// first; the catalogue's index follows the same rule.
void TestNames::order()
{
    const QString path = AgendaFixture::make(
        {QStringLiteral("Zebra"), QStringLiteral("Óculos"), QStringLiteral("Árvore"), QStringLiteral("asa"),
         QStringLiteral("Ébano"), QStringLiteral("Arvore"), QStringLiteral("Çedilha"), QStringLiteral("Casa"),
         QStringLiteral("Ecrã")},
        {QStringLiteral("Ómega"), QStringLiteral("Kalmo"), QStringLiteral("Ária"), QStringLiteral("Alfa"),
         QStringLiteral("Omega")});
    Database db;
    QVERIFY(db.open(path));
    TableView cards;
    QVERIFY(cards.open(&db, QStringLiteral("Fichas")));
    QVERIFY(cards.setIndex(QStringLiteral("PrimaryKey")));
    QCOMPARE(walk(&cards, QStringLiteral("NomeSite")),
             QStringList({"Arvore", "Árvore", "asa", "Casa", "Çedilha", "Ébano", "Ecrã", "Óculos", "Zebra"}));
    QVERIFY(cards.Seek(QStringLiteral("="), QStringLiteral("ÁRVORE")));
    QVERIFY(!cards.NoMatch());
    QCOMPARE(cards.field(QStringLiteral("NomeSite")).toString(), QStringLiteral("Árvore"));

    TableView software;
    QVERIFY(software.open(&db, QStringLiteral("Seleccoes")));
    QVERIFY(software.setIndex(QStringLiteral("IndNSoft")));
    QCOMPARE(walk(&software, QStringLiteral("Nome")), QStringList({"Alfa", "Ária", "Kalmo", "Omega", "Ómega"}));
    QVERIFY(software.Seek(QStringLiteral("="), QStringLiteral("óMEGA")));
    QCOMPARE(software.field(QStringLiteral("Nome")).toString(), QStringLiteral("Ómega"));
    QVERIFY(software.Seek(QStringLiteral("="), QStringLiteral("ária")));
    QCOMPARE(software.field(QStringLiteral("Nome")).toString(), QStringLiteral("Ária"));
}

// A card another program wrote without its key is shown in its place,
// found, and still counts for the names that a save may not repeat.
void TestNames::keylessRows()
{
    const QString path = AgendaFixture::make({QStringLiteral("Casa"), QStringLiteral("Árvore")});
    const ToolRun insert = sqliteTool(path, QStringLiteral("INSERT INTO Fichas (NomeSite) VALUES ('Bolota'), ('Água Fria')"));
    QCOMPARE(insert.status, 0);
    Database db;
    QVERIFY(db.open(path));
    TableView view;
    QVERIFY(view.open(&db, QStringLiteral("Fichas")));
    QVERIFY(view.setIndex(QStringLiteral("PrimaryKey")));
    QCOMPARE(walk(&view, QStringLiteral("NomeSite")), QStringList({"Água Fria", "Árvore", "Bolota", "Casa"}));
    QVERIFY(view.Seek(QStringLiteral("="), QStringLiteral("ÁGUA FRIA")));
    QCOMPARE(view.field(QStringLiteral("NomeSite")).toString(), QStringLiteral("Água Fria"));

    QVERIFY(view.AddNew());
    QVERIFY(view.setField(QStringLiteral("NomeSite"), QStringLiteral("BOLOTA")));
    QVERIFY(!view.Update());
    QCOMPARE(view.lastErrorCode(), SQLITE_CONSTRAINT_UNIQUE);
    QCOMPARE(view.lastError(), QStringLiteral("já existe outra ficha com «BOLOTA» no campo «NomeSite»"));
    view.CancelUpdate();

    // A new card and a renamed one take their keys and their places.
    QVERIFY(view.AddNew());
    QVERIFY(view.setField(QStringLiteral("NomeSite"), QStringLiteral("Ábaco")));
    QVERIFY(view.Update());
    QVERIFY(view.Seek(QStringLiteral("="), QStringLiteral("casa")));
    QVERIFY(view.setField(QStringLiteral("NomeSite"), QStringLiteral("Zénite")));
    QVERIFY(view.Update());
    QCOMPARE(walk(&view, QStringLiteral("NomeSite")), QStringList({"Ábaco", "Água Fria", "Árvore", "Bolota", "Zénite"}));
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT NomeSite_key FROM Fichas WHERE NomeSite = 'Zénite'")),
             QVariant(TextKey::make(QStringLiteral("zÉnite"))));
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT count(*) FROM Fichas WHERE NomeSite_key IS NULL")),
             QVariant(qint64(2)));
}

// The file an earlier build delivered, with names that the new rule finds
// equal: upgraded in place at the first open, every card kept as it was,
// the user told once which names, and the file still a plain SQLite file.
void TestNames::upgradeDelivered()
{
    const QString path = earlierDelivered();
    AgendaFixture::exec(path, QStringLiteral(
        "INSERT INTO Fichas (NomeSite, EndWeb) VALUES ('Água Viva', 'www.aguaviva.pt'), "
        "('Agua Viva', 'www.semacento.pt'), ('água viva', 'www.minusculas.pt'), ('Жук', 'www.zhuk.ru'), "
        "('жук', NULL);"
        "INSERT INTO Seleccoes (Nome) VALUES ('Ómega'), ('ómega')"));
    const QVariantList cardsBefore = AgendaFixture::column(path, AllCards);
    const QVariantList softwareBefore = AgendaFixture::column(path, AllSoftware);
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("PRAGMA user_version")), QVariant(qint64(0)));

    QDir::setCurrent(QFileInfo(path).absolutePath());
    {
        BoxAnswerer boxes;
        Control cards(QStringLiteral("Fichas"), QStringLiteral("PrimaryKey"));
        QVERIFY(cards.data->open());
        QCOMPARE(boxes.titles(), QStringList{"Nomes iguais"});
        const QString text = boxes.texts().first();
        QVERIFY2(text.contains(QStringLiteral("«Água Viva» e «água viva» (campo «NomeSite» da tabela «Fichas»)"))
                     && text.contains(QStringLiteral("«Жук» e «жук»")) && !text.contains(QStringLiteral("Agua Viva"))
                     && !text.contains(QStringLiteral("Ómega")),
                 qPrintable(text));
        Control software(QStringLiteral("Seleccoes"), QStringLiteral("IndNSoft"));
        QVERIFY(software.data->open());
        QCOMPARE(boxes.titles().size(), 1);

        // The rule holds for later saves; both old names are still found.
        TableView* view = cards.data->Recordset();
        QVERIFY(view->AddNew());
        QVERIFY(view->setField(QStringLiteral("NomeSite"), QStringLiteral("água VIVA")));
        QVERIFY(!view->Update());
        QCOMPARE(view->lastErrorCode() & 0xff, SQLITE_CONSTRAINT);
        view->CancelUpdate();
        QVERIFY(view->setIndex(QStringLiteral("PrimaryKey")));
        QVERIFY(view->Seek(QStringLiteral("="), QStringLiteral("céu NOCTURNO")));
        QCOMPARE(cards.name->text(), QStringLiteral("Céu Nocturno"));
        QVERIFY(view->Seek(QStringLiteral("="), QStringLiteral("ЖУК")));
        QCOMPARE(cards.name->text(), QStringLiteral("Жук"));
        cards.data->close();
        software.data->close();
    }
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("PRAGMA user_version")), QVariant(qint64(1)));
    QCOMPARE(AgendaFixture::column(path, AllCards), cardsBefore);
    QCOMPARE(AgendaFixture::column(path, AllSoftware), softwareBefore);
    QCOMPARE(AgendaFixture::column(path, QStringLiteral(
                 "SELECT NomeSite FROM Fichas WHERE NomeSite_key IS NULL ORDER BY rowid")),
             QVariantList({"água viva", "жук"}));
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT NomeSite_key FROM Fichas WHERE NomeSite = 'Céu Nocturno'")),
             QVariant(TextKey::make(QStringLiteral("Céu Nocturno"))));
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("SELECT count(*) FROM Seleccoes WHERE Nome_key IS NULL")),
             QVariant(qint64(0)));
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));

    // The sqlite3 tool checks the file, writes into it, and meets the
    // uniqueness of the keys.
    const ToolRun check = sqliteTool(path, QStringLiteral("PRAGMA integrity_check"));
    QCOMPARE(check.status, 0);
    QCOMPARE(check.output, QStringLiteral("ok"));
    const ToolRun insert = sqliteTool(path, QStringLiteral("INSERT INTO Fichas (NomeSite) VALUES ('Novo Sítio')"));
    QVERIFY2(insert.status == 0, qPrintable(insert.error));
    const ToolRun twin = sqliteTool(path, QStringLiteral(
        "INSERT INTO Fichas (NomeSite, NomeSite_key) SELECT 'CÉU', NomeSite_key FROM Fichas WHERE NomeSite = 'Céu Nocturno'"));
    QVERIFY(twin.status != 0);
    QVERIFY2(twin.error.contains(QStringLiteral("UNIQUE")), qPrintable(twin.error));

    // Told once: the next open is quiet and finds what the tool wrote.
    BoxAnswerer boxes;
    Control again(QStringLiteral("Fichas"), QStringLiteral("PrimaryKey"));
    QVERIFY(again.data->open());
    QVERIFY(again.data->Recordset()->setIndex(QStringLiteral("PrimaryKey")));
    QVERIFY(again.data->Recordset()->Seek(QStringLiteral("="), QStringLiteral("NOVO SÍTIO")));
    QCOMPARE(again.name->text(), QStringLiteral("Novo Sítio"));
    QVERIFY(boxes.titles().isEmpty());
}

// A file of an earlier build that another program holds for writing all
// through the wait is not used yet: it may be being upgraded. The box says
// the file is busy; a later use, once it is let go, upgrades it silently.
void TestNames::upgradeWhileHeld()
{
    const QString path = earlierDelivered();
    AgendaFixture::exec(path, QStringLiteral("INSERT INTO Fichas (NomeSite) VALUES ('Água Viva')"));
    const QByteArray before = AgendaFixture::bytes(path);
    QDir::setCurrent(QFileInfo(path).absolutePath());

    FileLock holder(path, FileLock::Writes);
    BoxAnswerer boxes;
    Control cards(QStringLiteral("Fichas"), QStringLiteral("PrimaryKey"));
    Control software(QStringLiteral("Seleccoes"), QStringLiteral("IndNSoft"));
    QVERIFY(!cards.data->open());
    QVERIFY(!software.data->open());
    QVERIFY(!cards.data->reopen());
    QCOMPARE(boxes.titles(), QStringList{"Base de dados inacessível"});
    QVERIFY2(boxes.texts().first().contains(QStringLiteral("ocupada por outro programa")),
             qPrintable(boxes.texts().first()));
    holder.release();
    QCOMPARE(AgendaFixture::bytes(path), before);

    QVERIFY(cards.data->reopen());
    QVERIFY(software.data->reopen());
    QCOMPARE(boxes.titles().size(), 1);
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("PRAGMA user_version")), QVariant(qint64(1)));
    QVERIFY(cards.data->Recordset()->setIndex(QStringLiteral("PrimaryKey")));
    QVERIFY(cards.data->Recordset()->Seek(QStringLiteral("="), QStringLiteral("água viva")));
    QCOMPARE(cards.name->text(), QStringLiteral("Água Viva"));
}

// Two copies start at once on a file of an earlier build: the other one
// holds the file to upgrade it past this one's wait, and finishes while
// this one's box is up. What the box said is what this copy then does.
void TestNames::twoCopiesAtOnce()
{
    const QString path = earlierDelivered();
    AgendaFixture::exec(path, QStringLiteral("INSERT INTO Fichas (NomeSite) VALUES ('Água Viva')"));
    QDir::setCurrent(QFileInfo(path).absolutePath());

    FileLock holder(path, FileLock::Writes);
    BoxAnswerer boxes;
    boxes.whileShown = [&] {
        holder.release();
        Database other;
        if (other.open(path))
            other.upgradeKeys();
    };
    Control cards(QStringLiteral("Fichas"), QStringLiteral("PrimaryKey"));
    QVERIFY(cards.data->open() || cards.data->reopen());
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("PRAGMA user_version")), QVariant(qint64(1)));
    const bool saysEarlierRule = boxes.texts().join(QLatin1Char('\n')).contains(QStringLiteral("letras de A a Z"));
    TableView* view = cards.data->Recordset();
    QVERIFY(view->AddNew());
    QVERIFY(view->setField(QStringLiteral("NomeSite"), QStringLiteral("água VIVA")));
    const bool refusedByNewRule = !view->Update();
    view->CancelUpdate();
    QVERIFY2(refusedByNewRule != saysEarlierRule, qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    QCOMPARE(boxes.titles(), QStringList{"Base de dados inacessível"});
}

// A file that can only be read is used as it is, with the rule it was made
// with, and says so once; nothing is written into it.
void TestNames::readOnlyFile()
{
    const QString path = earlierDelivered();
    AgendaFixture::exec(path, QStringLiteral("INSERT INTO Fichas (NomeSite) VALUES ('Água Viva')"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = AgendaFixture::bytes(path);
    QDir::setCurrent(QFileInfo(path).absolutePath());

    BoxAnswerer boxes;
    {
        Control cards(QStringLiteral("Fichas"), QStringLiteral("PrimaryKey"));
        Control software(QStringLiteral("Seleccoes"), QStringLiteral("IndNSoft"));
        QVERIFY(cards.data->open());
        QVERIFY(software.data->open());
        QCOMPARE(boxes.titles(), QStringList{"Base de dados só de leitura"});
        const QString text = boxes.texts().first();
        QVERIFY2(text.contains(QStringLiteral("só permite leitura")) && text.contains(QStringLiteral("letras de A a Z")),
                 qPrintable(text));
        TableView* view = cards.data->Recordset();
        QVERIFY(view->setIndex(QStringLiteral("PrimaryKey")));
        QVERIFY(view->Seek(QStringLiteral("="), QStringLiteral("água viva")));
        QVERIFY(view->NoMatch());
        QVERIFY(view->Seek(QStringLiteral("="), QStringLiteral("Água VIVA")));
        QCOMPARE(cards.name->text(), QStringLiteral("Água Viva"));

        // A change is refused, and the user hears why.
        cards.name->setText(QStringLiteral("Outro Nome"));
        QVERIFY(!view->MoveFirst());
        QCOMPARE(boxes.titles().last(), QStringLiteral("Ficha não gravada"));
        QVERIFY2(boxes.texts().last().contains(QStringLiteral("o ficheiro só permite leitura")),
                 qPrintable(boxes.texts().last()));
        cards.name->setText(QStringLiteral("Água Viva"));
        cards.data->close();
        software.data->close();
    }
    const int seen = boxes.titles().size();
    Control again(QStringLiteral("Fichas"), QStringLiteral("PrimaryKey"));
    QVERIFY(again.data->open());
    QCOMPARE(boxes.titles().size(), seen);
    again.data->close();
    QCOMPARE(AgendaFixture::bytes(path), before);
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
}

// The delivered file is made in the current form, with the program's keys.
void TestNames::deliveredKeys()
{
    const QString path = TestSupport::freshFolder() + QStringLiteral("/Agenda.mdb");
    const ToolRun made = sqliteTool(path, QStringLiteral(".read schema.sql"), QStringLiteral(SITOTECA_SOURCE_DIR "/data"));
    const ToolRun rows = sqliteTool(path, QStringLiteral(".read rows.sql"), QStringLiteral(SITOTECA_SOURCE_DIR "/data"));
    const ToolRun keys = sqliteTool(path, QStringLiteral(".read keys.sql"), QStringLiteral(SITOTECA_SOURCE_DIR "/data"));
    QVERIFY2(made.status == 0 && rows.status == 0 && keys.status == 0, qPrintable(made.error + rows.error + keys.error));
    QCOMPARE(AgendaFixture::value(path, QStringLiteral("PRAGMA user_version")), QVariant(qint64(Database::SchemaVersion)));
    int checked = 0;
    for (const auto& [table, column] : {std::pair{"Fichas", "NomeSite"}, std::pair{"Seleccoes", "Nome"}}) {
        const QVariantList names = AgendaFixture::column(
            path, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(column, table));
        const QVariantList keys = AgendaFixture::column(
            path, QStringLiteral("SELECT %1_key FROM %2 ORDER BY rowid").arg(column, table));
        QCOMPARE(keys.size(), names.size());
        for (int i = 0; i < names.size(); ++i, ++checked)
            QCOMPARE(keys.at(i).toString(), TextKey::make(names.at(i).toString()));
    }
    QCOMPARE(checked, 10);
}

SITOTECA_TEST_MAIN(TestNames)
#include "tst_names.moc"
