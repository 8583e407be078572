#include "ui/widgets/notice.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

#include "ui/look/look.h"

namespace tandora {

QString ApplicationTitle(const QString& executablePath) {
    // Both separators count as folder ends, whatever the host system.
    QString name = executablePath;
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    if (slash >= 0) name = name.mid(slash + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

namespace {

// A line broken into pieces no wider than maxWidth: after a space or a slash
// where one comes late enough, anywhere else (a path or a name without a
// space), never inside a character.
QStringList Wrapped(const QString& line, const QFontMetrics& metrics, int maxWidth) {
    QStringList pieces;
    QString rest = line;
    while (rest.size() > 1 && metrics.horizontalAdvance(rest) > maxWidth) {
        // The longest start that fits, at least one character.
        qsizetype fits = 1;
        for (qsizetype low = 1, high = rest.size() - 1; low <= high;) {
            const qsizetype middle = (low + high) / 2;
            if (metrics.horizontalAdvance(rest.left(middle)) <= maxWidth) {
                fits = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        qsizetype cut = fits;
        for (qsizetype at = fits - 1; at > fits / 2; --at) {
            if (rest[at] == u' ' || rest[at] == u'/') {
                cut = at + 1;
                break;
            }
        }
        if (cut > 1 && rest[cut - 1].isHighSurrogate()) --cut;
        pieces << rest.left(cut);
        rest = rest.mid(cut);
    }
    pieces << rest;
    return pieces;
}

}  // namespace

QString DisplayedText(const QString& text, const QFontMetrics& metrics, int maxWidth, int maxLines) {
    // Laying out a line of a megabyte costs seconds; far less than that fills
    // any screen, so a very long line is cut before it is measured.
    constexpr qsizetype kKeptEachEnd = 1000;
    const QString ellipsis(QChar(0x2026));
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        if (line.size() > 2 * kKeptEachEnd) line = line.left(kKeptEachEnd) + ellipsis + line.right(kKeptEachEnd);
        lines << Wrapped(line, metrics, maxWidth);
    }
    // Too many lines: the first ones, an ellipsis, and the last line, which
    // ends the message.
    if (lines.size() > std::max(maxLines, 3)) {
        const QString last = lines.back();
        lines = lines.mid(0, std::max(maxLines, 3) - 2);
        lines << ellipsis << last;
    }
    return lines.join(u'\n');
}

namespace {

// Beside the caption a title bar holds an icon and up to three buttons.
constexpr int kTitleBarExtras = 150;
// Room the box keeps round its text for its margins, caption and OK.
constexpr int kBoxRoomBesidesText = 220;

// QMessageBox settles its size only while it is being shown, so the box is
// placed on the screen's centre from its show event, before it is mapped.
class ScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CentreOnScreen(*this);
    }
};

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(MessageKind kind, const QString& caption, const QString& text,
                                            QWidget* parent) {
    auto box = std::make_unique<ScreenCentredBox>(parent);
    box->setWindowTitle(caption);
    box->setTextFormat(Qt::PlainText);
    QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    // A line as wide as this still leaves the box's margins on the screen;
    // the box wraps it further where it can.
    const int textWidth = std::max(200, screenWidth - 160);
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics = label ? label->fontMetrics() : box->fontMetrics();
    // The whole message, wrapped, as far as the screen has room for its lines.
    const int screenHeight = screen ? screen->availableGeometry().height() : 768;
    const int maxLines = std::max(3, (screenHeight - kBoxRoomBesidesText) / std::max(1, metrics.lineSpacing()));
    box->setText(DisplayedText(text, metrics, textWidth, maxLines));
    // The text may carry a player's name: it can be selected, never followed
    // as a link, whatever the style would allow.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QLabel* label : box->findChildren<QLabel*>()) label->setOpenExternalLinks(false);
    box->setIcon(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    QPushButton* ok = box->addButton(QMessageBox::Ok);
    box->setDefaultButton(ok);
    box->setEscapeButton(static_cast<QAbstractButton*>(ok));
    // The box measures its caption in a font of its own, leaving too little
    // room for the window manager's icon and buttons, which then cut the
    // caption short: a spacer across the bottom row keeps it wide enough.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        const int captionWidth = QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarExtras;
        grid->addItem(new QSpacerItem(std::min(captionWidth, screenWidth - 40), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    // The whole program waits on the box; its window takes no input meanwhile.
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

}  // namespace tandora
