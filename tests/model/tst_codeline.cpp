/*
 * Checks the model's code bytes and the single code line built from them. The table rows show
 * segment i below 8 setting bit i of the first byte and each later segment setting bit i−8 of the
 * second. A toggle flips exactly one bit, and numbers are written in decimal and in unpadded
 * upper-case hex. codeLine() frames a name, unchanged, in each of the three formats. The data
 * slots feed rows through QFETCH, and q() and u() move text between QString and std::u16string so
 * that failures print as QStrings.
 */
#include "model/CodeLine.h"
#include "model/SegmentIndex.h"
#include "tests/main/TestMain.h"

#include <QTest>

#include <initializer_list>
#include <string>
#include <vector>

using namespace glyphor;

Q_DECLARE_METATYPE(OutputFormat)

namespace {

// Passing the length keeps every UTF-16 unit one for one, so an embedded NUL or a lone surrogate
// from a name reaches the comparison unchanged.
QString q(const std::u16string& s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size()));
}

std::u16string u(const QString& s) {
    return s.toStdU16String();
}

} // namespace

// The two code bytes and the code line in its three formats.
class TestCodeLine : public QObject {
    Q_OBJECT

private slots:
    void bytes_data();
    void bytes();
    void toggleFlipsOneBit();
    void numberTexts_data();
    void numberTexts();
    void line_data();
    void line();
    void nameIsInsertedUnchanged_data();
    void nameIsInsertedUnchanged();
    void millionCharacterName();
};

void TestCodeLine::bytes_data() {
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<int>("byte1");
    QTest::addColumn<int>("byte2");
    QTest::newRow("none") << QList<int>{} << 0 << 0;
    // 119 is bits 0, 1, 2, 4, 5 and 6 of the first byte; 34 is bits 1 and 5 of the second, which
    // belong to segments 9 and 13.
    QTest::newRow("A") << QList<int>{0, 1, 2, 4, 5, 6, 9, 13} << 119 << 34;
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << 255
                         << 255;
    QTest::newRow("only 15") << QList<int>{15} << 0 << 128;
    QTest::newRow("only 0") << QList<int>{0} << 1 << 0;
    QTest::newRow("only 7 and 8") << QList<int>{7, 8} << 128 << 1;
    // Segments 0 and 2 give 1 + 4 = 5; segments 9 and 11 are bits 1 and 3 of the second byte, 2 +
    // 8 = 10.
    QTest::newRow("5 and 10") << QList<int>{0, 2, 9, 11} << 5 << 10;
}

void TestCodeLine::bytes() {
    QFETCH(QList<int>, lit);
    QFETCH(int, byte1);
    QFETCH(int, byte2);
    CodeBytes bytes;
    for (int i : lit)
        bytes = withLit(bytes, i);
    QCOMPARE(bytes, (CodeBytes{byte1, byte2}));
    // Every segment is checked, so a segment that reads lit without having been set fails as well
    // as one that was lost.
    for (int i = 0; i < segmentCount; ++i)
        QCOMPARE(isLitIn(bytes, i), lit.contains(i));
}

// A press's change of the bytes: its segment's bit and no other, and back again.
void TestCodeLine::toggleFlipsOneBit() {
    // Both bytes mix set and clear bits, so each segment's toggle is tried both turning a bit on
    // and turning one off.
    const CodeBytes start{0x5A, 0xC3};
    for (int i = 0; i < segmentCount; ++i) {
        const CodeBytes once = withToggled(start, i);
        for (int other = 0; other < segmentCount; ++other)
            QCOMPARE(isLitIn(once, other), isLitIn(start, other) != (other == i));
        // A second toggle of the same segment must give back the start exactly.
        QCOMPARE(withToggled(once, i), start);
    }
}

void TestCodeLine::numberTexts_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("hex");
    QTest::newRow("0") << 0 << "0"
                       << "0";
    QTest::newRow("5") << 5 << "5"
                       << "5";
    // Hex digits are upper case and unpadded: 10 is written as a single "A".
    QTest::newRow("10") << 10 << "10"
                        << "A";
    QTest::newRow("15") << 15 << "15"
                        << "F";
    QTest::newRow("16") << 16 << "16"
                        << "10";
    QTest::newRow("119") << 119 << "119"
                         << "77";
    QTest::newRow("128") << 128 << "128"
                         << "80";
    QTest::newRow("255") << 255 << "255"
                         << "FF";
}

void TestCodeLine::numberTexts() {
    QFETCH(int, value);
    QFETCH(QString, decimal);
    QFETCH(QString, hex);
    QCOMPARE(q(decimalText(value)), decimal);
    QCOMPARE(q(hexText(value)), hex);
}

void TestCodeLine::line_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("byte1");
    QTest::addColumn<int>("byte2");
    QTest::addColumn<OutputFormat>("format");
    QTest::addColumn<QString>("expected");
    using enum OutputFormat;
    QTest::newRow("A mit Code") << "A" << 119 << 34 << WithCode
                                << "Case \"A\": i2cOut 119 : i2cOut 34";
    QTest::newRow("A dezimal") << "A" << 119 << 34 << Decimal << "A: 119,34";
    QTest::newRow("A hex") << "A" << 119 << 34 << Hex << "A: 77,22";
    QTest::newRow("empty mit Code")
        << "" << 119 << 34 << WithCode << "Case \"\": i2cOut 119 : i2cOut 34";
    // Without a name a pair is written without the colon and its blank, while the line with code
    // keeps its empty quotes.
    QTest::newRow("empty dezimal") << "" << 119 << 34 << Decimal << "119,34";
    QTest::newRow("empty hex") << "" << 119 << 34 << Hex << "77,22";
    QTest::newRow("start-up") << "" << 0 << 0 << WithCode << "Case \"\": i2cOut 0 : i2cOut 0";
    QTest::newRow("all hex") << "" << 255 << 255 << Hex << "FF,FF";
    QTest::newRow("only 15 hex") << "" << 0 << 128 << Hex << "0,80";
    QTest::newRow("5 and 10 hex") << "" << 5 << 10 << Hex << "5,A";
    QTest::newRow("5 and 10 dezimal") << "x" << 5 << 10 << Decimal << "x: 5,10";
    QTest::newRow("minus") << "-" << 32 << 0 << WithCode << "Case \"-\": i2cOut 32 : i2cOut 0";
    // One blank is a name, so the colon still follows it: " " plus ": 1,2".
    QTest::newRow("one blank is a name") << " " << 1 << 2 << Decimal << " : 1,2";
    QTest::newRow("one blank hex") << " " << 1 << 2 << Hex << " : 1,2";
}

void TestCodeLine::line() {
    QFETCH(QString, name);
    QFETCH(int, byte1);
    QFETCH(int, byte2);
    QFETCH(OutputFormat, format);
    QFETCH(QString, expected);
    QCOMPARE(q(codeLine(u(name), CodeBytes{byte1, byte2}, format)), expected);
}

void TestCodeLine::nameIsInsertedUnchanged_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("several characters") << "Ab1";
    QTest::newRow("blanks around") << "  a b  ";
    // Quotes and backslashes are written as they are, with no escaping, as the expected texts
    // below show.
    QTest::newRow("double quotes") << "\"\"\"";
    QTest::newRow("backslashes") << "\\n\\";
    QTest::newRow("Umlaut and Greek") << QString::fromUtf8("Ä ß Ω");
    QTest::newRow("Cyrillic and CJK") << QString::fromUtf8("Ж 字");
    QTest::newRow("emoji") << QString::fromUtf8("😀");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    QTest::newRow("embedded NUL") << QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b");
}

void TestCodeLine::nameIsInsertedUnchanged() {
    QFETCH(QString, name);
    // 3 and 4 read alike in decimal and hex, so one expected text serves both pair forms.
    const CodeBytes bytes{3, 4};
    QCOMPARE(q(codeLine(u(name), bytes, OutputFormat::WithCode)),
             "Case \"" + name + "\": i2cOut 3 : i2cOut 4");
    QCOMPARE(q(codeLine(u(name), bytes, OutputFormat::Decimal)), name + ": 3,4");
    QCOMPARE(q(codeLine(u(name), bytes, OutputFormat::Hex)), name + ": 3,4");
}

void TestCodeLine::millionCharacterName() {
    // The line must be built at full length: exactly the name plus the seven units of ": 255,1",
    // with the name intact at its front.
    const std::u16string name(1'000'000, u'x');
    const std::u16string line = codeLine(name, CodeBytes{255, 1}, OutputFormat::Decimal);
    QCOMPARE(line.size(), name.size() + std::u16string(u": 255,1").size());
    QVERIFY(line.compare(0, name.size(), name) == 0);
    QVERIFY(line.ends_with(u": 255,1"));
}

GLYPHOR_TEST_APPLESS_MAIN(TestCodeLine)
#include "tst_codeline.moc"
