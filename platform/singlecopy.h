#pragma once
// One running copy per data folder. Two copies on the same files would each
// write their own at close, and the one closed last would win: a note typed
// in the other would be gone. The first copy holds a lock in the data folder
// and listens for later starts; a later start hands over to it (the first
// window comes forward) and ends without touching any data file. Copies on
// different folders know nothing of each other.
//
// The lock says which computer and process hold the folder. A lock nobody
// can be shown to hold (left empty by a power cut, made by another user in a
// folder others can write to, its process gone) never keeps the user out;
// one naming another computer is for the user to judge, since a shared or
// removable folder may really be in use there. Where no lock can be written
// at all (a full disk, a read-only folder), the listening socket alone keeps
// a second copy on this computer out.

#include "services.h"

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QDeadlineTimer;
class QLocalServer;

namespace platform
{

class SingleCopy : public QObject
{
    Q_OBJECT

public:
    using Claim = FolderClaim::Outcome;

    // folder: the data folder, with its trailing separator. serverName: the
    // local socket to listen by and ask at (see PrivateServerName), empty
    // where none can be had safely. patienceMsecs: how long a start waits
    // for a live copy that neither answers nor lets go of the folder, as one
    // closing while it saves a large data set.
    SingleCopy(const QString& folder, const QString& serverName, int patienceMsecs = 15000,
               QObject* parent = nullptr);
    ~SingleCopy() override;

    Claim claim();
    // The computer the lock names, after HeldElsewhere.
    QString lockHost() const { return host; }
    // Takes the folder although its lock names another computer, as the
    // user decided.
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
    enum class LockState { Ours, Live, Foreign, Garbled, NotUsers, Unwritable };

    LockState tryLock();
    Answer askForward();
    Claim own();
    Claim ownWithoutLock(const QDeadlineTimer& deadline);
    void listen();
    bool removeLock();

    QString lockPath;
    QString serverName;
    int patience;
    QLockFile lock;
    // Kept where the folder's own lock cannot be written: the same lock in
    // the private folder of the socket, so that two starts on a full disk
    // still find one another.
    std::unique_ptr<QLockFile> localLock;
    QLocalServer* server = nullptr;
    QString host;
};

} // namespace platform
