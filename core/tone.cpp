/*
 * Renders each alarm tone as 16-bit mono samples from a short list of beeps and pauses, which the
 * two public functions hand to Render.
 */
#include "tone.h"

#include <algorithm>
#include <cmath>

namespace core
{

namespace
{
struct Beep {
    double hertz; // 0 for a pause
    int millis;
};

std::vector<std::int16_t> Render(int sampleRate, std::initializer_list<Beep> beeps)
{
    constexpr double Pi = 3.14159265358979323846;
    constexpr double Amplitude = 0.6 * 32767;
    // Short ramps at both ends of a beep avoid the clicks of a hard edge.
    const int ramp = sampleRate / 200;
    std::vector<std::int16_t> pcm;
    for (const Beep& beep : beeps) {
        // At 48000 samples a second, a 200 ms beep is 9600 samples.
        const int count = sampleRate * beep.millis / 1000;
        for (int i = 0; i < count; ++i) {
            if (beep.hertz <= 0) {
                pcm.push_back(0);
                continue;
            }
            // The gain is the smallest of three values, so it rises, stays at 1 and falls. At 8000
            // Hz the ramp is 40 samples: sample 0 is silent, sample 10 has a quarter of the
            // amplitude, and the last is silent again.
            const double edge = std::min({1.0, double(i) / ramp, double(count - 1 - i) / ramp});
            const double wave = std::sin(2 * Pi * beep.hertz * i / sampleRate);
            pcm.push_back(std::int16_t(std::lround(Amplitude * edge * wave)));
        }
    }
    return pcm;
}
} // namespace

std::vector<std::int16_t> DefaultAlarmTone(int sampleRate)
{
    return Render(sampleRate, {{988, 200}, {0, 50}, {784, 200}, {0, 50}, {988, 200}, {0, 300}});
}

std::vector<std::int16_t> BuiltinAlarmTone(int sampleRate)
{
    return Render(
        sampleRate,
        {{1000, 100}, {0, 50}, {1000, 100}, {0, 50}, {1000, 100}, {0, 50}, {1000, 100}, {0, 450}});
}

} // namespace core
