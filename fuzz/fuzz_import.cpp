// The exchange file reader under fuzzed exchange options and delimiter, then
// storing what it read into a small pupil file set: whatever import stores
// must load again as sound pupils and reports, and no refused line is stored.
#include "app/data_files.h"
#include "app/exchange/import_store.h"
#include "app/exchange/import_table.h"
#include "app/fatal_error.h"
#include "app/report_buffer.h"
#include "app/startup/startup.h"
#include "fuzz_support.h"
#include "store/records_codec.h"

using namespace tallowby;

namespace {

constexpr int kSetSlots = 20;
constexpr int kSetClasses = 10;

void writeEmptySet(const AppState& s) {
    fuzz::ScratchFolder::write(s.set.reportStorePath, std::vector<uint8_t>(kSetSlots * kReportRecordLength, 0));
    std::vector<uint8_t> table;
    for (int slot = 0; slot < kSetSlots; ++slot) {
        PupilEntry entry;
        if (slot % 3 == 0) {  // a few slots already taken
            entry.inUse = -1;
            entry.christianName.set("Ann");
        }
        const auto record = encodePupil(entry);
        table.insert(table.end(), record.begin(), record.end());
    }
    fuzz::ScratchFolder::write(s.set.pupilTablePath, table);
    fuzz::ScratchFolder::write(s.set.classTablePath, std::vector<uint8_t>(kSetClasses * kClassRecordLength, ' '));
}

void fuzzExchangeOptions(FuzzedDataProvider& in, HeadingsRecord& h) {
    for (auto& b : h.exportFields) b = in.ConsumeIntegral<uint8_t>() % 3;  // 2: a damaged flag byte
    for (auto& b : h.exportScoreKinds) b = in.ConsumeIntegral<uint8_t>() % 3;
    for (auto& b : h.exportTests) b = in.ConsumeBool();
    for (int d = 0; d < 3; ++d) h.testRanges[d].set(in.ConsumeRandomLengthString(12));
    h.exportHeader = in.ConsumeBool();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    static NullUi ui;
    AppState& s = fuzz::freshState(ui, fuzz::scratch().root);
    s.set.maxPupilIndex = kSetSlots - 1;
    s.set.maxClassIndex = kSetClasses - 1;
    fuzzExchangeOptions(in, s.settings.headings);
    std::string delimiter = "\",";
    if (in.ConsumeBool()) {
        delimiter[0] = in.ConsumeIntegral<char>();
        delimiter[1] = in.ConsumeIntegral<char>();
    }
    const std::string file = in.ConsumeRemainingBytesAsString();
    const ImportTable table = readImportFile(
        s.settings.headings, std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()), delimiter);
    if (table.records.size() > static_cast<std::size_t>(kImportTableSize)) __builtin_trap();
    if (table.records.empty()) return 0;

    writeEmptySet(s);
    loadPupilTable(s);
    const ImportStoreResult result = storeImportTable(s, table);
    // A refused line is never stored.
    if (result.stored > static_cast<int>(table.records.size()) - table.refusedCount()) __builtin_trap();
    // Stored pupils and their reports load again without complaint.
    try {
        loadPupilTable(s);
        for (int slot = 0; slot < kSetSlots; ++slot) {
            s.session.currentReport = 0;
            loadPupilReports(s, slot);
        }
    } catch (const FatalError&) {
        __builtin_trap();
    }
    return 0;
}
