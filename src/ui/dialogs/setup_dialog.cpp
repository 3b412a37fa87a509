/*
 * A "Custom Setup" dialog for choosing the number of classes and pupils from two lists taken from
 * a SetupForm. Each change of row writes both rows back into the form and asks spaceEstimate for
 * the disc-space text shown above the lists. OK marks the form confirmed before accepting, and
 * Cancel Setup rejects without touching that flag. setupClicked passes runSetup a callback that
 * builds and runs the dialog on the form it is given.
 */
#include "ui/dialogs/setup_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

QListWidget* sizeList(QWidget* parent, const char* name, const std::vector<std::string>& lines, int selected) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    for (const std::string& line : lines) list->addItem(toQt(line));
    // The current row is set before any signal is connected, so this does not call linesChosen;
    // the constructor calls it once at the end instead.
    list->setCurrentRow(selected);
    return list;
}

QWidget* labelled(QWidget* parent, const char* caption, QListWidget* list) {
    auto* column = new QWidget(parent);
    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QString::fromLatin1(caption), column);
    // The buddy ties the label to its list, and the accessible name gives the list the same
    // caption when read out.
    label->setBuddy(list);
    list->setAccessibleName(QString::fromLatin1(caption));  // read out as "Classes" or "Pupils"
    box->addWidget(label);
    box->addWidget(list);
    return column;
}

}  // namespace

SetupDialog::SetupDialog(const AppState& s, SetupForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), s_(s), form_(form) {
    setObjectName(QStringLiteral("supform"));
    setWindowTitle(QStringLiteral("Custom Setup"));
    setModal(true);

    auto* space = new QGroupBox(QStringLiteral("Disc Space Required:"), this);
    estimate_ = new QLabel(space);
    estimate_->setObjectName(QStringLiteral("Label1"));
    (new QVBoxLayout(space))->addWidget(estimate_);

    auto* sizes = new QGroupBox(QStringLiteral("Please select number of:"), this);
    classList_ = sizeList(sizes, "List1", form_.classLines, form_.classLine);
    pupilList_ = sizeList(sizes, "List2", form_.pupilLines, form_.pupilLine);
    auto* sizeRow = new QHBoxLayout(sizes);
    sizeRow->addWidget(labelled(sizes, "Classes", classList_));
    sizeRow->addWidget(labelled(sizes, "Pupils", pupilList_));
    connect(classList_, &QListWidget::currentRowChanged, this, &SetupDialog::linesChosen);
    connect(pupilList_, &QListWidget::currentRowChanged, this, &SetupDialog::linesChosen);

    buttons_[0] = new QPushButton(QStringLiteral("OK"), this);
    buttons_[1] = new QPushButton(QStringLiteral("Cancel Setup"), this);
    buttons_[0]->setObjectName(QStringLiteral("supcom0"));
    buttons_[1]->setObjectName(QStringLiteral("supcom1"));
    buttons_[0]->setDefault(true);
    connect(buttons_[0], &QPushButton::clicked, this, [this] {
        // confirmed is set only here. Cancel and the window's close button both reject and leave
        // the flag as it was.
        form_.confirmed = true;
        accept();
    });
    connect(buttons_[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(buttons_[0]);
    buttons->addWidget(buttons_[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(space);
    layout->addWidget(sizes);
    layout->addLayout(buttons);
    // Shows the estimate for the starting rows, since setting those rows did not trigger
    // linesChosen.
    linesChosen();
}

void SetupDialog::linesChosen() {
    // Both rows are written on every change, whichever list raised it. An empty list gives -1.
    form_.classLine = classList_->currentRow();
    form_.pupilLine = pupilList_->currentRow();
    const std::string estimate = spaceEstimate(s_, form_);
    // An empty estimate leaves the label showing its previous text, or nothing at all on the first
    // call.
    if (!estimate.empty()) estimate_->setText(toQt(estimate));
}

void setupClicked(AppState& s, int index, const ModalRunner& runner, QWidget* parent) {
    // Only index 1 passes true to runSetup; any other index, including 0, passes false.
    runSetup(s, index == 1, [&](SetupForm& form) {
        SetupDialog dialog(s, form, parent);
        runner(dialog);
    });
}

}  // namespace tallowby::ui
