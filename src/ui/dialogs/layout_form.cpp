/*
 * Builds the modal "Report Layout" dialog: header and body print ticks, paragraph options, printer
 * sizes, and a page-style frame with a live picture of the first page. Every tick, printer box and
 * page-style control feeds updatePreview, which reads the whole form back through readInto, asks
 * the composePreview callback for a sample report and draws it typeset or typewriter style.
 * sectionBoxToggled lets sectionBoxClicked adjust a section's two heading ticks. accept keeps the
 * dialog open while pageStyleFrom reports a problem, showing that problem's text under the
 * picture.
 */
#include "ui/dialogs/layout_form.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/typeset_painter.h"
#include "ui/accessibility.h"
#include "ui/dialogs/form_parts.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

// The preview page's width on screen; A4 gives it its height.
constexpr int kPreviewWidth = 240;

QCheckBox* checkBox(QWidget* parent, const QString& caption, const QString& name, bool ticked) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(ticked);
    return box;
}

}  // namespace

LayoutFormDialog::LayoutFormDialog(const LayoutForm& form, std::function<void()> setupTestDisplay, QWidget* parent)
    : QDialog(parent), setupTestDisplay_(std::move(setupTestDisplay)), composePreview_(form.preview) {
    const LayoutDialogValues& v = form.values;
    auto* columns = new QHBoxLayout(this);
    auto* layout = new QVBoxLayout;
    columns->addLayout(layout);
    // The page-style frame is built first, so preview_ and typeset_ exist before anything else.
    // Its own signals are connected only after its controls are set, and the other controls are
    // connected only once every box exists.
    columns->addWidget(pageStyleFrame(form.pageStyle), 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    testDisplayButton_ = new QPushButton(QStringLiteral("Setup Test Display"), this);
    testDisplayButton_->setObjectName(QStringLiteral("testsetcom"));
    // Turning off auto-default stops Enter from pressing this button even when it has focus; Enter
    // keeps going to OK.
    testDisplayButton_->setAutoDefault(false);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ok1"));
    ok_->setDefault(true);
    buttons->addWidget(testDisplayButton_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    layout->addLayout(buttons);
    connect(testDisplayButton_, &QPushButton::clicked, this, [this] {
        // An empty callback leaves the button doing nothing.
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
        // Four rows to a column: k = 5 goes to row 1, column 1, so the seven ticks fill two
        // columns.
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
        // Connected to clicked, not toggled: the setChecked calls that fill or adjust a section
        // tick never emit clicked, so only the teacher's own click runs sectionBoxToggled.
        connect(sectionBoxes_[i], &QCheckBox::clicked, this, [this, i] { sectionBoxToggled(i); });
    }
    const char* flags[4] = {"New Paragraph after each Section", "New Paragraph after each Subject",
                            "Use Name at start of each Section", "Use Name at start of each Subject"};
    const bool values[4] = {v.newParagraphPerSection, v.newParagraphPerSubject, v.nameAtSectionStart,
                            v.nameAtSubjectStart};
    for (int k = 0; k < 4; ++k) {
        paragraphBoxes_[k] = checkBox(body, QString::fromLatin1(flags[k]), QStringLiteral("subtpcheck%1").arg(k + 1),
                                  values[k]);
        // The four paragraph ticks take two rows under the section rows: k = 0 and 1 on row
        // kSections, and k = 2 and 3 on the row after it.
        bodyGrid->addWidget(paragraphBoxes_[k], kSections + k / 2, k % 2);
    }
    layout->addWidget(body);

    auto* printer = new QGroupBox(QStringLiteral("Printer settings"), this);
    auto* printerRow = new QHBoxLayout(printer);
    const char* labels[2] = {"Characters per Line (20-160)", "Lines per Page (20-120)"};
    const std::string* numbers[2] = {&v.charsPerLine, &v.linesPerPage};
    for (int k = 0; k < 2; ++k) {
        // Three characters are enough for 160, the largest value in either label; the numbers go
        // into the form as text, whatever is typed.
        printerBoxes_[k] = limitedBox(printer, QStringLiteral("printset%1").arg(k), 3);
        printerBoxes_[k]->setFixedWidth(50);
        printerBoxes_[k]->setText(toQt(*numbers[k]));
        auto* label = new QLabel(QString::fromLatin1(labels[k]), printer);
        label->setBuddy(printerBoxes_[k]);
        printerRow->addWidget(printerBoxes_[k]);
        printerRow->addWidget(label);
    }
    layout->addWidget(printer);
    // findChildren searches the whole dialog at this point, so every tick made above is connected,
    // in both the header and the body frames.
    for (QCheckBox* box : findChildren<QCheckBox*>()) connect(box, &QCheckBox::toggled, this, &LayoutFormDialog::updatePreview);
    for (QLineEdit* box : printerBoxes_) connect(box, &QLineEdit::textChanged, this, &LayoutFormDialog::updatePreview);
    // Drawn once by hand, because the values above were set before any signal was connected.
    updatePreview();
    // Called last, once the layout exists, so the fixed-size constraint applies to it.
    makeFixedDialog(*this, QStringLiteral("Report Layout"));
}

QWidget* LayoutFormDialog::pageStyleFrame(const PageStyleValues& values) {
    auto* frame = new QGroupBox(QStringLiteral("Page style"), this);
    auto* grid = new QGridLayout(frame);
    typewriter_ = new QRadioButton(QStringLiteral("T&ypewriter"), frame);
    typewriter_->setObjectName(QStringLiteral("pagestyle0"));
    typeset_ = new QRadioButton(QStringLiteral("Type&set"), frame);
    typeset_->setObjectName(QStringLiteral("pagestyle1"));
    (values.typeset ? typeset_ : typewriter_)->setChecked(true);
    grid->addWidget(typewriter_, 0, 0);
    grid->addWidget(typeset_, 0, 1);

    const auto labelled = [&](int row, const QString& caption, QWidget* box) {
        auto* label = new QLabel(caption, frame);
        label->setBuddy(box);
        grid->addWidget(label, row, 0, Qt::AlignTop);
        grid->addWidget(box, row, 1);
    };
    schoolName_ = new QLineEdit(toQt(values.schoolName), frame);
    schoolName_->setObjectName(QStringLiteral("schoolname"));
    labelled(1, QStringLiteral("School's &name"), schoolName_);
    address_ = new QPlainTextEdit(toQt(values.address), frame);
    address_->setObjectName(QStringLiteral("schooladdress"));
    // Tab moves on to the next control instead of typing a tab into the address.
    address_->setTabChangesFocus(true);
    // Tall enough for four lines of text plus a small margin; longer addresses scroll.
    address_->setFixedHeight(address_->fontMetrics().lineSpacing() * 4 + 12);
    labelled(2, QStringLiteral("A&ddress"), address_);
    auto* logoRow = new QHBoxLayout;
    logo_ = new QLineEdit(toQt(values.logoFile), frame);
    logo_->setObjectName(QStringLiteral("logofile"));
    auto* browse = new QPushButton(QStringLiteral("Choose..."), frame);
    browse->setObjectName(QStringLiteral("chooselogo"));
    browse->setAutoDefault(false);
    nameControl(browse, QStringLiteral("Choose the logo's picture file"));
    logoRow->addWidget(logo_);
    logoRow->addWidget(browse);
    auto* logoLabel = new QLabel(QStringLiteral("&Logo"), frame);
    logoLabel->setBuddy(logo_);
    grid->addWidget(logoLabel, 3, 0);
    grid->addLayout(logoRow, 3, 1);
    fontSize_ = new QSpinBox(frame);
    fontSize_->setObjectName(QStringLiteral("fontsize"));
    fontSize_->setRange(kLeastFontSize, kLargestFontSize);
    fontSize_->setSuffix(QStringLiteral(" pt"));
    const PageStyleFromValues typed = pageStyleFrom(values);
    // If the stored page style has a problem, the spin box starts at the default size instead of
    // the stored one.
    fontSize_->setValue(typed.problem ? kDefaultFontSize : typed.style.fontSize);
    labelled(4, QStringLiteral("&Font size"), fontSize_);

    preview_ = new QLabel(frame);
    preview_->setObjectName(QStringLiteral("pagepreview"));
    preview_->setFrameShape(QFrame::Box);
    nameControl(preview_, QStringLiteral("Picture of the report's first page"));
    grid->addWidget(preview_, 5, 0, 1, 2, Qt::AlignHCenter);
    problem_ = new QLabel(frame);
    problem_->setObjectName(QStringLiteral("pagestyleproblem"));
    problem_->setWordWrap(true);
    problem_->setMaximumWidth(kPreviewWidth + 80);
    problem_->hide();
    grid->addWidget(problem_, 6, 0, 1, 2);

    // Only typeset_ is watched: ticking either radio button changes typeset_'s state, so one
    // connection covers both.
    connect(typeset_, &QRadioButton::toggled, this, &LayoutFormDialog::updatePreview);
    connect(schoolName_, &QLineEdit::textChanged, this, &LayoutFormDialog::updatePreview);
    connect(address_, &QPlainTextEdit::textChanged, this, &LayoutFormDialog::updatePreview);
    // editingFinished rather than textChanged, so a path being typed is not redrawn at every
    // keystroke.
    connect(logo_, &QLineEdit::editingFinished, this, &LayoutFormDialog::updatePreview);
    connect(fontSize_, &QSpinBox::valueChanged, this, &LayoutFormDialog::updatePreview);
    connect(browse, &QPushButton::clicked, this, &LayoutFormDialog::chooseLogo);
    return frame;
}

void LayoutFormDialog::chooseLogo() {
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Logo"), logo_->text(),
                                                      QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
    // A cancelled chooser returns an empty name, which leaves the typed path as it was.
    if (file.isEmpty()) return;
    logo_->setText(file);
    // setText does not emit editingFinished, so the picture is redrawn here by hand.
    updatePreview();
}

void LayoutFormDialog::updatePreview() {
    if (!preview_ || !typeset_) return;  // still being built
    LayoutForm now;
    readInto(now);
    PreviewReport page;
    // Without a compose callback, the page stays a default-built PreviewReport.
    if (composePreview_) page = composePreview_(now.values);
    const PageStyleFromValues style = pageStyleFrom(now.pageStyle);
    QImage picture;
    // A typeset picture needs both the typeset choice and no page-style problem; otherwise the
    // typewriter picture is drawn, using the sample's first-page lines and its line and page
    // sizes.
    if (style.style.typeset() && !style.problem)
        picture = print::typesetPagePicture(page.report, style.style, kPreviewWidth);
    else
        picture = print::typewriterPagePicture(page.firstPageLines, page.charsPerLine, page.linesPerPage, kPreviewWidth);
    preview_->setPixmap(QPixmap::fromImage(picture));
}

void LayoutFormDialog::accept() {
    LayoutForm now;
    readInto(now);
    // The problem text shows under the picture and the dialog stays open with everything as typed;
    // only a page style with no problem lets it close.
    if (const auto problem = pageStyleFrom(now.pageStyle).problem) {
        problem_->setText(toQt(*problem));
        problem_->show();
        return;
    }
    QDialog::accept();
}

void LayoutFormDialog::sectionBoxToggled(int section) {
    LayoutForm now;
    readInto(now);
    // sectionBoxClicked may change the section's heading ticks in now.values; only those two are
    // copied back, and the section tick keeps the teacher's click.
    sectionBoxClicked(now.values, section, sectionBoxes_[section]->isChecked());
    // setChecked emits toggled whenever a tick's state changes, so each adjusted tick also redraws
    // the picture.
    sectionHeadingBoxes_[section]->setChecked(now.values.printSectionHeading[section]);
    subjectHeadingsBoxes_[section]->setChecked(now.values.printSubjectHeadings[section]);
}

// Reads every control back into form, overwriting all of its values and page-style fields; it
// needs every box to exist, which the check at the top of updatePreview ensures.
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
    PageStyleValues& p = form.pageStyle;
    p.typeset = typeset_->isChecked();
    p.schoolName = fromQt(schoolName_->text());
    // The address keeps the LF line ends that QPlainTextEdit gives.
    p.address = fromQt(address_->toPlainText());
    p.logoFile = fromQt(logo_->text());
    // The font size is stored as text, for example a value of 11 becomes "11".
    p.fontSize = std::to_string(fontSize_->value());
}

}  // namespace tallowby::ui
