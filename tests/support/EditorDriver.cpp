/*
 * Drives one shown EditorWindow for a test the way a user would, and tears down every window of
 * that run afterwards. The constructor parks the pointer off screen, creates and shows the editor,
 * and records whether it was exposed and activated. The pointer methods move the real cursor, so
 * pressHere, click and toggle act on whatever moveToPixel or moveOnto left under it. pressAtPixel
 * and pressOn click directly without moving the pointer. The destructor deletes the lingering
 * top-level windows by object name before the editor, then flushes queued deletions.
 */
#include "tests/support/EditorDriver.h"

#include <QAccessible>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace glyphor::test {

namespace {

// Left of and above every screen: no window lies there.
constexpr QPoint offWindow{-100, -100};

} // namespace

EditorDriver::EditorDriver() {
    // The pointer is parked before the window exists, so the new window never sees a hover left by
    // an earlier test.
    moveOffWindow();
    editor_ = std::make_unique<EditorWindow>();
    editor_->show();
    // The && short-circuits, so an unexposed window is not also waited on for activation; the
    // result is only recorded for isReady and never aborts here.
    ready_ =
        QTest::qWaitForWindowExposed(editor_.get()) && QTest::qWaitForWindowActive(editor_.get());
}

EditorDriver::~EditorDriver() {
    // Deleted, not closed: a close would run the collection window's close handling. The
    // collection window has no owner; the info window goes before the editor that owns it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QString name = window->objectName();
        if (name == QLatin1String("Form2") || name == QLatin1String("Info_Dialog"))
            delete window;
    }
    editor_.reset();
    // Deletions queued by windows closed during the test run now, so they cannot land in the next
    // test.
    processDeferredDeletes();
}

QWidget& EditorDriver::surface() const {
    return *editor_->centralWidget();
}

QLineEdit& EditorDriver::nameBox() const {
    return control<QLineEdit>(QStringLiteral("Zeichen"));
}

QLineEdit& EditorDriver::codeBox() const {
    return control<QLineEdit>(QStringLiteral("Code"));
}

QString EditorDriver::code() const {
    return codeBox().text();
}

void EditorDriver::moveToPixel(QPoint surfacePixel) {
    // As QTest::mouseMove does, which however takes the point 0, 0 for the widget's middle.
    QCursor::setPos(surface().mapToGlobal(surfacePixel));
    // Processing events lets Qt deliver the move that the cursor change causes before the caller
    // inspects the window.
    QCoreApplication::processEvents();
}

void EditorDriver::moveOnto(QWidget& control, QPoint local) {
    // The default {} is a null point and stands for no point given, so passing 0, 0 explicitly
    // also lands on pressPoint.
    QTest::mouseMove(&control, local.isNull() ? pressPoint(control) : local);
}

void EditorDriver::moveOffWindow() {
    QCursor::setPos(offWindow);
    QCoreApplication::processEvents();
}

QWidget* EditorDriver::widgetUnderPointer() const {
    const QPoint inForm = editor_->mapFromGlobal(QCursor::pos());
    // A pointer outside the editor gives null even when another window lies there; for example, a
    // global point that maps to -5, 10 in the editor returns nullptr.
    if (!editor_->rect().contains(inForm))
        return nullptr;
    QWidget* child = editor_->childAt(inForm);
    return child ? child : editor_.get();
}

void EditorDriver::pressHere(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    if (QWidget* target = widgetUnderPointer())
        QTest::mouseClick(target, button, keys, target->mapFromGlobal(QCursor::pos()));
}

void EditorDriver::pressAtPixel(QPoint surfacePixel, Qt::MouseButton button,
                                Qt::KeyboardModifiers keys) {
    QWidget& area = surface();
    // For example, pixel -1, 0, or x equal to the surface's width, returns without any click.
    if (!area.rect().contains(surfacePixel))
        return;
    // childAt finds the deepest child at the pixel, so a control on the surface takes the press
    // instead of the surface behind it.
    QWidget* target = area.childAt(surfacePixel);
    if (!target)
        target = &area;
    QTest::mouseClick(target, button, keys, target->mapFrom(&area, surfacePixel));
}

void EditorDriver::toggle(TwipsPoint p) {
    moveTo(p);
    pressHere();
}

void EditorDriver::click(QWidget& control) {
    moveOnto(control);
    pressHere();
}

void EditorDriver::click(const QString& controlName) {
    click(control<QWidget>(controlName));
}

void EditorDriver::choose(const QString& optionName, Route route) {
    auto& option = control<QRadioButton>(optionName);
    if (route == Route::Click)
        click(option);
    else
        chooseWithoutMouse(option, route);
}

void EditorDriver::chooseWithoutMouse(QRadioButton& option, Route route) {
    switch (route) {
    case Route::Click:
        // qFatal ends the run, so this case needs no break.
        qFatal("a click is the mouse's");
    case Route::Key:
        option.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&option, Qt::Key_Space);
        break;
    case Route::AccessibleToggle: {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&option);
        QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
        // A missing interface, or one without a Toggle action, ends the run rather than letting
        // the test pass without choosing.
        if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::toggleAction()))
            qFatal("the option offers assistive technology no Toggle");
        actions->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    case Route::Program:
        // This sets the state directly, with no input event and no focus change.
        option.setChecked(true);
        break;
    }
}

void EditorDriver::pressOn(const QString& controlName) {
    QWidget& target = control<QWidget>(controlName);
    // Unlike click, the pointer is not moved and no events are processed first.
    QTest::mouseClick(&target, Qt::LeftButton, {}, pressPoint(target));
}

void EditorDriver::typeInto(QLineEdit& box, const QString& text) {
    click(box);
    box.selectAll();
    // keyClicks with an empty string sends no key, so Delete is what clears the selected text.
    if (text.isEmpty())
        QTest::keyClick(&box, Qt::Key_Delete);
    else
        QTest::keyClicks(&box, text);
}

void EditorDriver::trigger(const QString& actionName) const {
    requireChild<QAction>(editor(), actionName).trigger();
}

CollectionWindow* EditorDriver::collectionWindow() {
    return qobject_cast<CollectionWindow*>(visibleTopLevel(QStringLiteral("Form2")));
}

QPoint EditorDriver::pressPoint(QWidget& control) {
    if (auto* option = qobject_cast<QRadioButton*>(&control)) {
        QStyleOptionButton style;
        // The style option is initialised from the button so that the indicator rect matches the
        // button's own style and state.
        style.initFrom(option);
        return option->style()
            ->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option)
            .center();
    }
    return control.rect().center();
}

} // namespace glyphor::test
