// What is written after each document and at the end of the run: the
// document type report, the error summary and the advisory paragraphs.
#pragma once

namespace quarv {

class MessageReporter;

void reportSummary(MessageReporter* rep);
void needsFixingAdvice(MessageReporter* rep);
void generalAdvice(MessageReporter* rep);
void releaseInfo(MessageReporter* rep);

}  // namespace quarv
