#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

// Turns SIGTERM and SIGHUP (logout, shutdown, a closed terminal) into a Qt signal delivered
// on the event loop, where the program may still write what it must keep. While it exists,
// the two signals no longer end the process by themselves; the earlier handling returns
// with its destruction. One instance at a time.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Ends the process by the signal's own default action (after the program has kept
    // what it must), so that whoever sent it sees the program ended by it.
    [[noreturn]] static void endBy(int signal);

signals:
    void received(int signal);

private:
    void readSignals();

    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previousTerm_ {};
    struct sigaction previousHup_ {};
};
