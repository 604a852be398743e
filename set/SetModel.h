#pragma once

#include "model/CharacterSet.h"
#include "model/CodeLine.h"
#include "model/FollowedLine.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTextDocument;

namespace glyphor {

class LineLink;

// The character set Glyphor works on, the one truth that the collection window, the overview and
// the editor show:
// - the collection's text while the collection is open, with its own undo, and for each line Glyphor
//   wrote, the form it was written in (set/LineForms.h), kept with the line through that undo;
//   while the collection is closed, a text shown read-only instead (the clipboard's);
// - the glyphs read from that text, one per code line;
// - the reading form, dezimal or hex, in which lines that do not carry a form of their own are
//   read: the base those lines show themselves (model/ReadingForm.h), or else the user's last
//   choice of the two;
// - links that follow lines of the text through its edits, and among them the line the editor's
//   character came from.
// The form Glyphor writes in is the character document's alone; who writes a line passes it.
// The same lines with the same marks and the same reading form always read as the same glyphs.
class SetModel : public QObject {
    Q_OBJECT

public:
    explicit SetModel(QObject* parent = nullptr);
    ~SetModel() override;

    // The collection's text from its opening until it closes, or null. Its lines are followed as
    // they change, by whatever edits them.
    QTextDocument* text() const { return text_; }
    // A new, empty text; a text still open is closed first.
    QTextDocument& openText();
    // The text goes, and every link to its lines with it. Who shows it lets go on textClosing.
    void closeText();

    // Glyphor's own lines, each one edit of the text that its undo takes back whole, each marked
    // with the form it was written in where its text reads back in that form (a code line edited
    // by hand may not). Appending adds CR LF and the line at the end; who shows the text hears of
    // it before and after.
    void appendLine(const QString& line, OutputFormat form);
    // Appends each line so, all in one edit.
    void appendLines(const QStringList& lines, OutputFormat form);
    // Writes every code line anew in a form, as one edit: the same name and segments, and a
    // trailing comment kept; its indentation too, but for a named pair, which begins its line
    // since all before its colon is its name. It then counts as written in that form. Lines that
    // are no code lines stay as they are, and so does every line's place.
    void rewriteAll(OutputFormat form);
    // Writes over the linked line; nothing for a link that died.
    void replaceLine(const LineLink& link, const QString& line, OutputFormat form);

    // While the collection is closed: the lines of a text that nobody edits here, or none, for a
    // clipboard that does not answer. Ignored while the collection's text is open.
    void showReadOnly(const QString& text);
    void showNothing();

    const CharacterSet& glyphs() const { return set_; }
    // Whether the collection has a code line of this one-character name.
    bool collectionHasNamed(std::u16string_view name) const;

    OutputFormat readingForm() const { return set_.readingForm(); }
    // Whether the lines without a form of their own show the reading form themselves; otherwise
    // it is the user's last choice of "dezimal" or "hex".
    bool readingFormShown() const { return set_.showsReadingForm(); }
    // The user's last choice of "dezimal" or "hex", which other texts read by too.
    OutputFormat chosenBase() const { return set_.chosenBase(); }
    // The user chose a form: "dezimal" and "hex" become the chosen base, which reads the lines
    // without a form of their own where they show none; "mit Code" leaves it as it is.
    void chooseBase(OutputFormat form);

    // A link to a line of the text, from 0, that follows it; null without a text or such line.
    std::shared_ptr<LineLink> linkLine(int line);
    // The line a link is on now, or -1 for none or a dead link.
    int lineOf(const LineLink* link) const;

    // The line the editor's character came from; the editor's history sets it back and forth.
    const std::shared_ptr<LineLink>& editorLink() const { return editorLink_; }
    void setEditorLink(std::shared_ptr<LineLink> link);
    int editorLine() const { return lineOf(editorLink_.get()); }

signals:
    // The glyphs changed from this one on; see CharacterSet::Change.
    void glyphsChanged(int firstGlyph, bool repeatsChanged);
    // The reading form, or why it is the one, changed.
    void readingFormChanged();
    // The editor's line moved, came or went.
    void editorLineChanged();
    void textOpened();
    // Glyphor appends lines to the text, and has appended them.
    void linesAboutToBeAppended();
    void linesAppended();
    // The text is about to go, and has gone.
    void textClosing();
    void textClosed();

private:
    void readChange(int position, int removed, int added);
    // An edit as the text reports it, and where the lines it touched begin.
    struct ReportedEdit {
        int linesStart = 0;
        int position = 0;
        int removed = 0;
        int added = 0;
    };
    // Moves the links as the lines from firstLine on were replaced; lines that say the same as
    // before in other words keep their links.
    void followLinks(int firstLine, int replaced, const std::vector<TextLine>& lines,
                     const ReportedEdit& reported);
    bool erasesWholeText(int firstLine, const std::vector<QString>& before,
                           const ReportedEdit& reported) const;
    TextEdit editBetween(const std::vector<QString>& before, const std::vector<QString>& after,
                         int firstLine, const ReportedEdit& reported) const;
    bool sayTheSame(int firstLine, const std::vector<QString>& before,
                    const std::vector<TextLine>& after) const;
    // A line of the text changed in place, from where it began.
    struct LineInPlace {
        int oldStart = 0;
        int oldLength = 0;
        int newLength = 0;
    };
    void followLinesInPlace(const std::vector<LineInPlace>& lines);
    void report(const CharacterSet::Change& change);
    void reportEditorLine();

    CharacterSet set_{OutputFormat::Decimal};
    QTextDocument* text_ = nullptr; // a child while open
    std::vector<std::weak_ptr<LineLink>> links_;
    std::shared_ptr<LineLink> editorLink_;
    int shownEditorLine_ = -1;
    OutputFormat reportedReadingForm_ = OutputFormat::Decimal;
    bool reportedFormShown_ = false;
    // While the text reports an edit the model has followed already as it made it.
    bool editFollowed_ = false;
};

} // namespace glyphor
