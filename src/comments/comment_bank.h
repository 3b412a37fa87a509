#pragma once
// The 27,000 comment texts: 15 subjects x 6 sections x 30 items x 10
// alternatives, and per (subject, item) whether the item's file was read or
// written. Files: <program>/SENTEXT/Sub<s+1>/S<s+1>C<i+1>.txt, 120 CR LF lines.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/records.h"

namespace tallowby {

class CommentBank {
public:
    static constexpr int kTexts = kSubjects * kSections * kItems * kAlternatives;

    static constexpr int position(int subject, int section, int item, int alternative) {
        return alternative + 10 * item + 300 * section + 1800 * subject;
    }
    // Valid until the next setText.
    std::string_view text(int subject, int section, int item, int alternative) const {
        if (spans_.empty()) return {};
        const Span& span = spans_[static_cast<std::size_t>(position(subject, section, item, alternative))];
        return {chars_.data() + span.offset, span.size};
    }
    void setText(int subject, int section, int item, int alternative, std::string_view text);
    // Bytes the block holds, texts and what replaced texts left behind.
    std::size_t heldBytes() const { return chars_.size(); }
    uint8_t itemPresent(int subject, int item) const { return itemPresent_[subject * kItems + item]; }
    void setItemPresent(int subject, int item, uint8_t flag) { itemPresent_[subject * kItems + item] = flag; }

private:
    struct Span {
        uint32_t offset = 0;
        uint32_t size = 0;
    };
    void compact();

    // Every text lives in one block of characters, one after another: reading
    // the whole bank makes no allocation per text, and a report run reads
    // texts that sit together. A text replaced by a longer one is appended;
    // the bytes it leaves behind are reclaimed once they outweigh the rest.
    // Both are made when the first text is set: the batch commands that never
    // read the bank do not pay for them.
    std::vector<Span> spans_;
    std::string chars_;
    std::size_t leftBehind_ = 0;
    std::array<uint8_t, kSubjects * kItems> itemPresent_{};
};

}  // namespace tallowby
