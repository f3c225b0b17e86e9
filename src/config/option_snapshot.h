// The per-document adjustment of the options and the snapshot that undoes,
// after each save, the changes made while one input was processed.
#pragma once

namespace quarv {

struct OptionStore;

void adjustOptions(OptionStore* store);
// The part of adjustOptions that follows from output-encoding, run again
// when a document's declaration changes that encoding.
void adjustForOutputEncoding(OptionStore* store);
// adjustOptions, then a copy of every value into the snapshot.
void takeSnapshot(OptionStore* store);
// Every value back from the snapshot; the user-declared tags are declared
// again from the tag-list options.
void restoreSnapshot(OptionStore* store);

}  // namespace quarv
