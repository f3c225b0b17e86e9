#include "base/large_stack.h"

#include <pthread.h>

#include <cstddef>

namespace quarv {
namespace {

// Address space only: pages are committed as the recursion reaches them.
constexpr std::size_t kStackSizes[] = {std::size_t(4) << 30, std::size_t(1) << 30,
                                       std::size_t(256) << 20};

// Set on the threads made here: nested work runs where it is.
thread_local bool onLargeStack = false;

struct Job {
  const std::function<int()>* work;
  int result;
};

void* runJob(void* argument) {
  auto* job = static_cast<Job*>(argument);
  onLargeStack = true;
  job->result = (*job->work)();
  return nullptr;
}

}  // namespace

int runWithLargeStack(const std::function<int()>& work) {
  if (onLargeStack) return work();
  Job job{&work, 0};
  for (std::size_t size : kStackSizes) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) break;
    pthread_t thread;
    const bool started = pthread_attr_setstacksize(&attributes, size) == 0 &&
                         pthread_create(&thread, &attributes, runJob, &job) == 0;
    pthread_attr_destroy(&attributes);
    if (started) {
      pthread_join(thread, nullptr);
      return job.result;
    }
  }
  return work();
}

}  // namespace quarv
