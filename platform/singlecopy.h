#pragma once
// One running copy per data folder. Two copies on the same files would each
// write their own at close, and the one closed last would win: a note typed
// in the other would be gone. The first copy holds a lock in the data folder
// and listens for later starts; a later start hands over to it (the first
// window comes forward) and ends without touching any data file. Copies on
// different folders know nothing of each other.
//
// The lock is held while its file is locked (flock on POSIX): by a running
// copy, and by nothing a copy left behind. What the file says (which
// computer and process) only tells who holds it. A lock nobody holds (left
// by a power cut or a crash, whatever process it names) never keeps the
// user out, nor does one another user made in a folder others can write to;
// one naming another computer is for the user to judge, since a shared or
// removable folder may really be in use there. Where no lock can be had in
// the folder (a read-only folder, a full disk where not even an empty file
// can be made), a lock of the same kind in the private folders of the
// socket keeps a second copy on this computer out.

#include "servicetypes.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QDeadlineTimer;
class QLocalServer;

namespace platform
{

class LockFile;

class SingleCopy : public QObject
{
    Q_OBJECT

public:
    using Claim = FolderClaim::Outcome;

    // folder: the data folder, with its trailing separator. serverNames: the
    // local sockets to listen by and ask at (see PrivateServerNames), none
    // where none can be had safely. patienceMsecs: how long a start waits
    // for a live copy that neither answers nor lets go of the folder, as one
    // closing while it saves a large data set.
    SingleCopy(const QString& folder, const QStringList& serverNames, int patienceMsecs = 15000,
               QObject* parent = nullptr);
    // With one socket name, or none when it is empty.
    SingleCopy(const QString& folder, const QString& serverName, int patienceMsecs = 15000,
               QObject* parent = nullptr);
    ~SingleCopy() override;

    Claim claim();
    // The computer the lock names, after HeldElsewhere.
    QString lockHost() const { return host; }
    // Takes the folder although its lock names another computer, as the
    // user decided; a copy of this computer's that got there first is
    // handed over to instead.
    Claim takeOver();

    // For a run without a window (the command line's sync): takes the
    // folder where nobody holds it, without listening for later starts;
    // never asks a copy to come forward nor waits for one. False where
    // another copy, here or on another computer, holds it.
    bool claimQuietly();

    // From now on later starts are not answered but wait for this run to
    // end: a run that is saving its last must not be handed over to.
    void stopAnswering();

signals:
    // A later start on the same folder asked this copy to come forward.
    void anotherStart();

private:
    enum class Answer { Came, None };

    Claim claimFolder(bool takingOver);
    Answer askForward();
    Claim own();
    Claim ownWithoutLock(const QDeadlineTimer& deadline);
    void listen();

    QStringList serverNames;
    int patience;
    std::unique_ptr<LockFile> lock;
    // Kept where the folder's own lock cannot be had: the same lock in the
    // private folders of the sockets, so that two starts on a read-only
    // folder still find one another.
    std::vector<std::unique_ptr<LockFile>> localLocks;
    std::vector<QLocalServer*> servers;
    QString host;
};

} // namespace platform
