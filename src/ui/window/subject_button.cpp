#include "ui/window/subject_button.h"

#include <QEvent>
#include <QStyle>
#include <algorithm>

namespace tallowby::ui {

namespace {

// A button asks for room for this many characters of its heading; with less
// room it shows fewer, down to three.
constexpr int kWantedCharacters = 12;
constexpr int kLeastCharacters = 3;

}  // namespace

SubjectButton::SubjectButton(QWidget* parent) : QPushButton(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SubjectButton::setHeading(const QString& heading) {
    if (heading == heading_ && !shown_.isNull()) return;
    heading_ = heading;
    setToolTip(heading);
    updateGeometry();
    showFitting();
}

void SubjectButton::setChoices(int count) {
    if (count == choices_) return;
    choices_ = count;
    updateGeometry();
    showFitting();
}

QString SubjectButton::countText() const { return choices_ > 0 ? QStringLiteral(" (%1)").arg(choices_) : QString(); }

int SubjectButton::padding() const {
    return 2 * (style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this) +
                style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this)) + 4;
}

QSize SubjectButton::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int wanted = std::min(metrics.horizontalAdvance(heading_),
                                metrics.horizontalAdvance(QLatin1Char('x')) * kWantedCharacters);
    return {wanted + metrics.horizontalAdvance(countText()) + padding(), QPushButton::sizeHint().height()};
}

QSize SubjectButton::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int least = metrics.horizontalAdvance(heading_.left(kLeastCharacters));
    return {least + metrics.horizontalAdvance(countText()) + padding(), QPushButton::minimumSizeHint().height()};
}

void SubjectButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    showFitting();
}

void SubjectButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        showFitting();
    }
}

// The heading cut with an ellipsis where it does not fit, the count always shown.
void SubjectButton::showFitting() {
    const QFontMetrics metrics = fontMetrics();
    const QString count = countText();
    // Before the window lays it out the button has no width of its own yet.
    const int room = isVisible() ? width() - padding() - metrics.horizontalAdvance(count) : metrics.horizontalAdvance(heading_);
    QString fitting = metrics.horizontalAdvance(heading_) <= room ? heading_ : metrics.elidedText(heading_, Qt::ElideRight, std::max(room, 0));
    if (fitting.isEmpty() && !heading_.isEmpty()) fitting = heading_.left(1);
    shown_ = fitting + count;
    QString caption = shown_;
    setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));  // a heading's '&' is no access key
}

}  // namespace tallowby::ui
