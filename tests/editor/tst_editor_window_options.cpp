// The three options are the user's choice by every route a user has: the mouse, the keyboard,
// a screen reader's or voice control's Toggle, a program. Each choice writes the code line in
// its form and, for "dezimal" and "hex", sets how the set and a paste read lines without a form
// of their own. What the document shows in them (a paste, an undo) is never the user's choice.

#include "collection/CollectionWindow.h"
#include "set/SetModel.h"
#include "tests/main/TestMain.h"
#include "tests/support/EditorTest.h"

#include <QAction>
#include <QSignalSpy>

using namespace glyphor;
using namespace glyphor::test;

Q_DECLARE_METATYPE(EditorDriver::Route)
Q_DECLARE_METATYPE(glyphor::OutputFormat)

namespace {

const QString pasteEntry = QStringLiteral("men_bearbeiten_einfuegen");
const QString undoEntry = QStringLiteral("men_bearbeiten_rueckgaengig");

QString checkedOption(const EditorDriver& driver) {
    for (const char* name : {"Option_mit_Code", "Option_dez", "Option_hex"}) {
        if (driver.control<QRadioButton>(QString::fromLatin1(name)).isChecked())
            return QString::fromLatin1(name);
    }
    return {};
}

} // namespace

class TestEditorWindowOptions : public EditorTest {
    Q_OBJECT

private slots:
    void everyRouteCounts_data();
    void everyRouteCounts();
    void clickOnTheCheckedOptionCounts();
    void pastedFormIsWrittenNotChosen();
};

void TestEditorWindowOptions::everyRouteCounts_data() {
    QTest::addColumn<EditorDriver::Route>("route");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("code");
    QTest::addColumn<OutputFormat>("readingForm");
    // How a pasted "z: 10,20" reads then.
    QTest::addColumn<QString>("pasted");

    const struct {
        const char* name;
        EditorDriver::Route route;
    } routes[] = {{"click", EditorDriver::Route::Click},
                  {"Space", EditorDriver::Route::Key},
                  {"Toggle", EditorDriver::Route::AccessibleToggle},
                  {"setChecked", EditorDriver::Route::Program}};
    for (const auto& [name, route] : routes) {
        QTest::addRow("%s hex", name) << route << "Option_hex" << "A: 12,C0" << OutputFormat::Hex
                                      << "z: 10,20";
        QTest::addRow("%s dezimal", name)
            << route << "Option_dez" << "A: 18,192" << OutputFormat::Decimal << "z: 10,20";
    }
}

// From "mit Code": the code box is written in the chosen form at once, the set reads by it, and
// a paste is read by it.
void TestEditorWindowOptions::everyRouteCounts() {
    QFETCH(EditorDriver::Route, route);
    QFETCH(QString, option);
    QFETCH(QString, code);
    QFETCH(OutputFormat, readingForm);
    QFETCH(QString, pasted);

    driver().toggleSegment(1);
    driver().toggleSegment(4);
    driver().toggleSegment(14);
    driver().toggleSegment(15);
    driver().typeInto(driver().nameBox(), QStringLiteral("A"));
    if (readingForm == OutputFormat::Decimal) // the set starts at dezimal: go to hex first
        driver().choose(QStringLiteral("Option_hex"), EditorDriver::Route::Click);
    // One choice is handled once, whichever signals the option sends for it.
    QSignalSpy written(&driver().editor().document(), &CharacterDocument::codeLineWritten);
    driver().choose(option, route);
    QCOMPARE(written.count(), 1);
    QCOMPARE(checkedOption(driver()), option);
    QCOMPARE(driver().code(), code);
    QCOMPARE(driver().editor().set().readingForm(), readingForm);
    QCOMPARE(driver().editor().document().format(), readingForm);

    putOnClipboard(QStringLiteral("z: 10,20"));
    driver().trigger(pasteEntry);
    QTRY_COMPARE(driver().nameBox().text(), QStringLiteral("z"));
    QCOMPARE(driver().code(), pasted);
    const CodeBytes read = driver().editor().document().segments();
    QCOMPARE(read, readingForm == OutputFormat::Hex ? (CodeBytes{0x10, 0x20}) : (CodeBytes{10, 20}));
}

// A click on the option already checked is a choice too: after a paste showed another form, it
// writes the line in its own form again and reads the set by it.
void TestEditorWindowOptions::clickOnTheCheckedOptionCounts() {
    driver().choose(QStringLiteral("Option_hex"), EditorDriver::Route::Click);
    putOnClipboard(QStringLiteral("Case \"k\": i2cOut 1 : i2cOut 2"));
    driver().trigger(pasteEntry);
    QTRY_COMPARE(checkedOption(driver()), QStringLiteral("Option_mit_Code"));
    driver().choose(QStringLiteral("Option_mit_Code"), EditorDriver::Route::Click);
    QCOMPARE(driver().editor().document().format(), OutputFormat::WithCode);
    QCOMPARE(driver().editor().set().readingForm(), OutputFormat::Hex);
    driver().choose(QStringLiteral("Option_dez"), EditorDriver::Route::Click);
    driver().choose(QStringLiteral("Option_dez"), EditorDriver::Route::Click);
    QCOMPARE(driver().code(), QStringLiteral("k: 1,2"));
    QCOMPARE(driver().editor().set().readingForm(), OutputFormat::Decimal);
}

// A paste and its undo check the option of the form they bring, and Glyphor writes in it from
// then on; the user's choice of a base, and the reading form, stay as the user left them.
void TestEditorWindowOptions::pastedFormIsWrittenNotChosen() {
    driver().choose(QStringLiteral("Option_hex"), EditorDriver::Route::AccessibleToggle);
    putOnClipboard(QStringLiteral("Case \"k\": i2cOut 1 : i2cOut 2"));
    driver().trigger(pasteEntry);
    QTRY_COMPARE(checkedOption(driver()), QStringLiteral("Option_mit_Code"));
    QCOMPARE(driver().editor().document().format(), OutputFormat::WithCode);
    QCOMPARE(driver().editor().set().chosenBase(), OutputFormat::Hex);
    putOnClipboard(QStringLiteral("m: 1,2"));
    driver().trigger(pasteEntry);
    QTRY_COMPARE(driver().nameBox().text(), QStringLiteral("m"));
    QCOMPARE(checkedOption(driver()), QStringLiteral("Option_hex"));
    QCOMPARE(driver().editor().document().format(), OutputFormat::Hex);
    driver().trigger(undoEntry);
    QCOMPARE(checkedOption(driver()), QStringLiteral("Option_mit_Code"));
    QCOMPARE(driver().code(), QStringLiteral("Case \"k\": i2cOut 1 : i2cOut 2"));
    QCOMPARE(driver().editor().document().format(), OutputFormat::WithCode);
    QCOMPARE(driver().editor().set().chosenBase(), OutputFormat::Hex);
    QCOMPARE(driver().editor().set().readingForm(), OutputFormat::Hex);
    // The ready set comes in the form the options show.
    driver().trigger(QStringLiteral("men_bearbeiten_grundzeichensatz"));
    const QStringList lines = driver().collectionWindow()->text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.at(1), QStringLiteral("Case \" \": i2cOut 0 : i2cOut 0"));
}

GLYPHOR_TEST_MAIN(TestEditorWindowOptions)
#include "tst_editor_window_options.moc"
