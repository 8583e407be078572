// The result told large on the table when the ball stops: the number on a
// disc of its colour over the wheel's hub, and the result line ("5 RED · LOW
// · ODD · 1st dozen · 2nd column") on a band between the wheel and the chip
// tray. Drawn over the scene; gone at PLAY.
#pragma once

#include <QRect>
#include <QString>

#include <cstdint>

#include "model/ports.h"
#include "ui/table/table_view.h"

namespace tandora {

class ResultBanner : public Overlay {
public:
    // Where the two parts lie on the table.
    static constexpr QRect kDisc{322 - 36, 126 - 36, 72, 72};
    static constexpr QRect kBand{212, 234, 216, 52};

    explicit ResultBanner(TableView& view) : view_(view) {}

    void Show(std::int32_t number, Rgb colour, const QString& line);
    void Hide();
    bool Shown() const { return shown_; }
    std::int32_t Number() const { return number_; }
    Rgb Colour() const { return colour_; }
    // The line as given, and as laid out on the band.
    const QString& Line() const { return line_; }
    QStringList BandLines() const;

    void Paint(QPainter& painter, const QRegion& area) const override;

private:
    void Repaint();

    TableView& view_;
    bool shown_ = false;
    std::int32_t number_ = 0;
    Rgb colour_ = kGreen;
    QString line_;
};

}  // namespace tandora
