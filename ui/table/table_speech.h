// What the table view tells a screen reader, as its accessible children: the
// spot under each player's keyboard cursor ("split 17 and 20, chip 5 on it"),
// the chip in hand of the mouse, the result of the last spin ("14 red; Ann
// wins 36, balance 1032; ...") and the last DOUBLE ("Ann doubles every
// stake: bet 40, balance 960"). The window says each part as it changes; a
// changed part is sent to the screen reader as a name change of its child.
#pragma once

#include <QAccessibleWidget>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace tandora {

class TableView;

class TableSpeech : public QObject {
    Q_OBJECT
public:
    enum Part { Cursor1, Cursor2, ChipInHand, Result, Doubled, PartCount };

    // Speaks for the view; owned by it.
    explicit TableSpeech(TableView& view);

    // Sets a part's accessible name and, where it has one, its value (a
    // chip's worth). A changed part, and every result, is sent as an
    // accessibility event.
    void Say(Part part, const QString& name, std::optional<int> value = {});
    QString Name(Part part) const { return parts_[part].name; }
    std::optional<int> Value(Part part) const { return parts_[part].value; }

    // The speech of a view, null when it has none.
    static TableSpeech* Of(const QObject* view);

private:
    struct Words {
        QString name;
        std::optional<int> value;
    };
    TableView& view_;
    std::array<Words, PartCount> parts_;
};

// The table view's accessible interface: a graphic whose children are the parts of its speech.
class TableAccessible final : public QAccessibleWidget {
public:
    explicit TableAccessible(TableView* view);
    ~TableAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;

private:
    std::array<QAccessible::Id, TableSpeech::PartCount> children_{};
};

// For QAccessible::installFactory: the interface of a TableView, null for anything else.
QAccessibleInterface* MakeTableAccessible(const QString& className, QObject* object);

}  // namespace tandora
