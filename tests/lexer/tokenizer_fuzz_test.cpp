#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tokenizer_support.h"

namespace quarv {
namespace {

// Bytes biased towards markup, so that every construct is opened, cut off
// and mixed with the others.
std::string randomMarkup(std::mt19937& random, std::size_t length) {
  static const std::string pieces[] = {
      "<",          ">",      "/",    "!",  "-",        "--",     "<!--",      "-->",
      "<?",         "?>",     "<%",   "%>", "<#",       "#>",     "<![CDATA[", "]]>",
      "<!DOCTYPE ", "PUBLIC", "\"",   "'",  "=",        "&",      "&#",        "&#x",
      ";",          "amp",    "nbsp", "p",  "b",        "script", "table",     " ",
      "\n",         "\t",     "\r",   "a",  "\xC3\xA9", "\xFF",   "\x80",      std::string(1, '\0'),
      "xml ",       "php",    "[",    "]"};
  std::string text;
  while (text.size() < length) text += pieces[random() % std::size(pieces)];
  return text;
}

TEST(TokenizerFuzz, RandomMarkupAlwaysTokenizesToTheEnd) {
  std::mt19937 random(20261222);
  const LexerMode modes[] = {LexerMode::SkipSpace, LexerMode::CollapseSpace, LexerMode::KeepSpace,
                             LexerMode::TextOnly};
  for (int round = 0; round < 400; ++round) {
    const std::string input = randomMarkup(random, 1 + random() % 300);
    for (LexerMode mode : modes) {
      // tokenize bounds the number of tokens; reaching the end is the check,
      // under the sanitizers no read may leave the buffers.
      const test::TokenRun run = test::tokenize(input, mode);
      EXPECT_LE(run.tokens.size(), input.size() * 64 + 64);
    }
  }
}

TEST(TokenizerFuzz, EveryPrefixOfADocumentTokenizes) {
  const std::string page =
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\" [ <!ENTITY x 'y'> ]>"
      "<?xml version=\"1.0\"?><html><!-- c -- d --><p class=x title='a b'>t&amp;u&#65;"
      "<![CDATA[z]]><![if x]><% asp %><# j #><?php p ?><br/></p></html>";
  for (std::size_t cut = 0; cut <= page.size(); ++cut) {
    const test::TokenRun run = test::tokenize(page.substr(0, cut), LexerMode::CollapseSpace);
    EXPECT_LE(run.tokens.size(), page.size() * 64);
  }
}

}  // namespace
}  // namespace quarv
