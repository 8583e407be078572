// The small speaker of the left panel: a loudspeaker with sound waves, or
// crossed out while the sounds are off. Checked means muted.
#pragma once

#include <QAbstractButton>

namespace tandora {

class SpeakerButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SpeakerButton(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {24, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowTip();
};

}  // namespace tandora
