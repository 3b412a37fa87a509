#include "app/editing/editing_rules.h"

#include "app/data_files.h"
#include "app/shared_routines.h"
#include "report/layout_settings.h"

namespace tallowby {

std::optional<uint8_t> stageFromBox(const std::string& text) {
    const long stage = leadingWholeNumber(text);
    if (stage < 0 || stage > 5) return std::nullopt;
    return static_cast<uint8_t>(stage);
}

}  // namespace tallowby
