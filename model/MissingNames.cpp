/*
 * Finds which ready-set characters a set has no line for, and picks the next name to gather by
 * walking the gathering order round once. Both ask the set only through the `hasLineNamed`
 * callback.
 */
#include "model/MissingNames.h"

#include "model/ReadySet.h"

namespace glyphor {

namespace {

// The order in which a set is gathered, one name a character.
constexpr std::u16string_view gatheringOrder =
    u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

} // namespace

std::vector<Character> readyCharactersMissing(const HasLineNamed& hasLineNamed, OutputFormat form) {
    std::vector<Character> missing;
    for (const ReadyCharacter& ready : readySet()) {
        std::u16string name(1, ready.code);
        if (!hasLineNamed(name))
            missing.push_back({std::move(name), form, ready.segments});
    }
    return missing;
}

std::u16string proposedNextName(std::u16string_view current, const HasLineNamed& hasLineNamed) {
    const std::size_t count = gatheringOrder.size();
    std::size_t first = 0;
    std::size_t tried = count;
    if (!current.empty()) {
        // More than one character, or one outside the order, yields npos and so proposes nothing.
        const std::size_t at = current.size() == 1 ? gatheringOrder.find(current[0]) : current.npos;
        if (at == current.npos)
            return {};
        // Start just after `current` and try one name fewer, so `current` is never proposed: for
        // "z" at 61 of 62, step 0 gives (62 + 0) % 62 = 0, that is "0".
        first = at + 1;
        tried = count - 1;
    }
    for (std::size_t step = 0; step < tried; ++step) {
        const std::u16string_view name = gatheringOrder.substr((first + step) % count, 1);
        if (!hasLineNamed(name))
            return std::u16string(name);
    }
    return {};
}

} // namespace glyphor
