/*
 * A dialog showing a TestDisplayForm for two places, the main body (0) and a separate section (1).
 * Each place has a display box and a style frame with three style options, six score boxes and a
 * lower-case box. Place 1 also gets a heading field and seven position options. The constructor
 * builds both places from the form, and readInto copies every control back into a form. The
 * controls live in flat arrays indexed by place: 3 style options and 7 value boxes per place.
 */
#include "ui/dialogs/test_display_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "store/records.h"
#include "ui/accessibility.h"
#include "ui/dialogs/form_parts.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

// The heading field's width comes from the width of the stored heading record field, so typed text
// fits what the record holds.
inline constexpr std::size_t kHeadingWidth = decltype(HeadingsRecord::testSectionHeading)::width();

// The two places show the same controls; a screen reader is told which place each is for.
QString inPlace(int place, const QString& caption) {
    // Place 0 gets ", main body" and any other value ", separate section".
    return caption + (place == 0 ? QStringLiteral(", main body") : QStringLiteral(", separate section"));
}

}  // namespace

TestDisplayFormDialog::TestDisplayFormDialog(const TestDisplayForm& form, QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    const char* captions[2] = {"Display in main body of report", "Display in separate section"};
    for (int place = 0; place < 2; ++place) {
        displayBoxes_[place] = new QCheckBox(QString::fromLatin1(captions[place]), this);
        displayBoxes_[place]->setObjectName(QStringLiteral("testcheck%1").arg(place));
        displayBoxes_[place]->setChecked(form.values.places[place].display);
        // clicked fires only on user clicks, not on setChecked, so the frame's starting visibility
        // is set separately below.
        connect(displayBoxes_[place], &QCheckBox::clicked, this, [this, place] { displayBoxClicked(place); });
        layout->addWidget(displayBoxes_[place]);
        layout->addWidget(buildPlace(place, form));
        // This line must follow buildPlace, which is where styleFrames_[place] is first assigned.
        styleFrames_[place]->setVisible(form.values.places[place].display);
    }
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ok1"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok_, 0, Qt::AlignRight);
    makeFixedDialog(*this, QString::fromLatin1(kTestDisplayCaption));
}

QGroupBox* TestDisplayFormDialog::buildPlace(int place, const TestDisplayForm& form) {
    const TestPlaceValues& v = form.values.places[place];
    auto* frame = new QGroupBox(QStringLiteral("Style"), this);
    frame->setObjectName(QStringLiteral("tframe%1").arg(place));
    styleFrames_[place] = frame;
    auto* column = new QVBoxLayout(frame);

    const char* styles[3] = {"On Test X, Jane achieved a raw score of Y...", "Test:Test X   Raw Score:Y....",
                             "Test X               Raw Score Y"};
    styleGroup_[place] = new QButtonGroup(frame);
    for (int style = 0; style < 3; ++style) {
        auto* option = new QRadioButton(QString::fromLatin1(styles[style]), frame);
        // Style options go at 3*place+style: place 1, style 2 is ts5. The button-group id is the
        // bare style, so checkedId gives 0..2 back.
        option->setObjectName(QStringLiteral("ts%1").arg(3 * place + style));
        option->setChecked(v.style == style);
        nameControl(option, inPlace(place, option->text()));
        styleGroup_[place]->addButton(option, style);
        ts_[3 * place + style] = option;
        column->addWidget(option);
    }

    auto* values = new QGroupBox(QStringLiteral("Display following scores (if entered):"), frame);
    auto* valueGrid = new QGridLayout(values);
    for (int box = 0; box < 6; ++box) {
        auto* check = new QCheckBox(toQt(form.valueCaptions[box]), values);
        check->setObjectName(QStringLiteral("incheck%1").arg(7 * place + box));
        check->setToolTip(toQt(form.valueToolTips[box]));
        check->setChecked(v.valueBoxes[box]);
        // Each place uses 7 slots, six score boxes and then the lower-case box: place 0 uses 0..6
        // and place 1 uses 7..13, with lower case at 6 and 13.
        valueBoxes_[7 * place + box] = check;
        valueGrid->addWidget(check, 0, box);
    }
    QStringList valueNames;
    for (int box = 0; box < 6; ++box) valueNames << toQt(form.valueToolTips[box]);
    // The accessible names come from the tooltips, not the captions, after distinctNames; each box
    // then gets the place suffix from inPlace.
    valueNames = distinctNames(valueNames);
    for (int box = 0; box < 6; ++box) nameControl(valueBoxes_[7 * place + box], inPlace(place, valueNames[box]));
    auto* lower = new QCheckBox(QStringLiteral("Force lower case headings e.g. raw score"), values);
    lower->setObjectName(QStringLiteral("incheck%1").arg(7 * place + 6));
    lower->setChecked(v.lowerCase);
    nameControl(lower, inPlace(place, lower->text()));
    valueBoxes_[7 * place + 6] = lower;
    valueGrid->addWidget(lower, 1, 0, 1, 6);
    column->addWidget(values);

    // The heading field and position options exist only for place 1, so headingBox_ and
    // positionGroup_ stay null until the second pass of the constructor loop.
    if (place == 1) {
        auto* headingFrame = new QGroupBox(QStringLiteral("Heading for separate test section:"), frame);
        auto* headingRow = new QHBoxLayout(headingFrame);
        headingBox_ = fieldBox(headingFrame, QStringLiteral("Text1"), kHeadingWidth);
        headingBox_->setText(toQt(form.values.sectionHeading));
        headingRow->addWidget(headingBox_);
        column->addWidget(headingFrame);

        auto* positionFrame = new QGroupBox(QStringLiteral("Select position in report:"), frame);
        auto* positionGrid = new QGridLayout(positionFrame);
        positionGroup_ = new QButtonGroup(positionFrame);
        for (int position = 0; position < 7; ++position) {
            // The seventh option, after the last section, has no label.
            const QString label = position < kSections ? toQt(form.positionLabels[position]) : QString();
            auto* option = new QRadioButton(label, positionFrame);
            option->setObjectName(QStringLiteral("posopt%1").arg(position));
            option->setChecked(form.values.position == position);
            if (label.isEmpty()) nameControl(option, QStringLiteral("After the last section"));
            positionGroup_->addButton(option, position);
            positionOptions_[position] = option;
            // Options fill columns of four: position 5 goes to row 1, column 1, and position 6 to
            // row 2, column 1.
            positionGrid->addWidget(option, position % 4, position / 4);
        }
        column->addWidget(positionFrame);
    }
    return frame;
}

// Hiding the frame does not clear its choices; readInto still reads them, along with the display
// flag.
void TestDisplayFormDialog::displayBoxClicked(int place) { styleFrames_[place]->setVisible(displayBoxes_[place]->isChecked()); }

void TestDisplayFormDialog::readInto(TestDisplayForm& form) const {
    for (int place = 0; place < 2; ++place) {
        TestPlaceValues& v = form.values.places[place];
        v.display = displayBoxes_[place]->isChecked();
        // checkedId is the style index given in addButton, so the value read back matches the
        // value the form started with.
        v.style = styleGroup_[place]->checkedId();  // -1 when none is selected
        for (int box = 0; box < 6; ++box) v.valueBoxes[box] = valueBoxes_[7 * place + box]->isChecked();
        v.lowerCase = valueBoxes_[7 * place + 6]->isChecked();
    }
    // Position and heading are read after both places, from the controls built only for place 1; a
    // position of -1 means no option is checked.
    form.values.position = positionGroup_->checkedId();
    form.values.sectionHeading = fromQt(headingBox_->text());
}

}  // namespace tallowby::ui
