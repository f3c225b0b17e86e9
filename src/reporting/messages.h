// The texts of the catalogue and the node descriptions quoted in them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/reporter.h"
#include "quarv/quarv.h"

namespace quarv {

struct Node;

// The text of a code, first entry wins; null for a code without one.
const char* messageFormat(int code);
inline const char* messageFormat(MessageCode code) {
  return messageFormat(int(code));
}

// Short description of a node for use inside messages ("<td>", "plain
// text"...), cut to bufferSize - 1 bytes as a buffer of that size would.
std::string describeNode(const Node* node, std::size_t bufferSize);

}  // namespace quarv
