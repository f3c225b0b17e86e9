// Whether markup kept as it was read would also read as XML.
#pragma once

#include <string_view>

namespace quarv {

// True when the UTF-8 text is a well-formed XML fragment without a DTD:
// balanced elements, quoted attribute values, closed comments, sections and
// instructions, and only the predefined or numeric references. Names with a
// namespace prefix count as not well-formed, their prefix being unknown here.
bool isWellFormedXmlFragment(std::string_view text);

}  // namespace quarv
