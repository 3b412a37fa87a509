#include "comments/comment_bank_preload.h"

#include "comments/comment_files.h"

#include <chrono>

namespace tallowby {

namespace {

int subjectOf(int file) { return file / kItems; }
int itemOf(int file) { return file % kItems; }

// Files from the first up, while `claim` gives them, stopping at the first
// that cannot be read.
CommentBankPreload::Result readInOrder(const ProgramFiles& files, const std::function<bool(int file)>& claim) {
    CommentBankPreload::Result result;
    try {
        for (int file = 0; file < kSubjects * kItems && claim(file); ++file)
            loadCommentFile(files, result.bank, itemOf(file), subjectOf(file));
    } catch (const IoError& error) {
        result.failure = error;
    }
    return result;
}

}  // namespace

CommentBankPreload::Result readCommentBank(const ProgramFiles& files) {
    return readInOrder(files, [](int) { return true; });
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
            read.set_value(readInOrder(files_, [this](int file) { return !claimed_[file].exchange(true); }));
        } catch (...) {
            read.set_exception(std::current_exception());
        }
        if (after) after();
    });
}

CommentBankPreload::~CommentBankPreload() { thread_.join(); }

bool CommentBankPreload::readOneFromTheEnd() {
    if (handedOver_ || failureHere_ || nextHere_ < 0 || claimed_[nextHere_].exchange(true)) return false;
    const int file = nextHere_--;
    try {
        readHere_.push_back({file, readCommentFile(files_, itemOf(file), subjectOf(file))});
    } catch (const IoError& error) {
        failureHere_ = error;
        return false;
    }
    return true;
}

CommentBankPreload::Result CommentBankPreload::take() {
    while (reading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready && readOneFromTheEnd()) {
    }
    Result result = reading_.get();
    handedOver_ = true;
    // As if read in order: the thread read every file below those read here,
    // so a failure of its own comes before them all, and one here leaves them
    // all out, as they come after it.
    if (!result.failure && failureHere_) result.failure = failureHere_;
    if (!result.failure)
        for (const ReadHere& here : readHere_)
            if (here.bytes) takeCommentFile(*here.bytes, result.bank, itemOf(here.file), subjectOf(here.file));
    readHere_.clear();
    return result;
}

}  // namespace tallowby
