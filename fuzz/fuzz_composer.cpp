// The composer and its writers fed with fuzzed settings, names, test names,
// comment texts and report records: every record and setting that the
// loaders accept must compose in each output format.
#include "app/data_files.h"
#include "app/fatal_error.h"
#include "app/printing/print_run.h"
#include "app/report_buffer.h"
#include "app/startup/startup.h"
#include "fuzz_support.h"
#include "store/records_codec.h"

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
    s.set.maxPupilIndex = 19;
    s.set.maxClassIndex = 9;

    s.settings.headings = decodeHeadings(fuzzedRecord<kHeadingsRecordLength>(in));
    // The headings loader refuses a list order naming no field; all else passes it.
    for (auto& field : s.settings.headings.listOrder)
        if (field < -1 || field > 3) field = -1;
    for (int subject = 0; subject < kSubjects; ++subject)
        if (in.ConsumeBool()) s.settings.testNames[subject] = decodeTestNames(fuzzedRecord<kTestRecordLength>(in));
    for (int c = 0; c <= s.set.maxClassIndex; ++c) s.set.classTable[c].className.set(in.ConsumeRandomLengthString(30));

    const int slot = in.ConsumeIntegralInRange(0, s.set.maxPupilIndex);
    s.set.pupilTable[slot] = decodePupil(fuzzedRecord<kPupilRecordLength>(in));
    if (!validatePupil(s, slot).empty()) return 0;  // the pupil table loader refuses it

    const int report = in.ConsumeIntegralInRange(0, kReports - 1);
    s.session.reportBuffer.bytes = fuzzedRecord<kReportRecordLength>(in);
    s.session.currentPupil = s.session.previousPupil = slot;
    s.session.currentReport = report;
    try {
        showReportInGrid(s);
    } catch (const FatalError&) {
        return 0;  // loadPupilReports refuses it
    }
    std::vector<std::array<int, 4>> textsSet;
    for (int cell = 0; cell < static_cast<int>(s.session.selectionGrid.size()) && in.remaining_bytes() > 0; ++cell) {
        const int value = s.session.selectionGrid[cell];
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
