// Helpers shared by the pipeline stages, and the stages themselves. The
// public operations run these on the large-stack runner; inside a stage,
// call the stage functions.
#pragma once

#include <cstdio>

#include "accessibility/accessibility_context.h"

namespace quarv {

struct Document;
struct InputStream;
struct OutputStream;

// The accessibility checker over the document's tree and state.
AccessChecker accessCheckerFor(Document* doc);

// Ends the process when the tree's links no longer agree.
void failOnBrokenTree(const Document* doc);
// The same when the links were checked already: intact is what was found.
void failOnBrokenTree(const Document* doc, bool intact);

[[nodiscard]] int parseFileStage(Document* doc, const char* path);
[[nodiscard]] int parseStdinStage(Document* doc);
[[nodiscard]] int parseStreamStage(Document* doc, InputStream* in);
[[nodiscard]] int parseBufferStage(Document* doc, const void* bytes, std::size_t length);
[[nodiscard]] int cleanStage(Document* doc);
[[nodiscard]] int diagnosticsStage(Document* doc);
[[nodiscard]] int saveFileStage(Document* doc, const char* path);
[[nodiscard]] int saveStdoutStage(Document* doc);
[[nodiscard]] int saveStreamStage(Document* doc, OutputStream* out);
// Saves through a C stream made for the occasion over the sink.
[[nodiscard]] int saveSinkStage(Document* doc,
                                void (*sink)(void* user, const char* bytes, std::size_t length),
                                void* user);

}  // namespace quarv
