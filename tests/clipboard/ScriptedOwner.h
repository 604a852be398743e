#pragma once

#include "platform/SelectionReader.h"

namespace glyphor::test {

// A clipboard owner that answers only when the test says so, and records what it was asked.
class ScriptedOwner : public SelectionReader {
    Q_OBJECT

public:
    void ask() override {
        ++asked;
        waiting = true;
    }
    void abandon() override {
        ++abandoned;
        waiting = false;
    }
    // What a real reader sends only while asked; the clipboard must drop it otherwise as well.
    void answer(const QString& text) { emit answered(text); }

    int asked = 0;
    int abandoned = 0;
    bool waiting = false;
};

} // namespace glyphor::test
