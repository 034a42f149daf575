#pragma once
// One timer on the wall clock, behind SystemServices: it fires when the
// clock reads the moment it was armed for, also when a suspend spans that
// moment, and reports a clock that was set (or a zone that changed) instead
// of firing at a moment that no longer means what it meant.

#include <QObject>
#include <QString>

#include <memory>

namespace platform
{

class WallClockTimer : public QObject
{
    Q_OBJECT

public:
    // zoneFile: the link naming the local time zone.
    explicit WallClockTimer(QObject* parent = nullptr,
                            const QString& zoneFile = QStringLiteral("/etc/localtime"));
    ~WallClockTimer() override;

    void arm(qint64 msecsSinceEpoch);
    void disarm();

signals:
    void due();
    void clockChanged();

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace platform
