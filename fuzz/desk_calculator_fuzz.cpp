// The desk calculator's key machine fed random key strings: keys of the table, characters
// typed on the keyboard, angle units and texts pasted from the clipboard, in any order.
// Nothing may crash or trip a sanitizer, neither the display nor a copied text ever shows inf
// or nan, and what the calculator keeps stays a finite number.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/core/desk_calculator_keys.h"

using namespace hanhai::tools;

namespace {

bool shownWell(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find("inf") == std::string::npos && text.find("nan") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const auto keys = deskKeys();
    DeskCalculator calculator(7);
    for (std::size_t i = 0; i < size && i < 400; ++i) {
        const std::uint8_t byte = data[i];
        std::string copied;
        if (byte < 0xC0) {
            const DeskKey &key = keys[byte % keys.size()];
            if (key.action) copied = key.action(calculator).copied;
        } else if (byte < 0xF8) {
            static constexpr char kTyped[] = " 0123456789.+-*/%=^\r\n\b\x1b()eEaApP!";
            calculator.typed(static_cast<char32_t>(kTyped[byte % (sizeof kTyped - 1)]));
        } else if (byte < 0xFE) {
            calculator.setAngleUnit(static_cast<AngleUnit>(byte % 3));
        } else {  // a paste of the bytes that follow, as many as the next byte says
            const std::size_t length = i + 1 < size ? data[++i] : 0;
            const std::size_t n = std::min(length, size - i - 1);
            calculator.paste(std::string_view(reinterpret_cast<const char *>(data + i + 1), n));
            i += n;
        }
        if (!shownWell(calculator.display()) || !shownWell(calculator.entry()) || !shownWell(copied) ||
            !std::isfinite(calculator.accumulator()) || !std::isfinite(calculator.memory()))
            std::abort();
    }
    return 0;
}
