#pragma once
// Everything the core asks of the user interface. The GUI implements it with
// Qt; tests use ScriptedUi (tests/support) which answers from a script; the
// batch tool answers from its command line. All strings are Windows-1252 bytes.
#include <string>
#include <vector>

namespace tallowby {

enum class MessageIcon { None, Error, Stop, Information };

inline constexpr const char* kProgramTitle = "Tallowby";
inline constexpr const char* kQuestionTitle = "Message from Tallowby";

class UiPort {
public:
    virtual ~UiPort() = default;

    // A message box with an OK button.
    virtual void showMessage(const std::string& text, const std::string& title, MessageIcon icon) = 0;
    // A Yes/No box titled "Message from Tallowby", No the default; true for Yes.
    virtual bool askYesNo(const std::string& prompt, MessageIcon icon) = 0;
    // Save dialog: text and CSV types, default extension "txt"; "" when cancelled.
    virtual std::string chooseSaveFile(const std::string& proposedName, const std::string& initialFolder) = 0;
    // Open dialog with the same types; "" when cancelled.
    virtual std::string chooseOpenFile() = 0;
    // Save dialog for a PDF file (type "PDF files (*.pdf)"); "" when cancelled.
    virtual std::string choosePdfFile(const std::string& proposedName, const std::string& initialFolder) {
        return chooseSaveFile(proposedName, initialFolder);
    }
    // Folder chooser (convform): "" when the user quits.
    virtual std::string chooseFolder(const std::string& caption, const std::string& confirmText,
                                     const std::string& frameText) = 0;

    // Main window hooks; the core has already updated AppState and MainLists.
    virtual void setBusy(bool /*busy*/) {}
    virtual void showDataControls(bool /*puton*/) {}  // mainicons
    virtual void setPasteEnabled(bool /*enabled*/) {}
    virtual void headingsChanged() {}                 // subheads
    virtual void classListChanged() {}                // senclud
    virtual void pupilListChanged() {}                // senpupud
    virtual void reportListChanged() {}               // senrepud
    virtual void drawGrid(bool /*empty*/) {}          // newsub
    virtual void showReportLines(const std::vector<std::string>& /*lines*/) {}  // senscreenrep
};

// Answers every question with the safe choice and every dialog with cancel.
class NullUi : public UiPort {
public:
    void showMessage(const std::string&, const std::string&, MessageIcon) override {}
    bool askYesNo(const std::string&, MessageIcon) override { return false; }
    std::string chooseSaveFile(const std::string&, const std::string&) override { return {}; }
    std::string chooseOpenFile() override { return {}; }
    std::string chooseFolder(const std::string&, const std::string&, const std::string&) override { return {}; }
};

}  // namespace tallowby
