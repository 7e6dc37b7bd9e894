/*
 * Makes and inspects SQLite files named Agenda.mdb for the test suites, through raw sqlite3
 * connections that are separate from the program's own. Each helper opens a short-lived Connection
 * of its own, and any failure ends the run through qFatal. FileLock, Immutable and SmallDisk are
 * scoped holds: the constructor takes a lock, the immutable attribute or a tmpfs mount, and
 * release() or the destructor gives it back. Immutable and SmallDisk report through held() whether
 * the system allowed the hold, while FileLock stops the run when it cannot lock.
 */
#include "AgendaFixture.h"

#include "TestFolders.h"
#include "TextKey.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <sqlite3.h>

namespace {

// Opens the file for reading and writing, creating it if absent, and closes it when the object
// ends.
struct Connection {
    explicit Connection(const QString& path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK)
            qFatal("cannot open %s", qPrintable(path));
        // Waits up to 2 s for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db, 2000);
    }
    ~Connection() { sqlite3_close(db); }

    void run(const QString& sql)
    {
        char* error = nullptr;
        // sqlite3_exec runs every statement in the text, so the whole schema file goes through one
        // call.
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
            qFatal("SQL failed: %s\n%s", error, qPrintable(sql));
    }

    sqlite3* db = nullptr;
};

QString schema()
{
    // The macro's string is joined to the literal at compile time, so the path is absolute.
    QFile file(QStringLiteral(SITOTECA_SOURCE_DIR "/data/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no schema.sql");
    return QString::fromUtf8(file.readAll());
}

// Doubles embedded quotes before wrapping, e.g. O'Neil becomes 'O''Neil'.
QString literal(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

namespace AgendaFixture {

QString make(const QStringList& cards, const QStringList& software)
{
    const QString path = TestSupport::freshFolder() + QStringLiteral("/Agenda.mdb");
    Connection connection(path);
    connection.run(schema());
    for (const QString& name : cards) {
        const QString slug = name.toLower().remove(QLatin1Char(' '));
        connection.run(QStringLiteral("INSERT INTO Fichas (NomeSite, EndWeb, Email, Assunto, Comentario, "
                                      "NomeSite_key) VALUES (%1, %2, %3, %4, %5, %6)")
                           .arg(literal(name), literal(QStringLiteral("www.%1.pt").arg(slug)),
                                literal(QStringLiteral("geral@%1.pt").arg(slug)),
                                literal(QStringLiteral("Assunto de %1").arg(name)),
                                literal(QStringLiteral("Comentário sobre %1").arg(name)),
                                literal(TextKey::make(name))));
    }
    // Catalogue rows get only a name, a description made from it and its key.
    for (const QString& name : software)
        connection.run(QStringLiteral("INSERT INTO Seleccoes (Nome, Descreve, Nome_key) VALUES (%1, %2, %3)")
                           .arg(literal(name), literal(QStringLiteral("Sobre %1").arg(name)),
                                literal(TextKey::make(name))));
    return path;
}

void exec(const QString& path, const QString& sql)
{
    // A temporary connection, closed again at the end of this statement.
    Connection(path).run(sql);
}

QVariantList column(const QString& path, const QString& sql)
{
    Connection connection(path);
    sqlite3_stmt* statement = nullptr;
    QVariantList values;
    // A length of -1 reads the SQL up to its terminating NUL. Only the first statement is
    // prepared; any that follow are ignored.
    if (sqlite3_prepare_v2(connection.db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        qFatal("cannot prepare %s", qPrintable(sql));
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // Only column 0 is read. Its type is asked for row by row, since SQLite stores a type with
        // each value.
        switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_NULL:
            values << QVariant();
            break;
        case SQLITE_INTEGER:
            values << QVariant(static_cast<qint64>(sqlite3_column_int64(statement, 0)));
            break;
        case SQLITE_BLOB:
            values << QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                                          sqlite3_column_bytes(statement, 0)));
            break;
        // Covers TEXT and FLOAT alike: a float comes back as text through sqlite3_column_text.
        default:
            values << QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
        }
    }
    sqlite3_finalize(statement);
    return values;
}

QVariant value(const QString& path, const QString& sql)
{
    const QVariantList values = column(path, sql);
    // An empty result and a NULL first value both give a null QVariant.
    return values.isEmpty() ? QVariant() : values.first();
}

// SQLite triggers fire once per updated row, so an UPDATE that touches three cards adds three
// lines; a test counts them afterwards.
const QString CountWrites = QStringLiteral(
    "CREATE TABLE Escritas (n INTEGER);"
    "CREATE TRIGGER ContaEscritas AFTER UPDATE ON Fichas BEGIN INSERT INTO Escritas VALUES (1); END;");

QByteArray bytes(const QString& path)
{
    QFile file(path);
    // An unreadable or missing file gives empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace AgendaFixture

FileLock::FileLock(const QString& path, Hold hold)
{
    // Writes takes the reserved lock with BEGIN IMMEDIATE. Everything adds a CREATE TABLE inside
    // an exclusive transaction so that a write is actually under way.
    const char* sql = hold == Writes ? "BEGIN IMMEDIATE" : "BEGIN EXCLUSIVE; CREATE TABLE Bloqueio (x)";
    // Opened without the create flag, so the file must already exist.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("cannot lock %s", qPrintable(path));
    m_held = true;
}

FileLock::~FileLock()
{
    release();
    sqlite3_close(m_db);
}

void FileLock::release()
{
    // The rollback drops Bloqueio and any other change, leaving the file as it was.
    if (m_held)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_held = false;
}

Immutable::Immutable(const QString& path)
    : m_path(path)
{
    // Fails quietly: a nonzero exit, or chattr not starting at all, leaves held() false.
    m_held = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
}

Immutable::~Immutable()
{
    release();
}

void Immutable::release()
{
    // Runs only while held, so the destructor's call after an explicit release does nothing.
    if (m_held && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path}) != 0)
        qFatal("cannot make %s changeable again", qPrintable(m_path));
    m_held = false;
}

SmallDisk::SmallDisk()
    : m_folder(TestSupport::freshFolder())
{
    // The mount covers the fresh folder with its own 1 MiB tmpfs.
    m_held = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                          QStringLiteral("-o"), QStringLiteral("size=1m"),
                                                          QStringLiteral("tmpfs"), m_folder})
        == 0;
}

SmallDisk::~SmallDisk()
{
    if (!m_held)
        return;
    // The folder is left first because AgendaWindow may have made it current; the lazy unmount
    // (-l) detaches it even while still in use.
    if (QDir::currentPath().startsWith(m_folder))
        QDir::setCurrent(QDir::tempPath());
    QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
}

void SmallDisk::fill()
{
    QFile filler(m_folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        qFatal("cannot make a filler in %s", qPrintable(m_folder));
    const QByteArray block(4096, '\0');
    // Flushing after each 4096-byte block pushes Qt's buffer to the file, so running out of space
    // ends the loop at once.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

void SmallDisk::empty()
{
    // Frees the space again while the mount stays in place.
    QFile::remove(m_folder + QStringLiteral("/filler"));
}
