#pragma once

#include "model/FollowedLine.h"

#include <QObject>
#include <QPointer>
#include <QTextCursor>

class QTextDocument;

namespace glyphor {

// A line of a text document that the editor's character came from, followed through the
// document's edits (model/FollowedLine.h): lines inserted or removed above it move it, a hand
// edit within it keeps it. The link ends when the line is removed or merged into a neighbour,
// when the document goes, or when it is dropped.
class LinkedLine : public QObject {
    Q_OBJECT

public:
    explicit LinkedLine(QObject* parent = nullptr);

    // Follows the line of the document with this number, from 0; an invalid one links nothing.
    void link(QTextDocument& document, int line);
    void drop();

    bool isLinked() const { return document_ != nullptr; }
    QTextDocument* document() const { return document_; }
    // The line's number, from 0, or -1 while nothing is linked.
    int lineNumber() const;
    // A cursor on the document that selects the line's text, its line breaks left out.
    QTextCursor selection() const;

signals:
    // The link began, the line moved or the link ended.
    void changed();

private:
    void follow(int position, int removed, int added);

    QPointer<QTextDocument> document_;
    LineSpan span_;
    // Set while linked: the document's pointer is cleared before it reports going.
    bool linked_ = false;
    QMetaObject::Connection contentsChange_;
    QMetaObject::Connection documentGone_;
};

} // namespace glyphor
