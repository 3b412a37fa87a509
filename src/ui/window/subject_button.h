#pragma once
// A subject button of the main window: as much of the subject's heading as
// its width allows, and how many comments the current report holds in that
// subject ("Reading (3)"). The whole heading is its tool tip.
#include <QPushButton>

namespace tallowby::ui {

class SubjectButton : public QPushButton {
    Q_OBJECT
public:
    explicit SubjectButton(QWidget* parent = nullptr);

    void setHeading(const QString& heading);
    void setChoices(int count);
    const QString& heading() const { return heading_; }
    int choices() const { return choices_; }
    // The text shown, access-key marks aside; what fits of the heading.
    QString shownText() const { return shown_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showFitting();
    QString countText() const;
    int padding() const;

    QString heading_;
    QString shown_;
    int choices_ = 0;
};

}  // namespace tallowby::ui
