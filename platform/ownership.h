#pragma once
// What belongs to the user running the program. A data folder on a shared or
// removable disk may be writable by other users of the computer, and what
// they put there (a link, a file, a lock) must not steer the program; nor
// may another user's program stand in for a running copy of this one.

#include "servicetypes.h"

#include <QString>
#include <QStringList>

namespace platform
{

// Who owns what stands at path: the link itself, and the file it leads to.
// Root counts as nobody else for a link, as the kernel's own rule for links
// in shared folders has it. Where the system keeps no owners (Windows, or a
// FAT stick where everything is the user's), nothing is anybody else's.
PathOwners OwnersOf(const QString& path);

// Whether the program at the other end of a connected local socket runs as
// this user. Where the system cannot tell, the socket's own access rights
// (the user's alone) are what keep others out.
bool PeerIsThisUser(qintptr socketDescriptor);

// The names a running copy on the data folder listens by, for local sockets
// only this user can reach, most wanted first: in the session's runtime
// folder, and in a folder of the program's own under /tmp, the same for
// every start of the user's whatever its environment says (its
// XDG_RUNTIME_DIR or TMPDIR). A place someone else owns, one open to others
// and one whose path is too long for a socket is left out. The name is the
// same for every path that reaches the folder (through a bind mount, a link,
// a name in bytes that are not UTF-8): it is made from the folder's device
// and inode. Empty when no place can be had safely.
QStringList PrivateServerNames(const QString& folder);
// The first of them, or empty.
QString PrivateServerName(const QString& folder);

} // namespace platform
