#pragma once
// Reads the whole comment bank on a thread of its own, so that the window can
// be built while the 450 comment files are read: at start-up the bank is the
// largest read the program makes.
#include <functional>
#include <future>
#include <optional>

#include "comments/comment_bank.h"
#include "store/file_io.h"
#include "store/program_files.h"

namespace tallowby {

class CommentBankPreload {
public:
    struct Result {
        CommentBank bank;                 // every file read before the first that failed
        std::optional<IoError> failure;   // that file's error, naming it
    };

    // Starts reading the bank of the program folder in `files` at once, after
    // `first`: other start-up work the caller wants off its own thread, done
    // on the same one so that the two do not compete for a processor.
    explicit CommentBankPreload(ProgramFiles files, std::function<void()> first = {});
    // Waits for the reading, so that the thread never outlives what it reads.
    ~CommentBankPreload();
    CommentBankPreload(const CommentBankPreload&) = delete;
    CommentBankPreload& operator=(const CommentBankPreload&) = delete;

    const ProgramFiles& files() const { return files_; }
    // Waits for the reading to end and hands over what it read; only once.
    Result take();

private:
    ProgramFiles files_;
    std::future<Result> reading_;
};

// The bank as read file by file, subject by subject, stopping at the first
// file that cannot be read: what the preload does, on the calling thread.
CommentBankPreload::Result readCommentBank(const ProgramFiles& files);

}  // namespace tallowby
