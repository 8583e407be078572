#include "ui/app/game_main.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "store/game_file.h"
#include "ui/app/display_check.h"
#include "ui/app/main_window.h"
#include "ui/app/self_check/self_check.h"
#include "ui/widgets/notice.h"

namespace tandora {

int RunGame(int argc, char* argv[], const std::function<void(MainWindow&)>& beforeShow) {
    // Before QApplication, which aborts when it finds no display to talk to.
    const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
    if (const auto missing = MissingDisplay(argc, argv, environment)) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(ApplicationTitle(QCoreApplication::applicationFilePath()));
    QCoreApplication::setApplicationVersion(QStringLiteral(TANDORA_VERSION));
    // Ties the window to tandora.desktop where the desktop asks for it (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("tandora"));

    MainWindow window;
    // The self-checks look at an installed game; a player's kept game is left
    // alone by them.
    if (!qEnvironmentVariableIsSet("TANDORA_SELFCHECK")) {
        window.KeepGameAt(DefaultGamePath());
        window.KeepShapeIn(QString());
    }
    if (beforeShow) beforeShow(window);
    StartSelfCheck(window);
    window.show();
    return app.exec();
}

}  // namespace tandora
