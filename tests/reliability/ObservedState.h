#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace reliability {

// Everything the random sequences compare between the program and the reference model after
// each action. Counts of windows rather than flags, so that a second copy of a window shows.
struct ObservedState {
    std::array<bool, 16> lit{};
    std::array<bool, 16> highlighted{};
    int activeSegment = 0;
    QString characterName;
    QString code;
    QString option; // object names of the checked options, joined by "+"; empty when none
    bool editorOpen = false;
    int collectionWindows = 0;
    QString collectionText;
    int infoWindows = 0;
    QString clipboard;
    int programEnds = 0;
    // The checked state of the figure's sixteen accessible segments.
    std::array<bool, 16> accessibleChecked{};
    bool replaceLineEnabled = false;
    // The caption of Ctrl+Enter's entry: "Sammeln und weiter" or "Ersetzen und weiter".
    QString goOnCaption;
    bool rewriteEnabled = false; // "Alle Zeilen umschreiben"
    bool cTableEnabled = false;  // "Als C-Tabelle kopieren"
    int overviewWindows = 0;
    // Each glyph's accessible description while the overview is open. The program gives one for
    // each glyph; the model the ones it allows (two where a line's mark is the program's call).
    QList<QStringList> glyphs;
    // The glyph with the overview's keyboard focus, -1 for none; the model's is nothing while it
    // does not know.
    std::optional<int> focusedGlyph;

    // One line for each property that differs, naming the program's and the model's value.
    static QStringList differences(const ObservedState& program, const ObservedState& model);
};

// A readable, bounded rendering of any text: control characters, surrogates and everything
// outside printable ASCII as \uXXXX escapes; long texts shortened around the given position.
QString printable(const QString& text, qsizetype around = 0);

} // namespace reliability
