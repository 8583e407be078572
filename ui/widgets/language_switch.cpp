#include "ui/widgets/language_switch.h"

#include <QAbstractItemView>
#include <QSignalBlocker>

#include "ui/look/language.h"
#include "ui/look/settings_file.h"

namespace tandora {

LanguageSwitch::LanguageSwitch(QString settingsFile, QWidget* parent)
    : QComboBox(parent), settingsFile_(std::move(settingsFile)) {
    for (const QString& code : GameLanguages()) {
        addItem(code.toUpper(), code);
        setItemData(count() - 1, LanguageName(code), Qt::ToolTipRole);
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

void LanguageSwitch::Choose(int index) {
    const QString code = itemData(index).toString();
    if (code != GameLanguage().Code()) GameLanguage().Apply(code);
    ShowCurrent();
    const QString problem = SettingsFile(settingsFile_).Write({{settings_key::kLanguage, code}});
    if (!problem.isEmpty()) emit CannotKeep(problem);
}

}  // namespace tandora
