#pragma once
// "The program ends": thrown with the exact message the user must see. The GUI
// shows it with the error icon and exits; the batch tool prints it and exits 1.
#include <stdexcept>
#include <string>

namespace tallowby {

struct FatalError : std::runtime_error {
    explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tallowby
