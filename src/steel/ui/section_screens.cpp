// Rolled sections picked from their catalogues: the usual calculator with the section's drawing
// and where its catalogue comes from.
#include "shell/ui/look.h"
#include "shell/ui/presets.h"
#include "steel/ui/drawings.h"
#include "steel/ui/steel_screens.h"

namespace hanhai::steel {

namespace {

// Weight background, drawing and notes only. There is no result heading and no compact layout,
// unlike the plate layouts.
shell::Layout sectionLayout(const shell::Screen &screen, shell::DrawingFn drawing, QStringList notes) {
    return shell::calculatorLayout(screen, {.background = shell::look::kWeightBackground, .drawing = drawing, .notes = std::move(notes)});
}

// Second note shared by the channel and I-beam layouts. The square bar uses the same text as its
// first note, numbered 1.
const QString kTypeAndLength = QStringLiteral("2、只需要输入型号，及长度，点击“计算结果”及    可得出重量");

}  // namespace

shell::Layout channelLayout(const shell::Screen &s) {
    return sectionLayout(s, drawChannel, {QStringLiteral("1、程序中理论重量及参考数值（摘自GB707-88）"), kTypeAndLength});
}

shell::Layout iBeamLayout(const shell::Screen &s) {
    return sectionLayout(s, drawIBeam, {QStringLiteral("1、程序中理论重量及参考数值（摘自GB706-88）"), kTypeAndLength});
}

// The angle notes list the sizes to enter and mention the Enter key.
shell::Layout equalAngleLayout(const shell::Screen &s) {
    return sectionLayout(s, drawEqualAngle,
                         {QStringLiteral("1、程序中理论重量及参考数值（摘自GB9787-88）"),
                          QStringLiteral("2、只需要输入边宽，边厚及长度，点击“计算结果    ”或按回车键及可得出重量")});
}

shell::Layout unequalAngleLayout(const shell::Screen &s) {
    return sectionLayout(s, drawUnequalAngle,
                         {QStringLiteral("1、程序中理论重量及参考数值（摘自GB9788-88）"),
                          QStringLiteral("2、只需要输入长边宽度、短边宽度、边厚及长度      点击“计算结果”或按回车键及可得出重量")});
}

// The bulb flat screen shows its drawing with no notes.
shell::Layout bulbFlatLayout(const shell::Screen &s) { return sectionLayout(s, drawBulbFlat, {}); }

shell::Layout squareBarLayout(const shell::Screen &s) {
    return sectionLayout(s, drawSquareBar,
                         {QStringLiteral("1、只需要输入型号，及长度，点击“计算结果”及    可得出重量"),
                          QStringLiteral("2、带*的型号为不常用的，尽量不选用。")});
}

}  // namespace hanhai::steel
