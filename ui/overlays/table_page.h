// A page over the table (help, session): a sheet the size of the table, drawn
// in board pixels so that its text and lines stay sharp at any scale. A click
// on it closes it; the window closes it on Escape.
#pragma once

#include <QWidget>

class QPainter;

namespace tandora {

class TablePage : public QWidget {
public:
    // Over the table view, the same size; hidden until opened.
    explicit TablePage(QWidget& tableView, const char* name);

    // Open: shown on top, redrawn from what it shows now.
    void Open();
    void Close() { hide(); }

protected:
    // What the page shows, in board pixels within `board` (the sheet is drawn).
    virtual void PaintPage(QPainter& painter, const QRect& board) = 0;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tandora
