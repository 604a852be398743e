/*
 * Runs one sequence of actions against the real program through ProgramDriver and against a
 * ReferenceProgram model in lockstep, and records the first difference between their observed
 * states in a RunOutcome. run() posts runNow() onto the application's event loop so that
 * lastWindowClosed reaches the counter that tracks program ends. The runner's ProposalBook
 * outlives each run and is lent to every fresh model. minimalFailingSequence only calls its fails
 * predicate, at most maxRuns times, and keeps the smallest candidate that still failed.
 */
#include "tests/reliability/SequenceRunner.h"

#include "tests/reliability/ProgramDriver.h"
#include "tests/reliability/ReferenceProgram.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTimer>

namespace reliability {

QStringList RunOutcome::differingProperties() const {
    // A blank followed by digits goes, so "glyph 12 description: program …" becomes "glyph
    // description"; differences that vary only in an index count as one property.
    static const QRegularExpression number(QStringLiteral(" \\d+"));
    QStringList properties;
    for (const QString& difference : differences) {
        // Without ": program", indexOf gives -1 and left(-1) keeps the whole text.
        QString property = difference.left(difference.indexOf(QLatin1String(": program")));
        property.remove(number);
        if (!properties.contains(property))
            properties << property;
    }
    // Sorted so that two outcomes can be compared with == whatever order their differences came
    // in.
    properties.sort();
    return properties;
}

SequenceRunner::SequenceRunner(const ReferenceLayout& layout) : layout_(layout) {
    // A filter on the application sees the events of every object, so tooltips are swallowed in
    // every window; the destructor removes it.
    qApp->installEventFilter(this);
}

SequenceRunner::~SequenceRunner() {
    qApp->removeEventFilter(this);
}

bool SequenceRunner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip)
        return true;
    return QObject::eventFilter(watched, event);
}

QString SequenceRunner::initialClipboard() {
    return QStringLiteral("text of another program");
}

RunOutcome SequenceRunner::run(const std::vector<Action>& actions, bool requireAccepted) {
    RunOutcome outcome;
    // The lambda runs once exec() has started the loop; exit(0) makes exec() return with outcome
    // filled, so the reference captures stay valid.
    QTimer::singleShot(0, qApp, [&] {
        outcome = runNow(actions, requireAccepted);
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    return outcome;
}

RunOutcome SequenceRunner::runNow(const std::vector<Action>& actions, bool requireAccepted) {
    // Every run starts from the clipboard text that the model is given too.
    QGuiApplication::clipboard()->setText(initialClipboard());
    int programEnds = 0;
    // Each emission is one program end; the connection is dropped at the end so that later runs
    // count from zero.
    const QMetaObject::Connection counting =
        connect(qApp, &QGuiApplication::lastWindowClosed, this, [&] { ++programEnds; });

    ReferenceProgram model(layout_, initialClipboard());
    model.useProposals(&proposals_);
    ProgramDriver program;
    int endsSeen = 0;
    RunOutcome outcome;

    auto compare = [&](const QString& after) {
        const QStringList differences =
            ObservedState::differences(program.observed(programEnds), model.observed());
        if (differences.isEmpty())
            return true;
        outcome.result = RunOutcome::Result::Failed;
        outcome.lastAction = after;
        outcome.differences = differences;
        outcome.notes = program.notes();
        return false;
    };

    // A difference at the start skips every action.
    if (compare(QStringLiteral("the start"))) {
        for (const Action& action : actions) {
            if (!model.accepts(action)) {
                // Only the first rejected action is noted; skipped actions do not count in
                // actionsDone.
                if (outcome.firstSkipped.isEmpty())
                    outcome.firstSkipped = QStringLiteral("%1 after %2 actions")
                                               .arg(action.describe())
                                               .arg(outcome.actionsDone);
                if (requireAccepted) {
                    outcome.result = RunOutcome::Result::Rejected;
                    break;
                }
                continue;
            }
            if (verbose_)
                qInfo("%4d  %s", outcome.actionsDone + 1, qPrintable(action.describe()));
            program.apply(action);
            model.apply(action);
            // The first time a proposal name appears, the model takes its shape from the program's
            // lit segments; later proposals for that name must match it.
            if (model.unknownProposal())
                model.learnProposal(program.observed(programEnds).lit);
            ++outcome.actionsDone;
            if (!compare(action.describe()))
                break;
            // From here one side has ended: each side that ended is started again, and endsSeen
            // marks the program ends already answered by a restart.
            if (!model.ended() && programEnds == endsSeen)
                continue;
            // The program has ended; the user starts it again.
            if (model.ended())
                model.startAgain();
            if (programEnds != endsSeen) {
                endsSeen = programEnds;
                program.startAgain();
            }
            if (!compare(action.describe() + QStringLiteral(", then a new start")))
                break;
        }
    }
    disconnect(counting);
    outcome.programEnds = programEnds;
    return outcome;
}

std::vector<Action>
minimalFailingSequence(const std::vector<Action>& failing,
                       const std::function<bool(const std::vector<Action>&)>& fails, int maxRuns) {
    std::vector<Action> current = failing;
    // Starts with halves; runs counts every call to fails, whether or not it failed.
    size_t blocks = 2;
    int runs = 0;
    auto tryCandidate = [&](std::vector<Action> candidate) {
        ++runs;
        if (!fails(candidate))
            return false;
        current = std::move(candidate);
        return true;
    };
    while (current.size() >= 2 && runs < maxRuns) {
        // Rounded up: 5 actions in 2 blocks gives a block size of 3, so the ranges are [0,3) and
        // [3,5).
        const size_t blockSize = (current.size() + blocks - 1) / blocks;
        std::vector<std::pair<size_t, size_t>> ranges;
        for (size_t start = 0; start < current.size(); start += blockSize)
            ranges.emplace_back(start, std::min(start + blockSize, current.size()));

        bool shrunk = false;
        // One block alone may fail already; an action that needs an earlier one to be
        // possible makes a block fail to qualify, never fail wrongly.
        for (const auto& [from, to] : ranges) {
            if (runs >= maxRuns)
                break;
            // A block that fails alone replaces the sequence, and the search starts again from
            // halves.
            if (tryCandidate({current.begin() + long(from), current.begin() + long(to)})) {
                blocks = 2;
                shrunk = true;
                break;
            }
        }
        for (size_t i = 0; !shrunk && i < ranges.size() && runs < maxRuns; ++i) {
            std::vector<Action> without(current.begin(), current.begin() + long(ranges[i].first));
            without.insert(without.end(), current.begin() + long(ranges[i].second), current.end());
            // Dropping a block keeps the granularity nearly the same: one block fewer, but never
            // under 2.
            if (tryCandidate(std::move(without))) {
                blocks = std::max<size_t>(blocks - 1, 2);
                shrunk = true;
            }
        }
        // When nothing could go, the blocks double, up to one action each; once single actions all
        // had to stay, the search ends.
        if (!shrunk) {
            if (blocks >= current.size())
                break;
            blocks = std::min(current.size(), blocks * 2);
        }
    }
    return current;
}

} // namespace reliability
