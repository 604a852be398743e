#include "editor/FormOptions.h"

#include "toolkit/Controls.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include <utility>

namespace glyphor {

// Created back to front: the frame lies beneath the options it frames.
FormOptions::FormOptions(QWidget& surface) : QObject(&surface) {
    frame_ = makeGroupBox(surface, QStringLiteral("Frame1"), {2400, 1440, 2295, 1335});
    frame_->setAccessibleName(QStringLiteral("Ausgabeformat"));
    withCode_ = makeOptionButton(surface, QStringLiteral("Option_mit_Code"),
                                 {2640, 1680, 1335, 255}, QStringLiteral("mit Code"));
    decimal_ = makeOptionButton(surface, QStringLiteral("Option_dez"), {2640, 2040, 1215, 255},
                                QStringLiteral("dezimal"));
    hex_ = makeOptionButton(surface, QStringLiteral("Option_hex"), {2640, 2400, 1215, 255},
                            QStringLiteral("hex"));
    follow(*withCode_, OutputFormat::WithCode);
    follow(*decimal_, OutputFormat::Decimal);
    follow(*hex_, OutputFormat::Hex);
}

// A click on the checked option sends clicked alone; the keys, Toggle and setChecked() toggled
// alone. A click that checks an option sends both, toggled first: it counts once.
void FormOptions::follow(QRadioButton& option, OutputFormat form) {
    connect(&option, &QRadioButton::pressed, this, [this] { toggledOption_ = nullptr; });
    connect(&option, &QRadioButton::toggled, this, [this, &option, form](bool checked) {
        if (!checked)
            return;
        toggledOption_ = &option;
        emit formChosen(form);
    });
    connect(&option, &QRadioButton::clicked, this, [this, &option, form] {
        if (std::exchange(toggledOption_, nullptr) != &option)
            emit formChosen(form);
    });
}

QRadioButton& FormOptions::option(OutputFormat form) const {
    switch (form) {
    case OutputFormat::WithCode:
        return *withCode_;
    case OutputFormat::Decimal:
        return *decimal_;
    case OutputFormat::Hex:
        break;
    }
    return *hex_;
}

// All three are kept quiet: checking one unchecks the other.
void FormOptions::show(OutputFormat form) {
    const QSignalBlocker quietWithCode(withCode_);
    const QSignalBlocker quietDecimal(decimal_);
    const QSignalBlocker quietHex(hex_);
    option(form).setChecked(true);
}

} // namespace glyphor

#include "moc_FormOptions.cpp"
