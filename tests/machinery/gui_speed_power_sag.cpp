// Diesel engine speed, power unit conversion and stretched-wire deflection through their real
// windows: what the keyboard does there and how the options stand. Their numbers and messages
// are worked examples (examples/engine_speed.txt, power_units.txt, deflection.txt).
#include <QLineEdit>
#include <QRadioButton>

#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

const QStringList kSpeedFields = {"Text1", "Text2", "Text3", "Text4", "Text6", "Text5"};  // the speed last

QWidget *open(const char *entry, const char *screen) {
    click(hanhai::shell::openStartWindow(), QString::fromUtf8(entry));
    return window(QString::fromUtf8(screen));
}

QString texts(QWidget *w, const QStringList &fields) {
    QStringList out;
    for (const QString &f : fields) out << text(w, f);
    return out.join('|');
}

// Types "a|b|c..." into the fields; those beyond `typed` are set as results shown before.
void fill(QWidget *w, const QStringList &fields, const QString &values, qsizetype typed) {
    const QStringList v = values.split('|');
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (i < typed) type(w, fields[i], v.value(i));
        else control<QLineEdit>(w, fields[i])->setText(v.value(i));
}

}  // namespace

class SpeedPowerSag : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAll(); }

    // Enter works out the type it is pressed in; in the speed, type 2.
    void engineSpeedEnterComputesItsType() {
        QWidget *w = open("Label22", "柴油机转速计算");
        QCOMPARE(texts(w, kSpeedFields), QStringLiteral("|||||"));
        fill(w, kSpeedFields, "10000|50|1|100|85|", 5);
        QTest::keyClick(control<QLineEdit>(w, "Text6"), Qt::Key_Return);
        QCOMPARE(texts(w, kSpeedFields), QStringLiteral("10000|100|8500|100|85|94.7"));
        type(w, "Text3", "1");
        QTest::keyClick(control<QLineEdit>(w, "Text3"), Qt::Key_Return);
        QCOMPARE(texts(w, kSpeedFields), QStringLiteral("10000|100|1|100|0.01|4.6"));
        QTest::keyClick(control<QLineEdit>(w, "Text5"), Qt::Key_Return);
        QCOMPARE(texts(w, kSpeedFields), QStringLiteral("10000|100|1|100|0.01|4.6"));
    }

    // The converters have no default button: Enter in an input converts that row alone.
    void powerEnterConvertsItsOwnRowAlone_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::newRow("KW→HP") << 0 << "1340";
        QTest::newRow("HP→KW") << 1 << "746";
        QTest::newRow("KW→PS") << 2 << "1361";
        QTest::newRow("PS→KW") << 3 << "735";
    }
    void powerEnterConvertsItsOwnRowAlone() {
        QFETCH(int, index);
        QFETCH(QString, shown);
        Messages messages;
        QWidget *w = open("Label23", "功率单位转换");
        const QStringList fields = {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)"};
        QCOMPARE(texts(w, fields), QStringLiteral("|||||||"));
        fill(w, fields, "7|7|7|7|x|x|x|x", 4);
        type(w, fields[index], "1000");
        QTest::keyClick(control<QLineEdit>(w, fields[index]), Qt::Key_Return);
        QStringList expected{"x", "x", "x", "x"};
        expected[index] = shown;
        QCOMPARE(texts(w, fields.mid(4)), expected.join('|'));
        QVERIFY(messages.texts.isEmpty());
    }

    void deflectionOpensWithThreeOptionsAtThreeDecimals() {
        QWidget *w = open("Label7", "挠度计算");
        QCOMPARE(w->windowTitle() + text(w, "Label1"), QStringLiteral("拉线挠度计算拉 线 挠 度 计 算"));
        QCOMPARE(w->findChildren<QRadioButton *>().size(), 3);
        QVERIFY(control<QRadioButton>(w, "Option3")->isChecked());
        type(w, "Text1", "0.5");
        type(w, "Text2", "5");
        type(w, "Text3", "10");
        type(w, "Text4", "10");
        QTest::keyClick(control<QLineEdit>(w, "Text4"), Qt::Key_Return);  // Enter computes
        QCOMPARE(text(w, "Text5"), QStringLiteral("1.946"));
    }
};

QTEST_MAIN(SpeedPowerSag)
#include "gui_speed_power_sag.moc"
