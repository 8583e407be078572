// Whatever the players type as their names, the "Insufficient funds" box
// shows it literally as plain text, and nothing in it can be followed as a link.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "tests/support/shown_text.h"
#include "tests/support/window_rig.h"

namespace tandora::reliability {
namespace {

using tandora::testing::Message;
using tandora::testing::ShowsPartsOf;
using tandora::testing::WindowRig;

struct NameCase {
    const char* what;
    QString name;
};

std::vector<NameCase> Names() {
    return {
        {"empty", QString()},
        {"ten thousand characters", QStringLiteral("Ana").repeated(3334).left(10000)},
        {"bold markup", QStringLiteral("<b>x</b>")},
        {"a link", QStringLiteral("<a href=\"file:/\">y</a>")},
        {"an image", QStringLiteral("<img src=x>")},
        {"right to left", QString::fromUtf8("\u0644\u0627\u0639\u0628 \u202E\u05E9\u05D7\u05E7\u05DF\u202C 7")},
        {"emoji", QString::fromUtf8("\U0001F3B2 Zo\u00EB \U0001F469\u200D\U0001F469\u200D\U0001F467 \U0001F1F3\U0001F1F1")},
    };
}

constexpr Qt::TextInteractionFlags kLinkFlags = Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;

// Replaces the box's text the way typing does: the old text is selected and
// deleted, the new one arrives from the input method in one piece.
void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    if (text.isEmpty()) return;
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(edit, &commit);
}

// The label of a box that shows its main text.
QLabel* TextLabel(const QMessageBox& box) {
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == box.text() && label->isVisibleTo(&box)) return label;
    return nullptr;
}

// Checks a box as the player sees it: the text literally (a text too long for
// the screen by its two ends), as plain text, without an icon, and no way to
// follow a link from it.
void ExpectPlainBox(QMessageBox& box, const QString& expected) {
    if (expected.size() < 100) {
        EXPECT_EQ(box.text(), expected);
    } else {
        EXPECT_TRUE(ShowsPartsOf(box.text(), expected));
    }
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
    EXPECT_FALSE(box.textInteractionFlags() & kLinkFlags) << int(box.textInteractionFlags());

    QLabel* label = TextLabel(box);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), box.text());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_FALSE(label->textInteractionFlags() & kLinkFlags) << int(label->textInteractionFlags());
    EXPECT_FALSE(label->openExternalLinks());
}

struct Spoken {
    int links = 0;
};

// Clicks all over the shown box's text and tries the keyboard's way to links.
void PokeAtText(QMessageBox& box, Spoken& spoken) {
    QLabel* label = TextLabel(box);
    ASSERT_NE(label, nullptr);
    QObject::connect(label, &QLabel::linkActivated, [&spoken] { ++spoken.links; });
    QObject::connect(label, &QLabel::linkHovered, [&spoken] { ++spoken.links; });
    const QRect area = label->rect();
    for (int y = area.top() + 2; y < area.bottom(); y += std::max(1, area.height() / 6))
        for (int x = area.left() + 2; x < area.right(); x += std::max(1, area.width() / 12))
            QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    QTest::keyClick(label, Qt::Key_Tab);
    QTest::keyClick(label, Qt::Key_Space);
}

class PlayerNames : public ::testing::TestWithParam<int> {};

TEST_P(PlayerNames, TheInsufficientFundsBoxShowsEachNameLiterally) {
    const int player = GetParam();
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    ASSERT_TRUE(rig.View().SceneBuilt());

    for (const NameCase& c : Names()) {
        SCOPED_TRACE(c.what);
        rig.messages.clear();
        Type(rig.edit[player], c.name);
        ASSERT_EQ(rig.edit[player]->text(), c.name);

        // The player has lost more than the balance held; the other has not.
        GameState& s = rig.State();
        s.Account(player).Balance = -5;
        s.Account(3 - player).Balance = player == 1 ? 40 : 0;
        const GameState before = s;
        QTest::mouseClick(rig.play, Qt::LeftButton);

        EXPECT_EQ(s, before) << "a refused PLAY changed the game";
        EXPECT_FALSE(rig.window.Timer().Enabled());
        ASSERT_EQ(rig.messages.size(), 1u);
        const Message& said = rig.messages.front();
        EXPECT_EQ(said.kind, MessageKind::Notice);
        const QString expected =
            c.name + QStringLiteral(": Insufficient funds\nTake another 1000 with REBUY to play on.");
        EXPECT_EQ(said.text, expected);

        // The box the window makes of what it was told.
        auto box = MakeMessageBox(said.kind, said.caption, said.text, &rig.window);
        ExpectPlainBox(*box, expected);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        // However long the name, the box's OK button stays on the screen.
        const QAbstractButton* ok = box->button(QMessageBox::Ok);
        const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        EXPECT_TRUE(box->screen()->availableGeometry().contains(okOnScreen));
        Spoken spoken;
        PokeAtText(*box, spoken);
        EXPECT_EQ(spoken.links, 0);
        box->close();
    }
}

INSTANTIATE_TEST_SUITE_P(EitherBox, PlayerNames, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "Player" + std::to_string(info.param); });

// Without the hook the window opens the modal box itself; it is read and
// closed from inside its own event loop, as a player would close it.
TEST(PlayerNamesModal, TheOpenedBoxIsPlainTextWithOneOk) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    ASSERT_TRUE(rig.View().SceneBuilt());
    rig.window.SetMessageHook({});
    const QString name = QStringLiteral("<a href=\"file:/\">y</a>");
    Type(rig.edit[2], name);
    rig.State().Balance2 = -1;

    int boxes = 0;
    std::optional<QString> failure;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            failure = QStringLiteral("no modal box");
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* other = qobject_cast<QMessageBox*>(w); other && other->isVisible()) other->reject();
            return;
        }
        ++boxes;
        ExpectPlainBox(*box, name + QStringLiteral(": Insufficient funds\nTake another 1000 with REBUY to play on."));
        EXPECT_EQ(box->windowTitle(), rig.window.Title());
        ASSERT_EQ(box->buttons().size(), 1);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(rig.play, Qt::LeftButton);

    EXPECT_FALSE(failure.has_value()) << failure.value_or(QString()).toStdString();
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(rig.State().Spinning);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace tandora::reliability
