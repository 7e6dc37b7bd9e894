// The table view over generated "Fichas" tables of 10,000 to 1,000,000
// cards: opening, moves, seeks, stores, and the memory the view holds.

#include "Database.h"
#include "TableView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <random>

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

// One generated file per size, made once per run.
QString agenda(qint64 count)
{
    static QTemporaryDir folder;
    static std::map<qint64, QString> made;
    auto found = made.find(count);
    if (found != made.end())
        return found->second;
    const QString path = folder.filePath(QStringLiteral("Agenda-%1.mdb").arg(count));
    QFile(path).open(QIODevice::WriteOnly);
    Database database;
    if (!database.open(path))
        qFatal("cannot open %s: %s", qPrintable(path), qPrintable(database.lastError()));
    for (const QString& statement : schema().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!statement.trimmed().isEmpty() && !database.exec(statement))
            qFatal("schema: %s", qPrintable(database.lastError()));
    }
    const bool ok = database.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?1) "
        "INSERT INTO Fichas (NomeSite, EndWeb, Email, Assunto, Comentario, Bom) "
        "SELECT printf('Site %08d', (i * 7919) % ?1), 'www.site' || i || '.pt', 'geral@site' || i || '.pt', "
        "'Assunto do site ' || i, 'Um comentário curto sobre o site número ' || i || ', para ocupar espaço.', "
        "i % 2 FROM n"), {count});
    if (!ok)
        qFatal("rows: %s", qPrintable(database.lastError()));
    made[count] = path;
    return path;
}

struct Opened {
    explicit Opened(qint64 count)
    {
        if (!database.open(agenda(count)) || !view.open(&database, QStringLiteral("Fichas")))
            qFatal("cannot open the view");
    }
    Database database;
    TableView view;
};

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

void BM_MoveNext(benchmark::State& state)
{
    Opened opened(state.range(0));
    for (auto _ : state) {
        if (!opened.view.MoveNext() || opened.view.isEOF())
            opened.view.MoveFirst();
        benchmark::DoNotOptimize(opened.view.field(Name));
    }
}

void BM_MoveLast(benchmark::State& state)
{
    Opened opened(state.range(0));
    for (auto _ : state)
        opened.view.MoveLast();
}

void BM_SetIndex(benchmark::State& state)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto opened = std::make_unique<Opened>(state.range(0));
        state.ResumeTiming();
        opened->view.setIndex(QStringLiteral("PrimaryKey"));
        bytes = opened->view.stateBytes();
    }
    state.counters["bytes_per_card"] = double(bytes) / double(state.range(0));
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

void BM_DeleteMoveLast(benchmark::State& state)
{
    Opened opened(state.range(0));
    opened.view.MoveLast();
    for (auto _ : state) {
        if (!opened.view.Delete() || !opened.view.MoveLast())
            state.SkipWithError(qPrintable(opened.view.lastError()));
    }
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10000)->Arg(100000)->Arg(1000000);
}

} // namespace

BENCHMARK(BM_Open)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetIndex)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MoveNext)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveLast)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Seek)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordCountPercentAtRandom)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddNewUpdateRefreshMoveLast)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteMoveLast)->Apply(sizes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
