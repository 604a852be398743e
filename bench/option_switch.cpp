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
#include "collection/CollectionWindow.h"
#include "editor/EditorWindow.h"
#include "model/CharacterSet.h"
#include "overview/GlyphGrid.h"
#include "overview/OverviewWindow.h"
#include "toolkit/QtText.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace glyphor::bench {

namespace {

constexpr int shownLines = 10000;

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Pasted by hand, so that they read in the chosen base; both bytes are plain digits.
QString pastedLines(int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("\r\ng%1: %2,%3").arg(i).arg(i % 100).arg(i / 100 % 100);
    return text;
}

std::vector<std::u16string> linesOf(const QTextDocument& document) {
    std::vector<std::u16string> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines.emplace_back(u16view(block.text()));
    return lines;
}

OverviewWindow* shownOverview() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* overview = qobject_cast<OverviewWindow*>(window);
            overview && overview->isVisible())
            return overview;
    }
    return nullptr;
}

void collect(const std::string& label, auto&& step, int count) {
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < count; ++i)
        step(i);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT((label + " " + std::to_string(count)).c_str());
}

int run(int count) {
    EditorWindow editor;
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor))
        return 1;
    auto* collectButton = editor.findChild<QToolButton*>(QStringLiteral("Command_Zwischenablage"));
    auto* overviewAction = editor.findChild<QAction*>(QStringLiteral("men_ansicht_zeichensatz"));
    auto* decimal = editor.findChild<QRadioButton*>(QStringLiteral("Option_dez"));
    auto* hex = editor.findChild<QRadioButton*>(QStringLiteral("Option_hex"));
    if (!collectButton || !overviewAction || !decimal || !hex)
        return 1;
    QTest::mouseClick(collectButton, Qt::LeftButton);
    QTextDocument& document = *editor.collectionWindow()->document();
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    end.insertText(pastedLines(shownLines - document.blockCount()));
    settle();
    overviewAction->trigger();
    OverviewWindow* overview = shownOverview();
    if (!overview || !QTest::qWaitForWindowExposed(overview))
        return 1;
    settle();
    const std::vector<std::u16string> lines = linesOf(document);
    if (static_cast<int>(lines.size()) != shownLines ||
        overview->grid().glyphCount() != shownLines - 1)
        return 1;

    const auto choose = [](QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    // Every lazy thing (fonts, pens, caches) once, outside the profile.
    choose(decimal);
    choose(hex);
    const CodeBytes hexBytes = overview->grid().set().glyph(shownLines - 2).segments;

    CALLGRIND_START_INSTRUMENTATION;
    collect(
        "switch", [&](int i) { choose(i % 2 == 0 ? decimal : hex); }, count);
    std::vector<CharacterSet> sets(static_cast<size_t>(count), CharacterSet(OutputFormat::Hex));
    collect(
        "read", [&](int i) { sets[static_cast<size_t>(i)].replaceLines(0, 0, lines); }, count);
    CALLGRIND_STOP_INSTRUMENTATION;

    // The switches did read the lines anew: the last pasted line differs between the bases.
    const CodeBytes after = overview->grid().set().glyph(shownLines - 2).segments;
    const bool switched = (count % 2 == 1) ? after != hexBytes : after == hexBytes;
    std::printf("lines=%d glyphs=%d switched=%d\n", shownLines, sets.front().glyphCount(),
                switched ? 1 : 0);
    return switched && sets.front().glyphCount() == shownLines - 1 ? 0 : 1;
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
