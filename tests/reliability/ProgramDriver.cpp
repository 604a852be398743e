#include "ProgramDriver.h"

#include "EditorWindow.h"
#include "CollectionWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QInputMethodEvent>
#include <QLineEdit>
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

namespace {

constexpr double twipsPerPixel = 15.0;

QWidget* visibleTopLevel(const QString& objectName) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == objectName && window->isVisible())
            return window;
    }
    return nullptr;
}

int visibleTopLevels(const QString& objectName) {
    int count = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == objectName && window->isVisible())
            ++count;
    }
    return count;
}

template <typename T> T& child(const QWidget& parent, const QString& name) {
    T* found = parent.findChild<T*>(name);
    if (!found)
        qFatal("%s has no child %s", qPrintable(parent.objectName()), qPrintable(name));
    return *found;
}

void runDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

ProgramDriver::ProgramDriver() {
    start();
}

ProgramDriver::~ProgramDriver() {
    destroyWindows();
}

void ProgramDriver::parkPointer() {
    QCursor::setPos(QPoint(-200, -200));
    QCoreApplication::processEvents();
}

void ProgramDriver::start() {
    // The pointer rests outside the window when it appears, so no movement reaches it first.
    parkPointer();
    form1_ = std::make_unique<glyphor::EditorWindow>();
    form1_->show();
    QCoreApplication::processEvents();
    if (!form1_->windowHandle()->isExposed() && !QTest::qWaitForWindowExposed(form1_.get()))
        notes_ << QStringLiteral("Form1 was not exposed");
}

void ProgramDriver::destroyWindows() {
    // Deleted, not closed: a close would run the collection window's close handling.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Form2"))
            delete window;
    }
    form1_.reset(); // with it the info window, which it owns
    runDeferredDeletes();
}

void ProgramDriver::startAgain() {
    destroyWindows();
    start();
}

QWidget& ProgramDriver::surface() const {
    return *form1_->centralWidget();
}

QLineEdit& ProgramDriver::lineEdit(TextBox box) const {
    return child<QLineEdit>(*form1_, boxName(box));
}

QWidget* ProgramDriver::collectionWindow() const {
    return visibleTopLevel(QStringLiteral("Form2"));
}

QPlainTextEdit* ProgramDriver::collectionBox() const {
    QWidget* window = collectionWindow();
    return window ? &child<QPlainTextEdit>(*window, QStringLiteral("Zwischenablage")) : nullptr;
}

QWidget* ProgramDriver::infoWindow() const {
    return visibleTopLevel(QStringLiteral("Info_Dialog"));
}

bool ProgramDriver::editorOpen() const {
    return form1_->isVisible();
}

bool ProgramDriver::blocked() const {
    return QApplication::activeModalWidget() != nullptr;
}

void ProgramDriver::apply(const Action& action) {
    using K = Action::Kind;
    switch (action.kind) {
    case K::MovePointer:
        if (editorOpen())
            movePointer(action.pixel);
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
            QGuiApplication::clipboard()->setText(action.text);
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
            form1_->close();
        break;
    case K::CloseCollection:
        if (QWidget* window = collectionWindow(); window && !blocked())
            window->close();
        break;
    case K::ConfirmInfo:
        if (QWidget* info = infoWindow())
            QTest::mouseClick(&child<QPushButton>(*info, QStringLiteral("OKButton")),
                              Qt::LeftButton);
        break;
    case K::CloseInfo:
        if (QWidget* info = infoWindow())
            info->close();
        break;
    }
    placeNewCollectionWindow();
}

void ProgramDriver::movePointer(QPoint surfacePixel) {
    // As QTest::mouseMove does: the platform delivers the move to whatever lies under the
    // pointer, a control, the surface, another window or nothing.
    QCursor::setPos(surface().mapToGlobal(surfacePixel));
    QCoreApplication::processEvents();
}

void ProgramDriver::moveExact(QPointF twips) {
    // The pointer goes to the whole pixel first, as the platform knows only those; the
    // fractional position then reaches the surface as an event of its own. These positions lie
    // over the figure, where no control is.
    const QPointF local(twips.x() / twipsPerPixel, twips.y() / twipsPerPixel);
    movePointer(QPoint(int(std::floor(local.x())), int(std::floor(local.y()))));
    QMouseEvent move(QEvent::MouseMove, local, surface().mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&surface(), &move);
}

void ProgramDriver::press(const Action& action) {
    const QPoint p = action.pixel;
    if (blocked()) {
        // As a user makes it: the pointer goes there, then the button goes down.
        movePointer(p);
        clickBlockedEditor(surface().mapTo(form1_.get(), p), action.button, action.modifiers);
        return;
    }
    if (!surface().rect().contains(p))
        return; // outside the surface: the menu bar or no window of the editor
    // The press goes to the control at that point, if there is one; never past it.
    QWidget* target = surface().childAt(p);
    if (!target)
        target = &surface();
    QTest::mouseClick(target, action.button, action.modifiers, target->mapFrom(&surface(), p));
}

void ProgramDriver::doubleClick(QPoint surfacePixel) {
    // Through the window system, which finds the widget under the point and tells a double
    // click from two clicks; the pointer is already there, so no movement comes with it.
    movePointer(surfacePixel);
    if (!surface().rect().contains(surfacePixel))
        return;
    QTest::mouseDClick(form1_->windowHandle(), Qt::LeftButton, {},
                       surface().mapTo(form1_.get(), surfacePixel));
}

void ProgramDriver::clickBlockedEditor(QPoint windowPoint, Qt::MouseButton button,
                                       Qt::KeyboardModifiers modifiers) {
    if (!form1_->rect().contains(windowPoint) || windowPoint.isNull())
        return;
    QTest::mouseClick(form1_->windowHandle(), button, modifiers, windowPoint);
}

void ProgramDriver::keyToBlockedEditor(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                       const QString& text) {
    QTest::sendKeyEvent(QTest::Click, form1_->windowHandle(), key, text, modifiers);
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
    const bool selectFirst =
        action.kind == K::SelectAll || action.kind == K::Erase || action.mode == EditMode::Replace;
    if (blocked()) {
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
    activate(*form1_);
    QLineEdit& box = lineEdit(action.box);
    box.setFocus(Qt::MouseFocusReason);
    if (selectFirst)
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    else
        QTest::keyClick(&box, Qt::Key_End);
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

void ProgramDriver::editCollection(const Action& action) {
    using K = Action::Kind;
    QPlainTextEdit* box = collectionBox();
    if (!box || blocked())
        return;
    activate(*box->window());
    box->setFocus(Qt::MouseFocusReason);
    if (action.kind == K::SelectAll || action.kind == K::Erase || action.mode == EditMode::Replace)
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    else
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    switch (action.kind) {
    case K::Type:
        typeInto(*box, action.text);
        break;
    case K::Compose: {
        QInputMethodEvent commit;
        commit.setCommitString(action.text);
        QApplication::sendEvent(box, &commit);
        break;
    }
    case K::Paste:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case K::Erase:
        QTest::keyClick(box, Qt::Key_Delete);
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
            title = child<QMenu>(*form1_, QStringLiteral("men_Datei")).menuAction();
            break;
        case MenuEntry::Kopieren:
            title = child<QMenu>(*form1_, QStringLiteral("men_bearbeiten")).menuAction();
            break;
        case MenuEntry::Info:
            title = &child<QAction>(*form1_, QStringLiteral("men_info"));
            break;
        }
        QMenuBar* bar = form1_->menuBar();
        const QPoint entry = bar->actionGeometry(title).center();
        QCursor::setPos(bar->mapToGlobal(entry));
        QCoreApplication::processEvents();
        clickBlockedEditor(bar->mapTo(form1_.get(), entry), Qt::LeftButton, Qt::NoModifier);
        return;
    }
    switch (entry) {
    case MenuEntry::Ende:
        child<QAction>(*form1_, QStringLiteral("men_datei_Ende")).trigger();
        break;
    case MenuEntry::Kopieren:
        child<QAction>(*form1_, QStringLiteral("men_bearbeiten_kopieren")).trigger();
        break;
    case MenuEntry::Info:
        child<QAction>(*form1_, QStringLiteral("men_info")).trigger();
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
    activate(*form1_);
    QWidget& focus = child<QWidget>(*form1_, action.focus);
    focus.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&focus, key, Qt::ControlModifier);
}

void ProgramDriver::placeNewCollectionWindow() {
    // The system places a new window at the top left, over the editor; the user drags it
    // aside so that the pointer can reach the editor again.
    QWidget* window = collectionWindow();
    if (!window || window == placedCollection_)
        return;
    placedCollection_ = window;
    window->move(form1_->frameGeometry().right() + 24, 0);
    QCoreApplication::processEvents();
}

ObservedState ProgramDriver::observed(int programEnds) const {
    ObservedState s;
    for (int i = 0; i < 16; ++i) {
        s.colours[static_cast<size_t>(i)] = form1_->segments()[i].borderColor;
        s.drawModes[static_cast<size_t>(i)] = form1_->segments()[i].drawMode;
    }
    s.activeSegment = form1_->activeSegment();
    s.zeichen = lineEdit(TextBox::Zeichen).text();
    s.code = lineEdit(TextBox::Code).text();
    QStringList checked;
    for (const char* name : {"Option_mit_Code", "Option_dez", "Option_hex"}) {
        if (child<QRadioButton>(*form1_, QLatin1String(name)).isChecked())
            checked << QLatin1String(name);
    }
    s.option = checked.join(u'+');
    s.editorOpen = editorOpen();
    s.collectionWindows = visibleTopLevels(QStringLiteral("Form2"));
    if (auto* collection = dynamic_cast<glyphor::CollectionWindow*>(collectionWindow()))
        s.collectionText = collection->text();
    s.infoWindows = visibleTopLevels(QStringLiteral("Info_Dialog"));
    s.clipboard = QGuiApplication::clipboard()->text();
    s.programEnds = programEnds;
    return s;
}

} // namespace reliability
