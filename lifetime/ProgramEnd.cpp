#include "lifetime/ProgramEnd.h"

namespace glyphor {

ProgramEnd::Step ProgramEnd::lastWindowClosed(bool ownsClipboard) {
    if (state_ != State::WindowsOpen)
        return Step::Stay;
    if (!ownsClipboard) {
        state_ = State::Ended;
        return Step::End;
    }
    state_ = State::AskingManager;
    return Step::AskManagerToSave;
}

ProgramEnd::Step ProgramEnd::managerAnswered(Answer answer) {
    // An answer to a question no longer pending (the clipboard was taken meanwhile) changes
    // nothing.
    if (state_ != State::AskingManager)
        return Step::Stay;
    if (answer == Answer::Saved) {
        state_ = State::Ended;
        return Step::End;
    }
    state_ = State::Serving;
    return Step::Stay;
}

ProgramEnd::Step ProgramEnd::clipboardTaken() {
    // A manager that never answers, killed or hung, leaves the program asking; the text it
    // still serves is given up only to the next program that takes the clipboard.
    if (state_ != State::AskingManager && state_ != State::Serving)
        return Step::Stay;
    state_ = State::Ended;
    return Step::End;
}

} // namespace glyphor
