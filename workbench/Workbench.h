#pragma once

#include "character/CharacterDocument.h"
#include "model/Character.h"
#include "set/SetModel.h"

#include <QObject>
#include <QString>

#include <optional>

namespace glyphor {

// What Glyphor does, whichever window the user asks in: the set (set/SetModel.h) and the
// character being edited (character/CharacterDocument.h), and every use case that works on them.
// The windows wire their controls to these calls and show what the set and the document report;
// they hold no state of their own about either. No widgets here.
//
// The use cases that write a line take the code line as the code box shows it, which the user
// may have edited by hand; it is written in the form the options show, the document's.
class Workbench : public QObject {
    Q_OBJECT

public:
    explicit Workbench(QObject* parent = nullptr);
    ~Workbench() override;

    SetModel& set() { return set_; }
    const SetModel& set() const { return set_; }
    CharacterDocument& document() { return document_; }
    const CharacterDocument& document() const { return document_; }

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

signals:
    // Whether going on replaces may have changed: the caption of its entry follows.
    void goOnChanged();
    // Gathering went on to the next name: the view lets the user type over it.
    void nextNameProposed();

private:
    // The set first, then the document that links to its lines; members go in the reverse order.
    SetModel set_;
    CharacterDocument document_;
};

} // namespace glyphor
