// The pages over the table and the mark of who leads, through the real
// window: the help page and its key list, the session page and its tallies,
// opening and closing them, and their size at the board's scale.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include "model/bet_catalog.h"
#include "model/bet_layout.h"
#include <cmath>
#include <vector>

#include "model/table_description.h"
#include "model/who_leads.h"
#include "tests/support/window_clicks.h"
#include "tests/support/window_rig.h"
#include "ui/app/window_keys.h"
#include "ui/look/game_words.h"
#include "ui/look/board_scale.h"
#include "ui/look/look.h"
#include "ui/look/object_names.h"
#include "ui/overlays/help_page.h"
#include "ui/overlays/session_page.h"
#include "ui/panels/table_controls.h"

namespace tandora {
namespace {

using testing::ClickTable;
using testing::OnSpot;
using testing::SelectChip;
using testing::WindowRig;

TEST(HelpPage, SaysThePayoutsAndEveryKeyOfTheOneList) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    const QStringList lines = rig.window.Pages().Help().Lines();
    // Joined so that a payout phrase can be found as a part of any line. The key lines further
    // down are looked up in the list itself, where contains() needs a whole line to match.
    const QString text = lines.join(QLatin1Char('\n'));
    for (const char* payout : {"Straight (one number) returns 36", "Split (two numbers) returns 18",
                               "Street (three numbers) returns 12", "Trio (zero and two numbers) returns 12",
                               "Corner (four numbers) returns 9", "First four (0, 1, 2, 3) returns 9",
                               "Six numbers returns 6", "Dozen, column returns 3",
                               "Red/black, odd/even, 1-18/19-36 returns 2", "Returns include the stake",
                               "only the bets that cover zero pay", "On the line under the zero"})
        EXPECT_TRUE(text.contains(QLatin1String(payout))) << payout;
    // The card from the largest return down, the trio beside the street.
    EXPECT_EQ(lines.indexOf(QStringLiteral("Street (three numbers) returns 12 times the stake")) + 1,
              lines.indexOf(QStringLiteral("Trio (zero and two numbers) returns 12 times the stake")));
    const std::vector<WindowKeys::KeyUse> keys = WindowKeys::KeyList();
    // A floor on the size, since the loop below would pass without checking anything on an empty
    // list.
    ASSERT_GE(keys.size(), 10u);
    for (const WindowKeys::KeyUse& key : keys)
        EXPECT_TRUE(lines.contains(key.keys + QStringLiteral(": ") + key.use)) << key.keys.toStdString();
}

// The card is read from the bet catalog: a copy given a bet of a new kind
// lists it, and the screen reader's words say it, with no other change.
TEST(HelpPage, ThePayoutCardAndTheWordsOfABetAddedToTheCatalog) {
    BetCatalog bets = StandardBets();
    Bet snake;
    snake.kind = bets.AddKind({"snake %1", NumberWords::Listed, "Snake (twelve numbers)"});
    // Bit n stands for number n, so 1 sets bit 1 and 34 sets bit 34. The one that is shifted has
    // to be 64 bits wide: numbers from 32 up do not fit a 32-bit shift.
    for (int n : {1, 5, 9, 12, 14, 16, 19, 23, 27, 30, 32, 34}) snake.numbers |= std::uint64_t{1} << n;
    // Twelve numbers return 36 / 12 = 3, the same as a dozen. That tie is what lets the test check
    // where a new kind goes among kinds of equal return.
    snake.returns = 3;
    snake.place = RectF{80, 520, 100, 540};
    snake.zone = RectF{86, 526, 94, 534};
    const int added = bets.Add(snake);
    // The value Add gives back is used below as the spot, both to stake on the bet and to describe
    // it, so the test stops here if it is not positive.
    ASSERT_GT(added, 0);

    // The parent is declared first because locals are destroyed in reverse order: the table leaves
    // the board before the board goes. The other way round, the board would try to delete a child
    // that lives on the stack.
    QWidget board;
    QWidget table(&board);
    const HelpPage standard(table, {});
    const HelpPage extended(table, {}, bets);
    const QStringList lines = extended.Lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Snake (twelve numbers) returns 3 times the stake")));
    // Exactly one line more than the standard card, so the new kind neither pushes another line
    // out nor is listed twice.
    EXPECT_EQ(lines.size(), standard.Lines().size() + 1);
    // The + 1 also catches missing lines: if neither is there, indexOf gives -1 for both and 0 is
    // compared with -1, which fails.
    EXPECT_EQ(lines.indexOf(QStringLiteral("Dozen, column returns 3 times the stake")) + 1,
              lines.indexOf(QStringLiteral("Snake (twelve numbers) returns 3 times the stake")))
        << "after the standard kinds of its return";

    GameState state;
    // The stake is written straight into the state, with no chip click and no change of balance,
    // because only the wording of the spot is tested.
    state.Stake(1, added) = 5;
    EXPECT_EQ(SpotWords(DescribeSpot(state, 1, added, bets)),
              QStringLiteral("snake 1, 5, 9, 12, 14, 16, 19, 23, 27, 30, 32 and 34, chip 5 on it"));
}

enum class Opener { F1, Button };
enum class Closer { Escape, Click, F1 };

// Runs all six pairs of a way to open and a way to close. Each pair gets its own window, so a page
// left open or a chip put down in one cannot affect the next.
TEST(HelpPage, F1OrTheButtonOpensItOverTheTableEscapeOrAClickClosesIt) {
    for (Opener opener : {Opener::F1, Opener::Button})
        for (Closer closer : {Closer::Escape, Closer::Click, Closer::F1}) {
            // A failure names the pair by the enums' values: "1 2" is opened by the button and
            // closed by F1.
            SCOPED_TRACE(::testing::Message() << int(opener) << " " << int(closer));
            WindowRig rig{{.clock = true, .click = true}};
            ASSERT_TRUE(rig.StartActive());
            HelpPage& page = rig.window.Pages().Help();
            EXPECT_FALSE(page.isVisible());
            if (opener == Opener::F1)
                QTest::keyClick(&rig.window, Qt::Key_F1);
            else
                QTest::mouseClick(&rig.window.Controls().Help(), Qt::LeftButton);
            ASSERT_TRUE(page.isVisible());
            EXPECT_EQ(page.geometry(), rig.View().geometry()) << "over the table";
            if (closer == Closer::Escape) QTest::keyClick(&rig.window, Qt::Key_Escape);
            if (closer == Closer::Click) QTest::mouseClick(&page, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
            if (closer == Closer::F1) QTest::keyClick(&rig.window, Qt::Key_F1);
            EXPECT_FALSE(page.isVisible());
            // The page lies over the table, so a click that closes it must end there. If it went
            // through to the table as well, a stake could appear on player 1's account.
            EXPECT_EQ(rig.State().Account(1).TotalStake, 0) << "the click put no chip down";
        }
}

TEST(TablePages, ScaleWithTheBoardAndDrawSharpText) {
    WindowRig rig{{.clock = true, .click = true}};
    ASSERT_TRUE(rig.StartActive());
    rig.window.Pages().ToggleHelp();
    const QImage small = rig.window.Pages().Help().grab().toImage();
    rig.window.resize(2 * MainWindow::kClientWidth, 2 * MainWindow::kClientHeight);
    QCoreApplication::processEvents();
    // The checks below all count on a factor of exactly 2, so the test stops if the resize did not
    // give it.
    ASSERT_DOUBLE_EQ(rig.window.BoardScale(), 2.0);
    EXPECT_EQ(rig.window.Pages().Help().geometry(), rig.View().geometry());
    // The image's size is in device pixels and the widget's in logical ones, so the two agree only
    // at a device pixel ratio of 1.
    EXPECT_EQ(rig.window.Pages().Help().size(), 2 * small.size());
    const QImage large = rig.window.Pages().Help().grab().toImage();
    // The text is drawn at the scale, not a picture blown up: the large page
    // has more distinct colours at the letters' edges than pixels doubled.
    const auto colours = [](const QImage& image) {
        // The set keeps each colour once, so its size is the number of distinct colours. Doubling
        // pixels adds no new colour, which is why a higher count at the large size points to text
        // drawn anew.
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
        return seen.size();
    };
    EXPECT_GT(colours(large), colours(small));
    // By default scaled() does no smoothing, so this is the small page with its pixels simply
    // repeated, which is the picture the large page must not be.
    const QImage doubled = small.scaled(large.size());
    EXPECT_NE(large, doubled);
}

TEST(SessionPage, GOrTheButtonShowsTheSessionAsTheGameCountedIt) {
    WindowRig rig{{.random = true, .clock = true, .click = true}};
    ASSERT_TRUE(rig.StartActive());
    rig.edit[1]->setText(QStringLiteral("Ann"));
    rig.edit[2]->setText(QStringLiteral("Bob"));
    // Chip 7 is worth 100, so the three bets below put 300 on the table and leave Ann a balance of
    // 700.
    ASSERT_TRUE(SelectChip(rig, 7));
    for (int spot : {1, 5, 150}) {
        const QPoint at = OnSpot(1, spot);
        ClickTable(rig.View(), at.x(), at.y());
    }
    const int spins = 12;
    for (int spin = 0; spin < spins; ++spin) {
        // Fixed values that change with each spin, from 10 and 25 on the first to 21 and 58 on the
        // twelfth, make the run repeatable while the draws vary.
        rig.random.Force(10 + spin, 25 + 3 * spin);
        rig.window.Input().Play();
        // Ends the spin at once instead of waiting for the timer. The check after it matters
        // because the tallies are compared with the number of spins, and that holds only if each
        // one has settled.
        rig.window.Input().FinishSpin();
        ASSERT_FALSE(rig.State().Spinning);
    }
    QTest::keyClick(&rig.window, Qt::Key_G);
    SessionPage& page = rig.window.Pages().Session();
    ASSERT_TRUE(page.isVisible());
    const QStringList lines = page.Lines();
    const SessionTallies& tallies = rig.window.Session().Tallies();
    // Stops here on a wrong count, since the shares below are worked out from the same number of
    // spins and Records().back() needs at least one record.
    ASSERT_EQ(tallies.Spins(), spins);
    EXPECT_EQ(lines[1], QStringLiteral("Spins played: 12"));
    // The net counts the 300 still on the table as Ann's.
    const std::int64_t net1 = rig.State().Account(1).Balance + 300 - 1000;
    // Only a gain needs a sign put in front: 150 reads "+150", while -150 brings its own minus and
    // 0 has none. With the bets just placed the net is 700 + 300 - 1000 = 0.
    EXPECT_EQ(lines[2], QStringLiteral("Ann: net %1%2, biggest win %3")
                            .arg(net1 > 0 ? "+" : "")
                            .arg(net1)
                            .arg(tallies.BiggestWin(1)));
    EXPECT_EQ(lines[3], QStringLiteral("Bob: net 0, biggest win 0"));
    // Bob never bets, so his net stays 0 and the gap is the size of Ann's net. At -300 the line
    // reads "Bob leads by 300", hence the change of sign.
    EXPECT_EQ(lines[4], net1 == 0   ? QStringLiteral("Level: nobody leads")
                        : net1 > 0 ? QStringLiteral("Ann leads by %1").arg(net1)
                                   : QStringLiteral("Bob leads by %1").arg(-net1));
    const NumberTally tally = TallyRecent(tallies);
    // Each result is counted as just one of red, black or zero, so the three add up to the spins.
    // It also shows that the recent tally still reaches back over all 12.
    EXPECT_EQ(tally.reds + tally.blacks + tally.zeros, spins);
    EXPECT_EQ(lines[9], QStringLiteral("Red %1   Black %2   Zero %3").arg(tally.reds).arg(tally.blacks).arg(tally.zeros));
    // Each hot and cold number with how often it came and its share of the 12 spins.
    for (const auto& [line, numbers] : {std::pair{lines[7], HotNumbers(tally, 5)}, std::pair{lines[8], ColdNumbers(tally, 5)}}) {
        QStringList said;
        // The share is rounded to the nearest whole percent: 1 hit in 12 is 8.33 and reads 8%, 2
        // hits are 16.67 and read 17%. The 100.0 keeps the division in floating point, as whole
        // numbers would cut 16.67 down to 16.
        for (std::int32_t n : numbers)
            said += QStringLiteral("%1 ×%2 (%3%)").arg(n).arg(tally.hits[n]).arg(std::lround(100.0 * tally.hits[n] / spins));
        EXPECT_TRUE(line.endsWith(said.join(QStringLiteral("   ")))) << line.toStdString();
    }
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("Hot: ")));
    EXPECT_TRUE(lines[8].startsWith(QStringLiteral("Cold: ")));
    EXPECT_EQ(tallies.Records().back().number, rig.State().ResultNumber);
    EXPECT_EQ(tallies.Records().back().balance1, rig.State().Account(1).Balance);
    // G again closes it; the button opens it.
    QTest::keyClick(&rig.window, Qt::Key_G);
    EXPECT_FALSE(page.isVisible());
    QTest::mouseClick(&rig.window.Controls().Session(), Qt::LeftButton);
    EXPECT_TRUE(page.isVisible());
    rig.window.Pages().ToggleHelp();
    EXPECT_FALSE(page.isVisible()) << "one page at a time";
}

TEST(SessionPage, AnOpenPageShowsEachSpinAsItSettles) {
    WindowRig rig{{.random = true, .clock = true, .click = true}};
    ASSERT_TRUE(rig.StartActive());
    ASSERT_TRUE(SelectChip(rig, 7));
    const QPoint at = OnSpot(1, 150);
    ClickTable(rig.View(), at.x(), at.y());
    // The first forced value stays at 10 and only the second changes between spins. An ASSERT in
    // here leaves the lambda alone, not the test.
    const auto spin = [&rig](int divisor) {
        rig.random.Force(10, divisor);
        rig.window.Input().Play();
        rig.window.Input().FinishSpin();
        ASSERT_FALSE(rig.State().Spinning);
    };
    spin(25);
    rig.window.Pages().ToggleSession();
    SessionPage& page = rig.window.Pages().Session();
    ASSERT_TRUE(page.isVisible());
    const QImage first = page.grab().toImage();
    // Closed and opened again on the same session: the same picture.
    rig.window.Pages().ToggleSession();
    rig.window.Pages().ToggleSession();
    // Shows that the same session gives the same picture every time. Without this, the different
    // picture after the second spin could come from the drawing and prove nothing about the spin.
    EXPECT_EQ(page.grab().toImage(), first);
    // A spin settles with the page open: the page shows it.
    spin(31);
    EXPECT_EQ(page.Lines()[1], QStringLiteral("Spins played: 2"));
    EXPECT_NE(page.grab().toImage(), first);
}

TEST(LeaderMark, NamesTheLeaderAndTheGapAfterEachSettlementAndRebuy) {
    WindowRig rig{{.random = true, .clock = true, .click = true}};
    rig.Activate();
    rig.edit[1]->setText(QStringLiteral("Ann"));
    rig.edit[2]->setText(QStringLiteral("Bob"));
    QLabel& mark = rig.window.Controls().LeaderMark();
    EXPECT_EQ(mark.text(), QStringLiteral("Level"));
    // Bob puts 100 on an outside bet; three spins settle it.
    ASSERT_TRUE(SelectChip(rig, 7));
    const QPoint at = OnSpot(2, 150);
    ClickTable(rig.View(), at.x(), at.y());
    EXPECT_EQ(mark.text(), QStringLiteral("Level")) << "a chip on the table is still Bob's";
    for (int spin = 0; spin < 3; ++spin) {
        rig.random.Force(10 + 7 * spin, 30 + 11 * spin);
        rig.window.Input().Play();
        rig.window.Input().FinishSpin();
        // Bob's 100 is still on the table after each spin, so it is added back before the starting
        // 1000 is taken off: right after the bet that is 900 + 100 - 1000 = 0. Ann has no bets, so
        // her net is 0.
        const std::int64_t net2 = rig.State().Account(2).Balance + 100 - 1000;
        const Lead lead = WhoLeads(0, net2);
        EXPECT_EQ(mark.text(), lead.player == 0 ? QStringLiteral("Level")
                                                : QStringLiteral("%1 leads by %2")
                                                      .arg(lead.player == 1 ? "Ann" : "Bob")
                                                      .arg(lead.gap));
    }
    // Player 1 out of money takes a rebuy: the mark follows.
    rig.State().Account(1).Balance = 0;
    rig.window.Input().Rebuy(1);
    ASSERT_EQ(rig.State().Account(1).Rebuys, 1);
    // The rebuy gives Ann 1000 but raises what she has paid in to 2000, so her net is -1000. Bob
    // can have lost at most 300 in three spins of 100, so he has to lead: at -300 the gap would be
    // 700.
    const Lead lead = WhoLeads(0 + 1000 - 2000, rig.State().Account(2).Balance + 100 - 1000);
    ASSERT_EQ(lead.player, 2);
    EXPECT_EQ(mark.text(), QStringLiteral("Bob leads by %1").arg(lead.gap));
}

// The mark follows every change that may change what it says: a chip, a
// clear, a rebuy, a rename and a spin, and says what it compares.
TEST(LeaderMark, CountsTheChipsOnTheTableAndFollowsEveryChangeAndRename) {
    WindowRig rig{{.random = true, .clock = true, .click = true}};
    rig.Activate();
    rig.edit[1]->setText(QStringLiteral("Ann"));
    rig.edit[2]->setText(QStringLiteral("Bob"));
    QLabel& mark = rig.window.Controls().LeaderMark();
    // Reads the state and the name boxes anew at each call, so the same lambda serves after every
    // spin.
    const auto expected = [&rig] {
        const Lead lead = WhoLeads(rig.State());
        return lead.player == 0 ? QStringLiteral("Level")
                                : QStringLiteral("%1 leads by %2").arg(lead.player == 1 ? rig.edit[1]->text() : rig.edit[2]->text()).arg(lead.gap);
    };
    EXPECT_TRUE(mark.toolTip().startsWith(QStringLiteral("Level: nobody leads."))) << mark.toolTip().toStdString();
    EXPECT_TRUE(mark.toolTip().contains(QStringLiteral("balance plus the chips on the table")));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&mark)->text(QAccessible::Description), mark.toolTip());

    // Ann's 500 on red and Bob's 100 on black, spun until the nets differ.
    ASSERT_TRUE(SelectChip(rig, 9));
    ClickTable(rig.View(), OnSpot(1, RedSpot).x(), OnSpot(1, RedSpot).y());
    ASSERT_TRUE(SelectChip(rig, 7));
    ClickTable(rig.View(), OnSpot(2, BlackSpot).x(), OnSpot(2, BlackSpot).y());
    EXPECT_EQ(mark.text(), QStringLiteral("Level")) << "chips on the table are still their players'";
    // Opposite colours move the nets apart: red gives Ann +500 and Bob -100, black the reverse, a
    // gap of 600 either way. The loop stops at the first lead and gives up after eight spins.
    for (int spin = 0; spin < 8 && WhoLeads(rig.State()).player == 0; ++spin) {
        rig.random.Force(10 + 5 * spin, 30 + 7 * spin);
        rig.window.Input().Play();
        rig.window.Input().FinishSpin();
        EXPECT_EQ(mark.text(), expected());
    }
    const Lead lead = WhoLeads(rig.State());
    // The rest needs a real leader: lead.player picks the name box to rename, and 3 - lead.player
    // is the other player only for 1 or 2.
    ASSERT_NE(lead.player, 0);
    EXPECT_TRUE(mark.toolTip().startsWith(expected() + QStringLiteral(": that player's net is higher by")))
        << mark.toolTip().toStdString();
    // Clearing the bets moves the money off the table, not the lead.
    const QString before = mark.text();
    rig.window.Input().ClearBets(1);
    rig.window.Input().ClearBets(2);
    // Both stakes have to be gone for the next check to mean anything: the money is back in the
    // balances, so each net, and with it the mark, stays as it was.
    ASSERT_EQ(rig.State().Account(1).TotalStake + rig.State().Account(2).TotalStake, 0);
    EXPECT_EQ(mark.text(), before);
    // A rename shows at once.
    rig.edit[lead.player]->setText(QStringLiteral("Zoe"));
    EXPECT_EQ(mark.text(), QStringLiteral("Zoe leads by %1").arg(lead.gap));
    // A chip put down after a state the rules left behind shows what the state says now.
    rig.State().Account(3 - lead.player).Balance += lead.gap;
    // The gap was added to the other player's balance directly, so the nets are now equal although
    // no move was made through the window. The chip itself only shifts money from balance to stake
    // and keeps them equal.
    ASSERT_TRUE(SelectChip(rig, 1));
    ClickTable(rig.View(), OnSpot(1, 150).x(), OnSpot(1, 150).y());
    EXPECT_EQ(mark.text(), QStringLiteral("Level"));
}

}  // namespace
}  // namespace tandora

namespace tandora {
namespace {

using testing::WindowRig;

// Names that look like patterns to a format function, markup, and one as long
// as a name box takes.
struct NameCase {
    const char* what;
    QString name;
};

// These names break text built by chained arg() calls. With "%2" as the name, "%1 leads by %2"
// becomes "%2 leads by %2", and a gap of 600 then fills both places: "600 leads by 600". The last
// name repeats three characters 10923 times, 32769 in all, and is cut to 32767.
std::vector<NameCase> PatternNames() {
    return {
        {"%1", QStringLiteral("%1")},
        {"%2", QStringLiteral("%2")},
        {"%L1", QStringLiteral("%L1")},
        {"%3 then %1", QStringLiteral("x%3y%1z")},
        {"%%1 and %99", QStringLiteral("%%1 %99 %0")},
        {"markup", QStringLiteral("<b>%1</b>")},
        {"32767 characters", QStringLiteral("W%1").repeated(10923).left(32767)},
    };
}

// The shown text is the whole name, or a start of it and an ellipsis.
bool ShowsNameOrItsStart(const QString& shown, const QString& name) {
    if (shown == name) return true;
    const QChar ellipsis(0x2026);
    // The length check turns down an ellipsis on its own, which would otherwise pass because every
    // name starts with an empty string.
    return shown.endsWith(ellipsis) && shown.size() > 1 && name.startsWith(shown.chopped(1));
}

TEST(PlayerNamesShown, TheLeaderMarkShowsTheNameAsItIsWithinTheMark) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    QLabel& mark = rig.window.Controls().LeaderMark();
    for (const NameCase& c : PatternNames()) {
        SCOPED_TRACE(c.what);
        rig.edit[1]->setText(c.name);
        rig.edit[2]->setText(QStringLiteral("Bo"));
        // Player 2 takes another rebuy from nothing: player 1 leads by more.
        rig.State().Account(2).Balance = 0;
        rig.window.Input().Rebuy(2);
        // The rig is kept for all the names, so the gap grows with each rebuy: player 2 is back at
        // a balance of 1000 each time but has paid in 1000 more.
        const Lead lead = WhoLeads(rig.State());
        ASSERT_EQ(lead.player, 1);
        const QString tail = QStringLiteral(" leads by %1").arg(lead.gap);
        ASSERT_TRUE(mark.text().endsWith(tail)) << mark.text().right(40).toStdString();
        EXPECT_TRUE(ShowsNameOrItsStart(mark.text().chopped(tail.size()), c.name)) << mark.text().left(80).toStdString();
        // As plain text the markup name shows its tags as typed. A label left to detect the format
        // itself could take them for rich text and hide them.
        EXPECT_EQ(mark.textFormat(), Qt::PlainText);
        const QRect room = mark.contentsRect();
        // Measures the text with the mark's own font, wrapping at words inside its room. A long
        // name without spaces has nowhere to wrap, so if it were not shortened it would come out
        // wider than the room.
        const QRect needs = QFontMetrics(mark.font()).boundingRect(
            room, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, mark.text());
        EXPECT_LE(needs.width(), room.width());
        EXPECT_LE(needs.height(), room.height());
    }
}

TEST(PlayerNamesShown, TheSessionPageShowsEachNameAsItIsWithinThePage) {
    WindowRig rig{{.clock = true, .click = true}};
    ASSERT_TRUE(rig.StartActive());
    rig.window.Pages().ToggleSession();
    SessionPage& page = rig.window.Pages().Session();
    ASSERT_TRUE(page.isVisible());
    const QFontMetrics metrics(ArialPixels(13, true));
    for (const NameCase& c : PatternNames()) {
        SCOPED_TRACE(c.what);
        rig.edit[1]->setText(c.name);
        rig.edit[2]->setText(c.name + QStringLiteral("2"));
        // The page takes the names when it is opened.
        rig.window.Pages().ToggleSession();
        rig.window.Pages().ToggleSession();
        ASSERT_TRUE(page.isVisible());
        const QStringList lines = page.Lines();
        const QString tail = QStringLiteral(": net 0, biggest win 0");
        for (int player : {1, 2}) {
            // Player 1's line is at index 2 and player 2's at 3, after the count of spins at index
            // 1.
            const QString& line = lines[1 + player];
            ASSERT_TRUE(line.endsWith(tail)) << line.right(40).toStdString();
            const QString name = player == 1 ? c.name : c.name + QStringLiteral("2");
            EXPECT_TRUE(ShowsNameOrItsStart(line.chopped(tail.size()), name)) << line.left(80).toStdString();
            // The page is drawn in board pixels, scaled to the window.
            EXPECT_LE(metrics.horizontalAdvance(line), BoardSizeOf(page).width() - 32) << "within the page's margins";
        }
        // All but the longest case are far below 100 characters and must appear whole. Without
        // this, a page that shortened every name would still pass the check above.
        if (c.name.size() < 100) {
            EXPECT_EQ(lines[2], c.name + tail);
        }
    }
}

TEST(PlayerNamesShown, TheResultWordsSayEachNameWhole) {
    for (const NameCase& c : PatternNames()) {
        SCOPED_TRACE(c.what);
        ResultDescription result;
        result.number = 14;
        result.colour = kRed;
        result.players[0] = {c.name.toStdString(), 36, 1032};
        result.players[1] = {(c.name + QStringLiteral("2")).toStdString(), 0, 940};
        // The expected words are joined with + rather than arg(), so the patterns in the names
        // cannot change the expectation itself. A win of 0 is worded "wins nothing", and even the
        // longest name is not shortened here.
        EXPECT_EQ(ResultWords(result), QStringLiteral("14 red; ") + c.name + QStringLiteral(" wins 36, balance 1032; ") +
                                           c.name + QStringLiteral("2 wins nothing, balance 940"));
    }
}

}  // namespace
}  // namespace tandora
