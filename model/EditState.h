#pragma once

#include "model/CodeLine.h"

#include <optional>
#include <string>

namespace glyphor {

// The name and output format a pasted code line brings along with its segments.
struct CharacterLabel {
    std::u16string name;
    OutputFormat format = OutputFormat::WithCode;

    friend bool operator==(const CharacterLabel&, const CharacterLabel&) = default;
};

// What one edit of the character sets: the lit segments, and for a pasted line its label too.
// Steps that only switch segments carry no label, so undoing them leaves a name typed since
// untouched.
struct EditState {
    CodeBytes lit;
    std::optional<CharacterLabel> label;

    friend bool operator==(const EditState&, const EditState&) = default;
};

// The bytes with the segment's bit flipped: its state after a press on it.
constexpr CodeBytes withToggled(CodeBytes bytes, int segment) {
    int& byte = segment < 8 ? bytes.first : bytes.second;
    byte ^= 1 << (segment % 8);
    return bytes;
}

} // namespace glyphor
