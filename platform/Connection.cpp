/*
 * Keeps one named Qt SQLite connection per Connection object, from a merged connection string to
 * an open database and back. Open registers the database under the object's own name, proves that
 * the file is readable, then runs the opened handler. Recordset stores are held weakly, and
 * closing marks the surviving ones closed before the Qt connection is removed. Qt wants every
 * handle to a connection gone before its name is removed, which explains the inner scopes and the
 * handle resets.
 */
#include "platform/Connection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cctype>
#include <system_error>

#include "platform/DataAccessErrors.h"
#include "platform/ProgramFolder.h"
#include "platform/RecordsetStore.h"

namespace platform {
namespace {

struct Pair {
    std::string key;
    std::string value;
};

// The casts to unsigned char matter because isspace is undefined for negative values, which plain
// char can hold for bytes above 127.
std::string Trimmed(std::string_view text) {
    size_t start = 0;
    size_t end = text.size();
    while (start < end && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(start, end - start));
}

// Only the first equals sign splits a part, so "a=b=c" gives key "a" and value "b=c". Parts
// without one, such as the gap in ";;", are dropped.
std::vector<Pair> Pairs(std::string_view text) {
    std::vector<Pair> pairs;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(start, end - start);
        const size_t equals = part.find('=');
        if (equals != std::string_view::npos) {
            pairs.push_back({Trimmed(part.substr(0, equals)), Trimmed(part.substr(equals + 1))});
        }
        start = end + 1;
    }
    return pairs;
}

// Numbers are not reused, so two Connection objects never share a Qt connection name; adding a
// second database under the same name would replace the first.
int nextConnectionNumber() {
    static int number = 0;
    return ++number;
}

}  // namespace

std::string ConnectionStringValue(std::string_view connectionString, std::string_view key) {
    for (const Pair& pair : Pairs(connectionString)) {
        if (detail::SameName(pair.key, key)) return pair.value;
    }
    return {};
}

// Held "Data Source=a.db;Mode=1" with given "data source=b.db" becomes "Data Source=b.db;Mode=1;":
// the held key keeps its spelling and place. New pairs join the merged list at once, so a key
// repeated in the given text ends with its last value.
std::string MergeConnectionStrings(std::string_view held, std::string_view given) {
    std::vector<Pair> merged = Pairs(held);
    for (Pair& pair : Pairs(given)) {
        bool replaced = false;
        for (Pair& existing : merged) {
            if (detail::SameName(existing.key, pair.key)) {
                existing.value = pair.value;
                replaced = true;
            }
        }
        if (!replaced) merged.push_back(std::move(pair));
    }
    std::string text;
    for (const Pair& pair : merged) text += pair.key + "=" + pair.value + ";";
    return text;
}

Connection::Connection(std::string connectionString)
    : connectionString_(std::move(connectionString)),
      connectionName_(QStringLiteral("korvane-connection-%1").arg(nextConnectionNumber())) {}

Connection::~Connection() {
    // Close raises on a closed connection, and an exception leaving a destructor would end the
    // program.
    if (open_) Close();
}

void Connection::SetConnectionString(std::string connectionString) {
    if (open_) RaiseDataAccessError(kObjectOpen);
    connectionString_ = std::move(connectionString);
}

std::filesystem::path Connection::DataSourcePath() const {
    const std::string source = ConnectionStringValue(connectionString_, "Data Source");
    const std::filesystem::path path(source);
    // A design-time source such as "Data/zav.db" belongs to the program folder.
    if (path.is_absolute()) return path;
    return ProgramPath(source);
}

void Connection::Open(std::string_view connectionString, std::string_view, std::string_view,
                      int32_t) {
    if (open_) RaiseDataAccessError(kObjectOpen);
    if (!connectionString.empty()) {
        // Stored right away, so the merged pairs stay in the string even if a later step of Open
        // raises.
        connectionString_ = MergeConnectionStrings(connectionString_, connectionString);
    }
    if (ConnectionStringValue(connectionString_, "Data Source").empty()) {
        RaiseDataAccessError(kProviderError, "The connection names no data source.");
    }
    const std::filesystem::path file = DataSourcePath();
    std::error_code error;
    // SQLite would create a missing file by itself, so this test is what turns a mistyped path
    // into an error. The error_code overloads do not throw; if the folder cannot be made, opening
    // the database reports it.
    if (!std::filesystem::exists(file, error)) {
        if (!createMissingFile_) {
            RaiseDataAccessError(kProviderError, "Could not find file '" + PathText(file) + "'.");
        }
        std::filesystem::create_directories(file.parent_path(), error);
    }
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        database.setDatabaseName(QString::fromStdString(PathText(file)));
        if (!database.open()) {
            // The text is copied first, because the next lines drop the handle and remove the
            // connection it comes from.
            const std::string message = database.lastError().text().toStdString();
            database = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName_);
            RaiseDataAccessError(kProviderError,
                                 "Cannot open '" + PathText(file) + "': " + message);
        }
        // SQLite reads the file only when asked; a file that is no database fails here.
        QSqlQuery probe(database);
        if (!probe.exec(QStringLiteral("PRAGMA schema_version"))) {
            const std::string message = probe.lastError().text().toStdString();
            // The query refers to the database as well, so it is cleared before the connection is
            // removed.
            probe = QSqlQuery();
            database.close();
            database = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName_);
            RaiseDataAccessError(kProviderError,
                                 "Cannot open '" + PathText(file) + "': " + message);
        }
    }
    // Set before the handler runs, since Database() raises while this is false.
    open_ = true;
    if (openedHandler_) {
        try {
            openedHandler_(*this);
        } catch (...) {
            CloseDatabase();
            throw;
        }
    }
}

void Connection::Close() {
    if (!open_) RaiseDataAccessError(kObjectClosed);
    CloseDatabase();
}

void Connection::CloseDatabase() {
    // A recordset may outlive the connection; clearing its back pointer keeps it from reaching a
    // connection that is gone.
    for (const auto& weak : stores_) {
        if (auto store = weak.lock()) {
            store->open = false;
            store->connection = nullptr;
        }
    }
    stores_.clear();
    {
        // Passing false keeps Qt from opening the database during the lookup.
        QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    open_ = false;
}

QSqlDatabase Connection::Database() const {
    if (!open_) RaiseDataAccessError(kConnectionNotUsable);
    return QSqlDatabase::database(connectionName_, false);
}

void Connection::Attach(const std::shared_ptr<detail::RecordsetStore>& store) {
    // Drops stores whose recordsets are gone, so the list does not keep growing on a connection
    // that stays open.
    std::erase_if(stores_, [](const auto& weak) { return weak.expired(); });
    stores_.push_back(store);
}

}  // namespace platform
