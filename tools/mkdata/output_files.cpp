/*
 * Writes, removes and creates the generated output files, turning each file system failure into an
 * OutputError that names the path.
 */
#include "output_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace mkdata {

void writeFile(const std::string& path, std::span<const uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw OutputError(path + ": cannot be written: " + std::strerror(errno));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the second check makes a failure while flushing buffered bytes show up as an
    // error instead of being lost.
    out.close();
    if (!out) throw OutputError(path + ": write failed: " + std::strerror(errno));
}

void writeFile(const std::string& path, const std::string& text) {
    writeFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void removeFileIfHolding(const std::string& path, const std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    const std::string held{std::istreambuf_iterator<char>(in), {}};
    in.close();
    if (held != bytes) return;
    // The error_code overload stops the failure escaping as a filesystem_error, so it can be
    // rethrown as an OutputError naming the path.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) throw OutputError(path + ": cannot be removed: " + ec.message());
}

void makeFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) throw OutputError(path + ": folder cannot be made: " + ec.message());
}

}  // namespace mkdata
