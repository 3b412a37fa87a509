#pragma once
// The Report menu's "One" and "Selection": Select Pupils for a selection, then
// the print run to the destination ticked under "Print to", with a progress
// dialog on longer runs. "PDF File" writes the printer's pages to a PDF file.
#include <QProgressDialog>
#include <functional>

#include "app/app_state.h"
#include "ui/dialogs/modal_runner.h"

class QWidget;

namespace tallowby::ui {

// The items under "Print to", in menu order (rtype0 .. rtype6), and their captions.
inline constexpr OutputKind kPrintToChoices[7] = {OutputKind::TextFile, OutputKind::Csv,      OutputKind::CsvWithHeader,
                                                   OutputKind::Printer,  OutputKind::Pdf,      OutputKind::MergeCsv,
                                                   OutputKind::OpenDocument};
inline constexpr const char* kPdfFileCaption = "PDF File";
inline constexpr const char* kMergeCsvCaption = "Mail Merge CSV File";
inline constexpr const char* kOpenDocumentCaption = "OpenDocument Text";

struct PrintMenuSeams {
    ModalRunner runner = execRunner();  // Select Pupils and the print preview
    QWidget* parent = nullptr;
    std::function<void(QProgressDialog&, int done)> afterProgressStep;  // tests press Cancel here
};

void printClicked(AppState& s, int index, const PrintMenuSeams& seams);  // 0 "One", 1 "Selection"

}  // namespace tallowby::ui
