#pragma once

#include "tests/reliability/Action.h"
#include "tests/reliability/ObservedState.h"
#include "tests/reliability/ReferenceCollection.h"
#include "tests/reliability/ReferenceEditor.h"
#include "tests/reliability/ReferenceLayout.h"
#include "tests/reliability/ReferenceOverview.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace reliability {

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

private:
    bool acceptsPlace(const Action& action) const;
    bool acceptsEdit(const Action& action) const;
    bool acceptsSetAction(const Action& action) const;
    bool acceptsGlyph(const Action& action) const;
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
};

// Pointer positions arrive in pixels; the window reports them in twips, 15 to the pixel.
double twipsFromPixels(double pixels);
double pixelsFromTwips(double twips);

// The whole pixel that holds a fractional position given in twips.
QPoint pixelHolding(QPointF twips);

} // namespace reliability
