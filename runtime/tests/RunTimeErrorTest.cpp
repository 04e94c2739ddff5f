/*
 * Checks the error type that carries a number and a text: the standard text for a number, the text
 * given by the caller, and the fallback when that text is empty. Raise is checked by catching what
 * it throws, once by its own type and once as a standard exception.
 */
#include "runtime/RunTimeError.h"

#include <gtest/gtest.h>

#include <string>

namespace runtime {
namespace {

TEST(RunTimeErrorTest, StandardDescriptions) {
    const struct {
        int32_t number;
        std::string description;
    } cases[] = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {55, "File already open"},
        {57, "Device I/O error"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {70, "Permission denied"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
        {326, "Resource not found"},
        {438, "Object doesn't support this property or method"},
        // numbers without a description of their own
        {0, "Application-defined or object-defined error"},
        {1000, "Application-defined or object-defined error"},
        {-1, "Application-defined or object-defined error"},
    };
    for (const auto& c : cases) {
        // The text must agree in three places: the lookup, description() and what(). Numbers
        // without an entry, such as 0, 1000 and -1, share one general text instead of failing.
        EXPECT_EQ(StandardDescription(c.number), c.description) << c.number;
        const RunTimeError error(c.number);
        EXPECT_EQ(error.number(), c.number);
        EXPECT_EQ(error.description(), c.description);
        EXPECT_EQ(std::string(error.what()), c.description);
    }
}

TEST(RunTimeErrorTest, RaiseThrowsTheNumberWithItsDescription) {
    try {
        Raise(kInputPastEndOfFile);
        // FAIL returns from the test, so a Raise that came back would be reported here and not
        // pass unnoticed.
        FAIL() << "Raise returned";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.number(), 62);
        EXPECT_EQ(error.description(), "Input past end of file");
    }
    try {
        Raise(kFileNotFound, "zones.zon missing");
        FAIL() << "Raise returned";
    } catch (const std::exception& error) {  // callers may trap it as any standard exception
        EXPECT_STREQ(error.what(), "zones.zon missing");
        // The cast to a reference throws std::bad_cast if the caught object is of another type, so
        // it also proves that the number survives a catch by base class.
        EXPECT_EQ(dynamic_cast<const RunTimeError&>(error).number(), 53);
    }
}

TEST(RunTimeErrorTest, AnEmptyDescriptionFallsBackToTheStandardOne) {
    const RunTimeError error(kOverflow, "");
    EXPECT_EQ(error.description(), "Overflow");
    EXPECT_STREQ(error.what(), "Overflow");
}

}  // namespace
}  // namespace runtime
