/*
 * Resets each slot to a default record around its saved reading time; pressureFormat stays as it
 * was.
 */
#include "conductivity/TestLog.h"

namespace conductivity {

void TestLog::ClearTestRecords() {
    for (TestRecord& record : records) {
        const int64_t time = record.recordTime;
        record = TestRecord{};
        record.recordTime = time;
    }
    recordCount = -1;
}

}  // namespace conductivity
