// The last numbers, in the right panel under BALANCE: the latest twelve
// results newest first (left to right, top to bottom, the newest framed),
// each on its colour, and under them, captioned, how often red, black and the
// zero came up this session.
#pragma once

#include <QWidget>

#include <vector>

#include "model/number_history.h"

namespace tandora {

class NumberStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 4;

    explicit NumberStrip(QWidget* parent = nullptr);

    void Show(const NumberHistory& history);

    const std::vector<PastResult>& Shown() const { return shown_; }
    long Reds() const { return reds_; }
    long Blacks() const { return blacks_; }
    long Zeros() const { return zeros_; }
    // Where the i-th newest result is drawn, and where the three counts are.
    QRect CellRect(int i) const;
    QRect CountRect(int which) const;  // 0 red, 1 black, 2 zero

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<PastResult> shown_;
    long reds_ = 0, blacks_ = 0, zeros_ = 0;
};

}  // namespace tandora
