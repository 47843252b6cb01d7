// The store's players and matches: each change one transaction on the database.
#include "server/GameStore.h"

#include <chrono>

namespace pelumo::server {

namespace {
// The channel on which servers tell each other which match changed.
constexpr const char* kMatchChannel = "pelumo_match";
// How many fresh invite codes are tried before a match cannot be opened.
constexpr int kCodeTries = 8;
// How many hashes of checked tokens are kept before the list starts again.
constexpr size_t kKnownTokens = 100000;

// MatchOf reads these columns by position. A column added or moved here must change in
// kListColumns and MatchOf as well, and the RETURNING clauses follow along.
constexpr const char* kMatchColumns =
    "id, code, quick, status, white, black, turn, version, data, updated, white_outcome, "
    "black_outcome, ended";
// The same, without the turn data (for lists).
constexpr const char* kListColumns =
    "id, code, quick, status, white, black, turn, version, '', updated, white_outcome, "
    "black_outcome, ended";

// Takes a row of either column list. In a row of kListColumns place 8 is the constant '', so its
// data is empty. The opponent and the player to move may be NULL and are read as optional.
MatchRow MatchOf(const SqlRow& row) {
    MatchRow match;
    match.id = IntAt(row, 0);
    match.code = TextAt(row, 1);
    match.quick = IntAt(row, 2) != 0;
    match.status = TextAt(row, 3);
    match.white = IntAt(row, 4);
    match.black = MaybeIntAt(row, 5);
    match.turn = MaybeIntAt(row, 6);
    match.version = IntAt(row, 7);
    match.data = TextAt(row, 8);
    match.updated = IntAt(row, 9);
    match.whiteOutcome = TextAt(row, 10);
    match.blackOutcome = TextAt(row, 11);
    match.ended = TextAt(row, 12);
    return match;
}

SqlParam Maybe(std::optional<int64_t> value) {
    return value ? SqlParam{*value} : SqlParam{nullptr};
}

// The answer's match is left as constructed; only the stale version case in AddTurn fills it in
// afterwards.
MatchAnswer Refused(Refusal refusal, std::string why) {
    MatchAnswer answer;
    answer.refusal = refusal;
    answer.why = std::move(why);
    return answer;
}
}  // namespace

// Gives none for an outsider, and also for white while nobody has joined, because black is then
// empty. AddTurn relies on the second case to leave the turn open.
std::optional<int64_t> MatchRow::OpponentOf(int64_t player) const {
    if (player == white)
        return black;
    if (black && player == *black)
        return white;
    return std::nullopt;
}

GameStore::GameStore(SqlDatabase& database, MatchSignals& signals)
    : database_(database), signals_(signals), postgres_(database.Kind() == "postgresql") {
    // The payload is the match id that Announce wrote. An empty or unreadable one wakes every
    // waiter, since a needless wake costs one look while a lost one leaves a client waiting. The
    // callback holds `this`, so the store must outlive the listening.
    database_.Listen(kMatchChannel, [this](const std::string& payload) {
        if (payload.empty()) {
            signals_.AllChanged();
            return;
        }
        try {
            signals_.Changed(std::stoll(payload));
        } catch (const std::exception&) {
            signals_.AllChanged();
        }
    });
}

int64_t GameStore::NowMillis() {
    // Wall clock time, because the value is stored and must mean the same after a restart.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// --- Players ---

IssuedToken GameStore::AddPlayer(const std::string& name) {
    IssuedToken issued;
    database_.Write([&](SqlConnection& db) {
        // The token is made from the player's id, which exists only after the insert. The row
        // therefore goes in with an empty hash and gets its real one in the same transaction;
        // Authenticate takes an empty hash for no player.
        SqlResult added =
            db.Run("INSERT INTO players (name, token_hash, created) VALUES (?, '', ?) RETURNING id",
                   {name, NowMillis()});
        const int64_t id = IntAt(added.rows.at(0), 0);
        issued = IssueToken(id);
        db.Run("UPDATE players SET token_hash = ? WHERE id = ?", {issued.hash, id});
    });
    return issued;
}

// Compares the presented hash with the one kept in memory, or with the database's when none is
// kept. A kept hash is not read again, so code that changes a player's token_hash must also drop
// the entry in knownHashes_.
std::optional<int64_t> GameStore::Authenticate(std::string_view token) {
    std::optional<PresentedToken> presented = ReadToken(token);
    if (!presented)
        return std::nullopt;
    std::string kept;
    {
        // The lock covers only the lookup, so that other requests need not wait while this one
        // reads the database.
        std::lock_guard lock(knownMutex_);
        auto found = knownHashes_.find(presented->playerId);
        if (found != knownHashes_.end())
            kept = found->second;
    }
    if (kept.empty()) {
        database_.Read([&](SqlConnection& db) {
            SqlResult found =
                db.Run("SELECT token_hash FROM players WHERE id = ?", {presented->playerId});
            if (!found.rows.empty())
                kept = TextAt(found.rows.front(), 0);
        });
        if (kept.empty())
            return std::nullopt;
    }
    // Only a hash that matched goes on to be kept, so wrong tokens and unknown ids take no room in
    // the map.
    if (!SameHash(kept, presented->hash))
        return std::nullopt;
    std::lock_guard lock(knownMutex_);
    // Starting again costs each player one database read at the next request and needs no record
    // of who was seen last.
    if (knownHashes_.size() >= kKnownTokens)
        knownHashes_.clear();
    knownHashes_[presented->playerId] = kept;
    return presented->playerId;
}

std::optional<PlayerRow> GameStore::FindPlayer(int64_t id) {
    std::optional<PlayerRow> player;
    database_.Read([&](SqlConnection& db) {
        SqlResult found = db.Run("SELECT id, name FROM players WHERE id = ?", {id});
        if (!found.rows.empty())
            player = PlayerRow{IntAt(found.rows.front(), 0), TextAt(found.rows.front(), 1)};
    });
    return player;
}

// --- Matches ---

std::optional<MatchRow> GameStore::LockedMatch(SqlConnection& db, int64_t id) {
    // On PostgreSQL the row stays locked until the transaction ends, so what a caller tests on it
    // still holds at its UPDATE. This makes sense only inside a Write.
    const std::string sql = std::string("SELECT ") + kMatchColumns + " FROM matches WHERE id = ?" +
                            (postgres_ ? " FOR UPDATE" : "");
    SqlResult found = db.Run(sql, {id});
    if (found.rows.empty())
        return std::nullopt;
    return MatchOf(found.rows.front());
}

// Gives the match only to one of its two players. `refusal` is written only when none is returned,
// so a caller that gets none can simply return from its transaction.
std::optional<MatchRow> GameStore::PlayersMatch(SqlConnection& db, int64_t id, int64_t player,
                                                MatchAnswer& refusal) {
    std::optional<MatchRow> match = LockedMatch(db, id);
    if (!match) {
        refusal = Refused(Refusal::NoSuchMatch, "no such match");
    } else if (!match->Has(player)) {
        refusal = Refused(Refusal::NotInMatch, "the caller does not play in this match");
        match.reset();
    }
    return match;
}

void GameStore::Announce(SqlConnection& db, int64_t match) {
    // This reaches servers through the database. The changing methods also call signals_.Changed
    // themselves, after Write, so that a long poll woken here reads the new row.
    database_.Notify(db, kMatchChannel, std::to_string(match));
}

MatchRow GameStore::OpenMatch(int64_t player) {
    // Each try is a transaction of its own, because on PostgreSQL a failed insert spoils the one
    // it ran in. After kCodeTries clashes, or at once on another error, the exception goes to the
    // caller.
    for (int attempt = 1;; ++attempt) {
        MatchRow opened;
        try {
            database_.Write([&](SqlConnection& db) {
                // The opener is white and also has the turn, so the first turn can be played
                // before anyone has joined.
                SqlResult added = db.Run(
                    std::string("INSERT INTO matches (code, quick, status, white, turn, version, "
                                "data, updated) VALUES (?, 0, 'waiting', ?, ?, 0, '', ?) "
                                "RETURNING ") +
                        kMatchColumns,
                    {MakeInviteCode(), player, player, NowMillis()});
                opened = MatchOf(added.rows.at(0));
            });
            return opened;
        } catch (const SqlError& error) {
            // Another waiting match has the code: draw another.
            if (!error.unique || attempt >= kCodeTries)
                throw;
        }
    }
}

MatchAnswer GameStore::JoinMatch(const std::string& code, int64_t player) {
    MatchAnswer answer;
    database_.Write([&](SqlConnection& db) {
        // Only waiting matches are searched: a code may turn up again once the match that had it
        // has begun or ended.
        const std::string sql = std::string("SELECT ") + kMatchColumns +
                                " FROM matches WHERE code = ? AND status = 'waiting'" +
                                (postgres_ ? " FOR UPDATE" : "");
        SqlResult found = db.Run(sql, {code});
        if (found.rows.empty()) {
            answer = Refused(Refusal::NoSuchMatch, "no match waits with this code");
            return;
        }
        MatchRow match = MatchOf(found.rows.front());
        if (match.white == player) {
            answer = Refused(Refusal::OwnMatch, "this is the caller's own match");
            return;
        }
        // If white has already played, turn is NULL and the joiner gets it; otherwise COALESCE
        // leaves it with white. The version stays as it was, which is why the long poll compares
        // the status too.
        SqlResult joined = db.Run(
            std::string("UPDATE matches SET black = ?, status = 'active', turn = COALESCE(turn, "
                        "?), updated = ? WHERE id = ? AND status = 'waiting' RETURNING ") +
                kMatchColumns,
            {player, player, NowMillis(), match.id});
        // No row means that the match stopped waiting between the SELECT and this UPDATE, so it is
        // answered as if it had not been found.
        if (joined.rows.empty()) {
            answer = Refused(Refusal::NoSuchMatch, "no match waits with this code");
            return;
        }
        answer.match = MatchOf(joined.rows.front());
        answer.joined = true;
        Announce(db, match.id);
    });
    // A return inside the lambda only ends the transaction's work, so the refusal has to be tested
    // again here before anyone is woken.
    if (answer.refusal == Refusal::None)
        signals_.Changed(answer.match.id);
    return answer;
}

MatchAnswer GameStore::QuickMatch(int64_t player) {
    MatchAnswer answer;
    database_.Write([&](SqlConnection& db) {
        // A player who asks again while still waiting gets the same match, so repeated calls do
        // not fill the queue with matches of one player.
        SqlResult own = db.Run(std::string("SELECT ") + kMatchColumns +
                                   " FROM matches WHERE status = 'waiting' AND quick = 1 AND "
                                   "white = ? ORDER BY id LIMIT 1",
                               {player});
        if (!own.rows.empty()) {
            answer.match = MatchOf(own.rows.front());
            return;
        }
        // Servers that look for an opponent at the same moment pass over each other's rows.
        SqlResult waiting = db.Run(std::string("SELECT id FROM matches WHERE status = 'waiting' "
                                               "AND quick = 1 AND white <> ? ORDER BY id LIMIT 1") +
                                       (postgres_ ? " FOR UPDATE SKIP LOCKED" : ""),
                                   {player});
        const int64_t now = NowMillis();
        if (!waiting.rows.empty()) {
            // The longest waiting match, the one with the lowest id, is taken. If it is gone by
            // now no row comes back, and the code goes on to open a new match.
            SqlResult joined =
                db.Run(std::string("UPDATE matches SET black = ?, status = 'active', turn = "
                                   "COALESCE(turn, ?), updated = ? WHERE id = ? AND status = "
                                   "'waiting' RETURNING ") +
                           kMatchColumns,
                       {player, player, now, IntAt(waiting.rows.front(), 0)});
            if (!joined.rows.empty()) {
                answer.match = MatchOf(joined.rows.front());
                answer.joined = true;
                Announce(db, answer.match.id);
                return;
            }
        }
        // The code is NULL, which no `code = ?` matches, so JoinMatch cannot reach a quick match.
        SqlResult opened = db.Run(
            std::string("INSERT INTO matches (code, quick, status, white, turn, version, data, "
                        "updated) VALUES (NULL, 1, 'waiting', ?, ?, 0, '', ?) RETURNING ") +
                kMatchColumns,
            {player, player, now});
        answer.match = MatchOf(opened.rows.at(0));
    });
    // Only a join is news to someone: the opponent may be polling for it. A match opened just now
    // has nobody waiting on it.
    if (answer.joined)
        signals_.Changed(answer.match.id);
    return answer;
}

std::optional<MatchRow> GameStore::FindMatch(int64_t id) {
    std::optional<MatchRow> match;
    // Reads without a lock, so the row may be out of date at once. Methods that change a match
    // read it again through PlayersMatch.
    database_.Read([&](SqlConnection& db) {
        SqlResult found =
            db.Run(std::string("SELECT ") + kMatchColumns + " FROM matches WHERE id = ?", {id});
        if (!found.rows.empty())
            match = MatchOf(found.rows.front());
    });
    return match;
}

std::vector<MatchRow> GameStore::MatchesOf(int64_t player) {
    std::vector<MatchRow> matches;
    database_.Read([&](SqlConnection& db) {
        // The columns without turn data keep the list small. The id settles the order of matches
        // changed in the same millisecond.
        SqlResult found = db.Run(std::string("SELECT ") + kListColumns +
                                     " FROM matches WHERE white = ? OR black = ? ORDER BY "
                                     "updated DESC, id DESC LIMIT 100",
                                 {player, player});
        for (const SqlRow& row : found.rows)
            matches.push_back(MatchOf(row));
    });
    return matches;
}

MatchAnswer GameStore::AddTurn(int64_t matchId, int64_t player, int64_t version,
                               const std::string& data, std::optional<int64_t> next,
                               const TurnCheck& check) {
    // The rules' look at the turn takes longer than the rest: it is made before the transaction,
    // on the match as it stands at the turn's version. What a version holds never changes, so
    // the look holds for the transaction as long as the match is still at that version there.
    std::optional<int64_t> checkedAt;
    if (check) {
        std::optional<MatchRow> seen = FindMatch(matchId);
        // Only a turn that could be accepted is checked here. In the other cases the transaction
        // finds the proper refusal, so a player with an old version hears of that and not of an
        // illegal turn.
        if (seen && seen->Has(player) && seen->version == version && seen->turn == player &&
            seen->status != "finished") {
            if (std::string fault = check(*seen, data); !fault.empty())
                return Refused(Refusal::IllegalTurn, fault);
            checkedAt = version;
        }
    }
    MatchAnswer answer;
    database_.Write([&](SqlConnection& db) {
        std::optional<MatchRow> match = PlayersMatch(db, matchId, player, answer);
        if (!match)
            return;
        // Tested before the end of the match and the turn, because those may have changed with the
        // version. The match goes into the answer so that the API can tell the client the current
        // version.
        if (version != match->version) {
            answer = Refused(Refusal::StaleVersion,
                             "the match is at version " + std::to_string(match->version));
            answer.match = *match;
            return;
        }
        if (match->status == "finished") {
            answer = Refused(Refusal::MatchOver, "the match is over");
            return;
        }
        // An empty turn equals no player. White, having moved while still alone, is therefore
        // refused here until an opponent joins.
        if (match->turn != player) {
            answer = Refused(Refusal::NotYourTurn, "it is not the caller's turn");
            return;
        }
        // No next player hands the turn to the opponent, or to whoever joins the match.
        if (!next)
            next = match->OpponentOf(player);
        // Two optionals are compared. With white 7 and black 9, player 7 may name 9 or nobody, and
        // naming 7 is refused. Before anyone joins both sides are empty, and any named player is
        // refused.
        if (next != match->OpponentOf(player)) {
            answer = Refused(Refusal::BadNext, match->black ? "next must be the opponent"
                                                            : "next must be null until an "
                                                              "opponent has joined");
            return;
        }
        // Runs when the first look did not cover this version. If that look saw version 4 for a
        // turn on version 5, and the match reached 5 before the transaction read it, checkedAt is
        // empty and the turn is checked now.
        if (check && checkedAt != match->version) {
            if (std::string fault = check(*match, data); !fault.empty()) {
                answer = Refused(Refusal::IllegalTurn, fault);
                return;
            }
        }
        // The version in the WHERE clause guards the change once more: where the row was not
        // locked, a turn that slipped in since the read leaves no row to update, and nothing is
        // overwritten.
        SqlResult changed = db.Run(
            std::string("UPDATE matches SET version = version + 1, data = ?, turn = ?, updated = "
                        "? WHERE id = ? AND version = ? RETURNING ") +
                kMatchColumns,
            {data, Maybe(next), NowMillis(), matchId, version});
        if (changed.rows.empty()) {
            answer = Refused(Refusal::StaleVersion, "the match has moved on");
            return;
        }
        answer.match = MatchOf(changed.rows.front());
        Announce(db, matchId);
    });
    if (answer.refusal == Refusal::None)
        signals_.Changed(matchId);
    return answer;
}

MatchAnswer GameStore::Finish(int64_t matchId, int64_t player, const std::string& outcome) {
    MatchAnswer answer;
    database_.Write([&](SqlConnection& db) {
        std::optional<MatchRow> match = PlayersMatch(db, matchId, player, answer);
        if (!match)
            return;
        // A match without an opponent has no result to report; its opener can end it with Leave
        // instead.
        if (!match->black) {
            answer = Refused(Refusal::NotWaiting, "the match has not begun");
            return;
        }
        // A column name cannot be a parameter, so it is chosen from two literals here, while the
        // outcome itself is passed as one.
        const char* column = player == match->white ? "white_outcome" : "black_outcome";
        // COALESCE keeps the first report: a player who says "win" and later "loss" stays at
        // "win". A finished match is not refused, so that the second player can report as well,
        // and one ended by leaving keeps 'left' and the outcomes set there.
        SqlResult changed =
            db.Run(std::string("UPDATE matches SET status = 'finished', turn = NULL, ") + column +
                       " = COALESCE(" + column +
                       ", ?), ended = COALESCE(ended, 'played'), updated = ? WHERE id = ? "
                       "RETURNING " +
                       kMatchColumns,
                   {outcome, NowMillis(), matchId});
        answer.match = MatchOf(changed.rows.at(0));
        Announce(db, matchId);
    });
    if (answer.refusal == Refusal::None)
        signals_.Changed(matchId);
    return answer;
}

MatchAnswer GameStore::Leave(int64_t matchId, int64_t player) {
    MatchAnswer answer;
    database_.Write([&](SqlConnection& db) {
        std::optional<MatchRow> match = PlayersMatch(db, matchId, player, answer);
        if (!match)
            return;
        // Without this test a player could leave after the end and write over the outcomes already
        // reported, since the UPDATE below sets both columns outright.
        if (match->status == "finished") {
            answer = Refused(Refusal::MatchOver, "the match is over");
            return;
        }
        const bool white = player == match->white;
        // The one who leaves loses; a match nobody had joined yet simply ends.
        const SqlParam leaver{std::string("loss")};
        // When black leaves, white gets "win" and black "loss". In a match nobody joined, the
        // leaver can only be white, and black's outcome stays NULL.
        const SqlParam other = match->black ? SqlParam{std::string("win")} : SqlParam{nullptr};
        SqlResult changed = db.Run(
            std::string("UPDATE matches SET status = 'finished', turn = NULL, ended = 'left', "
                        "white_outcome = ?, black_outcome = ?, updated = ? WHERE id = ? "
                        "RETURNING ") +
                kMatchColumns,
            {white ? leaver : other, white ? other : leaver, NowMillis(), matchId});
        answer.match = MatchOf(changed.rows.at(0));
        Announce(db, matchId);
    });
    if (answer.refusal == Refusal::None)
        signals_.Changed(matchId);
    return answer;
}

// --- Achievements and leaderboards ---

bool GameStore::AddAchievement(int64_t player, const std::string& achievement) {
    bool added = false;
    database_.Write([&](SqlConnection& db) {
        // An achievement the player already has changes no row, so the result is false and the
        // time it was first earned stays.
        SqlResult result = db.Run(
            "INSERT INTO achievements (player, achievement, earned) VALUES (?, ?, ?) ON CONFLICT "
            "DO NOTHING",
            {player, achievement, NowMillis()});
        added = result.changed > 0;
    });
    return added;
}

std::vector<std::string> GameStore::AchievementsOf(int64_t player) {
    std::vector<std::string> earned;
    database_.Read([&](SqlConnection& db) {
        SqlResult found = db.Run(
            "SELECT achievement FROM achievements WHERE player = ? ORDER BY achievement", {player});
        for (const SqlRow& row : found.rows)
            earned.push_back(TextAt(row, 0));
    });
    return earned;
}

ScoreAnswer GameStore::AddScore(const std::string& leaderboard, int64_t player, int64_t amount,
                                const std::string& report) {
    ScoreAnswer answer;
    database_.Write([&](SqlConnection& db) {
        const int64_t now = NowMillis();
        // The report's id is taken in the same transaction as its amount: a report sent again
        // finds it and counts nothing.
        if (!report.empty()) {
            // The insert itself decides who is first, so two copies of a report arriving together
            // cannot both count. Report ids belong to a player: two players may use the same one.
            // An empty id skips this, and the amount counts each time it is sent.
            SqlResult taken = db.Run(
                "INSERT INTO score_reports (player, report, leaderboard, amount, received) VALUES "
                "(?, ?, ?, ?, ?) ON CONFLICT (player, report) DO NOTHING",
                {player, report, leaderboard, amount, now});
            if (taken.changed == 0) {
                SqlResult before = db.Run(
                    "SELECT leaderboard, amount FROM score_reports WHERE player = ? AND report = ?",
                    {player, report});
                // The same id with another leaderboard or amount is a different report under a
                // used id. It is marked as a clash and not counted.
                answer.clash = before.rows.empty() ||
                               TextAt(before.rows.front(), 0) != leaderboard ||
                               IntAt(before.rows.front(), 1) != amount;
                // A repeated report gets the score as it is now, with later reports in it. After
                // 10 and then 5, sending the 10 again answers 15 with `counted` left unset.
                SqlResult current =
                    db.Run("SELECT score FROM scores WHERE leaderboard = ? AND player = ?",
                           {leaderboard, player});
                answer.score = current.rows.empty() ? 0 : IntAt(current.rows.front(), 0);
                return;
            }
        }
        // The database does the adding, so reports that arrive together do not lose each other's
        // amounts. A first score makes the row; with 40 there already, an amount of 10 returns 50.
        SqlResult result = db.Run(
            "INSERT INTO scores (leaderboard, player, score, updated) VALUES (?, ?, ?, ?) ON "
            "CONFLICT (leaderboard, player) DO UPDATE SET score = scores.score + excluded.score, "
            "updated = excluded.updated RETURNING score",
            {leaderboard, player, amount, now});
        answer.score = IntAt(result.rows.at(0), 0);
        answer.counted = true;
    });
    return answer;
}

Leaderboard GameStore::Board(const std::string& leaderboard, int64_t player, int64_t size) {
    Leaderboard board;
    database_.Read([&](SqlConnection& db) {
        // Among equal scores the one reached earlier is listed first, and the player id settles
        // what is left.
        SqlResult top = db.Run(
            "SELECT s.player, p.name, s.score FROM scores s JOIN players p ON p.id = s.player "
            "WHERE s.leaderboard = ? ORDER BY s.score DESC, s.updated, s.player LIMIT ?",
            {leaderboard, size});
        // Equal scores share a place.
        for (size_t i = 0; i < top.rows.size(); ++i) {
            BoardPlace place{static_cast<int64_t>(i + 1), IntAt(top.rows[i], 0),
                             TextAt(top.rows[i], 1), IntAt(top.rows[i], 2)};
            // The place starts as the row's position and is replaced by the one before it on a
            // tie: 90, 80, 80, 70 get the places 1, 2, 2, 4.
            if (i > 0 && place.score == board.top.back().score)
                place.rank = board.top.back().rank;
            board.top.push_back(place);
        }
        // Asked for separately because the player may stand below the rows shown. Without a score
        // on this board, `own` stays empty.
        SqlResult own = db.Run(
            "SELECT s.score, p.name FROM scores s JOIN players p ON p.id = s.player WHERE "
            "s.leaderboard = ? AND s.player = ?",
            {leaderboard, player});
        if (own.rows.empty())
            return;
        const int64_t score = IntAt(own.rows.front(), 0);
        // Counting only strictly higher scores gives the same shared places as the loop above:
        // with 90, 80, 80, both players at 80 have one score above them and come second.
        SqlResult above = db.Run("SELECT COUNT(*) FROM scores WHERE leaderboard = ? AND score > ?",
                                 {leaderboard, score});
        board.own =
            BoardPlace{IntAt(above.rows.at(0), 0) + 1, player, TextAt(own.rows.front(), 1), score};
    });
    return board;
}

}  // namespace pelumo::server
