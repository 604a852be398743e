#pragma once

#include "tests/facts/TestFacts.h"

#include <QString>

#include <vector>

namespace glyphor::bench {

// One step of a scenario: where the pointer is on the figure's surface, in twips, and the
// segment the editor must find there (noSegment for none).
struct PointerStep {
    TwipsPoint position;
    int segment;
};

// A fixed sequence of pointer events over the editor's figure, cycled as long as needed.
// Moves go to each step's position in turn; presses all land on the first step's position
// after the pointer has moved there.
struct PointerScenario {
    enum class Kind { Move, Press };

    QString name;
    Kind kind;
    std::vector<PointerStep> steps;

    const PointerStep& step(int i) const { return steps[static_cast<size_t>(i) % steps.size()]; }
};

// Moves between neighbouring segments around the figure's rim, each of which changes the
// highlight, and presses on one segment, each of which toggles it.
std::vector<PointerScenario> pointerScenarios();

} // namespace glyphor::bench
