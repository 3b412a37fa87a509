#include "ui/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tallowby::ui {

QString toQt(const std::string& bytes) {
    // One decoder for the program's life: opening one costs more than the
    // short texts it decodes, and a single-byte code page keeps no state.
    static QStringDecoder decoder("windows-1252");
    decoder.resetState();
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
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
