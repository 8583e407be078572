/*
 * Keeps a list of distinct messages and shows them as one wrapped text over its parent. Say, Unsay
 * and PlaceOver change the list or the area, and Refresh derives text, size and visibility from
 * both. PlaceOver should come before the first Say, since an empty area gives a strip one pixel
 * wide and high.
 */
#include "ui/widgets/problem_line.h"

#include <QHBoxLayout>
#include <QMargins>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

#include "ui/look/look.h"

namespace tandora {

ProblemLine::ProblemLine(QWidget* parent) : QFrame(parent), text_(new QLabel(this)), close_(new QToolButton(this)) {
    setObjectName(QStringLiteral("problemLine"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without this the Window colour set below would not be painted behind the text.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xF1, 0xB8));
    pal.setColor(QPalette::WindowText, QColor(0x40, 0x20, 0x00));
    setPalette(pal);
    text_->setObjectName(QStringLiteral("problemText"));
    text_->setFont(ArialPixels(13, false));
    // A path or a player's name is shown as it is, never read as markup.
    text_->setTextFormat(Qt::PlainText);
    // Refresh relies on wrapping: heightForWidth gives -1 for a label that does not wrap.
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    close_->setObjectName(QStringLiteral("problemClose"));
    close_->setText(QStringLiteral("\u00D7"));
    close_->setToolTip(tr("Hide this message"));
    close_->setAutoRaise(true);
    close_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->addWidget(text_, 1);
    layout->addWidget(close_, 0, Qt::AlignTop);
    connect(close_, &QToolButton::clicked, this, [this] {
        // Cleared before the signal, so a directly connected slot already finds Lines() empty.
        lines_.clear();
        hide();
        emit Dismissed();
    });
    hide();
}

void ProblemLine::Say(const QString& line) {
    if (line.isEmpty() || lines_.contains(line)) return;
    lines_ << line;
    Refresh();
}

void ProblemLine::Unsay(const QString& line) {
    if (lines_.removeAll(line) == 0) return;
    Refresh();
}

void ProblemLine::PlaceOver(const QRect& area) {
    area_ = area;
    // While not visible it only remembers the area, for the next Refresh.
    if (isVisible()) Refresh();
}

void ProblemLine::Refresh() {
    if (lines_.isEmpty()) {
        hide();
        return;
    }
    text_->setText(lines_.join(u'\n'));
    // As tall as the wrapped text needs, never taller than the area.
    const int width = std::max(1, area_.width());
    const QMargins margins = layout()->contentsMargins();
    // With a spacing of 6, a button 20 wide and a frame of 1, this is 8 + 4 + 6 + 20 + 2 = 40, so
    // an area 640 wide wraps the text at 600.
    const int besideText = margins.left() + margins.right() + layout()->spacing() + close_->sizeHint().width() + 2 * frameWidth();
    const int textHeight = text_->heightForWidth(std::max(1, width - besideText));
    const int height = std::max(close_->sizeHint().height(), textHeight) + margins.top() + margins.bottom() + 2 * frameWidth();
    setGeometry(area_.x(), area_.y(), width, std::min(std::max(1, area_.height()), height));
    show();
    // Brings it above sibling widgets, which could otherwise cover it.
    raise();
}

}  // namespace tandora
