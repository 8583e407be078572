/*
 * Checks how the message box and its helpers turn a program path into a title and a message into
 * shown text. Most tests run a table of cases through one function and compare the result with
 * literals or with bounds taken from the real screen and fonts. The box tests build a box with
 * MakeMessageBox and, where position or keys matter, show it, wait for exposure, measure it and
 * only then press a key, since the key hides it. Widgets and font metrics need a live QApplication
 * before any of these bodies run.
 */
#include "ui/widgets/notice.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/shown_text.h"

namespace tandora {
namespace {

// The folder has to go before the extension is cut, or the dot in "my.dir" would end the title
// early. The name then stops at its first dot, so "My.Game.bin" gives "My". Characters after the
// first turn to lower case: "TanDora" becomes "Tandora", while "tandora" keeps its small t. Both
// slash kinds count as separators, and a name that starts with a dot gives an empty title.
TEST(ApplicationTitle, FileNameWithoutFolderAndExtensionFirstCharacterKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"tandora", "tandora"},
        {"TANDORA.exe", "Tandora"},
        {"/usr/games/tandora", "tandora"},
        {"/opt/Tandora/bin/TanDora", "Tandora"},
        {"My.Game.bin", "My"},
        {"/home/u/my.dir/ROULETTE", "Roulette"},
        {"C:\\Games\\TANDORA.EXE", "Tandora"},
        {"x", "x"},
        {"X.Y", "X"},
        {".hidden", ""},
        {"", ""},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(ApplicationTitle(QString::fromUtf8(path)), QString::fromUtf8(title)) << path;
}

struct BoxCase {
    MessageKind kind;
    QMessageBox::Icon icon;
};

TEST(MessageBox, OneOkButtonPlainTextAndTheTitleAsCaption) {
    const BoxCase cases[] = {{MessageKind::Notice, QMessageBox::NoIcon}, {MessageKind::Error, QMessageBox::Critical}};
    // Has tags and a link, so a label left to detect the format itself would treat it as rich
    // text.
    const QString markup = QStringLiteral("<b>x</b> <a href=\"http://example.org\">link</a>: Insufficient funds");
    for (const BoxCase& c : cases) {
        auto box = MakeMessageBox(c.kind, QStringLiteral("Tandora"), markup, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Tandora"));
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), markup);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);

        const QList<QAbstractButton*> buttons = box->buttons();
        // Fatal on purpose: the checks below call front(), which must not run on an empty list.
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(box->standardButton(buttons.front()), QMessageBox::Ok);
        EXPECT_EQ(box->defaultButton(), buttons.front());
        EXPECT_EQ(box->escapeButton(), buttons.front());

        // The label that shows the text shows it literally: no markup, no link.
        bool found = false;
        // The box offers no direct access to its text label, so the label is found by its content.
        // Without the found flag the loop would pass even if no label matched.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() != markup) continue;
            found = true;
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
        EXPECT_TRUE(found);
    }
}

TEST(MessageBox, OpensCentredOnTheScreenAndEscapeOrEnterClosesIt) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        auto box = MakeMessageBox(MessageKind::Notice, QStringLiteral("t"), QStringLiteral("Player 1: Insufficient funds"),
                                  nullptr);
        // Shown without exec(): the test must not wait on a modal loop.
        box->show();
        // The window system may place and frame the window only once it is mapped, so geometry and
        // key presses wait for this.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        const QPoint centre = box->screen()->availableGeometry().center();
        // Leaves room for rounding: one pixel off both across and down gives a length of 2.
        EXPECT_LE((box->frameGeometry().center() - centre).manhattanLength(), 2);
        QTest::keyClick(box.get(), key);
        EXPECT_FALSE(box->isVisible());
        // Escape must count as a click on OK too, so callers see the same result for either key.
        EXPECT_EQ(box->standardButton(box->clickedButton()), QMessageBox::Ok);
    }
}

using testing::ShowsPartsOf;

struct LongTextCase {
    const char* what;
    QString caption;
    QString text;
};

// The long texts run to over a million characters, such as 150000 times the 7 of "Ana Bo ", so the
// box has to limit what it shows instead of growing with its text.
TEST(MessageBox, AnyTextKeepsTheBoxTheCaptionAndOkOnTheScreen) {
    const QString funds = QStringLiteral(": Insufficient funds");
    const LongTextCase cases[] = {
        {"a short name", QStringLiteral("Tandora"), QStringLiteral("Ana") + funds},
        {"a megabyte name without a space", QStringLiteral("Tandora"), QString(1 << 20, u'W') + funds},
        {"a megabyte name of words", QStringLiteral("Tandora"), QStringLiteral("Ana Bo ").repeated(150000) + funds},
        {"a thousand lines", QStringLiteral("Tandora"), QStringLiteral("line\n").repeated(1000) + funds},
        {"a long caption", QStringLiteral("Tandora roulette for two players at one table"), QStringLiteral("x") + funds},
    };
    for (const LongTextCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = MakeMessageBox(MessageKind::Notice, c.caption, c.text, nullptr);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        const QRect screen = box->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(box->frameGeometry())) << "box on the screen";
        const QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        // The button's own origin is mapped to global coordinates because the screen rectangle is
        // in those.
        EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()))) << "OK on the screen";
        EXPECT_TRUE(ShowsPartsOf(box->text(), c.text)) << "shows the text or its two ends";
        // Holds for the 23 characters of the "Ana" case and the 21 of the long caption case; the
        // other texts are far longer.
        if (c.text.size() < 100) {
            EXPECT_EQ(box->text(), c.text) << "a short text is shown whole";
        }
        EXPECT_TRUE(box->text().endsWith(funds)) << "the end of the message stays";
        // Room for the whole caption in a bold title font, and for a title
        // bar's icon and buttons beside it.
        QFont title = QApplication::font("QMdiSubWindowTitleBar");
        title.setBold(true);
        EXPECT_GE(box->width(), QFontMetrics(title).horizontalAdvance(c.caption) + 100);
        QTest::keyClick(box.get(), Qt::Key_Return);
        EXPECT_FALSE(box->isVisible());
    }
}

// A picture's message names a long path: the box shows all of it, broken
// into lines, and nothing in its middle is left out.
TEST(MessageBox, AnErrorWithALongPathShowsTheWholeMessage) {
    const QString path = QStringLiteral("/home/player/games/").repeated(12) + QStringLiteral("tandora/pix/chip3.bmp");
    const QString text = path + QStringLiteral(": the file is cut short (it holds 1078 bytes of the 1270 its header gives)");
    auto box = MakeMessageBox(MessageKind::Error, QStringLiteral("Tandora"), text, nullptr);
    QString shown = box->text();
    // U+2026 is the ellipsis character, so finding it would mean that text was left out.
    EXPECT_FALSE(shown.contains(QChar(0x2026))) << shown.toStdString();
    // The message has no line breaks of its own, so removing those in the shown text must give it
    // back exactly. A break that replaced a space would fail here.
    EXPECT_EQ(shown.remove(u'\n'), text);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry()));
}

TEST(DisplayedText, LinesFitTheWidthAndTheirCountIsBounded) {
    const QFontMetrics metrics(QApplication::font());
    struct Case {
        const char* what;
        QString text;
        int maxLines;
        int lines;
    };
    const Case cases[] = {
        {"fits", QStringLiteral("Player 1: Insufficient funds"), 4, 1},
        {"one long line, cut where four lines are full", QString(5000, u'm'), 4, 4},
        {"a line a little too long, broken in two", QStringLiteral("mmmmmmmmmm ").repeated(4), 4, 2},
        {"two lines", QStringLiteral("a\nb"), 4, 2},
        {"ten lines, four kept", QStringLiteral("a\n").repeated(9) + QStringLiteral("z"), 4, 4},
    };
    for (const Case& c : cases) {
        // The width is 300 pixels in the application font, so the expected line counts depend on
        // that font's letter widths.
        const QString shown = DisplayedText(c.text, metrics, 300, c.maxLines);
        const QStringList lines = shown.split(u'\n');
        EXPECT_EQ(lines.size(), c.lines) << c.what;
        for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), 300) << c.what;
        EXPECT_TRUE(ShowsPartsOf(shown, c.text)) << c.what;
        // The first line must begin the text and the last must end it, so any mark for a cut can
        // only sit on the lines between. For the ten lines, that means "a" first and "z" last.
        EXPECT_TRUE(c.text.startsWith(lines.front())) << c.what;
        EXPECT_TRUE(c.text.endsWith(lines.back())) << c.what;
        // Only the first case qualifies, with 28 characters and no line break; the text of
        // repeated words has 44.
        if (c.text.size() < 40 && !c.text.contains(u'\n')) {
            EXPECT_EQ(shown, c.text) << c.what;
        }
    }
}

}  // namespace
}  // namespace tandora
