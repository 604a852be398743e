#include "tests/reliability/ActionGenerator.h"

#include "proposal/ProposalStore.h"
#include "tests/reliability/ReferenceZones.h"
#include "tests/support/ToPixels.h"

#include <cmath>
#include <functional>

namespace reliability {

namespace {

// Characters a keyboard or an input method can enter: printable ones from several scripts,
// both directions of writing, combining marks, format characters that steer the direction,
// a private-use character and characters outside the basic plane (emoji, mathematical letters).
const std::vector<char32_t> typedExtras{
    0x00E4, 0x00DF, 0x00E9, 0x00A0, 0x00BF, 0x03A9, 0x0416,  0x05D0,  0x05E9,  0x0627,
    0x0639, 0x0644, 0x0663, 0x5B57, 0xD55C, 0x0915, 0x0301,  0x200D,  0x200E,  0x200F,
    0x202E, 0xE000, 0x3000, 0x2018, 0x20AC, 0xFFFD, 0x1F600, 0x1F44D, 0x1D538, 0x1F1E9,
};

// Further UTF-16 units that only arrive by pasting: control characters, NUL, a byte order mark,
// a noncharacter, the object replacement character, and lone surrogates of both kinds.
// Lone CR and LF and the Unicode line and paragraph separators are not among them: the
// collection window keeps its lines as paragraphs, which a random sequence would otherwise
// run into all the time; the hostile-input test looks at those characters on their own.
const std::vector<char16_t> pastedExtras{0x0000, 0x0009, 0x001B, 0x0007, 0x007F, 0x0085, 0xFEFF,
                                         0xFFFF, 0xFFFC, 0xD800, 0xDBFF, 0xDC00, 0xDFFF};

// Pixel coordinates near the band bounds of the hit zones, and between them.
std::vector<int> interestingPixels(const std::vector<double>& boundsTwips) {
    std::vector<int> pixels;
    for (const double bound : boundsTwips) {
        const double p = bound / ReferenceLayout::twipsPerPixel;
        for (const int v :
             {int(std::floor(p)) - 1, int(std::floor(p)), int(std::ceil(p)), int(std::ceil(p)) + 1})
            pixels.push_back(v);
    }
    return pixels;
}

const std::vector<double> columnBounds = ReferenceZones::columnBounds();
const std::vector<double> rowBounds = ReferenceZones::rowBounds();

// The centre of the figure, in no zone.
const QPoint figureCentre = glyphor::test::toPixels(glyphor::test::figureCentre);

// A sequence is drawn for the state the program will be in, and the shape proposed for a
// character is the font's: the generator takes it from the program's own proposals, for the
// characters the model lets a sequence propose. The model a sequence is checked against learns
// the shapes from the program instead, and holds it to them.
const ProposalBook& fontProposals() {
    static const ProposalBook book = [] {
        ProposalBook proposals;
        glyphor::ProposalStore store;
        for (char16_t c = u'!'; c <= u'~'; ++c) {
            if (const std::optional<glyphor::CodeBytes> shape = store.proposal(c))
                proposals.emplace(QString(QChar(c)), segmentsOf(shape->first, shape->second));
        }
        return proposals;
    }();
    return book;
}

} // namespace

ActionGenerator::ActionGenerator(std::uint32_t seed) : random_(seed) {}

int ActionGenerator::uniform(int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(random_);
}

double ActionGenerator::uniformReal(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random_);
}

bool ActionGenerator::chance(double probability) {
    return uniformReal(0, 1) < probability;
}

std::vector<Action> ActionGenerator::sequence(const ReferenceLayout& layout,
                                              const QString& clipboard, int length) {
    ReferenceProgram model(layout, clipboard);
    ProposalBook proposals = fontProposals();
    model.useProposals(&proposals);
    lastPointer_.reset();
    std::vector<Action> actions;
    for (int i = 0; i < length; ++i) {
        const Action action = next(model);
        model.apply(action);
        if (model.ended()) {
            model.startAgain();
            lastPointer_.reset();
        }
        actions.push_back(action);
    }
    return actions;
}

Action ActionGenerator::next(const ReferenceProgram& model) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        Action action = draw(model);
        if (model.accepts(action)) {
            if (action.kind == Action::Kind::MovePointer)
                lastPointer_ = action.pixel;
            return action;
        }
    }
    // Something is always possible: ending the info window, closing the collection window, or
    // moving the pointer to the middle of the figure.
    if (model.infoOpen())
        return simple(Action::Kind::ConfirmInfo);
    if (!model.editorOpen())
        return simple(Action::Kind::CloseCollection);
    Action centre = simple(Action::Kind::MovePointer);
    centre.pixel = figureCentre;
    return centre;
}

Action ActionGenerator::draw(const ReferenceProgram& model) {
    using Choice = std::pair<double, std::function<Action()>>;
    std::vector<Choice> choices;
    auto add = [&](double weight, std::function<Action()> make) {
        choices.emplace_back(weight, std::move(make));
    };
    auto editorEdits = [&](double scale) {
        add(5 * scale, [&] { return edit(TextBox::Zeichen); });
        add(3 * scale, [&] { return edit(TextBox::Code); });
    };
    // Whole lines pasted and erased, and the collection's own undo and redo.
    auto collectionEdits = [&](double scale) {
        const int lines = model.collectionLines();
        add(5 * scale, [&] { return pastedLine(model); });
        add(3 * scale, [&, lines] { return erasedLine(lines); });
        add(5 * scale, [&] {
            return simple(chance(0.65) ? Action::Kind::CollectionUndo
                                       : Action::Kind::CollectionRedo);
        });
    };

    if (model.infoOpen()) {
        // Input meant for the blocked editor, and the two ways out of the info window.
        add(20, [&] { return simple(Action::Kind::ConfirmInfo); });
        add(8, [&] { return simple(Action::Kind::CloseInfo); });
        add(20, [&] { return pointerMove(model); });
        add(20, [&] { return press(model); });
        add(6, [&] { return controlClick(model); });
        add(3, [&] { return doubleClick(model); });
        editorEdits(1);
        add(6, [&] { return shortcut(chance(0.5) ? MenuEntry::Kopieren : MenuEntry::Ende); });
        add(6, [&] {
            return menu(pick(std::vector{MenuEntry::Ende, MenuEntry::Kopieren, MenuEntry::Info}));
        });
    } else if (!model.editorOpen()) {
        add(60, [&] { return edit(TextBox::Collection); });
        add(30, [&] { return simple(Action::Kind::CloseCollection); });
        collectionEdits(10);
    } else {
        add(14, [&] { return pointerMove(model); });
        add(7, [&] { return exactMove(); });
        add(13, [&] { return press(model); });
        add(14, [&] { return controlClick(model); });
        add(4, [&] { return doubleClick(model); });
        editorEdits(1);
        add(1.5, [&] { return menu(MenuEntry::Kopieren); });
        add(1.5, [&] { return shortcut(MenuEntry::Kopieren); });
        add(0.8, [&] { return menu(MenuEntry::Ende); });
        add(0.8, [&] { return shortcut(MenuEntry::Ende); });
        add(1.0, [&] { return simple(Action::Kind::CloseEditor); });
        add(2.5, [&] { return menu(MenuEntry::Info); });
        // The work on a set: gathering, the overview, opening glyphs, replacing lines, undo.
        add(5, [&] {
            Action a = simple(Action::Kind::Press);
            a.pixel = model.layout().middleOf(
                model.layout().control(QStringLiteral("Command_Zwischenablage")));
            return a;
        });
        add(5, [&] { return choice(model); });
        add(6, [&] {
            return withRoute(chance(0.65) ? Action::Kind::EditorUndo : Action::Kind::EditorRedo);
        });
        add(4, [&] { return paste(); });
        add(model.overviewOpen() ? 0.3 : 4, [&] { return withRoute(Action::Kind::ShowOverview); });
        add(4, [&] { return withRoute(Action::Kind::ReplaceLine); });
        add(1.5, [&] {
            return menu(pick(std::vector{MenuEntry::Invertieren, MenuEntry::SpiegelnLinksRechts,
                                         MenuEntry::SpiegelnObenUnten}));
        });
        add(0.8, [&] { return menu(MenuEntry::Zwischenablage); });
        // The entries that work on the whole set, and the next character.
        add(4, [&] { return goOn(); });
        add(0.6, [&] { return menu(MenuEntry::Grundzeichensatz); });
        add(1.5, [&] { return menu(MenuEntry::Umschreiben); });
        add(1, [&] { return menu(MenuEntry::CTabelle); });
        add(2, [&] { return menu(MenuEntry::Vorschlag); });
        const int glyphs = static_cast<int>(model.glyphs().size());
        if (model.overviewOpen()) {
            add(0.8, [&] { return simple(Action::Kind::CloseOverview); });
            if (glyphs > 0) {
                add(4, [&, glyphs] { return glyphAction(Action::Kind::FocusGlyph, glyphs); });
                add(10, [&, glyphs] { return glyphAction(Action::Kind::OpenGlyph, glyphs); });
            }
        }
        if (model.collectionOpen()) {
            add(4, [&] { return edit(TextBox::Collection); });
            add(1.5, [&] { return simple(Action::Kind::CloseCollection); });
            collectionEdits(1);
        }
    }

    std::vector<double> weights;
    for (const Choice& c : choices)
        weights.push_back(c.first);
    std::discrete_distribution<size_t> which(weights.begin(), weights.end());
    return choices[which(random_)].second();
}

Action ActionGenerator::simple(Action::Kind kind) const {
    Action a;
    a.kind = kind;
    return a;
}

QPoint ActionGenerator::pointerTarget(const ReferenceLayout& layout) {
    static const std::vector<int> columns = interestingPixels(columnBounds);
    static const std::vector<int> rows = interestingPixels(rowBounds);
    const QSize surface = ReferenceLayout::surfacePixels();
    const int kind = uniform(0, 99);
    if (kind < 30) // near the band bounds and in the gaps of the figure
        return {pick(columns), pick(rows)};
    if (kind < 45) // anywhere on the surface
        return {uniform(0, surface.width() - 1), uniform(0, surface.height() - 1)};
    if (kind < 70) { // on a control
        const ReferenceLayout::Control& control = pick(layout.controls());
        return layout.pointInside(control, uniformReal(0, 1), uniformReal(0, 1))
            .value_or(figureCentre);
    }
    if (kind < 75)
        return figureCentre;
    if (kind < 85) // the menu bar above the surface
        return {uniform(0, surface.width() - 1), uniform(-12, -2)};
    // Outside the window: off the screen, below the window, to its right.
    switch (uniform(0, 2)) {
    case 0:
        return {uniform(-300, -50), uniform(-300, 200)};
    case 1:
        return {uniform(0, 420), uniform(surface.height() + 260, surface.height() + 400)};
    default:
        return {surface.width() + uniform(4, 12), uniform(0, surface.height() - 1)};
    }
}

Action ActionGenerator::pointerMove(const ReferenceProgram& model) {
    Action a = simple(Action::Kind::MovePointer);
    a.pixel = pointerTarget(model.layout());
    return a;
}

Action ActionGenerator::exactMove() {
    // Fractional positions, as at a fractional screen scale: exactly on a band bound, a hair or
    // half a pixel to either side, or anywhere over the figure.
    auto coordinate = [&](const std::vector<double>& bounds, double upTo) {
        if (chance(0.25))
            return uniformReal(0, upTo);
        const double bound = pick(bounds);
        const std::vector<double> offsets{0, 0, 1e-9, -1e-9, 0.5, -0.5, 5, -5, 7.5, -7.5};
        return bound + pick(offsets);
    };
    Action a = simple(Action::Kind::MoveExact);
    a.twips = QPointF(coordinate(columnBounds, 2200), coordinate(rowBounds, 2800));
    return a;
}

Action ActionGenerator::press(const ReferenceProgram& model) {
    Action a = simple(Action::Kind::Press);
    // Mostly where the pointer last went, as a user presses; else somewhere it did not go.
    a.pixel = lastPointer_ && chance(0.6) ? *lastPointer_ : pointerTarget(model.layout());
    static const std::vector<Qt::MouseButton> buttons{
        Qt::LeftButton,  Qt::LeftButton,   Qt::LeftButton, Qt::LeftButton,
        Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton};
    a.button = pick(buttons);
    static const std::vector<Qt::KeyboardModifiers> modifiers{
        Qt::NoModifier,    Qt::NoModifier,
        Qt::NoModifier,    Qt::NoModifier,
        Qt::ShiftModifier, Qt::ControlModifier,
        Qt::AltModifier,   Qt::ShiftModifier | Qt::ControlModifier};
    a.modifiers = pick(modifiers);
    return a;
}

Action ActionGenerator::doubleClick(const ReferenceProgram& model) {
    Action a = simple(Action::Kind::DoubleClick);
    a.pixel = chance(0.5) ? controlClick(model).pixel : pointerTarget(model.layout());
    return a;
}

Action ActionGenerator::controlClick(const ReferenceProgram& model) {
    // A left click aimed at a button or an option, as a user clicks them.
    const ReferenceLayout& layout = model.layout();
    Action a = simple(Action::Kind::Press);
    const int which = uniform(0, 5);
    if (which < 3) {
        static const std::vector<QString> buttons{QStringLiteral("Command_CLR"),
                                                  QStringLiteral("Command_copy"),
                                                  QStringLiteral("Command_Zwischenablage")};
        a.pixel = layout.middleOf(layout.control(buttons[static_cast<size_t>(which)]));
    } else {
        a.pixel = layout.indicatorOf(
            layout.option(pick(std::vector{Format::WithCode, Format::Decimal, Format::Hex})));
    }
    return a;
}

char32_t ActionGenerator::typedCharacter() {
    if (chance(0.6))
        return static_cast<char32_t>(uniform(0x20, 0x7E)); // including blank and quotes
    return pick(typedExtras);
}

QString ActionGenerator::typedText(int maxCharacters, bool withLineBreaks) {
    QString text;
    const int count = uniform(1, maxCharacters);
    for (int i = 0; i < count; ++i) {
        if (withLineBreaks && chance(0.1))
            text += QStringLiteral("\r\n"); // the Enter key
        else
            text += QString::fromUcs4(std::array<char32_t, 1>{typedCharacter()}.data(), 1);
    }
    return text;
}

QString ActionGenerator::pastedText(bool withLineBreaks) {
    // Mostly short; sometimes a few thousand characters, built from a repeated piece.
    QString piece;
    const int pieceLength = uniform(1, 24);
    for (int i = 0; i < pieceLength; ++i) {
        const int kind = uniform(0, 9);
        if (kind < 6)
            piece += QString::fromUcs4(std::array<char32_t, 1>{typedCharacter()}.data(), 1);
        else if (kind < 9)
            piece += QChar(pick(pastedExtras));
        else if (withLineBreaks)
            piece += QStringLiteral("\r\n");
    }
    if (piece.isEmpty())
        piece = QStringLiteral("\"");
    if (!chance(0.1))
        return piece;
    const int target = uniform(200, 4000);
    QString text;
    text.reserve(target + piece.size());
    while (text.size() < target)
        text += piece;
    return text;
}

Action ActionGenerator::edit(TextBox box) {
    Action a;
    a.box = box;
    a.mode = chance(0.5) ? EditMode::Replace : EditMode::Append;
    const bool collection = box == TextBox::Collection;
    const int kind = uniform(0, 99);
    if (kind < 40) {
        a.kind = Action::Kind::Type;
        // Now and then a long stretch of typing, key by key.
        a.text = typedText(chance(0.03) ? 1500 : collection ? 30 : 12, collection);
    } else if (kind < 55) {
        a.kind = Action::Kind::Compose;
        a.text = typedText(6, false);
    } else if (kind < 85) {
        a.kind = Action::Kind::Paste;
        a.text = pastedText(true);
    } else if (kind < 93) {
        a.kind = Action::Kind::Erase;
    } else {
        a.kind = Action::Kind::SelectAll;
    }
    return a;
}

Action ActionGenerator::menu(MenuEntry entry) const {
    Action a = simple(Action::Kind::Menu);
    a.entry = entry;
    return a;
}

Action ActionGenerator::withRoute(Action::Kind kind) {
    Action a = simple(kind);
    a.route = chance(0.5) ? Route::Menu : Route::Key;
    return a;
}

// Mostly from the checked option, so that an arrow key chooses; sometimes from another, where
// it only moves the focus.
Action ActionGenerator::choice(const ReferenceProgram& model) {
    Action a = simple(Action::Kind::Choose);
    a.route = pick(std::vector{Route::Space, Route::Arrow, Route::Toggle});
    a.option = chance(0.4) ? model.editor().format()
                           : pick(std::vector{Format::WithCode, Format::Decimal, Format::Hex});
    if (a.route == Route::Arrow) {
        if (a.option == Format::WithCode)
            a.key = Qt::Key_Down;
        else if (a.option == Format::Hex)
            a.key = Qt::Key_Up;
        else
            a.key = chance(0.5) ? Qt::Key_Up : Qt::Key_Down;
    }
    return a;
}

QString ActionGenerator::codeLine() {
    static const std::vector<QString> names{
        QStringLiteral("A"), QStringLiteral("B"),      QStringLiteral("0"), QStringLiteral("x y"),
        QString(),           QStringLiteral("\u00C4"), QStringLiteral("A ")};
    const Format format = pick(std::vector{Format::WithCode, Format::Decimal, Format::Hex});
    // Digits that read in either base: below 100 in decimal, digits only in hex.
    const bool plainDigits = chance(0.5);
    auto byte = [&] {
        if (!plainDigits || format == Format::WithCode)
            return uniform(0, 255);
        if (format == Format::Decimal)
            return uniform(0, 99);
        return uniform(0, 9) * 16 + uniform(0, 9);
    };
    const int first = byte();
    const int second = byte();
    return ReferenceCodeLine::line(segmentsOf(first, second), pick(names), format);
}

QString ActionGenerator::clipboardText() {
    const int kind = uniform(0, 99);
    if (kind < 55)
        return codeLine();
    if (kind < 80) // a note or two before the code lines
        return typedText(10, false) + QStringLiteral("\r\n") + codeLine() +
               (chance(0.5) ? QStringLiteral("\r\n") + codeLine() : QString());
    return typedText(10, false); // mostly no code line
}

Action ActionGenerator::paste() {
    Action a = withRoute(Action::Kind::PasteCode);
    a.newClipboard = chance(0.75);
    if (a.newClipboard)
        a.text = clipboardText();
    static const std::vector<QString> focus{QStringLiteral("Figur"), QStringLiteral("Command_CLR"),
                                            QStringLiteral("Option_hex"),
                                            QStringLiteral("Command_copy")};
    a.focus = pick(focus);
    return a;
}

Action ActionGenerator::glyphAction(Action::Kind kind, int glyphs) {
    Action a = simple(kind);
    a.index = uniform(0, glyphs - 1);
    if (kind == Action::Kind::OpenGlyph)
        a.route = pick(std::vector{Route::Click, Route::Click, Route::Enter, Route::Press});
    return a;
}

// A code line, a note, or a copy of a line the collection holds (a set often holds a character
// twice), with its line break: before it at the very end, after it elsewhere.
Action ActionGenerator::pastedLine(const ReferenceProgram& model) {
    Action a = simple(Action::Kind::PasteLine);
    const QStringList lines = model.collectionText().split(QStringLiteral("\r\n"));
    const int kind = uniform(0, 99);
    const QString line = kind < 60   ? codeLine()
                         : kind < 80 ? pick(std::vector<QString>(lines.begin(), lines.end()))
                                     : typedText(12, false);
    a.index = chance(0.3) ? -1 : uniform(0, static_cast<int>(lines.size()) - 1);
    a.text = a.index < 0 ? QStringLiteral("\r\n") + line : line + QStringLiteral("\r\n");
    return a;
}

Action ActionGenerator::erasedLine(int lines) {
    Action a = simple(Action::Kind::EraseLine);
    a.index = uniform(0, std::max(0, lines - 1));
    return a;
}

// Ctrl+Enter works in the name box and the code box too, where a user types the name.
Action ActionGenerator::goOn() {
    Action a = withRoute(Action::Kind::GoOn);
    static const std::vector<QString> focus{QStringLiteral("Figur"), QStringLiteral("Zeichen"),
                                            QStringLiteral("Code")};
    a.focus = pick(focus);
    return a;
}

Action ActionGenerator::shortcut(MenuEntry entry) {
    Action a = simple(Action::Kind::Shortcut);
    a.entry = entry;
    static const std::vector<QString> focus{QStringLiteral("Zeichen"), QStringLiteral("Code"),
                                            QStringLiteral("Command_CLR"),
                                            QStringLiteral("Option_dez")};
    a.focus = pick(focus);
    return a;
}

} // namespace reliability
