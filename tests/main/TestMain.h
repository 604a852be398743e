#pragma once

#include <QTest>

namespace glyphor::test {

// The application object a test class runs with, as QTEST_APPLESS_MAIN, QTEST_GUILESS_MAIN
// and QTEST_MAIN would make it: none (plain C++), a QCoreApplication (an event loop) or a
// QApplication (windows, fonts and the clipboard).
enum class TestApplication { None, Core, Widgets };

// Runs a test class with QTest's arguments; returns QTest's exit code.
using TestClassRun = int (*)(int argc, char** argv);

// Enters a test class in its program's list, under its class name, for the shared main
// (TestMain.cpp) to run when its first argument names it. Returns true, for a static flag.
bool registerTestClass(const char* name, TestApplication application, TestClassRun run);

} // namespace glyphor::test

// In place of QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN: a folder's test classes
// share one program, which runs one class a process, as a program of its own would, named by
// its first argument.
#define GLYPHOR_TEST_MAIN(TestObject) GLYPHOR_REGISTER_TEST_CLASS(TestObject, Widgets)
#define GLYPHOR_TEST_GUILESS_MAIN(TestObject) GLYPHOR_REGISTER_TEST_CLASS(TestObject, Core)
#define GLYPHOR_TEST_APPLESS_MAIN(TestObject) GLYPHOR_REGISTER_TEST_CLASS(TestObject, None)

#define GLYPHOR_REGISTER_TEST_CLASS(TestObject, application)                                       \
    namespace {                                                                                    \
    [[maybe_unused]] const bool registered##TestObject = ::glyphor::test::registerTestClass(       \
        #TestObject, ::glyphor::test::TestApplication::application, [](int argc, char** argv) {    \
            TestObject test;                                                                       \
            QTest::setMainSourcePath(__FILE__);                                                    \
            return QTest::qExec(&test, argc, argv);                                                \
        });                                                                                        \
    }
