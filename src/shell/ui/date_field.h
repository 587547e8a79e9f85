// The date field every screen with a date uses: a date typed whole or picked from its pop-up
// calendar, holding a time of day beside the date that only a calculation sees.
#pragma once

#include <QString>

class QDateTimeEdit;
class QFont;
class QWidget;

namespace hanhai::shell {

QDateTimeEdit *makeDateField(QWidget *parent, const QString &name, const QFont &font);

// A date field's text, its date and the time of day it keeps: "2008-01-31 18:00:00.250".
QString dateFieldText(const QDateTimeEdit *field);
// Sets a date field from such a text, or from a date alone ("2008-01-31", at midnight). A text
// that is neither, or a date out of the field's range, leaves it as it is.
void setDateFieldText(QDateTimeEdit *field, const QString &text);

}  // namespace hanhai::shell
