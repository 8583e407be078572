#include "ui/notice.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace tandora {
namespace {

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
    const QString markup = QStringLiteral("<b>x</b> <a href=\"http://example.org\">link</a>: Insufficient funds");
    for (const BoxCase& c : cases) {
        auto box = MakeMessageBox(c.kind, QStringLiteral("Tandora"), markup, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Tandora"));
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), markup);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);

        const QList<QAbstractButton*> buttons = box->buttons();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(box->standardButton(buttons.front()), QMessageBox::Ok);
        EXPECT_EQ(box->defaultButton(), buttons.front());
        EXPECT_EQ(box->escapeButton(), buttons.front());

        // The label that shows the text shows it literally: no markup, no link.
        bool found = false;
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        const QPoint centre = box->screen()->availableGeometry().center();
        EXPECT_LE((box->frameGeometry().center() - centre).manhattanLength(), 2);
        QTest::keyClick(box.get(), key);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(box->standardButton(box->clickedButton()), QMessageBox::Ok);
    }
}

}  // namespace
}  // namespace tandora
