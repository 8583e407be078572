// The real main window on the generated pictures, for the tests and the
// benchmarks: its message boxes recorded instead of shown, and, as asked, a
// scripted random source, a platform whose clock the test sets, and a click
// that only counts in place of the window's own. The rest is the window's:
// its spin timer, table view, read-outs and PLAY button.
#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QString>

#include <cstdio>
#include <string>
#include <vector>

#include "model/ports.h"
#include "tests/support/fake_ports.h"
#include "ui/click.h"
#include "ui/main_window.h"
#include "ui/notice.h"
#include "ui/seven_segment.h"
#include "ui/table_view.h"

namespace tandora::testing {

struct Message {
    MessageKind kind;
    QString caption;
    QString text;
};

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }
    long long count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Delivers what the last handler posted, as the event loop would next: the
// window's update request paints every dirty widget into the backing store
// and flushes it. (Asking for the update requests alone leaves every
// delivered entry in Qt's posted-event list, which then grows with each call.)
inline void DeliverRepaint() { QCoreApplication::sendPostedEvents(); }

struct WindowRig {
    // Which parts the rig puts in place of the window's own.
    struct Doubles {
        bool random = false;
        bool clock = false;
        bool click = false;
        // Where the window keeps its settings; empty for the user's own.
        QString settingsFile = {};
    };

    explicit WindowRig(Doubles doubles)
        : window(MainWindow::Parts{doubles.random ? &random : nullptr, doubles.clock ? &clock : nullptr,
                                   doubles.click ? &click : nullptr, nullptr, doubles.settingsFile}) {
        window.SetMessageHook([this](MessageKind kind, const QString& caption, const QString& text) {
            messages.push_back({kind, caption, text});
        });
        tablePaints = new PaintCounter(window.tableView());
        // Until a benchmark forces another, the longest spin.
        random.Force(10, 79);
        play = Find<QAbstractButton>("B_Play");
        edit[1] = Find<QLineEdit>("Edit1");
        edit[2] = Find<QLineEdit>("Edit2");
        bet[1] = Find<SevenSegment>("VrBET");
        bet[2] = Find<SevenSegment>("VrBET2");
        win[1] = Find<SevenSegment>("VrWIN");
        win[2] = Find<SevenSegment>("VrWIN2");
        balance[1] = Find<SevenSegment>("VrBALANCE");
        balance[2] = Find<SevenSegment>("VrBALANCE2");
        result = Find<SevenSegment>("VrNum1");
    }

    // The first activation sets up the table from the generated pictures.
    void Activate() {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activate);
    }

    // Shows the window and runs the event loop until the first activation has
    // built the scene, the first frame is painted and the window's own click
    // has finished opening (with or without a device); false if that never
    // came or a message box would have been shown.
    bool Start() {
        window.show();
        QElapsedTimer waited;
        waited.start();
        auto ready = [this] {
            const SdlClick* own = window.OwnClick();
            return window.Activated() && window.tableView().SceneBuilt() && tablePaints->count > 0 &&
                   (!own || own->Settled());
        };
        while (!ready()) {
            if (waited.hasExpired(10000) || !messages.empty()) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        QCoreApplication::processEvents();
        DeliverRepaint();
        return true;
    }

    // The window's own click found a device and its sound.
    bool ClickReady() const { return window.OwnClick() && window.OwnClick()->Ready(); }
    // The text of the last message box, empty when none came.
    QString LastMessage() const { return messages.empty() ? QString() : messages.back().text; }

    template <typename T>
    T* Find(const char* name) {
        T* found = window.findChild<T*>(QLatin1String(name));
        if (!found) std::fprintf(stderr, "the window has no %s\n", name);
        return found;
    }

    GameState& State() { return window.game().State(); }
    TableView& View() { return window.tableView(); }

    ScriptedRandom random;
    SetPlatform clock{(QCoreApplication::applicationDirPath() + QStringLiteral("/")).toStdString(), 0};
    CountingClick click;
    std::vector<Message> messages;
    MainWindow window;
    PaintCounter* tablePaints = nullptr;

    QAbstractButton* play = nullptr;
    QLineEdit* edit[3] = {};
    SevenSegment* bet[3] = {};
    SevenSegment* win[3] = {};
    SevenSegment* balance[3] = {};
    SevenSegment* result = nullptr;
};

}  // namespace tandora::testing
