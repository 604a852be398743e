#include "model/FollowedLine.h"

namespace glyphor {

std::optional<LineSpan> followLine(LineSpan line, const TextEdit& edit) {
    const int end = line.start + line.length; // where its line break after it lies
    const int removedEnd = edit.position + edit.removed;
    if (edit.removed > 0) {
        const bool endsWithBreak = edit.added == 0 || edit.lastBreak == edit.added - 1;
        const bool startsWithBreak = edit.added == 0 || edit.firstBreak == 0;
        if (line.start > 0 && edit.position < line.start && removedEnd >= line.start) {
            // Whole lines above it removed, and perhaps others put there.
            if (removedEnd == line.start && edit.startsLine && endsWithBreak)
                return LineSpan{line.start + edit.added - edit.removed, line.length};
            return std::nullopt;
        }
        if (edit.position <= end && removedEnd > end) {
            // Whole lines below it removed, and perhaps others put there.
            if (edit.position == end && edit.endsLine && startsWithBreak)
                return line;
            return std::nullopt;
        }
    }
    const int growth = edit.added - edit.removed;
    if (edit.position < line.start)
        return LineSpan{line.start + growth, line.length};
    if (edit.position > end)
        return line;
    // Within the line, its ends included.
    if (edit.firstBreak < 0)
        return LineSpan{line.start, line.length + growth};
    if (edit.position == line.start && edit.lastBreak == edit.added - 1)
        return LineSpan{line.start + edit.added, line.length - edit.removed};
    return LineSpan{line.start, edit.position + edit.firstBreak - line.start};
}

} // namespace glyphor
