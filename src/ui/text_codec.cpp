#include "ui/text_codec.h"

namespace tallowby::ui {

QString toQt(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A lone surrogate (half of a pair cut apart) has no UTF-8 form; Qt writes it
// as U+FFFD, so nothing that is not UTF-8 reaches the core.
std::string fromQt(const QString& text) { return text.normalized(QString::NormalizationForm_C).toStdString(); }

}  // namespace tallowby::ui
