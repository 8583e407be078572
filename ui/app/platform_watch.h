// While QApplication starts its platform. A platform that cannot be started
// (no plugin of the name asked for, a display that cannot be reached) makes
// Qt print a page of advice about reinstalling and abort. While a
// PlatformWatch lives, Qt's messages are held back; a fatal one ends the
// program at once with one line that says why and status 1. When the watch
// goes, what it held is handed on as it came.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace tandora {

class PlatformWatch {
public:
    PlatformWatch();
    ~PlatformWatch();
    PlatformWatch(const PlatformWatch&) = delete;
    PlatformWatch& operator=(const PlatformWatch&) = delete;

    // A message Qt gave: its category ("qt.qpa.xcb") and its text.
    struct Said {
        QString category;
        QString text;
    };
    // The one line for a platform that could not be started, from what Qt
    // said before (`held`) and its fatal message.
    static std::string Reason(const std::vector<Said>& held, const QString& fatal);
};

}  // namespace tandora
