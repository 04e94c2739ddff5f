/*
 * A program id with no dot, an empty half, an absent library or a path in it gives null, not an
 * error.
 */
#include <gtest/gtest.h>

#include "platform/ComLoader.h"

namespace {

TEST(ComLoader, RefusesProgIdsThatNameNoLibraryInTheFolder) {
    for (const char* progId : {"", "NoDot", ".clsResources", "ZAV6Lib409.", "Missing.clsResources",
                               "../ZAV6Lib409.clsResources", "..\\ZAV6Lib409.clsResources"}) {
        EXPECT_EQ(platform::CreateObject(progId), nullptr) << progId;
    }
}

}  // namespace
