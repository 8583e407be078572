// The controls at the top of the right panel that belong to the table rather
// than to a player: the mark of who leads, UNDO and REDO of the chip changes,
// the spin speed, and the buttons that open the session and help pages.
// The buttons do what the window's actions of the same commands do, and are
// enabled as those are.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

namespace tandora {

class TableControls : public QObject {
public:
    explicit TableControls(QFrame& panel);

    // Who leads compares the players' nets (what each has made since NEW
    // GAME); the mark's tip and accessible description say so.
    // "Level": the nets are equal.
    void ShowLevel();
    // "Ann leads by 240": the name is data, put in as it is and cut short
    // where the whole line would not stay within the mark.
    void ShowLead(const QString& name, std::int64_t gap);
    // The speed's caption on its button.
    void ShowSpeed(const QString& caption);
    // The buttons' words and tips in the language of the moment.
    void ShowTexts();

    QLabel& LeaderMark() { return *leader_; }
    QPushButton& Undo() { return *undo_; }
    QPushButton& Redo() { return *redo_; }
    QPushButton& Speed() { return *speed_; }
    QPushButton& Session() { return *session_; }
    QPushButton& Help() { return *help_; }

private:
    void ShowLeader(const QString& line, const QString& tip);

    QLabel* leader_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    QPushButton* speed_ = nullptr;
    QPushButton* session_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace tandora
