#pragma once

#include "tests/reliability/ReferenceCodeLine.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace reliability {

// One line of the collection window, as the reference model sees it: its text, the form Glyphor
// wrote it in (nothing for a line the user typed or pasted), and who it is. A line keeps its id
// through hand edits and through lines inserted or erased around it; a line that goes never
// comes back, not even when an undo brings its text back: that text is a new line.
struct CollectionLine {
    int id = 0;
    QString text;
    std::optional<Format> written;
    // The line is a piece of a code line that held a line break of its own: whether the piece
    // carries the written form is the program's call, so it may read either way.
    bool markUnsure = false;
};

// A line Glyphor writes, and the form it marks it with (nothing for none).
struct WrittenLine {
    QString text;
    std::optional<Format> form;
};

// The collection window's text as lines with their marks, and its own undo history.
//
// Glyphor's edits (the sheet button's append, "Zeile ersetzen") and the whole-line edits
// (a whole line pasted at the start of a line or at the very end, one whole line erased with its
// line break) are one undo step each, modelled as snapshots of the lines they touch, marks
// included. Free edits of the whole text (select all and type over it, or type at its end) are
// steps too, but how the text box merges such typing with the step before is its own affair: they
// and the step beneath them are opaque, and the model takes back or redoes only known steps.
class ReferenceCollection {
public:
    // A new window: one empty line, not modified.
    ReferenceCollection();

    const std::vector<CollectionLine>& lines() const { return lines_; }
    // The text as the window gives it: CR LF between lines.
    QString text() const;
    // Whether the text differs from the one the window opened with, as far as undo knows.
    bool modified() const { return done_ > 0; }
    std::optional<int> indexOf(int id) const;

    // The sheet button: CR LF and the line at the very end, marked with the form, or not.
    void append(const QString& line, std::optional<Format> form);
    // "Zeile ersetzen": the line's text and mark replaced, in place.
    void replaceLine(int index, const QString& text, std::optional<Format> form);
    // "Grundzeichensatz ergänzen": lines at the very end, each after CR LF, as one edit.
    void appendLines(const std::vector<WrittenLine>& lines);
    // "Alle Zeilen umschreiben": every line's text and mark replaced in place, as one edit.
    void rewrite(const std::vector<WrittenLine>& lines);
    // Pasted whole lines: before line `index`, or after the last line for index == line count.
    void insertLines(int index, const QStringList& texts);
    void eraseLine(int index);

    // Free edits: the whole text selected and replaced (typed, composed or pasted over it; an
    // erase replaces it by nothing), or text entered at its very end.
    void replaceAll(const QString& text);
    void enterAtEnd(const QString& text);

    bool canUndo() const;
    bool canRedo() const;
    // Ctrl+Z and Ctrl+Shift+Z in the text box; with nothing to take back or redo, nothing.
    void undo();
    void redo();

private:
    struct Step {
        bool known = true;
        int first = 0;
        std::vector<CollectionLine> before; // lines [first, first + before.size()) before it
        std::vector<CollectionLine> after;  // lines [first, first + after.size()) after it
        bool inPlace = false;               // the lines stay, their texts and marks replaced
    };

    static CollectionLine newLine(const QString& text);
    void record(Step step);
    void recordOpaque();
    // Puts `with` in place of `count` lines from `first`; in place keeps the line's id.
    void exchange(int first, size_t count, const std::vector<CollectionLine>& with, bool inPlace);

    std::vector<CollectionLine> lines_;
    std::vector<Step> steps_;
    size_t done_ = 0;
};

} // namespace reliability
