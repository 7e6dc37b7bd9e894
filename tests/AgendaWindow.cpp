#include "AgendaWindow.h"

#include "AgendaFixture.h"
#include "CheckBox.h"
#include "DataControl.h"
#include "Sitoteca.h"
#include "TextBox.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>

AgendaWindow::AgendaWindow(const QString& path, bool openPanel)
    : path(path)
{
    if (!QDir::setCurrent(QFileInfo(path).absolutePath()))
        qFatal("cannot enter the folder of %s", qPrintable(path));
    m_window = std::make_unique<Sitoteca>();
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qFatal("the main window was never exposed");
    if (openPanel)
        click("BotAgenda");
}

AgendaWindow::~AgendaWindow() = default;

QWidget* AgendaWindow::findControl(const char* name) const
{
    if (m_window->objectName() == QLatin1String(name))
        return m_window.get();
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
    auto* arrow = find<DataControl>("Data1")->findChild<QToolButton*>(QLatin1String(name));
    if (!arrow)
        qFatal("no arrow %s", name);
    QTest::mouseClick(arrow, Qt::LeftButton);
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
    return stored(QStringLiteral("SELECT NomeSite FROM Fichas ORDER BY rowid"));
}
