// The cost of choosing another output format with the overview open on a collection of 10,000
// lines, against reading those lines once, in the same run:
//
//   glyphor_option_switch COUNT
//       Meant to run under valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no.
//       The collection window holds 10,000 lines: its empty first line, one gathered line and
//       9,998 pairs of plain digits pasted by hand, which read anew in each base. With the
//       overview shown, COUNT clicks on "dezimal" and "hex" in turn, each followed by the
//       repaint it causes, are collected as one profile, "switch COUNT"; then COUNT readings of
//       the same 10,000 lines into a new character set, "read COUNT". Each profile's total
//       divided by COUNT is the cost of one.
#include "bench/ShownSet.h"
#include "bench/StepProfile.h"
#include "model/CharacterSet.h"
#include "overview/GlyphGrid.h"
#include "overview/OverviewWindow.h"
#include "set/SetModel.h"

#include <QApplication>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace glyphor::bench {

namespace {

constexpr int shownLines = 10000;

// Pasted by hand, so that they read in the chosen base; both bytes are plain digits.
QString pastedLines(int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("\r\ng%1: %2,%3").arg(i).arg(i % 100).arg(i / 100 % 100);
    return text;
}

int run(int count) {
    ShownSet shown;
    // The empty first line and the gathered one come before the pasted lines.
    if (!shown.open(pastedLines(shownLines - 2)))
        return 1;
    QRadioButton* decimal = shown.option(QStringLiteral("Option_dez"));
    QRadioButton* hex = shown.option(QStringLiteral("Option_hex"));
    const GlyphGrid& grid = shown.overview().grid();
    const std::vector<std::u16string> lines = shown.lines();
    if (!decimal || !hex || static_cast<int>(lines.size()) != shownLines ||
        grid.glyphCount() != shownLines - 1)
        return 1;

    const SetModel& set = shown.editor().set();
    const auto choose = [](QRadioButton* option) {
        clickOption(*option);
        QCoreApplication::processEvents();
    };
    const auto chosen = [&](int i) {
        return i % 2 == 0 ? decimal : hex;
    };
    // Every lazy thing (fonts, pens, caches) once, outside the profile.
    choose(decimal);
    choose(hex);
    const CodeBytes hexBytes = grid.set().glyph(shownLines - 2).segments;

    CALLGRIND_START_INSTRUMENTATION;
    // Each click did choose its form, and the lines read in it.
    bool switchedEachTime = true;
    collectSteps(
        "switch", count, [&](int i) { choose(chosen(i)); },
        [&](int i) {
            const OutputFormat form = chosen(i) == hex ? OutputFormat::Hex : OutputFormat::Decimal;
            const bool readInHex = grid.set().glyph(shownLines - 2).segments == hexBytes;
            switchedEachTime = switchedEachTime && set.readingForm() == form &&
                               readInHex == (form == OutputFormat::Hex);
        });
    std::vector<CharacterSet> sets(static_cast<size_t>(count), CharacterSet(OutputFormat::Hex));
    collectSteps("read", count,
                 [&](int i) { sets[static_cast<size_t>(i)].replaceLines(0, 0, lines); });
    CALLGRIND_STOP_INSTRUMENTATION;

    std::printf("lines=%d glyphs=%d switched=%d\n", shownLines, sets.front().glyphCount(),
                switchedEachTime ? 1 : 0);
    return switchedEachTime && sets.front().glyphCount() == shownLines - 1 ? 0 : 1;
}

} // namespace

} // namespace glyphor::bench

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int count = argc == 2 ? std::atoi(argv[1]) : 0;
    if (count <= 0) {
        std::fprintf(stderr, "usage: %s COUNT\n", argv[0]);
        return 2;
    }
    return glyphor::bench::run(count);
}
