#include "ui/dialogs/layout_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/accessibility.h"
#include "ui/dialogs/form_parts.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

QCheckBox* checkBox(QWidget* parent, const QString& caption, const QString& name, bool ticked) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(ticked);
    return box;
}

}  // namespace

LayoutFormDialog::LayoutFormDialog(const LayoutForm& form, std::function<void()> setupTestDisplay, QWidget* parent)
    : QDialog(parent), setupTestDisplay_(std::move(setupTestDisplay)) {
    const LayoutDialogValues& v = form.values;
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    testDisplayButton_ = new QPushButton(QStringLiteral("Setup Test Display"), this);
    testDisplayButton_->setObjectName(QStringLiteral("testsetcom"));
    testDisplayButton_->setAutoDefault(false);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ok1"));
    ok_->setDefault(true);
    buttons->addWidget(testDisplayButton_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    layout->addLayout(buttons);
    connect(testDisplayButton_, &QPushButton::clicked, this, [this] {
        if (setupTestDisplay_) setupTestDisplay_();
    });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* header = new QGroupBox(QStringLiteral("Report Header Layout"), this);
    auto* headerGrid = new QGridLayout(header);
    const char* items[7] = {"1: Print Report Title", "2: Print Report Date", "3: Print Pupil's Name",
                            "4: Print Date of Birth", "5: Print Class",     "6: Print SEN Stage",
                            "7: Print Report Notes"};
    for (int k = 0; k < 7; ++k) {
        headerBoxes_[k] = checkBox(header, QString::fromLatin1(items[k]), QStringLiteral("reptonch%1").arg(k),
                                v.headerPrint[k]);
        headerGrid->addWidget(headerBoxes_[k], k % 4, k / 4);
    }
    layout->addWidget(header);

    auto* body = new QGroupBox(QStringLiteral("Report Body Layout"), this);
    auto* bodyGrid = new QGridLayout(body);
    for (int i = 0; i < kSections; ++i) {
        sectionBoxes_[i] = checkBox(body, toQt(form.sectionCaptions[i]), QStringLiteral("seconch%1").arg(i),
                               v.printSection[i]);
        sectionHeadingBoxes_[i] = checkBox(body, QStringLiteral("Print Section Heading"), QStringLiteral("pse%1").arg(i),
                           v.printSectionHeading[i]);
        subjectHeadingsBoxes_[i] = checkBox(body, QStringLiteral("Print Subject Headings"), QStringLiteral("psu%1").arg(i),
                           v.printSubjectHeadings[i]);
        nameControl(sectionHeadingBoxes_[i], QStringLiteral("Print Section Heading of section %1").arg(i + 1));
        nameControl(subjectHeadingsBoxes_[i], QStringLiteral("Print Subject Headings in section %1").arg(i + 1));
        bodyGrid->addWidget(sectionBoxes_[i], i, 0);
        bodyGrid->addWidget(sectionHeadingBoxes_[i], i, 1);
        bodyGrid->addWidget(subjectHeadingsBoxes_[i], i, 2);
        connect(sectionBoxes_[i], &QCheckBox::clicked, this, [this, i] { sectionBoxToggled(i); });
    }
    const char* flags[4] = {"New Paragraph after each Section", "New Paragraph after each Subject",
                            "Use Name at start of each Section", "Use Name at start of each Subject"};
    const bool values[4] = {v.newParagraphPerSection, v.newParagraphPerSubject, v.nameAtSectionStart,
                            v.nameAtSubjectStart};
    for (int k = 0; k < 4; ++k) {
        paragraphBoxes_[k] = checkBox(body, QString::fromLatin1(flags[k]), QStringLiteral("subtpcheck%1").arg(k + 1),
                                  values[k]);
        bodyGrid->addWidget(paragraphBoxes_[k], kSections + k / 2, k % 2);
    }
    layout->addWidget(body);

    auto* printer = new QGroupBox(QStringLiteral("Printer settings"), this);
    auto* printerRow = new QHBoxLayout(printer);
    const char* labels[2] = {"Characters per Line (20-160)", "Lines per Page (20-120)"};
    const std::string* numbers[2] = {&v.charsPerLine, &v.linesPerPage};
    for (int k = 0; k < 2; ++k) {
        printerBoxes_[k] = limitedBox(printer, QStringLiteral("printset%1").arg(k), 3);
        printerBoxes_[k]->setFixedWidth(50);
        printerBoxes_[k]->setText(toQt(*numbers[k]));
        auto* label = new QLabel(QString::fromLatin1(labels[k]), printer);
        label->setBuddy(printerBoxes_[k]);
        printerRow->addWidget(printerBoxes_[k]);
        printerRow->addWidget(label);
    }
    layout->addWidget(printer);
    makeFixedDialog(*this, QStringLiteral("Report Layout"));
}

void LayoutFormDialog::sectionBoxToggled(int section) {
    LayoutForm now;
    readInto(now);
    sectionBoxClicked(now.values, section, sectionBoxes_[section]->isChecked());
    sectionHeadingBoxes_[section]->setChecked(now.values.printSectionHeading[section]);
    subjectHeadingsBoxes_[section]->setChecked(now.values.printSubjectHeadings[section]);
}

void LayoutFormDialog::readInto(LayoutForm& form) const {
    LayoutDialogValues& v = form.values;
    for (int k = 0; k < 7; ++k) v.headerPrint[k] = headerBoxes_[k]->isChecked();
    for (int i = 0; i < kSections; ++i) {
        v.printSection[i] = sectionBoxes_[i]->isChecked();
        v.printSectionHeading[i] = sectionHeadingBoxes_[i]->isChecked();
        v.printSubjectHeadings[i] = subjectHeadingsBoxes_[i]->isChecked();
    }
    v.newParagraphPerSection = paragraphBoxes_[0]->isChecked();
    v.newParagraphPerSubject = paragraphBoxes_[1]->isChecked();
    v.nameAtSectionStart = paragraphBoxes_[2]->isChecked();
    v.nameAtSubjectStart = paragraphBoxes_[3]->isChecked();
    v.charsPerLine = fromQt(printerBoxes_[0]->text());
    v.linesPerPage = fromQt(printerBoxes_[1]->text());
}

}  // namespace tallowby::ui
