#include "ui/text_codec.h"

#include <QStringEncoder>

#include "exchange/text_lines.h"

namespace tallowby::ui {

QString toQt(const std::string& bytes) {
    // The code page's table rather than a QStringDecoder: opening one loads ICU's
    // converter data, which cost more than all the text of the first screen.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    // Every byte maps to one character, so that each comes back through fromQt.
    for (const char c : bytes) *out++ = codePointOfWindows1252(static_cast<uint8_t>(c));
    return text;
}

std::string fromQt(const QString& text) {
    const QString& plain = text;
    QStringEncoder encoder("windows-1252");
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // One character at a time, so that an unmappable one is known and replaced.
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const qsizetype width = plain.at(i).isHighSurrogate() && i + 1 < plain.size() ? 2 : 1;
        const QByteArray one = encoder(QStringView(plain).mid(i, width));
        if (encoder.hasError() || one.size() != 1) {
            out += '?';
            encoder.resetState();
        } else {
            out += one.at(0);
        }
        i += width - 1;
    }
    return out;
}

}  // namespace tallowby::ui
