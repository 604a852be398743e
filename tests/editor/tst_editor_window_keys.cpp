// The editor window without a mouse: Tab reaches the figure after every other control, the
// arrow keys move the highlight from segment to segment, Space and Enter switch the highlighted
// one, and the window's shortcuts still work there. Keys go through the window system, as a
// keyboard's do.

#include "tests/main/TestMain.h"
#include "tests/support/EditorDriver.h"

#include <QPointer>

#include <memory>
#include <vector>

using namespace glyphor;
using namespace glyphor::test;

namespace {

// One key press and the segment highlighted after it (100 for none).
struct Step {
    Qt::Key key;
    int highlighted;
};

const QString codeOfA = QStringLiteral("Case \"\": i2cOut 119 : i2cOut 34");

} // namespace

Q_DECLARE_METATYPE(Qt::Key)

class TestEditorWindowKeys : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabReachesFigureLast();
    void letterAWithKeysAlone();
    void keysThatSwitch_data();
    void keysThatSwitch();
    void heldSpaceSwitchesOnce();
    void spaceWithNothingHighlightedRecomputes();
    void otherKeysLeaveTheFigure_data();
    void otherKeysLeaveTheFigure();
    void pointerAndKeysShareTheHighlight();
    void ctrlCCopiesWithFigureFocused();
    void ctrlXEndsWithFigureFocused();

private:
    void tabToFigure();
    void play(const std::vector<Step>& steps);
    QWidget* focused() const { return QApplication::focusWidget(); }
    QString focusedName() const { return focused() ? focused()->objectName() : QString(); }

    std::unique_ptr<EditorDriver> d;
};

void TestEditorWindowKeys::init() {
    d = std::make_unique<EditorDriver>();
    QVERIFY(d->isReady());
    QCOMPARE(focusedName(), QStringLiteral("Command_CLR"));
}

void TestEditorWindowKeys::cleanup() {
    d.reset();
}

// From Command_CLR, where the focus starts, Tab after Tab until the figure has the focus.
void TestEditorWindowKeys::tabToFigure() {
    for (int presses = 0; presses < 20 && focused() != &d->figure(); ++presses)
        d->pressKey(Qt::Key_Tab);
    QCOMPARE(focused(), &d->figure());
}

// Each key, then the highlight it leaves, both in the figure and as the segment a press acts on.
void TestEditorWindowKeys::play(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        d->pressKey(step.key);
        QCOMPARE(d->editor().activeSegment(), step.highlighted);
        QCOMPARE(d->editor().document().highlightedSegment(), step.highlighted);
    }
}

void TestEditorWindowKeys::tabReachesFigureLast() {
    QStringList reached;
    for (int presses = 0; presses < 20 && focused() != &d->figure(); ++presses) {
        d->pressKey(Qt::Key_Tab);
        reached << focusedName();
    }
    // Of the three options only the selected one is a stop, as Qt does for a group of options.
    const QStringList expected{"Code",    "Command_copy",           "Option_mit_Code",
                               "Zeichen", "Command_Zwischenablage", "Figur"};
    QCOMPARE(reached, expected);

    d->pressKey(Qt::Key_Tab);
    QCOMPARE(focusedName(), QStringLiteral("Command_CLR"));
    d->pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), QStringLiteral("Figur"));
    d->pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), QStringLiteral("Command_Zwischenablage"));
}

// The README's "A": segments 0, 1, 2, 4, 5, 6, 9 and 13, reached and switched by keys alone.
void TestEditorWindowKeys::letterAWithKeysAlone() {
    tabToFigure();
    play({{Qt::Key_Up, 13},   {Qt::Key_Space, 13}, {Qt::Key_Down, 2},  {Qt::Key_Space, 2},
          {Qt::Key_Left, 6},  {Qt::Key_Space, 6},  {Qt::Key_Up, 5},    {Qt::Key_Space, 5},
          {Qt::Key_Up, 1},    {Qt::Key_Space, 1},  {Qt::Key_Down, 5},  {Qt::Key_Down, 6},
          {Qt::Key_Left, 4},  {Qt::Key_Space, 4},  {Qt::Key_Right, 6}, {Qt::Key_Down, 0},
          {Qt::Key_Space, 0}, {Qt::Key_Up, 6},     {Qt::Key_Up, 5},    {Qt::Key_Right, 10},
          {Qt::Key_Up, 9},    {Qt::Key_Space, 9}});
    for (int i = 0; i < 16; ++i) {
        const bool inA = QList<int>{0, 1, 2, 4, 5, 6, 9, 13}.contains(i);
        QVERIFY2(d->editor().document().isLit(i) == inA,
                 qPrintable(QStringLiteral("segment %1").arg(i)));
    }
    QCOMPARE(d->code(), codeOfA);
    QCOMPARE(focused(), &d->figure());

    // Its name, two controls back, and the way on to the start.
    d->pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    d->pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), &d->nameBox());
    d->pressKey('A');
    QCOMPARE(d->code(), QStringLiteral("Case \"A\": i2cOut 119 : i2cOut 34"));
    d->pressKey(Qt::Key_Tab);
    d->pressKey(Qt::Key_Tab);
    QCOMPARE(focused(), &d->figure());
    d->pressKey(Qt::Key_Tab);
    QCOMPARE(focusedName(), QStringLiteral("Command_CLR"));
}

void TestEditorWindowKeys::keysThatSwitch_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
}

void TestEditorWindowKeys::keysThatSwitch() {
    QFETCH(Qt::Key, key);
    tabToFigure();
    play({{Qt::Key_Right, 10}});
    d->pressKey(key);
    QVERIFY(d->editor().document().isLit(10));
    QCOMPARE(d->code(), QStringLiteral("Case \"\": i2cOut 0 : i2cOut 4"));
    d->pressKey(key);
    QVERIFY(!d->editor().document().isLit(10));
    QCOMPARE(d->code(), startCode);
    QCOMPARE(d->editor().activeSegment(), 10);
}

// Holding the key down repeats its press; the segment switches once, as for a held button.
void TestEditorWindowKeys::heldSpaceSwitchesOnce() {
    tabToFigure();
    play({{Qt::Key_Left, 5}});
    QWindow* window = d->editor().windowHandle();
    QTest::sendKeyEvent(QTest::Press, window, Qt::Key_Space, QStringLiteral(" "), {});
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(&d->figure(), &again);
    }
    QTest::sendKeyEvent(QTest::Release, window, Qt::Key_Space, QStringLiteral(" "), {});
    QVERIFY(d->editor().document().isLit(5));
}

// As a press in a gap: nothing switches, but the code line is written again.
void TestEditorWindowKeys::spaceWithNothingHighlightedRecomputes() {
    d->toggleSegment(3);
    d->typeInto(d->codeBox(), QStringLiteral("von Hand"));
    d->moveTo(figureCentre);
    QCOMPARE(d->editor().activeSegment(), 100);
    tabToFigure();
    d->pressKey(Qt::Key_Space);
    QVERIFY(d->editor().document().isLit(3));
    QCOMPARE(d->code(), QStringLiteral("Case \"\": i2cOut 8 : i2cOut 0"));
}

void TestEditorWindowKeys::otherKeysLeaveTheFigure_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Ctrl+Right") << Qt::Key_Right << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt+Up") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Shift+Space") << Qt::Key_Space << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("a letter") << Qt::Key_B << Qt::KeyboardModifiers();
    QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers();
}

void TestEditorWindowKeys::otherKeysLeaveTheFigure() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    tabToFigure();
    play({{Qt::Key_Down, 2}});
    const QString code = d->code();
    d->pressKey(key, modifiers);
    QCOMPARE(d->editor().activeSegment(), 2);
    for (int i = 0; i < 16; ++i)
        QVERIFY(!d->editor().document().isLit(i));
    QCOMPARE(d->code(), code);
    QCOMPARE(focused(), &d->figure());
}

// One highlight, whoever moves it: the pointer takes over from the keys and the keys go on from
// where the pointer left it; a press acts on whichever moved last.
void TestEditorWindowKeys::pointerAndKeysShareTheHighlight() {
    tabToFigure();
    play({{Qt::Key_Up, 13}});
    d->moveTo(segmentMiddles[3]);
    play({{Qt::Key_Right, 15}});
    d->pressWithoutMoving(segmentMiddles[0]);
    QVERIFY(d->editor().document().isLit(15));
    QVERIFY(!d->editor().document().isLit(0));
    QCOMPARE(d->code(), QStringLiteral("Case \"\": i2cOut 0 : i2cOut 128"));
    // The pointer never takes the focus: the keys still work the figure.
    QCOMPARE(focused(), &d->figure());
    d->moveTo(segmentMiddles[12]);
    play({{Qt::Key_Space, 12}, {Qt::Key_Left, 0}});
    QCOMPARE(d->code(), QStringLiteral("Case \"\": i2cOut 0 : i2cOut 144"));
}

void TestEditorWindowKeys::ctrlCCopiesWithFigureFocused() {
    tabToFigure();
    play({{Qt::Key_Up, 13}, {Qt::Key_Space, 13}});
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    d->pressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Case \"\": i2cOut 0 : i2cOut 32"));
    QCOMPARE(focused(), &d->figure());
}

void TestEditorWindowKeys::ctrlXEndsWithFigureFocused() {
    tabToFigure();
    d->pressKey(Qt::Key_X, Qt::ControlModifier);
    QTRY_VERIFY(!d->editor().isVisible());
}

GLYPHOR_TEST_MAIN(TestEditorWindowKeys)
#include "tst_editor_window_keys.moc"
