#include "app/printing/output_choice.h"

#include "app/safety/set_guard.h"
#include "app/ui_port.h"
#include "store/own_files.h"

namespace tallowby {

std::string unlessProgramFile(AppState& s, const std::string& chosen) {
    if (chosen.empty() || !isProgramFile(s.files.folder, setFolderOf(s.set.reportStorePath), chosen)) return chosen;
    s.ui->showMessage(programFileMessage(chosen), kProgramTitle, MessageIcon::Stop);
    return {};
}

}  // namespace tallowby
