#pragma once

#include "model/CharacterSet.h"

#include <QObject>
#include <QPointer>
#include <QTextDocument>

#include <functional>
#include <optional>

namespace glyphor {

// Keeps a character set in step with a text: a document as it is edited, or else the system
// clipboard's text. A document's change re-reads only the lines it touched; the clipboard is
// read when its content changes and at no other time, and its text arrives when its owner
// answers. An owner that does not answer leaves the set empty.
class CharacterSource : public QObject {
    Q_OBJECT

public:
    // `chosenFormat` says how pair lines of plain digits read, each time a line is read.
    explicit CharacterSource(std::function<OutputFormat()> chosenFormat, QObject* parent = nullptr);

    // Follows the document until it goes, then the clipboard; null follows the clipboard.
    void follow(QTextDocument* document);
    bool followsClipboard() const { return !document_; }
    // Following the clipboard, whose owner did not answer the last read.
    bool clipboardSilent() const { return clipboardSilent_; }

    const CharacterSet& set() const { return set_; }

signals:
    // The set has changed: see CharacterSet::Change.
    void changed(int firstGlyph, bool repeatsChanged);

private:
    void readDocumentChange(int position, int removed, int added);
    void showClipboardText(const QString& text);
    void showClipboardSilent();
    void replace(int first, int removed, const std::vector<std::u16string>& lines);

    std::function<OutputFormat()> chosenFormat_;
    CharacterSet set_;
    QPointer<QTextDocument> document_;
    QMetaObject::Connection documentChange_;
    QMetaObject::Connection documentGone_;
    QMetaObject::Connection clipboardChange_;
    QMetaObject::Connection clipboardText_;
    QMetaObject::Connection clipboardUnknown_;
    bool clipboardSilent_ = false;
    std::optional<QString> shownClipboardText_;
};

} // namespace glyphor
