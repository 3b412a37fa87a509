/*
 * A modal window that shows a composed report as selectable, read-only text, with a word count
 * below it. It takes its lines once, in the constructor, and nothing refreshes them afterwards.
 * The text box and the count label are exposed through accessors, and Close accepts the dialog.
 */
#include "ui/dialogs/report_output_window.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/editing/editing_view.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

ReportOutputWindow::ReportOutputWindow(const std::vector<std::string>& lines, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Report output"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text"));
    text_->setReadOnly(true);
    // Read-only alone still allows mouse and keyboard selection; these flags state it explicitly,
    // so the text can be copied.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setAccessibleName(QStringLiteral("Report"));
    layout->addWidget(text_);

    // Every composed line on its own line; an empty line is a paragraph break.
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) shown << toQt(line);
    // Unlike joining with a trailing newline, join puts '\n' only between lines, so no empty line
    // follows the last one.
    text_->setPlainText(shown.join(QLatin1Char('\n')));

    auto* footer = new QHBoxLayout;
    // The count is taken from the original std::string lines, not from the converted text shown
    // above.
    words_ = new QLabel(QStringLiteral("Words: %1").arg(reportWordCount(lines)), this);
    words_->setObjectName(QStringLiteral("wordCount"));
    footer->addWidget(words_);
    footer->addStretch();
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(close);
    layout->addLayout(footer);
    resize(720, 560);
}

}  // namespace tallowby::ui
