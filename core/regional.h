#pragma once
// Times and dates as text in the user's regional formats. Alarm times are
// compared, saved and shown as TimeText, so the pickers use the same format.

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace core
{

// The user's long time format without any time-zone field (Qt's own long
// format cannot parse its output back because of that field).
QString LongTimeFormat();
// The user's short date format with the year widened to four digits, since a
// two-digit year reads back a century early.
QString ShortDateFormat();

QString TimeText(const QTime& time);
QString DateText(const QDate& date);
// Reads a TimeText back; nothing when the text is not a time in that format.
std::optional<QTime> ParseTimeText(const QString& text);
// Reads a DateText back; nothing when the text is not a date in that format.
std::optional<QDate> ParseDateText(const QString& text);

// Removes every unquoted run of the given pattern letter from a Qt date/time
// format together with the spaces that separated it. Exposed for tests.
QString StripFormatField(const QString& format, QChar letter);
// Widens an unquoted two-letter "yy" year to "yyyy". Exposed for tests.
QString WidenYear(const QString& format);
// Whether a Qt date/time format has an unquoted field of the letter.
bool FormatHasField(const QString& format, QChar letter);

} // namespace core
