// The About page, and how reference pages open.
#pragma once

#include <QString>

class QWidget;

namespace hanhai::shell {

QWidget *makeAboutPage();  // 版体信息

// Shows a reference page over the screen that asks for it: brought to the front when it is
// already open, opened otherwise. Returns the page.
QWidget *showReferencePage(const QString &name);

}  // namespace hanhai::shell
