#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "charsets/encoding.h"
#include "document/document.h"
#include "reporting/report.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

namespace fs = std::filesystem;

// A message naming "café" (UTF-8 inside the program) written to an error file
// in the given output encoding.
std::string writtenIn(Encoding encoding) {
  const fs::path path =
      fs::temp_directory_path() / ("quarv-message-encoding-" + std::to_string(::getpid()) + ".txt");
  {
    test::DocumentPtr doc(createDocument());
    setOptionInt(doc.get(), OptionId::OutputEncoding, uint32_t(encoding));
    setOptionInt(doc.get(), OptionId::Newline, 0);
    EXPECT_NE(setErrorFile(doc.get(), path.c_str()), nullptr);
    reportGeneral(&doc->reporter, MessageLevel::Warning, "%s", "caf\xC3\xA9 \xE2\x80\x93");
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  fs::remove(path);
  return bytes;
}

TEST(MessageEncoding, TextFromTheDocumentReachesEveryErrorFileIntact) {
  const std::string utf8Text = "Warning: caf\xC3\xA9 \xE2\x80\x93\n";
  EXPECT_EQ(writtenIn(Encoding::Utf8), utf8Text);
  // Byte-oriented streams pass the bytes on, whatever their code page.
  EXPECT_EQ(writtenIn(Encoding::Ascii), utf8Text);
  EXPECT_EQ(writtenIn(Encoding::Win1252), utf8Text);
  EXPECT_EQ(writtenIn(Encoding::Mac), utf8Text);
  const std::string utf16 = writtenIn(Encoding::Utf16le);
  const std::string expected16("W\0a\0r\0n\0i\0n\0g\0:\0 \0c\0a\0f\0\xE9\0 \0\x13\x20\n\0", 32);
  EXPECT_EQ(utf16, expected16);
}

}  // namespace
}  // namespace quarv
