// A test loads window with the English resource library and dialogs answered from a script.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "LoadsTestSupport.h"
#include "TestLoadsWindow.h"
#include "shell/modResource.h"
#include "loads/MonthlyLoadBuffers.h"
#include "platform/Locale.h"
#include "platform/testing/ScriptedDialogs.h"

namespace loads_tests {

class LoadsWindowTest : public ::testing::Test {
protected:
    // Runs before each test body. A derived fixture that overrides it has to call it first, or its
    // windows open without the library and the emptied folder.
    void SetUp() override {
        // 1033 is the Windows id of US English, set first so that it already holds while the
        // library is created.
        platform::SetUserLocaleOverride(1033);
        ASSERT_TRUE(modResource::CreateResourceLibrary());
        std::filesystem::remove_all(platform::ProgramFolder() / "zones");
        std::filesystem::create_directories(platform::ProgramFolder() / "zones");
        // The buffers are one set shared by the whole process, so values from an earlier test
        // would otherwise still be there.
        ModLoadsIO::MonthlyBuffers() = {};
    }
    void TearDown() override {
        // Windows go before the library is released, so none outlives the resources it was opened
        // with.
        windows_.clear();
        modResource::ReleaseResourceLibrary();
        platform::SetUserLocaleOverride(std::nullopt);
    }

    // The vector holds pointers, so the returned reference stays valid when further windows are
    // opened, until TearDown.
    TestLoadsWindow& open(const char* formName) {
        windows_.push_back(std::make_unique<TestLoadsWindow>(QString::fromLatin1(formName)));
        windows_.back()->show();
        return *windows_.back();
    }
    TestLoadsWindow& zoneManager() { return open("frmZoneManage"); }
    TestLoadsWindow& averageBlock() { return open("frmAvgBlock"); }

    static std::filesystem::path Zones(const std::string& name) {
        return platform::ProgramFolder() / "zones" / name;
    }
    static QString Q(const std::filesystem::path& path) {
        return QString::fromStdString(path.string());
    }

    platform::testing::ScopedScriptedDialogs dialogs;

private:
    std::vector<std::unique_ptr<TestLoadsWindow>> windows_;
};

}  // namespace loads_tests
