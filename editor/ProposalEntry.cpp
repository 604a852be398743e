#include "editor/ProposalEntry.h"

#include "workbench/Workbench.h"

#include <QAction>
#include <QMenu>

namespace glyphor {

ProposalEntry::ProposalEntry(QMenu& menu, Workbench& workbench)
    : QObject(&menu), workbench_(workbench) {
    action_ = menu.addAction(QStringLiteral("&Vorschlag aus der Schrift"));
    action_->setObjectName(QStringLiteral("men_bearbeiten_vorschlag"));
    connect(action_, &QAction::triggered, &workbench, &Workbench::propose);
    // Every change of the name, typed or brought by a step, writes the code line anew.
    connect(&workbench.document(), &CharacterDocument::codeLineWritten, this,
            &ProposalEntry::showName);
    showName();
}

void ProposalEntry::showName() {
    action_->setEnabled(workbench_.canPropose());
}

} // namespace glyphor

#include "moc_ProposalEntry.cpp"
