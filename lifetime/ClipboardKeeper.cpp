#include "lifetime/ClipboardKeeper.h"

#include "platform/ClipboardHandOver.h"

#include <QClipboard>
#include <QGuiApplication>

namespace glyphor {

namespace {

bool ownsClipboard() {
    return QGuiApplication::clipboard()->ownsClipboard();
}

} // namespace

ClipboardKeeper::ClipboardKeeper(QGuiApplication& app) : handOver_(makeClipboardHandOver()) {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(&app, &QGuiApplication::lastWindowClosed, this, &ClipboardKeeper::lastWindowClosed);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &ClipboardKeeper::clipboardChanged);
    if (handOver_)
        connect(handOver_.get(), &ClipboardHandOver::answered, this,
                &ClipboardKeeper::managerAnswered);
}

ClipboardKeeper::~ClipboardKeeper() = default;

void ClipboardKeeper::lastWindowClosed() {
    carryOut(decision_.lastWindowClosed(ownsClipboard()));
}

void ClipboardKeeper::clipboardChanged() {
    // The clipboard also changes when this program puts text on it.
    if (!ownsClipboard())
        carryOut(decision_.clipboardTaken());
}

void ClipboardKeeper::managerAnswered(bool saved) {
    carryOut(
        decision_.managerAnswered(saved ? ProgramEnd::Answer::Saved : ProgramEnd::Answer::Refused));
}

void ClipboardKeeper::carryOut(ProgramEnd::Step step) {
    switch (step) {
    case ProgramEnd::Step::Stay:
        return;
    case ProgramEnd::Step::AskManagerToSave:
        if (!handOver_ || !handOver_->askManagerToSave())
            carryOut(decision_.managerAnswered(ProgramEnd::Answer::NoManager));
        return;
    case ProgramEnd::Step::End:
        // Still owning the text here means a manager has saved it. Qt would ask the manager once
        // more as the program exits, and wait for it; giving the clipboard up lets the manager
        // serve its copy at once.
        if (ownsClipboard())
            QGuiApplication::clipboard()->clear();
        emit programEnds();
        QCoreApplication::quit();
        return;
    }
}

} // namespace glyphor

#include "moc_ClipboardKeeper.cpp"
