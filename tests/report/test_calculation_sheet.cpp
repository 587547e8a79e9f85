// A recorded calculation taken away: its sheet, its tables for the clipboard, and the record's
// workbook with the list of material, each read back by openpyxl.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "report/core/calculation_sheet.h"
#include "report/core/workbook.h"
#include "support/sheet_reader.h"

namespace {

namespace fs = std::filesystem;
using hanhai::shell::Calculation;
using sheettest::ReadCell;
using sheettest::ReadSheet;

// Each TempDir is a folder under the system temp directory, named with a random number, made on
// construction and removed with all its contents on destruction, so no test leaves files behind.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("hanhai-calculation-" + std::to_string(std::random_device()()));
    TempDir() { fs::create_directory(path); }
    ~TempDir() { fs::remove_all(path); }
};

// The book is written and read back while the folder still exists; it is removed on return.
// Failures are non-fatal expectations and the read result is still returned, so the caller's cell
// checks report what went wrong.
ReadSheet writeAndRead(const hanhai::report::Book &book) {
    TempDir dir;
    const auto path = (dir.path / "t.xlsx").string();
    const auto result = hanhai::report::writeWorkbook(book, path);
    EXPECT_TRUE(result.ok) << result.error;
    ReadSheet read = sheettest::readSheet(path);
    EXPECT_TRUE(read.ok) << read.error;
    return read;
}

// How a spreadsheet shows a number through "0", "0.00" or "0.000E+00": written here
// independently of the writer.
std::string shown(double value, const std::string &format) {
    const auto point = format.find('.');
    const auto e = format.find('E');
    // Decimals are the characters between the point and the 'E', or the end of the format: "0.00"
    // gives 2, "0.000E+00" gives 3, and "0" with no point gives 0.
    const int decimals = point == std::string::npos ? 0 : static_cast<int>((e == std::string::npos ? format.size() : e) - point - 1);
    char text[512];
    // Fixed notation for plain formats, scientific for the rest: 1234.5 with "0.00E+00" prints
    // "1.23E+03".
    std::snprintf(text, sizeof text, e == std::string::npos ? "%.*f" : "%.*E", decimals, value);
    return text;
}

// A number cell shows the text the screen showed, exactly; any other text stays a text.
TEST(ShownNumber, ShowsTheScreensTextAgain) {
    // Every text must come back character for character when its value is printed in its own
    // format, so the format has to keep the text's exact count of decimals and its notation;
    // "61.650" therefore needs "0.000", not "0.00".
    for (const char *text : {"61.65", "320", "0", "0.00", "-3.5", "5.23598775666667E-10", "1E-05", "1.5E+300", "61.650",
                             "0.000012", "123456789012345", "-0.001", "953.229723265632", "9.99999999999999E+307"}) {
        const auto n = hanhai::report::shownNumber(text);
        ASSERT_TRUE(n) << text;
        EXPECT_EQ(shown(n->value, n->format), text) << n->format;
    }
    EXPECT_EQ(hanhai::report::shownNumber("61.65")->format, "0.00");
    EXPECT_EQ(hanhai::report::shownNumber("320")->format, "0");
    EXPECT_EQ(hanhai::report::shownNumber("5.23598775666667E-10")->format, "0.00000000000000E+00");
    // Refused are texts that would not print back the same (leading zeros, "+", negative zero, a
    // lowercase "e", an exponent without a sign or with three digits, a mantissa of more than one
    // digit before the point), more than 15 significant digits, overflow, and anything that is not
    // a plain number.
    for (const char *text : {"", "12a", "0.7MPa", ".5", "5.", "007", "-0", "-0.00", "+1", "1e-05", "1E5", "1E+5", "1E+005",
                             "12E+05", "0E+00", "1 000", "2008-02-29", "1234567890123456", "1.234567890123456",
                             "1E+999", "-", "NaN", "inf", "0x10", "1,5"})
        EXPECT_FALSE(hanhai::report::shownNumber(text)) << text;
}

// The Text9 input mixes a tab with XML's special characters, and one result is a date-like text
// that must stay a text. The message keeps its trailing spaces.
Calculation sample() {
    Calculation c;
    c.time = "2026-12-09 15:30:12";
    c.screen = "柴油机转速计算";
    c.caption = "柴油机转速计算";
    c.calculation = "计算==>转速";
    c.inputs = {{"Text1", "CMCR--主机合同最大功率", "10000", "KW"}, {"Combo1", "冲程", "二冲程", ""}, {"Text9", "名称", "A\tB<&>", ""}};
    c.results = {{"Text5", "计算转速值为", "94.7", "RPM"}, {"Text2", "结果日期：", "2008-02-29", ""}};
    c.messages = {"总管通径大于400，不推荐此合并方式   "};
    return c;
}

// Inputs stay text even when they look numeric ("10000" in B7); only the result 94.7 becomes a
// number cell, with the format "0.0" that reproduces it. Three inputs fill rows 7 to 9, which puts
// the results heading at row 11 and the messages at row 16.
TEST(CalculationSheet, HoldsTheTwoTablesTheResultsAsNumbersShownAsOnScreen) {
    const ReadSheet read = writeAndRead({{"计算书", hanhai::report::calculationSheet(sample())}});
    ASSERT_EQ(read.worksheets.size(), 1u);
    struct Expected {
        const char *ref, *type, *value, *format;
    };
    const Expected expected[] = {
        {"A1", "s", "柴油机转速计算", "General"}, {"A2", "s", "计算时间", "General"}, {"B2", "s", "2026-12-09 15:30:12", "General"},
        {"A3", "s", "计算项目", "General"},       {"B3", "s", "计算==>转速", "General"}, {"A5", "s", "输入数据", "General"},
        {"A6", "s", "项目", "General"},           {"B6", "s", "数值", "General"},        {"C6", "s", "单位", "General"},
        {"A7", "s", "CMCR--主机合同最大功率", "General"}, {"B7", "s", "10000", "General"}, {"C7", "s", "KW", "General"},
        {"A8", "s", "冲程", "General"},           {"B8", "s", "二冲程", "General"},      {"B9", "s", "A\tB<&>", "General"},
        {"A11", "s", "计算结果", "General"},      {"A12", "s", "项目", "General"},       {"A13", "s", "计算转速值为", "General"},
        {"B13", "n", "94.7", "0.0"},              {"C13", "s", "RPM", "General"},        {"B14", "s", "2008-02-29", "General"},
        {"A16", "s", "提示信息", "General"},      {"A17", "s", "总管通径大于400，不推荐此合并方式   ", "General"},
    };
    for (const Expected &e : expected) {
        // A missing cell becomes an empty ReadCell, so its absence fails the three comparisons
        // with the ref named instead of throwing from at().
        const ReadCell cell = read.cells.count(e.ref) ? read.cells.at(e.ref) : ReadCell{};
        EXPECT_EQ(cell.type, e.type) << e.ref;
        EXPECT_EQ(cell.value, e.value) << e.ref;
        EXPECT_EQ(cell.numberFormat, e.format) << e.ref;
    }
    // Only the headings are bold; a table row such as A7 is not.
    EXPECT_TRUE(read.cells.at("A1").bold);
    EXPECT_TRUE(read.cells.at("A5").bold);
    EXPECT_FALSE(read.cells.at("A7").bold);
    EXPECT_EQ(read.page.footerLeft, "柴油机转速计算");  // the page setup of every sheet, titled
    EXPECT_TRUE(read.page.fitToPage);
    EXPECT_EQ(read.page.paper, 9);
    // Wide enough for the longest caption.
    EXPECT_GE(read.worksheets[0].widths.at("A"), 22);
}

TEST(CalculationSheet, TheTablesAsTextAndAsHtml) {
    // In plain text, the tab inside "A\tB<&>" becomes a space so that it cannot split the row into
    // an extra column, and one blank line separates the two tables.
    EXPECT_EQ(hanhai::report::tablesText(sample()),
              "输入数据\n项目\t数值\t单位\nCMCR--主机合同最大功率\t10000\tKW\n冲程\t二冲程\t\n名称\tA B<&>\t\n"
              "\n计算结果\n项目\t数值\t单位\n计算转速值为\t94.7\tRPM\n结果日期：\t2008-02-29\t\n");
    const std::string html = hanhai::report::tablesHtml(sample());
    EXPECT_NE(html.find("<tr><th colspan=\"3\">输入数据</th></tr>"), std::string::npos);
    // HTML escapes "<", "&" and ">" but keeps the tab, because a tab does not break a table cell.
    EXPECT_NE(html.find("<tr><td>名称</td><td>A\tB&lt;&amp;&gt;</td><td></td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>计算转速值为</td><td>94.7</td><td>RPM</td></tr>"), std::string::npos);
    EXPECT_LT(html.find("输入数据"), html.find("计算结果"));
    EXPECT_EQ(html.find("提示"), std::string::npos);  // the tables only
}

// Builds a calculation whose screen name doubles as its caption; it has no messages, and the
// calculation defaults to empty.
Calculation of(const std::string &screen, const std::string &time, std::vector<hanhai::shell::Quantity> inputs,
               std::vector<hanhai::shell::Quantity> results, std::string calculation = {}) {
    Calculation c;
    c.screen = c.caption = screen;
    c.time = time;
    c.calculation = std::move(calculation);
    c.inputs = std::move(inputs);
    c.results = std::move(results);
    return c;
}

// The two flow calculations share one sheet although the plate calculation was made between them.
// Sheets follow the order in which screens first appear, and the material list comes last.
TEST(RecordBook, ASheetPerScreenARowPerCalculationAndTheListOfMaterialWithItsSums) {
    const Calculation first = of("流量速度转换", "10:00:00", {{"Text1", "速度V：", "2", "m/s"}}, {{"Text4", "流量Q：", "61.65", "m³/h"}},
                                 "速度转换成流量(V→Q)");
    const Calculation plate = of("普通钢板重量计算", "10:01:00", {{"Text1", "a--边长", "1500", "mm"}}, {{"Text5", "总重量：", "117.75", "kg"}});
    const Calculation second = of("流量速度转换", "10:02:00", {{"Text5", "流量Q：", "100", "m³/h"}}, {{"Text8", "速度V：", "3.24", "m/s"}},
                                  "流量转换成速度(Q→V)");
    const hanhai::shell::MaterialItem pieces[] = {{"普通钢板", "a=1500 b=800 c=10 mm", "1", "117.75", "117.75"},
                                           {"槽钢", "[ 100x48x5.3 L=6000 mm", "4", "60.04", "240.16"}};
    const ReadSheet read =
        writeAndRead(hanhai::report::recordBook({&first, &plate, &second}, {&pieces[0], &pieces[1]}));
    ASSERT_EQ(read.worksheets.size(), 3u);
    EXPECT_EQ(read.worksheets[0].name, "流量速度转换");
    EXPECT_EQ(read.worksheets[1].name, "普通钢板重量计算");
    EXPECT_EQ(read.worksheets[2].name, "材料清单");

    // The flow's two calculations side by side: each fills its own columns.
    const auto &flow = read.worksheets[0].cells;
    // Gives "-" for a cell that was never written, so an absent cell cannot be mistaken for an
    // empty one.
    auto value = [](const auto &cells, const char *ref) { return cells.count(ref) ? cells.at(ref).value : std::string("-"); };
    EXPECT_EQ(value(flow, "A4"), "计算时间");
    EXPECT_EQ(value(flow, "B4"), "计算项目");
    // Row 3 holds the group headings, row 4 the captions, row 5 the units, and each calculation
    // takes one row from row 6 on. Inputs from different fields (Text1, Text5) get their own
    // columns, so each row leaves the other's column empty.
    EXPECT_EQ(value(flow, "C3"), "输入数据");
    EXPECT_EQ(value(flow, "C4"), "速度V：");
    EXPECT_EQ(value(flow, "C5"), "m/s");
    EXPECT_EQ(value(flow, "D4"), "流量Q：");
    EXPECT_EQ(value(flow, "E3"), "计算结果");
    EXPECT_EQ(value(flow, "E4"), "流量Q：");
    EXPECT_EQ(value(flow, "F4"), "速度V：");
    EXPECT_EQ(value(flow, "A6"), "10:00:00");
    EXPECT_EQ(value(flow, "B6"), "速度转换成流量(V→Q)");
    EXPECT_EQ(value(flow, "C6"), "2");
    EXPECT_EQ(value(flow, "D6"), "-");
    EXPECT_EQ(flow.at("E6").type, "n");
    EXPECT_EQ(flow.at("E6").numberFormat, "0.00");
    EXPECT_EQ(value(flow, "A7"), "10:02:00");
    EXPECT_EQ(value(flow, "C7"), "-");
    EXPECT_EQ(value(flow, "D7"), "100");
    EXPECT_EQ(value(flow, "F7"), "3.24");
    EXPECT_EQ(read.worksheets[0].page.footerLeft, "流量速度转换");

    // Pieces fill rows 4 and 5. F6 stores =SUM(F4:F5) together with its value 117.75 + 240.16 =
    // 357.91, and F7 divides that by 1000, kept to five decimals.
    const auto &list = read.worksheets[2].cells;
    EXPECT_EQ(value(list, "A1"), "材料清单");
    EXPECT_EQ(value(list, "B4"), "普通钢板");
    EXPECT_EQ(value(list, "C5"), "[ 100x48x5.3 L=6000 mm");
    EXPECT_EQ(list.at("D5").type, "n");
    EXPECT_EQ(value(list, "F5"), "240.16");
    EXPECT_EQ(value(list, "A6"), "合计（kg）");
    EXPECT_EQ(list.at("F6").type, "f");
    EXPECT_EQ(list.at("F6").value, "=SUM(F4:F5)");
    EXPECT_EQ(list.at("F6").shown, "357.91");
    EXPECT_EQ(list.at("F6").numberFormat, "0.00");
    EXPECT_EQ(list.at("F7").value, "=F6/1000");
    EXPECT_EQ(list.at("F7").numberFormat, "0.00000");
    // The stored value of F7 is compared through its format, since the double itself need not
    // print as exactly 0.35791.
    EXPECT_EQ(shown(std::stod(list.at("F7").shown), "0.00000"), "0.35791");
    EXPECT_EQ(read.worksheets[2].page.footerLeft, "材料清单");

    // Without material, no list.
    EXPECT_EQ(hanhai::report::recordBook({&first}, {}).size(), 1u);
}

}  // namespace
