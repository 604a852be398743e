#include "platform/DisplayLoss.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace glyphor {

namespace {

QtMessageHandler qtHandler = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt 6's xcb platform plugin writes exactly this before it calls exit(1).
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"))) {
        std::fputs("glyphor: the connection to the X server was lost; ending.\n", stderr);
        return;
    }
    qtHandler(type, context, message);
}

} // namespace

void explainLostDisplay() {
    qtHandler = qInstallMessageHandler(handleMessage);
}

} // namespace glyphor
