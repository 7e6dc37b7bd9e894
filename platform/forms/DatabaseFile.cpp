#include "DatabaseFile.h"

#include "Database.h"
#include "MsgBox.h"
#include "TableView.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <sqlite3.h>

namespace {

const QString OpenFailedTitle = QStringLiteral("Base de dados inacessível");
const QString EqualNamesTitle = QStringLiteral("Nomes iguais");
const QString NotUpgradedTitle = QStringLiteral("Base de dados não actualizada");
const QString ReadOnlyTitle = QStringLiteral("Base de dados só de leitura");

// Files only read, or whose upgrade could not be written: told once while
// the program runs.
QSet<QString>& toldNotUpgraded()
{
    static QSet<QString> paths;
    return paths;
}

// What has been told of each file that could not be used, by every window
// that opens it; forgotten once the file is in use again.
QHash<QString, QSet<QString>>& toldFailures()
{
    static QHash<QString, QSet<QString>> causes;
    return causes;
}

} // namespace

DatabaseFile::DatabaseFile(TableView* view)
    : m_view(view)
    , m_db(std::make_unique<Database>())
{
}

DatabaseFile::~DatabaseFile()
{
    // The view and its statements go before the connection they belong to.
    m_view->close();
}

bool DatabaseFile::open()
{
    close();
    const QString path = QDir::current().absoluteFilePath(m_name);
    if (!m_db->open(path))
        return failed(m_db->lastError(), m_db->lastCode());
    const QString missing = checkSchema();
    if (!missing.isEmpty())
        return failed(missing, m_db->lastCode());
    if (!upgrade())
        return failed(m_db->lastError(), m_db->lastCode());
    if (!m_view->open(m_db.get(), m_table))
        return failed(m_view->lastError(), m_view->lastErrorCode());
    toldFailures().remove(path);
    return true;
}

bool DatabaseFile::require()
{
    if (isOpen() || open())
        return true;
    if (!m_toldNow)
        report();
    return false;
}

void DatabaseFile::close()
{
    m_busy = false;
    m_failure.clear();
    m_toldNow = false;
    m_view->close();
    m_db->close();
}

bool DatabaseFile::isOpen() const
{
    return m_view->isOpen();
}

// The file is closed again; the cause is told unless it was already.
bool DatabaseFile::failed(const QString& reason, int code)
{
    m_busy = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
    m_view->close();
    m_db->close();
    const QString path = QDir::current().absoluteFilePath(m_name);
    m_failure = QStringLiteral("Não é possível usar a base de dados «%1»: %2.\n\nFicheiro: %3").arg(m_name, reason, path);
    QSet<QString>& told = toldFailures()[path];
    m_toldNow = !told.contains(m_failure);
    if (m_toldNow) {
        told.insert(m_failure);
        report();
    }
    return false;
}

void DatabaseFile::report()
{
    MsgBox(m_failure, MsgBoxStyle::Critical, OpenFailedTitle);
}

// What the window relies on, checked before the first record is shown.
QString DatabaseFile::checkSchema()
{
    m_db->clearError();
    QString table;
    if (!m_db->hasTable(m_table, &table))
        return m_db->lastCode() ? m_db->lastError() : QStringLiteral("falta a tabela «%1»").arg(m_table);
    const QStringList columns = m_db->columns(table);
    for (const QString& field : std::as_const(m_fields)) {
        if (!columns.contains(field, Qt::CaseInsensitive))
            return QStringLiteral("falta o campo «%1» na tabela «%2»").arg(field, m_table);
    }
    for (const QString& index : std::as_const(m_indexes)) {
        if (m_db->indexTable(index).compare(table, Qt::CaseInsensitive) != 0)
            return m_db->lastCode() ? m_db->lastError()
                                    : QStringLiteral("falta o índice «%1» da tabela «%2»").arg(index, m_table);
    }
    return m_db->lastCode() ? m_db->lastError() : QString();
}

// A file of an earlier build is brought to the current form at its first
// open; one that cannot be written is used as it is. False when the file
// cannot be read, or when another program held it all through the wait to
// upgrade it: what it holds then is known only at the next try.
bool DatabaseFile::upgrade()
{
    const Database::KeyUpgrade done = m_db->upgradeKeys();
    if (done.outcome == Database::Upgrade::Failed || done.outcome == Database::Upgrade::Busy)
        return false;
    if (done.outcome == Database::Upgrade::Upgraded && !done.collisions.isEmpty())
        reportEqualNames(done.collisions);
    const bool earlierRule = done.outcome == Database::Upgrade::NotWritten;
    const bool readOnly = m_db->isReadOnly();
    if ((!earlierRule && !readOnly) || toldNotUpgraded().contains(m_db->path()))
        return true;
    toldNotUpgraded().insert(m_db->path());
    QString prompt = readOnly ? QStringLiteral("A base de dados «%1» só permite leitura: as fichas podem ser vistas "
                                               "e procuradas, mas nada do que se mudar nelas é gravado.")
                                    .arg(m_name)
                              : QStringLiteral("Não foi possível actualizar a base de dados «%1»: %2.")
                                    .arg(m_name, m_db->lastError());
    if (earlierRule)
        prompt += QStringLiteral("\n\nÉ usada como está: nela os nomes só se comparam sem distinguir maiúsculas "
                                 "de minúsculas nas letras de A a Z.");
    if (earlierRule && !readOnly)
        prompt += QStringLiteral(" Será actualizada quando o ficheiro puder ser escrito.");
    MsgBox(prompt, MsgBoxStyle::Exclamation, readOnly ? ReadOnlyTitle : NotUpgradedTitle);
    return true;
}

void DatabaseFile::reportEqualNames(const QList<QStringList>& collisions)
{
    QStringList lines;
    for (const QStringList& group : collisions) {
        QStringList names;
        for (const QString& name : group.mid(2))
            names << QStringLiteral("«%1»").arg(name);
        const QString last = names.takeLast();
        lines << QStringLiteral("%1 e %2 (campo «%3» da tabela «%4»)")
                     .arg(names.join(QLatin1String(", ")), last, group.at(1), group.at(0));
    }
    MsgBox(QStringLiteral("A base de dados «%1» foi actualizada: os nomes passam a comparar-se sem distinguir "
                          "maiúsculas de minúsculas em todas as letras, acentuadas incluídas.\n\n"
                          "Estes nomes ficaram iguais e foram todos guardados como estavam:\n%2\n\n"
                          "Um novo nome igual a um destes já não é aceite.")
               .arg(m_name, lines.join(QLatin1Char('\n'))),
           MsgBoxStyle::Information, EqualNamesTitle);
}
