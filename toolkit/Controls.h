#pragma once

#include "model/TwipsGeometry.h"

#include <QString>

class QGroupBox;
class QIcon;
class QLabel;
class QLineEdit;
class QPixmap;
class QRadioButton;
class QToolButton;
class QWidget;
class QFont;

namespace glyphor {

// Factories for the controls of a window, placed at their rectangles in twips. Each control is
// a child of the given parent, which owns it, and carries its design name as object name.

// A button showing a 32 x 32 picture, centred, with an optional tooltip.
QToolButton* makePictureButton(QWidget& parent, const QString& name, TwipsRect rect,
                               const QIcon& picture, const QString& toolTip = {});

// A single-line text box that takes text of any length.
QLineEdit* makeTextBox(QWidget& parent, const QString& name, TwipsRect rect, const QFont& font);

// Option buttons sharing a parent form one group: selecting one clears the others.
QRadioButton* makeOptionButton(QWidget& parent, const QString& name, TwipsRect rect,
                               const QString& caption);

// A frame without caption.
QGroupBox* makeGroupBox(QWidget& parent, const QString& name, TwipsRect rect);

// A picture at the top left of its rectangle.
QLabel* makeImage(QWidget& parent, const QString& name, TwipsRect rect, const QPixmap& picture);

} // namespace glyphor
