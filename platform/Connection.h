// A connection to one SQLite database file, with the members the report code uses.
//
// The connection string is a list of "key=value;" pairs; only "Data Source" is used. A relative
// data source is taken from the program folder, never from the current directory. Open merges
// the pairs it is given into the string the connection holds, so an empty string reconnects
// with what it held. A file that does not exist is an error unless the connection was told to
// create it. Closing a connection closes every recordset opened on it. Failures raise
// runtime::RunTimeError with the numbers of platform/DataAccessErrors.h.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QSqlDatabase;

namespace platform {

enum ObjectStateEnum : int32_t { adStateClosed = 0, adStateOpen = 1 };
enum CursorLocationEnum : int32_t { adUseServer = 2, adUseClient = 3 };
enum CursorTypeEnum : int32_t {
    adOpenUnspecified = -1,
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3
};
enum LockTypeEnum : int32_t {
    adLockUnspecified = -1,
    adLockReadOnly = 1,
    adLockPessimistic = 2,
    adLockOptimistic = 3,
    adLockBatchOptimistic = 4
};
inline constexpr int32_t adOptionUnspecified = -1;

namespace detail {
struct RecordsetStore;
}

class Connection {
public:
    explicit Connection(std::string connectionString = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int32_t State() const { return open_ ? adStateOpen : adStateClosed; }
    // An empty `connectionString` reconnects with the string held; user, password and options
    // are accepted for the callers' sake and not used by SQLite. Raises 3705 when open.
    void Open(std::string_view connectionString = {}, std::string_view user = {},
              std::string_view password = {}, int32_t options = adOptionUnspecified);
    void Close();  // raises 3704 when closed

    CursorLocationEnum CursorLocation() const { return cursorLocation_; }
    void SetCursorLocation(CursorLocationEnum location) { cursorLocation_ = location; }

    const std::string& ConnectionString() const { return connectionString_; }
    void SetConnectionString(std::string connectionString);  // raises 3705 when open
    // The data source file that Open uses.
    std::filesystem::path DataSourcePath() const;

    // Lets Open create a missing file (and its folder) instead of failing.
    void SetCreateMissingFile(bool create) { createMissingFile_ = create; }
    // Runs after every successful open, before Open returns; an error it raises closes the
    // connection again and reaches Open's caller.
    void SetOpenedHandler(std::function<void(Connection&)> handler) {
        openedHandler_ = std::move(handler);
    }

    // The open database, for the recordsets and the opened handler; raises 3709 when closed.
    QSqlDatabase Database() const;
    // Keeps `store` so that Close can close its recordsets.
    void Attach(const std::shared_ptr<detail::RecordsetStore>& store);

private:
    void CloseDatabase();

    std::string connectionString_;
    QString connectionName_;
    CursorLocationEnum cursorLocation_ = adUseServer;
    bool open_ = false;
    bool createMissingFile_ = false;
    std::function<void(Connection&)> openedHandler_;
    std::vector<std::weak_ptr<detail::RecordsetStore>> stores_;
};

// The value of `key` (case-insensitive) in a "key=value;" list; empty when absent.
std::string ConnectionStringValue(std::string_view connectionString, std::string_view key);
// `held` with every pair of `given` put in, replacing a pair of the same key.
std::string MergeConnectionStrings(std::string_view held, std::string_view given);

}  // namespace platform
