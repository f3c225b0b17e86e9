/*
 * Holds the documentation of the configuration options and answers lookups by option id. The lists
 * of related options come first because the records of kDocs point into them; a record joins an
 * id, an XHTML fragment and such a list or null. optionDoc scans the table for one id, while
 * optionDocTable hands out its start to callers that walk it themselves, and both rely on the
 * closing record marked Count. The data is constexpr, so calls can come in any order. The manual
 * page writer turns the fragments into roff and the lists into its "See also" lines.
 */
#include "frontend/option_docs.h"

#include <iterator>

namespace quarv {
namespace {

using enum OptionId;

// Related options; each list ends with Unknown.
constexpr OptionId kEncodingsOut[] = {CharEncoding, OutputEncoding, Unknown};
// Belongs to JoinClasses. JoinStyles does the same for the other attribute that can be joined, and
// RepeatedAttributes decides which value stays when joining is off. The order here is the printed
// order: the manual page goes through the list from the left and puts a comma between the names,
// so this one gives "join-styles, repeated-attributes".
constexpr OptionId kJoinClassesRelated[] = {JoinStyles, RepeatedAttributes, Unknown};
// The mirror of kJoinClassesRelated, used by JoinStyles. A list names the other options and leaves
// out its owner, so the two records cannot share one array: with both join options in it, each
// entry would refer the reader to itself. An option for a further joinable attribute would have to
// be added to both lists and to kRepeatedRelated.
constexpr OptionId kJoinStylesRelated[] = {JoinClasses, RepeatedAttributes, Unknown};
// Shared by MergeDivs and AsciiChars, whose descriptions both say that they modify the clean
// option. The record of Clean has a null list, so the link runs one way and the entry for clean
// gets no "See also" line. An id added here shows up in both entries that use the array; if only
// one of them should change, it needs an array of its own.
constexpr OptionId kCleanRelated[] = {Clean, Unknown};
// The first of four lists that link the tag-declaring options with each other. Each holds the
// other three in the order block-level, empty, inline, pre, without its owner, here
// NewBlocklevelTags. A fifth option of this kind would need a list of its own and a place in these
// four. Unknown must stay last: the manual page's loop has no length to go by and would run past
// the end of the array without it.
constexpr OptionId kBlocklevelRelated[] = {NewEmptyTags, NewInlineTags, NewPreTags, Unknown};
// Used by NewEmptyTags. Leaving out the owner gives three ids and the terminator, four elements in
// all. The manual page's loop body runs three times for it: the first name is written without a
// comma, the other two with one before them, and the fourth element only ends the loop.
constexpr OptionId kEmptyRelated[] = {NewBlocklevelTags, NewInlineTags, NewPreTags, Unknown};
// Used by NewInlineTags. The links within the group go both ways: NewInlineTags stands in the
// lists of the other three, and each of them stands here, so a reader can get from one entry of
// the group to the others directly. Keep it so when an id is added or taken out, by changing the
// lists together.
constexpr OptionId kInlineRelated[] = {NewBlocklevelTags, NewEmptyTags, NewPreTags, Unknown};
// Used by NewPreTags. The description of AddXmlSpace also names the new-pre-tags option, yet its
// record has a null list: a mention in the text makes no link, only an id in a list does. Whoever
// renames an option therefore has to look through the descriptions as well, because the names
// there are plain text, while the names printed from these lists are looked up by id.
constexpr OptionId kPreRelated[] = {NewBlocklevelTags, NewEmptyTags, NewInlineTags, Unknown};
// Shared by NumericEntities and Html5. Both depend on the document type: the first falls back on
// the named entities that the document's version of HTML defines, and the second, when set to
// auto, looks at the DOCTYPE to choose its mode. The record of Doctype has a null list, so its own
// entry does not point back to either of them.
constexpr OptionId kDoctypeRelated[] = {Doctype, Unknown};
// Used by RepeatedAttributes. Together with kJoinClassesRelated and kJoinStylesRelated it closes a
// triangle in which each option lists the other two. The join options matter here because, when
// set, they take class and style out of the choice between keep-first and keep-last that this
// option makes.
constexpr OptionId kRepeatedRelated[] = {JoinClasses, JoinStyles, Unknown};
// Used by Indent. This is the shortest form a list can usefully have, one id and the terminator:
// the loop takes IndentSpaces, reads Unknown and stops, so no comma is written. An option with
// nothing to refer to has a null pointer instead of a list that holds only Unknown; such a list
// would make the manual page print "See also:" with no name after it.
constexpr OptionId kIndentRelated[] = {IndentSpaces, Unknown};
// Used by IndentSpaces as the way back to Indent, since the number of spaces has an effect only
// while indentation is enabled. IndentAttributes and IndentCdata belong to neither list of this
// pair, and their own records have null lists.
constexpr OptionId kIndentSpacesRelated[] = {Indent, Unknown};
// Used by WrapAttributes. Its description says that it can be set independently of
// wrap-script-literals, so the link leads to a separate switch for another kind of value, not to
// one that this option needs. The remaining wrap options, Wrap itself and those for ASP, JSTE, PHP
// and marked sections, have null lists.
constexpr OptionId kWrapAttributesRelated[] = {WrapScriptLiterals, Unknown};
// Used by WrapScriptLiterals, whose one link goes back to WrapAttributes. The two arrays differ
// only in the id they hold, and swapping them in the records would still compile but make both
// entries refer to themselves.
constexpr OptionId kWrapLiteralsRelated[] = {WrapAttributes, Unknown};
// Used by CharEncoding, which sets both directions at once, so the list names the input option and
// then the output option. It differs from kEncodingsOut, the list of AddXmlDecl, which holds
// CharEncoding and OutputEncoding but not InputEncoding: the declaration described there names the
// character set of the output.
constexpr OptionId kCharEncodingRelated[] = {InputEncoding, OutputEncoding, Unknown};
// Shared by InputEncoding and OutputEncoding, whose descriptions send the reader to char-encoding
// for the details. Neither of the two lists the other: the way from one to the other leads through
// CharEncoding, whose list holds both. An id added here would appear in both entries, so adding
// one of the two would make that option refer to itself.
constexpr OptionId kCharEncodingOnly[] = {CharEncoding, Unknown};
// Used by ErrorFile and leads to the option that names the file for the markup. A record stores
// only the address of the first id and copies nothing, so the array has to live as long as the
// table does. At namespace scope it does; a list built inside a function would leave the record
// with a dangling pointer.
constexpr OptionId kErrorFileRelated[] = {OutputFile, Unknown};
// Used by OutputFile, the counterpart of kErrorFileRelated. WriteBack is not listed, although its
// description says that the markup made from standard input goes to the output file; that tie is
// stated in the text alone.
constexpr OptionId kOutputFileRelated[] = {ErrorFile, Unknown};
// Used by Check. WriteBack is its opposite: one puts the markup back into the file it read, the
// other writes no markup and only names the inputs that would change. The record of WriteBack has
// a null list, so the link runs one way. A new option with related ones needs its list defined
// above kDocs and its record placed before the closing one. The size check counts all options less
// two, plus the closing record: 50 options would need 48 documented ones and 49 records.
constexpr OptionId kCheckRelated[] = {WriteBack, Unknown};

// clang-format off
constexpr OptionDoc kDocs[] = {
    // markup
    {.id = AddXmlDecl, .description =
        "This option specifies if Quarv should begin XML and XHTML output with an XML "
        "declaration. A declaration already present is kept; Quarv adds its "
        "<code>version</code> when it is missing and, unless the output encoding is utf8, an "
        "<code>encoding</code> naming the character set of the output. Quarv sets this option "
        "itself for XML output in an encoding other than raw, ascii, utf8 and the three "
        "UTF-16 encodings, since a reader of such a file needs the declaration to know the "
        "encoding. ",
     .related = kEncodingsOut},
    {.id = AddXmlSpace, .description =
        "This option specifies if Quarv should add <code>xml:space=\"preserve\"</code> to the "
        "elements whose white space matters, such as <code>&lt;pre&gt;</code>, "
        "<code>&lt;style&gt;</code>, <code>&lt;script&gt;</code> and the elements declared "
        "with <code>new-pre-tags</code>, when writing XML. An XML reader that does not read "
        "the DTD then still keeps their white space. ",
     .related = nullptr},
    {.id = AltText, .description =
        "This option specifies the <code>alt</code> text Quarv adds to "
        "<code>&lt;img&gt;</code> elements that lack the <code>alt</code> attribute. One text "
        "for every image rarely describes any of them, so treat it as a stopgap until each "
        "image has a description of its own. ",
     .related = nullptr},
    {.id = AssumeXmlProcins, .description =
        "This option specifies if Quarv should end a processing instruction only at "
        "<code>?&gt;</code>, rather than at the first <code>&gt;</code>. It is set "
        "automatically for XML input, and XHTML documents are read this way whatever it says. ",
     .related = nullptr},
    {.id = Bare, .description =
        "This option specifies if Quarv should replace typographic characters by plain ones: "
        "smart quotes become <code>'</code> and <code>\"</code>, en and em dashes become "
        "<code>-</code>, and non-breaking spaces become ordinary spaces. With "
        "<code>word-2000</code> it also makes Quarv clean a Word 2000 document that does not "
        "declare the Office namespace, and drop the attributes of its "
        "<code>&lt;html&gt;</code> element. ",
     .related = nullptr},
    {.id = CssPrefix, .description =
        "This option specifies the prefix of the class names of the style rules Quarv "
        "generates; each name is the prefix followed by a number. The prefix must be a valid "
        "CSS class name. Without it, the prefix <code>c</code> is used. ",
     .related = nullptr},
    {.id = Clean, .description =
        "This option specifies if Quarv should replace presentational markup by style rules. "
        "<code>&lt;center&gt;</code> and <code>&lt;font&gt;</code> elements, "
        "<code>align</code> attributes and nested <code>&lt;div&gt;</code> elements are "
        "turned into CSS declarations; every <code>style</code> attribute is then replaced by "
        "a generated class, and the collected rules are written into a "
        "<code>&lt;style&gt;</code> element in the head. The content of a "
        "<code>&lt;nobr&gt;</code> element is written with non-breaking spaces instead of the "
        "element. ",
     .related = nullptr},
    {.id = Doctype, .description =
        "This option specifies the DOCTYPE declaration Quarv writes. With <code>omit</code> "
        "the output has none. With <code>auto</code> (the default) Quarv keeps the "
        "declaration of the input while the document fits it, and otherwise chooses the "
        "version that fits the content. With <code>strict</code> Quarv uses the strict DTD, "
        "and with <code>loose</code> or <code>transitional</code> the transitional DTD. A "
        "text in quotes is taken as a formal public identifier, for example:<br "
        "/><code>doctype: \"-//ACME//DTD HTML 3.14159//EN\"</code><br />Quarv writes it into "
        "XHTML output with an empty system identifier; the DOCTYPE of HTML output is then "
        "left as it is. ",
     .related = nullptr},
    {.id = DropEmptyParas, .description =
        "This option specifies if Quarv should discard empty paragraphs. ",
     .related = nullptr},
    {.id = DropFontTags, .description =
        "This option specifies if Quarv should discard <code>&lt;font&gt;</code> and "
        "<code>&lt;center&gt;</code> tags instead of turning them into style rules; the "
        "content of a <code>&lt;center&gt;</code> element is kept and followed by a line "
        "break. The other conversions of <code>clean</code> still take place, but their "
        "declarations stay in <code>style</code> attributes unless <code>clean</code> is set "
        "too. ",
     .related = nullptr},
    {.id = DropProprietaryAttributes, .description =
        "This option specifies if Quarv should remove proprietary attributes, those that no "
        "version of HTML defines for their element, such as data binding attributes. They are "
        "reported whether or not this option is set. ",
     .related = nullptr},
    {.id = EncloseBlockText, .description =
        "This option specifies if Quarv should put the text and inline elements at the start "
        "of a <code>&lt;form&gt;</code>, <code>&lt;noscript&gt;</code> or "
        "<code>&lt;blockquote&gt;</code> element into a <code>&lt;p&gt;</code> element, as "
        "the strict versions of HTML require. Setting it also sets <code>enclose-text</code>. ",
     .related = nullptr},
    {.id = EncloseText, .description =
        "This option specifies if Quarv should put any text and inline elements found "
        "directly in the body into a <code>&lt;p&gt;</code> element, which makes such pages "
        "easier to style with a style sheet. ",
     .related = nullptr},
    {.id = EscapeCdata, .description =
        "This option specifies if Quarv should turn <code>&lt;![CDATA[ ... ]]&gt;</code> "
        "sections into ordinary text. ",
     .related = nullptr},
    {.id = FixBadComments, .description =
        "This option specifies if Quarv should replace every hyphen of a run of adjacent "
        "hyphens inside a comment by a <code>=</code> character. Without it Quarv replaces "
        "only the last hyphen of such a run, which is enough to keep the comment from ending "
        "early. Adjacent hyphens are reported in either case. ",
     .related = nullptr},
    {.id = FixUri, .description =
        "This option specifies if Quarv should escape the characters that are not allowed in "
        "the URI values of attributes: each such byte is written as <code>%</code> followed "
        "by two hexadecimal digits. Without it such values are reported and left unchanged. ",
     .related = nullptr},
    {.id = HideComments, .description =
        "This option specifies if Quarv should leave comments out of the output. ",
     .related = nullptr},
    {.id = HideEndtags, .description =
        "This option specifies if Quarv should leave out optional end tags, and the start "
        "tags of <code>&lt;html&gt;</code>, <code>&lt;head&gt;</code> and "
        "<code>&lt;body&gt;</code> when they have no attributes. It is turned off for XML "
        "output. ",
     .related = nullptr},
    {.id = IndentCdata, .description =
        "This option specifies if Quarv should indent <code>&lt;![CDATA[ ... ]]&gt;</code> "
        "sections like the content around them; otherwise they start at the left margin. ",
     .related = nullptr},
    {.id = InputXml, .description =
        "This option specifies if Quarv should read the input with its XML parser instead of "
        "the error-correcting HTML parser. The XML parser infers no missing elements, and "
        "none of the cleaning and repair passes run. Setting it also sets "
        "<code>output-xml</code> and <code>assume-xml-procins</code>. ",
     .related = nullptr},
    {.id = JoinClasses, .description =
        "This option specifies if Quarv should join the values of repeated <code>class</code> "
        "attributes of an element into one attribute, separated by a space. Otherwise "
        "<code>repeated-attributes</code> decides which of them is kept. ",
     .related = kJoinClassesRelated},
    {.id = JoinStyles, .description =
        "This option specifies if Quarv should merge the declarations of repeated "
        "<code>style</code> attributes of an element into one attribute. Otherwise "
        "<code>repeated-attributes</code> decides which of them is kept. ",
     .related = kJoinStylesRelated},
    {.id = LogicalEmphasis, .description =
        "This option specifies if Quarv should turn every <code>&lt;i&gt;</code> element into "
        "<code>&lt;em&gt;</code> and every <code>&lt;b&gt;</code> element into "
        "<code>&lt;strong&gt;</code>, keeping their attributes. It does not depend on "
        "<code>clean</code>. ",
     .related = nullptr},
    {.id = LowerLiterals, .description =
        "This option specifies if Quarv should convert to lower case the value of an "
        "attribute that takes one of a fixed list of words, such as <code>align</code> or "
        "<code>type</code>. XHTML requires such values in lower case, so Quarv converts them "
        "in XHTML documents whatever this option says. ",
     .related = nullptr},
    {.id = MergeDivs, .description =
        "This option refines <code>clean</code>: it specifies if Quarv should merge a "
        "<code>&lt;div&gt;</code> element whose only child is another "
        "<code>&lt;div&gt;</code> with that child. With <code>auto</code> the attributes of "
        "the inner element move to the outer one, and the two are not merged when both have "
        "an <code>id</code>. With <code>yes</code> the attributes of the inner element other "
        "than its classes and styles are dropped. The styles are merged in both cases. ",
     .related = kCleanRelated},
    {.id = Ncr, .description =
        "This option specifies if Quarv should recognise numeric character references such as "
        "<code>&amp;#233;</code>. When it is off, <code>&amp;#</code> does not start a "
        "reference and is kept as text. Numeric references are never recognised in Big5 and "
        "Shift_JIS input. ",
     .related = nullptr},
    {.id = NewBlocklevelTags, .description =
        "This option declares new block-level elements: give their names separated by spaces "
        "or commas. Quarv reports an element it does not know as an error, and then writes no "
        "markup; declared elements are accepted. The elements Quarv knows cannot be declared "
        "again. In a configuration file the list may go on over lines that begin with white "
        "space. ",
     .related = kBlocklevelRelated},
    {.id = NewEmptyTags, .description =
        "This option declares new empty elements, which have no content and no end tag: give "
        "their names separated by spaces or commas. Quarv reports an element it does not know "
        "as an error, and then writes no markup; declared elements are accepted. ",
     .related = kEmptyRelated},
    {.id = NewInlineTags, .description =
        "This option declares new inline elements, which may hold text and other inline "
        "elements: give their names separated by spaces or commas. Quarv reports an element "
        "it does not know as an error, and then writes no markup; declared elements are "
        "accepted. ",
     .related = kInlineRelated},
    {.id = NewPreTags, .description =
        "This option declares new elements that Quarv treats exactly like "
        "<code>&lt;pre&gt;</code>, keeping their white space: give their names separated by "
        "spaces or commas. Quarv reports an element it does not know as an error, and then "
        "writes no markup; declared elements are accepted. ",
     .related = kPreRelated},
    {.id = NumericEntities, .description =
        "This option specifies if Quarv should write the characters that the output encoding "
        "cannot hold, and non-breaking spaces, as numeric character references such as "
        "<code>&amp;#233;</code> rather than as named entities such as "
        "<code>&amp;eacute;</code>. Without it, a named entity is used where the document's "
        "version of HTML defines one. ",
     .related = kDoctypeRelated},
    {.id = OutputHtml, .description =
        "This option specifies if Quarv should write the output as HTML, even when the input "
        "is XHTML. The XHTML DOCTYPE declaration of such an input is replaced, and an XHTML "
        "attribute such as <code>xml:lang</code> no longer switches the output to XHTML. ",
     .related = nullptr},
    {.id = OutputXhtml, .description =
        "This option specifies if Quarv should write the output as XHTML. Quarv then sets the "
        "DOCTYPE and the default namespace as appropriate to XHTML: a DOCTYPE or namespace "
        "that is given is checked against the content of the document and replaced when it "
        "does not fit, and <code>lang</code> and <code>xml:lang</code> attributes are given "
        "in pairs. It turns off <code>uppercase-tags</code> and "
        "<code>uppercase-attributes</code>. ",
     .related = nullptr},
    {.id = OutputXml, .description =
        "This option specifies if Quarv should write the output as well-formed XML, without "
        "the HTML layout rules: element content is indented unless it holds text or preserves "
        "white space, and every element is closed. It is set automatically for XML input and "
        "for XHTML output. ",
     .related = nullptr},
    {.id = QuoteAmpersand, .description =
        "This option specifies if Quarv should write a bare <code>&amp;</code> character as "
        "<code>&amp;amp;</code>. It is always set for XML output. ",
     .related = nullptr},
    {.id = QuoteMarks, .description =
        "This option specifies if Quarv should write the double quote character "
        "<code>\"</code> as <code>&amp;quot;</code> and the apostrophe <code>'</code> as "
        "<code>&amp;#39;</code> in text and attribute values. The numeric form is used for "
        "the apostrophe because the named form is not part of HTML 4. ",
     .related = nullptr},
    {.id = QuoteNbsp, .description =
        "This option specifies if Quarv should write non-breaking space characters as "
        "entities (<code>&amp;nbsp;</code>, or <code>&amp;#160;</code> with "
        "<code>numeric-entities</code>) rather than as the character U+00A0 itself. ",
     .related = nullptr},
    {.id = RepeatedAttributes, .description =
        "This option specifies which of two occurrences of the same attribute on one element "
        "Quarv keeps: <code>keep-first</code> keeps the first one, <code>keep-last</code> "
        "(the default) the last one. Repeated <code>class</code> and <code>style</code> "
        "attributes are joined instead when <code>join-classes</code> or "
        "<code>join-styles</code> is set. ",
     .related = kRepeatedRelated},
    {.id = ReplaceColor, .description =
        "This option specifies if Quarv should replace numeric color values by their HTML "
        "color names where one exists, for example <code>#FF0000</code> by <code>red</code>. ",
     .related = nullptr},
    {.id = ShowBodyOnly, .description =
        "This option specifies if Quarv should write only the content of the body, without "
        "the DOCTYPE and the <code>&lt;html&gt;</code>, <code>&lt;head&gt;</code> and "
        "<code>&lt;body&gt;</code> tags, for instance to use a whole page as a part of "
        "another one. ",
     .related = nullptr},
    {.id = UppercaseAttributes, .description =
        "This option specifies if Quarv should write attribute names in upper case. Otherwise "
        "names are written as read: HTML attribute names in lower case, XML names unchanged. "
        "XHTML output turns this option off. ",
     .related = nullptr},
    {.id = UppercaseTags, .description =
        "This option specifies if Quarv should write element names in upper case. Otherwise "
        "names are written as read: HTML element names in lower case, XML names unchanged. "
        "XHTML output turns this option off. ",
     .related = nullptr},
    {.id = Word2000, .description =
        "This option specifies if Quarv should remove what Microsoft Word 2000 leaves in "
        "documents it saves as web pages: Office namespaces, conditional sections, "
        "<code>Mso</code> class names, <code>mso-</code> style declarations, redundant spans "
        "and fonts, and <code>&lt;o:p&gt;</code> paragraph marks. Lists and code blocks that "
        "Word writes as styled paragraphs become real lists and preformatted text. Quarv does "
        "this only for documents it recognises as saved by Word. ",
     .related = nullptr},
    // diagnostics
    {.id = AccessibilityCheck, .description =
        "This option specifies what level of accessibility checking Quarv does. Level 0 does "
        "none. Levels 1, 2 and 3 check the accessibility checkpoints of priority 1, of "
        "priorities 1 and 2, and of all three priorities, and report what they find as Access "
        "messages. ",
     .related = nullptr},
    {.id = ShowErrors, .description =
        "This option specifies how many errors Quarv shows. Once that many errors have been "
        "counted, no further message of any kind is shown, though all are still counted. With "
        "0 no message is shown at all. ",
     .related = nullptr},
    {.id = ShowWarnings, .description =
        "This option specifies if Quarv should suppress warnings. This can be useful when a few "
        "errors are hidden in a flurry of warnings. ",
     .related = nullptr},
    // print
    {.id = BreakBeforeBr, .description =
        "This option specifies if Quarv should start a new line before each "
        "<code>&lt;br&gt;</code> element, except after another <code>&lt;br&gt;</code> and in "
        "preformatted text. ",
     .related = nullptr},
    {.id = Indent, .description =
        "This option specifies if Quarv should indent the content of block-level elements. If "
        "set to <code>auto</code>, Quarv indents the content of elements such as title, h1 to "
        "h6, li, td, th and p only when it holds a block-level element. With <code>yes</code> "
        "that content is always indented, which adds white space inside these elements that "
        "some browsers display. ",
     .related = kIndentRelated},
    {.id = IndentAttributes, .description =
        "This option specifies if Quarv should put each attribute of an element after the "
        "first on a line of its own. ",
     .related = nullptr},
    {.id = IndentSpaces, .description =
        "This option specifies the number of spaces Quarv uses for each level of indentation, "
        "when indentation is enabled. ",
     .related = kIndentSpacesRelated},
    {.id = LiteralAttributes, .description =
        "This option specifies if Quarv should keep the white space inside attribute values "
        "exactly as written. Otherwise line breaks and runs of white space become single "
        "spaces, and white space at both ends of most values is removed. ",
     .related = nullptr},
    {.id = Markup, .description =
        "This option specifies if Quarv should write the repaired markup. Without it only the "
        "diagnostics are written. Quarv does not write the markup when it has found errors, "
        "unless <code>force-output</code> is set. ",
     .related = nullptr},
    {.id = PunctuationWrap, .description =
        "This option specifies if Quarv may break lines after or before certain Unicode and "
        "Chinese punctuation characters. Without it, text without spaces, such as Chinese or "
        "Japanese, is never broken. ",
     .related = nullptr},
    {.id = Split, .description = "Currently not used. Quarv Classic only. ", .related = nullptr},
    {.id = TabSize, .description =
        "This option specifies the number of columns between successive tab stops. Quarv uses "
        "it to turn the tabs of the input into spaces. ",
     .related = nullptr},
    {.id = VerticalSpace, .description =
        "This option specifies if Quarv should add empty lines between blocks for "
        "readability. ",
     .related = nullptr},
    {.id = Wrap, .description =
        "This option specifies the right margin Quarv uses for line wrapping. Quarv tries to "
        "wrap lines so that they do not exceed this length. Set wrap to zero if you want to "
        "disable line wrapping. ",
     .related = nullptr},
    {.id = WrapAsp, .description =
        "This option specifies if Quarv should wrap the text of ASP sections, which look like "
        "<code>&lt;% ... %&gt;</code>. ",
     .related = nullptr},
    {.id = WrapAttributes, .description =
        "This option specifies if Quarv should break lines inside attribute values, for "
        "easier editing. It can be set independently of <code>wrap-script-literals</code>. "
        "The values of <code>alt</code>, <code>content</code> and <code>value</code> are "
        "never broken. ",
     .related = kWrapAttributesRelated},
    {.id = WrapJste, .description =
        "This option specifies if Quarv should wrap the text of JSTE sections, which look "
        "like <code>&lt;# ... #&gt;</code>. ",
     .related = nullptr},
    {.id = WrapPhp, .description =
        "This option specifies if Quarv should wrap the text of PHP sections, which look like "
        "<code>&lt;?php ... ?&gt;</code>. ",
     .related = nullptr},
    {.id = WrapScriptLiterals, .description =
        "This option specifies if Quarv should break lines inside the values of script "
        "attributes, such as event handlers. ",
     .related = kWrapLiteralsRelated},
    {.id = WrapSections, .description =
        "This option specifies if Quarv should wrap the text of marked sections, which look "
        "like <code>&lt;![ ... ]&gt;</code>. ",
     .related = nullptr},
    // encoding
    {.id = AsciiChars, .description =
        "This option can be used to modify the behavior of <code>clean</code>. When both are "
        "set, smart quotes and en and em dashes are replaced by their ASCII equivalents. ",
     .related = kCleanRelated},
    {.id = CharEncoding, .description =
        "This option specifies the character encoding Quarv uses for both the input and the "
        "output. With ascii, the input is read as ISO-8859-1 and every character outside "
        "US-ASCII is written as an entity. With raw, characters above 127 are written as they "
        "are, without conversion to entities. With latin1, characters above 255 are written "
        "as entities. With utf8, both input and output are UTF-8. Use iso2022 for files in "
        "the ISO-2022 family of encodings, such as ISO-2022-JP. With latin0, mac, win1252 and "
        "ibm858, the input is read in that encoding and the output is US-ASCII, with entities "
        "for every character above 127. The UTF-16 encodings, big5 and shiftjis are used for "
        "both input and output. ",
     .related = kCharEncodingRelated},
    {.id = InputEncoding, .description =
        "This option specifies the character encoding Quarv uses for the input. See "
        "<code>char-encoding</code> for more info. A byte-order mark at the start of the "
        "input takes precedence. ",
     .related = kCharEncodingOnly},
    {.id = Language, .description =
        "Currently not used. It is meant to hold the two-letter code of the language of the "
        "documents. ",
     .related = nullptr},
    {.id = OutputBom, .description =
        "This option specifies if Quarv should write a byte-order mark (the character U+FEFF) "
        "at the start of the output; only the UTF-8 and UTF-16 encodings have one. With "
        "<code>auto</code> Quarv writes it only when the input began with one. XML and XHTML "
        "output in a UTF-16 encoding always gets one. ",
     .related = nullptr},
    {.id = OutputEncoding, .description =
        "This option specifies the character encoding Quarv uses for the output. See "
        "<code>char-encoding</code> for more info. ",
     .related = kCharEncodingOnly},
    {.id = Newline, .description =
        "This option specifies the end-of-line sequence Quarv writes to the output and to the "
        "error file: <code>LF</code>, <code>CRLF</code> or <code>CR</code>. The default is "
        "<code>LF</code>, the convention of this platform; choose <code>CRLF</code> for files "
        "used on Windows. Messages on standard error follow it too. ",
     .related = nullptr},
    // misc
    {.id = ErrorFile, .description =
        "This option specifies the file to which Quarv writes its errors and warnings. "
        "Without it they go to standard error. ",
     .related = kErrorFileRelated},
    {.id = FixBackslash, .description =
        "This option specifies if Quarv should replace each backslash <code>\\</code> in a URI "
        "by a forward slash <code>/</code>. ",
     .related = nullptr},
    {.id = ForceOutput, .description =
        "This option specifies if Quarv should write the markup even when it reports errors. "
        "An error means that Quarv could not repair something, or could not tell how to, so "
        "the output may not be what you meant. ",
     .related = nullptr},
    {.id = GnuEmacs, .description =
        "This option specifies if Quarv should begin each error and warning with the file "
        "name, the line and the column, separated by colons, a form that GNU Emacs and other "
        "editors can parse. ",
     .related = nullptr},
    {.id = GnuEmacsFile, .description = "Used internally. ", .related = nullptr},
    {.id = KeepTime, .description =
        "This option specifies if Quarv should give the file it writes the access and "
        "modification times of its input. A file rewritten in place then keeps its original "
        "times, so tools that look for changed files do not see it as changed. ",
     .related = nullptr},
    {.id = OutputFile, .description =
        "This option specifies the file to which Quarv writes the markup. Without it the "
        "markup goes to standard output. ",
     .related = kOutputFileRelated},
    {.id = Quiet, .description =
        "This option specifies if Quarv should leave out the document type report and the "
        "summary of each input, and the advice and release information at the end of the run. ",
     .related = nullptr},
    {.id = SlideStyle, .description = "Currently not used. ", .related = nullptr},
    {.id = QuarvMark, .description =
        "This option specifies if Quarv should add a generator <code>meta</code> element to "
        "the document head, naming Quarv and its release. A generator element that Quarv "
        "added earlier is updated rather than repeated. None is added when accessibility "
        "checks are enabled. ",
     .related = nullptr},
    {.id = WriteBack, .description =
        "This option specifies if Quarv should write the markup back to the file it read. "
        "Keep copies of important files until you have checked the result. For standard input "
        "the markup goes to the output file or to standard output. ",
     .related = nullptr},
    {.id = DecorateInferredUl, .description =
        "This option specifies if Quarv should give the <code>&lt;ul&gt;</code> elements it "
        "infers around list items found outside any list CSS declarations that remove the "
        "list's indentation and margins, so that the items keep their place on the page. With "
        "<code>clean</code> the declarations go into a generated class. ",
     .related = nullptr},
    {.id = Html5, .description =
        "This option specifies whether Quarv reads the document as HTML5 (the HTML Living "
        "Standard). With <code>auto</code> the mode is on when the document begins with the "
        "HTML5 DOCTYPE <code>&lt;!DOCTYPE html&gt;</code>; with <code>yes</code> it is always "
        "on for HTML input; with <code>no</code> HTML5 elements are unknown. In HTML5 mode the "
        "HTML5 elements and attributes are known, SVG and MathML are kept as written and the "
        "HTML5 DOCTYPE is kept. ",
     .related = kDoctypeRelated},
    {.id = Check, .description =
        "This option makes Quarv check that each input is already in its cleaned form without "
        "writing anything: the name of every input whose output would differ from its bytes "
        "is printed, and the exit status is 1 when there is one. Errors still give 2. Meant "
        "for continuous integration and pre-commit hooks; on the command line "
        "<code>--check</code> needs no value. ",
     .related = kCheckRelated},
    {.id = Count, .description = nullptr, .related = nullptr},
};
// clang-format on

// Every option but the placeholder and doctype-mode, then the closing record.
static_assert(std::size(kDocs) == kOptionCount - 1);

}  // namespace

// Searches from the first record on, so the table need not be sorted by id: AddXmlDecl is found at
// the first step, Check only after all the other options. An id without a record gives null, which
// a caller has to expect; the manual page writer tests for it and then leaves out the description
// and the "See also" line. The result points into constant data that lasts for the whole run and
// must not be freed.
const OptionDoc* optionDoc(OptionId id) {
  // The end test comes before the comparison, so asking for Count gives null and not the closing
  // record, whose null description would break a caller that makes text from it. If two records
  // had the same id, the first would be used and the second never found. The size check cannot
  // tell a doubled record from a new one, so make sure that an id is not there yet before adding
  // it.
  for (const OptionDoc* doc = kDocs; doc->id != Count; ++doc)
    if (doc->id == id) return doc;
  // Reached for Unknown and Count as well as for doctype-mode, which has no record. This is a
  // normal answer meaning that there is nothing to print, not an error.
  return nullptr;
}

// For callers that want all the records instead of one. The length is not passed on, so a walk
// must stop at the record whose id is Count and must not use its null description. The records
// come in the order of the sections in kDocs, markup, diagnostics, print, encoding and misc, so a
// listing sorted by name has to sort them itself or go through another list of options and call
// optionDoc for each, as the manual page writer does.
const OptionDoc* optionDocTable() {
  // Points to the record of AddXmlDecl. Moving records within the table changes the order that
  // such a walk sees, but not what optionDoc finds, as long as the ids are distinct and the
  // closing record stays last.
  return kDocs;
}

}  // namespace quarv
