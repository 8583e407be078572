// The window's widgets as a test finds them: by their object names, from
// outside the window, so the window keeps no accessors for tests.
#pragma once

#include <QWidget>

#include "ui/look/object_names.h"
#include "ui/widgets/number_strip.h"
#include "ui/widgets/speaker_button.h"

namespace tandora::testing {

inline NumberStrip& StripOf(QWidget& window) {
    return *window.findChild<NumberStrip*>(QLatin1String(names::kNumberStrip));
}

inline SpeakerButton& SpeakerOf(QWidget& window) {
    return *window.findChild<SpeakerButton*>(QLatin1String(names::kSpeakerButton));
}

}  // namespace tandora::testing
