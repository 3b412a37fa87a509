#pragma once
// A file's bytes, whole, for tests and benchmarks to compare: read in one go of
// its size (a character at a time, the sanitized tool's 50 MB or a class run's
// megabytes would take seconds). "" when there is no such file.
#include <fstream>
#include <string>

namespace tallowby::test {

inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size <= 0) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    in.read(bytes.data(), size);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace tallowby::test
