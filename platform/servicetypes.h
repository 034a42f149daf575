#pragma once
// The values that cross the platform's seam (services.h): what the window
// asks of the system and what it is told back, plain data that tests build
// and compare without any service behind them.

#include <QList>
#include <QString>

#include <utility>

namespace platform
{

struct SoundStatus {
    bool playing = false;     // a loop has been asked for and not stopped
    bool starting = false;    // the file is still being decoded; nothing sounds yet
    bool builtinTone = false; // the chosen file could not be played
    bool audible = false;     // an audio output accepted the stream
};

// Whose a file is, where that decides whether the program may trust it. A
// data folder on a shared disk may be writable by other users.
struct PathOwners {
    bool linkByOther = false; // a link another user made (root's are trusted)
    bool fileByOther = false; // the file it leads to is not the user's own
};

// How a start stands with its data folder, which one running copy owns.
struct FolderClaim {
    enum class Outcome {
        Ours,          // this run owns the folder
        HandedOver,    // the copy running on it came forward; this start ends
        NoAnswer,      // a copy on this computer holds it but never answered
        HeldElsewhere, // the lock names another computer: otherComputer
        Unguarded,     // this run goes on, but nothing keeps a second copy out
    };
    Outcome outcome = Outcome::Ours;
    QString otherComputer;
};

// What the desktop's secret store answered.
struct SecretAnswer {
    enum Status {
        Done,     // read (secret holds it), written or forgotten
        NotFound, // nothing kept under the key
        NoStore,  // no store, or it refused: detail says why
    };
    Status status = NoStore;
    QString secret;
    QString detail;
};

// The user's own folders, where a file dialog opens when the program knows
// no better place.
enum class StandardFolder { Home, Pictures, Music };

// How the icon in the notification area stands: as usual, or asking for
// the user (an alarm rings), which a tray of status items marks.
enum class TrayStatus { Active, NeedsAttention };

// A desktop notification: a line, a text under it and the buttons it offers.
struct Notification {
    QString summary;
    QString body;
    // Stays until dealt with, before anything else the desktop shows.
    bool urgent = false;
    // (key, label) of each button; the key "default" is a click on the
    // notification itself.
    QList<std::pair<QString, QString>> actions;
};

} // namespace platform
