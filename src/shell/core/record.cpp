/*
 * Builds a record entry from one press, and keeps those entries for the session. recordCalculation
 * walks the screen's controls with the form after the press and the answer. It collects the shown
 * inputs, then the results the answer wrote, and on a weight screen a piece whose size is put
 * together from those inputs. Record numbers its entries one after another in a deque, so find
 * reaches an entry by its offset from the oldest. ticked_ holds the numbers of material entries in
 * tick order, and add drops the oldest entry's number from it before that entry goes.
 */
#include "shell/core/record.h"

#include <algorithm>
#include <cmath>

namespace hanhai::shell {

namespace {

// Only spaces are trimmed, not tabs or other blanks. "  a " gives "a"; an empty or all-space text
// gives empty.
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

bool choosesPlaces(const Control &c) { return c.kind == Kind::Option && c.group == kPlacesGroup; }

// A date as its field shows it: the day, without the time of day the field keeps.
std::string shownDate(const std::string &text) { return text.substr(0, text.find(' ')); }

// The symbol a caption names its quantity by: "a" of "a--边长"; empty without one.
std::string symbolOf(const std::string &caption) {
    // "a --边长" gives "a". A caption without "--" gives empty, and sizeOf then shows that quantity
    // by its value alone.
    const auto dashes = caption.find("--");
    return dashes == std::string::npos ? std::string() : trimmed(caption.substr(0, dashes));
}

// A piece's size from the inputs that are not its count: "a=1500 b=800 c=10 mm", a list's pick as
// it stands ("20a L=6000 mm"); the unit once where the quantities share it.
std::string sizeOf(const std::vector<Quantity> &inputs, const std::string &count) {
    // Leaves out the count control, the decimal places option (recorded under kPlacesCaption) and
    // any empty value.
    std::vector<const Quantity *> parts;
    for (const Quantity &q : inputs)
        if (q.control != count && q.caption != kPlacesCaption && !q.value.empty()) parts.push_back(&q);
    // The first non-empty unit is the shared one, and any other non-empty unit that differs turns
    // sharing off. Quantities with no unit never turn it off.
    std::string shared;
    bool sharing = true;
    for (const Quantity *q : parts) {
        if (q->unit.empty()) continue;
        if (shared.empty()) shared = q->unit;
        else if (q->unit != shared) sharing = false;
    }
    std::string size;
    for (const Quantity *q : parts) {
        if (!size.empty()) size += ' ';
        const std::string symbol = symbolOf(q->caption);
        // With a symbol and a unit: "a=1500"; a list pick with no unit stays as its value ("20a").
        // When units differ, each is glued on with no space: "a=1500mm t=2s".
        size += symbol.empty() || q->unit.empty() ? q->value : symbol + "=" + q->value;
        if (!sharing && !q->unit.empty()) size += q->unit;
    }
    // The shared unit comes once, after a space: a, b, c in mm give "a=1500 b=800 c=10 mm".
    if (sharing && !shared.empty()) size += " " + shared;
    return size;
}

// The decimals a number text shows: 2 for "117.75"; 0 for a whole number or a text that is
// no plain number.
int decimalsOf(std::string_view text) {
    const auto point = text.find('.');
    // Only an uppercase 'E' marks exponent form, so "1.5E+3" counts as 0 decimals. For "117.75":
    // size 6, point 3, so 6-3-1 = 2.
    if (point == std::string_view::npos || text.find('E') != std::string_view::npos) return 0;
    return static_cast<int>(text.size() - point - 1);
}

}  // namespace

std::string captionOf(const Screen &screen, const Control &c) {
    // Falls back from caption to the spoken name, then, for a list only, to its start text (its
    // prompt).
    std::string name = trimmed(c.caption.empty() ? c.spoken : c.caption);
    if (name.empty() && c.kind == Kind::Choice) name = trimmed(c.start);
    const auto open = c.name.rfind('(');
    if (open != std::string::npos && c.name.back() == ')') {
        int sharing = 0;
        for (const Control &k : screen.controls)
            if (k.caption == c.caption && k.name.compare(0, open + 1, c.name, 0, open + 1) == 0) ++sharing;
        if (sharing > 1) {
            // The row counts from 1: "Text1(3)" gives 3+1 = 4, so "第4行". With an empty name there
            // is no leading space.
            const int row = static_cast<int>(leadingNumber(std::string_view(c.name).substr(open + 1))) + 1;
            name += (name.empty() ? "第" : " 第") + std::to_string(row) + "行";
        }
    }
    return name;
}

Calculation recordCalculation(const Screen &screen, const Form &after, const Answer &answer, std::string_view pressed,
                              std::string time, const Names *unseen) {
    Calculation out;
    out.time = std::move(time);
    out.screen = screen.name;
    out.caption = screen.caption;
    out.messages = answer.messages();
    out.form = after;

    // An unknown `pressed` gives no panel, and every shown input then belongs.
    const Control *button = screen.control(pressed);
    const std::string panel = button ? button->panel : std::string();
    int calculations = 0;
    for (const Control &k : screen.controls)
        if (k.kind == Kind::Button && k.action.kind == Action::Calculate) ++calculations;
    // The calculation's name is kept only when the screen has more than one Calculate button.
    if (button && calculations > 1) out.calculation = trimmed(button->caption);

    auto shown = [&](const Control &k) {
        // When `unseen` is given, it alone decides, and the form's hidden set is not consulted.
        if (unseen) return unseen->find(k.name) == unseen->end();
        return !after.isHidden(k.name) && (k.panel.empty() || !after.isHidden(k.panel));
    };
    Names written;
    // Includes writes of empty text, such as the blanking on a failure; the results loop skips
    // those by their empty text.
    for (const Step &s : answer.steps)
        if (s.kind == Step::Write) written.insert(s.control);
    // The decimal places count where a result the calculation wrote is shown through them.
    bool throughPlaces = false;
    for (const std::string &w : written)
        if (const Control *k = screen.control(w); k && k->kind == Kind::Result &&
                                                 (k->format.kind == Format::Places || k->format.kind == Format::Total))
            throughPlaces = true;

    Names inputs;
    for (const Control &k : screen.controls) {
        if (!k.isInput() || !shown(k)) continue;
        // On a screen of several calculations: the panel's own inputs, and what the calculation read.
        const bool belongs = panel.empty() || k.panel == panel || answer.read.count(k.name) > 0;
        if (k.kind == Kind::Option) {
            if (!after.isTicked(k.name)) continue;
            if (choosesPlaces(k)) {
                // The places option is kept, with its caption as the value ("保留2位小数"), whether or
                // not it belongs to the panel. It is kept only when a written Places or Total
                // result shows through it.
                if (throughPlaces) out.inputs.push_back({k.name, std::string(kPlacesCaption), k.caption, {}});
            } else if (belongs) {
                // Any other ticked option is recorded as ticked under its own caption; unticked
                // options are left out.
                out.inputs.push_back({k.name, captionOf(screen, k), std::string(kTicked), {}});
            }
            continue;
        }
        if (!belongs) continue;
        std::string value = k.kind == Kind::Check  ? std::string(after.isTicked(k.name) ? kTicked : kUnticked)
                            : k.kind == Kind::Date ? shownDate(after.text(k.name))
                                                   : after.text(k.name);
        out.inputs.push_back({k.name, captionOf(screen, k), std::move(value), k.unit});
        // Remembered so that a control which is both an input and written is not also listed as a
        // result.
        inputs.insert(k.name);
    }
    for (const Control &k : screen.controls) {
        if (!k.holdsValue() || written.count(k.name) == 0 || inputs.count(k.name) > 0 || !shown(k)) continue;
        // Boxes and options that a calculation wrote are never listed as results.
        if (k.kind == Kind::Check || k.kind == Kind::Option) continue;
        const std::string &text = after.text(k.name);
        if (text.empty()) continue;
        out.results.push_back({k.name, captionOf(screen, k), k.kind == Kind::Date ? shownDate(text) : text, k.unit});
    }

    // A piece is made only when the single weight has text. A screen without a count control
    // records a count of "1".
    if (screen.weighing && !after.text(screen.weighing->single).empty()) {
        const Screen::Weighing &w = *screen.weighing;
        MaterialItem p;
        p.name = w.piece;
        // Built from out.inputs, so the size uses only the shown inputs that belong, never the
        // count.
        p.size = sizeOf(out.inputs, w.count);
        p.count = w.count.empty() ? std::string(1, '1') : trimmed(after.text(w.count));
        p.single = after.text(w.single);
        p.total = after.text(w.total);
        out.piece = std::move(p);
    }
    return out;
}

MaterialSum sumOf(const std::vector<const MaterialItem *> &pieces) {
    MaterialSum sum;
    for (const MaterialItem *p : pieces) {
        const std::optional<double> total = strictNumber(p->total);
        // Totals that strictNumber rejects are skipped, but they still stay in the list.
        if (!total) continue;
        sum.kg += *total;
        // "117.75" and "3.5" give 121.25 with 2 decimals. The t text then has 5 decimals, from
        // 0.12125.
        sum.decimals = std::max(sum.decimals, decimalsOf(p->total));
    }
    // An overflowing sum is reset to 0; an empty list also gives 0 with 0 decimals.
    if (!std::isfinite(sum.kg)) sum.kg = 0;
    sum.kgText = fixedText(sum.kg, sum.decimals);
    sum.tText = fixedText(sum.kg / 1000, sum.decimals + 3);
    return sum;
}

// ---------------------------------------------------------------------------------------------
// The record

const Record::Entry &Record::add(Calculation calculation) {
    // When full, the oldest's number leaves ticked_ before the entry is popped, so the material
    // list never points at a gone entry.
    if (entries_.size() == limit_) {
        const std::uint64_t gone = entries_.front().number;
        ticked_.erase(std::remove(ticked_.begin(), ticked_.end(), gone), ticked_.end());
        entries_.pop_front();
        ++dropped_;
    }
    // Numbers keep rising after drops, so the entries stay consecutive from front to back.
    entries_.push_back({next_++, std::move(calculation)});
    return entries_.back();
}

const Record::Entry *Record::find(std::uint64_t number) const {
    // With the front at 5, number 8 is at index 3. Numbers outside the held range give null.
    if (entries_.empty() || number < entries_.front().number || number > entries_.back().number) return nullptr;
    return &entries_[number - entries_.front().number];
}

std::vector<const Record::Entry *> Record::of(std::string_view screen) const {
    std::vector<const Entry *> out;
    // Reverse iteration gives newest first.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (screen.empty() || it->calculation.screen == screen) out.push_back(&*it);
    return out;
}

std::vector<std::string> Record::screens() const {
    std::vector<std::string> out;
    for (const Entry &e : entries_)
        if (std::find(out.begin(), out.end(), e.calculation.screen) == out.end()) out.push_back(e.calculation.screen);
    return out;
}

bool Record::tick(std::uint64_t number, bool ticked) {
    const Entry *e = find(number);
    // Only entries that weighed a piece can be ticked. Ticking one already ticked, or unticking
    // one not ticked, still returns true.
    if (!e || !e->calculation.piece) return false;
    const auto at = std::find(ticked_.begin(), ticked_.end(), number);
    if (ticked && at == ticked_.end()) ticked_.push_back(number);
    if (!ticked && at != ticked_.end()) ticked_.erase(at);
    return true;
}

bool Record::isTicked(std::uint64_t number) const { return std::find(ticked_.begin(), ticked_.end(), number) != ticked_.end(); }

std::vector<const Record::Entry *> Record::material() const {
    std::vector<const Entry *> out;
    for (std::uint64_t n : ticked_)
        if (const Entry *e = find(n)) out.push_back(e);
    return out;
}

std::vector<const MaterialItem *> Record::pieces() const {
    std::vector<const MaterialItem *> out;
    // Dereferencing the piece relies on tick admitting only entries that have one.
    for (const Entry *e : material()) out.push_back(&*e->calculation.piece);
    return out;
}

}  // namespace hanhai::shell
