#pragma once

#include <cstddef>
#include <string_view>

namespace glyphor {

// Reading a code line piece by piece, forwards or backwards. A step that does not find what it
// expects takes nothing, so a reader can test for one piece and then another.

constexpr bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// The value of a hex digit in either letter case; 16 for anything else.
constexpr int digitValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return 16;
}

constexpr char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

class ForwardCursor {
public:
    ForwardCursor(std::u16string_view line, std::size_t position)
        : line_(line), position_(position) {}

    std::size_t position() const { return position_; }
    bool atEnd() const { return position_ >= line_.size(); }

    // Whether there were any.
    bool skipBlanks() {
        const std::size_t start = position_;
        while (!atEnd() && isBlank(line_[position_]))
            ++position_;
        return position_ > start;
    }

    bool take(char16_t c) {
        if (atEnd() || line_[position_] != c)
            return false;
        ++position_;
        return true;
    }

    // A word in any letter case of its ASCII letters; `lowerCase` is given in lower case.
    bool takeWord(std::u16string_view lowerCase) {
        if (line_.size() - position_ < lowerCase.size())
            return false;
        for (std::size_t i = 0; i < lowerCase.size(); ++i) {
            if (asciiLower(line_[position_ + i]) != lowerCase[i])
                return false;
        }
        position_ += lowerCase.size();
        return true;
    }

    std::u16string_view takeDecimalDigits() {
        const std::size_t start = position_;
        while (!atEnd() && digitValue(line_[position_]) < 10)
            ++position_;
        return line_.substr(start, position_ - start);
    }

private:
    std::u16string_view line_;
    std::size_t position_;
};

// Reads from `end` towards the start of the line; the position is one past the next character.
class BackwardCursor {
public:
    BackwardCursor(std::u16string_view line, std::size_t end) : line_(line), position_(end) {}

    std::size_t position() const { return position_; }
    bool atStart() const { return position_ == 0; }

    void skipBlanks() {
        while (!atStart() && isBlank(line_[position_ - 1]))
            --position_;
    }

    bool take(char16_t c) {
        if (atStart() || line_[position_ - 1] != c)
            return false;
        --position_;
        return true;
    }

    // All the hex digits that end here, so that the character before them is none.
    std::u16string_view takeHexDigits() {
        const std::size_t end = position_;
        while (!atStart() && digitValue(line_[position_ - 1]) < 16)
            --position_;
        return line_.substr(position_, end - position_);
    }

private:
    std::u16string_view line_;
    std::size_t position_;
};

} // namespace glyphor
