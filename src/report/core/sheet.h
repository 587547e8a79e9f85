// A calculation sheet as the screens write it: string cells addressed by row and column, and
// font properties set on rectangular blocks; a sheet made from any screen also holds number
// cells shown through a number format, formulas, and the widths of its columns. Nothing else
// can be put on a sheet: no borders, no merged cells. How it prints is the same for every sheet
// (PageSetup); only the title in its footer is the sheet's own. A workbook of several sheets is
// a Book.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// A number cell: its value, shown through a number format ("0.00", "0.00E+00"; empty for the
// spreadsheet's general format).
struct Number {
    double value = 0;
    std::string format;
    bool operator==(const Number &) const = default;
};

// A formula ("=SUM(F4:F9)"), with the value it gives as the sheet is written (shown by
// programs that do not calculate) and its number format.
struct Formula {
    std::string formula;
    double value = 0;
    std::string format;
    bool operator==(const Formula &) const = default;
};

// The number a text shows, when it is a plain number as the screens write them ("61.65",
// "320", "-3.5", "5.23598775666667E-10"), with the number format that shows that value as the
// same text again ("0.00", "0", "0.0", "0.00000000000000E+00"). Nothing for any other text
// ("12a", "0.7MPa", ".5", "007", "-0", a date), and for a number of more than 15 significant
// digits, which a spreadsheet could not show as it is written.
std::optional<Number> shownNumber(std::string_view text);

class Sheet {
public:
    // Sets a cell's text, replacing what it held; the cell keeps its font. An empty text
    // empties the cell. A position outside the sheet is skipped.
    void write(CellRef cell, std::string text);
    void write(int row, int column, std::string text) { write(CellRef{row, column}, std::move(text)); }
    // The same with an A1 reference ("B7"); an unreadable reference is skipped.
    void write(std::string_view a1, std::string text);
    // A number cell, or a formula, replacing what the cell held; the cell keeps its font. A
    // value that is not finite empties the cell.
    void writeNumber(CellRef cell, Number number);
    void writeFormula(CellRef cell, Formula formula);
    // A text as the screen showed it: a number cell where the text is a plain number
    // (shownNumber), else a string cell.
    void writeShown(CellRef cell, std::string text);

    // A column's width, in characters of the default font (column counted from 1); a width
    // outside 0 to 255 is brought within.
    void setColumnWidth(int column, double characters);

    // Font properties of every cell of a block, the empty cells included. Each is its own
    // operation, as on a spreadsheet's Font object; a block outside the sheet is skipped.
    void setFontName(Block block, std::string name);
    void setBold(Block block);
    void setFontSize(Block block, int points);
    // The same with an A1 block ("A3:E3").
    void setFontName(std::string_view a1, std::string name);
    void setBold(std::string_view a1);
    void setFontSize(std::string_view a1, int points);

    // What the sheet holds: the non-empty string cells, the number cells, the formulas, the
    // cells that have a font set, and the columns given a width.
    const std::map<CellRef, std::string> &cells() const { return cells_; }
    const std::map<CellRef, Number> &numbers() const { return numbers_; }
    const std::map<CellRef, Formula> &formulas() const { return formulas_; }
    const std::map<CellRef, Font> &fonts() const { return fonts_; }
    const std::map<int, double> &columnWidths() const { return widths_; }
    // A string cell's text; empty for any other cell.
    std::string text(std::string_view a1) const;

    // How the sheet prints. Its title is what the sheet is saved as (the screen's caption),
    // given where it is saved, so that no screen writes it into its sheet.
    const PageSetup &page() const { return page_; }
    void setTitle(std::string title) { page_.title = std::move(title); }

private:
    template <class F>
    void forEachCell(Block block, F f);

    void empty(CellRef cell);

    std::map<CellRef, std::string> cells_;
    std::map<CellRef, Number> numbers_;
    std::map<CellRef, Formula> formulas_;
    std::map<CellRef, Font> fonts_;
    std::map<int, double> widths_;
    PageSetup page_;
};

// One worksheet of a workbook and the name on its tab.
struct NamedSheet {
    std::string name;
    Sheet sheet;
};

// A workbook of several sheets, in the order of their tabs.
using Book = std::vector<NamedSheet>;

}  // namespace hanhai::report
