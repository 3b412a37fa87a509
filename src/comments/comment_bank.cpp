#include "comments/comment_bank.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace tallowby {

namespace {
// A full bank of a school's own texts is one to three megabytes: one large
// page of memory holds most (store/fresh_pages.h).
constexpr std::size_t kFirstBlock = kLargePage;
constexpr std::size_t kReclaimAfter = std::size_t{1} << 20;

// With an allocator other than std::allocator, a vector copies characters
// one at a time, both in insert and when it moves to a larger block. Here the
// block grows by doubling and every copy is one memcpy; resize within the
// capacity leaves the new characters unwritten (store/fresh_pages.h).
using CharBlock = std::vector<char, FreshPagesAllocator<char>>;

void appendChars(CharBlock& chars, std::string_view text) {
    if (text.empty()) return;
    const std::size_t at = chars.size();
    if (at + text.size() > chars.capacity()) {
        CharBlock grown;
        grown.reserve(std::max(2 * chars.capacity(), at + text.size()));
        grown.resize(at);
        if (at) std::memcpy(grown.data(), chars.data(), at);
        chars.swap(grown);
    }
    chars.resize(at + text.size());
    std::memcpy(chars.data() + at, text.data(), text.size());
}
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
    appendChars(chars_, text);
    if (leftBehind_ > kReclaimAfter && leftBehind_ > chars_.size() / 2) compact();
}

void CommentBank::compact() {
    CharBlock kept;
    kept.reserve(chars_.size() - leftBehind_);
    for (Span& span : spans_) {
        const std::string_view text(chars_.data() + span.offset, span.size);
        span.offset = static_cast<uint32_t>(kept.size());
        appendChars(kept, text);
    }
    chars_ = std::move(kept);
    leftBehind_ = 0;
}

}  // namespace tallowby
