/*
 * Scans a text once from front to back and describes the first thing that breaks the XML rules it
 * knows. check() looks at the next characters and hands over to startTag(), endTag() or
 * reference(), which move the shared offset at_ past what they accept, while open_ holds the
 * elements still to be closed. A failure goes through fail(), whose false is passed straight up,
 * so problem_ stays empty just for a text that passes.
 */
#include "frontend/xml_check.h"

#include <cctype>
#include <vector>

namespace quarv::test {
namespace {

class XmlChecker {
 public:
  // The text is viewed, not copied, so it must outlive the checker.
  explicit XmlChecker(std::string_view text) : text_(text) {}

  std::string run() {
    check();
    return problem_;
  }

 private:
  bool check() {
    if (text_.starts_with("<?xml")) {
      const std::size_t end = text_.find("?>");
      if (end == std::string_view::npos) return fail("unterminated XML declaration");
      at_ = end + 2;
    }
    skipSpace();
    if (!lookingAt("<")) return fail("no root element");
    bool rootSeen = false;
    while (at_ < text_.size()) {
      if (lookingAt("</")) {
        if (!endTag()) return false;
        // The end tag that empties the stack closes the root; after it just white space may
        // follow.
        if (open_.empty()) {
          rootSeen = true;
          break;
        }
      } else if (lookingAt("<")) {
        // Comments, CDATA sections and doctypes start with the same character and fail in name(),
        // since '!' cannot begin a name.
        bool empty = false;
        if (!startTag(&empty)) return false;
        if (empty && open_.empty()) {
          rootSeen = true;
          break;
        }
      } else if (lookingAt("&")) {
        if (!reference()) return false;
      } else {
        ++at_;
      }
    }
    if (!rootSeen) return fail("unclosed element <" + (open_.empty() ? "" : open_.back()) + ">");
    skipSpace();
    if (at_ != text_.size()) return fail("content after the root element");
    return true;
  }

  // Records the first problem; false, so that callers can return it.
  bool fail(const std::string& what) {
    problem_ = what + " at offset " + std::to_string(at_) + ": \"" +
               std::string(text_.substr(at_, 40)) + "\"";
    return false;
  }

  // at_ may equal the size, where substr() gives an empty view; a larger offset would throw.
  bool lookingAt(std::string_view s) const { return text_.substr(at_).starts_with(s); }

  void skipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }

  static bool nameStart(char c) {
    // The cast matters: the character functions are undefined for negative values, which bytes
    // above 127 can have as plain char.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':';
  }
  static bool nameChar(char c) {
    return nameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
  }

  bool name(std::string* out) {
    if (at_ >= text_.size() || !nameStart(text_[at_])) return fail("expected a name");
    const std::size_t begin = at_;
    while (at_ < text_.size() && nameChar(text_[at_])) ++at_;
    *out = std::string(text_.substr(begin, at_ - begin));
    return true;
  }

  bool reference() {
    const std::size_t end = text_.find(';', at_);
    if (end == std::string_view::npos) return fail("unterminated reference");
    // The part between '&' and ';'. For "&#x41;" it is "#x41", so hex is true and the digits are
    // "41"; "&#x;" leaves no digits and is refused.
    const std::string_view body = text_.substr(at_ + 1, end - at_ - 1);
    bool valid = body == "lt" || body == "gt" || body == "amp" || body == "quot" || body == "apos";
    if (!valid && body.size() > 1 && body[0] == '#') {
      const bool hex = body[1] == 'x';
      const std::string_view digits = body.substr(hex ? 2 : 1);
      valid = !digits.empty();
      for (char c : digits)
        if (!(hex ? std::isxdigit(static_cast<unsigned char>(c))
                  : std::isdigit(static_cast<unsigned char>(c))))
          valid = false;
    }
    if (!valid) return fail("undefined reference");
    at_ = end + 1;
    return true;
  }

  bool attributeValue() {
    if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\''))
      return fail("unquoted attribute value");
    // The opening quote is kept, so the other kind of quote may appear inside the value.
    const char quote = text_[at_++];
    while (at_ < text_.size() && text_[at_] != quote) {
      if (text_[at_] == '<') return fail("'<' in an attribute value");
      if (text_[at_] == '&') {
        if (!reference()) return false;
      } else {
        ++at_;
      }
    }
    if (at_ >= text_.size()) return fail("unterminated attribute value");
    ++at_;
    return true;
  }

  bool startTag(bool* empty) {
    ++at_;
    std::string element;
    if (!name(&element)) return false;
    std::vector<std::string> seen;
    for (;;) {
      // Remembered to tell whether a blank was skipped: in x="1"y="2" the offset has not moved
      // when y is reached, which is an error, while the closing of the tag needs no blank.
      const std::size_t before = at_;
      skipSpace();
      if (lookingAt("/>")) {
        at_ += 2;
        *empty = true;
        return true;
      }
      if (lookingAt(">")) {
        ++at_;
        open_.push_back(element);
        return true;
      }
      if (at_ == before) return fail("expected a blank before an attribute");
      std::string attribute;
      if (!name(&attribute)) return false;
      for (const std::string& other : seen)
        if (other == attribute) return fail("repeated attribute " + attribute);
      seen.push_back(attribute);
      if (!lookingAt("=")) return fail("attribute without a value");
      ++at_;
      if (!attributeValue()) return false;
    }
  }

  bool endTag() {
    at_ += 2;
    std::string element;
    if (!name(&element)) return false;
    skipSpace();
    if (!lookingAt(">")) return fail("malformed end tag");
    // Comparing with the innermost open element catches crossed tags: with a and then b open, an
    // end tag for a fails because b is last.
    if (open_.empty() || open_.back() != element)
      return fail("end tag </" + element + "> does not match");
    ++at_;
    open_.pop_back();
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  // Innermost element last; empty elements are not pushed.
  std::vector<std::string> open_;
  std::string problem_;
};

}  // namespace

std::string xmlProblem(std::string_view text) {
  return XmlChecker(text).run();
}

}  // namespace quarv::test
