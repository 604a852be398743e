// The set as a C table: the text compiles unchanged, as C99 and as C++17 without a warning,
// inside drivers that print every entry or use only the indexed table, and the printed bytes
// are the lines' bytes; every code line is in the table, in the list, or named in the head
// comment by its line number.

#include "model/CTable.h"
#include "model/CharacterSet.h"
#include "model/CodeLine.h"
#include "model/ReadySet.h"
#include "tests/main/TestMain.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <string>
#include <vector>

using namespace glyphor;

namespace {

using enum OutputFormat;

// Where a code line is expected to go.
enum class Place { Table, Named, LeftOut };

struct Entry {
    std::u16string name;
    CodeBytes bytes;
    Place place;
};

using Entries = std::vector<Entry>;

// Bytes that differ from entry to entry.
CodeBytes bytesNumbered(int n) {
    return {(n * 37 + 11) % 256, (n * 91 + 200) % 256};
}

Entries readySetEntries() {
    Entries entries;
    for (const ReadyCharacter& c : readySet())
        entries.push_back({std::u16string(1, c.code), c.segments, Place::Table});
    return entries;
}

// Own characters, names of several characters or none, second lines of a name, and names made
// to break C.
Entries ownEntries() {
    using enum Place;
    Entries entries{
        {u"\u00B0", {}, Table},  {u"\u00C4", {}, Table},  {u"\u00DF", {}, Table},
        {u"\u00B5", {}, Table},  {u"\u007F", {}, Table},  {u"\u0085", {}, Table},
        {u"\u20AC", {}, Named},  {u"", {}, Named},         {u"10", {}, Named},
        {u"\u00C4\u00D6\u00DC", {}, Named},               {u"\U0001F600", {}, Named},
        {u"\u0001", {}, Named},  {u"\u20AC1", {}, Named}, {u"\u00B0" u"C", {}, Named},
        {u"say \"hi\"", {}, Named},                         {u"a\\b", {}, Named},
        {u"temp\\", {}, Named}, {u"*/", {}, Named},       {u"/*", {}, Named},
        {u"a*/b", {}, Named},     {u"//", {}, Named},       {u"?\?/", {}, Named},
        {u"?\?=x?\?/", {}, Named},
        // Second lines of a name: the first line wins.
        {u"A", {}, LeftOut},      {u"\u20AC", {}, LeftOut}, {u"", {}, LeftOut},
        {u"\u00C4", {}, LeftOut}, {u"\"", {}, LeftOut},    {u"\\", {}, LeftOut},
        {u"?", {}, LeftOut},      {u"'", {}, LeftOut},
        // The longest literal C99 guarantees, quotes included, and one character more.
        {std::u16string(5000, u'x'), {}, LeftOut},
        {std::u16string(4093, u'y'), {}, Named},
        {std::u16string(4094, u'z'), {}, LeftOut},
        {std::u16string(2046, u'?'), {}, Named},
        {std::u16string(2047, u'?'), {}, LeftOut},
        // U+0000 and lone surrogates.
        {std::u16string(u"a\0b", 3), {}, LeftOut},
        {std::u16string(1, u'\0'), {}, LeftOut},
        {u"\xD800x", {}, LeftOut},
        {u"x\xDC00", {}, LeftOut},
    };
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].bytes = bytesNumbered(static_cast<int>(i));
    return entries;
}

// The set's lines: an empty first line and a line without code, as a collection has, then the
// entries' code lines in all three forms in turn.
CharacterSet setOf(const Entries& entries, std::vector<int>& lineNumbers) {
    std::vector<TextLine> lines{{u"", std::nullopt}, {u"Uhr: Ziffern", std::nullopt}};
    const OutputFormat forms[] = {WithCode, Decimal, Hex};
    for (size_t i = 0; i < entries.size(); ++i) {
        // Names the quotes of a line with code cannot hold go as pairs.
        const bool quoted = entries[i].name.find(u'"') != std::u16string::npos;
        const OutputFormat form = quoted ? Hex : forms[i % 3];
        lines.push_back({codeLine(entries[i].name, entries[i].bytes, form), form});
        lineNumbers.push_back(static_cast<int>(lines.size())); // from 1
    }
    lines.push_back({u"Ende", std::nullopt});
    CharacterSet set;
    set.replaceLines(0, 0, lines);
    return set;
}

QByteArray hexByte(int byte) {
    return QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
}

// What the driver prints for the entries: the indexed table from its lowest code to its
// highest, zeros where a code is missing, then the named list in the order of the lines.
QByteArray expectedPrint(const Entries& entries, bool named) {
    std::map<int, CodeBytes> table;
    QByteArray list;
    int namedCount = 0;
    for (const Entry& entry : entries) {
        if (entry.place == Place::Table)
            table.emplace(entry.name[0], entry.bytes);
        if (entry.place != Place::Named)
            continue;
        ++namedCount;
        list += 'N';
        const QByteArray utf8 = QString::fromStdU16String(entry.name).toUtf8();
        for (const char byte : utf8)
            list += ' ' + hexByte(static_cast<unsigned char>(byte));
        list += " : " + hexByte(entry.bytes.first) + ' ' + hexByte(entry.bytes.second) + '\n';
    }
    QByteArray print;
    const int first = table.empty() ? 0 : table.begin()->first;
    const int count = table.empty() ? 0 : table.rbegin()->first - first + 1;
    for (int code = first; code < first + count; ++code) {
        const auto found = table.find(code);
        const CodeBytes bytes = found == table.end() ? CodeBytes{} : found->second;
        print += "T " + QByteArray::number(code) + ' ' + hexByte(bytes.first) + ' ' +
                 hexByte(bytes.second) + '\n';
    }
    if (named)
        print += list;
    print += "first " + QByteArray::number(first) + " count " + QByteArray::number(count);
    if (named)
        print += " named " + QByteArray::number(namedCount);
    return print + '\n';
}

// Drivers of the test's own, each after the copied text as it stands.
constexpr char printTable[] = R"(
#include <stdio.h>
static void printFont(void) {
#if GLYPHOR_COUNT
    int i;
    for (i = 0; i < GLYPHOR_COUNT; ++i)
        printf("T %d %02X %02X\n", GLYPHOR_FIRST + i, (unsigned)glyphor_font[i][0],
               (unsigned)glyphor_font[i][1]);
#endif
}
)";

constexpr char printAll[] = R"(
int main(void) {
    printFont();
#if GLYPHOR_NAMED_COUNT
    int i;
    for (i = 0; i < GLYPHOR_NAMED_COUNT; ++i) {
        const char *p;
        printf("N");
        for (p = glyphor_named[i].name; *p != 0; ++p)
            printf(" %02X", (unsigned)(unsigned char)*p);
        printf(" : %02X %02X\n", (unsigned)glyphor_named[i].bytes[0],
               (unsigned)glyphor_named[i].bytes[1]);
    }
#endif
    printf("first %d count %d named %d\n", GLYPHOR_FIRST, GLYPHOR_COUNT, GLYPHOR_NAMED_COUNT);
    return 0;
}
)";

constexpr char printFontOnly[] = R"(
int main(void) {
    printFont();
    printf("first %d count %d\n", GLYPHOR_FIRST, GLYPHOR_COUNT);
    return 0;
}
)";

struct Compiled {
    bool built = false;
    QByteArray messages;
    QByteArray printed;
};

Compiled compileAndRun(const QString& compiler, const QStringList& language,
                       const QByteArray& source, const QString& folder) {
    Compiled result;
    const QString sourcePath = folder + QStringLiteral("/driver.src");
    const QString program = folder + QStringLiteral("/driver");
    QFile file(sourcePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size())
        return result;
    file.close();
    QProcess build;
    build.setProcessChannelMode(QProcess::MergedChannels);
    build.start(compiler, language + QStringList{QStringLiteral("-Wall"), QStringLiteral("-Wextra"),
                                                 QStringLiteral("-Werror"),
                                                 QStringLiteral("-pedantic"), sourcePath,
                                                 QStringLiteral("-o"), program});
    build.waitForFinished(120000);
    result.messages = build.readAll();
    result.built = build.exitStatus() == QProcess::NormalExit && build.exitCode() == 0;
    if (!result.built)
        return result;
    QProcess run;
    run.start(program, {});
    run.waitForFinished(60000);
    result.printed = run.readAllStandardOutput();
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Entries)

class TestCTable : public QObject {
    Q_OBJECT

private slots:
    void compilesToTheLinesBytes_data();
    void compilesToTheLinesBytes();
    void commentsCannotChangeTheCode_data() { compilesToTheLinesBytes_data(); }
    void commentsCannotChangeTheCode();
    void headCommentNamesWhatIsLeftOut_data() { compilesToTheLinesBytes_data(); }
    void headCommentNamesWhatIsLeftOut();
    void tableCommentsNameTheirCode();
    void emptyArraysAreLeftOut_data();
    void emptyArraysAreLeftOut();
};

void TestCTable::compilesToTheLinesBytes_data() {
    QTest::addColumn<Entries>("entries");
    Entries all = readySetEntries();
    const Entries own = ownEntries();
    all.insert(all.end(), own.begin(), own.end());
    QTest::newRow("ready set, own and awkward names") << all;
    QTest::newRow("named only") << Entries{{u"\u20AC", {0x11, 0x22}, Place::Named},
                                           {u"10", {0x05, 0x06}, Place::Named}};
    QTest::newRow("table with a gap") << Entries{{u"C", {0xB0, 0x0C}, Place::Table},
                                                 {u"A", {0xFF, 0x01}, Place::Table},
                                                 {u"C", {0x01, 0x02}, Place::LeftOut}};
    QTest::newRow("one character at the top") << Entries{{u"\u00FF", {0x80, 0x00}, Place::Table}};
    QTest::newRow("no code lines") << Entries{};
}

void TestCTable::compilesToTheLinesBytes() {
    QFETCH(Entries, entries);
    std::vector<int> lineNumbers;
    const CharacterSet set = setOf(entries, lineNumbers);
    // The fixture itself: every entry read back as a code line of its name.
    QCOMPARE(set.glyphCount(), static_cast<int>(entries.size()));
    for (int i = 0; i < set.glyphCount(); ++i)
        QVERIFY2(set.glyph(i).name == entries[static_cast<size_t>(i)].name, QByteArray::number(i));

    const QByteArray text = QByteArray::fromStdString(cTable(set));
    const QString gcc = QStandardPaths::findExecutable(QStringLiteral("gcc"));
    const QString gxx = QStandardPaths::findExecutable(QStringLiteral("g++"));
    QVERIFY2(!gcc.isEmpty() && !gxx.isEmpty(), "the test compiles with gcc and g++");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    struct Language {
        const char* name;
        QString compiler;
        QStringList options;
    };
    const Language languages[] = {
        {"C99", gcc, {QStringLiteral("-x"), QStringLiteral("c"), QStringLiteral("-std=c99")}},
        {"C++17", gxx, {QStringLiteral("-x"), QStringLiteral("c++"), QStringLiteral("-std=c++17")}},
    };
    for (const Language& language : languages) {
        for (const bool named : {true, false}) {
            const QByteArray source = text + printTable + (named ? printAll : printFontOnly);
            const Compiled compiled =
                compileAndRun(language.compiler, language.options, source, folder.path());
            const QByteArray what =
                QByteArray(language.name) + (named ? ", every entry" : ", the table alone");
            QVERIFY2(compiled.built, what + ":\n" + compiled.messages + "\n" + text.left(4000));
            QCOMPARE(compiled.printed, expectedPrint(entries, named));
        }
    }
}

// No comment may end early, open another, start a trigraph or splice the next line; the text is
// ASCII with LF line ends.
void TestCTable::commentsCannotChangeTheCode() {
    QFETCH(Entries, entries);
    std::vector<int> lineNumbers;
    const QByteArray text = QByteArray::fromStdString(cTable(setOf(entries, lineNumbers)));
    QVERIFY(text.endsWith('\n'));
    QVERIFY(!text.contains("??"));
    QVERIFY(!text.contains('\r'));
    for (const char byte : text)
        QVERIFY2(static_cast<unsigned char>(byte) < 0x80, text.left(2000));
    for (const QByteArray& line : text.split('\n'))
        QVERIFY2(!line.endsWith('\\'), line);
    // Each comment opens and closes on the code's terms: no "/*" inside one.
    qsizetype at = 0;
    while ((at = text.indexOf("/*", at)) >= 0) {
        const qsizetype end = text.indexOf("*/", at + 2);
        QVERIFY(end > at);
        const QByteArray comment = text.mid(at + 2, end - at - 2);
        QVERIFY2(!comment.contains("/*"), comment);
        at = end + 2;
    }
}

// Every left-out line is named by its number in the head comment, and nothing else is.
void TestCTable::headCommentNamesWhatIsLeftOut() {
    QFETCH(Entries, entries);
    std::vector<int> lineNumbers;
    const QByteArray text = QByteArray::fromStdString(cTable(setOf(entries, lineNumbers)));
    const QByteArray head = text.left(text.indexOf("*/"));
    int leftOut = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const QByteArray note = "   Zeile " + QByteArray::number(lineNumbers[i]) + ", ";
        const bool named = head.contains(note);
        QVERIFY2(named == (entries[i].place == Place::LeftOut), note);
        leftOut += named ? 1 : 0;
    }
    QCOMPARE(head.count("   Zeile "), leftOut);
    QCOMPARE(head.contains("Nicht aufgenommen"), leftOut > 0);
    // The long names are shown shortened.
    for (const QByteArray& line : head.split('\n'))
        QVERIFY2(line.size() < 300, line.left(300));
}

// A missing code says so, and the codes 127 to 159, which no editor shows, go by code point.
void TestCTable::tableCommentsNameTheirCode() {
    const Entries entries{{u"~", {1, 2}, Place::Table},
                          {u"\u00A0", {3, 4}, Place::Table},
                          {u"\u009F", {5, 6}, Place::Table}};
    std::vector<int> lineNumbers;
    const QByteArray text = QByteArray::fromStdString(cTable(setOf(entries, lineNumbers)));
    const qsizetype start = text.indexOf("glyphor_font[GLYPHOR_COUNT][2] = {\n");
    QVERIFY(start >= 0);
    const QList<QByteArray> lines =
        text.mid(start).split('\n').mid(1, 0xA0 - '~' + 1);
    QCOMPARE(lines.size(), 0xA0 - '~' + 1);
    QVERIFY2(lines.front().contains("'~'") && !lines.front().contains("fehlt"), lines.front());
    QVERIFY2(lines.back().contains("U+00A0") && !lines.back().contains("fehlt"), lines.back());
    for (int code = 0x7F; code <= 0x9F; ++code) {
        const QByteArray& line = lines[code - '~'];
        QVERIFY2(line.contains("U+" + hexByte(0) + hexByte(code)), line);
        QVERIFY2(line.contains("fehlt") == (code != 0x9F), line);
    }
    QVERIFY(text.mid(start).split('\n').at(lines.size() + 1) == "};");
}

// ISO C and C++ forbid empty arrays: an array whose count is 0 is not in the text, its count
// is.
void TestCTable::emptyArraysAreLeftOut_data() {
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QByteArray>("defines");
    QTest::addColumn<bool>("hasTable");
    QTest::addColumn<bool>("hasNamed");
    QTest::newRow("none") << Entries{}
                          << QByteArray("#define GLYPHOR_FIRST 0\n#define GLYPHOR_COUNT 0\n\n"
                                        "#define GLYPHOR_NAMED_COUNT 0\n")
                          << false << false;
    QTest::newRow("named only") << Entries{{u"\u20AC", {}, Place::Named}}
                                << QByteArray("#define GLYPHOR_FIRST 0\n#define GLYPHOR_COUNT 0\n\n"
                                              "#define GLYPHOR_NAMED_COUNT 1\n")
                                << false << true;
    QTest::newRow("table only") << Entries{{u"0", {}, Place::Table}, {u"9", {}, Place::Table}}
                                << QByteArray("#define GLYPHOR_FIRST 48\n#define GLYPHOR_COUNT 10\n")
                                << true << false;
    QTest::newRow("left out only") << Entries{{std::u16string(5000, u'x'), {}, Place::LeftOut}}
                                   << QByteArray("#define GLYPHOR_NAMED_COUNT 0\n") << false
                                   << false;
}

void TestCTable::emptyArraysAreLeftOut() {
    QFETCH(Entries, entries);
    QFETCH(QByteArray, defines);
    QFETCH(bool, hasTable);
    QFETCH(bool, hasNamed);
    std::vector<int> lineNumbers;
    const QByteArray text = QByteArray::fromStdString(cTable(setOf(entries, lineNumbers)));
    QVERIFY2(text.contains(defines), text);
    QCOMPARE(text.contains("glyphor_font["), hasTable);
    QCOMPARE(text.contains("glyphor_named["), hasNamed);
}

GLYPHOR_TEST_APPLESS_MAIN(TestCTable)
#include "tst_ctable.moc"
