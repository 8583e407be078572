// The read-outs, the notices and the players' names the rules show through
// their Display port, and the platform facts they ask for: the two player
// panels and the control panel, and one route for every message box.
#pragma once

#include <QString>

#include <array>
#include <functional>

#include "model/ports.h"
#include "ui/widgets/notice.h"

class QWidget;

namespace tandora {

class ControlPanel;
class PlayerPanel;

// Where notices and error boxes go: the real modal boxes, or a hook.
class MessageRoute {
public:
    using Hook = std::function<void(MessageKind kind, const QString& caption, const QString& text)>;
    MessageRoute(QString title, QWidget& parent) : title_(std::move(title)), parent_(parent) {}
    // An empty hook brings the real boxes back.
    void SetHook(Hook hook) { hook_ = std::move(hook); }
    const QString& Title() const { return title_; }
    void Show(MessageKind kind, const QString& text);
    // Runs a handler; an error escaping it goes to the error box.
    void Guarded(const std::function<void()>& handler);

private:
    QString title_;
    QWidget& parent_;
    Hook hook_;
};

class TableDisplay : public Display, public Platform {
public:
    TableDisplay(ControlPanel& controls, std::array<PlayerPanel*, 2> panels, MessageRoute& messages)
        : controls_(controls), panels_(panels), messages_(messages) {}

    void ShowResult(std::int32_t number, Rgb colour) override;
    void ShowTotalStake(int player, Money value) override;
    void ShowWin(int player, Money value) override;
    void ShowBalance(int player, Money value) override;
    void ShowNotice(const std::string& text) override;
    std::string PlayerName(int player) const override;

    std::string ExecutableFolder() const override;
    std::uint32_t MillisecondsSinceMidnightUtc() const override;

private:
    PlayerPanel& Panel(int player) const { return *panels_[player == 2 ? 1 : 0]; }

    ControlPanel& controls_;
    std::array<PlayerPanel*, 2> panels_;
    MessageRoute& messages_;
};

}  // namespace tandora
