// The window's icon, read from the game's pictures.
#pragma once

#include <string>

class QWidget;

namespace tandora {

// The sizes the first frame needs (larger false), or the larger ones after it,
// from pixFolder; a size that cannot be read is left out.
void LoadWindowIcon(QWidget& window, const std::string& pixFolder, bool larger);

}  // namespace tandora
