// Tandora: roulette for two players at one table.
#include <QApplication>

#include "ui/main_window.h"
#include "ui/notice.h"
#include "ui/self_check/self_check.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(tandora::ApplicationTitle(QCoreApplication::applicationFilePath()));
    QCoreApplication::setApplicationVersion(QStringLiteral(TANDORA_VERSION));
    // Ties the window to tandora.desktop where the desktop asks for it (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("tandora"));

    tandora::MainWindow window;
    tandora::StartSelfCheck(window);
    window.show();
    return app.exec();
}
