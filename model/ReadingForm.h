#pragma once

#include "model/Character.h"

#include <optional>
#include <string_view>

namespace glyphor {

// The base a pair of plain digits such as `0: 99,99` reads in is not written in the line. A set
// usually tells it all the same: a byte written in hex never has three digits, and written in
// decimal it never has a letter. So a line without a form of its own shows hex when its pair
// has a letter, and decimal when its pair has a number of three digits; either way it reads so
// whatever base is tried first, so what a line shows does not depend on the reading form.

// The base the code line `read` shows as it was written, or none: a line with code, or a pair
// whose digits read in either base.
std::optional<OutputFormat> baseShownBy(const Character& read);

// The lines of a set without a form of their own, counted by the base they show.
class ShownBases {
public:
    // A line came (+1) or went (-1).
    void count(const Character& read, int delta);

    // The base the lines show, when they show one and not the other.
    std::optional<OutputFormat> shown() const;
    bool isMixed() const { return hex_ > 0 && decimal_ > 0; }
    // The form the lines without one of their own read in: the base they show, or else the
    // user's last choice of "dezimal" or "hex".
    OutputFormat readingForm(OutputFormat chosenBase) const {
        return shown().value_or(chosenBase);
    }

private:
    int hex_ = 0;
    int decimal_ = 0;
};

// The form the lines of a text read in, none of which has a form of its own (a clipboard's):
// the base they show, or else `chosenBase`.
OutputFormat readingFormOfText(std::u16string_view text, OutputFormat chosenBase);

} // namespace glyphor
