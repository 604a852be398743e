#include "overview/CharacterSource.h"

#include "toolkit/QtText.h"
#include "toolkit/WrittenLines.h"

#include <QClipboard>
#include <QGuiApplication>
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

// Text on the clipboard is plain text, with no marks: it reads in the chosen form.
void CharacterSource::readClipboard() {
    report(set_.replaceLines(0, set_.lineCount(),
                             textLines(u16view(QGuiApplication::clipboard()->text()))));
}

void CharacterSource::readAgainAs(OutputFormat chosen) {
    report(set_.readAgainAs(chosen));
}

void CharacterSource::report(const CharacterSet::Change& change) {
    emit changed(change.firstGlyph, change.repeatsChanged);
}

} // namespace glyphor
