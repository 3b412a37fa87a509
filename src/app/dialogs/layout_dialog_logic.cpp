// Filling and confirming the report layout and test display dialogs.
#include "app/dialogs/layout_dialog_logic.h"

#include "app/data_files.h"
#include "app/editing/editing_dialogs.h"
#include "app/printing/print_run.h"
#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "report/page_layout.h"
#include "report/page_style_file.h"

namespace tallowby {

// Copies the stored layout values through layoutDialogValues and adds one caption per section. The
// page style boxes and the preview function are left empty; runLayoutDialog fills them.
LayoutForm layoutFormFrom(const HeadingsRecord& h) {
    LayoutForm form;
    form.values = layoutDialogValues(h);
    for (int section = 0; section < kSections; ++section)
        form.sectionCaptions[section] = sectionBoxCaption(h, section);
    return form;
}

// Builds the test display form from the headings. Each section gets a position label, and each of
// the six value boxes gets both a caption and a tool tip, all derived from the same record.
TestDisplayForm testDisplayFormFrom(const HeadingsRecord& h) {
    TestDisplayForm form;
    form.values = testDisplayValues(h);
    for (int section = 0; section < kSections; ++section) form.positionLabels[section] = positionLabel(h, section);
    for (int box = 0; box < 6; ++box) {
        form.valueCaptions[box] = valueBoxCaption(h, box);
        form.valueToolTips[box] = valueBoxToolTip(h, box);
    }
    return form;
}

PageStyleValues pageStyleValues(const PageStyle& style) {
    return {style.typeset(), style.schoolName, addressText(style.schoolAddress), style.logoFile,
            std::to_string(style.fontSize)};
}

// Converts the typed boxes into a PageStyle and checks it. A non-empty problem means the style
// must not be stored, and runLayoutDialog then keeps the old one.
PageStyleFromValues pageStyleFrom(const PageStyleValues& values) {
    PageStyleFromValues result;
    PageStyle& style = result.style;
    style.kind = values.typeset ? PageStyleKind::Typeset : PageStyleKind::Typewriter;
    style.schoolName = values.schoolName;
    style.schoolAddress = addressLines(values.address);
    style.logoFile = values.logoFile;
    // Spaces around the typed size are trimmed before fontSizeOf reads it. Whether the resulting
    // size is acceptable is decided by pageStyleProblem on the next line.
    style.fontSize = fontSizeOf(trimSpaces(values.fontSize));
    result.problem = pageStyleProblem(style);
    return result;
}

namespace {

// A report to show when no pupil is open.
PreviewReport samplePreview(const HeadingsRecord& h) {
    PreviewReport preview;
    preview.report.pupilName = "Sam Sample";
    // Report index 0 is passed for the title because a sample has no real report.
    preview.report.title = reportDocumentTitle(preview.report.pupilName, h.reportTitle.trimmed(), 0);
    preview.report.lines = {"SAMPLE REPORT", "Name: Sam Sample", "",
                            "Sam reads simple texts with growing confidence. He uses phonic knowledge to work out new "
                            "words and talks about what he has read.",
                            "Notes keep their line breaks:", "a second line"};
    // The kinds are given in the same order as the six lines above: title, name, blank line,
    // sentence and the two note lines. Changing the sample lines means changing this list to
    // match.
    preview.report.blocks = reportBlocks(preview.report.lines,
                                         {LineKind::Title, LineKind::HeaderItem, LineKind::Break, LineKind::Sentence,
                                          LineKind::HeaderItem, LineKind::HeaderItem});
    return preview;
}

}  // namespace

void runLayoutDialog(AppState& s, EditingDialogs& dialogs) {
    LayoutForm form = layoutFormFrom(s.settings.headings);
    form.pageStyle = pageStyleValues(s.pageStyle);
    // The preview works on a copy of the headings with the typed values applied. Previewing
    // therefore never changes the stored settings; only "OK" does.
    form.preview = [&s](const LayoutDialogValues& values) {
        HeadingsRecord headings = s.settings.headings;
        applyLayoutOk(headings, values);
        const int pupil = s.session.currentPupil, report = s.session.currentReport;
        PreviewReport preview;
        // Falls back to the sample when no data is loaded or the session's pupil or report index
        // is out of range, for example currentPupil -1 before any pupil is opened.
        if (!s.dataLoaded || pupil < 0 || pupil >= kPupilSlots || report < 0 || report >= kReports) {
            preview = samplePreview(headings);
        } else {
            ReportComposer composer(headings, s.settings.testNames, s.commentBank, s.set.classTable, kPronouns);
            const auto& lines = composer.composeWholeReport(s.set.pupilTable[pupil], s.session.reportBuffer,
                                                            s.session.selectionGrid, report);
            const PupilEntry& entry = s.set.pupilTable[pupil];
            preview.report.pupilName = entry.christianName.trimmed() + " " + entry.surname.trimmed();
            preview.report.title = reportDocumentTitle(preview.report.pupilName, headings.reportTitle.trimmed(), report);
            preview.report.blocks = reportBlocks(lines, composer.lineKinds());
            preview.report.lines = lines;
        }
        preview.charsPerLine = effectiveCharsPerLine(headings);
        preview.linesPerPage = effectiveLinesPerPage(headings);
        const auto pages = reportPages(preview.report.lines, headings);
        // firstPageLines stays empty when reportPages yields no pages.
        if (!pages.empty()) preview.firstPageLines = pages.front();
        return preview;
    };
    // The test display button runs testDisplayButtonClicked while this dialog is open. That stores
    // and saves at once, so its changes survive even if this dialog is then quit.
    const bool confirmed = dialogs.showLayoutForm(form, [&] { testDisplayButtonClicked(s, dialogs); });
    if (!confirmed) return;
    // The layout values are stored and saved before the page style is checked. A page style the
    // boxes cannot make still leaves the layout change in place.
    applyLayoutOk(s.settings.headings, form.values);
    saveHeadings(s);
    const PageStyleFromValues pageStyle = pageStyleFrom(form.pageStyle);
    if (pageStyle.problem) {
        s.ui->showMessage(*pageStyle.problem + " The page style was not changed.", kProgramTitle, MessageIcon::Stop);
        return;
    }
    if (pageStyle.style == s.pageStyle) return;  // no file made or touched for nothing
    try {
        savePageStyle(s.files, pageStyle.style);
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
    s.pageStyle = pageStyle.style;
}

void testDisplayButtonClicked(AppState& s, EditingDialogs& dialogs) {
    TestDisplayForm form = testDisplayFormFrom(s.settings.headings);
    const bool confirmed = dialogs.showTestDisplayForm(form);
    if (!confirmed) return;
    applyTestDisplayOk(s.settings.headings, form.values);
    saveHeadings(s);
}

}  // namespace tallowby
