#pragma once
// The first backup format, ".tbk", still read so that every backup made
// before the change to ".tar.zst" can be listed and restored: the head in
// plain text, then one zstd frame holding the files' bytes one after another
// in the head's order. Nothing writes it any more.
#include <string>

#include "store/safety/backup_head.h"

namespace tallowby::backup::tbk {

inline constexpr const char* kMagicLine = "Tallowby backup 1";

bool looksLikeOne(const std::string& path);  // the file opens with the magic line
head::Parsed readHead(const std::string& path);
// Streams the body through zstd, handing each file's bytes to check.
void readBody(const std::string& path, const head::Parsed& parsed, head::FileCheck& check);

}  // namespace tallowby::backup::tbk
