#include "ui/widgets/readout_accessible.h"

#include "ui/widgets/seven_segment.h"

#include <algorithm>
#include <cstdint>

namespace tandora {

ReadoutAccessible::ReadoutAccessible(SevenSegment* readout) : QAccessibleWidget(readout, QAccessible::StaticText) {}

const SevenSegment& ReadoutAccessible::Readout() const { return *static_cast<const SevenSegment*>(object()); }

void* ReadoutAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ReadoutAccessible::text(QAccessible::Text t) const {
    // The whole number, also where the cells show it cut.
    if (t == QAccessible::Value) return QString::number(Readout().FullValue());
    return QAccessibleWidget::text(t);
}

QVariant ReadoutAccessible::currentValue() const { return static_cast<qlonglong>(Readout().FullValue()); }
// The range holds the value even where the cells cannot, so that a reader
// never hears a value outside its own range.
QVariant ReadoutAccessible::maximumValue() const {
    return static_cast<qlonglong>(std::max<std::int64_t>(Readout().Maximum(), Readout().FullValue()));
}
QVariant ReadoutAccessible::minimumValue() const {
    return static_cast<qlonglong>(std::min<std::int64_t>(Readout().Minimum(), Readout().FullValue()));
}

QAccessibleInterface* MakeReadoutAccessible(const QString& className, QObject* object) {
    auto* readout = qobject_cast<SevenSegment*>(object);
    if (!readout || className != QLatin1String(SevenSegment::staticMetaObject.className())) return nullptr;
    return new ReadoutAccessible(readout);
}

}  // namespace tandora
