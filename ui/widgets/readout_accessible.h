// What a screen reader is told of a seven-segment read-out: its name (set by
// the window with setAccessibleName) and the number it shows as its value.
#pragma once

#include <QAccessibleWidget>

namespace tandora {

class SevenSegment;

class ReadoutAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ReadoutAccessible(SevenSegment* readout);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}  // shown, never set by the player
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

private:
    const SevenSegment& Readout() const;
};

// For QAccessible::installFactory: the interface of a SevenSegment, null for anything else.
QAccessibleInterface* MakeReadoutAccessible(const QString& className, QObject* object);

}  // namespace tandora
