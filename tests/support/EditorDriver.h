#pragma once

#include "EditorWindow.h"
#include "CollectionWindow.h"
#include "SegmentPoints.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>


namespace glyphor::test {

inline const QString startCode = QStringLiteral("Case \"\": i2cOut 0 : i2cOut 0");

// Drives a real editor window as a user does: pointer moves to places on its client area or
// onto its controls, presses wherever the pointer is, typing into the text boxes. The pointer is
// parked outside every window before the window appears, so no test starts with a stale hover.
class EditorDriver {
public:
    EditorDriver() {
        moveOffWindow();
        form_.show();
        ready_ = QTest::qWaitForWindowExposed(&form_) && QTest::qWaitForWindowActive(&form_);
    }

    ~EditorDriver() {
        // A collection window has no owner; it must not outlive the test that opened it.
        if (QWidget* collection = collectionWindow())
            collection->close();
    }

    EditorDriver(const EditorDriver&) = delete;
    EditorDriver& operator=(const EditorDriver&) = delete;

    bool isReady() const { return ready_; }

    EditorWindow& form() { return form_; }
    QWidget& surface() { return *form_.centralWidget(); }

    template <typename Control> Control& control(const char* name) {
        auto* found = form_.findChild<Control*>(QString::fromLatin1(name));
        if (!found)
            qFatal("Form1 has no control %s of the expected kind", name);
        return *found;
    }

    // The figure's keyboard stop, lying over the figure.
    QWidget& figure() { return control<QWidget>("Figur"); }
    QLineEdit& zeichen() { return control<QLineEdit>("Zeichen"); }
    QLineEdit& codeBox() { return control<QLineEdit>("Code"); }
    QString code() { return codeBox().text(); }

    // Pointer movement over the client area, to a position given in twips.
    void moveTo(TwipsPoint p) { QTest::mouseMove(&surface(), toPixels(p)); }

    // Pointer movement onto a control: to the given point, or to a point where a press acts
    // (an option's round indicator, otherwise the middle).
    void moveOnto(QWidget& control, QPoint local = {}) {
        QTest::mouseMove(&control, local.isNull() ? pressPoint(control) : local);
    }

    void moveOffWindow() {
        QCursor::setPos(offWindow);
        QCoreApplication::processEvents();
    }

    // The widget under the pointer, as Qt would deliver a press to it; null off the window.
    QWidget* widgetUnderPointer() {
        const QPoint inForm = form_.mapFromGlobal(QCursor::pos());
        if (!form_.rect().contains(inForm))
            return nullptr;
        QWidget* child = form_.childAt(inForm);
        return child ? child : &form_;
    }

    // A press and release where the pointer stands, delivered to the widget there.
    void pressHere(Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
        if (QWidget* target = widgetUnderPointer())
            QTest::mouseClick(target, button, keys, target->mapFromGlobal(QCursor::pos()));
    }

    // A press on the client area at a position the pointer has not moved to.
    void pressWithoutMoving(TwipsPoint p) {
        QTest::mouseClick(&surface(), Qt::LeftButton, {}, toPixels(p));
    }

    void toggle(TwipsPoint p) {
        moveTo(p);
        pressHere();
    }

    void toggleSegment(int index) { toggle(segmentMiddles[static_cast<size_t>(index)]); }

    // Moves onto the control and presses there, as a click with the mouse.
    void click(QWidget& control) {
        moveOnto(control);
        pressHere();
    }

    void click(const char* name) { click(control<QWidget>(name)); }

    // Clicks into a text box, selects its whole text and types over it.
    void typeInto(QLineEdit& box, const QString& text) {
        click(box);
        box.selectAll();
        if (text.isEmpty())
            QTest::keyClick(&box, Qt::Key_Delete);
        else
            QTest::keyClicks(&box, text);
    }

    // A key pressed and released on the keyboard: the window system hands it to the editor
    // window, where shortcuts and the focused control see it as they would a real key.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form_.windowHandle(), key, modifiers);
    }
    // A key that types a character, which it carries as the keyboard's text.
    void pressKey(char character) { QTest::keyClick(form_.windowHandle(), character); }

    QWidget* collectionWindow() { return form_.collectionWindow(); }

    static QPoint pressPoint(QWidget& control) {
        if (auto* option = qobject_cast<QRadioButton*>(&control)) {
            QStyleOptionButton style;
            style.initFrom(option);
            return option->style()
                ->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option)
                .center();
        }
        return control.rect().center();
    }

private:
    // Left of and above every screen: no window lies there.
    static constexpr QPoint offWindow{-100, -100};

    EditorWindow form_;
    bool ready_ = false;
};

} // namespace glyphor::test
