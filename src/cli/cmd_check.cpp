// check: the file check of the open set, then every record of the set and the
// shared files, reporting every fault found rather than stopping at the first:
// the faults on standard error, the rest on standard output.
#include <algorithm>
#include <functional>
#include <iostream>

#include "app/data_files.h"
#include "app/fatal_error.h"
#include "app/startup/comment_bank_files.h"
#include "app/startup/startup.h"
#include "cli/cli_support.h"
#include "comments/comment_files.h"
#include "store/file_io.h"
#include "app/safety/set_guard.h"
#include "store/pupil_file_set.h"
#include "store/safety/set_replacement.h"
#include "store/records_codec.h"

namespace tallowby::cli {

namespace {

class Checker {
public:
    explicit Checker(AppState& s) : s_(s) {}

    bool attempt(const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const FatalError& e) {
            fault(e.what());
        } catch (const IoError& e) {
            fault(e.description);
        }
        return false;
    }
    void fault(const std::string& text) {
        faultText_ += (text.starts_with("tallowby-cli: ") ? "" : "tallowby-cli: ") + text + "\n";
        ++faults_;
    }
    void note(const std::string& text) { out_ += text + "\n"; }

    void pupilTable() {
        // Only the records of the set's slots are read: a pupil table grown
        // far past them (a damaged or planted file) is not held whole.
        const int slots = s_.set.maxPupilIndex + 1;
        const uint64_t size = fileio::fileSize(s_.set.pupilTablePath).value_or(0);
        const uint64_t records = size / kPupilRecordLength;
        const int readable = static_cast<int>(std::min<uint64_t>(records, static_cast<uint64_t>(slots)));
        std::vector<uint8_t> bytes(static_cast<std::size_t>(readable) * kPupilRecordLength);
        fileio::readAt(s_.set.pupilTablePath, 0, bytes);
        // Setup writes the two files with one record per slot each: a table of
        // another length belongs to another set (or to none).
        if (records != static_cast<uint64_t>(slots)) {
            fault("The pupil table " + s_.set.pupilTablePath + " holds " + std::to_string(records) +
                  " records; the set has " + std::to_string(slots) + " pupil slots");
        }
        for (int slot = 0; slot < readable; ++slot) {
            s_.set.pupilTable[slot] =
                decodePupil(std::span<const uint8_t, kPupilRecordLength>(bytes.data() + slot * kPupilRecordLength,
                                                                         kPupilRecordLength));
            const std::string problem = validatePupil(s_, slot);
            if (!problem.empty()) fault(s_.set.pupilTablePath + ": " + problem);
        }
    }

    // A record at a time through one buffer: the store of a full set is 7 MB,
    // which would cost more to hold in fresh memory than to read.
    void reportStore() {
        PupilReports record;
        int slot = 0;
        fileio::readInPieces(s_.set.reportStorePath, kReportRecordLength, [&](std::span<const uint8_t> piece) {
            // Only whole records of the set's slots: the file check measured the records.
            if (slot > s_.set.maxPupilIndex || piece.size() < kReportRecordLength) return;
            std::copy_n(piece.begin(), kReportRecordLength, record.bytes.begin());
            for (const std::string& problem : reportRecordProblems(record, slot))
                fault(s_.set.reportStorePath + ": " + problem);
            ++slot;
        });
    }

    int faults() const { return faults_; }
    const std::string& text() const { return out_; }
    const std::string& faultText() const { return faultText_; }

private:
    AppState& s_;
    std::string out_;        // notes, for standard output
    std::string faultText_;  // what is wrong, for standard error
    int faults_ = 0;
};

}  // namespace

int cmdCheck(CliContext& ctx, const std::vector<std::string>& args) {
    Options(args, {}, {});
    AppState& s = *ctx.state;
    uiOf(ctx);
    resetForStartUp(s, ctx.programDir);
    Checker check(s);
    check.attempt([&] { loadTestNames(s); });
    check.attempt([&] { loadHeadings(s); });
    check.attempt([&] { loadAllCommentFiles(s); });
    // Without its folder the comment bank is silently empty: worth saying.
    const std::string commentFolder = s.files.folder + "/SENTEXT";
    if (!fileio::isDirectory(commentFolder)) check.fault("The comment bank folder " + commentFolder + " is missing");
    const bool setFound = check.attempt([&] {
        if (ctx.setFolder.empty()) return;
        const std::string folder = resolveSetFolder(ctx.setFolder);
        s.set.reportStorePath = fileio::matchCase(folder, "SENCHILD");
        s.set.pupilTablePath = fileio::matchCase(folder, "SENPNAME");
        s.set.classTablePath = fileio::matchCase(folder, "SENTNAME");
    });
    if (setFound) {
        std::string message;
        check.attempt([&] { message = setCheckMessage(ctx); });
        // Settled above unless another program holds the set: its files are being replaced now.
        const std::string setFolder = setFolderOf(s.set.reportStorePath);
        if (replacementUnfinished(setFolder))
            check.fault("The pupil files in " + setFolder + " are in the middle of being replaced (" +
                        replacementJournal(setFolder) + "); check them again when the program replacing them has finished");
        if (s.dataFilesValid) {
            check.note(message);
            check.attempt([&] { loadClassTable(s); });
            check.attempt([&] { check.pupilTable(); });
            check.attempt([&] { check.reportStore(); });
        } else if (!message.empty()) {
            check.fault(message);
        }
    }
    if (check.faults() == 0) check.note("No problems found.");
    writeOutput(s, std::nullopt, check.text());
    std::cerr << check.faultText() << std::flush;
    return check.faults() == 0 ? kExitOk : kExitDataProblem;
}

}  // namespace tallowby::cli
