#pragma once
// The UiPort the core talks to while the main window is up: messages,
// questions and file choices go to `dialogs` (Qt's, or a script in tests);
// the main-window hooks go to the window (and to `dialogs` too, so that a
// scripted port still sees them).
#include "app/ui_port.h"

namespace tallowby::ui {

class MainWindow;

class WindowPort : public UiPort {
public:
    WindowPort(UiPort& dialogs, MainWindow& window) : dialogs_(dialogs), window_(window) {}
    UiPort& dialogs() { return dialogs_; }

    void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
        dialogs_.showMessage(text, title, icon);
    }
    bool askYesNo(const std::string& prompt, MessageIcon icon) override { return dialogs_.askYesNo(prompt, icon); }
    std::string chooseSaveFile(const std::string& proposedName, const std::string& initialFolder) override {
        return dialogs_.chooseSaveFile(proposedName, initialFolder);
    }
    std::string chooseOpenFile() override { return dialogs_.chooseOpenFile(); }
    std::string choosePdfFile(const std::string& proposedName, const std::string& initialFolder) override {
        return dialogs_.choosePdfFile(proposedName, initialFolder);
    }
    std::string chooseFolder(const std::string& caption, const std::string& confirmText,
                             const std::string& frameText) override {
        return dialogs_.chooseFolder(caption, confirmText, frameText);
    }

    void setBusy(bool busy) override { dialogs_.setBusy(busy); }
    void showDataControls(bool puton) override;
    void setPasteEnabled(bool enabled) override;
    void headingsChanged() override;
    void classListChanged() override;
    void pupilListChanged() override;
    void reportListChanged() override;
    void drawGrid(bool empty) override;
    void showReportLines(const std::vector<std::string>& lines) override;

private:
    UiPort& dialogs_;
    MainWindow& window_;
};

}  // namespace tallowby::ui
