/*
 * Keeps a page's drawing as a picture and answers paint events from it. PaintPage() runs only when
 * drawn_ is null or no longer fits the widget's size or pixel ratio; ContentChanged() and
 * changeEvent() merely drop the picture, and the next paint makes it again.
 */
#include "ui/overlays/table_page.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/look/board_scale.h"
#include "ui/look/palette.h"

namespace tandora {

// A sibling of the table view, not its child, so the view's geometry, given in the parent's
// coordinates, fits as it is.
TablePage::TablePage(QWidget& tableView, const char* name) : QWidget(tableView.parentWidget()) {
    setObjectName(QLatin1String(name));
    setGeometry(tableView.geometry());
    PaintsOnBoard(*this);
    // The sheet covers every pixel: nothing beneath is painted for it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void TablePage::Open() {
    show();
    raise();
    update();
}

void TablePage::ContentChanged() {
    drawn_ = QImage();
    update();
}

void TablePage::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (drawn_.isNull() || drawn_.size() != pixels || drawn_.devicePixelRatio() != ratio) {
        drawn_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(palette::kPageSheet);
        QPainter painter(&drawn_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        PaintPage(painter, ScaleToBoard(painter, *this));
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Targets are in widget units, sources in the picture's pixels: at a ratio of 2, the part at
    // (10, 20) is read from (20, 40).
    for (const QRect& r : event->region())
        painter.drawImage(r, drawn_, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
}

void TablePage::changeEvent(QEvent* event) {
    // New words or a new font: drawn anew.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) drawn_ = QImage();
    QWidget::changeEvent(event);
}

void TablePage::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Close();
}

}  // namespace tandora
