// The window 计算记录: the calculations of this session, newest first, with a filter by screen.
// A double click (or Enter) on a row reopens its screen with those inputs and results; "导出"
// saves the rows shown (and the list of material) as one workbook. The rows of the weight
// screens can be ticked into the list of material 材料清单 below, which sums their weights.
#pragma once

class QWidget;

namespace hanhai::shell {

// Opens the record window over `from` (the screen it was asked for on), or brings it forward
// when it is open. Null when no record was installed.
QWidget *openRecordWindow(QWidget *from);

}  // namespace hanhai::shell
