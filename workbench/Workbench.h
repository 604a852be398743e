#pragma once

#include "character/CharacterDocument.h"
#include "model/Character.h"
#include "proposal/ProposalStore.h"
#include "set/SetModel.h"

#include <QObject>
#include <QString>

#include <optional>

namespace glyphor {

class SystemClipboard;

// What Glyphor does, whichever window the user asks in: the set (set/SetModel.h) and the
// character being edited (character/CharacterDocument.h), and every use case that works on them.
// The windows wire their controls to these calls and show what the set and the document report;
// they hold no state of their own about either. No widgets here.
//
// The use cases that write or copy a line take the code line as the code box shows it, which the
// user may have edited by hand; it is written in the form the options show, the document's,
// which is the only place that form is held.
class Workbench : public QObject {
    Q_OBJECT

public:
    // The clipboard must outlive the workbench.
    explicit Workbench(SystemClipboard& clipboard, QObject* parent = nullptr);
    ~Workbench() override;

    SetModel& set() { return set_; }
    const SetModel& set() const { return set_; }
    CharacterDocument& document() { return document_; }
    const CharacterDocument& document() const { return document_; }
    // The shapes proposed from the font in this run, for the editor and the overview's preview.
    ProposalStore& proposals() { return proposals_; }

    // How many of the set's code lines read in another form than the one Glyphor writes in.
    int linesInOtherForm() const;

    // The user chose an option: the document writes in it, and "dezimal" or "hex" becomes the
    // chosen base that reads the set's lines without a form of their own.
    void chooseForm(OutputFormat form);
    // "Einfügen": the first code line of the clipboard's text, read as a whole; a text without
    // one only writes the code line anew.
    void paste(const std::optional<Character>& line);
    // A glyph of the overview chosen: its character in the editor, linked to its line while it
    // is a line of the collection's text (-1 for none, as for the clipboard's lines).
    void openCharacter(const Character& character, int line);

    // The collection's text, opened empty when it is not open yet.
    void openCollection();
    // The sheet button: the line at the collection's end.
    void gather(const QString& codeLine);
    // Ctrl+Enter, "Sammeln und weiter" or "Ersetzen und weiter", whichever goesOnByReplacing()
    // says.
    void goOn(const QString& codeLine);
    // While the editor shows the character of a line under that line's name, going on writes it
    // back over the line; otherwise it gathers it as a new line.
    bool goesOnByReplacing() const;
    // Gathers the line; the figure starts empty under the next name the set still lacks.
    void gatherAndGoOn(const QString& codeLine);
    // "Zeile ersetzen": the line over the linked line, renamed or not.
    void replaceLine(const QString& codeLine);
    // Writes the line back and opens the set's next code line, linked in turn; after the last
    // one the editor keeps what it shows.
    void replaceAndGoOn(const QString& codeLine);
    // "Grundzeichensatz ergänzen": every ready character the collection lacks, at its end.
    void completeReadySet();
    // "Alle Zeilen umschreiben", in the form the options show.
    void rewriteAll();

    // "Kopieren" and the folder button: the code line on the clipboard.
    void copyCodeLine(const QString& codeLine);
    // "Als C-Tabelle kopieren": the collection's glyphs as C source on the clipboard; nothing to
    // undo, and nothing while the collection is closed.
    void copyCTable();
    // "Vorschlag aus der Schrift": whether the character's name is one code point that a font
    // draws, and its segments lit as the font proposes, one step of the history.
    bool canPropose();
    void propose();

    // The collection's text closes; if the user changed it since it opened, the whole of it goes
    // to the clipboard first. A text as it was when it opened is no set of the user's: the
    // clipboard, which may hold the very table the user meant to paste, keeps what it has.
    void closeCollection();
    // "Ende": the collection's text is handed over as it closes.
    void end();

signals:
    // Whether going on replaces may have changed: the caption of its entry follows.
    void goOnChanged();
    // Gathering went on to the next name: the view lets the user type over it.
    void nextNameProposed();
    // The form Glyphor writes in was chosen, or a step brought one: the lines in another form
    // are counted anew.
    void writingFormChanged();

private:
    // The set first, then the document that links to its lines; members go in the reverse order.
    SetModel set_;
    CharacterDocument document_;
    ProposalStore proposals_;
    SystemClipboard& clipboard_;
};

} // namespace glyphor
