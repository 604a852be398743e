#pragma once

#include "model/CharacterSet.h"

#include <QObject>
#include <QPointer>
#include <QTextDocument>

namespace glyphor {

// Keeps a character set in step with a text: a document as it is edited, or else the system
// clipboard's text. A document's change re-reads only the lines it touched; the clipboard is
// read when its content changes and at no other time. A document's lines that Glyphor wrote
// read in the form they were written in (toolkit/WrittenLines.h); all other lines, the
// clipboard's among them, read in the chosen form.
class CharacterSource : public QObject {
    Q_OBJECT

public:
    explicit CharacterSource(OutputFormat chosen, QObject* parent = nullptr);

    // Follows the document until it goes, then the clipboard; null follows the clipboard.
    void follow(QTextDocument* document);
    bool followsClipboard() const { return !document_; }

    const CharacterSet& set() const { return set_; }

    // Reads every line that was not written again, in the newly chosen form, and reads so from
    // then on.
    void readAgainAs(OutputFormat chosen);

signals:
    // The set has changed: see CharacterSet::Change.
    void changed(int firstGlyph, bool repeatsChanged);

private:
    void readDocumentChange(int position, int removed, int added);
    void readClipboard();
    void report(const CharacterSet::Change& change);

    CharacterSet set_;
    QPointer<QTextDocument> document_;
    QMetaObject::Connection documentChange_;
    QMetaObject::Connection documentGone_;
    QMetaObject::Connection clipboardChange_;
};

} // namespace glyphor
