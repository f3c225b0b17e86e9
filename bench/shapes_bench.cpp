// The whole pipeline, in memory, on input shapes whose cost once grew with
// the square of their size; each runs at n, 10n and 100n, and the time per
// byte must stay flat. Reports are made but not written. The work runs on
// the large-stack thread, so the times are wall-clock times.
#include <benchmark/benchmark.h>

#include <string>

#include "base/large_stack.h"
#include "quarv/quarv.h"

namespace quarv {
namespace {

bool dropReport(Document*, MessageLevel, uint32_t, uint32_t, const char*) {
  return false;
}

std::string repeat(std::string_view piece, std::size_t count) {
  std::string out;
  out.reserve(piece.size() * count);
  for (std::size_t i = 0; i < count; ++i) out += piece;
  return out;
}

struct Option {
  const char* name;
  const char* value;
};

void runPipeline(benchmark::State& state, const std::string& input,
                 std::initializer_list<Option> options) {
  std::size_t outputBytes = 0;
  for (auto _ : state) {
    runWithLargeStack([&] {
      Document* doc = createDocument();
      setReportFilter(doc, dropReport);
      for (const Option& option : options) (void)setOptionByName(doc, option.name, option.value);
      std::string output;
      int status = parseBuffer(doc, input.data(), input.size());
      if (status >= 0) status = cleanAndRepair(doc);
      if (status >= 0) status = runDiagnostics(doc);
      if (status >= 0) (void)saveString(doc, &output);
      outputBytes = output.size();
      releaseDocument(doc);
      return 0;
    });
  }
  state.SetBytesProcessed(int64_t(state.iterations() * input.size()));
  state.counters["output_bytes"] = double(outputBytes);
}

std::size_t size(const benchmark::State& state) {
  return std::size_t(state.range(0));
}

void BM_RepeatedStyle(benchmark::State& state) {
  runPipeline(state, "<p" + repeat(" style=\"a:1\"", size(state)) + ">x</p>", {});
}

void BM_RepeatedClassJoined(benchmark::State& state) {
  runPipeline(state, "<p" + repeat(" class=\"c\"", size(state)) + ">x</p>",
              {{"join-classes", "yes"}});
}

// Depth n/10, ten unmatched end tags per level.
void BM_UnmatchedEndTags(benchmark::State& state) {
  runPipeline(state, repeat("<div>", size(state) / 10) + repeat("</span>", size(state)) + "x", {});
}

// Depth n/10, ten stray frames per level.
void BM_StrayFrames(benchmark::State& state) {
  runPipeline(state, repeat("<div>", size(state) / 10) + repeat("<frame>", size(state)) + "x", {});
}

void BM_InlineClosedByBlockEnd(benchmark::State& state) {
  runPipeline(state, "<div>" + repeat("<em>", size(state)) + "x</div>", {});
}

void BM_IndentedNesting(benchmark::State& state) {
  runPipeline(state, repeat("<div>", size(state)) + "x", {{"indent", "auto"}});
}

BENCHMARK(BM_RepeatedStyle)
    ->Arg(800)
    ->Arg(8000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RepeatedClassJoined)
    ->Arg(800)
    ->Arg(8000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_UnmatchedEndTags)
    ->Arg(4000)
    ->Arg(40000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_StrayFrames)
    ->Arg(4000)
    ->Arg(40000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_InlineClosedByBlockEnd)
    ->Arg(800)
    ->Arg(8000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_IndentedNesting)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quarv
