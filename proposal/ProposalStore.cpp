#include "proposal/ProposalStore.h"

namespace glyphor {

ProposalStore::ProposalStore() = default;
ProposalStore::~ProposalStore() = default;

std::optional<CodeBytes> ProposalStore::proposal(char32_t character) {
    if (const auto known = made_.find(character); known != made_.end())
        return known->second;
    std::optional<CodeBytes> made;
    if (FaceGlyph::isProposable(character)) {
        if (!face_)
            face_.emplace();
        if (const std::optional<GlyphInk> ink = face_->draw(character))
            made = chooser_.choose(*ink);
    }
    made_.emplace(character, made);
    return made;
}

} // namespace glyphor
