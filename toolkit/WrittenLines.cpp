#include "toolkit/WrittenLines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace glyphor {

namespace {

// User states from here on are marks; a block's user state is -1 until it is set.
constexpr int firstMark = 0x4700;
const QString crLf = QStringLiteral("\r\n");

int markOf(OutputFormat form) {
    return firstMark + static_cast<int>(form);
}

} // namespace

void writeMarkedLine(QTextCursor& cursor, const QString& text, OutputFormat form) {
    // The document reports the whole edit once, at its end, when the mark is in place.
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.block().setUserState(markOf(form));
    cursor.endEditBlock();
}

void appendWrittenLine(QTextDocument& document, const QString& line, OutputFormat form) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    writeMarkedLine(cursor, crLf + line, form);
}

std::optional<OutputFormat> writtenForm(const QTextBlock& block) {
    switch (block.userState() - firstMark) {
    case static_cast<int>(OutputFormat::WithCode):
        return OutputFormat::WithCode;
    case static_cast<int>(OutputFormat::Decimal):
        return OutputFormat::Decimal;
    case static_cast<int>(OutputFormat::Hex):
        return OutputFormat::Hex;
    default:
        return std::nullopt;
    }
}

// A block keeps its user state when text is inserted into it; what follows the last inserted
// line break goes to a new block. Text that ends in a line break, inserted at the very start
// of a marked block, therefore leaves the mark before the line it belonged to.
void keepWrittenMarks(QTextDocument& document) {
    QObject::connect(&document, &QTextDocument::contentsChange, &document,
                     [&document](int position, int removed, int added) {
                         if (removed != 0 || added == 0)
                             return;
                         QTextBlock before = document.findBlock(position);
                         QTextBlock line = document.findBlock(position + added);
                         if (before == line || before.position() != position ||
                             line.position() != position + added || !writtenForm(before))
                             return;
                         line.setUserState(before.userState());
                         before.setUserState(-1);
                     });
}

} // namespace glyphor
