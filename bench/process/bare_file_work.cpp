// The bare file work a whole-process benchmark is measured against: only
// reading and writing bytes, in a process as small as a C++ program gets.
//   --read FILE          read the file whole
//   --read-tree DIR      read every regular file below DIR
//   --replace FILE N     write N bytes to a temporary file beside FILE, flush
//                        it to disc and rename it over FILE (a safe whole write)
//   --rewrite FILE       write as many bytes as FILE holds over it, in place
//   --rewrite-records FILE N
//                        the same, one write per record of N bytes
// Actions run in the order given; any failure ends with status 1.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::perror(what.c_str());
    std::exit(1);
}

std::vector<char>& buffer() {
    static std::vector<char> bytes(1 << 20, 'x');
    return bytes;
}

void readFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) fail(path);
    for (ssize_t n; (n = ::read(fd, buffer().data(), buffer().size())) != 0;)
        if (n < 0) fail(path);
    ::close(fd);
}

void readTree(const std::string& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) readFile(entry.path().string());
}

void writeBytes(int fd, std::size_t size, const std::string& path) {
    off_t offset = 0;
    while (size > 0) {
        const std::size_t chunk = size < buffer().size() ? size : buffer().size();
        const ssize_t n = ::pwrite(fd, buffer().data(), chunk, offset);
        if (n <= 0) fail(path);
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
}

void replaceFile(const std::string& path, std::size_t size) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) fail(temp);
    writeBytes(fd, size, temp);
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) fail(path);
}

// Writes over the whole file in place: in one go (record 0), or one write per
// record of that many bytes (at most the buffer's megabyte).
void rewriteFile(const std::string& path, std::size_t record) {
    struct stat st;
    const int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0 || ::fstat(fd, &st) != 0) fail(path);
    const auto size = static_cast<std::size_t>(st.st_size);
    if (record == 0) {
        writeBytes(fd, size, path);
    } else {
        for (std::size_t at = 0; at < size; at += record) {
            const std::size_t n = std::min(record, std::min(size - at, buffer().size()));
            if (::pwrite(fd, buffer().data(), n, static_cast<off_t>(at)) != static_cast<ssize_t>(n)) fail(path);
        }
    }
    if (::close(fd) != 0) fail(path);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string action = argv[i];
        const auto operand = [&] {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", action.c_str());
                std::exit(2);
            }
            return std::string(argv[++i]);
        };
        if (action == "--read") {
            readFile(operand());
        } else if (action == "--read-tree") {
            readTree(operand());
        } else if (action == "--replace") {
            const std::string path = operand();
            replaceFile(path, std::stoul(operand()));
        } else if (action == "--rewrite") {
            rewriteFile(operand(), 0);
        } else if (action == "--rewrite-records") {
            const std::string path = operand();
            rewriteFile(path, std::stoul(operand()));
        } else {
            std::fprintf(stderr, "unknown action %s\n", action.c_str());
            return 2;
        }
    }
    return 0;
}
