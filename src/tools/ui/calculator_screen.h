#pragma once

#include <functional>

class QWidget;

namespace hanhai::tools {

QWidget *makeCalculatorScreen();  // 科学计算器

// The system beep the calculator answers with goes through a replaceable function, so that
// tests can count beeps instead (an empty function restores the beep); returns the previous one.
using BeepSink = std::function<void()>;
BeepSink setBeepSink(BeepSink sink);

}  // namespace hanhai::tools
