/*
 * Builds the modal headings editor: six report header boxes and 37 numbered heading boxes spread
 * over four frames, each box stopping at its stored field's width. The boxes are filled from a
 * HeadingsForm when the dialog is built and read back into one by readInto. OK runs the overridden
 * accept, which closes only when the optional check finds nothing to return to; Quit rejects
 * straight away. Box indices from the check count report boxes below kFirstHeadingBox and heading
 * boxes from it onwards.
 */
#include "ui/dialogs/headings_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/records.h"
#include "ui/accessibility.h"
#include "ui/dialogs/form_parts.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

QLineEdit* newHeadingBox(QWidget* parent, const QString& name, std::size_t width) {
    auto* box = fieldBox(parent, name, width);  // stops at what the heading's field holds
    box->setMinimumWidth(220);
    return box;
}

// All numbered boxes take the width of one subject heading's field; the report title and the
// header labels take their own widths in the constructor.
constexpr std::size_t kHeadingWidth = decltype(HeadingsRecord::subjectHeadings)::value_type::width();  // every numbered heading

// A frame of numbered boxes, `perColumn` to a column, so Tab runs down each column.
QGroupBox* numberedFrame(QWidget* parent, const QString& caption, std::array<QLineEdit*, 37>& boxes, int first,
                         int count, int perColumn) {
    auto* frame = new QGroupBox(caption, parent);
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < count; ++k) {
        auto* box = newHeadingBox(frame, QStringLiteral("htext%1").arg(first + k), kHeadingWidth);
        auto* label = new QLabel(QStringLiteral("%1:").arg(k + 1), frame);
        label->setBuddy(box);
        // "1:" alone does not say which heading: the frame's caption does.
        nameControl(box, QStringLiteral("%1 %2").arg(QString(caption).remove(QLatin1Char(':'))).arg(k + 1));
        // Example with perColumn 8 and 15 boxes: k = 9 lands on row 1, with its label in grid
        // column 2 and its box in column 3, so boxes 1 to 8 fill the first column pair and 9 to 15
        // the second.
        const int row = k % perColumn, column = 2 * (k / perColumn);
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
        // Boxes are stored from slot first, so the four frames' ranges must not overlap; their
        // counts, 15, 6, 8 and 8, fill all 37 slots.
        boxes[first + k] = box;
    }
    return frame;
}

}  // namespace

HeadingsFormDialog::HeadingsFormDialog(const HeadingsForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Alter Subject, Report and Test  Headings"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(
        QStringLiteral("Please alter headings to suit, then click OK to save changes to disc or Quit to ignore changes:"),
        this));
    buttons_[0] = new QPushButton(QStringLiteral("OK"), this);
    buttons_[0]->setObjectName(QStringLiteral("hcom0"));
    buttons_[0]->setDefault(true);
    buttons_[1] = new QPushButton(QStringLiteral("Quit"), this);
    buttons_[1]->setObjectName(QStringLiteral("hcom1"));
    top->addWidget(buttons_[0]);
    top->addWidget(buttons_[1]);
    layout->addLayout(top);
    connect(buttons_[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons_[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* header = new QGroupBox(QStringLiteral("Report Header Section:"), this);
    auto* headerGrid = new QGridLayout(header);
    for (int k = 0; k < 6; ++k) {
        // Box 0 is the report title with its own field width; boxes 1 to 5 are header labels
        // sharing one width.
        const std::size_t width = k == 0 ? decltype(HeadingsRecord::reportTitle)::width()
                                        : decltype(HeadingsRecord::headerLabels)::value_type::width();
        reportBoxes_[k] = newHeadingBox(header, QStringLiteral("rtext%1").arg(k), width);
        if (k > 0) reportBoxes_[k]->setMinimumWidth(100);
    }
    auto* titleLabel = new QLabel(QStringLiteral("1: Report Title:"), header);
    tieLabel(titleLabel, reportBoxes_[0]);
    nameControl(reportBoxes_[0], QStringLiteral("Report Title"));
    headerGrid->addWidget(titleLabel, 0, 0);
    // The title spans nine grid columns so that it lines up with the five label and box pairs of
    // the row below, which take columns 0 to 9.
    headerGrid->addWidget(reportBoxes_[0], 0, 1, 1, 9);
    for (int k = 1; k < 6; ++k) {
        auto* label = new QLabel(QStringLiteral("%1:").arg(k + 1), header);
        tieLabel(label, reportBoxes_[k]);
        nameControl(reportBoxes_[k], QStringLiteral("Report Header Section %1").arg(k + 1));
        // k = 1 puts its label in column 0 and its box in column 1; k = 5 uses columns 8 and 9.
        headerGrid->addWidget(label, 1, 2 * (k - 1));
        headerGrid->addWidget(reportBoxes_[k], 1, 2 * (k - 1) + 1);
    }
    layout->addWidget(header);

    auto* middle = new QHBoxLayout;
    middle->addWidget(numberedFrame(this, QStringLiteral("Subject Headings:"), headingBoxes_, kSubjectBoxes, 15, 8));
    auto* right = new QVBoxLayout;
    right->addWidget(numberedFrame(this, QStringLiteral("Section Headings:"), headingBoxes_, kSectionBoxes, 6, 6));
    middle->addLayout(right);
    layout->addLayout(middle);
    auto* tests = new QHBoxLayout;
    tests->addWidget(numberedFrame(this, QStringLiteral("Test Headings:"), headingBoxes_, kTestHeadingBoxes, 8, 8));
    tests->addWidget(numberedFrame(this, QStringLiteral("Test Ranges:"), headingBoxes_, kTestRangeBoxes, 8, 8));
    layout->addLayout(tests);

    // Filled only after every frame exists, since the boxes are created inside the frames.
    for (int k = 0; k < 6; ++k) reportBoxes_[k]->setText(toQt(form.reportText[k]));
    for (int k = 0; k < 37; ++k) headingBoxes_[k]->setText(toQt(form.headingText[k]));
    reportBoxes_[0]->setFocus();
}

// Copies the boxes in the same order the constructor filled them, each text converted back through
// fromQt.
void HeadingsFormDialog::readInto(HeadingsForm& form) const {
    for (int k = 0; k < 6; ++k) form.reportText[k] = fromQt(reportBoxes_[k]->text());
    for (int k = 0; k < 37; ++k) form.headingText[k] = fromQt(headingBoxes_[k]->text());
}

// A refused change (the teacher said No to the question) keeps the dialog
// open with everything as typed, the cursor in the first changed box.
void HeadingsFormDialog::accept() {
    HeadingsForm typed;
    readInto(typed);
    // With no check set, OK always closes; a check returns the index of the box to go back to, or
    // nullopt when the form may close.
    if (const auto box = check_ ? check_(typed) : std::nullopt) {
        QLineEdit* back = nullptr;
        if (*box >= 0 && *box < kFirstHeadingBox) back = reportBoxes_[*box];
        // An index outside both ranges still keeps the dialog open, only without moving the
        // cursor.
        if (*box >= kFirstHeadingBox && *box < kFirstHeadingBox + 37) back = headingBoxes_[*box - kFirstHeadingBox];
        if (back) {
            back->setFocus();
            back->selectAll();
        }
        return;
    }
    // Reached only when no check is set or the check returned nullopt.
    QDialog::accept();
}

}  // namespace tallowby::ui
