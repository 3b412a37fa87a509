/*
 * Keeps one spelling checker for each top-level window, which of() finds or makes as a direct
 * child of that window, and answers text boxes in QString terms. The Speller is built on the first
 * question. If the word list cannot be read, the teacher is told and a Speller with a word list
 * made only from its path is used. Adding a word emits wordListChanged only once the file has been
 * saved.
 */
#include "ui/aids/spelling_service.h"

#include <QWidget>

#include "aids/program_speller.h"
#include "aids/pupil_names.h"
#include "app/ui_port.h"
#include "store/file_io.h"
#include "ui/aids/text_positions.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

void showError(AppState& s, const std::string& text) {
    if (s.ui) s.ui->showMessage(text, kProgramTitle, MessageIcon::Error);
}

}  // namespace

SpellingService::SpellingService(AppState& s, QObject* parent) : QObject(parent), s_(s) {
    setObjectName(QStringLiteral("spellingService"));
}

SpellingService& SpellingService::of(QWidget* widget, AppState& s) {
    QWidget* root = widget;
    while (root->parentWidget()) root = root->parentWidget();
    if (auto* service = root->findChild<SpellingService*>(QString(), Qt::FindDirectChildrenOnly)) return *service;
    // A service is made once per window, and the window owns it as its Qt parent.
    return *new SpellingService(s, root);
}

Speller& SpellingService::speller() {
    if (!speller_) {
        try {
            speller_.emplace(programSpeller(s_));
        } catch (const IoError& error) {
            showError(s_, "The word list " + wordListPath(s_.files.settingsFolder()) + " could not be read: " +
                              error.description);
            // The fallback keeps the British dictionary and the pupil-name check, with a word list
            // built from the path alone.
            speller_.emplace(Dictionary::british(), WordList(wordListPath(s_.files.settingsFolder())),
                             [this](std::string_view word) { return isPupilNameWord(s_, word); });
        }
    }
    return *speller_;
}

std::vector<WordSpan> SpellingService::unknownWords(const QString& text) {
    // Blank text returns before speller() is called, so the dictionary is never read for an empty
    // block.
    if (text.trimmed().isEmpty()) return {};  // no need to read the dictionary yet
    const TextPositions positions(text);
    std::vector<WordSpan> unknown = speller().unknownWords(positions.utf8());
    for (WordSpan& word : unknown) {
        // Byte spans become box positions. In "ł xyz", the word "xyz" is bytes 3 to 6,
        // positionOfByte gives 2 and 5, and the span becomes {2, 3}.
        const int start = positions.positionOfByte(word.start);
        const int end = positions.positionOfByte(word.start + word.length);
        word = WordSpan{static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)};
    }
    return unknown;
}

bool SpellingService::isUnknown(const QString& word) { return !speller().knows(TextPositions(word).utf8()); }

QStringList SpellingService::suggestions(const QString& word) {
    QStringList out;
    for (const std::string& suggestion : speller().suggestions(fromQt(word))) out << toQt(suggestion);
    return out;
}

void SpellingService::addToWordList(const QString& word) {
    WordList& list = speller().wordList();
    try {
        list.add(fromQt(word));
    } catch (const IoError& error) {
        showError(s_, "The word list " + list.path() + " could not be saved: " + error.description);
        // On failure no signal goes out, so nothing is redrawn and the word stays underlined.
        return;
    }
    emit wordListChanged();
}

QString SpellingService::unavailableReason() {
    return Dictionary::british() ? QString() : toQt(missingDictionaryMessage());
}

}  // namespace tallowby::ui
