// The translation unit that compiles the precompiled Qt headers (glyphor_qt_headers in the
// top-level CMakeLists.txt); it holds no code of its own.
