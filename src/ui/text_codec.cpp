#include "ui/text_codec.h"

namespace tallowby::ui {

QString toQt(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

namespace {

// A lone surrogate (half of a pair cut apart) has no UTF-8 form, and Qt's
// encoder would write it as "?", which reads as a character the teacher
// typed. It becomes U+FFFD, the mark of a character that could not be kept.
QString withoutLoneSurrogates(const QString& text) {
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (!out.at(i).isSurrogate()) continue;
        if (out.at(i).isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        out[i] = QChar::ReplacementCharacter;
    }
    return out;
}

}  // namespace

std::string fromQt(const QString& text) {
    return withoutLoneSurrogates(text).normalized(QString::NormalizationForm_C).toStdString();
}

}  // namespace tallowby::ui
