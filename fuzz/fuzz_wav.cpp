// The alarm sound: any file either decodes to a sound ready to loop or gives
// nothing, so the built-in tone rings.

#include "require.h"
#include "wavfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace
{
QString Path()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("alarm.wav"));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(Path());
        REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        REQUIRE(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    if (const auto pcm = core::ReadWav(Path())) {
        REQUIRE(pcm->channels == 1 || pcm->channels == 2);
        REQUIRE(pcm->sampleRate > 0);
        REQUIRE(!pcm->samples.isEmpty());
        REQUIRE(pcm->samples.size() % (pcm->channels * 2) == 0);
    }
    return 0;
}
