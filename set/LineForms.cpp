#include "set/LineForms.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace glyphor {

namespace {

// The block format's property that holds a written line's form.
constexpr int formProperty = QTextFormat::UserProperty + 0x47;
const QString crLf = QStringLiteral("\r\n");

} // namespace

void markLine(QTextCursor& cursor, std::optional<OutputFormat> form) {
    QTextBlockFormat format = cursor.blockFormat();
    if (form)
        format.setProperty(formProperty, static_cast<int>(*form));
    else
        format.clearProperty(formProperty);
    cursor.setBlockFormat(format);
}

void writeMarkedLine(QTextCursor& cursor, const QString& text, std::optional<OutputFormat> form) {
    // The text reports the whole edit once, at its end, when the mark is in place.
    cursor.beginEditBlock();
    const QTextBlock first = cursor.document()->findBlock(cursor.selectionStart());
    cursor.insertText(text);
    // Lines that the text's own line breaks begin take the same mark: Qt would give them the
    // mark of the line they broke, which may be another form.
    if (first != cursor.block()) {
        for (QTextBlock block = first.next(); block != cursor.block(); block = block.next()) {
            QTextCursor line(block);
            markLine(line, form);
        }
    }
    markLine(cursor, form);
    cursor.endEditBlock();
}

void appendWrittenLine(QTextDocument& text, const QString& line,
                       std::optional<OutputFormat> form) {
    QTextCursor cursor(&text);
    cursor.movePosition(QTextCursor::End);
    writeMarkedLine(cursor, crLf + line, form);
}

std::optional<OutputFormat> writtenForm(const QTextBlock& block) {
    const QVariant mark = block.blockFormat().property(formProperty);
    if (!mark.isValid())
        return std::nullopt;
    switch (mark.toInt()) {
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

void insertKeepingForms(QTextCursor& cursor, const QString& text) {
    // A selection goes as an edit of its own, which the insertion joins for undo: whoever
    // follows the lines hears what went, not a smaller edit that a new text ending as the old
    // one did would seem to be.
    if (cursor.hasSelection()) {
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        cursor.endEditBlock();
        cursor.joinPreviousEditBlock();
    } else {
        cursor.beginEditBlock();
    }
    const QTextBlock first = cursor.block();
    const bool atLineStart = cursor.atBlockStart();
    const std::optional<OutputFormat> form = writtenForm(first);
    cursor.insertText(text);
    const QTextBlock last = cursor.block();
    if (last != first) {
        // Qt gave every new line the format of the line it broke.
        QTextCursor line(cursor);
        for (QTextBlock block = first.next(); block.isValid(); block = block.next()) {
            line.setPosition(block.position());
            markLine(line, std::nullopt);
            if (block == last)
                break;
        }
        // The inserted lines went before the marked line: it keeps its mark, they have none.
        if (form && atLineStart && cursor.atBlockStart()) {
            markLine(line, form);
            line.setPosition(first.position());
            markLine(line, std::nullopt);
        }
    }
    cursor.endEditBlock();
}

} // namespace glyphor
