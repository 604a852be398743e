// The text boxes' paste key through the clipboard's bounded read: the same text, selection and
// undo steps as Qt's own paste when the clipboard answers, nothing and no freeze when it does
// not.

#include "clipboard/BoundedPaste.h"
#include "clipboard/SystemClipboard.h"
#include "tests/clipboard/ScriptedOwner.h"
#include "tests/main/TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace glyphor;
using glyphor::test::ScriptedOwner;
using namespace std::chrono_literals;

namespace {

std::unique_ptr<QWidget> makeBox(const QString& kind) {
    if (kind == QLatin1String("line"))
        return std::make_unique<QLineEdit>();
    return std::make_unique<QPlainTextEdit>();
}

QString textOf(const QWidget& box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(&box))
        return line->text();
    return static_cast<const QPlainTextEdit&>(box).toPlainText();
}

// Text, caret and selection, in one line that a failed comparison shows.
QString stateOf(const QWidget& box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(&box))
        return QStringLiteral("%1|caret %2|selected %3")
            .arg(line->text())
            .arg(line->cursorPosition())
            .arg(line->selectedText());
    const QTextCursor cursor = static_cast<const QPlainTextEdit&>(box).textCursor();
    return QStringLiteral("%1|caret %2|selected %3")
        .arg(textOf(box))
        .arg(cursor.position())
        .arg(cursor.selectedText());
}

void setReadOnly(QWidget& box) {
    if (auto* line = qobject_cast<QLineEdit*>(&box))
        line->setReadOnly(true);
    else
        static_cast<QPlainTextEdit&>(box).setReadOnly(true);
}

BoundedPaste& installOn(QWidget& box, SystemClipboard& clipboard) {
    if (auto* line = qobject_cast<QLineEdit*>(&box))
        return BoundedPaste::install(*line, clipboard);
    return BoundedPaste::install(static_cast<QPlainTextEdit&>(box), clipboard);
}

void pressPaste(QWidget& box) {
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

// Types, selects leftwards, pastes, types on, then undoes step by step: every state on the way.
QStringList pasteAndUndo(QWidget& box, const QString& typedBefore, int selectLeft,
                         const QString& typedAfter) {
    box.setFocus();
    QTest::keyClicks(&box, typedBefore);
    for (int i = 0; i < selectLeft; ++i)
        QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    QStringList states{stateOf(box)};
    pressPaste(box);
    states << stateOf(box);
    QTest::keyClicks(&box, typedAfter);
    states << stateOf(box);
    for (int undo = 0; undo < 4; ++undo) {
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        states << stateOf(box);
    }
    return states;
}

} // namespace

class TestBoundedPaste : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pastesAsTheBoxItself_data();
    void pastesAsTheBoxItself();
    void silentOwnerInsertsNothing_data();
    void silentOwnerInsertsNothing();
    void answerWithinTheBoundIsPasted_data();
    void answerWithinTheBoundIsPasted();
    void answerGoesOnlyToAnEditableBoxThatAsked();

private:
    ScriptedOwner* owner_ = nullptr;
    SystemClipboard* silentClipboard_ = nullptr;
};

void TestBoundedPaste::init() {
    auto owner = std::make_unique<ScriptedOwner>();
    owner_ = owner.get();
    silentClipboard_ = new SystemClipboard(std::move(owner), 200ms);
}

void TestBoundedPaste::cleanup() {
    delete silentClipboard_;
}

void TestBoundedPaste::pastesAsTheBoxItself_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typedBefore");
    QTest::addColumn<int>("selectLeft");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("typedAfter");
    for (const QString& kind : {QStringLiteral("line"), QStringLiteral("plain")}) {
        const auto row = [&kind](const char* name) {
            return &QTest::newRow(qPrintable(kind + QLatin1String(": ") + QLatin1String(name)));
        };
        *row("at the caret, between typing") << kind << "ab" << 0 << "XY"
                                             << "cd";
        *row("over a selection") << kind << "abcd" << 2 << "Z"
                                 << "";
        *row("two lines") << kind << "ab" << 0 << "eins\nzwei"
                          << "c";
        *row("lines ended by CR LF") << kind << "" << 0 << "\r\nL1\r\nL2"
                                     << "";
        *row("empty clipboard over a selection") << kind << "abc" << 2 << ""
                                                 << "d";
        *row("empty clipboard at the caret") << kind << "abc" << 0 << ""
                                             << "d";
    }
}

// A box with Qt's own paste next to one with the bounded paste, the clipboard held in the
// process: every state on the way, through the undo steps, is the same.
void TestBoundedPaste::pastesAsTheBoxItself() {
    QFETCH(QString, kind);
    QFETCH(QString, typedBefore);
    QFETCH(int, selectLeft);
    QFETCH(QString, clipboard);
    QFETCH(QString, typedAfter);
    SystemClipboard inProcess(nullptr, 200ms);
    inProcess.setText(clipboard);

    const std::unique_ptr<QWidget> own = makeBox(kind);
    const QStringList expected = pasteAndUndo(*own, typedBefore, selectLeft, typedAfter);
    const std::unique_ptr<QWidget> bounded = makeBox(kind);
    installOn(*bounded, inProcess);
    const QStringList states = pasteAndUndo(*bounded, typedBefore, selectLeft, typedAfter);
    QCOMPARE(states, expected);
    // The paste happened at all: Qt's own paste is not the same as none.
    if (!clipboard.isEmpty())
        QVERIFY(expected.at(1) != expected.at(0));
}

void TestBoundedPaste::silentOwnerInsertsNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("line edit") << QStringLiteral("line");
    QTest::newRow("plain text edit") << QStringLiteral("plain");
}

// An owner that never answers: the paste key returns at once, the event loop keeps running
// while the read waits, a second paste key asks no second time, and the box stays as it was.
void TestBoundedPaste::silentOwnerInsertsNothing() {
    QFETCH(QString, kind);
    const std::unique_ptr<QWidget> box = makeBox(kind);
    const BoundedPaste& paste = installOn(*box, *silentClipboard_);
    QTest::keyClicks(box.get(), QStringLiteral("vorher"));
    const QString before = stateOf(*box);

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    pressPaste(*box);
    QVERIFY(paste.isWaiting());
    QTRY_VERIFY(ticks >= 3);
    QVERIFY(paste.isWaiting());
    pressPaste(*box);
    QCOMPARE(owner_->asked, 1);
    QTRY_VERIFY(!paste.isWaiting());
    QCOMPARE(stateOf(*box), before);
    QVERIFY(!owner_->waiting);

    // After the bound the key asks again.
    pressPaste(*box);
    QCOMPARE(owner_->asked, 2);
}

void TestBoundedPaste::answerWithinTheBoundIsPasted_data() {
    silentOwnerInsertsNothing_data();
}

// An answer that comes while the read waits is pasted, even after typing meanwhile.
void TestBoundedPaste::answerWithinTheBoundIsPasted() {
    QFETCH(QString, kind);
    const std::unique_ptr<QWidget> box = makeBox(kind);
    installOn(*box, *silentClipboard_);
    QTest::keyClicks(box.get(), QStringLiteral("ab"));
    pressPaste(*box);
    QTest::keyClicks(box.get(), QStringLiteral("c"));
    owner_->answer(QStringLiteral("XY"));
    QCOMPARE(textOf(*box), QStringLiteral("abcXY"));
}

void TestBoundedPaste::answerGoesOnlyToAnEditableBoxThatAsked() {
    const std::unique_ptr<QWidget> asked = makeBox(QStringLiteral("line"));
    const std::unique_ptr<QWidget> other = makeBox(QStringLiteral("plain"));
    installOn(*asked, *silentClipboard_);
    installOn(*other, *silentClipboard_);

    // Another reader's answer is no paste.
    silentClipboard_->readText();
    owner_->answer(QStringLiteral("fremd"));
    QCOMPARE(textOf(*asked), QString());
    QCOMPARE(textOf(*other), QString());
    emit QGuiApplication::clipboard()->dataChanged(); // forget the answer

    // A box made read-only while it waits takes nothing.
    pressPaste(*asked);
    setReadOnly(*asked);
    owner_->answer(QStringLiteral("spät"));
    QCOMPARE(textOf(*asked), QString());
    QCOMPARE(textOf(*other), QString());
    emit QGuiApplication::clipboard()->dataChanged();

    // A box gone while it waits is not touched; the other box is untouched as well.
    auto gone = makeBox(QStringLiteral("line"));
    QPointer<QWidget> watched = gone.get();
    installOn(*gone, *silentClipboard_);
    pressPaste(*gone);
    gone.reset();
    QVERIFY(watched.isNull());
    owner_->answer(QStringLiteral("weg"));
    QCOMPARE(textOf(*other), QString());
}

GLYPHOR_TEST_MAIN(TestBoundedPaste)
#include "tst_bounded_paste.moc"
