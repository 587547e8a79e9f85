// Reading a written workbook back through an independent reader (openpyxl), for unit and GUI
// tests alike. Plain C++.
#pragma once

#include <map>
#include <string>

namespace sheettest {

struct ReadCell {
    std::string type;  // openpyxl's data type ("s", "n", ...), or "blank" for a styled empty cell
    std::string value;
    std::string fontName;
    bool bold = false;
    double size = 0;  // 0 when the font has none
    std::string numberFormat;  // "General" where none is set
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

struct ReadSheet {
    bool ok = false;
    std::string error;  // why the file could not be read
    int sheets = 0;     // worksheets in the workbook
    ReadPage page;
    std::map<std::string, ReadCell> cells;  // the first worksheet's cells, by A1 reference
};

ReadSheet readSheet(const std::string &path);

}  // namespace sheettest
