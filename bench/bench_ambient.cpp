// The ambient noise synthesis per second of audio: it runs on the audio thread and should cost
// well under 1 % of one core.
#include "app/focus/AmbientRender.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace kavori;

static void BM_AmbientSecond(benchmark::State& state)
{
    const auto kind = AmbientSoundKind(state.range(0));
    constexpr int rate = 48000;
    constexpr int chunk = 512; // a typical device period
    std::vector<float> left(chunk), right(chunk);
    float* buffers[2] = { left.data(), right.data() };
    AmbientRenderState render = makeAmbientRenderState(kind, rate);
    for (auto _ : state) {
        for (int done = 0; done < rate; done += chunk)
            renderAmbient(render, buffers, 2, chunk);
        benchmark::DoNotOptimize(left.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(ambientKind::rawValue(kind).toStdString() + ", one second of stereo audio at 48 kHz");
}
BENCHMARK(BM_AmbientSecond)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
