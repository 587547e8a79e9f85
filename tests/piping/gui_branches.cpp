// Branch pipe merging through its real window: the branch-count list, picked or typed, and the
// rows it shows.
#include <QComboBox>
#include <QLineEdit>

#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

QString entry(qsizetype n) { return QStringLiteral("%1根支管汇总一根总管").arg(n); }
QString branch(int k) { return QStringLiteral("Text1(%1)").arg(k); }

QWidget *openBranches() {
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label12"));
    return window(QStringLiteral("支管合并管径计算"));
}

// The shown rows, each caption, field and unit together and in index order; -1 if not so.
int shownRows(QWidget *w) {
    int shown = 0;
    for (int k = 0; k < 10; ++k) {
        const bool row = control<QWidget>(w, branch(k))->isVisible();
        if (row != control<QWidget>(w, QStringLiteral("Label1(%1)").arg(k))->isVisible() ||
            row != control<QWidget>(w, QStringLiteral("Label2(%1)").arg(k))->isVisible() || (row && shown != k))
            return -1;
        shown += row;
    }
    return shown;
}

void typeCount(QWidget *w, const QString &typed) {  // into the selector's edit: no entry is picked
    control<QComboBox>(w, "Combo1")->lineEdit()->selectAll();
    typeText(control<QComboBox>(w, "Combo1")->lineEdit(), typed);
}

}  // namespace

class BranchScreen : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAll(); }

    // The bores, the sizes, the messages and what a pick empties are played in
    // tests/piping/examples/branches.txt; the window stacks the rows it shows.
    void opensWithTwoRowsInTheFirstBranch() {
        QWidget *w = openBranches();
        QCOMPARE(shownRows(w), 2);
        QCOMPARE(w->focusWidget(), control<QWidget>(w, branch(0)));
        QCOMPARE(control<QComboBox>(w, "Combo1")->count(), 9);
        click(w, "Command4");
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("主菜单")});
    }

    void pickingACountShowsThatManyRows_data() {
        QTest::addColumn<int>("n");
        for (int n = 2; n <= 10; ++n) QTest::addRow("%d", n) << n;
    }
    void pickingACountShowsThatManyRows() {
        QFETCH(int, n);
        QWidget *w = openBranches();
        pick(w, "Combo1", entry(10));
        pick(w, "Combo1", entry(n));
        QCOMPARE(shownRows(w), n);
        for (int k = 1; k < n; ++k)
            QVERIFY(control<QWidget>(w, branch(k))->mapTo(w, QPoint()).y() > control<QWidget>(w, branch(k - 1))->mapTo(w, QPoint()).y());
    }

    void aTypedCountIsNoPick_data() {
        QTest::addColumn<int>("finish");  // the key that ends the typing
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }
    void aTypedCountIsNoPick() {
        QFETCH(int, finish);
        QWidget *w = openBranches();
        type(w, branch(0), "32");
        typeCount(w, entry(5));
        QTest::keyClick(control<QComboBox>(w, "Combo1")->lineEdit(), Qt::Key(finish));
        QCOMPARE(shownRows(w), 2);
        QCOMPARE(text(w, branch(0)), QStringLiteral("32"));
        pick(w, "Combo1", entry(5));  // picking that entry afterwards counts
        QCOMPARE(shownRows(w), 5);
        typeCount(w, entry(7));  // and so does picking the entry just typed
        pick(w, "Combo1", entry(7));
        QCOMPARE(shownRows(w), 7);
    }
};

QTEST_MAIN(BranchScreen)
#include "gui_branches.moc"
