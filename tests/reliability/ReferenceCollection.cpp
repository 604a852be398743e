/*
 * Models the collection window's lines together with an undo history of steps. Every edit changes
 * lines_ and then records a Step through record or recordOpaque. Either one first drops the steps
 * beyond done_, so a new edit after an undo loses the redo tail. Known steps hold snapshots of the
 * lines they touch, and undo and redo put those back through exchange. Opaque steps hold nothing,
 * and canUndo and canRedo report false across them. Line ids come from one counter shared by every
 * instance, so ids never repeat within a run.
 */
#include "tests/reliability/ReferenceCollection.h"

namespace reliability {

namespace {

// CR LF is both what text() joins with and what incoming text is split on.
const QString crLf = QStringLiteral("\r\n");

// Ids of collection lines, never given twice in a test run, so that a line of a window that
// has closed is no line of the next one.
int nextLineId = 1;

} // namespace

// One empty line with no steps, so text() is empty and modified() is false.
ReferenceCollection::ReferenceCollection() : lines_{newLine(QString())} {}

CollectionLine ReferenceCollection::newLine(const QString& text) {
    // Each call takes a fresh id, including lines that exchange rebuilds during undo or redo.
    return CollectionLine{nextLineId++, text, std::nullopt, false};
}

QString ReferenceCollection::text() const {
    QStringList texts;
    for (const CollectionLine& line : lines_)
        texts << line.text;
    return texts.join(crLf);
}

std::optional<int> ReferenceCollection::indexOf(int id) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].id == id)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

void ReferenceCollection::append(const QString& line, std::optional<Format> form) {
    // A code line whose name holds a line break is written as several lines.
    const QStringList pieces = line.split(crLf);
    Step step;
    // The pieces go after the current last line, so undo removes them from here.
    step.first = static_cast<int>(lines_.size());
    for (const QString& piece : pieces) {
        CollectionLine added = newLine(piece);
        added.written = form;
        // Only a split line is unsure. "a\r\nb" gives two new lines, both marked unsure and both
        // carrying the form.
        added.markUnsure = pieces.size() > 1;
        step.after.push_back(added);
    }
    lines_.insert(lines_.end(), step.after.begin(), step.after.end());
    record(std::move(step));
}

void ReferenceCollection::replaceLine(int index, const QString& text,
                                      std::optional<Format> form) {
    CollectionLine& line = lines_[static_cast<size_t>(index)];
    Step step;
    step.first = index;
    step.inPlace = true;
    // The old text and mark are snapshotted so undo restores them; inPlace lets exchange keep the
    // id.
    step.before.push_back(line);
    line.text = text;
    line.written = form;
    line.markUnsure = false;
    step.after.push_back(line);
    record(std::move(step));
}

void ReferenceCollection::appendLines(const std::vector<WrittenLine>& lines) {
    Step step;
    step.first = static_cast<int>(lines_.size());
    for (const WrittenLine& line : lines) {
        CollectionLine added = newLine(line.text);
        added.written = line.form;
        step.after.push_back(added);
    }
    lines_.insert(lines_.end(), step.after.begin(), step.after.end());
    record(std::move(step));
}

void ReferenceCollection::rewrite(const std::vector<WrittenLine>& lines) {
    Step step;
    step.inPlace = true;
    // Needs lines to have at least one entry per current line; the whole list is snapshotted for
    // undo.
    step.before = lines_;
    for (size_t i = 0; i < lines_.size(); ++i) {
        lines_[i].text = lines[i].text;
        lines_[i].written = lines[i].form;
        lines_[i].markUnsure = false;
    }
    step.after = lines_;
    record(std::move(step));
}

void ReferenceCollection::insertLines(int index, const QStringList& texts) {
    Step step;
    // index may equal the line count, which appends. before stays empty, so undo removes
    // after.size() lines from index.
    step.first = index;
    for (const QString& text : texts)
        step.after.push_back(newLine(text));
    lines_.insert(lines_.begin() + index, step.after.begin(), step.after.end());
    record(std::move(step));
}

void ReferenceCollection::eraseLine(int index) {
    Step step;
    step.first = index;
    // after stays empty, so redo erases the line again, and undo brings it back under a fresh id.
    step.before.push_back(lines_[static_cast<size_t>(index)]);
    lines_.erase(lines_.begin() + index);
    record(std::move(step));
}

// One line is edited by hand, its mark staying; of several, every line break goes and with it
// every line: what stands there now was typed.
void ReferenceCollection::replaceAll(const QString& text) {
    if (text.isEmpty() && lines_.size() == 1 && lines_.front().text.isEmpty())
        return; // nothing selected, nothing entered
    const QStringList pieces = text.split(crLf);
    std::vector<CollectionLine> result;
    // For example, {"x"} replaced by "a\r\nb" gives "a" under x's id and mark, plus a new "b".
    // From two or more lines, every id is new.
    if (lines_.size() == 1) {
        result.push_back(lines_.front());
        result.front().text = pieces.front();
    } else {
        result.push_back(newLine(pieces.front()));
    }
    for (qsizetype i = 1; i < pieces.size(); ++i)
        result.push_back(newLine(pieces[i]));
    lines_ = std::move(result);
    recordOpaque();
}

void ReferenceCollection::enterAtEnd(const QString& text) {
    // Empty input changes nothing and records no step.
    if (text.isEmpty())
        return;
    const QStringList pieces = text.split(crLf);
    // The first piece joins the last line, which keeps its id and mark; each further piece is a
    // new line.
    lines_.back().text += pieces.front();
    for (qsizetype i = 1; i < pieces.size(); ++i)
        lines_.push_back(newLine(pieces[i]));
    recordOpaque();
}

bool ReferenceCollection::canUndo() const {
    // At either end these report true, since undo or redo then does nothing. They are false only
    // when the step to be crossed is opaque.
    return done_ == 0 || steps_[done_ - 1].known;
}

bool ReferenceCollection::canRedo() const {
    return done_ == steps_.size() || steps_[done_].known;
}

void ReferenceCollection::undo() {
    if (done_ == 0)
        return;
    // known is not checked here. An opaque step has empty snapshots at 0, so crossing it moves
    // done_ without changing any line.
    const Step& step = steps_[--done_];
    exchange(step.first, step.after.size(), step.before, step.inPlace);
}

void ReferenceCollection::redo() {
    if (done_ == steps_.size())
        return;
    const Step& step = steps_[done_++];
    exchange(step.first, step.before.size(), step.after, step.inPlace);
}

void ReferenceCollection::record(Step step) {
    // Drops the redo tail before the new step is added.
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    ++done_;
}

// The text box may have merged this edit into the step before it.
void ReferenceCollection::recordOpaque() {
    steps_.resize(done_);
    if (done_ > 0)
        steps_[done_ - 1].known = false;
    Step opaque;
    opaque.known = false;
    steps_.push_back(std::move(opaque));
    ++done_;
}

void ReferenceCollection::exchange(int first, size_t count, const std::vector<CollectionLine>& with,
                                   bool inPlace) {
    std::vector<CollectionLine> replacement;
    for (size_t i = 0; i < with.size(); ++i) {
        CollectionLine brought = newLine(with[i].text);
        brought.written = with[i].written;
        brought.markUnsure = with[i].markUnsure;
        // In place, the line at the same position lends its id; otherwise the brought text stays a
        // new line.
        if (inPlace)
            brought.id = lines_[static_cast<size_t>(first) + i].id;
        replacement.push_back(brought);
    }
    const auto from = lines_.begin() + first;
    lines_.erase(from, from + static_cast<long>(count));
    lines_.insert(lines_.begin() + first, replacement.begin(), replacement.end());
}

} // namespace reliability
