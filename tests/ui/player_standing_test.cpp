// How each player stands, at that player's side: below zero told what to do
// before PLAY (CLEAR BETS pulses), out of chips a rebuy, the typed name in the
// caption; and the small words: tooltips and the boxes' title.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

#include "model/aim.h"
#include "model/bet_layout.h"
#include "tests/support/window_rig.h"
#include "ui/panels/player_standing.h"
#include "ui/look/object_names.h"

namespace tandora {
namespace {

using testing::WindowRig;

struct Rig : WindowRig {
    Rig() : WindowRig({.clock = true, .click = true}) { Activate(); }

    void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        // The position is in the view's own coordinates, as are the layer rectangles and aim
        // points passed in.
        QTest::mouseClick(&View(), button, Qt::NoModifier, QPoint(x, y));
    }
    void SelectChip(int chip) {
        const QRect selector = View().Layer(SelectorLayer(chip))->pixels;
        Click(selector.center().x(), selector.center().y());
    }
    void PutChip(int player, int spot, Qt::MouseButton button = Qt::LeftButton) {
        const PicturePoint p = AimPointOf(player, spot);
        Click(p.x, p.y, button);
    }
    void SpinByHand() {
        window.Input().Play();
        // The limit keeps a spin that never stops from hanging the test; callers can tell from the
        // state afterwards.
        for (int ticks = 0; State().Spinning && ticks < 1000; ++ticks) window.Input().Tick();
    }
    const char* Seat(int player) { return player == 1 ? "1" : "2"; }
    QLabel& Advice(int player) { return *Find<QLabel>(names::Player(player).advice); }
    QPushButton& Clear(int player) { return *Find<QPushButton>(player == 1 ? names::kPlayer1.clearButton : names::kPlayer2.clearButton); }
    QPushButton& Rebuy(int player) { return *Find<QPushButton>(names::Player(player).rebuyButton); }
    QLabel& Caption(int player) { return *Find<QLabel>(player == 1 ? names::kPlayer1.caption : names::kPlayer2.caption); }
    // The colours CLEAR BETS shows over two thirds of a second (the pulse turns every 450 ms).
    std::set<QRgb> ClearFaces(int player) {
        std::set<QRgb> faces;
        // Eight looks 85 ms apart span 7 x 85 = 595 ms from first to last, longer than the 450 ms
        // turn, so a pulsing button shows at least two colours and a steady one exactly one.
        for (int i = 0; i < 8; ++i) {
            faces.insert(Clear(player).palette().color(QPalette::Button).rgb());
            QTest::qWait(85);
        }
        return faces;
    }
};

// Player 2 stakes everything on the zero and the 17 and loses it all: below
// zero, then out once the chips are off, then a rebuy.
TEST(PlayerStanding, BelowZeroThenOutThenARebuy) {
    Rig rig;
    rig.edit[2]->setText(QStringLiteral("Bo"));
    for (int player : {1, 2}) {
        EXPECT_FALSE(rig.Advice(player).isVisible());
        EXPECT_FALSE(rig.Rebuy(player).isVisible());
        // isVisible() also needs the window to be shown, while isHidden() looks only at the button
        // itself.
        EXPECT_FALSE(rig.Clear(player).isHidden());
    }
    rig.SelectChip(9);  // 500
    rig.PutChip(2, ZeroSpot);
    rig.PutChip(2, StraightSpot[17]);
    // Two chips of 500 use up the starting 1000: 1000 - 500 - 500 = 0.
    ASSERT_EQ(rig.State().Balance2, 0);
    EXPECT_EQ(rig.ClearFaces(2).size(), 1u) << "at 0 with chips on the table nothing pulses";
    rig.SpinByHand();
    const int number = rig.State().ResultNumber;
    // Any other number loses both chips; on 0 or 17 the figures below would not hold.
    ASSERT_TRUE(number != 0 && number != 17) << "the script should make player 2 lose; it stopped on " << number;
    // The losing chips stay on the table for the next spin and are charged again: 0 - 1000 =
    // -1000.
    ASSERT_EQ(rig.State().Balance2, -1000);

    // Below zero: said at the player's side before anyone presses PLAY.
    EXPECT_TRUE(rig.Advice(2).isVisibleTo(&rig.window));
    EXPECT_EQ(rig.Advice(2).text(), QStringLiteral("Take chips off"));
    // The label must be wide enough for its text in its own font, or the advice would be cut off.
    EXPECT_LE(rig.Advice(2).fontMetrics().horizontalAdvance(rig.Advice(2).text()), rig.Advice(2).width());
    EXPECT_FALSE(rig.Advice(1).isVisibleTo(&rig.window));
    EXPECT_GE(rig.ClearFaces(2).size(), 2u) << "CLEAR BETS pulses";
    EXPECT_EQ(rig.ClearFaces(1).size(), 1u);
    EXPECT_FALSE(rig.Rebuy(2).isVisibleTo(&rig.window));

    // With player 2 below zero PLAY answers with a message, and the message starts with the typed
    // name.
    rig.play->click();
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.messages[0].text, rig.edit[2]->text() + QStringLiteral(": Insufficient funds\n"
                                                                         "Take chips off (CLEAR BETS) until the balance is 0 or more."));
    EXPECT_EQ(rig.messages[0].caption, QStringLiteral("Tandora"));

    // Chips off: 0 and nothing on the table is out.
    rig.Clear(2).click();
    // Taking the chips off gives their 1000 back: -1000 + 1000 = 0. The same balance of 0 did not
    // mean out earlier, because chips were down; with no stake left it does.
    ASSERT_EQ(rig.State().Balance2, 0);
    ASSERT_EQ(rig.State().TotalStake2, 0);
    EXPECT_EQ(rig.Advice(2).text(), QStringLiteral("Out of chips"));
    EXPECT_LE(rig.Advice(2).fontMetrics().horizontalAdvance(rig.Advice(2).text()), rig.Advice(2).width());
    EXPECT_TRUE(rig.Advice(2).isVisibleTo(&rig.window));
    EXPECT_TRUE(rig.Rebuy(2).isVisibleTo(&rig.window));
    EXPECT_FALSE(rig.Clear(2).isVisibleTo(&rig.window));
    EXPECT_EQ(rig.ClearFaces(2).size(), 1u) << "no pulse once out";
    // Only one of the two buttons is showing at a time, so they can share one rectangle.
    EXPECT_EQ(rig.Rebuy(2).geometry(), rig.Clear(2).geometry()) << "REBUY takes CLEAR BETS' place";

    // No rebuy during a spin: player 1 spins alone.
    rig.SelectChip(1);
    rig.PutChip(1, RedSpot);
    // Player 2 has 0 and no stake, which does not hold up player 1's spin.
    rig.window.Input().Play();
    ASSERT_TRUE(rig.State().Spinning);
    EXPECT_FALSE(rig.Rebuy(2).isEnabled());
    // Goes past the disabled button straight to the input handler, which has to refuse a rebuy
    // during a spin by itself.
    rig.window.Input().Rebuy(2);
    EXPECT_EQ(rig.State().Rebuys2, 0);
    for (int ticks = 0; rig.State().Spinning && ticks < 1000; ++ticks) rig.window.Input().Tick();
    EXPECT_TRUE(rig.Rebuy(2).isEnabled());

    // One click: another 1000, counted beside the name and kept.
    rig.Rebuy(2).click();
    EXPECT_EQ(rig.State().Balance2, 1000);
    EXPECT_EQ(rig.State().Rebuys2, 1);
    EXPECT_EQ(rig.balance[2]->Value(), 1000);
    EXPECT_FALSE(rig.Advice(2).isVisibleTo(&rig.window));
    EXPECT_FALSE(rig.Rebuy(2).isVisibleTo(&rig.window));
    EXPECT_TRUE(rig.Clear(2).isVisibleTo(&rig.window));
    EXPECT_EQ(rig.Caption(2).text(), QStringLiteral("Bo"));
    // The count has its own label, so the caption stays the bare name; U+00D7 is the
    // multiplication sign, put before the number of rebuys.
    EXPECT_EQ(rig.Find<QLabel>(names::kPlayer2.rebuyCount)->text(), QStringLiteral("\u00D71"));
    EXPECT_TRUE(rig.Find<QLabel>(names::kPlayer2.rebuyCount)->isVisibleTo(&rig.window));
    EXPECT_FALSE(rig.Find<QLabel>(names::kPlayer1.rebuyCount)->isVisibleTo(&rig.window));
    EXPECT_TRUE(rig.Caption(2).toolTip().contains(QStringLiteral("rebought 1 time")));
    // players counts from 0, unlike the seats elsewhere in this test: players[1] is player 2.
    EXPECT_EQ(rig.window.KeptNow().players[1].rebuys, 1);
    EXPECT_EQ(rig.window.KeptNow().players[0].rebuys, 0);
}

TEST(PlayerStanding, TheCaptionShowsTheTypedNameElidedWhenLongWithTheWholeNameInItsTooltip) {
    Rig rig;
    EXPECT_EQ(rig.Caption(1).text(), QStringLiteral("Player 1"));
    rig.edit[1]->setText(QStringLiteral("Ann"));
    EXPECT_EQ(rig.Caption(1).text(), QStringLiteral("Ann"));
    EXPECT_EQ(rig.Caption(1).toolTip(), QStringLiteral("Ann"));
    const QString longName = QStringLiteral("Bartholomew Montgomery");
    rig.edit[2]->setText(longName);
    const QString shown = rig.Caption(2).text();
    // U+2026 is the single ellipsis character, so chopped(1) removes just it, and what is left has
    // to be the beginning of the full name.
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(longName.startsWith(shown.chopped(1)));
    EXPECT_LE(rig.Caption(2).fontMetrics().horizontalAdvance(shown), rig.Caption(2).width());
    EXPECT_EQ(rig.Caption(2).toolTip(), longName);
    // An empty box leaves the seat's own name.
    rig.edit[2]->clear();
    EXPECT_EQ(rig.Caption(2).text(), QStringLiteral("Player 2"));
}

TEST(SmallWords, EveryKeyIsInItsButtonsTooltip) {
    Rig rig;
    struct Case {
        const char* object;
        const char* key;
    };
    for (const Case& c : {Case{names::kPlayButton, "Space"}, Case{names::kPlayer1.clearButton, "Q"}, Case{names::kPlayer2.clearButton, "P"},
                          Case{names::kNewGameButton, "Ctrl+N"}, Case{names::kSpeakerButton, "M"}}) {
        const QString tip = rig.Find<QWidget>(c.object)->toolTip();
        // The bracket is part of what is looked for, since a bare Q, P or M could turn up in the
        // words themselves. Either side will do, so the key may stand first or last inside the
        // brackets: both "(Q" and "Q)" match.
        EXPECT_TRUE(tip.contains(QStringLiteral("(") + QLatin1String(c.key)) || tip.contains(QLatin1String(c.key) + QStringLiteral(")")))
            << c.object << ": " << tip.toStdString();
    }
    EXPECT_EQ(rig.window.Title(), QStringLiteral("Tandora"));
}

}  // namespace
}  // namespace tandora
