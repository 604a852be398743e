#include "workbench/Workbench.h"

#include "clipboard/SystemClipboard.h"
#include "model/CTable.h"
#include "model/CodeLine.h"
#include "model/MissingNames.h"
#include "set/CrLfText.h"
#include "set/LineLink.h"
#include "toolkit/QtText.h"

#include <QStringList>
#include <QTextDocument>

namespace glyphor {

Workbench::Workbench(SystemClipboard& clipboard, QObject* parent)
    : QObject(parent), document_(set_), clipboard_(clipboard) {
    // The name typed, the line moved, come or gone, or its name edited in the collection.
    connect(&document_, &CharacterDocument::codeLineWritten, this, &Workbench::goOnChanged);
    connect(&set_, &SetModel::editorLineChanged, this, &Workbench::goOnChanged);
    connect(&set_, &SetModel::glyphsChanged, this, &Workbench::goOnChanged);
    // A step brings a form: a paste, an opened glyph, an undo or a redo.
    connect(&document_, &CharacterDocument::nameAndFormChanged, this,
            &Workbench::writingFormChanged);
}

// Nobody hears the set close its text as the workbench goes.
Workbench::~Workbench() {
    set_.disconnect();
}

// The document first: the lines the set reads anew are counted against the form chosen, so the
// views never show a count of the form before.
void Workbench::chooseForm(OutputFormat form) {
    document_.setFormat(form);
    set_.chooseBase(form);
    emit writingFormChanged();
}

int Workbench::linesInOtherForm() const {
    const CharacterSet& glyphs = set_.glyphs();
    return glyphs.glyphCount() - glyphs.glyphsIn(document_.format());
}

// The pasted line brings its name and form along, and the code line is then written anew in
// Glyphor's own form of it.
void Workbench::paste(const std::optional<Character>& line) {
    if (line)
        document_.changeCharacter(*line);
    else
        document_.showCodeLineAgain();
}

// Opening a character of the overview is the same step as pasting its line, with its link.
void Workbench::openCharacter(const Character& character, int line) {
    if (line >= 0)
        document_.openFromLine(character, line);
    else
        document_.changeCharacter(character);
}

void Workbench::openCollection() {
    if (!set_.text())
        set_.openText();
}

void Workbench::gather(const QString& codeLine) {
    openCollection();
    set_.appendLine(codeLine, document_.format());
}

void Workbench::goOn(const QString& codeLine) {
    if (goesOnByReplacing())
        replaceAndGoOn(codeLine);
    else
        gatherAndGoOn(codeLine);
}

// A character opened from a line and named anew is a new character made from it: going on
// gathers it and leaves its source line as it was.
bool Workbench::goesOnByReplacing() const {
    const int line = set_.editorLine();
    const int glyph = line >= 0 ? set_.glyphs().glyphOfLine(line) : -1;
    return glyph >= 0 && set_.glyphs().glyph(glyph).name == document_.name();
}

// One step of the history: its undo brings the character, its name and link.
void Workbench::gatherAndGoOn(const QString& codeLine) {
    gather(codeLine);
    const std::u16string next = proposedNextName(
        document_.name(), [this](std::u16string_view name) { return set_.collectionHasNamed(name); });
    document_.changeCharacter({.name = next, .format = document_.format(), .segments = {}});
    emit nextNameProposed();
}

// The code line goes over the linked line as the sheet button would append it, marked with its
// form, as one edit of the collection: its undo brings the old line back.
void Workbench::replaceLine(const QString& codeLine) {
    if (const std::shared_ptr<LineLink>& link = set_.editorLink())
        set_.replaceLine(*link, codeLine, document_.format());
}

void Workbench::replaceAndGoOn(const QString& codeLine) {
    const int line = set_.editorLine();
    replaceLine(codeLine);
    const CharacterSet& glyphs = set_.glyphs();
    const int next = glyphs.firstGlyphAfter(line);
    if (next >= 0)
        document_.openFromLine(glyphs.glyph(next), glyphs.lineOfGlyph(next));
}

// Every printable ASCII character the collection has no line for yet, in Glyphor's own design,
// after the user's lines: one edit of the collection.
void Workbench::completeReadySet() {
    openCollection();
    const OutputFormat form = document_.format();
    QStringList lines;
    for (const Character& character : readyCharactersMissing(
             [this](std::u16string_view name) { return set_.collectionHasNamed(name); }, form))
        lines << toQString(glyphor::codeLine(character.name, character.segments, form));
    set_.appendLines(lines, form);
}

void Workbench::rewriteAll() {
    set_.rewriteAll(document_.format());
}

void Workbench::copyCodeLine(const QString& codeLine) {
    clipboard_.setText(codeLine);
}

void Workbench::copyCTable() {
    if (set_.text())
        clipboard_.setText(QString::fromStdString(cTable(set_.glyphs())));
}

bool Workbench::canPropose() {
    const std::optional<char32_t> character = onlyCodePoint(document_.name());
    return character && proposals_.canPropose(*character);
}

// The name, the form and the link to a line stay: only the segments change.
void Workbench::propose() {
    const std::optional<char32_t> character = onlyCodePoint(document_.name());
    if (!character)
        return;
    if (const std::optional<CodeBytes> proposal = proposals_.proposal(*character))
        document_.changeSegments(*proposal);
}

void Workbench::closeCollection() {
    const QTextDocument* text = set_.text();
    if (!text)
        return;
    if (text->isModified())
        clipboard_.setText(textWithCrLf(*text));
    set_.closeText();
}

void Workbench::end() {
    closeCollection();
}

} // namespace glyphor

#include "moc_Workbench.cpp"
