// Finding the charset a document declares in its first bytes: an XML
// declaration at the very start, or (for HTML) the first meta element that
// names one. The bytes are only looked at; the caller decides what to do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quarv {

// How many leading bytes of a document are searched for a meta charset.
inline constexpr std::size_t kCharsetPrefixSize = 1024;

struct DeclaredCharset {
  enum class Form { None, XmlDeclaration, MetaCharset, MetaHttpEquiv };
  Form form = Form::None;
  std::string name;  // as the document writes it
};

// The encoding named by an XML declaration that starts the bytes.
DeclaredCharset findXmlDeclarationCharset(std::string_view bytes);
// The charset of the first meta element in the bytes that names one, either
// as `charset` or as the charset parameter of a Content-Type `http-equiv`;
// comments are passed over.
DeclaredCharset findMetaCharset(std::string_view bytes);
// The charset parameter of a Content-Type value ("text/html; charset=utf-8"),
// or an empty view.
std::string_view charsetParameter(std::string_view content);

}  // namespace quarv
