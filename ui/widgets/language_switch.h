// The small box that switches the game's language: each language by its
// two-letter code, named in full on the tip. A choice takes effect at once
// and is kept in the settings file.
#pragma once

#include <QComboBox>
#include <QString>

namespace tandora {

class LanguageSwitch : public QComboBox {
    Q_OBJECT
public:
    // settingsFile: where the choice is kept; empty for the user's own settings.
    explicit LanguageSwitch(QString settingsFile, QWidget* parent = nullptr);

    // Shows the language the game speaks now.
    void ShowCurrent();

signals:
    // The choice could not be kept: one line saying why.
    void CannotKeep(const QString& why);

private:
    void Choose(int index);

    QString settingsFile_;
};

}  // namespace tandora
