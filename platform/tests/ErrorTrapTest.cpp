/*
 * Tests the trap that runs a command, catches its run-time error and returns false, with a warning
 * box for some error numbers. RunTrapped and RunReportingOutOfMemory are called directly,
 * ConnectTrapped through the signals of a button and a spin box. The scripted handler records the
 * boxes, which tells a quiet end from a reported one.
 */
#include <gtest/gtest.h>

#include <new>

#include <QPushButton>
#include <QSpinBox>

#include "platform/ErrorTrap.h"
#include "platform/TrappedConnection.h"
#include "platform/testing/ScriptedDialogs.h"
#include "runtime/RunTimeError.h"

namespace {

TEST(ErrorTrap, AppliesTheErrorPolicy) {
    struct Case {
        int32_t number;
        bool resets;
        QString warning;  // empty: ends quietly
    };
    // Three outcomes: 13 runs the reset function without a box, 53, 62 and 7 warn with text and
    // number, and 6 and 11 do neither.
    const Case cases[] = {
        {13, true, {}},
        {53, false, "File not found - 53"},
        {62, false, "Input past end of file - 62"},
        {7, false, "Out of memory - 7"},
        {6, false, {}},
        {11, false, {}},
    };
    for (const auto& c : cases) {
        platform::testing::ScopedScriptedDialogs dialogs;
        bool reset = false;
        const bool finished =
            platform::RunTrapped([&] { runtime::Raise(c.number); }, [&] { reset = true; });
        EXPECT_FALSE(finished);
        EXPECT_EQ(reset, c.resets) << c.number;
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(dialogs.messages.empty()) << c.number;
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1u) << c.number;
            EXPECT_EQ(dialogs.messages[0].text, c.warning);
            EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
        }
    }
}

TEST(ErrorTrap, BadAllocIsOutOfMemoryAndSuccessIsSilent) {
    platform::testing::ScopedScriptedDialogs dialogs;
    EXPECT_FALSE(platform::RunTrapped([] { throw std::bad_alloc(); }));
    EXPECT_TRUE(platform::RunTrapped([] {}));
    // One box for two calls: the bad_alloc is reported as error 7, and the command that succeeds
    // adds nothing.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Out of memory - 7");
}

TEST(ErrorTrap, OpeningCommandsReportOnlyOutOfMemory) {
    platform::testing::ScopedScriptedDialogs dialogs;
    EXPECT_FALSE(platform::RunReportingOutOfMemory([] { runtime::Raise(53); }));
    EXPECT_FALSE(platform::RunReportingOutOfMemory([] { runtime::Raise(7); }));
    // Error 53, which RunTrapped reports, ends quietly here, though the result is still false.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Out of memory - 7");
}

}  // namespace

namespace {

TEST(ErrorTrap, ConnectedHandlersNeverLetAnErrorOut) {
    platform::testing::ScopedScriptedDialogs dialogs;
    QWidget window;
    auto* button = new QPushButton(&window);
    auto* spin = new QSpinBox(&window);
    int reached = 0;
    bool reset = false;
    platform::ConnectTrapped(button, &QPushButton::clicked, &window, [&] {
        ++reached;
        runtime::Raise(6);
    });
    platform::ConnectTrapped(
        spin, &QSpinBox::valueChanged, &window,
        [&](int value) {
            reached += value;
            runtime::Raise(13);
        },
        [&] { reset = true; });
    // click() and setValue() run the handlers before they return, so an error that got out would
    // end the test here.
    button->click();
    spin->setValue(5);
    // The click adds 1 and the spin box its new value 5, so both handlers ran once, up to their
    // errors.
    EXPECT_EQ(reached, 6);
    EXPECT_TRUE(reset);
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
