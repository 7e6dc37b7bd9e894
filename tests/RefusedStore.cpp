/*
 * Lists the causes for a refused card store and makes each one real for a test. kinds() holds one
 * Kind per Cause; said() and nameRows() read it to build expected message fragments and data rows.
 * A Situation is built on a test's file. hold() then makes a file-level cause real before the
 * store, meanwhile() changes the card behind the form's back, and release() or the Situation's end
 * undoes the hold. missing() gives a reason to skip when the machine cannot make the cause.
 */
#include "RefusedStore.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace RefusedStore {

const QList<Kind>& kinds()
{
    // Read by Cause through at(), so the entries must keep the enum's order: said(OtherCardsName)
    // reads entry 1. The three meanwhile causes are the ones marked false for a new card.
    static const QList<Kind> all{
        {EmptyName, "empty name", "o campo «NomeSite» não pode ficar vazio", true},
        {OtherCardsName, "another card's name in other letters", "já existe outra ficha com «%1» no campo «NomeSite»",
         true},
        {LockedFile, "locked file", "ocupada por outro programa", true},
        {ReadOnlyFile, "read-only file", "o ficheiro só permite leitura", true},
        {ReadOnlyFolder, "read-only folder", "só permite leitura, e a base de dados precisa de criar nela", true},
        {FullDisk, "full disk", "o disco está cheio", true},
        {DeletedMeanwhile, "card deleted meanwhile", "outro programa apagou-a", false},
        {ChangedMeanwhile, "card changed meanwhile", "outro programa alterou esta ficha, ou pôs outra no lugar dela, depois de ela ser mostrada",
         false},
        {ReplacedMeanwhile, "card replaced meanwhile",
         "outro programa alterou esta ficha, ou pôs outra no lugar dela, depois de ela ser mostrada", false},
    };
    return all;
}

bool byName(Cause cause)
{
    return cause == EmptyName || cause == OtherCardsName;
}

QString said(Cause cause, const QString& other)
{
    // With other "Beta", OtherCardsName's text comes back with «Beta» where %1 was; a text without
    // %1 comes back unchanged, and other is then ignored.
    QString text = QString::fromUtf8(kinds().at(cause).said);
    return text.replace(QLatin1String("%1"), other);
}

void nameRows(const QString& other)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("because");
    QTest::newRow(kinds().at(EmptyName).name) << QString() << said(EmptyName);
    QTest::newRow(kinds().at(OtherCardsName).name) << other << said(OtherCardsName, other);
}

Situation::Situation(Cause cause, const QString& path)
    : m_cause(cause)
    , m_path(path)
{
    // Only FullDisk prepares anything here; every other cause acts later, in hold() or
    // meanwhile().
    if (cause != FullDisk)
        return;
    m_disk.emplace();
    // Without the small file system, the path stays where it was and missing() tells the test to
    // skip.
    if (!m_disk->held()) {
        m_missing = QStringLiteral("mounting a small file system needs root");
        return;
    }
    // The test's file is copied onto the small disk and path() now names the copy; a failed copy
    // ends the whole run.
    m_path = m_disk->folder() + QStringLiteral("/Agenda.mdb");
    if (!QFile::copy(path, m_path))
        qFatal("cannot copy %s to the small disk", qPrintable(path));
}

void Situation::meanwhile()
{
    // Each branch edits the file through its own AgendaFixture call, outside the form's view; any
    // other cause does nothing here.
    if (m_cause == DeletedMeanwhile)
        AgendaFixture::exec(m_path, QStringLiteral("DELETE FROM Fichas WHERE NomeSite = 'Alfa'"));
    else if (m_cause == ChangedMeanwhile)
        AgendaFixture::exec(m_path, QStringLiteral("UPDATE Fichas SET EndWeb = 'www.outro.pt' WHERE NomeSite = 'Alfa'"));
    else if (m_cause == ReplacedMeanwhile)
        AgendaFixture::exec(m_path, QStringLiteral("DELETE FROM Fichas WHERE rowid = 1; "
                                                   "INSERT INTO Fichas (rowid, NomeSite, EndWeb, Comentario) "
                                                   "VALUES (1, 'Alfa', 'www.alfa.pt', 'Ficha de outro programa')"));
}

void Situation::hold()
{
    // FullDisk fills the disk only if it was mounted; when it was not, missing() was set at
    // construction.
    if (m_cause == LockedFile)
        m_lock.emplace(m_path);
    else if (m_cause == ReadOnlyFile)
        m_frozen.emplace(m_path);
    else if (m_cause == ReadOnlyFolder)
        m_frozen.emplace(QFileInfo(m_path).absolutePath());
    else if (m_disk && m_disk->held())
        m_disk->fill();
    // Immutability that could not be set becomes a reason to skip.
    if (m_frozen && !m_frozen->held())
        m_missing = QStringLiteral("chattr +i is not available here");
}

void Situation::release()
{
    // Resetting the optionals ends the lock and the read-only hold; the disk is emptied rather
    // than reset.
    m_lock.reset();
    m_frozen.reset();
    if (m_disk && m_disk->held())
        m_disk->empty();
}

} // namespace RefusedStore
