// The code line, the code bytes and the hit zones on their own, without any window. Each has a
// reference doing the least that any implementation must do, measured in the same run:
//   codeLine   against copying the character name into a new string (the line holds the name);
//   codeBytes  against reading the sixteen segment colours;
//   segmentAt  against testing the position against one rectangle.
// Name lengths run from 1 to 1,000,000 characters; the fitted complexity shows the growth.
#include "model/CodeLine.h"
#include "model/HitZones.h"
#include "model/LineRecord.h"
#include "model/SegmentIndex.h"

#include <benchmark/benchmark.h>

#include <array>

#include <string>
#include <vector>

namespace {

using glyphor::OutputFormat;

void nameLengths(benchmark::internal::Benchmark* b) {
    for (const int length : {1, 10, 100, 1000, 10000, 100000, 1000000})
        b->Arg(length);
    b->Complexity(benchmark::oN);
}

std::u16string nameOf(benchmark::State& state) {
    return std::u16string(static_cast<size_t>(state.range(0)), u'A');
}

void BM_codeLine(benchmark::State& state, OutputFormat format) {
    const std::u16string name = nameOf(state);
    const glyphor::CodeBytes bytes{119, 34};
    for (auto _ : state)
        benchmark::DoNotOptimize(glyphor::codeLine(name, bytes, format));
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_codeLine, mitCode, OutputFormat::WithCode)->Apply(nameLengths);
BENCHMARK_CAPTURE(BM_codeLine, dezimal, OutputFormat::Decimal)->Apply(nameLengths);
BENCHMARK_CAPTURE(BM_codeLine, hex, OutputFormat::Hex)->Apply(nameLengths);

void BM_copyName(benchmark::State& state) {
    const std::u16string name = nameOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(std::u16string(name));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_copyName)->Apply(nameLengths);

// Segments 0, 1, 2, 4, 5, 6, 9 and 13 lit: the letter A.
constexpr glyphor::CodeBytes letterA{119, 34};

// The lit segments are the code bytes themselves; what costs is reading each segment's bit, as
// the figure does when it paints.
void BM_codeBytes(benchmark::State& state) {
    glyphor::CodeBytes bytes = letterA;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&bytes);
        int lit = 0;
        for (int i = 0; i < glyphor::segmentCount; ++i)
            lit += glyphor::isLitIn(bytes, i) ? 1 : 0;
        benchmark::DoNotOptimize(lit);
    }
}
BENCHMARK(BM_codeBytes);

// The reference: reading sixteen line records' colours.
void BM_readColors(benchmark::State& state) {
    std::array<glyphor::LineRecord, glyphor::segmentCount> lines{};
    for (const int i : {0, 1, 2, 4, 5, 6, 9, 13})
        lines[static_cast<std::size_t>(i)].borderColor = glyphor::blue;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&lines);
        glyphor::Color sum = 0;
        for (const glyphor::LineRecord& line : lines)
            sum += line.borderColor;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_readColors);

struct Position {
    double x;
    double y;
};

// Every 7.5 twips (half a pixel) across the figure and a margin around it: zones, gaps and the
// shared bounds alike.
const std::vector<Position>& figurePositions() {
    static const std::vector<Position> positions = [] {
        std::vector<Position> all;
        for (double y = 0; y <= 2900; y += 7.5)
            for (double x = 300; x <= 2100; x += 7.5)
                all.push_back({x, y});
        return all;
    }();
    return positions;
}

void BM_segmentAt(benchmark::State& state) {
    const std::vector<Position>& positions = figurePositions();
    size_t i = 0;
    for (auto _ : state) {
        const Position& p = positions[i];
        benchmark::DoNotOptimize(glyphor::segmentAt(p.x, p.y));
        i = i + 1 == positions.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_segmentAt);

void BM_oneRectangle(benchmark::State& state) {
    const std::vector<Position>& positions = figurePositions();
    size_t i = 0;
    for (auto _ : state) {
        const Position& p = positions[i];
        benchmark::DoNotOptimize(p.x >= 580 && p.x <= 1100 && p.y >= 1350 && p.y <= 1550);
        i = i + 1 == positions.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_oneRectangle);

} // namespace

BENCHMARK_MAIN();
