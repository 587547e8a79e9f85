/*
 * Paints two reference charts, each in its own fixed-size window: boiler heat loss against
 * capacity, and exhaust pipe heat emission against diameter. Each chart derives from ChartPage.
 * Its paint handler clears the window to white and hands over to the chart's paintChart. The chart
 * then maps values to pixels with Scale, places grid lines from logSteps, and draws its curves,
 * the plot frame, tick labels and axis titles through the shared text helpers. The boiler curve is
 * a natural cubic Spline fitted in log10 of capacity and sampled into a path, while the exhaust
 * lines are straight in log-log and drawn from their two end points.
 */
#include "ventilation/ui/heat_loss_pages.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/ui/look.h"
#include "shell/ui/window.h"

namespace hanhai::ventilation {

namespace {


// Maps a value onto a pixel coordinate, linearly or logarithmically.
struct Scale {
    double lo, hi;
    bool logarithmic;
    // from and to may run in either direction: the charts pass bottom then top for y, so larger
    // values land higher on screen.
    double from, to;  // pixels of lo and hi

    double operator()(double v) const {
        // On a log scale lo and v must be positive. For example, on the boiler x scale (0.2 to 30,
        // pixels 100 to 780), v = 1 gives t = log10(5) / log10(150) ≈ 0.321, which puts it at
        // about pixel 318.
        const double t = logarithmic ? std::log10(v / lo) / std::log10(hi / lo) : (v - lo) / (hi - lo);
        return from + t * (to - from);
    }
};

QFont chartFont(double points, bool bold = false) {
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                   QStringLiteral("Noto Sans CJK SC")});
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Draws a text so that the point `at` lies where `align` says on the text's box: Qt::AlignLeft
// puts the box's left edge there, Qt::AlignTop its top edge, and so on.
void drawText(QPainter &p, QPointF at, Qt::Alignment align, const QString &text) {
    // A box far larger than any label, so the text fits and Qt's own alignment inside the box puts
    // it against the anchor point.
    const double w = 1000, h = 200;
    // With neither AlignHCenter nor AlignRight set, the box's left edge sits on the anchor.
    const double x = at.x() - ((align & Qt::AlignHCenter) ? w / 2 : (align & Qt::AlignRight) ? w : 0);
    const double y = at.y() - ((align & Qt::AlignVCenter) ? h / 2 : (align & Qt::AlignBottom) ? h : 0);
    p.drawText(QRectF(x, y, w, h), int(align), text);
}

// Draws rich text (for subscripts) turned upright along a vertical axis, centred on `centre`.
void drawVerticalTitle(QPainter &p, QPointF centre, const QString &html, const QFont &font) {
    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    // Sizing the document to its ideal width keeps the title on one line, so s is the size of that
    // line.
    doc.setTextWidth(doc.idealWidth());
    const QSizeF s = doc.size();
    p.save();
    p.translate(centre);
    p.rotate(-90);
    // The rotation of -90 turns the text to read bottom to top, and shifting back by half its size
    // centres it on `centre`. save and restore keep this transform from reaching later drawing.
    p.translate(-s.width() / 2, -s.height() / 2);
    doc.drawContents(&p);
    p.restore();
}

// Thousands written with a blank between the groups: 75 000.
QString groupedNumber(int value) {
    QString digits = QString::number(value);
    // Works leftwards from three digits before the end: 75000 gets a blank inserted at index 2,
    // and the next index, -1, ends the loop.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(' '));
    return digits;
}

// The values 1, 2 ... 9 of every decade from lo to hi.
std::vector<double> logSteps(double lo, double hi) {
    std::vector<double> steps;
    // Starts at the decade at or below lo. For lo = 0.2 the decade is 0.1, so 0.1 is dropped and
    // the steps are 0.2 to 0.9, 1 to 9, 10, 20 and 30; the decade 100 exceeds hi = 30 and stops
    // the loop.
    for (double decade = std::pow(10.0, std::floor(std::log10(lo))); decade <= hi; decade *= 10)
        for (int k = 1; k <= 9; ++k) {
            const double v = k * decade;
            // The relative tolerance keeps products such as 3 × 0.1, which is slightly above 0.3
            // in floating point, from falling outside the ends.
            if (v >= lo * (1 - 1e-9) && v <= hi * (1 + 1e-9)) steps.push_back(v);
        }
    return steps;
}

const QColor kGridMinor(222, 222, 222);
const QColor kGridMajor(170, 170, 170);
const QColor kAxis(40, 40, 40);

class ChartPage : public shell::ScreenWindow {
public:
    ChartPage(const QString &name, QSize size) : shell::ScreenWindow(name, name, Qt::white) {
        setAccessibleDescription(name + QStringLiteral("曲线图"));
        setCentredOnShow(false);  // the charts open where the system puts new windows
        setEscapeAction([this] { close(); });  // back to the screen that opened the page
        setFixedSize(size);
    }

protected:
    // Each repaint clears the window first and then lets the chart draw everything again from
    // scratch.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.fillRect(rect(), Qt::white);
        paintChart(p);
    }
    // Each chart draws its title, grid, curves, frame and scales here, in the painter's
    // coordinates, which are the window's pixels.
    virtual void paintChart(QPainter &p) = 0;

    void drawTitle(QPainter &p, const QString &title) {
        p.setFont(shell::look::song(16, true));
        p.setPen(Qt::black);
        drawText(p, QPointF(width() / 2.0, 14), Qt::AlignHCenter | Qt::AlignTop, title);
    }

    static void drawVerticalGrid(QPainter &p, const QRectF &plot, const Scale &x, const std::vector<double> &at,
                                 const std::vector<double> &major) {
        for (double v : at) {
            // A grid value counts as major when its ratio to a major value is within 1e-9 of one,
            // so rounding in computed steps such as 0.1 × 3 still matches.
            const bool isMajor = std::any_of(major.begin(), major.end(), [v](double m) { return std::abs(v / m - 1) < 1e-9; });
            p.setPen(QPen(isMajor ? kGridMajor : kGridMinor, 1));
            p.drawLine(QPointF(x(v), plot.top()), QPointF(x(v), plot.bottom()));
        }
    }

    static void drawHorizontalGrid(QPainter &p, const QRectF &plot, const Scale &y, const std::vector<double> &at,
                                   const std::vector<double> &major) {
        for (double v : at) {
            const bool isMajor = std::any_of(major.begin(), major.end(), [v](double m) { return std::abs(v / m - 1) < 1e-9; });
            p.setPen(QPen(isMajor ? kGridMajor : kGridMinor, 1));
            p.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
        }
    }

    static void drawFrame(QPainter &p, const QRectF &plot) {
        p.setPen(QPen(kAxis, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(plot);
    }
};

// A natural cubic spline through the points (u[i], v[i]), u rising.
class Spline {
public:
    Spline(std::vector<double> u, std::vector<double> v) : u_(std::move(u)), v_(std::move(v)), m_(u_.size(), 0.0) {
        const size_t n = u_.size();
        // With fewer than three points every second derivative stays zero, and the curve is
        // straight between the points.
        if (n < 3) return;
        // tridiagonal system for the second derivatives, natural ends (m = 0)
        std::vector<double> diag(n, 2.0), upper(n, 0.0), rhs(n, 0.0), lower(n, 0.0);
        for (size_t i = 1; i + 1 < n; ++i) {
            const double h0 = u_[i] - u_[i - 1], h1 = u_[i + 1] - u_[i];
            // Row i of the system reads lower·m[i-1] + 2·m[i] + upper·m[i+1] = rhs. The end rows
            // keep m = 0 through the zero coefficients.
            lower[i] = h0 / (h0 + h1);
            upper[i] = h1 / (h0 + h1);
            rhs[i] = 6.0 / (h0 + h1) * ((v_[i + 1] - v_[i]) / h1 - (v_[i] - v_[i - 1]) / h0);
        }
        std::vector<double> c(n, 0.0), d(n, 0.0);
        // Forward sweep of the tridiagonal elimination. c[0] = d[0] = 0 stand for the fixed m_[0]
        // = 0.
        for (size_t i = 1; i + 1 < n; ++i) {
            const double denominator = diag[i] - lower[i] * c[i - 1];
            c[i] = upper[i] / denominator;
            d[i] = (rhs[i] - lower[i] * d[i - 1]) / denominator;
        }
        // Back substitution from n-2 down to 1, with m_[n-1] left at 0. n is at least 3 here, so i
        // starts at 1 or more and stops after 1.
        for (size_t i = n - 2; i >= 1; --i) m_[i] = d[i] - c[i] * m_[i + 1];
    }

    double operator()(double x) const {
        size_t i = 0;
        while (i + 2 < u_.size() && x > u_[i + 1]) ++i;
        // The search picks the interval whose right end is at or past x and clamps to the first or
        // last interval, so an x outside u extrapolates that end's cubic.
        const double h = u_[i + 1] - u_[i], a = (u_[i + 1] - x) / h, b = (x - u_[i]) / h;
        return a * v_[i] + b * v_[i + 1] + ((a * a * a - a) * m_[i] + (b * b * b - b) * m_[i + 1]) * h * h / 6.0;
    }

private:
    std::vector<double> u_, v_, m_;
};

// Boiler heat loss in per cent against the boiler capacity, read as a smooth curve through the
// points of the chart. The kW scale is 2 500 kW to each kg/s.
class BoilerLossChart : public ChartPage {
public:
    BoilerLossChart() : ChartPage(QStringLiteral("锅炉热损失"), QSize(820, 650)) {}

protected:
    void paintChart(QPainter &p) override {
        drawTitle(p, QStringLiteral("锅炉热损失图"));
        // The x axis is logarithmic from 0.2 to 30 kg/s, and the y axis is linear from 0.1 to 1.1
        // per cent.
        const QRectF plot(100, 66, 680, 440);
        const Scale x{0.2, 30, true, plot.left(), plot.right()};
        const Scale y{0.1, 1.1, false, plot.bottom(), plot.top()};
        const QFont tickFont = chartFont(9), titleFont = chartFont(10.5, true);

        std::vector<double> ys;
        // Grid lines every 0.05 from 0.10 to 1.10; the tenths among them are drawn darker.
        for (int k = 2; k <= 22; ++k) ys.push_back(k * 0.05);
        std::vector<double> majorYs;
        for (int k = 1; k <= 11; ++k) majorYs.push_back(k * 0.1);
        drawHorizontalGrid(p, plot, y, ys, majorYs);
        drawVerticalGrid(p, plot, x, logSteps(0.2, 30), {1.0, 10.0});

        // the curve
        const std::vector<double> capacity{0.2, 1, 10, 28}, loss{1.1, 0.72, 0.36, 0.27};
        std::vector<double> u;
        // The spline is fitted against log10 of capacity, so the curve is smooth as seen on the
        // log axis rather than in kg/s.
        for (double c : capacity) u.push_back(std::log10(c));
        const Spline curve(u, loss);
        QPainterPath path;
        for (int i = 0; i <= 200; ++i) {
            // 201 samples evenly spaced in log10 capacity from 0.2 to 28 kg/s, so the curve stops
            // short of the axis end at 30.
            const double ui = u.front() + (u.back() - u.front()) * i / 200.0;
            const QPointF pt(x(std::pow(10.0, ui)), y(curve(ui)));
            if (i == 0) path.moveTo(pt);
            else path.lineTo(pt);
        }
        p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        // The frame is drawn after the curve so it lies over the curve's ends at the plot's edge.
        drawFrame(p, plot);

        // vertical scale
        p.setFont(tickFont);
        p.setPen(kAxis);
        for (double v : majorYs) {
            p.drawLine(QPointF(plot.left() - 5, y(v)), QPointF(plot.left(), y(v)));
            // One decimal keeps labels such as 1.0 and 0.3 alike, whatever rounding k × 0.1
            // carries.
            drawText(p, QPointF(plot.left() - 8, y(v)), Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'f', 1));
        }
        drawVerticalTitle(p, QPointF(34, plot.center().y()), QStringLiteral("Heat loss, &Delta;&eta;<sub>b</sub>, %"),
                          titleFont);

        // capacity in kg/s
        const double kgLabels[] = {0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 2, 3, 4, 5, 6, 8, 10, 20, 30};
        for (double v : logSteps(0.2, 30)) p.drawLine(QPointF(x(v), plot.bottom()), QPointF(x(v), plot.bottom() + 5));
        for (double v : kgLabels)
            drawText(p, QPointF(x(v), plot.bottom() + 7), Qt::AlignHCenter | Qt::AlignTop, QString::number(v));
        p.setFont(titleFont);
        drawText(p, QPointF(plot.center().x(), plot.bottom() + 28), Qt::AlignHCenter | Qt::AlignTop,
                 QStringLiteral("Capacity, kg/s"));

        // the same capacity in kW, on a scale of its own below
        const double kwPerKgs = 2500;
        // The kW axis uses the same x Scale after dividing by 2500: 500 kW maps to 0.2 kg/s at the
        // plot's left edge and 75 000 kW to 30 kg/s at its right, so both axes span the same
        // width.
        const double axisY = plot.bottom() + 72;
        p.setPen(QPen(kAxis, 1.5));
        p.drawLine(QPointF(plot.left(), axisY), QPointF(plot.right(), axisY));
        p.setPen(kAxis);
        p.setFont(tickFont);
        std::vector<double> kwSteps = logSteps(500, 75000);
        // logSteps stops at 70 000 because 80 000 exceeds the end, so the end value 75 000 is
        // added by hand.
        kwSteps.push_back(75000);
        for (double v : kwSteps) p.drawLine(QPointF(x(v / kwPerKgs), axisY), QPointF(x(v / kwPerKgs), axisY + 5));
        const int kwLabels[] = {500, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 50000, 75000};
        for (int v : kwLabels) {
            const double at = x(v / kwPerKgs);
            // Labelled kW values get a longer tick that crosses the axis line.
            p.drawLine(QPointF(at, axisY - 4), QPointF(at, axisY + 8));
            drawText(p, QPointF(at, axisY + 10), Qt::AlignHCenter | Qt::AlignTop, groupedNumber(v));
        }
        p.setFont(titleFont);
        drawText(p, QPointF(plot.center().x(), axisY + 31), Qt::AlignHCenter | Qt::AlignTop,
                 QStringLiteral("Capacity, kW"));
    }
};

// Heat emission of an exhaust pipe in kW per metre against its diameter, one straight line in
// log-log for each temperature difference: q = 0.98 kW/m × (Δt / 350 K)^0.6 × (D / 2000 mm)^0.78.
class ExhaustLossChart : public ChartPage {
public:
    ExhaustLossChart() : ChartPage(QStringLiteral("排气管热损失"), QSize(885, 725)) {}

    static double emission(double diameter, double dt) {
        // At D = 2000 mm and Δt = 350 K both ratios are 1 and q is 0.98. At D = 100 mm,
        // (0.05)^0.78 ≈ 0.097, so q ≈ 0.095, which stays above the axis floor of 0.05.
        return 0.98 * std::pow(dt / 350.0, 0.6) * std::pow(diameter / 2000.0, 0.78);
    }

protected:
    void paintChart(QPainter &p) override {
        drawTitle(p, QStringLiteral("排气管热损失图"));
        const QRectF plot(100, 66, 660, 570);
        const Scale x{100, 2000, true, plot.left(), plot.right()};
        const Scale y{0.05, 1, true, plot.bottom(), plot.top()};
        const QFont tickFont = chartFont(9), titleFont = chartFont(10.5, true);

        const std::vector<double> ys = logSteps(0.05, 1);
        drawHorizontalGrid(p, plot, y, ys, {0.1, 1.0});
        std::vector<double> xs = logSteps(100, 2000);
        // 1500 is not a whole multiple of its decade, so logSteps leaves it out and it is added
        // for its own grid line and tick.
        xs.push_back(1500);
        drawVerticalGrid(p, plot, x, xs, {100, 1000});

        struct Line {
            double dt;
            QColor colour;
        };
        const Line lines[] = {{350, QColor(200, 0, 0)}, {300, QColor(0, 70, 200)}, {250, QColor(0, 130, 0)}};
        for (const Line &l : lines) {
            p.setPen(QPen(l.colour, 2.5, Qt::SolidLine, Qt::RoundCap));
            // A power law is a straight line in log-log, so the two end points at 100 and 2000 mm
            // draw it exactly.
            p.drawLine(QPointF(x(100), y(emission(100, l.dt))), QPointF(x(2000), y(emission(2000, l.dt))));
        }
        drawFrame(p, plot);

        // each line named at its right end; names kept apart where the lines run close
        p.setFont(tickFont);
        const double gap = QFontMetricsF(tickFont).height() + 1;
        double previous = -1e9;
        for (const Line &l : lines) {
            const double end = y(emission(2000, l.dt));
            // The lines are listed from the highest end to the lowest, so each label is pushed
            // down to at least one line of text below the one before. The first is compared with
            // -1e9 and stays at its own line's end.
            const double at = std::max(end, previous + gap);
            previous = at;
            p.setPen(QPen(l.colour, 1));
            // A leader runs from the line's true end to where its label was moved.
            p.drawLine(QPointF(plot.right(), end), QPointF(plot.right() + 10, at));
            p.setFont(chartFont(9, true));
            drawText(p, QPointF(plot.right() + 13, at), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Δt = %1 K").arg(l.dt));
        }

        // vertical scale
        p.setFont(tickFont);
        p.setPen(kAxis);
        for (double v : ys) {
            p.drawLine(QPointF(plot.left() - 5, y(v)), QPointF(plot.left(), y(v)));
            // Steps such as 0.06 carry rounding from k × 0.01, and QString::number's default six
            // significant digits prints them short.
            drawText(p, QPointF(plot.left() - 8, y(v)), Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
        }
        drawVerticalTitle(p, QPointF(34, plot.center().y()), QStringLiteral("Heat emission, q, kW/m"), titleFont);

        // diameters
        const int labelled[] = {100, 150, 200, 300, 400, 500, 600, 800, 1000, 1500, 2000};
        for (double v : xs) p.drawLine(QPointF(x(v), plot.bottom()), QPointF(x(v), plot.bottom() + 5));
        for (int v : labelled)
            drawText(p, QPointF(x(v), plot.bottom() + 7), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("Ø") + groupedNumber(v));
        p.setFont(titleFont);
        drawText(p, QPointF(plot.center().x(), plot.bottom() + 30), Qt::AlignHCenter | Qt::AlignTop,
                 QStringLiteral("Diameter of exhaust pipe, mm"));
    }
};

}  // namespace

// Each factory returns a new widget with no parent; the caller decides where it lives.
QWidget *makeBoilerLossPage() { return new BoilerLossChart; }
QWidget *makeExhaustLossPage() { return new ExhaustLossChart; }

}  // namespace hanhai::ventilation
