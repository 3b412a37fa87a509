// The composer and its writers fed with fuzzed settings, names, test names,
// comment texts and report records: every record and setting that the
// loaders accept must compose in each output format.
#include "app/fatal_error.h"
#include "app/startup.h"
#include "fuzz_support.h"
#include "report/print_run.h"
#include "store/data_files.h"
#include "store/records_codec.h"
#include "store/report_store.h"

using namespace tallowby;

namespace {

template <std::size_t Length>
std::array<uint8_t, Length> fuzzedRecord(FuzzedDataProvider& in) {
    std::array<uint8_t, Length> bytes{};
    const std::vector<uint8_t> raw = fuzz::patchedFile(in, Length);
    std::copy(raw.begin(), raw.end(), bytes.begin());
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    static NullUi ui;
    AppState& s = fuzz::freshState(ui, fuzz::scratch().root);
    s.maxPupilIndex = 19;
    s.maxClassIndex = 9;

    s.headings = decodeHeadings(fuzzedRecord<kHeadingsRecordLength>(in));
    // The headings loader refuses a list order naming no field; all else passes it.
    for (auto& field : s.headings.listOrder)
        if (field < -1 || field > 3) field = -1;
    for (int subject = 0; subject < kSubjects; ++subject)
        if (in.ConsumeBool()) s.testNames[subject] = decodeTestNames(fuzzedRecord<kTestRecordLength>(in));
    for (int c = 0; c <= s.maxClassIndex; ++c) s.classTable[c].className.set(in.ConsumeRandomLengthString(30));

    const int slot = in.ConsumeIntegralInRange(0, s.maxPupilIndex);
    s.pupilTable[slot] = decodePupil(fuzzedRecord<kPupilRecordLength>(in));
    if (!validatePupil(s, slot).empty()) return 0;  // the pupil table loader refuses it

    const int report = in.ConsumeIntegralInRange(0, kReports - 1);
    s.reportBuffer.bytes = fuzzedRecord<kReportRecordLength>(in);
    s.currentPupil = s.previousPupil = slot;
    s.currentReport = report;
    try {
        getrepscore(s);
    } catch (const FatalError&) {
        return 0;  // loadpup refuses it
    }
    std::vector<std::array<int, 4>> textsSet;
    for (int cell = 0; cell < static_cast<int>(s.selectionGrid.size()) && in.remaining_bytes() > 0; ++cell) {
        const int value = s.selectionGrid[cell];
        if (value == 0) continue;
        const int subject = cell / 180, section = cell / 30 % 6, item = cell % 30;
        s.commentBank.setText(subject, section, item, value - 1, in.ConsumeRandomLengthString(200));
        textsSet.push_back({subject, section, item, value - 1});
    }

    const PupilReportPair entry{slot, report};
    PrintRequest request;
    request.entries = {entry};  // composed from the buffer and grid as set above
    for (OutputKind kind : {OutputKind::ScreenLines, OutputKind::TextFile, OutputKind::Csv, OutputKind::CsvWithHeader}) {
        request.kind = kind;
        composeRun(s, request);
    }
    for (const auto& [subject, section, item, alternative] : textsSet)
        s.commentBank.setText(subject, section, item, alternative, {});
    return 0;
}
