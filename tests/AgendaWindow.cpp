/*
 * Drives the real Sitoteca main window for the tests. The constructor enters the agenda file's
 * folder, shows the window, waits until it is exposed and, if asked, clicks BotAgenda. Controls
 * are found by object name, and clicks and keys go through QTest so that the window's own handlers
 * run. The reading methods return what the controls show or what the file holds, queried through
 * AgendaFixture's separate connection.
 */
#include "AgendaWindow.h"

#include "AgendaFixture.h"
#include "CheckBox.h"
#include "DataControl.h"
#include "Sitoteca.h"
#include "TextArea.h"
#include "TextBox.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTest>
#include <QToolButton>

AgendaWindow::AgendaWindow(const QString& path, bool openPanel)
    : path(path)
{
    // The current folder changes before the window is made, so everything from its construction on
    // runs in the file's folder.
    if (!QDir::setCurrent(QFileInfo(path).absolutePath()))
        qFatal("cannot enter the folder of %s", qPrintable(path));
    // Deleted on close, as the program's main window is.
    m_window = new Sitoteca;
    // With WA_DeleteOnClose a close deletes the window, and the QPointer then reads null.
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        qFatal("the main window was never exposed");
    if (openPanel)
        click("BotAgenda");
}

AgendaWindow::~AgendaWindow()
{
    // data() is null once the window has deleted itself, and deleting null does nothing.
    delete m_window.data();
}

QWidget* AgendaWindow::findControl(const char* name) const
{
    if (!m_window)
        return nullptr;
    // Checked separately because findChild searches only the window's descendants.
    if (m_window->objectName() == QLatin1String(name))
        return m_window;
    // The search is recursive; with duplicate names, the first match found is returned.
    return m_window->findChild<QWidget*>(QLatin1String(name));
}

void AgendaWindow::click(const char* name) const
{
    QWidget* control = findControl(name);
    if (!control)
        qFatal("no control %s", name);
    QTest::mouseClick(control, Qt::LeftButton);
}

void AgendaWindow::arrow(const char* name) const
{
    // The arrows are QToolButton children of Data1, found by object name.
    auto* arrow = find<DataControl>("Data1")->findChild<QToolButton*>(QLatin1String(name));
    if (!arrow)
        qFatal("no arrow %s", name);
    QTest::mouseClick(arrow, Qt::LeftButton);
}

void AgendaWindow::perform(const QString& steps) const
{
    static const QHash<QString, const char*> arrows = {
        {"first", "firstButton"}, {"previous", "previousButton"}, {"next", "nextButton"}, {"last", "lastButton"}};
    auto* search = find<TextBox>("TextPesquisaNomeSite");
    // Empty parts are skipped, so "first||next" acts as "first|next".
    for (const QString& step : steps.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        if (arrows.contains(step)) {
            arrow(arrows.value(step));
        } else if (step.startsWith(QLatin1String("search:"))) {
            // Select-all and Delete empty the box first. mid(7) drops "search:", so "search:casa"
            // types "casa".
            search->selectAll();
            QTest::keyClick(search, Qt::Key_Delete);
            QTest::keyClicks(search, step.mid(7));
            click("BotPesquisa");
        } else if (step == QLatin1String("dblclick")) {
            QTest::mouseDClick(search, Qt::LeftButton);
        } else {
            // Any other step is taken as a control's object name.
            click(step.toLatin1().constData());
        }
    }
}

QString AgendaWindow::caption() const
{
    return find<DataControl>("Data1")->caption();
}

QString AgendaWindow::shown() const
{
    return find<TextBox>("TextNomeSite")->text();
}

QString AgendaWindow::marks() const
{
    QString digits;
    for (const char* name : {"CheckRazoavel", "CheckBom", "CheckExcelente"})
        digits += QString::number(find<CheckBox>(name)->value());
    return digits;
}

QStringList AgendaWindow::stored(const QString& sql) const
{
    QStringList values;
    for (const QVariant& value : AgendaFixture::column(path, sql))
        values << value.toString();
    return values;
}

QStringList AgendaWindow::names() const
{
    // make() inserts the cards in the order given, so rowid order matches that list for its rows.
    return stored(QStringLiteral("SELECT NomeSite FROM Fichas ORDER BY rowid"));
}

void typeInto(QWidget* box, const QString& text)
{
    // Selecting everything first makes the typed keys replace the old text; any other widget gets
    // the text typed at its cursor.
    if (auto* line = qobject_cast<TextBox*>(box))
        line->selectAll();
    else if (auto* area = qobject_cast<TextArea*>(box))
        area->selectAll();
    QTest::keyClicks(box, text);
}
