// The yardstick for the game's start-up and memory: a bare Qt window that
// shows one 640 x 600 image, read from the file given (the table picture)
// or, without one, filled grey. Once its first frame has been painted and
// flushed it prints "frame: " and the CLOCK_MONOTONIC time in nanoseconds,
// as the game does with TANDORA_SELFCHECK=frame, and quits.
//
// Usage: tandora_bare_window [IMAGE] [--label]
// With --label it also shows one line of text in Arial, so that the font
// set-up every window with text pays (and the image alone does not) can be
// told apart from the rest of the game's start.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <cstring>

#include "model/table_geometry.h"
#include "ui/app/self_check/first_frame.h"
#include "ui/look/look.h"

namespace {

class ImageWindow : public QWidget {
public:
    explicit ImageWindow(QImage image) : image_(std::move(image)) {
        setFixedSize(tandora::kTableWidth, tandora::kTableHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(event->rect().topLeft(), image_, event->rect());
        if (reported_) return;
        reported_ = true;
        tandora::ReportFirstFrameAndQuit(this);
    }

private:
    QImage image_;
    bool reported_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QImage image;
    bool label = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--label") == 0)
            label = true;
        else
            image.load(QString::fromLocal8Bit(argv[i]), "BMP");
    }
    if (image.isNull()) {
        image = QImage(tandora::kTableWidth, tandora::kTableHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkGray);
    }
    ImageWindow window(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    if (label) {
        auto* text = new QLabel(QStringLiteral("Player 1"), &window);
        text->setFont(tandora::ArialPixels(16, true));
        text->move(8, 160);
    }
    window.show();
    return app.exec();
}
