#include "platform/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

namespace glyphor {

namespace {

// Qt takes "-platform NAME" and "--platform NAME" alike; "-platformtheme" and
// "-platformpluginpath" are other options.
bool platformArgumentGiven(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "-platform") == 0 || std::strcmp(arg, "--platform") == 0)
            return true;
    }
    return false;
}

} // namespace

void preferX11WhereAvailable(int argc, const char* const* argv) {
    // Qt treats an empty variable as an unset one; so does this.
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        platformArgumentGiven(argc, argv))
        return;
    // Qt tries the platforms in this order and takes the first that starts.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}

} // namespace glyphor
