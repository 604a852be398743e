#include "tests/reliability/ReferenceOverview.h"

#include <QHash>

#include <algorithm>

namespace reliability {

namespace {

// The forms the lines without a form of their own may read in. They read in the one base they
// show, or else in the chosen one; a line whose mark is unsure may show its base or not.
std::vector<Format> readingForms(const std::vector<CollectionLine>& lines, Format chosenBase) {
    int hexSure = 0;
    int hexMaybe = 0;
    int decimalSure = 0;
    int decimalMaybe = 0;
    for (const CollectionLine& line : lines) {
        if (line.written && !line.markUnsure)
            continue;
        const std::optional<Format> shown = ReferenceReader::baseShown(line.text);
        const bool sure = !line.written;
        if (shown == Format::Hex)
            ++(sure ? hexSure : hexMaybe);
        else if (shown == Format::Decimal)
            ++(sure ? decimalSure : decimalMaybe);
    }
    const bool hexMayShow = hexSure + hexMaybe > 0;
    const bool decimalMayShow = decimalSure + decimalMaybe > 0;
    std::vector<Format> forms;
    const auto add = [&forms](Format form) {
        if (std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(form);
    };
    if (hexMayShow && decimalSure == 0)
        add(Format::Hex);
    if (decimalMayShow && hexSure == 0)
        add(Format::Decimal);
    if ((hexSure == 0 && decimalSure == 0) || (hexMayShow && decimalMayShow))
        add(chosenBase);
    return forms;
}

// A glyph's line, read every way its mark and the reading forms allow.
std::vector<ReadCharacter> readingsOf(const CollectionLine& line,
                                      const std::vector<Format>& readingForms) {
    std::vector<Format> forms;
    if (line.written)
        forms.push_back(*line.written);
    if (!line.written || line.markUnsure)
        forms.insert(forms.end(), readingForms.begin(), readingForms.end());
    std::vector<ReadCharacter> readings;
    for (const Format form : forms) {
        const std::optional<ReadCharacter> read = ReferenceReader::read(line.text, form);
        if (!read)
            return {};
        if (std::find(readings.begin(), readings.end(), *read) == readings.end())
            readings.push_back(*read);
    }
    return readings;
}

// A glyph's line as its description shows it: a name of more than 40 characters cut to its first
// 39 and an ellipsis where the name first stands in the line, then a line of more than 120
// characters cut so at its end.
QString shownLine(QString line, const QString& name) {
    const QChar ellipsis(0x2026);
    if (name.size() > 40) {
        const qsizetype at = line.indexOf(name);
        if (at >= 0)
            line = line.left(at) + name.left(39) + ellipsis + line.mid(at + name.size());
    }
    return line.size() > 120 ? line.left(119) + ellipsis : line;
}

QString upperHex(int value) {
    return QString::number(value, 16).toUpper();
}

} // namespace

std::vector<ReferenceGlyph> ReferenceOverview::glyphsOf(const std::vector<CollectionLine>& lines,
                                                        Format chosenBase) {
    const std::vector<Format> forms = readingForms(lines, chosenBase);
    std::vector<ReferenceGlyph> glyphs;
    for (const CollectionLine& line : lines) {
        std::vector<ReadCharacter> readings = readingsOf(line, forms);
        if (!readings.empty())
            glyphs.push_back({line.id, line.text, std::move(readings)});
    }
    return glyphs;
}

std::vector<ReferenceGlyph> ReferenceOverview::glyphsOf(const QString& clipboard,
                                                        Format chosenBase) {
    std::vector<ReferenceGlyph> glyphs;
    const QStringList lines = ReferenceReader::lines(clipboard);
    const Format readingForm = ReferenceReader::readingForm(lines, chosenBase);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const std::optional<ReadCharacter> read = ReferenceReader::read(lines[i], readingForm))
            glyphs.push_back({static_cast<int>(-1 - i), lines[i], {*read}});
    }
    return glyphs;
}

QList<QStringList> ReferenceOverview::descriptions(const std::vector<ReferenceGlyph>& glyphs,
                                                   std::optional<int> openKey) {
    // The name does not depend on the form a line is read in.
    QHash<QString, int> names;
    for (const ReferenceGlyph& glyph : glyphs)
        ++names[glyph.readings.front().name];
    QList<QStringList> result;
    for (const ReferenceGlyph& glyph : glyphs) {
        QStringList possible;
        for (const ReadCharacter& read : glyph.readings) {
            // In one go: the line may hold "%2" itself.
            QString text =
                QStringLiteral("%1 — %2, %3 (hex %4, %5)")
                    .arg(shownLine(glyph.text, read.name), QString::number(read.first),
                         QString::number(read.second), upperHex(read.first), upperHex(read.second));
            if (names.value(read.name) > 1)
                text += QStringLiteral(" (doppelt)");
            if (openKey && *openKey == glyph.key)
                text += QStringLiteral(" (im Editor)");
            possible << text;
        }
        result << possible;
    }
    return result;
}

void ReferenceOverview::open(const std::vector<ReferenceGlyph>& glyphs) {
    open_ = true;
    focus_ = Focus::None;
    follow(glyphs, false);
}

void ReferenceOverview::follow(const std::vector<ReferenceGlyph>& glyphs, bool newText) {
    if (!open_)
        return;
    if (glyphs.empty()) {
        focus_ = Focus::None;
        return;
    }
    if (focus_ == Focus::None) {
        // The focus goes to the first glyph as soon as there is one.
        focus_ = Focus::OnGlyph;
        focusKey_ = glyphs.front().key;
        return;
    }
    if (newText) {
        focus_ = Focus::Unknown;
        return;
    }
    if (focus_ == Focus::OnGlyph && !focusedIndex(glyphs))
        focus_ = Focus::Unknown;
}

void ReferenceOverview::focusOn(const std::vector<ReferenceGlyph>& glyphs, int index) {
    focus_ = Focus::OnGlyph;
    focusKey_ = glyphs[static_cast<size_t>(index)].key;
}

std::optional<int>
ReferenceOverview::focusedIndex(const std::vector<ReferenceGlyph>& glyphs) const {
    switch (focus_) {
    case Focus::None:
        return -1;
    case Focus::Unknown:
        return std::nullopt;
    case Focus::OnGlyph:
        break;
    }
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].key == focusKey_)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

} // namespace reliability
