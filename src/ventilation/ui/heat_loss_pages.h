// The reference pages the engine room ventilation screen opens over itself: the boiler heat loss
// and the exhaust pipe heat emission, each a chart painted in code.
#pragma once

class QWidget;

namespace hanhai::ventilation {

QWidget *makeBoilerLossPage();   // 锅炉热损失
QWidget *makeExhaustLossPage();  // 排气管热损失

}  // namespace hanhai::ventilation
