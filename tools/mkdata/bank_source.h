#pragma once
// The comment bank in readable form: one file per subject in a folder, named
// "NN-name.txt" (NN = 01..15), made of blocks
//     [section s, item i]
//     first alternative
//     second alternative ...
// with section 1..6, item 1..30 and one to ten alternatives, one per line.
#include <string>

#include "comments/comment_bank.h"

namespace mkdata {

tallowby::CommentBank readCommentSources(const std::string& folder);

// Writes every item's comment file, Sub<s>/S<s>C<i>.txt under sentextFolder,
// 120 CR LF lines each (label, text) for alternatives 1..10, sections a..f.
void writeCommentFiles(const tallowby::CommentBank& bank, const std::string& sentextFolder);
std::string commentFileText(const tallowby::CommentBank& bank, int subject, int item);

}  // namespace mkdata
