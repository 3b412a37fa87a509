/*
 * Turns a typed stage box into a stored SEN stage, and reads today's date from the local clock as
 * a date value.
 */
#include "app/editing/editing_rules.h"

#include <ctime>

#include "app/data_files.h"
#include "app/shared_routines.h"
#include "report/layout_settings.h"
#include "store/dates.h"

namespace tallowby {

std::optional<uint8_t> stageFromBox(const std::string& text) {
    const long stage = leadingWholeNumber(text);
    if (stage < 0 || stage > 5) return std::nullopt;
    return static_cast<uint8_t>(stage);
}

double todayDate() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);  // the window's thread only
    // localtime can return null; today's date is then 0.
    if (!local) return 0;
    return dateValue(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday);
}

}  // namespace tallowby
