// The set model without a window: the same lines with the same forms and the same reading form
// always read as the same glyphs, however the text got there (written, typed, undone, redone),
// and links stay on their lines until the lines go.

#include "model/CharacterSet.h"
#include "model/CodeLineReader.h"
#include "set/LineForms.h"
#include "set/LineLink.h"
#include "set/SetModel.h"
#include "tests/main/TestMain.h"
#include "toolkit/QtText.h"
#include "tests/model/FormatNames.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace glyphor;

namespace {

QList<QPair<int, int>> glyphBytes(const SetModel& set) {
    QList<QPair<int, int>> bytes;
    for (int i = 0; i < set.glyphs().glyphCount(); ++i) {
        const CodeBytes code = set.glyphs().glyph(i).segments;
        bytes << qMakePair(int(code.first), int(code.second));
    }
    return bytes;
}

QString lineText(const QTextDocument& text, int line) {
    return text.findBlockByNumber(line).text();
}

// Types text at the end of a line as the user would, through the collection's own insertion.
void typeAt(QTextDocument& text, int position, const QString& typed) {
    QTextCursor cursor(&text);
    cursor.setPosition(position);
    insertKeepingForms(cursor, typed);
}

// What a set tells of its glyphs, line by line, and of its forms.
QStringList describe(const CharacterSet& set) {
    QStringList told;
    for (int i = 0; i < set.glyphCount(); ++i) {
        const Character& glyph = set.glyph(i);
        told << QStringLiteral("%1 %2 %3 %4,%5%6")
                    .arg(set.lineOfGlyph(i))
                    .arg(QString::fromStdU16String(glyph.name),
                         QString::fromLatin1(test::nameOf(glyph.format)))
                    .arg(glyph.segments.first)
                    .arg(glyph.segments.second)
                    .arg(set.isRepeat(i) ? QStringLiteral(" repeat") : QString());
    }
    told << QStringLiteral("reads %1%2").arg(QString::fromLatin1(test::nameOf(set.readingForm())),
                                             set.showsReadingForm() ? " shown" : "");
    for (const OutputFormat form : test::formats)
        told << QStringLiteral("%1: %2")
                    .arg(QString::fromLatin1(test::nameOf(form)))
                    .arg(set.glyphsIn(form));
    told << QStringLiteral("skipped %1").arg(set.skipped());
    return told;
}

// The same text with the same marks read afresh into a new set.
CharacterSet freshReading(const QTextDocument& text, OutputFormat chosenBase) {
    std::vector<TextLine> lines;
    for (QTextBlock block = text.firstBlock(); block.isValid(); block = block.next())
        lines.push_back({std::u16string(u16view(block.text())), writtenForm(block)});
    CharacterSet fresh(chosenBase);
    fresh.replaceLines(0, 0, lines);
    return fresh;
}

} // namespace

class TestSetModel : public QObject {
    Q_OBJECT

private slots:
    void writtenLineKeepsItsFormThroughUndoAndRedo();
    void undoneReplacementTakesItsFormBack();
    void lineBreaksKeepFormsWithTheirLines_data();
    void lineBreaksKeepFormsWithTheirLines();
    void readingFormIsTheUsersChoiceOfDecimalOrHex();
    void readOnlyTextOnlyWhileTheCollectionIsClosed();
    void linksFollowTheirLinesAndDieWithThem();
    void editorLineIsReportedAsItMoves();
    void rewriteAllKeepsWhatIsNoCode();
    void rewriteThatChangesNoByteIsStillOneStep();
    void rewriteUndoAndRedoReadAsAFreshReading_data();
    void rewriteUndoAndRedoReadAsAFreshReading();
    void linksTellTwinLinesApart();
    void undoneRewriteKeepsTheLinks();
    void textEnteredOverAllOfItMakesNewLines_data();
    void textEnteredOverAllOfItMakesNewLines();
    void appendedLinesAreOneEdit();
    void linesOfOneWrittenLineShareItsMark();
};

// Gathered under "hex", read under "dezimal": an undo and a redo of the text bring the line back
// with the form it was written in.
void TestSetModel::writtenLineKeepsItsFormThroughUndoAndRedo() {
    SetModel set;
    QTextDocument& text = set.openText();
    set.appendLine(QStringLiteral("x: 10,20"), OutputFormat::Hex);
    set.chooseBase(OutputFormat::Decimal);
    QCOMPARE(glyphBytes(set), (QList<QPair<int, int>>{{16, 32}}));
    text.undo();
    QCOMPARE(set.glyphs().glyphCount(), 0);
    text.redo();
    QCOMPARE(lineText(text, 1), QStringLiteral("x: 10,20"));
    QCOMPARE(writtenForm(text.findBlockByNumber(1)), std::optional(OutputFormat::Hex));
    QCOMPARE(glyphBytes(set), (QList<QPair<int, int>>{{16, 32}}));
}

// A typed line, written over in hex and undone, reads again as the typed line it was.
void TestSetModel::undoneReplacementTakesItsFormBack() {
    SetModel set;
    QTextDocument& text = set.openText();
    typeAt(text, 0, QStringLiteral("y: 12,34"));
    QCOMPARE(glyphBytes(set), (QList<QPair<int, int>>{{12, 34}}));
    const std::shared_ptr<LineLink> link = set.linkLine(0);
    set.replaceLine(*link, QStringLiteral("y: 12,34"), OutputFormat::Hex);
    QCOMPARE(glyphBytes(set), (QList<QPair<int, int>>{{0x12, 0x34}}));
    text.undo();
    QCOMPARE(lineText(text, 0), QStringLiteral("y: 12,34"));
    QCOMPARE(writtenForm(text.firstBlock()), std::nullopt);
    QCOMPARE(glyphBytes(set), (QList<QPair<int, int>>{{12, 34}}));
    text.redo();
    QCOMPARE(glyphBytes(set), (QList<QPair<int, int>>{{0x12, 0x34}}));
}

void TestSetModel::lineBreaksKeepFormsWithTheirLines_data() {
    QTest::addColumn<int>("offset"); // into the written line "x: 10,20", at line 1
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("markedLine"); // -1: none is marked

    QTest::newRow("Enter at its start") << 0 << "\n" << QStringList{"", "", "x: 10,20"} << 2;
    QTest::newRow("lines pasted before it")
        << 0 << "a: 1,2\nb: 3,4\n" << QStringList{"", "a: 1,2", "b: 3,4", "x: 10,20"} << 3;
    QTest::newRow("Enter at its end") << 8 << "\n" << QStringList{"", "x: 10,20", ""} << 1;
    QTest::newRow("Enter within it") << 3 << "\n" << QStringList{"", "x: ", "10,20"} << 1;
    QTest::newRow("a hand edit") << 3 << "1" << QStringList{"", "x: 110,20"} << 1;
}

// The line Glyphor wrote keeps its mark, and no new line takes a mark of its own.
void TestSetModel::lineBreaksKeepFormsWithTheirLines() {
    QFETCH(int, offset);
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    QFETCH(int, markedLine);

    SetModel set;
    QTextDocument& text = set.openText();
    set.appendLine(QStringLiteral("x: 10,20"), OutputFormat::Hex);
    typeAt(text, text.findBlockByNumber(1).position() + offset, typed);
    QStringList shown;
    for (QTextBlock block = text.firstBlock(); block.isValid(); block = block.next()) {
        shown << block.text();
        QCOMPARE(writtenForm(block).has_value(), block.blockNumber() == markedLine);
    }
    QCOMPARE(shown, lines);
    // One undo takes the insertion back whole, the mark in its place.
    text.undo();
    QCOMPARE(text.blockCount(), 2);
    QCOMPARE(writtenForm(text.findBlockByNumber(1)), std::optional(OutputFormat::Hex));
    QCOMPARE(writtenForm(text.firstBlock()), std::nullopt);
}

void TestSetModel::readingFormIsTheUsersChoiceOfDecimalOrHex() {
    SetModel set;
    QTextDocument& text = set.openText();
    QSignalSpy readingForm(&set, &SetModel::readingFormChanged);
    typeAt(text, 0, QStringLiteral("1: 30,0\nCase \"2\": i2cOut 1 : i2cOut 2"));
    set.appendLine(QStringLiteral("3: 10,10"), OutputFormat::Decimal);
    QCOMPARE(set.readingForm(), OutputFormat::Decimal);
    const QList<QPair<int, int>> decimal{{30, 0}, {1, 2}, {10, 10}};
    QCOMPARE(glyphBytes(set), decimal);

    set.chooseBase(OutputFormat::Hex);
    QCOMPARE(set.readingForm(), OutputFormat::Hex);
    QCOMPARE(set.chosenBase(), OutputFormat::Hex);
    const QList<QPair<int, int>> hex{{0x30, 0}, {1, 2}, {10, 10}};
    QCOMPARE(glyphBytes(set), hex);
    QCOMPARE(readingForm.count(), 1);

    // "mit Code" is a form to write in, not one to read in.
    set.chooseBase(OutputFormat::WithCode);
    QCOMPARE(set.chosenBase(), OutputFormat::Hex);
    QCOMPARE(set.readingForm(), OutputFormat::Hex);
    QCOMPARE(glyphBytes(set), hex);
    QCOMPARE(readingForm.count(), 1);

    // A text opened anew reads as the set reads now.
    set.closeText();
    QTextDocument& again = set.openText();
    typeAt(again, 0, QStringLiteral("1: 30,0"));
    QCOMPARE(glyphBytes(set), (QList<QPair<int, int>>{{0x30, 0}}));
}

void TestSetModel::readOnlyTextOnlyWhileTheCollectionIsClosed() {
    SetModel set;
    set.showReadOnly(QStringLiteral("a: 1,2\r\nb: 3,4"));
    QCOMPARE(set.glyphs().glyphCount(), 2);
    QVERIFY(!set.collectionHasNamed(u"a"));
    QTextDocument& text = set.openText();
    QCOMPARE(set.glyphs().glyphCount(), 0);
    set.showReadOnly(QStringLiteral("c: 5,6"));
    QCOMPARE(set.glyphs().glyphCount(), 0);
    typeAt(text, 0, QStringLiteral("a: 1,2"));
    QVERIFY(set.collectionHasNamed(u"a"));
    set.closeText();
    QCOMPARE(set.glyphs().glyphCount(), 0);
    QVERIFY(!set.collectionHasNamed(u"a"));
}

void TestSetModel::linksFollowTheirLinesAndDieWithThem() {
    SetModel set;
    QTextDocument& text = set.openText();
    set.appendLine(QStringLiteral("K: 1,2"), OutputFormat::Decimal);
    set.appendLine(QStringLiteral("7: 8,9"), OutputFormat::Decimal);
    const std::shared_ptr<LineLink> seven = set.linkLine(2);
    QCOMPARE(set.lineOf(seven.get()), 2);
    QCOMPARE(set.linkLine(3), nullptr);

    typeAt(text, 0, QStringLiteral("z: 1,1\n"));
    QCOMPARE(set.lineOf(seven.get()), 3);
    set.replaceLine(*seven, QStringLiteral("7: 8,137"), OutputFormat::Decimal);
    QCOMPARE(lineText(text, 3), QStringLiteral("7: 8,137"));
    QCOMPARE(lineText(text, 2), QStringLiteral("K: 1,2"));

    // Erased, the line is gone for the link, and an undo does not bring the link back.
    QTextCursor erase(&text);
    const QTextBlock above = text.findBlockByNumber(2);
    erase.setPosition(above.position() + above.length() - 1);
    erase.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    erase.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    erase.removeSelectedText();
    QVERIFY(!seven->isAlive());
    QCOMPARE(set.lineOf(seven.get()), -1);
    text.undo();
    QCOMPARE(lineText(text, 3), QStringLiteral("7: 8,137"));
    QCOMPARE(set.lineOf(seven.get()), -1);
    set.replaceLine(*seven, QStringLiteral("7: 0,0"), OutputFormat::Decimal);
    QCOMPARE(lineText(text, 3), QStringLiteral("7: 8,137"));

    const std::shared_ptr<LineLink> k = set.linkLine(2);
    set.closeText();
    QVERIFY(!k->isAlive());
}

void TestSetModel::editorLineIsReportedAsItMoves() {
    SetModel set;
    QTextDocument& text = set.openText();
    set.appendLine(QStringLiteral("A: 1,2"), OutputFormat::Decimal);
    QSignalSpy moved(&set, &SetModel::editorLineChanged);
    set.setEditorLink(set.linkLine(1));
    QCOMPARE(set.editorLine(), 1);
    QCOMPARE(moved.count(), 1);
    typeAt(text, 0, QStringLiteral("\n"));
    QCOMPARE(set.editorLine(), 2);
    QCOMPARE(moved.count(), 2);
    text.undo();
    QCOMPARE(set.editorLine(), 1);
    set.closeText();
    QCOMPARE(set.editorLine(), -1);
    QCOMPARE(moved.count(), 4);
}

// A table of the user's: a comment, a blank line, the three forms, a trailing comment, an
// indented line with code, and a line Glyphor wrote in hex. Rewritten in hex, every code line
// says the same in hex, with the same name (so the indented one begins its line as a pair must)
// and counts as written so; the rest stays byte for byte, and one undo brings the table back.
void TestSetModel::rewriteAllKeepsWhatIsNoCode() {
    SetModel set;
    QTextDocument& text = set.openText();
    const QString table = QStringLiteral("' Zeichen des Displays\n"
                                         "\n"
                                         "Case \"A\": i2cOut 119 : i2cOut 34\n"
                                         "b: 99,200  ' von Hand\n"
                                         "c: 1F,80\n"
                                         "    case \"d\": i2cOut 1 : i2cOut 2 ' eingerückt\n"
                                         "irgendein Text");
    typeAt(text, 0, table);
    set.appendLine(QStringLiteral("e: 10,20"), OutputFormat::Hex);
    const QList<QPair<int, int>> bytes = glyphBytes(set);
    QCOMPARE(bytes.size(), 5);
    const auto names = [&set] {
        QStringList all;
        for (int i = 0; i < set.glyphs().glyphCount(); ++i)
            all << QString::fromStdU16String(set.glyphs().glyph(i).name);
        return all;
    };
    const QStringList named = names();
    set.chooseBase(OutputFormat::Hex);
    const auto linesInOtherForm = [&set] {
        return set.glyphs().glyphCount() - set.glyphs().glyphsIn(OutputFormat::Hex);
    };
    QCOMPARE(linesInOtherForm(), 3); // the two lines with code and the decimal pair
    const std::shared_ptr<LineLink> link = set.linkLine(4);
    set.setEditorLink(link);

    set.rewriteAll(OutputFormat::Hex);
    const QStringList expected{"' Zeichen des Displays", "", "A: 77,22",
                               "b: 63,C8  ' von Hand", "c: 1F,80", "d: 1,2 ' eingerückt",
                               "irgendein Text", "e: 10,20"};
    QCOMPARE(text.toPlainText().split(u'\n'), expected);
    for (QTextBlock block = text.firstBlock(); block.isValid(); block = block.next()) {
        const bool code = set.glyphs().glyphOfLine(block.blockNumber()) >= 0;
        QCOMPARE(writtenForm(block), code ? std::optional(OutputFormat::Hex) : std::nullopt);
    }
    QCOMPARE(glyphBytes(set), bytes);
    QCOMPARE(names(), named);
    QCOMPARE(linesInOtherForm(), 0);
    QCOMPARE(set.editorLine(), 4);
    // Read as decimal now, the lines still say the same: they carry their form.
    set.chooseBase(OutputFormat::Decimal);
    QCOMPARE(glyphBytes(set), bytes);

    text.undo();
    QCOMPARE(text.toPlainText(), QString(table + QStringLiteral("\ne: 10,20")));
    QCOMPARE(writtenForm(text.findBlockByNumber(3)), std::nullopt);
    QCOMPARE(set.editorLine(), 4);
}

// The user asked for the rewrite: its undo takes back the rewrite, not the edit before it.
void TestSetModel::rewriteThatChangesNoByteIsStillOneStep() {
    SetModel set;
    QTextDocument& text = set.openText();
    set.appendLine(QStringLiteral("A: 77,22"), OutputFormat::Hex);
    set.appendLine(QStringLiteral("B: 1,2"), OutputFormat::Hex);
    const QString written = text.toPlainText();

    set.rewriteAll(OutputFormat::Hex);
    QCOMPARE(text.toPlainText(), written);
    text.undo();
    QCOMPARE(text.toPlainText(), written);
    QCOMPARE(set.glyphs().glyphCount(), 2);
    text.undo();
    QCOMPARE(text.toPlainText(), QStringLiteral("\nA: 77,22"));
    QCOMPARE(set.glyphs().glyphCount(), 1);
}

void TestSetModel::rewriteUndoAndRedoReadAsAFreshReading_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("chosenBase");

    const QString mixed = QStringLiteral("' Tabelle\n"
                                         "Case \"A\": i2cOut 119 : i2cOut 34\n"
                                         "b: 99,200  ' von Hand\n"
                                         "\n"
                                         "c: 1F,80\n"
                                         "    case \"d\": i2cOut 1 : i2cOut 2 ' eingerückt\n"
                                         "b: 7,7\n"
                                         "Text ohne Code\n"
                                         "e: 10,20");
    QTest::newRow("mixed into hex") << mixed << int(OutputFormat::Hex) << int(OutputFormat::Hex);
    QTest::newRow("mixed into dezimal")
        << mixed << int(OutputFormat::Decimal) << int(OutputFormat::Decimal);
    QTest::newRow("mixed into mit Code")
        << mixed << int(OutputFormat::WithCode) << int(OutputFormat::Hex);
    // Pairs that show hex read so until they carry a form; then the chosen base reads the rest.
    QTest::newRow("pairs showing hex, dezimal chosen, into mit Code")
        << QStringLiteral("x: 10,20\ny: 1,2\nz: 1F,0") << int(OutputFormat::WithCode)
        << int(OutputFormat::Decimal);
    QTest::newRow("longer lines before shorter ones")
        << QStringLiteral("Case \"1\": i2cOut 255 : i2cOut 255\nkurz\n2: 1,1")
        << int(OutputFormat::Hex) << int(OutputFormat::Decimal);
}

// The set follows the rewrite as it writes it, and the text's undo and redo of it: after each,
// its glyphs and forms are what a fresh reading of the text with its marks gives, and a link to
// any line, taken before the rewrite, still spans exactly that line.
void TestSetModel::rewriteUndoAndRedoReadAsAFreshReading() {
    QFETCH(QString, table);
    QFETCH(int, form);
    QFETCH(int, chosenBase);

    SetModel set;
    QTextDocument& text = set.openText();
    typeAt(text, 0, table);
    set.appendLine(QStringLiteral("f: 3,4"), OutputFormat::Decimal);
    set.chooseBase(OutputFormat(chosenBase));
    std::vector<std::shared_ptr<LineLink>> links;
    for (int line = 0; line < text.blockCount(); ++line)
        links.push_back(set.linkLine(line));
    set.setEditorLink(links[2]);

    // Writing through the links is an edit of its own, undone at once; it ends the text's redo.
    const auto check = [&](const char* step, bool writeThroughLinks) {
        QCOMPARE(describe(set.glyphs()), describe(freshReading(text, set.chosenBase())));
        QCOMPARE(set.editorLine(), 2);
        for (int line = 0; line < text.blockCount(); ++line) {
            const std::shared_ptr<LineLink>& link = links[size_t(line)];
            QVERIFY2(link->isAlive(), step);
            QCOMPARE(set.lineOf(link.get()), line);
            if (!writeThroughLinks)
                continue;
            // Written through the link, exactly its line changes.
            QStringList expected = text.toPlainText().split(u'\n');
            expected[line] = QStringLiteral("ersetzt");
            set.replaceLine(*link, expected[line], OutputFormat::Decimal);
            QCOMPARE(text.toPlainText().split(u'\n'), expected);
            text.undo();
        }
    };
    const QString before = text.toPlainText();
    set.rewriteAll(OutputFormat(form));
    QVERIFY(text.toPlainText() != before);
    check("rewritten", true);
    if (QTest::currentTestFailed())
        return;
    text.undo();
    QCOMPARE(text.toPlainText(), before);
    check("undone", false);
    if (QTest::currentTestFailed())
        return;
    text.redo();
    QVERIFY(text.toPlainText() != before);
    check("redone", true);
    if (QTest::currentTestFailed())
        return;
    text.undo();
    check("undone after the redo", true);
    if (QTest::currentTestFailed())
        return;
}

// Two lines alike side by side: the link stays with its own, wherever the edit was made; text
// pasted over all lines takes every link, however many lines it brings.
void TestSetModel::linksTellTwinLinesApart() {
    SetModel set;
    QTextDocument& text = set.openText();
    set.appendLines({QStringLiteral("A: 1,2"), QStringLiteral("A: 1,2")}, OutputFormat::Decimal);
    const std::shared_ptr<LineLink> second = set.linkLine(2);
    const std::shared_ptr<LineLink> first = set.linkLine(1);
    // The first erased with its line break, from its start to the start of the second.
    QTextCursor erase(&text);
    erase.setPosition(text.findBlockByNumber(1).position());
    erase.setPosition(text.findBlockByNumber(2).position(), QTextCursor::KeepAnchor);
    erase.removeSelectedText();
    QVERIFY(!first->isAlive());
    QCOMPARE(set.lineOf(second.get()), 1);
    // A copy of it pasted right before it: the link goes down with its line.
    typeAt(text, text.findBlockByNumber(1).position(), QStringLiteral("A: 1,2\n"));
    QCOMPARE(set.lineOf(second.get()), 2);
    // All of it pasted over by as many lines.
    QTextCursor all(&text);
    all.select(QTextCursor::Document);
    insertKeepingForms(all, QStringLiteral("x\ny\nz"));
    QVERIFY(!second->isAlive());
}

// The rewrite and its undo leave every line where it was, also when the user chose another base
// in between, in which a line the undo brings back without a form reads other bytes.
void TestSetModel::undoneRewriteKeepsTheLinks() {
    SetModel set;
    QTextDocument& text = set.openText();
    typeAt(text, 0, QStringLiteral("Case \"\": i2cOut 181 : i2cOut 87\n\n\u00c4: 50,50"));
    const std::shared_ptr<LineLink> first = set.linkLine(0);
    const std::shared_ptr<LineLink> last = set.linkLine(2);
    set.rewriteAll(OutputFormat::WithCode);
    QCOMPARE(lineText(text, 2), QStringLiteral("Case \"\u00c4\": i2cOut 50 : i2cOut 50"));
    set.chooseBase(OutputFormat::Hex);
    text.undo();
    QCOMPARE(lineText(text, 2), QStringLiteral("\u00c4: 50,50"));
    QCOMPARE(set.glyphs().glyph(1).segments, (CodeBytes{0x50, 0x50}));
    QCOMPARE(set.lineOf(first.get()), 0);
    QCOMPARE(set.lineOf(last.get()), 2);
}

// Selected whole and pasted over, or broken by Enter, a text of several lines is new, every line
// of it, even where the new text ends or begins as the old one did; a text of one line is edited
// in that line. A paste at the very start moves the lines below it, marked or not, and its undo
// moves them back.
void TestSetModel::textEnteredOverAllOfItMakesNewLines_data() {
    QTest::addColumn<QStringList>("written"); // appended after the empty first line
    QTest::addColumn<bool>("withoutFirstLine"); // the empty first line erased
    QTest::addColumn<int>("linked");
    QTest::addColumn<int>("selected"); // lines selected from the start with their breaks; -1: all
    QTest::addColumn<bool>("typed");   // a key, else a paste or Enter, which keep the marks
    QTest::addColumn<QString>("entered");
    QTest::addColumn<int>("lineAfter"); // -1: the link died

    const QStringList ab{QStringLiteral("A: 1,2"), QStringLiteral("B: 3,4")};
    QTest::newRow("pasted over all, ending with the linked line")
        << ab << false << 2 << -1 << false << "x\nB: 3,4" << -1;
    QTest::newRow("pasted over all, ending with the whole old text")
        << ab << false << 1 << -1 << false << "Q\nA: 1,2\nB: 3,4" << -1;
    QTest::newRow("Enter over all, the empty first line linked")
        << ab << false << 0 << -1 << false << "\n" << -1;
    QTest::newRow("pasted over all of one line") << QStringList{QStringLiteral("A: 1,2")} << true
                                                 << 0 << -1 << false << "B: 3,4" << 0;
    QTest::newRow("typed over all of one line") << QStringList{QStringLiteral("A: 1,2")} << true
                                                << 0 << -1 << true << "2" << 0;
    QTest::newRow("pasted at the start, the marked last line linked")
        << ab << true << 1 << 0 << false << "X\n" << 2;
    QTest::newRow("pasted at the start, the marked first line linked")
        << ab << true << 0 << 0 << false << "X: 5,6\n" << 1;
    QTest::newRow("pasted at the start of lines ending in an empty one")
        << QStringList{QStringLiteral("0: 98,94"), QString()} << true << 0 << 0 << false
        << "A: 51,25\n" << 1;
    QTest::newRow("the first lines erased with their breaks")
        << QStringList{QStringLiteral("0,0"), QStringLiteral("A: 1,2")} << false << 2 << 2 << true
        << "" << 0;
}

void TestSetModel::textEnteredOverAllOfItMakesNewLines() {
    QFETCH(QStringList, written);
    QFETCH(bool, withoutFirstLine);
    QFETCH(int, linked);
    QFETCH(int, selected);
    QFETCH(bool, typed);
    QFETCH(QString, entered);
    QFETCH(int, lineAfter);

    SetModel set;
    QTextDocument& text = set.openText();
    set.appendLines(written, OutputFormat::Decimal);
    if (withoutFirstLine) {
        QTextCursor first(&text);
        first.setPosition(1, QTextCursor::KeepAnchor);
        first.removeSelectedText();
    }
    const std::shared_ptr<LineLink> link = set.linkLine(linked);
    QVERIFY(link);
    const QString before = text.toPlainText();
    QTextCursor cursor(&text);
    if (selected < 0)
        cursor.select(QTextCursor::Document);
    else if (selected > 0)
        cursor.setPosition(text.findBlockByNumber(selected).position(), QTextCursor::KeepAnchor);
    if (typed)
        cursor.insertText(entered); // as the text box types a key over a selection
    else
        insertKeepingForms(cursor, entered);
    QCOMPARE(link->isAlive(), lineAfter >= 0);
    QCOMPARE(set.lineOf(link.get()), lineAfter);
    // One edit all the same: one undo takes it back whole, and a line that stayed is where it was.
    text.undo();
    QCOMPARE(text.toPlainText(), before);
    QCOMPARE(set.lineOf(link.get()), lineAfter < 0 ? -1 : linked);
}

// The ready set goes in as one edit: one undo takes all of it.
void TestSetModel::appendedLinesAreOneEdit() {
    SetModel set;
    QTextDocument& text = set.openText();
    set.appendLine(QStringLiteral("A: 1,2"), OutputFormat::Decimal);
    set.appendLines({QStringLiteral("B: 3,4"), QStringLiteral("C: 5,6")}, OutputFormat::Hex);
    QCOMPARE(text.blockCount(), 4);
    QCOMPARE(writtenForm(text.lastBlock()), std::optional(OutputFormat::Hex));
    text.undo();
    QCOMPARE(text.toPlainText(), QStringLiteral("\nA: 1,2"));
}

// A line whose name holds a line break is written as several lines: none of them takes the form of
// the line they follow, and the rewrite, with no line break, marks no line but its own.
void TestSetModel::linesOfOneWrittenLineShareItsMark() {
    SetModel set;
    QTextDocument& text = set.openText();
    set.appendLine(QStringLiteral("x: 18,55"), OutputFormat::Hex);
    set.appendLine(QStringLiteral("note"), OutputFormat::Hex);
    set.appendLine(QStringLiteral("x\r\ny: 24,85"), OutputFormat::Decimal);
    QCOMPARE(text.blockCount(), 5);
    QCOMPARE(writtenForm(text.findBlockByNumber(1)), std::optional(OutputFormat::Hex));
    QCOMPARE(writtenForm(text.findBlockByNumber(2)), std::nullopt);
    for (const int line : {3, 4})
        QCOMPARE(writtenForm(text.findBlockByNumber(line)), std::optional(OutputFormat::Decimal));
    QCOMPARE(set.glyphs().glyph(1).segments, (CodeBytes{24, 85}));
    set.rewriteAll(OutputFormat::WithCode);
    QCOMPARE(writtenForm(text.findBlockByNumber(2)), std::nullopt);
    QCOMPARE(writtenForm(text.findBlockByNumber(3)), std::optional(OutputFormat::Decimal));
}

GLYPHOR_TEST_GUILESS_MAIN(TestSetModel)
#include "tst_set_model.moc"
