/*
 * Drops a pupil line's last three characters and trims the rest; short lines, or an empty result,
 * come back whole.
 */
#include "ui/window/visible_pupil_text.h"

#include "store/fixed_text.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

QString visiblePupilText(const std::string& line) {
    if (line.size() <= 3) return toQt(line);
    const std::string visible = trimSpaces(std::string_view(line).substr(0, line.size() - 3));
    return toQt(visible.empty() ? line : visible);
}

}  // namespace tallowby::ui
