#pragma once

#include "tests/support/EditorDriver.h"

#include <QObject>

#include <memory>

namespace glyphor::test {

// The fixture of the tests of the program's windows: every test function starts with a fresh
// editor window, shown and ready for input, and leaves no window behind for the next one.
class EditorTest : public QObject {
    Q_OBJECT

protected:
    EditorDriver& driver() const { return *driver_; }

protected slots:
    // Closing a test's windows must not end the test runner.
    void initTestCase();
    void init();
    void cleanup();

private:
    std::unique_ptr<EditorDriver> driver_;
};

} // namespace glyphor::test
