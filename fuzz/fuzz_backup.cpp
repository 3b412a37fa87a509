// Backup archives (".tar.zst", and the first format, ".tbk", told apart by
// their first bytes) and lock files on any bytes: read back, or refused with
// IoError, never a crash, a hang or memory claimed without end.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "store/file_io.h"
#include "store/safety/backup_archive.h"
#include "store/safety/set_lock.h"

using namespace tallowby;

namespace {

const std::string& scratch() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallowby-fuzz-XXXXXX").string();
        return std::string(mkdtemp(pattern.data()));
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string archive = scratch() + "/a.tar.zst";
    std::ofstream(archive, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                    static_cast<std::streamsize>(size));
    try {
        const auto head = backup::readArchiveHead(archive);
        const auto files = backup::readArchive(archive);
        if (files.size() != head.entries.size()) __builtin_trap();
        for (std::size_t k = 0; k < files.size(); ++k)
            if (files[k].bytes.size() != head.entries[k].size) __builtin_trap();
    } catch (const IoError&) {
    }
    std::filesystem::copy_file(archive, lockPath(scratch()), std::filesystem::copy_options::overwrite_existing);
    const auto holder = readLock(scratch());
    if (!holder) __builtin_trap();
    for (char c : holder->computer + holder->user)
        if (static_cast<unsigned char>(c) < 0x20) __builtin_trap();  // nothing that could upset a message
    return 0;
}
