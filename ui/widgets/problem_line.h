// A line across the top of the table that tells the players what went wrong
// with keeping the game or its settings. It stays, over the table, in every
// window state (fullscreen included), until its close button is pressed; a
// further problem is added below the ones shown.
#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

class QLabel;
class QToolButton;

namespace tandora {

class ProblemLine : public QFrame {
    Q_OBJECT
public:
    explicit ProblemLine(QWidget* parent);

    // Adds a line (one already shown is not repeated) and shows the whole.
    void Say(const QString& line);
    // Takes a line back, as when saving works again; hides when none is left.
    void Unsay(const QString& line);
    const QStringList& Lines() const { return lines_; }
    // Across the top of `area` (in the parent's pixels), as tall as its text.
    void PlaceOver(const QRect& area);

signals:
    void Dismissed();

private:
    void Refresh();

    QLabel* text_;
    QToolButton* close_;
    QStringList lines_;
    QRect area_;
};

}  // namespace tandora
