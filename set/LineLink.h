#pragma once

#include "model/FollowedLine.h"

namespace glyphor {

class SetModel;

// A line of the collection's text, followed through the text's edits (model/FollowedLine.h):
// lines inserted or removed above it move it, a hand edit within it keeps it. It dies when the
// line is removed or merged into a neighbour, or when the text closes, and never lives again,
// even if an undo of the text brings the line back. The set model moves every living link as
// the text changes, before it reports the change, so that a link read then is where its line is.
class LineLink {
public:
    bool isAlive() const { return alive_; }

private:
    friend class SetModel;
    explicit LineLink(LineSpan span) : span_(span) {}

    LineSpan span_;
    bool alive_ = true;
};

} // namespace glyphor
