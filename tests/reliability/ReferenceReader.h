#pragma once

#include "tests/reliability/ReferenceCodeLine.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace reliability {

// What a code line says: its name, the form it reads in and its two bytes.
struct ReadCharacter {
    QString name;
    Format format = Format::WithCode;
    int first = 0;
    int second = 0;

    friend bool operator==(const ReadCharacter&, const ReadCharacter&) = default;
};

// Where the code of a code line stands: from its first character (after the indentation, or the
// start of the line for a pair with a name, since all before the colon is the name) to the end
// of its second byte, before the blanks and the comment that may follow.
struct CodeSpan {
    qsizetype start = 0;
    qsizetype end = 0;
};

// The reference model's own reader of code lines, written from their description alone:
//   Case "name": i2cOut a : i2cOut b     decimal bytes; a line with code whatever is chosen
//   name: a,b   or   a,b                 a pair
// "Case" and "i2cOut" in any letter case of their ASCII letters; blanks and tabs around the
// quotes, colons and the comma; at least one blank after "i2cOut"; indentation before "Case";
// leading zeros. A pair line's name is everything before the colon that precedes its digits.
// After the second byte an apostrophe may start a comment; a line that reads whole without one
// counts before any reading that ends in one, a line with code before a pair, and of several
// readings with a comment the one whose comment starts first.
// A pair with a hex letter is hex; plain digits read in the given form's base if both bytes fit
// in 0..255 there, else in the other base (decimal for a line's form "mit Code"). A byte above 255
// makes no code line.
class ReferenceReader {
public:
    static std::optional<ReadCharacter> read(const QString& line, Format form);
    // The same reading, and where its code stands in the line.
    static std::optional<std::pair<ReadCharacter, CodeSpan>> readParts(const QString& line,
                                                                      Format form);

    // The lines of a text that ends its lines in CR LF, LF or CR: a line break at the very end
    // ends the last line and starts none, so an empty text has no lines at all.
    static QStringList lines(const QString& text);

    // The first line of the text that is a code line, read in the form.
    static std::optional<ReadCharacter> firstCodeLine(const QString& text, Format form);

    // The base a line without a form of its own shows as written: hex when it reads as hex even
    // where decimal is tried first, decimal when it reads as decimal even where hex is tried
    // first, else none.
    static std::optional<Format> baseShown(const QString& line);
    // The form a text's lines, none with a form of its own, read in: the one base they show, or
    // else the chosen one.
    static Format readingForm(const QStringList& lines, Format chosenBase);
};

} // namespace reliability
