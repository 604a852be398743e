// Hostile and large text in the editor's two single-line boxes and in the collection window:
// a million characters, NUL, lone surrogates, right-to-left scripts, line breaks. Whatever a
// box is given by pasting arrives whole and unchanged, goes unchanged into the code line, and
// the clipboard gets exactly the text of Code when it is copied; the collection window gathers
// a line of a million characters exactly.
//
// Line breaks in a single-line box: Qt's line edit takes CR and LF like any other character,
// by paste (clipboard and Ctrl+V) and by insert() alike, and keeps them in its text; only its
// drawing shows them as blanks. So the box holds exactly what was pasted, line breaks
// included, and so do the code line and the copy.

#include "tests/main/TestMain.h"
#include "tests/reliability/ObservedState.h"
#include "tests/support/EditorTest.h"

#include <QLineEdit>
#include <QTest>

using namespace glyphor::test;

namespace {

enum class Route { ClipboardAndCtrlV, Insert };

// Texts of about a million characters, built from a repeated piece.
QString repeated(const QString& piece, qsizetype length) {
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

QString withUnits(std::initializer_list<char16_t> units) {
    QString text;
    for (const char16_t u : units)
        text += QChar(u);
    return text;
}

// Empty when equal; otherwise lengths and where the texts first differ, never the whole text.
QString difference(const QString& actual, const QString& expected) {
    if (actual == expected)
        return {};
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return QStringLiteral("actual \"%1\" (%2 chars), expected \"%3\" (%4 chars), first "
                          "difference at %5")
        .arg(reliability::printable(actual, at))
        .arg(actual.size())
        .arg(reliability::printable(expected, at))
        .arg(expected.size())
        .arg(at);
}

#define COMPARE_TEXT(actual, expected)                                                             \
    do {                                                                                           \
        const QString why = difference((actual), (expected));                                      \
        QVERIFY2(why.isEmpty(), qPrintable(why));                                                  \
    } while (false)

const QString emptyFigureSuffix = QStringLiteral("\": i2cOut 0 : i2cOut 0");

} // namespace

Q_DECLARE_METATYPE(Route)

class TestHostileInput : public EditorTest {
    Q_OBJECT

private slots:
    void init();

    void nameArrivesWhole_data();
    void nameArrivesWhole();
    void codeBoxKeepsPastedText_data();
    void codeBoxKeepsPastedText();
    void collectionGathersLongLine_data();
    void collectionGathersLongLine();
    void collectionKeepsLineBreakCharacters_data();
    void collectionKeepsLineBreakCharacters();

private:
    static void addTextRows();
    static void paste(QLineEdit& box, const QString& text, Route route);
};

void TestHostileInput::init() {
    EditorTest::init();
    putOnClipboard(QStringLiteral("before"));
}

// Replaces the whole text of the box, as a user selecting all and pasting.
void TestHostileInput::paste(QLineEdit& target, const QString& text, Route route) {
    target.setFocus();
    target.selectAll();
    if (route == Route::ClipboardAndCtrlV) {
        putOnClipboard(text);
        QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
    } else {
        target.insert(text);
    }
}

void TestHostileInput::addTextRows() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Route>("route");

    // Laying out a million characters of several scripts takes seconds each time; that text
    // arrives by one route only.
    QTest::addRow("a million characters of several scripts and emoji, clipboard and Ctrl+V")
        << repeated(QString::fromUtf8("A\xe5\xad\x97\xf0\x9f\x98\x80\xd8\xb9\xd7\x90 "), 1'000'000)
        << Route::ClipboardAndCtrlV;
    const QList<std::pair<const char*, QString>> texts{
        {"a million ASCII characters", repeated(QStringLiteral("0123456789\" x"), 1'000'000)},
        {"embedded NUL", withUnits({u'a', 0, u'b', 0})},
        {"lone high surrogate", withUnits({u'x', 0xD800, u'y'})},
        {"lone low surrogate at the end", withUnits({u'x', 0xDC00})},
        {"surrogates in the wrong order", withUnits({0xDC00, 0xD800})},
        {"Arabic", QString::fromUtf8("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7")},
        {"Hebrew with a right-to-left mark and digits",
         QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 42\xe2\x80\x8f!")},
        {"right-to-left override", QString::fromUtf8("\xe2\x80\xae"
                                                     "abc\xe2\x80\xac")},
        {"CR LF", QStringLiteral("A\r\nB")},
        {"lone CR", QStringLiteral("A\rB")},
        {"lone LF", QStringLiteral("A\nB")},
        {"line breaks at both ends", QStringLiteral("\r\n\nA\r")},
        {"quotes and blanks", QStringLiteral("\" \"  ")},
        {"control characters", withUnits({u'\t', 0x1B, 0x7F, 0x85})},
    };
    for (const auto& [name, text] : texts) {
        QTest::addRow("%s, clipboard and Ctrl+V", name) << text << Route::ClipboardAndCtrlV;
        QTest::addRow("%s, insert", name) << text << Route::Insert;
    }
}

void TestHostileInput::nameArrivesWhole_data() {
    addTextRows();
}

void TestHostileInput::nameArrivesWhole() {
    QFETCH(QString, text);
    QFETCH(Route, route);

    paste(driver().nameBox(), text, route);
    COMPARE_TEXT(driver().nameBox().text(), text);
    COMPARE_TEXT(driver().codeBox().text(), QStringLiteral("Case \"") + text + emptyFigureSuffix);

    // The other formats put the name in front unchanged as well.
    driver().pressOn(QStringLiteral("Option_hex"));
    COMPARE_TEXT(driver().codeBox().text(), text + QStringLiteral(": 0,0"));

    driver().pressOn(QStringLiteral("Command_copy"));
    COMPARE_TEXT(clipboardText(), text + QStringLiteral(": 0,0"));
}

void TestHostileInput::codeBoxKeepsPastedText_data() {
    addTextRows();
}

void TestHostileInput::codeBoxKeepsPastedText() {
    QFETCH(QString, text);
    QFETCH(Route, route);

    paste(driver().codeBox(), text, route);
    COMPARE_TEXT(driver().codeBox().text(), text);
    COMPARE_TEXT(driver().nameBox().text(), QString());

    // Ctrl+C while the code box has the focus: the window's copy, not the box's own.
    driver().codeBox().deselect();
    QTest::keyClick(&driver().codeBox(), Qt::Key_C, Qt::ControlModifier);
    COMPARE_TEXT(clipboardText(), text);
    COMPARE_TEXT(driver().codeBox().text(), text);
}

void TestHostileInput::collectionGathersLongLine_data() {
    QTest::addColumn<QString>("line");

    QTest::newRow("a million ASCII characters")
        << repeated(QStringLiteral("Case \"x\" "), 1'000'000);
    QTest::newRow("a million characters with NUL, surrogates and CR LF")
        << repeated(withUnits({u'a', 0, 0xD800, u'\r', u'\n', 0xDC00, 0x05D0, u' '}), 1'000'000);
}

void TestHostileInput::collectionGathersLongLine() {
    QFETCH(QString, line);

    paste(driver().codeBox(), line, Route::ClipboardAndCtrlV);
    driver().collect();
    glyphor::CollectionWindow* collection = driver().collectionWindow();
    QVERIFY(collection);
    const QString gathered = QStringLiteral("\r\n") + line;
    COMPARE_TEXT(collection->text(), gathered);

    collection->close();
    COMPARE_TEXT(clipboardText(), gathered);
}

void TestHostileInput::collectionKeepsLineBreakCharacters_data() {
    QTest::addColumn<QString>("line");

    QTest::newRow("lone LF") << QStringLiteral("Case \"A\nB\": i2cOut 0 : i2cOut 0");
    QTest::newRow("lone CR") << QStringLiteral("Case \"A\rB\": i2cOut 0 : i2cOut 0");
    QTest::newRow("line separator") << withUnits({u'A', 0x2028, u'B'});
    QTest::newRow("paragraph separator") << withUnits({u'A', 0x2029, u'B'});
}

// A gathered line is the code line as it is, whatever characters it holds.
void TestHostileInput::collectionKeepsLineBreakCharacters() {
    QFETCH(QString, line);

    paste(driver().codeBox(), line, Route::ClipboardAndCtrlV);
    COMPARE_TEXT(driver().codeBox().text(), line);
    driver().collect();
    glyphor::CollectionWindow* collection = driver().collectionWindow();
    QVERIFY(collection);
    QEXPECT_FAIL("",
                 "the collection window keeps its lines as paragraphs of a text document, "
                 "which turns these characters into line breaks (CR LF)",
                 Continue);
    QCOMPARE(collection->text(), QStringLiteral("\r\n") + line);
}

GLYPHOR_TEST_MAIN(TestHostileInput)
#include "tst_hostile_input.moc"
