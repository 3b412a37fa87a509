#pragma once
// A program folder for the window's tests, in a temporary directory: the two
// shared files, the comment bank folder and, when asked, a small pupil set of
// two classes (Oak: Amy Adams in slot 1, Tom Brown in slot 0; Ash: Zoe Young).
#include <QTemporaryDir>
#include <string>

#include "app/app_state.h"

namespace tallowby::test {

class ProgramFolder {
public:
    ProgramFolder();
    std::string path() const { return dir_.path().toStdString(); }
    std::string file(const std::string& relative) const { return path() + "/" + relative; }

    void writeTestNames();
    void writeHeadings();
    void writePupilSet();
    // The usual start of a window test: both shared files and the small set.
    void writeSharedFilesAndSet() {
        writeTestNames();
        writeHeadings();
        writePupilSet();
    }
    // The texts "Subject s section c item i alternative a" of one item's file.
    void writeCommentFile(int subject, int item);
    // Pupil slot's report record as the main set's report store holds it now.
    PupilReports storedRecord(int slot) const;

    static HeadingsRecord headings();

private:
    QTemporaryDir dir_;
};

}  // namespace tallowby::test
