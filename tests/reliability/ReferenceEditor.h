#pragma once

#include "tests/reliability/ReferenceCodeLine.h"
#include "tests/reliability/ReferenceReader.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace reliability {

// The editor window's state as the reference model sees it: which segments are lit, which one
// is highlighted, the segment found by the last pointer move, the two text boxes and the checked
// option; the form pairs of plain digits are read in; the editor's undo history; and the
// collection line the editor is linked to, by its id. Every change that ends in a recomputation
// of the code line says so below.
//
// The reading form is "dezimal" or "hex" and changes only when the user chooses one of them;
// the checked option follows the character a step brings as well, without being a choice.
// The history holds segment steps (presses, the red cross, the mirrors and the inverse), which
// keep name, form and link, and character steps (a pasted line, an opened glyph), which bring
// all three. Undo and redo restore the character and the link the editor had at that step.
class ReferenceEditor {
public:
    static constexpr int copyPen = 13;
    static constexpr int mergePen = 15; // the highlight
    static constexpr int noSegment = 100;

    using Segments = std::array<bool, 16>;

    // As the window is after loading: nothing lit, nothing highlighted, no segment found yet,
    // an empty name and "mit Code" checked, so the code line is that of an empty figure.
    ReferenceEditor();

    // A pointer move over the surface, at a position in twips: all highlights go, then the
    // segment whose zone holds the position (if any) is highlighted and remembered.
    void pointerMoved(double xTwips, double yTwips);
    // A press on the surface toggles the remembered segment (if any); the line is recomputed.
    void pressed();
    // The user chose an option, by whatever route, the checked one too.
    void optionChosen(Format format);
    void cleared();
    // Lights exactly these segments as one step, if that changes any; the line is recomputed.
    void segmentsEdited(const Segments& after);
    void nameChanged(const QString& text);
    // Text typed into the code box stays until the next recomputation.
    void codeEdited(const QString& text) { code_ = text; }
    // The code line written anew, as an edit that changes nothing writes it.
    void codeRewritten() { recompute(); }

    // A whole character as one step, and the line it came from (nothing for none).
    void characterTaken(const ReadCharacter& character, std::optional<int> link);
    // Whether the editor shows exactly this character: its segments, name and form.
    bool showsCharacter(const ReadCharacter& character) const;
    void undo();
    void redo();

    const Segments& lit() const { return lit_; }
    const std::array<int, 16>& drawModes() const { return drawModes_; }
    int activeSegment() const { return activeSegment_; }
    const QString& nameBox() const { return characterName_; }
    const QString& code() const { return code_; }
    Format format() const { return format_; }
    // The user's last choice of "dezimal" or "hex".
    Format chosenBase() const { return chosenBase_; }
    // The id of the collection line the last step linked to; whether it still exists is the
    // collection's to say.
    std::optional<int> link() const { return link_; }

private:
    struct Character {
        Segments lit{};
        QString name;
        Format format = Format::WithCode;
    };
    struct Step {
        bool whole = false; // a character step; otherwise only the segments change
        Character before;
        Character after;
        std::optional<int> linkBefore;
        std::optional<int> linkAfter;
    };

    void push(Step step);
    void show(const Character& character, bool whole, std::optional<int> link);
    void recompute();

    Segments lit_{};
    std::array<int, 16> drawModes_{};
    int activeSegment_ = noSegment;
    QString characterName_;
    QString code_;
    Format format_ = Format::WithCode;
    Format chosenBase_ = Format::Decimal;
    std::optional<int> link_;
    std::vector<Step> history_;
    size_t done_ = 0;
};

// The segments two code bytes light.
ReferenceEditor::Segments segmentsOf(int first, int second);

} // namespace reliability
