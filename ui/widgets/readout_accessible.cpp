#include "ui/widgets/readout_accessible.h"

#include "ui/widgets/seven_segment.h"

namespace tandora {

ReadoutAccessible::ReadoutAccessible(SevenSegment* readout) : QAccessibleWidget(readout, QAccessible::StaticText) {}

const SevenSegment& ReadoutAccessible::Readout() const { return *static_cast<const SevenSegment*>(object()); }

void* ReadoutAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ReadoutAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return QString::number(Readout().Value());
    return QAccessibleWidget::text(t);
}

QVariant ReadoutAccessible::currentValue() const { return Readout().Value(); }
QVariant ReadoutAccessible::maximumValue() const { return Readout().Maximum(); }
QVariant ReadoutAccessible::minimumValue() const { return Readout().Minimum(); }

QAccessibleInterface* MakeReadoutAccessible(const QString& className, QObject* object) {
    auto* readout = qobject_cast<SevenSegment*>(object);
    if (!readout || className != QLatin1String(SevenSegment::staticMetaObject.className())) return nullptr;
    return new ReadoutAccessible(readout);
}

}  // namespace tandora
