/*
 * Holds every text the command line shows, in Chinese and in English: the help, the usage line,
 * each refusal, the messages about a table of cases, and the headings, column names and
 * descriptions of describe. The language is chosen once, when a Texts is made from an Environment,
 * through isChineseLocale. help picks its text on that choice directly, and every other method
 * hands both wordings to pick, Chinese first. The methods only build strings from their arguments
 * and the screen they are given.
 */
#include "cli/core/texts.h"

#include <algorithm>
#include <utility>

#include "shell/core/screen.h"

namespace hanhai::cli {

namespace {

using shell::Action;
using shell::Control;
using shell::Format;
using shell::Kind;

const char *const kHelpZh = R"(hanhai-calc：在命令行上使用瀚海算匠的每一个计算界面，文字与提示和窗口中完全一样。

用法：
  hanhai-calc list                  列出所有可输入的界面：名称、菜单路径、计算内容
  hanhai-calc describe 界面         界面的输入（按 Tab 顺序）、选项、复选框、按钮和结果
  hanhai-calc 界面 [步骤...]        在刚打开的界面上依次执行各步骤，再输出窗口显示的结果
  hanhai-calc 界面 [步骤...] --csv 算例.csv [--xlsx 结果.xlsx]
                                    每行一个算例：输出带结果的表格（CSV），或另存为新的工作簿

步骤（依次执行）：
  名称=值          在输入框中输入值，或在下拉列表中选取值
  名称             单击按钮、选项、复选框或计算器按键
  --type 文字      用键盘输入文字，如同在窗口中打字（科学计算器：--type "12+3="）
名称可以是控件名（Text1、Combo1、Option2、Text1(3)、DTPicker1）、标题中“--”前的符号
（“D--直径”中的 D）或标题本身；describe 列出每个界面的名称。日期写作 yyyy-MM-dd，和在窗口中
一样保留日期框原有的时刻（打开时为当前时刻）；也可写作 yyyy-MM-dd HH:mm:ss.zzz。
最后一步不是按钮时，最后再按一次界面的计算按钮。

输出：
  每个结果一行，“标题 = 文字 单位”，写到标准输出；每条提示一行，“message: 文字”，写到标准错误。
  --json           输出一个 JSON 对象：{"screen": 界面, "values": {控件: 文字, ...},
                   "checked": [选中的选项和复选框], "messages": [提示, ...]}

选项：
  --csv 文件       算例表：UTF-8（可带 BOM），逗号或制表符分隔；表头写输入的名称（复选框和选项
                   填 1 或 0），每行一个算例。输出输入列、每个结果列（以标题为表头）和 message 列。
                   命令行上的步骤在每个算例之前执行。坏行在自己的 message 列中说明，其余各行照算；
                   格式错误的文件报告行号和列号，什么也不输出。
  --xlsx 文件      把同一张表另存为新的 .xlsx 工作簿（已有的文件不覆盖，改名为“文件 (2).xlsx”），
                   在标准输出上写出保存的路径。
  --now 时刻       日期框打开时的时间，“yyyy-MM-dd HH:mm:ss.zzz”（默认为当前时间）
  --help           本说明        --version    版本

退出状态：
  0  最后一次按键写出了结果（算例表：每一行都写出了结果）
  1  只给出了提示（算例表：有一行如此）
  2  用法错误（未知的界面、控件或选项，步骤格式错误）、无法读取或格式错误的算例表、工作簿未能保存

示例：
  hanhai-calc 圆柱体体积计算 D=1000 H=2000
  hanhai-calc 普通钢板重量计算 a=2000 b=1000 c=10 N=4 保留2位小数
  hanhai-calc describe 槽钢重量计算
  hanhai-calc 科学计算器 --type "12+3="
  hanhai-calc 万年历计算 日期：=2008-01-31 Text1=30 "向 后" --json
  hanhai-calc 普通钢板重量计算 --csv 钢板.csv > 钢板重量.csv
  hanhai-calc 管子绝热包扎计算 --csv 管子.csv --xlsx 管子绝热.xlsx
)";

const char *const kHelpEn = R"(hanhai-calc: every calculator of 瀚海算匠 (hanhai) on the command line, with the very texts
and messages of its window.

Usage:
  hanhai-calc list                  every screen that takes inputs: name, menu path, what it works out
  hanhai-calc describe SCREEN       its inputs in tab order, options, check boxes, buttons and results
  hanhai-calc SCREEN [STEP...]      plays the steps on the screen as it opens, then prints what the
                                    window shows
  hanhai-calc SCREEN [STEP...] --csv CASES.csv [--xlsx TABLE.xlsx]
                                    one case a row: prints the table with its results (CSV), or saves
                                    it as a new workbook

Steps, played in order:
  NAME=VALUE       types VALUE into a field, or picks the entry VALUE of a list
  NAME             clicks a button, an option, a check box or a key of the desk calculator
  --type TEXT      types TEXT on the keyboard, as into the window (科学计算器 --type "12+3=")
NAME is a control name (Text1, Combo1, Option2, Text1(3), DTPicker1), the symbol before "--" in
its caption (D for "D--直径"), or the caption itself; `describe` lists them. A date reads
yyyy-MM-dd and keeps the time of day its field holds, as in the window (the clock's as the
screen opens), or yyyy-MM-dd HH:mm:ss.zzz.
When the last step is not a button, the screen's calculate button is pressed at the end.

Output:
  each result as "caption = text unit" on standard output; each message, in order, on standard
  error as "message: TEXT".
  --json           one JSON object instead: {"screen": SCREEN, "values": {CONTROL: TEXT, ...},
                   "checked": [ticked options and boxes], "messages": [TEXT, ...]}

Options:
  --csv FILE       a table of cases: UTF-8 (with or without BOM), comma- or tab-separated; the header
                   names inputs (a check box or option takes 1 or 0), each row is a case. Prints the
                   input columns, every result column (headed by its caption) and a "message"
                   column. Steps on the command line are played before every case. A bad row gets
                   its reason in its message column and the others go on; a malformed file is
                   refused, naming its line and column, and nothing is printed.
  --xlsx FILE      saves the same table as a new .xlsx workbook instead (an existing file is never
                   overwritten: the name becomes "FILE (2).xlsx"), and prints the path saved.
  --now MOMENT     the clock the date fields open on, "yyyy-MM-dd HH:mm:ss.zzz" (default: now)
  --help           this text      --version    the version

Exit status:
  0  the last press wrote results (a table: every case did)
  1  it only told messages (a table: some case did)
  2  a usage error (an unknown screen, control, entry or option, a malformed step), a table that
     cannot be read or is malformed, or a workbook not saved

Examples:
  hanhai-calc 圆柱体体积计算 D=1000 H=2000
  hanhai-calc 普通钢板重量计算 a=2000 b=1000 c=10 N=4 保留2位小数
  hanhai-calc describe 槽钢重量计算
  hanhai-calc 科学计算器 --type "12+3="
  hanhai-calc 万年历计算 日期：=2008-01-31 Text1=30 "向 后" --json
  hanhai-calc 普通钢板重量计算 --csv plates.csv > plate-weights.csv
  hanhai-calc 管子绝热包扎计算 --csv pipes.csv --xlsx pipe-insulation.xlsx
)";

// Wraps a name or value in double quotes as it is given, for the messages below.
std::string quoted(const std::string &s) { return "\"" + s + "\""; }

// The first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set and not empty decides, and only
// by whether it starts with zh. Example: LC_ALL=C with LANG=zh_CN.UTF-8 gives English, because
// LC_ALL comes first. With no variable reader, or none of the four set, the texts are English.
bool isChineseLocale(const Environment &env) {
    if (!env.variable) return false;
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto value = env.variable(name);
        if (!value || value->empty()) continue;
        // LANGUAGE is a list, "zh_CN:en"; the first names the language.
        return value->rfind("zh", 0) == 0;
    }
    return false;
}

}  // namespace

// The locale is read once here, so a Texts already made keeps its language.
Texts::Texts(const Environment &environment) : zh_(isChineseLocale(environment)) {}

std::string Texts::help() const {
    std::string h = zh_ ? kHelpZh : kHelpEn;
    // The help of either language names the other's.
    h += zh_ ? "\n(In English: LANG=C hanhai-calc --help)\n" : "\n(中文说明：LANG=zh_CN.UTF-8 hanhai-calc --help)\n";
    return h;
}

// The usage text ends with a line end. The one-line reasons below carry none.
std::string Texts::usage() const {
    return pick("用法：hanhai-calc list | describe 界面 | 界面 [步骤...] [--json] [--csv 文件 [--xlsx 文件]]\n"
                "详见 hanhai-calc --help\n",
                "usage: hanhai-calc list | describe SCREEN | SCREEN [STEP...] [--json] [--csv FILE [--xlsx FILE]]\n"
                "see hanhai-calc --help\n");
}

std::string Texts::unknownOption(const std::string &option) const {
    return pick("未知的选项 " + option + "（见 hanhai-calc --help）", "unknown option " + option + " (see hanhai-calc --help)");
}
std::string Texts::needsValue(const std::string &option) const {
    return pick(option + " 后面缺少它的值", option + " needs a value after it");
}
// Shown when the --now moment cannot be read; the moment is quoted as it was given.
std::string Texts::badNow(const std::string &moment) const {
    return pick("--now 的时刻 " + quoted(moment) + " 应写作 yyyy-MM-dd 或 yyyy-MM-dd HH:mm:ss.zzz（0100-01-01 至 9999-12-31）",
                "--now " + quoted(moment) + ": a moment reads yyyy-MM-dd or yyyy-MM-dd HH:mm:ss.zzz (0100-01-01 to 9999-12-31)");
}
std::string Texts::listTakesNothing() const { return pick("list 不带参数", "list takes nothing more"); }
std::string Texts::describeTakesScreen() const {
    return pick("describe 后面只写一个界面名称", "describe takes one screen name");
}
std::string Texts::noScreen(const std::string &name) const {
    return pick("没有名为 " + quoted(name) + " 的界面（hanhai-calc list 列出所有界面）",
                "no screen " + quoted(name) + " (hanhai-calc list names them)");
}
std::string Texts::xlsxNeedsCsv() const {
    return pick("--xlsx 保存算例表的结果，须与 --csv 一起使用", "--xlsx saves a table of cases: it needs --csv");
}
std::string Texts::jsonOrCsv() const {
    return pick("--json 和 --csv 不能同时使用", "--json and --csv cannot go together");
}
std::string Texts::takesNoTyping(const std::string &screen) const {
    return pick(screen + " 不接受 --type（只有科学计算器接受键盘输入）；请用 名称=值",
                screen + " takes no --type (only the desk calculator takes typing): use NAME=VALUE");
}

// Both wordings point at describe for this screen, which lists the names its controls take.
std::string Texts::noControl(const std::string &screen, const std::string &name) const {
    return pick(screen + " 没有控件 " + quoted(name) + "（hanhai-calc describe " + screen + " 列出它的控件）",
                screen + " has no control " + quoted(name) + " (hanhai-calc describe " + screen + " lists them)");
}
// controls arrives already joined and is inserted as it stands.
std::string Texts::ambiguous(const std::string &name, const std::string &controls) const {
    return pick(quoted(name) + " 可指多个控件：" + controls + "；请用控件名",
                quoted(name) + " could be any of " + controls + ": use the control name");
}
// given is the name as written and control is the control it was taken for, so the hint repeats
// the user's own spelling. Example: D taken for Text1 gives "Text1 takes a value: D=VALUE".
std::string Texts::takesValue(const std::string &control, const std::string &given) const {
    return pick(control + " 是输入框或列表，需要一个值：" + given + "=值", control + " takes a value: " + given + "=VALUE");
}
std::string Texts::isResult(const std::string &control) const {
    return pick(control + " 是结果，由界面写出，不能输入或单击", control + " is a result: the screen writes it");
}
// As with takesValue, the name as written is echoed back, here as a step without a value.
std::string Texts::isClicked(const std::string &control, const std::string &given) const {
    return pick(control + " 只能单击，不能输入值：写作 " + given, control + " is clicked, not typed into: write " + given + " alone");
}
std::string Texts::badDate(const std::string &control, const std::string &value) const {
    return pick(control + " 的日期 " + quoted(value) + " 应写作 yyyy-MM-dd（0100-01-01 至 9999-12-31）",
                control + ": the date " + quoted(value) + " should read yyyy-MM-dd (0100-01-01 to 9999-12-31)");
}
std::string Texts::malformedStep(const std::string &step) const {
    return pick("步骤 " + quoted(step) + " 的格式不对：应为 名称=值 或 名称",
                "malformed step " + quoted(step) + ": a step reads NAME=VALUE or NAME");
}

// A control whose action saves a calculation sheet is refused in a table of cases.
std::string Texts::sheetInTable(const std::string &control) const {
    return pick(control + " 导出计算书，不能用于算例表", control + " writes a calculation sheet: not in a table of cases");
}
std::string Texts::cannotRead(const std::string &path) const {
    return pick("无法读取 " + path, "cannot read " + path);
}
std::string Texts::malformed(const std::string &path, const CsvError &error) const {
    std::string zh, en;
    switch (error.what) {
    case CsvError::NotUtf8:
        zh = "不是 UTF-8 文字（请把表格另存为 UTF-8 的 CSV）";
        en = "not UTF-8 text (save the table as UTF-8 CSV)";
        break;
    case CsvError::Utf16:
        zh = "这是 UTF-16 文字（请把表格另存为 UTF-8 的 CSV）";
        en = "the file is UTF-16 text (save the table as UTF-8 CSV)";
        break;
    case CsvError::Nul:
        zh = "含有 NUL 字节";
        en = "a NUL byte";
        break;
    case CsvError::OpenQuote:
        zh = "这里开始的引号没有结束";
        en = "a quote opened here is never closed";
        break;
    case CsvError::AfterQuote:
        zh = "结束引号后面还有文字";
        en = "text after a closing quote";
        break;
    }
    const std::string where = std::to_string(error.line), column = std::to_string(error.column);
    return pick(path + "：第 " + where + " 行第 " + column + " 列：" + zh, path + ": line " + where + ", column " + column + ": " + en);
}
std::string Texts::noHeader(const std::string &path) const {
    return pick(path + " 是空的：第一行应为表头", path + " is empty: its first line should name the inputs");
}
std::string Texts::unnamedColumn(const std::string &path, int line, int column) const {
    // Like the other header faults, this is placed by line and by field number from 1 through
    // inColumn.
    return inColumn(path, line, column, pick("表头中这一列没有名称", "the column has no name"));
}
std::string Texts::inColumn(const std::string &path, int line, int column, const std::string &why) const {
    const std::string l = std::to_string(line), c = std::to_string(column);
    return pick(path + "：第 " + l + " 行第 " + c + " 列：" + why, path + ": line " + l + ", column " + c + ": " + why);
}
std::string Texts::notAnInput(const std::string &control) const {
    return pick(control + " 不是输入；按钮请写在 --csv 前面作为步骤", control + " is no input: give a button as a step before --csv");
}
// firstColumn names the earlier column that already holds the control.
std::string Texts::twice(const std::string &control, int firstColumn) const {
    const std::string c = std::to_string(firstColumn);
    return pick(control + " 已在第 " + c + " 列", control + " is named in column " + c + " already");
}
// The bounds given are those of a single .xlsx worksheet.
std::string Texts::tooLargeForWorkbook() const {
    return pick("表格超出工作簿的容量（1048576 行，16384 列）", "the table is larger than a workbook holds (1048576 rows, 16384 columns)");
}
std::string Texts::badWorkbookName(const std::string &path) const {
    return pick("--xlsx " + quoted(path) + " 不是文件名", "--xlsx " + quoted(path) + " names no file");
}
std::string Texts::notSaved(const std::string &path, const std::string &error) const {
    return pick("工作簿无法保存：" + path + "：" + error, "the workbook could not be saved: " + path + ": " + error);
}
std::string Texts::rowFields(int line, std::size_t fields, std::size_t headerFields) const {
    const std::string l = std::to_string(line), n = std::to_string(fields), h = std::to_string(headerFields);
    return pick("第 " + l + " 行有 " + n + " 列，表头有 " + h + " 列；此行未计算",
                "line " + l + " has " + n + " fields where the header has " + h + ": not calculated");
}
// A cell longer than 40 bytes is shown as its first 40 followed by an ellipsis. A Date control
// gets the date wording; every other kind gets the 1, 0 or empty wording of an option or check
// box.
std::string Texts::badCell(int line, int column, const Control &control, const std::string &cell) const {
    const std::string where = pick("第 " + std::to_string(line) + " 行第 " + std::to_string(column) + " 列：",
                                   "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ");
    const std::string shown = cell.size() > 40 ? cell.substr(0, 40) + "…" : cell;
    if (control.kind == Kind::Date)
        return where + pick(control.name + " 的日期 " + quoted(shown) + " 应写作 yyyy-MM-dd（0100-01-01 至 9999-12-31）；此行未计算",
                            control.name + ": the date " + quoted(shown) + " should read yyyy-MM-dd (0100-01-01 to 9999-12-31): not calculated");
    return where + pick(control.name + " 填 1（选中）、0（不选）或空着；此行未计算",
                        control.name + " takes 1 (on), 0 (off) or nothing: not calculated");
}

// In English the heading is the key with a colon. In Chinese the key is looked up, and a key not
// in the table stays in English with a full-width colon.
std::string Texts::heading(const std::string &english) const {
    if (!zh_) return english + ":";
    static const std::pair<const char *, const char *> kHeadings[] = {
        {"window", "窗口标题："}, {"menu", "菜单："}, {"works out", "计算内容："}, {"inputs", "输入（按 Tab 顺序）："},
        {"options", "选项："}, {"check boxes", "复选框："}, {"buttons", "按钮："}, {"results", "结果："},
    };
    for (const auto &[en, zh] : kHeadings)
        if (english == en) return zh;
    return english + "：";
}
// Each header is one string, with a tab between its column names.
std::string Texts::inputColumns() const {
    return pick("控件\t标题\t符号\t单位\t类型\t打开时\t列表项", "control\tcaption\tsymbol\tunit\tkind\tas it opens\tentries");
}
std::string Texts::optionColumns() const { return pick("组\t控件\t标题\t打开时\t作用", "group\tcontrol\tcaption\tas it opens\twhat it does"); }
std::string Texts::checkColumns() const { return pick("控件\t标题\t打开时\t作用", "control\tcaption\tas it opens\twhat it does"); }
std::string Texts::buttonColumns() const { return pick("控件\t标题\t作用", "control\tcaption\twhat it does"); }
std::string Texts::resultColumns() const { return pick("控件\t标题\t单位\t格式", "control\tcaption\tunit\tformat"); }

// Only these four kinds have a name; any other kind gets an empty text.
std::string Texts::kind(Kind kind) const {
    switch (kind) {
    case Kind::Number: return pick("数字", "number");
    case Kind::Text: return pick("文字", "text");
    case Kind::Choice: return pick("下拉列表（可输入）", "list (editable)");
    case Kind::Date: return pick("日期 yyyy-MM-dd", "date yyyy-MM-dd");
    default: return {};
    }
}
// Describes what a date field holds as the screen opens.
std::string Texts::dateStart() const { return pick("当前日期和时间", "the date and time of the clock"); }
std::string Texts::on() const { return pick("选中", "on"); }

// Describes what pressing a control does, for the "what it does" column of describe.
std::string Texts::action(const Control &c, const shell::Screen &screen) const {
    const Action &a = c.action;
    switch (a.kind) {
    case Action::None:
        return pick("无", "nothing");
    case Action::Calculate: {
        // A Calculate with no compute is a key that still serves as the calculate button.
        if (!a.compute) return pick("按键；计算按钮", "a key; the calculate button");
        // A control on a panel asks with its own name and any other asks with an empty name. Only
        // when the answer is this very control is it called the calculate button, the one the help
        // says is pressed at the end when the last step is not a button.
        const shell::Control *enter = screen.calculationFor(c.panel.empty() ? std::string_view() : std::string_view(c.name));
        const bool isEnter = enter && enter->name == c.name;
        std::string zh = "计算", en = "calculates";
        if (!c.panel.empty()) zh += "（" + c.panel + "）", en += " (" + c.panel + ")";
        if (isEnter) zh += "；计算按钮", en += "; the calculate button";
        return pick(zh, en);
    }
    case Action::Show:
        return pick("按所选格式重新显示结果", "shows the results again as chosen");
    case Action::Change:
        // Without compute, an option chooses the angle unit and any other control is a key.
        if (!a.compute) return pick(c.kind == Kind::Option ? "选择角度单位" : "按键", c.kind == Kind::Option ? "chooses the angle unit" : "a key");
        return pick("改变界面（显示、隐藏或填写控件）", "changes the screen (shows, hides or fills controls)");
    case Action::Clear:
        return pick("清空结果和没有设计值的输入框", "empties the results and every field without a design text");
    case Action::Sheet:
        return pick("先计算（" + a.target + "），再把计算书另存为新的 .xlsx 工作簿，放在文档文件夹的“瀚海算匠计算书”中",
                    "calculates (" + a.target + "), then saves a calculation sheet as a new .xlsx workbook in 瀚海算匠计算书 of the documents folder");
    case Action::Reference:
        return pick("打开参考页“" + a.target + "”（只在窗口中）", "opens the reference page " + a.target + " (in the window only)");
    // A screen with no back screen named goes back to kStartScreen.
    case Action::Back:
        return pick("返回“" + (screen.back.empty() ? std::string(shell::kStartScreen) : screen.back) + "”（只在窗口中）",
                    "goes back to " + (screen.back.empty() ? std::string(shell::kStartScreen) : screen.back) + " (in the window only)");
    case Action::Exit:
        return pick("结束程序（只在窗口中）", "ends the program (in the window only)");
    }
    return {};
}

// Gives the format column of a result. A Label always shows text, whatever its format says.
std::string Texts::format(const Control &c, const shell::Screen &screen) const {
    if (c.kind == Kind::Label) return pick("文字", "text");
    switch (c.format.kind) {
    case Format::Places: {
        // Places follows the decimal places options when any option on the screen has a places
        // setting other than Unrounded. Otherwise the result is a general number.
        const bool grouped = std::any_of(screen.controls.begin(), screen.controls.end(),
                                         [](const Control &k) { return k.kind == Kind::Option && k.places != shell::Places::Unrounded; });
        return grouped ? pick("按小数位数选项", "through the decimal places") : pick("通用数字（最多 15 位有效数字）", "general number (up to 15 significant digits)");
    }
    case Format::General:
        return pick("通用数字（最多 15 位有效数字）", "general number (up to 15 significant digits)");
    case Format::Fixed: {
        // Example: decimals 3 gives 0.000, and 0 or fewer gives 0.
        std::string pattern = "0";
        if (c.format.decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(c.format.decimals), '0');
        return pick("固定小数 " + pattern, "fixed decimals " + pattern);
    }
    case Format::Total:
        // single and count are inserted as the format holds them.
        return pick("单件重量（" + c.format.single + "，按小数位数）乘以数量 " + c.format.count,
                    "the single weight (" + c.format.single + ") as shown times the count " + c.format.count);
    }
    return {};
}

}  // namespace hanhai::cli
