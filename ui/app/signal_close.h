// SIGTERM, SIGINT and SIGHUP close the game as closing its window does (the
// game is saved, then the program ends) instead of ending it on the spot. The
// handler only writes the signal's number down a socket; the event loop reads
// it there and runs the close.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tandora {

class SignalClose : public QObject {
    Q_OBJECT
public:
    // One at a time; while it lives, each of the three signals runs `close`
    // on the event loop.
    explicit SignalClose(std::function<void()> close, QObject* parent = nullptr);
    // The signals take their default actions again, unless Ending was called.
    ~SignalClose() override;
    // The program is on its way out, whatever ended it: the signals are
    // ignored from now on, so that the rest of a burst cannot end it with a
    // killed-by-signal status after it has saved.
    void Ending();
    // The signal that ran the close last; 0 before any.
    int LastSignal() const { return last_; }

private:
    std::function<void()> close_;
    QSocketNotifier* notifier_ = nullptr;
    int last_ = 0;
    bool ending_ = false;
};

}  // namespace tandora
