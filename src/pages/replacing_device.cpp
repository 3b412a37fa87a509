/*
 * Buffers QIODevice writes into 64 KiB pieces, which it hands to a replacing file writer, and
 * remembers the first write error instead of stopping. start must come before any write. commit
 * flushes, closes, and either throws the kept error or puts the file in place. discard drops the
 * writer and the buffer.
 */
#include "pages/replacing_device.h"

#include <cerrno>

namespace tallowby::print {

namespace {
constexpr std::size_t kPieceSize = 1 << 16;
}

void ReplacingDevice::start() {
    writer_ = std::make_unique<fileio::ReplacingWriter>(path_);
    error_.reset();
    pending_.clear();
    QIODevice::open(QIODevice::WriteOnly);
}

qint64 ReplacingDevice::writeData(const char* data, qint64 length) {
    if (error_ || !writer_) return -1;
    pending_.append(data, static_cast<std::size_t>(length));
    if (pending_.size() >= kPieceSize) flushPending();
    // A length that was only buffered still counts as written; after a flush failure this and
    // every later write returns -1.
    return error_ ? -1 : length;
}

void ReplacingDevice::flushPending() {
    if (pending_.empty() || error_) return;
    try {
        writer_->append(std::span(reinterpret_cast<const uint8_t*>(pending_.data()), pending_.size()));
    } catch (const IoError& error) {
        error_ = error;
    }
    pending_.clear();
}

void ReplacingDevice::commit() {
    flushPending();
    QIODevice::close();
    if (error_) {
        writer_.reset();
        throw *error_;
    }
    if (!writer_) throw IoError(EBADF, "The file was never opened");
    auto writer = std::move(writer_);
    writer->commit();
}

void ReplacingDevice::discard() {
    if (isOpen()) QIODevice::close();
    writer_.reset();
    pending_.clear();
}

}  // namespace tallowby::print
