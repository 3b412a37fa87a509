#pragma once
// The 27,000 comment texts: 15 subjects x 6 sections x 30 items x 10
// alternatives, and per (subject, item) whether the item's file was read or
// written. Files: <program>/SENTEXT/Sub<s+1>/S<s+1>C<i+1>.txt, 120 CR LF lines.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/fresh_pages.h"
#include "store/records.h"

namespace tallowby {

class CommentBank {
public:
    static constexpr int kTexts = kSubjects * kSections * kItems * kAlternatives;

    static constexpr int position(int subject, int section, int item, int alternative) {
        return alternative + 10 * item + 300 * section + 1800 * subject;
    }
    const std::string& text(int subject, int section, int item, int alternative) const {
        static const std::string none;
        return texts_.empty() ? none : texts_[position(subject, section, item, alternative)];
    }
    void setText(int subject, int section, int item, int alternative, std::string text) {
        // The texts are made when the first is set: the batch commands that
        // never read the bank do not pay for 27,000 empty ones.
        if (texts_.empty()) texts_.resize(kTexts);
        texts_[position(subject, section, item, alternative)] = std::move(text);
    }
    uint8_t itemPresent(int subject, int item) const { return itemPresent_[subject * kItems + item]; }
    void setItemPresent(int subject, int item, uint8_t flag) { itemPresent_[subject * kItems + item] = flag; }

private:
    std::vector<std::string, FreshPagesAllocator<std::string>> texts_;
    std::array<uint8_t, kSubjects * kItems> itemPresent_{};
};

}  // namespace tallowby
