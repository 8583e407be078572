// The program's two message boxes, the notice and the error box, and the
// title they carry as caption.
#pragma once

#include <QMessageBox>
#include <QFontMetrics>
#include <QString>

#include <memory>

namespace tandora {

// The title of the application: the executable's file name without its folder
// and without everything from its first full stop on, the first character as
// it is and every later one in lower case.
QString ApplicationTitle(const QString& executablePath);

enum class MessageKind { Notice, Error };

// The text as a box shows it: each line no wider than maxWidth pixels in the
// font (a longer one is broken into several, after a space or a slash where
// it can be), and at most maxLines lines (at least 3: when more are needed,
// the first ones, an ellipsis and the last line). The text itself is not
// changed anywhere else; only its display is broken and, past what a screen
// holds, shortened.
QString DisplayedText(const QString& text, const QFontMetrics& metrics, int maxWidth, int maxLines);

// A modal box with one OK button (default and escape) showing plain text,
// centred on the screen when shown. Notices have no icon, errors the error icon.
// The box is wide enough for its whole caption, and a text of any length is
// shown whole, broken into lines (DisplayedText), as far as the box and its
// OK still fit the screen.
std::unique_ptr<QMessageBox> MakeMessageBox(MessageKind kind, const QString& caption, const QString& text,
                                            QWidget* parent);

}  // namespace tandora
