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

// Writes the comment file of every item that has at least one text,
// Sub<s>/S<s>C<i>.txt under sentextFolder, 120 CR LF lines each (label, text)
// for alternatives 1..10, sections a..f. An item without texts gets no file,
// so the grid draws its column without the border of an item with comments;
// a file of such an item that holds no text either is removed.
void writeCommentFiles(const tallowby::CommentBank& bank, const std::string& sentextFolder);
bool itemHasText(const tallowby::CommentBank& bank, int subject, int item);
std::string commentFileText(const tallowby::CommentBank& bank, int subject, int item);

}  // namespace mkdata
