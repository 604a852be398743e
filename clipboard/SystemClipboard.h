#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace glyphor {

class SelectionReader;

// The system clipboard, as every window of the program reads and writes it. A read never
// waits: its answer comes later, as a signal, or not at all within the bound, and then the
// text is unknown. On X11 the owner is asked without waiting (an owner can hang: a frozen
// program, a stopped debugger, a stuck remote desktop). Text held in the process (the
// program's own copy, the offscreen platform) is answered at once. Where the platform reads
// only by waiting (Wayland, whose reads Qt does on the event loop), the program reads only
// when a user asks for the text, and knows from the offered types alone whether there is any.
class SystemClipboard : public QObject {
    Q_OBJECT

public:
    // How long a read waits for the owner before the text counts as unknown.
    static constexpr std::chrono::milliseconds answerBound{1000};

    // The program's clipboard, made on first use and owned by the application object.
    static SystemClipboard& instance();

    // `ownerReader` asks another program's clipboard without waiting; null where the platform
    // has no such reader.
    SystemClipboard(std::unique_ptr<SelectionReader> ownerReader, std::chrono::milliseconds bound,
                    QObject* parent = nullptr);
    ~SystemClipboard() override;

    // Puts the whole text on the clipboard as plain text, in one call.
    void setText(const QString& text);

    // Whether reading on the program's own initiative costs no wait.
    bool readsWithoutWaiting() const;
    // Whether the clipboard offers text, known from the offered types alone.
    bool offersText() const;

    // Asks for the text: textRead or textUnknown follows, at once when the text is at hand. A
    // read while another waits joins it; a change of owner meanwhile asks the new owner.
    void readText();
    bool isReading() const { return reading_; }

signals:
    // Another owner, or new text: what was read before no longer holds.
    void changed();
    void textRead(const QString& text);
    // The owner did not answer within the bound.
    void textUnknown();

private:
    void ownerChanged();
    void answered(const QString& text);
    void timedOut();
    void stopReading();

    std::unique_ptr<SelectionReader> ownerReader_;
    QTimer bound_;
    // The current owner's text, once read.
    std::optional<QString> known_;
    bool reading_ = false;
};

} // namespace glyphor
