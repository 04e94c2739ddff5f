// A fresh start for every report database test: no data environment, no kept texts, no Data
// folder in the test program folder, scripted message boxes, and an end of the program that
// throws ProgramEnded back to the test.
#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ProgramEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/testing/ScriptedDialogs.h"
#include "reports/ModDEGlobal.h"
#include "reports/deZAV.h"

namespace reports::testing {

struct ProgramEnded {};

class ReportDatabaseTest : public ::testing::Test {
protected:
    ReportDatabaseTest() {
        Reset();
        previousEnd_ = platform::SetProgramEndHandler([] { throw ProgramEnded{}; });
    }

    ~ReportDatabaseTest() override {
        Reset();
        platform::SetProgramEndHandler(previousEnd_);
    }

public:
    static std::filesystem::path DataFolder() { return platform::ProgramFolder() / "Data"; }

    // The rows of a query on one of the files, each value as text, read on a connection of
    // the test's own.
    static std::vector<std::vector<std::string>> Rows(const std::string& file,
                                                      const std::string& sql) {
        std::vector<std::vector<std::string>> rows;
        {
            QSqlDatabase database = Open(file);
            QSqlQuery query(database);
            EXPECT_TRUE(query.exec(QString::fromStdString(sql))) << sql;
            while (query.next()) {
                std::vector<std::string> row;
                for (int column = 0; column < query.record().count(); ++column) {
                    row.push_back(query.value(column).toString().toStdString());
                }
                rows.push_back(std::move(row));
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("report-test"));
        return rows;
    }

    static void Execute(const std::string& file, const std::string& sql) {
        {
            QSqlDatabase database = Open(file);
            QSqlQuery query(database);
            EXPECT_TRUE(query.exec(QString::fromStdString(sql))) << sql;
        }
        QSqlDatabase::removeDatabase(QStringLiteral("report-test"));
    }

protected:
    platform::testing::ScopedScriptedDialogs dialogs;

private:
    static QSqlDatabase Open(const std::string& file) {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("report-test"));
        database.setDatabaseName(QString::fromStdString((DataFolder() / file).string()));
        EXPECT_TRUE(database.open());
        return database;
    }

    static void Reset() {
        ReleaseDataEnvironment();
        ModDEGlobal::ForgetSources();
        std::error_code error;
        std::filesystem::remove_all(DataFolder(), error);
    }

    std::function<void()> previousEnd_;
};

}  // namespace reports::testing
