#include "ui/notice.h"

#include "ui/look.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace tandora {

QString ApplicationTitle(const QString& executablePath) {
    // Both separators count as folder ends, whatever the host system.
    QString name = executablePath;
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    if (slash >= 0) name = name.mid(slash + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

namespace {

// QMessageBox settles its size only while it is being shown, so the box is
// placed on the screen's centre from its show event, before it is mapped.
class ScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CentreOnScreen(*this);
    }
};

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(MessageKind kind, const QString& caption, const QString& text,
                                            QWidget* parent) {
    auto box = std::make_unique<ScreenCentredBox>(parent);
    box->setWindowTitle(caption);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    // The text may carry a player's name: it can be selected, never followed
    // as a link, whatever the style would allow.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QLabel* label : box->findChildren<QLabel*>()) label->setOpenExternalLinks(false);
    box->setIcon(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    QPushButton* ok = box->addButton(QMessageBox::Ok);
    box->setDefaultButton(ok);
    box->setEscapeButton(static_cast<QAbstractButton*>(ok));
    // The whole program waits on the box; its window takes no input meanwhile.
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

}  // namespace tandora
