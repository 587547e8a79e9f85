#include "shell/ui/date_field.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace hanhai::shell {

namespace {

const QLocale kChinese{QLocale::Chinese, QLocale::China};

// Every date field of the suite takes the dates from 0100-01-01 to 9999-12-31: the dates the
// perpetual calendar counts with (tools/core/calendar.h), so that no date a field holds is one
// the calendar cannot count from.
const QDate kFirst{100, 1, 1};
const QDate kLast{9999, 12, 31};

const QString kDateForm = QStringLiteral("yyyy-MM-dd");
const QString kTimeForm = QStringLiteral("HH:mm:ss.zzz");

// A field takes a date typed whole, "2008-01-31": typed over a full selection, the digits start
// at the year; and a "-" typed where a completed section has already moved on to the next one
// is passed over instead of skipping that section too. Its pop-up calendar, slow to build, is
// made when it is first asked for.
class DateField : public QDateTimeEdit {
public:
    using QDateTimeEdit::QDateTimeEdit;

protected:
    void mousePressEvent(QMouseEvent *event) override {
        preparePopup();
        QDateTimeEdit::mousePressEvent(event);
    }

    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_F4 || (event->modifiers() & Qt::AltModifier)) preparePopup();
        const QString typed = event->text();
        const QLineEdit *edit = lineEdit();
        if (typed.size() == 1 && typed[0].isDigit() && edit->selectedText() == edit->text()) setSelectedSection(YearSection);
        const int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        if (typed == QStringLiteral("-") && at > 0 && edit->text().at(at - 1) == QLatin1Char('-')) {
            event->accept();
            return;
        }
        QDateTimeEdit::keyPressEvent(event);
    }

private:
    void preparePopup() {
        if (popupReady_) return;
        popupReady_ = true;
        calendarWidget()->setLocale(kChinese);
        calendarWidget()->setFirstDayOfWeek(Qt::Sunday);
    }

    bool popupReady_ = false;
};

}  // namespace

// A field shows a date and keeps the time of day it was given. It counts in universal time, so
// that no change to or from summer time ever moves the kept time of day.
QDateTimeEdit *makeDateField(QWidget *parent, const QString &name, const QFont &font) {
    auto *f = new DateField(parent);
    f->setObjectName(name);
    f->setFont(font);
    f->setLocale(kChinese);
    f->setTimeSpec(Qt::UTC);
    f->setDisplayFormat(kDateForm);
    f->setDateRange(kFirst, kLast);
    f->setCalendarPopup(true);
    return f;
}

QString dateFieldText(const QDateTimeEdit *field) {
    return field->date().toString(kDateForm) + QLatin1Char(' ') + field->time().toString(kTimeForm);
}

void setDateFieldText(QDateTimeEdit *field, const QString &text) {
    // Read apart, so that no time of day is taken for a local time that a change of clocks skips.
    const QDate date = QDate::fromString(text.left(kDateForm.size()), kDateForm);
    QTime time(0, 0);
    if (text.size() > kDateForm.size()) {
        if (text.at(kDateForm.size()) != QLatin1Char(' ')) return;
        time = QTime::fromString(text.mid(kDateForm.size() + 1), kTimeForm);
    }
    if (!date.isValid() || !time.isValid() || date < kFirst || date > kLast) return;
    field->setDateTime(QDateTime(date, time, Qt::UTC));
}

}  // namespace hanhai::shell
