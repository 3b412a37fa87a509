#pragma once
// A pupil line keeps the pupil's slot number far to the right of its visible
// text, where the program finds it again; the lists show only the visible text.
#include <QString>
#include <string>

namespace tallowby::ui {

// The line without its slot number and the spaces before it (the number
// alone when that is all there is).
QString visiblePupilText(const std::string& line);

}  // namespace tallowby::ui
