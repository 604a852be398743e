#pragma once

#include "lifetime/ProgramEnd.h"

#include <QObject>

#include <memory>

class QGuiApplication;

namespace glyphor {

class ClipboardHandOver;

// Ends the program when ProgramEnd says so, which is not always when its last window closes:
// the text it has put on the clipboard must first be safe (see ProgramEnd). The application
// no longer quits by itself once the keeper exists.
class ClipboardKeeper : public QObject {
    Q_OBJECT

public:
    explicit ClipboardKeeper(QGuiApplication& app);
    ~ClipboardKeeper() override;

signals:
    // Emitted once, right before the application is told to quit.
    void programEnds();

private:
    void lastWindowClosed();
    void clipboardChanged();
    void managerAnswered(bool saved);
    void carryOut(ProgramEnd::Step step);

    ProgramEnd decision_;
    std::unique_ptr<ClipboardHandOver> handOver_;
};

} // namespace glyphor
