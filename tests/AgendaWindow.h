#pragma once

#include "CueRecorder.h"
#include "Sitoteca.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class DataControl;

// The main window on a given "Agenda.mdb" (made current folder first),
// shown and exposed, with the agenda panel opened by a real click on
// BotAgenda. Records every sound cue from the moment before the window
// loads: 10, 11, or 0 for any other sound.
class AgendaWindow : public QObject
{
    Q_OBJECT

public:
    explicit AgendaWindow(const QString& path, bool openPanel = true);
    ~AgendaWindow() override;

    // Null once the window, closed, has been deleted.
    Sitoteca* window() const { return m_window; }
    template <typename T = QWidget>
    T* find(const char* name) const
    {
        return findControl(name) ? qobject_cast<T*>(findControl(name)) : nullptr;
    }

    // A real left click in the middle of the control (picture button,
    // image, arrow "firstButton" ... "lastButton" of Data1).
    void click(const char* name) const;
    void arrow(const char* name) const;
    // Steps separated by "|": an arrow of Data1 (first, previous, next,
    // last), "search:KEY" (typed into the search box, then BotPesquisa),
    // "dblclick" on the search box, or the name of a control to click.
    void perform(const QString& steps) const;
    QString caption() const;
    // TextNomeSite, the name of the card shown.
    QString shown() const;
    // The three marks as "RBE" digits, e.g. "010".
    QString marks() const;
    // The first column of a query on the file, as text.
    QStringList stored(const QString& sql) const;
    QStringList names() const;

    QString path;
    CueRecorder cues;

private:
    QWidget* findControl(const char* name) const;

    QPointer<Sitoteca> m_window;
};

// What the search box shows after BotPesquisa.
inline const QString Found = QStringLiteral("Link - encontrado.");
inline const QString NotFound = QStringLiteral("Link - não encontrado.");

// Replaces the text of a text box or area by typing.
void typeInto(QWidget* box, const QString& text);
