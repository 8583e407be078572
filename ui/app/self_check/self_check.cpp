#include "ui/app/self_check/self_check.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>

#include "ui/sound/click.h"
#include "ui/app/main_window.h"
#include "ui/app/table_display.h"
#include "ui/widgets/notice.h"
#include "ui/app/self_check/first_frame.h"
#include "ui/table/table_view.h"

namespace tandora {
namespace {

// With TANDORA_SELFCHECK set, the game reports, once the first activation has
// set up the table and the click has finished opening, what it found, one line
// each, and quits: status 0 only if the scene was built and the icon and the
// click were loaded; the last line is the version. Install checks use it to
// start the installed game from anywhere without a person looking at it. Errors are printed, not boxed.
void StartFoundCheck(MainWindow& window) {
    window.SetMessageHook([](MessageKind, const QString&, const QString& text) {
        std::printf("error: %s\n", qUtf8Printable(text));
    });
    constexpr qint64 kPatienceMs = 10000;
    auto* poll = new QTimer(&window);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, &window, [&window, poll, waited] {
        const SdlClick* click = window.OwnClick();
        const bool settled = window.Activated() && click && click->Settled();
        if (!settled && !waited.hasExpired(kPatienceMs)) return;
        poll->stop();
        const bool scene = window.View().SceneBuilt();
        const bool icon = window.windowIcon().availableSizes().contains(QSize(32, 32));
        const bool sound = click && click->Ready();
        const auto said = [](bool found) { return found ? "yes" : "no"; };
        std::printf("pix: %spix/\nscene: %s\nicon: %s\nclick: %s\nversion: %s\n", window.Readouts().ExecutableFolder().c_str(),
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
    explicit FirstFrameReport(MainWindow& window) : QObject(&window), window_(window) {
        window.View().installEventFilter(this);
        window.SetMessageHook([](MessageKind, const QString&, const QString& text) {
            std::printf("error: %s\n", qUtf8Printable(text));
            std::fflush(stdout);
            QCoreApplication::exit(1);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_ && window_.View().SceneBuilt()) {
            reported_ = true;
            ReportFirstFrameAndQuit(this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    MainWindow& window_;
    bool reported_ = false;
};

}  // namespace

bool StartSelfCheck(MainWindow& window) {
    if (!qEnvironmentVariableIsSet("TANDORA_SELFCHECK")) return false;
    if (qEnvironmentVariable("TANDORA_SELFCHECK") == QLatin1String("frame"))
        new FirstFrameReport(window);
    else
        StartFoundCheck(window);
    return true;
}

}  // namespace tandora
