/*
 * Lays out a caption across both columns with one radio button per option beneath it, two to a
 * row, all in one exclusive QButtonGroup. Each button's id is its index, and its object name is
 * the control's name, which is what clicked() reports.
 */
#include "shell/ui/places_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "shell/core/screen.h"
#include "shell/ui/look.h"

namespace hanhai::shell {

PlacesGroup::PlacesGroup(const std::vector<const Control *> &options, const QString &caption, QWidget *parent)
    : QWidget(parent) {
    auto *group = new QButtonGroup(this);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(18);
    grid->addWidget(look::label(this, QStringLiteral("Label10"), caption, look::xinwei(12)), 0, 0, 1, 2);
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Control &c = *options[i];
        auto *b = new QRadioButton(QString::fromStdString(c.caption), this);
        b->setObjectName(QString::fromStdString(c.name));
        b->setFont(look::song(10.5));
        look::pointingHand(b);
        // A button starts checked only where the control's start value is exactly "1".
        b->setChecked(c.start == "1");
        group->addButton(b, static_cast<int>(i));
        // Option i goes to row 1 + i/2, column i%2: options 0 and 1 fill row 1, and option 2
        // starts row 2 in column 0.
        grid->addWidget(b, 1 + static_cast<int>(i) / 2, static_cast<int>(i) % 2);
    }
    // buttonClicked follows user clicks, not the setChecked calls above, so building the group
    // emits nothing.
    connect(group, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *b) { emit clicked(b->objectName()); });
}

}  // namespace hanhai::shell
