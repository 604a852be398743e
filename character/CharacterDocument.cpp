#include "character/CharacterDocument.h"

#include "character/CharacterSteps.h"
#include "set/LineLink.h"
#include "set/SetModel.h"

#include <memory>
#include <utility>

namespace glyphor {

namespace {

// Pushes a step that changes something; one that changes nothing is done without being
// recorded, so it still writes the code line but an undo always visibly undoes something, and
// the steps that could be redone stay.
template <typename Step> void record(QUndoStack& history, std::unique_ptr<Step> step) {
    if (step->changesNothing())
        step->redo();
    else
        history.push(step.release()); // the history owns it and does it
}

} // namespace

CharacterDocument::CharacterDocument(SetModel& set, QObject* parent)
    : QObject(parent), set_(set) {}

std::u16string CharacterDocument::codeLine() const {
    return glyphor::codeLine(character_.name, character_.segments, character_.format);
}

void CharacterDocument::highlight(int segment) {
    if (segment == highlighted_)
        return; // nothing to repaint
    const int left = highlighted_;
    highlighted_ = segment;
    emit highlightMoved(left, segment);
}

void CharacterDocument::setName(std::u16string name) {
    character_.name = std::move(name);
    emit codeLineWritten();
}

void CharacterDocument::setFormat(OutputFormat format) {
    character_.format = format;
    emit codeLineWritten();
}

void CharacterDocument::press() {
    if (highlighted_ != noSegment)
        changeSegments(withToggled(segments(), highlighted_));
    else
        showCodeLineAgain();
}

void CharacterDocument::pressSegment(int segment) {
    highlight(segment);
    press();
}

void CharacterDocument::changeSegments(CodeBytes after) {
    record(history_, std::make_unique<SegmentsStep>(*this, after));
}

void CharacterDocument::changeCharacter(const Character& after) {
    take(after, nullptr);
}

void CharacterDocument::openFromLine(const Character& after, int line) {
    take(after, set_.linkLine(line));
}

void CharacterDocument::take(const Character& after, std::shared_ptr<LineLink> link) {
    record(history_, std::make_unique<CharacterStep>(*this, set_.editorLink(), after,
                                                     std::move(link)));
}

void CharacterDocument::setSegments(CodeBytes segments) {
    lightExactly(segments);
    emit codeLineWritten();
}

// The segments first, as a press shows them, then the label, then one code line for both.
void CharacterDocument::setCharacter(const Character& character, std::shared_ptr<LineLink> link) {
    set_.setEditorLink(std::move(link));
    lightExactly(character.segments);
    character_.name = character.name;
    character_.format = character.format;
    emit nameAndFormChanged();
    emit codeLineWritten();
}

void CharacterDocument::lightExactly(CodeBytes segments) {
    const CodeBytes before = character_.segments;
    character_.segments = segments;
    for (int i = 0; i < segmentCount; ++i) {
        if (isLitIn(before, i) != isLitIn(segments, i))
            emit litChanged(i);
    }
}

} // namespace glyphor

#include "moc_CharacterDocument.cpp"
