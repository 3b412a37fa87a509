#pragma once
// The core holds text as UTF-8; Qt works in UTF-16. Every string crosses
// between them here. Text taken from the window is brought to its composed
// form (a decomposed "Zoë" is stored as the composed one), so that a name
// typed on any keyboard is stored, matched and counted alike.
#include <QString>
#include <string>

namespace tallowby::ui {

QString toQt(const std::string& text);
std::string fromQt(const QString& text);

}  // namespace tallowby::ui
