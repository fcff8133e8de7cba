// One step of a rubber-band drag in the Editor: the snapshot goes back onto the screen and the
// shape is drawn for the pointer's new position. Drags repeat this once per shown frame.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "editing/tool_shapes.h"
#include "files/picture.h"
#include "screen/primitives.h"
#include "screen/vga.h"

namespace px {
namespace {

void RubberBandStep(benchmark::State& state, Tool tool) {
  Vga vga;
  for (std::size_t i = 0; i < vga.Memory().size(); ++i) {
    vga.Memory()[i] = static_cast<uint8_t>(i * 7 + i / 320);
  }
  Picture snapshot = MakePicture();
  GetImage(vga, 0, 0, kScreenWidth - 1, kScreenHeight - 1, snapshot);
  const PaintPoint anchor{160, 100};
  int32_t step = 0;
  for (auto _ : state) {
    // The pointer circles round the anchor, so every step draws a different shape.
    const PaintPoint to{60 + (step * 7) % 200, 10 + (step * 3) % 180};
    ++step;
    PutImage(vga, 0, 0, snapshot);
    DrawRubberShape(vga, tool, anchor, to, 10, 9);
    benchmark::DoNotOptimize(vga.Memory().data());
  }
}

BENCHMARK_CAPTURE(RubberBandStep, Line, Tool::kLine);
BENCHMARK_CAPTURE(RubberBandStep, Box, Tool::kBox);
BENCHMARK_CAPTURE(RubberBandStep, Bar, Tool::kBar);
BENCHMARK_CAPTURE(RubberBandStep, Circle, Tool::kCircle);
BENCHMARK_CAPTURE(RubberBandStep, Arc, Tool::kArc);

}  // namespace
}  // namespace px
