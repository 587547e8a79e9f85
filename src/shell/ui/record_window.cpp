/*
 * Shows the session's calculation record as a filterable table, with the material list built from
 * ticked rows, its total, and export to a workbook. RecordModel holds only entry numbers, newest
 * first, and looks each one up in the SessionRecord whenever the view asks. The record's added and
 * materialChanged signals keep the model, the filter, the counts and the material table current.
 * Activating a row rebuilds that row's screen with the recorded form. openRecordWindow reuses a
 * visible record window and remembers the screen it was called from.
 */
#include "shell/ui/record_window.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <deque>

#include "report/core/calculation_sheet.h"
#include "report/ui/export.h"
#include "shell/ui/kit.h"
#include "shell/ui/look.h"
#include "shell/ui/navigation.h"
#include "shell/ui/session_record.h"
#include "shell/ui/window.h"

namespace hanhai::shell {

namespace {

const QString kName = QStringLiteral("计算记录");

// "D--直径 100 mm，H--高度 1000 mm": the quantities in one line (`separator`), or one a line.
QString summary(const std::vector<Quantity> &quantities, const QString &separator) {
    // Each quantity becomes its caption, a space, the value, and a space and unit where a unit
    // exists. An empty caption drops its space, and an empty list gives an empty string.
    QStringList parts;
    for (const Quantity &q : quantities) {
        QString part = qs(q.caption);
        if (!part.isEmpty()) part += QLatin1Char(' ');
        part += qs(q.value);
        if (!q.unit.empty()) part += QLatin1Char(' ') + qs(q.unit);
        parts << part;
    }
    return parts.join(separator);
}

// The rows of the record shown, newest first: every one, or those of one screen.
class RecordModel : public QAbstractTableModel {
public:
    // Columns is the count of the columns before it (5), not a column itself.
    enum Column { Time, Screen, Inputs, Results, Material, Columns };

    RecordModel(SessionRecord *record, QObject *parent) : QAbstractTableModel(parent), record_(record) {
        // An empty screen name shows every entry of the record.
        setScreen({});
        connect(record, &SessionRecord::added, this, [this](quint64 number) { added(number); });
        connect(record, &SessionRecord::materialChanged, this, [this] {
            // Any row's tick may change, so the whole Material column is reported.
            if (!rows_.empty()) emit dataChanged(index(0, Material), index(static_cast<int>(rows_.size()) - 1, Material));
        });
    }

    void setScreen(std::string screen) {
        // The whole row set changes, so a reset is simpler than row signals.
        beginResetModel();
        screen_ = std::move(screen);
        rows_.clear();
        for (const Record::Entry *e : record_->record().of(screen_)) rows_.push_back(e->number);
        endResetModel();
    }

    const Record::Entry *entry(int row) const {
        // Rows out of range, and numbers the record no longer finds, give null.
        return row >= 0 && row < static_cast<int>(rows_.size()) ? record_->record().find(rows_[static_cast<std::size_t>(row)]) : nullptr;
    }

    // The rows shown, oldest first, as a workbook lists them.
    std::vector<const Calculation *> shownOldestFirst() const {
        std::vector<const Calculation *> out;
        // Walking the newest-first rows backwards gives the oldest first; entries the record no
        // longer holds are skipped.
        for (auto it = rows_.rbegin(); it != rows_.rend(); ++it)
            if (const Record::Entry *e = record_->record().find(*it)) out.push_back(&e->calculation);
        return out;
    }

    // A flat table: a valid parent has no children.
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : static_cast<int>(rows_.size()); }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : Columns; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static const char *const kHeads[] = {"时间", "界面", "输入数据", "计算结果", "材料"};
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= Columns) return {};
        return QString::fromUtf8(kHeads[section]);
    }

    QVariant data(const QModelIndex &index, int role) const override {
        const Record::Entry *e = entry(index.row());
        if (!e) return {};
        const Calculation &c = e->calculation;
        if (index.column() == Material) {
            // Only rows with a piece get a checkbox, and its state comes from the record's tick.
            if (role == Qt::CheckStateRole && c.piece) return record_->record().isTicked(e->number) ? Qt::Checked : Qt::Unchecked;
            if (role == Qt::ToolTipRole && c.piece) return QStringLiteral("勾选后列入材料清单");
            return {};
        }
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
        const bool tip = role == Qt::ToolTipRole;
        switch (index.column()) {
        case Time:
            return qs(c.time);
        case Screen:
            // The caption alone, or "caption · calculation" where a calculation name exists.
            return c.calculation.empty() ? qs(c.caption) : qs(c.caption) + QStringLiteral(" · ") + qs(c.calculation);
        case Inputs:
            // The tooltip gives one quantity a line; the cell joins them with a full-width comma.
            return summary(c.inputs, tip ? QStringLiteral("\n") : QStringLiteral("，"));
        case Results: {
            QString text = summary(c.results, tip ? QStringLiteral("\n") : QStringLiteral("，"));
            // Messages appear only in the tooltip, after the results.
            if (tip && !c.messages.empty()) {
                QStringList told;
                for (const std::string &m : c.messages) told << qs(m);
                text += QStringLiteral("\n提示：") + told.join(QLatin1Char('\n'));
            }
            return text;
        }
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        const Record::Entry *e = entry(index.row());
        // Checkable only where data() shows a checkbox.
        if (index.column() == Material && e && e->calculation.piece) f |= Qt::ItemIsUserCheckable;
        return f;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override {
        const Record::Entry *e = entry(index.row());
        if (role != Qt::CheckStateRole || index.column() != Material || !e) return false;
        // Whether the change holds depends on the record's tick.
        return record_->tick(e->number, value.value<Qt::CheckState>() == Qt::Checked);
    }

private:
    void added(quint64 number) {
        // The oldest rows that went, from the bottom; then the newest on top, where it belongs.
        const Record &record = record_->record();
        // Numbers below the oldest entry still kept have left the record; with an empty record,
        // the new number itself is the bound.
        const std::uint64_t oldest = record.size() > 0 ? record.newest(record.size() - 1).number : number;
        std::size_t keep = rows_.size();
        while (keep > 0 && rows_[keep - 1] < oldest) --keep;
        if (keep < rows_.size()) {
            beginRemoveRows({}, static_cast<int>(keep), static_cast<int>(rows_.size()) - 1);
            rows_.resize(keep);
            endRemoveRows();
        }
        const Record::Entry *e = record.find(number);
        // A new entry of another screen than the filtered one is not shown, though the removals
        // above still apply.
        if (!e || (!screen_.empty() && e->calculation.screen != screen_)) return;
        beginInsertRows({}, 0, 0);
        rows_.push_front(number);
        endInsertRows();
    }

    SessionRecord *record_;
    std::string screen_;
    std::deque<std::uint64_t> rows_;
};

class RecordWindow : public ScreenWindow {
public:
    explicit RecordWindow(SessionRecord *record)
        : ScreenWindow(kName, kName, look::kInfoBackground), record_(record), model_(new RecordModel(record, this)) {
        QVBoxLayout *root = titledColumn(QStringLiteral("计 算 记 录"), 8);
        const QFont text = look::song(10.5);

        auto *top = new QHBoxLayout;
        top->addWidget(look::label(this, QStringLiteral("filterCaption"), QStringLiteral("界面："), look::song(12)));
        filter_ = new QComboBox(this);
        filter_->setObjectName(QStringLiteral("filter"));
        filter_->setFont(look::song(12));
        filter_->setMinimumWidth(260);
        filter_->setAccessibleName(QStringLiteral("按界面筛选"));
        // This item's data converts to an empty screen name, which the model reads as no filter.
        filter_->addItem(QStringLiteral("全部界面"), QString());
        top->addWidget(filter_);
        top->addStretch(1);
        count_ = look::label(this, QStringLiteral("count"), {}, look::song(12));
        top->addWidget(count_);
        root->addLayout(top);

        note_ = look::label(this, QStringLiteral("note"), {}, text, look::kDarkRed);
        note_->hide();
        root->addWidget(note_);

        view_ = new QTableView(this);
        view_->setObjectName(QStringLiteral("records"));
        view_->setFont(text);
        view_->setModel(model_);
        view_->setSelectionBehavior(QAbstractItemView::SelectRows);
        view_->setSelectionMode(QAbstractItemView::SingleSelection);
        // Nothing edits by text; the Material checkbox still toggles through the check state that
        // flags() allows.
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view_->setWordWrap(false);
        view_->verticalHeader()->hide();
        view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 8);
        QHeaderView *head = view_->horizontalHeader();
        head->setSectionResizeMode(QHeaderView::Interactive);
        head->resizeSection(RecordModel::Time, 150);
        head->resizeSection(RecordModel::Screen, 190);
        head->resizeSection(RecordModel::Results, 200);
        head->resizeSection(RecordModel::Material, 44);
        // The Inputs column takes whatever width the fixed columns leave.
        head->setSectionResizeMode(RecordModel::Inputs, QHeaderView::Stretch);
        view_->setAccessibleName(kName);
        root->addWidget(view_, 3);

        root->addWidget(look::label(this, QStringLiteral("materialCaption"), QStringLiteral("材料清单"), look::song(12, true)));
        material_ = new QTableWidget(0, 5, this);
        material_->setObjectName(QStringLiteral("材料清单"));
        material_->setFont(text);
        material_->setHorizontalHeaderLabels({QStringLiteral("名称"), QStringLiteral("规格"), QStringLiteral("数量"),
                                              QStringLiteral("单重(kg)"), QStringLiteral("总重(kg)")});
        material_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        material_->setSelectionMode(QAbstractItemView::NoSelection);
        material_->verticalHeader()->hide();
        material_->verticalHeader()->setDefaultSectionSize(material_->fontMetrics().height() + 8);
        material_->horizontalHeader()->setFont(text);  // header items otherwise take the application's font
        material_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        material_->setAccessibleName(QStringLiteral("材料清单"));
        root->addWidget(material_, 2);
        sum_ = look::label(this, QStringLiteral("sum"), {}, look::song(12, true));
        root->addWidget(sum_);

        auto *bottom = new QHBoxLayout;
        export_ = look::button(this, QStringLiteral("export"), QStringLiteral("导出"), look::kCalculateColour, look::song(12));
        auto *closing = look::button(this, QStringLiteral("close"), QStringLiteral("关闭"), look::kBackColour, look::song(12));
        bottom->addWidget(export_);
        bottom->addStretch(1);
        bottom->addWidget(closing);
        root->addLayout(bottom);

        // Refiltering resets the model, then the count follows.
        connect(filter_, &QComboBox::currentIndexChanged, this, [this] {
            model_->setScreen(u8(filter_->currentData().toString()));
            counts();
        });
        // activated comes from a double click or Enter, depending on the platform.
        connect(view_, &QAbstractItemView::activated, this, [this](const QModelIndex &i) { reopen(i.row()); });
        connect(export_, &QPushButton::clicked, this, [this] { exportRecord(); });
        connect(closing, &QPushButton::clicked, this, &QWidget::close);
        // The model's own added handler was connected earlier in its constructor, so it has
        // already updated its rows when the count is taken here.
        connect(record, &SessionRecord::added, this, [this](quint64 number) {
            if (const Record::Entry *e = record_->record().find(number)) offer(e->calculation);
            counts();
        });
        connect(record, &SessionRecord::materialChanged, this, [this] { material(); });
        // Escape closes the window like the Close button.
        setEscapeAction([this] { close(); });

        // The filter is filled before the first count, and material() counts again after building
        // the list.
        screens();
        counts();
        material();
        fixSize(kLargeWindow);
    }

    QPointer<QWidget> from;  // the screen the record was asked for on

private:
    // Every screen of the record in the filter, by its caption, in the order they first appear.
    void screens() {
        const Record &record = record_->record();
        // Index size-1 is the oldest, so screens enter the filter in the order they first appear.
        for (std::size_t i = record.size(); i-- > 0;) offer(record.newest(i).calculation);
    }

    void offer(const Calculation &c) {
        // findData keeps one item per screen name, shown by the caption of the first calculation
        // offered for it.
        if (filter_->findData(qs(c.screen)) < 0) filter_->addItem(qs(c.caption), qs(c.screen));
    }

    void counts() {
        const Record &record = record_->record();
        count_->setText(QStringLiteral("共 %1 条").arg(model_->rowCount({})));
        // Once entries have been dropped, the note is shown and stays shown.
        if (record.dropped() > 0) {
            note_->setText(QStringLiteral("计算记录最多保留 %1 条，最早的 %2 条已删除").arg(record.limit()).arg(record.dropped()));
            note_->show();
        }
        // Export is enabled whenever there are rows shown or material listed, matching the guard
        // in exportRecord.
        export_->setEnabled(model_->rowCount({}) > 0 || !record.material().empty());
    }

    void material() {
        const std::vector<const MaterialItem *> pieces = record_->record().pieces();
        // Resizing first, then setting each cell, replaces the previous items; the table owns the
        // new ones.
        material_->setRowCount(static_cast<int>(pieces.size()));
        for (int row = 0; row < static_cast<int>(pieces.size()); ++row) {
            const MaterialItem &p = *pieces[static_cast<std::size_t>(row)];
            const std::string *cells[] = {&p.name, &p.size, &p.count, &p.single, &p.total};
            for (int c = 0; c < 5; ++c) {
                auto *item = new QTableWidgetItem(qs(*cells[c]));
                // The count and weight columns (2 to 4) align right.
                if (c >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                material_->setItem(row, c, item);
            }
        }
        const MaterialSum sum = sumOf(pieces);
        sum_->setText(QStringLiteral("合计：%1 kg（%2 t）").arg(qs(sum.kgText), qs(sum.tText)));
        // The export button depends on the material list, so the counts are refreshed too.
        counts();
    }

    // The row's screen afresh, showing the inputs and results recorded, in place of the screen
    // the record was asked for on (and of an open copy of the same screen).
    void reopen(int row) {
        const Record::Entry *e = model_->entry(row);
        const ScreenEntry *screen = e ? findScreen(qs(e->calculation.screen)) : nullptr;
        if (!screen || !screen->make) return;
        const Form form = e->calculation.form;  // the entry may go while the window opens
        QWidget *made = screen->make();
        auto *view = qobject_cast<ScreenView *>(made);
        // A made widget that is not a ScreenView is deleted and nothing changes.
        if (!view) {
            delete made;
            return;
        }
        QList<QWidget *> replaced;
        // The new view is not shown yet, so only older windows of that screen are collected.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == view->objectName()) replaced << w;
        // The screen the record was opened from is replaced as well, unless it is already in the
        // list.
        if (from && from->isVisible() && !replaced.contains(from)) replaced << from;
        view->restore(form);
        view->show();
        view->raise();
        view->activateWindow();
        // The old windows close only after the new one is up, so a window is always showing.
        for (QWidget *w : replaced) w->close();
        // The rebuilt screen becomes the one the next reopen replaces.
        from = view;
    }

    void exportRecord() {
        const std::vector<const Calculation *> rows = model_->shownOldestFirst();
        const std::vector<const MaterialItem *> pieces = record_->record().pieces();
        // With nothing shown and no material, nothing is exported.
        if (rows.empty() && pieces.empty()) return;
        const report::Exported saved = report::exportBook(kName, report::recordBook(rows, pieces));
        // A message is shown only when the export returns one.
        if (!saved.message.isEmpty()) message(saved.message);
    }

    SessionRecord *record_;
    RecordModel *model_;
    QComboBox *filter_ = nullptr;
    QLabel *count_ = nullptr;
    QLabel *note_ = nullptr;
    QLabel *sum_ = nullptr;
    QTableView *view_ = nullptr;
    QTableWidget *material_ = nullptr;
    QPushButton *export_ = nullptr;
};

}  // namespace

QWidget *openRecordWindow(QWidget *from) {
    SessionRecord *record = sessionRecord();
    // Without a session record, there is no window to show.
    if (!record) return nullptr;
    RecordWindow *window = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *open = dynamic_cast<RecordWindow *>(w); open && open->isVisible()) window = open;
    if (!window) window = new RecordWindow(record);
    // The caller's screen is updated on every call, so a reopened row replaces the screen the
    // record was last asked for on.
    window->from = from;
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace hanhai::shell
