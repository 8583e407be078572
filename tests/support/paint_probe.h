// Paints a widget receives, counted from outside it: what a test reads of a
// widget's repaints without the widget counting them itself.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace tandora::testing {

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }
    long long count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Delivers what the last handler posted, as the event loop would next: the
// window's update request paints every dirty widget into the backing store
// and flushes it. (Asking for the update requests alone leaves every
// delivered entry in Qt's posted-event list, which then grows with each call.)
inline void DeliverRepaint() { QCoreApplication::sendPostedEvents(); }

// The paints the widget receives for what the action changes: its window is
// shown and every paint already due delivered first, then the action runs
// and what it posted is delivered.
template <typename Action>
long long PaintsFor(QWidget& widget, Action&& action) {
    if (!widget.window()->isVisible()) widget.window()->show();
    QCoreApplication::processEvents();
    DeliverRepaint();
    PaintCounter counter(widget);
    action();
    DeliverRepaint();
    return counter.count;
}

}  // namespace tandora::testing
