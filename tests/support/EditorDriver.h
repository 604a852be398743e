#pragma once

#include "collection/CollectionWindow.h"
#include "editor/EditorWindow.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/ToPixels.h"

// What the tests that drive the window use beside the driver itself.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPoint>
#include <QRadioButton>
#include <QString>
#include <QTest>

#include <memory>

namespace glyphor::test {

inline const QString startCode = QStringLiteral("Case \"\": i2cOut 0 : i2cOut 0");

// Drives a real editor window as a user does: pointer moves to places on its client area or
// onto its controls, presses wherever the pointer is, clicks on controls, typing into the text
// boxes, the menu entries. The pointer is parked outside every window before the window
// appears, so no test starts with a stale hover.
//
// The driver owns the run of the program it started: when it goes, every window of that run
// (the editor, the collection window, the info window) is destroyed without its close
// handling, so nothing of one test reaches the next.
class EditorDriver {
public:
    EditorDriver();
    ~EditorDriver();
    EditorDriver(const EditorDriver&) = delete;
    EditorDriver& operator=(const EditorDriver&) = delete;

    // Whether the window was exposed and became active, as it does for a user.
    bool isReady() const { return ready_; }

    EditorWindow& editor() const { return *editor_; }
    // The client area below the menu bar, on which the figure and the controls stand.
    QWidget& surface() const;

    template <typename Control> Control& control(const QString& name) const {
        return requireChild<Control>(editor(), name);
    }

    // The figure's keyboard stop, lying over the figure.
    QWidget& figure() const { return control<QWidget>(QStringLiteral("Figur")); }
    QLineEdit& nameBox() const;
    QLineEdit& codeBox() const;
    QString code() const;

    // Pointer movement over the client area, to a position given in twips.
    void moveTo(TwipsPoint p) { moveToPixel(toPixels(p)); }
    // Pointer movement to a pixel of the client area: the platform delivers the move to
    // whatever lies there, a control, the surface, another window or nothing.
    void moveToPixel(QPoint surfacePixel);
    // Pointer movement onto a control: to the given point, or to a point where a press acts
    // (an option's round indicator, otherwise the middle).
    void moveOnto(QWidget& control, QPoint local = {});
    static void moveOffWindow();

    // The widget under the pointer, as Qt would deliver a press to it; null off the window.
    QWidget* widgetUnderPointer() const;

    // A press and release where the pointer stands, delivered to the widget there.
    void pressHere(Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {});
    // A press and release at a pixel of the client area the pointer has not moved to,
    // delivered to the control there, if there is one, and never past it. Outside the client
    // area nothing of the editor is pressed.
    void pressAtPixel(QPoint surfacePixel, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers keys = {});
    void pressWithoutMoving(TwipsPoint p) { pressAtPixel(toPixels(p)); }

    void toggle(TwipsPoint p);
    void toggleSegment(int index) { toggle(segmentMiddles[static_cast<size_t>(index)]); }

    // Moves onto the control and presses there, as a click with the mouse.
    void click(QWidget& control);
    void click(const QString& controlName);
    // The routes by which a user chooses an option: the mouse, the keyboard (Space on the
    // focused option), a screen reader's or voice control's Toggle action, and a program.
    enum class Route { Click, Key, AccessibleToggle, Program };
    void choose(const QString& optionName, Route route);
    // The same by a route other than the mouse, on any option.
    static void chooseWithoutMouse(QRadioButton& option, Route route);

    // A press and release where a press on the control acts, without moving the pointer
    // there first and without running the event loop: for tests to which the pointer's
    // position does not matter.
    void pressOn(const QString& controlName);
    // A press on the button that appends the code line to the collection window.
    void collect() { pressOn(QStringLiteral("Command_Zwischenablage")); }

    // Clicks into a text box, selects its whole text and types over it.
    void typeInto(QLineEdit& box, const QString& text);

    // A key pressed and released on the keyboard: the window system hands it to the editor
    // window, where shortcuts and the focused control see it as they would a real key.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(editor_->windowHandle(), key, modifiers);
    }
    // A key that types a character, which it carries as the keyboard's text.
    void pressKey(char character) { QTest::keyClick(editor_->windowHandle(), character); }

    // Triggers the menu action of the editor with this object name.
    void trigger(const QString& actionName) const;

    // The collection window on the screen, or null.
    static CollectionWindow* collectionWindow();

    // Where a press on the control acts.
    static QPoint pressPoint(QWidget& control);

private:
    std::unique_ptr<EditorWindow> editor_;
    bool ready_ = false;
};

} // namespace glyphor::test
