// The T-section and corrugated bulkhead screens through their real windows, opened from the
// section-properties menu: how they look, the way the focus goes, the way back, and their
// sketches. What they calculate is in tests/sections/examples/sections.txt.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

#include "sections/ui/section_drawings.h"
#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

// The two window titles serve as the keys that openSection, inputsOf and the data rows switch on.
const QString kTee = QStringLiteral("T型材模数惯性计算");
const QString kCorrugation = QStringLiteral("槽型舱壁剖面模数惯性矩计算");

// Label24 on the start window opens the section-properties menu; there, Label2 opens the T-section
// screen and Label3 is clicked for any other screen.
QWidget *openSection(const QString &screen) {
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label24"));
    click(window(QStringLiteral("构件几何特性计算")), screen == kTee ? QStringLiteral("Label2") : QStringLiteral("Label3"));
    return window(screen);
}

// The inputs from top to bottom.
QStringList inputsOf(const QString &screen) {
    // The order follows the fields on screen, not their names: Text4 sits above Text3. Both fill()
    // and the tab-order check rely on this.
    return screen == kTee ? QStringList{"Text1", "Text2", "Text4", "Text3", "Text5", "Text6"}
                          : QStringList{"Text1", "Text2", "Text4", "Text3"};
}

void fill(QWidget *w, const QStringList &values) {
    // The screen is found through the window's objectName, so this works only where that name
    // equals the screen's title; values are typed into the fields in screen order.
    for (int i = 0; i < values.size(); ++i) type(w, inputsOf(w->objectName())[i], values[i]);
}

// Returns the first label whose text matches exactly, or null when none does.
QLabel *labelWithText(QWidget *w, const QString &text) {
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->text() == text) return l;
    return nullptr;
}

// Points a pixel apart along every line of a sketch: dimensions, arrows, extensions, arcs.
QList<QPointF> linePoints(const hanhai::sections::SketchLayout &l) {
    // Curves in the thin and hidden paths are flattened by toSubpathPolygons together with the
    // straight dimension and arrow segments. Each segment is then sampled at unit steps from its
    // start: a length of 2.5 gives points at 0, 1 and 2. A zero-length segment yields its start
    // point once, without dividing by zero.
    QPainterPath path = l.thin;
    path.addPath(l.hidden);
    for (const auto *lines : {&l.dimensions, &l.arrows})
        for (const QLineF &line : *lines) {
            path.moveTo(line.p1());
            path.lineTo(line.p2());
        }
    QList<QPointF> points;
    for (const QPolygonF &poly : path.toSubpathPolygons())
        for (qsizetype i = 0; i + 1 < poly.size(); ++i)
            for (double s = 0, n = QLineF(poly[i], poly[i + 1]).length(); s <= n; s += 1)
                points << QLineF(poly[i], poly[i + 1]).pointAt(n > 0 ? s / n : 0);
    return points;
}

// The corrugation screen shows five symbols for its four inputs, because α appears in its sketch.
void screensAndSymbols() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("symbols");
    QTest::newRow("T-section") << kTee << QStringList{"W1", "t1", "H", "B", "W2", "t2"};
    QTest::newRow("corrugation") << kCorrugation << QStringList{"a", "b", "dw", "t", "α"};
}

}  // namespace

class Sections : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAll(); }

    void opensWithItsFieldsInScreenOrder_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        QTest::newRow("T-section") << kTee << QStringLiteral("T型材连同带板的剖面模数惯性矩计算");
        QTest::newRow("corrugation") << kCorrugation << QStringLiteral("槽形舱壁剖面模数惯性矩计算");
    }
    void opensWithItsFieldsInScreenOrder() {
        QFETCH(QString, screen);
        QFETCH(QString, title);
        QWidget *w = openSection(screen);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(text(w, "Label1"), title);
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY2(w->width() >= 700 && w->width() <= 780 && w->height() >= 580 && w->height() <= 640,
                 qPrintable(QStringLiteral("%1 x %2").arg(w->width()).arg(w->height())));
        QVERIFY(!w->findChild<QRadioButton *>());  // results are always unrounded

        QCOMPARE(text(w, "Label5(10)"), QStringLiteral("计算结果"));
        QVERIFY(labelWithText(w, "cm<sup>3</sup>") && labelWithText(w, "cm<sup>4</sup>"));  // both figures raised
        QCOMPARE(control<QGroupBox>(w, "Frame1")->title(), QStringLiteral("图形"));

        // Focus opens on Text1. Tab then walks the remaining inputs, the two calculate buttons,
        // the outputs Text7 and Text8, and Command6 and Command7, in that order.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
        for (const QString &f : inputsOf(screen).mid(1) + QStringList{"Command2", "Command1", "Text7", "Text8", "Command6", "Command7"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), f);
        }

        // Each label must lie wholly inside the window and be at least as wide as its size hint.
        for (QLabel *l : w->findChildren<QLabel *>())  // nothing cut off
            QVERIFY2(w->rect().contains(QRect(l->mapTo(w, QPoint()), l->size())) && l->width() >= l->sizeHint().width(),
                     qPrintable(l->text()));
    }

    void backReopensTheMainMenuAndTheScreenOpensAfresh_data() { screensAndSymbols(); }
    // After a calculation, Command6 returns to the main menu, and a fresh opening must show every
    // input and output empty again.
    void backReopensTheMainMenuAndTheScreenOpensAfresh() {
        QFETCH(QString, screen);
        QWidget *w = openSection(screen);
        fill(w, screen == kTee ? QStringList{"100", "10", "300", "8", "500", "10"} : QStringList{"100", "120", "200", "10"});
        click(w, "Command2");
        QVERIFY(!text(w, "Text7").isEmpty());
        click(w, "Command6");
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("主菜单")});
        w = openSection(screen);
        for (const QString &f : inputsOf(screen) + QStringList{"Text7", "Text8"}) QCOMPARE(text(w, f), QString());
    }

    // Every symbol is drawn, inside the picture, and stands clear of the section, of the lines
    // and of the other texts.
    void sketchMarksStandClear_data() { screensAndSymbols(); }
    void sketchMarksStandClear() {
        QFETCH(QString, screen);
        QFETCH(QStringList, symbols);
        QWidget *w = openSection(screen);
        QWidget *image = control(control(w, "Frame1"), "Image1");
        QVERIFY(image);
        // The sketch is laid out in the image minus a 6-pixel margin, and every mark must fall
        // inside that same area.
        const QRectF area = QRectF(image->rect()).adjusted(6, 6, -6, -6);
        const hanhai::sections::SketchLayout l =
            screen == kTee ? hanhai::sections::tSectionLayout(area) : hanhai::sections::corrugationLayout(area);

        QStringList shown;
        for (const auto &t : l.texts) shown << t.text + t.sub;
        for (const QString &s : symbols) QVERIFY2(shown.contains(s), qPrintable(s));

        QVERIFY(area.contains(l.body.boundingRect()));
        const QList<QPointF> lines = linePoints(l);
        for (QPointF at : lines) QVERIFY2(area.contains(at), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));

        const QImage shot = image->grab().toImage();
        // The grab may be taken at the device pixel ratio. On a 2x display, a 10 by 10 text box
        // covers 20 by 20 pixels of the shot.
        const double ratio = shot.width() / double(image->width());
        for (size_t i = 0; i < l.texts.size(); ++i) {
            const auto &t = l.texts[i];
            const QString what = t.text + t.sub;
            QVERIFY2(area.contains(t.box), qPrintable(what));
            QVERIFY2(!l.body.intersects(t.box), qPrintable(what));
            // Each text is compared only with the texts before it, so every pair is checked once.
            for (size_t j = 0; j < i; ++j) QVERIFY2(!l.texts[j].box.intersects(t.box), qPrintable(what + " / " + l.texts[j].text));
            QVERIFY2(std::none_of(lines.begin(), lines.end(), [&](QPointF at) { return t.box.contains(at); }), qPrintable(what));
            // Counts the pixels darker than lightness 150 inside the text's box; four or more show
            // that something was painted there.
            int ink = 0;  // the text is painted where it was laid out
            const QRect px(QRectF(t.box.topLeft() * ratio, t.box.size() * ratio).toRect());
            for (int y = px.top(); y <= px.bottom(); ++y)
                for (int x = px.left(); x <= px.right(); ++x)
                    if (shot.pixelColor(x, y).lightness() < 150) ++ink;
            QVERIFY2(ink >= 4, qPrintable(what));
        }
    }
};

QTEST_MAIN(Sections)
#include "gui_sections.moc"
