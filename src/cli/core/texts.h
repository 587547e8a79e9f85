// The command line's own texts, in Chinese where the user's locale is Chinese and in English
// otherwise: its help, its reasons for refusing, the headings of `describe`. The screens' texts
// and messages are the screens' own and always Chinese.
#pragma once

#include <string>

#include "cli/core/command_line.h"
#include "cli/core/csv.h"
#include "shell/core/screen.h"

namespace hanhai::cli {

class Texts {
public:
    // Chinese when the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set names it.
    explicit Texts(const Environment &environment);
    explicit Texts(bool chinese) : zh_(chinese) {}
    bool chinese() const { return zh_; }

    std::string help() const;
    std::string usage() const;

    // Refusals of the command line.
    std::string unknownOption(const std::string &option) const;
    std::string needsValue(const std::string &option) const;
    std::string badNow(const std::string &moment) const;
    std::string listTakesNothing() const;
    std::string describeTakesScreen() const;
    std::string noScreen(const std::string &name) const;
    std::string xlsxNeedsCsv() const;
    std::string jsonOrCsv() const;
    std::string takesNoTyping(const std::string &screen) const;

    // Refusals of a step.
    std::string noControl(const std::string &screen, const std::string &name) const;
    std::string ambiguous(const std::string &name, const std::string &controls) const;
    std::string takesValue(const std::string &control, const std::string &given) const;
    std::string isResult(const std::string &control) const;
    std::string isClicked(const std::string &control, const std::string &given) const;
    std::string badDate(const std::string &control, const std::string &value) const;
    std::string malformedStep(const std::string &step) const;

    // Refusals of a table, and a row's own message.
    std::string sheetInTable(const std::string &control) const;
    std::string cannotRead(const std::string &path) const;
    std::string malformed(const std::string &path, const CsvError &error) const;
    std::string noHeader(const std::string &path) const;
    std::string unnamedColumn(const std::string &path, int line, int column) const;
    std::string inColumn(const std::string &path, int line, int column, const std::string &why) const;
    std::string notAnInput(const std::string &control) const;
    std::string twice(const std::string &control, int firstColumn) const;
    std::string tooLargeForWorkbook() const;
    std::string badWorkbookName(const std::string &path) const;
    std::string notSaved(const std::string &path, const std::string &error) const;
    std::string rowFields(int line, std::size_t fields, std::size_t headerFields) const;
    std::string badCell(int line, int column, const shell::Control &control, const std::string &cell) const;

    // describe
    std::string heading(const std::string &english) const;
    std::string inputColumns() const;
    std::string optionColumns() const;
    std::string checkColumns() const;
    std::string buttonColumns() const;
    std::string resultColumns() const;
    std::string kind(shell::Kind kind) const;
    std::string dateStart() const;
    std::string on() const;
    std::string action(const shell::Control &control, const shell::Screen &screen) const;
    std::string format(const shell::Control &control, const shell::Screen &screen) const;

private:
    std::string pick(std::string chinese, std::string english) const { return zh_ ? chinese : english; }
    bool zh_ = false;
};

}  // namespace hanhai::cli
