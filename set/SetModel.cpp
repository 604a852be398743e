#include "set/SetModel.h"

#include "set/LineForms.h"
#include "set/LineLink.h"
#include "set/UnlaidText.h"
#include "model/CodeLineReader.h"
#include "toolkit/QtText.h"

#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace glyphor {

namespace {

const QChar lineBreak = u'\n';

// The mark of a line Glyphor writes: its form, where its text reads back in it.
std::optional<OutputFormat> markFor(const QString& line, OutputFormat form) {
    const std::optional<Character> read = readCodeLine(u16view(line), form);
    return read && read->format == form ? std::optional(form) : std::nullopt;
}

QString joined(const std::vector<QString>& lines, size_t first, size_t end) {
    QString text;
    for (size_t i = first; i < end; ++i) {
        if (i > first)
            text += lineBreak;
        text += lines[i];
    }
    return text;
}

} // namespace

SetModel::SetModel(QObject* parent) : QObject(parent) {}

SetModel::~SetModel() {
    closeText();
}

QTextDocument& SetModel::openText() {
    closeText();
    text_ = new QTextDocument(this);
    // A view may give it its own layout later.
    text_->setDocumentLayout(new UnlaidText(text_));
    // Before anyone else follows the text: the glyphs and the links move first, and what they
    // report then is where the lines are.
    connect(text_, &QTextDocument::contentsChange, this, &SetModel::readChange);
    readChange(0, 0, text_->characterCount());
    emit textOpened();
    return *text_;
}

void SetModel::closeText() {
    if (!text_)
        return;
    emit textClosing();
    for (const std::weak_ptr<LineLink>& weak : links_) {
        if (const std::shared_ptr<LineLink> link = weak.lock())
            link->alive_ = false;
    }
    links_.clear();
    delete text_;
    text_ = nullptr;
    report(set_.replaceLines(0, set_.lineCount(), std::vector<std::u16string>{}));
    reportEditorLine();
    emit textClosed();
}

void SetModel::appendLine(const QString& line, OutputFormat form) {
    appendLines(QStringList{line}, form);
}

void SetModel::appendLines(const QStringList& lines, OutputFormat form) {
    if (!text_ || lines.isEmpty())
        return;
    emit linesAboutToBeAppended();
    QTextCursor cursor(text_);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    for (const QString& line : lines)
        appendWrittenLine(*text_, line, markFor(line, form));
    cursor.endEditBlock();
    emit linesAppended();
}

void SetModel::replaceLine(const LineLink& link, const QString& line, OutputFormat form) {
    if (!text_ || !link.isAlive())
        return;
    QTextCursor cursor(text_);
    cursor.setPosition(link.span_.start);
    cursor.setPosition(link.span_.start + link.span_.length, QTextCursor::KeepAnchor);
    writeMarkedLine(cursor, line, markFor(line, form));
}

// The set and the links follow the rewrite as it writes, from what it knows: every line stays in
// place, and each code line says the same as before. The text's report of the edit is no news.
void SetModel::rewriteAll(OutputFormat form) {
    if (!text_)
        return;
    std::vector<CharacterSet::Rewritten> rewritten;
    std::vector<LineInPlace> resized;
    // How much longer the lines written so far have become: a line began that much earlier.
    int grown = 0;
    QTextCursor cursor(text_);
    cursor.beginEditBlock();
    for (int glyph = 0; glyph < set_.glyphCount(); ++glyph) {
        const int line = set_.lineOfGlyph(glyph);
        const QTextBlock block = text_->findBlockByNumber(line);
        const std::u16string& text = set_.lineText(line);
        const std::optional<OutputFormat> mark = writtenForm(block);
        const std::optional<CodeLineParts> parts =
            readCodeLineParts(text, mark.value_or(readingForm()));
        if (!parts)
            continue;
        std::u16string written = rewrittenCodeLine(text, *parts, form);
        const int start = block.position();
        cursor.setPosition(start);
        // A line that reads the same already keeps its text and takes the mark alone. The line's
        // end by its length: moving to the end of a block lays the block out first, which costs
        // the font's shaping of the whole line. The rewritten line has no line break.
        if (written != text) {
            cursor.setPosition(start + static_cast<int>(text.size()), QTextCursor::KeepAnchor);
            cursor.insertText(toQString(written));
        }
        // Every code line takes the mark, also one that has it: the rewrite the user chose is one
        // step of the text's undo even where it changes no byte.
        markLine(cursor, form);
        const LineInPlace change{start - grown, static_cast<int>(text.size()),
                                 static_cast<int>(written.size())};
        grown += change.newLength - change.oldLength;
        resized.push_back(change);
        rewritten.push_back({line, std::move(written)});
    }
    followLinesInPlace(resized);
    report(set_.rewriteLines(std::move(rewritten), form));
    reportEditorLine();
    const QScopedValueRollback followed(editFollowed_, true);
    cursor.endEditBlock();
}

void SetModel::showReadOnly(const QString& text) {
    if (!text_)
        report(set_.replaceLines(0, set_.lineCount(), textLines(u16view(text))));
}

void SetModel::showNothing() {
    if (!text_)
        report(set_.replaceLines(0, set_.lineCount(), std::vector<std::u16string>{}));
}

bool SetModel::collectionHasNamed(std::u16string_view name) const {
    return text_ && set_.firstNamed(name) != nullptr;
}

void SetModel::chooseBase(OutputFormat form) {
    if (form == OutputFormat::WithCode)
        return;
    const OutputFormat before = readingForm();
    const CharacterSet::Change change = set_.choose(form);
    // A choice the lines overrule moves no glyph.
    if (readingForm() != before)
        report(change);
}

std::shared_ptr<LineLink> SetModel::linkLine(int line) {
    if (!text_)
        return nullptr;
    const QTextBlock block = text_->findBlockByNumber(line);
    if (!block.isValid())
        return nullptr;
    // Not make_shared: the constructor is the model's alone.
    std::shared_ptr<LineLink> link(new LineLink({block.position(), block.length() - 1}));
    std::erase_if(links_, [](const std::weak_ptr<LineLink>& weak) { return weak.expired(); });
    links_.push_back(link);
    return link;
}

int SetModel::lineOf(const LineLink* link) const {
    if (!text_ || !link || !link->isAlive())
        return -1;
    return text_->findBlock(link->span_.start).blockNumber();
}

void SetModel::setEditorLink(std::shared_ptr<LineLink> link) {
    editorLink_ = std::move(link);
    reportEditorLine();
}

// The blocks the change reaches after it are read again; they stand in for as many blocks as
// there were before, which the change in the block count tells.
void SetModel::readChange(int position, int removed, int added) {
    if (editFollowed_)
        return;
    const int last = text_->characterCount() - 1;
    const QTextBlock first = text_->findBlock(std::clamp(position, 0, last));
    const QTextBlock end = text_->findBlock(std::clamp(position + added, 0, last));
    std::vector<TextLine> lines;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        lines.push_back({std::u16string(u16view(block.text())), writtenForm(block)});
        if (block == end)
            break;
    }
    const int firstLine = first.blockNumber();
    const int newLines = static_cast<int>(lines.size());
    const int replaced = newLines + set_.lineCount() - text_->blockCount();
    followLinks(firstLine, replaced, lines, {first.position(), position, removed, added});
    report(set_.replaceLines(firstLine, replaced, lines));
    reportEditorLine();
}

void SetModel::followLinks(int firstLine, int replaced, const std::vector<TextLine>& lines,
                           const ReportedEdit& reported) {
    if (links_.empty())
        return;
    std::vector<QString> before;
    for (int line = firstLine; line < firstLine + replaced; ++line)
        before.push_back(toQString(set_.lineText(line)));
    std::vector<QString> after;
    for (const TextLine& line : lines)
        after.push_back(toQString(line.text));
    if (sayTheSame(firstLine, before, lines)) {
        std::vector<LineInPlace> resized;
        int start = reported.linesStart;
        for (size_t i = 0; i < before.size(); ++i) {
            resized.push_back({start, static_cast<int>(before[i].size()),
                               static_cast<int>(after[i].size())});
            start += static_cast<int>(before[i].size()) + 1;
        }
        followLinesInPlace(resized);
        return;
    }
    if (erasesWholeText(firstLine, before, reported)) {
        for (const std::weak_ptr<LineLink>& weak : links_) {
            if (const std::shared_ptr<LineLink> link = weak.lock())
                link->alive_ = false;
        }
        links_.clear();
        return;
    }
    const TextEdit edit = editBetween(before, after, firstLine, reported);
    std::erase_if(links_, [&edit](const std::weak_ptr<LineLink>& weak) {
        const std::shared_ptr<LineLink> link = weak.lock();
        if (!link)
            return true;
        const std::optional<LineSpan> followed = followLine(link->span_, edit);
        if (!followed) {
            link->alive_ = false;
            return true;
        }
        link->span_ = *followed;
        return false;
    });
}

// The whole of a text of several lines erased, as a paste or a line break over it begins
// (set/LineForms.h): every line is gone, even one that the new text then happens to end or begin
// with, which a whole-line edit next to it would leave. Only a plain removal: an edit that sets
// the marks of lines, such as a paste at the very start or its undo, reports those lines as
// changed, added as well as removed, and may reach from the start to the end.
bool SetModel::erasesWholeText(int firstLine, const std::vector<QString>& before,
                                 const ReportedEdit& reported) const {
    return firstLine == 0 && reported.position == 0 && reported.added == 0 && before.size() > 1 &&
           text_->blockCount() == 1 && reported.removed >= joined(before, 0, before.size()).size();
}

// What the edit did, where the text says it did it: from its position on, so that of two lines
// alike the one edited is told from the other. The text reports a change of a line's form as a
// change of the whole line and its line break; what stayed the same at the end of the reported
// stretch is no part of the edit.
TextEdit SetModel::editBetween(const std::vector<QString>& before,
                               const std::vector<QString>& after, int firstLine,
                               const ReportedEdit& reported) const {
    const bool lineFollows = firstLine + static_cast<int>(after.size()) < text_->blockCount();
    const QString old = joined(before, 0, before.size()) + (lineFollows ? QString(lineBreak) : QString());
    const QString now = joined(after, 0, after.size()) + (lineFollows ? QString(lineBreak) : QString());
    const qsizetype begin = std::clamp<qsizetype>(reported.position - reported.linesStart, 0,
                                            std::min(old.size(), now.size()));
    qsizetype oldEnd = std::min<qsizetype>(old.size(), begin + reported.removed);
    qsizetype newEnd = std::min<qsizetype>(now.size(), begin + reported.added);
    // A mark set reaches to the end of its line and past its line break, never before where
    // the edit began.
    while (oldEnd > begin && newEnd > begin && old[oldEnd - 1] == now[newEnd - 1]) {
        --oldEnd;
        --newEnd;
    }
    const QString added = now.mid(begin, newEnd - begin);
    return {.position = reported.linesStart + static_cast<int>(begin),
            .removed = static_cast<int>(oldEnd - begin),
            .added = static_cast<int>(added.size()),
            .firstBreak = static_cast<int>(added.indexOf(lineBreak)),
            .lastBreak = static_cast<int>(added.lastIndexOf(lineBreak)),
            .startsLine = begin == 0 || now[begin - 1] == lineBreak,
            .endsLine = newEnd == now.size() || now[newEnd] == lineBreak};
}

// As many lines as before, and each changed one is a code line that says the same character as
// before in other words, as after a rewrite or its undo: the lines stayed where they were.
bool SetModel::sayTheSame(int firstLine, const std::vector<QString>& before,
                          const std::vector<TextLine>& after) const {
    if (before.size() != after.size())
        return false;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == toQString(after[i].text))
            continue;
        const int glyph = set_.glyphOfLine(firstLine + static_cast<int>(i));
        if (glyph < 0)
            return false;
        const Character& was = set_.glyph(glyph);
        const auto saysSame = [&was, &after, i](OutputFormat form) {
            const std::optional<Character> is = readCodeLine(after[i].text, form);
            return is && is->name == was.name && is->segments == was.segments;
        };
        // A line without a form of its own reads in the reading form the edit leaves, which
        // the edit may change itself: the undo of a rewrite gives the lines their own base
        // back. Either base will do.
        if (after[i].written ? !saysSame(*after[i].written)
                             : !saysSame(OutputFormat::Decimal) && !saysSame(OutputFormat::Hex))
            return false;
    }
    return true;
}

// Lines changed in place, in ascending order: every link moves by the changes of length before
// its line, and a link on one of these lines takes its new length.
void SetModel::followLinesInPlace(const std::vector<LineInPlace>& lines) {
    if (lines.empty())
        return;
    std::vector<int> shiftBefore; // the change of length before each line
    shiftBefore.reserve(lines.size() + 1);
    shiftBefore.push_back(0);
    for (const LineInPlace& line : lines)
        shiftBefore.push_back(shiftBefore.back() + line.newLength - line.oldLength);
    std::erase_if(links_, [&](const std::weak_ptr<LineLink>& weak) {
        const std::shared_ptr<LineLink> link = weak.lock();
        if (!link)
            return true;
        const auto after = std::upper_bound(
            lines.begin(), lines.end(), link->span_.start,
            [](int at, const LineInPlace& line) { return at < line.oldStart; });
        const auto index = after - lines.begin();
        if (after != lines.begin() && std::prev(after)->oldStart == link->span_.start) {
            link->span_ = {link->span_.start + shiftBefore[static_cast<size_t>(index - 1)],
                           std::prev(after)->newLength};
        } else {
            link->span_.start += shiftBefore[static_cast<size_t>(index)];
        }
        return false;
    });
}

void SetModel::report(const CharacterSet::Change& change) {
    emit glyphsChanged(change.firstGlyph, change.repeatsChanged);
    if (readingForm() == reportedReadingForm_ && readingFormShown() == reportedFormShown_)
        return;
    reportedReadingForm_ = readingForm();
    reportedFormShown_ = readingFormShown();
    emit readingFormChanged();
}

void SetModel::reportEditorLine() {
    const int line = editorLine();
    if (line == shownEditorLine_)
        return;
    shownEditorLine_ = line;
    emit editorLineChanged();
}

} // namespace glyphor

#include "moc_SetModel.cpp"
#include "moc_UnlaidText.cpp"
