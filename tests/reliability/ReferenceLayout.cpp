/*
 * Builds the editor's control list from the tests' facts and answers, for a whole surface pixel,
 * which control or bare surface lies under it. Control edges in twips rarely fall on whole pixels,
 * so every test is three-valued: Yes, No or Unsure when rounding either way could change the
 * answer. Option clicks use the style's click area, offset from the option's origin. Points for
 * the random sequences are picked only from pixels that are surely inside.
 */
#include "tests/reliability/ReferenceLayout.h"

#include <QSize>

#include <cmath>
#include <stdexcept>

namespace reliability {

namespace {

using Hit = ReferenceLayout::Hit;

// Whether the pixel [p, p + 1) lies inside the interval [from, to) given in (possibly
// fractional) pixels, when each bound may be rounded either way to a whole pixel.
Hit pixelIn(int p, double from, double to) {
    // Example: from 2.4, to 5.6 gives sure pixels 3 and 4, while pixels 2 and 5 are Unsure; pixel
    // 1 (ends at 2) and pixel 6 (starts at 6) are No.
    const double lowSure = std::ceil(from);
    const double lowMaybe = std::floor(from);
    const double highSure = std::floor(to);
    const double highMaybe = std::ceil(to);
    if (p >= lowSure && p + 1 <= highSure)
        return Hit::Yes;
    if (p + 1 <= lowMaybe || p >= highMaybe)
        return Hit::No;
    return Hit::Unsure;
}

// A three-valued AND: one No decides, otherwise one Unsure leaves the whole unsure.
Hit both(Hit a, Hit b) {
    if (a == Hit::No || b == Hit::No)
        return Hit::No;
    if (a == Hit::Unsure || b == Hit::Unsure)
        return Hit::Unsure;
    return Hit::Yes;
}

// Fractional pixels; for example, 100 twips is about 6.67 pixels.
double px(int twips) {
    return twips / static_cast<double>(ReferenceLayout::twipsPerPixel);
}

} // namespace

// Controls keep the order of the facts, and control() returns the first one with a matching name.
ReferenceLayout::ReferenceLayout(const std::array<OptionMetrics, 3>& metrics) : metrics_(metrics) {
    for (const glyphor::test::ControlFacts& c : glyphor::test::editorControls) {
        controls_.push_back({QString::fromUtf8(c.name), c.kind, c.twips.left, c.twips.top,
                             c.twips.width, c.twips.height});
    }
}

// Integer division drops a partial pixel at the right and bottom edges.
QSize ReferenceLayout::surfacePixels() {
    return {surfaceWidthTwips / twipsPerPixel, surfaceHeightTwips / twipsPerPixel};
}

const ReferenceLayout::Control& ReferenceLayout::control(const QString& name) const {
    for (const Control& c : controls_) {
        if (c.name == name)
            return c;
    }
    throw std::invalid_argument("no control " + name.toStdString());
}

// Hex, and any value outside the three listed, reaches "Option_hex".
const ReferenceLayout::Control& ReferenceLayout::option(Format format) const {
    switch (format) {
    case Format::WithCode:
        return control(QStringLiteral("Option_mit_Code"));
    case Format::Decimal:
        return control(QStringLiteral("Option_dez"));
    case Format::Hex:
        break;
    }
    return control(QStringLiteral("Option_hex"));
}

Hit ReferenceLayout::contains(const Control& c, QPoint p) const {
    return both(pixelIn(p.x(), px(c.left), px(c.left + c.width)),
                pixelIn(p.y(), px(c.top), px(c.top + c.height)));
}

// An unsure surface edge, or an unsure edge of any control, makes the whole place Unsure, even
// when another control surely holds the pixel.
ReferenceLayout::Place ReferenceLayout::placeOf(QPoint p) const {
    const Hit onSurface =
        both(pixelIn(p.x(), 0, px(surfaceWidthTwips)), pixelIn(p.y(), 0, px(surfaceHeightTwips)));
    if (onSurface == Hit::No)
        return {Where::OffSurface};
    if (onSurface == Hit::Unsure)
        return {Where::Unsure};

    std::vector<const Control*> under;
    for (const Control& c : controls_) {
        const Hit hit = contains(c, p);
        if (hit == Hit::Unsure)
            return {Where::Unsure};
        if (hit == Hit::Yes)
            under.push_back(&c);
    }
    if (under.empty())
        return {Where::Surface};
    // The frame lies beneath the controls it frames. Which of two other overlapping controls
    // lies on top is not designed (the option "mit Code" and the character box overlap).
    std::erase_if(under,
                  [&](const Control* c) { return c->kind == Kind::Frame && under.size() > 1; });
    // Once frames are dropped, any two controls still left overlap with no designed stacking
    // order.
    if (under.size() > 1)
        return {Where::Unsure};
    return {Where::OnControl, under.front()};
}

// Options are matched by address, so the argument must be a reference from this layout's own
// controls_. The Format's integer value indexes metrics_.
const ReferenceLayout::OptionMetrics& ReferenceLayout::metricsOf(const Control& option) const {
    for (const Format format : {Format::WithCode, Format::Decimal, Format::Hex}) {
        if (&this->option(format) == &option)
            return metrics_[static_cast<size_t>(format)];
    }
    throw std::invalid_argument("not an option: " + option.name.toStdString());
}

// The click area is in the option's own pixels, so it is shifted by the option's fractional
// origin. Its edges are then tested like control edges.
Hit ReferenceLayout::selectsOption(const Control& option, QPoint p) const {
    const QRect area = metricsOf(option).clickArea;
    const double left = px(option.left) + area.left();
    const double top = px(option.top) + area.top();
    return both(pixelIn(p.x(), left, left + area.width()),
                pixelIn(p.y(), top, top + area.height()));
}

// Dereferences without a check, so the control must hold at least one sure pixel.
QPoint ReferenceLayout::middleOf(const Control& c) const {
    return *pointInside(c, 0.5, 0.5);
}

// The origin is rounded up to the first pixel surely inside the option before the style's centre
// is added.
QPoint ReferenceLayout::indicatorOf(const Control& option) const {
    return QPoint(static_cast<int>(std::ceil(px(option.left))),
                  static_cast<int>(std::ceil(px(option.top)))) +
           metricsOf(option).indicatorCentre;
}

// Example: left 100 and width 200 twips span 6.67 to 20 pixels, so x0 is 7 and x1 is 19. With fx
// 0.5 the result is 7 + 6 = 13.
std::optional<QPoint> ReferenceLayout::pointInside(const Control& c, double fx, double fy) const {
    const int x0 = static_cast<int>(std::ceil(px(c.left)));
    const int x1 = static_cast<int>(std::floor(px(c.left + c.width))) - 1;
    const int y0 = static_cast<int>(std::ceil(px(c.top)));
    const int y1 = static_cast<int>(std::floor(px(c.top + c.height))) - 1;
    if (x1 < x0 || y1 < y0)
        return std::nullopt;
    return QPoint(x0 + static_cast<int>(std::lround(fx * (x1 - x0))),
                  y0 + static_cast<int>(std::lround(fy * (y1 - y0))));
}

} // namespace reliability
