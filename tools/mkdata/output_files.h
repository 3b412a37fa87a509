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

}  // namespace mkdata
