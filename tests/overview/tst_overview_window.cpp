// The overview window as the user meets it: opened from the editor's menu, showing the code
// lines of the collection window or else of the clipboard as glyphs, following them as they
// change, and opening a glyph in the editor by a click or by Enter.

#include "clipboard/SystemClipboard.h"
#include "collection/CollectionWindow.h"
#include "model/ReadySet.h"
#include "overview/GlyphGrid.h"
#include "overview/GlyphPainter.h"
#include "overview/OverviewWindow.h"
#include "overview/PreviewRow.h"
#include "proposal/ProposalStore.h"
#include "set/SetModel.h"
#include "tests/main/TestMain.h"
#include "tests/support/EditorTest.h"
#include "workbench/Workbench.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <memory>

using namespace glyphor;
using namespace glyphor::test;

namespace {

const QString lineA = QStringLiteral("Case \"A\": i2cOut 184 : i2cOut 141");
const QString lineMinus = QStringLiteral("Case \"-\": i2cOut 32 : i2cOut 4");
const QString lineFull = QStringLiteral("alle: 255,255");

const QColor litPixel(0, 0, 255);
const QColor unlitPixel(0xE0, 0xE0, 0xE0);

QPlainTextEdit& collectionTextBox(const CollectionWindow& window) {
    return requireChild<QPlainTextEdit>(window, QStringLiteral("Zwischenablage"));
}

QStringList accessibleNames(GlyphGrid& grid) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&grid);
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i)
        names << list->child(i)->text(QAccessible::Name);
    return names;
}

// The bytes of each glyph, in the set's order.
QList<CodeBytes> glyphBytes(const GlyphGrid& grid) {
    QList<CodeBytes> bytes;
    for (int i = 0; i < grid.glyphCount(); ++i)
        bytes << grid.set().glyph(i).segments;
    return bytes;
}

// A tooltip's text as the user reads it.
QString plainText(const QString& toolTip) {
    return QTextDocumentFragment::fromHtml(toolTip).toPlainText();
}

// The tooltip a widget shows when the pointer rests at the point, as plain text.
QString toolTipAt(QWidget& widget, QPoint point) {
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, point, widget.mapToGlobal(point));
    QCoreApplication::sendEvent(&widget, &help);
    return plainText(QToolTip::isVisible() ? QToolTip::text() : widget.toolTip());
}

QString skippedLabel(const OverviewWindow& overview) {
    const auto& label = requireChild<QLabel>(overview, QStringLiteral("Uebersprungen"));
    return label.isVisible() ? label.text() : QString();
}

} // namespace

class TestOverviewWindow : public EditorTest {
    Q_OBJECT

private slots:
    void menuOpensOneWindow();
    void firstOpensLargeEnoughForTheReadySet();
    void glyphsShowTheirLitSegments();
    void skippedLinesAndRepeats_data();
    void skippedLinesAndRepeats();
    void followsTheCollection();
    void followsUserEditsInTheCollection();
    void followsTheClipboardWithoutCollection();
    void opensCharacterInEditor_data();
    void opensCharacterInEditor();
    void arrowsMoveTheFocusedGlyph();
    void accessibleItemsAreTheCodeLines();
    void shortcutOpensTheOverview_data();
    void shortcutOpensTheOverview();
    void opensBesideTheWindows_data();
    void opensBesideTheWindows();
    void reopensWhereItWas();
    void closesWithTheEditor_data();
    void closesWithTheEditor();
    void windowsReadAsWindows_data();
    void windowsReadAsWindows();
    void writtenLinesKeepTheirForm();
    void onlyTheUsersChoiceReadsAgain_data();
    void onlyTheUsersChoiceReadsAgain();
    void formLinesKeepTheirPlace_data();
    void formLinesKeepTheirPlace();
    void glyphsSayTheirBytes_data();
    void glyphsSayTheirBytes();
    void glyphToolTipsShowWhileAnotherWindowIsActive_data();
    void glyphToolTipsShowWhileAnotherWindowIsActive();
    void skippedLinesAreListed_data();
    void skippedLinesAreListed();
    void previewDrawsWordsInTheSet();
    void previewFollowsTheSetAndWraps();
    void replaceLineWritesOverItsLine();
    void proposalKeepsTheLinkToTheLine();
    void linkFollowsTheCollection_data();
    void linkFollowsTheCollection();
    void otherCharactersEndTheLink();

private:
    OverviewWindow& openOverview() const;
    // The collection window with these lines gathered after its empty first line.
    CollectionWindow& collect(const QStringList& lines) const;
    // Gathers the three lines, opens the overview and there the second line's glyph.
    CollectionWindow& openSecondOfThree() const;
};

OverviewWindow& TestOverviewWindow::openOverview() const {
    driver().trigger(QStringLiteral("men_ansicht_zeichensatz"));
    auto* overview = qobject_cast<OverviewWindow*>(visibleTopLevel(QStringLiteral("Zeichensatz")));
    if (!overview)
        qFatal("the menu entry opened no overview");
    if (!QTest::qWaitForWindowExposed(overview) || !QTest::qWaitForWindowActive(overview))
        qFatal("the overview was not shown");
    return *overview;
}

CollectionWindow& TestOverviewWindow::collect(const QStringList& lines) const {
    for (const QString& line : lines) {
        driver().codeBox().setText(line);
        driver().collect();
    }
    CollectionWindow* collection = driver().collectionWindow();
    if (!collection)
        qFatal("collecting did not open the collection window");
    return *collection;
}

CollectionWindow& TestOverviewWindow::openSecondOfThree() const {
    CollectionWindow& collection = collect({lineA, lineMinus, lineFull});
    GlyphGrid& grid = openOverview().grid();
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(1).center());
    if (driver().nameBox().text() != QStringLiteral("-"))
        qFatal("the second glyph did not open");
    return collection;
}

void TestOverviewWindow::menuOpensOneWindow() {
    OverviewWindow& overview = openOverview();
    QCOMPARE(overview.windowTitle(), QStringLiteral("Zeichensatz"));
    QVERIFY(!overview.parentWidget());
    QVERIFY(!overview.isModal());
    // Opened again, the same window comes to the front.
    QCOMPARE(&openOverview(), &overview);
    QCOMPARE(visibleTopLevels(QStringLiteral("Zeichensatz")), 1);
    // Ende closes it with the editor, so that it keeps the program from ending.
    driver().trigger(QStringLiteral("men_datei_Ende"));
    QVERIFY(!visibleTopLevel(QStringLiteral("Zeichensatz")));
}

void TestOverviewWindow::glyphsShowTheirLitSegments() {
    putOnClipboard(lineA + "\r\n" + lineMinus + "\r\n" + lineFull);
    OverviewWindow& overview = openOverview();
    GlyphGrid& grid = overview.grid();
    QCOMPARE(grid.glyphCount(), 3);
    const QImage image = grid.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (int glyph = 0; glyph < grid.glyphCount(); ++glyph) {
        const CodeBytes bytes = grid.set().glyph(glyph).segments;
        for (int segment = 0; segment < segmentCount; ++segment) {
            const QPointF middle = glyphSegmentMiddle(grid.glyphArea(glyph), segment) * ratio;
            const QColor seen = image.pixelColor(middle.toPoint());
            const QColor expected = isLitIn(bytes, segment) ? litPixel : unlitPixel;
            if (seen != expected)
                QFAIL(qPrintable(QStringLiteral("glyph %1, segment %2: %3 instead of %4")
                                     .arg(glyph)
                                     .arg(segment)
                                     .arg(seen.name(), expected.name())));
        }
    }
}

void TestOverviewWindow::skippedLinesAndRepeats_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("skipped");
    QTest::addColumn<QStringList>("descriptions");

    QTest::newRow("only code lines")
        << lineA + "\r\n" + lineMinus << QString() << QStringList{"", ""};
    // Blank lines, empty or of spaces and tabs alone, are not counted.
    QTest::newRow("one empty line") << "\r\n" + lineA << QString() << QStringList{""};
    QTest::newRow("notes and blanks") << "Notiz\r\n\r\n" + lineA + "\n \t \nnoch eine\r" + lineMinus
                                      << "2 Zeilen übersprungen" << QStringList{"", ""};
    QTest::newRow("the same name twice, both marked")
        << lineA + "\r\n" + lineMinus + "\r\nA: 1,2" << QString()
        << QStringList{"(doppelt)", "", "(doppelt)"};
    QTest::newRow("nothing to show") << "kein Code"
                                     << "1 Zeile übersprungen" << QStringList{};
}

void TestOverviewWindow::skippedLinesAndRepeats() {
    QFETCH(QString, text);
    QFETCH(QString, skipped);
    QFETCH(QStringList, descriptions);

    putOnClipboard(text);
    OverviewWindow& overview = openOverview();
    QCOMPARE(skippedLabel(overview), skipped);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&overview.grid());
    QStringList seen;
    for (int i = 0; i < list->childCount(); ++i) {
        const QString description = list->child(i)->text(QAccessible::Description);
        seen << (description.endsWith(QStringLiteral(" (doppelt)")) ? QStringLiteral("(doppelt)")
                                                                    : QString());
    }
    QCOMPARE(seen, descriptions);
}

void TestOverviewWindow::followsTheCollection() {
    putOnClipboard(lineFull);
    OverviewWindow& overview = openOverview();
    QCOMPARE(accessibleNames(overview.grid()), QStringList{lineFull});

    // The first append opens the collection window, which the overview follows from then on.
    collect({lineA});
    QVERIFY(!overview.followsClipboard());
    QCOMPARE(accessibleNames(overview.grid()), QStringList{lineA});
    // The collection's empty first line is no skipped line.
    QCOMPARE(skippedLabel(overview), QString());
    collect({lineMinus, lineA});
    QCOMPARE(accessibleNames(overview.grid()), (QStringList{lineA, lineMinus, lineA}));

    // A line appended to a long text comes into view.
    QStringList many;
    for (int i = 0; i < 200; ++i)
        many << QStringLiteral("Case \"%1\": i2cOut %1 : i2cOut 0").arg(i);
    collect(many);
    const QWidget& view = *overview.grid().parentWidget();
    const QRect last = overview.grid().cellRect(overview.grid().glyphCount() - 1);
    QCOMPARE(overview.grid().glyphCount(), 203);
    QVERIFY(view.rect().contains(QRect(overview.grid().mapToParent(last.topLeft()), last.size())));

    // Closed, the collection leaves its text on the clipboard, which the overview shows next.
    driver().collectionWindow()->close();
    processDeferredDeletes();
    QVERIFY(overview.followsClipboard());
    QCOMPARE(overview.grid().glyphCount(), 203);
    QCOMPARE(accessibleNames(overview.grid()).mid(0, 3), (QStringList{lineA, lineMinus, lineA}));
}

void TestOverviewWindow::followsUserEditsInTheCollection() {
    CollectionWindow& collection = collect({lineA, lineMinus});
    OverviewWindow& overview = openOverview();
    QVERIFY(!overview.followsClipboard());
    QPlainTextEdit& box = collectionTextBox(collection);

    // A line typed at the end.
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("Z: 1,2"));
    QCOMPARE(accessibleNames(overview.grid()), (QStringList{lineA, lineMinus, "Z: 1,2"}));

    // The line of "A" typed over with a note, and an empty line typed at the start.
    QTextCursor cursor(box.document()->findBlockByNumber(1));
    cursor.select(QTextCursor::LineUnderCursor);
    box.setTextCursor(cursor);
    QTest::keyClicks(&box, QStringLiteral("Notiz"));
    box.moveCursor(QTextCursor::Start);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(accessibleNames(overview.grid()), (QStringList{lineMinus, "Z: 1,2"}));
    QCOMPARE(skippedLabel(overview), QStringLiteral("1 Zeile übersprungen"));

    // The last line taken out with its line break.
    box.moveCursor(QTextCursor::End);
    box.moveCursor(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    box.moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(accessibleNames(overview.grid()), QStringList{lineMinus});
    QCOMPARE(skippedLabel(overview), QStringLiteral("1 Zeile übersprungen"));
}

void TestOverviewWindow::followsTheClipboardWithoutCollection() {
    putOnClipboard(QString());
    OverviewWindow& overview = openOverview();
    QVERIFY(overview.followsClipboard());
    QCOMPARE(overview.grid().glyphCount(), 0);
    putOnClipboard(lineA + "\r\n" + lineMinus);
    QCOMPARE(accessibleNames(overview.grid()), (QStringList{lineA, lineMinus}));
    // The editor's copy button puts its code line there.
    driver().codeBox().setText(lineFull);
    driver().pressOn(QStringLiteral("Command_copy"));
    QCOMPARE(accessibleNames(overview.grid()), QStringList{lineFull});
}

void TestOverviewWindow::opensCharacterInEditor_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("chosenOption");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    QTest::newRow("line with code, by click") << "Option_hex" << lineA << false << "A"
                                              << "Option_mit_Code" << lineA << 184 << 141;
    QTest::newRow("line with code, by Enter") << "Option_dez" << lineMinus << true << "-"
                                              << "Option_mit_Code" << lineMinus << 32 << 4;
    // With "alle: 255,255", which shows decimal, a line with a hex letter shows both bases.
    QTest::newRow("pair read in hex as the editor chose") << "Option_hex"
                                                          << "x: 10,20\r\nk: A,1" << false << "x"
                                                          << "Option_hex"
                                                          << "x: 10,20" << 0x10 << 0x20;
    QTest::newRow("pair read in the base its set shows") << "Option_hex"
                                                         << "x: 10,20" << false << "x"
                                                         << "Option_dez"
                                                         << "x: 10,20" << 10 << 20;
    QTest::newRow("pair read in decimal as the editor chose") << "Option_dez"
                                                              << "x: 10,20" << true << "x"
                                                              << "Option_dez"
                                                              << "x: 10,20" << 10 << 20;
    QTest::newRow("hex letters read hex whatever is chosen") << "Option_dez"
                                                             << "  :FF,0A" << false << "  "
                                                             << "Option_hex"
                                                             << "  : FF,A" << 255 << 10;
}

void TestOverviewWindow::opensCharacterInEditor() {
    QFETCH(QString, option);
    QFETCH(QString, line);
    QFETCH(bool, byEnter);
    QFETCH(QString, name);
    QFETCH(QString, chosenOption);
    QFETCH(QString, code);
    QFETCH(int, first);
    QFETCH(int, second);

    driver().click(option);
    // Some segments lit beforehand, which the character must switch off again.
    for (const int segment : {1, 7, 12})
        driver().toggleSegment(segment);
    putOnClipboard(lineFull + "\r\n" + line);
    OverviewWindow& overview = openOverview();
    GlyphGrid& grid = overview.grid();
    QTRY_VERIFY(grid.hasFocus());
    if (byEnter) {
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_Return);
    } else {
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(1).center());
    }
    QCOMPARE(driver().nameBox().text(), name);
    QVERIFY(driver().control<QRadioButton>(chosenOption).isChecked());
    QCOMPARE(driver().code(), code);
    const CodeBytes bytes{first, second};
    for (int segment = 0; segment < segmentCount; ++segment)
        QCOMPARE(driver().editor().document().isLit(segment), isLitIn(bytes, segment));
    QTRY_VERIFY(driver().editor().isActiveWindow());
}

void TestOverviewWindow::arrowsMoveTheFocusedGlyph() {
    QStringList lines;
    for (int i = 0; i < 25; ++i)
        lines << QStringLiteral("g%1: %1,0").arg(i);
    putOnClipboard(lines.join("\r\n"));
    OverviewWindow& overview = openOverview();
    GlyphGrid& grid = overview.grid();
    QTRY_VERIFY(grid.hasFocus());
    const int columns = grid.columns();
    QVERIFY(columns > 1 && columns < 25);
    QCOMPARE(grid.focusedGlyph(), 0);

    const auto press = [&](Qt::Key key) {
        QTest::keyClick(&grid, key);
        return grid.focusedGlyph();
    };
    QCOMPARE(press(Qt::Key_Left), 0);
    QCOMPARE(press(Qt::Key_Up), 0);
    QCOMPARE(press(Qt::Key_Right), 1);
    QCOMPARE(press(Qt::Key_Down), 1 + columns);
    QCOMPARE(press(Qt::Key_End), 24);
    // No row below: the focus stays.
    QCOMPARE(press(Qt::Key_Down), 24);
    QCOMPARE(press(Qt::Key_Up), 24 - columns);
    QCOMPARE(press(Qt::Key_Home), 0);

    // The marker is drawn around the focused cell and nowhere else.
    press(Qt::Key_Right);
    const QImage image = grid.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QColor highlight = grid.palette().color(QPalette::Highlight);
    const auto markedAt = [&](int glyph) {
        const QRect cell = grid.cellRect(glyph);
        return image.pixelColor((QPointF(cell.center().x(), cell.top() + 1) * ratio).toPoint()) ==
               highlight;
    };
    QVERIFY(markedAt(1));
    QVERIFY(!markedAt(0));
    QVERIFY(!markedAt(2));
}

void TestOverviewWindow::accessibleItemsAreTheCodeLines() {
    CollectionWindow& collection = collect({lineA, "  hand-written: 1,2 ' note", lineMinus});
    Q_UNUSED(collection);
    OverviewWindow& overview = openOverview();
    GlyphGrid& grid = overview.grid();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&grid);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(accessibleNames(grid), (QStringList{lineA, "  hand-written: 1,2 ' note", lineMinus}));
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->parent(), list);
        QCOMPARE(list->indexOfChild(item), i);
        QCOMPARE(list->childAt(item->rect().center().x(), item->rect().center().y()), item);
    }

    QTRY_VERIFY(grid.hasFocus());
    QTest::keyClick(&grid, Qt::Key_Right);
    QCOMPARE(list->focusChild(), list->child(1));
    QVERIFY(list->child(1)->state().focused);
    QVERIFY(!list->child(0)->state().focused);

    // The press action opens the glyph as a click does.
    list->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(driver().code(), lineMinus);

    // A line gathered later is one more item.
    driver().codeBox().setText(lineFull);
    driver().collect();
    QCOMPARE(list->childCount(), 4);
    QCOMPARE(list->child(3)->text(QAccessible::Name), lineFull);
}

void TestOverviewWindow::shortcutOpensTheOverview_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("character box") << QStringLiteral("Zeichen");
    QTest::newRow("code box") << QStringLiteral("Code");
    QTest::newRow("figure") << QStringLiteral("Figur");
}

// Ctrl+G opens it wherever the keyboard is: no control of the editor uses that key.
void TestOverviewWindow::shortcutOpensTheOverview() {
    QFETCH(QString, focused);
    QWidget& control = driver().control<QWidget>(focused);
    control.setFocus();
    QTRY_VERIFY(control.hasFocus());
    const QString code = driver().code();
    driver().pressKey(Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(visibleTopLevel(QStringLiteral("Zeichensatz")));
    QCOMPARE(driver().code(), code);
    if (auto* box = qobject_cast<QLineEdit*>(&control))
        QVERIFY(!box->text().contains(QLatin1Char('g'), Qt::CaseInsensitive));
}

void TestOverviewWindow::opensBesideTheWindows_data() {
    QTest::addColumn<bool>("withCollection");
    QTest::newRow("editor alone") << false;
    QTest::newRow("editor and collection") << true;
}

// The editor at the top left of the offscreen platform's screen, the collection window right
// of it.
void TestOverviewWindow::opensBesideTheWindows() {
    QFETCH(bool, withCollection);
    EditorWindow& editor = driver().editor();
    editor.move(0, 0);
    if (withCollection) {
        CollectionWindow& collection = collect({lineA});
        collection.move(editor.frameGeometry().right() + 1, 0);
        QTRY_COMPARE(collection.frameGeometry().left(), editor.frameGeometry().right() + 1);
    }
    OverviewWindow& overview = openOverview();
    const QRect placed = overview.frameGeometry();
    QVERIFY(editor.screen()->availableGeometry().contains(placed));
    QVERIFY(!placed.intersects(editor.frameGeometry()));
    if (withCollection)
        QVERIFY(!placed.intersects(driver().collectionWindow()->frameGeometry()));
    // Not cut down below a useful size.
    QVERIFY(overview.width() >= 240);
    QVERIFY(overview.height() >= 180);
}

// Within a run it opens again where the user left it, at the size the user gave it.
void TestOverviewWindow::reopensWhereItWas() {
    OverviewWindow& first = openOverview();
    const QRect left(60, 70, 400, 300);
    first.setGeometry(left);
    QTRY_COMPARE(first.geometry(), left);
    first.close();
    processDeferredDeletes();
    OverviewWindow& second = openOverview();
    QCOMPARE(second.geometry(), left);
}

void TestOverviewWindow::closesWithTheEditor_data() {
    QTest::addColumn<bool>("withCollection");
    QTest::newRow("editor alone") << false;
    QTest::newRow("collection open") << true;
}

// The editor's close box closes the overview, so that no glyph opens a character in a window
// nobody sees; an open collection window stays and keeps its lines.
void TestOverviewWindow::closesWithTheEditor() {
    QFETCH(bool, withCollection);
    if (withCollection)
        collect({lineA});
    openOverview();
    putOnClipboard(QStringLiteral("sentinel"));

    QVERIFY(driver().editor().close());
    QVERIFY(!visibleTopLevel(QStringLiteral("Zeichensatz")));
    QCOMPARE(bool(visibleTopLevel(QStringLiteral("Form2"))), withCollection);
    if (withCollection)
        QCOMPARE(driver().collectionWindow()->text(), "\r\n" + lineA);
    QCOMPARE(clipboardText(), QStringLiteral("sentinel"));
}

void TestOverviewWindow::windowsReadAsWindows_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("overview") << QStringLiteral("Zeichensatz");
    QTest::newRow("collection window") << QStringLiteral("Form2");
    QTest::newRow("editor") << QStringLiteral("Form1");
}

// A screen reader announces a window when it comes to the front only if it reads as one.
void TestOverviewWindow::windowsReadAsWindows() {
    QFETCH(QString, window);
    collect({lineA});
    openOverview();
    QWidget* shown = visibleTopLevel(window);
    QVERIFY(shown);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), shown->windowTitle());
    QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
}

// A line gathered in one form reads in it whatever is chosen later, also after the user edits
// within it or moves it down; a line the user typed reads as chosen. The mark is in the
// collection's text, so an overview opened later knows it.
void TestOverviewWindow::writtenLinesKeepTheirForm() {
    driver().click(QStringLiteral("Option_hex"));
    CollectionWindow& collection = collect({QStringLiteral("x: 10,20")});
    OverviewWindow& overview = openOverview();
    QPlainTextEdit& box = collectionTextBox(collection);
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("y: 10,20"));
    GlyphGrid& grid = overview.grid();
    const CodeBytes hex{0x10, 0x20};
    const CodeBytes decimal{10, 20};
    QCOMPARE(glyphBytes(grid), (QList<CodeBytes>{hex, hex}));

    driver().click(QStringLiteral("Option_dez"));
    QCOMPARE(glyphBytes(grid), (QList<CodeBytes>{hex, decimal}));
    QCOMPARE(grid.set().glyph(0).format, OutputFormat::Hex);

    // Edited within the line, and moved down by a line break typed at its start.
    QTextCursor cursor(box.document()->findBlockByNumber(1));
    box.setTextCursor(cursor);
    QTest::keyClick(&box, Qt::Key_Return);
    cursor = QTextCursor(box.document()->findBlockByNumber(2));
    cursor.movePosition(QTextCursor::EndOfWord);
    box.setTextCursor(cursor);
    QTest::keyClicks(&box, QStringLiteral("x"));
    QCOMPARE(accessibleNames(grid), (QStringList{"xx: 10,20", "y: 10,20"}));
    // Gathered while "dezimal" is chosen.
    driver().codeBox().setText(QStringLiteral("w: 10,20"));
    driver().collect();
    QCOMPARE(glyphBytes(grid), (QList<CodeBytes>{hex, decimal, decimal}));
    driver().click(QStringLiteral("Option_hex"));
    QCOMPARE(glyphBytes(grid), (QList<CodeBytes>{hex, hex, decimal}));

    // Opened again later, the overview reads the lines as they were written, and the others as
    // the set reads them: "mit Code" leaves that at hex.
    overview.close();
    processDeferredDeletes();
    driver().click(QStringLiteral("Option_mit_Code"));
    OverviewWindow& again = openOverview();
    QCOMPARE(glyphBytes(again.grid()), (QList<CodeBytes>{hex, hex, decimal}));
    QCOMPARE(requireChild<QLabel>(again, QStringLiteral("Leseform")).text(),
             QStringLiteral("Zeilen ohne eigene Form: hex (gewählt)"));
}

// A form set by opening a glyph moves no glyph; the user's click or key on an option reads
// every line that was not written again, the clipboard's too.
void TestOverviewWindow::onlyTheUsersChoiceReadsAgain_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("arrow key in the options") << true;
}

void TestOverviewWindow::onlyTheUsersChoiceReadsAgain() {
    QFETCH(bool, byKey);
    driver().click(QStringLiteral("Option_dez"));
    // The lines show both bases, so the choice reads them.
    putOnClipboard(QStringLiteral("x: 10,20\r\nk: A,1\r\nd: 100,1"));
    OverviewWindow& overview = openOverview();
    GlyphGrid& grid = overview.grid();
    QCOMPARE(glyphBytes(grid), (QList<CodeBytes>{{10, 20}, {10, 1}, {100, 1}}));

    // "k" reads hex, and opening it chooses "hex" in the editor.
    grid.choose(1);
    QVERIFY(driver().control<QRadioButton>(QStringLiteral("Option_hex")).isChecked());
    QCOMPARE(glyphBytes(grid), (QList<CodeBytes>{{10, 20}, {10, 1}, {100, 1}}));

    if (byKey) {
        driver().click(QStringLiteral("Option_dez"));
        QCOMPARE(glyphBytes(grid), (QList<CodeBytes>{{10, 20}, {10, 1}, {100, 1}}));
        auto& decimal = driver().control<QRadioButton>(QStringLiteral("Option_dez"));
        decimal.setFocus();
        QTest::keyClick(&decimal, Qt::Key_Down);
        QVERIFY(driver().control<QRadioButton>(QStringLiteral("Option_hex")).isChecked());
    } else {
        driver().click(QStringLiteral("Option_hex"));
    }
    QCOMPARE(glyphBytes(grid), (QList<CodeBytes>{{0x10, 0x20}, {10, 1}, {100, 1}}));
    // The clipboard's next text reads as chosen now.
    putOnClipboard(QStringLiteral("z: 11,12"));
    QCOMPARE(glyphBytes(grid), (QList<CodeBytes>{{0x11, 0x12}}));
}

// The lines above the glyphs that tell how the set is read take their new text in place: nothing
// below them moves, each is as tall as a label of its text, and the window shows it whole at
// any size it can take.
void TestOverviewWindow::formLinesKeepTheirPlace_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("readingForm");
    QTest::addColumn<QString>("otherForms");
    QTest::newRow("hex") << "Option_hex" << "Zeilen ohne eigene Form: hex (gewählt)"
                         << "2 Zeilen in anderer Form";
    QTest::newRow("mit Code") << "Option_mit_Code" << "Zeilen ohne eigene Form: dezimal (gewählt)"
                              << "3 Zeilen in anderer Form";
}

void TestOverviewWindow::formLinesKeepTheirPlace() {
    QFETCH(QString, chosen);
    QFETCH(QString, readingForm);
    QFETCH(QString, otherForms);
    driver().click(QStringLiteral("Option_dez"));
    // The pairs show both bases, so the choice reads them; "k" reads hex, "d" decimal and the line
    // with code in its own form whatever is chosen.
    putOnClipboard(QStringLiteral("x: 10,20\r\nk: A,1\r\nd: 100,1\r\n"
                                  "Case \"c\": i2cOut 1 : i2cOut 2"));
    OverviewWindow& overview = openOverview();
    QLabel& readingLine = requireChild<QLabel>(overview, QStringLiteral("Leseform"));
    QLabel& otherLine = requireChild<QLabel>(overview, QStringLiteral("Andere_Form"));
    const auto& glyphs = requireChild<QScrollArea>(overview, QStringLiteral("Glyphen_Rollbereich"));
    QCOMPARE(readingLine.text(), QStringLiteral("Zeilen ohne eigene Form: dezimal (gewählt)"));
    QCOMPARE(otherLine.text(), QStringLiteral("2 Zeilen in anderer Form"));
    const QRect readingBefore = readingLine.geometry();
    const QRect otherBefore = otherLine.geometry();
    const QRect glyphsBefore = glyphs.geometry();

    driver().click(chosen);
    QCoreApplication::processEvents();
    QCOMPARE(readingLine.text(), readingForm);
    QCOMPARE(otherLine.text(), otherForms);
    QCOMPARE(readingLine.geometry(), readingBefore);
    QCOMPARE(otherLine.geometry(), otherBefore);
    QCOMPARE(glyphs.geometry(), glyphsBefore);
    for (const QLabel* line : {&readingLine, &otherLine}) {
        QLabel plain(line->text());
        plain.setFont(line->font());
        QCOMPARE(line->height(), plain.sizeHint().height());
        QVERIFY2(line->contentsRect().width() >=
                     line->fontMetrics().horizontalAdvance(line->text()),
                 qPrintable(line->text()));
        // Nor can the window be made so narrow, or its font so large, that the line is cut.
        QVERIFY2(line->minimumSizeHint().width() >=
                     line->fontMetrics().horizontalAdvance(line->text()),
                 qPrintable(line->text()));
    }
}

void TestOverviewWindow::glyphsSayTheirBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("descriptions");
    QTest::newRow("line with code")
        << "Case \"K\": i2cOut 176 : i2cOut 66"
        << QStringList{"Case \"K\": i2cOut 176 : i2cOut 66 — 176, 66 (hex B0, 42)"};
    QTest::newRow("hex pair, a one-digit byte")
        << "k: FF,A" << QStringList{"k: FF,A — 255, 10 (hex FF, A)"};
    QTest::newRow("repeats keep their mark") << "<b>: 1,2\r\n<b>: 0,0"
                                             << QStringList{"<b>: 1,2 — 1, 2 (hex 1, 2) (doppelt)",
                                                            "<b>: 0,0 — 0, 0 (hex 0, 0) (doppelt)"};
    // A long name is shortened to its first 39 characters and "…" where it stands in the line;
    // a line still long after that, at its end; the bytes always follow.
    const QString longName(200'000, u'N');
    const QString shortName = QString(39, u'N') + QStringLiteral("…");
    QTest::newRow("a pair with a long name")
        << longName + ": 1,2" << QStringList{shortName + ": 1,2 — 1, 2 (hex 1, 2)"};
    QTest::newRow("a line with code and a long name")
        << "Case \"" + longName + "\": i2cOut 176 : i2cOut 66"
        << QStringList{"Case \"" + shortName + "\": i2cOut 176 : i2cOut 66 — 176, 66 (hex B0, 42)"};
    QTest::newRow("a name of 40 characters stands whole")
        << QString(40, u'N') + ": 1,2"
        << QStringList{QString(40, u'N') + ": 1,2 — 1, 2 (hex 1, 2)"};
    const QString code = QStringLiteral("Case \"K\": i2cOut 176 : i2cOut 66 '");
    QTest::newRow("a long comment, the line shortened at its end")
        << code + QString(500, u'c')
        << QStringList{code + QString(119 - code.size(), u'c') + "… — 176, 66 (hex B0, 42)"};
}

void TestOverviewWindow::glyphsSayTheirBytes() {
    QFETCH(QString, text);
    QFETCH(QStringList, descriptions);
    putOnClipboard(text);
    GlyphGrid& grid = openOverview().grid();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&grid);
    QCOMPARE(list->childCount(), descriptions.size());
    for (int i = 0; i < descriptions.size(); ++i) {
        QCOMPARE(list->child(i)->text(QAccessible::Description), descriptions[i]);
        QCOMPARE(toolTipAt(grid, grid.cellRect(i).center()), descriptions[i]);
    }
    // Off the glyphs, no tooltip.
    QHelpEvent help(QEvent::ToolTip, QPoint(grid.width() - 2, grid.height() - 2), QPoint());
    QCoreApplication::sendEvent(&grid, &help);
    QVERIFY(!help.isAccepted());
}

void TestOverviewWindow::glyphToolTipsShowWhileAnotherWindowIsActive_data() {
    QTest::addColumn<QString>("active");
    QTest::newRow("the editor") << "Form1";
    QTest::newRow("the collection window") << "Form2";
}

// The overview is looked at while the user works in another window: a glyph's tooltip shows
// when the pointer rests on it, woken as Qt wakes tooltips, and the other window stays active.
void TestOverviewWindow::glyphToolTipsShowWhileAnotherWindowIsActive() {
    QFETCH(QString, active);
    collect({lineA, lineMinus});
    GlyphGrid& grid = openOverview().grid();
    QToolTip::hideText();
    EditorDriver::moveOffWindow();
    QWidget* window = visibleTopLevel(active);
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(!grid.isActiveWindow());

    const QPoint onMinus = grid.cellRect(1).center();
    QCOMPARE(QApplication::widgetAt(grid.mapToGlobal(onMinus)), &grid);
    QTest::mouseMove(&grid, onMinus);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(plainText(QToolTip::text()),
             QStringLiteral("Case \"-\": i2cOut 32 : i2cOut 4 — 32, 4 (hex 20, 4)"));
    QVERIFY(window->isActiveWindow());
    QToolTip::hideText();
}

void TestOverviewWindow::skippedLinesAreListed_data() {
    QTest::addColumn<QStringList>("gathered");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("listed");

    // The collection's empty first line is not listed, but counted as line 1; a blank line is
    // not listed either.
    QTest::newRow("numbered from the collection's empty first line")
        << QStringList{lineA, "Notiz", "\t ", lineMinus} << QString()
        << QStringList{"Zeile 3: Notiz"};
    QStringList many;
    QStringList first20;
    for (int i = 1; i <= 25; ++i) {
        many << lineA << QStringLiteral("<i>Notiz %1</i>").arg(i);
        if (i <= 20)
            first20 << QStringLiteral("Zeile %1: <i>Notiz %2</i>").arg(2 * i).arg(i);
    }
    QTest::newRow("the first 20, then how many more")
        << QStringList{} << many.join("\r\n") << (first20 << "und 5 weitere");
    const QString longNote(100, u'n');
    QTest::newRow("a long line shortened") << QStringList{} << longNote + "\r\n" + lineA
                                           << QStringList{"Zeile 1: " + QString(59, u'n') + "…"};
}

void TestOverviewWindow::skippedLinesAreListed() {
    QFETCH(QStringList, gathered);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, listed);
    if (gathered.isEmpty())
        putOnClipboard(clipboard);
    else
        collect(gathered);
    OverviewWindow& overview = openOverview();
    auto& label = requireChild<QLabel>(overview, QStringLiteral("Uebersprungen"));
    QCOMPARE(toolTipAt(label, label.rect().center()), listed.join('\n'));
}

// "HALLO 42" in the set's own segments: each letter by its exact name first, then by the other
// letter case, the first line of repeats; a letter the set lacks, its proposal from the font;
// what no font draws, an outlined cell; a blank, an empty one.
void TestOverviewWindow::previewDrawsWordsInTheSet() {
    putOnClipboard(QStringLiteral("H: 1,1\r\nA: 2,2\r\na: 3,3\r\nl: 4,4\r\nO: 5,5\r\n"
                                  "O: 6,6\r\n4: 7,7\r\n2: 8,8"));
    OverviewWindow& overview = openOverview();
    auto& field = requireChild<QLineEdit>(overview, QStringLiteral("Vorschau"));
    QCOMPARE(field.accessibleName(), QStringLiteral("Vorschau"));
    QTest::keyClicks(&field, QStringLiteral("HALLO 42X"));
    field.insert(QStringLiteral("\uE000Ö"));
    PreviewRow& row = overview.preview();
    using Kind = PreviewCell::Kind;
    const CodeBytes proposedX = *ProposalStore().proposal(U'X');
    const CodeBytes proposedUmlaut = *ProposalStore().proposal(U'Ö');
    const std::vector<PreviewCell> expected{
        {Kind::Glyph, {1, 1}}, {Kind::Glyph, {2, 2}}, {Kind::Glyph, {4, 4}},
        {Kind::Glyph, {4, 4}}, {Kind::Glyph, {5, 5}}, {Kind::Blank, {}},
        {Kind::Glyph, {7, 7}}, {Kind::Glyph, {8, 8}}, {Kind::Proposal, proposedX},
        {Kind::Missing, {}},   {Kind::Proposal, proposedUmlaut}};
    QVERIFY(row.cells() == expected);
    QCOMPARE(row.accessibleName(), QStringLiteral("HALLO 42X\uE000Ö"));
    // A screen reader hears which characters are proposals, each once.
    field.insert(QStringLiteral("X"));
    QCOMPARE(row.accessibleDescription(), QStringLiteral("Vorschlag aus der Schrift: X, Ö"));
    // A lower-case letter finds its own glyph before the upper-case one.
    field.setText(QStringLiteral("aA"));
    QVERIFY(row.cells() ==
            (std::vector<PreviewCell>{{Kind::Glyph, {3, 3}}, {Kind::Glyph, {2, 2}}}));

    // Drawn: the lit segments of a glyph, the outline of a missing character, nothing for a
    // blank, a proposal paler than a glyph.
    field.setText(QStringLiteral("H \uE000Ö"));
    QCOMPARE(row.accessibleDescription(), QStringLiteral("Vorschlag aus der Schrift: Ö"));
    const QImage image = row.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const auto pixel = [&](QPointF at) {
        return image.pixelColor((at * ratio).toPoint());
    };
    // The segments are a few pixels thick here; their middles may be blended at the edge.
    const auto near = [](const QColor& seen, const QColor& wanted) {
        return qAbs(seen.red() - wanted.red()) < 24 && qAbs(seen.green() - wanted.green()) < 24 &&
               qAbs(seen.blue() - wanted.blue()) < 24;
    };
    for (int segment = 0; segment < segmentCount; ++segment) {
        const QColor expectedColor = isLitIn({1, 1}, segment) ? litPixel : unlitPixel;
        const QColor seen = pixel(glyphSegmentMiddle(row.glyphArea(0), segment));
        if (!near(seen, expectedColor))
            QFAIL(qPrintable(QStringLiteral("segment %1: %2").arg(segment).arg(seen.name())));
    }
    const QColor base = row.palette().color(QPalette::Base);
    for (int segment = 0; segment < segmentCount; ++segment)
        QCOMPARE(pixel(glyphSegmentMiddle(row.glyphArea(1), segment)), base);
    const QRectF missing = row.glyphArea(2);
    const auto outlined = [&](qreal y) {
        for (const qreal dy : {-1.0, 0.0, 1.0}) {
            if (pixel({missing.center().x(), y + dy}) != base)
                return true;
        }
        return false;
    };
    QVERIFY(outlined(missing.top()));
    QVERIFY(outlined(missing.bottom()));
    QCOMPARE(pixel(missing.center()), base);
    const QColor paler(0xA8, 0xA8, 0xFF);
    for (int segment = 0; segment < segmentCount; ++segment) {
        const QColor expectedColor = isLitIn(proposedUmlaut, segment) ? paler : unlitPixel;
        const QColor seen = pixel(glyphSegmentMiddle(row.glyphArea(3), segment));
        if (!near(seen, expectedColor))
            QFAIL(qPrintable(QStringLiteral("proposal's segment %1: %2").arg(segment).arg(seen.name())));
    }
    // Once the set has its own glyph, the proposal goes, and nobody hears of it.
    putOnClipboard(QStringLiteral("H: 1,1\r\nÖ: 3,3"));
    QTRY_VERIFY(row.cells()[3] == (PreviewCell{Kind::Glyph, {3, 3}}));
    QCOMPARE(row.accessibleDescription(), QString());
}

void TestOverviewWindow::previewFollowsTheSetAndWraps() {
    CollectionWindow& collection = collect({QStringLiteral("Case \"X\": i2cOut 9 : i2cOut 9")});
    OverviewWindow& overview = openOverview();
    auto& field = requireChild<QLineEdit>(overview, QStringLiteral("Vorschau"));
    field.setText(QStringLiteral("XY"));
    PreviewRow& row = overview.preview();
    using Kind = PreviewCell::Kind;
    const CodeBytes proposedX = *ProposalStore().proposal(U'X');
    const CodeBytes proposedY = *ProposalStore().proposal(U'Y');
    QVERIFY(row.cells() ==
            (std::vector<PreviewCell>{{Kind::Glyph, {9, 9}}, {Kind::Proposal, proposedY}}));

    // A "Y" gathered later, and one above the "X": the first line counts.
    driver().codeBox().setText(QStringLiteral("Y: 1,2"));
    driver().collect();
    QVERIFY(row.cells() ==
            (std::vector<PreviewCell>{{Kind::Glyph, {9, 9}}, {Kind::Glyph, {1, 2}}}));
    QPlainTextEdit& box = collectionTextBox(collection);
    box.moveCursor(QTextCursor::Start);
    QTest::keyClicks(&box, QStringLiteral("Y: 3,4"));
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(row.cells() ==
            (std::vector<PreviewCell>{{Kind::Glyph, {9, 9}}, {Kind::Glyph, {3, 4}}}));
    // The "X" edited into a note.
    QTextCursor cursor(box.document()->findBlockByNumber(2));
    cursor.select(QTextCursor::LineUnderCursor);
    box.setTextCursor(cursor);
    QTest::keyClicks(&box, QStringLiteral("Notiz"));
    QVERIFY(row.cells() ==
            (std::vector<PreviewCell>{{Kind::Proposal, proposedX}, {Kind::Glyph, {3, 4}}}));

    // A text longer than a row wraps at the window's width, and the row grows to show it.
    field.setText(QString(3 * row.columns() + 1, u'Y'));
    QTRY_VERIFY(row.height() >= row.cellRect(3 * row.columns()).bottom());
    QCOMPARE(row.cellRect(3 * row.columns()).left(), 0);
    QVERIFY(row.cellRect(row.columns() - 1).right() < row.width());
}

namespace {

const QString replaceLineEntry = QStringLiteral("men_bearbeiten_zeile_ersetzen");

QAction& replaceLineAction(const EditorDriver& driver) {
    return requireChild<QAction>(driver.editor(), replaceLineEntry);
}

QStringList collectionLines(const CollectionWindow& collection) {
    return collection.text().split(QStringLiteral("\r\n"));
}

OverviewWindow& shownOverview() {
    auto* overview = qobject_cast<OverviewWindow*>(visibleTopLevel(QStringLiteral("Zeichensatz")));
    if (!overview)
        qFatal("no overview is shown");
    return *overview;
}

} // namespace

// A glyph opened from its line and replaced by the proposal for its name: "Zeile ersetzen" still
// writes over that line, and the new glyph shows there.
void TestOverviewWindow::proposalKeepsTheLinkToTheLine() {
    CollectionWindow& collection = openSecondOfThree();
    GlyphGrid& grid = shownOverview().grid();
    driver().trigger(QStringLiteral("men_bearbeiten_invertieren"));
    const CodeBytes proposal = *ProposalStore().proposal(U'-');
    QVERIFY(proposal != driver().editor().document().segments());
    driver().trigger(QStringLiteral("men_bearbeiten_vorschlag"));
    QCOMPARE(driver().editor().document().segments(), proposal);
    QVERIFY(replaceLineAction(driver()).isEnabled());
    driver().pressKey(Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(collectionLines(collection)[2],
             QString::fromStdU16String(codeLine(u"-", proposal, OutputFormat::WithCode)));
    QCOMPARE(grid.set().glyph(1).segments, proposal);
}

// A glyph of the collection opened, fixed and written back by Ctrl+R: the line is replaced in
// place, in the form chosen, and the collection's undo brings the old line back.
void TestOverviewWindow::replaceLineWritesOverItsLine() {
    CollectionWindow& collection = openSecondOfThree();
    GlyphGrid& grid = shownOverview().grid();
    QVERIFY(replaceLineAction(driver()).isEnabled());
    QCOMPARE(grid.openGlyph(), 1);
    QVERIFY(grid.accessibleDescription(1).endsWith(QStringLiteral("(im Editor)")));
    QVERIFY(!grid.accessibleDescription(0).contains(QStringLiteral("(im Editor)")));

    driver().toggleSegment(0);
    driver().click(QStringLiteral("Option_hex"));
    const QString fixed = driver().code();
    QVERIFY(fixed != lineMinus);
    driver().pressKey(Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(collectionLines(collection), (QStringList{"", lineA, fixed, lineFull}));
    // Written as the sheet button writes: marked hex, so it reads so after "dezimal".
    driver().click(QStringLiteral("Option_dez"));
    QCOMPARE(grid.set().glyph(1).segments, driver().editor().document().segments());
    QVERIFY(replaceLineAction(driver()).isEnabled());
    QCOMPARE(grid.openGlyph(), 1);

    QPlainTextEdit& box = collectionTextBox(collection);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(collectionLines(collection), (QStringList{"", lineA, lineMinus, lineFull}));
    // The sheet button still appends.
    driver().collect();
    QCOMPARE(collectionLines(collection).size(), 5);
}

enum class CollectionEdit {
    LineInsertedAbove,
    LineRemovedAbove,
    TypedWithin,
    TypedOverWhole,
    LineRemoved,
    MergedWithBelow,
    MergedWithAbove,
    LineBelowRemoved
};
Q_DECLARE_METATYPE(CollectionEdit)

void TestOverviewWindow::linkFollowsTheCollection_data() {
    QTest::addColumn<CollectionEdit>("edit");
    // The lines after the edit, with the linked one as "*"; empty when the link is gone.
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("line inserted above")
        << CollectionEdit::LineInsertedAbove << QStringList{"", "Notiz", lineA, "*", lineFull};
    QTest::newRow("line removed above")
        << CollectionEdit::LineRemovedAbove << QStringList{"", "*", lineFull};
    QTest::newRow("typed within") << CollectionEdit::TypedWithin
                                  << QStringList{"", lineA, "*", lineFull};
    QTest::newRow("typed over whole")
        << CollectionEdit::TypedOverWhole << QStringList{"", lineA, "*", lineFull};
    QTest::newRow("line below removed")
        << CollectionEdit::LineBelowRemoved << QStringList{"", lineA, "*"};
    QTest::newRow("line removed") << CollectionEdit::LineRemoved << QStringList{};
    QTest::newRow("merged with the line below") << CollectionEdit::MergedWithBelow << QStringList{};
    QTest::newRow("merged with the line above") << CollectionEdit::MergedWithAbove << QStringList{};
}

// The user's own edits of the collection, by keys: the line is found again where it went, and
// a line removed or merged greys the entry and takes the mark from the overview.
void TestOverviewWindow::linkFollowsTheCollection() {
    QFETCH(CollectionEdit, edit);
    QFETCH(QStringList, lines);

    CollectionWindow& collection = openSecondOfThree();
    QPlainTextEdit& box = collectionTextBox(collection);
    box.setFocus();
    const auto cursorAt = [&box](int line, QTextCursor::MoveOperation within) {
        QTextCursor cursor(box.document()->findBlockByNumber(line));
        cursor.movePosition(within);
        box.setTextCursor(cursor);
    };
    const auto selectLine = [&box, &cursorAt](int line) {
        cursorAt(line, QTextCursor::StartOfBlock);
        box.moveCursor(QTextCursor::Down, QTextCursor::KeepAnchor);
    };
    switch (edit) {
    case CollectionEdit::LineInsertedAbove:
        cursorAt(1, QTextCursor::StartOfBlock);
        QTest::keyClicks(&box, QStringLiteral("Notiz"));
        QTest::keyClick(&box, Qt::Key_Return);
        break;
    case CollectionEdit::LineRemovedAbove:
        selectLine(1);
        QTest::keyClick(&box, Qt::Key_Delete);
        break;
    case CollectionEdit::TypedWithin:
        cursorAt(2, QTextCursor::StartOfBlock);
        box.moveCursor(QTextCursor::Right);
        QTest::keyClicks(&box, QStringLiteral("xx"));
        break;
    case CollectionEdit::TypedOverWhole:
        cursorAt(2, QTextCursor::StartOfBlock);
        box.moveCursor(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTest::keyClicks(&box, QStringLiteral("neu"));
        break;
    case CollectionEdit::LineBelowRemoved:
        cursorAt(2, QTextCursor::EndOfBlock);
        box.moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
        QTest::keyClick(&box, Qt::Key_Backspace);
        break;
    case CollectionEdit::LineRemoved:
        selectLine(2);
        QTest::keyClick(&box, Qt::Key_Delete);
        break;
    case CollectionEdit::MergedWithBelow:
        cursorAt(2, QTextCursor::EndOfBlock);
        QTest::keyClick(&box, Qt::Key_Delete);
        break;
    case CollectionEdit::MergedWithAbove:
        cursorAt(2, QTextCursor::StartOfBlock);
        QTest::keyClick(&box, Qt::Key_Backspace);
        break;
    }

    GlyphGrid& grid = shownOverview().grid();
    QCOMPARE(replaceLineAction(driver()).isEnabled(), !lines.isEmpty());
    if (lines.isEmpty()) {
        QCOMPARE(grid.openGlyph(), -1);
        return;
    }
    driver().toggleSegment(3);
    driver().trigger(replaceLineEntry);
    const qsizetype linked = lines.indexOf(QStringLiteral("*"));
    lines[linked] = driver().code();
    QCOMPARE(collectionLines(collection), lines);
    QCOMPARE(grid.openGlyph(), grid.set().glyphOfLine(static_cast<int>(linked)));
    QVERIFY(grid.openGlyph() >= 0);
}

// Only a glyph of the collection links the editor to a line; "Einfügen", another glyph and the
// collection's close end the link, the editor's own edits keep it.
void TestOverviewWindow::otherCharactersEndTheLink() {
    QAction& entry = replaceLineAction(driver());
    QVERIFY(!entry.isEnabled());
    putOnClipboard(lineA + "\r\n" + lineMinus);
    GlyphGrid& clipboardGrid = openOverview().grid();
    QTest::mouseClick(&clipboardGrid, Qt::LeftButton, {}, clipboardGrid.cellRect(1).center());
    QCOMPARE(driver().nameBox().text(), QStringLiteral("-"));
    QVERIFY(!entry.isEnabled());
    QCOMPARE(clipboardGrid.openGlyph(), -1);

    CollectionWindow& collection = openSecondOfThree();
    GlyphGrid& grid = shownOverview().grid();
    driver().toggleSegment(2);
    driver().trigger(QStringLiteral("men_bearbeiten_invertieren"));
    driver().trigger(QStringLiteral("men_bearbeiten_rueckgaengig"));
    driver().trigger(QStringLiteral("men_bearbeiten_wiederherstellen"));
    QVERIFY(entry.isEnabled());
    QCOMPARE(grid.openGlyph(), 1);

    // Another glyph moves the link to its line.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(0).center());
    QVERIFY(entry.isEnabled());
    QCOMPARE(grid.openGlyph(), 0);

    putOnClipboard(lineFull);
    driver().trigger(QStringLiteral("men_bearbeiten_einfuegen"));
    QTRY_COMPARE(driver().nameBox().text(), QStringLiteral("alle"));
    QVERIFY(!entry.isEnabled());
    QCOMPARE(grid.openGlyph(), -1);

    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(1).center());
    QVERIFY(entry.isEnabled());
    collection.close();
    QTRY_VERIFY(!entry.isEnabled());
}

// Before the screen has a say, a new overview shows the whole ready set, its 95 glyphs, with no
// need to scroll: all its grid's rows fit its view.
void TestOverviewWindow::firstOpensLargeEnoughForTheReadySet() {
    QStringList lines;
    for (const ReadyCharacter& ready : readySet())
        lines << QString::fromStdU16String(
            codeLine(std::u16string(1, ready.code), ready.segments, OutputFormat::Decimal));
    putOnClipboard(lines.join(QStringLiteral("\r\n")));
    Workbench workbench(SystemClipboard::instance());
    const std::unique_ptr<OverviewWindow> overview = std::make_unique<OverviewWindow>(workbench);
    overview->show();
    QVERIFY(QTest::qWaitForWindowExposed(overview.get()));
    QTRY_COMPARE(overview->grid().glyphCount(), 95);
    auto& view = requireChild<QScrollArea>(*overview, QStringLiteral("Glyphen_Rollbereich"));
    QCOMPARE(view.verticalScrollBar()->maximum(), 0);
    QVERIFY(overview->grid().heightForWidth(view.viewport()->width()) <= view.viewport()->height());
}

GLYPHOR_TEST_MAIN(TestOverviewWindow)
#include "tst_overview_window.moc"
