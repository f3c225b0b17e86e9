// Helpers shared by the pipeline stages.
#pragma once

namespace quarv {

struct Document;

// Ends the process when the tree's links no longer agree.
void failOnBrokenTree(const Document* doc);

}  // namespace quarv
