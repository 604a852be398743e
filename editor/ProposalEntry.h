#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace glyphor {

class CharacterDocument;
class ProposalStore;

// The entry "Vorschlag aus der Schrift": it lights the segments proposed for the character
// named in the document, as one step of the document's history that keeps the name, the form
// and the link to a line. It is enabled while the name is exactly one code point that a font
// can draw.
class ProposalEntry : public QObject {
    Q_OBJECT

public:
    ProposalEntry(QMenu& menu, CharacterDocument& document, ProposalStore& proposals);

    QAction& action() const { return *action_; }

private:
    void showName();
    void propose();

    CharacterDocument& document_;
    ProposalStore& proposals_;
    QAction* action_ = nullptr;
};

} // namespace glyphor
