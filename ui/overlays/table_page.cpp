#include "ui/overlays/table_page.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/look/board_scale.h"
#include "ui/look/palette.h"

namespace tandora {

TablePage::TablePage(QWidget& tableView, const char* name) : QWidget(tableView.parentWidget()) {
    setObjectName(QLatin1String(name));
    setGeometry(tableView.geometry());
    PaintsOnBoard(*this);
    hide();
}

void TablePage::Open() {
    show();
    raise();
    update();
}

void TablePage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect board = ScaleToBoard(painter, *this);
    painter.fillRect(board, palette::kPageSheet);
    PaintPage(painter, board);
}

void TablePage::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Close();
}

}  // namespace tandora
