// hanhai-calc through its entry point, in process: what it prints, on which stream, and with
// which exit status, for single cases, tables of cases and every way of being misused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "app/core/descriptions.h"
#include "app/core/menu_places.h"
#include "cli/core/command_line.h"
#include "cli/core/csv.h"
#include "support/sheet_reader.h"

namespace fs = std::filesystem;
using hanhai::cli::kRefused;
using hanhai::cli::kTold;
using hanhai::cli::kWrote;

namespace {

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// A fresh folder per test, removed afterwards; the home of the runs that are given it.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("hanhai-cli-" + std::to_string(std::random_device()()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
    fs::path write(const std::string &name, const std::string &bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }
};

Ran run(const std::vector<std::string> &args, std::map<std::string, std::string> variables = {{"LANG", "C"}}) {
    hanhai::cli::Environment env;
    env.variable = [variables](const std::string &name) -> std::optional<std::string> {
        const auto it = variables.find(name);
        if (it == variables.end()) return std::nullopt;
        return it->second;
    };
    env.now = {2026, 12, 9, 15, 30, 12, 250};
    env.seed = 1;
    std::ostringstream out, err;
    Ran r;
    r.status = hanhai::cli::run(args, env, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::vector<std::vector<std::string>> table(const std::string &csv) {
    const auto read = hanhai::cli::readCsv(csv);
    EXPECT_TRUE(read.table.has_value()) << csv.substr(0, 200);
    std::vector<std::vector<std::string>> rows;
    if (read.table)
        for (const auto &r : read.table->records) rows.push_back(r.fields);
    return rows;
}

std::vector<std::string> files(const fs::path &folder) {
    std::vector<std::string> out;
    for (const auto &e : fs::recursive_directory_iterator(folder)) out.push_back(fs::relative(e.path(), folder).string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// Every screen that takes inputs, one a line: its name, the way to it through the menus, and
// what it works out.
TEST(CommandLine, ListsEveryScreenThatTakesInputs) {
    const Ran r = run({"list"});
    ASSERT_EQ(r.status, kWrote) << r.err;
    const std::vector<std::string> listed = lines(r.out);
    ASSERT_EQ(listed.size(), 49u);
    std::set<std::string> names;
    for (const std::string &line : listed) {
        const auto tab = line.find('\t'), tab2 = line.find('\t', tab + 1);
        ASSERT_NE(tab2, std::string::npos) << line;
        const std::string name = line.substr(0, tab), path = line.substr(tab + 1, tab2 - tab - 1), summary = line.substr(tab2 + 1);
        EXPECT_NE(hanhai::app::findCalculator(name), nullptr) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " listed twice";
        EXPECT_EQ(path.rfind("主菜单 > ", 0), 0u) << line;
        EXPECT_FALSE(summary.empty()) << line;
    }
    EXPECT_TRUE(names.count("科学计算器") && names.count("万年历计算") && names.count("焊接直通套管选择"));
    EXPECT_NE(r.out.find("槽钢重量计算\t主菜单 > 2、重量计算 > 槽钢 重量计算\t"), std::string::npos);
}

// describe names every control a step can name, once, under its section: inputs with their
// units and kinds, options, check boxes, buttons and results.
TEST(CommandLine, DescribesEveryControlOfEveryScreen) {
    for (const hanhai::app::Description &d : hanhai::app::calculators()) {
        SCOPED_TRACE(d.name);
        const Ran r = run({"describe", d.name});
        ASSERT_EQ(r.status, kWrote) << r.err;
        for (const hanhai::shell::Control &c : d.describe().controls) {
            if (c.kind == hanhai::shell::Kind::View) continue;
            const std::string row = c.kind == hanhai::shell::Kind::Option ? "\t" + c.name + "\t" : "\n  " + c.name + "\t";
            const auto at = r.out.find(row);
            EXPECT_NE(at, std::string::npos) << c.name;
            EXPECT_EQ(r.out.find(row, at + 1), std::string::npos) << c.name << " described twice";
        }
    }
    const Ran weight = run({"describe", "圆柱体重量计算"});
    EXPECT_NE(weight.out.find("\n  Text1\tD--直径\tD\tmm\tnumber\t\t\n"), std::string::npos) << weight.out;
    EXPECT_NE(weight.out.find("\n  Text4\tN--数量\tN\t个\tnumber\t1\t\n"), std::string::npos);
    EXPECT_NE(weight.out.find("\n  places\tOption4\t保留N位小数\ton\t"), std::string::npos);
    EXPECT_NE(weight.out.find("\n  Command2\t计算结果\tcalculates; the calculate button\n"), std::string::npos);
    EXPECT_NE(weight.out.find("\n  Text5\t总重量：\tkg\tthe single weight (Text3) as shown times the count Text4\n"),
              std::string::npos);
    const Ran channel = run({"describe", "槽钢重量计算"}, {{"LANG", "zh_CN.UTF-8"}});
    EXPECT_NE(channel.out.find("下拉列表（可输入）\t请选择槽钢的尺寸\t[ 50x37x4.5 | [ 63x40x4.8 | "), std::string::npos);
}

// A case played as a user plays the window: the results as the fields show them, on standard
// output; the messages in order on standard error; the status says whether results came.
TEST(CommandLine, PlaysStepsAndPrintsWhatTheWindowShows) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        // a field by its symbol, its caption and its control name alike
        {{"圆柱体体积计算", "D=1000", "H--高度=2000"}, kWrote, "体  积 = 1.570796327 m³\n", ""},
        {{"圆柱体体积计算", "Text1=1000", "Text2 = 2000"}, kWrote, "体  积 = 1.570796327 m³\n", ""},
        // no steps: the calculate button on the screen as it opens
        {{"圆柱体体积计算"}, kTold, "体  积 = \n", "message: 输入的半径R有误\n"},
        // an option last: the calculate button is pressed after it
        {{"圆柱体重量计算", "D=100", "H=1000", "N=3", "保留2位小数"}, kWrote, "单件重量： = 61.65 kg\n总重量： = 184.95 kg\n", ""},
        // a button last: nothing more is pressed
        {{"圆柱体重量计算", "D=100", "计算结果", "清   除"}, kWrote, "单件重量： = \n总重量： = \n", ""},
        {{"圆柱体重量计算", "D=100", "H=1000", "计算结果", "D=", "计算结果"}, kTold,
         "单件重量： = 61.65375583475 kg\n总重量： = 61.65375583475 kg\n", "message: 未输入直径值D，或输入值有误\n"},
        // an entry of a list picked, then the screen's calculate button
        {{"槽钢重量计算", "Combo1=[ 50x37x4.5", "L=1000"}, kWrote, "单件重量： = 5.44 kg\n总重量： = 5.44 kg\n", ""},
        // the desk calculator: typed, and keys clicked by caption and by name
        {{"科学计算器", "--type", "12+3="}, kWrote, "显示 =  15\n", ""},
        {{"科学计算器", "1", "Command2(0)", "2", "="}, kWrote, "显示 =  3\n", ""},
        {{"科学计算器", "--type", "7/0="}, kTold, "显示 =  7\n", "message:  ILLEGAL  DIVIDE  0 \n"},
        // the calendar's dates as yyyy-MM-dd; its two panels each have their calculate button
        {{"万年历计算", "日期：=2008-01-31", "Text1=30"}, kWrote, "结果日期： = 2008-03-01\n相差日期： = \n", ""},
        {{"万年历计算", "第一日期：=2008-01-01", "第二日期：=2008-03-01"}, kWrote, "结果日期： = \n相差日期： = 60 天\n", ""},
    };
    for (const Case &c : cases) {
        std::string trace;
        for (const std::string &a : c.args) trace += a + " ";
        SCOPED_TRACE(trace);
        const Ran r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

// --json: one object, every field's text and label's text in tab order, the options and boxes
// ticked, every message in order; texts escaped so that any JSON reader takes them.
TEST(CommandLine, JsonHoldsEveryTextTickAndMessage) {
    Ran r = run({"圆柱体重量计算", "D=100", "H=1000", "N=3", "保留2位小数", "--json"});
    EXPECT_EQ(r.status, kWrote);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "{\"screen\":\"圆柱体重量计算\",\"values\":{\"Text1\":\"100\",\"Text2\":\"1000\",\"Text4\":\"3\","
                     "\"Text3\":\"61.65\",\"Text5\":\"184.95\"},\"checked\":[\"Option2\"],\"messages\":[]}\n");

    r = run({"万年历计算", "--json"});  // two calculations, and no step says which: none runs
    EXPECT_EQ(r.status, kWrote);
    EXPECT_NE(r.out.find("\"DTPicker1\":\"2026-12-09 15:30:12.250\""), std::string::npos) << r.out;
    r = run({"万年历计算", "--now", "2008-01-31 18:00:00.000", "Text1=0.25", "--json"});
    EXPECT_NE(r.out.find("\"Text2\":\"2008-02-01\""), std::string::npos) << r.out;

    // A free text holding quotes, a backslash, control characters and a byte that is no UTF-8.
    r = run({"管子膨胀量计算", "t2=300", "t1=20", "L=10", std::string("Text5=\"a\\b\"\t\x01\xff末"), "--json"});
    EXPECT_NE(r.out.find("\"Text5\":\"\\\"a\\\\b\\\"\\t\\u0001\\ufffd末\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"messages\":[]"), std::string::npos);
    r = run({"圆柱体体积计算", "--json"});
    EXPECT_NE(r.out.find("\"messages\":[\"输入的半径R有误\"]"), std::string::npos);
    EXPECT_EQ(r.err, "");
}

// Every misuse is refused before anything is played: status 2, one line saying why, nothing
// on standard output.
TEST(CommandLine, RefusesEveryUsageErrorWithItsReason) {
    struct Case {
        std::vector<std::string> args;
        std::string why;
    };
    const Case cases[] = {
        {{}, "usage: hanhai-calc"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"圆柱体计算"}, "no screen \"圆柱体计算\""},
        {{"describe"}, "describe takes one screen name"},
        {{"describe", "无此界面"}, "no screen \"无此界面\""},
        {{"list", "圆柱体体积计算"}, "list takes nothing more"},
        {{"圆柱体体积计算", "X=1"}, "圆柱体体积计算 has no control \"X\""},
        {{"圆柱体体积计算", "Text9"}, "圆柱体体积计算 has no control \"Text9\""},
        {{"流量速度转换", "速度V：=3"}, "\"速度V：\" could be any of Text1, Text8, Text12, Text16"},
        {{"圆柱体体积计算", "D"}, "Text1 takes a value: D=VALUE"},
        {{"圆柱体体积计算", "计算结果=1"}, "Command2 is clicked, not typed into"},
        {{"圆柱体体积计算", "体  积=1"}, "Text3 is a result"},
        {{"圆柱体体积计算", "Text3"}, "Text3 is a result"},
        {{"圆柱体体积计算", "=1000"}, "malformed step \"=1000\""},
        {{"圆柱体体积计算", " "}, "malformed step \" \""},
        {{"万年历计算", "日期：=2008-02-30"}, "DTPicker1: the date \"2008-02-30\" should read yyyy-MM-dd"},
        {{"万年历计算", "DTPicker2=31/01/2008"}, "DTPicker2: the date \"31/01/2008\""},
        {{"万年历计算", "DTPicker2=10000-01-01"}, "DTPicker2: the date"},
        {{"圆柱体体积计算", "--type", "12"}, "圆柱体体积计算 takes no --type"},
        {{"科学计算器", "--type"}, "--type needs a value"},
        {{"圆柱体体积计算", "--csv"}, "--csv needs a value"},
        {{"圆柱体体积计算", "--xlsx", "a.xlsx"}, "--xlsx saves a table of cases: it needs --csv"},
        {{"圆柱体体积计算", "--csv", "a.csv", "--json"}, "--json and --csv cannot go together"},
        {{"圆柱体体积计算", "--csv", "/nonexistent/cases.csv"}, "cannot read /nonexistent/cases.csv"},
        {{"圆柱体体积计算", "--now", "2008-13-01"}, "--now \"2008-13-01\""},
        {{"圆柱体体积计算", "--now"}, "--now needs a value"},
    };
    for (const Case &c : cases) {
        std::string trace;
        for (const std::string &a : c.args) trace += "[" + a + "] ";
        SCOPED_TRACE(trace);
        const Ran r = run(c.args);
        EXPECT_EQ(r.status, kRefused);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), c.args.empty() ? 2 : 1) << r.err;
    }
    // A refusal in Chinese where the locale is Chinese.
    const Ran zh = run({"圆柱体体积计算", "X=1"}, {{"LANG", "zh_CN.UTF-8"}});
    EXPECT_EQ(zh.err, "hanhai-calc: 圆柱体体积计算 没有控件 \"X\"（hanhai-calc describe 圆柱体体积计算 列出它的控件）\n");
}

// The help, in Chinese where the locale is Chinese and in English otherwise, names every
// command and option, and says how to read the other language.
TEST(CommandLine, HelpInChineseAndEnglish) {
    const Ran en = run({"--help"}, {{"LANG", "en_GB.UTF-8"}});
    const Ran zh = run({"圆柱体体积计算", "-h"}, {{"LANGUAGE", "zh_CN:en"}, {"LANG", "en_US.UTF-8"}});
    const Ran zhToo = run({"help"}, {{"LC_ALL", "zh_TW.UTF-8"}});
    EXPECT_EQ(zh.out, zhToo.out);
    for (const Ran *r : {&en, &zh}) {
        EXPECT_EQ(r->status, kWrote);
        for (const char *word : {"list", "describe", "--type", "--json", "--csv", "--xlsx", "--now", "--help", "--version",
                                 "message: ", "hanhai-calc 科学计算器 --type \"12+3=\""})
            EXPECT_NE(r->out.find(word), std::string::npos) << word;
    }
    EXPECT_NE(en.out.find("Usage:"), std::string::npos);
    EXPECT_NE(en.out.find("LANG=zh_CN.UTF-8 hanhai-calc --help"), std::string::npos);
    EXPECT_NE(zh.out.find("用法："), std::string::npos);
    EXPECT_NE(zh.out.find("LANG=C hanhai-calc --help"), std::string::npos);
    EXPECT_EQ(run({"--version"}).out, "hanhai-calc 2.8\n");
}

// A table of cases: each row plays as the same case does on the command line; the output holds
// the input columns as given, every result under its caption and the row's messages, and
// reads back as the same table.
TEST(CommandLine, TableRowsAnswerAsSingleCasesAndReadBack) {
    TempDir dir;
    // Tab-separated, with a byte order mark, CR LF line ends, a quoted cell and an empty line.
    const fs::path cases = dir.write("plates.csv",
                                     "\xEF\xBB\xBF" "a\tb\tc--厚度\tn\t保留2位小数\r\n"
                                     "2000\t1000\t10\t4\t1\r\n"
                                     "\r\n"
                                     "\"1500\"\t800\t6\t\t0\r\n"
                                     "\t800\t6\t1\t1\r\n");
    const Ran r = run({"普通钢板重量计算", "--csv", cases.string()});
    EXPECT_EQ(r.status, kTold) << r.err;  // the third case tells the input message
    EXPECT_EQ(r.err, "");
    const auto rows = table(r.out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b", "c--厚度", "n", "保留2位小数", "单件重量：", "总重量：", "message"}));
    const std::vector<std::vector<std::string>> played = {
        {"a=2000", "b=1000", "c=10", "n=4", "保留2位小数"},
        {"a=1500", "b=800", "c=6", "n="},
        {"a=", "b=800", "c=6", "n=1", "保留2位小数"},
    };
    for (std::size_t i = 0; i < played.size(); ++i) {
        std::vector<std::string> args = {"普通钢板重量计算"};
        args.insert(args.end(), played[i].begin(), played[i].end());
        const Ran single = run(args);
        std::string expected;
        for (const std::string &line : lines(single.out)) expected += line.substr(line.find(" = ") + 3) + "|";
        std::string got;
        for (const std::string &text : {rows[i + 1][5], rows[i + 1][6]}) got += (text.empty() ? text : text + " kg") + "|";
        EXPECT_EQ(got, expected) << i;
        EXPECT_EQ(rows[i + 1][7], single.err.empty() ? "" : single.err.substr(9, single.err.size() - 10)) << i;
    }
    EXPECT_EQ(rows[1][5], "157.00");
    EXPECT_EQ(rows[3][7], "输入的边长a或b有误");

    // The output is itself a table of the same cases: played again, it is the same.
    const fs::path again = dir.write("again.csv", r.out);
    const Ran second = run({"普通钢板重量计算", "--csv", again.string()});
    EXPECT_EQ(second.out, r.out);

    // Steps on the command line are played before every row.
    const fs::path lengths = dir.write("lengths.csv", "L\n1000\n2000\n");
    const Ran steps = run({"槽钢重量计算", "Combo1=[ 50x37x4.5", "N=2", "--csv", lengths.string()});
    EXPECT_EQ(steps.status, kWrote) << steps.err;
    EXPECT_EQ(steps.out, "L,单件重量：,总重量：,message\n1000,5.44,10.88,\n2000,10.88,21.76,\n");
}

// A row that cannot be played gets its reason in its own message column; the rows after it go
// on. A file that is no table is refused, naming the line and column, and nothing is printed.
TEST(CommandLine, BadRowsAndMalformedTables) {
    TempDir dir;
    const fs::path rows = dir.write("rows.csv",
                                    "日期：,Text1,向 后\n"
                                    "2008-01-31,30,1\n"
                                    "2008-02-30,30,1\n"
                                    "2008-01-31,30\n"
                                    "2008-01-31,30,yes\n"
                                    "9999-12-31,1,1\n"
                                    "2008-01-31,-30,1\n");
    Ran r = run({"万年历计算", "--csv", rows.string()});
    ASSERT_EQ(r.status, kRefused);  // 向 后 is a button: no column
    EXPECT_NE(r.err.find("line 1, column 3: Command1 is no input"), std::string::npos) << r.err;

    const fs::path dates = dir.write("dates.csv",
                                     "日期：,Text1\n"
                                     "2008-01-31,30\n"
                                     "2008-02-30,30\n"
                                     "2008-01-31\n"
                                     "9999-12-31,1\n"
                                     "2008-01-31,-30\n");
    r = run({"万年历计算", "--csv", dates.string()});
    EXPECT_EQ(r.status, kTold);
    const auto got = table(r.out);
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[1], (std::vector<std::string>{"2008-01-31", "30", "2008-03-01", "", ""}));
    EXPECT_EQ(got[2][4], "line 3, column 1: DTPicker1: the date \"2008-02-30\" should read yyyy-MM-dd (0100-01-01 to 9999-12-31): not calculated");
    EXPECT_EQ(got[3][4], "line 4 has 1 fields where the header has 2: not calculated");
    EXPECT_EQ(got[4][4], "计算结果无效，请检查输入的数据");
    EXPECT_EQ(got[5], (std::vector<std::string>{"2008-01-31", "-30", "2008-01-01", "", ""}));

    const fs::path ticks = dir.write("ticks.csv", "D,H,N,保留1位小数\n100,1000,2,x\n100,1000,2,1\n");
    r = run({"圆柱体重量计算", "--csv", ticks.string()});
    EXPECT_EQ(r.out, "D,H,N,保留1位小数,单件重量：,总重量：,message\n"
                     "100,1000,2,x,,,\"line 2, column 4: Option1 takes 1 (on), 0 (off) or nothing: not calculated\"\n"
                     "100,1000,2,1,61.7,123.4,\n");

    // Headers that name no input.
    struct Header {
        std::string text;
        std::string why;
    };
    const Header headers[] = {
        {"D,,H\n1,2,3\n", "line 1, column 2: the column has no name"},
        {"D,Q\n1,2\n", "line 1, column 2: 圆柱体体积计算 has no control \"Q\""},
        {"D,Text1\n1,2\n", "line 1, column 2: Text1 is named in column 1 already"},
        {"D,计算结果\n1,2\n", "line 1, column 2: Command2 is no input"},
        {"", "is empty: its first line should name the inputs"},
        {"\n\n", "is empty"},
    };
    for (const Header &h : headers) {
        SCOPED_TRACE(h.text);
        r = run({"圆柱体体积计算", "--csv", dir.write("h.csv", h.text).string()});
        EXPECT_EQ(r.status, kRefused);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(h.why), std::string::npos) << r.err;
    }
    // A header alone: the header of the output alone.
    r = run({"圆柱体体积计算", "--csv", dir.write("h.csv", "D,H\n").string()});
    EXPECT_EQ(r.status, kWrote);
    EXPECT_EQ(r.out, "D,H,体  积,message\n");
}

// Hostile tables: each is answered with a clear refusal or a row message, at once, and
// nothing crashes.
TEST(CommandLine, HostileTables) {
    TempDir dir;
    struct Hostile {
        std::string name;
        std::string bytes;
        std::string why;  // empty: played, row by row
    };
    const std::string big(10 * 1024 * 1024, '7');
    std::string wide = "D";
    for (int i = 0; i < 1'000'000; ++i) wide += ",H";
    std::string wideRow = "D,H\n1000";
    for (int i = 0; i < 1'000'000; ++i) wideRow += ",2000";
    const Hostile hostile[] = {
        {"a 10 MB field", "D,H\n" + big + ",1\n", ""},
        {"a 10 MB quoted field", "D,H\n1,\"" + big + "\"\n", ""},
        {"a million columns", wide + "\n", "line 1, column 3: Text2 is named in column 2 already"},
        {"a row of a million fields", wideRow + "\n", ""},
        {"a NUL byte", std::string("D,H\n1,2\n3,\0" "4\n", 12), "line 3, column 2: a NUL byte"},
        {"a NUL byte quoted", std::string("D,H\n\"1\0\",2\n", 12), "line 2, column 1: a NUL byte"},
        {"GB 2312 inside UTF-8", "D,H\n1,2\n\xd6\xb1\xbe\xb6,3\n", "line 3, column 1: not UTF-8 text"},
        {"a byte cut short at the end", "D,H\n1,\xe4\xb8", "line 2, column 2: not UTF-8 text"},
        {"UTF-16", std::string("\xFF\xFE" "D\0,\0H\0", 8), "line 1, column 1: the file is UTF-16 text"},
        {"a quote left open", "D,H\n1,2\n3,\"4\n5,6\n", "line 3, column 2: a quote opened here is never closed"},
        {"text after a closing quote", "D,H\n\"1\"x,2\n", "line 2, column 1: text after a closing quote"},
    };
    for (const Hostile &h : hostile) {
        SCOPED_TRACE(h.name);
        const Ran r = run({"圆柱体体积计算", "--csv", dir.write("hostile.csv", h.bytes).string()});
        if (h.why.empty()) {
            EXPECT_NE(r.status, kRefused) << r.err;
            EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << r.out.substr(0, 200);
        } else {
            EXPECT_EQ(r.status, kRefused);
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find(h.why), std::string::npos) << r.err;
        }
    }
    // The 10 MB number is read by the leading-number rule like any other: far too large.
    const Ran r = run({"圆柱体体积计算", "--csv", dir.write("big.csv", "D,H\n" + big + ",1\n").string()});
    EXPECT_NE(r.out.find(",计算结果无效，请检查输入的数据\n"), std::string::npos);
}

// --xlsx saves the table the CSV would print as a new workbook: never over an existing file,
// nothing left behind when it cannot be saved; the path saved is printed.
TEST(CommandLine, TablesSavedAsNewWorkbooks) {
    TempDir dir;
    const fs::path cases = dir.write("cases.csv", "D,H\n1000,2000\n,1\n");
    const Ran csv = run({"圆柱体体积计算", "--csv", cases.string()});
    const auto rows = table(csv.out);

    const fs::path target = dir.path / "体积.xlsx";
    Ran r = run({"圆柱体体积计算", "--csv", cases.string(), "--xlsx", target.string()});
    EXPECT_EQ(r.status, kTold);
    EXPECT_EQ(r.out, target.string() + "\n");
    const sheettest::ReadSheet read = sheettest::readSheet(target.string());
    ASSERT_TRUE(read.ok) << read.error;
    std::map<std::string, std::string> expected;
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t col = 0; col < rows[row].size(); ++col)
            if (!rows[row][col].empty()) expected[std::string(1, static_cast<char>('A' + col)) + std::to_string(row + 1)] = rows[row][col];
    std::map<std::string, std::string> got;
    for (const auto &[ref, cell] : read.cells) got[ref] = cell.value;
    EXPECT_EQ(got, expected);
    // The inputs are the texts given; a result is a number that shows the screen's text.
    EXPECT_EQ(read.cells.at("A2").type, "s");
    EXPECT_EQ(read.cells.at("C2").type, "n");
    EXPECT_EQ(read.cells.at("C2").numberFormat, "0.000000000");
    EXPECT_EQ(read.cells.at("D3").type, "s");
    EXPECT_EQ(read.page.footerLeft, "圆柱体体积计算");

    // Saved again: a new name beside it, the first file untouched; also without ".xlsx".
    const auto before = fs::last_write_time(target);
    r = run({"圆柱体体积计算", "--csv", cases.string(), "--xlsx", target.string()});
    EXPECT_EQ(r.out, (dir.path / "体积 (2).xlsx").string() + "\n");
    r = run({"圆柱体体积计算", "--csv", cases.string(), "--xlsx", (dir.path / "体积").string()});
    EXPECT_EQ(r.out, (dir.path / "体积 (3).xlsx").string() + "\n");
    EXPECT_EQ(fs::last_write_time(target), before);

    // A folder that cannot be made: refused, and nothing left behind.
    const auto was = files(dir.path);
    r = run({"圆柱体体积计算", "--csv", cases.string(), "--xlsx", (dir.path / "cases.csv" / "sub" / "t.xlsx").string()});
    EXPECT_EQ(r.status, kRefused);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("the workbook could not be saved: "), std::string::npos) << r.err;
    EXPECT_EQ(files(dir.path), was);
    r = run({"圆柱体体积计算", "--csv", cases.string(), "--xlsx", (dir.path / ".xlsx").string()});
    EXPECT_EQ(r.status, kRefused);
    EXPECT_NE(r.err.find("names no file"), std::string::npos) << r.err;
    EXPECT_EQ(files(dir.path), was);
}

// A sheet button calculates first, as in the window, then saves the sheet where the window
// saves it and says where, as the window does when no spreadsheet program opens it.
TEST(CommandLine, SheetButtonsSaveWhereTheWindowSaves) {
    TempDir home;
    fs::create_directories(home.path / ".config");
    std::ofstream(home.path / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/文档\"\n";
    const std::map<std::string, std::string> env = {{"LANG", "C"}, {"HOME", home.path.string()}};
    const fs::path folder = home.path / "文档" / "瀚海算匠计算书";

    Ran r = run({"管子膨胀量计算", "t2=1e200", "t1=-1e200", "L=1", "Command5"}, env);  // no calculation: no sheet
    EXPECT_EQ(r.status, kTold);
    EXPECT_EQ(r.err, "message: 计算结果无效，请检查输入的数据\n");
    EXPECT_FALSE(fs::exists(folder));

    r = run({"管子膨胀量计算", "t2=300", "t1=20", "L=10", "Command5"}, env);
    const fs::path sheet = folder / "管子膨胀量计算 2026-12-09 153012.xlsx";
    EXPECT_EQ(r.status, kWrote) << r.err;
    EXPECT_EQ(r.err, "message: 计算书已保存到：" + sheet.string() + "\n");
    EXPECT_TRUE(fs::exists(sheet));
    EXPECT_EQ(sheettest::readSheet(sheet.string()).ok, true);
}

// The table reader takes what spreadsheets write (quotes, doubled quotes, line ends inside
// quotes, LF, CR LF and CR, a quoted tab that does not make a table tab-separated), and the
// writer's fields read back as they were.
TEST(Csv, ReadsWhatSpreadsheetsWriteAndWritesWhatItReads) {
    using hanhai::cli::readCsv;
    auto fields = [](std::string_view text) {
        std::vector<std::vector<std::string>> out;
        const auto read = readCsv(text);
        if (read.table)
            for (const auto &r : read.table->records) out.push_back(r.fields);
        return out;
    };
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(fields("a,b\r1,\"2,\"\"x\"\"\"\r\n\"3\n4\",\n"), (Rows{{"a", "b"}, {"1", "2,\"x\""}, {"3\n4", ""}}));
    EXPECT_EQ(fields("\"a\tb\",c\n1,2"), (Rows{{"a\tb", "c"}, {"1", "2"}}));
    EXPECT_EQ(fields("a\tb\n1,5\t2\n"), (Rows{{"a", "b"}, {"1,5", "2"}}));
    EXPECT_EQ(fields("a\n\n\"\"\n,\n"), (Rows{{"a"}, {""}, {"", ""}}));
    EXPECT_EQ(fields("a,b\n1 \"2\",3\n"), (Rows{{"a", "b"}, {"1 \"2\"", "3"}}));
    const auto late = readCsv("a,b\n1,2\n\"3\n4,5\n");
    ASSERT_FALSE(late.table);
    EXPECT_EQ(late.error.line, 3);
    EXPECT_EQ(late.error.column, 1);

    const std::vector<std::string> written = {"plain", "", " blank", "tab\t", "a,b", "say \"hi\"", "two\nlines", "cr\r", "末"};
    std::string line;
    for (const std::string &f : written) {
        if (!line.empty()) line += ',';
        hanhai::cli::appendCsvField(line, f);
    }
    EXPECT_EQ(fields("h\n" + line + "\n"), (Rows{{"h"}, written}));
}
