#pragma once
// Shared by the fuzz targets: one throw-away program folder per process, and
// writing fuzzed bytes into its files. Damaged input may end the program with
// FatalError, or reach a caller as IoError; both are clean outcomes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "app/app_state.h"
#include "app/startup/startup.h"
#include "app/ui_port.h"
#include "store/stored_text.h"
#include "store/unicode_text.h"

namespace tallowby::fuzz {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallowby-fuzz-XXXXXX").string();
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root + "/SENDATA");
    }
    ~ScratchFolder() { std::filesystem::remove_all(root); }

    std::string data(const std::string& name) const { return root + "/SENDATA/" + name; }

    static void write(const std::string& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static void write(const std::string& path, const std::vector<uint8_t>& bytes) {
        write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    std::string root;
};

// Any stored text field, read and stored again, must give back exactly its
// bytes (so editing a record never alters a field the teacher did not touch),
// and what it reads as must be well-formed UTF-8.
inline void checkFieldRoundTrip(std::span<const char> field) {
    const std::string text = textOfField(field);
    if (!isWellFormedUtf8(text)) __builtin_trap();
    std::vector<char> again(field.size());
    fillField(again, text);
    if (!std::equal(again.begin(), again.end(), field.begin(), field.end())) __builtin_trap();
}
template <std::size_t N>
void checkFieldRoundTrip(const FixedText<N>& field) {
    checkFieldRoundTrip(std::span<const char>(field.chars));
}

// One state for the whole process, set back before each input: building a
// fresh one (27,000 comment strings) would cost more than the input itself.
// Only the comment texts that a target sets must be cleared by that target.
inline AppState& freshState(UiPort& ui, const std::string& programFolder) {
    static AppState* state = new AppState;
    AppState& s = *state;
    s.set.pupilTable.fill(PupilEntry{});
    s.set.classTable.fill(ClassEntry{});
    s.settings.testNames.fill(TestNames{});
    s.settings.headings = HeadingsRecord{};
    s.session.reportBuffer = PupilReports{};
    s.session.selectionGrid.fill(0);
    s.session.lists = MainLists{};
    s.attach(ui);
    resetForStartUp(s, programFolder);
    return s;
}

inline ScratchFolder& scratch() {
    static ScratchFolder folder;
    return folder;
}

// A file of exactly `size` bytes: a fuzzed background pattern, then fuzzed
// patches at fuzzed places, so that files of the sizes the program accepts
// still carry damage deep inside them.
inline std::vector<uint8_t> patchedFile(FuzzedDataProvider& in, std::size_t size) {
    std::vector<uint8_t> bytes(size, in.ConsumeIntegral<uint8_t>() < 128 ? 0 : in.ConsumeIntegral<uint8_t>());
    const int patches = in.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < patches && size > 0; ++i) {
        const std::size_t at = in.ConsumeIntegralInRange<std::size_t>(0, size - 1);
        const std::string patch = in.ConsumeRandomLengthString(64);
        for (std::size_t k = 0; k < patch.size() && at + k < size; ++k) bytes[at + k] = static_cast<uint8_t>(patch[k]);
    }
    return bytes;
}

// A file whose length is fuzzed too: sometimes the exact size, sometimes short or long.
inline std::vector<uint8_t> fuzzedFile(FuzzedDataProvider& in, std::size_t size) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            const std::string raw = in.ConsumeRandomLengthString(2 * size + 16);
            return std::vector<uint8_t>(raw.begin(), raw.end());
        }
        case 1: return patchedFile(in, size - in.ConsumeIntegralInRange<std::size_t>(0, size));
        default: return patchedFile(in, size);
    }
}

}  // namespace tallowby::fuzz
