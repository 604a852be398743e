// The overview window as the user meets it: opened from the editor's menu, showing the code
// lines of the collection window or else of the clipboard as glyphs, following them as they
// change, and opening a glyph in the editor by a click or by Enter.

#include "collection/CollectionWindow.h"
#include "overview/GlyphGrid.h"
#include "overview/GlyphPainter.h"
#include "overview/OverviewWindow.h"
#include "tests/support/EditorTest.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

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

QString skippedLabel(const OverviewWindow& overview) {
    const auto& label = requireChild<QLabel>(overview, QStringLiteral("Uebersprungen"));
    return label.isVisible() ? label.text() : QString();
}

} // namespace

class TestOverviewWindow : public EditorTest {
    Q_OBJECT

private slots:
    void menuOpensOneWindow();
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

private:
    OverviewWindow& openOverview() const;
    // The collection window with these lines gathered after its empty first line.
    CollectionWindow& collect(const QStringList& lines) const;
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
    QTest::newRow("one empty line") << "\r\n" + lineA << "1 Zeile übersprungen" << QStringList{""};
    QTest::newRow("notes and blanks") << "Notiz\r\n\r\n" + lineA + "\nnoch eine\r" + lineMinus
                                      << "3 Zeilen übersprungen" << QStringList{"", ""};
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
    for (int i = 0; i < list->childCount(); ++i)
        seen << list->child(i)->text(QAccessible::Description);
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
    QCOMPARE(skippedLabel(overview), QStringLiteral("1 Zeile übersprungen"));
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
    QCOMPARE(skippedLabel(overview), QStringLiteral("3 Zeilen übersprungen"));

    // The last line taken out with its line break.
    box.moveCursor(QTextCursor::End);
    box.moveCursor(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    box.moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(accessibleNames(overview.grid()), QStringList{lineMinus});
    QCOMPARE(skippedLabel(overview), QStringLiteral("3 Zeilen übersprungen"));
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
    QTest::newRow("pair read in hex as the editor chose") << "Option_hex"
                                                          << "x: 10,20" << false << "x"
                                                          << "Option_hex"
                                                          << "x: 10,20" << 0x10 << 0x20;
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

QTEST_MAIN(TestOverviewWindow)
#include "tst_overview_window.moc"
