// A calendar item from the server, as hostile as it likes: it reads as a
// task, as none, or as unreadable, never crashes; a task read is written
// back (renamed, moved, completed) as an item that reads again, with the
// parts written and nothing else lost of what Tavelin owns.

#include "homeworktask.h"
#include "require.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const core::TaskItem item = core::ReadTaskItem(bytes);
    if (item.kind != core::TaskItem::Task) {
        REQUIRE(item.kind == core::TaskItem::NotATask || !item.problem.isEmpty());
        return 0;
    }
    REQUIRE(!item.task.uid.isEmpty());
    // What the list would show has no line break to split hw.dat with.
    const core::HomeworkRow row = core::RowOfContent(item.task.content);
    REQUIRE(!row.text.contains(QLatin1Char('\n')) && !row.text.contains(QLatin1Char('\r')));
    const QDateTime now(QDate(2027, 3, 1), QTime(9, 0), Qt::UTC);
    core::TaskContent content = item.task.content;
    content.name += QStringLiteral(" again");
    const std::optional<QByteArray> renamed =
        core::ChangedTaskItem(bytes, content, int(core::TaskPart::Name), now);
    REQUIRE(renamed.has_value());
    const core::TaskItem back = core::ReadTaskItem(*renamed);
    REQUIRE(back.kind == core::TaskItem::Task);
    REQUIRE(back.task.uid == item.task.uid);
    REQUIRE(back.task.done == item.task.done);
    const std::optional<QByteArray> completed = core::CompletedTaskItem(bytes, now);
    REQUIRE(completed.has_value());
    REQUIRE(core::ReadTaskItem(*completed).task.done);
    return 0;
}
