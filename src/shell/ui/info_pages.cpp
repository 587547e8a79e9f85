// The About page, and how a reference page opens over the screen that asks for it.
#include "shell/ui/info_pages.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <tuple>

#include "shell/ui/click_label.h"
#include "shell/ui/hover.h"
#include "shell/ui/look.h"
#include "shell/ui/menu_keys.h"
#include "shell/ui/navigation.h"
#include "shell/ui/window.h"

namespace hanhai::shell {

namespace {

// ---------------------------------------------------------------------------------------------
// The About page

const char *const kVersionLines[] = {
    "1、本程序为瀚海算匠软件V2.8版，汇集了船舶设计中常用的五十余项计算。",
    "2、本程序由船舶设计人员在日常设计工作中陆续编写而成，计算方法取自常用的设计手册和标准。",
    "3、希望大家能给我宝贵的建议，让程序更加丰富、界面更友好、操作更简便。",
};

// Each entry becomes its own label. The embedded line break in the second entry is the only place
// these lines break, because line() leaves word wrap off by default.
const char *const kPurposeLines[] = {
    "1、本程序是为了更方便船舶设计的部份计算而编写，操作简单、方便、实用，同时也能够提高你的工作效率。",
    "2、本程序把船舶行业常用的钢板、槽钢、角钢等的重量计算归纳到一起，打破了以往查五金手册才能计算钢材重量的不便。以便\n"
    "在船舶设计时能够快速通过本程序计算出耗材的重量。",
    "3、本程序提供万年历计算、方便计算日期、天数。",
    "4、本程序提供舱柜加热计算，并可英文导出EXCEL作为理论依据，供船东参考。",
    "5、本程序提供管子的膨胀量计算，并可英文导出EXCEL作为理论依据，供船东参考，也可中文导出EXCEL作为理论依据。",
    "6、本程序提供流速与流量的相互转换。",
    "7、本程序提供节流孔板的局部压力计算，同亦能进行节流孔孔径计算。",
    "8、本程序提供管路及油舱柜的绝热包扎计算。",
    "9、本程序提供2-10根支管汇总成一根总管后不改变流通面积(流速)的情况下总管通径的估算。",
    "10、V2.8版增加球扁钢、方钢、风道等重量计算，增加螺栓扭力及通风风量计算，增加轴系轴径计算等。",
};

const char *const kTermsOfUse =
    "本程序可在船舶设计工作中免费使用和复制，但不得出售。程序的计算结果仅供参考，"
    "须由设计人员核对后方可采用；编者不对使用本程序所产生的任何后果承担责任。";

const char *const kAuthors =
    "编者是从事船舶轮机设计的工程师，多年来参与多种船舶的设计工作。程序中的每一项计算都来自"
    "实际设计中的需要，并在设计中反复使用过。";

const char *const kSignature = "瀚海算匠软件编写组  谨识";

// Every frame of the page shares the same bold 10.5-point title font and takes the given object
// name.
QGroupBox *frame(QWidget *parent, const QString &name, const QString &title) {
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setFont(look::song(10.5, true));
    return box;
}

// A label with no object name, so nothing can find it to rewrite it later. Text interaction is
// off, so none of these lines can be selected or clicked into.
QLabel *line(QWidget *parent, const QString &text, bool wrap = false) {
    QLabel *l = look::label(parent, QString(), text, look::song(9));
    l->setWordWrap(wrap);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

// Two frames of numbered lines, two wrapped notes side by side, then the exit link beside the
// signature, all in one column over a fixed standard size.
class AboutPage : public ScreenWindow {
public:
    AboutPage() : ScreenWindow(QStringLiteral("版体信息"), QStringLiteral("版本信息"), look::kInfoBackground) {
        auto *root = new QVBoxLayout(this);
        root->setContentsMargins(16, 12, 16, 10);
        root->setSpacing(8);

        // Fills a frame with one label per C string, in array order. The generic parameter lets
        // both fixed arrays of different lengths go through the same lambda.
        auto lines = [](QGroupBox *box, const auto &texts) {
            auto *l = new QVBoxLayout(box);
            l->setContentsMargins(14, 6, 14, 8);
            l->setSpacing(3);
            for (const char *t : texts) l->addWidget(line(box, QString::fromUtf8(t)));
        };
        QGroupBox *version = frame(this, QStringLiteral("Frame1"), QStringLiteral("版体信息"));
        lines(version, kVersionLines);
        root->addWidget(version);

        QGroupBox *purpose = frame(this, QStringLiteral("Frame2"), QStringLiteral("程序设计的目的"));
        lines(purpose, kPurposeLines);
        root->addWidget(purpose);

        auto *notes = new QHBoxLayout;
        notes->setSpacing(12);
        // The two notes share their row equally with stretch 1 each, and each wraps because it is
        // a single long text.
        for (auto [name, title, text] : {std::tuple{"Frame3", "其它声明", kTermsOfUse},
                                         std::tuple{"Frame4", "编者简介", kAuthors}}) {
            QGroupBox *box = frame(this, QString::fromUtf8(name), QString::fromUtf8(title));
            auto *l = new QVBoxLayout(box);
            l->setContentsMargins(14, 6, 14, 8);
            l->addWidget(line(box, QString::fromUtf8(text), true));
            notes->addWidget(box, 1);
        }
        root->addLayout(notes);
        root->addStretch(1);

        auto *exit = new ClickLabel(QStringLiteral("EXIT PROGRAM"), this);
        exit->setObjectName(QStringLiteral("Label11"));
        exit->setFont(look::xinwei(18, true));
        exit->setAlignment(Qt::AlignCenter);
        setTextColour(exit, look::kDarkGreen);
        // room for the bold text, so that the link does not move while it is highlighted
        exit->setMinimumSize(exit->sizeHint() + QSize(16, 4));
        connect(exit, &ClickLabel::clicked, this, [] { exitProgram(); });

        QLabel *signature = look::label(this, QStringLiteral("Label12"), QString::fromUtf8(kSignature),
                                        look::xinwei(14), look::kDarkGreen);
        auto *bottom = new QHBoxLayout;
        bottom->addWidget(exit);
        bottom->addStretch(1);
        bottom->addWidget(signature, 0, Qt::AlignBottom);
        bottom->addSpacing(8);
        root->addLayout(bottom);

        // Only the exit link is registered as a link, so any mouse move over the page's background
        // returns it to dark green. shieldOtherChildren marks only the direct children that exist
        // at the call, so it must follow the creation of every frame and label.
        auto *hover = new HoverScheme(this);
        // Red and bold while hovered or focused, dark green otherwise.
        hover->add(exit, look::kDarkGreen, look::kRed);
        hover->shieldOtherChildren();
        (new MenuKeys(this))->add(exit, 0, 0);
        // The page has no back control, and closing it as the last window would end the program:
        // Escape leaves it for the main menu instead.
        setEscapeAction([this] { replaceScreen(this, QStringLiteral("主菜单")); });
        fixSize(kStandardWindow);
    }
};

}  // namespace

// Every call makes a new page. Reusing an open page is left to showReferencePage.
QWidget *makeAboutPage() { return new AboutPage; }

// Only visible top-level windows are searched, matched by object name, and the first match wins. A
// hidden window of the same name is passed over, and a new page is opened.
QWidget *showReferencePage(const QString &name) {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == name) {
            // A minimized page is restored first, because raising and activating alone would leave
            // it minimized.
            if (w->isMinimized()) w->showNormal();
            w->raise();
            w->activateWindow();
            return w;
        }
    }
    return openScreen(name);
}

}  // namespace hanhai::shell
