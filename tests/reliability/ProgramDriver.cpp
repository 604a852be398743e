#include "tests/reliability/ProgramDriver.h"

#include "tests/support/TestHelpers.h"
#include "toolkit/Twips.h"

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
#include <QWindow>

#include <cmath>

namespace reliability {

using glyphor::test::EditorDriver;
using glyphor::test::putOnClipboard;
using glyphor::test::requireChild;
using glyphor::test::visibleTopLevel;
using glyphor::test::visibleTopLevels;

ProgramDriver::ProgramDriver() {
    start();
}

void ProgramDriver::start() {
    editor_ = std::make_unique<EditorDriver>();
    if (!editor_->isReady())
        notes_ << QStringLiteral("Form1 was not exposed and active");
}

void ProgramDriver::startAgain() {
    editor_.reset();
    start();
}

QLineEdit& ProgramDriver::lineEdit(TextBox box) const {
    return editor_->control<QLineEdit>(boxName(box));
}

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
        if (action.kind == K::Paste) // copied in another program first
            putOnClipboard(action.text);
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
    }
    placeNewCollectionWindow();
}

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

void ProgramDriver::doubleClick(QPoint surfacePixel) {
    // Through the window system, which finds the widget under the point and tells a double
    // click from two clicks; the pointer is already there, so no movement comes with it.
    editor_->moveToPixel(surfacePixel);
    if (!surface().rect().contains(surfacePixel))
        return;
    QTest::mouseDClick(editor().windowHandle(), Qt::LeftButton, {},
                       surface().mapTo(&editor(), surfacePixel));
}

void ProgramDriver::clickBlockedEditor(QPoint windowPoint, Qt::MouseButton button,
                                       Qt::KeyboardModifiers modifiers) {
    if (!editor().rect().contains(windowPoint) || windowPoint.isNull())
        return;
    QTest::mouseClick(editor().windowHandle(), button, modifiers, windowPoint);
}

void ProgramDriver::keyToBlockedEditor(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                       const QString& text) {
    QTest::sendKeyEvent(QTest::Click, editor().windowHandle(), key, text, modifiers);
}

void ProgramDriver::activate(QWidget& window) {
    if (window.isActiveWindow())
        return;
    window.activateWindow();
    QCoreApplication::processEvents();
    if (!window.isActiveWindow() && !QTest::qWaitForWindowActive(&window))
        notes_ << QStringLiteral("%1 did not become active").arg(window.objectName());
}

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

void ProgramDriver::editCollection(const Action& action) {
    QPlainTextEdit* box = collectionBox();
    if (!box || blocked())
        return;
    editText(*box, action, Qt::ControlModifier | Qt::Key_End);
}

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
        }
        QMenuBar* bar = editor().menuBar();
        const QPoint titleCentre = bar->actionGeometry(title).center();
        QCursor::setPos(bar->mapToGlobal(titleCentre));
        QCoreApplication::processEvents();
        clickBlockedEditor(bar->mapTo(&editor(), titleCentre), Qt::LeftButton, Qt::NoModifier);
        return;
    }
    switch (entry) {
    case MenuEntry::Ende:
        editor_->trigger(QStringLiteral("men_datei_Ende"));
        break;
    case MenuEntry::Kopieren:
        editor_->trigger(QStringLiteral("men_bearbeiten_kopieren"));
        break;
    case MenuEntry::Info:
        editor_->trigger(QStringLiteral("men_info"));
        // The window system gives the new modal window the focus.
        if (QWidget* info = infoWindow())
            activate(*info);
        break;
    }
}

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

ObservedState ProgramDriver::observed(int programEnds) const {
    ObservedState s;
    for (int i = 0; i < 16; ++i) {
        s.lit[static_cast<size_t>(i)] = editor().document().isLit(i);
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
    s.option = checked.join(u'+');
    s.editorOpen = editorOpen();
    s.collectionWindows = visibleTopLevels(QStringLiteral("Form2"));
    if (const glyphor::CollectionWindow* collection = EditorDriver::collectionWindow())
        s.collectionText = collection->text();
    s.infoWindows = visibleTopLevels(QStringLiteral("Info_Dialog"));
    s.clipboard = glyphor::test::clipboardText();
    s.programEnds = programEnds;
    return s;
}

} // namespace reliability
