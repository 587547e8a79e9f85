// Reading a written workbook back through an independent reader (openpyxl), for unit and GUI
// tests alike. Plain C++.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace sheettest {

struct ReadCell {
    std::string type;  // openpyxl's data type ("s", "n", "f" ...), or "blank" for a styled empty cell
    std::string value;  // a formula's formula ("=SUM(F4:F9)")
    std::string fontName;
    bool bold = false;
    double size = 0;  // 0 when the font has none
    std::string numberFormat;  // "General" where none is set
    std::string shown;  // what a program that does not calculate shows: a formula's stored value
};

// How the first worksheet prints, as the file says or, where it says nothing, as the file
// format's defaults are.
struct ReadPage {
    int paper = 0;            // the workbook's paper number: 9 is A4
    std::string orientation;  // "portrait", "landscape", or empty when the file names none
    bool fitToPage = false;   // scaled to pagesWide x pagesTall
    int pagesWide = 0;
    int pagesTall = 0;
    double marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0, marginFooter = 0;  // inches
    bool gridlines = false;   // printed
    std::string footerLeft, footerCenter, footerRight;  // as stored: "&P" is the page number, "&&" an "&"
};

struct ReadWorksheet {
    std::string name;  // on its tab
    ReadPage page;
    std::map<std::string, double> widths;  // the columns given a width, by letter, as stored
    std::map<std::string, ReadCell> cells;  // by A1 reference
};

struct ReadSheet {
    bool ok = false;
    std::string error;  // why the file could not be read
    int sheets = 0;     // worksheets in the workbook
    std::vector<ReadWorksheet> worksheets;  // in the order of their tabs
    // The first worksheet's.
    ReadPage page;
    std::map<std::string, ReadCell> cells;
};

ReadSheet readSheet(const std::string &path);

// What a spreadsheet shows for a cell: a number through its number format ("0", "0.00",
// "0.00E+00" or General), a formula's stored value likewise, any other cell its value.
std::string shownText(const ReadCell &cell);

}  // namespace sheettest
