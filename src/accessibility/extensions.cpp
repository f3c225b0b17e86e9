// The file extension lists. Extensions are compared without regard to
// letter case, and the whole extension must equal an entry.
#include <iterator>

#include "accessibility/access_helpers.h"
#include "base/string_helpers.h"

namespace quarv {
namespace {

// Entries here and in the lists below keep the leading dot, because they are compared with the
// whole result of fileExtension.
constexpr const char* kImageExtensions[] = {
    ".jpg", ".gif", ".tif", ".pct",  ".pic",  ".iff", ".dib",
    ".tga", ".pcx", ".png", ".jpeg", ".tiff", ".bmp",
};
static_assert(std::size(kImageExtensions) == 13);

// Sound files need more than a yes or no, so each extension carries the finding that belongs to
// it.
struct AudioExtension {
  const char* extension;
  AccessCode transcriptCode;  // reported for a sound file without a transcript
};

constexpr AudioExtension kAudioExtensions[] = {
    {".wav", AccessCode::AudioTranscriptWav},   {".au", AccessCode::AudioTranscriptAu},
    {".aiff", AccessCode::AudioTranscriptAiff}, {".snd", AccessCode::AudioTranscriptSnd},
    {".ra", AccessCode::AudioTranscriptRa},     {".rm", AccessCode::AudioTranscriptRm},
};
static_assert(std::size(kAudioExtensions) == 6);

// Shares .smil with the page extensions, so such a source passes both tests. The audio extensions
// .ra and .rm are not repeated here, while .ram is.
constexpr const char* kMultimediaExtensions[] = {
    ".mpg", ".mov",  ".asx", ".avi", ".ivf",  ".m1v", ".mmm", ".mp2v", ".mpa",
    ".mpe", ".mpeg", ".ram", ".smi", ".smil", ".swf", ".wm",  ".wma",  ".wmv",
};
static_assert(std::size(kMultimediaExtensions) == 18);

// The sources accepted for frames.
constexpr const char* kPageExtensions[] = {
    ".htm", ".html", ".shtm", ".shtml", ".cfm", ".cfml", ".asp", ".cgi", ".pl", ".smil",
};
static_assert(std::size(kPageExtensions) == 10);

// Takes the list by reference to the array, so its length is deduced and the three lists of
// different sizes need no separate count.
template <std::size_t N>
bool extensionIn(const char* name, const char* const (&list)[N]) {
  // The buffer lives only for this call, so extension must not be kept beyond it.
  char buffer[kExtensionSize];
  const char* extension = fileExtension(name, buffer);
  for (const char* entry : list)
    if (compareStringsNoCase(extension, entry) == 0) return true;
  return false;
}

}  // namespace

bool hasImageExtension(const char* name) {
  return extensionIn(name, kImageExtensions);
}

bool hasMultimediaExtension(const char* name) {
  return extensionIn(name, kMultimediaExtensions);
}

// An extension outside the list, such as .php, is not accepted as a page.
bool hasPageExtension(const char* name) {
  return extensionIn(name, kPageExtensions);
}

// Writes code only on a match and leaves it untouched otherwise, so the caller must test the
// result before reading it.
bool findAudioTranscriptCode(const char* name, AccessCode* code) {
  char buffer[kExtensionSize];
  const char* extension = fileExtension(name, buffer);
  for (const AudioExtension& entry : kAudioExtensions) {
    if (compareStringsNoCase(extension, entry.extension) == 0) {
      *code = entry.transcriptCode;
      return true;
    }
  }
  return false;
}

}  // namespace quarv
