// The library's in-memory round trip (parseBuffer, cleanAndRepair,
// saveString) over pages of growing size: the bytes per second should stay
// level as pages grow, and on small pages show what the large-stack thread
// of each operation costs. Also the same with a message callback that sees
// every message. The work runs on other threads, so the times are wall-clock
// times; MB/s count input bytes.
#include <benchmark/benchmark.h>

#include <string>

#include "quarv/quarv.h"

namespace quarv {
namespace {

std::string page(int paragraphs) {
  std::string text = "<title>t</title>";
  for (int i = 0; i < paragraphs; ++i)
    text += "<p>paragraph " + std::to_string(i) + " <b>bold <i>both</b> & more<br>\n";
  return text;
}

void ignore(Document*, const Message&, void* user) {
  ++*static_cast<long*>(user);
}

void roundTrip(benchmark::State& state, bool withCallback) {
  const std::string input = page(int(state.range(0)));
  Document* doc = createDocument();
  (void)setOptionByName(doc, "show-errors", "0");
  (void)setOptionByName(doc, "quiet", "yes");
  long messages = 0;
  if (withCallback) setMessageCallback(doc, ignore, &messages);
  std::string output;
  for (auto _ : state) {
    (void)parseBuffer(doc, input.data(), input.size());
    (void)cleanAndRepair(doc);
    (void)saveString(doc, &output);
    benchmark::DoNotOptimize(output.data());
  }
  releaseDocument(doc);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input.size()));
}

void BM_RoundTrip(benchmark::State& state) {
  roundTrip(state, false);
}
void BM_RoundTripWithCallback(benchmark::State& state) {
  roundTrip(state, true);
}

BENCHMARK(BM_RoundTrip)
    ->RangeMultiplier(16)
    ->Range(1, 65536)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundTripWithCallback)
    ->Arg(16)
    ->Arg(4096)
    ->Arg(65536)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quarv
