#include "ui/text_codec.h"

#include <QStringEncoder>

namespace tallowby::ui {

namespace {

// Windows-1252 reads as Latin-1 but for 0x80..0x9F; the five bytes it leaves
// unused there stand for the control characters of the same number, as
// Windows and ICU read them, so every byte comes back through fromQt.
constexpr char16_t kFrom80To9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString toQt(const std::string& bytes) {
    // A table rather than a QStringDecoder: opening the code page loads ICU's
    // converter data, which cost more than all the text of the first screen.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte >= 0x80 && byte <= 0x9F ? kFrom80To9F[byte - 0x80] : byte;
    }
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
