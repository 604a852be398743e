// The editor window at work: pointer moves and presses over the figure, typing, the options, the
// clear and copy buttons, the shortcuts and the menu, each driven through real input events.

#include "tests/main/TestMain.h"
#include "tests/support/EditorTest.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>

using namespace glyphor;
using namespace glyphor::test;

namespace {

// The segments of the letter A: Byte_1 = 119, Byte_2 = 34.
constexpr std::array<int, 8> segmentsOfA{0, 1, 2, 4, 5, 6, 9, 13};

} // namespace

// Drives the editor window through real pointer, key, clipboard, button and menu events, then
// checks the result in three places: which of the 16 segments the document has lit, which segment
// the editor and document both record as highlighted, and the generated code line. Each code line
// packs segments 0–7 into the first byte and 8–15 into the second, one bit per segment, so segment
// 5 gives 32 and segment 15 gives 128 in the second byte. Tests rely on the pointer's last
// movement setting the highlight that a later press acts on. Manual text typed into Code serves as
// a marker: it survives until something recomputes the line.
class TestEditorWindowEvents : public EditorTest {
    Q_OBJECT

private slots:
    void typicalRoad();
    void nameFollowsTyping();
    void letterA_data();
    void letterA();
    void optionClickRecomputes_data();
    void optionClickRecomputes();
    void anyButtonToggles_data();
    void anyButtonToggles();
    void pressActsOnLastSegmentFound();
    void pressBeforeAnyMovement_data();
    void pressBeforeAnyMovement();
    void gapRemovesHighlight_data();
    void gapRemovesHighlight();
    void clearKeepsHighlight();
    void leavingForControlKeepsHighlight_data();
    void leavingForControlKeepsHighlight();
    void copyPutsCodeOnClipboard_data();
    void copyPutsCodeOnClipboard();
    void ctrlXWhileTypingEnds();
    void endClosesCollectionWindowToo();
    void infoEntryOpensModalDialog();
    void longName_data();
    void longName();

private:
    void assertLit(std::initializer_list<int> lit);
    void assertHighlightOnly(int segment);
};

// Exactly the given segments are lit.
void TestEditorWindowEvents::assertLit(std::initializer_list<int> lit) {
    // Walks all 16 indices, not just the given ones, so an extra lit segment fails as surely as a
    // missing one; the message names the segment that disagrees.
    for (int i = 0; i < 16; ++i) {
        const bool shouldBeLit = std::find(lit.begin(), lit.end(), i) != lit.end();
        QVERIFY2(driver().editor().document().isLit(i) == shouldBeLit,
                 qPrintable(QStringLiteral("segment %1").arg(i)));
    }
}

// Exactly the given segment (or none, for 100) is highlighted and recorded as active.
void TestEditorWindowEvents::assertHighlightOnly(int segment) {
    // Both values are checked because the editor's active segment and the document's highlight
    // must stay in step; a press acts on the former.
    QCOMPARE(driver().editor().activeSegment(), segment);
    QCOMPARE(driver().editor().document().highlightedSegment(), segment);
}

// Moving onto segment 5 only highlights it; nothing is lit until the press, which sets bit 5 of
// the first byte (2^5 = 32).
void TestEditorWindowEvents::typicalRoad() {
    driver().moveTo(segmentMiddles[5]);
    assertHighlightOnly(5);
    assertLit({});

    driver().pressHere();
    assertLit({5});
    QCOMPARE(driver().code(), QStringLiteral("Case \"\": i2cOut 32 : i2cOut 0"));

    driver().click(driver().nameBox());
    // The typed name lands between the quotes of the Case line at once, without another press on
    // the figure.
    QTest::keyClicks(&driver().nameBox(), QStringLiteral("-"));
    QCOMPARE(driver().code(), QStringLiteral("Case \"-\": i2cOut 32 : i2cOut 0"));
    // Moving onto the text box left the segment highlighted.
    assertHighlightOnly(5);
}

// Segment 15 is bit 7 of the second byte, hence 128.
void TestEditorWindowEvents::nameFollowsTyping() {
    driver().toggleSegment(15);
    driver().click(driver().nameBox());
    QTest::keyClick(&driver().nameBox(), 'A');
    QCOMPARE(driver().code(), QStringLiteral("Case \"A\": i2cOut 0 : i2cOut 128"));
    QTest::keyClick(&driver().nameBox(), Qt::Key_Space);
    QCOMPARE(driver().code(), QStringLiteral("Case \"A \": i2cOut 0 : i2cOut 128"));
    // A typed quote is copied into the line as it stands, not escaped, so the name can break the
    // quoting.
    QTest::keyClicks(&driver().nameBox(), QStringLiteral("\"b"));
    QCOMPARE(driver().code(), QStringLiteral("Case \"A \"b\": i2cOut 0 : i2cOut 128"));
    QTest::keyClick(&driver().nameBox(), Qt::Key_Backspace);
    QCOMPARE(driver().code(), QStringLiteral("Case \"A \"\": i2cOut 0 : i2cOut 128"));
}

// For A: 1+2+4+16+32+64 = 119 from segments 0,1,2,4,5,6, and 2+32 = 34 from segments 9 and 13; in
// hex these are 77 and 22. With an empty name the Case form keeps its empty quotes, while the
// decimal and hex forms drop the "name: " prefix entirely.
void TestEditorWindowEvents::letterA_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("mit Code, A") << "Option_mit_Code"
                                 << "A"
                                 << "Case \"A\": i2cOut 119 : i2cOut 34";
    QTest::newRow("mit Code, empty") << "Option_mit_Code"
                                     << ""
                                     << "Case \"\": i2cOut 119 : i2cOut 34";
    QTest::newRow("dezimal, A") << "Option_dez"
                                << "A"
                                << "A: 119,34";
    QTest::newRow("dezimal, empty") << "Option_dez"
                                    << ""
                                    << "119,34";
    QTest::newRow("hex, A") << "Option_hex"
                            << "A"
                            << "A: 77,22";
    QTest::newRow("hex, empty") << "Option_hex"
                                << ""
                                << "77,22";
}

void TestEditorWindowEvents::letterA() {
    QFETCH(QString, option);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    driver().click(option);
    // Typing a name and deleting it again leaves an empty name that has been through the box.
    driver().typeInto(driver().nameBox(), name.isEmpty() ? QStringLiteral("x") : name);
    // Typing the real name after "x" must leave only the name (checked at the end), so typeInto
    // has to replace the box's text rather than append.
    driver().typeInto(driver().nameBox(), name);
    for (int segment : segmentsOfA)
        driver().toggleSegment(segment);

    assertLit({0, 1, 2, 4, 5, 6, 9, 13});
    QCOMPARE(driver().code(), expected);
    // Confirms the name box holds exactly the name, which also proves the earlier "x" is gone.
    QCOMPARE(driver().nameBox().text(), name);
}

void TestEditorWindowEvents::optionClickRecomputes_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");

    // Clicking the option that is already selected must still recompute, so the manual text is
    // replaced even without a change of format.
    QTest::newRow("mit Code again") << "Option_mit_Code"
                                    << "Option_mit_Code"
                                    << "Case \"A\": i2cOut 119 : i2cOut 34";
    QTest::newRow("mit Code to dezimal") << "Option_mit_Code"
                                         << "Option_dez"
                                         << "A: 119,34";
    QTest::newRow("dezimal to hex") << "Option_dez"
                                    << "Option_hex"
                                    << "A: 77,22";
    QTest::newRow("hex again") << "Option_hex"
                               << "Option_hex"
                               << "A: 77,22";
    QTest::newRow("hex to mit Code") << "Option_hex"
                                     << "Option_mit_Code"
                                     << "Case \"A\": i2cOut 119 : i2cOut 34";
}

void TestEditorWindowEvents::optionClickRecomputes() {
    QFETCH(QString, before);
    QFETCH(QString, option);
    QFETCH(QString, expected);

    for (int segment : segmentsOfA)
        driver().toggleSegment(segment);
    driver().typeInto(driver().nameBox(), QStringLiteral("A"));
    driver().click(before);
    // Text typed into Code stays until the next recomputation replaces it.
    driver().typeInto(driver().codeBox(), QStringLiteral("von Hand"));
    QCOMPARE(driver().code(), QStringLiteral("von Hand"));

    // The click recomputes the line from the figure and name, overwriting "von Hand".
    driver().click(option);
    QCOMPARE(driver().code(), expected);
    // Exactly one of the three options ends up checked: the one just clicked.
    for (const char* each : {"Option_mit_Code", "Option_dez", "Option_hex"})
        QCOMPARE(driver().control<QRadioButton>(each).isChecked(), option == QLatin1String(each));
}

void TestEditorWindowEvents::anyButtonToggles_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("keys");

    // Every button and modifier combination is expected to toggle the segment the same way.
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers();
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers();
    QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers();
    QTest::newRow("left with shift and ctrl")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier);
    QTest::newRow("right with alt") << Qt::RightButton << Qt::KeyboardModifiers(Qt::AltModifier);
}

void TestEditorWindowEvents::anyButtonToggles() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, keys);

    driver().moveTo(segmentMiddles[10]);
    driver().pressHere(button, keys);
    assertLit({10});
    // Segment 10 is bit 2 of the second byte, giving 4.
    QCOMPARE(driver().code(), QStringLiteral("Case \"\": i2cOut 0 : i2cOut 4"));

    // The second press switches the same segment off again; with no movement in between, the
    // highlight stays on 10.
    driver().pressHere(button, keys);
    assertLit({});
    QCOMPARE(driver().code(), startCode);
    assertHighlightOnly(10);
}

void TestEditorWindowEvents::pressActsOnLastSegmentFound() {
    driver().moveTo(segmentMiddles[5]);
    // The press lands over segment 13 without a movement there: segment 5 switches.
    driver().pressWithoutMoving(segmentMiddles[13]);
    assertLit({5});
    assertHighlightOnly(5);
    QCOMPARE(driver().code(), QStringLiteral("Case \"\": i2cOut 32 : i2cOut 0"));
}

void TestEditorWindowEvents::pressBeforeAnyMovement_data() {
    QTest::addColumn<int>("landsOn");

    QTest::newRow("over segment 0") << 0;
    QTest::newRow("over segment 5") << 5;
}

void TestEditorWindowEvents::pressBeforeAnyMovement() {
    QFETCH(int, landsOn);

    // With no earlier movement there is no highlighted segment, so the press lights nothing and
    // the line stays the start code.
    driver().pressWithoutMoving(segmentMiddles[static_cast<size_t>(landsOn)]);
    assertLit({});
    assertHighlightOnly(100);
    QCOMPARE(driver().code(), startCode);
}

void TestEditorWindowEvents::gapRemovesHighlight_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");

    // Each row names a point outside every segment's band; the last three rows lie at or beyond
    // the figure's edges.
    QTest::newRow("between column bands 2 and 3") << 1125 << 1440;
    QTest::newRow("between row bands 1 and 2") << 840 << 510;
    QTest::newRow("centre of the figure") << figureCentre.x << figureCentre.y;
    QTest::newRow("between the left sides") << 480 << 1440;
    QTest::newRow("lower end of segment 11") << 1920 << 1290;
    QTest::newRow("right of the figure") << 2010 << 960;
    QTest::newRow("below the figure") << 840 << 2700;
}

void TestEditorWindowEvents::gapRemovesHighlight() {
    QFETCH(int, x);
    QFETCH(int, y);

    driver().toggleSegment(5);
    driver().typeInto(driver().codeBox(), QStringLiteral("von Hand"));
    driver().moveTo(segmentMiddles[5]);
    assertHighlightOnly(5);

    // Leaving segment 5 for a gap clears the highlight (100) but leaves the lit segment as it was.
    driver().moveTo({x, y});
    assertHighlightOnly(100);
    assertLit({5});

    // A press in a gap switches nothing but still rewrites the code line.
    driver().pressHere();
    assertLit({5});
    // The manual "von Hand" text is gone: segment 5 alone gives 32 and 0.
    QCOMPARE(driver().code(), QStringLiteral("Case \"\": i2cOut 32 : i2cOut 0"));
}

void TestEditorWindowEvents::clearKeepsHighlight() {
    driver().click("Option_hex");
    driver().typeInto(driver().nameBox(), QStringLiteral("A"));
    for (int segment : segmentsOfA)
        driver().toggleSegment(segment);
    QCOMPARE(driver().code(), QStringLiteral("A: 77,22"));
    // toggleSegment leaves the highlight on the last segment it toggled, which is 13, the final
    // entry of segmentsOfA.
    assertHighlightOnly(13);

    // Clearing switches all segments off but neither moves the highlight nor changes the name, so
    // the hex line becomes "A: 0,0".
    driver().click("Command_CLR");
    assertLit({});
    assertHighlightOnly(13);
    QCOMPARE(driver().code(), QStringLiteral("A: 0,0"));

    // Clearing an empty figure changes nothing.
    driver().click("Command_CLR");
    assertLit({});
    QCOMPARE(driver().code(), QStringLiteral("A: 0,0"));
}

void TestEditorWindowEvents::leavingForControlKeepsHighlight_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<bool>("pressRecomputes");

    // Frame1's middle is covered by the options; this point is its own.
    QTest::newRow("Frame1") << "Frame1" << QPoint(140, 74) << false;
    // Rows other than Frame1 pass a null point as the probe for moveOnto.
    QTest::newRow("Image1") << "Image1" << QPoint() << false;
    QTest::newRow("Zeichen") << "Zeichen" << QPoint() << false;
    QTest::newRow("Code") << "Code" << QPoint() << false;
    QTest::newRow("Command_copy") << "Command_copy" << QPoint() << false;
    // Clicking an option is not a press on the surface, but it recomputes through the option.
    QTest::newRow("Option_mit_Code") << "Option_mit_Code" << QPoint() << true;
    // An empty name selects the branch that moves the pointer out of the window instead of onto a
    // control.
    QTest::newRow("off the window") << "" << QPoint() << false;
}

void TestEditorWindowEvents::leavingForControlKeepsHighlight() {
    QFETCH(QString, name);
    QFETCH(QPoint, probe);
    QFETCH(bool, pressRecomputes);

    driver().toggleSegment(9);
    driver().typeInto(driver().codeBox(), QStringLiteral("von Hand"));
    driver().moveTo(segmentMiddles[13]);
    assertHighlightOnly(13);

    if (name.isEmpty()) {
        driver().moveOffWindow();
        QVERIFY(!driver().widgetUnderPointer());
    } else {
        QWidget& control = driver().control<QWidget>(name);
        driver().moveOnto(control, probe);
        QCOMPARE(driver().widgetUnderPointer(), &control);
    }
    // Leaving the figure, for a control or for outside the window, does not clear the highlight,
    // unlike a move into a gap.
    assertHighlightOnly(13);

    // This press is not on the figure, so segment 9 stays lit, 13 is not toggled, and the code
    // keeps "von Hand" unless the press clicked an option, which rewrites it: segment 9 alone
    // gives 0 and 2.
    driver().pressHere();
    assertLit({9});
    assertHighlightOnly(13);
    QCOMPARE(driver().code(), pressRecomputes ? QStringLiteral("Case \"\": i2cOut 0 : i2cOut 2")
                                              : QStringLiteral("von Hand"));
}

void TestEditorWindowEvents::copyPutsCodeOnClipboard_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("codeEdited");

    QTest::newRow("Ctrl+C with a selection in Zeichen") << "Ctrl+C in Zeichen" << false;
    QTest::newRow("Ctrl+C with part of Code selected") << "Ctrl+C in Code" << false;
    QTest::newRow("copy button") << "Command_copy" << false;
    // The trailing space in "Kopieren " must match the string compared in the test body exactly,
    // or the row falls through to click().
    QTest::newRow("menu entry") << "Kopieren " << false;
    QTest::newRow("copy button, Code edited by hand") << "Command_copy" << true;
    QTest::newRow("Ctrl+C in Code, Code edited by hand") << "Ctrl+C in Code" << true;
}

void TestEditorWindowEvents::copyPutsCodeOnClipboard() {
    QFETCH(QString, how);
    QFETCH(bool, codeEdited);

    driver().toggleSegment(3);
    driver().typeInto(driver().nameBox(), QStringLiteral("AB"));
    if (codeEdited)
        driver().typeInto(driver().codeBox(), QStringLiteral("von Hand"));
    // Segment 3 alone gives 8 in the first byte; with manual text, the copy must take the text as
    // it stands and not recompute it.
    const QString expected = codeEdited ? QStringLiteral("von Hand")
                                        : QStringLiteral("Case \"AB\": i2cOut 8 : i2cOut 0");
    QCOMPARE(driver().code(), expected);
    // A known earlier value makes a copy that does nothing fail the clipboard comparison.
    putOnClipboard(QStringLiteral("vorher"));

    if (how == QLatin1String("Ctrl+C in Zeichen")) {
        driver().click(driver().nameBox());
        driver().nameBox().setSelection(0, 1);
        QTest::keyClick(&driver().nameBox(), Qt::Key_C, Qt::ControlModifier);
        // Only "A" is selected in the name box, yet the clipboard must receive the whole code
        // line, so Ctrl+C here copies the code, not the selection.
        QCOMPARE(driver().nameBox().selectedText(), QStringLiteral("A"));
    } else if (how == QLatin1String("Ctrl+C in Code")) {
        driver().click(driver().codeBox());
        // A partial selection in Code still yields the whole line on the clipboard.
        driver().codeBox().setSelection(1, 3);
        QTest::keyClick(&driver().codeBox(), Qt::Key_C, Qt::ControlModifier);
    } else if (how == QLatin1String("Kopieren ")) {
        driver().trigger(QStringLiteral("men_bearbeiten_kopieren"));
    } else {
        driver().click(how);
    }

    QCOMPARE(clipboardText(), expected);
    QCOMPARE(driver().code(), expected);
    // Copying by any route leaves the name unchanged.
    QCOMPARE(driver().nameBox().text(), QStringLiteral("AB"));
}

void TestEditorWindowEvents::ctrlXWhileTypingEnds() {
    driver().typeInto(driver().nameBox(), QStringLiteral("AB"));
    driver().nameBox().selectAll();
    putOnClipboard(QStringLiteral("vorher"));

    QTest::keyClick(&driver().nameBox(), Qt::Key_X, Qt::ControlModifier);
    // QTRY_VERIFY keeps processing events until the window is hidden, since closing need not
    // finish within the key event.
    QTRY_VERIFY(!driver().editor().isVisible());
    // The text box never saw the key: nothing was cut.
    QCOMPARE(driver().nameBox().text(), QStringLiteral("AB"));
    QCOMPARE(clipboardText(), QStringLiteral("vorher"));
}

void TestEditorWindowEvents::endClosesCollectionWindowToo() {
    driver().click("Command_Zwischenablage");
    // QPointer becomes null if the collection window is deleted on closing, so the check below
    // never touches a dead widget.
    QPointer<QWidget> collection = driver().collectionWindow();
    QVERIFY(collection);
    QVERIFY(collection->isVisible());

    driver().trigger(QStringLiteral("men_datei_Ende"));
    QVERIFY(!driver().editor().isVisible());
    // Either deletion or hiding counts as closed.
    QTRY_VERIFY(!collection || !collection->isVisible());
}

void TestEditorWindowEvents::infoEntryOpensModalDialog() {
    QAction* info = driver().editor().findChild<QAction*>(QStringLiteral("men_info"));
    QVERIFY(info);
    info->trigger();
    // Polls the event loop until some modal widget is active.
    QTRY_VERIFY(QApplication::activeModalWidget());
    QPointer<QWidget> dialog = QApplication::activeModalWidget();
    // The dialog is parented to the editor window, not shown as a free top-level window.
    QCOMPARE(dialog->parentWidget(), &driver().editor());
    QVERIFY(dialog->isVisible());
    dialog->close();
    // The dialog may be deleted on close; the QPointer turns null, which also passes.
    QTRY_VERIFY(!dialog || !dialog->isVisible());
}

void TestEditorWindowEvents::longName_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // Segments 3 and 15 give 8 and 128; 128 is 80 in hex. before and after are the fixed text
    // placed around the name in each format.
    QTest::newRow("mit Code") << "Option_mit_Code"
                              << "Case \""
                              << "\": i2cOut 8 : i2cOut 128";
    QTest::newRow("dezimal") << "Option_dez"
                             << ""
                             << ": 8,128";
    QTest::newRow("hex") << "Option_hex"
                         << ""
                         << ": 8,80";
}

// The alphabet has 40 characters; for i = 100, (700 + 1) % 40 = 21 picks 'v', and the i / 97 term
// shifts the pattern so that no short cycle repeats.
void TestEditorWindowEvents::longName() {
    QFETCH(QString, option);
    QFETCH(QString, before);
    QFETCH(QString, after);

    // Far beyond a line edit's usual 32767 characters, and varied so that a lost or moved
    // character shows.
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz \"0123456789\u00e4\u00df");
    QString name;
    name.reserve(40000);
    for (int i = 0; i < 40000; ++i)
        name += alphabet[(i * 7 + i / 97) % alphabet.size()];

    driver().toggleSegment(3);
    driver().toggleSegment(15);
    driver().click(option);
    // Pasting through the clipboard with Ctrl+V puts all 40000 characters in at once instead of
    // one key event each.
    putOnClipboard(name);
    driver().click(driver().nameBox());
    QTest::keyClick(&driver().nameBox(), Qt::Key_V, Qt::ControlModifier);

    // Comparing sizes first gives a short failure message; the full comparisons use QVERIFY so
    // that a mismatch does not print the huge strings.
    QCOMPARE(driver().nameBox().text().size(), name.size());
    QVERIFY(driver().nameBox().text() == name);
    const QString code = driver().code();
    // The line must hold the whole name unchanged, between the format's fixed prefix and suffix.
    QCOMPARE(code.size(), before.size() + name.size() + after.size());
    QVERIFY(code == before + name + after);
}

GLYPHOR_TEST_MAIN(TestEditorWindowEvents)
#include "tst_editor_window_events.moc"
