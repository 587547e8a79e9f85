/*
 * Turns saved calculations into spreadsheet sheets and into copyable text. calculationSheet lays
 * out one calculation as a title, its time and optional name, then an input table and a result
 * table built by table; tablesText and tablesHtml render the same two tables as tab-separated text
 * and as an HTML page. recordBook groups many calculations by screen, in the order each screen
 * first appears, into one sheet per screen with a column per quantity, and adds a material sheet
 * with SUM and tonne formulas when pieces are given. Column widths are estimated with widthOf
 * while cells are written, then applied by fit.
 */
#include "report/core/calculation_sheet.h"

#include <algorithm>
#include <map>

#include "shell/core/numbers.h"

namespace hanhai::report {

namespace {

using shell::Calculation;
using shell::Quantity;

// The font size of the title written at row 1, column 1 of each sheet built here.
constexpr int kTitlePoints = 14;

// How wide a text stands in a column, in characters of the default font: a Chinese character
// takes two.
double widthOf(std::string_view text) {
    double width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        // Only lead bytes count: bytes from 0xE0 up start three- or four-byte sequences, which
        // hold Chinese characters, and count two. For example "计算kg" is eight bytes with two such
        // lead bytes, giving 2+2+1+1 = 6.
        width += byte >= 0xE0 ? 2 : 1;
    }
    return width;
}

// Fits a column to the widest of its texts, within reason.
void fit(Sheet &sheet, int column, double widest, double least = 8, double most = 50) {
    // The two extra characters are padding; a widest text of 4 gives 6, which the default least
    // raises to 8, and 60 is cut to the most of 50.
    sheet.setColumnWidth(column, std::clamp(widest + 2, least, most));
}

void heading(Sheet &sheet, CellRef cell, std::string text) {
    sheet.write(cell, std::move(text));
    sheet.setBold(Block{cell, cell});
}

// A table of caption, value and unit under its heading, from `row` on; returns the row after it.
int table(Sheet &sheet, int row, const char *title, const std::vector<Quantity> &rows, bool numbers, double widths[3]) {
    // The title goes on `row`, the 项目/数值/单位 header on the next row, then one row per quantity; an
    // empty list still yields both heading rows.
    heading(sheet, {row++, 1}, title);
    const char *columns[] = {"项目", "数值", "单位"};
    for (int c = 0; c < 3; ++c) heading(sheet, {row, c + 1}, columns[c]);
    ++row;
    for (const Quantity &q : rows) {
        sheet.write({row, 1}, q.caption);
        // With numbers set the value goes through writeShown, otherwise it is written as text;
        // widths accumulates across calls, so one array sizes the three columns for both tables.
        if (numbers) sheet.writeShown({row, 2}, q.value);
        else sheet.write({row, 2}, q.value);
        sheet.write({row, 3}, q.unit);
        widths[0] = std::max(widths[0], widthOf(q.caption));
        widths[1] = std::max(widths[1], widthOf(q.value));
        widths[2] = std::max(widths[2], widthOf(q.unit));
        ++row;
    }
    return row;
}

// A cell of a line of tab-separated text: tabs and line breaks would start another cell or row.
std::string plain(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    return out;
}

std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // The unsigned cast keeps every byte from 0x80 up, so UTF-8 text passes through; a
            // carriage return or other control character is dropped.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;  // no control characters
        }
    }
    return out;
}

// The rows pointer refers into the Calculation given to tablesText or tablesHtml and is used only
// while that call runs.
struct Table {
    const char *title;
    const std::vector<Quantity> *rows;
};

// A column of the record's sheet: a quantity under its caption and unit.
struct Column {
    std::string control;
    std::string caption;
    std::string unit;
};

// Adds the quantities' columns not yet known, in the order they come.
void learn(std::vector<Column> &columns, const std::vector<Quantity> &quantities) {
    // Columns are matched by control name alone: the first quantity seen for a control fixes the
    // caption and unit, and later quantities of that control share the column.
    for (const Quantity &q : quantities)
        if (std::none_of(columns.begin(), columns.end(), [&q](const Column &c) { return c.control == q.control; }))
            columns.push_back({q.control, q.caption, q.unit});
}

// Returns the first match, or null when this calculation lacks the control, which leaves that cell
// blank.
const Quantity *findQuantity(const std::vector<Quantity> &quantities, const std::string &control) {
    for (const Quantity &q : quantities)
        if (q.control == control) return &q;
    return nullptr;
}

std::string joined(const std::vector<std::string> &lines) {
    std::string out;
    // No leading or trailing break: {"a","b"} gives "a\nb", and an empty list gives an empty
    // string.
    for (const std::string &l : lines) out += (out.empty() ? "" : "\n") + l;
    return out;
}

// rows must not be empty; recordBook passes one screen's calculations, and the first supplies the
// title.
Sheet screenSheet(const std::vector<const Calculation *> &rows) {
    Sheet sheet;
    const Calculation &first = *rows.front();
    sheet.setTitle(first.caption);
    sheet.write({1, 1}, first.caption);
    sheet.setBold(Block{{1, 1}, {1, 1}});
    sheet.setFontSize(Block{{1, 1}, {1, 1}}, kTitlePoints);

    std::vector<Column> inputs, results;
    // The name and message columns appear only if at least one calculation has a name or a
    // message.
    bool named = false, told = false;
    for (const Calculation *c : rows) {
        learn(inputs, c->inputs);
        learn(results, c->results);
        named = named || !c->calculation.empty();
        told = told || !c->messages.empty();
    }
    // Row 1 holds the title, row 3 the group headings over the first input and first result
    // column, rows 4 and 5 the captions and units; data starts at row 6.
    constexpr int kGroups = 3, kCaptions = 4, kUnits = 5, kFirst = 6;
    std::vector<double> widths;
    auto column = [&](int c, const std::string &caption, const std::string &unit) {
        heading(sheet, {kCaptions, c}, caption);
        sheet.write({kUnits, c}, unit);
        // widths grows to cover column c, so index c-1 stays valid for every column added.
        widths.resize(std::max<std::size_t>(widths.size(), c), 0);
        widths[c - 1] = std::max({widths[c - 1], widthOf(caption), widthOf(unit)});
    };
    int c = 1;
    column(c++, "计算时间", {});
    // 0 marks an absent optional column, and c moves past it only when it exists. With a name and
    // two inputs: time 1, name 2, inputs 3 and 4, results from 5.
    const int nameColumn = named ? c++ : 0;
    if (named) column(nameColumn, "计算项目", {});
    const int firstInput = c;
    for (const Column &k : inputs) column(c++, k.caption, k.unit);
    const int firstResult = c;
    for (const Column &k : results) column(c++, k.caption, k.unit);
    const int messageColumn = told ? c++ : 0;
    if (told) column(messageColumn, "提示信息", {});
    if (!inputs.empty()) heading(sheet, {kGroups, firstInput}, "输入数据");
    if (!results.empty()) heading(sheet, {kGroups, firstResult}, "计算结果");

    int row = kFirst;
    for (const Calculation *calc : rows) {
        auto put = [&](int at, const std::string &text, bool number) {
            if (number) sheet.writeShown({row, at}, text);
            else sheet.write({row, at}, text);
            widths[at - 1] = std::max(widths[at - 1], widthOf(text));
        };
        put(1, calc->time, false);
        if (named) put(nameColumn, calc->calculation, false);
        for (std::size_t i = 0; i < inputs.size(); ++i)
            if (const Quantity *q = findQuantity(calc->inputs, inputs[i].control)) put(firstInput + static_cast<int>(i), q->value, false);
        for (std::size_t i = 0; i < results.size(); ++i)
            if (const Quantity *q = findQuantity(calc->results, results[i].control)) put(firstResult + static_cast<int>(i), q->value, true);
        if (told) put(messageColumn, joined(calc->messages), false);
        ++row;
    }
    // Column widths here are capped at 40 rather than the default 50.
    for (std::size_t i = 0; i < widths.size(); ++i) fit(sheet, static_cast<int>(i) + 1, widths[i], 8, 40);
    return sheet;
}

Sheet materialSheet(const std::vector<const shell::MaterialItem *> &pieces) {
    Sheet sheet;
    sheet.setTitle(kMaterialSheet);
    sheet.write({1, 1}, kMaterialSheet);
    sheet.setBold(Block{{1, 1}, {1, 1}});
    sheet.setFontSize(Block{{1, 1}, {1, 1}}, kTitlePoints);
    const char *captions[] = {"序号", "名称", "规格", "数量", "单重(kg)", "总重(kg)"};
    double widths[6] = {};
    for (int c = 0; c < 6; ++c) {
        heading(sheet, {3, c + 1}, captions[c]);
        widths[c] = widthOf(captions[c]);
    }
    int row = 4;
    for (const shell::MaterialItem *p : pieces) {
        // Items start at row 4, so row - 3 numbers them from 1.
        sheet.writeNumber({row, 1}, {static_cast<double>(row - 3), "0"});
        sheet.write({row, 2}, p->name);
        sheet.write({row, 3}, p->size);
        sheet.writeShown({row, 4}, p->count);
        sheet.writeShown({row, 5}, p->single);
        sheet.writeShown({row, 6}, p->total);
        const std::string *texts[] = {&p->name, &p->size, &p->count, &p->single, &p->total};
        for (int c = 0; c < 5; ++c) widths[c + 1] = std::max(widths[c + 1], widthOf(*texts[c]));
        ++row;
    }
    const shell::MaterialSum sum = shell::sumOf(pieces);
    // "0.00" for two decimals; "0" for none.
    auto format = [](int decimals) {
        // A zero, then a point and one zero per decimal when there are any: 2 gives "0.00", 0
        // gives "0".
        std::string f(1, '0');
        if (decimals > 0) f.append(1, '.').append(static_cast<std::size_t>(decimals), '0');
        return f;
    };
    // The range covers column 6 from row 4 to the last item row; three items fill rows 4 to 6, so
    // the kg total lands on row 7 and tonnes on row 8. max keeps the end at row 4 when there are
    // no items.
    const std::string weights = cellName({4, 6}) + ':' + cellName({std::max(row - 1, 4), 6});
    heading(sheet, {row, 1}, "合计（kg）");
    sheet.writeFormula({row, 6}, {std::string("=SUM(").append(weights).append(1, ')'), sum.kg, format(sum.decimals)});
    heading(sheet, {row + 1, 1}, "合计（t）");
    // Tonnes divide the kg cell by 1000 and take three more decimals, so a "0.00" kg format gives
    // "0.00000"; each formula also carries its computed value.
    sheet.writeFormula({row + 1, 6}, {std::string(1, '=').append(cellName({row, 6})).append("/1000"), sum.kg / 1000, format(sum.decimals + 3)});
    widths[0] = std::max(widths[0], widthOf("合计（kg）"));
    // The total column must also fit the kg and tonne texts of the sum.
    widths[5] = std::max({widths[5], widthOf(sum.kgText), widthOf(sum.tText)});
    for (int c = 0; c < 6; ++c) fit(sheet, c + 1, widths[c], 6, 40);
    return sheet;
}

}  // namespace

Sheet calculationSheet(const Calculation &calculation) {
    Sheet sheet;
    sheet.setTitle(calculation.caption);
    sheet.write({1, 1}, calculation.caption);
    sheet.setBold(Block{{1, 1}, {1, 1}});
    sheet.setFontSize(Block{{1, 1}, {1, 1}}, kTitlePoints);
    // Column 1 starts at its caption's width and column 2 at the time's; the unit column starts
    // empty.
    double widths[3] = {widthOf("计算时间"), widthOf(calculation.time), 0};
    sheet.write({2, 1}, "计算时间");
    sheet.write({2, 2}, calculation.time);
    int row = 3;
    if (!calculation.calculation.empty()) {
        sheet.write({row, 1}, "计算项目");
        sheet.write({row, 2}, calculation.calculation);
        widths[1] = std::max(widths[1], widthOf(calculation.calculation));
        ++row;
    }
    // row + 1 leaves a blank row before each table; the inputs heading lands on row 5 with a name
    // and on row 4 without one.
    row = table(sheet, row + 1, "输入数据", calculation.inputs, false, widths);
    row = table(sheet, row + 1, "计算结果", calculation.results, true, widths);
    if (!calculation.messages.empty()) {
        // ++row skips a blank row after the results, then each message takes its own row in column
        // 1; messages do not enter the width estimate.
        heading(sheet, {++row, 1}, "提示信息");
        for (const std::string &m : calculation.messages) sheet.write({++row, 1}, m);
    }
    // Caption and value columns keep at least 12 characters, the unit column at least 8.
    fit(sheet, 1, widths[0], 12);
    fit(sheet, 2, widths[1], 12);
    fit(sheet, 3, widths[2], 8);
    return sheet;
}

std::string tablesText(const Calculation &calculation) {
    std::string out;
    for (const Table &t : {Table{"输入数据", &calculation.inputs}, Table{"计算结果", &calculation.results}}) {
        // Each table ends with a newline, so this adds an empty line between the two tables.
        if (!out.empty()) out += '\n';
        out += std::string(t.title) + "\n项目\t数值\t单位\n";
        // plain keeps each caption, value and unit inside one cell of one line.
        for (const Quantity &q : *t.rows) out += plain(q.caption) + '\t' + plain(q.value) + '\t' + plain(q.unit) + '\n';
    }
    return out;
}

std::string tablesHtml(const Calculation &calculation) {
    std::string out = "<html><head><meta charset=\"utf-8\"></head><body>\n";
    for (const Table &t : {Table{"输入数据", &calculation.inputs}, Table{"计算结果", &calculation.results}}) {
        out += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
        out += "<tr><th colspan=\"3\">" + std::string(t.title) + "</th></tr>\n";
        out += "<tr><th>项目</th><th>数值</th><th>单位</th></tr>\n";
        for (const Quantity &q : *t.rows)
            out += "<tr><td>" + escaped(q.caption) + "</td><td>" + escaped(q.value) + "</td><td>" + escaped(q.unit) + "</td></tr>\n";
        out += "</table>\n<br>\n";
    }
    return out + "</body></html>\n";
}

Book recordBook(const std::vector<const Calculation *> &calculations, const std::vector<const shell::MaterialItem *> &material) {
    // order keeps screens in first-appearance order, which the map's sorted keys would not.
    std::vector<std::string> order;
    std::map<std::string, std::vector<const Calculation *>> byScreen;
    for (const Calculation *c : calculations) {
        auto &rows = byScreen[c->screen];
        if (rows.empty()) order.push_back(c->screen);
        rows.push_back(c);
    }
    Book book;
    for (const std::string &screen : order) {
        const auto &rows = byScreen[screen];
        // Each group holds at least one calculation, so front() in screenSheet is valid; the sheet
        // is named after the first calculation's caption.
        book.push_back({rows.front()->caption, screenSheet(rows)});
    }
    // The material sheet is added only when there are pieces, always after the screen sheets.
    if (!material.empty()) book.push_back({kMaterialSheet, materialSheet(material)});
    return book;
}

}  // namespace hanhai::report
