#include "tools/ui/calendar_screen.h"

#include <QCalendarWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

#include "shell/ui/kit.h"
#include "shell/ui/look.h"
#include "tools/core/calendar.h"

namespace hanhai::tools {

namespace {

namespace look = shell::look;
using namespace shell::layout;

const QColor kBackground{236, 232, 255};  // pale lavender
const QLocale kChinese{QLocale::Chinese, QLocale::China};

ClockReading clockReading = nullptr;

QDateTime now() { return clockReading ? clockReading() : QDateTime::currentDateTime(); }

// The four notes keep their runs of blanks: each run fills its line, so the words after it
// begin the next line, as long as the note is set exactly as wide as its longest line.
const QStringList kNotes = {
    QStringLiteral("1、type1中是已知某一天日期，计算其之前或之后     X天时的日期。"),
    QStringLiteral("2、type1中操作简单，先选择日期或输入日期，然     后输入天数，点击“向后”按钮及可算出之后的    日期，点击“向前”及可得出之前的日期。"),
    QStringLiteral("3、type2中是已知某两个日期，计算其之间相差的     天数。"),
    QStringLiteral("4、type2中操作简单，选择或输入两个日期，然后     单击“计算结果”按钮及可得两日期相差的天数。"),
};

Node notes() {
    const QFont font = look::song(10.5);
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString &note : kNotes)
        for (const QString &line : note.split(QRegularExpression(QStringLiteral(" {3,}"))))
            width = std::max(width, metrics.horizontalAdvance(line));
    // Room for a line and a little more, but not for the first word after its blanks.
    width += metrics.horizontalAdvance(QStringLiteral("中")) / 3;
    return frame(QStringLiteral("Frame3"), QStringLiteral("说明"),
                 column({text({}, kNotes.join(QLatin1Char('\n')), font).wrapped().fixedWidth(width)}));
}

// The month, shown from Sunday as the date fields' pop-ups, over the dates they take.
QWidget *monthView(shell::ScreenView &view, QWidget *parent) {
    auto *month = new QCalendarWidget(parent);
    month->setObjectName(QStringLiteral("MonthView1"));
    month->setFont(look::song(10.5));
    month->setLocale(kChinese);
    month->setFirstDayOfWeek(Qt::Sunday);
    month->setDateRange(QDate(kFirstDate.year, kFirstDate.month, kFirstDate.day),
                        QDate(kLastDate.year, kLastDate.month, kLastDate.day));
    month->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    view.enrol(month->objectName(), month);
    return month;
}

// The captions of a frame stand in one column this wide, so that its fields line up.
constexpr int kCaptionWidth = 112;

shell::RowStyle dateRows() {
    shell::RowStyle s;
    s.caption = look::song(12);
    s.field = look::song(12);
    s.fieldWidth = 140;
    s.shadedCaption = true;
    return s;
}

shell::RowStyle withFieldWidth(shell::RowStyle s) {
    s.fieldWidth = 140;
    return s;
}

// Rows whose captions line up with the other rows of their frame.
Node lined(Node rows, int captionWidth = kCaptionWidth) {
    return std::move(rows).columnWidth(0, captionWidth).columnStretch(3, 1);
}

// One reading of the clock sets the month and all three date fields, so two picked dates are
// always whole days apart; then the clock ticks every half second.
void startClock(shell::ScreenView &view) {
    const QDateTime opened = now();
    if (auto *month = qobject_cast<QCalendarWidget *>(view.widget(QStringLiteral("MonthView1")))) {
        month->setSelectedDate(opened.date());
        month->setCurrentPage(opened.date().year(), opened.date().month());
    }
    const std::string moment = opened.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString();
    shell::Answer dates;
    for (const char *name : {"DTPicker1", "DTPicker2", "DTPicker3"})
        dates.steps.push_back({shell::Step::Write, name, moment});
    view.carryOut(dates);

    auto *clock = qobject_cast<QLabel *>(view.widget(QStringLiteral("Label13")));
    if (!clock) return;
    auto showTime = [clock] { clock->setText(QStringLiteral("现在：") + now().toString(QStringLiteral("HH:mm:ss"))); };
    showTime();
    auto *timer = new QTimer(&view);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(500);
    QObject::connect(timer, &QTimer::timeout, clock, showTime);
    timer->start();
}

}  // namespace

void setCalendarClock(ClockReading clock) { clockReading = clock; }

shell::Layout calendarLayout(const shell::Screen &) {
    const shell::RowStyle in = withFieldWidth(shell::inputRowStyle()), out = withFieldWidth(shell::resultRowStyle());

    Node left = column({custom(monthView),
                        text(QStringLiteral("Label13"), {}, look::xinwei(18, true), look::kDarkTeal).textAligned(Qt::AlignCenter),
                        notes(), stretch(1)},
                       8);

    // A row with no caption has no spacing after its empty caption column: the column makes up for it.
    Node type1 = frame(QStringLiteral("Frame1"), QStringLiteral("type1"),
                       column({lined(rows({QStringLiteral("DTPicker1")}, dateRows()).spacedVertically(8)),
                               lined(rows({QStringLiteral("Text1")}, in), kCaptionWidth + in.spacing),
                               line({control(QStringLiteral("Command1")), control(QStringLiteral("Command2"))}),
                               lined(rows({QStringLiteral("Text2")}, out))},
                              8))
                     .withFont(look::song(12));
    Node type2 = frame(QStringLiteral("Frame2"), QStringLiteral("type2"),
                       column({lined(rows({QStringLiteral("DTPicker2"), QStringLiteral("DTPicker3")}, dateRows()).spacedVertically(8)),
                               control(QStringLiteral("Command5")).aligned(Qt::AlignHCenter),
                               lined(rows({QStringLiteral("Text3")}, out))},
                              8))
                     .withFont(look::song(12));
    Node right = column({std::move(type1), std::move(type2), stretch(1),
                         control(QStringLiteral("Command4")).aligned(Qt::AlignRight),
                         control(QStringLiteral("Command3")).aligned(Qt::AlignRight)},
                        8);

    shell::Layout l;
    l.background = kBackground;
    l.body = {line({std::move(left), std::move(right).stretched(1)}, 18).stretched(1)};
    l.built = startClock;
    return l;
}

}  // namespace hanhai::tools
