#pragma once
// Keys of the comment selection dialog: on a brick or button, 1..9 and 0
// choose the first to tenth comment and Delete chooses no comment (Alt with
// the digit chooses from anywhere, a text box too); Up and Down move between
// the bricks (passing over rows without text). Return in the boxes is the
// dialog's own (it finishes as "OK"). Escape cancels, as for every dialog.
#include <functional>

class QDialog;

namespace tallowby::ui {

// chooseBrick gets the brick's number (0 = no comment, 1..10).
void installAlternativeKeys(QDialog& dialog, std::function<void(int brick)> chooseBrick);

}  // namespace tallowby::ui
