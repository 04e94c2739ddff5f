// A small SQLite file for the data access and report tests: two projects, their rooms and each
// room's lamps, with a shaped command over the three tables. Each fixture gets its own file in
// a fresh temporary folder, and its own connection for setting up and checking rows.
#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::testing {

inline constexpr char kRoomsCommand[] =
    "SHAPE {SELECT * FROM `Project Table`}  AS Projects APPEND (( SHAPE {SELECT * FROM `Room "
    "Table`}  AS Rooms APPEND ({SELECT * FROM `Lamp Table`}  AS Lamps RELATE 'Room ID' TO 'Room "
    "ID') AS Lamps) AS Rooms RELATE 'Project ID' TO 'Project ID') AS Rooms";

class TestDatabase {
public:
    TestDatabase() : name_(QStringLiteral("test-database-%1").arg(++counter())) {
        path = std::filesystem::path(folder_.path().toStdString()) / "rooms.db";
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        database.setDatabaseName(QString::fromStdString(path.string()));
        EXPECT_TRUE(database.open());
        Execute("CREATE TABLE \"Project Table\" (\"Project ID\" INTEGER, \"Title\" TEXT)");
        Execute(
            "CREATE TABLE \"Room Table\" (\"Project ID\" INTEGER, \"Room ID\" INTEGER, "
            "\"Name\" TEXT, \"Area\" NUMERIC)");
        Execute(
            "CREATE TABLE \"Lamp Table\" (\"Room ID\" INTEGER, \"Lamp\" TEXT, \"Watts\" "
            "NUMERIC)");
        Execute("INSERT INTO \"Project Table\" VALUES (1, 'Alpha'), (2, 'Beta')");
        Execute(
            "INSERT INTO \"Room Table\" VALUES (1, 10, 'Hall', 20.5), (1, 11, 'Kitchen', 12),"
            " (2, 20, 'Study', 9)");
        Execute(
            "INSERT INTO \"Lamp Table\" VALUES (10, 'Ceiling', 60), (10, 'Desk', 40),"
            " (11, 'Strip', 25), (20, 'Reading', 15)");
    }

    ~TestDatabase() {
        { QSqlDatabase::database(name_, false).close(); }
        QSqlDatabase::removeDatabase(name_);
    }

    void Execute(const std::string& sql) {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        EXPECT_TRUE(query.exec(QString::fromStdString(sql)))
            << sql << ": " << query.lastError().text().toStdString();
    }

    // The rows of a query, each value as text ("" for Null).
    std::vector<std::vector<std::string>> Rows(const std::string& sql) {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        EXPECT_TRUE(query.exec(QString::fromStdString(sql))) << sql;
        std::vector<std::vector<std::string>> rows;
        while (query.next()) {
            std::vector<std::string> row;
            for (int column = 0; column < query.record().count(); ++column) {
                row.push_back(query.value(column).toString().toStdString());
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    std::string ConnectionString() const { return "Data Source=" + path.string() + ";"; }

    std::filesystem::path path;

private:
    static int& counter() {
        static int value = 0;
        return value;
    }

    QTemporaryDir folder_;
    QString name_;
};

}  // namespace platform::testing
