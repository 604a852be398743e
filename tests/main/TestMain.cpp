// The main of every test program: a folder's test classes are compiled and linked once, into one
// program, and each ctest entry runs one of them in a process of its own:
//   model_tests TestCodeLine [QTest's options and test functions]
//   model_tests --check-classes TestCodeLine TestHitZones ...
// The second form, run after each link, fails unless the program holds exactly the classes
// named, so that no class is built without ctest running it, nor named without being built.

#include "tests/main/TestMain.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace glyphor::test {
namespace {

struct TestClass {
    TestApplication application;
    TestClassRun run;
};

// Filled while the program's sources initialise their statics, before main.
std::map<std::string, TestClass>& testClasses() {
    static std::map<std::string, TestClass> classes;
    return classes;
}

void printClasses(FILE* stream) {
    for (const auto& entry : testClasses())
        std::fprintf(stream, "  %s\n", entry.first.c_str());
}

int checkClasses(int count, char** names) {
    const std::set<std::string> expected(names, names + count);
    std::set<std::string> built;
    for (const auto& entry : testClasses())
        built.insert(entry.first);
    if (expected == built)
        return 0;
    for (const std::string& name : expected) {
        if (!built.contains(name))
            std::fprintf(stderr, "%s is run by ctest but not built into this program\n",
                         name.c_str());
    }
    for (const std::string& name : built) {
        if (!expected.contains(name))
            std::fprintf(stderr, "%s is built into this program but ctest never runs it\n",
                         name.c_str());
    }
    return 1;
}

} // namespace

bool registerTestClass(const char* name, TestApplication application, TestClassRun run) {
    const bool added = testClasses().emplace(name, TestClass{application, run}).second;
    if (!added) {
        std::fprintf(stderr, "the test class %s is registered twice\n", name);
        std::abort();
    }
    return true;
}

} // namespace glyphor::test

int main(int argc, char* argv[]) {
    using namespace glyphor::test;
    if (argc >= 2 && std::strcmp(argv[1], "--check-classes") == 0)
        return checkClasses(argc - 2, argv + 2);
    const auto found = argc >= 2 ? testClasses().find(argv[1]) : testClasses().end();
    if (found == testClasses().end()) {
        std::fprintf(stderr,
                     "usage: %s TestClass [QTest's options and test functions]\n"
                     "The test classes of this program:\n",
                     argv[0]);
        printClasses(stderr);
        return 2;
    }
    // QTest sees the program's name and its own arguments, as in a program of the class's own.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    int count = argc - 1;
    const TestClass& testClass = found->second;
    if (testClass.application == TestApplication::None)
        return testClass.run(count, arguments.data());
    if (testClass.application == TestApplication::Core) {
        QCoreApplication application(count, arguments.data());
        application.setAttribute(Qt::AA_Use96Dpi, true);
        return testClass.run(count, arguments.data());
    }
    QApplication application(count, arguments.data());
    application.setAttribute(Qt::AA_Use96Dpi, true);
    return testClass.run(count, arguments.data());
}
