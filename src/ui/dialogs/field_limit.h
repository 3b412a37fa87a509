#pragma once
// Line boxes that stop at what their stored field can hold. The limit is the
// stored form's, not a count of what Qt calls characters: a name in
// Windows-1252 takes a byte a letter, one with a "Ł" takes UTF-8 after a mark
// (store/stored_text.h), and "😀" is two Qt characters but one letter. An
// edit that would not fit, typed or pasted, is refused whole, never cut: the
// box keeps what it held, beeps, and says why in a tip under it.
#include <QLineEdit>
#include <QString>
#include <cstddef>
#include <functional>
#include <string>

namespace tallowby::ui {

using FitsTest = std::function<bool(const std::string& utf8)>;

// Limits box to texts that pass fits; refused tells the teacher why.
void limitBox(QLineEdit* box, FitsTest fits, const QString& refused);
// A box for a stored text field of width bytes.
void limitToField(QLineEdit* box, std::size_t width);
// A box for at most count characters (date parts, a stage digit).
void limitToCharacters(QLineEdit* box, std::size_t count);

// The tip shown last when an edit was refused (for the window's tests).
QString lastRefusal();

}  // namespace tallowby::ui
