#pragma once

// One change of a stored list (the trusted certificates, the AI connections,
// the prompts) made so that two running instances never drop each other's
// entries: the list is read again from the settings file, only the change is
// applied to it and the result is written through, all while a lock file
// beside the settings file ("<file>.changes.lock") keeps every other such
// change, in this process or another, waiting. Plain keys need none of this:
// QSettings merges them key by key when it writes.

#include <functional>

class QSettings;

namespace quorvane {

// Re-reads `store` from its file, runs `change` (which reads the stored value
// it changes from `store`, applies the change and sets the result) and writes
// the file through, under the lock. A store without a file only runs `change`.
// When the lock cannot be had within a few seconds (a folder that cannot be
// written, a hung instance holding it) the change is made without it, and
// said on standard output: the user's change is never dropped for the lock.
void changeStoredSettings(QSettings& store, const std::function<void()>& change);

} // namespace quorvane
