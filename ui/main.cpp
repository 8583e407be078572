// Tandora: roulette for two players at one table.
#include <QApplication>

#include "ui/main_window.h"
#include "ui/notice.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(tandora::ApplicationTitle(QCoreApplication::applicationFilePath()));

    tandora::MainWindow window;
    window.show();
    return app.exec();
}
