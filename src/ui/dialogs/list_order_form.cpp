/*
 * Mirrors the core's list-order step machine in a dialog with three buttons (Alter, OK, Quit) and
 * four frames of four check boxes, one frame per display position. Each click goes to the core's
 * boxClicked, alterClicked or okClicked on the shared model. Then render copies the model's ticks,
 * enabled states, frame visibility and button visibility back onto the widgets. The dialog keeps
 * no state of its own, so render has to follow every call that changes the model.
 */
#include "ui/dialogs/list_order_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/accessibility.h"
#include "ui/dialogs/form_parts.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

ListOrderFormDialog::ListOrderFormDialog(AppState& s, ListOrderDialog& model, QWidget* parent)
    : QDialog(parent), s_(s), model_(model) {
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    const char* captions[3] = {"Alter", "OK", "Quit"};
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        buttons_[i]->setObjectName(QStringLiteral("discom%1").arg(i));
        buttons->addWidget(buttons_[i]);
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { orderButtonClicked(i); });
    }
    // OK is the default button, so Enter anywhere in the dialog presses it.
    buttons_[1]->setDefault(true);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto* frames = new QHBoxLayout;
    const char* frameCaptions[4] = {"Show 1st. in display:", "Show 2nd. in display:", "Show 3rd. in display:",
                                    "Show 4th. in display:"};
    for (int f = 0; f < 4; ++f) {
        frames_[f] = new QGroupBox(QString::fromLatin1(frameCaptions[f]), this);
        frames_[f]->setObjectName(QStringLiteral("disframe%1").arg(f));
        auto* column = new QVBoxLayout(frames_[f]);
        for (int k = 0; k < 4; ++k) {
            // boxIndex gives one number per frame and field, and the same number indexes both
            // boxes_ and the model's boxes in render.
            const int index = boxIndex(f, k);
            boxes_[index] = new QCheckBox(toQt(model_.fieldNames[k]), frames_[f]);
            boxes_[index]->setObjectName(QStringLiteral("Chk%1").arg(index));
            // Four frames hold the same four fields: the name says which position.
            nameControl(boxes_[index], QStringLiteral("%1, %2").arg(boxes_[index]->text(), QString::fromLatin1(frameCaptions[f])));
            column->addWidget(boxes_[index]);
            // The click goes through clicked rather than toggled, so render's setChecked calls do
            // not feed back into the model.
            connect(boxes_[index], &QCheckBox::clicked, this, [this, index] { orderBoxClicked(index); });
        }
        // Hidden frames keep their place, so the frames do not shift about.
        QSizePolicy keep = frames_[f]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        frames_[f]->setSizePolicy(keep);
        frames->addWidget(frames_[f]);
    }
    layout->addLayout(frames);
    makeFixedDialog(*this, QStringLiteral("Pupil list and sort order"));
    render();
}

void ListOrderFormDialog::orderBoxClicked(int index) {
    boxClicked(model_, index);
    render();
}

void ListOrderFormDialog::orderButtonClicked(int index) {
    switch (index) {
        case 0:
            alterClicked(model_);
            render();
            boxes_[0]->setFocus();
            break;
        case 1:
            // okClicked decides with the app state whether the chosen order is taken; if not, the
            // dialog stays open and render shows the model's next step.
            if (okClicked(s_, model_)) {
                accept();
            } else {
                render();
            }
            break;
        // Quit, and any index above 1, rejects the dialog.
        default:
            reject();
            break;
    }
}

void ListOrderFormDialog::render() {
    for (int f = 0; f < 4; ++f) frames_[f]->setVisible(model_.frameVisible[f]);
    for (int index = 0; index < 16; ++index) {
        boxes_[index]->setChecked(model_.boxes[index].ticked);
        boxes_[index]->setEnabled(model_.boxes[index].enabled);
    }
    // The model can hide OK and Quit at some steps; render never touches Alter's visibility.
    buttons_[1]->setVisible(model_.okVisible);
    buttons_[2]->setVisible(model_.quitVisible);
}

}  // namespace tallowby::ui
