#pragma once

namespace glyphor {

// When the program ends, decided from what happens once its last window has closed. On X11 the
// clipboard's text lives in the program that put it there, so the program must not end while
// its text would die with it:
// - it owns no clipboard text: it ends at once;
// - it owns the text: it asks a clipboard manager to save it, and ends as soon as the manager
//   says it has;
// - no manager runs, or the manager refuses, or never answers: it stays, windowless, serving
//   the text, until another program takes the clipboard.
// While a window is open nothing ends the program; another program taking the clipboard then
// only means there is nothing left to keep.
//
// Plain C++: the caller reports the events and carries out the steps.
class ProgramEnd {
public:
    enum class Step {
        Stay,
        End,
        AskManagerToSave,
    };

    enum class Answer {
        Saved,
        Refused,
        NoManager, // nobody to ask: nobody will answer either
    };

    Step lastWindowClosed(bool ownsClipboard);
    Step managerAnswered(Answer answer);
    // Another program has put its text on the clipboard.
    Step clipboardTaken();

private:
    enum class State {
        WindowsOpen,
        AskingManager,
        Serving,
        Ended,
    };

    State state_ = State::WindowsOpen;
};

} // namespace glyphor
