// The editor, the collection window and the overview as views of one set: the same lines with
// the same forms and the same reading form give the same glyphs however the user got there, and
// the link of "Zeile ersetzen" goes back and forth with the editor's history.

#include "model/CodeLine.h"
#include "model/ReadySet.h"
#include "overview/GlyphGrid.h"
#include "overview/OverviewWindow.h"
#include "set/SetModel.h"
#include "tests/main/TestMain.h"
#include "tests/support/EditorTest.h"
#include "toolkit/QtText.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

using namespace glyphor;
using namespace glyphor::test;

namespace {

const QString undoEntry = QStringLiteral("men_bearbeiten_rueckgaengig");
const QString redoEntry = QStringLiteral("men_bearbeiten_wiederherstellen");
const QString replaceEntry = QStringLiteral("men_bearbeiten_zeile_ersetzen");
const QString pasteEntry = QStringLiteral("men_bearbeiten_einfuegen");
const QString lineK = QStringLiteral("Case \"K\": i2cOut 144 : i2cOut 66");
const QString line7 = QStringLiteral("Case \"7\": i2cOut 8 : i2cOut 137");

QList<CodeBytes> glyphBytes(const GlyphGrid& grid) {
    QList<CodeBytes> bytes;
    for (int i = 0; i < grid.glyphCount(); ++i)
        bytes << grid.set().glyph(i).segments;
    return bytes;
}

} // namespace

class TestSetViews : public EditorTest {
    Q_OBJECT

private slots:
    void linkIsPartOfTheEditorsHistory();
    void openingTheShownCharacterIsAStep();
    void stepWhoseLineIsGoneLinksNoMore();
    void typedLineOpensAndGoesBackInTheChosenForm();
    void collectionUndoKeepsForms();
    void reopenedOverviewReadsAlike();
    void focusFollowsItsGlyph();
    void readySetAddsWhatTheCollectionLacks();
    void collectAndGoOnProposesTheNextName();
    void replaceAndGoOnWalksTheSet();
    void renamedCharacterIsGatheredAsANewLine();
    void pastedHexTableKeepsItsBytes();
    void rewriteAllNeedsTheCollection();
    void cTableCopiesTheCollectionsSet_data();
    void cTableCopiesTheCollectionsSet();

private:
    OverviewWindow& openOverview() const;
    CollectionWindow& collect(const QStringList& lines) const;
    QPlainTextEdit& collectionBox() const;
    QAction& entry(const QString& name) const { return driver().control<QAction>(name); }
    // Opens the glyph of the index from the overview, as a click does.
    void openGlyph(int index) const;
    QString collectionText() const { return driver().collectionWindow()->text(); }
    // Chooses a menu entry of "Bearbeiten" by a route; a greyed one does nothing.
    void chooseEditEntry(const QString& route, QAction& action);
};

OverviewWindow& TestSetViews::openOverview() const {
    driver().trigger(QStringLiteral("men_ansicht_zeichensatz"));
    auto* overview = qobject_cast<OverviewWindow*>(visibleTopLevel(QStringLiteral("Zeichensatz")));
    if (!overview || !QTest::qWaitForWindowExposed(overview))
        qFatal("the menu entry opened no overview");
    return *overview;
}

CollectionWindow& TestSetViews::collect(const QStringList& lines) const {
    for (const QString& line : lines) {
        driver().codeBox().setText(line);
        driver().collect();
    }
    return *driver().collectionWindow();
}

QPlainTextEdit& TestSetViews::collectionBox() const {
    return requireChild<QPlainTextEdit>(*driver().collectionWindow(),
                                        QStringLiteral("Zwischenablage"));
}

void TestSetViews::openGlyph(int index) const {
    GlyphGrid& grid = openOverview().grid();
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(index).center());
}

// Undo takes the opened character and its link; redo brings both; undoing a paste brings back
// the link it ended.
void TestSetViews::linkIsPartOfTheEditorsHistory() {
    collect({lineK, line7});
    openGlyph(1);
    GlyphGrid& grid = openOverview().grid();
    QCOMPARE(driver().code(), line7);
    QVERIFY(entry(replaceEntry).isEnabled());
    QCOMPARE(grid.openGlyph(), 1);

    driver().toggleSegment(0);
    driver().trigger(undoEntry); // the press
    driver().trigger(undoEntry); // the opening
    QVERIFY(!entry(replaceEntry).isEnabled());
    QCOMPARE(grid.openGlyph(), -1);
    const QString before = collectionText();
    driver().trigger(replaceEntry);
    QCOMPARE(collectionText(), before);

    driver().trigger(redoEntry);
    QVERIFY(entry(replaceEntry).isEnabled());
    QCOMPARE(grid.openGlyph(), 1);

    putOnClipboard(QStringLiteral("Case \"P\": i2cOut 1 : i2cOut 2"));
    driver().trigger(pasteEntry);
    QTRY_COMPARE(driver().nameBox().text(), QStringLiteral("P"));
    QVERIFY(!entry(replaceEntry).isEnabled());
    QCOMPARE(grid.openGlyph(), -1);
    driver().trigger(undoEntry);
    QCOMPARE(driver().code(), line7);
    QVERIFY(entry(replaceEntry).isEnabled());
    QCOMPARE(grid.openGlyph(), 1);
    driver().toggleSegment(0);
    driver().trigger(replaceEntry);
    QVERIFY(collectionText().endsWith(QStringLiteral("\r\n") + driver().code()));
    QVERIFY(collectionText().contains(lineK));
}

// The editor shows the 7 it gathered; opening the 7's glyph changes no segment but links, and
// its undo ends the link.
void TestSetViews::openingTheShownCharacterIsAStep() {
    driver().typeInto(driver().nameBox(), QStringLiteral("7"));
    for (const int segment : {3, 15, 11, 14})
        driver().toggleSegment(segment);
    driver().collect();
    const QString shown = driver().code();
    openGlyph(0);
    QCOMPARE(driver().code(), shown);
    QVERIFY(entry(replaceEntry).isEnabled());
    driver().trigger(undoEntry);
    QCOMPARE(driver().code(), shown);
    QVERIFY(!entry(replaceEntry).isEnabled());
}

// A line erased from the collection is gone for every step that linked to it, even when the
// collection's undo brings its text back.
void TestSetViews::stepWhoseLineIsGoneLinksNoMore() {
    collect({lineK, line7});
    openGlyph(1);
    putOnClipboard(QStringLiteral("Case \"P\": i2cOut 1 : i2cOut 2"));
    driver().trigger(pasteEntry);
    QTRY_COMPARE(driver().nameBox().text(), QStringLiteral("P"));

    QPlainTextEdit& box = collectionBox();
    QTextCursor line(box.document()->findBlockByNumber(1));
    line.movePosition(QTextCursor::EndOfBlock);
    line.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    box.setTextCursor(line);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(collectionText(), QStringLiteral("\r\n") + lineK);

    driver().trigger(undoEntry);
    QCOMPARE(driver().code(), line7);
    QVERIFY(!entry(replaceEntry).isEnabled());
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(collectionText(), QStringLiteral("\r\n") + lineK + QStringLiteral("\r\n") + line7);
    QVERIFY(!entry(replaceEntry).isEnabled());
    QCOMPARE(openOverview().grid().openGlyph(), -1);
}

// A typed pair opens as the set reads it (dezimal); choosing "hex" reads the set anew while the
// editor keeps its character, written in hex; "Zeile ersetzen" puts exactly that line back, and
// it reads as the same bytes.
void TestSetViews::typedLineOpensAndGoesBackInTheChosenForm() {
    driver().trigger(QStringLiteral("men_ansicht_zwischenablage"));
    QPlainTextEdit& box = collectionBox();
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("y: 12,34"));
    openGlyph(0);
    QCOMPARE(driver().editor().document().segments(), (CodeBytes{12, 34}));
    driver().choose(QStringLiteral("Option_hex"), EditorDriver::Route::AccessibleToggle);
    GlyphGrid& grid = openOverview().grid();
    QCOMPARE(glyphBytes(grid), (QList<CodeBytes>{{0x12, 0x34}}));
    QCOMPARE(driver().code(), QStringLiteral("y: C,22"));
    QCOMPARE(grid.openGlyph(), 0);
    driver().trigger(replaceEntry);
    QCOMPARE(box.document()->firstBlock().text(), QStringLiteral("y: C,22"));
    QCOMPARE(glyphBytes(grid), (QList<CodeBytes>{{12, 34}}));
    driver().choose(QStringLiteral("Option_dez"), EditorDriver::Route::Key);
    QCOMPARE(glyphBytes(grid), (QList<CodeBytes>{{12, 34}}));
}

// Gathered under "hex", read under "dezimal": the collection's own undo and redo by keys bring
// the line back as it was written.
void TestSetViews::collectionUndoKeepsForms() {
    driver().choose(QStringLiteral("Option_hex"), EditorDriver::Route::Click);
    collect({QStringLiteral("x: 10,20")});
    driver().choose(QStringLiteral("Option_dez"), EditorDriver::Route::Click);
    GlyphGrid& grid = openOverview().grid();
    QCOMPARE(glyphBytes(grid), (QList<CodeBytes>{{0x10, 0x20}}));
    QPlainTextEdit& box = collectionBox();
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(grid.glyphCount(), 0);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(collectionText(), QStringLiteral("\r\nx: 10,20"));
    QCOMPARE(glyphBytes(grid), (QList<CodeBytes>{{0x10, 0x20}}));
}

// A typed line reads the same before and after the overview is opened again, whatever form a
// paste showed meanwhile.
void TestSetViews::reopenedOverviewReadsAlike() {
    driver().choose(QStringLiteral("Option_dez"), EditorDriver::Route::Click);
    driver().trigger(QStringLiteral("men_ansicht_zwischenablage"));
    QPlainTextEdit& box = collectionBox();
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("z: 10,20"));
    OverviewWindow& overview = openOverview();
    QCOMPARE(glyphBytes(overview.grid()), (QList<CodeBytes>{{10, 20}}));
    putOnClipboard(QStringLiteral("h: 1F,80"));
    driver().trigger(pasteEntry);
    QTRY_VERIFY(driver().control<QRadioButton>(QStringLiteral("Option_hex")).isChecked());
    overview.close();
    processDeferredDeletes();
    QCOMPARE(glyphBytes(openOverview().grid()), (QList<CodeBytes>{{10, 20}}));
}

// The focus is on the 7; a line typed above the K leaves it on the 7.
void TestSetViews::focusFollowsItsGlyph() {
    collect({lineK, line7});
    GlyphGrid& grid = openOverview().grid();
    grid.setFocus();
    grid.setFocusedGlyph(0);
    QTest::keyClick(&grid, Qt::Key_Right);
    QCOMPARE(grid.focusedGlyph(), 1);
    QPlainTextEdit& box = collectionBox();
    QTextCursor start(box.document());
    box.setTextCursor(start);
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("Z: 1,2"));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(grid.set().glyphText(grid.focusedGlyph()), line7.toStdU16String());
    // Erased, the glyph leaves the focus on the one that took its place.
    QTextCursor last(box.document()->lastBlock());
    last.movePosition(QTextCursor::PreviousBlock);
    last.movePosition(QTextCursor::EndOfBlock);
    last.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    last.removeSelectedText();
    QCOMPARE(grid.focusedGlyph(), 1);
    QCOMPARE(grid.set().glyphText(1), lineK.toStdU16String());
}

// Under "hex", with an "A" of the user's: the 94 others come after it, in hex and in the order
// of their codes, and the collection's undo takes them back at once.
void TestSetViews::readySetAddsWhatTheCollectionLacks() {
    driver().choose(QStringLiteral("Option_hex"), EditorDriver::Route::Click);
    driver().typeInto(driver().nameBox(), QStringLiteral("A"));
    driver().toggleSegment(5);
    driver().collect();
    const QString ownA = driver().code();
    driver().trigger(QStringLiteral("men_bearbeiten_grundzeichensatz"));
    const QStringList lines = collectionText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 96);
    QCOMPARE(lines.mid(0, 2), (QStringList{"", ownA}));
    QCOMPARE(lines.at(2), QStringLiteral(" : 0,0"));
    QVERIFY(lines.at(3).startsWith(QStringLiteral("!: ")));
    QVERIFY(lines.at(34).startsWith(QStringLiteral("@: ")));
    QVERIFY(lines.at(35).startsWith(QStringLiteral("B: ")));
    QVERIFY(lines.constLast().startsWith(QStringLiteral("~: ")));
    GlyphGrid& grid = openOverview().grid();
    QCOMPARE(grid.glyphCount(), 95);
    for (int glyph = 0; glyph < grid.glyphCount(); ++glyph)
        QCOMPARE(grid.set().glyph(glyph).format, OutputFormat::Hex);
    // Glyphs scrolled out of the view are not on the screen for assistive technology.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&grid);
    QVERIFY(!list->child(0)->state().offscreen);
    QVERIFY(list->child(94)->state().offscreen);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_End);
    QVERIFY(!list->child(94)->state().offscreen);
    QVERIFY(list->child(0)->state().offscreen);
    QPlainTextEdit& box = collectionBox();
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(collectionText(), QStringLiteral("\r\n") + ownA);
}

// Ctrl+Enter in the name box: the line is gathered, the figure empty, the next name proposed and
// selected, so that typing replaces it; its undo brings back the character and its name.
void TestSetViews::collectAndGoOnProposesTheNextName() {
    driver().typeInto(driver().nameBox(), QStringLiteral("7"));
    for (const int segment : {3, 15, 11, 14})
        driver().toggleSegment(segment);
    const QString seven = driver().code();
    driver().nameBox().setFocus();
    driver().pressKey(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(collectionText(), QStringLiteral("\r\n") + seven);
    QCOMPARE(driver().nameBox().text(), QStringLiteral("8"));
    QCOMPARE(driver().nameBox().selectedText(), QStringLiteral("8"));
    QTRY_VERIFY(driver().nameBox().hasFocus());
    QCOMPARE(driver().code(), QStringLiteral("Case \"8\": i2cOut 0 : i2cOut 0"));
    driver().pressKey(Qt::Key_9);
    QCOMPARE(driver().nameBox().text(), QStringLiteral("9"));
    driver().trigger(undoEntry);
    QCOMPARE(driver().code(), seven);
    // A name outside 0-9, A-Z, a-z proposes nothing.
    driver().typeInto(driver().nameBox(), QStringLiteral("#"));
    driver().trigger(QStringLiteral("men_bearbeiten_sammeln_und_weiter"));
    QCOMPARE(driver().nameBox().text(), QString());
}

// With the ready set gathered, the "0" opened, fixed and written back by Ctrl+Enter: the "1"
// opens, linked to its line, and the key goes on from there. After the last line it stays.
void TestSetViews::replaceAndGoOnWalksTheSet() {
    QAction& goOn = entry(QStringLiteral("men_bearbeiten_sammeln_und_weiter"));
    QCOMPARE(goOn.text(), QStringLiteral("&Sammeln und weiter"));
    driver().trigger(QStringLiteral("men_bearbeiten_grundzeichensatz"));
    GlyphGrid& grid = openOverview().grid();
    const int zero = grid.set().glyphOfLine(17); // after the empty line, the blank to "/"
    QCOMPARE(grid.set().glyph(zero).name, std::u16string(u"0"));
    openGlyph(zero);
    QCOMPARE(goOn.text(), QStringLiteral("Er&setzen und weiter"));
    driver().toggleSegment(13);
    const QString fixed = driver().code();
    driver().pressKey(Qt::Key_Return, Qt::ControlModifier);
    QStringList lines = collectionText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.at(17), fixed);
    QCOMPARE(driver().nameBox().text(), QStringLiteral("1"));
    QCOMPARE(grid.openGlyph(), zero + 1);
    QCOMPARE(driver().code(), lines.at(18));

    openGlyph(grid.glyphCount() - 1);
    const QString last = driver().code();
    driver().trigger(QStringLiteral("men_bearbeiten_sammeln_und_weiter"));
    QCOMPARE(driver().code(), last);
    QCOMPARE(grid.openGlyph(), grid.glyphCount() - 1);
    QCOMPARE(collectionText().split(QStringLiteral("\r\n")).size(), 96);
}

// The "o" of the ready set opened as the template of an "Ö": once renamed, Ctrl+Enter gathers
// the Ö as a new line and ends the link, and the o's line stays byte for byte.
void TestSetViews::renamedCharacterIsGatheredAsANewLine() {
    QAction& goOn = entry(QStringLiteral("men_bearbeiten_sammeln_und_weiter"));
    driver().trigger(QStringLiteral("men_bearbeiten_grundzeichensatz"));
    GlyphGrid& grid = openOverview().grid();
    int o = 0;
    while (o < grid.glyphCount() && grid.set().glyph(o).name != u"o")
        ++o;
    QVERIFY(o < grid.glyphCount());
    const CodeBytes oBytes = grid.set().glyph(o).segments;
    const int oLine = grid.set().lineOfGlyph(o);
    const QString before = collectionText();
    openGlyph(o);
    QCOMPARE(goOn.text(), QStringLiteral("Er&setzen und weiter"));

    driver().typeInto(driver().nameBox(), QStringLiteral("Ö"));
    QCOMPARE(goOn.text(), QStringLiteral("&Sammeln und weiter"));
    // The link lasts until the key goes on: the mark stays, and "Zeile ersetzen" may still
    // write over the line.
    QCOMPARE(grid.openGlyph(), o);
    QVERIFY(entry(replaceEntry).isEnabled());
    // The line's own name again makes the key write back.
    driver().typeInto(driver().nameBox(), QStringLiteral("o"));
    QCOMPARE(goOn.text(), QStringLiteral("Er&setzen und weiter"));
    driver().typeInto(driver().nameBox(), QStringLiteral("Ö"));

    driver().nameBox().setFocus();
    driver().pressKey(Qt::Key_Return, Qt::ControlModifier);
    const QString gathered = toQString(codeLine(u"Ö", oBytes, OutputFormat::WithCode));
    QCOMPARE(collectionText(), before + QStringLiteral("\r\n") + gathered);
    QCOMPARE(collectionText().split(QStringLiteral("\r\n")).at(oLine),
             toQString(codeLine(u"o", oBytes, OutputFormat::WithCode)));
    QVERIFY(!entry(replaceEntry).isEnabled());
    QCOMPARE(grid.openGlyph(), -1);
    QCOMPARE(goOn.text(), QStringLiteral("&Sammeln und weiter"));
}

// The user's own set in hex, pasted into the collection in a new run with no option chosen: its
// lines show their base and read with their own bytes, and rewritten "mit Code" every byte stays.
void TestSetViews::pastedHexTableKeepsItsBytes() {
    QStringList table;
    QStringList withCode;
    QList<CodeBytes> bytes;
    for (const ReadyCharacter& character : readySet()) {
        const std::u16string name(1, character.code);
        table << toQString(codeLine(name, character.segments, OutputFormat::Hex));
        withCode << toQString(codeLine(name, character.segments, OutputFormat::WithCode));
        bytes << character.segments;
    }
    driver().trigger(QStringLiteral("men_ansicht_zwischenablage"));
    putOnClipboard(table.join(QStringLiteral("\r\n")));
    QPlainTextEdit& box = collectionBox();
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    OverviewWindow& overview = openOverview();
    QTRY_COMPARE(glyphBytes(overview.grid()), bytes);
    const QLabel& readingForm = requireChild<QLabel>(overview, QStringLiteral("Leseform"));
    QCOMPARE(readingForm.text(), QStringLiteral("Zeilen ohne eigene Form: hex (erkannt)"));
    QVERIFY(driver().control<QRadioButton>(QStringLiteral("Option_mit_Code")).isChecked());

    driver().trigger(QStringLiteral("men_bearbeiten_umschreiben"));
    QCOMPARE(collectionText(), withCode.join(QStringLiteral("\r\n")));
    QCOMPARE(glyphBytes(overview.grid()), bytes);
    // Written now, the lines show nothing: the choice, still "dezimal", reads the others.
    QCOMPARE(readingForm.text(), QStringLiteral("Zeilen ohne eigene Form: dezimal (gewählt)"));
}

void TestSetViews::rewriteAllNeedsTheCollection() {
    QAction& rewrite = entry(QStringLiteral("men_bearbeiten_umschreiben"));
    QVERIFY(!rewrite.isEnabled());
    // Gathered under "dezimal", which the line reads back in: it is marked so.
    driver().choose(QStringLiteral("Option_dez"), EditorDriver::Route::Click);
    collect({QStringLiteral("x: 10,20")});
    QVERIFY(rewrite.isEnabled());
    driver().choose(QStringLiteral("Option_hex"), EditorDriver::Route::Key);
    driver().trigger(QStringLiteral("men_bearbeiten_umschreiben"));
    QCOMPARE(collectionText(), QStringLiteral("\r\nx: A,14"));
    driver().collectionWindow()->close();
    QVERIFY(!rewrite.isEnabled());
}

void TestSetViews::chooseEditEntry(const QString& route, QAction& action) {
    if (route == QLatin1String("menu entry")) {
        // As a click on it: a greyed entry takes none.
        if (action.isEnabled())
            action.trigger();
    } else if (route == QLatin1String("access keys")) {
        // The access keys are the editor's: the collection window takes the keyboard when it
        // opens, so the user comes back to the editor first.
        driver().editor().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&driver().editor()));
        driver().pressKey(Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        driver().pressKey('c');
        for (int i = 0; i < 2 && QApplication::activePopupWidget(); ++i)
            driver().pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    } else {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(
            &requireChild<QMenu>(driver().editor(), QStringLiteral("men_bearbeiten")));
        QAccessibleInterface* item = nullptr;
        for (int i = 0; i < menu->childCount() && !item; ++i) {
            if (menu->child(i)->object() == &action)
                item = menu->child(i);
        }
        QVERIFY(item);
        QCOMPARE(item->state().disabled, !action.isEnabled());
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
}

void TestSetViews::cTableCopiesTheCollectionsSet_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("menu entry") << "menu entry";
    QTest::newRow("access keys") << "access keys";
    QTest::newRow("screen reader") << "screen reader";
}

// Greyed while the collection is closed; open, it puts the collection's set on the clipboard as
// a C table and changes nothing else: no line, and no step to undo.
void TestSetViews::cTableCopiesTheCollectionsSet() {
    QFETCH(QString, route);
    QAction& copy = entry(QStringLiteral("men_bearbeiten_c_tabelle"));
    QAction& undo = entry(undoEntry);
    putOnClipboard(QStringLiteral("vorher"));
    QVERIFY(!copy.isEnabled());
    chooseEditEntry(route, copy);
    QCOMPARE(clipboardText(), QStringLiteral("vorher"));

    collect({QStringLiteral("x: 10,20"), QStringLiteral("\u20AC: 1,2")});
    QVERIFY(copy.isEnabled());
    const QString lines = collectionText();
    const int collectionSteps = collectionBox().document()->availableUndoSteps();
    const QString undoCaption = undo.text();
    const bool undoEnabled = undo.isEnabled();
    putOnClipboard(QStringLiteral("vorher"));
    chooseEditEntry(route, copy);
    QTRY_VERIFY(clipboardText() != QLatin1String("vorher"));
    const QString table = clipboardText();
    QVERIFY2(table.contains(QStringLiteral("    {0x0A, 0x14}, /* 'x' */\n")), qPrintable(table));
    QVERIFY2(table.contains(QStringLiteral("    {\"\\342\\202\\254\", {0x01, 0x02}}, /* U+20AC */\n")),
             qPrintable(table));
    QVERIFY(!table.contains(QLatin1Char('\r')));
    QCOMPARE(collectionText(), lines);
    QCOMPARE(collectionBox().document()->availableUndoSteps(), collectionSteps);
    QCOMPARE(undo.text(), undoCaption);
    QCOMPARE(undo.isEnabled(), undoEnabled);

    driver().collectionWindow()->close();
    QVERIFY(!copy.isEnabled());
}

GLYPHOR_TEST_MAIN(TestSetViews)
#include "tst_set_views.moc"
