// PostgreSQL connections: "?" marks turned into libpq's numbered ones, statements prepared once
// per connection, errors told apart (a unique index, a lost connection), and the listener of
// the servers' notices.
#include "server/PostgresDatabase.h"

#include <libpq-fe.h>
#include <sys/select.h>

#include <chrono>
#include <map>

namespace pelumo::server {

namespace {
// The SQL state of a row that a unique index refused.
constexpr const char* kUniqueViolation = "23505";

// Writes the statement with PostgreSQL's $1, $2 ... in place of each "?".
std::string Numbered(std::string_view sql) {
    // "a = ? AND b = ?" comes out as "a = $1 AND b = $2": the marks are numbered from 1 in the
    // order they stand, which is the order in which Run binds its values. The scan knows nothing
    // of quotes, so a "?" inside an SQL literal counts as a mark too; such text has to be passed
    // as a parameter.
    std::string out;
    out.reserve(sql.size() + 8);
    int n = 0;
    for (char c : sql) {
        if (c == '?') {
            out += '$';
            out += std::to_string(++n);
        } else {
            out += c;
        }
    }
    return out;
}

// The caller owns the handle returned and must give it to PQfinish. A failure is thrown as an
// SqlError marked as lost, so a handle that is not ready never gets out.
PGconn* Connect(const std::string& url) {
    PGconn* db = PQconnectdb(url.c_str());
    if (!db)
        throw SqlError("cannot connect to PostgreSQL: out of memory", false, true);
    // libpq hands back an object even when connecting failed. Its message lives inside that
    // object, so it is copied before PQfinish frees both.
    if (PQstatus(db) != CONNECTION_OK) {
        std::string why = PQerrorMessage(db);
        PQfinish(db);
        while (!why.empty() && (why.back() == '\n' || why.back() == ' '))
            why.pop_back();
        throw SqlError("cannot connect to PostgreSQL: " + why, false, true);
    }
    return db;
}
}  // namespace

// Keeps one libpq handle together with the names of the statements prepared on it. A prepared
// statement exists only in the session that made it, so the names must die with the handle;
// copying is ruled out because two owners would finish the same handle.
class PostgresConnection final : public SqlConnection {
  public:
    explicit PostgresConnection(const std::string& url) : db_(Connect(url)) {}
    ~PostgresConnection() override { PQfinish(db_); }
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    SqlResult Run(std::string_view sql, const std::vector<SqlParam>& params) override {
        const std::string& name = Prepared(sql);
        // `values` points into `texts`, so `texts` gets its full size up front: growing it in the
        // loop could move the strings and leave earlier pointers dangling. A parameter that is
        // neither a number nor a text keeps its nullptr, which libpq sends as SQL NULL.
        std::vector<std::string> texts(params.size());
        std::vector<const char*> values(params.size(), nullptr);
        for (size_t i = 0; i < params.size(); ++i) {
            if (const auto* number = std::get_if<int64_t>(&params[i])) {
                texts[i] = std::to_string(*number);
                values[i] = texts[i].c_str();
            } else if (const auto* text = std::get_if<std::string>(&params[i])) {
                values[i] = text->c_str();
            }
        }
        PGresult* answer = PQexecPrepared(db_, name.c_str(), static_cast<int>(values.size()),
                                          values.data(), nullptr, nullptr, 0);
        return Take(answer);
    }

    // Returns whether the connection still works.
    bool Healthy() const { return PQstatus(db_) == CONNECTION_OK; }

  private:
    // The key is the statement as written, with its "?" marks; the names run s0, s1 and so on. A
    // name is stored only once Take has accepted the answer, so a statement that failed to prepare
    // is tried again on its next use. The reference returned stays good, since a map does not move
    // its entries when others are added.
    const std::string& Prepared(std::string_view sql) {
        auto found = names_.find(sql);
        if (found != names_.end())
            return found->second;
        std::string name = "s" + std::to_string(names_.size());
        PGresult* answer = PQprepare(db_, name.c_str(), Numbered(sql).c_str(), 0, nullptr);
        Take(answer);
        return names_.emplace(std::string(sql), std::move(name)).first->second;
    }

    // Reads an answer into a result, or throws what went wrong; frees the answer either way.
    SqlResult Take(PGresult* answer) {
        // libpq gives no answer at all when memory runs out or the request cannot be sent. That
        // counts as a fatal error, and its message then comes from the connection.
        const ExecStatusType status = answer ? PQresultStatus(answer) : PGRES_FATAL_ERROR;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            std::string why = answer ? PQresultErrorMessage(answer) : PQerrorMessage(db_);
            const char* state = answer ? PQresultErrorField(answer, PG_DIAG_SQLSTATE) : nullptr;
            // `state` points into the answer, so it is compared before PQclear.
            const bool unique = state && std::string_view(state) == kUniqueViolation;
            PQclear(answer);
            while (!why.empty() && (why.back() == '\n' || why.back() == ' '))
                why.pop_back();
            throw SqlError("a statement failed: " + why, unique, !Healthy());
        }
        SqlResult result;
        const int rows = PQntuples(answer);
        const int columns = PQnfields(answer);
        result.rows.reserve(static_cast<size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            SqlRow row;
            row.reserve(static_cast<size_t>(columns));
            for (int c = 0; c < columns; ++c) {
                // PQgetvalue gives an empty string for NULL as well; only this test keeps the two
                // apart.
                if (PQgetisnull(answer, r, c)) {
                    row.emplace_back(std::nullopt);
                } else {
                    row.emplace_back(std::string(PQgetvalue(answer, r, c),
                                                 static_cast<size_t>(PQgetlength(answer, r, c))));
                }
            }
            result.rows.push_back(std::move(row));
        }
        // The count comes as text: "3" after an UPDATE of three rows, but "" after a command such
        // as BEGIN, on which std::stoll would throw.
        const char* changed = PQcmdTuples(answer);
        result.changed = changed && *changed ? std::stoll(changed) : 0;
        PQclear(answer);
        return result;
    }

    PGconn* db_;
    std::map<std::string, std::string, std::less<>> names_;
};

PostgresDatabase::PostgresDatabase(std::string url, size_t connections)
    : url_(std::move(url)),
      pool_([this] { return std::make_unique<PostgresConnection>(url_); }, connections) {
    // Borrowing once here lets an unreachable database fail the constructor instead of the first
    // Read or Write.
    auto lease = pool_.Borrow();
}

PostgresDatabase::~PostgresDatabase() {
    // The listener uses `url_` and `stopping_`, so it has to end before the members do. It looks
    // at the flag between its waits; a connection attempt or pause already under way is finished
    // first.
    stopping_ = true;
    if (listener_.joinable())
        listener_.join();
}

void PostgresDatabase::Write(const std::function<void(SqlConnection&)>& work) {
    auto connection = pool_.Borrow();
    try {
        connection->Run("BEGIN", {});
        work(*connection);
        connection->Run("COMMIT", {});
    } catch (const SqlError& error) {
        // A lost session takes its uncommitted work with it, so there is nothing left to roll
        // back.
        if (error.lost || !connection->Healthy()) {
            connection.MarkBroken();
            throw;
        }
        // A refused statement leaves the transaction aborted but the session usable, and ROLLBACK
        // makes it fit for the next borrower. If that fails too, the connection is marked broken,
        // and the caller still gets the first error, which the bare throw below passes on.
        try {
            connection->Run("ROLLBACK", {});
        } catch (const SqlError&) {
            connection.MarkBroken();
        }
        throw;
    } catch (...) {
        try {
            connection->Run("ROLLBACK", {});
        } catch (const SqlError&) {
            connection.MarkBroken();
        }
        throw;
    }
}

// No transaction is opened around `work`, so two statements in it may see different states of the
// data.
void PostgresDatabase::Read(const std::function<void(SqlConnection&)>& work) {
    auto connection = pool_.Borrow();
    try {
        work(*connection);
    } catch (const SqlError&) {
        if (!connection->Healthy())
            connection.MarkBroken();
        throw;
    }
}

void PostgresDatabase::Notify(SqlConnection& connection, const std::string& channel,
                              const std::string& payload) {
    connection.Run("SELECT pg_notify(?, ?)", {channel, payload});
}

void PostgresDatabase::Listen(const std::string& channel,
                              std::function<void(const std::string&)> heard) {
    // Call this at most once per object: assigning over a thread that is still joinable ends the
    // process. `heard` runs on the listener's thread and must not let an exception out, which
    // would end it as well.
    listener_ =
        std::thread([this, channel, heard = std::move(heard)] { ListenLoop(channel, heard); });
}

void PostgresDatabase::ListenLoop(std::string channel,
                                  std::function<void(const std::string&)> heard) {
    bool first = true;
    while (!stopping_) {
        PGconn* db = nullptr;
        try {
            db = Connect(url_);
        } catch (const SqlError&) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            continue;
        }
        // The channel is the server's own constant name; it is quoted as an identifier all the
        // same.
        char* quoted = PQescapeIdentifier(db, channel.c_str(), channel.size());
        PGresult* listening = PQexec(db, (std::string("LISTEN ") + (quoted ? quoted : "")).c_str());
        PQfreemem(quoted);
        const bool ok = PQresultStatus(listening) == PGRES_COMMAND_OK;
        PQclear(listening);
        if (ok && !first)
            heard("");
        first = false;
        while (ok && !stopping_ && PQstatus(db) == CONNECTION_OK) {
            const int socket = PQsocket(db);
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(socket, &readable);
            // A quarter of a second at most, so that `stopping_` is looked at even when no notice
            // comes.
            timeval wait{0, 250000};
            if (select(socket + 1, &readable, nullptr, nullptr, &wait) < 0)
                break;
            if (!PQconsumeInput(db))
                break;
            // One read may bring several notices. All are taken before the next wait, since select
            // sees only new bytes on the socket, not what libpq already holds.
            while (PGnotify* notice = PQnotifies(db)) {
                heard(notice->extra ? notice->extra : "");
                PQfreemem(notice);
            }
        }
        PQfinish(db);
        if (!stopping_)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

}  // namespace pelumo::server
