/*
 * Checks the notice shown when the program waits for a person to type its input. One test compares
 * the texts; the other runs the command line in a forked child, first on a pseudo-terminal and
 * then on an empty pipe, and looks at its standard error. The helper leaves the two descriptors it
 * is given open in the parent.
 */
#include "frontend/stdin_notice.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "quarv/quarv.h"

namespace quarv {
namespace {

// Runs the command line in a child whose standard input is `input` (a
// terminal or a pipe) and returns what it wrote to standard error.
std::string standardErrorOf(std::vector<std::string> args, int input, int feed,
                            const std::string& text) {
  int errors[2];
  if (pipe(errors) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no child";
  if (child == 0) {
    dup2(input, STDIN_FILENO);
    dup2(errors[1], STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(errors[0]);
    close(feed);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The child must end here; returning would let a second copy of the test runner carry on.
    std::exit(runCommandLine(int(args.size()), argv.data()));
  }
  // While the parent held this write end, the reads below would not see end of file after the
  // child exits.
  close(errors[1]);
  [[maybe_unused]] const ssize_t written = write(feed, text.data(), text.size());
  std::string got;
  char buffer[512];
  for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;) {
    got.append(buffer, std::size_t(n));
    // The notice comes first; input is given only once it has been read.
    if (got.find('\n') != std::string::npos && !text.empty()) break;
  }
  close(errors[0]);
  // On a terminal the child may still be waiting for input, so it is killed before being reaped.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return got;
}

TEST(TerminalInputNotice, SaysHowToEndInputAndWhenOptionsStartANewOne) {
  EXPECT_EQ(std::string(terminalInputNotice(false)),
            "quarv: reading standard input (end it with Ctrl-D)\n");
  EXPECT_NE(std::string(terminalInputNotice(true)).find("options after the last file"),
            std::string::npos);
}

TEST(TerminalInputNotice, IsWrittenForATerminalOnly) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  const std::string onTerminal = standardErrorOf({"quarv", "-q"}, terminal, master, "<p>x\n");
  // Later lines may hold other messages. Without a newline npos + 1 wraps to 0, and the empty text
  // fails the comparison.
  EXPECT_EQ(onTerminal.substr(0, onTerminal.find('\n') + 1), terminalInputNotice(false));
  close(terminal);
  close(master);

  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    close(pipeEnds[0]);
    _exit(0);  // the pipe ends empty at once
  }
  // An open write end in the parent would keep the pipe from reaching its end.
  close(pipeEnds[1]);
  waitpid(writer, nullptr, 0);
  const int spare = open("/dev/null", O_WRONLY);
  const std::string onPipe = standardErrorOf({"quarv", "-q"}, pipeEnds[0], spare, "");
  EXPECT_EQ(onPipe.find("reading standard input"), std::string::npos) << onPipe;
  close(pipeEnds[0]);
}

}  // namespace
}  // namespace quarv
