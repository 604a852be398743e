#include "editor/ProposalEntry.h"

#include "character/CharacterDocument.h"
#include "proposal/ProposalStore.h"

#include <QAction>
#include <QMenu>

namespace glyphor {

ProposalEntry::ProposalEntry(QMenu& menu, CharacterDocument& document, ProposalStore& proposals)
    : QObject(&menu), document_(document), proposals_(proposals) {
    action_ = menu.addAction(QStringLiteral("&Vorschlag aus der Schrift"));
    action_->setObjectName(QStringLiteral("men_bearbeiten_vorschlag"));
    connect(action_, &QAction::triggered, this, &ProposalEntry::propose);
    // Every change of the name, typed or brought by a step, writes the code line anew.
    connect(&document_, &CharacterDocument::codeLineWritten, this, &ProposalEntry::showName);
    showName();
}

void ProposalEntry::showName() {
    const std::optional<char32_t> character = onlyCodePoint(document_.name());
    action_->setEnabled(character && proposals_.canPropose(*character));
}

void ProposalEntry::propose() {
    const std::optional<char32_t> character = onlyCodePoint(document_.name());
    if (!character)
        return;
    if (const std::optional<CodeBytes> proposal = proposals_.proposal(*character))
        document_.changeSegments(*proposal);
}

} // namespace glyphor
