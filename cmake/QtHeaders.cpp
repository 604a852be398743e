// The translation unit that compiles precompiled Qt headers: the program's (glyphor_qt_headers in
// the top-level CMakeLists.txt) and the tests' (glyphor_test_headers in tests/CMakeLists.txt);
// it holds no code of its own.
