// The cost of each kind of event a user sends the editor, with the repaint it causes, against
// repainting the whole editor window, in the same run:
//
//   glyphor_event_cost COUNT
//       The real editor on the platform it runs on (offscreen, at the scale QT_SCALE_FACTOR
//       gives), a small set open: the collection window with a few lines and the overview on
//       them. Each kind of event is sent COUNT times after a warm-up, each followed by the
//       repaint it causes, as one profile named after it: "move" (the pointer to a
//       neighbouring segment), "press" (a mouse press on a segment), "arrow" (an arrow key on
//       the figure, Right and Left in turn), "space" (Space on the figure) and "option" (a click
//       on the round indicator of "dezimal" and "hex" in turn). Then COUNT repaints of the
//       whole editor window, "repaint", the reference.
//
// Meant to run under valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no. Each
// profile's total divided by COUNT is the cost of one event. Outside the profiles the program
// checks that every event did its work (the highlight moved, the segment toggled, the form
// chosen) and repainted, and that every reference repainted the figure; it fails if not.
#include "bench/PaintCounter.h"
#include "bench/PointerInput.h"
#include "bench/PointerScenario.h"
#include "bench/ShownSet.h"
#include "bench/StepProfile.h"
#include "character/CharacterDocument.h"
#include "model/SegmentIndex.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace glyphor::bench {

namespace {

constexpr int warmUpEvents = 16;

// One kind of event: `send` delivers the i-th one; `done` says, after it and its repaint,
// whether it did its work.
struct EventKind {
    std::string name;
    std::function<void(int)> send;
    std::function<bool(int)> done;
};

// A few lines pasted after the gathered one, in the three forms.
QString smallSet() {
    return QStringLiteral("\r\nA: 12,34\r\nB: 0F,A0\r\nCase \"C\": i2cOut 1 : i2cOut 2"
                          "\r\nD: 255,0\r\nE: 7,7");
}

// Runs `count` events of a kind, each with its repaint, as one profile. Every event is checked
// outside the profile: it did its work and repainted what `painted` watches.
bool measure(const EventKind& kind, PaintCounter& painted, int count) {
    for (int i = 0; i < warmUpEvents; ++i) {
        kind.send(i);
        QCoreApplication::processEvents();
    }
    painted.take();
    int failures = 0;
    collectSteps(
        kind.name, count,
        [&](int i) {
            kind.send(warmUpEvents + i);
            QCoreApplication::processEvents();
        },
        [&](int i) {
            if (!kind.done(warmUpEvents + i) || painted.take() == 0)
                ++failures;
        });
    std::printf("%s events=%d failures=%d\n", kind.name.c_str(), count, failures);
    return failures == 0;
}

int run(int count) {
    ShownSet shown;
    if (!shown.open(smallSet())) {
        std::fprintf(stderr, "the editor, its collection or the overview did not show\n");
        return 1;
    }
    EditorWindow& editor = shown.editor();
    QWidget& surface = *editor.centralWidget();
    auto* figure = surface.findChild<QWidget*>(QStringLiteral("Figur"));
    QRadioButton* decimal = shown.option(QStringLiteral("Option_dez"));
    QRadioButton* hex = shown.option(QStringLiteral("Option_hex"));
    if (!figure || !decimal || !hex)
        return 1;
    const CharacterDocument& document = editor.document();
    const std::vector<PointerScenario> scenarios = pointerScenarios();
    const PointerScenario& rim = scenarios.at(0);
    const PointerScenario& pressOn = scenarios.at(1);
    const int pressed = pressOn.step(0).segment;

    // The editor in front, as a user works in it.
    editor.activateWindow();
    if (!QTest::qWaitForWindowActive(&editor))
        return 1;
    settle();

    PaintCounter surfacePaints(surface);
    PaintCounter decimalPaints(*decimal);
    bool lit = false;
    int highlighted = noSegment;
    const std::vector<EventKind> pointerKinds{
        {"move",
         [&](int i) {
             sendMouse(surface, QEvent::MouseMove, rim.step(i).position, Qt::NoButton);
         },
         [&](int i) { return document.highlightedSegment() == rim.step(i).segment; }},
        {"press",
         [&](int i) {
             if (i == 0)
                 sendMouse(surface, QEvent::MouseMove, pressOn.step(0).position, Qt::NoButton);
             lit = document.isLit(pressed);
             sendMouse(surface, QEvent::MouseButtonPress, pressOn.step(0).position,
                       Qt::LeftButton);
         },
         [&](int) { return document.isLit(pressed) != lit; }},
    };
    // The keys go to the figure's keyboard stop, as the window system's keys go to the control
    // with the focus: shortcuts first, then the control and its parents.
    const std::vector<EventKind> keyKinds{
        {"arrow",
         [&](int i) {
             highlighted = document.highlightedSegment();
             QTest::keyClick(figure, i % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
         },
         [&](int) {
             return document.highlightedSegment() != highlighted &&
                    document.highlightedSegment() != noSegment;
         }},
        {"space",
         [&](int) {
             lit = document.isLit(document.highlightedSegment());
             QTest::keyClick(figure, Qt::Key_Space);
         },
         [&](int) { return document.isLit(document.highlightedSegment()) != lit; }},
    };
    const EventKind option{
        "option", [&](int i) { clickOption(i % 2 == 0 ? *decimal : *hex); },
        [&](int i) {
            return document.format() == (i % 2 == 0 ? OutputFormat::Decimal : OutputFormat::Hex);
        }};
    // The whole window: an update of the window alone leaves out its opaque controls.
    QList<QWidget*> everyWidget = editor.findChildren<QWidget*>();
    everyWidget.append(&editor);
    const EventKind repaint{"repaint",
                            [&](int) {
                                for (QWidget* widget : everyWidget)
                                    widget->update();
                            },
                            [](int) { return true; }};

    bool ok = true;
    CALLGRIND_START_INSTRUMENTATION;
    for (const EventKind& kind : pointerKinds)
        ok = measure(kind, surfacePaints, count) && ok;
    figure->setFocus(Qt::TabFocusReason);
    settle();
    if (!figure->hasFocus()) {
        std::fprintf(stderr, "the figure did not take the keyboard focus\n");
        ok = false;
    } else {
        for (const EventKind& kind : keyKinds)
            ok = measure(kind, surfacePaints, count) && ok;
    }
    ok = measure(option, decimalPaints, count) && ok;
    ok = measure(repaint, surfacePaints, count) && ok;
    CALLGRIND_STOP_INSTRUMENTATION;
    return ok ? 0 : 1;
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
