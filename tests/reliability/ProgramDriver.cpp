/*
 * Drives the real program as a user would, one Action at a time, through key and mouse events,
 * input method commits, accessibility actions and menu triggers, then reads back the same
 * properties the model exposes as an ObservedState. apply skips any action whose target window is
 * not open. While a modal window is up, input meant for the editor goes to its window handle
 * instead of straight to a widget, so the window system's modal block is exercised. After each
 * action, apply waits for pending clipboard reads, flushes deferred deletes, and moves any newly
 * opened collection or overview window out of the pointer's way. Problems such as a window that
 * does not become active are recorded in notes_ and do not stop the run.
 */
#include "tests/reliability/ProgramDriver.h"

#include "clipboard/SystemClipboard.h"
#include "overview/GlyphGrid.h"
#include "tests/support/TestHelpers.h"
#include "toolkit/Twips.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QWindow>

#include <cmath>

namespace reliability {

namespace {

// Hex leaves the switch and takes the return below it, which also serves any value outside the
// three cases.
QString optionName(Format format) {
    switch (format) {
    case Format::WithCode:
        return QStringLiteral("Option_mit_Code");
    case Format::Decimal:
        return QStringLiteral("Option_dez");
    case Format::Hex:
        break;
    }
    return QStringLiteral("Option_hex");
}

// An entry not listed gives an empty name.
QString menuActionName(MenuEntry entry) {
    switch (entry) {
    case MenuEntry::Ende:
        return QStringLiteral("men_datei_Ende");
    case MenuEntry::Kopieren:
        return QStringLiteral("men_bearbeiten_kopieren");
    case MenuEntry::Info:
        return QStringLiteral("men_info");
    case MenuEntry::Invertieren:
        return QStringLiteral("men_bearbeiten_invertieren");
    case MenuEntry::SpiegelnLinksRechts:
        return QStringLiteral("men_bearbeiten_spiegeln_lr");
    case MenuEntry::SpiegelnObenUnten:
        return QStringLiteral("men_bearbeiten_spiegeln_ou");
    case MenuEntry::Zwischenablage:
        return QStringLiteral("men_ansicht_zwischenablage");
    case MenuEntry::Grundzeichensatz:
        return QStringLiteral("men_bearbeiten_grundzeichensatz");
    case MenuEntry::Umschreiben:
        return QStringLiteral("men_bearbeiten_umschreiben");
    case MenuEntry::CTabelle:
        return QStringLiteral("men_bearbeiten_c_tabelle");
    case MenuEntry::Vorschlag:
        return QStringLiteral("men_bearbeiten_vorschlag");
    }
    return {};
}

// Does nothing when there is no interface or it offers no actions.
void doAccessibleAction(QAccessibleInterface* item, const QString& name) {
    if (item && item->actionInterface())
        item->actionInterface()->doAction(name);
}

// Where the overview is put when it opens: clear of the editor, of the collection window and
// of every place the pointer goes.
constexpr QPoint overviewPlace{1000, 0};

} // namespace

using glyphor::test::EditorDriver;
using glyphor::test::putOnClipboard;
using glyphor::test::requireChild;
using glyphor::test::visibleTopLevel;
using glyphor::test::visibleTopLevels;

ProgramDriver::ProgramDriver() {
    start();
}

// An editor that is not exposed and active is recorded as a note; the run goes on.
void ProgramDriver::start() {
    editor_ = std::make_unique<EditorDriver>();
    if (!editor_->isReady())
        notes_ << QStringLiteral("Form1 was not exposed and active");
}

// The old editor is destroyed before the new one is made, so two never exist at once.
void ProgramDriver::startAgain() {
    editor_.reset();
    start();
}

QLineEdit& ProgramDriver::lineEdit(TextBox box) const {
    return editor_->control<QLineEdit>(boxName(box));
}

// Null while no collection window is open; when one is, its text box must exist.
QPlainTextEdit* ProgramDriver::collectionBox() const {
    QWidget* window = EditorDriver::collectionWindow();
    return window ? &requireChild<QPlainTextEdit>(*window, QStringLiteral("Zwischenablage"))
                  : nullptr;
}

QWidget* ProgramDriver::infoWindow() {
    return visibleTopLevel(QStringLiteral("Info_Dialog"));
}

bool ProgramDriver::editorOpen() const {
    return editor().isVisible();
}

// True while any application-modal widget is up, for example the info window.
bool ProgramDriver::blocked() {
    return QApplication::activeModalWidget() != nullptr;
}

void ProgramDriver::apply(const Action& action) {
    using K = Action::Kind;
    switch (action.kind) {
    case K::MovePointer:
        if (editorOpen())
            editor_->moveToPixel(action.pixel);
        break;
    case K::MoveExact:
        if (editorOpen() && !blocked())
            moveExact(action.twips);
        break;
    case K::Press:
        if (editorOpen())
            press(action);
        break;
    case K::DoubleClick:
        if (editorOpen())
            doubleClick(action.pixel);
        break;
    case K::Type:
    case K::Compose:
    case K::Paste:
    case K::Erase:
    case K::SelectAll:
        // The clipboard is filled even when the target box is not open, just as a copy made in
        // another program would be.
        if (action.kind == K::Paste) // copied in another program first
            putOnClipboard(action.text);
        // Collection edits do not depend on the editor being open; editCollection checks for its
        // own window.
        if (action.box == TextBox::Collection)
            editCollection(action);
        else if (editorOpen())
            editEditorBox(action);
        break;
    case K::Menu:
        if (editorOpen())
            menu(action.entry);
        break;
    case K::Shortcut:
        if (editorOpen())
            shortcut(action);
        break;
    case K::CloseEditor:
        if (editorOpen() && !blocked())
            editor().close();
        break;
    case K::CloseCollection:
        if (QWidget* window = EditorDriver::collectionWindow(); window && !blocked())
            window->close();
        break;
    case K::ConfirmInfo:
        if (QWidget* info = infoWindow())
            QTest::mouseClick(&requireChild<QPushButton>(*info, QStringLiteral("OKButton")),
                              Qt::LeftButton);
        break;
    case K::CloseInfo:
        if (QWidget* info = infoWindow())
            info->close();
        break;
    case K::Choose:
        choose(action);
        break;
    case K::EditorUndo:
    case K::EditorRedo:
        editorHistory(action, action.kind == K::EditorRedo);
        break;
    case K::PasteCode:
        pasteCode(action);
        break;
    case K::ShowOverview:
        showOverview(action);
        break;
    case K::CloseOverview:
        if (QWidget* window = overview())
            window->close();
        break;
    case K::FocusGlyph:
        focusGlyph(action.index);
        break;
    case K::OpenGlyph:
        openGlyph(action);
        break;
    case K::ReplaceLine:
        replaceLine(action);
        break;
    case K::PasteLine:
        pasteLine(action);
        break;
    case K::EraseLine:
        eraseLine(action.index);
        break;
    case K::CollectionUndo:
    case K::CollectionRedo:
        collectionHistory(action.kind == K::CollectionRedo);
        break;
    case K::GoOn:
        goOn(action);
        break;
    }
    // Runs after every kind, so the next observation never catches the clipboard half read.
    waitForClipboard();
    // A closed window goes at the next turn of the event loop, which a user always leaves it.
    glyphor::test::processDeferredDeletes();
    placeNewCollectionWindow();
    placeNewOverview();
}

// The program reads the clipboard without waiting for it; on this platform the answer is at
// hand, but may come by the event loop.
void ProgramDriver::waitForClipboard() {
    // At most 100 rounds of up to 10 ms each, then it goes on whatever the clipboard's state.
    for (int i = 0; i < 100 && glyphor::SystemClipboard::instance().isReading(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The editor is activated and the named control focused first, so the key reaches that control's
// shortcuts and handlers.
void ProgramDriver::keyOnEditor(const QString& focus, Qt::Key key,
                                Qt::KeyboardModifiers modifiers) {
    activate(editor());
    QWidget& control = requireChild<QWidget>(editor(), focus);
    control.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&control, key, modifiers);
}

// Toggle goes through accessibility, Arrow sends the action's own key, and every other route
// presses Space on the option.
void ProgramDriver::choose(const Action& action) {
    QRadioButton& option = editor_->control<QRadioButton>(optionName(action.option));
    switch (action.route) {
    case Route::Toggle:
        doAccessibleAction(QAccessible::queryAccessibleInterface(&option),
                           QAccessibleActionInterface::toggleAction());
        break;
    case Route::Arrow:
        keyOnEditor(option.objectName(), action.key, Qt::NoModifier);
        break;
    default:
        keyOnEditor(option.objectName(), Qt::Key_Space, Qt::NoModifier);
        break;
    }
}

// Ctrl+Z undoes and Ctrl+Shift+Z redoes, both sent to the figure.
void ProgramDriver::editorHistory(const Action& action, bool redo) {
    if (action.route == Route::Menu) {
        editor_->trigger(redo ? QStringLiteral("men_bearbeiten_wiederherstellen")
                              : QStringLiteral("men_bearbeiten_rueckgaengig"));
        return;
    }
    keyOnEditor(QStringLiteral("Figur"), Qt::Key_Z,
                redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
}

// A new clipboard is set and waited for before the paste, so the program reads the new text and
// not the previous one.
void ProgramDriver::pasteCode(const Action& action) {
    if (action.newClipboard) {
        putOnClipboard(action.text); // by another program
        waitForClipboard();
    }
    if (action.route == Route::Menu)
        editor_->trigger(QStringLiteral("men_bearbeiten_einfuegen"));
    else
        keyOnEditor(action.focus, Qt::Key_V, Qt::ControlModifier);
}

void ProgramDriver::showOverview(const Action& action) {
    if (action.route == Route::Menu)
        editor_->trigger(QStringLiteral("men_ansicht_zeichensatz"));
    else
        keyOnEditor(QStringLiteral("Figur"), Qt::Key_G, Qt::ControlModifier);
}

QWidget* ProgramDriver::overview() {
    return visibleTopLevel(QStringLiteral("Zeichensatz"));
}

QWidget& ProgramDriver::glyphGrid(const QWidget& overview) {
    return requireChild<QWidget>(overview, QStringLiteral("Glyphen"));
}

// As the keyboard reaches a glyph: from the first or the last, whichever is nearer.
void ProgramDriver::focusGlyph(int index) {
    QWidget* window = overview();
    if (!window)
        return;
    QWidget& grid = glyphGrid(*window);
    activate(*window);
    grid.setFocus(Qt::TabFocusReason);
    const int count = QAccessible::queryAccessibleInterface(&grid)->childCount();
    const bool fromStart = index <= count / 2;
    QTest::keyClick(&grid, fromStart ? Qt::Key_Home : Qt::Key_End);
    const int steps = fromStart ? index : count - 1 - index;
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(&grid, fromStart ? Qt::Key_Right : Qt::Key_Left);
}

// Enter opens whichever glyph has the focus, not action.index; Press uses the accessible child at
// that index; every other route clicks the centre of its cell.
void ProgramDriver::openGlyph(const Action& action) {
    QWidget* window = overview();
    if (!window)
        return;
    auto& grid = static_cast<glyphor::GlyphGrid&>(glyphGrid(*window));
    switch (action.route) {
    case Route::Enter:
        activate(*window);
        grid.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&grid, Qt::Key_Return);
        break;
    case Route::Press:
        doAccessibleAction(QAccessible::queryAccessibleInterface(&grid)->child(action.index),
                           QAccessibleActionInterface::pressAction());
        break;
    default:
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(action.index).center());
        break;
    }
}

void ProgramDriver::replaceLine(const Action& action) {
    if (action.route == Route::Menu)
        editor_->trigger(QStringLiteral("men_bearbeiten_zeile_ersetzen"));
    else
        keyOnEditor(QStringLiteral("Figur"), Qt::Key_R, Qt::ControlModifier);
}

void ProgramDriver::goOn(const Action& action) {
    if (action.route == Route::Menu)
        editor_->trigger(QStringLiteral("men_bearbeiten_sammeln_und_weiter"));
    else
        keyOnEditor(action.focus, Qt::Key_Return, Qt::ControlModifier);
}

// The caret at the start of the line, or at the very end, then the text box's paste key.
void ProgramDriver::pasteLine(const Action& action) {
    putOnClipboard(action.text); // copied in another program first
    waitForClipboard();
    QPlainTextEdit* box = collectionBox();
    if (!box)
        return;
    activate(*box->window());
    box->setFocus(Qt::MouseFocusReason);
    QTextCursor caret(box->document());
    if (action.index < 0)
        caret.movePosition(QTextCursor::End);
    else
        caret.setPosition(box->document()->findBlockByNumber(action.index).position());
    box->setTextCursor(caret);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The line with the line break after it; the last line with the one before it.
void ProgramDriver::eraseLine(int index) {
    QPlainTextEdit* box = collectionBox();
    if (!box)
        return;
    activate(*box->window());
    box->setFocus(Qt::MouseFocusReason);
    const QTextBlock line = box->document()->findBlockByNumber(index);
    QTextCursor selection(box->document());
    if (line.next().isValid()) {
        selection.setPosition(line.position());
        selection.setPosition(line.next().position(), QTextCursor::KeepAnchor);
    } else {
        selection.setPosition(line.position() - 1);
        selection.setPosition(line.position() + line.length() - 1, QTextCursor::KeepAnchor);
    }
    box->setTextCursor(selection);
    QTest::keyClick(box, Qt::Key_Delete);
}

void ProgramDriver::collectionHistory(bool redo) {
    QPlainTextEdit* box = collectionBox();
    if (!box)
        return;
    activate(*box->window());
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_Z,
                    redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
}

// Example: a local position of (12.4, 7.9) first moves the pointer to pixel (12, 7); the MouseMove
// event then carries the exact (12.4, 7.9).
void ProgramDriver::moveExact(QPointF twips) {
    // The pointer goes to the whole pixel first, as the platform knows only those; the
    // fractional position then reaches the surface as an event of its own. These positions lie
    // over the figure, where no control is.
    const QPointF local = twips / glyphor::twipsPerPixel;
    editor_->moveToPixel(QPoint(int(std::floor(local.x())), int(std::floor(local.y()))));
    QMouseEvent move(QEvent::MouseMove, local, surface().mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&surface(), &move);
}

// While blocked, the press goes to the editor's window handle in window coordinates, where the
// modal window stops it as it would a real press.
void ProgramDriver::press(const Action& action) {
    const QPoint p = action.pixel;
    if (blocked()) {
        // As a user makes it: the pointer goes there, then the button goes down.
        editor_->moveToPixel(p);
        clickBlockedEditor(surface().mapTo(&editor(), p), action.button, action.modifiers);
        return;
    }
    // Outside the surface lie the menu bar or no window of the editor: nothing is pressed.
    editor_->pressAtPixel(p, action.button, action.modifiers);
}

// The pointer still moves when the point lies outside the surface; only the double click is left
// out.
void ProgramDriver::doubleClick(QPoint surfacePixel) {
    // Through the window system, which finds the widget under the point and tells a double
    // click from two clicks; the pointer is already there, so no movement comes with it.
    editor_->moveToPixel(surfacePixel);
    if (!surface().rect().contains(surfacePixel))
        return;
    QTest::mouseDClick(editor().windowHandle(), Qt::LeftButton, {},
                       surface().mapTo(&editor(), surfacePixel));
}

// Points outside the editor's rectangle and the origin (0, 0) send nothing.
void ProgramDriver::clickBlockedEditor(QPoint windowPoint, Qt::MouseButton button,
                                       Qt::KeyboardModifiers modifiers) {
    if (!editor().rect().contains(windowPoint) || windowPoint.isNull())
        return;
    QTest::mouseClick(editor().windowHandle(), button, modifiers, windowPoint);
}

// Sent to the window handle, so the key passes the window system's modal check and does not reach
// a widget directly.
void ProgramDriver::keyToBlockedEditor(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                       const QString& text) {
    QTest::sendKeyEvent(QTest::Click, editor().windowHandle(), key, text, modifiers);
}

// Waits for activation only when processing events once was not enough; on failure it adds a note
// and returns.
void ProgramDriver::activate(QWidget& window) {
    if (window.isActiveWindow())
        return;
    window.activateWindow();
    QCoreApplication::processEvents();
    if (!window.isActiveWindow() && !QTest::qWaitForWindowActive(&window))
        notes_ << QStringLiteral("%1 did not become active").arg(window.objectName());
}

// Example: "a\r\nb" gives three events, a, Return and b. A lone high surrogate at the end is sent
// as a key of its own.
void ProgramDriver::typeInto(QWidget& widget, const QString& text) {
    // One key press per character; a character outside the basic plane is one key too.
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            QTest::keyClick(&widget, Qt::Key_Return);
            i += 2;
            continue;
        }
        const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, text.mid(i, units),
                            Qt::NoModifier);
        i += units;
    }
}

// While blocked, the same key steps as editText go to the window handle, but Type sends each
// UTF-16 unit as its own event and does not join CR LF.
void ProgramDriver::editEditorBox(const Action& action) {
    using K = Action::Kind;
    if (blocked()) {
        const bool selectFirst = action.kind == K::SelectAll || action.kind == K::Erase ||
                                 action.mode == EditMode::Replace;
        if (action.kind == K::Compose)
            return; // an input method talks to the focused window only
        keyToBlockedEditor(selectFirst ? Qt::Key_A : Qt::Key_End,
                           selectFirst ? Qt::ControlModifier : Qt::NoModifier);
        if (action.kind == K::Type) {
            for (const QChar c : action.text)
                keyToBlockedEditor(Qt::Key_unknown, Qt::NoModifier, QString(c));
        } else if (action.kind == K::Paste) {
            keyToBlockedEditor(Qt::Key_V, Qt::ControlModifier);
        } else if (action.kind == K::Erase) {
            keyToBlockedEditor(Qt::Key_Delete, Qt::NoModifier);
        }
        return;
    }
    editText(lineEdit(action.box), action, Qt::Key_End);
}

// Skipped while a modal window blocks input.
void ProgramDriver::editCollection(const Action& action) {
    QPlainTextEdit* box = collectionBox();
    if (!box || blocked())
        return;
    editText(*box, action, Qt::ControlModifier | Qt::Key_End);
}

// SelectAll, Erase and Replace mode select everything first; otherwise the caret goes to the end,
// End in a line edit and Ctrl+End in the collection box.
void ProgramDriver::editText(QWidget& box, const Action& action, QKeyCombination toEnd) {
    using K = Action::Kind;
    activate(*box.window());
    box.setFocus(Qt::MouseFocusReason);
    if (action.kind == K::SelectAll || action.kind == K::Erase || action.mode == EditMode::Replace)
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    else
        QTest::keyClick(&box, toEnd.key(), toEnd.keyboardModifiers());
    switch (action.kind) {
    case K::Type:
        typeInto(box, action.text);
        break;
    case K::Compose: {
        QInputMethodEvent commit;
        commit.setCommitString(action.text);
        QApplication::sendEvent(&box, &commit);
        break;
    }
    case K::Paste:
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        break;
    case K::Erase:
        QTest::keyClick(&box, Qt::Key_Delete);
        break;
    default:
        break;
    }
}

// While blocked, only Ende, Kopieren and Info have a title to click; the pointer is moved there
// and events processed before the click, as with a real pointer.
void ProgramDriver::menu(MenuEntry entry) {
    if (blocked()) {
        // A click on the entry's title in the menu bar, as the window system delivers it.
        QAction* title = nullptr;
        switch (entry) {
        case MenuEntry::Ende:
            title = requireChild<QMenu>(editor(), QStringLiteral("men_Datei")).menuAction();
            break;
        case MenuEntry::Kopieren:
            title = requireChild<QMenu>(editor(), QStringLiteral("men_bearbeiten")).menuAction();
            break;
        case MenuEntry::Info:
            title = &requireChild<QAction>(editor(), QStringLiteral("men_info"));
            break;
        default:
            return; // the model takes no other entry past the info window
        }
        QMenuBar* bar = editor().menuBar();
        const QPoint titleCentre = bar->actionGeometry(title).center();
        QCursor::setPos(bar->mapToGlobal(titleCentre));
        QCoreApplication::processEvents();
        clickBlockedEditor(bar->mapTo(&editor(), titleCentre), Qt::LeftButton, Qt::NoModifier);
        return;
    }
    // A greyed entry takes no click.
    if (!requireChild<QAction>(editor(), menuActionName(entry)).isEnabled())
        return;
    editor_->trigger(menuActionName(entry));
    // The window system gives the new modal window the focus.
    if (entry == MenuEntry::Info) {
        if (QWidget* info = infoWindow())
            activate(*info);
    }
}

// Ende is sent as Ctrl+X and every other entry as Ctrl+C.
void ProgramDriver::shortcut(const Action& action) {
    const Qt::Key key = action.entry == MenuEntry::Ende ? Qt::Key_X : Qt::Key_C;
    if (blocked()) {
        keyToBlockedEditor(key, Qt::ControlModifier);
        return;
    }
    activate(editor());
    QWidget& focus = requireChild<QWidget>(editor(), action.focus);
    focus.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&focus, key, Qt::ControlModifier);
}

// Each window is placed only once, compared by pointer with the one placed last, at 24 pixels
// right of the editor's frame and at the top of the screen.
void ProgramDriver::placeNewCollectionWindow() {
    // The system places a new window at the top left, over the editor; the user drags it
    // aside so that the pointer can reach the editor again.
    QWidget* window = EditorDriver::collectionWindow();
    if (!window || window == placedCollection_)
        return;
    placedCollection_ = window;
    window->move(editor().frameGeometry().right() + 24, 0);
    QCoreApplication::processEvents();
}

void ProgramDriver::placeNewOverview() {
    QWidget* window = overview();
    if (!window || window == placedOverview_)
        return;
    placedOverview_ = window;
    window->move(overviewPlace);
    QCoreApplication::processEvents();
}

// programEnds comes from the caller; the program itself cannot report how often it ended.
ObservedState ProgramDriver::observed(int programEnds) const {
    ObservedState s;
    for (int i = 0; i < 16; ++i) {
        s.lit[static_cast<size_t>(i)] = editor().document().isLit(i);
        // At most one segment is highlighted, the one whose index equals activeSegment.
        s.highlighted[static_cast<size_t>(i)] = editor().activeSegment() == i;
    }
    s.activeSegment = editor().activeSegment();
    s.characterName = lineEdit(TextBox::Zeichen).text();
    s.code = lineEdit(TextBox::Code).text();
    QStringList checked;
    for (const char* name : {"Option_mit_Code", "Option_dez", "Option_hex"}) {
        if (requireChild<QRadioButton>(editor(), QLatin1String(name)).isChecked())
            checked << QLatin1String(name);
    }
    // A "+" join shows two checked options as a single text instead of hiding one of them.
    s.option = checked.join(u'+');
    s.editorOpen = editorOpen();
    s.collectionWindows = visibleTopLevels(QStringLiteral("Form2"));
    if (const glyphor::CollectionWindow* collection = EditorDriver::collectionWindow())
        s.collectionText = collection->text();
    s.infoWindows = visibleTopLevels(QStringLiteral("Info_Dialog"));
    s.clipboard = glyphor::test::clipboardText();
    s.programEnds = programEnds;
    QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(&editor_->figure());
    for (int i = 0; i < 16; ++i) {
        const QAccessibleInterface* segment = figure ? figure->child(i) : nullptr;
        s.accessibleChecked[static_cast<size_t>(i)] = segment && segment->state().checked;
    }
    s.replaceLineEnabled =
        requireChild<QAction>(editor(), QStringLiteral("men_bearbeiten_zeile_ersetzen"))
            .isEnabled();
    QString goOnCaption =
        requireChild<QAction>(editor(), QStringLiteral("men_bearbeiten_sammeln_und_weiter")).text();
    // Mnemonic ampersands are removed so the caption compares with the model's plain text.
    s.goOnCaption = goOnCaption.remove(u'&');
    s.rewriteEnabled =
        requireChild<QAction>(editor(), QStringLiteral("men_bearbeiten_umschreiben")).isEnabled();
    s.cTableEnabled =
        requireChild<QAction>(editor(), QStringLiteral("men_bearbeiten_c_tabelle")).isEnabled();
    s.overviewWindows = visibleTopLevels(QStringLiteral("Zeichensatz"));
    observeOverview(s);
    return s;
}

// What assistive technology finds: each glyph's description, and the selected glyph, which is
// the one with the keyboard focus.
void ProgramDriver::observeOverview(ObservedState& s) const {
    const QWidget* window = overview();
    if (!window)
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&glyphGrid(*window));
    s.focusedGlyph = -1;
    for (int i = 0; i < list->childCount(); ++i) {
        const QAccessibleInterface* glyph = list->child(i);
        s.glyphs << QStringList{glyph->text(QAccessible::Description)};
        if (glyph->state().selected)
            s.focusedGlyph = i;
    }
}

} // namespace reliability
