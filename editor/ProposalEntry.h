#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace glyphor {

class Workbench;

// The entry "Vorschlag aus der Schrift": the workbench's proposal from the font, enabled while
// the workbench can propose for the character's name.
class ProposalEntry : public QObject {
    Q_OBJECT

public:
    ProposalEntry(QMenu& menu, Workbench& workbench);

    QAction& action() const { return *action_; }

private:
    void showName();

    Workbench& workbench_;
    QAction* action_ = nullptr;
};

} // namespace glyphor
