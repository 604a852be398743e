#include "tests/reliability/ReferenceProgram.h"

#include "model/CTable.h"
#include "model/CharacterSet.h"
#include "model/ReadySet.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace reliability {

namespace {

const QString crLf = QStringLiteral("\r\n");

// Where each segment goes in the mirror images, from the segments' places in the figure.
constexpr std::array<int, 16> leftRight{12, 9, 2, 15, 8, 10, 14, 11, 4, 1, 5, 7, 0, 13, 6, 3};
constexpr std::array<int, 16> topBottom{3, 6, 13, 0, 7, 5, 1, 4, 11, 14, 10, 8, 15, 2, 9, 12};

ReferenceEditor::Segments moved(const ReferenceEditor::Segments& lit,
                                const std::array<int, 16>& to) {
    ReferenceEditor::Segments result{};
    for (size_t i = 0; i < lit.size(); ++i)
        result[static_cast<size_t>(to[i])] = lit[i];
    return result;
}

ReferenceEditor::Segments inverted(ReferenceEditor::Segments lit) {
    for (bool& segment : lit)
        segment = !segment;
    return lit;
}

bool holdsLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

// The option an arrow key reaches from another: the options stand one below the other.
std::optional<Format> optionBeyond(Format from, Qt::Key key) {
    if (key == Qt::Key_Down && from == Format::WithCode)
        return Format::Decimal;
    if (key == Qt::Key_Down && from == Format::Decimal)
        return Format::Hex;
    if (key == Qt::Key_Up && from == Format::Hex)
        return Format::Decimal;
    if (key == Qt::Key_Up && from == Format::Decimal)
        return Format::WithCode;
    return std::nullopt;
}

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
        // The entries that came with the overview are not chosen past the info window.
        if (infoOpen_)
            return editorOpen_ && (action.entry == MenuEntry::Ende ||
                                   action.entry == MenuEntry::Kopieren ||
                                   action.entry == MenuEntry::Info);
        return editorOpen_ && acceptsEntry(action.entry);
    case K::Shortcut:
        return editorOpen_ &&
               (action.entry == MenuEntry::Ende || action.entry == MenuEntry::Kopieren);
    case K::CloseEditor:
        return editorOpen_ && !infoOpen_;
    case K::CloseCollection:
        return collectionOpen() && !infoOpen_;
    case K::ConfirmInfo:
    case K::CloseInfo:
        return infoOpen_;
    default:
        return !infoOpen_ && acceptsSetAction(action);
    }
    return false;
}

bool ReferenceProgram::acceptsSetAction(const Action& action) const {
    using K = Action::Kind;
    switch (action.kind) {
    case K::Choose:
        return editorOpen_ &&
               (action.route != Route::Arrow || optionBeyond(action.option, action.key));
    case K::EditorUndo:
    case K::EditorRedo:
    case K::ShowOverview:
        return editorOpen_;
    case K::PasteCode:
        return editorOpen_;
    case K::ReplaceLine:
        // A code line that is empty or holds line breaks is written over a line as what?
        return editorOpen_ &&
               (!linkedLine() || (!editor_.code().isEmpty() && !holdsLineBreak(editor_.code())));
    case K::GoOn:
        return editorOpen_ && acceptsGoOn();
    case K::CloseOverview:
        return overview_.isOpen();
    case K::FocusGlyph:
    case K::OpenGlyph:
        return acceptsGlyph(action);
    case K::PasteLine:
        return collectionOpen() && action.index < collectionLines() && !action.text.isEmpty();
    case K::EraseLine:
        return collectionOpen() && collectionLines() > 1 && action.index < collectionLines();
    case K::CollectionUndo:
        return collectionOpen() && collection_->canUndo();
    case K::CollectionRedo:
        return collectionOpen() && collection_->canRedo();
    default:
        return false;
    }
}

// The entries that read the whole set wait for a set that reads one way. Whether a font draws a
// character outside ASCII is the system's affair: the proposal is asked for ASCII names only, and
// for names that are no single character, where the entry is greyed.
bool ReferenceProgram::acceptsEntry(MenuEntry entry) const {
    switch (entry) {
    case MenuEntry::Grundzeichensatz:
    case MenuEntry::Umschreiben:
    case MenuEntry::CTabelle:
        return collectionReadsOneWay();
    case MenuEntry::Vorschlag: {
        // One unit, or a pair of surrogates, is one character.
        const QString& name = editor_.nameBox();
        const bool pair = name.size() == 2 && name[0].isHighSurrogate() && name[1].isLowSurrogate();
        return !pair && (name.size() != 1 || name[0].unicode() < 0x80);
    }
    default:
        return true;
    }
}

// Writing back over a line takes a code line without line breaks, as "Zeile ersetzen" does; the
// next line opened must read one way.
bool ReferenceProgram::acceptsGoOn() const {
    if (!collectionReadsOneWay())
        return false;
    if (!goesOnByReplacing())
        return true;
    return !editor_.code().isEmpty() && !holdsLineBreak(editor_.code());
}

bool ReferenceProgram::collectionReadsOneWay() const {
    if (!collection_)
        return true;
    const std::vector<ReferenceGlyph> shown = glyphs();
    return std::all_of(shown.begin(), shown.end(),
                       [](const ReferenceGlyph& glyph) { return glyph.readings.size() == 1; });
}

std::set<QString> ReferenceProgram::namesInCollection() const {
    std::set<QString> names;
    if (!collection_)
        return names;
    for (const ReferenceGlyph& glyph : glyphs())
        names.insert(glyph.readings.front().name);
    return names;
}

bool ReferenceProgram::acceptsGlyph(const Action& action) const {
    if (!overview_.isOpen() || !editorOpen_)
        return false;
    const std::vector<ReferenceGlyph> shown = glyphs();
    int index = action.index;
    if (action.kind == Action::Kind::OpenGlyph && action.route == Route::Enter)
        index = overview_.focusedIndex(shown).value_or(-1);
    if (index < 0 || index >= static_cast<int>(shown.size()))
        return false;
    // A glyph that may read two ways opens as either.
    return action.kind != Action::Kind::OpenGlyph ||
           shown[static_cast<size_t>(index)].readings.size() == 1;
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
        return collectionOpen() && !infoOpen_;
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
        return collectionText();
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
    unknownProposal_.reset();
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
    case K::Choose:
        choose(action);
        break;
    case K::EditorUndo:
        editor_.undo();
        break;
    case K::EditorRedo:
        editor_.redo();
        break;
    case K::PasteCode:
        pasteCode(action);
        break;
    case K::ShowOverview:
        showOverview();
        break;
    case K::CloseOverview:
        overview_.close();
        break;
    case K::FocusGlyph:
        overview_.focusOn(glyphs(), action.index);
        break;
    case K::OpenGlyph:
        openGlyph(action);
        break;
    case K::ReplaceLine:
        replaceLine();
        break;
    case K::PasteLine:
        pasteLine(action);
        break;
    case K::EraseLine:
        collection_->eraseLine(action.index);
        break;
    case K::CollectionUndo:
        collection_->undo();
        break;
    case K::CollectionRedo:
        collection_->redo();
        break;
    case K::GoOn:
        goOn();
        break;
    }
    followText();
}

void ReferenceProgram::followText() {
    if (!overview_.isOpen())
        return;
    const bool followsCollection = collectionOpen();
    const bool newText = followsCollection != overviewFollowedCollection_ ||
                         (!followsCollection && clipboard_ != overviewClipboard_);
    overview_.follow(glyphs(), newText);
    overviewFollowedCollection_ = followsCollection;
    overviewClipboard_ = clipboard_;
}

std::vector<ReferenceGlyph> ReferenceProgram::glyphs() const {
    if (collection_)
        return ReferenceOverview::glyphsOf(collection_->lines(), editor_.chosenBase());
    return ReferenceOverview::glyphsOf(clipboard_, editor_.chosenBase());
}

std::optional<int> ReferenceProgram::focusedGlyph() const {
    return overview_.focusedIndex(glyphs());
}

std::optional<int> ReferenceProgram::linkedLine() const {
    const std::optional<int> link = editor_.link();
    if (link && collection_ && collection_->indexOf(*link))
        return link;
    return std::nullopt;
}

int ReferenceProgram::collectionLines() const {
    return collection_ ? static_cast<int>(collection_->lines().size()) : 0;
}

// Space chooses the option it acts on, the checked one too, as a click does; Toggle chooses an
// unchecked one only (a checked option stays checked and nothing is said); an arrow key chooses
// the option it reaches only from the checked option, and otherwise moves the focus alone.
void ReferenceProgram::choose(const Action& action) {
    if (action.route == Route::Toggle && editor_.format() == action.option)
        return;
    if (action.route != Route::Arrow) {
        editor_.optionChosen(action.option);
        return;
    }
    if (editor_.format() == action.option)
        editor_.optionChosen(*optionBeyond(action.option, action.key));
}

// The entry is greyed while the clipboard holds no code line: nothing happens then.
void ReferenceProgram::pasteCode(const Action& action) {
    if (action.newClipboard)
        clipboard_ = action.text; // copied in another program first
    // The clipboard's text reads as a whole.
    const std::optional<ReadCharacter> read = ReferenceReader::firstCodeLine(
        clipboard_, ReferenceReader::readingForm(ReferenceReader::lines(clipboard_),
                                                 editor_.chosenBase()));
    if (read)
        take(*read, std::nullopt);
}

// A character from no line, the very one the editor shows while it is linked to no line,
// changes nothing and is no step; any other is one, even the same character from a line.
void ReferenceProgram::take(const ReadCharacter& character, std::optional<int> line) {
    if (!line && !linkedLine() && editor_.showsCharacter(character))
        editor_.codeRewritten();
    else
        editor_.characterTaken(character, line);
}

void ReferenceProgram::showOverview() {
    if (overview_.isOpen())
        return;
    overview_.open(glyphs());
    overviewFollowedCollection_ = collectionOpen();
    overviewClipboard_ = clipboard_;
}

void ReferenceProgram::openGlyph(const Action& action) {
    const std::vector<ReferenceGlyph> shown = glyphs();
    const int index = action.route == Route::Enter ? *overview_.focusedIndex(shown) : action.index;
    const ReferenceGlyph& glyph = shown[static_cast<size_t>(index)];
    overview_.focusOn(shown, index);
    // Only a collection line can be written over; the clipboard's lines link nothing.
    take(glyph.readings.front(), collection_ ? std::optional<int>(glyph.key) : std::nullopt);
}

void ReferenceProgram::replaceLine() {
    const std::optional<int> link = linkedLine();
    if (link)
        collection_->replaceLine(*collection_->indexOf(*link), editor_.code(), writtenMark());
}

std::optional<Format> markOf(const QString& line, Format form) {
    const std::optional<ReadCharacter> read = ReferenceReader::read(line, form);
    if (read && read->format == form)
        return form;
    return std::nullopt;
}

// Glyphor marks a line it writes with the form the options show only where the line reads back
// in that form; a code box edited by hand may hold another form, or no code line. A line whose
// name holds a line break becomes several lines, whose marks are unsure anyway.
std::optional<Format> ReferenceProgram::writtenMark() const {
    const QString& code = editor_.code();
    if (holdsLineBreak(code))
        return editor_.format();
    return markOf(code, editor_.format());
}

QString nextFreeName(const QString& current, const std::set<QString>& taken) {
    static const QString order =
        QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    qsizetype from = 0;
    if (!current.isEmpty()) {
        if (current.size() != 1 || !order.contains(current))
            return {};
        from = order.indexOf(current) + 1;
    }
    for (qsizetype k = 0; k < order.size(); ++k) {
        const QString name(order[(from + k) % order.size()]);
        if (name != current && !taken.contains(name))
            return name;
    }
    return {};
}

// The name box holds the name of the line the editor's character came from.
bool ReferenceProgram::goesOnByReplacing() const {
    const std::optional<int> link = linkedLine();
    if (!link)
        return false;
    for (const ReferenceGlyph& glyph : glyphs()) {
        if (glyph.key == *link)
            return glyph.readings.front().name == editor_.nameBox();
    }
    return false; // the line is no code line now
}

void ReferenceProgram::goOn() {
    if (goesOnByReplacing())
        replaceAndGoOn();
    else
        gatherAndGoOn();
}

// Gathered as the sheet button gathers; then an empty figure under the next free name, from no
// line, as a paste brings a character: a step that ends the link, unless it is the character
// the unlinked editor shows already.
void ReferenceProgram::gatherAndGoOn() {
    const QString gathered = editor_.nameBox();
    collect();
    take({nextFreeName(gathered, namesInCollection()), editor_.format(), 0, 0}, std::nullopt);
}

// Written back as "Zeile ersetzen" writes it; then the next code line below it, linked.
void ReferenceProgram::replaceAndGoOn() {
    const int id = *linkedLine();
    replaceLine();
    const int line = *collection_->indexOf(id);
    for (const ReferenceGlyph& glyph : glyphs()) {
        if (*collection_->indexOf(glyph.key) > line) {
            take(glyph.readings.front(), glyph.key);
            return;
        }
    }
}

// The ready set's table is Glyphor's design, data rather than behaviour: the model takes the
// shapes from it and decides on its own which characters are missing and how they are written.
void ReferenceProgram::completeReadySet() {
    showCollection();
    const std::set<QString> taken = namesInCollection();
    const Format form = editor_.format();
    std::vector<WrittenLine> lines;
    for (const glyphor::ReadyCharacter& ready : glyphor::readySet()) {
        const QString name(QChar(ready.code));
        if (taken.contains(name))
            continue;
        const QString line = ReferenceCodeLine::line(
            segmentsOf(ready.segments.first, ready.segments.second), name, form);
        lines.push_back({line, markOf(line, form)});
    }
    if (!lines.empty())
        collection_->appendLines(lines);
}

// Each code line says the same character in the form the options show: its indentation and
// what follows its code stay, but a line of "dezimal" or "hex" with a name begins with the name.
void ReferenceProgram::rewriteAll() {
    if (!collection_)
        return;
    const Format form = editor_.format();
    std::vector<WrittenLine> lines;
    for (const CollectionLine& line : collection_->lines())
        lines.push_back({line.text, line.written});
    const std::vector<ReferenceGlyph> shown = glyphs();
    if (shown.empty())
        return;
    for (const ReferenceGlyph& glyph : shown) {
        WrittenLine& written = lines[static_cast<size_t>(*collection_->indexOf(glyph.key))];
        const ReadCharacter& reading = glyph.readings.front();
        const auto [character, code] = *ReferenceReader::readParts(written.text, reading.format);
        const bool startsWithName = form != Format::WithCode && !character.name.isEmpty();
        written.text = (startsWithName ? QString() : written.text.left(code.start)) +
                       ReferenceCodeLine::line(segmentsOf(character.first, character.second),
                                               character.name, form) +
                       written.text.mid(code.end);
        written.form = markOf(written.text, form);
    }
    collection_->rewrite(lines);
}

// The C table's text is the product's own (model/CTable.h), a format too long to write twice;
// what the model checks is that it is made of the model's own set. So the set is handed over
// as the model reads it: each code line as a line with code of the model's name and bytes, which
// reads alike in every form, the other lines as they are, each at its line number.
void ReferenceProgram::copyCTable() {
    if (!collection_)
        return;
    std::vector<glyphor::TextLine> lines;
    for (const CollectionLine& line : collection_->lines())
        lines.push_back({line.text.toStdU16String(), std::nullopt});
    for (const ReferenceGlyph& glyph : glyphs()) {
        const ReadCharacter& c = glyph.readings.front();
        const QString code =
            ReferenceCodeLine::line(segmentsOf(c.first, c.second), c.name, Format::WithCode);
        lines[static_cast<size_t>(*collection_->indexOf(glyph.key))] = {
            code.toStdU16String(), glyphor::OutputFormat::WithCode};
    }
    glyphor::CharacterSet set;
    set.replaceLines(0, 0, lines);
    clipboard_ = QString::fromStdString(glyphor::cTable(set));
}

// The entry is greyed while the name box holds anything but one character a font draws; of the
// single characters only ASCII is tried, and of those the blank and controls are greyed.
void ReferenceProgram::propose() {
    const QString& name = editor_.nameBox();
    if (name.size() != 1 || name[0].unicode() <= 0x20 || name[0].unicode() >= 0x7F)
        return;
    if (!proposals_)
        return;
    const auto known = proposals_->find(name);
    if (known != proposals_->end())
        editor_.segmentsEdited(known->second);
    else
        unknownProposal_ = name;
}

void ReferenceProgram::learnProposal(const ReferenceEditor::Segments& lit) {
    editor_.segmentsEdited(lit);
    proposals_->emplace(*unknownProposal_, lit);
    unknownProposal_.reset();
}

// The pasted text is a line and a line break: the break first at the very end, else last.
void ReferenceProgram::pasteLine(const Action& action) {
    clipboard_ = action.text; // copied in another program first
    QString line = action.text;
    if (action.index < 0) {
        line.remove(0, crLf.size());
        collection_->insertLines(collectionLines(), {line});
    } else {
        line.chop(crLf.size());
        collection_->insertLines(action.index, {line});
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
                editor_.optionChosen(format);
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
        if (action.kind == Action::Kind::Erase || action.mode == EditMode::Replace)
            collection_->replaceAll(text);
        else
            collection_->enterAtEnd(action.text);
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
    case MenuEntry::Invertieren:
        editor_.segmentsEdited(inverted(editor_.lit()));
        break;
    case MenuEntry::SpiegelnLinksRechts:
        editor_.segmentsEdited(moved(editor_.lit(), leftRight));
        break;
    case MenuEntry::SpiegelnObenUnten:
        editor_.segmentsEdited(moved(editor_.lit(), topBottom));
        break;
    case MenuEntry::Zwischenablage:
        showCollection();
        break;
    case MenuEntry::Grundzeichensatz:
        completeReadySet();
        break;
    case MenuEntry::Umschreiben:
        rewriteAll();
        break;
    case MenuEntry::CTabelle:
        copyCTable();
        break;
    case MenuEntry::Vorschlag:
        propose();
        break;
    }
}

void ReferenceProgram::copy() {
    clipboard_ = editor_.code();
}

void ReferenceProgram::collect() {
    if (!collection_)
        collection_.emplace();
    collection_->append(editor_.code(), writtenMark());
}

void ReferenceProgram::showCollection() {
    if (!collection_)
        collection_.emplace();
}

void ReferenceProgram::ende() {
    closeEditor();
    if (collection_)
        closeCollection();
}

// The overview goes with the editor.
void ReferenceProgram::closeEditor() {
    editorOpen_ = false;
    overview_.close();
    checkLastWindow();
}

// A text unchanged since the window opened leaves the clipboard as it is.
void ReferenceProgram::closeCollection() {
    if (collection_->modified())
        clipboard_ = collection_->text();
    collection_.reset();
    checkLastWindow();
}

void ReferenceProgram::checkLastWindow() {
    if (!editorOpen_ && !collection_ && !ended_) {
        ++programEnds_;
        ended_ = true;
    }
}

void ReferenceProgram::startAgain() {
    editor_ = ReferenceEditor();
    pointer_.reset();
    editorOpen_ = true;
    collection_.reset();
    overview_ = ReferenceOverview();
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
    s.collectionWindows = collection_ ? 1 : 0;
    s.collectionText = collectionText();
    s.infoWindows = infoOpen_ ? 1 : 0;
    s.clipboard = clipboard_;
    s.programEnds = programEnds_;
    s.accessibleChecked = editor_.lit();
    s.replaceLineEnabled = linkedLine().has_value();
    s.goOnCaption = goesOnByReplacing() ? QStringLiteral("Ersetzen und weiter")
                                        : QStringLiteral("Sammeln und weiter");
    s.rewriteEnabled = collectionOpen();
    s.cTableEnabled = collectionOpen();
    s.overviewWindows = overview_.isOpen() ? 1 : 0;
    if (overview_.isOpen()) {
        const std::vector<ReferenceGlyph> shown = glyphs();
        s.glyphs = ReferenceOverview::descriptions(shown, linkedLine());
        s.focusedGlyph = overview_.focusedIndex(shown);
    }
    return s;
}

} // namespace reliability
