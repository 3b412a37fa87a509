#pragma once
// Reads the whole comment bank on a thread of its own, so that the window can
// be built while the 450 comment files are read: at start-up the bank is the
// largest read the program makes.
#include <functional>
#include <future>
#include <optional>
#include <thread>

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
    // `first`, and does `after` once the bank is handed over: other start-up
    // work the caller wants off its own thread, done on the same one so that
    // none of it competes with the caller for a processor. `after` runs
    // whatever the reading found and must not throw.
    explicit CommentBankPreload(ProgramFiles files, std::function<void()> first = {},
                                std::function<void()> after = {});
    // Waits for the thread, `after` included, so that it never outlives what it uses.
    ~CommentBankPreload();
    CommentBankPreload(const CommentBankPreload&) = delete;
    CommentBankPreload& operator=(const CommentBankPreload&) = delete;

    const ProgramFiles& files() const { return files_; }
    // Waits for the reading to end, not for `after`, and hands over what it read; only once.
    Result take();

private:
    ProgramFiles files_;
    std::future<Result> reading_;
    std::thread thread_;
};

// The bank as read file by file, subject by subject, stopping at the first
// file that cannot be read: what the preload does, on the calling thread.
CommentBankPreload::Result readCommentBank(const ProgramFiles& files);

}  // namespace tallowby
