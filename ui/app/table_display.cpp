/*
 * Carries the rules' read-outs to the panels and turns a handler's failure into a message box.
 * Calls of the display port go straight to a widget; notices and caught errors share one route,
 * which hands them to a hook when one is set.
 */
#include "ui/app/table_display.h"

#include <QCoreApplication>
#include <QDateTime>

#include <exception>

#include "files/exe_folder.h"
#include "ui/look/game_words.h"
#include "ui/look/palette.h"
#include "ui/panels/control_panel.h"
#include "ui/panels/player_panel.h"

namespace tandora {

void MessageRoute::Show(MessageKind kind, const QString& text) {
    if (hook_) {
        hook_(kind, title_, text);
        return;
    }
    // exec() blocks in an event loop of its own, so timers still fire while the box is open.
    MakeMessageBox(kind, title_, text, &parent_)->exec();
}

void MessageRoute::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        Show(MessageKind::Error, QString::fromStdString(error.what()));
    } catch (...) {
        Show(MessageKind::Error, QCoreApplication::translate("tandora::MainWindow", "Unknown error"));
    }
}

void TableDisplay::ShowResult(std::int32_t number, Rgb colour) { controls_.ShowResult(number, ToQColor(colour)); }

void TableDisplay::ShowTotalStake(int player, Money value) { Panel(player).ShowStake(value); }

void TableDisplay::ShowWin(int player, Money value) { Panel(player).ShowWin(value); }

void TableDisplay::ShowBalance(int player, Money value) { Panel(player).ShowBalance(value); }

void TableDisplay::ShowNotice(const std::string& text) { messages_.Show(MessageKind::Notice, NoticeWords(text)); }

std::string TableDisplay::PlayerName(int player) const { return Panel(player).Name(); }

std::string TableDisplay::ExecutableFolder() const { return files::ExecutableFolder(); }

std::uint32_t TableDisplay::MillisecondsSinceMidnightUtc() const {
    constexpr qint64 kDay = 24 * 60 * 60 * 1000;
    // The remainder is below 86,400,000, so it fits in 32 bits; 01:00 UTC gives 3,600,000.
    return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() % kDay);
}

}  // namespace tandora
