// The decimal-places group: a caption over the options of a description that choose how its
// results are shown ("保留1位小数" ... "保留N位小数"), two to a row.
#pragma once

#include <QWidget>
#include <vector>

namespace hanhai::shell {

struct Control;

class PlacesGroup : public QWidget {
    Q_OBJECT
public:
    // The options in their order, each on as the description starts it.
    PlacesGroup(const std::vector<const Control *> &options, const QString &caption, QWidget *parent);

signals:
    void clicked(const QString &option);  // an option was clicked, by its control name
};

}  // namespace hanhai::shell
