/*
 * A modal, read-only viewer for report text in a fixed-width font: the constructor builds the
 * dialog with an empty text box, and setLines later fills it with the given lines.
 */
#include "ui/dialogs/report_output_dialog.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/text_codec.h"

namespace tallowby::ui {

ReportOutputDialog::ReportOutputDialog(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setWindowTitle(QStringLiteral("Report output"));
    auto* layout = new QVBoxLayout(this);
    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(text_);
    resize(720, 560);
}

void ReportOutputDialog::setLines(const std::vector<std::string>& lines) {
    std::string joined;
    // Each line, the last one included, gets a trailing newline, so three lines give "a\nb\nc\n"
    // and the text always ends with a line break.
    for (const std::string& line : lines) joined += line + "\n";
    text_->setPlainText(toQt(joined));
}

}  // namespace tallowby::ui
