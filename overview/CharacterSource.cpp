#include "overview/CharacterSource.h"

#include "clipboard/SystemClipboard.h"
#include "toolkit/QtText.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace glyphor {

CharacterSource::CharacterSource(std::function<OutputFormat()> chosenFormat, QObject* parent)
    : QObject(parent), chosenFormat_(std::move(chosenFormat)) {}

void CharacterSource::follow(QTextDocument* document) {
    disconnect(documentChange_);
    disconnect(documentGone_);
    disconnect(clipboardChange_);
    disconnect(clipboardText_);
    disconnect(clipboardUnknown_);
    clipboardSilent_ = false;
    shownClipboardText_.reset();
    document_ = document;
    if (document) {
        documentChange_ = connect(document, &QTextDocument::contentsChange, this,
                                  &CharacterSource::readDocumentChange);
        // A closed collection window goes, and its text with it; the clipboard holds it now.
        documentGone_ = connect(document, &QObject::destroyed, this, [this] { follow(nullptr); });
        const int characters = document->characterCount();
        readDocumentChange(0, 0, characters);
    } else {
        SystemClipboard& clipboard = SystemClipboard::instance();
        clipboardChange_ = connect(&clipboard, &SystemClipboard::changed, this,
                                   [&clipboard] { clipboard.readText(); });
        clipboardText_ = connect(&clipboard, &SystemClipboard::textRead, this,
                                 &CharacterSource::showClipboardText);
        clipboardUnknown_ = connect(&clipboard, &SystemClipboard::textUnknown, this,
                                    &CharacterSource::showClipboardSilent);
        clipboard.readText();
    }
}

// The blocks the change reaches after it are read again; they stand in for as many blocks as
// there were before, which the change in the block count tells.
void CharacterSource::readDocumentChange(int position, int, int added) {
    const int last = document_->characterCount() - 1;
    const QTextBlock first = document_->findBlock(std::clamp(position, 0, last));
    const QTextBlock end = document_->findBlock(std::clamp(position + added, 0, last));
    std::vector<std::u16string> lines;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        lines.emplace_back(u16view(block.text()));
        if (block == end)
            break;
    }
    const int newLines = static_cast<int>(lines.size());
    const int removed = newLines + set_.lineCount() - document_->blockCount();
    replace(first.blockNumber(), removed, lines);
}

// The same text comes again when another window reads it too.
void CharacterSource::showClipboardText(const QString& text) {
    if (!clipboardSilent_ && shownClipboardText_ && *shownClipboardText_ == text)
        return;
    clipboardSilent_ = false;
    shownClipboardText_ = text;
    replace(0, set_.lineCount(), textLines(u16view(text)));
}

void CharacterSource::showClipboardSilent() {
    clipboardSilent_ = true;
    shownClipboardText_.reset();
    replace(0, set_.lineCount(), {});
}

void CharacterSource::replace(int first, int removed, const std::vector<std::u16string>& lines) {
    const CharacterSet::Change change = set_.replaceLines(first, removed, lines, chosenFormat_());
    emit changed(change.firstGlyph, change.repeatsChanged);
}

} // namespace glyphor
