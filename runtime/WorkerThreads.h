// The threads a calculation spreads its work over. How many the machine gives this process is
// the platform's to say (platform/UsableCores.h); this only runs them.
#pragma once

#include <functional>

namespace runtime {

// Runs work(worker) for worker 0 to workers - 1, each on a thread of its own and worker 0 on the
// calling thread; where the system gives no more threads, the calling thread runs the rest.
// Returns when every worker has finished.
void RunWorkers(unsigned workers, const std::function<void(unsigned worker)>& work);

}  // namespace runtime
