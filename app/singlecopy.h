#pragma once
// One running copy per data folder. Two copies on the same files would each
// write their own at close, and the one closed last would win: a note typed
// in the other would be gone. The first copy holds a lock in the data folder
// and listens for later starts; a later start hands over to it (the first
// window comes forward) and ends without touching any data file. Copies on
// different folders know nothing of each other.

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

class SingleCopy : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        First,      // this copy owns the folder (or no lock could be kept there)
        HandedOver, // another copy owns it and was asked to come forward
        Unreachable // another copy owns it but did not answer
    };

    // folder: the data folder, with its trailing separator.
    explicit SingleCopy(const QString& folder, QObject* parent = nullptr);

    Claim claim();

signals:
    // A later start on the same folder asked this copy to come forward.
    void anotherStart();

private:
    void listen();
    bool handOver();

    QString serverName;
    QLockFile lock;
    QLocalServer* server = nullptr;
};
