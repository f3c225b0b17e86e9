// Fuzz target: configuration files. The bytes up to the first NUL are read
// as a configuration file; the settings then apply to two runs of the
// pipeline over the bytes after it (or a small page when there are none), so
// that declared tags and the restoring of options after a save are covered.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/large_stack.h"
#include "document/memory_io.h"
#include "fuzz_support.h"

namespace {

const char kPage[] =
    "<html><head><title>t</title></head><body><p class=a class=b style='x:1'>"
    "<foo>x</foo><bar>y</bar><pre>z</pre><table><tr><td>1</td></tr></table>"
    "</body></html>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
  const std::size_t configSize = nul ? std::size_t(nul - data) : size;
  const uint8_t* page = reinterpret_cast<const uint8_t*>(kPage);
  std::size_t pageSize = sizeof kPage - 1;
  if (nul && configSize + 1 < size) {
    page = nul + 1;
    pageSize = size - configSize - 1;
  }
  quarv::runWithLargeStack([&] {
    quarv::Document* doc = quarv::createDocument();
    quarv::setReportFilter(doc, quarv::fuzz::dropReport);
    (void)quarv::loadConfigBytes(doc, data, configSize);  // bad settings are part of the input
    std::string output;
    for (int i = 0; i < 2; ++i) quarv::fuzz::runPipeline(doc, page, pageSize, &output);
    quarv::releaseDocument(doc);
    return 0;
  });
  return 0;
}
