// The controls of the left panel that are not a player's: the result read-out
// and its colour panel, PLAY, NEW GAME and the speaker.
#pragma once

#include <QColor>

#include <cstdint>

class QFrame;

namespace tandora {

class ColourPanel;
class PlayButton;
class SevenSegment;
class SpeakerButton;

class ControlPanel {
public:
    explicit ControlPanel(QFrame& panel);

    void ShowResult(std::int32_t number, const QColor& colour);
    // While a spin runs the read-out is not sent to a screen reader at each
    // pocket; when the ball stops it is sent once.
    void HoldResultSpeech(bool held);
    // The result read-out and its colour panel as the window starts.
    void ClearResult();
    // PLAY's and NEW GAME's words again, in the language now installed.
    void ShowTexts();

    PlayButton& Play() { return *play_; }
    PlayButton& NewGame() { return *newGame_; }
    SpeakerButton& Speaker() { return *speaker_; }

private:
    SevenSegment* resultNumber_ = nullptr;
    ColourPanel* resultColour_ = nullptr;
    PlayButton* play_ = nullptr;
    PlayButton* newGame_ = nullptr;
    SpeakerButton* speaker_ = nullptr;
};

}  // namespace tandora
