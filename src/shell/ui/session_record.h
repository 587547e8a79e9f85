// The record of this session as the windows share it: the calculator screens add to it, the
// record window shows it and ticks its list of material. The program's start-up makes it and
// hands it to the shell, as it hands over the table of screens; the shell keeps none of its own.
#pragma once

#include <QObject>

#include "shell/core/record.h"

namespace hanhai::shell {

class SessionRecord : public QObject {
    Q_OBJECT
public:
    explicit SessionRecord(std::size_t limit = Record::kLimit, QObject *parent = nullptr);

    const Record &record() const { return record_; }
    // Adds a calculation as the newest.
    void add(Calculation calculation);
    // Ticks an entry that weighed a piece into the list of material, or takes it off.
    bool tick(std::uint64_t number, bool ticked);

signals:
    void added(quint64 number);  // the newest entry; the oldest may have gone
    void materialChanged();

private:
    Record record_;
};

// The record the screens add to; none until the start-up installs one (nothing is recorded then).
void installRecord(SessionRecord *record);
SessionRecord *sessionRecord();

}  // namespace hanhai::shell
