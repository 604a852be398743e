// The cost of the shapes proposed from the font, against reading a set of 10,000 lines once, in
// the same run:
//
//   glyphor_proposals entry COUNT
//       The real editor on offscreen. One proposal is a character typed into the name box,
//       "Vorschlag aus der Schrift" chosen and the figure repainted. The first in the process,
//       which loads the face, is the profile "cold 1"; then COUNT more, each of another
//       character, "warm COUNT".
//
//   glyphor_proposals preview COUNT
//       The editor with the ready set gathered and the overview shown on it. A 20-character word
//       of characters the set lacks typed into "Vorschau", with the repaint: the first in the
//       process, "cold 1"; COUNT more, each of characters not yet proposed, "first COUNT"; the
//       same words again, "again COUNT"; and 20-character words of the set's own glyphs,
//       "own COUNT".
//
// Both end with COUNT readings of 10,000 lines into a new character set, "read COUNT". Meant to
// run under valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no; each profile's
// total divided by its count is the cost of one. The program checks that each step did what it
// should and fails if not.
#include "bench/ShownSet.h"
#include "bench/StepProfile.h"
#include "model/CharacterSet.h"
#include "overview/OverviewWindow.h"
#include "overview/PreviewRow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace glyphor::bench {

namespace {

constexpr int readLines = 10000;
constexpr int wordLength = 20;

std::vector<std::u16string> linesToRead() {
    std::vector<std::u16string> lines;
    for (int i = 0; i < readLines; ++i)
        lines.push_back(QStringLiteral("g%1: %2,%3").arg(i).arg(i % 100).arg(i / 100 % 100).toStdU16String());
    return lines;
}

void collectReadings(int count) {
    const std::vector<std::u16string> lines = linesToRead();
    std::vector<CharacterSet> sets(static_cast<size_t>(count), CharacterSet(OutputFormat::Decimal));
    collectSteps("read", count,
                 [&](int i) { sets[static_cast<size_t>(i)].replaceLines(0, 0, lines); });
}

// Letters outside the ready set, every one a font draws: Cyrillic and Greek.
QString unsetLetters(int count) {
    QString letters;
    for (char32_t c = 0x0410; c <= 0x044F && letters.size() < count; ++c)
        letters += QChar(static_cast<char16_t>(c));
    for (char32_t c = 0x03B1; c <= 0x03C9 && letters.size() < count; ++c)
        letters += QChar(static_cast<char16_t>(c));
    for (char32_t c = 0x0391; c <= 0x03A9 && letters.size() < count; ++c) {
        if (c != 0x03A2)
            letters += QChar(static_cast<char16_t>(c));
    }
    return letters;
}

int runEntry(int count) {
    ShownSet shown;
    if (!shown.open(QString()))
        return 1;
    auto* nameBox = shown.editor().findChild<QLineEdit*>(QStringLiteral("Zeichen"));
    QAction* entry = shown.action(QStringLiteral("men_bearbeiten_vorschlag"));
    if (!nameBox || !entry)
        return 1;
    const QString letters = unsetLetters(count + 1);
    bool proposedEachTime = true;
    const auto propose = [&](int i) {
        nameBox->setText(letters.mid(i, 1));
        entry->trigger();
        settle();
    };
    const auto check = [&](int) {
        proposedEachTime = proposedEachTime && entry->isEnabled() &&
                           shown.editor().document().segments() != CodeBytes{};
    };
    CALLGRIND_START_INSTRUMENTATION;
    collectSteps("cold", 1, propose, check);
    collectSteps("warm", count, [&](int i) { propose(i + 1); }, check);
    collectReadings(count);
    std::printf("each proposal lit segments: %s\n", proposedEachTime ? "yes" : "NO");
    return proposedEachTime ? 0 : 1;
}

int runPreview(int count) {
    ShownSet shown;
    if (!shown.open(QString()))
        return 1;
    QAction* readySet = shown.action(QStringLiteral("men_bearbeiten_grundzeichensatz"));
    if (!readySet)
        return 1;
    ShownSet::choose(*readySet);
    settle();
    auto* field = shown.overview().findChild<QLineEdit*>(QStringLiteral("Vorschau"));
    if (!field)
        return 1;
    const PreviewRow& row = shown.overview().preview();
    const QString letters = unsetLetters((count + 1) * wordLength);
    if (letters.size() < (count + 1) * wordLength)
        return 1;
    const auto word = [&](int i) {
        return letters.mid(i * wordLength, wordLength);
    };
    const QString ownWords[] = {QStringLiteral("ABCDEFGHIJKLMNOPQRST"),
                                QStringLiteral("abcdefghijklmnopqrst")};
    bool shownAsExpected = true;
    const auto show = [&](const QString& text) {
        field->setText(text);
        settle();
    };
    const auto allOf = [&](PreviewCell::Kind kind) {
        return [&, kind](int) {
            shownAsExpected = shownAsExpected && row.cells().size() == wordLength &&
                              std::all_of(row.cells().begin(), row.cells().end(),
                                          [kind](const PreviewCell& cell) { return cell.kind == kind; });
        };
    };
    CALLGRIND_START_INSTRUMENTATION;
    collectSteps("cold", 1, [&](int) { show(word(0)); }, allOf(PreviewCell::Kind::Proposal));
    collectSteps("first", count, [&](int i) { show(word(i + 1)); }, allOf(PreviewCell::Kind::Proposal));
    collectSteps("again", count, [&](int i) { show(word(i + 1)); }, allOf(PreviewCell::Kind::Proposal));
    collectSteps("own", count, [&](int i) { show(ownWords[i % 2]); }, allOf(PreviewCell::Kind::Glyph));
    collectReadings(count);
    std::printf("each word shown as expected: %s\n", shownAsExpected ? "yes" : "NO");
    return shownAsExpected ? 0 : 1;
}

} // namespace

} // namespace glyphor::bench

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
    if (argc > 1 && std::strcmp(argv[1], "entry") == 0)
        return glyphor::bench::runEntry(count);
    if (argc > 1 && std::strcmp(argv[1], "preview") == 0)
        return glyphor::bench::runPreview(count);
    std::fprintf(stderr, "usage: glyphor_proposals entry|preview [COUNT]\n");
    return 2;
}
