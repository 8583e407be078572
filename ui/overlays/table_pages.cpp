/*
 * Opens and closes the help and session pages, closing one before the other opens.
 */
#include "ui/overlays/table_pages.h"

#include "ui/overlays/help_page.h"
#include "ui/overlays/session_page.h"

namespace tandora {

void TablePages::ToggleHelp() {
    if (help_.isVisible()) {
        help_.Close();
        return;
    }
    session_.Close();
    help_.Open();
}

void TablePages::ToggleSession() {
    if (session_.isVisible()) {
        session_.Close();
        return;
    }
    help_.Close();
    // Filled before it opens, so the first paint already shows the current game.
    refreshSession_();
    session_.Open();
}

void TablePages::Close() {
    help_.Close();
    session_.Close();
}

}  // namespace tandora
