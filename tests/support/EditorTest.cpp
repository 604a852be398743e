/*
 * Each test function gets a new editor driver, checked ready before it runs and destroyed after
 * it.
 */
#include "tests/support/EditorTest.h"

#include <QApplication>

namespace glyphor::test {

void EditorTest::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
}

void EditorTest::init() {
    driver_ = std::make_unique<EditorDriver>();
    QVERIFY(driver_->isReady());
}

void EditorTest::cleanup() {
    driver_.reset();
}

} // namespace glyphor::test
