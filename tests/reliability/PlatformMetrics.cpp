/*
 * Measures, for each of the three options, where the running widget style puts a radio button's
 * click rectangle and its indicator centre. Each value comes from a throwaway QRadioButton
 * carrying the option's caption and sized to the option's designed rectangle, converted from twips
 * to pixels. The results are stored by the format's enum value, for ReferenceLayout to use.
 */
#include "tests/reliability/PlatformMetrics.h"

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace reliability {

namespace {

// The probe is never shown; only its style's geometry answers are used. Twips are rounded to the
// nearest pixel: a ratio of 15 would turn 1215 twips into 81 pixels.
ReferenceLayout::OptionMetrics measure(const ReferenceLayout::Control& option,
                                       const QString& caption) {
    QRadioButton probe(caption);
    const auto pixels = [](int twips) {
        return int(std::lround(double(twips) / ReferenceLayout::twipsPerPixel));
    };
    probe.resize(pixels(option.width), pixels(option.height));
    // The style option is filled as the button fills it for painting (state and palette from
    // initFrom, plus text and icon size), so subElementRect answers for this exact caption and
    // size.
    QStyleOptionButton style;
    style.initFrom(&probe);
    style.text = probe.text();
    style.iconSize = probe.iconSize();
    return {
        probe.style()->subElementRect(QStyle::SE_RadioButtonClickRect, &style, &probe),
        probe.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, &probe).center()};
}

} // namespace

// Each format's value indexes the three-entry array, so WithCode, Decimal and Hex fill every slot.
std::array<ReferenceLayout::OptionMetrics, 3> measureOptionMetrics() {
    // The designed rectangles are known without the metrics; the metrics are not used for them.
    const ReferenceLayout designed({});
    std::array<ReferenceLayout::OptionMetrics, 3> metrics;
    for (const Format format : {Format::WithCode, Format::Decimal, Format::Hex})
        metrics[static_cast<size_t>(format)] =
            measure(designed.option(format), formatCaption(format));
    return metrics;
}

} // namespace reliability
