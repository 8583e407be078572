// The help page: how to aim, how bets stay on and are charged, what each bet
// pays, and every key of the window (the list the window gives it).
#pragma once

#include <QString>

#include <utility>
#include <vector>

#include "model/bet_catalog.h"
#include "ui/look/look.h"
#include "ui/overlays/table_page.h"

namespace tandora {

class HelpPage : public TablePage {
public:
    // keys: each key (or keys) and what it does; the payout card lists the
    // kinds of the catalog's bets.
    HelpPage(QWidget& tableView, std::vector<std::pair<QString, QString>> keys,
             const BetCatalog& bets = StandardBets());
    // The keys and their uses, as a change of language words them anew.
    void SetKeys(std::vector<std::pair<QString, QString>> keys);

    // The page's texts, top to bottom, as drawn.
    QStringList Lines() const;

protected:
    void PaintPage(QPainter& painter, const QRect& board) override;

private:
    // The rows of keys and uses, within `room` (board pixels).
    void PaintKeys(QPainter& painter, const QRect& room) const;
    static QFont KeysFont() { return ArialPixels(12, false); }
    // The height of a row of keys where there is room for it.
    static constexpr int kKeyRow = 15;

    std::vector<std::pair<QString, QString>> keys_;
    std::vector<PayoutLine> payouts_;
};

}  // namespace tandora
