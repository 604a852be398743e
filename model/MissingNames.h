#pragma once

#include "model/Character.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphor {

// Whether a set already has a code line of exactly this name.
using HasLineNamed = std::function<bool(std::u16string_view name)>;

// The characters of the ready set (model/ReadySet.h) that the set has no line for, in the order
// of their codes, each written in `form`. A ready character's name is its one character as it
// stands: the blank's is a single blank, the double quote's the quote itself.
std::vector<Character> readyCharactersMissing(const HasLineNamed& hasLineNamed, OutputFormat form);

// The name to gather next, in the order 0 to 9, A to Z, a to z: the first after `current` that
// the set has no line for, going round once from z to 0. `current` itself is the character just
// gathered and is never proposed, whether or not the set has its line yet. An empty `current`
// proposes the first free name from 0 on. A `current` outside that order (any other character,
// or more than one) proposes nothing, an empty string, as does a set with all of them.
std::u16string proposedNextName(std::u16string_view current, const HasLineNamed& hasLineNamed);

} // namespace glyphor
