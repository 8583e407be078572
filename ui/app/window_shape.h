// The window's shape: fitted to the screen's free area (never smaller than
// the design unless the screen is, centred when first shown, fitted again once
// the window manager has framed it), and its size and fullscreen or maximised
// state kept in the settings and taken from there at the next start.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

namespace tandora {

struct GameSettings;

class WindowShape : public QObject {
public:
    // For the window at its design size; a problem with the settings file is
    // handed to sayProblem.
    WindowShape(QWidget& window, QSize designSize, std::function<void(const QString&)> sayProblem);

    // The share of the screen's free area the first window fills.
    static constexpr double kFirstFill = 0.85;
    // The size of the first window, when no shape is kept: the largest of the
    // board's proportions filling kFirstFill of `room` (the free area less
    // the frame), and never below the design size.
    static QSize FirstSize(QSize designSize, QSize room);

    // Takes the shape from the settings read at the start, and keeps each
    // change in their file; with no size kept, the window takes its
    // FirstSize on this screen.
    void KeepIn(const GameSettings& settings);

    // Lets the window be as small as the board at `scale` (below 1) and
    // makes it that size now; a kept size given later wins.
    void StartSmaller(double scale);
    // The size the window is to have when neither maximised nor fullscreen:
    // the player's own, never one a small screen forced on it.
    QSize ChosenSize() const { return normalSize_; }

    // The smallest size brought down to the screen's free area; placing, the
    // window too is brought within it and centred.
    void FitScreen(bool place);

    // What the window tells of its events, after its own handling. Shown is
    // true the first time.
    bool Shown();
    void Resized();
    void StateChanged();
    void Moved();
    // Writes a change still waiting to be saved, now.
    void SavePending();

private:
    void Save();
    // Once the window manager has framed the window after its first show,
    // fits it again with the frame it really has.
    void RefitOnceFramed();

    // The free area of the window's screen less the window's frame (a guess
    // until the window manager has framed it); empty without a screen.
    QSize Room() const;
    // The window's client at a board scale.
    QSize ClientAt(double scale) const;

    QWidget& window_;
    const QSize designSize_;
    std::function<void(const QString&)> sayProblem_;
    // Where the shape is kept; null when it is not.
    QString file_;
    QTimer save_;
    // The size of the window when last neither maximised nor fullscreen.
    QSize normalSize_;
    // The size it was to have when first shown, before the screen limited it.
    QSize shownSize_;
    // The smallest board scale the window may be made.
    double smallestScale_ = 1.0;
    // The size the screen last forced on the window: never taken as chosen.
    QSize fittedTo_;
    bool shownOnce_ = false;
    bool refitPending_ = false;
};

}  // namespace tandora
