#include "Form.h"

#include "Forms.h"
#include "PictureBox.h"

#include <QCloseEvent>
#include <QMouseEvent>

Form::Form(const char* name, Qt::WindowFlags flags, QWidget* parent)
    : QWidget(parent, flags)
{
    setObjectName(QLatin1String(name));
    // Qt lets no tool window keep the program running; ours do, and the
    // program ends when its last window closes.
    setAttribute(Qt::WA_QuitOnClose);
    // The window's own MouseMove comes without a button held.
    setMouseTracking(true);
}

Form::~Form() = default;

void Form::load()
{
    if (m_state != State::Created)
        return;
    m_state = State::Loaded;
    const Running running(this);
    Form_Load();
}

bool Form::unload()
{
    if (!isUnloading())
        close();
    return isUnloading();
}

bool Form::stopped() const
{
    return isUnloading() || Forms::ending();
}

namespace {
bool nobodyThere = false;
}

void Form::setUnattended(bool unattended)
{
    nobodyThere = unattended;
}

bool Form::unattended()
{
    return nobodyThere;
}

void Form::bringForward()
{
    show();
    raise();
    activateWindow();
}

void Form::place(QWidget* control, int left, int top, int width, int height)
{
    if (auto* box = qobject_cast<PictureBox*>(control->parentWidget()))
        box->place(control, left, top, width, height);
    else
        Forms::place(control, left, top, width, height);
}

void Form::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (isUnloading())
        return;
    if (!canUnload()) {
        event->ignore();
        return;
    }
    m_state = State::Unloading;
    Form_Unload();
    if (m_running == 0) {
        finishUnload();
        return;
    }
    // Destroyed once the handlers on the stack have returned.
    m_deleteWhenDone = testAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Form::finishUnload()
{
    m_state = State::Unloaded;
    closeDown();
}

// A control on no window of the program has no window to keep: only the
// program's end stops its handler.
Form::Running::Running(QWidget* control)
    : m_form(qobject_cast<Form*>(control->window()))
{
    if (m_form)
        ++m_form->m_running;
}

Form::Running::~Running()
{
    if (!m_form || --m_form->m_running > 0 || m_form->m_state != State::Unloading)
        return;
    m_form->finishUnload();
    if (m_form->m_deleteWhenDone)
        m_form->deleteLater();
}

bool Form::Running::stopped() const
{
    return m_form ? m_form->stopped() : Forms::ending();
}

void Form::mouseMoveEvent(QMouseEvent* event)
{
    if (!childAt(event->position().toPoint()))
        Form_MouseMove();
}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rect().contains(at) && !childAt(at))
        Form_Click();
}
