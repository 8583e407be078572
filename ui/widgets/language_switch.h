// The small box that switches the game's language: the box shows the
// language by its two-letter code, its list names each in its own words. A choice takes effect at once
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
    // The code the box shows for the language chosen ("FR").
    QString ShownCode() const;
    void showPopup() override;

signals:
    // The choice could not be kept: one line saying why.
    void CannotKeep(const QString& why);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Choose(int index);

    QString settingsFile_;
};

}  // namespace tandora
