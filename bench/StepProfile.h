#pragma once

#include <valgrind/callgrind.h>

#include <string>
#include <utility>

namespace glyphor::bench {

// Runs a step `count` times and collects its instructions as one callgrind profile, dumped as
// "LABEL COUNT": its total divided by the count is the cost of one step. `between` runs after each
// step outside the profile, to put back what the step changed. Meant for a program run under
// valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no, after
// CALLGRIND_START_INSTRUMENTATION.
template <typename Step, typename Between>
void collectSteps(const std::string& label, int count, Step&& step, Between&& between) {
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < count; ++i) {
        CALLGRIND_TOGGLE_COLLECT;
        step(i);
        CALLGRIND_TOGGLE_COLLECT;
        between(i);
    }
    CALLGRIND_DUMP_STATS_AT((label + " " + std::to_string(count)).c_str());
}

template <typename Step> void collectSteps(const std::string& label, int count, Step&& step) {
    collectSteps(label, count, std::forward<Step>(step), [](int) {});
}

} // namespace glyphor::bench
