// The record of a session: every calculation that wrote its results, as its screen showed it
// (the inputs, the results and the messages), made from the description, the form after the
// press and the answer, and kept in memory while the program runs. The rows of the weight
// screens can be ticked into a list of material.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/screen.h"

namespace hanhai::shell {

// One quantity as the screen showed it.
struct Quantity {
    std::string control;  // "Text1"
    std::string caption;  // "D--直径"
    std::string value;    // the text shown: "100", "61.65", "保留2位小数"
    std::string unit;     // "mm"
    bool operator==(const Quantity &) const = default;
};

// A piece of material a weight screen weighed.
struct MaterialItem {
    std::string name;    // "普通钢板"
    std::string size;    // "a=1500 b=800 c=10 mm", "20a L=6000 mm"
    std::string count;   // "2"
    std::string single;  // one piece, in kg, as shown
    std::string total;   // all of them, in kg, as shown
    bool operator==(const MaterialItem &) const = default;
};

struct Calculation {
    std::string time;         // local time, "2026-12-09 15:30:12"
    std::string screen;       // the screen's name
    std::string caption;      // its window title
    std::string calculation;  // on a screen of several calculations, the one made ("计算==>转速")
    // In tab order: the inputs of the calculation (on a screen of several, those of its panel and
    // those it read), list picks, boxes and the decimal places included; the results it wrote.
    std::vector<Quantity> inputs;
    std::vector<Quantity> results;
    std::vector<std::string> messages;  // what the calculation told
    std::optional<MaterialItem> piece;  // on a weight screen
    Form form;                          // every control after the press: what reopening shows
};

// How the record shows a box, and the decimal places chosen.
inline constexpr std::string_view kTicked = "是";
inline constexpr std::string_view kUnticked = "否";
inline constexpr std::string_view kPlacesCaption = "小数位数";

// What the record calls a control: its caption, trimmed, else the name a screen reader reads for
// it, else a list's prompt; an element of an array that shares its caption adds its row
// ("局部损失系数ξ 第4行").
std::string captionOf(const Screen &screen, const Control &control);

// The calculation made by pressing `pressed`, from the form after the press and the answer.
// `unseen`: the controls the window does not show (hidden, or in a hidden frame); without it,
// the controls hidden themselves or by their panel.
Calculation recordCalculation(const Screen &screen, const Form &after, const Answer &answer, std::string_view pressed,
                              std::string time, const Names *unseen = nullptr);

// The sum of a list of material: in kg with as many decimals as the most precise total shows,
// and in t with three more.
struct MaterialSum {
    double kg = 0;
    int decimals = 0;
    std::string kgText;
    std::string tText;
};
MaterialSum sumOf(const std::vector<const MaterialItem *> &pieces);

// The calculations of a session, newest first when read, up to a limit: past it the oldest go.
class Record {
public:
    static constexpr std::size_t kLimit = 10000;

    struct Entry {
        std::uint64_t number = 0;  // counted from 1 over the session
        Calculation calculation;
    };

    explicit Record(std::size_t limit = kLimit) : limit_(limit < 1 ? 1 : limit) {}

    // Adds a calculation as the newest; the oldest goes when the record is full, and leaves the
    // list of material with it.
    const Entry &add(Calculation calculation);

    std::size_t size() const { return entries_.size(); }
    std::size_t limit() const { return limit_; }
    std::uint64_t dropped() const { return dropped_; }  // how many of the oldest have gone
    const Entry &newest(std::size_t i) const { return entries_[entries_.size() - 1 - i]; }
    const Entry *find(std::uint64_t number) const;
    // The entries of one screen (every one when `screen` is empty), newest first.
    std::vector<const Entry *> of(std::string_view screen) const;
    // The screens the record holds, in the order they first appear.
    std::vector<std::string> screens() const;

    // The list of material: entries that weighed a piece, in the order they were ticked. Ticking
    // an entry that weighed nothing, or is gone, changes nothing and says false.
    bool tick(std::uint64_t number, bool ticked);
    bool isTicked(std::uint64_t number) const;
    std::vector<const Entry *> material() const;
    std::vector<const MaterialItem *> pieces() const;

private:
    std::size_t limit_;
    std::deque<Entry> entries_;
    std::uint64_t dropped_ = 0;
    std::uint64_t next_ = 1;
    std::vector<std::uint64_t> ticked_;
};

}  // namespace hanhai::shell
