// What is written after each document and at the end of the run: the
// document type report, the error summary and the advisory paragraphs.
#pragma once

namespace quarv {

struct Document;

void reportSummary(Document* doc);
void needsFixingAdvice(Document* doc);
void generalAdvice(Document* doc);
void releaseInfo(Document* doc);

}  // namespace quarv
