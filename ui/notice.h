// The program's two message boxes, the notice and the error box, and the
// title they carry as caption.
#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>

namespace tandora {

// The title of the application: the executable's file name without its folder
// and without everything from its first full stop on, the first character as
// it is and every later one in lower case.
QString ApplicationTitle(const QString& executablePath);

enum class MessageKind { Notice, Error };

// A modal box with one OK button (default and escape) showing plain text,
// centred on the screen when shown. Notices have no icon, errors the error icon.
std::unique_ptr<QMessageBox> MakeMessageBox(MessageKind kind, const QString& caption, const QString& text,
                                            QWidget* parent);

}  // namespace tandora
