/*
 * Keeps a character set's text lines alongside the character each code line reads as, and indexes
 * derived from them: glyphLines_ holds the ascending line numbers of code lines, and nameCounts_,
 * firstLines_, formCounts_, shownBases_ and blankLines_ hold counts and positions. replaceLines is
 * the edit path. It skips unchanged leading lines, uncounts the removed lines, reads and counts
 * the new ones, shifts and repairs first lines, and re-lists the glyphs from the first changed
 * line onward. followReadingForm then re-reads lines whose meaning depends on the reading form.
 * Each Change reports the first glyph that may look different (glyphCount() means none) and
 * whether any name started or stopped being repeated.
 */
#include "model/CharacterSet.h"

#include <algorithm>
#include <iterator>

namespace glyphor {

namespace {

// A name of one character: one UTF-16 unit, or a surrogate pair.
bool isOneCharacter(std::u16string_view name) {
    // A lone surrogate is not one character. For example, u"A" and the pair D83D DE00 each count
    // as one character, but D83D alone does not.
    const auto high = [](char16_t c) {
        return c >= 0xD800 && c < 0xDC00;
    };
    const auto low = [](char16_t c) {
        return c >= 0xDC00 && c < 0xE000;
    };
    return (name.size() == 1 && !high(name[0]) && !low(name[0])) ||
           (name.size() == 2 && high(name[0]) && low(name[1]));
}

bool isBlank(std::u16string_view text) {
    // An empty line is blank too.
    return text.find_first_not_of(u" \t") == std::u16string_view::npos;
}

// Plain lines carry no written form, so each is read in the form that formFor gives for none.
std::vector<TextLine> notWritten(const std::vector<std::u16string>& lines) {
    std::vector<TextLine> text;
    text.reserve(lines.size());
    for (const std::u16string& line : lines)
        text.push_back({line, std::nullopt});
    return text;
}

} // namespace

CharacterSet::Change CharacterSet::replaceLines(int first, int removed,
                                                const std::vector<std::u16string>& lines) {
    return replaceLines(first, removed, notWritten(lines));
}

CharacterSet::Change CharacterSet::replaceLines(int first, int removed,
                                                const std::vector<TextLine>& lines) {
    // Out-of-range input becomes an append. With 10 lines, first 12 and removed 3 become first 10
    // and removed 0.
    first = std::clamp(first, 0, lineCount());
    removed = std::clamp(removed, 0, lineCount() - first);
    // Lines at the start that stay as they were are no change: an append re-reads the line it
    // follows, and that glyph needs no repaint.
    auto same = lines.begin();
    while (removed > 0 && same != lines.end() &&
           isKept(lines_[static_cast<size_t>(first)], *same)) {
        ++same;
        ++first;
        --removed;
    }
    Change change;
    const auto from = lines_.begin() + first;
    // Lines are uncounted before they are erased; countLine also flags any name whose repeat
    // status flips.
    for (auto line = from; line != from + removed; ++line) {
        countLine(*line, -1, change.repeatsChanged);
        if (isBlankLine(*line))
            --blankLines_;
    }
    std::vector<Line> read;
    read.reserve(static_cast<size_t>(lines.end() - same));
    for (; same != lines.end(); ++same) {
        read.push_back(
            {same->text, same->written, readCodeLine(same->text, formFor(same->written))});
        countLine(read.back(), +1, change.repeatsChanged);
        if (isBlankLine(read.back()))
            ++blankLines_;
    }
    const int added = static_cast<int>(read.size());
    // The names whose first line goes are looked for again once the new lines are in place.
    std::vector<std::u16string> lost;
    // This runs before the erase, because it reads the removed lines at their old indices.
    for (int i = first; i < first + removed; ++i) {
        const Line& line = lines_[static_cast<size_t>(i)];
        if (!line.code)
            continue;
        const auto firstLine = firstLines_.find(line.code->name);
        if (firstLine != firstLines_.end() && firstLine->second == i) {
            lost.push_back(line.code->name);
            firstLines_.erase(firstLine);
        }
    }
    // This is taken before the erase changes lineCount().
    const bool linesFollow = first + removed < lineCount();
    lines_.erase(from, from + removed);
    lines_.insert(lines_.begin() + first, std::make_move_iterator(read.begin()),
                  std::make_move_iterator(read.end()));
    if (linesFollow && added != removed) {
        for (auto& [name, line] : firstLines_) {
            if (line >= first + removed)
                line += added - removed;
        }
    }
    // This runs after the shift, so every index it sees is already a new one.
    followFirstLines(first, added, lost);

    // The glyphs before the first replaced line stay; the rest are found again. Appending
    // at the end looks at the new lines alone.
    const auto kept = std::lower_bound(glyphLines_.begin(), glyphLines_.end(), first);
    // The glyphs on lines before first keep their indices; their count is the first glyph that may
    // have changed. The rest are listed again with their shifted line numbers.
    change.firstGlyph = static_cast<int>(kept - glyphLines_.begin());
    glyphLines_.erase(kept, glyphLines_.end());
    for (int i = first; i < lineCount(); ++i) {
        if (lines_[static_cast<size_t>(i)].code)
            glyphLines_.push_back(i);
    }
    followReadingForm(change);
    return change;
}

// Each listed line must hold code, since line.code is used unchecked. The first entry alone sets
// firstGlyph; a line with no glyph gives -1, which is raised to 0.
CharacterSet::Change CharacterSet::rewriteLines(std::vector<Rewritten> lines, OutputFormat form) {
    Change change{glyphCount(), false};
    if (!lines.empty())
        change.firstGlyph = std::max(0, glyphOfLine(lines.front().line));
    for (Rewritten& rewritten : lines) {
        Line& line = lines_[static_cast<size_t>(rewritten.line)];
        // The same name on the same line: the names' counts and first lines stay as they are.
        --formCounts_[static_cast<size_t>(line.code->format)];
        // Only unwritten lines are counted in shownBases_; after this rewrite the line is written,
        // so it leaves that count.
        if (!line.written)
            shownBases_.count(*line.code, -1);
        line.text = std::move(rewritten.text);
        line.written = form;
        line.code->format = form;
        ++formCounts_[static_cast<size_t>(form)];
    }
    followReadingForm(change);
    return change;
}

// The new lines may hold a name's first line; a name that lost its first line and is not
// among them has it further down, if anywhere: one walk finds them all.
void CharacterSet::followFirstLines(int first, int added, std::vector<std::u16string>& lost) {
    for (int i = first; i < first + added; ++i) {
        const Line& line = lines_[static_cast<size_t>(i)];
        if (!line.code || !isOneCharacter(line.code->name))
            continue;
        const auto [entry, isNew] = firstLines_.try_emplace(line.code->name, i);
        if (!isNew && entry->second > i)
            entry->second = i;
    }
    // Lost names that the new lines supplied again, or that no line holds any more, need no
    // search.
    std::erase_if(lost, [this](const std::u16string& name) {
        return firstLines_.contains(name) || !nameCounts_.contains(name);
    });
    // A lost name's old first line was its earliest, so any later line can only lie behind the new
    // block. The walk stops as soon as every lost name is found.
    for (int i = first + added; !lost.empty() && i < lineCount(); ++i) {
        const Line& line = lines_[static_cast<size_t>(i)];
        if (!line.code)
            continue;
        const auto found = std::find(lost.begin(), lost.end(), line.code->name);
        if (found == lost.end())
            continue;
        firstLines_.emplace(line.code->name, i);
        lost.erase(found);
    }
}

CharacterSet::Change CharacterSet::choose(OutputFormat chosenBase) {
    Change change{glyphCount(), false};
    chosenBase_ = chosenBase;
    followReadingForm(change);
    return change;
}

void CharacterSet::followReadingForm(Change& change) {
    // If the form that shownBases_ yields for the chosen base is unchanged, no line reads
    // differently.
    const OutputFormat form = shownBases_.readingForm(chosenBase_);
    if (form == readingForm_)
        return;
    readingForm_ = form;
    for (int index = 0; index < glyphCount(); ++index) {
        Line& line = lines_[static_cast<size_t>(glyphLines_[static_cast<size_t>(index)])];
        // A line with code reads alike in every form.
        if (line.written || line.code->format == OutputFormat::WithCode)
            continue;
        // A line that reads as nothing in the new form keeps its old character. Only a differing
        // result updates the form counts and lowers firstGlyph.
        std::optional<Character> again = readCodeLine(line.text, readingForm_);
        if (again && *again != *line.code) {
            change.firstGlyph = std::min(change.firstGlyph, index);
            --formCounts_[static_cast<size_t>(line.code->format)];
            ++formCounts_[static_cast<size_t>(again->format)];
            line.code = std::move(again);
        }
    }
}

bool CharacterSet::isKept(const Line& line, const TextLine& text) {
    return line.text == text.text && line.written == text.written;
}

// delta is +1 or -1. Erasing a count when it reaches zero keeps nameCounts_ holding only names
// that are present. A count going from 2 to 1, or from 1 to 2, sets repeatsChanged.
void CharacterSet::countLine(const Line& line, int delta, bool& repeatsChanged) {
    if (!line.code)
        return;
    formCounts_[static_cast<size_t>(line.code->format)] += delta;
    if (!line.written)
        shownBases_.count(*line.code, delta);
    int& count = nameCounts_[line.code->name];
    const bool wasRepeated = count > 1;
    count += delta;
    if (wasRepeated != (count > 1))
        repeatsChanged = true;
    if (count == 0)
        nameCounts_.erase(line.code->name);
}

bool CharacterSet::isBlankLine(const Line& line) {
    return !line.code && isBlank(line.text);
}

// Skipped means the line has text but reads as no character.
bool CharacterSet::isSkipped(const Line& line) {
    return !line.code && !isBlank(line.text);
}

// The walk ends at the last skipped line it needs, which the count tells.
std::vector<int> CharacterSet::firstSkippedLines(int count) const {
    // skipped() caps the count, so the walk never looks for more lines than exist.
    const size_t wanted = static_cast<size_t>(std::clamp(count, 0, skipped()));
    std::vector<int> skippedLines;
    skippedLines.reserve(wanted);
    for (int i = 0; i < lineCount() && skippedLines.size() < wanted; ++i) {
        if (isSkipped(lines_[static_cast<size_t>(i)]))
            skippedLines.push_back(i);
    }
    return skippedLines;
}

const std::u16string& CharacterSet::lineText(int line) const {
    return lines_[static_cast<size_t>(line)].text;
}

const CharacterSet::Line& CharacterSet::glyphLine(int index) const {
    return lines_[static_cast<size_t>(glyphLines_[static_cast<size_t>(index)])];
}

// This is a binary search, valid because glyphLines_ is ascending. A line without code gives -1.
int CharacterSet::glyphOfLine(int line) const {
    const auto found = std::lower_bound(glyphLines_.begin(), glyphLines_.end(), line);
    return found != glyphLines_.end() && *found == line
               ? static_cast<int>(found - glyphLines_.begin())
               : -1;
}

// This finds the first glyph strictly after line, or -1 if there is none.
int CharacterSet::firstGlyphAfter(int line) const {
    const auto found = std::upper_bound(glyphLines_.begin(), glyphLines_.end(), line);
    return found != glyphLines_.end() ? static_cast<int>(found - glyphLines_.begin()) : -1;
}

const Character& CharacterSet::glyph(int index) const {
    return *glyphLine(index).code;
}

const std::u16string& CharacterSet::glyphText(int index) const {
    return glyphLine(index).text;
}

// A repeat is a name held by more than one code line.
bool CharacterSet::isRepeat(int index) const {
    const auto count = nameCounts_.find(glyph(index).name);
    return count != nameCounts_.end() && count->second > 1;
}

// This is nullptr for any name without an entry in firstLines_.
const Character* CharacterSet::firstNamed(std::u16string_view name) const {
    const auto found = firstLines_.find(std::u16string(name));
    return found == firstLines_.end() ? nullptr : &*lines_[static_cast<size_t>(found->second)].code;
}

} // namespace glyphor
