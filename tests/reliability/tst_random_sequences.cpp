// Seeded random sequences of user actions, driven through the real windows on the offscreen
// platform and checked after every action against an independent reference model of the
// program (ReferenceProgram): segment colours and draw modes, Segment_aktiv, the segments'
// accessible states, the two text boxes, the checked option, whether "Zeile ersetzen" is
// enabled, the collection window and its text, the overview (each glyph's accessible
// description, its marks, the glyph with the keyboard focus), the info window, the clipboard,
// and how often the program has ended (its last window closed). After the end of the program a
// new one is started and the sequence goes on. The actions cover the work on a character set:
// gathering, the options by pointer, keys and assistive technology, "Einfügen", the editor's
// undo and redo, the overview and its glyphs, "Zeile ersetzen", "Sammeln und weiter" and
// "Ersetzen und weiter" (Ctrl+Enter, whose caption is compared too), "Grundzeichensatz
// ergänzen", "Alle Zeilen umschreiben", "Als C-Tabelle kopieren", "Vorschlag aus der Schrift",
// whole lines pasted into and erased from the collection, and the collection's own undo and redo.
// A proposal's shape is the font's: the first one for a name is taken from the program, and
// every later one for that name must be the same, with name, form and link untouched.
//
// Environment:
//   GLYPHOR_RANDOM_SEQUENCES  number of sequences (default 300)
//   GLYPHOR_RANDOM_SEED       seed of the first sequence; sequence i uses seed + i (default 1)
//   GLYPHOR_RANDOM_ACTIONS    actions per sequence (default 50)
//   GLYPHOR_RANDOM_VERBOSE=1  print every action as it is applied
//
// A failure prints the seed, the number of actions up to the first difference (re-run from a
// fresh start to confirm it), and a shortened sequence that still fails in the same properties,
// with every action.
// Replay one seed:
//   GLYPHOR_RANDOM_SEED=123 GLYPHOR_RANDOM_SEQUENCES=1 GLYPHOR_RANDOM_VERBOSE=1
//       QT_QPA_PLATFORM=offscreen ./reliability_tests TestRandomSequences randomSequences
// The ctest entries tst_random_sequences_long_0 to _7 (label long) run 1,250 each, 10,000
// from seed 301 on.
// Run many (QtTest stops a test function after five minutes unless told otherwise):
//   GLYPHOR_RANDOM_SEQUENCES=10000 GLYPHOR_RANDOM_SEED=5000 QTEST_FUNCTION_TIMEOUT=3600000
//       QT_QPA_PLATFORM=offscreen ./reliability_tests TestRandomSequences randomSequences
//       -maxwarnings 0

#include "tests/main/TestMain.h"
#include "tests/reliability/ActionGenerator.h"
#include "tests/reliability/PlatformMetrics.h"
#include "tests/reliability/ReferenceCodeLine.h"
#include "tests/reliability/ReferenceCollection.h"
#include "tests/reliability/ReferenceLayout.h"
#include "tests/reliability/ReferenceReader.h"
#include "tests/reliability/ReferenceZones.h"
#include "tests/reliability/SequenceRunner.h"

#include <QApplication>
#include <QTest>

#include <map>
#include <memory>

using namespace reliability;

namespace {

int environmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

std::array<bool, 16> litSegments(std::initializer_list<int> indices) {
    std::array<bool, 16> lit{};
    for (const int i : indices)
        lit[static_cast<size_t>(i)] = true;
    return lit;
}

// The offscreen platform says it cannot pass size hints on or raise a window, and font shaping
// says it lacks OpenType support for some scripts, every time; none of it says anything about
// the program, and thousands of them would make the test runner drop every later message.
QtMessageHandler forwardedMessages = nullptr;

void dropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("does not support propagateSizeHints")) ||
        text.contains(QLatin1String("does not support raise()")) ||
        text.contains(QLatin1String("OpenType support missing")))
        return;
    forwardedMessages(type, context, text);
}

QString describeAll(const std::vector<Action>& actions) {
    QString text;
    for (size_t i = 0; i < actions.size(); ++i)
        text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(actions[i].describe());
    return text;
}

QString describeOutcome(const RunOutcome& outcome) {
    QString text = QStringLiteral("after %1:\n    %2\n")
                       .arg(outcome.lastAction, outcome.differences.join(QStringLiteral("\n    ")));
    if (!outcome.notes.isEmpty())
        text +=
            QStringLiteral("  harness notes: %1\n").arg(outcome.notes.join(QStringLiteral("; ")));
    return text;
}

} // namespace

using Segments = std::array<bool, 16>;
Q_DECLARE_METATYPE(Format)

class TestRandomSequences : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void referenceZones_data();
    void referenceZones();
    void referenceCodeLine_data();
    void referenceCodeLine();
    void referenceReader_data();
    void referenceReader();
    void referenceLines_data();
    void referenceLines();
    void referenceCollectionUndo();
    void referenceCodeSpan_data();
    void referenceCodeSpan();
    void referenceNextName_data();
    void referenceNextName();

    void randomSequences();

private:
    QString failureReport(std::uint32_t seed, const std::vector<Action>& actions,
                          const RunOutcome& outcome);

    std::unique_ptr<ReferenceLayout> layout_;
    std::unique_ptr<SequenceRunner> runner_;
};

void TestRandomSequences::initTestCase() {
    // The test watches for the last closed window instead of letting it end the test.
    QApplication::setQuitOnLastWindowClosed(false);
    forwardedMessages = qInstallMessageHandler(dropPlatformNotices);
    layout_ = std::make_unique<ReferenceLayout>(measureOptionMetrics());
    runner_ = std::make_unique<SequenceRunner>(*layout_);
}

// The model is only as good as its tables: the worked examples of the hit zones.
void TestRandomSequences::referenceZones_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("segment");

    QTest::newRow("middle bar, left half") << 900.0 << 1400.0 << 5;
    QTest::newRow("upper right side") << 1920.0 << 900.0 << 11;
    QTest::newRow("top bar, right half") << 1500.0 << 360.0 << 15;
    QTest::newRow("centre of the figure") << 1200.0 << 1440.0 << 100;
    QTest::newRow("between the left sides") << 480.0 << 1440.0 << 100;
    QTest::newRow("x 570 still in the left sides") << 570.0 << 900.0 << 7;
    QTest::newRow("x 575 between bands") << 575.0 << 900.0 << 100;
    QTest::newRow("x 580 in the left half") << 580.0 << 900.0 << 1;
    QTest::newRow("x 1800 belongs to the right half") << 1800.0 << 360.0 << 15;
    QTest::newRow("x 1800 in the upper half: the diagonal, not the side") << 1800.0 << 900.0 << 9;
    QTest::newRow("x 1800.5 in the lower half: the side") << 1800.5 << 1900.0 << 8;
    QTest::newRow("x 2000 in the right sides") << 2000.0 << 1900.0 << 8;
    QTest::newRow("x above 2000") << 2000.5 << 1900.0 << 100;
    QTest::newRow("y 1300, lower end of segment 7") << 480.0 << 1300.0 << 100;
    QTest::newRow("bottom bar, right half") << 1500.0 << 2650.0 << 12;
}

void TestRandomSequences::referenceZones() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, segment);
    QCOMPARE(ReferenceZones::segmentAt(x, y), segment);
}

void TestRandomSequences::referenceCodeLine_data() {
    QTest::addColumn<Segments>("lit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("line");

    const auto letterA = litSegments({0, 1, 2, 4, 5, 6, 9, 13});
    QTest::newRow("A mit Code") << letterA << "A" << Format::WithCode
                                << "Case \"A\": i2cOut 119 : i2cOut 34";
    QTest::newRow("A dezimal") << letterA << "A" << Format::Decimal << "A: 119,34";
    QTest::newRow("A hex") << letterA << "A" << Format::Hex << "A: 77,22";
    QTest::newRow("no name, mit Code")
        << letterA << "" << Format::WithCode << "Case \"\": i2cOut 119 : i2cOut 34";
    QTest::newRow("no name, hex") << letterA << "" << Format::Hex << "77,22";
    QTest::newRow("only segment 15, hex") << litSegments({15}) << "" << Format::Hex << "0,80";
    QTest::newRow("5 and 10 in hex") << litSegments({0, 2, 9, 11}) << "" << Format::Hex << "5,A";
    QTest::newRow("all lit") << litSegments({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
                             << "" << Format::Hex << "FF,FF";
    QTest::newRow("a blank is a name") << litSegments({}) << " " << Format::Decimal << " : 0,0";
}

void TestRandomSequences::referenceCodeLine() {
    QFETCH(Segments, lit);
    QFETCH(QString, name);
    QFETCH(Format, format);
    QFETCH(QString, line);
    QCOMPARE(ReferenceCodeLine::line(lit, name, format), line);
}

// The reader decides every glyph the model expects: the grammar's corners, by hand.
void TestRandomSequences::referenceReader_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<Format>("form");
    QTest::addColumn<bool>("isCode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Format>("format");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    const auto code = [](const char* tag, const QString& line, Format form, const QString& name,
                         Format format, int first, int second) {
        QTest::newRow(tag) << line << form << true << name << format << first << second;
    };
    const auto none = [](const char* tag, const QString& line) {
        QTest::newRow(tag) << line << Format::Decimal << false << QString() << Format::WithCode << 0
                           << 0;
    };
    code("line with code, whatever the form", "Case \"A\": i2cOut 119 : i2cOut 34", Format::Hex,
         "A", Format::WithCode, 119, 34);
    code("indented, any letter case, blanks optional", "\t case\"A\"  :I2COUT  7:i2cout\t8",
         Format::Decimal, "A", Format::WithCode, 7, 8);
    code("leading zeros", "Case \"A\": i2cOut 0007 : i2cOut 000", Format::Decimal, "A",
         Format::WithCode, 7, 0);
    code("a quote in the name", "Case \"a\"b\": i2cOut 1 : i2cOut 2", Format::Decimal, "a\"b",
         Format::WithCode, 1, 2);
    code("a comment after the bytes", "Case \"x\": i2cOut 1 : i2cOut 2 ' note", Format::Decimal,
         "x", Format::WithCode, 1, 2);
    code("the whole line before a comment",
         "Case \"x\": i2cOut 1 : i2cOut 2 ' \"y\": i2cOut 3 : i2cOut 4", Format::Decimal,
         "x\": i2cOut 1 : i2cOut 2 ' \"y", Format::WithCode, 3, 4);
    none("no blank after i2cOut", "Case \"A\": i2cOut7 : i2cOut 8");
    none("a byte above 255 with code", "Case \"A\": i2cOut 256 : i2cOut 8");
    none("something after the bytes", "Case \"A\": i2cOut 1 : i2cOut 2 x");
    none("hex digits in a line with code", "Case \"A\": i2cOut 1F : i2cOut 2");
    code("plain digits, decimal", "A: 12,34", Format::Decimal, "A", Format::Decimal, 12, 34);
    code("plain digits, hex", "A: 12,34", Format::Hex, "A", Format::Hex, 0x12, 0x34);
    code("plain digits, the form mit Code reads decimal", "A: 12,34", Format::WithCode, "A",
         Format::Decimal, 12, 34);
    code("a hex letter is hex", "A: 1F,2", Format::Decimal, "A", Format::Hex, 31, 2);
    code("small letters", "A: 1f,0a", Format::Decimal, "A", Format::Hex, 31, 10);
    code("too big for hex reads decimal", "A: 200,34", Format::Hex, "A", Format::Decimal, 200, 34);
    none("too big for either", "A: 300,1");
    code("no name", "12,34", Format::Decimal, "", Format::Decimal, 12, 34);
    code("indented without a name", "  12 ,\t34  ", Format::Decimal, "", Format::Decimal, 12, 34);
    code("an empty name", ": 5,6", Format::Decimal, "", Format::Decimal, 5, 6);
    none("a word before the digits", "x 12,34");
    code("the name runs to the last colon", "a:b: 1,2", Format::Decimal, "a:b", Format::Decimal, 1,
         2);
    code("blanks around the name stay", " A : 1,2", Format::Decimal, " A ", Format::Decimal, 1, 2);
    code("a pair before a comment", "it's: 1,2 ' note", Format::Decimal, "it's", Format::Decimal, 1,
         2);
    code("the whole line before a comment", "A: 1,2 'x: 3,4", Format::Decimal, "A: 1,2 'x",
         Format::Decimal, 3, 4);
    code("a lone surrogate in the name", QString(QChar(0xD800)) + ": 1,2", Format::Decimal,
         QString(QChar(0xD800)), Format::Decimal, 1, 2);
    none("an empty line", "");
}

void TestRandomSequences::referenceReader() {
    QFETCH(QString, line);
    QFETCH(Format, form);
    QFETCH(bool, isCode);
    const std::optional<ReadCharacter> read = ReferenceReader::read(line, form);
    QCOMPARE(read.has_value(), isCode);
    if (!read)
        return;
    QFETCH(QString, name);
    QFETCH(Format, format);
    QFETCH(int, first);
    QFETCH(int, second);
    QCOMPARE(read->name, name);
    QCOMPARE(read->format, format);
    QCOMPARE(read->first, first);
    QCOMPARE(read->second, second);
}

void TestRandomSequences::referenceLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("every kind of line break") << "a\r\nb\nc\rd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("a last line break starts no line") << "a\r\n" << QStringList{"a"};
    QTest::newRow("empty lines") << "\r\n\r\nx" << QStringList{"", "", "x"};
    QTest::newRow("no text, no line") << "" << QStringList{};
}

void TestRandomSequences::referenceLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(ReferenceReader::lines(text), lines);
}

// Lines keep their ids and marks through the collection's edits; a line an undo brings back is
// a new line with its old mark; typing is no step the model takes back.
void TestRandomSequences::referenceCollectionUndo() {
    ReferenceCollection collection;
    collection.append(QStringLiteral("A: 12,34"), Format::Hex);
    collection.append(QStringLiteral("B: 1,2"), Format::Decimal);
    const std::vector<CollectionLine> written = collection.lines();
    QCOMPARE(collection.text(), QStringLiteral("\r\nA: 12,34\r\nB: 1,2"));

    collection.eraseLine(2);
    QCOMPARE(collection.lines().size(), size_t(2));
    QCOMPARE(collection.lines()[1].written, std::optional(Format::Hex));
    QVERIFY(collection.canUndo());
    collection.undo();
    QCOMPARE(collection.text(), QStringLiteral("\r\nA: 12,34\r\nB: 1,2"));
    QCOMPARE(collection.lines()[2].written, std::optional(Format::Decimal));
    QVERIFY(collection.lines()[2].id != written[2].id);
    QCOMPARE(collection.lines()[1].id, written[1].id);

    collection.insertLines(1, {QStringLiteral("7,8")});
    QCOMPARE(collection.indexOf(written[1].id), std::optional(2));
    QCOMPARE(collection.lines()[1].written, std::nullopt);

    collection.replaceLine(2, QStringLiteral("A: 99,1"), Format::Decimal);
    collection.undo();
    QCOMPARE(collection.lines()[2].text, QStringLiteral("A: 12,34"));
    QCOMPARE(collection.lines()[2].written, std::optional(Format::Hex));
    QCOMPARE(collection.lines()[2].id, written[1].id);

    QVERIFY(collection.modified());
    collection.enterAtEnd(QStringLiteral("x"));
    QVERIFY(!collection.canUndo());
    QVERIFY(collection.canRedo());
    collection.replaceAll(QStringLiteral("y\r\nz"));
    QCOMPARE(collection.lines().size(), size_t(2));
    QCOMPARE(collection.lines()[0].written, std::nullopt);
    QVERIFY(!collection.indexOf(written[1].id));
}

// Where the code of a line stands decides what "Alle Zeilen umschreiben" keeps around it.
void TestRandomSequences::referenceCodeSpan_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("before"); // what stands before the code
    QTest::addColumn<QString>("after");  // what follows it

    QTest::newRow("indented line with code and a comment")
        << "\t Case \"A\": i2cOut 1 : i2cOut 2  ' x" << "\t " << "  ' x";
    QTest::newRow("named pair: the name is code") << " A : 1,2 " << "" << " ";
    QTest::newRow("an empty name before its colon") << "  : 1,2" << "" << "";
    QTest::newRow("indented pair without a name") << "  12 ,\t34  'c" << "  " << "  'c";
    QTest::newRow("the whole line before a comment") << "A: 1,2 'x: 3,4" << "" << "";
}

void TestRandomSequences::referenceCodeSpan() {
    QFETCH(QString, line);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const auto parts = ReferenceReader::readParts(line, Format::Decimal);
    QVERIFY(parts);
    QCOMPARE(line.left(parts->second.start), before);
    QCOMPARE(line.mid(parts->second.end), after);
}

void TestRandomSequences::referenceNextName_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("next");

    QTest::newRow("the next in the order") << "A" << QStringList{"A"} << "B";
    QTest::newRow("past the taken ones") << "7" << QStringList{"8", "9", "A"} << "B";
    QTest::newRow("from 9 to A") << "9" << QStringList{} << "A";
    QTest::newRow("from z round to 0") << "z" << QStringList{} << "0";
    QTest::newRow("an empty name starts from 0") << "" << QStringList{"0"} << "1";
    QTest::newRow("a name outside the order proposes none") << "#" << QStringList{} << "";
    QTest::newRow("two characters propose none") << "Ab" << QStringList{} << "";
    const QString all = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QStringList allNames;
    for (const QChar c : all)
        allNames << QString(c);
    QTest::newRow("every name taken") << "" << allNames << "";
    allNames.removeAll(QStringLiteral("q"));
    QTest::newRow("never the name just gathered") << "q" << allNames << "";
    allNames.removeAll(QStringLiteral("0"));
    QTest::newRow("round from z to 0 once") << "q" << allNames << "0";
}

void TestRandomSequences::referenceNextName() {
    QFETCH(QString, current);
    QFETCH(QStringList, taken);
    QFETCH(QString, next);
    QCOMPARE(nextFreeName(current, std::set<QString>(taken.begin(), taken.end())), next);
}

void TestRandomSequences::randomSequences() {
    const int sequences = environmentNumber("GLYPHOR_RANDOM_SEQUENCES", 300);
    const auto firstSeed = static_cast<std::uint32_t>(environmentNumber("GLYPHOR_RANDOM_SEED", 1));
    const int length = environmentNumber("GLYPHOR_RANDOM_ACTIONS", 50);
    runner_->setVerbose(qEnvironmentVariableIntValue("GLYPHOR_RANDOM_VERBOSE") != 0);

    std::map<Action::Kind, int> applied;
    std::map<MenuEntry, int> entries;
    int programEnds = 0;
    for (int n = 0; n < sequences; ++n) {
        const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(n);
        const std::vector<Action> actions =
            ActionGenerator(seed).sequence(*layout_, SequenceRunner::initialClipboard(), length);
        const RunOutcome outcome = runner_->run(actions);
        if (outcome.failed())
            QFAIL(qPrintable(failureReport(seed, actions, outcome)));
        // The model that drew the sequence took every action; so must the one it is run with.
        QVERIFY2(outcome.actionsDone == int(actions.size()),
                 qPrintable(QStringLiteral("seed %1 skipped %2").arg(seed).arg(outcome.firstSkipped)));
        for (const Action& action : actions) {
            ++applied[action.kind];
            if (action.kind == Action::Kind::Menu)
                ++entries[action.entry];
        }
        programEnds += outcome.programEnds;
    }

    QString summary = QStringLiteral("%1 sequences of %2 actions from seed %3; %4 program ends;")
                          .arg(sequences)
                          .arg(length)
                          .arg(firstSeed)
                          .arg(programEnds);
    for (const auto& [kind, count] : applied)
        summary += QStringLiteral(" %1 %2").arg(kindName(kind)).arg(count);
    qInfo("%s", qPrintable(summary));

    // A run of this size that never closed a window or never reached some kind of action would
    // pass without having tested what it claims to.
    if (sequences * length >= 5000) {
        QCOMPARE(int(applied.size()), int(Action::Kind::GoOn) + 1);
        QCOMPARE(int(entries.size()), int(MenuEntry::Vorschlag) + 1);
        QVERIFY(programEnds > sequences / 10);
    }
}

QString TestRandomSequences::failureReport(std::uint32_t seed, const std::vector<Action>& actions,
                                           const RunOutcome& outcome) {
    QString report = QStringLiteral("\nSequence with seed %1 differs from the model ").arg(seed);
    report += describeOutcome(outcome);

    const std::vector<Action> prefix(actions.begin(), actions.begin() + outcome.actionsDone);
    const RunOutcome again = runner_->run(prefix);
    report += QStringLiteral("Shortest failing prefix: the first %1 actions; re-run from a fresh "
                             "start it %2.\n")
                  .arg(prefix.size())
                  .arg(again.failed() ? QStringLiteral("fails again")
                                      : QStringLiteral("PASSES (not reproducible)"));

    report += describeAll(prefix);
    if (again.failed()) {
        // A shorter sequence counts only if it shows the same fault: one that differs in other
        // properties may have slipped to another fault on the way.
        const QStringList properties = again.differingProperties();
        const auto fails = [this, &properties](const std::vector<Action>& candidate) {
            const RunOutcome tried = runner_->run(candidate, true);
            return tried.failed() && tried.differingProperties() == properties;
        };
        const std::vector<Action> minimal = minimalFailingSequence(prefix, fails, 400);
        report += QStringLiteral("Shortened to %1 actions:\n").arg(minimal.size());
        report += describeAll(minimal);
        report += describeOutcome(runner_->run(minimal, true));
    }
    report += QStringLiteral("Replay: GLYPHOR_RANDOM_SEED=%1 GLYPHOR_RANDOM_SEQUENCES=1 "
                             "GLYPHOR_RANDOM_VERBOSE=1 tst_random_sequences randomSequences\n")
                  .arg(seed);
    return report;
}

GLYPHOR_TEST_MAIN(TestRandomSequences)
#include "tst_random_sequences.moc"
