// Tandora: roulette for two players at one table.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>

#include "ui/click.h"
#include "ui/first_frame.h"
#include "ui/main_window.h"
#include "ui/notice.h"
#include "ui/table_view.h"

namespace {

// With TANDORA_SELFCHECK set, the game reports, once the first activation has
// set up the table and the click has finished opening, what it found, one line
// each, and quits: status 0 only if the scene was built and the icon and the
// click were loaded; the last line is the game's version. Install checks use
// it to start the installed game from anywhere without a person looking at it.
// Errors are printed, not boxed.
void StartSelfCheck(tandora::MainWindow& window) {
    window.SetMessageHook([](tandora::MessageKind, const QString&, const QString& text) {
        std::printf("error: %s\n", qUtf8Printable(text));
    });
    constexpr qint64 kPatienceMs = 10000;
    auto* poll = new QTimer(&window);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, &window, [&window, poll, waited] {
        const tandora::SdlClick* click = window.OwnClick();
        const bool settled = window.Activated() && click && click->Settled();
        if (!settled && !waited.hasExpired(kPatienceMs)) return;
        poll->stop();
        const bool scene = window.tableView().SceneBuilt();
        const bool icon = window.windowIcon().availableSizes().contains(QSize(32, 32));
        const bool sound = click && click->Ready();
        const auto said = [](bool found) { return found ? "yes" : "no"; };
        std::printf("pix: %spix/\nscene: %s\nicon: %s\nclick: %s\nversion: %s\n", window.ExecutableFolder().c_str(),
                    said(scene), said(icon), said(sound), qUtf8Printable(QCoreApplication::applicationVersion()));
        std::fflush(stdout);
        QCoreApplication::exit(scene && icon && sound ? 0 : 1);
    });
    poll->start(10);
}

// TANDORA_SELFCHECK=frame: once the first frame showing the built table has
// been painted and flushed, print "frame: " and the CLOCK_MONOTONIC time in
// nanoseconds, then quit. Start-up measurements read it.
class FirstFrameReport : public QObject {
public:
    explicit FirstFrameReport(tandora::MainWindow& window) : QObject(&window), window_(window) {
        window.tableView().installEventFilter(this);
        window.SetMessageHook([](tandora::MessageKind, const QString&, const QString& text) {
            std::printf("error: %s\n", qUtf8Printable(text));
            std::fflush(stdout);
            QCoreApplication::exit(1);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_ && window_.tableView().SceneBuilt()) {
            reported_ = true;
            tandora::ReportFirstFrameAndQuit(this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    tandora::MainWindow& window_;
    bool reported_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(tandora::ApplicationTitle(QCoreApplication::applicationFilePath()));
    QCoreApplication::setApplicationVersion(QStringLiteral(TANDORA_VERSION));
    // Ties the window to tandora.desktop where the desktop asks for it (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("tandora"));

    tandora::MainWindow window;
    if (qEnvironmentVariable("TANDORA_SELFCHECK") == QLatin1String("frame"))
        new FirstFrameReport(window);
    else if (qEnvironmentVariableIsSet("TANDORA_SELFCHECK"))
        StartSelfCheck(window);
    window.show();
    return app.exec();
}
