#include "overview/CharacterSource.h"

#include "toolkit/QtText.h"

#include <QClipboard>
#include <QGuiApplication>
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
    document_ = document;
    if (document) {
        documentChange_ = connect(document, &QTextDocument::contentsChange, this,
                                  &CharacterSource::readDocumentChange);
        // A closed collection window goes, and its text with it; the clipboard holds it now.
        documentGone_ = connect(document, &QObject::destroyed, this, [this] { follow(nullptr); });
        const int characters = document->characterCount();
        readDocumentChange(0, 0, characters);
    } else {
        clipboardChange_ = connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
                                   &CharacterSource::readClipboard);
        readClipboard();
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

void CharacterSource::readClipboard() {
    replace(0, set_.lineCount(), textLines(u16view(QGuiApplication::clipboard()->text())));
}

void CharacterSource::replace(int first, int removed, const std::vector<std::u16string>& lines) {
    const CharacterSet::Change change = set_.replaceLines(first, removed, lines, chosenFormat_());
    emit changed(change.firstGlyph, change.repeatsChanged);
}

} // namespace glyphor
