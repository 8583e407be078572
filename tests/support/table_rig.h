// A real table view wired to a real session through the pointer rules, with the
// fake ports standing in for the rest of the window, and helpers that send
// mouse events to the view.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QObject>

#include <optional>
#include <string>

#include "model/table_session.h"
#include "tests/support/fake_ports.h"
#include "ui/table/pointer_input.h"
#include "ui/table/table_view.h"
#include "tests/support/table_probe.h"

namespace tandora::testing {

// The view, the session on it, and the view's mouse signals bound to the
// pointer handlers.
struct WiredTable {
    explicit WiredTable(const std::string& exeFolder) {
        window.recording = false;
        window.exeFolder = exeFolder;
        QObject::connect(&view, &TableView::MouseMoved, &context,
                         [this](int x, int y) { PointerMoved(view, x, y); });
        QObject::connect(&view, &TableView::MouseReleased, &context,
                         [this](Qt::MouseButton button, int x, int y, std::optional<int> layer) {
                             PointerReleased(session, button, x, y, layer);
                         });
    }

    FakePorts window;
    ProbedTableView view;
    TableSession session{GamePorts{window, view, window, window, window, window}};
    const GameState& State() const { return session.State(); }
    QObject context;
};

inline void SendMouse(QWidget& to, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, int x, int y) {
    const QPointF local(x + 0.5, y + 0.5);
    QMouseEvent event(type, local, to.mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&to, &event);
}

// Tracks the buttons a test holds, so every event carries the right state.
class Mouse {
public:
    explicit Mouse(QWidget& view) : view_(view) {}
    void Press(Qt::MouseButton button, int x, int y) {
        held_ |= button;
        SendMouse(view_, QEvent::MouseButtonPress, button, held_, x, y);
    }
    void Release(Qt::MouseButton button, int x, int y) {
        held_ &= ~Qt::MouseButtons(button);
        SendMouse(view_, QEvent::MouseButtonRelease, button, held_, x, y);
    }
    void Click(Qt::MouseButton button, int x, int y) {
        Press(button, x, y);
        Release(button, x, y);
    }
    // The release went to another window: the view never hears of it.
    void Lose(Qt::MouseButton button) { held_ &= ~Qt::MouseButtons(button); }
    void Move(int x, int y) { SendMouse(view_, QEvent::MouseMove, Qt::NoButton, held_, x, y); }

private:
    QWidget& view_;
    Qt::MouseButtons held_;
};

}  // namespace tandora::testing
