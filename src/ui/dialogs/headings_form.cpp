#include "ui/dialogs/headings_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/accessibility.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

QLineEdit* newHeadingBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);  // no length limit: the field's width cuts on OK
    box->setObjectName(name);
    box->setMinimumWidth(220);
    return box;
}

// A frame of numbered boxes, `perColumn` to a column, so Tab runs down each column.
QGroupBox* numberedFrame(QWidget* parent, const QString& caption, std::array<QLineEdit*, 37>& boxes, int first,
                         int count, int perColumn) {
    auto* frame = new QGroupBox(caption, parent);
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < count; ++k) {
        auto* box = newHeadingBox(frame, QStringLiteral("htext%1").arg(first + k));
        auto* label = new QLabel(QStringLiteral("%1:").arg(k + 1), frame);
        label->setBuddy(box);
        // "1:" alone does not say which heading: the frame's caption does.
        nameControl(box, QStringLiteral("%1 %2").arg(QString(caption).remove(QLatin1Char(':'))).arg(k + 1));
        const int row = k % perColumn, column = 2 * (k / perColumn);
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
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
    hcom_[0] = new QPushButton(QStringLiteral("OK"), this);
    hcom_[0]->setObjectName(QStringLiteral("hcom0"));
    hcom_[0]->setDefault(true);
    hcom_[1] = new QPushButton(QStringLiteral("Quit"), this);
    hcom_[1]->setObjectName(QStringLiteral("hcom1"));
    top->addWidget(hcom_[0]);
    top->addWidget(hcom_[1]);
    layout->addLayout(top);
    connect(hcom_[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(hcom_[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* header = new QGroupBox(QStringLiteral("Report Header Section:"), this);
    auto* headerGrid = new QGridLayout(header);
    for (int k = 0; k < 6; ++k) {
        rtext_[k] = newHeadingBox(header, QStringLiteral("rtext%1").arg(k));
        if (k > 0) rtext_[k]->setMinimumWidth(100);
    }
    auto* titleLabel = new QLabel(QStringLiteral("1: Report Title:"), header);
    tieLabel(titleLabel, rtext_[0]);
    nameControl(rtext_[0], QStringLiteral("Report Title"));
    headerGrid->addWidget(titleLabel, 0, 0);
    headerGrid->addWidget(rtext_[0], 0, 1, 1, 9);
    for (int k = 1; k < 6; ++k) {
        auto* label = new QLabel(QStringLiteral("%1:").arg(k + 1), header);
        tieLabel(label, rtext_[k]);
        nameControl(rtext_[k], QStringLiteral("Report Header Section %1").arg(k + 1));
        headerGrid->addWidget(label, 1, 2 * (k - 1));
        headerGrid->addWidget(rtext_[k], 1, 2 * (k - 1) + 1);
    }
    layout->addWidget(header);

    auto* middle = new QHBoxLayout;
    middle->addWidget(numberedFrame(this, QStringLiteral("Subject Headings:"), htext_, kSubjectBoxes, 15, 8));
    auto* right = new QVBoxLayout;
    right->addWidget(numberedFrame(this, QStringLiteral("Section Headings:"), htext_, kSectionBoxes, 6, 6));
    middle->addLayout(right);
    layout->addLayout(middle);
    auto* tests = new QHBoxLayout;
    tests->addWidget(numberedFrame(this, QStringLiteral("Test Headings:"), htext_, kTestHeadingBoxes, 8, 8));
    tests->addWidget(numberedFrame(this, QStringLiteral("Test Ranges:"), htext_, kTestRangeBoxes, 8, 8));
    layout->addLayout(tests);

    for (int k = 0; k < 6; ++k) rtext_[k]->setText(toQt(form.reportText[k]));
    for (int k = 0; k < 37; ++k) htext_[k]->setText(toQt(form.headingText[k]));
    rtext_[0]->setFocus();
}

void HeadingsFormDialog::readInto(HeadingsForm& form) const {
    for (int k = 0; k < 6; ++k) form.reportText[k] = fromQt(rtext_[k]->text());
    for (int k = 0; k < 37; ++k) form.headingText[k] = fromQt(htext_[k]->text());
}

}  // namespace tallowby::ui
