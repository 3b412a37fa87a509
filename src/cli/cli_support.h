#pragma once
// Helpers shared by the batch tool's commands: the UiPort that answers from the
// command line, option parsing and writing output bytes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/printing/output_encoding.h"
#include "app/ui_port.h"
#include "cli/cli.h"

namespace tallowby::cli {

// Answers the program's questions from the command line: Yes only with --yes;
// the folder chooser yields the folder given; messages are kept for printing.
class CliUi : public NullUi {
public:
    bool yes = false;
    std::string folder;
    std::vector<std::string> messages;
    std::vector<std::string> questions;

    void showMessage(const std::string& text, const std::string&, MessageIcon) override { messages.push_back(text); }
    bool askYesNo(const std::string& prompt, MessageIcon) override {
        questions.push_back(prompt);
        return yes;
    }
    std::string chooseFolder(const std::string&, const std::string&, const std::string&) override { return folder; }
};

// Options of one command: "--name value" pairs and bare flags.
class Options {
public:
    // valued: options that take a value; flags: options that take none.
    Options(const std::vector<std::string>& args, const std::vector<std::string>& valued,
            const std::vector<std::string>& flags, std::size_t positionals = 0);
    std::optional<std::string> value(const std::string& name) const;
    bool flag(const std::string& name) const;
    const std::vector<std::string>& positionals() const { return positionals_; }

private:
    std::vector<std::pair<std::string, std::string>> values_;
    std::vector<std::string> flags_;
    std::vector<std::string> positionals_;
};

// --encoding utf-8 (the default) or windows-1252; UsageError otherwise.
OutputEncoding encodingOption(const Options& options);
// What the batch tool says when the chosen encoding cannot write a text.
std::string unwritableTextMessage(const UnwritableTextError& error);

// A whole number in [low, high]; UsageError naming the option otherwise.
int numberOption(const std::string& name, const std::string& text, int low, int high);

// The folder of --set resolved on disc ("sendata" matches "SENDATA");
// FatalError with the program's message when its name is not SENDATA.
std::string resolveSetFolder(const std::string& folder);

// FatalError saying so when the program folder has no SENTEXT: a command
// that uses the comment texts would otherwise print "." for every comment.
void requireCommentFolder(const AppState& s);

// A stored text as one field of a TAB-separated line: TAB, CR and LF become spaces.
std::string asField(std::string text);

// A piece of output to standard output, written straight through in one
// block; a failed write ends with the program's message.
void writeStandardOutput(std::string_view piece);
// Bytes to standard output, or safely replacing FILE; a failed write ends
// with the program's save-error message.
void writeOutput(AppState& s, const std::optional<std::string>& file, const std::string& bytes);

// A message of the program on standard error, each of its lines led by "tallowby-cli: ".
void printMessage(const std::string& text);

// The command line's UiPort, made on first use and set as the state's ui.
CliUi& uiOf(CliContext& ctx);

// The checkSetFiles message of the open set: as the window says it when the
// set is sound; otherwise a message naming the set's folder ("tallowby-cli:
// DIR: Incorrect data - Pupils: 30 Classes: 10", or "no pupil files yet: run
// setup" when none of its files is there).
std::string setCheckMessage(CliContext& ctx);

// The pupils a command works on: the one of --pupil SLOT, or every pupil of
// --class N in the order of the main window's pupil list. Exactly one of the
// two must be given (UsageError naming command otherwise). Opens the program;
// nullopt after printing why when the set or the choice is unusable.
std::optional<std::vector<int>> chosenPupils(CliContext& ctx, const Options& options, const std::string& command);

}  // namespace tallowby::cli
