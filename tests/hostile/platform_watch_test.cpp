// While Qt starts its platform: what it says is held back and handed on
// afterwards, and a platform that cannot be started is told in one line
// that says why (the end itself is the game run tests' concern).
#include <QLoggingCategory>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/app/platform_watch.h"

namespace tandora::testing {
namespace {

// One call of Reason: the messages held back, oldest first, each with its category, then the fatal
// text, and the exact line expected from them.
struct ReasonCase {
    const char* name;
    std::vector<PlatformWatch::Said> held;
    QString fatal;
    std::string line;
};

// The list at its end matters: the case of the unknown platform expects those names in its line,
// without the closing full stop and line break.
const QString kQtFatal = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: minimal, offscreen, xcb.\n");

// The cases fix which text wins. A message from the platform itself beats the general plugin one
// and an earlier one under "default", and only its first line is kept. With nothing held, the
// first line of the fatal text serves.
TEST(PlatformWatch, TheReasonIsOneLineSayingWhatWasMissing) {
    const ReasonCase cases[] = {
        {"a display that cannot be reached",
         {{"qt.qpa.xcb", "could not connect to display :99"},
          {"qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."}},
         kQtFatal,
         "Tandora cannot open a window: could not connect to display :99"},
        {"a platform that is not there",
         {{"qt.qpa.plugin", "Could not find the Qt platform plugin \"junk\" in \"\""}},
         kQtFatal,
         "Tandora cannot open a window: there is no platform \"junk\" (QT_QPA_PLATFORM or -platform); the "
         "platforms here are: minimal, offscreen, xcb"},
        {"the platform's own first word",
         {{"default", "something else first"}, {"qt.qpa.wayland", "Failed to create wl_display (Connection refused)\nmore"}},
         kQtFatal,
         "Tandora cannot open a window: Failed to create wl_display (Connection refused)"},
        {"nothing said before", {}, QStringLiteral("Something failed.\nDetails"), "Tandora cannot open a window: Something failed."},
    };
    for (const ReasonCase& c : cases) {
        // All cases share one assertion, so the trace tells which of them failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlatformWatch::Reason(c.held, c.fatal), c.line);
    }
}

Q_LOGGING_CATEGORY(lcWatched, "tandora.watched")

std::vector<std::pair<std::string, std::string>>* g_heard = nullptr;

// Qt takes a plain function as handler, which can capture nothing, so the list is reached through
// g_heard; while that is null, messages are dropped. A null category becomes "", as a std::string
// cannot be built from null.
void Hear(QtMsgType, const QMessageLogContext& context, const QString& text) {
    if (g_heard) g_heard->emplace_back(context.category ? context.category : "", text.toStdString());
}

TEST(PlatformWatch, WhatQtSaysMeanwhileIsHandedOnAfterwardsToTheHandlerBefore) {
    std::vector<std::pair<std::string, std::string>> heard;
    g_heard = &heard;
    // Hear must be installed before the watch is made, so that it is the handler the watch finds
    // and later hands its messages to.
    const QtMessageHandler before = qInstallMessageHandler(Hear);
    {
        // The inner block ends the watch: nothing may arrive while it lives, and the held message
        // must have arrived once it is destroyed.
        const PlatformWatch watch;
        qCWarning(lcWatched, "held back");
        EXPECT_TRUE(heard.empty());
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (std::pair<std::string, std::string>("tandora.watched", "held back")));
    qWarning("after");
    EXPECT_EQ(heard.size(), 2u) << "the handler before is the handler again";
    // The earlier handler returns before g_heard is cleared, and both happen before the local list
    // goes away.
    qInstallMessageHandler(before);
    g_heard = nullptr;
}

}  // namespace
}  // namespace tandora::testing
