#include "ui/app/window_shape.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "ui/look/board_scale.h"
#include "ui/look/game_settings.h"
#include "ui/look/settings_file.h"

namespace tandora {

namespace {

// The window's size and state are saved this long after they last changed.
constexpr int kShapeSaveDelayMs = 500;
// A kept size is at most this large; the screen limits it further when shown.
constexpr int kLargestKeptSide = 16384;
// Room for a title bar and borders while the window manager has not said.
const QSize kAssumedFrame(16, 48);
// A window manager frames a newly shown window by then, if it moves it not.
constexpr int kFrameKnownMs = 300;

}  // namespace

WindowShape::WindowShape(QWidget& window, QSize designSize, std::function<void(const QString&)> sayProblem)
    : QObject(&window),
      window_(window),
      designSize_(designSize),
      sayProblem_(std::move(sayProblem)),
      normalSize_(designSize),
      shownSize_(designSize) {
    save_.setSingleShot(true);
    save_.setInterval(kShapeSaveDelayMs);
    connect(&save_, &QTimer::timeout, this, &WindowShape::Save);
}

void WindowShape::KeepIn(const GameSettings& settings) {
    // Null means not kept; the user's own settings are the empty name.
    file_ = settings.path.isNull() ? QStringLiteral("") : settings.path;
    sayProblem_(settings.problem);
    const QSize size = settings.windowSize;
    // A size beyond any screen is brought onto this one when shown, and one
    // below the window's smallest is made that; either way the kept size
    // stays the player's choice.
    if (size.isValid() && !size.isEmpty()) {
        normalSize_ = size.boundedTo(QSize(kLargestKeptSide, kLargestKeptSide));
        window_.resize(normalSize_);
    } else if (smallestScale_ >= 1.0 && !Room().isEmpty())
        window_.resize(FirstSize(designSize_, Room()));
    Qt::WindowStates state = window_.windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized);
    if (settings.maximized) state |= Qt::WindowMaximized;
    if (settings.fullScreen) state |= Qt::WindowFullScreen;
    window_.setWindowState(state);
}

void WindowShape::Save() {
    save_.stop();
    if (file_.isNull()) return;
    sayProblem_(SettingsFile(file_).Write({
        {settings_key::kWindowSize, SettingsFile::SizeText(normalSize_)},
        {settings_key::kFullScreen, SettingsFile::FlagText(window_.windowState() & Qt::WindowFullScreen)},
        {settings_key::kMaximized, SettingsFile::FlagText(window_.windowState() & Qt::WindowMaximized)},
    }));
}

QSize WindowShape::ClientAt(double scale) const { return ScaledRect(QRect(QPoint(0, 0), designSize_), scale).size(); }

void WindowShape::StartSmaller(double scale) {
    if (!(scale > 0 && scale < 1)) return;
    smallestScale_ = scale;
    const QSize size = ClientAt(scale);
    window_.setMinimumSize(size);
    window_.resize(size);
    normalSize_ = size;
}

QSize WindowShape::FirstSize(QSize designSize, QSize room) {
    const double fill = kFirstFill * std::min(room.width() / double(designSize.width()),
                                              room.height() / double(designSize.height()));
    const double scale = std::max(1.0, fill);
    return ScaledRect(QRect(QPoint(0, 0), designSize), scale).size();
}

QSize WindowShape::Room() const {
    const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    // The frame the window manager puts round the client; until it is known,
    // room for a title bar and borders.
    QSize frame = window_.frameGeometry().size() - window_.size();
    if (frame.isEmpty()) frame = kAssumedFrame;
    return (screen->availableGeometry().size() - frame).expandedTo(QSize(1, 1));
}

void WindowShape::FitScreen(bool place) {
    QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QSize frame = window_.frameGeometry().size() - window_.size();
    if (frame.isEmpty()) frame = kAssumedFrame;
    const QSize room = Room();
    const QSize least = ClientAt(smallestScale_).boundedTo(room);
    // Lowered where it does not fit; otherwise set only before the window
    // exists, as some platforms cannot change the limits of a shown window.
    const QSize min = window_.minimumSize();
    if (min.width() > least.width() || min.height() > least.height() ||
        (!window_.testAttribute(Qt::WA_WState_Created) && min != least))
        window_.setMinimumSize(least);
    if (!place || (window_.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) return;
    const QSize fitted = shownSize_.boundedTo(room).expandedTo(least);
    if (fitted != shownSize_) fittedTo_ = fitted;
    window_.resize(fitted);
    // Centred, and never with its title bar above or left of the free area.
    const QSize outer = window_.size() + frame;
    QPoint at = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    at.setX(std::max(at.x(), area.left()));
    at.setY(std::max(at.y(), area.top()));
    window_.move(at);
}

bool WindowShape::Shown() {
    if (shownOnce_) return false;
    shownOnce_ = true;
    // Fitted to the screen and centred the first time it is shown; where
    // the user puts it later, it stays. Once the window manager has framed
    // it, the fit is checked again with the frame it really has.
    shownSize_ = window_.size();
    FitScreen(true);
    refitPending_ = true;
    QTimer::singleShot(kFrameKnownMs, this, &WindowShape::RefitOnceFramed);
    return true;
}

void WindowShape::Resized() {
    // A size the screen forced is not the player's choice, nor is the choice
    // as the window's own limits made it.
    const QSize limited = normalSize_.expandedTo(window_.minimumSize()).boundedTo(window_.maximumSize());
    if (!(window_.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized)) &&
        window_.size() != fittedTo_ && window_.size() != limited)
        normalSize_ = window_.size();
    if (!file_.isNull()) save_.start();
}

void WindowShape::StateChanged() {
    if (!file_.isNull()) save_.start();
}

void WindowShape::Moved() {
    // The window manager moves a window when it frames it.
    RefitOnceFramed();
}

void WindowShape::SavePending() {
    if (save_.isActive()) Save();
}

void WindowShape::RefitOnceFramed() {
    // Until the window manager has framed the window, its frame is a guess.
    if (!refitPending_ || window_.frameGeometry().size() == window_.size()) return;
    refitPending_ = false;
    // Out of the free area, or held smaller than asked by a frame guessed
    // larger than it is.
    const QScreen* screen = window_.screen();
    const bool heldSmaller = window_.width() < shownSize_.width() || window_.height() < shownSize_.height();
    if (screen && (heldSmaller || !screen->availableGeometry().contains(window_.frameGeometry()))) FitScreen(true);
}

}  // namespace tandora
