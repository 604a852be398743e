#pragma once

#include "tests/facts/TestFacts.h"
#include "tests/reliability/ReferenceCodeLine.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace reliability {

// Where the editor's controls lie on its client area (the surface), for the reference model:
// the designed rectangles in twips, from the tests' facts (test data, not the program's code). A
// pointer position arrives in whole pixels of 15 twips. How the toolkit rounds a control's edges to
// pixels is its own affair, so a pixel that an edge may fall on either side of is "unsure"; the
// random sequences never point there.
class ReferenceLayout {
public:
    using Kind = glyphor::test::ControlKind;

    struct Control {
        QString name;
        Kind kind;
        int left; // twips
        int top;
        int width;
        int height;
    };

    enum class Where { Surface, OnControl, OffSurface, Unsure };

    struct Place {
        Where where;
        const Control* control = nullptr; // for OnControl
    };

    enum class Hit { Yes, No, Unsure };

    // The area of an option button, in its own pixels, where a click selects it and the point a
    // user aims at (the round indicator). These come from the widget style, not from the design.
    struct OptionMetrics {
        QRect clickArea;
        QPoint indicatorCentre;
    };

    // Metrics of the options "mit Code", "dezimal" and "hex", in this order.
    explicit ReferenceLayout(const std::array<OptionMetrics, 3>& metrics);

    static constexpr int surfaceWidthTwips = glyphor::test::clientTwips.width;
    static constexpr int surfaceHeightTwips = glyphor::test::clientTwips.height;
    static constexpr int twipsPerPixel = 15;

    // Surface size in whole pixels.
    static QSize surfacePixels();

    const std::vector<Control>& controls() const { return controls_; }
    const Control& control(const QString& name) const;
    const Control& option(Format format) const;

    Place placeOf(QPoint surfacePixel) const;

    // Whether a left click at this surface pixel, which lies on the option, selects it.
    Hit selectsOption(const Control& option, QPoint surfacePixel) const;

    // Surface pixels that lie surely inside a control, and its middle or indicator.
    QPoint middleOf(const Control& control) const;
    QPoint indicatorOf(const Control& option) const;
    // A pixel surely inside the control's rectangle at the relative position (0..1, 0..1),
    // or nothing when the control has no such pixel.
    std::optional<QPoint> pointInside(const Control& control, double fx, double fy) const;

private:
    Hit contains(const Control& control, QPoint surfacePixel) const;
    const OptionMetrics& metricsOf(const Control& option) const;

    std::vector<Control> controls_;
    std::array<OptionMetrics, 3> metrics_;
};

} // namespace reliability
