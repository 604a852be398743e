// A static library needs at least one translation unit of its own. The
// picture data itself lives in the object library that qt_add_resources()
// creates and hands on to everything linking glyphor_resources.
#include "resources/Pictures.h"
