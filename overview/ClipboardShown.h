#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace glyphor {

class SetModel;

// While the set has no collection text, the overview shows the clipboard's text through the set,
// read-only: the clipboard is read when its content changes and at no other time, and its text
// is shown when its owner answers; an owner that does not answer leaves the set empty.
class ClipboardShown : public QObject {
    Q_OBJECT

public:
    explicit ClipboardShown(SetModel& set, QObject* parent = nullptr);

    // Following the clipboard, whose owner did not answer the last read.
    bool isSilent() const { return silent_; }
    bool isFollowing() const { return following_; }

signals:
    // Whether the clipboard answers may have changed.
    void silenceChanged();

private:
    void follow(bool follow);
    void show(const QString& text);
    void showSilent();

    SetModel& set_;
    bool following_ = false;
    bool silent_ = false;
    std::optional<QString> shown_;
};

} // namespace glyphor
