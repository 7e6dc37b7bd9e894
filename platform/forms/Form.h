#pragma once

#include <QPointer>
#include <QWidget>

// A window of the program, and the rules every window follows:
// - loaded once (Form_Load), shown modeless in front; one instance per class
//   when shown through Show<W>();
// - unloaded once (Form_Unload): asked again during or after its unload, it
//   does nothing and the asking handler goes on;
// - a handler that lets waiting events run (a cue) holds a Running for its
//   whole run: unloaded meanwhile, the window is hidden at once and
//   destroyed only when the last such handler has returned, and the
//   handler asks its Running whether it may go on;
// - a tool window keeps the program running like any other window;
// - only the bare background raises the window's own MouseMove and Click.
class Form : public QWidget
{
    Q_OBJECT

public:
    ~Form() override;

    // Shows the one window of class W: loads it first when none is loaded,
    // only brings it to the front when it is. Null when it was unloaded
    // while it loaded.
    template<class W>
    static W* Show();
    // The loaded window of class W, or null (also while it unloads).
    template<class W>
    static W* loaded();

    // Runs Form_Load the first time; later calls do nothing.
    void load();
    // Unloads the window: Form_Unload, then closeDown() and, for a window
    // destroyed on close, the window itself. False when the window stays
    // because canUnload() refused.
    bool unload();
    bool isUnloading() const { return m_state >= State::Unloading; }

    // True once the window has begun to unload or the program is ending:
    // a handler that let waiting events run goes no further then.
    bool stopped() const;

    // Taken by a handler as its first step, on the window that holds
    // `control` (the window itself, or a control or panel on it), and held
    // until the handler returns.
    class Running
    {
    public:
        explicit Running(QWidget* control);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

        // After waiting events ran: true when the window began to unload or
        // the program is ending, and the handler goes no further.
        bool stopped() const;

    private:
        Form* m_form;
    };

    // Set while nobody may be there to answer (the session is ending): a
    // window that unloads asks no question and shows no box; what it cannot
    // keep is written to standard error.
    static void setUnattended(bool unattended);
    static bool unattended();

    // A control of class T named `name` in the container, placed in twips
    // (a picture box places it in its own scale).
    template<class T>
    static T* make(QWidget* container, const char* name, int left, int top, int width, int height);

protected:
    Form(const char* name, Qt::WindowFlags flags, QWidget* parent = nullptr);

    // A control of class T named `name` on the window itself.
    template<class T>
    T* make(const char* name, int left, int top, int width, int height)
    {
        return make<T>(this, name, left, top, width, height);
    }

    virtual void Form_Load() {}
    // False keeps the window: it holds what the user would lose.
    virtual bool canUnload() { return true; }
    virtual void Form_Unload() {}
    // The window's timers and data views stop: right after Form_Unload, or
    // once the last running handler has returned.
    virtual void closeDown() {}
    virtual void Form_Click() {}
    virtual void Form_MouseMove() {}

    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class State { Created, Loaded, Unloading, Unloaded };

    static void place(QWidget* control, int left, int top, int width, int height);
    template<class W>
    static QPointer<W>& slot()
    {
        static QPointer<W> window;
        return window;
    }
    void bringForward();
    void finishUnload();

    State m_state = State::Created;
    int m_running = 0;
    bool m_deleteWhenDone = false;
};

template<class W>
W* Form::loaded()
{
    W* window = slot<W>();
    return window && !window->isUnloading() ? window : nullptr;
}

template<class W>
W* Form::Show()
{
    W* window = loaded<W>();
    if (!window) {
        window = new W;
        slot<W>() = window;
        window->load();
    }
    if (!window->isUnloading())
        window->bringForward();
    return loaded<W>();
}

template<class T>
T* Form::make(QWidget* container, const char* name, int left, int top, int width, int height)
{
    auto* control = new T(container);
    control->setObjectName(QLatin1String(name));
    place(control, left, top, width, height);
    return control;
}
