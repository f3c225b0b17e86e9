// The option operations of the public interface, on a Document's store.
#include "config/config_file.h"
#include "document/document.h"

namespace quarv {

bool setOptionByName(Document* doc, const char* name, const char* value) {
  return doc && setOptionByName(&doc->config, name, value);
}

int setCharEncoding(Document* doc, const char* name) {
  return doc ? setCharEncoding(&doc->config, name) : kStatusInvalid;
}

void setUnknownOptionHandler(Document* doc, UnknownOptionHandler handler) {
  if (doc) doc->config.unknownOptionHandler = handler;
}

// Files are read raw: their bytes reach the option values unchanged, as on
// the command line, instead of being taken for one single-byte encoding.
int loadConfig(Document* doc, const char* path) {
  return loadConfigFile(optionsOf(doc), path, "raw");
}

}  // namespace quarv
