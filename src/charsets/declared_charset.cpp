/*
 * Finds the charset name declared in the bytes given, either in an XML declaration or in a meta
 * tag. Both finders read attributes with TagScanner and pass the value, for http-equiv by way of
 * charsetParameter, to nameAt, which checks the form of a name but not whether the charset is
 * known. The steps between work on views into the caller's bytes, and only the name in the result
 * is copied. A declaration cut off by the end of the bytes counts as none.
 */
#include "charsets/declared_charset.h"

#include <optional>

#include "base/string_helpers.h"

namespace quarv {
namespace {

// Longer names are not charset names; a page's stray text stays out of
// messages that quote the declared name.
constexpr std::size_t kNameLimit = 40;

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == ':' || c == '+';
}

std::string_view trimSpaces(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

// A charset name: the run of name characters at the start, when it is one.
std::string_view nameAt(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && isNameChar(text[end])) ++end;
  // Overlong runs are refused, not cut: 40 characters pass, 41 give an empty view.
  if (end == 0 || end > kNameLimit) return {};
  return text.substr(0, end);
}

// A cursor over the bytes of one tag.
class TagScanner {
 public:
  TagScanner(std::string_view bytes, std::size_t at) : bytes_(bytes), at_(at) {}

  struct Attribute {
    std::string_view name;
    std::string_view value;
  };

  // The next attribute, or nothing at the tag's end (or the bytes' end, in
  // which case complete() is false).
  std::optional<Attribute> next() {
    while (at_ < bytes_.size() && (isSpace(bytes_[at_]) || bytes_[at_] == '/')) ++at_;
    if (at_ >= bytes_.size()) return std::nullopt;
    if (bytes_[at_] == '>') {
      // The position stays on the '>', so a further call ends here again.
      complete_ = true;
      return std::nullopt;
    }
    const std::size_t nameStart = at_;
    while (at_ < bytes_.size() && !isSpace(bytes_[at_]) && bytes_[at_] != '=' &&
           bytes_[at_] != '>' && (bytes_[at_] != '/' || at_ == nameStart))
      ++at_;
    Attribute attribute{bytes_.substr(nameStart, at_ - nameStart), {}};
    skipSpaces();
    if (at_ >= bytes_.size() || bytes_[at_] != '=') return attribute;
    ++at_;
    skipSpaces();
    if (at_ >= bytes_.size()) return std::nullopt;
    const char quote = bytes_[at_];
    if (quote == '"' || quote == '\'') {
      const std::size_t close = bytes_.find(quote, at_ + 1);
      if (close == std::string_view::npos) {
        // An unclosed quote takes in all the remaining bytes, so the scan ends with the tag
        // incomplete.
        at_ = bytes_.size();
        return std::nullopt;
      }
      attribute.value = bytes_.substr(at_ + 1, close - at_ - 1);
      at_ = close + 1;
    } else {
      // A slash belongs to an unquoted value: charset=utf-8/ gives "utf-8/", from which nameAt
      // later takes "utf-8".
      const std::size_t start = at_;
      while (at_ < bytes_.size() && !isSpace(bytes_[at_]) && bytes_[at_] != '>') ++at_;
      attribute.value = bytes_.substr(start, at_ - start);
    }
    return attribute;
  }

  bool complete() const { return complete_; }
  std::size_t position() const { return at_; }

 private:
  void skipSpaces() {
    while (at_ < bytes_.size() && isSpace(bytes_[at_])) ++at_;
  }

  std::string_view bytes_;
  std::size_t at_;
  bool complete_ = false;
};

// What one meta tag declares, reading its attributes from `at` (just past
// "<meta"); `end` is set past the tag.
DeclaredCharset metaTagCharset(std::string_view bytes, std::size_t at, std::size_t* end) {
  TagScanner scanner(bytes, at);
  std::string_view charset, httpEquiv, content;
  bool sawCharset = false, sawHttpEquiv = false, sawContent = false;
  while (const auto attribute = scanner.next()) {
    // The first of repeated attributes counts, as a browser reads them.
    if (!sawCharset && equalsNoCase(attribute->name, "charset")) {
      sawCharset = true;
      charset = attribute->value;
    } else if (!sawHttpEquiv && equalsNoCase(attribute->name, "http-equiv")) {
      sawHttpEquiv = true;
      httpEquiv = attribute->value;
    } else if (!sawContent && equalsNoCase(attribute->name, "content")) {
      sawContent = true;
      content = attribute->value;
    }
  }
  *end = scanner.position();
  DeclaredCharset found;
  // A cut tag may hold a cut value: bytes ending in charset=iso-8859-1 could be the start of
  // iso-8859-15.
  if (!scanner.complete()) return found;
  // A usable charset attribute wins. Without one, content counts only beside an http-equiv of
  // content-type.
  if (const std::string_view name = nameAt(trimSpaces(charset)); !name.empty()) {
    found.form = DeclaredCharset::Form::MetaCharset;
    found.name = std::string(name);
  } else if (equalsNoCase(trimSpaces(httpEquiv), "content-type")) {
    if (const std::string_view name = charsetParameter(content); !name.empty()) {
      found.form = DeclaredCharset::Form::MetaHttpEquiv;
      found.name = std::string(name);
    }
  }
  return found;
}

}  // namespace

std::string_view charsetParameter(std::string_view content) {
  // In "text/html; charset=utf-8" the word is found at 11, the '=' at 18 and the name at 19. A
  // "charset" with no '=' after it is passed over, but the first one with it settles the result,
  // even when no name follows.
  for (std::size_t at = 0; at + 7 <= content.size(); ++at) {
    if (!equalsNoCase(content.substr(at, 7), "charset")) continue;
    std::size_t next = at + 7;
    while (next < content.size() && isSpace(content[next])) ++next;
    if (next >= content.size() || content[next] != '=') continue;
    ++next;
    while (next < content.size() && isSpace(content[next])) ++next;
    if (next < content.size() && (content[next] == '"' || content[next] == '\'')) ++next;
    return nameAt(content.substr(next));
  }
  return {};
}

DeclaredCharset findXmlDeclarationCharset(std::string_view bytes) {
  DeclaredCharset found;
  // The space test keeps out longer names such as xml-stylesheet.
  if (bytes.size() < 6 || bytes.substr(0, 5) != "<?xml" || !isSpace(bytes[5])) return found;
  const std::size_t close = bytes.find("?>");
  if (close == std::string_view::npos) return found;
  // The view ends before the "?>", so the closing question mark cannot become part of an
  // attribute. complete() is not asked, as the end was found above.
  TagScanner scanner(bytes.substr(0, close), 5);
  while (const auto attribute = scanner.next()) {
    if (attribute->name != "encoding") continue;
    const std::string_view name = nameAt(attribute->value);
    // The value must be a name from end to end: "utf-8 x" declares nothing, and the search ends at
    // this attribute even then.
    if (!name.empty() && name.size() == attribute->value.size()) {
      found.form = DeclaredCharset::Form::XmlDeclaration;
      found.name = std::string(name);
    }
    break;
  }
  return found;
}

DeclaredCharset findMetaCharset(std::string_view bytes) {
  std::size_t at = 0;
  while ((at = bytes.find('<', at)) != std::string_view::npos) {
    const std::string_view rest = bytes.substr(at);
    if (rest.starts_with("<!--")) {
      // Tags inside a comment are skipped. A comment left open hides all that follows, so the
      // search ends.
      const std::size_t close = bytes.find("-->", at + 4);
      if (close == std::string_view::npos) break;
      at = close + 3;
      continue;
    }
    // The size test guards rest[5], and the byte there tells meta from longer names such as
    // metadata.
    if (startsWithNoCase(rest, "<meta") && rest.size() > 5 &&
        (isSpace(rest[5]) || rest[5] == '/' || rest[5] == '>')) {
      std::size_t end = 0;
      DeclaredCharset found = metaTagCharset(bytes, at + 5, &end);
      if (found.form != DeclaredCharset::Form::None) return found;
      // Going on from where the scanner stopped keeps a '<' inside this tag's attribute values
      // from being taken for a new tag.
      at = end;
      continue;
    }
    ++at;
  }
  return {};
}

}  // namespace quarv
