/*
 * Wraps the session's Record in a QObject so that each change is announced by a signal, and keeps
 * one installed instance for the whole program. Until installRecord runs, sessionRecord() returns
 * null.
 */
#include "shell/ui/session_record.h"

#include <QPointer>

namespace hanhai::shell {

namespace {
// A QPointer, so sessionRecord() turns null once the installed object is destroyed.
QPointer<SessionRecord> &installed() {
    static QPointer<SessionRecord> record;
    return record;
}
}  // namespace

SessionRecord::SessionRecord(std::size_t limit, QObject *parent) : QObject(parent), record_(limit) {}

void SessionRecord::add(Calculation calculation) {
    const std::size_t ticked = record_.material().size();
    const std::uint64_t number = record_.add(std::move(calculation)).number;
    emit added(number);
    if (record_.material().size() != ticked) emit materialChanged();  // a ticked row went with the oldest
}

bool SessionRecord::tick(std::uint64_t number, bool ticked) {
    // Read before the tick, so ticking an entry into the state it already has sends no signal.
    const bool was = record_.isTicked(number);
    if (!record_.tick(number, ticked)) return false;
    if (was != ticked) emit materialChanged();
    return true;
}

void installRecord(SessionRecord *record) { installed() = record; }

SessionRecord *sessionRecord() { return installed(); }

}  // namespace hanhai::shell
