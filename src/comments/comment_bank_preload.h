#pragma once
// Reads the whole comment bank on a thread of its own, so that the window can
// be built while the 450 comment files are read: at start-up the bank is the
// largest read the program makes. While the caller would wait (for the
// thread's first work, or for the bank itself) it reads files from the other
// end; each file is read by whichever of the two claims it first.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <vector>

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
    // `first` (the caller may read from the other end meanwhile), and does
    // `after` once the bank is handed over: other start-up work the caller
    // wants off its own thread, done on the same one so that none of it
    // competes with the caller for a processor. `after` runs whatever the
    // reading found and must not throw.
    explicit CommentBankPreload(ProgramFiles files, std::function<void()> first = {},
                                std::function<void()> after = {});
    // Waits for the thread, `after` included, so that it never outlives what it uses.
    ~CommentBankPreload();
    CommentBankPreload(const CommentBankPreload&) = delete;
    CommentBankPreload& operator=(const CommentBankPreload&) = delete;

    const ProgramFiles& files() const { return files_; }
    // Reads the next file down from the last on the calling thread, as it
    // would otherwise wait; false once the two ends have met, a file here
    // could not be read, or the bank was handed over. Called on the thread
    // that calls take().
    bool readOneFromTheEnd();
    // Waits for the reading to end, not for `after`, reading from the end
    // meanwhile, and hands over what both read; only once.
    Result take();

private:
    static constexpr int kFiles = kSubjects * kItems;  // in reading order: subject by subject, item by item
    struct ReadHere {
        int file;
        std::optional<std::vector<uint8_t>> bytes;  // none: the item has no file
    };

    ProgramFiles files_;
    std::array<std::atomic<bool>, kFiles> claimed_{};
    std::future<Result> reading_;
    std::thread thread_;
    // The caller's files, kept as read and taken into the bank on hand-over.
    std::vector<ReadHere> readHere_;
    std::optional<IoError> failureHere_;
    int nextHere_ = kFiles - 1;
    bool handedOver_ = false;
};

// The bank as read file by file, subject by subject, stopping at the first
// file that cannot be read: what the preload and the caller together give,
// on the calling thread.
CommentBankPreload::Result readCommentBank(const ProgramFiles& files);

}  // namespace tallowby
