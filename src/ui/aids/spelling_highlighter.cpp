/*
 * Underlines, in a QPlainTextEdit, the words its window's SpellingService does not know, and
 * builds the spelling context menu for that box. attachSpelling connects a highlighter, which asks
 * the service for unknown spans one block at a time, to a menu handler that builds the menu
 * through spellingMenu. Offsets pass between the box's UTF-16 positions and the checker's UTF-8
 * bytes through TextPositions. When the service's word list changes, each attached highlighter
 * redraws its box.
 */
#include "ui/aids/spelling_highlighter.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

#include "aids/text_words.h"
#include "ui/aids/spelling_service.h"
#include "ui/aids/text_positions.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

// A red spell-check underline. highlightBlock builds it once and keeps it in a function-local
// static.
QTextCharFormat unknownWordFormat() {
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

// The word under pos, selected in a cursor; a cursor without selection when
// there is none.
QTextCursor wordUnder(QPlainTextEdit* edit, const QPoint& pos) {
    // The document position is made relative to its block because TextPositions is built from the
    // block's text alone. It becomes a byte offset for wordAt, and the word's byte bounds become
    // box positions again.
    QTextCursor cursor = edit->cursorForPosition(pos);
    const QTextBlock block = cursor.block();
    const int inBlock = cursor.position() - block.position();
    const TextPositions positions(block.text());
    const auto word = wordAt(positions.utf8(), positions.byteOfPosition(inBlock));
    cursor.clearSelection();
    // With no word at the point, the cursor comes back without a selection, which spellingMenu
    // treats as nothing to offer.
    if (!word) return cursor;
    cursor.setPosition(block.position() + positions.positionOfByte(word->start));
    cursor.setPosition(block.position() + positions.positionOfByte(word->start + word->length), QTextCursor::KeepAnchor);
    return cursor;
}

}  // namespace

SpellingHighlighter::SpellingHighlighter(QPlainTextEdit* edit, SpellingService& service)
    : QSyntaxHighlighter(edit->document()), edit_(edit), service_(service) {
    connect(&service_, &SpellingService::wordListChanged, this, &SpellingHighlighter::rehighlightQuietly);
}

void SpellingHighlighter::highlightBlock(const QString& text) {
    static const QTextCharFormat format = unknownWordFormat();
    // The spans are already QString positions within this block, which is what setFormat takes.
    for (const WordSpan& word : service_.unknownWords(text))
        setFormat(static_cast<int>(word.start), static_cast<int>(word.length), format);
}

// Underlining is no alteration of the text: the box's change signal stays quiet.
void SpellingHighlighter::rehighlightQuietly() {
    const QSignalBlocker block(edit_);
    rehighlight();
}

void attachSpelling(QPlainTextEdit* edit, AppState& s) {
    SpellingService& service = SpellingService::of(edit, s);
    new SpellingHighlighter(edit, service);
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [edit, &s](const QPoint& pos) {
        QMenu* menu = spellingMenu(edit, pos, s);
        // exec blocks until the menu closes, so it can be deleted right after.
        menu->exec(edit->viewport()->mapToGlobal(pos));
        delete menu;
    });
}

QMenu* spellingMenu(QPlainTextEdit* edit, const QPoint& pos, AppState& s) {
    SpellingService& service = SpellingService::of(edit, s);
    QMenu* menu = edit->createStandardContextMenu(edit->viewport()->mapToGlobal(pos));
    // New entries go above the first standard entry. With no entries, the null pointer makes
    // insertAction append them.
    QAction* first = menu->actions().value(0);
    const QString reason = service.unavailableReason();
    if (!reason.isEmpty()) {
        QAction* note = new QAction(QStringLiteral("Spelling is not checked: the dictionary is missing"), menu);
        note->setEnabled(false);
        note->setToolTip(reason);
        menu->insertAction(first, note);
        menu->insertSeparator(first);
        return menu;
    }
    const QTextCursor word = wordUnder(edit, pos);
    // A known word, or no word at the point, leaves only the standard entries.
    if (!word.hasSelection() || !service.isUnknown(word.selectedText())) return menu;
    // Corrections appear only in editable boxes, but "Add to word list" stays available in
    // read-only ones.
    if (!edit->isReadOnly()) {
        const QStringList corrections = service.suggestions(word.selectedText());
        for (const QString& correction : corrections) {
            QAction* use = new QAction(correction, menu);
            // The lambda holds its own copy of the cursor, whose selection still spans the word
            // when the entry is chosen.
            QObject::connect(use, &QAction::triggered, edit, [edit, word, correction] {
                QTextCursor replace = word;
                replace.insertText(correction);  // as if typed: the dialog sees the alteration
                edit->setTextCursor(replace);
            });
            menu->insertAction(first, use);
        }
        if (corrections.isEmpty()) {
            QAction* none = new QAction(QStringLiteral("(no suggestions)"), menu);
            none->setEnabled(false);
            menu->insertAction(first, none);
        }
    }
    QAction* add = new QAction(QString::fromLatin1(kAddToWordList), menu);
    const QString text = word.selectedText();
    // The word is copied now, and the service is the connection's context object.
    QObject::connect(add, &QAction::triggered, &service, [&service, text] { service.addToWordList(text); });
    menu->insertAction(first, add);
    menu->insertSeparator(first);
    return menu;
}

}  // namespace tallowby::ui
