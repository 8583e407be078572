#include "ui/widgets/language_switch.h"

#include <QAbstractItemView>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "ui/look/language.h"
#include "ui/look/settings_file.h"

namespace tandora {

LanguageSwitch::LanguageSwitch(QString settingsFile, QWidget* parent)
    : QComboBox(parent), settingsFile_(std::move(settingsFile)) {
    for (const QString& code : GameLanguages()) {
        addItem(LanguageName(code), code);
    }
    // PLAY stays the only control the Tab key reaches, the list of the
    // languages too; the mouse chooses.
    setFocusPolicy(Qt::NoFocus);
    view()->setFocusPolicy(Qt::NoFocus);
    ShowCurrent();
    connect(this, &QComboBox::activated, this, &LanguageSwitch::Choose);
}

void LanguageSwitch::ShowCurrent() {
    const QSignalBlocker quiet(this);
    setCurrentIndex(static_cast<int>(GameLanguages().indexOf(GameLanguage().Code())));
    setToolTip(LanguageName(GameLanguage().Code()));
}

QString LanguageSwitch::ShownCode() const { return currentData().toString().toUpper(); }

void LanguageSwitch::paintEvent(QPaintEvent*) {
    // The box is as narrow as a code; the list names each language.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = ShownCode();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void LanguageSwitch::showPopup() {
    // The list is as wide as its longest name, wider than the box.
    const int frame = 2 * view()->frameWidth() + 8;
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + frame);
    QComboBox::showPopup();
}

void LanguageSwitch::Choose(int index) {
    const QString code = itemData(index).toString();
    if (code != GameLanguage().Code()) GameLanguage().Apply(code);
    ShowCurrent();
    const QString problem = SettingsFile(settingsFile_).Write({{settings_key::kLanguage, code}});
    if (!problem.isEmpty()) emit CannotKeep(problem);
}

}  // namespace tandora
