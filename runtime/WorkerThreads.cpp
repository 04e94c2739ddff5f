#include "runtime/WorkerThreads.h"

#include <system_error>
#include <thread>
#include <vector>

namespace runtime {

void RunWorkers(unsigned workers, const std::function<void(unsigned worker)>& work) {
    std::vector<std::thread> threads;
    unsigned started = 1;
    for (; started < workers; ++started) {
        try {
            threads.emplace_back(work, started);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: this one takes the rest
        }
    }
    for (unsigned worker = started; worker < workers; ++worker) work(worker);
    if (workers > 0) work(0);
    for (std::thread& thread : threads) thread.join();
}

}  // namespace runtime
