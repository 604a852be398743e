// The output formats' options on their own: whatever signals a route makes an option send, a
// choice is sent once, and a form shown is sent not at all.

#include "editor/FormOptions.h"
#include "tests/main/TestMain.h"
#include "tests/support/EditorDriver.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace glyphor;

Q_DECLARE_METATYPE(glyphor::OutputFormat)

namespace {

using Route = test::EditorDriver::Route;

// A click on the option's round indicator, or any other route of the driver's.
void choose(QRadioButton& option, Route route) {
    if (route == Route::Click)
        QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
    else
        test::EditorDriver::chooseWithoutMouse(option, route);
}

} // namespace

class TestFormOptions : public QObject {
    Q_OBJECT

private slots:
    void oneChoiceIsSentOnce_data();
    void oneChoiceIsSentOnce();
    void shownFormIsNoChoice();
};

void TestFormOptions::oneChoiceIsSentOnce_data() {
    QTest::addColumn<int>("route");
    QTest::addColumn<OutputFormat>("checked"); // before the choice
    QTest::addColumn<OutputFormat>("chosen");

    const std::pair<const char*, Route> routes[] = {
        {"click", Route::Click},
        {"Space", Route::Key},
        {"Toggle", Route::AccessibleToggle},
        {"setChecked", Route::Program},
    };
    for (const auto& [name, route] : routes) {
        QTest::addRow("%s on another option", name)
            << int(route) << OutputFormat::WithCode << OutputFormat::Hex;
        QTest::addRow("%s on dezimal from hex", name)
            << int(route) << OutputFormat::Hex << OutputFormat::Decimal;
    }
    // A click or Space on the option already checked is a choice too; Toggle and setChecked()
    // change nothing on a checked option of a group.
    QTest::newRow("click on the checked option")
        << int(Route::Click) << OutputFormat::Decimal << OutputFormat::Decimal;
    QTest::newRow("Space on the checked option")
        << int(Route::Key) << OutputFormat::Hex << OutputFormat::Hex;
}

void TestFormOptions::oneChoiceIsSentOnce() {
    QFETCH(int, route);
    QFETCH(OutputFormat, checked);
    QFETCH(OutputFormat, chosen);

    QWidget surface;
    surface.resize(500, 300);
    FormOptions options(surface);
    options.show(checked);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    QSignalSpy sent(&options, &FormOptions::formChosen);
    choose(options.option(chosen), Route(route));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).value<OutputFormat>(), chosen);
    QVERIFY(options.option(chosen).isChecked());
}

// What a step brings is shown: the option is checked and nothing is sent back; the next choice
// by a click is sent once again.
void TestFormOptions::shownFormIsNoChoice() {
    QWidget surface;
    FormOptions options(surface);
    QSignalSpy sent(&options, &FormOptions::formChosen);
    for (const OutputFormat form : {OutputFormat::Hex, OutputFormat::Decimal, OutputFormat::WithCode})
        options.show(form);
    QVERIFY(options.option(OutputFormat::WithCode).isChecked());
    QVERIFY(!options.option(OutputFormat::Hex).isChecked());
    QCOMPARE(sent.count(), 0);
    QCOMPARE(options.frame().objectName(), QStringLiteral("Frame1"));
    QCOMPARE(options.option(OutputFormat::Decimal).objectName(), QStringLiteral("Option_dez"));
    choose(options.option(OutputFormat::Hex), Route::Program);
    QCOMPARE(sent.count(), 1);
}

GLYPHOR_TEST_MAIN(TestFormOptions)
#include "tst_form_options.moc"
