#pragma once
// Times and dates as text in the user's regional formats. Alarm times are
// compared, saved and shown as TimeText, so the pickers use the same format.
// Each function takes the locale to use, the user's by default.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

namespace core
{

// The locale's long time format without its time-zone field, which Qt cannot
// parse back: the field goes with the brackets around it and the separator
// before it ("H:mm:ss (t)" gives "H:mm:ss"). A day period Qt does not know
// ("B") is shown as Qt's AM/PM marker, so a 12-hour time reads back.
QString LongTimeFormat(const QLocale& locale = QLocale::system());
// The user's short date format with the year widened to four digits, since a
// two-digit year reads back a century early.
QString ShortDateFormat(const QLocale& locale = QLocale::system());

QString TimeText(const QTime& time, const QLocale& locale = QLocale::system());
QString DateText(const QDate& date, const QLocale& locale = QLocale::system());
// Reads a TimeText back; nothing when the text is not a time in that format.
// A text written by earlier versions, with the zone field's empty brackets
// left in ("7:30:00 ()"), reads as the time it shows.
std::optional<QTime> ParseTimeText(const QString& text, const QLocale& locale = QLocale::system());
// Reads a DateText back; nothing when the text is not a date in that format.
std::optional<QDate> ParseDateText(const QString& text, const QLocale& locale = QLocale::system());

// Removes every unquoted run of the given pattern letter from a Qt date/time
// format, with the brackets around it and the spaces and comma that
// separated it. Exposed for tests.
QString StripFormatField(const QString& format, QChar letter);
// Widens an unquoted two-letter "yy" year to "yyyy". Exposed for tests.
QString WidenYear(const QString& format);
// Whether a Qt date/time format has an unquoted field of the letter.
bool FormatHasField(const QString& format, QChar letter);

} // namespace core
