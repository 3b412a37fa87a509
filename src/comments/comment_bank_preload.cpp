#include "comments/comment_bank_preload.h"

#include "comments/comment_files.h"

namespace tallowby {

CommentBankPreload::Result readCommentBank(const ProgramFiles& files) {
    CommentBankPreload::Result result;
    try {
        for (int subject = 0; subject < kSubjects; ++subject)
            for (int item = 0; item < kItems; ++item) loadCommentFile(files, result.bank, item, subject);
    } catch (const IoError& error) {
        result.failure = error;
    }
    return result;
}

CommentBankPreload::CommentBankPreload(ProgramFiles files, std::function<void()> first, std::function<void()> after)
    : files_(std::move(files)) {
    // A promise rather than std::async: the bank is handed over the moment it
    // is read, not once the thread has finished and been joined.
    std::promise<Result> read;
    reading_ = read.get_future();
    thread_ = std::thread([this, read = std::move(read), first = std::move(first), after = std::move(after)]() mutable {
        try {
            if (first) first();
            read.set_value(readCommentBank(files_));
        } catch (...) {
            read.set_exception(std::current_exception());
        }
        if (after) after();
    });
}

CommentBankPreload::~CommentBankPreload() { thread_.join(); }

CommentBankPreload::Result CommentBankPreload::take() { return reading_.get(); }

}  // namespace tallowby
