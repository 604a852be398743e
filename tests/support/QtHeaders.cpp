// The translation unit that compiles the tests' precompiled Qt headers (tests/CMakeLists.txt);
// it holds no code of its own.
