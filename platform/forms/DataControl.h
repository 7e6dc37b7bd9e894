#pragma once

#include "TableView.h"

#include <QList>
#include <QMetaProperty>
#include <QPointer>
#include <QWidget>
#include <memory>

class DatabaseFile;
class QLabel;
class QToolButton;

// The data control: a bar with arrows to the first, previous, next and last
// record around its caption, over a table view of one table of a database
// file. Bound controls show the current record through their user property
// (the one Qt marks USER, as QLineEdit's text); their changes are written
// into it before the view leaves it. The file's own life (opening, checks,
// upgrade, tries again) is its DatabaseFile's.
class DataControl : public QWidget
{
    Q_OBJECT

public:
    explicit DataControl(QWidget* parent = nullptr);
    ~DataControl() override;

    // A name without a folder is looked up in the current folder at open().
    void setDatabaseName(const QString& name);
    QString databaseName() const;
    void setRecordSource(const QString& table);
    QString recordSource() const;
    // 0: the previous (next) arrow stops at the first (last) record.
    // 1: it moves on to BOF (EOF) and is then disabled.
    void setBOFAction(int action);
    int BOFAction() const { return m_bofAction; }
    void setEOFAction(int action);
    int EOFAction() const { return m_eofAction; }
    void setCaption(const QString& caption);
    QString caption() const;
    void setBackColor(quint32 bgr);
    void setForeColor(quint32 bgr);
    void setFlat(bool flat);

    // A control showing a field through its user property: a TextBox,
    // TextArea or Label (text), CheckBox (0 or 1), Image (a picture, stored
    // as PNG), or any control with a user property of a type the field's
    // value converts to. False for a control without one. Bound while the
    // view is open, it shows the current record at once.
    bool bind(QWidget* control, const QString& field);
    // An index the window relies on: its absence is reported at open().
    void requireIndex(const QString& name);

    // Opens the view on its first record. On failure one message box names
    // the file and what is wrong, unless that cause was told already; the
    // control then shows no record.
    bool open();
    // At each use of the window: a view that is not open tries the file
    // again, with no box unless the cause changed. True when the view is
    // open.
    bool reopen();
    // For what the user asks that needs the file: as reopen(), and when
    // the view stays closed one box names the cause.
    bool requireOpen();
    // Before the window closes: stores what is pending; when the file
    // refuses it, asks whether to close anyway. False: the user keeps the
    // window, with the card and its edits. With nobody there to answer
    // (Form::unattended()) nothing is asked: the card and the cause go to
    // standard error, and the window closes.
    bool storeBeforeClose();
    // Stores what is pending (saying so when it cannot) and closes.
    void close();
    bool isOpen() const;

    // Always a valid object; while closed every operation fails harmlessly.
    TableView* Recordset() const { return m_view; }
    // Reads the table again on its first record, after storing the changes
    // of the card shown; a new record not yet stored is dropped.
    bool Refresh();
    // Stores the bound controls' values in the current record (the new one
    // after AddNew); false with lastError() when the database refuses.
    bool UpdateRecord();
    int lastErrorCode() const;
    QString lastError() const;

signals:
    void Reposition();

private:
    struct Binding {
        QPointer<QWidget> control;
        QMetaProperty value;
        QString field;
        // What the control held once set, so a value the control itself
        // rewrote (line ends in a text box) counts as unchanged until the
        // user edits.
        QVariant shown;
    };

    QToolButton* makeArrow(const QString& name, bool towardsStart, bool toEnd);
    bool arrowReady();
    bool arrowStops(bool (TableView::*move)()) const;
    void arrowMove(bool (TableView::*move)());
    void positionChanged();
    void collectChanges();
    void leaveRefused(TableView::Error cause);
    void updateArrows();
    bool storeAtClose(bool ask);
    void reportNotStored(bool adding, const QString& reason) const;
    void showStored();

    void show(Binding& binding, const QVariant& value);
    bool changed(const Binding& binding) const;
    QVariant valueOf(const Binding& binding) const;

    int m_bofAction = 0;
    int m_eofAction = 0;
    QList<Binding> m_bindings;

    TableView* m_view = nullptr;
    std::unique_ptr<DatabaseFile> m_file;
    bool m_closing = false;
    bool m_settledForClose = false;
    // A failed UpdateRecord has told its caller; a refused leave by code
    // before the next event is not told again.
    bool m_refusalTrapped = false;

    QToolButton* m_first = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_last = nullptr;
    QLabel* m_caption = nullptr;
};
