#pragma once

#include "model/Character.h"
#include "model/CodeLine.h"
#include "model/SegmentIndex.h"

#include <QObject>
#include <QUndoStack>

#include <memory>
#include <string>

namespace glyphor {

class LineLink;
class SetModel;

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
//
// The character may have come from a line of the set (set/SetModel.h), which then holds that
// link: "Zeile ersetzen" writes over that line. The link is part of the history: a step that
// brings a whole character brings the link it came with, and its undo the link before; steps
// of the segments keep the link as it is.
class CharacterDocument : public QObject {
    Q_OBJECT

public:
    explicit CharacterDocument(SetModel& set, QObject* parent = nullptr);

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
    // of the set: the link to a line ends.
    void changeCharacter(const Character& after);
    // The same with the character of a line of the set, which the document is then linked to. It
    // is a step even when the character is the one shown: its link is new.
    void openFromLine(const Character& after, int line);

    // Nothing changes; the views show the code line anew: a paste that found no code line
    // puts back what the user may have typed over in the code box.
    void showCodeLineAgain() { emit codeLineWritten(); }

    QUndoStack& history() { return history_; }

signals:
    // A segment was lit or put out.
    void litChanged(int segment);
    // The highlight went from one segment to another; either may be noSegment.
    void highlightMoved(int left, int entered);
    // A step brought a name and a form that the widgets do not show yet.
    void nameAndFormChanged();
    // The code line is to be written anew, whether or not it reads as before.
    void codeLineWritten();

private:
    // What the steps of the history do.
    friend class SegmentsStep;
    friend class CharacterStep;
    void setSegments(CodeBytes segments);
    void setCharacter(const Character& character, std::shared_ptr<LineLink> link);
    // Reports each segment whose state differs, and only those.
    void lightExactly(CodeBytes segments);

    void take(const Character& after, std::shared_ptr<LineLink> link);

    SetModel& set_;
    Character character_;
    int highlighted_ = noSegment;
    // Declared last: its steps refer to this document, so they go first.
    QUndoStack history_;
};

} // namespace glyphor
