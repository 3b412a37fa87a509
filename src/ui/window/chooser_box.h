#pragma once
// A chooser of the main window (classes, pupils in the class, the pupil's
// reports): a combo box as wide as a number of characters whatever its lines,
// its lines one string list. A QComboBox makes its popup list (a list view
// with its scroll bars) the moment that size policy is set, and takes its
// lines as an item each; a chooser makes the popup when it is first opened
// and takes a class of 600 pupils in one piece. Both count towards how soon
// the window first appears.
#include <QComboBox>
#include <QStringList>

class QStringListModel;

namespace tallowby::ui {

class ChooserBox : public QComboBox {
    Q_OBJECT
public:
    ChooserBox(int widthInCharacters, QWidget* parent);
    // Replaces every line and selects `selected` (-1: none), without signals.
    void setLines(const QStringList& lines, int selected);
    // What QComboBox gives under AdjustToMinimumContentsLengthWithIcon.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QStringListModel* lines_;
};

}  // namespace tallowby::ui
