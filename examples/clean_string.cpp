// Cleans a string in memory and prints the messages collected on the way.
//
//   cmake -S examples -B build-example -DCMAKE_PREFIX_PATH=/where/quarv/is
//   cmake --build build-example && ./build-example/clean_string
#include <quarv/quarv.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Collected {
  int code;
  unsigned line;
  unsigned column;
  std::string text;
};

void collect(quarv::Document*, const quarv::Message& message, void* user) {
  // Summaries and advice are for people; keep the counted messages.
  if (!message.counted) return;
  static_cast<std::vector<Collected>*>(user)->push_back(
      {message.code, message.line, message.column, message.text});
}

}  // namespace

int main() {
  const std::string page = "<title>Example</title><p>Hello <b>world</p>";

  quarv::Document* doc = quarv::createDocument();
  std::vector<Collected> messages;
  quarv::setMessageCallback(doc, collect, &messages);
  // Show nothing on standard error: the callback still sees every message.
  if (!quarv::setOptionByName(doc, "show-errors", "0") ||
      !quarv::setOptionByName(doc, "quiet", "yes") ||
      !quarv::setOptionByName(doc, "indent", "auto")) {
    quarv::releaseDocument(doc);
    return 1;
  }

  std::string cleaned;
  int status = quarv::parseBuffer(doc, page.data(), page.size());
  if (status >= 0) status = quarv::cleanAndRepair(doc);
  if (status >= 0) status = quarv::runDiagnostics(doc);
  // A failed save leaves nothing worth showing.
  if (status >= 0 && status <= 1 && quarv::saveString(doc, &cleaned) < 0) cleaned.clear();
  quarv::releaseDocument(doc);

  std::printf("quarv %s, status %d\n%s", quarv::version(), status, cleaned.c_str());
  for (const Collected& message : messages)
    std::printf("%u:%u [%d] %s\n", message.line, message.column, message.code,
                message.text.c_str());
  return status < 0 ? 1 : 0;
}
