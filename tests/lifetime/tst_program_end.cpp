// The decision when the program ends, for every order in which its last window, the clipboard
// manager's answer and another program's copy can come.

#include "lifetime/ProgramEnd.h"
#include "tests/main/TestMain.h"

#include <QTest>

using glyphor::ProgramEnd;
using Step = ProgramEnd::Step;

namespace {

// Each value stands for one input to ProgramEnd; apply turns it into the matching call, so a row
// can list inputs in any order.
enum class Event {
    LastWindowClosedOwning,  // the program's text is on the clipboard
    LastWindowClosedNothing, // it is not
    ManagerSaved,
    ManagerRefused,
    NoManager,
    ClipboardTaken,
};

// Returns the Step that ProgramEnd decides for this one input, so the rows can check its decision
// after each input.
Step apply(ProgramEnd& end, Event event) {
    switch (event) {
    case Event::LastWindowClosedOwning:
        return end.lastWindowClosed(true);
    case Event::LastWindowClosedNothing:
        return end.lastWindowClosed(false);
    case Event::ManagerSaved:
        return end.managerAnswered(ProgramEnd::Answer::Saved);
    case Event::ManagerRefused:
        return end.managerAnswered(ProgramEnd::Answer::Refused);
    case Event::NoManager:
        return end.managerAnswered(ProgramEnd::Answer::NoManager);
    case Event::ClipboardTaken:
        return end.clipboardTaken();
    }
    // Reached only for a value outside the enumerators listed above.
    return Step::Stay;
}

} // namespace

// Lets QList<Event> and QList<Step> be columns of the data table and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<Event>)
Q_DECLARE_METATYPE(QList<Step>)

class TestProgramEnd : public QObject {
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
};

void TestProgramEnd::steps_data() {
    QTest::addColumn<QList<Event>>("events");
    QTest::addColumn<QList<Step>>("steps");

    using enum Event;
    using S = Step;
    // Without the program's text on the clipboard there is nothing to hand over, so closing the
    // last window ends at once.
    QTest::newRow("nothing on the clipboard") << QList{LastWindowClosedNothing} << QList{S::End};
    QTest::newRow("manager saves")
        << QList{LastWindowClosedOwning, ManagerSaved} << QList{S::AskManagerToSave, S::End};
    QTest::newRow("manager refuses, then a copy elsewhere")
        << QList{LastWindowClosedOwning, ManagerRefused, ClipboardTaken}
        << QList{S::AskManagerToSave, S::Stay, S::End};
    QTest::newRow("no manager, then a copy elsewhere")
        << QList{LastWindowClosedOwning, NoManager, ClipboardTaken}
        << QList{S::AskManagerToSave, S::Stay, S::End};
    // Another program's copy while the answer is awaited ends the program without any answer.
    QTest::newRow("manager never answers, then a copy elsewhere")
        << QList{LastWindowClosedOwning, ClipboardTaken} << QList{S::AskManagerToSave, S::End};
    // A manager such as xclipboard takes the clipboard itself and answers afterwards, if at all.
    QTest::newRow("manager takes the clipboard, then answers")
        << QList{LastWindowClosedOwning, ClipboardTaken, ManagerSaved}
        << QList{S::AskManagerToSave, S::End, S::Stay};
    // A copy elsewhere before the last window closes gives Stay; the close that follows still ends
    // the program.
    QTest::newRow("copy elsewhere while a window is open")
        << QList{ClipboardTaken, LastWindowClosedNothing} << QList{S::Stay, S::End};
    // Once End has been given, every later input gives Stay.
    QTest::newRow("nothing after the end")
        << QList{LastWindowClosedNothing, ClipboardTaken, LastWindowClosedOwning, ManagerSaved}
        << QList{S::End, S::Stay, S::Stay, S::Stay};
}

void TestProgramEnd::steps() {
    QFETCH(QList<Event>, events);
    QFETCH(QList<Step>, steps);

    // A fresh ProgramEnd for each row, so no state carries from one row into the next.
    ProgramEnd end;
    QList<Step> taken;
    for (const Event event : events)
        taken.append(apply(end, event));
    // Whole lists are compared, so one step too many or too few fails as a wrong step does.
    QCOMPARE(taken, steps);
}

GLYPHOR_TEST_APPLESS_MAIN(TestProgramEnd)
#include "tst_program_end.moc"
