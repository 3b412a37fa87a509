// The comment file reader on any bytes; whatever it read must survive being
// written out and read again unchanged, or saving an item would alter texts
// the teacher never touched.
#include "comments/comment_files.h"
#include "fuzz_support.h"

using namespace tallowby;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CommentBank first, second;
    const int subject = size > 0 ? data[0] % kSubjects : 0;
    const int item = size > 1 ? data[1] % kItems : 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (int section = 0; section < kSections; ++section)
        for (int alternative = 0; alternative < kAlternatives; ++alternative) {
            first.setText(subject, section, item, alternative, {});
            second.setText(subject, section, item, alternative, {});
        }
    parseCommentFile(bytes, first, item, subject);
    parseCommentFile(commentFileBytes(first, item, subject), second, item, subject);
    for (int section = 0; section < kSections; ++section)
        for (int alternative = 0; alternative < kAlternatives; ++alternative)
            if (first.text(subject, section, item, alternative) != second.text(subject, section, item, alternative))
                __builtin_trap();
    return 0;
}
