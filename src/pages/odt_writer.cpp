/*
 * Gathers typeset reports into one in-memory Qt text document and, at the end, turns it into
 * OpenDocument bytes that replace the destination file. beginDocument must come first: it makes
 * the document, applies the style and loads the logo once. Each printTypesetReport appends at the
 * end, breaking the page before every report but the first. endDocument or abortDocument drops the
 * document, so later calls do nothing until the next begin.
 */
#include "pages/odt_writer.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <cerrno>

#include "store/file_io.h"

namespace tallowby::print {

OdtWriter::OdtWriter(std::string path, PageStyle style) : path_(std::move(path)), style_(std::move(style)) {}

OdtWriter::~OdtWriter() = default;

bool OdtWriter::beginDocument() {
    document_ = std::make_unique<QTextDocument>();
    startTypesetDocument(*document_, style_);
    document_->setMetaInformation(QTextDocument::DocumentTitle, qtText(title_));
    logo_ = loadLogo(style_.logoFile);
    reports_ = 0;
    return true;
}

void OdtWriter::printTypesetReport(const TypesetReport& report) {
    if (!document_) return;
    QTextCursor cursor(document_.get());
    cursor.movePosition(QTextCursor::End);
    appendTypesetReport(cursor, report, style_, logo_, reports_ > 0);
    ++reports_;
}

void OdtWriter::endDocument() {
    if (!document_) return;
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&bytes, "odf");
    const bool written = writer.write(document_.get());
    // Dropped before the check, so a failed write leaves no document for a later call.
    document_.reset();
    if (!written) throw IoError(EIO, "The OpenDocument file could not be made");
    const QByteArray& data = bytes.data();
    fileio::replaceFile(path_, std::span(reinterpret_cast<const uint8_t*>(data.constData()),
                                         static_cast<std::size_t>(data.size())));
}

void OdtWriter::abortDocument() { document_.reset(); }

}  // namespace tallowby::print
