// Drives the real editor window, shown on screen, with fixed sequences of pointer events sent to
// its figure's surface; after each event the pending repaint is processed, as the event loop
// would. Two modes:
//
//   glyphor_event_cost instructions COUNT
//       Meant to run under valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no.
//       For each scenario it collects a run of zero events and a run of COUNT events (after a
//       warm-up that is not collected) and dumps each as its own profile, named after the
//       scenario and the count; the difference divided by COUNT is the cost of one event.
//
//   glyphor_event_cost areas COUNT
//       Records the region of every paint event of the figure, which paints the segments, and
//       prints, for each scenario, one line of key=value figures: how much was repainted per
//       event, against the bounds of the segments that changed and against the whole surface.
//       What other widgets paint, the surface beneath the figure among them, is counted apart.
#include "bench/PointerInput.h"
#include "bench/PointerScenario.h"
#include "bench/RepaintRecorder.h"
#include "editor/EditorWindow.h"
#include "figure/SegmentLines.h"
#include "model/SegmentIndex.h"
#include "toolkit/LinePainter.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QTest>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace glyphor::bench {

namespace {

// One event of the scenario, then whatever repaint it caused.
void perform(QWidget& surface, const PointerScenario& scenario, int index) {
    if (scenario.kind == PointerScenario::Kind::Move)
        sendMouse(surface, QEvent::MouseMove, scenario.step(index).position, Qt::NoButton);
    else
        sendMouse(surface, QEvent::MouseButtonPress, scenario.step(0).position, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// Kept out of line so that a profile shows exactly this loop.
[[gnu::noinline]] void runEvents(QWidget& surface, const PointerScenario& scenario, int first,
                                 int count) {
    for (int i = first; i < first + count; ++i)
        perform(surface, scenario, i);
}

// Brings the editor into the scenario's steady state: the pointer on the path, every lazy
// initialisation (fonts, pens, caches) done. Returns the index the measured events start at.
int warmUp(QWidget& surface, const PointerScenario& scenario) {
    if (scenario.kind == PointerScenario::Kind::Press)
        sendMouse(surface, QEvent::MouseMove, scenario.step(0).position, Qt::NoButton);
    const int cycles = scenario.kind == PointerScenario::Kind::Press ? 8 : 2;
    const int count = cycles * static_cast<int>(scenario.steps.size());
    runEvents(surface, scenario, 0, count);
    return count;
}

void measureInstructions(QWidget& surface, const PointerScenario& scenario, int count) {
    const int first = warmUp(surface, scenario);
    for (const int n : {0, count}) {
        const std::string label = scenario.name.toStdString() + " " + std::to_string(n);
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
        runEvents(surface, scenario, first, n);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(label.c_str());
    }
}

// The bounds of a segment's line: its end points grown by half the pen on every side (the
// round caps reach that far beyond the ends as well). The repainted area is measured against
// these.
QRect segmentBounds(const LineRecord& line) {
    const double half = line.borderWidth / 2.0;
    return QRectF(toPixelPointF({line.x1, line.y1}), toPixelPointF({line.x2, line.y2}))
        .normalized()
        .adjusted(-half, -half, half, half)
        .toAlignedRect();
}

// The segments a pointer event changes: a move the segment left and the segment entered, a
// press the one toggled.
std::vector<LineRecord> changedSegments(std::initializer_list<int> segments) {
    std::vector<LineRecord> lines;
    for (const int segment : segments) {
        if (segment >= 0 && segment < segmentCount)
            lines.push_back(segmentLine(segment, false, Highlight::none));
    }
    return lines;
}

void measureAreas(EditorWindow& form, QWidget& surface, const PointerScenario& scenario,
                  int count) {
    const int first = warmUp(surface, scenario);
    // The surface paints the figure; its keyboard stop paints nothing.
    RepaintRecorder recorder(surface);
    long long painted = 0, maxPainted = 0, expected = 0, outside = 0, otherArea = 0;
    int paintedEvents = 0, otherEvents = 0, mismatches = 0;
    int before = form.activeSegment();
    for (int i = first; i < first + count; ++i) {
        perform(surface, scenario, i);
        const int after = form.activeSegment();
        const int wanted = scenario.kind == PointerScenario::Kind::Move ? scenario.step(i).segment
                                                                        : scenario.step(0).segment;
        if (after != wanted)
            ++mismatches;
        std::vector<LineRecord> changed;
        if (scenario.kind == PointerScenario::Kind::Press)
            changed = changedSegments({after});
        else if (after != before)
            changed = changedSegments({before, after});
        before = after;
        // Due: the segments' bounds. Allowed: what the toolkit says painting those lines can
        // touch, which adds a pixel of slack for rounding at the edges.
        QRegion due, allowed;
        for (const LineRecord& line : changed) {
            due += segmentBounds(line);
            allowed += lineBounds(line).toAlignedRect();
        }

        const RepaintRecorder::Painted p = recorder.take();
        const QRegion& watched = p.watched;
        const long long area = areaOf(watched);
        painted += area;
        maxPainted = std::max(maxPainted, area);
        paintedEvents += p.watchedEvents > 0 ? 1 : 0;
        expected += areaOf(due);
        outside += areaOf(watched - allowed);
        otherArea += p.otherArea;
        otherEvents += p.otherEvents;
    }
    std::printf("areas name=%s events=%d surfacePaints=%d painted=%.1f maxPainted=%lld "
                "expected=%.1f outside=%.1f surface=%lld otherPaints=%d otherPainted=%.1f "
                "mismatches=%d\n",
                qPrintable(scenario.name), count, paintedEvents, double(painted) / count,
                maxPainted, double(expected) / count, double(outside) / count,
                static_cast<long long>(surface.width()) * surface.height(), otherEvents,
                double(otherArea) / count, mismatches);
}

} // namespace

} // namespace glyphor::bench

int main(int argc, char* argv[]) {
    using namespace glyphor::bench;
    const bool instructions = argc == 3 && std::strcmp(argv[1], "instructions") == 0;
    const bool areas = argc == 3 && std::strcmp(argv[1], "areas") == 0;
    const int count = argc == 3 ? std::atoi(argv[2]) : 0;
    if ((!instructions && !areas) || count <= 0) {
        std::fprintf(stderr, "usage: %s instructions|areas COUNT\n", argv[0]);
        return 2;
    }

    QApplication app(argc, argv);
    glyphor::EditorWindow form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the editor window was not exposed\n");
        return 1;
    }
    QWidget& surface = *form.centralWidget();
    QCoreApplication::processEvents(); // the first picture is done before anything is measured

    CALLGRIND_START_INSTRUMENTATION;
    for (const PointerScenario& scenario : pointerScenarios()) {
        if (instructions)
            measureInstructions(surface, scenario, count);
        else
            measureAreas(form, surface, scenario, count);
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    return 0;
}
