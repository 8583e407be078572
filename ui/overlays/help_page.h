// The help page: how to aim, how bets stay on and are charged, what each bet
// pays, and every key of the window (the list the window gives it).
#pragma once

#include <QString>

#include <utility>
#include <vector>

#include "model/bet_catalog.h"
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
    std::vector<std::pair<QString, QString>> keys_;
    std::vector<PayoutLine> payouts_;
};

}  // namespace tandora
