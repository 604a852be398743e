/*
 * Checks followLine, which takes the span of a followed line and a description of one text edit,
 * and returns the line's new span, or nothing when the edit leaves it no longer a whole line. Each
 * case first builds the edit description from the real text with editOf. It then applies the same
 * replacement to the text, so the returned span is checked against the edited string itself.
 */
#include "model/FollowedLine.h"
#include "tests/main/TestMain.h"

#include <QTest>

using namespace glyphor;

namespace {

// The text all cases edit, and the line they follow: "bbbb", the second line.
const QString text = QStringLiteral("aa\nbbbb\ncc");
// Start 3, length 4: the line begins just after the break at index 2 and ends at index 7, the
// break before "cc".
constexpr LineSpan followed{3, 4};

// Describes replacing removed characters at position by added. firstBreak and lastBreak are
// indices within added, or -1 when it has no break. startsLine looks at the text before the edit,
// endsLine at the text after it. For example, position 3 with added "\n" gives after
// "aa\n\nbbbb\ncc" and addedEnd 4; after.at(4) is 'b', so startsLine is true and endsLine false.
TextEdit editOf(const QString& before, int position, int removed, const QString& added) {
    const QString after = QString(before).replace(position, removed, added);
    const int addedEnd = position + static_cast<int>(added.size());
    return {.position = position,
            .removed = removed,
            .added = static_cast<int>(added.size()),
            .firstBreak = static_cast<int>(added.indexOf(u'\n')),
            .lastBreak = static_cast<int>(added.lastIndexOf(u'\n')),
            .startsLine = position == 0 || before.at(position - 1) == u'\n',
            .endsLine = addedEnd == after.size() || after.at(addedEnd) == u'\n'};
}

} // namespace

// Edits of a three-line text, done on the text itself: the line followed must be a whole line
// of the edited text, with the text expected, or gone.
class TestFollowedLine : public QObject {
    Q_OBJECT

private slots:
    void follows_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("added");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("line");

        // Each row gives the replacement and whether the line survives; line is its expected text
        // in the edited string, left empty when kept is false.
        QTest::newRow("typed above") << 1 << 0 << "xy" << true << "bbbb";
        QTest::newRow("deleted above") << 0 << 2 << "" << true << "bbbb";
        QTest::newRow("line inserted above") << 0 << 0 << "new\n" << true << "bbbb";
        QTest::newRow("line break typed at the end of the line above") << 2 << 0 << "\n"
                                                                       << true << "bbbb";
        // Removing "aa\n" leaves "bbbb\ncc": the span has to move to start 0 but still holds the
        // line.
        QTest::newRow("first line removed") << 0 << 3 << "" << true << "bbbb";
        QTest::newRow("typed within") << 5 << 0 << "x" << true << "bbxbb";
        QTest::newRow("typed at its start") << 3 << 0 << "x" << true << "xbbbb";
        QTest::newRow("typed at its end") << 7 << 0 << "x" << true << "bbbbx";
        QTest::newRow("replaced whole") << 3 << 4 << "Case" << true << "Case";
        QTest::newRow("emptied") << 3 << 4 << "" << true << "";
        QTest::newRow("deleted within") << 4 << 2 << "" << true << "bb";
        QTest::newRow("line break typed at its start") << 3 << 0 << "\n" << true << "bbbb";
        QTest::newRow("lines pasted at its start") << 3 << 0 << "p\nq\n" << true << "bbbb";
        QTest::newRow("split within") << 5 << 0 << "\n" << true << "bb";
        QTest::newRow("line break typed at its end") << 7 << 0 << "\n" << true << "bbbb";
        QTest::newRow("typed below") << 9 << 0 << "x" << true << "bbbb";
        // Removing "\ncc" from index 7 leaves "aa\nbbbb", where the text's end now stands in place
        // of the break and still counts as a line end.
        QTest::newRow("last line removed from the line's end") << 7 << 3 << "" << true << "bbbb";
        QTest::newRow("last line replaced from the line's end")
            << 7 << 3 << "\nnew" << true << "bbbb";
        // The "x" lands directly before "bbbb" with no break between, giving "xbbbb\ncc", so the
        // line no longer stands alone.
        QTest::newRow("first line removed, a word put there") << 0 << 3 << "x" << false << "";
        QTest::newRow("first line replaced by two") << 0 << 3 << "x\ny\n" << true << "bbbb";
        QTest::newRow("merged with the line above") << 2 << 1 << "" << false << "";
        QTest::newRow("merged with the line below") << 7 << 1 << "" << false << "";
        QTest::newRow("removed whole with its break") << 3 << 5 << "" << false << "";
        QTest::newRow("removed with the break before") << 2 << 5 << "" << false << "";
        QTest::newRow("selection from above replaced") << 1 << 4 << "z" << false << "";
        QTest::newRow("selection into below replaced") << 5 << 4 << "z" << false << "";
        QTest::newRow("everything replaced") << 0 << 10 << "x" << false << "";
        QTest::newRow("below edited") << 8 << 2 << "dd" << true << "bbbb";
    }

    void follows() {
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(QString, added);
        QFETCH(bool, kept);
        QFETCH(QString, line);

        const std::optional<LineSpan> after =
            followLine(followed, editOf(text, position, removed, added));
        QCOMPARE(after.has_value(), kept);
        if (!after)
            return;
        // The expected text comes from QString::replace on the original, apart from the span
        // followLine returned.
        const QString edited = QString(text).replace(position, removed, added);
        QCOMPARE(edited.mid(after->start, after->length), line);
        // A whole line: a line break or the text's edge on either side.
        QVERIFY(after->start == 0 || edited.at(after->start - 1) == u'\n');
        const int end = after->start + after->length;
        QVERIFY(end == edited.size() || edited.at(end) == u'\n');
    }

    // The first line has no line break before it, the last none after it.
    void edgeLines() {
        QCOMPARE(followLine({0, 2}, editOf(text, 0, 1, QString())), (LineSpan{0, 1}));
        QCOMPARE(followLine({8, 2}, editOf(text, 9, 1, QStringLiteral("xyz"))), (LineSpan{8, 4}));
        // Removing "b\n" at index 6 joins "bbb" and "cc" into one line, so the last line can no
        // longer be followed.
        QCOMPARE(followLine({8, 2}, editOf(text, 6, 2, QString())), std::nullopt);
        // Removing "bbbb\n" moves "cc" from index 8 to 3, with its length unchanged.
        QCOMPARE(followLine({8, 2}, editOf(text, 3, 5, QString())), (LineSpan{3, 2}));
        // Its last character deleted by Delete, after it only the text's end.
        QCOMPARE(followLine({8, 2}, editOf(text, 9, 1, QString())), (LineSpan{8, 1}));
    }
};

GLYPHOR_TEST_APPLESS_MAIN(TestFollowedLine)
#include "tst_followedline.moc"
