#pragma once

#include "model/CharacterSet.h"

#include <QObject>
#include <QPointer>
#include <QTextDocument>

#include <optional>

namespace glyphor {

// Keeps a character set in step with a text: a document as it is edited, or else the system
// clipboard's text. A document's change re-reads only the lines it touched; the clipboard is
// read when its content changes and at no other time, and its text arrives when its owner
// answers; an owner that does not answer leaves the set empty. A document's lines that Glyphor
// wrote read in the form they were written in (toolkit/WrittenLines.h); all other lines, the
// clipboard's among them, read in the chosen form.
class CharacterSource : public QObject {
    Q_OBJECT

public:
    explicit CharacterSource(OutputFormat chosen, QObject* parent = nullptr);

    // Follows the document until it goes, then the clipboard; null follows the clipboard.
    void follow(QTextDocument* document);
    bool followsClipboard() const { return !document_; }
    QTextDocument* document() const { return document_; }
    // Following the clipboard, whose owner did not answer the last read.
    bool clipboardSilent() const { return clipboardSilent_; }

    const CharacterSet& set() const { return set_; }

    // Reads every line that was not written again, in the newly chosen form, and reads so from
    // then on.
    void readAgainAs(OutputFormat chosen);

signals:
    // The set has changed: see CharacterSet::Change.
    void changed(int firstGlyph, bool repeatsChanged);

private:
    void readDocumentChange(int position, int removed, int added);
    void showClipboardText(const QString& text);
    void showClipboardSilent();
    void report(const CharacterSet::Change& change);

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
