/*
 * One shared object reads the clipboard without blocking. readText answers from the cached text if
 * there is one, or directly from Qt when there is no owner reader or the program owns the
 * clipboard. Otherwise it asks the SelectionReader and starts the single-shot bound timer.
 * Whichever of answered or timedOut comes first ends the read through stopReading, and the other
 * is ignored because reading_ is then false. A change of owner from Qt clears the cache and
 * restarts a read that was pending.
 */
#include "clipboard/SystemClipboard.h"

#include "platform/SelectionReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace glyphor {

namespace {

QClipboard& qtClipboard() {
    return *QGuiApplication::clipboard();
}

// Platforms whose clipboard lives in the process itself (offscreen), unlike X11's and
// Wayland's, which ask the program that owns it.
bool clipboardInProcess() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"));
}

} // namespace

SystemClipboard& SystemClipboard::instance() {
    // If the application object deletes the instance, the QPointer becomes null and the next call
    // makes a new one.
    static QPointer<SystemClipboard> shared;
    if (!shared)
        shared =
            new SystemClipboard(makeSelectionReader(), answerBound, QCoreApplication::instance());
    return *shared;
}

SystemClipboard::SystemClipboard(std::unique_ptr<SelectionReader> ownerReader,
                                 std::chrono::milliseconds bound, QObject* parent)
    : QObject(parent), ownerReader_(std::move(ownerReader)) {
    bound_.setSingleShot(true);
    bound_.setInterval(bound);
    connect(&bound_, &QTimer::timeout, this, &SystemClipboard::timedOut);
    // Qt tells of a new owner without reading from it.
    connect(&qtClipboard(), &QClipboard::dataChanged, this, &SystemClipboard::ownerChanged);
    if (ownerReader_)
        connect(ownerReader_.get(), &SelectionReader::answered, this, &SystemClipboard::answered);
}

SystemClipboard::~SystemClipboard() = default;

void SystemClipboard::setText(const QString& text) {
    qtClipboard().setText(text, QClipboard::Clipboard);
}

bool SystemClipboard::readsWithoutWaiting() const {
    return ownerReader_ || clipboardInProcess();
}

bool SystemClipboard::offersText() const {
    const QMimeData* data = qtClipboard().mimeData(QClipboard::Clipboard);
    return data && data->hasText();
}

void SystemClipboard::readText() {
    if (known_) {
        emit textRead(*known_);
        return;
    }
    // A read already pending is joined: its textRead signal reaches this caller too.
    if (reading_)
        return;
    // Qt's own read, cached so that later reads for the same owner are answered without asking
    // again.
    if (!ownerReader_ || qtClipboard().ownsClipboard()) {
        known_ = qtClipboard().text(QClipboard::Clipboard);
        emit textRead(*known_);
        return;
    }
    reading_ = true;
    bound_.start();
    ownerReader_->ask();
}

// A read still waiting asks the new owner instead, with a bound of its own.
void SystemClipboard::ownerChanged() {
    known_.reset();
    // Taken before stopReading clears reading_. The changed handlers may already start a new read
    // or fill the cache, and then it is not repeated.
    const bool wasReading = reading_;
    stopReading();
    emit changed();
    if (wasReading && !reading_ && !known_)
        readText();
}

void SystemClipboard::answered(const QString& text) {
    if (!reading_)
        return;
    stopReading();
    known_ = text;
    emit textRead(text);
}

void SystemClipboard::timedOut() {
    if (!reading_)
        return;
    stopReading();
    emit textUnknown();
}

void SystemClipboard::stopReading() {
    if (!reading_)
        return;
    reading_ = false;
    bound_.stop();
    // Safe to call here: reading_ is set only on the path where ownerReader_ exists.
    ownerReader_->abandon();
}

} // namespace glyphor

#include "moc_SystemClipboard.cpp"
