// A recorded calculation as the user takes it away: a calculation sheet made from any screen,
// the same two tables for the clipboard, and the record of a session as a workbook with its list
// of material.
#pragma once

#include <string>
#include <vector>

#include "report/core/sheet.h"
#include "shell/core/record.h"

namespace hanhai::report {

// The sheet of one calculation: the screen's caption as its title, the date and time, the
// calculation made (on a screen of several), a table of the inputs (caption, value as typed,
// unit) and one of the results (caption, value, unit: a plain number as a number cell that shows
// the screen's text), then the messages the calculation told. Its page title is the caption.
Sheet calculationSheet(const shell::Calculation &calculation);

// The same two tables as tab-separated text (a line a row, a blank line between the tables) and
// as HTML tables, as a spreadsheet or a word processor pastes them.
std::string tablesText(const shell::Calculation &calculation);
std::string tablesHtml(const shell::Calculation &calculation);

// The record: a sheet per screen, named after it, in the order the screens first appear, with a
// row per calculation in the order given (the inputs and the results of every calculation of
// the screen side by side under their captions and units, then its messages); then, when there
// is any, the list of material: a row per piece and its sum in kg and in t, each a formula over
// the weights.
Book recordBook(const std::vector<const shell::Calculation *> &calculations, const std::vector<const shell::MaterialItem *> &material);

inline constexpr const char *kMaterialSheet = "材料清单";

}  // namespace hanhai::report
