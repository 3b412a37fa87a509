// The loaders of the test names, headings, class table and pupil table, fed
// files of any length and content.
#include "app/data_files.h"
#include "app/fatal_error.h"
#include "app/startup/startup.h"
#include "fuzz_support.h"

using namespace tallowby;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    static NullUi ui;
    AppState& s = fuzz::freshState(ui, fuzz::scratch().root);
    s.set.maxClassIndex = 10 * in.ConsumeIntegralInRange(1, 6) - 1;
    s.set.maxPupilIndex = 20 * in.ConsumeIntegralInRange(1, 30) - 1;
    try {
        switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0:
                fuzz::ScratchFolder::write(s.files.testNamesPath(), fuzz::fuzzedFile(in, kSubjects * kTestRecordLength));
                loadTestNames(s);
                break;
            case 1:
                fuzz::ScratchFolder::write(s.files.headingsPath(), fuzz::fuzzedFile(in, kHeadingsRecordLength));
                loadHeadings(s);
                break;
            case 2:
                fuzz::ScratchFolder::write(s.set.classTablePath,
                                           fuzz::fuzzedFile(in, (s.set.maxClassIndex + 1) * kClassRecordLength));
                loadClassTable(s);
                break;
            default:
                fuzz::ScratchFolder::write(s.set.pupilTablePath,
                                           fuzz::fuzzedFile(in, (s.set.maxPupilIndex + 1) * kPupilRecordLength));
                loadPupilTable(s);
                // A table that loaded must be one every later reader can index with.
                for (int slot = 0; slot <= s.set.maxPupilIndex; ++slot)
                    if (!validatePupil(s, slot).empty()) __builtin_trap();
                break;
        }
    } catch (const FatalError&) {
    }
    return 0;
}
