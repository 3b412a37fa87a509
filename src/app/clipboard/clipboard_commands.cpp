// Copy and Cut from the menu: Select Pupils, then the clipboard.
#include "app/clipboard/clipboard_commands.h"

#include "app/clipboard/clipboard.h"
#include "app/clipboard/clipboard_count.h"

namespace tallowby {

int copyOrCutPupils(AppState& s, ClipboardTake take, const ShowSelectPupils& show) {
    if (!mayReplaceCutPupils(s)) return 0;
    const bool cut = take == ClipboardTake::Cut;
    SelectPupilsForm form;
    if (!selectPupils(s, cut ? SelectMode::Cut : SelectMode::Copy, form, show) || form.chosenPupils.empty()) return 0;
    copyToClipboard(s, form.chosenPupils, cut);
    return static_cast<int>(form.chosenPupils.size());
}

}  // namespace tallowby
