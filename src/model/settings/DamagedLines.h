#pragma once

// Finding the lines of a settings file that damage left unreadable, and what
// they still hold of the lists whose key they lost.

#include <QByteArrayView>
#include <vector>

namespace quorvane {

// The lines of a settings file that are damaged: a non-empty line that is
// neither a `key=value` line nor a group line (nor a comment), or a key name,
// group name or comment holding bytes no key of ours can hold (control
// characters, invalid UTF-8). QSettings reads such a file without a word,
// taking the damaged bytes for a key of their own and losing the key they
// replaced: bytes written over "FMAdminAPI.trustedHosts=" cost every pin.
// A key that is simply absent is no damage, nor is a key this build does
// not know.
std::vector<QByteArrayView> damagedLines(QByteArrayView bytes);

// Of the trusted servers and AI connections a damaged line held (whose key
// the damage took), how many are still whole on it: each entry is an object
// recognised by its members, wherever the damage left it.
void countListsOnDamagedLine(QByteArrayView line, int& trustedServers, int& aiConnections);

} // namespace quorvane
