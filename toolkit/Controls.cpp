#include "toolkit/Controls.h"

#include "toolkit/CachedFrameLineEdit.h"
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

template <typename Control> Control* place(QWidget& parent, const QString& name, TwipsRect rect) {
    auto* control = new Control(&parent);
    control->setObjectName(name);
    control->setGeometry(twipsRect(rect.left, rect.top, rect.width, rect.height));
    return control;
}

} // namespace

QToolButton* makePictureButton(QWidget& parent, const QString& name, TwipsRect rect,
                               const QIcon& picture, const QString& toolTip) {
    auto* button = place<QToolButton>(parent, name, rect);
    button->setIcon(picture);
    button->setIconSize(QSize(32, 32));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip.isEmpty() ? name : toolTip);
    return button;
}

namespace {

QLineEdit& setUpTextBox(QLineEdit& box, const QString& name, const QFont& font) {
    box.setFont(font);
    // Qt cuts a line edit's text at 32767 characters unless told otherwise; a text box here
    // must never lose a character.
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setAccessibleName(name);
    return box;
}

} // namespace

QLineEdit* makeTextBox(QWidget& parent, const QString& name, TwipsRect rect, const QFont& font) {
    return &setUpTextBox(*place<QLineEdit>(parent, name, rect), name, font);
}

QLineEdit* makePlainGroundTextBox(QWidget& parent, const QString& name, TwipsRect rect,
                                  const QFont& font) {
    // Without shaping where its script does not need it (Qt still shapes the scripts that do),
    // a new text costs a fraction of its layout and painting; for the code line, Latin text in
    // a fixed-pitch font, the glyphs and their places come out the same.
    QFont unshaped = font;
    unshaped.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return &setUpTextBox(*place<CachedFrameLineEdit>(parent, name, rect), name, unshaped);
}

QRadioButton* makeOptionButton(QWidget& parent, const QString& name, TwipsRect rect,
                               const QString& caption) {
    auto* option = place<QRadioButton>(parent, name, rect);
    option->setText(caption);
    return option;
}

QGroupBox* makeGroupBox(QWidget& parent, const QString& name, TwipsRect rect) {
    auto* frame = place<QGroupBox>(parent, name, rect);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

QLabel* makeImage(QWidget& parent, const QString& name, TwipsRect rect, const QIcon& picture) {
    auto* image = place<QLabel>(parent, name, rect);
    // Through QIcon, so that the larger picture is taken on a screen with twice the pixel density.
    image->setPixmap(picture.pixmap(image->size(), image->devicePixelRatioF()));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

} // namespace glyphor
