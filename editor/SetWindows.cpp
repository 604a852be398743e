#include "editor/SetWindows.h"

#include "collection/CollectionWindow.h"
#include "overview/OverviewPlacement.h"
#include "overview/OverviewWindow.h"
#include "toolkit/WindowGeometryMemory.h"
#include "workbench/Workbench.h"

#include <QRect>
#include <QWidget>

namespace glyphor {

SetWindows::SetWindows(Workbench& workbench, QWidget& editor)
    : QObject(&editor), workbench_(workbench), editor_(editor),
      overviewPlace_(new WindowGeometryMemory(this)) {
    connect(&workbench.set(), &SetModel::textOpened, this, &SetWindows::openCollectionWindow);
    connect(&workbench.set(), &SetModel::textClosed, this, &SetWindows::closeCollectionWindow);
}

// The windows that show the set go before it.
SetWindows::~SetWindows() {
    delete overview_.data();
    delete collection_.data();
}

CollectionWindow* SetWindows::collection() const {
    return collection_;
}

void SetWindows::showCollection() {
    workbench_.openCollection();
    collection_->raise();
    collection_->activateWindow();
}

// Top-level, no owner; it deletes itself when closed, and closing it closes the text.
void SetWindows::openCollectionWindow() {
    collection_ = new CollectionWindow(workbench_.set());
    collection_->addActions(lentToCollection_);
    connect(collection_, &CollectionWindow::closed, &workbench_, &Workbench::closeCollection);
    collection_->show();
}

void SetWindows::showOverview(const QRect& figureOnScreen) {
    if (!overview_) {
        // Top-level, no owner; it deletes itself when closed.
        overview_ = new OverviewWindow(workbench_);
        connect(overview_, &OverviewWindow::characterChosen, this, &SetWindows::characterChosen);
        overviewPlace_->watch(*overview_);
        if (!overviewPlace_->restore(*overview_))
            placeOverview(*overview_, editor_, collection_, figureOnScreen);
    }
    overview_->show();
    overview_->raise();
    overview_->activateWindow();
}

void SetWindows::closeOverview() {
    if (overview_ && overview_->isVisible())
        overview_->close();
}

// Only an open collection window is closed: one closed already may still wait for its
// deletion, and its close handler runs once.
void SetWindows::closeCollectionWindow() {
    if (collection_ && collection_->isVisible())
        collection_->close();
}

} // namespace glyphor

#include "moc_SetWindows.cpp"
