// `tallowby-cli check` run in-process on a whole fuzzed program folder: the
// shared files, a pupil file set of a fuzzed shape and one comment file.
#include <cstdio>

#include "app/fatal_error.h"
#include "app/startup/comment_bank_files.h"
#include "cli/cli.h"
#include "comments/comment_files.h"
#include "fuzz_support.h"

using namespace tallowby;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The check prints its findings; keep them out of the fuzzer's log.
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const fuzz::ScratchFolder& folder = fuzz::scratch();
    const int classes = 10 * in.ConsumeIntegralInRange(1, 6);
    const int pupils = 20 * in.ConsumeIntegralInRange(1, 3);
    fuzz::ScratchFolder::write(folder.data("testname"), fuzz::fuzzedFile(in, kSubjects * kTestRecordLength));
    fuzz::ScratchFolder::write(folder.data("headname"), fuzz::fuzzedFile(in, kHeadingsRecordLength));
    fuzz::ScratchFolder::write(folder.data("sentname"), fuzz::fuzzedFile(in, classes * kClassRecordLength));
    fuzz::ScratchFolder::write(folder.data("senpname"), fuzz::fuzzedFile(in, pupils * kPupilRecordLength));
    fuzz::ScratchFolder::write(folder.data("senchild"), fuzz::fuzzedFile(in, pupils * kReportRecordLength));

    static NullUi ui;
    AppState& s = fuzz::freshState(ui, folder.root);
    // The check reads the bank anew; only the one fuzzed file may hold texts.
    for (int sub = 0; sub < kSubjects; ++sub)
        for (int sec = 0; sec < kSections; ++sec)
            for (int it = 0; it < kItems; ++it)
                for (int alt = 0; alt < kAlternatives; ++alt) s.commentBank.setText(sub, sec, it, alt, {});
    const int subject = in.ConsumeIntegralInRange(0, kSubjects - 1);
    const int item = in.ConsumeIntegralInRange(0, kItems - 1);
    std::filesystem::remove_all(folder.root + "/SENTEXT");
    std::filesystem::create_directories(folder.root + "/SENTEXT/Sub" + std::to_string(subject + 1));
    fuzz::ScratchFolder::write(commentFileName(s, item, subject), in.ConsumeRemainingBytesAsString());

    cli::CliContext ctx;
    ctx.programDir = folder.root;
    ctx.state = &s;
    try {
        cli::cmdCheck(ctx, {});
    } catch (const FatalError&) {
    }
    return 0;
}
