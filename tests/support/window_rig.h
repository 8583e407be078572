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
#include "tests/support/paint_probe.h"
#include "tests/support/session_probe.h"
#include "tests/support/test_window.h"
#include "tests/support/table_probe.h"
#include "ui/app/main_window.h"
#include "ui/app/table_display.h"
#include "ui/app/table_input.h"
#include "ui/app/table_screen.h"
#include "ui/overlays/table_pages.h"
#include "ui/spin/speed_choice.h"
#include "tests/support/session_probe.h"
#include "ui/look/object_names.h"
#include "ui/sound/click.h"
#include "ui/table/table_view.h"
#include "ui/widgets/notice.h"
#include "ui/widgets/seven_segment.h"

namespace tandora::testing {

struct Message {
    MessageKind kind;
    QString caption;
    QString text;
};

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
        : window(MainWindow::Parts{.random = doubles.random ? &random : nullptr,
                                   .platform = doubles.clock ? &clock : nullptr,
                                   .click = doubles.click ? &click : nullptr,
                                   .settings = GameSettings::Read(doubles.settingsFile),
                                   .makeTableView = [](QWidget* parent) { return new ProbedTableView(parent); }}) {
        window.SetMessageHook([this](MessageKind kind, const QString& caption, const QString& text) {
            messages.push_back({kind, caption, text});
        });
        tablePaints = new PaintCounter(window.View());
        // Until a benchmark forces another, the longest spin.
        random.Force(10, 79);
        play = Find<QAbstractButton>(names::kPlayButton);
        edit[1] = Find<QLineEdit>(names::kPlayer1.nameEdit);
        edit[2] = Find<QLineEdit>(names::kPlayer2.nameEdit);
        bet[1] = Find<SevenSegment>(names::kPlayer1.stakeReadout);
        bet[2] = Find<SevenSegment>(names::kPlayer2.stakeReadout);
        win[1] = Find<SevenSegment>(names::kPlayer1.winReadout);
        win[2] = Find<SevenSegment>(names::kPlayer2.winReadout);
        balance[1] = Find<SevenSegment>(names::kPlayer1.balanceReadout);
        balance[2] = Find<SevenSegment>(names::kPlayer2.balanceReadout);
        result = Find<SevenSegment>(names::kResultNumber);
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
            return window.Activated() && window.View().SceneBuilt() && tablePaints->count > 0 &&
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

    // Start, and the window is then the active one, so that its shortcuts are taken.
    bool StartActive() {
        if (!Start()) return false;
        window.activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (!window.isActiveWindow() && !waited.hasExpired(5000))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return window.isActiveWindow();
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

    GameState& State() { return SessionProbe::GameOf(window.Session()).State(); }
    ProbedTableView& View() { return static_cast<ProbedTableView&>(window.View()); }

    ScriptedRandom random;
    SetPlatform clock{(QCoreApplication::applicationDirPath() + QStringLiteral("/")).toStdString(), 0};
    CountingClick click;
    std::vector<Message> messages;
    TestWindow window;
    PaintCounter* tablePaints = nullptr;

    QAbstractButton* play = nullptr;
    QLineEdit* edit[3] = {};
    SevenSegment* bet[3] = {};
    SevenSegment* win[3] = {};
    SevenSegment* balance[3] = {};
    SevenSegment* result = nullptr;
};

}  // namespace tandora::testing
