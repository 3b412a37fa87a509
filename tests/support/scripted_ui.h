#pragma once
// A UiPort for tests: answers questions and file choices from a script and
// records every message, so tests never block and can assert what was said.
#include <deque>
#include <string>
#include <vector>

#include "app/ui_port.h"

namespace tallowby::test {

class ScriptedUi : public UiPort {
public:
    struct Message { std::string text, title; MessageIcon icon; };

    std::deque<bool> answers;            // next askYesNo answers; No when empty
    std::deque<std::string> fileNames;   // next save/open file choices; cancel when empty
    std::deque<std::string> folders;     // next folder choices; quit when empty
    std::deque<AfterWriting> afterWriting;  // next choices after a report file is written; OK when empty
    std::vector<bool> openOffered;          // per "reports written" message: whether "Open" was offered
    std::vector<Message> messages;
    std::vector<std::string> questions;
    std::vector<std::string> proposedNames, initialFolders;
    std::vector<std::string> proposedTypes;  // "txt", "csv" or "pdf", one per save dialog
    std::vector<std::vector<std::string>> shownReports;
    bool pasteEnabled = false;
    bool dataShown = false;
    int gridDraws = 0;

    void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
        messages.push_back({text, title, icon});
    }
    bool askYesNo(const std::string& prompt, MessageIcon) override {
        questions.push_back(prompt);
        if (answers.empty()) return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::string chooseSaveFile(const std::string& proposedName, const std::string& initialFolder) override {
        return save(proposedName, initialFolder, "txt");
    }
    std::string chooseCsvFile(const std::string& proposedName, const std::string& initialFolder) override {
        return save(proposedName, initialFolder, "csv");
    }
    std::string choosePdfFile(const std::string& proposedName, const std::string& initialFolder) override {
        return save(proposedName, initialFolder, "pdf");
    }
    std::string chooseOpenFile() override { return next(fileNames); }
    std::string chooseFolder(const std::string&, const std::string&, const std::string&) override {
        return next(folders);
    }
    AfterWriting reportsWritten(const std::string& text, bool canOpen) override {
        showMessage(text, kProgramTitle, MessageIcon::Information);
        openOffered.push_back(canOpen);
        if (afterWriting.empty()) return AfterWriting::Close;
        const AfterWriting choice = afterWriting.front();
        afterWriting.pop_front();
        return choice;
    }
    std::string chooseOutputFolder(const std::string& initialFolder) override {
        initialFolders.push_back(initialFolder);
        return next(folders);
    }
    void showDataControls(bool on) override { dataShown = on; }
    void setPasteEnabled(bool enabled) override { pasteEnabled = enabled; }
    void drawGrid(bool) override { ++gridDraws; }
    void showReportLines(const std::vector<std::string>& lines) override { shownReports.push_back(lines); }

private:
    std::string save(const std::string& proposedName, const std::string& initialFolder, const char* type) {
        proposedNames.push_back(proposedName);
        initialFolders.push_back(initialFolder);
        proposedTypes.push_back(type);
        return next(fileNames);
    }
    static std::string next(std::deque<std::string>& q) {
        if (q.empty()) return {};
        std::string v = q.front();
        q.pop_front();
        return v;
    }
};

}  // namespace tallowby::test
