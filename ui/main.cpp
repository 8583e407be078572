// Tandora: roulette for two players at one table.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "store/game_file.h"
#include "ui/display_check.h"
#include "ui/main_window.h"
#include "ui/notice.h"
#include "ui/save_drill.h"
#include "ui/self_check/self_check.h"

int main(int argc, char* argv[]) {
    // Before QApplication, which aborts when it finds no display to talk to.
    const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
    if (const auto missing = tandora::MissingDisplay(argc, argv, environment)) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(tandora::ApplicationTitle(QCoreApplication::applicationFilePath()));
    QCoreApplication::setApplicationVersion(QStringLiteral(TANDORA_VERSION));
    // Ties the window to tandora.desktop where the desktop asks for it (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("tandora"));

    tandora::MainWindow window;
    // The self-checks look at an installed game; a player's kept game is left
    // alone by them.
    if (!qEnvironmentVariableIsSet("TANDORA_SELFCHECK")) {
        window.KeepGameAt(tandora::DefaultGamePath());
        window.KeepShapeIn(QString());
    }
    if (qEnvironmentVariableIsSet("TANDORA_DRILL"))
        tandora::StartSaveDrill(window, qEnvironmentVariable("TANDORA_DRILL").toUInt());
    tandora::StartSelfCheck(window);
    window.show();
    return app.exec();
}
