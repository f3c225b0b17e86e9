// Runs work on a thread with a very large stack. The parsers, checks and
// printers recurse once per nesting level of the document, and documents
// nest hundreds of thousands of levels deep.
#pragma once

#include <functional>

namespace quarv {

// Runs the work and returns its result; runs it on the calling thread when
// that thread is already such a thread (work that calls further work) or
// when no such thread can be made.
int runWithLargeStack(const std::function<int()>& work);

}  // namespace quarv
