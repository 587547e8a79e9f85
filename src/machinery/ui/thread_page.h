// The reference page 常用螺纹规格: the table of metric thread pitches, opened over the bolt screen.
#pragma once

class QWidget;

namespace hanhai::machinery {

QWidget *makeThreadPage();

}  // namespace hanhai::machinery
