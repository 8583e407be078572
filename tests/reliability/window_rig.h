// The real main window on the generated pictures, with its message boxes
// recorded instead of shown, a clock the test sets, and a click that only
// counts. Everything else is the window's own: its random source, spin timer,
// table view, read-outs and PLAY button.
#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/ports.h"
#include "ui/main_window.h"
#include "ui/notice.h"
#include "ui/seven_segment.h"
#include "ui/spin_timer.h"
#include "ui/table_view.h"

namespace tandora::reliability {

// The folder that holds the generated pix/, ending with '/'.
inline std::string GeneratedPixParent() {
    return QFileInfo(QStringLiteral(TANDORA_PIX_DIR)).absolutePath().toStdString() + "/";
}

class SetClock final : public Platform {
public:
    std::string ExecutableFolder() const override { return GeneratedPixParent(); }
    std::uint32_t MillisecondsSinceMidnightUtc() const override { return now; }
    std::uint32_t now = 0;
};

class CountingClick final : public Click {
public:
    void PlayClick() override { ++clicks; }
    long clicks = 0;
};

struct Message {
    MessageKind kind;
    QString caption;
    QString text;
};

struct WindowRig {
    WindowRig() : window(MainWindow::Parts{nullptr, &clock, &click}) {
        window.SetMessageHook([this](MessageKind kind, const QString& caption, const QString& text) {
            messages.push_back({kind, caption, text});
        });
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

    template <typename T>
    T* Find(const char* name) {
        T* found = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    GameState& State() { return window.game().State(); }
    TableView& View() { return window.tableView(); }

    SetClock clock;
    CountingClick click;
    MainWindow window;
    std::vector<Message> messages;

    QAbstractButton* play = nullptr;
    QLineEdit* edit[3] = {};
    SevenSegment* bet[3] = {};
    SevenSegment* win[3] = {};
    SevenSegment* balance[3] = {};
    SevenSegment* result = nullptr;
};

}  // namespace tandora::reliability
