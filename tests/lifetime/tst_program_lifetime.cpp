// The program ends when its clipboard keeper decides so, which on this platform (offscreen,
// whose clipboard lives inside the program) is when its last window has closed: the collection
// window keeps it running after the editor window's close box, and "Ende" closes both windows.
// The keeper ends the program by quitting the application's event loop, so each sequence of
// steps runs inside QApplication::exec(), and the test sees whether the keeper's decision ended
// it.

#include "collection/CollectionWindow.h"
#include "editor/EditorWindow.h"
#include "lifetime/ClipboardKeeper.h"
#include "tests/main/TestMain.h"
#include "tests/support/EditorTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace glyphor::test;
using glyphor::ClipboardKeeper;

namespace {

enum class Step {
    Collect,    // click on the collect button of EditorWindow
    Copy,       // the menu entry "Kopieren"
    CloseForm1, // the close box of EditorWindow
    CloseForm2, // the close box of CollectionWindow
    Ende,       // the menu entry "Ende"
};

// What the event loop returns when the steps are over and nothing has ended it.
constexpr int stillRunning = 1;

// Runs the steps as one handler of the application's event loop, so that a window closed on
// the way waits for its deletion until they are all done. Returns the event loop's exit code.
int runInsideEventLoop(const std::function<void()>& steps, const QSignalSpy& programEnds) {
    QTimer::singleShot(0, qApp, [&] {
        steps();
        if (programEnds.isEmpty())
            QCoreApplication::exit(stillRunning);
    });
    return QApplication::exec();
}

const QString codeLine = QStringLiteral("Case \"\": i2cOut 0 : i2cOut 0");

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<Step>)

class TestProgramLifetime : public EditorTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keeperEndsProgram_data();
    void keeperEndsProgram();

private:
    void perform(Step step) const;

    std::unique_ptr<ClipboardKeeper> keeper_;
};

// The real keeper watches each test's windows from before the editor window exists.
void TestProgramLifetime::init() {
    keeper_ = std::make_unique<ClipboardKeeper>(*qApp);
    EditorTest::init();
    putOnClipboard(QString());
}

void TestProgramLifetime::cleanup() {
    EditorTest::cleanup();
    keeper_.reset();
}

void TestProgramLifetime::perform(Step step) const {
    switch (step) {
    case Step::Collect:
        driver().collect();
        break;
    case Step::Copy:
        driver().trigger(QStringLiteral("men_bearbeiten_kopieren"));
        break;
    case Step::CloseForm1:
        driver().editor().close();
        break;
    case Step::CloseForm2:
        if (QWidget* form2 = driver().collectionWindow())
            form2->close();
        else
            qWarning("no collection window to close");
        break;
    case Step::Ende:
        driver().trigger(QStringLiteral("men_datei_Ende"));
        break;
    }
}

void TestProgramLifetime::keeperEndsProgram_data() {
    QTest::addColumn<QList<Step>>("steps");
    // How often the keeper has ended the program, after each step.
    QTest::addColumn<QList<int>>("ends");
    QTest::addColumn<QString>("clipboard");

    using enum Step;
    const QString one = "\r\n" + codeLine;
    const QString two = one + one;
    QTest::newRow("close box of EditorWindow alone") << QList{CloseForm1} << QList{1} << "";
    QTest::newRow("Form2 keeps the program after EditorWindow's close box")
        << QList{Collect, CloseForm1} << QList{0, 0} << "";
    QTest::newRow("Form2 closed after Form1")
        << QList{Collect, CloseForm1, CloseForm2} << QList{0, 0, 1} << one;
    QTest::newRow("Form2 closed before Form1")
        << QList{Collect, CloseForm2, CloseForm1} << QList{0, 0, 1} << one;
    QTest::newRow("Ende with CollectionWindow open")
        << QList{Collect, Collect, Ende} << QList{0, 0, 1} << two;
    QTest::newRow("Ende without Form2") << QList{Ende} << QList{1} << "";
    QTest::newRow("Ende after CollectionWindow was closed")
        << QList{Collect, CloseForm2, Ende} << QList{0, 0, 1} << one;
    // Form2 is closed but not yet deleted when "Ende" comes: its close handler must not run
    // again and put the gathered lines back over what was copied since.
    QTest::newRow("Ende after a copy that followed Form2's close")
        << QList{Collect, CloseForm2, Copy, Ende} << QList{0, 0, 0, 1} << codeLine;
}

void TestProgramLifetime::keeperEndsProgram() {
    QFETCH(QList<Step>, steps);
    QFETCH(QList<int>, ends);
    QFETCH(QString, clipboard);

    QSignalSpy programEnds(keeper_.get(), &ClipboardKeeper::programEnds);
    QList<int> counts;
    const int exitCode = runInsideEventLoop(
        [&] {
            for (const Step step : steps) {
                perform(step);
                counts.append(programEnds.count());
            }
        },
        programEnds);

    QCOMPARE(counts, ends);
    // The keeper's decision is what ended the event loop.
    QCOMPARE(exitCode, ends.last() ? 0 : stillRunning);
    QCOMPARE(driver().editor().isVisible(), false);
    QCOMPARE(driver().collectionWindow() != nullptr, ends.last() == 0);
    QCOMPARE(clipboardText(), clipboard);
}

GLYPHOR_TEST_MAIN(TestProgramLifetime)
#include "tst_program_lifetime.moc"
