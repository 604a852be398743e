/*
 * Builds each control the same way: it is created as a child of the parent, which owns it, then
 * named and placed at its twips rectangle converted to pixels. Only after that are the properties
 * of its own kind set.
 */
#include "toolkit/Controls.h"

#include "toolkit/Twips.h"

#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <limits>

namespace glyphor {

namespace {

void place(QWidget& control, const QString& name, TwipsRect rect) {
    control.setObjectName(name);
    // toPixelRect rounds both edges, so left 150 and width 1500 twips become x 10 and width 100
    // pixels.
    control.setGeometry(toPixelRect(rect));
}

template <typename Control> Control* place(QWidget& parent, const QString& name, TwipsRect rect) {
    auto* control = new Control(&parent);
    place(*control, name, rect);
    return control;
}

} // namespace

QToolButton* makePictureButton(QWidget& parent, const QString& name, TwipsRect rect,
                               const QIcon& picture, const QString& toolTip) {
    auto* button = place<QToolButton>(parent, name, rect);
    button->setIcon(picture);
    button->setIconSize(QSize(32, 32));
    button->setToolTip(toolTip);
    // Screen readers fall back to the design name when the button has no tooltip to read.
    button->setAccessibleName(toolTip.isEmpty() ? name : toolTip);
    return button;
}

QLineEdit* makeTextBox(QWidget& parent, const QString& name, TwipsRect rect, const QFont& font) {
    auto* box = place<QLineEdit>(parent, name, rect);
    box->setFont(font);
    // Qt cuts a line edit's text at 32767 characters unless told otherwise; a text box here
    // must never lose a character.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setAccessibleName(name);
    return box;
}

QRadioButton* makeOptionButton(QWidget& parent, const QString& name, TwipsRect rect,
                               const QString& caption) {
    auto* option = place<QRadioButton>(parent, name, rect);
    option->setText(caption);
    return option;
}

QGroupBox* makeGroupBox(QWidget& parent, const QString& name, TwipsRect rect) {
    auto* frame = place<QGroupBox>(parent, name, rect);
    // Keeps the frame out of the tab order; it groups controls but takes no input.
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

QLabel* makeImage(QWidget& parent, const QString& name, TwipsRect rect, const QPixmap& picture) {
    auto* image = place<QLabel>(parent, name, rect);
    image->setPixmap(picture);
    // A label centres vertically by default; the picture is pinned to the top left instead.
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

} // namespace glyphor
