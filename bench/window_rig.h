// The real main window, offscreen, set up and ready to be driven by a
// benchmark: a random source that picks the spin's parameters, a count of the
// table view's paints, and synchronous delivery of the repaint a handler asked for.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

#include "model/ports.h"
#include "ui/click.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

namespace tandora::bench {

// Draws the given start interval (10..29) and decay divisor (25..79).
class ForcedRandom final : public RandomSource {
public:
    void Force(std::int32_t startInterval, std::int32_t decayDivisor) {
        start_ = startInterval;
        divisor_ = decayDivisor;
        draws_ = 0;
    }
    void Seed(std::uint32_t) override {}
    std::int32_t Draw(std::int32_t n) override {
        const std::int32_t wanted = draws_++ % 2 == 0 ? start_ - 10 : divisor_ - 25;
        return wanted >= 0 && wanted < n ? wanted : 0;
    }

private:
    std::int32_t start_ = 10;
    std::int32_t divisor_ = 79;
    int draws_ = 0;
};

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

struct WindowRig {
    ForcedRandom random;
    std::unique_ptr<MainWindow> window;
    PaintCounter* tablePaints = nullptr;
    QString error;  // the last message the window would have shown in a box

    // The window's own click found a device and its sound.
    bool ClickReady() const { return window && window->OwnClick() && window->OwnClick()->Ready(); }

    // Shows the window and runs the event loop until the first activation has
    // built the scene, the first frame is painted and the click has finished
    // opening (with or without a device); false if that never came.
    bool Start() {
        MainWindow::Parts parts;
        parts.random = &random;
        window = std::make_unique<MainWindow>(parts);
        tablePaints = new PaintCounter(window->tableView());
        // A box would wait for a person; an error ends the start instead.
        window->SetMessageHook([this](MessageKind, const QString&, const QString& text) { error = text; });
        window->show();
        QElapsedTimer waited;
        waited.start();
        auto ready = [this] {
            const SdlClick* click = window->OwnClick();
            return window->Activated() && window->tableView().SceneBuilt() && tablePaints->count > 0 && click &&
                   click->Settled();
        };
        while (!ready()) {
            if (waited.hasExpired(10000) || !error.isEmpty()) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        QCoreApplication::processEvents();
        DeliverRepaint();
        return true;
    }
};

}  // namespace tandora::bench
