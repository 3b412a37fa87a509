#include "comments/comment_bank.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace tallowby {

namespace {
// A full bank of a school's own texts is one to three megabytes.
constexpr std::size_t kFirstBlock = std::size_t{2} << 20;
constexpr std::size_t kReclaimAfter = std::size_t{1} << 20;
}  // namespace

void CommentBank::setText(int subject, int section, int item, int alternative, std::string_view text) {
    if (spans_.empty()) {
        spans_.resize(kTexts);
        chars_.reserve(kFirstBlock);
    }
    Span& span = spans_[static_cast<std::size_t>(position(subject, section, item, alternative))];
    if (text.size() <= span.size) {
        // memmove: the new text may be a part of the old one.
        if (!text.empty()) std::memmove(chars_.data() + span.offset, text.data(), text.size());
        leftBehind_ += span.size - text.size();
        span.size = static_cast<uint32_t>(text.size());
        return;
    }
    if (chars_.size() + text.size() > std::numeric_limits<uint32_t>::max())
        throw std::length_error("The comment texts do not fit in memory");
    // A text taken from the bank itself would move when the block grows.
    const std::less_equal<const char*> atOrBefore;
    const bool fromBank = !chars_.empty() && atOrBefore(chars_.data(), text.data()) &&
                          !atOrBefore(chars_.data() + chars_.size(), text.data());
    const std::string copied = fromBank ? std::string(text) : std::string();
    if (fromBank) text = copied;
    leftBehind_ += span.size;
    span.offset = static_cast<uint32_t>(chars_.size());
    span.size = static_cast<uint32_t>(text.size());
    chars_.append(text);
    if (leftBehind_ > kReclaimAfter && leftBehind_ > chars_.size() / 2) compact();
}

void CommentBank::compact() {
    std::string kept;
    kept.reserve(chars_.size() - leftBehind_);
    for (Span& span : spans_) {
        const std::string_view text(chars_.data() + span.offset, span.size);
        span.offset = static_cast<uint32_t>(kept.size());
        kept.append(text);
    }
    chars_ = std::move(kept);
    leftBehind_ = 0;
}

}  // namespace tallowby
