// Shaft line diameters through the real window: the plant inputs beside the red factors, the five
// sizes and the note. The sizes, the message and clearing are worked examples
// (examples/shafts.txt).
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

const QStringList kPlant{"Text1", "Text2", "Text8", "Text9", "Text16", "Text17"};
const QStringList kFactors{"Text3", "Text4", "Text5", "Text6", "Text7"};
const QStringList kSizes{"Text10", "Text11", "Text14", "Text12", "Text13"};  // di, dp, b, d1, d2

QWidget *openShafts() {
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label19"));
    return window(QStringLiteral("轴系轴径计算"));
}

QString texts(QWidget *w, const QStringList &fields) {
    QStringList t;
    for (const QString &f : fields) t << text(w, f);
    return t.join(' ');
}

}  // namespace

class ShaftScreen : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAll(); }

    void opensWithTheRedFactorsOnlyAndEnterComputes() {
        QWidget *w = openShafts();
        QVERIFY(w);
        QCOMPARE(texts(w, kPlant + kSizes).trimmed(), QString());
        QCOMPARE(texts(w, kFactors), QStringLiteral("100 1 1.22 12 12"));
        for (const QString &f : kFactors) QCOMPARE(control<QLineEdit>(w, f)->palette().color(QPalette::Text), QColor(Qt::red));
        QVERIFY(!w->findChild<QRadioButton *>());  // always two decimals
        QCOMPARE(control<QGroupBox>(w, "Frame1")->title() + control<QGroupBox>(w, "Frame2")->title(),
                 QStringLiteral("相关输入参数：计算结果："));
        QStringList labels;
        for (QLabel *l : w->findChildren<QLabel *>()) labels << l->text();
        for (const char *caption : {"σb'-轴系抗拉强度", "Zw-中间轴联艉轴螺栓数", "d2-中间轴联艉轴螺栓直径", "N/mm2",
                                    "1、本程序仅适用于主机+中间轴+螺旋桨轴+FPP的推进系统，    且螺旋桨为无键连接,轴系螺栓为紧配螺栓。",
                                    "2、若要计算其它轴系可以修改相关红色参数，并参照所入级    船级社的规范进行。"})
            QVERIFY2(labels.contains(QString::fromUtf8(caption)), caption);

        // Enter computes; the sizes are worked examples (examples/shafts.txt).
        for (const QString &pair : QStringList{"Text1=5000", "Text2=120", "Text8=600", "Text9=800", "Text16=500", "Text17=500"})
            type(w, pair.section('=', 0, 0), pair.section('=', 1));
        QTest::keyClick(control<QWidget>(w, "Text17"), Qt::Key_Return);
        QCOMPARE(texts(w, kSizes), QStringLiteral("313.13 382.02 76.40 45.64 45.64"));
    }
};

QTEST_MAIN(ShaftScreen)
#include "gui_shafts.moc"
