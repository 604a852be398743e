#include "model/CharacterSet.h"

#include <algorithm>
#include <iterator>

namespace glyphor {

CharacterSet::Change CharacterSet::replaceLines(int first, int removed,
                                                const std::vector<std::u16string>& lines,
                                                OutputFormat chosen) {
    first = std::clamp(first, 0, lineCount());
    removed = std::clamp(removed, 0, lineCount() - first);
    // Lines at the start that stay as they were, read in the same form, are no change: an
    // append re-reads the line it follows, and that glyph needs no repaint.
    auto same = lines.begin();
    while (removed > 0 && same != lines.end() &&
           isKept(lines_[static_cast<size_t>(first)], *same, chosen)) {
        ++same;
        ++first;
        --removed;
    }
    Change change;
    const auto from = lines_.begin() + first;
    for (auto line = from; line != from + removed; ++line)
        countName(*line, -1, change.repeatsChanged);
    std::vector<Line> read;
    read.reserve(static_cast<size_t>(lines.end() - same));
    for (; same != lines.end(); ++same) {
        read.push_back({*same, chosen, readCodeLine(*same, chosen)});
        countName(read.back(), +1, change.repeatsChanged);
    }
    lines_.erase(from, from + removed);
    lines_.insert(lines_.begin() + first, std::make_move_iterator(read.begin()),
                  std::make_move_iterator(read.end()));

    // The glyphs before the first replaced line stay; the rest are found again. Appending
    // at the end looks at the new lines alone.
    const auto kept = std::lower_bound(glyphLines_.begin(), glyphLines_.end(), first);
    change.firstGlyph = static_cast<int>(kept - glyphLines_.begin());
    glyphLines_.erase(kept, glyphLines_.end());
    for (int i = first; i < lineCount(); ++i) {
        if (lines_[static_cast<size_t>(i)].code)
            glyphLines_.push_back(i);
    }
    return change;
}

bool CharacterSet::isKept(const Line& line, std::u16string_view text, OutputFormat chosen) {
    return line.text == text && line.chosen == chosen;
}

void CharacterSet::countName(const Line& line, int delta, bool& repeatsChanged) {
    if (!line.code)
        return;
    int& count = nameCounts_[line.code->name];
    const bool wasRepeated = count > 1;
    count += delta;
    if (wasRepeated != (count > 1))
        repeatsChanged = true;
    if (count == 0)
        nameCounts_.erase(line.code->name);
}

const CharacterSet::Line& CharacterSet::glyphLine(int index) const {
    return lines_[static_cast<size_t>(glyphLines_[static_cast<size_t>(index)])];
}

const Character& CharacterSet::glyph(int index) const {
    return *glyphLine(index).code;
}

const std::u16string& CharacterSet::glyphText(int index) const {
    return glyphLine(index).text;
}

bool CharacterSet::isRepeat(int index) const {
    const auto count = nameCounts_.find(glyph(index).name);
    return count != nameCounts_.end() && count->second > 1;
}

} // namespace glyphor
