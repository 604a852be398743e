#include "platform/DisplayLoss.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace glyphor {

namespace {

QtMessageHandler qtHandler = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt 6's xcb platform plugin writes exactly this before it calls exit(1).
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"))) {
        std::fputs("glyphor: the connection to the X server was lost; ending.\n", stderr);
        // Qt would call exit(1) next, which runs the static destructors while Qt's own threads
        // (the X event reader, the accessibility bus) still run and may use what they destroy:
        // a rare crash instead of the exit status. With the X server gone there is nothing
        // left to save, the clipboard's text included, so the program ends here at once.
        std::_Exit(1);
    }
    qtHandler(type, context, message);
}

} // namespace

void explainLostDisplay() {
    qtHandler = qInstallMessageHandler(handleMessage);
}

} // namespace glyphor
