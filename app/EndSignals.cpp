#include "EndSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <cstddef>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> Watched{SIGTERM, SIGHUP, SIGINT};
// A signal ignored at start (nohup) stays ignored.
std::array<bool, 3> takenOver{};
int pipeEnds[2] = {-1, -1};

void setHandlers(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (const int number : Watched)
        sigaddset(&action.sa_mask, number);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Watched.size(); ++i) {
        if (takenOver[i])
            sigaction(Watched[i], &action, nullptr);
    }
}

// Only what is safe in a signal handler: sigaction and write.
void onSignal(int number)
{
    const int savedErrno = errno;
    setHandlers(SIG_DFL);
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

EndSignals::EndSignals(QObject* parent)
    : QObject(parent)
{
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the system's default: the signals end the program at once
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::readPipe);
    for (std::size_t i = 0; i < Watched.size(); ++i) {
        struct sigaction current = {};
        sigaction(Watched[i], nullptr, &current);
        takenOver[i] = current.sa_handler != SIG_IGN;
    }
    setHandlers(onSignal);
}

EndSignals::~EndSignals()
{
    if (!m_notifier)
        return;
    setHandlers(SIG_DFL);
    delete m_notifier;
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

// One signal is all there is: the handler gave the next ones their default
// action.
void EndSignals::readPipe()
{
    unsigned char byte = 0;
    if (read(pipeEnds[0], &byte, 1) != 1)
        return;
    m_notifier->setEnabled(false);
    emit received(byte);
}
