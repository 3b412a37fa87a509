#pragma once
// Writing the generated files. Any failure throws OutputError naming the path,
// so the build stops instead of leaving a half-written program folder.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace mkdata {

struct OutputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void writeFile(const std::string& path, std::span<const uint8_t> bytes);
void writeFile(const std::string& path, const std::string& text);
void makeFolder(const std::string& path);  // with any missing parents
// Removes the file at path only when it holds exactly these bytes; a missing
// file or one with other contents is left alone.
void removeFileIfHolding(const std::string& path, const std::string& bytes);

}  // namespace mkdata
