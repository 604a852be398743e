// The segment figure as a screen reader reads it through Qt's accessibility interfaces: one
// group with sixteen check boxes, their names, places and checked states, and the toggle action
// that switches a segment as a press does.

#include "tests/main/TestMain.h"
#include "tests/support/EditorDriver.h"

#include <QAccessible>

#include <functional>
#include <memory>

using namespace glyphor;
using namespace glyphor::test;

class TestAccessibleSegments : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void figureIsOneGroupOfSixteen();
    void figureIsInTheWindowsTree();
    void segments_data();
    void segments();
    void checkedFollowsTheSegments();
    void toggleActionSwitchesLikeAPress();
    void focusFollowsTheHighlight();

private:
    QAccessibleInterface* figure();
    QAccessibleInterface* item(int segment);
    // The segments whose items are in a state, in index order.
    QList<int> itemsWhere(const std::function<bool(const QAccessible::State&)>& inState);

    std::unique_ptr<EditorDriver> d;
};

void TestAccessibleSegments::init() {
    d = std::make_unique<EditorDriver>();
    QVERIFY(d->isReady());
}

void TestAccessibleSegments::cleanup() {
    d.reset();
}

QAccessibleInterface* TestAccessibleSegments::figure() {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&d->figure());
    if (!found)
        qFatal("the figure has no accessibility interface");
    return found;
}

QAccessibleInterface* TestAccessibleSegments::item(int segment) {
    QAccessibleInterface* found = figure()->child(segment);
    if (!found)
        qFatal("the figure has no item %d", segment);
    return found;
}

void TestAccessibleSegments::figureIsOneGroupOfSixteen() {
    QAccessibleInterface* group = figure();
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("16-Segment-Figur"));
    QVERIFY(!group->text(QAccessible::Description).isEmpty());
    QVERIFY(group->state().focusable);
    QCOMPARE(group->childCount(), 16);
    QVERIFY(!group->child(-1));
    QVERIFY(!group->child(16));
    // The same item each time it is asked for, so that events about it reach the right one.
    QCOMPARE(group->child(7), group->child(7));
}

QList<int>
TestAccessibleSegments::itemsWhere(const std::function<bool(const QAccessible::State&)>& inState) {
    QList<int> found;
    for (int i = 0; i < 16; ++i) {
        if (inState(item(i)->state()))
            found << i;
    }
    return found;
}

// A screen reader walks down from the window: the figure is there, once, and its items hang
// from it alone, not among the window's controls.
void TestAccessibleSegments::figureIsInTheWindowsTree() {
    int figures = 0;
    int checkBoxes = 0;
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node,
                                                               int depth) {
        QVERIFY(depth < 20);
        if (node->object() == &d->figure())
            ++figures;
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            QVERIFY(child);
            QCOMPARE(child->parent(), node);
            if (child->role() == QAccessible::CheckBox) {
                ++checkBoxes;
                QCOMPARE(node, figure());
            }
            walk(child, depth + 1);
        }
    };
    walk(QAccessible::queryAccessibleInterface(&d->editor()), 0);
    QCOMPARE(figures, 1);
    QCOMPARE(checkBoxes, 16);
}

void TestAccessibleSegments::segments_data() {
    QTest::addColumn<int>("segment");
    QTest::addColumn<QString>("name");

    const char* const names[16] = {
        "Segment 0, unten links waagerecht",   "Segment 1, oben links schräg",
        "Segment 2, unten Mitte senkrecht",    "Segment 3, oben links waagerecht",
        "Segment 4, unten links senkrecht",    "Segment 5, Mitte links waagerecht",
        "Segment 6, unten links schräg",       "Segment 7, oben links senkrecht",
        "Segment 8, unten rechts senkrecht",   "Segment 9, oben rechts schräg",
        "Segment 10, Mitte rechts waagerecht", "Segment 11, oben rechts senkrecht",
        "Segment 12, unten rechts waagerecht", "Segment 13, oben Mitte senkrecht",
        "Segment 14, unten rechts schräg",     "Segment 15, oben rechts waagerecht"};
    for (int i = 0; i < 16; ++i)
        QTest::addRow("segment %d", i) << i << QString::fromUtf8(names[i]);
}

// Each item: its name, a check box, in its place on the screen, where a screen reader that
// follows the pointer finds it.
void TestAccessibleSegments::segments() {
    QFETCH(int, segment);
    QFETCH(QString, name);

    QAccessibleInterface* segmentItem = item(segment);
    QVERIFY(segmentItem->isValid());
    QCOMPARE(segmentItem->text(QAccessible::Name), name);
    QCOMPARE(segmentItem->role(), QAccessible::CheckBox);
    QCOMPARE(segmentItem->parent(), figure());
    QCOMPARE(figure()->indexOfChild(segmentItem), segment);
    QCOMPARE(segmentItem->childCount(), 0);
    QCOMPARE(segmentItem->window(), d->editor().windowHandle());

    const QAccessible::State state = segmentItem->state();
    QVERIFY(state.checkable);
    QVERIFY(!state.checked);
    QVERIFY(!state.invisible);

    const QPoint middle =
        d->surface().mapToGlobal(toPixels(segmentMiddles[static_cast<size_t>(segment)]));
    QVERIFY(segmentItem->rect().contains(middle));
    QVERIFY(figure()->rect().contains(segmentItem->rect()));
    QCOMPARE(figure()->childAt(middle.x(), middle.y()), segmentItem);
}

// Checked is lit, whatever switched the segment: the pointer, the keys or the clear button.
void TestAccessibleSegments::checkedFollowsTheSegments() {
    const auto checked = [this] {
        return itemsWhere([](const QAccessible::State& state) { return bool(state.checked); });
    };
    QCOMPARE(checked(), QList<int>());

    d->toggleSegment(5);
    d->toggleSegment(12);
    QCOMPARE(checked(), (QList<int>{5, 12}));

    d->figure().setFocus(Qt::TabFocusReason);
    d->pressKey(Qt::Key_Up); // from segment 12, where the pointer left the highlight
    d->pressKey(Qt::Key_Space);
    QCOMPARE(d->editor().activeSegment(), 14);
    QCOMPARE(checked(), (QList<int>{5, 12, 14}));

    d->toggleSegment(5);
    QCOMPARE(checked(), (QList<int>{12, 14}));

    d->click("Command_CLR");
    QCOMPARE(checked(), QList<int>());
}

void TestAccessibleSegments::toggleActionSwitchesLikeAPress() {
    QAccessibleInterface* nine = item(9);
    QAccessibleActionInterface* actions = nine->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});

    d->typeInto(d->nameBox(), QStringLiteral("Z"));
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(nine->state().checked);
    QVERIFY(d->editor().document().isLit(9));
    QCOMPARE(d->code(), QStringLiteral("Case \"Z\": i2cOut 0 : i2cOut 2"));
    // As the pointer would have to: onto the segment, then the press.
    QCOMPARE(d->editor().activeSegment(), 9);
    QCOMPARE(d->editor().document().highlightedSegment(), 9);

    actions->doAction(QAccessibleActionInterface::pressAction()); // not offered: nothing
    QVERIFY(nine->state().checked);

    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!nine->state().checked);
    QVERIFY(!d->editor().document().isLit(9));
    QCOMPARE(d->code(), QStringLiteral("Case \"Z\": i2cOut 0 : i2cOut 0"));
}

// The highlighted segment holds the focus while the figure has it, and only then.
void TestAccessibleSegments::focusFollowsTheHighlight() {
    const auto focusedItems = [this] {
        return itemsWhere([](const QAccessible::State& state) { return bool(state.focused); });
    };
    d->moveTo(segmentMiddles[3]);
    QCOMPARE(focusedItems(), QList<int>());
    QVERIFY(!figure()->focusChild());

    d->figure().setFocus(Qt::TabFocusReason);
    QVERIFY(figure()->state().focused);
    QCOMPARE(focusedItems(), QList<int>{3});
    QCOMPARE(figure()->focusChild(), item(3));

    d->pressKey(Qt::Key_Right);
    QCOMPARE(focusedItems(), QList<int>{15});
    QCOMPARE(figure()->focusChild(), item(15));

    d->moveTo(figureCentre); // no segment under the pointer: the figure itself holds the focus
    QCOMPARE(focusedItems(), QList<int>());
    QVERIFY(!figure()->focusChild());

    d->pressKey(Qt::Key_Down);
    d->pressKey(Qt::Key_Tab);
    QCOMPARE(d->editor().activeSegment(), 2);
    QCOMPARE(focusedItems(), QList<int>());
}

GLYPHOR_TEST_MAIN(TestAccessibleSegments)
#include "tst_accessible_segments.moc"
