#pragma once

#include "tests/reliability/Action.h"
#include "tests/reliability/ReferenceLayout.h"
#include "tests/reliability/ReferenceProgram.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace reliability {

struct RunOutcome {
    enum class Result { Passed, Failed, Rejected };
    Result result = Result::Passed;
    int actionsDone = 0;     // actions applied before the comparison that failed
    QString lastAction;      // the action after which the states differed
    QStringList differences; // program against model
    QStringList notes;       // problems of the harness itself
    int programEnds = 0;     // how often the program ended during the run
    QString firstSkipped;    // the first action the model did not take in its state, if any

    bool failed() const { return result == Result::Failed; }
    // The properties that differ, without the numbers of segments or glyphs, sorted: what a
    // shortened sequence must still show to show the same fault.
    QStringList differingProperties() const;
};

// Runs a sequence of actions against a freshly started program and the reference model side by
// side, comparing their states at the start, after every action and after every new start that
// follows the end of the program. Stops at the first difference.
//
// Qt announces the last closed window only while the application's event loop runs, so every
// run happens inside QApplication::exec().
class SequenceRunner : public QObject {
    Q_OBJECT

public:
    explicit SequenceRunner(const ReferenceLayout& layout);
    ~SequenceRunner() override;

    // With requireAccepted, a sequence holding an action the model does not accept in its
    // state is rejected instead of run (used while shrinking a failing sequence).
    RunOutcome run(const std::vector<Action>& actions, bool requireAccepted = false);

    // Prints every action as it is applied.
    void setVerbose(bool verbose) { verbose_ = verbose; }

    // The clipboard's text when each run starts.
    static QString initialClipboard();

protected:
    // Tooltips are timer-driven windows that could come between the pointer and the editor
    // depending on how long a run takes; they are kept from appearing.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RunOutcome runNow(const std::vector<Action>& actions, bool requireAccepted);

    const ReferenceLayout& layout_;
    bool verbose_ = false;
    // The program's proposals, kept over every run of this runner: the same name must bring
    // the same shape each time.
    ProposalBook proposals_;
};

// Shrinks a failing sequence by delta debugging: keeps trying a block of actions alone or the
// sequence without it, with ever smaller blocks, until no single action can go.
std::vector<Action>
minimalFailingSequence(const std::vector<Action>& failing,
                       const std::function<bool(const std::vector<Action>&)>& fails, int maxRuns);

} // namespace reliability
