#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3;

// Small "Agenda.mdb" files for the suites, made with the delivered schema,
// and a second connection to look at them the way another program would.
namespace AgendaFixture {

// A fresh folder holding "Agenda.mdb" with the given cards (in this order)
// and catalogue entries; the other fields are made from the name.
QString make(const QStringList& cards, const QStringList& software = {});
// Runs more SQL on a file (a trigger, a dropped index, ...).
void exec(const QString& path, const QString& sql);
// The first column of every row of a query.
QVariantList column(const QString& path, const QString& sql);
QVariant value(const QString& path, const QString& sql);
QByteArray bytes(const QString& path);

// SQL that makes every UPDATE of "Fichas" leave a line in "Escritas".
extern const QString CountWrites;

} // namespace AgendaFixture

// Another program's connection holding a file until release() or the end of
// its life. `Everything`: the write lock with a write under way, so that
// nobody else may even read. `Writes`: the write lock only (BEGIN
// IMMEDIATE), so that others still read but nobody else writes. Whatever
// was written is rolled back.
class FileLock
{
public:
    enum Hold { Everything, Writes };

    explicit FileLock(const QString& path, Hold hold = Everything);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    void release();

private:
    sqlite3* m_db = nullptr;
    bool m_held = false;
};

// A file or folder that nobody may change while this lives: the immutable
// attribute (chattr +i), the one thing that stops root as well, where tests
// run. held() is false where the attribute cannot be set (not root, or a
// file system without it); the test then skips.
class Immutable
{
public:
    explicit Immutable(const QString& path);
    ~Immutable();
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool held() const { return m_held; }
    void release();

private:
    QString m_path;
    bool m_held = false;
};

// A small file system of its own (tmpfs, 1 MiB) on a fresh folder, which a
// test fills up to make the disk full. held() is false where mounting is
// not allowed (not root); the test then skips. Unmounted at the end, after
// the current folder has left it.
class SmallDisk
{
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool held() const { return m_held; }
    QString folder() const { return m_folder; }
    // Writes a filler file until no room is left; empty() removes it.
    void fill();
    void empty();

private:
    QString m_folder;
    bool m_held = false;
};
