/*
 * Drives SystemClipboard's asynchronous text reads, and the ClipboardCodeLine paste built on them,
 * against a ScriptedOwner that each test answers by hand. init moves a fresh owner into a new
 * clipboard with a 200 ms bound and keeps a raw pointer to it, so a test can still call answer()
 * and read asked, abandoned and waiting afterwards. Outcomes are watched through the textRead,
 * textUnknown and changed signals with QSignalSpy. Reads that get no answer are settled by letting
 * the bound run out under the QTRY macros, whose default five-second timeout is far longer than
 * 200 ms.
 */
#include "clipboard/ClipboardCodeLine.h"
#include "clipboard/SystemClipboard.h"
#include "tests/clipboard/ScriptedOwner.h"
#include "tests/main/TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using namespace glyphor;
using glyphor::test::ScriptedOwner;
using namespace std::chrono_literals;

namespace {

// Emits QClipboard::dataChanged directly, so SystemClipboard sees an owner change without another
// program taking the clipboard; Qt signals are public and may be emitted from outside.
void announceNewOwner() {
    emit QGuiApplication::clipboard()->dataChanged();
}

} // namespace

class TestSystemClipboard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answerWithinTheBound();
    void silentOwnerMeansUnknownText();
    void lateAnswerIsDropped();
    void newOwnerSupersedesUnansweredRead();
    void readsWhileOneWaitsJoinIt();
    void answerHoldsUntilTheOwnerChanges();
    void textInProcessAnsweredAtOnce();
    void pasteRequest_data();
    void pasteRequest();
    void pasteReadsInTheFormOfItsArrival();
    void pasteReadsTheTextAsAWhole_data();
    void pasteReadsTheTextAsAWhole();
    void secondPasteWhileWaitingIsIgnored();

private:
    // A view of the owner whose unique_ptr init moves into the clipboard; the tests reach the
    // scripted answers through it.
    ScriptedOwner* owner_ = nullptr;
    SystemClipboard* clipboard_ = nullptr;
};

void TestSystemClipboard::init() {
    auto owner = std::make_unique<ScriptedOwner>();
    owner_ = owner.get();
    // The 200 ms is the bound the tests wait past: qWait(300) in answerWithinTheBound, and the
    // QTRY polls elsewhere.
    clipboard_ = new SystemClipboard(std::move(owner), 200ms);
}

void TestSystemClipboard::cleanup() {
    // QtTest calls init before and cleanup after every test function, so each test gets a new
    // clipboard and owner with asked starting from zero.
    delete clipboard_;
}

void TestSystemClipboard::answerWithinTheBound() {
    QSignalSpy read(clipboard_, &SystemClipboard::textRead);
    QSignalSpy unknown(clipboard_, &SystemClipboard::textUnknown);
    clipboard_->readText();
    // Before the owner answers, the read is pending and nothing has been emitted; answer() then
    // delivers textRead at once, within the same call.
    QVERIFY(clipboard_->isReading());
    QCOMPARE(read.count(), 0);
    owner_->answer(QStringLiteral("Case \"A\": i2cOut 1 : i2cOut 2"));
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.at(0).at(0).toString(), QStringLiteral("Case \"A\": i2cOut 1 : i2cOut 2"));
    QVERIFY(!clipboard_->isReading());
    // Waits past the 200 ms bound to show that the timer set up by the read does not also report
    // textUnknown once an answer has come.
    QTest::qWait(300);
    QCOMPARE(unknown.count(), 0);
}

void TestSystemClipboard::silentOwnerMeansUnknownText() {
    QSignalSpy read(clipboard_, &SystemClipboard::textRead);
    QSignalSpy unknown(clipboard_, &SystemClipboard::textUnknown);
    clipboard_->readText();
    // Polls until the bound expires; no answer was scripted, so textUnknown is the only outcome.
    QTRY_COMPARE(unknown.count(), 1);
    QCOMPARE(read.count(), 0);
    QVERIFY(!clipboard_->isReading());
    // After the clipboard gives up, the owner's request is no longer outstanding.
    QVERIFY(!owner_->waiting); // nothing stays pending
    // Unknown text is not an answer: the next read asks again.
    clipboard_->readText();
    // asked counts requests sent to the owner: 1 from the first read plus 1 from this one gives 2,
    // so the unknown result was not cached.
    QCOMPARE(owner_->asked, 2);
}

void TestSystemClipboard::lateAnswerIsDropped() {
    QSignalSpy read(clipboard_, &SystemClipboard::textRead);
    QSignalSpy unknown(clipboard_, &SystemClipboard::textUnknown);
    clipboard_->readText();
    QTRY_COMPARE(unknown.count(), 1);
    // The answer arrives after the bound has already produced textUnknown, and it must not turn
    // into a textRead.
    owner_->answer(QStringLiteral("too late"));
    QCOMPARE(read.count(), 0);
}

void TestSystemClipboard::newOwnerSupersedesUnansweredRead() {
    QSignalSpy changed(clipboard_, &SystemClipboard::changed);
    QSignalSpy read(clipboard_, &SystemClipboard::textRead);
    clipboard_->readText();
    // A new owner during a pending read makes the clipboard ask again (asked goes to 2), let go of
    // the first request and keep reading, so the answer that follows comes from the new owner.
    announceNewOwner();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(owner_->asked, 2);
    QVERIFY(owner_->abandoned >= 1);
    QVERIFY(clipboard_->isReading());
    owner_->answer(QStringLiteral("new"));
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.at(0).at(0).toString(), QStringLiteral("new"));
}

void TestSystemClipboard::readsWhileOneWaitsJoinIt() {
    QSignalSpy read(clipboard_, &SystemClipboard::textRead);
    clipboard_->readText();
    // Three reads in a row send one request (asked stays 1), and the single answer yields one
    // textRead.
    clipboard_->readText();
    clipboard_->readText();
    QCOMPARE(owner_->asked, 1);
    owner_->answer(QStringLiteral("one"));
    QCOMPARE(read.count(), 1);
}

void TestSystemClipboard::answerHoldsUntilTheOwnerChanges() {
    QSignalSpy read(clipboard_, &SystemClipboard::textRead);
    clipboard_->readText();
    owner_->answer(QStringLiteral("kept"));
    // A second read after an answer is served from the kept text: asked stays 1, and textRead
    // fires again with "kept".
    clipboard_->readText();
    QCOMPARE(owner_->asked, 1);
    QCOMPARE(read.count(), 2);
    QCOMPARE(read.at(1).at(0).toString(), QStringLiteral("kept"));
    announceNewOwner();
    // After dataChanged the kept text is gone: the read asks the owner again (asked 2) and, with
    // no answer yet, emits nothing.
    clipboard_->readText();
    QCOMPARE(owner_->asked, 2);
    QCOMPARE(read.count(), 2);
}

// On offscreen the clipboard lives in the process: without an owner to ask, the text is there.
void TestSystemClipboard::textInProcessAnsweredAtOnce() {
    // With no owner the clipboard reads without waiting, so text set through it comes back in the
    // same readText call.
    SystemClipboard inProcess(nullptr, 200ms);
    QVERIFY(inProcess.readsWithoutWaiting());
    inProcess.setText(QStringLiteral("hier"));
    QVERIFY(inProcess.offersText());
    QSignalSpy read(&inProcess, &SystemClipboard::textRead);
    inProcess.readText();
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.at(0).at(0).toString(), QStringLiteral("hier"));
}

void TestSystemClipboard::pasteRequest_data() {
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("withoutLine");
    // The first line "x" is no code line; the paste skips it and reads the second, a character
    // named "B".
    QTest::newRow("a code line") << true << QStringLiteral("x\nCase \"B\": i2cOut 3 : i2cOut 4")
                                 << 1 << 0;
    QTest::newRow("no code line") << true << QStringLiteral("Text") << 0 << 1;
    // No answer at all: the bound runs out, and the paste emits neither codeLineRead nor
    // noCodeLine.
    QTest::newRow("no answer") << false << QString() << 0 << 0;
}

void TestSystemClipboard::pasteRequest() {
    QFETCH(bool, answers);
    QFETCH(QString, text);
    QFETCH(int, lines);
    QFETCH(int, withoutLine);
    // The lambda supplies the reading form; pasteReadsInTheFormOfItsArrival shows that it is asked
    // when the answer arrives.
    ClipboardCodeLine paste(*clipboard_, [] { return OutputFormat::Decimal; });
    QSignalSpy read(&paste, &ClipboardCodeLine::codeLineRead);
    QSignalSpy none(&paste, &ClipboardCodeLine::noCodeLine);
    paste.request();
    QVERIFY(paste.isWaiting());
    if (answers)
        owner_->answer(text);
    else
        QTRY_VERIFY(!clipboard_->isReading());
    QVERIFY(!paste.isWaiting());
    QCOMPARE(read.count(), lines);
    QCOMPARE(none.count(), withoutLine);
    if (lines)
        QCOMPARE(read.at(0).at(0).value<Character>().name, std::u16string(u"B"));
}

// The form lines are read in may change while the owner takes its time: the line is read as the
// user has chosen by the time it arrives.
void TestSystemClipboard::pasteReadsInTheFormOfItsArrival() {
    OutputFormat readingForm = OutputFormat::Decimal;
    ClipboardCodeLine paste(*clipboard_, [&readingForm] { return readingForm; });
    QSignalSpy read(&paste, &ClipboardCodeLine::codeLineRead);
    paste.request();
    // The form changes after the request but before the answer, so "10,20" is read as hex, giving
    // 0x10, 0x20.
    readingForm = OutputFormat::Hex;
    owner_->answer(QStringLiteral("z: 10,20"));
    QCOMPARE(read.count(), 1);
    const auto line = read.at(0).at(0).value<Character>();
    QCOMPARE(line.format, OutputFormat::Hex);
    QCOMPARE(line.segments, (CodeBytes{0x10, 0x20}));
}

// The first line of a table reads in the base the table's lines show, whatever the user chose;
// only a table that shows neither base, or both, reads in the choice.
void TestSystemClipboard::pasteReadsTheTextAsAWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hexChosen");
    QTest::addColumn<bool>("readsHex");
    // Every table opens with "0: 19,25", which reads as 19,25 in decimal or 0x19,0x25 in hex, so
    // the segments checked at the end show which base the whole text was read in.
    const QString hexTable = QStringLiteral("0: 19,25\r\n1: 18,0\r\nA: 77,22\r\nB: B8,8D");
    const QString decimalTable = QStringLiteral("0: 19,25\r\n\r\n8: 185,157");
    const QString neither = QStringLiteral("0: 19,25\nCase \"A\": i2cOut 119 : i2cOut 134");
    const QString both = QStringLiteral("0: 19,25\r\n8: 185,157\r\nC: 7F,A");
    QTest::newRow("hex table, dezimal chosen") << hexTable << false << true;
    QTest::newRow("decimal table, hex chosen") << decimalTable << true << false;
    QTest::newRow("neither, dezimal chosen") << neither << false << false;
    QTest::newRow("neither, hex chosen") << neither << true << true;
    QTest::newRow("both, dezimal chosen") << both << false << false;
    QTest::newRow("both, hex chosen") << both << true << true;
}

void TestSystemClipboard::pasteReadsTheTextAsAWhole() {
    QFETCH(QString, text);
    QFETCH(bool, hexChosen);
    QFETCH(bool, readsHex);
    // The user's choice is fixed per row; the text can override it, depending on what its other
    // lines show.
    ClipboardCodeLine paste(*clipboard_, [hexChosen] {
        return hexChosen ? OutputFormat::Hex : OutputFormat::Decimal;
    });
    QSignalSpy read(&paste, &ClipboardCodeLine::codeLineRead);
    paste.request();
    owner_->answer(text);
    QCOMPARE(read.count(), 1);
    const auto line = read.at(0).at(0).value<Character>();
    QCOMPARE(line.name, std::u16string(u"0"));
    QCOMPARE(line.format, readsHex ? OutputFormat::Hex : OutputFormat::Decimal);
    QCOMPARE(line.segments, readsHex ? (CodeBytes{0x19, 0x25}) : (CodeBytes{19, 25}));
}

void TestSystemClipboard::secondPasteWhileWaitingIsIgnored() {
    ClipboardCodeLine paste(*clipboard_, [] { return OutputFormat::Decimal; });
    QSignalSpy read(&paste, &ClipboardCodeLine::codeLineRead);
    paste.request();
    // A request while one is already waiting sends nothing to the owner: asked stays 1.
    paste.request();
    QCOMPARE(owner_->asked, 1);
    owner_->answer(QStringLiteral("Case \"C\": i2cOut 5 : i2cOut 6"));
    QCOMPARE(read.count(), 1);
    // An answer that comes for another window's read is not a paste.
    clipboard_->readText();
    QCOMPARE(read.count(), 1);
}

GLYPHOR_TEST_MAIN(TestSystemClipboard)
#include "tst_system_clipboard.moc"
