#pragma once

#include "AgendaFixture.h"

#include <QList>
#include <QString>
#include <optional>

// Why the file refuses to store a card, and how a test makes each cause
// real: one list for every layer that stores cards, each suite taking the
// rows it tests.
namespace RefusedStore {

// The title of the box that says a card was not stored, and why.
inline const QString NotStored = QStringLiteral("Ficha não gravada");

enum Cause {
    EmptyName,
    OtherCardsName,
    LockedFile,
    ReadOnlyFile,
    ReadOnlyFolder,
    FullDisk,
    DeletedMeanwhile,
    ChangedMeanwhile,
    ReplacedMeanwhile,
};

struct Kind {
    Cause cause;
    const char* name; // the cause in words, which starts a row's name
    const char* said; // part of the message; %1 the other card's name
    bool onNewCard;   // a card being added meets it too
};

// Every cause, in the order above.
const QList<Kind>& kinds();
bool byName(Cause cause);
// Part of what the message says; `other` is the other card's name as
// typed, for OtherCardsName.
QString said(Cause cause, const QString& other = {});

// A row for each cause a name makes, with the columns "name" (typed over
// the card shown: nothing, or `other`, another card's name in other
// letters) and "because" (what the message says).
void nameRows(const QString& other);

// Makes a cause other than a name real on a file made by
// AgendaFixture::make with the cards "Alfa" and "Beta", in steps around
// the test's own. Whatever it holds ends with release() or its life.
class Situation
{
public:
    // A full disk needs a small file system: the file moves there.
    Situation(Cause cause, const QString& path);
    Situation(const Situation&) = delete;
    Situation& operator=(const Situation&) = delete;

    // Where the file is now.
    QString path() const { return m_path; }
    // Empty while the cause can be made here, else why not: the test skips.
    QString missing() const { return m_missing; }
    // Another program deletes or changes the card "Alfa", or puts a card of
    // its own under its rowid: same name and address, another note.
    void meanwhile();
    // Another program locks the file, the file or its folder is made
    // read-only, or the disk is filled.
    void hold();
    void release();

private:
    Cause m_cause;
    QString m_path;
    QString m_missing;
    std::optional<SmallDisk> m_disk;
    std::optional<FileLock> m_lock;
    std::optional<Immutable> m_frozen;
};

} // namespace RefusedStore
