#pragma once
// Every slot that calls into the core runs through a Guard: a FatalError ("the
// program ends") must not unwind through Qt's event loop, so it is caught at
// the slot and handed to the window's fatal handler, which shows the message
// with the error icon and ends the program (tests record it instead).
#include <functional>

namespace tallowby::ui {

using Guard = std::function<void(const std::function<void()>&)>;

}  // namespace tallowby::ui
