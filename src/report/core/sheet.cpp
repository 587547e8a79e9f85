/*
 * Parses and names A1 cell references, recognises plain numbers as the screens show them, and
 * fills a Sheet. Every content write first clears the cell from all three content maps, so a cell
 * holds at most one of a text, a number and a formula. Fonts live in their own map and survive
 * those writes. A position outside 1..kMaxRow by 1..kMaxColumn is dropped without notice, and each
 * A1 overload parses its reference and then calls the CellRef overload.
 */
#include "report/core/sheet.h"

#include <charconv>
#include <cmath>

namespace hanhai::report {

namespace {

// The default CellRef {0, 0} fails this check, so it is never stored.
bool onSheet(CellRef c) { return c.row >= 1 && c.row <= kMaxRow && c.column >= 1 && c.column <= kMaxColumn; }

}  // namespace

std::optional<CellRef> parseCell(std::string_view a1) {
    CellRef c;
    std::size_t i = 0;
    while (i < a1.size() && a1[i] >= 'A' && a1[i] <= 'Z') {
        // Letters count in base 26 with no zero digit: "AA" gives 1*26+1 = 27. The limit is
        // checked after each letter, so a long run of letters stops early.
        c.column = c.column * 26 + (a1[i] - 'A' + 1);
        if (c.column > kMaxColumn) return std::nullopt;
        ++i;
    }
    // Needs at least one capital letter and at least one digit, and the row may not start with 0:
    // "B0", "B07", "b7" and "7" all give nothing.
    if (i == 0 || i == a1.size() || a1[i] == '0') return std::nullopt;
    for (; i < a1.size(); ++i) {
        if (a1[i] < '0' || a1[i] > '9') return std::nullopt;
        c.row = c.row * 10 + (a1[i] - '0');
        if (c.row > kMaxRow) return std::nullopt;
    }
    return c;
}

std::string cellName(CellRef cell) {
    std::string letters;
    // Inverse of parseCell: for 27, (27-1)%26 = 0 gives 'A', then n = 26/26 = 1 gives another 'A',
    // so the result is "AA". Column 0 gives no letters at all.
    for (int n = cell.column; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters + std::to_string(cell.row);
}

std::optional<Block> parseBlock(std::string_view a1) {
    const std::size_t colon = a1.find(':');
    auto first = parseCell(a1.substr(0, colon));
    // With no colon, substr(0, npos) is the whole text and the block is one cell.
    auto last = colon == std::string_view::npos ? first : parseCell(a1.substr(colon + 1));
    if (!first || !last) return std::nullopt;
    return Block{*first, *last};
}

std::optional<Number> shownNumber(std::string_view text) {
    auto digits = [&text](std::size_t &i) {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - start;
    };
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    const std::size_t whole = i;
    const std::size_t wholeDigits = digits(i);
    // A spreadsheet writes no leading zeros and no bare point.
    if (wholeDigits == 0 || (wholeDigits > 1 && text[whole] == '0')) return std::nullopt;
    std::size_t decimals = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        decimals = digits(i);
        if (decimals == 0 || decimals > 30) return std::nullopt;  // a number format shows 30 at most
    }
    bool exponent = false;
    if (i < text.size() && text[i] == 'E') {
        // Scientific form: one digit before the point, a signed exponent of at least two digits.
        exponent = true;
        // "0.5E+00" is refused; the scientific form needs a digit from 1 to 9 before the point.
        if (wholeDigits != 1 || text[whole] == '0') return std::nullopt;
        if (++i == text.size() || (text[i] != '+' && text[i] != '-')) return std::nullopt;
        const std::size_t power = ++i;
        const std::size_t powerDigits = digits(i);
        // "E+05" passes, "E+5" and "E+005" do not.
        if (powerDigits < 2 || (powerDigits > 2 && text[power] == '0')) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    // A double holds 15 significant digits for certain; a longer number would show otherwise.
    int significant = 0;
    bool leading = true;
    // Counts from the first non-zero digit and skips the point, keeping trailing zeros: "0.00123"
    // has 3, "1.50" has 3.
    for (std::size_t k = whole; k < text.size() && text[k] != 'E'; ++k) {
        if (text[k] == '.') continue;
        if (leading && text[k] == '0') continue;
        leading = false;
        ++significant;
    }
    if (significant > 15) return std::nullopt;

    Number n;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n.value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(n.value)) return std::nullopt;
    if (text[0] == '-' && n.value == 0) return std::nullopt;  // a negative zero shows no sign
    // The format repeats the shown decimals: "61.65" gives "0.00", "320" gives "0".
    n.format = "0";
    if (decimals > 0) n.format += "." + std::string(decimals, '0');
    if (exponent) n.format += "E+00";
    return n;
}

// Clears text, number and formula, but keeps the cell's entry in fonts_.
void Sheet::empty(CellRef cell) {
    cells_.erase(cell);
    numbers_.erase(cell);
    formulas_.erase(cell);
}

void Sheet::write(CellRef cell, std::string text) {
    if (!onSheet(cell)) return;
    empty(cell);
    // The cell is emptied first, so an empty text leaves no entry in any map.
    if (!text.empty()) cells_[cell] = std::move(text);
}

void Sheet::writeNumber(CellRef cell, Number number) {
    if (!onSheet(cell)) return;
    empty(cell);
    if (std::isfinite(number.value)) numbers_[cell] = std::move(number);
}

void Sheet::writeFormula(CellRef cell, Formula formula) {
    if (!onSheet(cell)) return;
    empty(cell);
    if (std::isfinite(formula.value) && !formula.formula.empty()) formulas_[cell] = std::move(formula);
}

void Sheet::writeShown(CellRef cell, std::string text) {
    if (auto n = shownNumber(text)) writeNumber(cell, std::move(*n));
    else write(cell, std::move(text));
}

void Sheet::setColumnWidth(int column, double characters) {
    if (column < 1 || column > kMaxColumn) return;
    // A NaN width is stored as 0, and an infinite width is also stored as 0 rather than clamped.
    widths_[column] = std::isfinite(characters) ? std::clamp(characters, 0.0, 255.0) : 0.0;
}

void Sheet::write(std::string_view a1, std::string text) {
    if (auto c = parseCell(a1)) write(*c, std::move(text));
}

template <class F>
void Sheet::forEachCell(Block b, F f) {
    if (!onSheet(b.first) || !onSheet(b.last)) return;
    // The corners may come in either order: "E3:A3" covers the same cells as "A3:E3".
    const auto [top, bottom] = std::minmax(b.first.row, b.last.row);
    const auto [left, right] = std::minmax(b.first.column, b.last.column);
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) f(fonts_[CellRef{r, c}]);
}

void Sheet::setFontName(Block block, std::string name) {
    forEachCell(block, [&](Font &f) { f.name = name; });
}

void Sheet::setBold(Block block) {
    forEachCell(block, [](Font &f) { f.bold = true; });
}

void Sheet::setFontSize(Block block, int points) {
    forEachCell(block, [&](Font &f) { f.size = points; });
}

void Sheet::setFontName(std::string_view a1, std::string name) {
    if (auto b = parseBlock(a1)) setFontName(*b, std::move(name));
}

void Sheet::setBold(std::string_view a1) {
    if (auto b = parseBlock(a1)) setBold(*b);
}

void Sheet::setFontSize(std::string_view a1, int points) {
    if (auto b = parseBlock(a1)) setFontSize(*b, points);
}

std::string Sheet::text(std::string_view a1) const {
    auto c = parseCell(a1);
    auto it = c ? cells_.find(*c) : cells_.end();
    return it == cells_.end() ? std::string() : it->second;
}

}  // namespace hanhai::report
