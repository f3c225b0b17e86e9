/*
 * Decides in one forward pass, without building a tree, whether a text could stand as XML content.
 * The main loop steps over plain characters and hands each '<' or '&' to a handler that checks one
 * construct and moves the shared position past it. Start tags push their names on a stack and end
 * tags must match its top. The first failure ends the check, so handlers need not restore the
 * position. Empty text, bare text and several top-level elements pass.
 */
#include "printer/xml_fragment.h"

#include <string>
#include <vector>

#include "lexer/xml_names.h"

namespace quarv {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Good for one check, as the position is not reset. The names it keeps are views into the caller's
// text, which must outlive it.
class FragmentChecker {
 public:
  explicit FragmentChecker(std::string_view text) : text_(text) {}

  bool check() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '<') {
        if (!markup()) return false;
      } else if (c == '&') {
        if (!reference()) return false;
      } else if (c == '>' && at_ >= 2 && text_.compare(at_ - 2, 2, "]]") == 0) {
        return false;  // "]]>" may not stand in text
      } else {
        ++at_;
      }
    }
    // A name left on the stack is an element without an end tag: HTML's "<br>" alone fails here.
    return open_.empty();
  }

 private:
  // substr throws beyond the end of the text, so at_ may equal the size but must not pass it.
  bool startsWith(std::string_view prefix) const { return text_.substr(at_).starts_with(prefix); }

  // Skips past the terminator; false when there is none.
  bool skipPast(std::string_view terminator) {
    const std::size_t end = text_.find(terminator, at_);
    if (end == std::string_view::npos) return false;
    at_ = end + terminator.size();
    return true;
  }

  void skipSpaces() {
    while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
  }

  // An empty result means failure to the callers, whether the name is missing, invalid or
  // prefixed; the position has moved past the characters read either way.
  std::string_view name() {
    const std::size_t start = at_;
    while (at_ < text_.size() && !isSpace(text_[at_]) && text_[at_] != '>' && text_[at_] != '/' &&
           text_[at_] != '=' && text_[at_] != '<' && text_[at_] != '"' && text_[at_] != '\'')
      ++at_;
    const std::string_view found = text_.substr(start, at_ - start);
    if (!isValidXmlName(found) || found.find(':') != std::string_view::npos) return {};
    return found;
  }

  bool reference() {
    const std::size_t end = text_.find(';', at_);
    if (end == std::string_view::npos) return false;
    const std::string_view body = text_.substr(at_ + 1, end - at_ - 1);
    at_ = end + 1;
    if (body == "amp" || body == "lt" || body == "gt" || body == "quot" || body == "apos")
      return true;
    if (!body.starts_with('#') || body.size() < 2) return false;
    const bool hex = body[1] == 'x';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    // Eight digits fit 32 bits in either base (FFFFFFFF, 99999999), so the sum below cannot
    // overflow. Longer forms are refused even if the extra digits are zeros.
    if (digits.empty() || digits.size() > 8) return false;
    uint32_t value = 0;
    for (char d : digits) {
      uint32_t digit;
      if (d >= '0' && d <= '9')
        digit = uint32_t(d - '0');
      else if (hex && ((d | 0x20) >= 'a' && (d | 0x20) <= 'f'))
        digit = uint32_t((d | 0x20) - 'a' + 10);
      else
        return false;
      value = value * (hex ? 16 : 10) + digit;
    }
    // "&#x1F;" gives 1 * 16 + 15 = 31, a control character XML forbids, while "&#xA;" gives 10 and
    // passes. Surrogates, 0xFFFE and 0xFFFF are refused too.
    const bool allowed =
        value == 0x9 || value == 0xA || value == 0xD || (value >= 0x20 && value <= 0xD7FF) ||
        (value >= 0xE000 && value <= 0xFFFD) || (value >= 0x10000 && value <= 0x10FFFF);
    return allowed;
  }

  bool attributeValue() {
    const char quote = at_ < text_.size() ? text_[at_] : 0;
    if (quote != '"' && quote != '\'') return false;
    ++at_;
    while (at_ < text_.size() && text_[at_] != quote) {
      // XML forbids a raw '<' in a value; '>' and the other kind of quote may stand there.
      if (text_[at_] == '<') return false;
      if (text_[at_] == '&') {
        if (!reference()) return false;
      } else {
        ++at_;
      }
    }
    if (at_ >= text_.size()) return false;
    ++at_;
    return true;
  }

  bool startTag() {
    const std::string_view element = name();
    if (element.empty()) return false;
    std::vector<std::string_view> attributes;
    for (;;) {
      const std::size_t before = at_;
      skipSpaces();
      if (at_ >= text_.size()) return false;
      // An element closed in its own tag is not pushed, as no end tag will pop it.
      if (startsWith("/>")) {
        at_ += 2;
        return true;
      }
      if (text_[at_] == '>') {
        ++at_;
        open_.push_back(element);
        return true;
      }
      if (at_ == before) return false;  // attributes are separated by white space
      const std::string_view attribute = name();
      if (attribute.empty()) return false;
      for (std::string_view seen : attributes)
        if (seen == attribute) return false;
      attributes.push_back(attribute);
      skipSpaces();
      if (at_ >= text_.size() || text_[at_] != '=') return false;
      ++at_;
      skipSpaces();
      if (!attributeValue()) return false;
    }
  }

  bool endTag() {
    const std::string_view element = name();
    skipSpaces();
    if (element.empty() || at_ >= text_.size() || text_[at_] != '>') return false;
    ++at_;
    // The comparison keeps case, so "<B></b>" fails, as does the overlapping "<b><i></b></i>".
    if (open_.empty() || open_.back() != element) return false;
    open_.pop_back();
    return true;
  }

  bool markup() {
    if (startsWith("<!--")) {
      at_ += 4;
      const std::size_t end = text_.find("--", at_);
      // The first "--" has to be the closing one: "<!---->" passes, "<!-- a -- b -->" does not.
      if (end == std::string_view::npos || text_.substr(end).substr(0, 3) != "-->") return false;
      at_ = end + 3;
      return true;
    }
    if (startsWith("<![CDATA[")) {
      at_ += 9;
      return skipPast("]]>");
    }
    if (startsWith("<?")) {
      at_ += 2;
      return !name().empty() && skipPast("?>");
    }
    ++at_;
    if (startsWith("/")) {
      ++at_;
      return endTag();
    }
    // A DOCTYPE ends up here too and fails, since '!' cannot begin a name.
    return startTag();
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::vector<std::string_view> open_;
};

}  // namespace

bool isWellFormedXmlFragment(std::string_view text) {
  return FragmentChecker(text).check();
}

}  // namespace quarv
