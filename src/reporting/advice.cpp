// The advisory paragraphs written once at the end of a run, chosen by what
// was met in all the inputs, and the closing lines about the program.
#include "base/advice_bits.h"
#include "base/release.h"
#include "charsets/encoding.h"
#include "config/option_store.h"
#include "reporting/message_reporter.h"
#include "reporting/report.h"
#include "reporting/summary.h"

namespace quarv {
namespace {

// One string holds both addresses with the word "and" between them, so a single %s prints the
// pair. The UTF-8 and the UTF-16 paragraphs of encodingAdvice share it.
constexpr const char* kUnicodeReferences =
    "https://www.unicode.org/faq/utf_bom.html and https://www.unicode.org/reports/tr17/";
constexpr const char* kUriReference = "https://www.w3.org/Addressing/";
// Printed by both branches of accessAdvice, as is kCheckingService; kAccessibilityCheckDocs
// appears only when the accessibility check is switched on.
constexpr const char* kAccessibilityGuidelines = "https://www.w3.org/WAI/GL";
constexpr const char* kAccessibilityCheckDocs = "https://quarv.example.org/accessibility/";
constexpr const char* kCheckingService = "https://wave.webaim.org/";
constexpr const char* kBugAddress = "quarv-bugs@quarv.example.org";
constexpr const char* kStandardsBody = "https://www.w3.org/";
constexpr const char* kMembership = "https://www.w3.org/Consortium/membership";

// The text goes through a "%s" format instead of being the format itself, so a percent sign in a
// paragraph would be printed as it stands and not taken for a conversion that has no argument.
void write(MessageReporter* rep, const char* text) {
  writeGeneralText(rep, "%s", text);
}

// Writes the pieces in order with nothing added between them: line ends, spaces and the closing
// blank line must be in the pieces themselves. This lets a caller put a computed word, such as the
// result of encodingWord, in the middle of a sentence.
void writeAll(MessageReporter* rep, std::initializer_list<const char*> texts) {
  for (const char* text : texts) write(rep, text);
}

// Gives the word that fits before " encoding" or " character encoding" in the paragraphs below. It
// comes from the CharEncoding option, not from what was detected in an input. An encoding without
// a case here yields "specified", so the sentence still reads well: "the specified encoding".
const char* encodingWord(const MessageReporter* rep) {
  switch (getOptionEncoding(rep->options, OptionId::CharEncoding)) {
    case Encoding::Win1252:
      return "Windows-1252";
    case Encoding::Mac:
      return "MacRoman";
    case Encoding::Ibm858:
      return "ibm858";
    case Encoding::Latin0:
      return "latin0";
    default:
      return "specified";
  }
}

// Tests the bits one after another without else, so a run that met several kinds of problem gets
// several paragraphs, in this fixed order. A bit stays set however often its problem occurred,
// which is why a paragraph appears once for a thousand bad characters as for one.
void encodingAdvice(MessageReporter* rep) {
  const uint32_t bits = rep->encodingAdvice;
  if (bits & EncodingAdviceBit::VendorCharacterDiscarded) {
    // encodingWord supplies a piece in mid-sentence: with Win1252 set, the text reads "you should
    // avoid using the", a line break, then "Windows-1252 character encoding". The neighbouring
    // pieces carry the spaces around it.
    writeAll(rep, {"It is unlikely that vendor-specific, system-dependent encodings\n",
                   "work widely enough on the World Wide Web; you should avoid using the \n",
                   encodingWord(rep), " character encoding, instead you are recommended to\n",
                   "use named entities, e.g. &trade;.\n\n"});
  }
  // Two different problems share this paragraph: a raw character in the range and a numeric
  // reference to one. Testing both bits in one condition keeps the text from being written twice
  // when both were met.
  if (bits & (EncodingAdviceBit::Character128To159 | EncodingAdviceBit::InvalidNumericReference)) {
    writeAll(rep,
             {"Character codes 128 to 159 (U+0080 to U+009F) are not allowed in HTML;\n",
              "even if they were, they would likely be unprintable control characters.\n",
              "Quarv assumed you wanted to refer to a character with the same byte value in the \n",
              encodingWord(rep),
              " encoding and replaced that reference with the Unicode equivalent.\n\n"});
  }
  if (bits & EncodingAdviceBit::InvalidUtf8) {
    writeAll(rep,
             {"Character codes for UTF-8 must be in the range: U+0000 to U+10FFFF.\n",
              "The definition of UTF-8 in Annex D of ISO/IEC 10646-1:2000 also\n",
              "allows for the use of five- and six-byte sequences to encode\n",
              "characters that are outside the range of the Unicode character set;\n",
              "those five- and six-byte sequences are illegal for the use of\n",
              "UTF-8 as a transformation of Unicode characters. ISO/IEC 10646\n",
              "does not allow mapping of unpaired surrogates, nor U+FFFE and U+FFFF\n",
              "(but it does allow other noncharacters). For more information please refer to\n"});
    // The paragraph above ends in "refer to" and a line break, so the references start a line of
    // their own; the two line ends here close the paragraph with a blank line.
    writeGeneralText(rep, "%s\n\n", kUnicodeReferences);
  }
  if (bits & EncodingAdviceBit::InvalidUtf16) {
    writeAll(rep,
             {"Character codes for UTF-16 must be in the range: U+0000 to U+10FFFF.\n",
              "The definition of UTF-16 in Annex C of ISO/IEC 10646-1:2000 does not allow the\n",
              "mapping of unpaired surrogates. For more information please refer to\n"});
    writeGeneralText(rep, "%s\n\n", kUnicodeReferences);
  }
  if (bits & EncodingAdviceBit::UriEscaped) {
    writeAll(rep, {"URIs must be properly escaped, they must not contain unescaped\n",
                   "characters below U+0021 including the space character and not\n",
                   "above U+007E. Quarv escapes the URI for you as recommended by\n",
                   "HTML 4.01 section B.2.1 and XML 1.0 section 4.2.2. Some user agents\n",
                   "use another algorithm to escape such URIs and some server-sided\n",
                   "scripts depend on that. If you want to depend on that, you must\n",
                   "escape the URI by your own. For more information please refer to\n"});
    writeGeneralText(rep, "%s\n\n", kUriReference);
  }
}

// Has a single paragraph and looks at no bits: whatever value addFormAdvice stored, the caller's
// test for nonzero is enough to select it. The same field also raises some messages to errors, in
// levelOf.
void formAdvice(MessageReporter* rep) {
  writeAll(rep, {"You may need to move one or both of the <form> and </form>\n",
                 "tags. HTML elements should be properly nested and form elements\n",
                 "are no exception. For instance you should not place the <form>\n",
                 "in one table cell and the </form> in another. If the <form> is\n",
                 "placed before a table, the </form> cannot be placed inside the\n",
                 "table! Note that one form can't be nested inside another!\n\n"});
}

// Takes one of two forms. With the accessibility check on, it writes general pointers and returns;
// otherwise it writes a paragraph for each problem bit it knows and then closes with similar
// pointers. The options must be set, as they are dereferenced here without a test.
void accessAdvice(MessageReporter* rep) {
  const uint32_t bits = rep->accessAdvice;
  // With the check at level 1 or higher the individual paragraphs are skipped, even if their bits
  // are set.
  if (getOptionInt(*rep->options, OptionId::AccessibilityCheck) > 0) {
    write(rep, "For further advice on how to make your pages accessible, see\n");
    writeGeneralText(rep, "%s ", kAccessibilityGuidelines);
    write(rep, "and\n");
    writeGeneralText(rep, "%s", kAccessibilityCheckDocs);
    write(rep, ".\n");
    writeGeneralText(rep, "You may also want to try \"%s\" which is a free Web-based\n",
                     kCheckingService);
    write(rep, "service for checking URLs for accessibility.\n\n");
    return;
  }
  if (bits & AccessAdviceBit::TableLacksSummary)
    writeAll(rep, {"The table summary attribute should be used to describe\n",
                   "the table structure. It is very helpful for people using\n",
                   "non-visual browsers. The scope and headers attributes for\n",
                   "table cells are useful for specifying which headers apply\n",
                   "to each table cell, enabling non-visual browsers to provide\n",
                   "a meaningful context for each cell.\n\n"});
  if (bits & AccessAdviceBit::ImageLacksAlt)
    writeAll(rep, {"The alt attribute should be used to give a short description\n",
                   "of an image; longer descriptions should be given with the\n",
                   "longdesc attribute which takes a URL linked to the description.\n",
                   "These measures are needed for people using non-graphical browsers.\n\n"});
  if (bits & AccessAdviceBit::ServerSideImageMap)
    writeAll(rep, {"Use client-side image maps in preference to server-side image\n",
                   "maps as the latter are inaccessible to people using non-\n",
                   "graphical browsers. In addition, client-side maps are easier\n",
                   "to set up and provide immediate feedback to users.\n\n"});
  if (bits & AccessAdviceBit::AreaLacksAlt)
    writeAll(rep, {"For hypertext links defined using a client-side image map, you\n",
                   "need to use the alt attribute to provide a textual description\n",
                   "of the link for people using non-graphical browsers.\n\n"});
  // Frames count as a problem only without a NOFRAMES alternative. generalAdvice has already
  // cleared both bits when an alternative was seen, so on that path UsesFrames arrives here alone;
  // the second half of the test keeps the rule when the function is called on its own.
  if ((bits & AccessAdviceBit::UsesFrames) && !(bits & AccessAdviceBit::HasNoframes))
    writeAll(rep, {"Pages designed using frames presents problems for\n",
                   "people who are either blind or using a browser that\n",
                   "doesn't support frames. A frames-based page should always\n",
                   "include an alternative layout inside a NOFRAMES element.\n\n"});
  // Written whichever bit led here, after any paragraphs above. This is why generalAdvice must
  // clear the frames bits when they call for no advice: a leftover bit would bring out these lines
  // alone.
  write(rep, "For further advice on how to make your pages accessible\n");
  write(rep, "see ");
  writeGeneralText(rep, "%s", kAccessibilityGuidelines);
  write(rep, ". You may also want to try\n");
  writeGeneralText(rep, "\"%s\" which is a free Web-based\n", kCheckingService);
  write(rep, "service for checking URLs for accessibility.\n\n");
}

// Works like the encoding paragraphs: independent tests, fixed order, one paragraph per kind of
// markup whatever the number of elements met. The bits arrive through addLayoutAdvice; the message
// rules have no column for them.
void layoutAdvice(MessageReporter* rep) {
  const uint32_t bits = rep->layoutAdvice;
  if (bits & LayoutAdviceBit::Layer)
    writeAll(rep, {"The Cascading Style Sheets (CSS) Positioning mechanism\n",
                   "is recommended in preference to the proprietary <LAYER>\n",
                   "element due to limited vendor support for LAYER.\n\n"});
  if (bits & LayoutAdviceBit::Spacer)
    writeAll(rep, {"You are recommended to use CSS for controlling white\n",
                   "space (e.g. for indentation, margins and line spacing).\n",
                   "The proprietary <SPACER> element has limited vendor support.\n\n"});
  if (bits & LayoutAdviceBit::Font)
    writeAll(rep, {"You are recommended to use CSS to specify the font and\n",
                   "properties such as its size and color. This will reduce\n",
                   "the size of HTML files and make them easier to maintain\n",
                   "compared with using <FONT> elements.\n\n"});
  if (bits & LayoutAdviceBit::Nobr)
    writeAll(rep, {"You are recommended to use CSS to control line wrapping.\n",
                   "Use \"white-space: nowrap\" to inhibit wrapping in place\n",
                   "of inserting <NOBR>...</NOBR> into the markup.\n\n"});
  if (bits & LayoutAdviceBit::BodyColours)
    write(rep, "You are recommended to use CSS to specify page and link colors\n");
}

}  // namespace

// Writes the sections whose advice fields are nonzero, and nothing if all four are zero. The
// fields are gathered over the whole run, so the call belongs after the last input. Apart from the
// frames bits they are left as they were, so a second call would write the same sections again.
void generalAdvice(MessageReporter* rep) {
  // The frames paragraph is for framed pages that offer no alternative.
  uint32_t& access = rep->accessAdvice;
  // Clears both bits unless UsesFrames stands alone. UsesFrames with HasNoframes: the first part
  // is true and the inner test false, so both go. HasNoframes alone: the same. UsesFrames alone:
  // the inner test is true, its negation false, and the bit stays. The other access bits are
  // untouched.
  if ((access & (AccessAdviceBit::UsesFrames | AccessAdviceBit::HasNoframes)) &&
      !((access & AccessAdviceBit::UsesFrames) && !(access & AccessAdviceBit::HasNoframes)))
    access &= ~(AccessAdviceBit::UsesFrames | AccessAdviceBit::HasNoframes);
  // The frames bits have to be settled before these tests, since accessAdvice is called for any
  // nonzero value. A page whose only access bits were UsesFrames and HasNoframes now has zero and
  // gets no accessibility section.
  if (rep->encodingAdvice) encodingAdvice(rep);
  if (rep->formAdvice) formAdvice(rep);
  if (rep->accessAdvice) accessAdvice(rep);
  if (rep->layoutAdvice) layoutAdvice(rep);
}

// Depends on none of the advice fields, so the four lines come out the same after a run without
// problems. Each address is passed as an argument, which keeps any percent sign in it out of the
// format.
void releaseInfo(MessageReporter* rep) {
  writeGeneralText(rep, "To learn more about HTML Quarv see %s\n", kProjectSite);
  writeGeneralText(rep, "Please send bug reports to %s\n", kBugAddress);
  writeGeneralText(rep, "HTML and CSS specifications are available from %s\n", kStandardsBody);
  writeGeneralText(rep, "Lobby your company to join W3C, see %s\n", kMembership);
}

}  // namespace quarv
