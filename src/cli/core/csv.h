// Tables of cases as comma- or tab-separated text: read strictly (a file that is not such a table
// is refused with the line and column where it goes wrong) and written as spreadsheets read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hanhai::cli {

struct CsvRecord {
    int line = 0;  // the line it starts on, from 1
    std::vector<std::string> fields;
};

struct CsvTable {
    char separator = ',';
    std::vector<CsvRecord> records;  // the header first; lines with nothing on them are left out
};

struct CsvError {
    int line = 0;
    int column = 0;  // the field, from 1
    enum What {
        NotUtf8,       // a byte sequence that is not UTF-8
        Utf16,         // the file begins with a UTF-16 byte order mark
        Nul,           // a NUL byte
        OpenQuote,     // a quoted field never closed: line and column where it opened
        AfterQuote,    // text after a closing quote, before the next separator
    } what = NotUtf8;
};

// Reads UTF-8 text, with or without a byte order mark. The separator is a tab when the first
// line holds one outside quotes, else a comma. A field in double quotes may hold separators,
// line ends and doubled quotes; a quote inside an unquoted field is an ordinary character.
// Lines end with LF, CR LF or CR.
struct CsvRead {
    std::optional<CsvTable> table;
    CsvError error;  // when there is no table
};
CsvRead readCsv(std::string_view text);

// The length of the UTF-8 sequence that begins at text[i] (1 to 4), or 0 when none does: a byte
// that cannot begin one, a sequence cut short, overlong, a surrogate or beyond U+10FFFF.
std::size_t utf8Length(std::string_view text, std::size_t i);

// A field as written: in double quotes when it holds a comma, a quote, a line end or blanks at
// an end, its quotes doubled.
void appendCsvField(std::string &out, std::string_view field);

}  // namespace hanhai::cli
