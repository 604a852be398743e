#include "overview/CharacterSource.h"

#include "clipboard/SystemClipboard.h"
#include "toolkit/QtText.h"
#include "toolkit/WrittenLines.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace glyphor {

CharacterSource::CharacterSource(OutputFormat chosen, QObject* parent)
    : QObject(parent), set_(chosen) {}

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
    std::vector<TextLine> lines;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        lines.push_back({std::u16string(u16view(block.text())), writtenForm(block)});
        if (block == end)
            break;
    }
    const int newLines = static_cast<int>(lines.size());
    const int removed = newLines + set_.lineCount() - document_->blockCount();
    report(set_.replaceLines(first.blockNumber(), removed, lines));
}

// Text on the clipboard is plain text, with no marks: it reads in the chosen form. The same
// text comes again when another window reads it too.
void CharacterSource::showClipboardText(const QString& text) {
    if (!clipboardSilent_ && shownClipboardText_ && *shownClipboardText_ == text)
        return;
    clipboardSilent_ = false;
    shownClipboardText_ = text;
    report(set_.replaceLines(0, set_.lineCount(), textLines(u16view(text))));
}

void CharacterSource::showClipboardSilent() {
    clipboardSilent_ = true;
    shownClipboardText_.reset();
    report(set_.replaceLines(0, set_.lineCount(), std::vector<std::u16string>{}));
}

void CharacterSource::readAgainAs(OutputFormat chosen) {
    report(set_.readAgainAs(chosen));
}

void CharacterSource::report(const CharacterSet::Change& change) {
    emit changed(change.firstGlyph, change.repeatsChanged);
}

} // namespace glyphor
