// The loaders of the test names, headings, class table and pupil table, fed
// files of any length and content; every text field they hold is decoded and
// stored again.
#include "app/data_files.h"
#include "app/fatal_error.h"
#include "app/startup/startup.h"
#include "fuzz_support.h"

using namespace tallowby;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    static NullUi ui;
    AppState& s = fuzz::freshState(ui, fuzz::scratch().root);
    // Class slots come in tens from 10 to 60 and pupil slots in twenties from 20 to 600, stored as
    // the last index, e.g. a drawn 3 gives maxClassIndex 29.
    s.set.maxClassIndex = 10 * in.ConsumeIntegralInRange(1, 6) - 1;
    s.set.maxPupilIndex = 20 * in.ConsumeIntegralInRange(1, 30) - 1;
    // A loader refusing a file throws FatalError, which is caught below and ends the input
    // quietly; only a trap or a crash is a finding.
    try {
        // Each input feeds exactly one loader, chosen by the next value drawn.
        switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0:
                fuzz::ScratchFolder::write(s.files.testNamesPath(), fuzz::fuzzedFile(in, kSubjects * kTestRecordLength));
                loadTestNames(s);
                // Every text field the loader kept is checked to survive being stored and decoded
                // again.
                for (const TestNames& names : s.settings.testNames)
                    for (const auto& name : names.testName) fuzz::checkFieldRoundTrip(name);
                break;
            case 1: {
                fuzz::ScratchFolder::write(s.files.headingsPath(), fuzz::fuzzedFile(in, kHeadingsRecordLength));
                loadHeadings(s);
                const HeadingsRecord& h = s.settings.headings;
                for (const auto& field : h.subjectHeadings) fuzz::checkFieldRoundTrip(field);
                for (const auto& field : h.sectionHeadings) fuzz::checkFieldRoundTrip(field);
                for (const auto& field : h.testHeadings) fuzz::checkFieldRoundTrip(field);
                for (const auto& field : h.testRanges) fuzz::checkFieldRoundTrip(field);
                for (const auto& field : h.headerLabels) fuzz::checkFieldRoundTrip(field);
                fuzz::checkFieldRoundTrip(h.testSectionHeading);
                fuzz::checkFieldRoundTrip(h.reportTitle);
                break;
            }
            case 2:
                fuzz::ScratchFolder::write(s.set.classTablePath,
                                           fuzz::fuzzedFile(in, (s.set.maxClassIndex + 1) * kClassRecordLength));
                loadClassTable(s);
                for (int c = 0; c <= s.set.maxClassIndex; ++c) fuzz::checkFieldRoundTrip(s.set.classTable[c].className);
                break;
            // Cases 0 to 3 are drawn, so default takes 3, the pupil table.
            default:
                fuzz::ScratchFolder::write(s.set.pupilTablePath,
                                           fuzz::fuzzedFile(in, (s.set.maxPupilIndex + 1) * kPupilRecordLength));
                loadPupilTable(s);
                // A table that loaded must be one every later reader can index with.
                for (int slot = 0; slot <= s.set.maxPupilIndex; ++slot) {
                    // Reached only when loadPupilTable returned without throwing; any pupil
                    // validatePupil then reports on traps the run.
                    if (!validatePupil(s, slot).empty()) __builtin_trap();
                    const PupilEntry& pupil = s.set.pupilTable[slot];
                    fuzz::checkFieldRoundTrip(pupil.christianName);
                    fuzz::checkFieldRoundTrip(pupil.surname);
                    fuzz::checkFieldRoundTrip(pupil.gender);
                }
                break;
        }
    } catch (const FatalError&) {
    }
    return 0;
}
