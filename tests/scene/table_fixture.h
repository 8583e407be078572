// A real table view wired to a real Game the way the main window wires them,
// with minimal stand-ins for the rest of the window, and helpers that send
// mouse events to the view.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>

#include <cstdint>
#include <memory>
#include <string>

#include "model/game.h"
#include "model/ports.h"
#include "ui/pointer_input.h"
#include "ui/table_view.h"

namespace tandora::testing {

class QuietWindow final : public Display, public SpinTimer, public Click, public RandomSource, public Platform {
public:
    std::string exeFolder;
    int notices = 0;

    void ShowResult(std::int32_t, Rgb) override {}
    void ShowTotalStake(int, std::int32_t) override {}
    void ShowWin(int, std::int32_t) override {}
    void ShowBalance(int, std::int32_t) override {}
    void ShowNotice(const std::string&) override { ++notices; }
    std::string PlayerName(int player) const override { return "Player " + std::to_string(player); }

    std::uint32_t Interval() const override { return interval_; }
    void SetInterval(std::uint32_t ms) override { interval_ = ms; }
    std::int32_t Tag() const override { return tag_; }
    void SetTag(std::int32_t tag) override { tag_ = tag; }
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

    void PlayClick() override {}
    void Seed(std::uint32_t) override {}
    std::int32_t Draw(std::int32_t) override { return 0; }

    std::string ExecutableFolder() const override { return exeFolder; }
    std::uint32_t MillisecondsSinceMidnightUtc() const override { return 0; }

private:
    std::uint32_t interval_ = 100;
    std::int32_t tag_ = 30;
    bool enabled_ = false;
};

// The view, the game on it, and the view's mouse signals bound to the
// pointer handlers.
struct WiredTable {
    explicit WiredTable(const std::string& exeFolder) {
        window.exeFolder = exeFolder;
        QObject::connect(&view, &TableView::MouseMoved,
                         [this](int x, int y) { Image321MouseMove(game, view, x, y); });
        QObject::connect(&view, &TableView::MouseReleased,
                         [this](Qt::MouseButton button, int x, int y, std::optional<int> layer) {
                             Image321MouseUp(game, view, button, x, y, layer);
                         });
    }

    QuietWindow window;
    TableView view;
    Game game{GamePorts{window, view, window, window, window, window}};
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
