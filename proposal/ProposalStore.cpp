/*
 * Caches one proposal per character, drawing the glyph and choosing its segments only on the first
 * request.
 */
#include "proposal/ProposalStore.h"

#include <QChar>

namespace glyphor {

// For example, "A" gives U+0041 and a valid surrogate pair gives its code point; a lone surrogate
// or longer text gives nothing.
std::optional<char32_t> onlyCodePoint(std::u16string_view text) {
    if (text.size() == 1 && !QChar::isSurrogate(text[0]))
        return text[0];
    if (text.size() == 2 && QChar::isHighSurrogate(text[0]) && QChar::isLowSurrogate(text[1]))
        return QChar::surrogateToUcs4(text[0], text[1]);
    return std::nullopt;
}

ProposalStore::ProposalStore() = default;
ProposalStore::~ProposalStore() = default;

std::optional<CodeBytes> ProposalStore::proposal(char32_t character) {
    if (const auto known = made_.find(character); known != made_.end())
        return known->second;
    std::optional<CodeBytes> made;
    if (FaceGlyph::isProposable(character)) {
        if (!face_)
            face_.emplace();
        if (const std::optional<GlyphInk> ink = face_->draw(character)) {
            if (!chooser_)
                chooser_.emplace();
            made = chooser_->choose(*ink);
        }
    }
    // Misses are stored as well, so an undrawable character is not shaped again.
    made_.emplace(character, made);
    return made;
}

} // namespace glyphor
