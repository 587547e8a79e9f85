// Every screen of the table that is a description: its window shows what the description says.
// The rules the kit owns are checked here once, over every screen, instead of on each screen:
// names, captions, design texts, the back target, the tab order, the fixed and centred window.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "app/core/descriptions.h"
#include "app/core/menu_places.h"
#include "app/screens.h"
#include "shell/core/calculator.h"
#include "shell/ui/click_label.h"
#include "shell/ui/kit.h"
#include "shell/ui/navigation.h"
#include "support/gui_support.h"

using namespace guitest;
using hanhai::shell::Control;
using hanhai::shell::Kind;

namespace {

QString qs(const std::string &s) { return QString::fromStdString(s); }

const hanhai::shell::ScreenEntry *entryOf(const char *name) {
    for (const hanhai::shell::ScreenEntry &e : hanhai::app::screens())
        if (QString::fromUtf8(e.name) == QString::fromUtf8(name)) return &e;
    return nullptr;
}

// Whether a widget is what a control of its kind is made as.
bool madeAs(const Control &c, QWidget *w) {
    switch (c.kind) {
    case Kind::Number:
    case Kind::Text:
    case Kind::Result:
        return qobject_cast<QLineEdit *>(w);
    case Kind::Choice:
        return qobject_cast<QComboBox *>(w);
    case Kind::Check:
        return qobject_cast<QCheckBox *>(w);
    case Kind::Option:
        return qobject_cast<QRadioButton *>(w);
    case Kind::Button:
        return qobject_cast<QPushButton *>(w);
    case Kind::Link:
        return qobject_cast<hanhai::shell::ClickLabel *>(w);
    case Kind::Label:
        return qobject_cast<QLabel *>(w);
    default:
        return w != nullptr;
    }
}

QString shownText(QWidget *w) {
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText();
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->text();
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    return {};
}

}  // namespace

class ScreenTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { hanhai::shell::installScreens(hanhai::app::screens()); }
    void cleanup() { closeAll(); }

    // Every window of the table carries the program's icon.
    void everyWindowCarriesTheIcon() {
        for (const hanhai::shell::ScreenEntry &e : hanhai::app::screens()) {
            QWidget *w = e.make();
            const QIcon icon = w->windowIcon();
            QVERIFY2(!icon.isNull() && !icon.pixmap(16, 16).isNull() && !icon.pixmap(256, 256).isNull(), e.name);
            delete w;
        }
    }

    // The menus are built from the core table of menu places, which the command line reads too.
    // Every place names a screen and a menu of the table; every screen of the table is listed
    // by a menu but the start window and the reference pages, which open over a screen; and
    // each path leads down from the start window.
    void menuPlacesAgreeWithTheTable() {
        QSet<QString> table, pages;
        for (const hanhai::shell::ScreenEntry &e : hanhai::app::screens()) table << QString::fromUtf8(e.name);
        for (const hanhai::app::Description &d : hanhai::app::calculators())
            for (const Control &c : d.describe().controls)
                if (c.action.kind == hanhai::shell::Action::Reference) pages << qs(c.action.target);
        for (const hanhai::app::MenuPlace &p : hanhai::app::menuPlaces()) {
            QVERIFY2(table.contains(QString::fromUtf8(p.screen)), p.screen);
            QVERIFY2(table.contains(QString::fromUtf8(p.entry.menu)), p.entry.menu);
        }
        for (const hanhai::shell::ScreenEntry &e : hanhai::app::screens()) {
            const QString name = QString::fromUtf8(e.name);
            const bool opensOver = name == qs(std::string(hanhai::shell::kStartScreen)) || pages.contains(name);
            QVERIFY2((hanhai::app::menuPlace(e.name) != nullptr) != opensOver, e.name);
            if (opensOver) continue;
            QCOMPARE(QString::fromUtf8(e.entry.caption), QString::fromUtf8(hanhai::app::menuPlace(e.name)->caption));
            const std::vector<std::string> path = hanhai::app::menuPath(e.name);
            QVERIFY2(path.size() >= 2 && path.front() == hanhai::shell::kStartScreen, e.name);
        }
    }

    void everyDescriptionHasItsWindow() {
        for (const hanhai::app::Description &d : hanhai::app::descriptions()) {
            const hanhai::shell::ScreenEntry *e = entryOf(d.name);
            QVERIFY2(e && e->make, d.name);
            QCOMPARE(QString::fromUtf8(e->back), qs(d.describe().back));
        }
    }

    void eachWindowShowsItsDescription_data() {
        QTest::addColumn<QString>("name");
        for (const hanhai::app::Description &d : hanhai::app::descriptions()) QTest::newRow(d.name) << QString::fromUtf8(d.name);
    }
    void eachWindowShowsItsDescription() {
        QFETCH(QString, name);
        const hanhai::shell::Screen screen = hanhai::app::findDescription(name.toStdString())->describe();
        QWidget *w = hanhai::shell::openScreen(name);
        settle();
        QVERIFY(w);
        QCOMPARE(openWindowNames(), QStringList{name});
        QCOMPARE(w->windowTitle(), qs(screen.caption));
        QCOMPARE(text(w, QStringLiteral("Label1")), qs(screen.title));

        const hanhai::shell::Form opening = hanhai::shell::openingForm(screen);
        for (const Control &c : screen.controls) {
            QWidget *made = w->findChild<QWidget *>(qs(c.name));
            QVERIFY2(made && madeAs(c, made), qPrintable(qs(c.name)));
            if (c.kind == Kind::Button || c.kind == Kind::Link || c.kind == Kind::Option || c.kind == Kind::Check)
                QCOMPARE(shownText(made), qs(c.caption));
            if (auto *b = qobject_cast<QAbstractButton *>(made)) {
                QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
                if (c.kind == Kind::Option || c.kind == Kind::Check) QCOMPARE(b->isChecked(), opening.isTicked(c.name));
            } else if (c.holdsValue() && c.kind != Kind::Label && c.kind != Kind::Date) {
                QCOMPARE(shownText(made), qs(opening.text(c.name)));
            }
            if (c.action.kind == hanhai::shell::Action::Back) QCOMPARE(shownText(made), qs(hanhai::shell::backCaption(screen.back)));
            // Shown or hidden as opening leaves it (a control in a hidden frame goes with its frame).
            if (made->isVisibleTo(made->parentWidget()) == opening.isHidden(c.name))
                QFAIL(qPrintable(qs(c.name) + QStringLiteral(" shown wrongly")));
        }

        // Fixed in size, and centred on the screen where it fits on it.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(w->width() >= 700 && w->height() >= 580);
        const QRect screenArea = QGuiApplication::primaryScreen()->availableGeometry();
        if (screenArea.width() >= w->frameGeometry().width() && screenArea.height() >= w->frameGeometry().height())
            QVERIFY((w->frameGeometry().center() - screenArea.center()).manhattanLength() <= 2);

        // The tab order is the description's, the back and exit buttons last.
        QStringList expected, chain;
        for (const Control &c : screen.controls) {
            QWidget *made = w->findChild<QWidget *>(qs(c.name));
            if (made->focusPolicy() & Qt::TabFocus) expected << qs(c.name);
        }
        QWidget *first = w->findChild<QWidget *>(expected.value(0));
        QWidget *at = first;
        do {
            if (expected.contains(at->objectName()) && !chain.contains(at->objectName())) chain << at->objectName();
            at = at->nextInFocusChain();
        } while (at && at != first && chain.size() < expected.size());
        QCOMPARE(chain, expected);
    }

    // Enter in any field runs the calculation of the panel it stands in (or the screen's one).
    void enterRunsTheCalculationWhereItIsPressed_data() { eachWindowShowsItsDescription_data(); }
    void enterRunsTheCalculationWhereItIsPressed() {
        QFETCH(QString, name);
        const hanhai::shell::Screen screen = hanhai::app::findDescription(name.toStdString())->describe();
        Messages messages;
        for (const Control &c : screen.controls) {
            if (!c.isInput() || c.kind == Kind::Option) continue;
            auto *w = qobject_cast<hanhai::shell::ScreenView *>(hanhai::shell::openScreen(name));
            settle();
            QVERIFY(w);
            QWidget *field = w->widget(qs(c.name));
            if (!field->isVisible()) {  // in a group not shown
                closeAll();
                continue;
            }
            QStringList pressed;
            connect(w, &hanhai::shell::ScreenView::pressed, this, [&pressed](const QString &b) { pressed << b; });
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            settle();
            const Control *expected = screen.calculationFor(c.name);
            QCOMPARE(pressed.value(0), expected ? qs(expected->name) : QString());
            closeAll();
        }
        messages.texts.clear();
    }

    // Every link a screen shows takes the focus from the keyboard and acts on Enter and on Space.
    void linksWorkFromTheKeyboard_data() { eachWindowShowsItsDescription_data(); }
    void linksWorkFromTheKeyboard() {
        QFETCH(QString, name);
        const hanhai::shell::Screen screen = hanhai::app::findDescription(name.toStdString())->describe();
        for (const Control &c : screen.controls) {
            if (c.kind != Kind::Link) continue;
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
                auto *w = qobject_cast<hanhai::shell::ScreenView *>(hanhai::shell::openScreen(name));
                settle();
                QWidget *link = w->widget(qs(c.name));
                if (!link->isVisible()) break;  // shown later, by what the screen does
                QVERIFY(link->focusPolicy() & Qt::TabFocus);
                QStringList pressed;
                connect(w, &hanhai::shell::ScreenView::pressed, this, [&pressed](const QString &b) { pressed << b; });
                link->setFocus(Qt::TabFocusReason);
                QVERIFY(link->font().underline());
                QTest::keyClick(link, key);
                settle();
                QCOMPARE(pressed.value(0), qs(c.name));
                closeAll();
            }
        }
    }

    // Escape does what the back button does.
    void escapeGoesBack_data() { eachWindowShowsItsDescription_data(); }
    void escapeGoesBack() {
        QFETCH(QString, name);
        const hanhai::shell::Screen screen = hanhai::app::findDescription(name.toStdString())->describe();
        QWidget *w = hanhai::shell::openScreen(name);
        settle();
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        settle();
        QCOMPARE(openWindowNames(), QStringList{qs(screen.back)});
    }
};

QTEST_MAIN(ScreenTable)
#include "gui_screen_table.moc"
