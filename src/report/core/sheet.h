// A calculation sheet as the screens write it: string cells addressed by row and column, results
// written as number cells that show the screen's text, and font properties set on rectangular
// blocks. Nothing else can be put on a sheet: no borders, no widths, no merged cells. How it prints is the same for every sheet (PageSetup);
// only the title in its footer is the sheet's own.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace hanhai::report {

// A cell position, counted from 1: row 7, column 2 is B7.
struct CellRef {
    int row = 0;
    int column = 0;
    auto operator<=>(const CellRef &) const = default;
};

// "B7" -> {7, 2}; "AA10" -> {10, 27}. Nothing for a text that is no cell reference.
std::optional<CellRef> parseCell(std::string_view a1);
// {7, 2} -> "B7".
std::string cellName(CellRef cell);

// The rectangle between two cells, both included.
struct Block {
    CellRef first;
    CellRef last;
};
// "A3:E3" -> the block A3 to E3; a single cell "B7" is a block of one.
std::optional<Block> parseBlock(std::string_view a1);

// The font properties a cell was given; unset properties keep the spreadsheet's default.
struct Font {
    std::optional<std::string> name;
    bool bold = false;
    std::optional<int> size;
    bool operator==(const Font &) const = default;
};

// The largest row and column a sheet accepts (those of an .xlsx worksheet).
inline constexpr int kMaxRow = 1048576;
inline constexpr int kMaxColumn = 16384;

// How every sheet prints: on one A4 page, upright, scaled down to fit one page wide and one
// tall, with margins of 1.5 cm, no gridlines, and a footer holding the sheet's title on the
// left and the page number on the right. Lengths in centimetres.
struct PageSetup {
    enum class Paper { A4 };
    Paper paper = Paper::A4;
    bool landscape = false;
    int pagesWide = 1;
    int pagesTall = 1;
    double marginLeft = 1.5;
    double marginRight = 1.5;
    double marginTop = 1.5;
    double marginBottom = 1.5;
    double footerMargin = 0.8;  // from the paper's edge to the footer
    bool gridlines = false;
    std::string title;  // named in the footer; none when empty
};

// A number as a screen shows it ("1.570796327", "61.65", "-123.30", "1E-05", "1.5E+300"): its
// value, and the number format that shows the value as that very text ("0.000000000", "0.00",
// "0E+00", "0.0E+00"). Nothing for a text that is no such number.
struct ShownNumber {
    double value = 0;
    std::string format;
};
std::optional<ShownNumber> shownNumber(std::string_view text);

class Sheet {
public:
    // Sets a cell's text, replacing what it held; the cell keeps its font. An empty text
    // empties the cell. A position outside the sheet is skipped.
    void write(CellRef cell, std::string text);
    void write(int row, int column, std::string text) { write(CellRef{row, column}, std::move(text)); }
    // The same with an A1 reference ("B7"); an unreadable reference is skipped.
    void write(std::string_view a1, std::string text);
    // A result as its screen shows it: a number cell showing exactly the text where the text
    // is a number (shownNumber), else a string cell.
    void writeResult(CellRef cell, std::string text);

    // Font properties of every cell of a block, the empty cells included. Each is its own
    // operation, as on a spreadsheet's Font object; a block outside the sheet is skipped.
    void setFontName(Block block, std::string name);
    void setBold(Block block);
    void setFontSize(Block block, int points);
    // The same with an A1 block ("A3:E3").
    void setFontName(std::string_view a1, std::string name);
    void setBold(std::string_view a1);
    void setFontSize(std::string_view a1, int points);

    // What the sheet holds: the non-empty cells, and the cells that have a font set.
    const std::map<CellRef, std::string> &cells() const { return cells_; }
    const std::map<CellRef, Font> &fonts() const { return fonts_; }
    // The cells of cells() that are number cells.
    const std::map<CellRef, ShownNumber> &numbers() const { return numbers_; }
    // A cell's text; empty for an empty cell.
    std::string text(std::string_view a1) const;

    // How the sheet prints. Its title is what the sheet is saved as (the screen's caption),
    // given where it is saved, so that no screen writes it into its sheet.
    const PageSetup &page() const { return page_; }
    void setTitle(std::string title) { page_.title = std::move(title); }

private:
    template <class F>
    void forEachCell(Block block, F f);

    std::map<CellRef, std::string> cells_;
    std::map<CellRef, Font> fonts_;
    std::map<CellRef, ShownNumber> numbers_;
    PageSetup page_;
};

}  // namespace hanhai::report
