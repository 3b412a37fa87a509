#pragma once
// The comment files: one per subject and item, <program>/SENTEXT/Sub<s>/S<s>C<i>.txt,
// 120 CR LF lines: for alternative 1..10, for section a..f, a label line
// ("1a" .. "10f") and then the text line. Indices here are 0-based. Written
// in Windows-1252 when every text can be, else as UTF-8 after a byte-order mark.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "comments/comment_bank.h"
#include "store/file_io.h"
#include "store/program_files.h"
#include "store/unicode_text.h"

namespace tallowby {

// A comment file holds 60 texts of a few sentences (under 20 KB); one far
// larger, or a bank far larger than its 27,000 texts need, is refused
// rather than held: a file put in SENTEXT by mistake cannot fill the memory.
inline constexpr uint64_t kLargestCommentFile = 1u << 20;
inline constexpr uint64_t kLargestCommentBank = 64u << 20;

std::string commentFilePath(const ProgramFiles& files, int item, int subject);
// Writes the item's file from the bank (safely replaced) and marks the item
// present; throws IoError naming the file.
void saveCommentFile(const ProgramFiles& files, CommentBank& bank, int item, int subject);
// Reads the item's file, when there is one, into the bank and marks the item
// present; throws IoError naming the file.
void loadCommentFile(const ProgramFiles& files, CommentBank& bank, int item, int subject);

// The whole bank, file by file, subject by subject, item by item, stopping at
// the first file that cannot be read.
struct CommentBankRead {
    CommentBank bank;                // every file read before the one that failed
    std::optional<IoError> failure;  // that file's error, naming it
};
CommentBankRead readCommentBank(const ProgramFiles& files);

// A text as a dialog hands it over: line breaks (CR LF, CR or LF) become single
// spaces, since the file format holds one text per line; then trimmed of spaces.
std::string storeDialogText(std::string_view typed);

// A comment file that starts with kUtf8ByteOrderMark is UTF-8; any other is
// Windows-1252.

// The file format itself, for the reader, the writer and their tests. Texts
// in the bank are UTF-8.
std::string commentFileBytes(const CommentBank& bank, int item, int subject);
void parseCommentFile(std::string_view bytes, CommentBank& bank, int item, int subject);

}  // namespace tallowby
