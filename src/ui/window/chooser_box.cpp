#include "ui/window/chooser_box.h"

#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

namespace tallowby::ui {

ChooserBox::ChooserBox(int widthInCharacters, QWidget* parent)
    : QComboBox(parent), lines_(new QStringListModel(this)) {
    setModel(lines_);
    setMinimumContentsLength(widthInCharacters);  // under the default policy: no popup made
}

void ChooserBox::setLines(const QStringList& lines, int selected) {
    const QSignalBlocker block(this);
    lines_->setStringList(lines);
    setCurrentIndex(selected);
}

QSize ChooserBox::sizeHint() const {
    // The width of so many capital Xs and an icon, the height of a line or an
    // icon, and the style's frame and arrow around them.
    const QFontMetrics metrics = fontMetrics();
    const QSize icon = iconSize();
    QSize contents(minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4,
                   std::max(static_cast<int>(std::ceil(QFontMetricsF(metrics).height())), 14) + 2);
    contents.setHeight(std::max(contents.height(), icon.height() + 2));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

}  // namespace tallowby::ui
