// The table view over generated "Fichas" tables of 10,000 to 1,000,000
// cards: opening, moves, seeks, stores, and the memory the view holds,
// each beside the raw SQLite statements it needs, run on the same file in
// the same run ("..._raw", a bare sqlite3 connection, no view).

#include "Database.h"
#include "TableView.h"
#include "TextKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <map>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <vector>

namespace {

const QString Name = QStringLiteral("NomeSite");

// Names are a permutation of the rowids, so the index order differs from
// the table's own order.
QString nameOf(qint64 i, qint64 count)
{
    return QStringLiteral("Site %1").arg((i * 7919) % count, 8, 10, QLatin1Char('0'));
}

QString schema()
{
    QFile file(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../data/schema.sql")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One generated file per size, made once per run. The program keeps each
// name's key beside it; a keyless file holds rows as another program
// writes them (no key), which the view orders and finds by computing keys.
QString agenda(qint64 count, bool keyed = true)
{
    static QTemporaryDir folder;
    static std::map<std::pair<qint64, bool>, QString> made;
    auto found = made.find({count, keyed});
    if (found != made.end())
        return found->second;
    const QString path = folder.filePath(QStringLiteral("Agenda-%1%2.mdb").arg(count).arg(keyed ? "" : "-keyless"));
    QFile(path).open(QIODevice::WriteOnly);
    Database database;
    if (!database.open(path))
        qFatal("cannot open %s: %s", qPrintable(path), qPrintable(database.lastError()));
    for (const QString& statement : schema().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!statement.trimmed().isEmpty() && !database.exec(statement))
            qFatal("schema: %s", qPrintable(database.lastError()));
    }
    const bool ok = database.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?1), "
        "s(i, nome) AS (SELECT i, printf('Site %08d', (i * 7919) % ?1) FROM n) "
        "INSERT INTO Fichas (NomeSite, NomeSite_key, EndWeb, Email, Assunto, Comentario, Bom) "
        "SELECT nome, CASE WHEN ?2 THEN text_key(nome) END, 'www.site' || i || '.pt', 'geral@site' || i || '.pt', "
        "'Assunto do site ' || i, 'Um comentário curto sobre o site número ' || i || ', para ocupar espaço.', "
        "i % 2 FROM s"), {count, keyed});
    if (!ok)
        qFatal("rows: %s", qPrintable(database.lastError()));
    made[{count, keyed}] = path;
    return path;
}

struct Opened {
    explicit Opened(qint64 count, bool keyed = true)
    {
        if (!database.open(agenda(count, keyed)) || !view.open(&database, QStringLiteral("Fichas")))
            qFatal("cannot open the view");
    }
    Database database;
    TableView view;
};

// A bare connection to the same file, as the view's: synchronous=FULL.
struct Raw {
    explicit Raw(qint64 count)
    {
        if (sqlite3_open_v2(qPrintable(agenda(count)), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
            || sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("raw open failed");
    }
    ~Raw()
    {
        for (sqlite3_stmt* statement : statements)
            sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            qFatal("raw prepare: %s", sqlite3_errmsg(db));
        statements.push_back(statement);
        return statement;
    }
    // Runs a statement that writes; an error ends the benchmark's run.
    void write(benchmark::State& state, sqlite3_stmt* statement)
    {
        if (sqlite3_step(statement) != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(statement);
    }
    sqlite3* db = nullptr;
    std::vector<sqlite3_stmt*> statements;
};

// Steps a statement over its rows, touching every column, and resets it.
int readRows(sqlite3_stmt* statement)
{
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int i = 0, n = sqlite3_column_count(statement); i < n; ++i)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, i));
    }
    sqlite3_reset(statement);
    return rows;
}

void readRowids(sqlite3_stmt* statement, std::vector<qint64>* rowids)
{
    rowids->clear();
    while (sqlite3_step(statement) == SQLITE_ROW)
        rowids->push_back(sqlite3_column_int64(statement, 0));
    sqlite3_reset(statement);
}

void BM_Open(benchmark::State& state)
{
    const QString path = agenda(state.range(0));
    qint64 bytes = 0;
    for (auto _ : state) {
        Database database;
        TableView view;
        if (!database.open(path) || !view.open(&database, QStringLiteral("Fichas")))
            state.SkipWithError("open failed");
        bytes = view.stateBytes();
    }
    state.counters["bytes_per_card"] = double(bytes) / double(state.range(0));
}

// Opening: a new connection, and the rowids in the table's order into a
// new list, as the view does (a list kept from one round to the next would
// change how the heap grows and shrinks around SQLite's page cache, which
// costs here more than the reading itself at 10,000 cards).
void BM_Open_raw(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<qint64> rowids;
        Raw raw(state.range(0));
        readRowids(raw.prepare("SELECT rowid FROM Fichas ORDER BY rowid"), &rowids);
    }
}

void BM_Refresh(benchmark::State& state)
{
    Opened opened(state.range(0));
    for (auto _ : state) {
        if (!opened.view.Refresh())
            state.SkipWithError("refresh failed");
    }
    state.counters["bytes_per_card"] = double(opened.view.stateBytes()) / double(state.range(0));
}

// Refresh: the rowids in the table's order, on an open connection.
void BM_Refresh_raw(benchmark::State& state)
{
    Raw raw(state.range(0));
    sqlite3_stmt* read = raw.prepare("SELECT rowid FROM Fichas ORDER BY rowid");
    std::vector<qint64> rowids;
    for (auto _ : state)
        readRowids(read, &rowids);
}

void setIndex(benchmark::State& state, bool keyed)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto opened = std::make_unique<Opened>(state.range(0), keyed);
        state.ResumeTiming();
        if (!opened->view.setIndex(QStringLiteral("PrimaryKey")))
            state.SkipWithError("setIndex failed");
        bytes = opened->view.stateBytes();
    }
    state.counters["bytes_per_card"] = double(bytes) / double(state.range(0));
}

void BM_SetIndex(benchmark::State& state)
{
    setIndex(state, true);
}

// The rowids in the index's order, read from the index, on a connection
// that has just read the rowids in table order, as the view's has.
void BM_SetIndex_raw(benchmark::State& state)
{
    std::vector<qint64> rowids;
    for (auto _ : state) {
        state.PauseTiming();
        auto raw = std::make_unique<Raw>(state.range(0));
        readRowids(raw->prepare("SELECT rowid FROM Fichas ORDER BY rowid"), &rowids);
        state.ResumeTiming();
        readRowids(raw->prepare("SELECT rowid FROM Fichas ORDER BY NomeSite_key, rowid"), &rowids);
    }
}

// Rows written by another program without their keys.
void BM_SetIndexKeyless(benchmark::State& state)
{
    setIndex(state, false);
}

void BM_MoveNext(benchmark::State& state)
{
    Opened opened(state.range(0));
    for (auto _ : state) {
        if (!opened.view.MoveNext() || opened.view.isEOF())
            opened.view.MoveFirst();
        benchmark::DoNotOptimize(opened.view.field(Name));
    }
}

// MoveNext, MoveLast, setBookmark: one record by its rowid.
void BM_MoveNext_raw(benchmark::State& state)
{
    const qint64 count = state.range(0);
    Raw raw(count);
    sqlite3_stmt* fetch = raw.prepare("SELECT * FROM Fichas WHERE rowid = ?1");
    qint64 rowid = 0;
    for (auto _ : state) {
        rowid = rowid % count + 1;
        sqlite3_bind_int64(fetch, 1, rowid);
        if (readRows(fetch) != 1)
            state.SkipWithError("no row");
    }
}

void BM_MoveLast(benchmark::State& state)
{
    Opened opened(state.range(0));
    for (auto _ : state)
        opened.view.MoveLast();
}

void BM_Seek(benchmark::State& state)
{
    const qint64 count = state.range(0);
    Opened opened(count);
    opened.view.setIndex(QStringLiteral("PrimaryKey"));
    std::mt19937_64 random(42);
    for (auto _ : state) {
        const QString key = nameOf(qint64(random() % quint64(count)), count).toLower();
        if (!opened.view.Seek(QStringLiteral("="), key) || opened.view.NoMatch())
            state.SkipWithError("seek missed");
    }
}

// One indexed lookup by the key, reading the record found; the key is
// made from the text as the view makes it.
void BM_Seek_raw(benchmark::State& state)
{
    const qint64 count = state.range(0);
    Raw raw(count);
    sqlite3_stmt* seek = raw.prepare("SELECT * FROM Fichas WHERE NomeSite_key = ?1");
    std::mt19937_64 random(42);
    for (auto _ : state) {
        const QByteArray key = TextKey::make(nameOf(qint64(random() % quint64(count)), count).toLower()).toUtf8();
        sqlite3_bind_text(seek, 1, key.constData(), int(key.size()), SQLITE_STATIC);
        if (readRows(seek) != 1)
            state.SkipWithError("seek missed");
    }
}

void BM_RecordCountPercentAtRandom(benchmark::State& state)
{
    const qint64 count = state.range(0);
    Opened opened(count);
    std::mt19937_64 random(7);
    for (auto _ : state) {
        opened.view.setBookmark(1 + qint64(random() % quint64(count)));
        benchmark::DoNotOptimize(opened.view.RecordCount());
        benchmark::DoNotOptimize(opened.view.PercentPosition());
    }
}

void BM_RecordCountPercentAtRandom_raw(benchmark::State& state)
{
    const qint64 count = state.range(0);
    Raw raw(count);
    sqlite3_stmt* fetch = raw.prepare("SELECT * FROM Fichas WHERE rowid = ?1");
    std::mt19937_64 random(7);
    for (auto _ : state) {
        sqlite3_bind_int64(fetch, 1, 1 + qint64(random() % quint64(count)));
        readRows(fetch);
    }
}

void BM_AddNewUpdateRefreshMoveLast(benchmark::State& state)
{
    Opened opened(state.range(0));
    static qint64 added = 0; // the library may run this more than once per size
    for (auto _ : state) {
        opened.view.AddNew();
        opened.view.setField(Name, QStringLiteral("Novo %1").arg(++added));
        if (!opened.view.Update() || !opened.view.Refresh() || !opened.view.MoveLast())
            state.SkipWithError(qPrintable(opened.view.lastError()));
    }
}

// The insert with its key, the rowids read again, the last record read.
void BM_AddNewUpdateRefreshMoveLast_raw(benchmark::State& state)
{
    Raw raw(state.range(0));
    sqlite3_stmt* insert = raw.prepare("INSERT INTO Fichas (NomeSite, NomeSite_key) VALUES (?1, ?2)");
    sqlite3_stmt* read = raw.prepare("SELECT rowid FROM Fichas ORDER BY rowid");
    sqlite3_stmt* fetch = raw.prepare("SELECT * FROM Fichas WHERE rowid = ?1");
    static qint64 added = 0;
    std::vector<qint64> rowids;
    for (auto _ : state) {
        const QByteArray name = QStringLiteral("Cru %1").arg(++added).toUtf8();
        const QByteArray key = TextKey::make(QString::fromUtf8(name)).toUtf8();
        sqlite3_bind_text(insert, 1, name.constData(), int(name.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, key.constData(), int(key.size()), SQLITE_STATIC);
        raw.write(state, insert);
        readRowids(read, &rowids);
        sqlite3_bind_int64(fetch, 1, rowids.back());
        readRows(fetch);
    }
}

void BM_DeleteMoveLast(benchmark::State& state)
{
    Opened opened(state.range(0));
    opened.view.MoveLast();
    for (auto _ : state) {
        if (!opened.view.Delete() || !opened.view.MoveLast())
            state.SkipWithError(qPrintable(opened.view.lastError()));
    }
}

void BM_DeleteMoveLast_raw(benchmark::State& state)
{
    Raw raw(state.range(0));
    sqlite3_stmt* last = raw.prepare("SELECT max(rowid) FROM Fichas");
    sqlite3_stmt* remove = raw.prepare("DELETE FROM Fichas WHERE rowid = ?1");
    sqlite3_stmt* fetch = raw.prepare("SELECT * FROM Fichas WHERE rowid = ?1");
    sqlite3_step(last);
    qint64 rowid = sqlite3_column_int64(last, 0);
    sqlite3_reset(last);
    for (auto _ : state) {
        sqlite3_bind_int64(remove, 1, rowid--);
        raw.write(state, remove);
        sqlite3_bind_int64(fetch, 1, rowid);
        readRows(fetch);
    }
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10000)->Arg(100000)->Arg(1000000);
}

} // namespace

BENCHMARK(BM_Open)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_raw)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refresh)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refresh_raw)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetIndex)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SetIndex_raw)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetIndexKeyless)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MoveNext)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveNext_raw)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveLast)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Seek)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Seek_raw)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordCountPercentAtRandom)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordCountPercentAtRandom_raw)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddNewUpdateRefreshMoveLast)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddNewUpdateRefreshMoveLast_raw)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteMoveLast)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteMoveLast_raw)->Apply(sizes)->Unit(benchmark::kMicrosecond);

// The heap is not given back to the system between rounds: each round
// opens a new connection, and whether glibc trims the freed page cache and
// faults it in again (costly on this virtual machine) otherwise depends on
// what else lies on the heap, swaying an open of 10,000 cards from 3 to
// 20 ms on either side.
int main(int argc, char** argv)
{
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
