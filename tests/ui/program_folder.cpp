/*
 * Builds the folder that the window tests start from. The constructor makes the SENDATA, SENTEXT
 * and MailMerge folders inside a temporary directory. The write methods then fill that directory
 * with the shared test-name and heading files, a small pupil set and one item's comment texts.
 * Headings and test names go through the store's own encoders, while the pupil set and the comment
 * files are saved through a real AppState and the program's save functions. storedRecord reads a
 * report record back from SENDATA/senchild, so a test can check what the program stored.
 */
#include "app/startup/comment_bank_files.h"
#include "program_folder.h"

#include <QDir>
#include <fstream>

#include "app/data_files.h"
#include "app/startup/pupil_sets.h"
#include "app/startup/startup.h"
#include "app/ui_port.h"
#include "comments/comment_files.h"
#include "store/file_io.h"
#include "store/records_codec.h"

namespace tallowby::test {

namespace {

// Exactly N bytes are written; mode is trunc to start a new file, or app to add after the records
// already there.
template <std::size_t N>
void writeBytes(const std::string& path, const std::array<uint8_t, N>& bytes, std::ios::openmode mode) {
    std::ofstream out(path, std::ios::binary | mode);
    out.write(reinterpret_cast<const char*>(bytes.data()), N);
}

PupilEntry pupil(const char* christian, const char* surname, const char* gender, int classIndex) {
    PupilEntry p;
    p.inUse = -1;
    p.christianName.set(christian);
    p.surname.set(surname);
    p.gender.set(gender);
    p.classIndex = static_cast<uint8_t>(classIndex);
    p.senStage = 2;
    return p;
}

}  // namespace

ProgramFolder::ProgramFolder() {
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("SENDATA"));
    root.mkpath(QStringLiteral("SENTEXT"));
    root.mkpath(QStringLiteral("MailMerge"));
}

HeadingsRecord ProgramFolder::headings() {
    HeadingsRecord h;
    const char* subjects[kSubjects] = {"Reading", "Phonics", "Writing", "Spelling", "Handwriting",
                                       "Listening", "Number", "Shape", "Memory", "Attention",
                                       "Personal", "Behaviour", "Fine Motor", "Gross Motor", "D&T"};
    for (int k = 0; k < kSubjects; ++k) h.subjectHeadings[k].set(subjects[k]);
    const char* sections[kSections] = {"Attainment", "Progress", "Difficulties", "Targets", "Strategies", "Support"};
    for (int k = 0; k < kSections; ++k) h.sectionHeadings[k].set(sections[k]);
    const char* tests[8] = {"Raw", "Standard", "Standard", "Percentile", "Age", "years", "months", "Range"};
    for (int k = 0; k < 8; ++k) h.testHeadings[k].set(tests[k]);
    // The range texts count from 1, so index 0 holds "range 1" and index 7 holds "range 8".
    for (int k = 0; k < 8; ++k) h.testRanges[k].set("range " + std::to_string(k + 1));
    h.listOrder = {2, 1, -1, -1};  // surname, Christian name
    h.charsPerLine = 70;
    h.linesPerPage = 60;
    h.reportTitle.set("Review");
    h.printSection.fill(1);
    return h;
}

void ProgramFolder::writeTestNames() {
    for (int subject = 0; subject < kSubjects; ++subject) {
        TestNames names;
        for (int t = 0; t < kTests; ++t) names.testName[t].set("Test " + std::to_string(t + 1));
        // Subject 0 truncates the file and each later subject appends, so the file ends with
        // kSubjects records in subject order however often it is rewritten.
        writeBytes(file("SENDATA/testname"), encodeTestNames(names), subject == 0 ? std::ios::trunc : std::ios::app);
    }
}

void ProgramFolder::writeHeadings() {
    writeBytes(file("SENDATA/headname"), encodeHeadings(headings()), std::ios::trunc);
}

void ProgramFolder::writePupilSet() {
    AppState s;
    NullUi ui;
    s.attach(ui);
    resetForStartUp(s, path());
    setUpPupilFiles(s, false, 0, 0);  // 10 classes, 20 pupils
    s.set.classTable[0].className.set("Oak");
    s.set.classTable[1].className.set("Ash");
    saveClassEntry(s, 0);
    saveClassEntry(s, 1);
    s.set.pupilTable[0] = pupil("Tom", "Brown", "B", 0);
    s.set.pupilTable[1] = pupil("Amy", "Adams", "G", 0);
    s.set.pupilTable[2] = pupil("Zoe", "Young", "G", 1);
    // Only slots 0 to 2 are saved; every other pupil slot stays as setUpPupilFiles left it.
    for (int slot = 0; slot < 3; ++slot) savePupilEntry(s, slot);
}

void ProgramFolder::writeCommentFile(int subject, int item) {
    AppState s;
    // Only the folder is set before saving, and each section and alternative of the item gets its
    // own text; for example subject 0, section 1, item 3, alternative 2 gives "X text s0 c1 i3
    // a2".
    s.files.folder = path();
    for (int sec = 0; sec < kSections; ++sec)
        for (int a = 0; a < kAlternatives; ++a)
            s.commentBank.setText(subject, sec, item, a,
                                  "X text s" + std::to_string(subject) + " c" + std::to_string(sec) + " i" +
                                      std::to_string(item) + " a" + std::to_string(a));
    saveCommentFile(s, item, subject);
}

PupilReports ProgramFolder::storedRecord(int slot) const {
    PupilReports record;
    // The record for a slot starts at slot times kReportRecordLength, so slot 1 starts at
    // kReportRecordLength. The slot is widened to 64 bits before the multiplication so that the
    // offset is worked out in 64-bit arithmetic.
    fileio::readAt(file("SENDATA/senchild"), static_cast<uint64_t>(slot) * kReportRecordLength, record.bytes);
    return record;
}

}  // namespace tallowby::test
