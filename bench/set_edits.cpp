// The cost of the edits of a whole set with the overview open on a collection of 10,000 lines,
// each against reading lines into a new character set, in the same run:
//
//   glyphor_set_edits ready COUNT
//       The collection holds its empty first line, one gathered line and 9,998 pairs pasted by
//       hand whose names are longer than one character, so that "Grundzeichensatz ergänzen"
//       adds all 95 ready lines. COUNT times the menu entry, with the repaint it causes, is one
//       profile, "ready COUNT"; each is undone outside the profile. Then COUNT readings of the
//       10,095 lines the entry leaves, "read COUNT".
//
//   glyphor_set_edits rewrite COUNT
//       The collection holds its empty first line, one gathered line (with code) and 9,998 lines
//       pasted by hand in all three forms, some with a comment, some indented; "hex" is chosen.
//       COUNT times "Alle Zeilen umschreiben", with the repaint it causes, is one profile,
//       "rewrite COUNT"; each is undone outside the profile. Then the same edit COUNT times on a
//       bare QTextDocument holding the same 10,000 lines, "bare COUNT": in one edit block, each
//       line the rewrite writes replaced in place by what the rewrite wrote there, undone
//       outside the profile. Then COUNT readings of the 10,000 lines as they stood before it,
//       "read COUNT".
//
//   glyphor_set_edits ctable COUNT
//       The collection holds its empty first line, one gathered line and 9,998 pairs pasted by
//       hand, half of them of one-character names from the indexed table's range (so most of
//       them repeat a name, and the head comment names them), half of names of two to eight
//       characters for the named list. COUNT times "Als C-Tabelle kopieren", which puts the
//       table on the clipboard, is one profile, "ctable COUNT". Then COUNT readings of the
//       10,000 lines, "read COUNT".
//
// Meant to run under valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no. Each
// profile's total divided by COUNT is the cost of one. The program checks that each edit did
// what it should and says so in one line on standard output; it fails if not.
#include "bench/ShownSet.h"
#include "bench/StepProfile.h"
#include "model/CTable.h"
#include "model/CharacterSet.h"
#include "overview/GlyphGrid.h"
#include "overview/OverviewWindow.h"
#include "set/SetModel.h"
#include "toolkit/QtText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRadioButton>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace glyphor::bench {

namespace {

constexpr int shownLines = 10000;
// The empty first line and the gathered one come before the pasted lines.
constexpr int pastedCount = shownLines - 2;
constexpr int readyCount = 95;

// Pairs of plain digits whose names no ready character has.
QString namedPairs() {
    QString text;
    for (int i = 0; i < pastedCount; ++i)
        text += QStringLiteral("\r\ng%1: %2,%3").arg(i).arg(i % 100).arg(i / 100 % 100);
    return text;
}

// A table of mixed forms as users bring them: lines with code, decimal pairs (some with a byte
// above 255 in hex, so read as decimal in any base), hex pairs, every fifth with a comment and
// every seventh indented.
QString mixedTable() {
    QString text;
    for (int i = 0; i < pastedCount; ++i) {
        const int first = i % 256;
        const int second = i * 7 % 256;
        QString line;
        switch (i % 3) {
        case 0:
            line =
                QStringLiteral("Case \"c%1\": i2cOut %2 : i2cOut %3").arg(i).arg(first).arg(second);
            break;
        case 1:
            line = QStringLiteral("d%1: %2,%3").arg(i).arg(first).arg(second);
            break;
        default:
            line = QStringLiteral("h%1: %2,%3")
                       .arg(i)
                       .arg(first, 2, 16, QChar(u'0'))
                       .arg(second, 2, 16, QChar(u'0'))
                       .toUpper();
            break;
        }
        if (i % 7 == 0)
            line.prepend(QStringLiteral("  "));
        if (i % 5 == 0)
            line += QStringLiteral(" ' Bemerkung");
        text += QStringLiteral("\r\n") + line;
    }
    return text;
}

// Pairs of one-character names within Latin-1 (but for the controls 127 to 159) and of names
// of two to eight characters, in turn.
QString tableAndNamedPairs() {
    QString text;
    for (int i = 0; i < pastedCount; ++i) {
        const int n = i / 2;
        const QString name =
            i % 2 == 0 ? QString(QChar(n % 190 < 94 ? 33 + n % 190 : 160 + n % 190 - 94))
                       : QStringLiteral("n%1").arg(n).leftJustified(2 + n % 7, u'_');
        text += QStringLiteral("\r\n%1: %2,%3").arg(name).arg(i % 256).arg(i / 256 % 256);
    }
    return text;
}

std::vector<CodeBytes> bytesOf(const CharacterSet& set) {
    std::vector<CodeBytes> bytes;
    for (int i = 0; i < set.glyphCount(); ++i)
        bytes.push_back(set.glyph(i).segments);
    return bytes;
}

// Each of `count` readings of the lines into a new character set, as one profile "read COUNT";
// the glyphs the first one read.
int collectReadings(const std::vector<std::u16string>& lines, OutputFormat form, int count) {
    std::vector<CharacterSet> sets(static_cast<size_t>(count), CharacterSet(form));
    collectSteps("read", count,
                 [&](int i) { sets[static_cast<size_t>(i)].replaceLines(0, 0, lines); });
    return sets.front().glyphCount();
}

int runReady(int count) {
    ShownSet shown;
    if (!shown.open(namedPairs()))
        return 1;
    QAction* ready = shown.action(QStringLiteral("men_bearbeiten_grundzeichensatz"));
    const SetModel& set = shown.editor().set();
    const int glyphsBefore = set.glyphs().glyphCount();
    if (!ready || glyphsBefore != shownLines - 1)
        return 1;
    // Every lazy thing once, outside the profile; the lines the entry leaves are the reference.
    ShownSet::choose(*ready);
    const std::vector<std::u16string> lines = shown.lines();
    const bool added = set.glyphs().glyphCount() == glyphsBefore + readyCount &&
                       shown.overview().grid().glyphCount() == glyphsBefore + readyCount;
    shown.undo();

    CALLGRIND_START_INSTRUMENTATION;
    bool addedEachTime = true;
    collectSteps(
        "ready", count, [&](int) { ShownSet::choose(*ready); },
        [&](int) {
            addedEachTime = addedEachTime && shown.text().blockCount() == shownLines + readyCount;
            shown.undo();
        });
    const int read = collectReadings(lines, set.readingForm(), count);
    CALLGRIND_STOP_INSTRUMENTATION;

    const bool undone = set.glyphs().glyphCount() == glyphsBefore;
    std::printf("ready lines=%d added=%d each=%d undone=%d read=%d\n",
                static_cast<int>(lines.size()), added ? 1 : 0, addedEachTime ? 1 : 0,
                undone ? 1 : 0, read);
    return added && addedEachTime && undone && read == glyphsBefore + readyCount ? 0 : 1;
}

// The same lines in a document of their own, shown nowhere.
void fill(QTextDocument& document, const std::vector<std::u16string>& lines) {
    QStringList text;
    for (const std::u16string& line : lines)
        text.append(toQString(line));
    document.setPlainText(text.join(u'\n'));
}

// The given lines of the document replaced by the new ones in place, in one edit block, each
// line found by its number as a rewrite of every line finds it.
void rewriteInPlace(QTextDocument& document, const std::vector<int>& written,
                    const std::vector<QString>& rewritten) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (size_t i = 0; i < written.size(); ++i) {
        const QTextBlock block = document.findBlockByNumber(written[i]);
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        cursor.insertText(rewritten[i]);
    }
    cursor.endEditBlock();
}

int runRewrite(int count) {
    ShownSet shown;
    if (!shown.open(mixedTable()))
        return 1;
    QAction* rewrite = shown.action(QStringLiteral("men_bearbeiten_umschreiben"));
    QRadioButton* hex = shown.option(QStringLiteral("Option_hex"));
    if (!rewrite || !hex)
        return 1;
    clickOption(*hex);
    settle();
    const SetModel& set = shown.editor().set();
    const Workbench& workbench = shown.editor().workbench();
    if (workbench.document().format() != OutputFormat::Hex)
        return 1;
    const std::vector<std::u16string> lines = shown.lines();
    const std::vector<CodeBytes> bytes = bytesOf(set.glyphs());
    const int othersBefore = workbench.linesInOtherForm();
    // The lines the rewrite writes: those of the glyphs.
    std::vector<int> written;
    for (int glyph = 0; glyph < set.glyphs().glyphCount(); ++glyph)
        written.push_back(set.glyphs().lineOfGlyph(glyph));
    // Every lazy thing once, outside the profile; what it wrote is the bare document's edit.
    ShownSet::choose(*rewrite);
    const std::vector<std::u16string> after = shown.lines();
    const bool rewritten =
        workbench.linesInOtherForm() == 0 && bytesOf(set.glyphs()) == bytes && after != lines;
    shown.undo();
    std::vector<QString> rewrittenLines;
    for (const int line : written)
        rewrittenLines.push_back(toQString(after[static_cast<size_t>(line)]));
    QTextDocument bare;
    fill(bare, lines);

    CALLGRIND_START_INSTRUMENTATION;
    bool rewrittenEachTime = true;
    collectSteps(
        "rewrite", count, [&](int) { ShownSet::choose(*rewrite); },
        [&](int) {
            rewrittenEachTime = rewrittenEachTime && workbench.linesInOtherForm() == 0;
            shown.undo();
        });
    bool bareEachTime = true;
    collectSteps(
        "bare", count, [&](int) { rewriteInPlace(bare, written, rewrittenLines); },
        [&](int) {
            bareEachTime = bareEachTime && linesOf(bare) == after;
            bare.undo();
            bareEachTime = bareEachTime && linesOf(bare) == lines;
        });
    const int read = collectReadings(lines, set.readingForm(), count);
    CALLGRIND_STOP_INSTRUMENTATION;

    const bool undone = shown.lines() == lines;
    std::printf("rewrite lines=%d glyphs=%d others=%d rewritten=%d each=%d undone=%d bare=%d "
                "read=%d\n",
                static_cast<int>(lines.size()), set.glyphs().glyphCount(), othersBefore,
                rewritten ? 1 : 0, rewrittenEachTime ? 1 : 0, undone ? 1 : 0,
                bareEachTime ? 1 : 0, read);
    return rewritten && rewrittenEachTime && undone && bareEachTime && othersBefore > 0 &&
                   read == set.glyphs().glyphCount()
               ? 0
               : 1;
}

int runCTable(int count) {
    ShownSet shown;
    if (!shown.open(tableAndNamedPairs()))
        return 1;
    QAction* copy = shown.action(QStringLiteral("men_bearbeiten_c_tabelle"));
    if (!copy || !copy->isEnabled())
        return 1;
    const SetModel& set = shown.editor().set();
    const std::vector<std::u16string> lines = shown.lines();
    const QString expected = QString::fromStdString(cTable(set.glyphs()));
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // Every lazy thing once, outside the profile.
    ShownSet::choose(*copy);
    const bool copied = clipboard.text() == expected;

    CALLGRIND_START_INSTRUMENTATION;
    bool copiedEachTime = true;
    collectSteps(
        "ctable", count, [&](int) { ShownSet::choose(*copy); },
        [&](int) {
            copiedEachTime = copiedEachTime && clipboard.text() == expected;
            clipboard.setText(QStringLiteral("vorher"));
        });
    const int read = collectReadings(lines, set.readingForm(), count);
    CALLGRIND_STOP_INSTRUMENTATION;

    const bool unchanged = shown.lines() == lines;
    std::printf("ctable lines=%d glyphs=%d chars=%d copied=%d each=%d unchanged=%d read=%d\n",
                static_cast<int>(lines.size()), set.glyphs().glyphCount(),
                static_cast<int>(expected.size()), copied ? 1 : 0, copiedEachTime ? 1 : 0,
                unchanged ? 1 : 0, read);
    return copied && copiedEachTime && unchanged && read == set.glyphs().glyphCount() &&
                   expected.contains(QStringLiteral("glyphor_font[")) &&
                   expected.contains(QStringLiteral("glyphor_named["))
               ? 0
               : 1;
}

} // namespace

} // namespace glyphor::bench

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int count = argc == 3 ? std::atoi(argv[2]) : 0;
    if (count > 0 && std::strcmp(argv[1], "ready") == 0)
        return glyphor::bench::runReady(count);
    if (count > 0 && std::strcmp(argv[1], "rewrite") == 0)
        return glyphor::bench::runRewrite(count);
    if (count > 0 && std::strcmp(argv[1], "ctable") == 0)
        return glyphor::bench::runCTable(count);
    std::fprintf(stderr, "usage: %s ready|rewrite|ctable COUNT\n", argv[0]);
    return 2;
}
