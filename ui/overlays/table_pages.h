// The pages over the table, help and session, of which one shows at a time.
#pragma once

#include <functional>

namespace tandora {

class HelpPage;
class SessionPage;

class TablePages {
public:
    // refreshSession fills the session page with the game as it stands.
    TablePages(HelpPage& help, SessionPage& session, std::function<void()> refreshSession)
        : help_(help), session_(session), refreshSession_(std::move(refreshSession)) {}

    // F1 and "?", G and SESSION: the page opens (or closes when open), the other closes.
    void ToggleHelp();
    void ToggleSession();
    // Escape: whichever is open closes.
    void Close();

    HelpPage& Help() { return help_; }
    SessionPage& Session() { return session_; }

private:
    HelpPage& help_;
    SessionPage& session_;
    std::function<void()> refreshSession_;
};

}  // namespace tandora
