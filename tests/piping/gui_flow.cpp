// Flow and velocity conversion through its real window: the chooser, the pairs of converters
// with their switch links, the title's colour, the focus and Enter.
#include <QLabel>
#include <QLineEdit>

#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

QWidget *openFlow() {
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label5"));
    return window(QStringLiteral("流量速度转换"));
}

// Lists which of the five frames and two switch links are visible, in this fixed order and joined
// by spaces, so the expected strings in the data must use the same order.
QString visibleParts(QWidget *w) {
    QStringList shown;
    for (const char *name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Label40", "Label41"})
        if (control<QWidget>(w, name)->isVisible()) shown << name;
    return shown.join(' ');
}

// Joins Text<first> to Text<last> with '|'; texts(w, 9, 16) covers eight fields, so eight empty
// fields would read as seven bars.
QString texts(QWidget *w, int first, int last) {
    QStringList out;
    for (int i = first; i <= last; ++i) out << text(w, QStringLiteral("Text%1").arg(i));
    return out.join('|');
}

// values.value(i) yields an empty text when there are fewer values than fields, so the extra
// fields are typed empty.
void fill(QWidget *w, const QStringList &fields, const QStringList &values) {
    for (int i = 0; i < fields.size(); ++i) type(w, fields[i], values.value(i));
}

}  // namespace

class FlowScreen : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAll(); }

    // What each converter answers, and which pair each link shows, are played in
    // tests/piping/examples/flow.txt; the window shows the pair in colour, and its first field
    // takes the focus.
    void oneChoiceShowsOnePair_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("focus");
        // clicks is a space-separated sequence of labels clicked in order; shown, colour and focus
        // describe the state after the last click.
        QTest::newRow("pipe") << "Label10" << "Frame1 Frame2 Label40" << QColor(0, 0, 255) << "Text1";
        QTest::newRow("duct") << "Label9" << "Frame3 Frame4 Label41" << QColor(255, 0, 0) << "Text12";
        QTest::newRow("pipe, to duct") << "Label10 Label40" << "Frame3 Frame4 Label41" << QColor(255, 0, 0) << "Text12";
        QTest::newRow("duct, to pipe") << "Label9 Label41" << "Frame1 Frame2 Label40" << QColor(0, 0, 255) << "Text1";
        QTest::newRow("and back") << "Label9 Label41 Label40" << "Frame3 Frame4 Label41" << QColor(255, 0, 0) << "Text12";
    }
    void oneChoiceShowsOnePair() {
        QFETCH(QString, clicks);
        QFETCH(QString, shown);
        QFETCH(QColor, colour);
        QFETCH(QString, focus);
        Messages messages;
        QWidget *w = openFlow();
        // On opening only the chooser frame is visible, with neither pair nor switch link shown.
        QCOMPARE(visibleParts(w), QStringLiteral("Frame5"));
        QCOMPARE(text(w, "Label40"), QStringLiteral("切换至\"风道\"  流量速度转换"));
        QCOMPARE(text(w, "Label41"), QStringLiteral("切换至\"管子\"  流量速度转换"));
        const QColor opening = control<QLabel>(w, "Label1")->palette().color(QPalette::WindowText);
        for (const QString &c : clicks.split(' ')) click(w, c);
        QCOMPARE(visibleParts(w), shown);
        // The title colour at opening is kept so the test proves each pair really changes it.
        QVERIFY(opening != colour);
        QCOMPARE(control<QLabel>(w, "Label1")->palette().color(QPalette::WindowText), colour);
        QCOMPARE(w->focusWidget(), control<QWidget>(w, focus));
        // a conversion leaves the focus where it is
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), control<QWidget>(w, focus));
    }

    void enterConvertsInThePanelOfTheField() {
        QWidget *w = openFlow();
        click(w, "Label9");
        fill(w, {"Text13", "Text14", "Text15", "Text12", "Text11", "Text10"}, {"2160", "400", "300", "5", "400", "300"});
        // Enter in Text14 converts only within its own panel: Text16 gets 5.00 while Text9 stays
        // empty.
        QTest::keyClick(control<QLineEdit>(w, "Text14"), Qt::Key_Return);
        QCOMPARE(texts(w, 9, 16), QStringLiteral("|300|400|5|2160|400|300|5.00"));
        // Enter in Text12 then fills Text9 with 2160.00 and leaves the other seven fields as they
        // were.
        QTest::keyClick(control<QLineEdit>(w, "Text12"), Qt::Key_Return);
        QCOMPARE(texts(w, 9, 16), QStringLiteral("2160.00|300|400|5|2160|400|300|5.00"));
    }
};

// QTEST_MAIN supplies main() and runs FlowScreen's private slots as tests.
QTEST_MAIN(FlowScreen)
#include "gui_flow.moc"
