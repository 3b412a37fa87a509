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

CommentBankPreload::CommentBankPreload(ProgramFiles files, std::function<void()> first)
    : files_(std::move(files)), reading_(std::async(std::launch::async, [this, first = std::move(first)] {
          if (first) first();
          return readCommentBank(files_);
      })) {}

CommentBankPreload::~CommentBankPreload() {
    if (reading_.valid()) reading_.wait();
}

CommentBankPreload::Result CommentBankPreload::take() { return reading_.get(); }

}  // namespace tallowby
