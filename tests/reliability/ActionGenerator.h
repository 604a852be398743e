#pragma once

#include "tests/reliability/Action.h"
#include "tests/reliability/ReferenceProgram.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace reliability {

// Draws random user actions from a seed. Each action is drawn for the state the reference
// model is in after the actions before it, so a sequence stays meaningful: clicks on OK only
// while the info window is open, edits of the collection only while it is open, and so on.
// The same seed always gives the same sequence.
class ActionGenerator {
public:
    explicit ActionGenerator(std::uint32_t seed);

    // A sequence of the given length, starting from a freshly started program.
    std::vector<Action> sequence(const ReferenceLayout& layout, const QString& clipboard,
                                 int length);

private:
    Action next(const ReferenceProgram& model);
    Action draw(const ReferenceProgram& model);

    Action pointerMove(const ReferenceProgram& model);
    Action exactMove();
    Action press(const ReferenceProgram& model);
    Action controlClick(const ReferenceProgram& model);
    Action doubleClick(const ReferenceProgram& model);
    Action edit(TextBox box);
    Action menu(MenuEntry entry) const;
    Action shortcut(MenuEntry entry);
    Action simple(Action::Kind kind) const;
    Action withRoute(Action::Kind kind);
    Action goOn();

    Action choice(const ReferenceProgram& model);
    Action paste();
    Action glyphAction(Action::Kind kind, int glyphs);
    Action pastedLine(const ReferenceProgram& model);
    Action erasedLine(int lines);

    // A code line in one of the three forms, with a name from a few that repeat and bytes that
    // are often plain digits in either base.
    QString codeLine();
    QString clipboardText();

    QPoint pointerTarget(const ReferenceLayout& layout);
    QString typedText(int maxCharacters, bool withLineBreaks);
    QString pastedText(bool withLineBreaks);
    char32_t typedCharacter();

    int uniform(int from, int to); // both inclusive
    double uniformReal(double from, double to);
    bool chance(double probability);
    template <typename T> const T& pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(uniform(0, static_cast<int>(items.size()) - 1))];
    }

    std::mt19937 random_;
    std::optional<QPoint> lastPointer_;
};

} // namespace reliability
