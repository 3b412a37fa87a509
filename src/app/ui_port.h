#pragma once
// The core's two interfaces to the user interface: UserDialogs for messages,
// questions and file choices (Qt's in the window, a script in tests, the
// command line in the batch tool), and ViewUpdates for the notifications that
// make the window redraw. All strings are Windows-1252 bytes.
#include <string>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

enum class MessageIcon { None, Error, Stop, Information };

inline constexpr const char* kProgramTitle = "Tallowby";
inline constexpr const char* kQuestionTitle = "Message from Tallowby";

// What the teacher chose in the message that a report file was written.
enum class AfterWriting { Close, Open, ShowFolder };
inline constexpr const char* kOpenCaption = "Open";
inline constexpr const char* kShowInFolderCaption = "Show in folder";

// Messages, questions and file choices: what the core asks of the user.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A message box with an OK button.
    virtual void showMessage(const std::string& text, const std::string& title, MessageIcon icon) = 0;
    // A Yes/No box titled "Message from Tallowby", No the default; true for Yes.
    virtual bool askYesNo(const std::string& prompt, MessageIcon icon) = 0;
    // Save dialog: text and CSV types, default extension "txt"; "" when cancelled.
    virtual std::string chooseSaveFile(const std::string& proposedName, const std::string& initialFolder) = 0;
    // Open dialog with the same types; "" when cancelled.
    virtual std::string chooseOpenFile() = 0;
    // Save dialog for a CSV file: the same types, CSV first, default extension
    // "csv"; "" when cancelled.
    virtual std::string chooseCsvFile(const std::string& proposedName, const std::string& initialFolder) {
        return chooseSaveFile(proposedName, initialFolder);
    }
    // Save dialog for a PDF file (type "PDF files (*.pdf)"); "" when cancelled.
    virtual std::string choosePdfFile(const std::string& proposedName, const std::string& initialFolder) {
        return chooseSaveFile(proposedName, initialFolder);
    }
    // Save dialog for an OpenDocument text (type "OpenDocument Text (*.odt)"); "" when cancelled.
    virtual std::string chooseOdtFile(const std::string& proposedName, const std::string& initialFolder) {
        return chooseSaveFile(proposedName, initialFolder);
    }
    // The message that reports were written, with "Open" (when canOpen) and
    // "Show in folder" beside OK; where no such buttons can be, a message.
    virtual AfterWriting reportsWritten(const std::string& text, bool canOpen) {
        (void)canOpen;
        showMessage(text, kProgramTitle, MessageIcon::Information);
        return AfterWriting::Close;
    }
    // A folder for one file per pupil, starting in initialFolder; "" when cancelled.
    virtual std::string chooseOutputFolder(const std::string& initialFolder) {
        (void)initialFolder;
        return chooseFolder("Folder for the Reports", "OK", "Choose the folder for the reports:");
    }
    // Folder chooser (FolderDialog): "" when the user quits.
    virtual std::string chooseFolder(const std::string& caption, const std::string& confirmText,
                                     const std::string& frameText) = 0;
};

// "This changed, redraw": the core has already updated AppState and MainLists.
// The main window implements these; elsewhere they do nothing.
class ViewUpdates {
public:
    virtual ~ViewUpdates() = default;

    virtual void setBusy(bool /*busy*/) {}
    virtual void showDataControls(bool /*on*/) {}
    virtual void setPasteEnabled(bool /*enabled*/) {}
    virtual void headingsChanged() {}
    virtual void classListChanged() {}
    virtual void pupilListChanged() {}
    virtual void reportListChanged() {}
    virtual void drawGrid(bool /*empty*/) {}
    virtual void showReportLines(const std::vector<std::string>& /*lines*/) {}
};

// Both parts in one object, for the batch tool and the tests' scripted double.
class UiPort : public UserDialogs, public ViewUpdates {};

inline void AppState::attach(UiPort& port) { attach(port, port); }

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
