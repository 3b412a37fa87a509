#include "ui/dialogs/comments/comment_dialogs_access.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>

#include "ui/accessibility.h"
#include "ui/dialogs/comments/alternative_keys.h"
#include "ui/dialogs/comments/link_dialog.h"
#include "ui/dialogs/comments/selection_dialog.h"
#include "ui/dialogs/comments/test_name_dialog.h"
#include "ui/grid/grid_cell.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

constexpr int kScoreBoxes = 6;
constexpr int kAgeYears = 4;

QString heading(const AppState& s, int k) { return toQt(s.settings.headings.testHeadings[k].trimmed()); }

QString orFallback(const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; }

// Score box k: its heading, the age's two boxes with their units ("Age Equivalent, y").
QString spokenScoreBoxName(const AppState& s, int k) {
    const QString fallback = QStringLiteral("Score %1").arg(k + 1);
    if (k < kAgeYears) return orFallback(heading(s, k), fallback);
    const QString unit = heading(s, k == kAgeYears ? 5 : 6);
    const QString age = orFallback(heading(s, kAgeYears), fallback);
    return unit.isEmpty() ? age : age + QStringLiteral(", ") + unit;
}

QString sectionName(const AppState& s, int section) {
    return orFallback(toQt(s.settings.headings.sectionHeadings[section].trimmed()), QStringLiteral("Section %1").arg(section + 1));
}

// A comment box shows two whole lines of its own font, however large the system's text.
void fitTwoLines(QPlainTextEdit* box) {
    const int twoLines = 2 * box->fontMetrics().lineSpacing() + 2 * box->frameWidth() +
                         2 * static_cast<int>(box->document()->documentMargin()) + 2;
    box->setFixedHeight(std::max(box->minimumHeight(), twoLines));
}

// The bricks by number and state; a row without text says so (its brick is disabled).
void nameAlternatives(SelectionDialogView& d) {
    const SelectionDialog& model = d.model();
    for (int k = 0; k <= kAlternatives; ++k) {
        QString name = k == 0 ? QStringLiteral("No comment") : QStringLiteral("Comment %1").arg(k);
        if (k == shownAlternative(model.chosen)) name += QStringLiteral(", chosen");
        if (!d.brick(k)->isEnabled()) name += QStringLiteral(", no text");
        const QString text = k == 0 ? d.brick(k)->toolTip() : toQt(model.texts[k - 1]);
        nameControl(d.brick(k), name, text);
    }
}

void focusOnOpening(SelectionDialogView& d) {
    // A value outside 0..10 (only from a damaged record) shows as no choice.
    const int chosen = shownAlternative(d.model().chosen);
    QWidget* first = d.model().test.visible ? static_cast<QWidget*>(d.scoreBox(0)) : d.brick(chosen);
    if (!first->isEnabled()) first = d.brick(0);  // a damaged choice of a row without text
    first->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void prepareSelectionDialog(SelectionDialogView& d) {
    for (int k = 0; k <= kAlternatives; ++k) d.brick(k)->setFocusPolicy(Qt::StrongFocus);
    for (int k = 0; k < kAlternatives; ++k) {
        d.textBox(k)->setTabChangesFocus(true);
        fitTwoLines(d.textBox(k));
        nameControl(d.textBox(k), QStringLiteral("Text of comment %1").arg(k + 1), d.textBox(k)->toolTip());
        nameControl(d.linkButton(k), QStringLiteral("Show comment %1 in all sections").arg(k + 1),
                    d.linkButton(k)->toolTip());
    }
    installAlternativeKeys(d, [&d](int brick) { d.brickClicked(brick); });
    for (int k = 0; k < kAlternatives; ++k)
        nameControl(d.editButton(k), QStringLiteral("Edit sentence %1").arg(k + 1), d.editButton(k)->toolTip());
    QObject::connect(&d, &SelectionDialogView::sentenceChanged, &d, [&d] { nameAlternatives(d); });
    // The score boxes are named from the test headings when the panel is filled
    // (describeSelectionDialog); their labels get no buddy, which would take an
    // '&' of a heading for an access key and hide it.

    TestNameDialog* testNameDialog = d.testNameDialog();
    tieLabel(testNameDialog->findChild<QLabel*>(), testNameDialog->nameBox());
    nameControl(testNameDialog->nameBox(), QStringLiteral("Name of the test"));
}

void describeSelectionDialog(SelectionDialogView& d, const AppState& s) {
    const SelectionDialog& model = d.model();
    nameAlternatives(d);
    if (model.test.visible) {
        QStringList names;
        for (int k = 0; k < kScoreBoxes; ++k) names << spokenScoreBoxName(s, k);
        names = distinctNames(names);
        for (int k = 0; k < kScoreBoxes; ++k) nameControl(d.scoreBox(k), names[k]);
        nameControl(d.rangeList(), orFallback(heading(s, 7), QStringLiteral("Range")));
    }
    focusOnOpening(d);
}

void prepareLinkDialog(LinkDialogView& d, const AppState& s) {
    for (int sec = 0; sec < kSections; ++sec) {
        d.brick(sec)->setFocusPolicy(Qt::StrongFocus);
        d.textBox(sec)->setTabChangesFocus(true);
        fitTwoLines(d.textBox(sec));
        // After the dialog's own handling of the click, so the names tell what it shows now.
        auto describe = [&d, &s] { describeLinkDialog(d, s); };
        QObject::connect(d.upButton(sec), &QToolButton::clicked, &d, describe);
        QObject::connect(d.downButton(sec), &QToolButton::clicked, &d, describe);
        QObject::connect(d.brick(sec), &GridCell::clicked, &d, describe);
        QObject::connect(d.hand(sec), &QToolButton::clicked, &d, describe);
        QObject::connect(d.editButton(sec), &QToolButton::clicked, &d, describe);
    }
    // A click on a sentence chooses without the brick's own signal.
    QObject::connect(&d, &LinkDialogView::gridCellChanged, &d, [&d, &s] { describeLinkDialog(d, s); });
}

void describeLinkDialog(LinkDialogView& d, const AppState& s) {
    const LinkDialog& model = d.model();
    for (int sec = 0; sec < kSections; ++sec) {
        const QString section = sectionName(s, sec);
        const int shown = model.shownAlt[sec] + 1;
        QString brick = QStringLiteral("%1, comment %2").arg(section).arg(shown);
        if (model.highlighted[sec]) brick += QStringLiteral(", chosen");
        if (!d.brick(sec)->isEnabled()) brick += QStringLiteral(", no text");
        nameControl(d.brick(sec), brick, d.brick(sec)->toolTip());
        nameControl(d.textBox(sec), QStringLiteral("%1, text of comment %2").arg(section).arg(shown),
                    d.textBox(sec)->toolTip());
        nameControl(d.editButton(sec), QStringLiteral("%1, edit sentence %2").arg(section).arg(shown),
                    d.editButton(sec)->toolTip());
        nameControl(d.hand(sec), QStringLiteral("Link %1 to other comments").arg(section), d.hand(sec)->toolTip());
        nameControl(d.upButton(sec), QStringLiteral("%1, next comment").arg(section));
        nameControl(d.downButton(sec), QStringLiteral("%1, previous comment").arg(section));
    }
}

}  // namespace tallowby::ui
