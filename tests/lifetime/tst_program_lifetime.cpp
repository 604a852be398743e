// The program ends when its last window has closed: the collection window keeps it running
// after the editor window's close box, and "Ende" closes both windows.
//
// QApplication announces the last closed window only while its event loop runs, so each
// sequence of steps runs inside QApplication::exec().

#include "CollectionWindow.h"
#include "EditorTest.h"
#include "EditorWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace glyphor::test;

namespace {

enum class Step {
    Collect,    // click on the collect button of EditorWindow
    CloseForm1, // the close box of EditorWindow
    CloseForm2, // the close box of CollectionWindow
    Ende,       // the menu entry "Ende"
};

// Runs the steps as a handler of the application's event loop and returns once they are done.
void runInsideEventLoop(const std::function<void()>& steps) {
    QTimer::singleShot(0, qApp, [&steps] {
        steps();
        QCoreApplication::exit(0);
    });
    QApplication::exec();
}

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<Step>)

class TestProgramLifetime : public EditorTest {
    Q_OBJECT

private slots:
    void lastWindowEndsProgram_data();
    void lastWindowEndsProgram();

private:
    void perform(Step step) const;
};

void TestProgramLifetime::perform(Step step) const {
    switch (step) {
    case Step::Collect:
        driver().collect();
        break;
    case Step::CloseForm1:
        driver().form().close();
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

void TestProgramLifetime::lastWindowEndsProgram_data() {
    QTest::addColumn<QList<Step>>("steps");
    // How often the application has announced its last window closed, after each step.
    QTest::addColumn<QList<int>>("announced");

    using enum Step;
    QTest::newRow("close box of EditorWindow alone") << QList{CloseForm1} << QList{1};
    QTest::newRow("Form2 keeps the program after EditorWindow's close box")
        << QList{Collect, CloseForm1, CloseForm2} << QList{0, 0, 1};
    QTest::newRow("Form2 closed before Form1")
        << QList{Collect, CloseForm2, CloseForm1} << QList{0, 0, 1};
    QTest::newRow("Ende with CollectionWindow open")
        << QList{Collect, Collect, Ende} << QList{0, 0, 1};
    QTest::newRow("Ende without Form2") << QList{Ende} << QList{1};
    QTest::newRow("Ende after CollectionWindow was closed")
        << QList{Collect, CloseForm2, Ende} << QList{0, 0, 1};
}

void TestProgramLifetime::lastWindowEndsProgram() {
    QFETCH(QList<Step>, steps);
    QFETCH(QList<int>, announced);

    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    QList<int> counts;
    runInsideEventLoop([&] {
        for (const Step step : steps) {
            perform(step);
            counts.append(lastWindowClosed.count());
        }
    });

    QCOMPARE(counts, announced);
    QVERIFY(!driver().form().isVisible());
    QVERIFY(!driver().collectionWindow());
}

QTEST_MAIN(TestProgramLifetime)
#include "tst_program_lifetime.moc"
