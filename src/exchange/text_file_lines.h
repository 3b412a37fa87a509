#pragma once
// A teacher's text file read line by line through one small buffer. On a
// virtual machine every page of fresh memory costs microseconds when first
// touched, so a 2 MB exchange file held whole costs more to hold than to
// read; read in pieces, it never is.
#include <cstddef>
#include <functional>
#include <string>

#include "exchange/text_lines.h"

namespace tallowby {

inline constexpr std::size_t kTextFilePiece = 64 * 1024;

// Hands `take` the lines TextLineReader gives for the file's bytes, one at a
// time. Whether the file is UTF-8 is known only from all of it, so it is read
// twice: once to tell, once for the lines. Pieces are of three bytes at the
// least. Throws IoError as fileio::readAll does.
void forEachTextFileLine(const std::string& path, const std::function<void(const TextLine&)>& take,
                         std::size_t pieceSize = kTextFilePiece);

}  // namespace tallowby
