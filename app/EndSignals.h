#pragma once

#include <QObject>

class QSocketNotifier;

// The signals by which the system ends a program from outside: SIGTERM at
// shutdown, SIGHUP at logout, SIGINT from a terminal. Their handler only
// writes the signal's number into a pipe; the event loop reads it and emits
// received(), where the program ends in good order. A second signal, while
// that runs, ends the program at once by the system's default action. A
// signal ignored when the program started (nohup) stays ignored.
class EndSignals : public QObject
{
    Q_OBJECT

public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

signals:
    void received(int signalNumber);

private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};
