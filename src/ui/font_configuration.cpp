/*
 * Loads fontconfig's configuration and font caches through FcInit, which needs nothing of Qt.
 */
#include "ui/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace tallowby::ui {

void readFontConfiguration() { FcInit(); }

}  // namespace tallowby::ui
