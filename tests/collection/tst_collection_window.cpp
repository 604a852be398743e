// The collection window as the user meets it: opened and filled by the editor's collect
// button, edited by hand, and emptied onto the clipboard when it closes.

#include "collection/CollectionWindow.h"
#include "editor/EditorWindow.h"
#include "tests/main/TestMain.h"
#include "tests/support/EditorTest.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

using glyphor::CollectionWindow;
using namespace glyphor::test;

namespace {

// The collection window's text box, found by its object name.
QPlainTextEdit& textBox(const CollectionWindow& form2) {
    return requireChild<QPlainTextEdit>(form2, QStringLiteral("Zwischenablage"));
}

} // namespace

class TestCollectionWindow : public EditorTest {
    Q_OBJECT

private slots:
    void appendAddsLineBreakAndLine_data();
    void appendAddsLineBreakAndLine();
    void appendTakesWhatCodeHolds();
    void codeLineSurvivesExactly_data();
    void codeLineSurvivesExactly();
    void appendKeepsUserEdits_data();
    void appendKeepsUserEdits();
    void appendLeavesVisibleWindowAlone();
    void appendsKeepLastLineInView();
    void windowDesign();
    void closeHandsWholeTextToClipboard_data();
    void closeHandsWholeTextToClipboard();
    void closeDestroysWindowAndNextAppendStartsEmpty();
    void endClosesBothWindows();
    void endWithoutCollectionLeavesClipboard_data();
    void endWithoutCollectionLeavesClipboard();
    void menuShowsTheWindowWithoutALine();
    void closeHandsOverOnlyAChangedText_data();
    void closeHandsOverOnlyAChangedText();
    void setKeysWorkBesideTheBoxKeys_data();
    void setKeysWorkBesideTheBoxKeys();
    void contextMenuOffersTheSetEntries();

private:
    // Puts the line into Code, as if typed there, and clicks the collect button.
    void collect(const QString& line) const;
    // Collects each line in order, then returns the window the first collect opened.
    CollectionWindow& openCollection(const QStringList& lines) const;
    // The window holding one gathered line, active, the keyboard in its text box.
    CollectionWindow& activeCollectionWithTheBoxFocused() const;
};

// The line goes into Code first; collect appends whatever Code holds, as appendTakesWhatCodeHolds
// shows.
void TestCollectionWindow::collect(const QString& line) const {
    driver().codeBox().setText(line);
    driver().collect();
}

CollectionWindow& TestCollectionWindow::openCollection(const QStringList& lines) const {
    for (const QString& line : lines)
        collect(line);
    CollectionWindow* form2 = driver().collectionWindow();
    // qFatal rather than QVERIFY: QVERIFY returns from the function on failure, which a function
    // returning a reference cannot do, so the whole run stops instead.
    if (!form2)
        qFatal("collecting did not open Form2");
    return *form2;
}

CollectionWindow& TestCollectionWindow::activeCollectionWithTheBoxFocused() const {
    CollectionWindow& form2 = openCollection({QStringLiteral("L1")});
    form2.activateWindow();
    // Activation goes through the window system, so the helper waits for it before giving the box
    // focus; keys sent to the window later reach that box.
    if (!QTest::qWaitForWindowActive(&form2))
        qFatal("Form2 did not become active");
    textBox(form2).setFocus();
    return form2;
}

void TestCollectionWindow::appendAddsLineBreakAndLine_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("gathered");

    // Every append puts "\r\n" before its line, even into an empty window, so the text opens with
    // an empty line and never ends in a break.
    QTest::newRow("first line follows an empty line") << QStringList{"L1"} << "\r\nL1";
    QTest::newRow("three lines, no break at the end")
        << QStringList{"L1", "L2", "L3"} << "\r\nL1\r\nL2\r\nL3";
    // An empty Code line still adds its break: the text is exactly "\r\n".
    QTest::newRow("empty code line") << QStringList{""} << "\r\n";
    QTest::newRow("same line twice") << QStringList{"L1", "L1"} << "\r\nL1\r\nL1";
    // Blanks at either end of a line are kept, not trimmed.
    QTest::newRow("blanks at either end kept") << QStringList{"L1  ", " L2"} << "\r\nL1  \r\n L2";
}

void TestCollectionWindow::appendAddsLineBreakAndLine() {
    QFETCH(QStringList, lines);
    QFETCH(QString, gathered);

    // No window exists before the first collect; the collect itself opens it.
    QVERIFY(!driver().collectionWindow());
    CollectionWindow& form2 = openCollection(lines);
    QCOMPARE(form2.text(), gathered);

    form2.close();
    // Closing hands exactly the gathered text, "\r\n" breaks included, to the system clipboard.
    QCOMPARE(clipboardText(), gathered);
}

void TestCollectionWindow::appendTakesWhatCodeHolds() {
    // Right after loading, Code holds the line of the empty figure.
    driver().collect();
    CollectionWindow* form2 = driver().collectionWindow();
    QVERIFY(form2);
    // With nothing typed yet, Code holds the line of the empty figure: an empty name and two zero
    // values.
    QCOMPARE(form2->text(), "\r\nCase \"\": i2cOut 0 : i2cOut 0");

    // Whatever the user typed into Code is what the next append takes.
    QLineEdit& code = driver().codeBox();
    code.selectAll();
    // selectAll followed by typing replaces the whole of Code, so only "eigene Zeile" is appended,
    // after a break.
    QTest::keyClicks(&code, "eigene Zeile");
    driver().collect();
    QCOMPARE(form2->text(), "\r\nCase \"\": i2cOut 0 : i2cOut 0\r\neigene Zeile");
}

void TestCollectionWindow::codeLineSurvivesExactly_data() {
    QTest::addColumn<QString>("characterName");

    QTest::newRow("non-breaking space") << QStringLiteral("\u00A0");
    QTest::newRow("non-breaking space between letters") << QStringLiteral("a\u00A0b");
    QTest::newRow("umlaut and sharp s") << QStringLiteral("Äß");
    QTest::newRow("euro sign") << QStringLiteral("€");
    QTest::newRow("outside the basic plane") << QString::fromUcs4(U"\U0001F600");
    QTest::newRow("combining accent") << QStringLiteral("e\u0301");
    QTest::newRow("zero width joiner") << QStringLiteral("a\u200Db");
    QTest::newRow("tab") << QStringLiteral("\t");
    QTest::newRow("quote and backslash") << QStringLiteral("\"\\");
    QTest::newRow("several blanks") << QStringLiteral("  ");
}

void TestCollectionWindow::codeLineSurvivesExactly() {
    QFETCH(QString, characterName);
    const QString line =
        QStringLiteral("Case \"") + characterName + QStringLiteral("\": i2cOut 0 : i2cOut 0");

    // Setting the name rebuilds Code's line at once; the next comparison checks that before
    // collecting.
    driver().nameBox().setText(characterName);
    QCOMPARE(driver().codeBox().text(), line);
    driver().collect();
    CollectionWindow* form2 = driver().collectionWindow();
    QVERIFY(form2);
    // Each name in the table must pass through Code, the window and the clipboard unchanged,
    // whether it is a non-breaking space, a surrogate pair, a combining mark, a tab or a quote.
    QCOMPARE(form2->text(), "\r\n" + line);

    form2->close();
    QCOMPARE(clipboardText(), "\r\n" + line);
}

void TestCollectionWindow::appendKeepsUserEdits_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("gathered");

    // The collection holds "\r\nL1" when the user edits it; then L2 is appended.
    QTest::newRow("typed at the start") << QKeySequence(Qt::CTRL | Qt::Key_Home) << "Kopf"
                                        << "Kopf\r\nL1\r\nL2";
    QTest::newRow("typed at the end") << QKeySequence(Qt::CTRL | Qt::Key_End) << " ok"
                                      << "\r\nL1 ok\r\nL2";
    // Ctrl+Home followed by Down puts the caret at the start of "L1", so "X" lands before it.
    QTest::newRow("cursor left inside the text")
        << QKeySequence(Qt::CTRL | Qt::Key_Home, QKeyCombination(Qt::Key_Down)) << "X"
        << "\r\nXL1\r\nL2";
    QTest::newRow("new line typed")
        << QKeySequence(Qt::CTRL | Qt::Key_End, QKeyCombination(Qt::Key_Return)) << "frei"
        << "\r\nL1\r\nfrei\r\nL2";
    // Shift+Return gives a soft break in the box; the expected text shows it handed over as
    // "\r\n", like Return.
    QTest::newRow("soft line break typed")
        << QKeySequence(Qt::CTRL | Qt::Key_End, QKeyCombination(Qt::SHIFT | Qt::Key_Return))
        << "frei"
        << "\r\nL1\r\nfrei\r\nL2";
    QTest::newRow("empty line left at the end")
        << QKeySequence(Qt::CTRL | Qt::Key_End, QKeyCombination(Qt::Key_Return)) << ""
        << "\r\nL1\r\n\r\nL2";
    // Delete at position 0 removes the leading break, so the text becomes "L1" and the append adds
    // "\r\nL2".
    QTest::newRow("empty first line removed")
        << QKeySequence(Qt::CTRL | Qt::Key_Home, QKeyCombination(Qt::Key_Delete)) << ""
        << "L1\r\nL2";
    // After everything is deleted, the append still puts its break in front: "\r\nL2".
    QTest::newRow("everything deleted")
        << QKeySequence(Qt::CTRL | Qt::Key_A, QKeyCombination(Qt::Key_Delete)) << ""
        << "\r\nL2";
}

void TestCollectionWindow::appendKeepsUserEdits() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, typed);
    QFETCH(QString, gathered);

    CollectionWindow& form2 = openCollection({"L1"});
    QPlainTextEdit& box = textBox(form2);
    box.setFocus();
    QTest::keySequence(&box, keys);
    QTest::keyClicks(&box, typed);

    collect("L2");
    // The append goes into the window the user edited, not a new one, and keeps the edits as they
    // were.
    QCOMPARE(driver().collectionWindow(), &form2);
    QCOMPARE(form2.text(), gathered);
    form2.close();
    QCOMPARE(clipboardText(), gathered);
}

void TestCollectionWindow::appendLeavesVisibleWindowAlone() {
    CollectionWindow& form2 = openCollection({"L1"});
    // The user has put the window somewhere else and gone back to the editor.
    const QPoint placed(400, 300);
    // A position the test can check after the append, to prove the append did not move the window.
    form2.move(placed);
    driver().editor().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&driver().editor()));

    collect("L2");
    // Activation requests reach the application through its event queue.
    QCoreApplication::processEvents();
    QCOMPARE(driver().collectionWindow(), &form2);
    QCOMPARE(form2.pos(), placed);
    // The append neither raises nor activates the collection window; the editor stays active.
    QCOMPARE(QApplication::activeWindow(), &driver().editor());
}

void TestCollectionWindow::appendsKeepLastLineInView() {
    CollectionWindow& form2 = openCollection({"L1"});
    const QPoint placed(400, 300);
    form2.move(placed);
    // The user has selected the first gathered line, the caret at its end, and gone back to
    // the editor.
    QPlainTextEdit& box = textBox(form2);
    QTextCursor selection(box.document());
    // The box holds "\nL1": position 0 is the empty first block, so positions 1 to 3 select "L1",
    // with the caret at 3.
    selection.setPosition(1);
    selection.setPosition(3, QTextCursor::KeepAnchor);
    box.setTextCursor(selection);
    driver().editor().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&driver().editor()));

    // A dozen lines at least, and more than the box has room for in the font it is given.
    const int lines = std::max(12, box.viewport()->height() / box.fontMetrics().lineSpacing() + 2);
    for (int i = 2; i <= lines; ++i)
        collect(QStringLiteral("L%1").arg(i));
    // Lets queued scrolling and layout finish before the box's geometry is measured.
    QCoreApplication::processEvents();

    // What the box shows: the whole of the last line lies in its viewport; the first gathered
    // line has gone out of view above, so the box really had to scroll to get there.
    const QRect view = box.viewport()->rect();
    const QTextBlock last = box.document()->lastBlock();
    QCOMPARE(last.text(), QStringLiteral("L%1").arg(lines));
    QTextCursor lastEnd(last);
    lastEnd.movePosition(QTextCursor::EndOfBlock);
    // The rectangle from the caret at the start of the last block to the caret at its end covers
    // the whole last line.
    const QRect lastLine = box.cursorRect(QTextCursor(last)).united(box.cursorRect(lastEnd));
    QVERIFY2(view.contains(lastLine), qPrintable(QStringLiteral("last line at y %1..%2, view 0..%3")
                                                     .arg(lastLine.top())
                                                     .arg(lastLine.bottom())
                                                     .arg(view.bottom())));
    // Block 1 holds "L1", since block 0 is the empty first line; its being out of view proves the
    // box scrolled.
    const QRect firstLine = box.cursorRect(QTextCursor(box.document()->findBlockByNumber(1)));
    QVERIFY(!view.intersects(firstLine));

    // The caret and the selection stay, and the window stays where it is, behind the editor.
    QCOMPARE(box.textCursor().anchor(), 1);
    QCOMPARE(box.textCursor().position(), 3);
    QCOMPARE(box.textCursor().selectedText(), "L1");
    QCOMPARE(driver().collectionWindow(), &form2);
    QCOMPARE(form2.pos(), placed);
    QCOMPARE(QApplication::activeWindow(), &driver().editor());
}

void TestCollectionWindow::windowDesign() {
    CollectionWindow& form2 = openCollection({"L1"});

    QCOMPARE(form2.windowTitle(), "Zwischenablage");
    QVERIFY(form2.isWindow());
    // No parent makes it a top-level window of its own, apart from the editor.
    QCOMPARE(form2.parentWidget(), nullptr);
    // The window is deleted once closed, so a later collect has to build a new one.
    QVERIFY(form2.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!form2.windowIcon().isNull());
    // 4725 x 3390 twips, fixed.
    QCOMPARE(form2.size(), QSize(315, 226));
    QCOMPARE(form2.minimumSize(), QSize(315, 226));
    QCOMPARE(form2.maximumSize(), QSize(315, 226));
    const Qt::WindowFlags flags = form2.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // 0, 0, 4695 x 3375 twips, no border, both scroll bars always there.
    const QPlainTextEdit& box = textBox(form2);
    // 4695 x 3375 twips at 15 twips per pixel is 313 x 225, which leaves the box 2 pixels narrower
    // and 1 lower than the window.
    QCOMPARE(box.geometry(), QRect(0, 0, 313, 225));
    QCOMPARE(box.frameShape(), QFrame::NoFrame);
    QCOMPARE(box.frameWidth(), 0);
    QCOMPARE(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The bars are shown even with a single short line, because their policy is AlwaysOn.
    QVERIFY(box.horizontalScrollBar()->isVisible());
    QVERIFY(box.verticalScrollBar()->isVisible());
    QVERIFY(!box.isReadOnly());
}

void TestCollectionWindow::closeHandsWholeTextToClipboard_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("clipboard");

    QTest::newRow("gathered lines") << QKeySequence() << "\r\nL1\r\nL2";
    QTest::newRow("all text deleted")
        << QKeySequence(Qt::CTRL | Qt::Key_A, QKeyCombination(Qt::Key_Delete)) << "";
}

void TestCollectionWindow::closeHandsWholeTextToClipboard() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, clipboard);

    CollectionWindow& form2 = openCollection({"L1", "L2"});
    QPlainTextEdit& box = textBox(form2);
    box.setFocus();
    QTest::keySequence(&box, keys);
    // The sentinel shows that the close, and nothing before it, wrote to the clipboard.
    putOnClipboard(QStringLiteral("sentinel"));

    // close returns true: the window does not refuse to close.
    QVERIFY(form2.close());
    QCOMPARE(clipboardText(), clipboard);
}

void TestCollectionWindow::closeDestroysWindowAndNextAppendStartsEmpty() {
    QPointer<CollectionWindow> first = &openCollection({"L1", "L2"});
    first->close();
    // The editor drops its window at once on close, before the deferred deletion runs.
    QVERIFY(!driver().collectionWindow());
    // WA_DeleteOnClose deletes through deleteLater, so the QPointer only becomes null once
    // deferred deletes have run.
    processDeferredDeletes();
    QVERIFY(first.isNull());
    QCOMPARE(driver().editor().collectionWindow(), nullptr);
    QCOMPARE(clipboardText(), "\r\nL1\r\nL2");

    collect("L3");
    CollectionWindow* second = driver().collectionWindow();
    QVERIFY(second);
    // The new window starts empty, so it holds only the break and L3. text() gives "\r\n" breaks
    // while the box itself holds "\n", as the next line shows.
    QCOMPARE(second->text(), "\r\nL3");
    QCOMPARE(textBox(*second).toPlainText(), "\nL3");
}

void TestCollectionWindow::endClosesBothWindows() {
    QPointer<CollectionWindow> form2 = &openCollection({"L1", "L2"});
    // The sentinel shows that Ende itself hands the open window's text to the clipboard.
    putOnClipboard(QStringLiteral("sentinel"));

    driver().trigger(QStringLiteral("men_datei_Ende"));
    QVERIFY(!driver().editor().isVisible());
    QVERIFY(!driver().collectionWindow());
    processDeferredDeletes();
    // Ende hides the editor, closes the collection window and deletes it once deferred deletes
    // run.
    QVERIFY(form2.isNull());
    QCOMPARE(clipboardText(), "\r\nL1\r\nL2");
}

void TestCollectionWindow::endWithoutCollectionLeavesClipboard_data() {
    QTest::addColumn<bool>("collectedBefore");

    QTest::newRow("never opened") << false;
    QTest::newRow("closed before") << true;
}

void TestCollectionWindow::endWithoutCollectionLeavesClipboard() {
    QFETCH(bool, collectedBefore);

    if (collectedBefore) {
        // Closing here already hands "\r\nL1" to the clipboard; the sentinel written afterwards
        // has to survive Ende, which then has no window to close.
        openCollection({"L1"}).close();
        processDeferredDeletes();
    }
    putOnClipboard(QStringLiteral("sentinel"));

    driver().trigger(QStringLiteral("men_datei_Ende"));
    QVERIFY(!driver().editor().isVisible());
    QCOMPARE(clipboardText(), "sentinel");
}

// "Ansicht" > "Zwischenablage" opens the window empty, or brings the open one to the front as
// it is; the next append goes into it.
void TestCollectionWindow::menuShowsTheWindowWithoutALine() {
    const QString entry = QStringLiteral("men_ansicht_zwischenablage");
    // Opened from the menu, the window starts with no text at all, not even a break.
    driver().trigger(entry);
    QPointer<CollectionWindow> form2 = driver().collectionWindow();
    QVERIFY(form2);
    QCOMPARE(form2->text(), QString());

    collect("L1");
    driver().editor().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&driver().editor()));
    // A second trigger keeps the same window with its text and makes it active again.
    driver().trigger(entry);
    QCOMPARE(driver().collectionWindow(), form2.data());
    QCOMPARE(form2->text(), "\r\nL1");
    QVERIFY(QTest::qWaitForWindowActive(form2.data()));
}

void TestCollectionWindow::closeHandsOverOnlyAChangedText_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("clipboard");

    // An untouched window opened by the menu hands nothing over, so the sentinel stays.
    QTest::newRow("opened by the menu, untouched") << true << QKeySequence() << ""
                                                   << "sentinel";
    QTest::newRow("opened by the menu, a line typed") << true << QKeySequence() << "x"
                                                      << "x";
    // Typing and then undoing it counts as unchanged, and the sentinel stays.
    QTest::newRow("opened by the menu, typing taken back")
        << true << QKeySequence(QKeyCombination(Qt::Key_X), Qt::CTRL | Qt::Key_Z) << ""
        << "sentinel";
    // Typing and then deleting with Backspace counts as a change, even though the text is empty
    // again: the empty text replaces the sentinel.
    QTest::newRow("opened by the menu, typed and deleted")
        << true << QKeySequence(QKeyCombination(Qt::Key_X), QKeyCombination(Qt::Key_Backspace))
        << ""
        << "";
    // The append that opens the window is a change.
    QTest::newRow("opened by the sheet button") << false << QKeySequence() << ""
                                                << "\r\nL1";
}

void TestCollectionWindow::closeHandsOverOnlyAChangedText() {
    QFETCH(bool, byMenu);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, typed);
    QFETCH(QString, clipboard);

    if (byMenu)
        driver().trigger(QStringLiteral("men_ansicht_zwischenablage"));
    else
        collect("L1");
    CollectionWindow* form2 = driver().collectionWindow();
    QVERIFY(form2);
    QPlainTextEdit& box = textBox(*form2);
    box.setFocus();
    QTest::keySequence(&box, keys);
    QTest::keyClicks(&box, typed);
    putOnClipboard(QStringLiteral("sentinel"));

    QVERIFY(form2->close());
    QCOMPARE(clipboardText(), clipboard);
}

void TestCollectionWindow::setKeysWorkBesideTheBoxKeys_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("overviewOpens");
    QTest::addColumn<QString>("text");
    // Ctrl+G opens the set overview and leaves the box alone; the "x" typed before stays.
    QTest::newRow("Ctrl+G opens the overview")
        << QKeySequence(Qt::CTRL | Qt::Key_G) << true << "\r\nL1x";
    // Ctrl+Z undoes the "x" typed in the box, not a step in the editor.
    QTest::newRow("Ctrl+Z undoes the typing in the box")
        << QKeySequence(Qt::CTRL | Qt::Key_Z) << false << "\r\nL1";
    // Ctrl+V pastes the "pasted" put on the clipboard into the box, after the "x".
    QTest::newRow("Ctrl+V pastes into the box")
        << QKeySequence(Qt::CTRL | Qt::Key_V) << false << "\r\nL1xpasted";
    // Ctrl+A selects the box's whole text, and typing "y" replaces all of it.
    QTest::newRow("Ctrl+A selects in the box, and typing replaces it")
        << QKeySequence(QKeyCombination(Qt::CTRL | Qt::Key_A), QKeyCombination(Qt::Key_Y)) << false
        << "y";
}

// While the collection window is active, the editor's keys for the whole set work there too,
// and the box's own keys stay the box's: the editor's character is none of their business.
void TestCollectionWindow::setKeysWorkBesideTheBoxKeys() {
    QFETCH(QKeySequence, keys);
    QFETCH(bool, overviewOpens);
    QFETCH(QString, text);
    CollectionWindow& form2 = activeCollectionWithTheBoxFocused();
    QPlainTextEdit& box = textBox(form2);
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, QStringLiteral("x"));
    putOnClipboard(QStringLiteral("pasted"));
    // The editor's code line before the keys; comparing it afterwards shows that no key changed
    // the editor's character.
    const std::u16string editorLine = driver().editor().document().codeLine();

    // Sent to the window handle, so the keys go through the window's shortcut handling and then to
    // the focused box, as real key presses would.
    QTest::keySequence(form2.windowHandle(), keys);
    QCOMPARE(visibleTopLevel(QStringLiteral("Zeichensatz")) != nullptr, overviewOpens);
    QCOMPARE(form2.text(), text);
    QVERIFY(driver().editor().document().codeLine() == editorLine);
}

// The box's context menu ends with the set's entries, which the keyboard reaches by their
// letters: G adds the ready set to the collection.
void TestCollectionWindow::contextMenuOffersTheSetEntries() {
    CollectionWindow& form2 = activeCollectionWithTheBoxFocused();
    QPlainTextEdit& box = textBox(form2);
    // A keyboard context-menu request at the middle of the viewport, as the Menu key would send
    // it.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, box.viewport()->rect().center(),
                              box.viewport()->mapToGlobal(box.viewport()->rect().center()));
    QCoreApplication::sendEvent(box.viewport(), &request);
    QMenu* menu = nullptr;
    // The menu opens through the event loop, so QTRY polls for it; the assignment inside keeps the
    // menu that was found.
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(
                     visibleTopLevel(QStringLiteral("Zwischenablage_Kontextmenue")))));
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->objectName();
    const QStringList setEntries{QStringLiteral("men_ansicht_zeichensatz"),
                                 QStringLiteral("men_bearbeiten_grundzeichensatz"),
                                 QStringLiteral("men_bearbeiten_umschreiben")};
    // Only the last three entries are fixed; the box's own entries come before them.
    QCOMPARE(entries.mid(entries.size() - setEntries.size()), setEntries);

    // The menu goes once an entry is chosen, before the window it belongs to.
    const QPointer<QMenu> chosen = menu;
    QTest::keyClick(menu, Qt::Key_G);
    QTRY_VERIFY(!chosen);
    // One break comes from appending L1 and one from each of the 95 lines that G adds, each of
    // which brings its own leading break.
    QCOMPARE(form2.text().count(QStringLiteral("\r\n")), 1 + 95);
}

GLYPHOR_TEST_MAIN(TestCollectionWindow)
#include "tst_collection_window.moc"
