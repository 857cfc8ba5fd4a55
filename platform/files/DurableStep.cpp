#include "DurableStep.h"

#include "ScopedFd.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// The counter file is mapped shared, so the copies of this code in the program and in each
// shared library count one sequence of steps.
struct StepCounter
{
    std::atomic<unsigned long long>* counter = nullptr;
    unsigned long long killAt = 0; // 0: never
    int log = -1;

    StepCounter()
    {
        const char* path = std::getenv("TIDEWELL_STEP_COUNTER");
        if (!path || !*path)
            return;
        const Fd fd(::open(path, O_RDWR | O_CLOEXEC));
        if (fd.fd < 0)
            return;
        void* word =
            ::mmap(nullptr, sizeof(unsigned long long), PROT_READ | PROT_WRITE, MAP_SHARED, fd.fd, 0);
        if (word == MAP_FAILED)
            return;
        static_assert(std::atomic<unsigned long long>::is_always_lock_free);
        counter = static_cast<std::atomic<unsigned long long>*>(word);
        if (const char* at = std::getenv("TIDEWELL_KILL_AT_STEP"))
            killAt = std::strtoull(at, nullptr, 10);
        if (const char* logPath = std::getenv("TIDEWELL_STEP_LOG"); logPath && *logPath)
            log = ::open(logPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    }
};

const StepCounter& Counter()
{
    static const StepCounter counter;
    return counter;
}

} // namespace

void NoteDurableStep(const char* what) noexcept
{
    const StepCounter& steps = Counter();
    if (!steps.counter)
        return;
    const unsigned long long step = steps.counter->fetch_add(1) + 1;
    if (steps.log >= 0)
    {
        char line[256];
        const int length = std::snprintf(line, sizeof line, "%llu %s\n", step, what ? what : "");
        if (length > 0)
        {
            // A step that cannot be logged still counts: the explorer reads the count too.
            [[maybe_unused]] const ssize_t written =
                ::write(steps.log, line, std::min<size_t>(static_cast<size_t>(length), sizeof line - 1));
        }
    }
    if (step == steps.killAt)
        ::kill(::getpid(), SIGKILL);
}
