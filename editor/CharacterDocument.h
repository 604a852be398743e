#pragma once

#include "editor/LinkedLine.h"
#include "model/Character.h"
#include "model/CodeLine.h"
#include "model/SegmentIndex.h"

#include <QObject>
#include <QUndoStack>

#include <string>

namespace glyphor {

// The character being edited: the sixteen segments it lights, its name and the form its code
// line is written in, together with the segment the pointer or the arrow keys have highlighted.
// The code line is derived from it. The editor's widgets show the document and send their edits
// to it; the figure paints from it.
//
// Edits of the segments are steps of the undo history. A step that only lights other segments
// (a press, the red cross, the inverse, a mirror image) leaves the name and the form as they
// are, so undoing it keeps a name typed since; a step that brings a whole character (a pasted
// code line, a character opened from the overview) brings back the name and the form as well
// when it is undone. Typing a name or choosing a form is no step. An edit that would change
// nothing is no step either, but it writes the code line anew all the same.
class CharacterDocument : public QObject {
    Q_OBJECT

public:
    explicit CharacterDocument(QObject* parent = nullptr);

    const Character& character() const { return character_; }
    CodeBytes segments() const { return character_.segments; }
    bool isLit(int segment) const { return isLitIn(character_.segments, segment); }
    const std::u16string& name() const { return character_.name; }
    OutputFormat format() const { return character_.format; }
    std::u16string codeLine() const;

    // The segment the pointer or the keyboard last highlighted; noSegment for none. At most one
    // segment is highlighted.
    int highlightedSegment() const { return highlighted_; }
    void highlight(int segment);

    // Neither is a step of the history; each writes the code line anew.
    void setName(std::u16string name);
    void setFormat(OutputFormat format);

    // A press acts on the highlighted segment, not on where it lands; with none highlighted it
    // only writes the code line anew.
    void press();
    // Assistive technology switches a segment as the pointer does: onto it, then a press.
    void pressSegment(int segment);

    // Lights exactly these segments, as one step.
    void changeSegments(CodeBytes after);
    // Any change of the lit segments that depends on them alone: the inverse, a mirror image.
    using SegmentEdit = CodeBytes (*)(CodeBytes);
    void editSegments(SegmentEdit edit) { changeSegments(edit(segments())); }
    // Takes a whole character, its name and form included, as one step. It comes from no line
    // of a text: the link to a line ends.
    void changeCharacter(const Character& after);
    // The same with the character of a text's line, which the document stays linked to until
    // another character is taken; presses, undo and redo keep the link.
    void openFromLine(const Character& after, QTextDocument& text, int line);
    const LinkedLine& linkedLine() const { return linkedLine_; }

    void writeCodeLine() { emit codeLineWritten(); }

    QUndoStack& history() { return history_; }

signals:
    // A segment was lit or put out.
    void litChanged(int segment);
    // The highlight went from one segment to another; either may be noSegment.
    void highlightMoved(int left, int entered);
    // A step brought a name and a form that the widgets do not show yet.
    void labelChanged();
    // The code line is to be written anew, whether or not it reads as before.
    void codeLineWritten();

private:
    // What the steps of the history do.
    friend class SegmentsStep;
    friend class CharacterStep;
    void setSegments(CodeBytes segments);
    void setCharacter(const Character& character);
    // Reports each segment whose state differs, and only those.
    void lightExactly(CodeBytes segments);

    Character character_;
    int highlighted_ = noSegment;
    LinkedLine linkedLine_;
    // Declared last: its steps refer to this document, so they go first.
    QUndoStack history_;
};

} // namespace glyphor
