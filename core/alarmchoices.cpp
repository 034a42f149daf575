/*
 * Turns the alarm choices into text and back. Both directions share the five name constants, and
 * the helpers pair up, one printing a value and one parsing it. The reader splits each line at its
 * equals sign, refuses a repeated name, then parses the value by the kind its name calls for. It
 * gives up at the first fault, so choices filled in halfway never reach the caller.
 */
#include "alarmchoices.h"

#include <QSet>

namespace core
{

namespace
{
const QString Days1 = QStringLiteral("days1");
const QString Days2 = QStringLiteral("days2");
const QString KeepArmed = QStringLiteral("keep-armed");
const QString Armed1 = QStringLiteral("armed1");
const QString Armed2 = QStringLiteral("armed2");

QString DaysText(WeekDays days)
{
    // Monday is written first, so days 0x1f, bits 0 to 4, gives "1111100".
    QString text;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        text += (days & DayBit(day)) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

std::optional<WeekDays> DaysFrom(const QString& text)
{
    // This also keeps text[day - 1] in range below, where day runs from 1 to 7.
    if (text.size() != 7)
        return std::nullopt;
    WeekDays days = 0;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const QChar c = text[day - 1];
        if (c == QLatin1Char('1'))
            days |= DayBit(day);
        else if (c != QLatin1Char('0'))
            return std::nullopt;
    }
    return days;
}

std::optional<bool> FlagFrom(const QString& text)
{
    if (text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

QString FlagText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

QString AlarmChoicesText(const AlarmChoices& choices)
{
    const bool kept = choices.keepArmed;
    return QStringList{Days1 + '=' + DaysText(choices.days[0]),
                       Days2 + '=' + DaysText(choices.days[1]), KeepArmed + '=' + FlagText(kept),
                       Armed1 + '=' + FlagText(kept && choices.armed[0]),
                       Armed2 + '=' + FlagText(kept && choices.armed[1])}
        .join(QLatin1Char('\n'));
}

std::optional<AlarmChoices> AlarmChoicesFromLines(const QStringList& lines)
{
    AlarmChoices choices;
    QSet<QString> seen;
    for (const QString& line : lines) {
        // The file ends without a line end; an editor may have added one.
        if (line.isEmpty())
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            return std::nullopt;
        const QString name = line.left(equals);
        const QString value = line.mid(equals + 1);
        if (seen.contains(name))
            return std::nullopt;
        seen.insert(name);
        if (name == Days1 || name == Days2) {
            const std::optional<WeekDays> days = DaysFrom(value);
            if (!days)
                return std::nullopt;
            choices.days[name == Days1 ? 0 : 1] = *days;
            continue;
        }
        const std::optional<bool> flag = FlagFrom(value);
        if (!flag)
            return std::nullopt;
        if (name == KeepArmed)
            choices.keepArmed = *flag;
        else if (name == Armed1)
            choices.armed[0] = *flag;
        else if (name == Armed2)
            choices.armed[1] = *flag;
        else
            return std::nullopt;
    }
    // Unknown and repeated names have already returned, so five names seen means that each
    // expected one was there, in whatever order.
    if (seen.size() != 5)
        return std::nullopt;
    // An edited file may pair keep-armed=0 with armed1=1. Lines can come in any order, so this has
    // to wait until all are read.
    if (!choices.keepArmed)
        choices.armed = {false, false};
    return choices;
}

} // namespace core
