// The yardstick for the game's start-up and memory: a bare Qt window that
// shows one 640 x 600 image, read from the file given (the table picture)
// or, without one, filled grey. Once its first frame has been painted and
// flushed it prints "frame: " and the CLOCK_MONOTONIC time in nanoseconds,
// as the game does with TANDORA_SELFCHECK=frame, and quits.
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class ImageWindow : public QWidget {
public:
    explicit ImageWindow(QImage image) : image_(std::move(image)) {
        setFixedSize(640, 600);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(event->rect().topLeft(), image_, event->rect());
        if (reported_) return;
        reported_ = true;
        // Queued, so it runs after this paint has reached the window's surface.
        QMetaObject::invokeMethod(
            this,
            [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("frame: %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    }

private:
    QImage image_;
    bool reported_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QImage image;
    if (argc > 1) image.load(QString::fromLocal8Bit(argv[1]), "BMP");
    if (image.isNull()) {
        image = QImage(640, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkGray);
    }
    ImageWindow window(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    window.show();
    return app.exec();
}
