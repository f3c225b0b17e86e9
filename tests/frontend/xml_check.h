// A small well-formedness check for the XML that the documentation outputs
// write: one root element, matching end tags, quoted attributes, and only
// the predefined or numeric character references.
#pragma once

#include <string>
#include <string_view>

namespace quarv::test {

// Empty when the text is well formed, else what is wrong and where.
std::string xmlProblem(std::string_view text);

}  // namespace quarv::test
