#pragma once

#include "tests/reliability/ReferenceCodeLine.h"

#include <QString>

#include <array>
#include <cstdint>

namespace reliability {

// The editor window's state as the reference model sees it: which segments are lit, which one
// is highlighted, the segment found by the last pointer move, the two text boxes and the chosen
// format. Every change that ends in a recomputation of the code line says so below.
class ReferenceEditor {
public:
    static constexpr int copyPen = 13;
    static constexpr int mergePen = 15; // the highlight
    static constexpr int noSegment = 100;

    // As the window is after loading: nothing lit, nothing highlighted, no segment found yet,
    // an empty name and "mit Code" selected, so the code line is that of an empty figure.
    ReferenceEditor();

    // A pointer move over the surface, at a position in twips: all highlights go, then the
    // segment whose zone holds the position (if any) is highlighted and remembered.
    void pointerMoved(double xTwips, double yTwips);
    // A press on the surface toggles the remembered segment (if any); the line is recomputed.
    void pressed();
    void optionClicked(Format format);
    void cleared();
    void nameChanged(const QString& text);
    // Text typed into the code box stays until the next recomputation.
    void codeEdited(const QString& text) { code_ = text; }

    const std::array<bool, 16>& lit() const { return lit_; }
    const std::array<int, 16>& drawModes() const { return drawModes_; }
    int activeSegment() const { return activeSegment_; }
    const QString& nameBox() const { return characterName_; }
    const QString& code() const { return code_; }
    Format format() const { return format_; }

private:
    void recompute();

    std::array<bool, 16> lit_{};
    std::array<int, 16> drawModes_{};
    int activeSegment_ = noSegment;
    QString characterName_;
    QString code_;
    Format format_ = Format::WithCode;
};

} // namespace reliability
