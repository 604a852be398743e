#pragma once

#include "tests/reliability/Action.h"
#include "tests/reliability/ObservedState.h"
#include "tests/reliability/ReferenceCollection.h"
#include "tests/reliability/ReferenceEditor.h"
#include "tests/reliability/ReferenceLayout.h"
#include "tests/reliability/ReferenceOverview.h"

#include <QPoint>
#include <QString>

#include <map>
#include <optional>
#include <set>

namespace reliability {

// The segments "Vorschlag aus der Schrift" lit for each name, as the program first proposed them.
using ProposalBook = std::map<QString, ReferenceEditor::Segments>;

// The reference model of the whole program: the editor, the collection window and its lines,
// the overview, the info window, the clipboard, and how often the program has ended (its last
// window closed).
//
// While the modal info window is open the editor takes no input: pointer, keys and menu clicks
// meant for it change nothing. The collection window and the overview are then left alone by the
// sequences (they are no owners of the info window, and whether they take input then is not
// designed).
class ReferenceProgram {
public:
    ReferenceProgram(const ReferenceLayout& layout, const QString& clipboard);

    // Whether the action is possible now and its outcome defined: it targets a window that is
    // open, points at no pixel where the toolkit's rounding decides, an edit of the character
    // box really changes its text, and the program's own choices do not decide what follows.
    bool accepts(const Action& action) const;

    // Applies an accepted action.
    void apply(const Action& action);

    // The program has ended; the next run starts with a fresh editor.
    bool ended() const { return ended_; }
    void startAgain();

    ObservedState observed() const;

    bool editorOpen() const { return editorOpen_; }
    bool collectionOpen() const { return collection_.has_value(); }
    bool infoOpen() const { return infoOpen_; }
    bool overviewOpen() const { return overview_.isOpen(); }
    const ReferenceEditor& editor() const { return editor_; }
    // The collection's lines; empty while it is closed.
    int collectionLines() const;
    QString collectionText() const { return collection_ ? collection_->text() : QString(); }
    const ReferenceLayout& layout() const { return layout_; }
    const QString& clipboard() const { return clipboard_; }
    // The overview's glyphs as they would be now, and its focused glyph (-1 for none, nothing
    // while the model does not know).
    std::vector<ReferenceGlyph> glyphs() const;
    std::optional<int> focusedGlyph() const;
    // The collection line the editor is linked to, while it exists.
    std::optional<int> linkedLine() const;
    // Whether Ctrl+Enter writes the character back over its line ("Ersetzen und weiter") rather
    // than gathering it ("Sammeln und weiter").
    bool goesOnByReplacing() const;

    // The shape a font suggests for a character is the font's to say, not the model's: the
    // model learns it from the program the first time a name is proposed, keeps it in the book,
    // and expects the same segments each time the name comes again. Without a book, or while a
    // name is not learnt yet, a proposal leaves the segments as they are.
    void useProposals(ProposalBook* book) { proposals_ = book; }
    // The name the last action proposed a shape for that the book does not know yet.
    const std::optional<QString>& unknownProposal() const { return unknownProposal_; }
    // The program's shape for that name: lit as a proposal lights it, and kept.
    void learnProposal(const ReferenceEditor::Segments& lit);

private:
    bool acceptsPlace(const Action& action) const;
    bool acceptsEdit(const Action& action) const;
    bool acceptsSetAction(const Action& action) const;
    bool acceptsGlyph(const Action& action) const;
    bool acceptsEntry(MenuEntry entry) const;
    bool acceptsGoOn() const;
    // Whether every line of the collection reads one way only, so that the entries that read
    // the whole set have one outcome.
    bool collectionReadsOneWay() const;
    // The names of the collection's code lines.
    std::set<QString> namesInCollection() const;
    QString boxText(TextBox box) const;
    QString editedText(const Action& action) const;

    void movePointer(QPoint pixel);
    void press(const Action& action);
    void edit(const Action& action);
    void menu(MenuEntry entry);
    void choose(const Action& action);
    void pasteCode(const Action& action);
    void openGlyph(const Action& action);
    void take(const ReadCharacter& character, std::optional<int> line);
    void replaceLine();
    void goOn();
    void gatherAndGoOn();
    void replaceAndGoOn();
    void completeReadySet();
    void rewriteAll();
    void copyCTable();
    void propose();
    std::optional<Format> writtenMark() const;
    void pasteLine(const Action& action);
    void copy();
    void collect();
    void showCollection();
    void showOverview();
    void ende();
    void closeEditor();
    void closeCollection();
    void checkLastWindow();
    // The overview follows what the action did to its text.
    void followText();

    const ReferenceLayout& layout_;
    ReferenceEditor editor_;
    // Where the pointer is, in surface pixels; nothing while it rests outside every window at
    // a start or on the menu bar. Moving it to where it already is makes no movement at all.
    // A press made while the info window is open is made as a user makes it, after moving the
    // pointer there; other presses land where they are sent, leaving the pointer alone.
    std::optional<QPoint> pointer_;
    bool editorOpen_ = true;
    std::optional<ReferenceCollection> collection_;
    bool infoOpen_ = false;
    ReferenceOverview overview_;
    // The text the overview last read: whether it followed the collection, and the clipboard's.
    bool overviewFollowedCollection_ = false;
    QString overviewClipboard_;
    QString clipboard_;
    int programEnds_ = 0;
    bool ended_ = false;
    ProposalBook* proposals_ = nullptr;
    std::optional<QString> unknownProposal_;
};

// The next name "Sammeln und weiter" proposes after gathering `current`, from the names the
// collection has code lines for: in the order 0 to 9, A to Z, a to z, the first free one after
// `current`, going round once and never `current` itself; from 0 for an empty name, and none (an
// empty name) after a name outside that order or when every name of it is taken.
QString nextFreeName(const QString& current, const std::set<QString>& taken);

// The form Glyphor marks a line it writes in `form` with: that form where the line reads back in
// it, else none.
std::optional<Format> markOf(const QString& line, Format form);

// Pointer positions arrive in pixels; the window reports them in twips, 15 to the pixel.
double twipsFromPixels(double pixels);
double pixelsFromTwips(double twips);

// The whole pixel that holds a fractional position given in twips.
QPoint pixelHolding(QPointF twips);

} // namespace reliability
