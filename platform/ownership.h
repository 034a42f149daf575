#pragma once
// What belongs to the user running the program. A data folder on a shared or
// removable disk may be writable by other users of the computer, and what
// they put there (a link, a file, a lock) must not steer the program; nor
// may another user's program stand in for a running copy of this one.

#include "servicetypes.h"

#include <QString>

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

// The name a running copy on the data folder listens by, for local sockets
// only this user can reach: in the session's runtime folder, else in a
// folder of the program's own under /tmp (the same for every start, whatever
// TMPDIR says), named from the bytes of the folder's real path, so that two
// folders whose names differ only in bytes that are not UTF-8 are told
// apart. Empty when no such place can be had safely: someone else owns it, or
// it is open to others.
QString PrivateServerName(const QString& folder);

} // namespace platform
