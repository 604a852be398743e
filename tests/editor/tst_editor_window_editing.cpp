// Editing a character that exists already: a code line pasted from the clipboard, undo and redo
// of every kind of change, mirror images and the inverse, and the menus reached by F10 and by
// their access keys. Keys go through the window system, as a keyboard's do.

#include "proposal/ProposalStore.h"
#include "tests/main/TestMain.h"
#include "tests/support/EditorTest.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace glyphor;
using namespace glyphor::test;

namespace {

const QString pasteEntry = QStringLiteral("men_bearbeiten_einfuegen");
const QString undoEntry = QStringLiteral("men_bearbeiten_rueckgaengig");
const QString redoEntry = QStringLiteral("men_bearbeiten_wiederherstellen");

// What the user sees of the character: its lit segments, its name, the option chosen and the
// code line.
struct Shown {
    QList<int> lit;
    QString name;
    QString option;
    QString code;

    friend bool operator==(const Shown&, const Shown&) = default;
};

char* toString(const Shown& shown) {
    QStringList lit;
    for (int segment : shown.lit)
        lit << QString::number(segment);
    return QTest::toString(
        QStringLiteral("lit {%1}, name \"%2\", %3, %4")
            .arg(lit.join(QLatin1Char(',')), shown.name, shown.option, shown.code));
}

} // namespace

class TestEditorWindowEditing : public EditorTest {
    Q_OBJECT

private slots:
    void pasteShowsTheLine_data();
    void pasteShowsTheLine();
    void pasteEntryFollowsClipboard();
    void pasteKeyWhereFocused_data();
    void pasteKeyWhereFocused();
    void undoKeyInNameBoxIsItsOwn();
    void undoAndRedoEachStep_data();
    void undoAndRedoEachStep();
    void undoGoesBackStepByStep();
    void changelessStepsAreNoSteps_data();
    void changelessStepsAreNoSteps();
    void mirrorsAndInverse_data();
    void mirrorsAndInverse();
    void f10ReachesTheMenus_data();
    void f10ReachesTheMenus();
    void accessKeysOpenMenusWithNoEntryChosen_data();
    void accessKeysOpenMenusWithNoEntryChosen();
    void oneEscapeGivesTheKeyboardBack_data();
    void oneEscapeGivesTheKeyboardBack();
    void accessKeysChooseEntries_data();
    void accessKeysChooseEntries();
    void proposalEntryFollowsTheName_data();
    void proposalEntryFollowsTheName();
    void proposalReplacesTheSegmentsAsOneStep_data();
    void proposalReplacesTheSegmentsAsOneStep();

private:
    Shown shown() const;
    void light(const QList<int>& segments);
    QAction& action(const QString& name) const {
        return requireChild<QAction>(driver().editor(), name);
    }
    void doStep(const QString& step);
    // Keeps the caption of the last menu entry triggered, as the user reads it, in `triggered`.
    void recordTriggered(QString& triggered) const;
    void pressKeys(const QList<QKeySequence>& keys);
};

Shown TestEditorWindowEditing::shown() const {
    Shown result;
    for (int i = 0; i < 16; ++i) {
        if (driver().editor().document().isLit(i))
            result.lit << i;
    }
    result.name = driver().nameBox().text();
    for (const char* option : {"Option_mit_Code", "Option_dez", "Option_hex"}) {
        if (driver().control<QRadioButton>(QString::fromLatin1(option)).isChecked())
            result.option = QString::fromLatin1(option);
    }
    result.code = driver().code();
    return result;
}

void TestEditorWindowEditing::recordTriggered(QString& triggered) const {
    for (QAction* entry : driver().editor().findChildren<QAction*>()) {
        connect(entry, &QAction::triggered, entry,
                [&triggered, entry] { triggered = withoutAccessKey(entry->text()); });
    }
}

void TestEditorWindowEditing::pressKeys(const QList<QKeySequence>& keys) {
    for (const QKeySequence& key : keys)
        driver().pressKey(key[0].key(), key[0].keyboardModifiers());
}

void TestEditorWindowEditing::light(const QList<int>& segments) {
    for (int segment : segments)
        driver().toggleSegment(segment);
}

void TestEditorWindowEditing::pasteShowsTheLine_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");

    const QList<int> a{0, 1, 2, 4, 5, 6, 9, 13};
    QTest::newRow("mit Code, read while hex is chosen") << "Option_hex"
                                                        << "Case \"A\": i2cOut 119 : i2cOut 34"
                                                        << "Option_mit_Code" << a << "A"
                                                        << "Case \"A\": i2cOut 119 : i2cOut 34";
    QTest::newRow("dezimal") << "Option_mit_Code"
                             << "A: 119,34"
                             << "Option_dez" << a << "A"
                             << "A: 119,34";
    QTest::newRow("hex") << "Option_hex"
                         << "A: 77,22"
                         << "Option_hex" << a << "A"
                         << "A: 77,22";
    QTest::newRow("hex letters, read while dezimal is chosen")
        << "Option_dez"
        << "a: 7f,4"
        << "Option_hex" << QList<int>{0, 1, 2, 3, 4, 5, 6, 10} << "a"
        << "a: 7F,4";
    QTest::newRow("digits only, read as the chosen hex")
        << "Option_hex"
        << "10,11"
        << "Option_hex" << QList<int>{4, 8, 12} << ""
        << "10,11";
    QTest::newRow("the first code line of several, written by hand")
        << "Option_mit_Code"
        << "Zeichen:\r\n  case \"8\" : I2COUT 185:i2cout 157 ' acht\nB: 1,2"
        << "Option_mit_Code" << QList<int>{0, 3, 4, 5, 7, 8, 10, 11, 12, 15} << "8"
        << "Case \"8\": i2cOut 185 : i2cOut 157";
}

// Segments lit before and not in the line go out; the figure shows exactly the line.
void TestEditorWindowEditing::pasteShowsTheLine() {
    QFETCH(QString, chosen);
    QFETCH(QString, clipboard);
    QFETCH(QString, option);
    QFETCH(QList<int>, lit);
    QFETCH(QString, name);
    QFETCH(QString, code);

    light({3, 14});
    driver().typeInto(driver().nameBox(), QStringLiteral("vorher"));
    driver().click(chosen); // the option keeps the focus
    putOnClipboard(clipboard);

    driver().pressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shown(), (Shown{lit, name, option, code}));
}

void TestEditorWindowEditing::pasteEntryFollowsClipboard() {
    QAction& paste = action(pasteEntry);
    putOnClipboard(QStringLiteral("kein Code"));
    QVERIFY(!paste.isEnabled());
    putOnClipboard(QStringLiteral("Text\nA: 77,22\n"));
    QVERIFY(paste.isEnabled());
    putOnClipboard(QString());
    QVERIFY(!paste.isEnabled());
    // A copy of the window's own code line is a code line too.
    driver().click(QStringLiteral("Command_copy"));
    QVERIFY(paste.isEnabled());

    // Disabled, the key does nothing.
    light({5});
    putOnClipboard(QStringLiteral("A: 300,1"));
    QVERIFY(!paste.isEnabled());
    const Shown before = shown();
    driver().pressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shown(), before);
}

void TestEditorWindowEditing::pasteKeyWhereFocused_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("pastesLine");
    QTest::newRow("Zeichen keeps its own paste") << "Zeichen" << false;
    QTest::newRow("Code keeps its own paste") << "Code" << false;
    QTest::newRow("a button") << "Command_copy" << true;
    QTest::newRow("an option") << "Option_mit_Code" << true;
    QTest::newRow("the figure") << "Figur" << true;
}

void TestEditorWindowEditing::pasteKeyWhereFocused() {
    QFETCH(QString, focus);
    QFETCH(bool, pastesLine);
    const QString line = QStringLiteral("Case \"8\": i2cOut 185 : i2cOut 157");
    putOnClipboard(line);
    QWidget& target = driver().control<QWidget>(focus);
    target.setFocus(Qt::TabFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(&target))
        box->selectAll();

    driver().pressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shown().lit.size(), pastesLine ? 10 : 0);
    if (focus == QLatin1String("Zeichen")) {
        QCOMPARE(driver().nameBox().text(), line);
        // Ctrl+C there still copies the code line, not the selected name.
        driver().nameBox().selectAll();
        putOnClipboard(QStringLiteral("vorher"));
        driver().pressKey(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), driver().code());
        QCOMPARE(clipboardText(), QStringLiteral("Case \"%1\": i2cOut 0 : i2cOut 0").arg(line));
    } else if (focus == QLatin1String("Code")) {
        QCOMPARE(driver().code(), line);
        QCOMPARE(driver().nameBox().text(), QString());
    } else {
        QCOMPARE(driver().code(), line);
    }
}

// Ctrl+Z in the name box takes back the typing there, as the box groups it, and Ctrl+Shift+Z
// brings it back; the code line follows the name. The figure's history, with a step to undo and
// one to redo, stays as it was.
void TestEditorWindowEditing::undoKeyInNameBoxIsItsOwn() {
    light({5, 7});
    action(undoEntry).trigger(); // segment 7 goes out again, and can be redone

    // Moving the cursor between the two letters makes them two steps of the box's own.
    QLineEdit& box = driver().nameBox();
    driver().typeInto(box, QStringLiteral("A"));
    driver().pressKey(Qt::Key_Home);
    driver().pressKey(Qt::Key_End);
    driver().pressKey('B');
    QCOMPARE(box.text(), QStringLiteral("AB"));

    // Ctrl+Z twice takes back the B, then the A; Ctrl+Shift+Z twice brings back the A, then the B.
    struct Press {
        Qt::KeyboardModifiers modifiers;
        QString name;
    };
    const Qt::KeyboardModifiers undo = Qt::ControlModifier;
    const Qt::KeyboardModifiers redo = Qt::ControlModifier | Qt::ShiftModifier;
    const Press presses[] = {{undo, "A"}, {undo, ""}, {redo, "A"}, {redo, "AB"}};
    for (const Press& press : presses) {
        driver().pressKey(Qt::Key_Z, press.modifiers);
        QCOMPARE(box.text(), press.name);
        QCOMPARE(driver().code(),
                 QStringLiteral("Case \"%1\": i2cOut 32 : i2cOut 0").arg(press.name));
        QCOMPARE(shown().lit, QList<int>{5});
        QVERIFY(action(undoEntry).isEnabled());
        QVERIFY(action(redoEntry).isEnabled());
    }

    // The figure's history is as it was: one step back puts segment 5 out, two forward light 5,
    // then 7, and there is nothing more to redo. The name stays.
    const QList<QPair<QString, QList<int>>> steps{
        {undoEntry, {}}, {redoEntry, {5}}, {redoEntry, {5, 7}}};
    for (const auto& [entry, lit] : steps) {
        action(entry).trigger();
        QCOMPARE(shown().lit, lit);
        QCOMPARE(box.text(), QStringLiteral("AB"));
    }
    QVERIFY(!action(redoEntry).isEnabled());
}

void TestEditorWindowEditing::undoAndRedoEachStep_data() {
    QTest::addColumn<QString>("step");
    for (const char* step :
         {"pointer press", "Space on the figure", "accessible toggle", "Command_CLR", "Einfügen",
          "Invertieren", "Links/rechts spiegeln", "Oben/unten spiegeln"})
        QTest::newRow(step) << QString::fromUtf8(step);
}

void TestEditorWindowEditing::doStep(const QString& step) {
    if (step == QLatin1String("pointer press")) {
        driver().toggleSegment(11);
    } else if (step == QLatin1String("Space on the figure")) {
        driver().figure().setFocus(Qt::TabFocusReason);
        driver().pressKey(Qt::Key_Up); // the upper centre stroke, segment 13
        driver().pressKey(Qt::Key_Space);
    } else if (step == QLatin1String("accessible toggle")) {
        QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(&driver().figure());
        figure->child(11)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    } else if (step == QLatin1String("Command_CLR")) {
        driver().click(step);
    } else if (step == QLatin1String("Einfügen")) {
        putOnClipboard(QStringLiteral("B: 1F,80"));
        driver().pressKey(Qt::Key_V, Qt::ControlModifier);
    } else {
        for (QAction* entry : driver().editor().findChildren<QAction*>()) {
            if (withoutAccessKey(entry->text()) == step)
                entry->trigger();
        }
    }
}

void TestEditorWindowEditing::undoAndRedoEachStep() {
    QFETCH(QString, step);
    light({0, 3, 9});
    driver().typeInto(driver().nameBox(), QStringLiteral("N"));
    driver().click(QStringLiteral("Option_dez"));
    const Shown before = shown();

    doStep(step);
    const Shown after = shown();
    QVERIFY(after != before);
    QVERIFY(!action(redoEntry).isEnabled());
    // Keys go to the window: a button has the focus, not a text box.
    driver().control<QWidget>(QStringLiteral("Command_copy")).setFocus();

    driver().pressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(), before);
    QVERIFY(action(redoEntry).isEnabled());
    driver().pressKey(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(shown(), after);
    driver().pressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(), before);
    driver().pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shown(), after);
    QVERIFY(!action(redoEntry).isEnabled());
    QCOMPARE(withoutAccessKey(action(undoEntry).text()), QStringLiteral("Rückgängig"));
    QCOMPARE(withoutAccessKey(action(redoEntry).text()), QStringLiteral("Wiederherstellen"));
}

// Undoing a toggle leaves a name typed since alone; only a paste brings the name back.
void TestEditorWindowEditing::undoGoesBackStepByStep() {
    QAction& undo = action(undoEntry);
    QVERIFY(!undo.isEnabled());
    light({2, 7});
    driver().typeInto(driver().nameBox(), QStringLiteral("X"));
    putOnClipboard(QStringLiteral("Y: 3,0"));
    driver().trigger(pasteEntry);
    QCOMPARE(shown(), (Shown{{0, 1}, "Y", "Option_dez", "Y: 3,0"}));

    driver().trigger(undoEntry);
    QCOMPARE(shown(), (Shown{{2, 7}, "X", "Option_mit_Code", "Case \"X\": i2cOut 132 : i2cOut 0"}));
    driver().trigger(undoEntry);
    QCOMPARE(shown(), (Shown{{2}, "X", "Option_mit_Code", "Case \"X\": i2cOut 4 : i2cOut 0"}));
    driver().trigger(undoEntry);
    QCOMPARE(shown(), (Shown{{}, "X", "Option_mit_Code", "Case \"X\": i2cOut 0 : i2cOut 0"}));
    QVERIFY(!undo.isEnabled());

    // A new step after an undo drops what could have been redone.
    driver().trigger(redoEntry);
    driver().toggleSegment(15);
    QVERIFY(!action(redoEntry).isEnabled());
    driver().trigger(undoEntry);
    QCOMPARE(shown().lit, QList<int>{2});
}

void TestEditorWindowEditing::changelessStepsAreNoSteps_data() {
    QTest::addColumn<QString>("step");
    QTest::newRow("press in a gap") << "gap";
    QTest::newRow("clear on an empty figure") << "Command_CLR";
    QTest::newRow("paste of the line shown") << "paste";
    QTest::newRow("mirror of an empty figure") << "Links/rechts spiegeln";
}

void TestEditorWindowEditing::changelessStepsAreNoSteps() {
    QFETCH(QString, step);
    driver().typeInto(driver().codeBox(), QStringLiteral("von Hand"));
    if (step == QLatin1String("gap")) {
        driver().toggle(figureCentre);
    } else if (step == QLatin1String("paste")) {
        putOnClipboard(startCode);
        driver().trigger(pasteEntry);
    } else {
        doStep(step);
    }
    QVERIFY(!action(undoEntry).isEnabled());
    // The code line is written anew all the same, as after any press.
    QCOMPARE(driver().code(), startCode);
}

void TestEditorWindowEditing::mirrorsAndInverse_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<QList<int>>("image");
    QTest::newRow("L, left to right")
        << "men_bearbeiten_spiegeln_lr" << QList<int>{0, 4, 7, 12} << QList<int>{0, 8, 11, 12};
    QTest::newRow("F, top to bottom")
        << "men_bearbeiten_spiegeln_ou" << QList<int>{3, 4, 5, 7, 15} << QList<int>{0, 4, 5, 7, 12};
    QTest::newRow("K, inverted") << "men_bearbeiten_invertieren" << QList<int>{4, 7, 9, 14}
                                 << QList<int>{0, 1, 2, 3, 5, 6, 8, 10, 11, 12, 13, 15};
}

void TestEditorWindowEditing::mirrorsAndInverse() {
    QFETCH(QString, entry);
    QFETCH(QList<int>, lit);
    QFETCH(QList<int>, image);
    light(lit);
    driver().trigger(entry);
    QCOMPARE(shown().lit, image);
}

void TestEditorWindowEditing::f10ReachesTheMenus_data() {
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<QString>("reached");
    // The menu opens with no entry chosen: Enter alone chooses nothing, Down the first entry.
    QTest::newRow("Enter alone") << QList<Qt::Key>{Qt::Key_Return} << "";
    QTest::newRow("Ende, the first entry")
        << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Return} << "Ende";
    // Escape closes the menu and leaves the bar for the box it came from.
    QTest::newRow("Escape leaves") << QList<Qt::Key>{Qt::Key_Escape} << "";
    QTest::newRow("Zeichensatz in Ansicht")
        << QList<Qt::Key>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << "Zeichensatz";
    QTest::newRow("? at the end of the bar")
        << QList<Qt::Key>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << "?";
    // Up from the end: "Grundzeichensatz ergänzen", "Sammeln und weiter", the two mirrors; "Alle
    // Zeilen umschreiben" and "Als C-Tabelle kopieren" are greyed without the collection, and the
    // arrows pass them by.
    QTest::newRow("Invertieren in Bearbeiten")
        << QList<Qt::Key>{Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up,
                          Qt::Key_Up,    Qt::Key_Up, Qt::Key_Return}
        << "Invertieren";
}

void TestEditorWindowEditing::f10ReachesTheMenus() {
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QString, reached);
    driver().typeInto(driver().nameBox(), QStringLiteral("in Zeichen"));
    QString triggered;
    recordTriggered(triggered);

    driver().pressKey(Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("men_Datei"));
    for (Qt::Key key : keys)
        driver().pressKey(key);
    QCOMPARE(triggered, reached);
    if (reached.isEmpty())
        QVERIFY(driver().editor().isVisible());
    if (keys.constLast() == Qt::Key_Escape) {
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(QApplication::focusWidget(), &driver().nameBox());
    }
    if (reached == QLatin1String("?")) {
        QTRY_VERIFY(visibleTopLevel(QStringLiteral("Info_Dialog")));
    }
}

void TestEditorWindowEditing::accessKeysOpenMenusWithNoEntryChosen_data() {
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+D") << QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_D)} << "men_Datei";
    QTest::newRow("Alt+B") << QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_B)}
                           << "men_bearbeiten";
    QTest::newRow("Alt+A") << QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_A)}
                           << "men_ansicht";
    // A screen reader opens a menu of the bar through its action.
    QTest::newRow("assistive technology") << QList<QKeySequence>{} << "men_ansicht";
}

// Opened by its access key, a menu shows no entry chosen, as after F10: Enter then chooses
// nothing, and Escape gives the keyboard back to the box it came from.
void TestEditorWindowEditing::accessKeysOpenMenusWithNoEntryChosen() {
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QString, menu);
    driver().typeInto(driver().nameBox(), QStringLiteral("in Zeichen"));
    QString triggered;
    recordTriggered(triggered);

    if (keys.isEmpty()) {
        QAction* title = requireChild<QMenu>(driver().editor(), menu).menuAction();
        QAccessibleInterface* bar =
            QAccessible::queryAccessibleInterface(driver().editor().menuBar());
        QAccessibleInterface* entry = nullptr;
        for (int i = 0; i < bar->childCount() && !entry; ++i) {
            if (bar->child(i)->object() == title)
                entry = bar->child(i);
        }
        QVERIFY(entry);
        entry->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    }
    pressKeys(keys);
    QTRY_VERIFY(QApplication::activePopupWidget());
    const auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(open);
    QCOMPARE(open->objectName(), menu);
    QCOMPARE(open->activeAction(), nullptr);

    driver().pressKey(Qt::Key_Return);
    QCOMPARE(triggered, QString());
    QVERIFY(driver().editor().isVisible());
    driver().pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_COMPARE(QApplication::focusWidget(), &driver().nameBox());
    QCOMPARE(triggered, QString());
}

void TestEditorWindowEditing::oneEscapeGivesTheKeyboardBack_data() {
    QTest::addColumn<QString>("openedBy");
    QTest::newRow("F10") << "F10";
    QTest::newRow("Alt+B") << "Alt+B";
}

// However the menu was opened by the keyboard, one Escape leaves the menus: the next key is the
// box's again and opens no menu, though the bar's access keys work without Alt while it has the
// keyboard. (A menu opened by the pointer is tried on a real desktop: the offscreen platform
// leaves the closed menu the active window.)
void TestEditorWindowEditing::oneEscapeGivesTheKeyboardBack() {
    QFETCH(QString, openedBy);
    driver().typeInto(driver().nameBox(), QStringLiteral("in Zeichen"));
    QMenuBar& bar = *driver().editor().menuBar();
    if (openedBy == QLatin1String("F10"))
        driver().pressKey(Qt::Key_F10);
    else
        driver().pressKey(Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    driver().pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_COMPARE(QApplication::focusWidget(), &driver().nameBox());
    QVERIFY(!bar.hasFocus());
    driver().pressKey(Qt::Key_B);
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(driver().nameBox().text(), QStringLiteral("in Zeichenb"));
}

void TestEditorWindowEditing::accessKeysChooseEntries_data() {
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QString>("reached");
    const auto alt = [](Qt::Key key) {
        return QKeySequence(Qt::ALT | key);
    };
    QTest::newRow("Datei > Ende") << QList<QKeySequence>{alt(Qt::Key_D), alt(Qt::Key_E)} << "Ende";
    QTest::newRow("Bearbeiten > Kopieren")
        << QList<QKeySequence>{alt(Qt::Key_B), alt(Qt::Key_K)} << "Kopieren ";
    QTest::newRow("Bearbeiten > Invertieren")
        << QList<QKeySequence>{alt(Qt::Key_B), alt(Qt::Key_I)} << "Invertieren";
    QTest::newRow("Bearbeiten > Vorschlag aus der Schrift")
        << QList<QKeySequence>{alt(Qt::Key_B), alt(Qt::Key_V)} << "Vorschlag aus der Schrift";
    QTest::newRow("Bearbeiten > Oben/unten spiegeln, O without Alt")
        << QList<QKeySequence>{alt(Qt::Key_B), QKeySequence(Qt::Key_O)} << "Oben/unten spiegeln";
    QTest::newRow("Ansicht > Zeichensatz")
        << QList<QKeySequence>{alt(Qt::Key_A), alt(Qt::Key_Z)} << "Zeichensatz";
    QTest::newRow("Ansicht > Zwischenablage")
        << QList<QKeySequence>{alt(Qt::Key_A), alt(Qt::Key_W)} << "Zwischenablage";
    // No entry of an open menu takes another menu's key: it opens that menu, with no entry
    // chosen, so that Enter after it chooses nothing.
    QTest::newRow("Alt+D in Bearbeiten, then Alt+E")
        << QList<QKeySequence>{alt(Qt::Key_B), alt(Qt::Key_D), alt(Qt::Key_E)} << "Ende";
    QTest::newRow("Alt+D in Bearbeiten, then Enter")
        << QList<QKeySequence>{alt(Qt::Key_B), alt(Qt::Key_D), QKeySequence(Qt::Key_Return)} << "";
    QTest::newRow("Alt+A in Datei, then Enter")
        << QList<QKeySequence>{alt(Qt::Key_D), alt(Qt::Key_A), QKeySequence(Qt::Key_Return)} << "";
}

// In an open menu, Alt and an entry's letter (or the letter alone) choose that entry.
void TestEditorWindowEditing::accessKeysChooseEntries() {
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QString, reached);
    // A name the font draws, so that "Vorschlag aus der Schrift" is enabled.
    driver().typeInto(driver().nameBox(), QStringLiteral("Q"));
    // Keys go to the window: a button has the focus, not a text box.
    driver().control<QWidget>(QStringLiteral("Command_copy")).setFocus();
    QString triggered;
    recordTriggered(triggered);

    pressKeys(keys);
    QCOMPARE(triggered, reached);
    // The keyboard is back where it was once an entry of this window is carried out, not left
    // on the bar.
    if (QStringList{"Kopieren ", "Invertieren", "Oben/unten spiegeln"}.contains(reached))
        QTRY_COMPARE(QApplication::focusWidget(), &driver().control<QWidget>(QStringLiteral("Command_copy")));
}

void TestEditorWindowEditing::proposalEntryFollowsTheName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("a capital") << "A" << true;
    QTest::newRow("an umlaut") << "Ü" << true;
    QTest::newRow("the degree sign") << "°" << true;
    QTest::newRow("outside the basic plane, by fallback") << "\U0001F600" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("two characters") << "°C" << false;
    QTest::newRow("a blank") << " " << false;
    QTest::newRow("a combining mark") << "\u0301" << false;
    QTest::newRow("a format character") << "\u00AD" << false;
    QTest::newRow("no font draws it") << "\uE000" << false;
    QTest::newRow("a lone surrogate") << QString(QChar(0xD83D)) << false;
}

// "Vorschlag aus der Schrift" is enabled while the name is one character a font draws, however
// the name came: typed, or brought back by an undo.
void TestEditorWindowEditing::proposalEntryFollowsTheName() {
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QAction& entry = action(QStringLiteral("men_bearbeiten_vorschlag"));
    QVERIFY(!entry.isEnabled());
    driver().nameBox().setText(name);
    QCOMPARE(entry.isEnabled(), enabled);
    // A paste brings another name, and its undo this one again.
    putOnClipboard(QStringLiteral("AB: 1,1"));
    driver().trigger(QStringLiteral("men_bearbeiten_einfuegen"));
    QVERIFY(!entry.isEnabled());
    driver().trigger(QStringLiteral("men_bearbeiten_rueckgaengig"));
    QCOMPARE(driver().nameBox().text(), name);
    QCOMPARE(entry.isEnabled(), enabled);
}

void TestEditorWindowEditing::proposalReplacesTheSegmentsAsOneStep_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("the menu entry") << "trigger";
    QTest::newRow("Alt+B, then V") << "keys";
    QTest::newRow("assistive technology") << "accessible";
}

// The proposal replaces whatever is lit, keeps the name and the form, and is one step of the
// history that "Rückgängig" takes back whole.
void TestEditorWindowEditing::proposalReplacesTheSegmentsAsOneStep() {
    QFETCH(QString, route);
    const QList<int> before{0, 1, 2, 6};
    light(before);
    driver().click(QStringLiteral("Option_hex"));
    driver().typeInto(driver().nameBox(), QStringLiteral("Ö"));
    const Shown started = shown();

    QAction& entry = action(QStringLiteral("men_bearbeiten_vorschlag"));
    if (route == QLatin1String("trigger")) {
        driver().trigger(entry.objectName());
    } else if (route == QLatin1String("keys")) {
        driver().control<QWidget>(QStringLiteral("Command_copy")).setFocus();
        pressKeys({QKeySequence(Qt::ALT | Qt::Key_B), QKeySequence(Qt::ALT | Qt::Key_V)});
    } else {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(
            &requireChild<QMenu>(driver().editor(), QStringLiteral("men_bearbeiten")));
        QAccessibleInterface* item = nullptr;
        for (int i = 0; i < menu->childCount() && !item; ++i) {
            if (menu->child(i)->text(QAccessible::Name) == QLatin1String("Vorschlag aus der Schrift"))
                item = menu->child(i);
        }
        QVERIFY(item);
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    const CodeBytes proposal = *ProposalStore().proposal(U'Ö');
    QList<int> proposed;
    for (int segment = 0; segment < segmentCount; ++segment) {
        if (isLitIn(proposal, segment))
            proposed << segment;
    }
    QTRY_COMPARE(shown().lit, proposed);
    QCOMPARE(shown().name, started.name);
    QCOMPARE(shown().option, started.option);
    QCOMPARE(driver().code(),
             QString::fromStdU16String(codeLine(u"Ö", proposal, OutputFormat::Hex)));
    driver().trigger(QStringLiteral("men_bearbeiten_rueckgaengig"));
    QCOMPARE(shown(), started);
    driver().trigger(QStringLiteral("men_bearbeiten_wiederherstellen"));
    QCOMPARE(shown().lit, proposed);
}

GLYPHOR_TEST_MAIN(TestEditorWindowEditing)
#include "tst_editor_window_editing.moc"
