#pragma once
// The core holds text as Windows-1252 bytes exactly as stored; Qt works in
// Unicode. Every string crosses between them here.
#include <QString>
#include <string>

namespace tallowby::ui {

QString toQt(const std::string& bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string fromQt(const QString& text);

}  // namespace tallowby::ui
