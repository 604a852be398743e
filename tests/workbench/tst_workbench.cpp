// The workbench without a window: each use case does to the set and the character what the
// menus and buttons promise, whichever window asks for it.

#include "clipboard/SystemClipboard.h"
#include "platform/SelectionReader.h"
#include "model/CTable.h"
#include "model/CodeLine.h"
#include "model/ReadySet.h"
#include "set/LineForms.h"
#include "tests/main/TestMain.h"
#include "workbench/Workbench.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace glyphor;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(glyphor::OutputFormat)

namespace {

QString codeLineOf(const CharacterDocument& document) {
    return QString::fromStdU16String(document.codeLine());
}

QStringList lines(const SetModel& set) {
    QStringList text;
    for (QTextBlock block = set.text()->firstBlock(); block.isValid(); block = block.next())
        text << block.text();
    return text;
}

// A character composed in the editor: its name and segments typed, clicked and chosen.
void compose(Workbench& workbench, const std::u16string& name, CodeBytes segments) {
    workbench.document().setName(name);
    workbench.document().changeSegments(segments);
}

} // namespace

class TestWorkbench : public QObject {
    Q_OBJECT

    // The process's own clipboard, as on the offscreen platform: what is put there is there.
    SystemClipboard& clipboard() { return clipboard_; }
    SystemClipboard clipboard_{nullptr, 200ms};

private slots:
    void init() { QGuiApplication::clipboard()->setText(QStringLiteral("before")); }

    void choosingAFormWritesAndReadsInIt();
    void pasteTakesTheLineOrWritesTheCodeLineAnew();
    void gatherOpensTheCollectionAndAppends();
    void gatheredLineIsMarkedOnlyInItsOwnForm_data();
    void gatheredLineIsMarkedOnlyInItsOwnForm();
    void goOn_data();
    void goOn();
    void replaceLineWritesOverTheLinkedLine();
    void openedCharacterLinksOnlyToALine();
    void readySetAddsOnlyWhatIsMissing();
    void rewriteAllWritesEveryLineInTheChosenForm();
    void linesInOtherFormCountAgainstTheDocumentsForm();
    void choiceCountsOnlyInTheChosenForm_data();
    void choiceCountsOnlyInTheChosenForm();
    void copiesGoToTheClipboard();
    void proposalLightsTheFontsShape_data();
    void proposalLightsTheFontsShape();
    void closingTheCollectionHandsOverAChangedText_data();
    void closingTheCollectionHandsOverAChangedText();
};

// "hex" becomes the document's form and the base the set's plain pairs read in; "mit Code"
// changes the document's form and leaves the base.
void TestWorkbench::choosingAFormWritesAndReadsInIt() {
    Workbench workbench(clipboard());
    workbench.openCollection();
    workbench.set().appendLine(QStringLiteral("typed: 10,20"), OutputFormat::Decimal);
    QTextCursor typed(workbench.set().text());
    typed.movePosition(QTextCursor::End);
    insertKeepingForms(typed, QStringLiteral("\nother: 10,20"));
    compose(workbench, u"x", {18, 1});
    workbench.chooseForm(OutputFormat::Hex);
    QCOMPARE(workbench.document().format(), OutputFormat::Hex);
    QCOMPARE(codeLineOf(workbench.document()), QStringLiteral("x: 12,1"));
    QCOMPARE(workbench.set().readingForm(), OutputFormat::Hex);
    QCOMPARE(workbench.set().glyphs().glyph(1).segments, (CodeBytes{0x10, 0x20}));
    QCOMPARE(workbench.set().glyphs().glyph(0).segments, (CodeBytes{10, 20}));
    workbench.chooseForm(OutputFormat::WithCode);
    QCOMPARE(codeLineOf(workbench.document()), QStringLiteral("Case \"x\": i2cOut 18 : i2cOut 1"));
    QCOMPARE(workbench.set().readingForm(), OutputFormat::Hex);
}

void TestWorkbench::pasteTakesTheLineOrWritesTheCodeLineAnew() {
    Workbench workbench(clipboard());
    QSignalSpy written(&workbench.document(), &CharacterDocument::codeLineWritten);
    const Character pasted{u"P", OutputFormat::Hex, {0x1F, 0x80}};
    workbench.paste(pasted);
    QCOMPARE(workbench.document().character(), pasted);
    QCOMPARE(written.count(), 1);
    workbench.paste(std::nullopt);
    QCOMPARE(workbench.document().character(), pasted);
    QCOMPARE(written.count(), 2);
    // A paste is a step.
    workbench.document().history().undo();
    QCOMPARE(workbench.document().character(), Character{});
}

void TestWorkbench::gatherOpensTheCollectionAndAppends() {
    Workbench workbench(clipboard());
    QVERIFY(!workbench.set().text());
    QSignalSpy opened(&workbench.set(), &SetModel::textOpened);
    workbench.gather(QStringLiteral("A: 1,2"));
    workbench.gather(QStringLiteral("B: 3,4"));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(lines(workbench.set()), (QStringList{"", "A: 1,2", "B: 3,4"}));
    QCOMPARE(workbench.set().glyphs().glyphCount(), 2);
}

Q_DECLARE_METATYPE(std::optional<OutputFormat>)

// The code box edited by hand: the line keeps the form the options show only where its text
// reads back in it; otherwise it counts as typed.
void TestWorkbench::gatheredLineIsMarkedOnlyInItsOwnForm_data() {
    QTest::addColumn<OutputFormat>("shown");
    QTest::addColumn<QString>("line");
    QTest::addColumn<std::optional<OutputFormat>>("mark");
    const std::optional<OutputFormat> none;
    const std::optional<OutputFormat> hex(OutputFormat::Hex);
    QTest::newRow("hex letter, hex") << OutputFormat::Hex << "x: 1F,2" << hex;
    QTest::newRow("plain digits, hex") << OutputFormat::Hex << "x: 10,2" << hex;
    QTest::newRow("hex letter, dezimal") << OutputFormat::Decimal << "x: 1F,2" << none;
    QTest::newRow("three digits, hex") << OutputFormat::Hex << "x: 100,2" << none;
    QTest::newRow("pair, mit Code") << OutputFormat::WithCode << "x: 10,20" << none;
    QTest::newRow("code, mit Code") << OutputFormat::WithCode
                                    << "Case \"x\": i2cOut 1 : i2cOut 2"
                                    << std::optional(OutputFormat::WithCode);
    QTest::newRow("code, dezimal") << OutputFormat::Decimal << "Case \"x\": i2cOut 1 : i2cOut 2"
                                   << none;
    QTest::newRow("no code line") << OutputFormat::Decimal << "note" << none;
}

void TestWorkbench::gatheredLineIsMarkedOnlyInItsOwnForm() {
    QFETCH(OutputFormat, shown);
    QFETCH(QString, line);
    QFETCH(std::optional<OutputFormat>, mark);
    Workbench workbench(clipboard());
    workbench.chooseForm(shown);
    workbench.gather(line);
    QCOMPARE(writtenForm(workbench.set().text()->lastBlock()), mark);
    // "Zeile ersetzen" alike.
    workbench.gather(QStringLiteral("Case \"o\": i2cOut 1 : i2cOut 2"));
    const CharacterSet& glyphs = workbench.set().glyphs();
    workbench.openCharacter(glyphs.glyph(glyphs.glyphCount() - 1), 2);
    workbench.chooseForm(shown);
    workbench.replaceLine(line);
    QCOMPARE(writtenForm(workbench.set().text()->lastBlock()), mark);
}

// Ctrl+Enter, unlinked, linked under the line's name, and linked but renamed: what the
// collection holds after it, what the editor shows, and whether it is still linked.
void TestWorkbench::goOn_data() {
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QStringList>("collection");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<int>("linkedLineAfter");
    const QString o = QStringLiteral("Case \"o\": i2cOut 17 : i2cOut 20");
    const QString p = QStringLiteral("Case \"p\": i2cOut 0 : i2cOut 1");
    QTest::newRow("nothing opened: gathers")
        << QStringLiteral("7") << false << QStringList{"", o, p, "Case \"7\": i2cOut 1 : i2cOut 0"}
        << QStringLiteral("8") << -1;
    QTest::newRow("opened, its name: replaces")
        << QStringLiteral("o") << true
        << QStringList{"", "Case \"o\": i2cOut 1 : i2cOut 0", p} << QStringLiteral("p") << 2;
    QTest::newRow("opened, renamed: gathers")
        << QStringLiteral("Ö") << true
        << QStringList{"", o, p, "Case \"Ö\": i2cOut 1 : i2cOut 0"} << QString() << -1;
}

void TestWorkbench::goOn() {
    QFETCH(QString, typedName);
    QFETCH(bool, open);
    QFETCH(QStringList, collection);
    QFETCH(QString, nameAfter);
    QFETCH(int, linkedLineAfter);
    Workbench workbench(clipboard());
    workbench.gather(QStringLiteral("Case \"o\": i2cOut 17 : i2cOut 20"));
    workbench.gather(QStringLiteral("Case \"p\": i2cOut 0 : i2cOut 1"));
    if (open)
        workbench.openCharacter(workbench.set().glyphs().glyph(0), 1);
    QSignalSpy proposed(&workbench, &Workbench::nextNameProposed);
    compose(workbench, typedName.toStdU16String(), {1, 0});
    QCOMPARE(workbench.goesOnByReplacing(), open && typedName == QStringLiteral("o"));
    workbench.goOn(codeLineOf(workbench.document()));
    QCOMPARE(lines(workbench.set()), collection);
    QCOMPARE(QString::fromStdU16String(workbench.document().name()), nameAfter);
    QCOMPARE(workbench.set().editorLine(), linkedLineAfter);
    QCOMPARE(proposed.count(), linkedLineAfter < 0 ? 1 : 0);
}

// Renamed or not, "Zeile ersetzen" writes over the line; without a link it writes nothing.
void TestWorkbench::replaceLineWritesOverTheLinkedLine() {
    Workbench workbench(clipboard());
    workbench.gather(QStringLiteral("o: 17,20"));
    workbench.replaceLine(QStringLiteral("nothing linked: 1,1"));
    QCOMPARE(lines(workbench.set()), (QStringList{"", "o: 17,20"}));
    workbench.openCharacter(workbench.set().glyphs().glyph(0), 1);
    compose(workbench, u"Ö", {17, 21});
    workbench.replaceLine(codeLineOf(workbench.document()));
    QCOMPARE(lines(workbench.set()), (QStringList{"", "Ö: 17,21"}));
    QCOMPARE(workbench.set().editorLine(), 1);
}

void TestWorkbench::openedCharacterLinksOnlyToALine() {
    Workbench workbench(clipboard());
    workbench.gather(QStringLiteral("o: 17,20"));
    const Character o = workbench.set().glyphs().glyph(0);
    workbench.openCharacter(o, -1);
    QCOMPARE(workbench.document().character(), o);
    QCOMPARE(workbench.set().editorLine(), -1);
    workbench.openCharacter(o, 1);
    QCOMPARE(workbench.set().editorLine(), 1);
    QVERIFY(workbench.goesOnByReplacing());
}

void TestWorkbench::readySetAddsOnlyWhatIsMissing() {
    Workbench workbench(clipboard());
    workbench.chooseForm(OutputFormat::Hex);
    workbench.gather(QStringLiteral("A: 1,2"));
    workbench.completeReadySet();
    const QStringList text = lines(workbench.set());
    QCOMPARE(text.size(), 2 + static_cast<int>(readySet().size()) - 1);
    QCOMPARE(text.at(1), QStringLiteral("A: 1,2"));
    for (int glyph = 1; glyph < workbench.set().glyphs().glyphCount(); ++glyph)
        QCOMPARE(workbench.set().glyphs().glyph(glyph).format, OutputFormat::Hex);
    workbench.completeReadySet();
    QCOMPARE(lines(workbench.set()), text);
}

void TestWorkbench::rewriteAllWritesEveryLineInTheChosenForm() {
    Workbench workbench(clipboard());
    workbench.gather(QStringLiteral("Case \"A\": i2cOut 119 : i2cOut 34"));
    workbench.gather(QStringLiteral("note"));
    workbench.chooseForm(OutputFormat::Hex);
    workbench.rewriteAll();
    QCOMPARE(lines(workbench.set()), (QStringList{"", "A: 77,22", "note"}));
    QCOMPARE(workbench.linesInOtherForm(), 0);
}

// The form is the document's alone: a choice, a paste and its undo each move the count, and say so.
void TestWorkbench::linesInOtherFormCountAgainstTheDocumentsForm() {
    Workbench workbench(clipboard());
    QSignalSpy formChanged(&workbench, &Workbench::writingFormChanged);
    workbench.gather(QStringLiteral("Case \"A\": i2cOut 119 : i2cOut 34"));
    workbench.chooseForm(OutputFormat::Hex);
    workbench.gather(QStringLiteral("b: 1F,80"));
    workbench.gather(QStringLiteral("c: 1E,80"));
    QCOMPARE(workbench.linesInOtherForm(), 1);
    QCOMPARE(formChanged.count(), 1);
    workbench.paste(Character{u"P", OutputFormat::WithCode, {1, 2}});
    QCOMPARE(workbench.document().format(), OutputFormat::WithCode);
    QCOMPARE(workbench.linesInOtherForm(), 2);
    QCOMPARE(formChanged.count(), 2);
    workbench.document().history().undo();
    QCOMPARE(workbench.linesInOtherForm(), 1);
    QCOMPARE(formChanged.count(), 3);
}

// The code line as the box shows it, edited by hand or not; the C table only of an open
// collection, whose set it is.
// While a choice reads the lines anew, the set's reports of them already count against the form
// chosen: the views that show the count on each report never show one of the form before.
void TestWorkbench::choiceCountsOnlyInTheChosenForm_data() {
    QTest::addColumn<OutputFormat>("before");
    QTest::addColumn<OutputFormat>("chosen");
    QTest::newRow("dezimal to hex") << OutputFormat::Decimal << OutputFormat::Hex;
    QTest::newRow("hex to dezimal") << OutputFormat::Hex << OutputFormat::Decimal;
}

void TestWorkbench::choiceCountsOnlyInTheChosenForm() {
    QFETCH(OutputFormat, before);
    QFETCH(OutputFormat, chosen);
    Workbench workbench(clipboard());
    workbench.openCollection();
    workbench.set().appendLine(QStringLiteral("Case \"A\": i2cOut 1 : i2cOut 2"),
                               OutputFormat::WithCode);
    QTextCursor typed(workbench.set().text());
    typed.movePosition(QTextCursor::End);
    insertKeepingForms(typed, QStringLiteral("\nb: 10,20\nc: 30,40"));
    workbench.chooseForm(before);
    QCOMPARE(workbench.linesInOtherForm(), 1);
    QList<int> counted;
    connect(&workbench.set(), &SetModel::glyphsChanged, this,
            [&] { counted << workbench.linesInOtherForm(); });
    workbench.chooseForm(chosen);
    QCOMPARE(workbench.set().glyphs().glyph(1).format, chosen);
    QVERIFY(!counted.isEmpty());
    for (const int count : counted)
        QCOMPARE(count, 1);
}

void TestWorkbench::copiesGoToTheClipboard() {
    Workbench workbench(clipboard());
    workbench.copyCodeLine(QStringLiteral("von Hand: 1,2"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("von Hand: 1,2"));
    workbench.copyCTable();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("von Hand: 1,2"));
    workbench.gather(QStringLiteral("A: 119,34"));
    workbench.copyCTable();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(cTable(workbench.set().glyphs())));
    // The gathered glyph is in it: 119 and 34 as hex bytes.
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("0x77")));
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("0x22")));
    QCOMPARE(workbench.document().history().count(), 0);
}

void TestWorkbench::proposalLightsTheFontsShape_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("proposes");

    QTest::newRow("a letter") << "L" << true;
    QTest::newRow("two letters") << "LL" << false;
    QTest::newRow("no name") << "" << false;
    QTest::newRow("a character no font draws") << QString(QChar(0xE000)) << false;
}

// Only the segments change, as one step: the name, the form and the link to the line stay.
void TestWorkbench::proposalLightsTheFontsShape() {
    QFETCH(QString, name);
    QFETCH(bool, proposes);

    Workbench workbench(clipboard());
    workbench.gather(QStringLiteral("x: 0,0"));
    workbench.openCharacter(workbench.set().glyphs().glyph(0), 1);
    workbench.chooseForm(OutputFormat::Hex);
    workbench.document().setName(std::u16string(name.toStdU16String()));
    const int steps = workbench.document().history().count();
    QCOMPARE(workbench.canPropose(), proposes);
    workbench.propose();
    QCOMPARE(workbench.document().history().count(), steps + (proposes ? 1 : 0));
    QCOMPARE(workbench.document().segments() != CodeBytes{}, proposes);
    const std::optional<char32_t> character = onlyCodePoint(name.toStdU16String());
    if (proposes)
        QCOMPARE(std::optional(workbench.document().segments()),
                 workbench.proposals().proposal(*character));
    QCOMPARE(QString::fromStdU16String(workbench.document().name()), name);
    QCOMPARE(workbench.document().format(), OutputFormat::Hex);
    QCOMPARE(workbench.set().editorLine(), 1);
}

void TestWorkbench::closingTheCollectionHandsOverAChangedText_data() {
    QTest::addColumn<bool>("gathered");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<QString>("clipboardAfter");

    QTest::newRow("gathered") << true << false << "\r\nA: 1,2\r\nB: 3,4";
    QTest::newRow("as it opened") << false << false << "before";
    // Undone back to how it opened, the text is no set of the user's.
    QTest::newRow("gathered and undone") << true << true << "before";
}

// Closing the collection, by its window or at the end, hands a changed text over, with CR LF
// between its lines, and closes it; a text as it opened leaves the clipboard as it is.
void TestWorkbench::closingTheCollectionHandsOverAChangedText() {
    QFETCH(bool, gathered);
    QFETCH(bool, undone);
    QFETCH(QString, clipboardAfter);

    for (const bool atTheEnd : {false, true}) {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Workbench workbench(clipboard());
        QSignalSpy closed(&workbench.set(), &SetModel::textClosed);
        workbench.openCollection();
        if (gathered)
            workbench.set().appendLines({QStringLiteral("A: 1,2"), QStringLiteral("B: 3,4")},
                                        OutputFormat::Decimal);
        if (undone)
            workbench.set().text()->undo();
        if (atTheEnd)
            workbench.end();
        else
            workbench.closeCollection();
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
        QCOMPARE(workbench.set().text(), nullptr);
        QCOMPARE(closed.count(), 1);
        // Closed already: nothing more is handed over.
        QGuiApplication::clipboard()->setText(QStringLiteral("later"));
        workbench.closeCollection();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("later"));
    }
}

GLYPHOR_TEST_MAIN(TestWorkbench)
#include "tst_workbench.moc"
