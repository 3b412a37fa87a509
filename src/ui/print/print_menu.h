#pragma once
// The Report menu's "One" and "Selection": Select Pupils for a selection, then
// the print run to the destination ticked under "Print to", with a progress
// dialog on longer runs. "PDF File" (outputKind 4) writes the printer's pages
// to a PDF file.
#include <QProgressDialog>
#include <functional>

#include "app/app_state.h"
#include "ui/modal_runner.h"

class QWidget;

namespace tallowby::ui {

inline constexpr int kOutputPrinter = 3;
inline constexpr int kOutputPdf = 4;
inline constexpr const char* kPdfFileCaption = "PDF File";

struct PrintMenuSeams {
    ModalRunner runner = execRunner();  // Select Pupils and the print preview
    QWidget* parent = nullptr;
    std::function<void(QProgressDialog&, int done)> afterProgressStep;  // tests press Cancel here
};

void poneClick(AppState& s, int index, const PrintMenuSeams& seams);  // 0 "One", 1 "Selection"

}  // namespace tallowby::ui
