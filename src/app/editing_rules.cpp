#include "app/editing_rules.h"

#include "app/shared_routines.h"
#include "report/layout_settings.h"
#include "store/data_files.h"

namespace tallowby {

std::optional<uint8_t> stageFromBox(const std::string& text) {
    const long stage = leadingWholeNumber(text);
    if (stage < 0 || stage > 5) return std::nullopt;
    return static_cast<uint8_t>(stage);
}

void writePupilEntry(AppState& s, int pupilSlot) {
    // savepn leaves the reporting to its caller; the message names the file.
    s.savingFile = s.pupilTablePath;
    try {
        savepn(s, pupilSlot);
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
    s.savingFile.clear();
}

}  // namespace tallowby
