// Engine room ventilation through its real window: the groups in places of their own, shown and
// hidden as the boxes are ticked, a position typed into a list that chooses nothing, when the
// messages come, and the heat loss charts. What it calculates, and which fields each box and
// list empties, is in tests/ventilation/examples/engine_room.txt.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <tuple>

#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

const QString kName = QStringLiteral("机舱通风风量计算");
const QString kUptake = QStringLiteral("机舱棚烟道内"), kInside = QStringLiteral("机舱非烟道内");
const QStringList kCompositeLoss = {"Label26", "Label27", "Label63", "Text1(4)"};
const QStringList kAuxiliaryLoss = {"Label28", "Label29", "Text1(5)"};
// Each box with the group of its details.
const QList<QPair<QString, QString>> kGroups = {{"Check1", "Frame3"}, {"Check2", "Frame5"},  {"Check3", "Frame6"},
                                                {"Check4", "Frame8"}, {"Check5", "Frame7"},  {"Check6", "Frame10"},
                                                {"Check7", "Frame9"}, {"Check8", "Frame11"}, {"Check9", "Frame12"}};

QWidget *openEngineRoom() {
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label18"));
    click(window(QStringLiteral("通风风量计算")), QStringLiteral("Label2"));
    return window(kName);
}

// Types a list's own text, as the user does; typing chooses nothing.
void typeInto(QWidget *w, const QString &list, const QString &words) {
    QLineEdit *edit = control<QComboBox>(w, list)->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, words);
}

bool shown(QWidget *w, const QString &name) { return control<QWidget>(w, name)->isVisibleTo(w); }
// 1: all shown, 0: all hidden (as far as their group allows)
int showing(QWidget *w, const QStringList &names) {
    int n = 0;
    for (const QString &c : names) n += !control<QWidget>(w, c)->isHidden();
    return n == names.size() ? 1 : n == 0 ? 0 : -1;
}

// Records each message with what Text203 shows when it comes: before or after the results.
struct MessagesAndTotal {
    explicit MessagesAndTotal(QWidget *w)
        : previous(hanhai::shell::setMessageSink([this, w](const QString &m) { seen << m + " | " + text(w, "Text203"); })) {}
    ~MessagesAndTotal() { hanhai::shell::setMessageSink(previous); }
    QStringList seen;
    hanhai::shell::MessageSink previous;
};

}  // namespace

class EngineRoomScreen : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAll(); }

    // The window is sized with every group in place: a group shows where it always stands,
    // whatever else is shown. (While the composite boiler's heat loss is hidden its group is a
    // little shorter, and the title takes up the difference: the boiler stands inside the
    // engine room here, its heat loss shown.)
    void groupsShowInPlacesOfTheirOwn() {
        Messages messages;
        QWidget *w = openEngineRoom();
        QVERIFY(w->width() >= 820 && w->height() >= 650 && w->minimumSize() == w->maximumSize());
        QVERIFY(shown(w, "Frame1") && shown(w, "Frame4") && !shown(w, "Frame2"));
        click(w, "Check3");
        pick(w, "Combo3", kInside);
        click(w, "Check3");
        click(w, "Command11");
        QVERIFY(shown(w, "Frame2"));
        const QRect results = control<QWidget>(w, "Frame2")->geometry();
        QVERIFY(w->rect().contains(results));
        QMap<QString, QRect> places;
        for (const auto &[check, frame] : kGroups) {
            QVERIFY2(!shown(w, frame), qPrintable(frame));
            click(w, check);
            QVERIFY2(shown(w, frame), qPrintable(frame));
            places[frame] = control<QWidget>(w, frame)->geometry();
            click(w, check);
            QVERIFY2(!shown(w, frame), qPrintable(frame));
        }
        for (const auto &[check, frame] : kGroups) click(w, check);
        for (const auto &[check, frame] : kGroups) {
            QVERIFY2(shown(w, frame), qPrintable(frame));
            QCOMPARE(control<QWidget>(w, frame)->geometry(), places[frame]);
        }
        QCOMPARE(control<QWidget>(w, "Frame2")->geometry(), results);
        QVERIFY(messages.texts.isEmpty());
    }

    // Only an entry chosen from the list shows or hides a boiler's heat loss: not a position
    // typed (Enter then calculates), not the design entry a list goes back to when its box is
    // unticked.
    void onlyChoosingAPositionShowsOrHidesTheHeatLoss() {
        Messages messages;
        for (const auto &[check, list, field, controls, start] :
             {std::tuple{"Check3", "Combo3", "Text1(4)", kCompositeLoss, kUptake},
              std::tuple{"Check4", "Combo4", "Text1(5)", kAuxiliaryLoss, kInside}}) {
            QWidget *w = openEngineRoom();
            click(w, check);
            pick(w, list, kInside);
            QCOMPARE(showing(w, controls), 1);
            type(w, field, "1.5");
            pick(w, list, kUptake);
            QCOMPARE(showing(w, controls), 0);
            typeInto(w, list, kInside);
            QTest::keyClick(control<QComboBox>(w, list)->lineEdit(), Qt::Key_Return);  // calculates, chooses nothing
            settle();
            QCOMPARE(showing(w, controls), 0);
            QCOMPARE(text(w, field), QStringLiteral("1.5"));
            QVERIFY(messages.texts.isEmpty() && shown(w, "Frame2"));  // the typed position counts, with the hidden 1.5

            const QString other = start == kUptake ? kInside : kUptake;
            pick(w, list, other);
            click(w, check);
            QCOMPARE(comboText(w, list), start);
            QCOMPARE(showing(w, controls), other == kInside ? 1 : 0);
            closeAll();
        }
    }

    // The notes come before anything is written, the fan note after the results.
    void notesBeforeTheResultsAndTheFanNoteAfter() {
        QWidget *w = openEngineRoom();
        MessagesAndTotal messages(w);
        click(w, "Check1");
        type(w, "Text1(0)", "10000");
        type(w, "Text1(12)", "30");
        type(w, "Text1(13)", "0.1");
        typeInto(w, "Combo2", QStringLiteral("三冲程"));
        type(w, "Text2", "0");
        click(w, "Command11");
        QCOMPARE(messages.seen, (QStringList{"主机的冲程未选择 | ", "机舱风机的台数 | 757.031"}));
        QCOMPARE(text(w, "Text204"), QStringLiteral("0"));
        QVERIFY(shown(w, "Frame2"));
    }

    void lookupLabelsOpenTheChartsOverTheScreen() {
        const QString boiler = QStringLiteral("锅炉热损失"), exhaust = QStringLiteral("排气管热损失");
        const QList<QPair<QString, QString>> labels = {
            {"Label48", exhaust}, {"Label49", exhaust}, {"Label55", exhaust}, {"Label28", boiler}, {"Label27", boiler}};
        QWidget *w = openEngineRoom();
        for (const char *check : {"Check1", "Check2", "Check3", "Check4", "Check5"}) click(w, check);
        pick(w, "Combo3", kInside);
        type(w, "Text1(7)", "321");
        for (const auto &[label, chart] : labels) {
            QCOMPARE(text(w, label), QStringLiteral("<查表>"));
            click(w, label);
            click(w, label);  // again: the same page, brought forward
            QStringList open = {kName, chart};
            open.sort();
            QCOMPARE(openWindowNames(), open);
            window(chart)->close();
        }
        QCOMPARE(openWindowNames(), QStringList{kName});
        QCOMPARE(text(w, "Text1(7)"), QStringLiteral("321"));
    }
};

QTEST_MAIN(EngineRoomScreen)
#include "gui_engine_room.moc"
