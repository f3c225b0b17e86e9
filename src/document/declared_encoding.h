// The encoding a document declares, applied to its input stream.
#pragma once

namespace quarv {

struct Document;
struct InputStream;

// Unless the user named an input encoding: looks at the first bytes of the
// stream (without consuming them) for an XML declaration or, in HTML, a meta
// charset, and switches the stream and input-encoding to what it names; XML
// without a declaration is UTF-8. The output keeps that encoding unless the
// user named one. Call after the byte-order-mark check found no mark; the
// changes are undone with the input's other option changes.
void applyDeclaredEncoding(Document* doc, InputStream* in);

}  // namespace quarv
