/*
 * Makes the words kept for each part of the table available to assistive technology through Qt's
 * accessibility interfaces. Say() stores a part's name and optional value, then raises events on
 * the matching child of the table's interface. The child holds no text and looks the words up
 * through TableSpeech::Of() when asked. A Part number indexes both the stored words and the
 * children, so the two must keep the same order. Without a TableSpeech under the view, the table
 * reports no children.
 */
#include "ui/table/table_speech.h"

#include <QPointer>

#include "ui/table/table_view.h"

namespace tandora {
namespace {

// One part of the table's speech, a child of the view's interface without an
// object of its own: its words are read from the speech each time.
class PartAccessible final : public QAccessibleInterface, public QAccessibleValueInterface {
public:
    PartAccessible(TableView* view, TableSpeech::Part part) : view_(view), part_(part) {}

    // The view pointer clears itself when the view is destroyed; a missing view or a missing
    // speech makes the part invalid.
    bool isValid() const override { return view_ && TableSpeech::Of(view_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        const TableSpeech* speech = view_ ? TableSpeech::Of(view_) : nullptr;
        if (!speech) return {};
        if (t == QAccessible::Name) return speech->Name(part_);
        if (t == QAccessible::Value && speech->Value(part_)) return QString::number(*speech->Value(part_));
        return {};
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        const TableSpeech* speech = view_ ? TableSpeech::Of(view_) : nullptr;
        // Offered only while the part has a value, so that words alone are not presented as a
        // number. The cast must come before the conversion to void*, since this second base may
        // lie at another address than the object.
        if (type == QAccessible::ValueInterface && speech && speech->Value(part_))
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }
    QVariant currentValue() const override {
        const TableSpeech* speech = view_ ? TableSpeech::Of(view_) : nullptr;
        return speech && speech->Value(part_) ? QVariant(*speech->Value(part_)) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return 1; }
    void setText(QAccessible::Text, const QString&) override {}
    // The view's rectangle: the parts are spoken, not placed.
    QRect rect() const override { return parent() ? parent()->rect() : QRect(); }
    QAccessible::Role role() const override {
        return part_ == TableSpeech::Result || part_ == TableSpeech::Doubled ? QAccessible::StaticText
                                                                             : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QPointer<TableView> view_;
    TableSpeech::Part part_;
};

}  // namespace

TableSpeech::TableSpeech(TableView& view) : QObject(&view), view_(view) {
    // Of() finds the speech by this name among the view's direct children; change both together.
    setObjectName(QStringLiteral("tableSpeech"));
}

TableSpeech* TableSpeech::Of(const QObject* view) {
    return view ? view->findChild<TableSpeech*>(QStringLiteral("tableSpeech"), Qt::FindDirectChildrenOnly) : nullptr;
}

void TableSpeech::Say(Part part, const QString& name, std::optional<int> value) {
    Words& words = parts_[part];
    const bool nameChanged = words.name != name;
    const bool valueChanged = words.value != value;
    // Stored before any event goes out, because a listener may read the part back while handling
    // it.
    words = {name, value};
    // Every result and every DOUBLE is news, even one that reads as the last did.
    const bool news = part == Result || part == Doubled;
    if (!nameChanged && !valueChanged && !news) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view_);
    QAccessibleInterface* child = table ? table->child(part) : nullptr;
    if (!child) return;
    if (nameChanged || news) {
        QAccessibleEvent event(child, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    // A value that goes away, say from 5 to none, raises no value event; the part then simply
    // stops offering its value interface.
    if (valueChanged && value) {
        QAccessibleValueChangeEvent event(child, *value);
        QAccessible::updateAccessibility(&event);
    }
}

// The parts have no QObject for Qt to find them by, so they are registered here and kept as ids;
// Qt's cache owns them until the destructor deletes them.
TableAccessible::TableAccessible(TableView* view) : QAccessibleWidget(view, QAccessible::Graphic) {
    for (int part = 0; part < TableSpeech::PartCount; ++part)
        children_[part] =
            QAccessible::registerAccessibleInterface(new PartAccessible(view, TableSpeech::Part(part)));
}

TableAccessible::~TableAccessible() {
    for (QAccessible::Id id : children_) QAccessible::deleteAccessibleInterface(id);
}

// Also 0 once the view is gone, as object() is then null; child() and indexOfChild() take their
// bound from here and then find nothing.
int TableAccessible::childCount() const { return TableSpeech::Of(object()) ? int(children_.size()) : 0; }

QAccessibleInterface* TableAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return QAccessible::accessibleInterface(children_[index]);
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < childCount(); ++i)
        if (QAccessible::accessibleInterface(children_[i]) == child) return i;
    return -1;
}

QString TableAccessible::text(QAccessible::Text t) const {
    // The table says the last result as its description too.
    if (t == QAccessible::Description)
        if (const TableSpeech* speech = TableSpeech::Of(object())) return speech->Name(TableSpeech::Result);
    return QAccessibleWidget::text(t);
}

// Qt calls a factory with the object's class name, then with those of its base classes. Only the
// view's own class name is answered; null lets Qt go on looking.
QAccessibleInterface* MakeTableAccessible(const QString& className, QObject* object) {
    auto* view = qobject_cast<TableView*>(object);
    if (!view || className != QLatin1String(view->metaObject()->className())) return nullptr;
    return new TableAccessible(view);
}

}  // namespace tandora
