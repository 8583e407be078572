// A page over the table (help, session): a sheet the size of the table, drawn
// in board pixels so that its text and lines stay sharp at any scale. A click
// on it closes it; the window closes it on Escape. What it shows is drawn
// once into a picture of the page's device pixels and shown from there until
// the page's content, size or language changes.
#pragma once

#include <QImage>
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
    // What PaintPage draws has changed: drawn anew at the next paint.
    void ContentChanged();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QImage drawn_;  // null when it must be drawn anew
};

}  // namespace tandora
