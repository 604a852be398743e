// What assistive technology is told while a user works the figure: the focus moving from
// segment to segment with the arrow keys, a segment's checked state after a switch, and the
// code box's new line. Qt tells only while a screen reader listens, so this runs on the X
// server with the accessibility bus up (see with_accessibility_bus.sh); the events are taken
// here before they would go onto the bus.

#include "overview/GlyphGrid.h"
#include "tests/main/TestMain.h"
#include "tests/support/EditorDriver.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <memory>
#include <vector>

using namespace glyphor;
using namespace glyphor::test;

namespace {

// What is kept of one announcement: the event's own object goes with its interface.
struct Announcement {
    QAccessible::Event type;
    QAccessibleInterface* about;
    QAccessible::State changedStates;
    QVariant value;
    QString textInserted;
};

std::vector<Announcement>& heard() {
    static std::vector<Announcement> list;
    return list;
}

void listen(QAccessibleEvent* event) {
    Announcement a{event->type(), event->accessibleInterface(), {}, {}, {}};
    if (event->type() == QAccessible::StateChanged)
        a.changedStates = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    else if (event->type() == QAccessible::ValueChanged)
        a.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    else if (event->type() == QAccessible::TextUpdated)
        a.textInserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    else if (event->type() == QAccessible::TextInserted)
        a.textInserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    heard().push_back(a);
}

} // namespace

class TestAccessibleAnnouncements : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void arrowsMoveTheFocusFromSegmentToSegment();
    void focusReachesTheHighlightedSegment();
    void pointerAloneMovesNoFocus();
    void switchAnnouncesCheckedAndTheNewLine_data();
    void switchAnnouncesCheckedAndTheNewLine();
    void editsAnnounceTheNewLine_data();
    void editsAnnounceTheNewLine();
    void focusedGlyphIsToldWhereItWent();

private:
    QAccessibleInterface* figure();
    QAccessibleInterface* item(int segment) { return figure()->child(segment); }
    QAccessibleInterface* codeBox();
    // The interfaces that were told they have the focus, in order.
    std::vector<QAccessibleInterface*> focusesHeard() const;
    // The code lines the code box was said to hold, as values and as inserted text.
    QStringList codeValuesHeard();
    QStringList codeTextsHeard();

    std::unique_ptr<EditorDriver> d;
};

void TestAccessibleAnnouncements::initTestCase() {
    // The platform turns accessibility on once it has found the bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    QAccessible::installUpdateHandler(&listen);
}

void TestAccessibleAnnouncements::cleanupTestCase() {
    QAccessible::installUpdateHandler(nullptr);
}

void TestAccessibleAnnouncements::init() {
    d = std::make_unique<EditorDriver>();
    QVERIFY(d->isReady());
    heard().clear();
}

void TestAccessibleAnnouncements::cleanup() {
    d.reset();
    heard().clear();
}

QAccessibleInterface* TestAccessibleAnnouncements::figure() {
    return QAccessible::queryAccessibleInterface(&d->figure());
}

QAccessibleInterface* TestAccessibleAnnouncements::codeBox() {
    return QAccessible::queryAccessibleInterface(&d->codeBox());
}

std::vector<QAccessibleInterface*> TestAccessibleAnnouncements::focusesHeard() const {
    std::vector<QAccessibleInterface*> found;
    for (const Announcement& a : heard()) {
        if (a.type == QAccessible::Focus)
            found.push_back(a.about);
    }
    return found;
}

QStringList TestAccessibleAnnouncements::codeValuesHeard() {
    QStringList found;
    for (const Announcement& a : heard()) {
        if (a.about == codeBox() && a.type == QAccessible::ValueChanged)
            found << a.value.toString();
    }
    return found;
}

QStringList TestAccessibleAnnouncements::codeTextsHeard() {
    QStringList found;
    for (const Announcement& a : heard()) {
        if (a.about == codeBox() &&
            (a.type == QAccessible::TextUpdated || a.type == QAccessible::TextInserted))
            found << a.textInserted;
    }
    return found;
}

void TestAccessibleAnnouncements::arrowsMoveTheFocusFromSegmentToSegment() {
    d->figure().setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(focusesHeard(), std::vector<QAccessibleInterface*>{figure()});

    heard().clear();
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
        d->pressKey(key);
    // Up to 13, then 9 and 11; from the end of the row round to its start, 7, said as any move.
    QCOMPARE(focusesHeard(),
             (std::vector<QAccessibleInterface*>{item(13), item(9), item(11), item(7)}));

    heard().clear();
    d->moveTo(figureCentre); // the pointer leaves no segment highlighted: the figure has it
    QTRY_COMPARE(d->editor().activeSegment(), 100);
    QCOMPARE(focusesHeard(), std::vector<QAccessibleInterface*>{figure()});
}

// Coming back to the figure with a segment highlighted, a screen reader hears the figure and
// then, after it, the segment.
void TestAccessibleAnnouncements::focusReachesTheHighlightedSegment() {
    d->moveTo(segmentMiddles[6]);
    QTRY_COMPARE(d->editor().activeSegment(), 6);
    d->figure().setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(focusesHeard().size(), size_t(2));
    QCOMPARE(focusesHeard(), (std::vector<QAccessibleInterface*>{figure(), item(6)}));
}

void TestAccessibleAnnouncements::pointerAloneMovesNoFocus() {
    for (int segment : {5, 1, 13}) {
        d->moveTo(segmentMiddles[static_cast<size_t>(segment)]);
        QTRY_COMPARE(d->editor().activeSegment(), segment);
    }
    QCOMPARE(focusesHeard(), std::vector<QAccessibleInterface*>{});
}

void TestAccessibleAnnouncements::switchAnnouncesCheckedAndTheNewLine_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Space") << "Space";
    QTest::newRow("toggle action") << "action";
    QTest::newRow("pointer press") << "pointer";
}

void TestAccessibleAnnouncements::switchAnnouncesCheckedAndTheNewLine() {
    QFETCH(QString, how);
    const auto switchTen = [&] {
        if (how == QLatin1String("Space")) {
            d->pressKey(Qt::Key_Space);
        } else if (how == QLatin1String("action")) {
            item(10)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else {
            d->moveTo(segmentMiddles[10]);
            QTRY_COMPARE(d->editor().activeSegment(), 10);
            d->pressHere();
        }
    };
    d->figure().setFocus(Qt::TabFocusReason);
    d->pressKey(Qt::Key_Right);
    QCOMPARE(d->editor().activeSegment(), 10);

    for (const QString& line : {QStringLiteral("Case \"\": i2cOut 0 : i2cOut 4"), startCode}) {
        heard().clear();
        switchTen();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(d->code(), line);

        int checkedChanges = 0;
        bool valueHeard = false;
        bool textHeard = false;
        for (const Announcement& a : heard()) {
            if (a.type == QAccessible::StateChanged && a.changedStates.checked) {
                QCOMPARE(a.about, item(10));
                ++checkedChanges;
            }
            if (a.about == codeBox() && a.type == QAccessible::ValueChanged) {
                QCOMPARE(a.value.toString(), line);
                valueHeard = true;
            }
            if (a.about == codeBox() &&
                (a.type == QAccessible::TextUpdated || a.type == QAccessible::TextInserted)) {
                QCOMPARE(a.textInserted, line);
                textHeard = true;
            }
        }
        QCOMPARE(checkedChanges, 1);
        QVERIFY(valueHeard);
        QVERIFY(textHeard);
    }
}

void TestAccessibleAnnouncements::editsAnnounceTheNewLine_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("line");
    const QString undo = QStringLiteral("men_bearbeiten_rueckgaengig");
    QTest::newRow("Einfügen") << QStringList{"men_bearbeiten_einfuegen"} << "B: 1F,80";
    QTest::newRow("Rückgängig") << QStringList{undo} << startCode;
    QTest::newRow("Wiederherstellen")
        << QStringList{undo, "men_bearbeiten_wiederherstellen"} << "Case \"\": i2cOut 0 : i2cOut 4";
    QTest::newRow("Invertieren") << QStringList{"men_bearbeiten_invertieren"}
                                 << "Case \"\": i2cOut 255 : i2cOut 251";
    QTest::newRow("Links/rechts spiegeln")
        << QStringList{"men_bearbeiten_spiegeln_lr"} << "Case \"\": i2cOut 32 : i2cOut 0";
}

// After a change from the menu the screen reader hears the new line once, and no line on the
// way to it: a paste changes segments, name and form, but only the last line is said.
void TestAccessibleAnnouncements::editsAnnounceTheNewLine() {
    QFETCH(QStringList, entries);
    QFETCH(QString, line);
    d->figure().setFocus(Qt::TabFocusReason);
    d->pressKey(Qt::Key_Right);
    d->pressKey(Qt::Key_Space);
    putOnClipboard(QStringLiteral("B: 1F,80"));
    for (const QString& entry : entries) {
        heard().clear();
        d->trigger(entry);
    }
    QCOMPARE(d->code(), line);
    QCOMPARE(codeValuesHeard(), QStringList{line});
    QCOMPARE(codeTextsHeard(), QStringList{line});
}

// The focus on the 7 of K and 7 stays on the 7 when a line is typed above the K, and a screen
// reader is told where the 7 is now.
void TestAccessibleAnnouncements::focusedGlyphIsToldWhereItWent() {
    const QString seven = QStringLiteral("Case \"7\": i2cOut 8 : i2cOut 137");
    for (const QString& line : {QStringLiteral("Case \"K\": i2cOut 144 : i2cOut 66"), seven}) {
        d->codeBox().setText(line);
        d->collect();
    }
    d->trigger(QStringLiteral("men_ansicht_zeichensatz"));
    QWidget* overview = visibleTopLevel(QStringLiteral("Zeichensatz"));
    QVERIFY(overview);
    QVERIFY(QTest::qWaitForWindowActive(overview));
    auto& grid = requireChild<GlyphGrid>(*overview, QStringLiteral("Glyphen"));
    grid.setFocus();
    QTRY_VERIFY(grid.hasFocus());
    grid.setFocusedGlyph(1);
    heard().clear();

    auto& box = requireChild<QPlainTextEdit>(*d->collectionWindow(), QStringLiteral("Zwischenablage"));
    QTextCursor start(box.document());
    start.insertText(QStringLiteral("Z: 1,2\n"));
    QCOMPARE(grid.focusedGlyph(), 2);
    const std::vector<QAccessibleInterface*> focuses = focusesHeard();
    QVERIFY(!focuses.empty());
    QCOMPARE(focuses.back()->text(QAccessible::Name), seven);
}

GLYPHOR_TEST_MAIN(TestAccessibleAnnouncements)
#include "tst_accessible_announcements.moc"
