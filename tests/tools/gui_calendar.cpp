// The perpetual calendar through its real window, on a clock the test sets: what opening reads
// from the clock, the ticking clock, dates typed whole into the date fields or picked from their
// pop-up calendars, and the keys. What the buttons work out from the dates is in
// examples/calendar.txt.
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QPointer>
#include <QTimer>

#include "shell/start.h"
#include "support/gui_support.h"
#include "tools/core/calendar.h"
#include "tools/ui/calendar_screen.h"

using namespace guitest;

namespace {

QDateTime clockTime;  // what the screen reads as now
QDateTime testClock() { return clockTime; }

const QDateTime kOpened{QDate(2008, 1, 31), QTime(18, 0, 0, 250)};

QWidget *openCalendar() {
    clockTime = kOpened;
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label6"));
    return window(QStringLiteral("万年历计算"));
}

QDateTimeEdit *picker(QWidget *w, const QString &name) { return control<QDateTimeEdit>(w, name); }

// Types a date into a picker as the user does: into the picker, over what it shows.
void typeDate(QWidget *w, const QString &name, const QString &date) {
    QDateTimeEdit *p = picker(w, name);
    p->setFocus();
    p->selectAll();
    QTest::keyClicks(p, date);
    QTest::keyClick(p, Qt::Key_Tab);
    settle();
}

// The named controls in the order Tab visits them, from `first` on.
QStringList tabOrder(QWidget *first, int count) {
    QStringList order;
    for (QWidget *f = first; f && order.size() < count; f = f->nextInFocusChain()) {
        const QString name = f->objectName();
        if (f->focusPolicy() == Qt::NoFocus || name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        order << name;
    }
    return order;
}

}  // namespace

class CalendarScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { hanhai::tools::setCalendarClock(testClock); }
    void cleanup() { closeAll(); }

    void opensOnOneReadingOfTheClock() {
        QWidget *w = openCalendar();
        QVERIFY(w);
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("万年历计算")});
        auto *month = control<QCalendarWidget>(w, "MonthView1");
        QCOMPARE(month->selectedDate(), kOpened.date());
        QCOMPARE(month->yearShown(), 2008);
        QCOMPARE(month->monthShown(), 1);
        for (const char *name : {"DTPicker1", "DTPicker2", "DTPicker3"}) {
            QDateTimeEdit *p = picker(w, name);
            QCOMPARE(p->text(), QStringLiteral("2008-01-31"));
            QCOMPARE(p->time(), kOpened.time());
        }
        for (const char *field : {"Text1", "Text2", "Text3"}) QCOMPARE(text(w, field), QString());
        QCOMPARE(w->focusWidget(), picker(w, "DTPicker1"));
        QCOMPARE(text(w, "Label13"), QStringLiteral("现在：18:00:00"));
        click(w, "Command1");  // Text1 is empty: today itself
        QCOMPARE(text(w, "Text2"), QStringLiteral("2008-01-31"));
        click(w, "Command5");  // one reading: whole days apart
        QCOMPARE(text(w, "Text3"), QStringLiteral("0"));
    }

    // The date fields and the month take exactly the dates the calendar counts with.
    void theFieldsTakeTheCalendarsDates() {
        QWidget *w = openCalendar();
        const QDate first(hanhai::tools::kFirstDate.year, hanhai::tools::kFirstDate.month, hanhai::tools::kFirstDate.day);
        const QDate last(hanhai::tools::kLastDate.year, hanhai::tools::kLastDate.month, hanhai::tools::kLastDate.day);
        for (const char *name : {"DTPicker1", "DTPicker2", "DTPicker3"}) {
            QCOMPARE(picker(w, name)->minimumDate(), first);
            QCOMPARE(picker(w, name)->maximumDate(), last);
        }
        QCOMPARE(control<QCalendarWidget>(w, "MonthView1")->minimumDate(), first);
        QCOMPARE(control<QCalendarWidget>(w, "MonthView1")->maximumDate(), last);
    }

    void tabRunsThroughTypeOneThenTypeTwo() {
        QWidget *w = openCalendar();
        const QStringList expected{"DTPicker1", "Text1", "Command1", "Command2", "Text2", "DTPicker2",
                                   "DTPicker3", "Command5", "Text3", "MonthView1", "Command4", "Command3"};
        QCOMPARE(tabOrder(picker(w, "DTPicker1"), static_cast<int>(expected.size())), expected);
    }

    void theClockTicksWhileTheScreenIsOpen() {
        QWidget *w = openCalendar();
        auto *timer = control<QTimer>(w, "Timer1");
        QCOMPARE(timer->interval(), 500);
        clockTime = QDateTime(QDate(2008, 2, 1), QTime(7, 5, 9));
        QTRY_COMPARE_WITH_TIMEOUT(text(w, "Label13"), QStringLiteral("现在：07:05:09"), 2000);
        QCOMPARE(picker(w, "DTPicker1")->dateTime(), QDateTime(kOpened.date(), kOpened.time(), Qt::UTC));  // read once
        const QPointer<QTimer> kept(timer);
        click(w, "Command4");
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("主菜单")});
        QVERIFY(!kept);  // leaving the screen stops the clock
    }

    void aDateTypedWholeKeepsTheClocksTime_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("date");
        QTest::newRow("type1") << "DTPicker1" << "2008-02-28";
        QTest::newRow("a month and day under ten") << "DTPicker1" << "2008-05-07";
        QTest::newRow("a hundredth year") << "DTPicker2" << "1900-02-28";
        QTest::newRow("the first day") << "DTPicker2" << "0100-01-01";
        QTest::newRow("the last month") << "DTPicker3" << "9999-12-01";
    }
    void aDateTypedWholeKeepsTheClocksTime() {
        QFETCH(QString, field);
        QFETCH(QString, date);
        QWidget *w = openCalendar();
        typeDate(w, field, date);
        QCOMPARE(picker(w, field)->dateTime(), QDateTime(QDate::fromString(date, Qt::ISODate), kOpened.time(), Qt::UTC));
        QCOMPARE(picker(w, field)->text(), date);
    }

    // Typed dates carry the clock's time of day into the sums: 18:00 and a quarter of a day is
    // past midnight, and two typed dates are whole days apart.
    void theButtonsWorkOnTheTypedDates() {
        Messages messages;
        QWidget *w = openCalendar();
        typeDate(w, "DTPicker1", "2008-01-31");
        type(w, "Text1", "0.25");
        click(w, "Command1");
        QCOMPARE(text(w, "Text2"), QStringLiteral("2008-02-01"));
        type(w, "Text1", "30");
        click(w, "Command2");
        QCOMPARE(text(w, "Text2"), QStringLiteral("2008-01-01"));
        typeDate(w, "DTPicker2", "2008-03-01");
        typeDate(w, "DTPicker3", "2008-01-01");
        click(w, "Command5");
        QCOMPARE(text(w, "Text3"), QStringLiteral("60"));
        QCOMPARE(messages.texts, QStringList());

        type(w, "Text1", "3000000");  // past the last date
        click(w, "Command1");
        QCOMPARE(messages.takeOne(), QStringLiteral("计算结果无效，请检查输入的数据"));
        QCOMPARE(text(w, "Text2"), QString());
        QCOMPARE(text(w, "Text3"), QStringLiteral("60"));
    }

    // Enter works out the type it is pressed in: in type1 the date that many days on, in type2
    // the days between the dates.
    void enterWorksOutItsType() {
        Messages messages;
        QWidget *w = openCalendar();
        type(w, "Text1", "30");
        QTest::keyClick(control<QLineEdit>(w, "Text1"), Qt::Key_Return);
        settle();
        QVERIFY(!text(w, "Text2").isEmpty());
        QCOMPARE(text(w, "Text3"), QString());
        QTest::keyClick(control<QWidget>(w, "DTPicker3"), Qt::Key_Return);
        settle();
        QCOMPARE(text(w, "Text3"), QStringLiteral("0"));
        QCOMPARE(messages.texts, QStringList());
    }

    void aDatePickedFromThePopUpKeepsTheTime() {
        QWidget *w = openCalendar();
        QDateTimeEdit *p = picker(w, "DTPicker3");
        QCalendarWidget *month = p->calendarWidget();
        p->setFocus();
        QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(p->width() - 8, p->height() / 2));  // the arrow
        QTRY_VERIFY(month->isVisible());
        QCOMPARE(month->firstDayOfWeek(), Qt::Sunday);
        QTest::keyClick(month->focusWidget(), Qt::Key_Right);
        QTest::keyClick(month->focusWidget(), Qt::Key_Down);
        QTest::keyClick(month->focusWidget(), Qt::Key_Return);
        settle();
        QCOMPARE(p->dateTime(), QDateTime(QDate(2008, 2, 8), kOpened.time(), Qt::UTC));
        click(w, "Command5");
        QCOMPARE(text(w, "Text3"), QStringLiteral("8"));
    }
};

QTEST_MAIN(CalendarScreen)
#include "gui_calendar.moc"
