#include "tests/reliability/ReferenceProgram.h"

#include <cmath>

namespace reliability {

namespace {

const QString crLf = QStringLiteral("\r\n");

} // namespace

double twipsFromPixels(double pixels) {
    return pixels * ReferenceLayout::twipsPerPixel;
}

double pixelsFromTwips(double twips) {
    return twips / ReferenceLayout::twipsPerPixel;
}

QPoint pixelHolding(QPointF twips) {
    return {int(std::floor(pixelsFromTwips(twips.x()))),
            int(std::floor(pixelsFromTwips(twips.y())))};
}

ReferenceProgram::ReferenceProgram(const ReferenceLayout& layout, const QString& clipboard)
    : layout_(layout), clipboard_(clipboard) {}

bool ReferenceProgram::accepts(const Action& action) const {
    using K = Action::Kind;
    switch (action.kind) {
    case K::MovePointer:
    case K::Press:
        return editorOpen_ && acceptsPlace(action);
    case K::DoubleClick: {
        // Only where the editor's window is: a double click elsewhere would reach the menu bar
        // or another window.
        const ReferenceLayout::Where where = layout_.placeOf(action.pixel).where;
        return editorOpen_ && acceptsPlace(action) &&
               (where == ReferenceLayout::Where::Surface ||
                where == ReferenceLayout::Where::OnControl);
    }
    case K::MoveExact:
        return editorOpen_ && !infoOpen_ &&
               layout_.placeOf(pixelHolding(action.twips)).where == ReferenceLayout::Where::Surface;
    case K::Type:
    case K::Compose:
    case K::Paste:
    case K::Erase:
    case K::SelectAll:
        return acceptsEdit(action);
    case K::Menu:
        return editorOpen_;
    case K::Shortcut:
        return editorOpen_ && action.entry != MenuEntry::Info;
    case K::CloseEditor:
        return editorOpen_ && !infoOpen_;
    case K::CloseCollection:
        return collectionOpen_ && !infoOpen_;
    case K::ConfirmInfo:
    case K::CloseInfo:
        return infoOpen_;
    }
    return false;
}

bool ReferenceProgram::acceptsPlace(const Action& action) const {
    const ReferenceLayout::Place place = layout_.placeOf(action.pixel);
    if (place.where == ReferenceLayout::Where::Unsure)
        return false;
    if (action.kind != Action::Kind::MovePointer &&
        place.where == ReferenceLayout::Where::OnControl &&
        place.control->kind == ReferenceLayout::Kind::Option && action.button == Qt::LeftButton)
        return layout_.selectsOption(*place.control, action.pixel) != ReferenceLayout::Hit::Unsure;
    return true;
}

bool ReferenceProgram::acceptsEdit(const Action& action) const {
    using K = Action::Kind;
    // Entering nothing over a selection: whether the selection goes is the toolkit's call.
    const bool entersText =
        action.kind == K::Paste || action.kind == K::Type || action.kind == K::Compose;
    if (entersText && action.text.isEmpty())
        return false;
    if (action.box == TextBox::Collection)
        return collectionOpen_ && !infoOpen_;
    if (!editorOpen_)
        return false;
    // Keys cannot type a line break into a single-line box.
    if (action.kind == K::Type && (action.text.contains(u'\r') || action.text.contains(u'\n')))
        return false;
    if (action.kind == K::Compose && infoOpen_)
        return false; // an input method commits to the focused window only
    // Whether an edit that leaves the character box's text as it was counts as a change is
    // not designed; such edits are left out.
    if (action.box == TextBox::Zeichen && action.kind != K::SelectAll && !infoOpen_)
        return editedText(action) != editor_.nameBox();
    return true;
}

QString ReferenceProgram::boxText(TextBox box) const {
    switch (box) {
    case TextBox::Zeichen:
        return editor_.nameBox();
    case TextBox::Code:
        return editor_.code();
    case TextBox::Collection:
        return collectionText_;
    }
    return {};
}

QString ReferenceProgram::editedText(const Action& action) const {
    switch (action.kind) {
    case Action::Kind::Erase:
        return QString();
    case Action::Kind::SelectAll:
        return boxText(action.box);
    default:
        return action.mode == EditMode::Replace ? action.text : boxText(action.box) + action.text;
    }
}

void ReferenceProgram::apply(const Action& action) {
    using K = Action::Kind;
    switch (action.kind) {
    case K::MovePointer:
        movePointer(action.pixel);
        break;
    case K::MoveExact:
        pointer_ = pixelHolding(action.twips);
        editor_.pointerMoved(twipsFromPixels(pixelsFromTwips(action.twips.x())),
                             twipsFromPixels(pixelsFromTwips(action.twips.y())));
        break;
    case K::Press:
        if (infoOpen_)
            pointer_ = action.pixel; // the pointer goes there first, to no avail
        else
            press(action);
        break;
    case K::DoubleClick:
        // Two presses where the pointer went, each one a press like any other.
        movePointer(action.pixel);
        if (!infoOpen_) {
            press(action);
            press(action);
        }
        break;
    case K::Paste:
        clipboard_ = action.text; // copied in another program first
        [[fallthrough]];
    case K::Type:
    case K::Compose:
    case K::Erase:
    case K::SelectAll:
        if (!infoOpen_)
            edit(action);
        break;
    case K::Menu:
        if (infoOpen_)
            pointer_.reset(); // on the entry in the menu bar, never over the surface
        else
            menu(action.entry);
        break;
    case K::Shortcut:
        if (!infoOpen_)
            menu(action.entry);
        break;
    case K::CloseEditor:
        closeEditor();
        break;
    case K::CloseCollection:
        closeCollection();
        break;
    case K::ConfirmInfo:
    case K::CloseInfo:
        infoOpen_ = false;
        break;
    }
}

void ReferenceProgram::movePointer(QPoint pixel) {
    if (pointer_ == pixel)
        return;
    pointer_ = pixel;
    if (!infoOpen_ && layout_.placeOf(pixel).where == ReferenceLayout::Where::Surface)
        editor_.pointerMoved(twipsFromPixels(pixel.x()), twipsFromPixels(pixel.y()));
}

void ReferenceProgram::press(const Action& action) {
    const ReferenceLayout::Place place = layout_.placeOf(action.pixel);
    if (place.where == ReferenceLayout::Where::Surface) {
        editor_.pressed(); // any button, any modifier keys
        return;
    }
    if (place.where != ReferenceLayout::Where::OnControl || action.button != Qt::LeftButton)
        return; // only a left click works a button or an option; nothing reaches the surface
    const ReferenceLayout::Control& control = *place.control;
    if (control.kind == ReferenceLayout::Kind::PictureButton) {
        if (control.name == QLatin1String("Command_CLR"))
            editor_.cleared();
        else if (control.name == QLatin1String("Command_copy"))
            copy();
        else if (control.name == QLatin1String("Command_Zwischenablage"))
            collect();
        return;
    }
    if (control.kind == ReferenceLayout::Kind::Option &&
        layout_.selectsOption(control, action.pixel) == ReferenceLayout::Hit::Yes) {
        for (const Format format : {Format::WithCode, Format::Decimal, Format::Hex}) {
            if (&layout_.option(format) == &control)
                editor_.optionClicked(format);
        }
    }
}

void ReferenceProgram::edit(const Action& action) {
    if (action.kind == Action::Kind::SelectAll)
        return;
    const QString text = editedText(action);
    switch (action.box) {
    case TextBox::Zeichen:
        editor_.nameChanged(text);
        break;
    case TextBox::Code:
        editor_.codeEdited(text);
        break;
    case TextBox::Collection:
        collectionText_ = text;
        break;
    }
}

void ReferenceProgram::menu(MenuEntry entry) {
    switch (entry) {
    case MenuEntry::Ende:
        ende();
        break;
    case MenuEntry::Kopieren:
        copy();
        break;
    case MenuEntry::Info:
        infoOpen_ = true;
        break;
    }
}

void ReferenceProgram::copy() {
    clipboard_ = editor_.code();
}

void ReferenceProgram::collect() {
    if (!collectionOpen_) {
        collectionOpen_ = true;
        collectionText_.clear();
    }
    collectionText_ += crLf + editor_.code();
}

void ReferenceProgram::ende() {
    editorOpen_ = false;
    if (collectionOpen_)
        closeCollection();
    checkLastWindow();
}

void ReferenceProgram::closeEditor() {
    editorOpen_ = false;
    checkLastWindow();
}

void ReferenceProgram::closeCollection() {
    clipboard_ = collectionText_;
    collectionOpen_ = false;
    collectionText_.clear();
    checkLastWindow();
}

void ReferenceProgram::checkLastWindow() {
    if (!editorOpen_ && !collectionOpen_ && !ended_) {
        ++programEnds_;
        ended_ = true;
    }
}

void ReferenceProgram::startAgain() {
    editor_ = ReferenceEditor();
    pointer_.reset();
    editorOpen_ = true;
    collectionOpen_ = false;
    collectionText_.clear();
    infoOpen_ = false;
    ended_ = false;
}

ObservedState ReferenceProgram::observed() const {
    ObservedState s;
    for (size_t i = 0; i < 16; ++i) {
        s.lit[i] = editor_.lit()[i];
        s.highlighted[i] = editor_.drawModes()[i] == ReferenceEditor::mergePen;
    }
    s.activeSegment = editor_.activeSegment();
    s.characterName = editor_.nameBox();
    s.code = editor_.code();
    s.option = layout_.option(editor_.format()).name;
    s.editorOpen = editorOpen_;
    s.collectionWindows = collectionOpen_ ? 1 : 0;
    s.collectionText = collectionText_;
    s.infoWindows = infoOpen_ ? 1 : 0;
    s.clipboard = clipboard_;
    s.programEnds = programEnds_;
    return s;
}

} // namespace reliability
