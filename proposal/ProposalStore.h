#pragma once

#include "model/CodeLine.h"
#include "proposal/FaceGlyph.h"
#include "proposal/SegmentChooser.h"

#include <optional>
#include <string_view>
#include <unordered_map>

namespace glyphor {

// The text's code point when it holds exactly one: one unit, or a pair of surrogates.
std::optional<char32_t> onlyCodePoint(std::u16string_view text);

// The proposals of a run: each character's proposal is made the first time it is asked for and
// kept until the program ends, whoever asks (the editor's entry, the preview). The face is
// loaded at the first question, not at start-up.
class ProposalStore {
public:
    ProposalStore();
    ~ProposalStore();

    // The segments proposed for the character, or nothing when no font can draw it.
    std::optional<CodeBytes> proposal(char32_t character);
    bool canPropose(char32_t character) { return proposal(character).has_value(); }

    // How many characters have been asked for: each was drawn once.
    std::size_t made() const { return made_.size(); }

private:
    // Both made at the first proposal: a run that proposes nothing pays nothing for them.
    std::optional<FaceGlyph> face_;
    std::optional<SegmentChooser> chooser_;
    std::unordered_map<char32_t, std::optional<CodeBytes>> made_;
};

} // namespace glyphor
