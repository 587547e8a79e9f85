/*
 * Runs an external Python reader on a written workbook and parses its tab-separated output into a
 * ReadSheet. readSheet builds a shell command from single-quoted words and reads all of the
 * child's standard output through popen. It then walks that output line by line: a "sheets" count
 * first, then "worksheet" lines that each open a worksheet, followed by "page", "footer", "column"
 * and eight-field cell lines that fill the latest one. Text fields pass through unescaped and
 * numbers through from_chars. shownText then renders a number cell the way its number format shows
 * it.
 */
#include "support/sheet_reader.h"

#include <sys/wait.h>

#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

namespace sheettest {

namespace {

// One shell word, whatever the text: single quotes, with each ' written as '\''.
std::string quoted(std::string_view text) {
    std::string out = "'";
    // For example, it's becomes 'it'\''s': close the quote, an escaped quote, then reopen.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string unescaped(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Ordinary characters, and a lone backslash at the very end of a field, are copied as they
        // are.
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        const char next = field[++i];
        if (next == 't') out += '\t';
        else if (next == 'n') out += '\n';
        else if (next == 'r') out += '\r';
        else if (next == '\\') out += '\\';
        else out += std::string{'\\', next};  // the reader's \uXXXX for what UTF-8 cannot hold
    }
    return out;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // With no separator left, substr with npos takes the rest. So "a\tb" gives {"a", "b"}, ""
        // gives {""}, and a trailing separator gives an empty last part; the result is never
        // empty.
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// from_chars: the locale a GUI test runs in must not change how numbers read.
template <class T>
void number(std::string_view text, T &value) {
    // When the text does not parse, from_chars leaves value as it was, so the field keeps its
    // default of 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
}

}  // namespace

ReadSheet readSheet(const std::string &path) {
    ReadSheet sheet;
    // -I: the reader runs with Debian's own packages whatever PYTHON* variables say.
    const std::string command = quoted(HANHAI_PYTHON) + " -I " + quoted(HANHAI_SHEET_READER) + " " + quoted(path);
    FILE *pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        sheet.error = "cannot run the reader";
        return sheet;
    }
    std::string output;
    char buffer[65536];
    // The whole output is read to end of file before pclose, so the child is never left blocked on
    // a full pipe.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = ::pclose(pipe);
    // Only standard output is captured; the reader's standard error goes straight to the test's
    // own output. A failed pclose, a child ended by a signal and a nonzero exit are all treated as
    // failure.
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        sheet.error = "the reader failed on " + path + " (see its message above)";
        return sheet;
    }

    std::vector<std::string_view> lines = split(output, '\n');
    // The output's final newline leaves an empty last part; dropping it keeps that part from being
    // taken for an unreadable line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.empty() || lines.front().substr(0, 7) != "sheets\t") {
        sheet.error = "the reader wrote no sheet count";
        return sheet;
    }
    number(lines.front().substr(7), sheet.sheets);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fields = split(lines[i], '\t');
        // fields[0] always exists, because split returns at least one part.
        if (fields[0] == "worksheet" && fields.size() == 2) {
            sheet.worksheets.emplace_back().name = unescaped(fields[1]);
            continue;
        }
        // Every other kind of line describes a worksheet, so one arriving before any "worksheet"
        // line has nothing to fill.
        if (sheet.worksheets.empty()) {
            sheet.error = "a reader line before any worksheet: " + std::string(lines[i]);
            return sheet;
        }
        ReadWorksheet &worksheet = sheet.worksheets.back();
        if (fields[0] == "page" && fields.size() == 12) {
            ReadPage &page = worksheet.page;
            number(fields[1], page.paper);
            page.orientation = unescaped(fields[2]);
            page.fitToPage = fields[3] == "1";
            number(fields[4], page.pagesWide);
            number(fields[5], page.pagesTall);
            number(fields[6], page.marginLeft);
            number(fields[7], page.marginRight);
            number(fields[8], page.marginTop);
            number(fields[9], page.marginBottom);
            number(fields[10], page.marginFooter);
            page.gridlines = fields[11] == "1";
            continue;
        }
        if (fields[0] == "footer" && fields.size() == 4) {
            worksheet.page.footerLeft = unescaped(fields[1]);
            worksheet.page.footerCenter = unescaped(fields[2]);
            worksheet.page.footerRight = unescaped(fields[3]);
            continue;
        }
        if (fields[0] == "column" && fields.size() == 3) {
            // Keyed by the column letter as written; a repeated letter overwrites the earlier
            // width.
            number(fields[2], worksheet.widths[std::string(fields[1])]);
            continue;
        }
        // A line that matches no known kind with its exact field count must be a cell line:
        // reference, type, value, font name, bold, size, number format and shown text.
        if (fields.size() != 8) {
            sheet.error = "unreadable reader line: " + std::string(lines[i]);
            return sheet;
        }
        // operator[] creates the cell on first sight; a repeated reference overwrites the earlier
        // fields.
        ReadCell &cell = worksheet.cells[std::string(fields[0])];
        cell.type = unescaped(fields[1]);
        cell.value = unescaped(fields[2]);
        cell.fontName = unescaped(fields[3]);
        cell.bold = fields[4] == "1";
        number(fields[5], cell.size);
        cell.numberFormat = unescaped(fields[6]);
        cell.shown = unescaped(fields[7]);
    }
    if (!sheet.worksheets.empty()) {
        // The first worksheet is copied to the top level for tests that look at one sheet. With no
        // worksheet these keep their defaults, but ok is still set.
        sheet.page = sheet.worksheets.front().page;
        sheet.cells = sheet.worksheets.front().cells;
    }
    sheet.ok = true;
    return sheet;
}

std::string shownText(const ReadCell &cell) {
    // Only numbers ("n") and formulas ("f") go through the format; a formula uses the value stored
    // with it.
    if (cell.type != "n" && cell.type != "f") return cell.value;
    const std::string &text = cell.type == "f" ? cell.shown : cell.value;
    const std::string &format = cell.numberFormat;
    if (format == "General" || format.empty()) return text;
    double value = 0;
    // Text that does not parse leaves value at 0.
    number(text, value);
    const auto point = format.find('.');
    const auto e = format.find('E');
    // Counts the characters between '.' and the 'E' or the end: "0.00" gives 2, "0.00E+00" gives
    // 2, "0" gives 0.
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>((e == std::string::npos ? format.size() : e) - point - 1);
    // to_chars: as the spreadsheet writes it, whatever the locale.
    char shown[512];
    // Fixed notation without an 'E' in the format, scientific with one: 1234.5 under "0.00E+00" is
    // written "1.23e+03", then uppercased below to "1.23E+03".
    const auto written = std::to_chars(shown, shown + sizeof shown, value,
                                       e == std::string::npos ? std::chars_format::fixed : std::chars_format::scientific, decimals);
    std::string out(shown, written.ptr);
    for (char &c : out)
        if (c == 'e') c = 'E';
    return out;
}

}  // namespace sheettest
