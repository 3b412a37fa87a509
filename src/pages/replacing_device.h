#pragma once
// A write-only QIODevice over the program's file layer: what QPdfWriter writes
// goes to a temporary file beside the destination that becomes the file only
// on commit(). A failed write (a full disc) is kept and thrown by commit(),
// since QPdfWriter itself does not look at what its writes return; and the
// path is used as the bytes it is, never re-encoded.
#include <QIODevice>
#include <memory>
#include <optional>
#include <string>

#include "store/file_io.h"

namespace tallowby::print {

class ReplacingDevice : public QIODevice {
public:
    explicit ReplacingDevice(std::string path) : path_(std::move(path)) {}

    // Creates the temporary file; throws IoError when it cannot.
    void start();
    // Puts the file in place; throws the first error met while writing, or the commit's own.
    void commit();
    // Drops the temporary file; the destination stays as it was.
    void discard();
    bool failed() const { return error_.has_value(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    void flushPending();

    std::string path_;
    std::unique_ptr<fileio::ReplacingWriter> writer_;
    std::string pending_;  // collected into pieces of kPieceSize, so the file sees few large writes
    std::optional<IoError> error_;
};

}  // namespace tallowby::print
