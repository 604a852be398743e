#pragma once

#include "model/CodeLine.h"

#include <QObject>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace glyphor {

// The three output formats "mit Code", "dezimal" and "hex" in their frame, on the editor's
// surface. The user's choice counts once by any route: a click, also on the option already
// checked, the keys, assistive technology's Toggle (Qt offers options no Press), or a program's
// setChecked(). What a step brings is shown without being sent back as a choice.
class FormOptions : public QObject {
    Q_OBJECT

public:
    // The frame and the options, each at its place on the surface.
    explicit FormOptions(QWidget& surface);

    QRadioButton& option(OutputFormat form) const;
    QGroupBox& frame() const { return *frame_; }

    // Checks the form's option; no choice is sent.
    void show(OutputFormat form);

signals:
    void formChosen(glyphor::OutputFormat form);

private:
    void follow(QRadioButton& option, OutputFormat form);

    QGroupBox* frame_ = nullptr;
    QRadioButton* withCode_ = nullptr;
    QRadioButton* decimal_ = nullptr;
    QRadioButton* hex_ = nullptr;
    // The option that a click has just checked, whose clicked signal is no second choice.
    const QRadioButton* toggledOption_ = nullptr;
};

} // namespace glyphor
