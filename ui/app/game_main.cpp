#include "ui/app/game_main.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <cstdio>
#include <memory>
#include <utility>

#include "files/exe_folder.h"
#include "files/xdg_paths.h"
#include "store/game_file.h"
#include "ui/app/fonts_warm_up.h"
#include "ui/app/main_window.h"
#include "ui/app/platform_watch.h"
#include "ui/app/self_check/self_check.h"
#include "ui/app/signal_close.h"
#include "ui/app/single_game.h"
#include "ui/app/start_check.h"
#include "ui/look/game_settings.h"
#include "ui/look/language.h"
#include "ui/table/table_view.h"
#include "ui/widgets/notice.h"
#include "ui/widgets/problem_line.h"

namespace tandora {

int RunGame(int argc, char* argv[], const std::function<void(MainWindow&)>& beforeShow) {
    // Before anything reads them: a relative XDG path is ignored, as the base
    // directory rules say.
    files::IgnoreRelativeXdgPaths();
    // Before QApplication, which aborts or freezes without a display, a
    // usable scale factor or the threads it needs.
    const StartCheck check(argc, argv);
    if (!check.Refusal().empty()) {
        std::fprintf(stderr, "%s\n", check.Refusal().c_str());
        return 1;
    }
    const double ownScale = check.OwnScale();
    // The fonts are read on their own thread while the application starts
    // and the table's pictures are read; the window waits for them.
    FontsWarmUp fonts(check.ThreadToSpare());
    // A platform that cannot be started ends the start with one line.
    auto platformWatch = std::make_unique<PlatformWatch>();
    QApplication app(argc, argv);
    platformWatch.reset();
    // The accessibility bridge starts its bus connection's thread on first
    // use: now, while the place the start counted for it is free.
    QAccessible::isActive();
    // However the start ends, the reading is over before the application,
    // and the font database with it, goes.
    const auto fontsRead = qScopeGuard([&fonts] { fonts.Wait(); });
    QCoreApplication::setApplicationName(ApplicationTitle(QCoreApplication::applicationFilePath()));
    QCoreApplication::setApplicationVersion(QStringLiteral(TANDORA_VERSION));
    // Ties the window to tandora.desktop where the desktop asks for it (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("tandora"));
    // The user's settings, read once: every part starts from them.
    const GameSettings settings = GameSettings::Read(QString());
    // The player's language, or the system's until the player chooses one.
    GameLanguage().Apply(
        ChosenLanguage(settings.language, [](const char* name) { return qEnvironmentVariable(name); }));

    // A signal to end closes the game as its window's close does. Taken from
    // here on: a signal that comes before the event loop runs waits for it.
    MainWindow* closing = nullptr;
    // Before there is a window: what a signal ends in its place.
    std::function<void()> ending;
    SignalClose signalClose([&closing, &ending] {
        if (ending) ending();
        if (closing) closing->close();
        QCoreApplication::quit();
    });
    // However the start ends from here, it ends with its own status.
    const auto ignoreSignalsAtEnd = qScopeGuard([&signalClose] { signalClose.Ending(); });

    // The self-checks look at an installed game; a player's kept game is left
    // alone by them.
    const bool keeping = !qEnvironmentVariableIsSet("TANDORA_SELFCHECK");
    const QString gamePath = DefaultGamePath();
    std::unique_ptr<SingleGame> single;
    if (keeping) {
        // One game per save: a second start never writes it.
        single = std::make_unique<SingleGame>(QFileInfo(gamePath).absolutePath());
        if (single->Outcome() == SingleGame::Claim::AlreadyOpen) {
            constexpr int kAnswerWithinMs = 3000;
            const QString folder = QDir::toNativeSeparators(QFileInfo(gamePath).absolutePath());
            ending = [&single] { single->StopAsking(); };
            if (single->BringRunningForward(kAnswerWithinMs)) {
                std::fprintf(stderr, "tandora: the game is already open on %s; its window has been brought forward\n",
                             qUtf8Printable(folder));
                return 0;
            }
            if (signalClose.LastSignal() != 0) return 0;
            const QString text =
                QCoreApplication::translate("RunGame",
                                            "Tandora is already open with the saved game in %1. Close it there "
                                            "before starting it again.")
                    .arg(folder);
            std::fprintf(stderr, "tandora: %s\n", qUtf8Printable(text));
            fonts.Wait();
            const auto box = MakeMessageBox(MessageKind::Notice, QCoreApplication::applicationName(), text, nullptr);
            // A signal to end closes the box as its OK does.
            ending = [&box] { box->done(0); };
            box->exec();
            return 0;
        }
    }

    TableView::ReadAhead pictures = TableView::ReadPicturesAhead(files::ExecutableFolder());
    fonts.Wait();
    MainWindow window(MainWindow::Parts{.settings = settings});
    window.View().UseReadAhead(std::move(pictures));
    window.StartSmaller(ownScale);
    if (keeping) {
        // Without a lock another start could write the save as well: this
        // game leaves it alone rather than share it.
        if (single->Outcome() == SingleGame::Claim::Unlocked) {
            const QString line = QCoreApplication::translate("RunGame",
                                                             "this game is not saved, as no other start can be kept "
                                                             "off the saved game (%1)")
                                     .arg(single->Problem());
            std::fprintf(stderr, "tandora: %s\n", qUtf8Printable(line));
            window.ShowKeepingProblem(line);
        } else {
            window.KeepGameAt(gamePath);
        }
        window.KeepShapeIn(settings);
        if (!single->Unreachable().isEmpty()) {
            const QString line =
                QCoreApplication::translate("RunGame", "a second start cannot bring this window forward (%1)")
                    .arg(single->Unreachable());
            std::fprintf(stderr, "tandora: %s\n", qUtf8Printable(line));
            window.Problems().Say(line.left(1).toUpper() + line.mid(1));
        }
        QObject::connect(single.get(), &SingleGame::BringForwardAsked, &window, [&window] {
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
            window.show();
            window.raise();
            window.activateWindow();
        });
    }
    closing = &window;
    if (beforeShow) beforeShow(window);
    StartSelfCheck(window);
    window.show();
    const int status = app.exec();
    // Whatever ended the loop, nothing that was to be saved is left behind.
    window.SaveEverything();
    return status;
}

}  // namespace tandora
