// Checks both settings stores, and that the file store survives reopening, a killed writer
// and a damaged file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "frontend/headless/LogRecorder.h"
#include "platform/Csv.h"
#include "platform/Log.h"
#include "platform/MemorySettings.h"
#include "platform/SqliteSettings.h"

namespace pelumo {
namespace fs = std::filesystem;
namespace {

// A fresh folder per test, removed afterwards.
class TempFolder {
  public:
    // Names the folder after the running test, so it may only be built while a test runs; gtest
    // gives no test info otherwise.
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            // Typed and parameterised suites have a slash in their names: "SettingsContractTest/0"
            // becomes "SettingsContractTest_0" and stays one folder. The cast is needed because
            // isalnum is undefined for negative char values.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        path_ = fs::temp_directory_path() /
                ("pelumo_settings_" + std::to_string(getpid()) + "_" + name);
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        // The overload with an error code does not report failure by throwing, which would end the
        // program from within a destructor.
        std::error_code error;
        fs::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    fs::path path_;
};

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ReadFile(const std::string& path) {
    std::string bytes;
    ReadTextFile(path, bytes);
    return bytes;
}

// ---- The behaviour every store shares ----

template <typename Store>
class SettingsContractTest : public ::testing::Test {
  protected:
    std::unique_ptr<Settings> Make() {
        // Only the file store needs a path; both come back as Settings, so the tests below see
        // nothing but the shared interface.
        if constexpr (std::is_same_v<Store, SqliteSettings>) {
            return std::make_unique<SqliteSettings>(folder_.File("settings.db"));
        } else {
            return std::make_unique<MemorySettings>();
        }
    }

  private:
    // Outlives the store: the test body's local is destroyed, and the file closed, before the
    // fixture removes the folder.
    TempFolder folder_;
};

using Stores = ::testing::Types<MemorySettings, SqliteSettings>;
TYPED_TEST_SUITE(SettingsContractTest, Stores);

TYPED_TEST(SettingsContractTest, AbsentKeysGiveTheFallback) {
    auto settings = this->Make();
    EXPECT_FALSE(settings->Has("Music"));
    EXPECT_EQ(settings->GetInt("Music"), 0);
    EXPECT_EQ(settings->GetInt("Music", 1), 1);
    EXPECT_EQ(settings->GetString("AutoSave", "none"), "none");
}

TYPED_TEST(SettingsContractTest, ValuesKeepTheirKind) {
    auto settings = this->Make();
    settings->SetInt("Music", 0);
    settings->SetString("CampaignScore", "3,2,0,0,0,0,0,0,0,0,0,0");
    EXPECT_TRUE(settings->Has("Music"));
    EXPECT_TRUE(settings->Has("CampaignScore"));
    // A stored 0 must not be taken for an absent value, hence a fallback other than 0.
    EXPECT_EQ(settings->GetInt("Music", 7), 0);
    // Asking for the other kind gives the fallback; nothing is converted.
    EXPECT_EQ(settings->GetString("Music", "fallback"), "fallback");
    EXPECT_EQ(settings->GetString("CampaignScore"), "3,2,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(settings->GetInt("CampaignScore", -1), -1);
}

TYPED_TEST(SettingsContractTest, SettingAgainReplacesValueAndKind) {
    auto settings = this->Make();
    settings->SetInt("Tips", 4);
    // The lowest 32-bit value. It is written as a difference because 2147483648 alone does not fit
    // an int.
    settings->SetInt("Tips", -2147483647 - 1);
    EXPECT_EQ(settings->GetInt("Tips"), -2147483647 - 1);
    settings->SetString("Tips", "12");
    // "12" would read as a number, but a text stays a text and the earlier number is gone.
    EXPECT_EQ(settings->GetInt("Tips", 99), 99);
    EXPECT_EQ(settings->GetString("Tips"), "12");
}

TYPED_TEST(SettingsContractTest, DeleteRemovesOnlyThatKey) {
    auto settings = this->Make();
    settings->SetString("AutoSave", "state");
    settings->SetString("UndoSlot", "undo");
    settings->Delete("AutoSave");
    settings->Delete("NeverStored");
    EXPECT_FALSE(settings->Has("AutoSave"));
    EXPECT_EQ(settings->GetString("AutoSave", "gone"), "gone");
    EXPECT_EQ(settings->GetString("UndoSlot"), "undo");
}

TYPED_TEST(SettingsContractTest, TextsKeepEveryByte) {
    auto settings = this->Make();
    // The length 3 keeps the zero byte, where a C string would end. The two bytes after the
    // newline are the UTF-8 form of ç, so bytes above 127 are covered too.
    const std::string text = std::string("a\0b", 3) + "|$,\"'\n\xC3\xA7" + std::string(1000, 'x');
    settings->SetString("MatchState", text);
    settings->SetString("Empty", "");
    EXPECT_EQ(settings->GetString("MatchState"), text);
    EXPECT_TRUE(settings->Has("Empty"));
    // A stored empty text differs from an absent key: Has is true and the fallback is not used.
    EXPECT_EQ(settings->GetString("Empty", "fallback"), "");
}

TYPED_TEST(SettingsContractTest, AGroupIsReadAsWrittenAndKeptWholeWhenCommitted) {
    auto settings = this->Make();
    settings->SetString("AutoSave", "state");
    {
        SettingsGroup outer(*settings);
        settings->SetInt("ac3ac4ac5", 1);
        {
            SettingsGroup inner(*settings);
            settings->SetString("CampaignScore", "1,0,0,0,0,0,0,0,0,0,0,0");
            settings->Delete("AutoSave");
        }
        // The inner group has ended but the outer one has not. Reads already see its changes, the
        // deletion included.
        EXPECT_EQ(settings->GetInt("ac3ac4ac5"), 1);
        EXPECT_FALSE(settings->Has("AutoSave"));
    }
    EXPECT_EQ(settings->GetInt("ac3ac4ac5"), 1);
    EXPECT_EQ(settings->GetString("CampaignScore"), "1,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_FALSE(settings->Has("AutoSave"));
}

TEST(MemorySettingsTest, AGroupCountsAsOneWriteAndAnEmptyOneAsNone) {
    MemorySettings settings;
    settings.SetInt("Music", 0);
    settings.Delete("Music");
    EXPECT_EQ(settings.Writes(), 2);
    {
        SettingsGroup group(settings);
        settings.SetInt("ac3ac4ac5", 1);
        settings.SetString("achStatus", "1");
        // Destroyed before the outer group, in reverse order of construction, so its end does not
        // add a write: three changes bring the count from 2 to 3.
        SettingsGroup nested(settings);
        settings.Delete("AutoSave");
    }
    EXPECT_EQ(settings.Writes(), 3);
    { SettingsGroup empty(settings); }
    EXPECT_EQ(settings.Writes(), 3);
}

// ---- The file store ----

TEST(SqliteSettingsTest, ValuesSurviveClosingAndReopening) {
    TempFolder folder;
    // Neither folder exists yet; the store has to create them.
    const std::string path = folder.File("nested/data/settings.db");
    {
        SqliteSettings settings(path);
        ASSERT_TRUE(settings.IsOpen());
        settings.SetInt("ac3ac4ac5", 17);
        settings.SetString("achStatus", "1,0,1");
        settings.SetString("AutoSave", "old");
        settings.SetString("AutoSave", "new");
        settings.SetInt("SoundFX", 1);
        settings.Delete("SoundFX");
        settings.Flush();
    }
    SqliteSettings settings(path);
    ASSERT_TRUE(settings.IsOpen());
    EXPECT_EQ(settings.GetInt("ac3ac4ac5"), 17);
    EXPECT_EQ(settings.GetString("ac3ac4ac5", "int"), "int");
    EXPECT_EQ(settings.GetString("achStatus"), "1,0,1");
    EXPECT_EQ(settings.GetString("AutoSave"), "new");
    EXPECT_FALSE(settings.Has("SoundFX"));
}

TEST(SqliteSettingsTest, TwoStoresOnOneFileSeeEachOthersCommitsAfterReopen) {
    TempFolder folder;
    const std::string path = folder.File("settings.db");
    SqliteSettings first(path);
    SqliteSettings second(path);
    first.SetInt("Music", 0);
    // The second store was opened before Music was written. Its write must add its own key without
    // undoing the first store's.
    second.SetInt("SoundFX", 0);
    SqliteSettings third(path);
    EXPECT_TRUE(third.Has("Music"));
    EXPECT_TRUE(third.Has("SoundFX"));
}

// A value whose content depends on its sequence number, so a torn or mixed value is detected.
std::string NumberedValue(uint32_t sequence) {
    std::string value = "seq=" + std::to_string(sequence) + ";";
    // 200 KiB spread over many database pages, so that a kill has a good chance of falling in the
    // middle of a write.
    value.resize(200 * 1024);
    for (size_t i = value.find(';') + 1; i < value.size(); ++i) {
        // For sequence 1 the text starts "seq=1;" and the first filler is at i = 6: (31 + 42) % 26
        // = 21, a 'v'. Letters repeat for sequences 26 apart; the number in front still tells
        // those apart.
        value[i] = static_cast<char>('a' + (sequence * 31 + i * 7) % 26);
    }
    return value;
}

// Gives the sequence number of a complete numbered value, or -1 when it is not one.
int64_t SequenceOf(const std::string& value) {
    if (value.rfind("seq=", 0) != 0 || value.find(';') == std::string::npos) {
        return -1;
    }
    const int64_t sequence = std::stoll(value.substr(4, value.find(';') - 4));
    // Rebuilding the whole value and comparing finds a single wrong byte as well as a wrong
    // length.
    return value == NumberedValue(static_cast<uint32_t>(sequence)) ? sequence : -1;
}

// Writes the values of one sequence number.
using SequenceWriter = void (*)(SqliteSettings& settings, uint32_t sequence);

void WriteAutoSave(SqliteSettings& settings, uint32_t sequence) {
    settings.SetString("AutoSave", NumberedValue(sequence));
}

// Runs a child that rewrites its values forever and reports each commit through a pipe; kills it
// after `commitsBeforeKill` commits plus `extraMicroseconds`, and gives the last reported one.
int64_t KillWriterAfter(const std::string& path, uint32_t firstSequence, int commitsBeforeKill,
                        int extraMicroseconds, SequenceWriter writeOne = WriteAutoSave) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // Opened only in the child: a SQLite connection must not be carried across a fork.
        SqliteSettings settings(path);
        for (uint32_t sequence = firstSequence;; ++sequence) {
            writeOne(settings, sequence);
            // The number is sent after the write has returned, so each number the parent reads
            // belongs to a finished commit.
            if (write(pipeEnds[1], &sequence, sizeof sequence) != sizeof sequence) {
                // _exit leaves without running the parent's copied destructors and gtest's exit
                // work in the child.
                _exit(2);
            }
        }
    }
    // The child must hold the only write end, or the draining loop below would wait for ever
    // instead of seeing the pipe end.
    close(pipeEnds[1]);
    int64_t lastReported = -1;
    uint32_t sequence = 0;
    for (int commits = 0; commits < commitsBeforeKill; ++commits) {
        // Waits for the next report. A short read means the child has gone, and the count of
        // commits stops early.
        if (read(pipeEnds[0], &sequence, sizeof sequence) != sizeof sequence) {
            break;
        }
        lastReported = sequence;
    }
    // Lets the child run on into later commits, so that the kill lands at another point of one.
    usleep(static_cast<useconds_t>(extraMicroseconds));
    kill(child, SIGKILL);
    int status = 0;
    // After this the child is gone, and with it its hold on the file; the caller may open it.
    waitpid(child, &status, 0);
    // Commits made between the last read and the kill are still in the pipe. Without reading them
    // the result would be too old.
    while (read(pipeEnds[0], &sequence, sizeof sequence) == sizeof sequence) {
        lastReported = sequence;
    }
    close(pipeEnds[0]);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own";
    return lastReported;
}

TEST(SqliteSettingsTest, KilledWriterLeavesTheOldOrTheNewCompleteValue) {
    TempFolder folder;
    const std::string path = folder.File("settings.db");
    // Also watches the stores opened after each kill: recovering from one must not log anything.
    LogRecorder capture;
    uint32_t nextSequence = 1;
    // Kill points spread over a commit: right after one, and part way into the next.
    const int delays[] = {0, 50, 200, 700, 1500, 3000, 0, 400};
    for (int round = 0; round < 8; ++round) {
        const int64_t lastReported =
            KillWriterAfter(path, nextSequence, 2 + round % 3, delays[round]);
        ASSERT_GE(lastReported, nextSequence) << "the writer never committed";

        SqliteSettings settings(path);
        ASSERT_TRUE(settings.IsOpen());
        // A torn or mixed value gives -1 and matches neither number allowed below.
        const int64_t stored = SequenceOf(settings.GetString("AutoSave"));
        // A reported commit is durable; the one after it may or may not have landed.
        EXPECT_TRUE(stored == lastReported || stored == lastReported + 1)
            << "round " << round << ": stored " << stored << ", last commit " << lastReported;
        // The number after the last reported one may be stored already, so the next writer skips
        // it: after a last report of 5 it begins at 7, and an old value cannot pass for a new one.
        nextSequence = static_cast<uint32_t>(lastReported + 2);
    }
    EXPECT_TRUE(capture.Warnings().empty()) << capture.Warnings().front();
}

// What a match end writes, all under one sequence number: counters, the stars, and the save that
// the match end removes (left here as the numbered value, so that a torn write shows).
void WriteMatchEnd(SqliteSettings& settings, uint32_t sequence) {
    // Commits when the function returns, and so before the child reports the number.
    SettingsGroup group(settings);
    settings.SetInt("ac3ac4ac5", static_cast<int32_t>(sequence));
    settings.SetInt("ac9ac10ac11", static_cast<int32_t>(sequence));
    settings.SetString("achStatus", std::to_string(sequence));
    settings.SetString("CampaignScore", std::to_string(sequence));
    settings.SetString("AutoSave", NumberedValue(sequence));
}

TEST(SqliteSettingsTest, AKilledGroupLeavesAllOfItsValuesOrNone) {
    TempFolder folder;
    const std::string path = folder.File("settings.db");
    uint32_t nextSequence = 1;
    const int delays[] = {0, 30, 120, 400, 900, 1600, 2500, 60, 250, 700};
    for (int round = 0; round < 10; ++round) {
        const int64_t lastReported =
            KillWriterAfter(path, nextSequence, 1 + round % 3, delays[round], WriteMatchEnd);
        ASSERT_GE(lastReported, nextSequence) << "the writer never committed";

        SqliteSettings settings(path);
        // The big value tells which group was stored; the four small ones must then carry the same
        // number.
        const int64_t stored = SequenceOf(settings.GetString("AutoSave"));
        EXPECT_TRUE(stored == lastReported || stored == lastReported + 1)
            << "round " << round << ": stored " << stored << ", last commit " << lastReported;
        const std::string text = std::to_string(stored);
        EXPECT_EQ(settings.GetInt("ac3ac4ac5"), stored) << "round " << round;
        EXPECT_EQ(settings.GetInt("ac9ac10ac11"), stored) << "round " << round;
        EXPECT_EQ(settings.GetString("achStatus"), text) << "round " << round;
        EXPECT_EQ(settings.GetString("CampaignScore"), text) << "round " << round;
        nextSequence = static_cast<uint32_t>(lastReported + 2);
    }
}

TEST(SqliteSettingsTest, AGroupLeftUncommittedByACrashStoresNothing) {
    TempFolder folder;
    const std::string path = folder.File("settings.db");
    const pid_t child = fork();
    if (child == 0) {
        SqliteSettings settings(path);
        // Committed on its own before the group begins, so it is what must be found again.
        settings.SetString("CampaignScore", "1,0,0,0,0,0,0,0,0,0,0,0");
        // Never ended: _exit runs no destructors and nothing else closes the group.
        settings.BeginGroup();
        settings.SetInt("ac3ac4ac5", 1);
        settings.SetString("CampaignScore", "2,0,0,0,0,0,0,0,0,0,0,0");
        settings.Delete("AutoSave");
        _exit(settings.GetInt("ac3ac4ac5") == 1 ? 0 : 3);  // the group reads as written
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Exit code 3 would mean the group did not read as written; anything but 0 makes the checks on
    // the file pointless.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    SqliteSettings settings(path);
    EXPECT_FALSE(settings.Has("ac3ac4ac5"));
    EXPECT_EQ(settings.GetString("CampaignScore"), "1,0,0,0,0,0,0,0,0,0,0,0");
}

TEST(SqliteSettingsTest, AGroupWithAValueTheFileRefusesStoresNoneOfIt) {
    TempFolder folder;
    const std::string path = folder.File("settings.db");
    LogRecorder capture;
    {
        SqliteSettings settings(path);
        settings.LimitValueSize(64);
        settings.SetInt("ac3ac4ac5", 4);
        {
            SettingsGroup group(settings);
            settings.SetInt("ac3ac4ac5", 5);
            // 100 characters exceed the limit of 64, so this one value is refused, and the two
            // that would fit are held back with it.
            settings.SetString("AutoSave", std::string(100, 'x'));
            settings.SetString("CampaignScore", "1,0,0,0,0,0,0,0,0,0,0,0");
        }
        EXPECT_TRUE(settings.WriteFailing());
        EXPECT_EQ(settings.GetInt("ac3ac4ac5"), 5);  // this session
        settings.SetString("UndoSlot", "undo");
        // The first write that succeeds clears the flag. It does not bring the refused group
        // along: the reopened store below still has 4.
        EXPECT_FALSE(settings.WriteFailing());
    }
    ASSERT_EQ(capture.Warnings().size(), 1u);
    EXPECT_NE(capture.Warnings()[0].find("\"AutoSave\" nor the 2 value(s) stored with it"),
              std::string::npos)
        << capture.Warnings()[0];
    SqliteSettings reopened(path);
    EXPECT_EQ(reopened.GetInt("ac3ac4ac5"), 4);
    EXPECT_FALSE(reopened.Has("AutoSave"));
    EXPECT_FALSE(reopened.Has("CampaignScore"));
    EXPECT_EQ(reopened.GetString("UndoSlot"), "undo");
}

// Makes a file that SQLite opens but which is not a usable settings store.
using Damage = void (*)(const std::string& path);

struct DamageCase {
    const char* name;
    Damage damage;
};

// Gives 5000 x 20 = 100,000 bytes of text that lack SQLite's file header.
void WriteGarbage(const std::string& path) {
    std::string bytes;
    for (int i = 0; i < 5000; ++i) {
        bytes += "not a settings file ";
    }
    WriteFile(path, bytes);
}

void WriteWrongLayout(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // A proper database whose table has the right name but other columns, so the file opens and
    // only the layout gives it away.
    sqlite3_exec(
        db, "CREATE TABLE settings(name TEXT, value BLOB); INSERT INTO settings VALUES('a', 1)",
        nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void WriteDamagedPages(const std::string& path) {
    {
        SqliteSettings settings(path);
        // 40 values of 3000 bytes fill many pages. The damage starts after the first 100 bytes,
        // SQLite's header, so the file is still taken for a database.
        for (int i = 0; i < 40; ++i) {
            settings.SetString("key" + std::to_string(i),
                               std::string(3000, static_cast<char>('a' + i % 26)));
        }
    }
    std::string bytes = ReadFile(path);
    // Keep the header, scribble over the pages that hold the table's tree.
    for (size_t i = 100; i < bytes.size(); i += 13) {
        bytes[i] = static_cast<char>(0xA5);
    }
    WriteFile(path, bytes);
}

class SqliteDamagedFileTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(SqliteDamagedFileTest, IsMovedAsideLoggedAndReplacedByAFreshStore) {
    TempFolder folder;
    const std::string path = folder.File("settings.db");
    GetParam().damage(path);
    // Taken before the store opens the file, to compare with the one put aside.
    const std::string damagedBytes = ReadFile(path);

    LogRecorder capture;
    {
        SqliteSettings settings(path);
        ASSERT_TRUE(settings.IsOpen());
        EXPECT_FALSE(settings.Has("key0"));
        settings.SetString("AutoSave", "fresh");
    }
    ASSERT_EQ(capture.Warnings().size(), 1u);
    EXPECT_NE(capture.Warnings()[0].find(path), std::string::npos) << capture.Warnings()[0];
    EXPECT_NE(capture.Warnings()[0].find("damaged"), std::string::npos) << capture.Warnings()[0];
    EXPECT_EQ(ReadFile(path + ".damaged"), damagedBytes);

    SqliteSettings reopened(path);
    EXPECT_EQ(reopened.GetString("AutoSave"), "fresh");
    EXPECT_EQ(capture.Warnings().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, SqliteDamagedFileTest,
                         ::testing::Values(DamageCase{"Garbage", WriteGarbage},
                                           DamageCase{"WrongLayout", WriteWrongLayout},
                                           DamageCase{"DamagedPages", WriteDamagedPages}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SqliteSettingsTest, EachDamagedFileIsKeptBesideTheEarlierOnes) {
    TempFolder folder;
    const std::string path = folder.File("settings.db");
    LogRecorder capture;
    std::vector<std::string> damaged;
    for (int n = 0; n < 3; ++n) {
        WriteGarbage(path);
        // The number makes the three contents differ, so the checks below show which file went
        // where.
        damaged.push_back(ReadFile(path) + std::to_string(n));
        WriteFile(path, damaged.back());
        // Closed at the end of each round, before the next one writes garbage over the file.
        SqliteSettings settings(path);
        ASSERT_TRUE(settings.IsOpen());
    }
    EXPECT_EQ(ReadFile(path + ".damaged"), damaged[0]);
    EXPECT_EQ(ReadFile(path + ".damaged.2"), damaged[1]);
    EXPECT_EQ(ReadFile(path + ".damaged.3"), damaged[2]);
    ASSERT_EQ(capture.Warnings().size(), 3u);
    EXPECT_NE(capture.Warnings()[2].find(path + ".damaged.3"), std::string::npos)
        << capture.Warnings()[2];
}

// Runs SQL on the file directly, as another program (or a fault) would.
void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << " in " << sql;
    sqlite3_free(error);
    sqlite3_close(db);
}

// Writes one row behind the back of the key's index: the table is shown without its index
// while the row is inserted, then the index is shown again, which now lacks that row.
void InsertBehindTheIndex(const std::string& path, const std::string& row) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rootpage FROM sqlite_master "
                       "WHERE name = 'sqlite_autoindex_settings_1'",
                       -1, &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    // The page where the index starts. It is needed to enter the same index again, with its old
    // content, once the row is in.
    const std::string root = std::to_string(sqlite3_column_int(query, 0));
    sqlite3_finalize(query);
    sqlite3_close(db);
    const std::string columns = "kind INTEGER, int_value INTEGER, text_value TEXT)";
    // Each step is a RunSql of its own because a connection works from the schema it has read;
    // only a newly opened one sees the altered text.
    RunSql(path,
           "PRAGMA writable_schema=ON; "
           "UPDATE sqlite_master SET sql='CREATE TABLE settings(key TEXT, " +
               columns + "' WHERE name='settings'; " +
               "DELETE FROM sqlite_master WHERE name='sqlite_autoindex_settings_1'");
    // This connection knows of no index and no primary key, so it neither adds an index entry nor
    // refuses a key stored twice.
    RunSql(path, "INSERT INTO settings VALUES(" + row + ")");
    RunSql(path,
           "PRAGMA writable_schema=ON; "
           "UPDATE sqlite_master SET sql='CREATE TABLE settings(key TEXT PRIMARY KEY, " +
               columns + "' WHERE name='settings'; " +
               "INSERT INTO sqlite_master VALUES('index', 'sqlite_autoindex_settings_1', "
               "'settings', " +
               root + ", NULL)");
}

TEST(SqliteSettingsTest, ARowMissingFromTheIndexIsFoundAndTheIndexRebuilt) {
    TempFolder folder;
    const std::string path = folder.File("settings.db");
    { SqliteSettings(path).SetInt("Music", 1); }
    // Kind 2 marks a text, so the number column stays empty.
    InsertBehindTheIndex(path, "'AutoSave', 2, NULL, 'a match in progress'");
    LogRecorder capture;
    {
        SqliteSettings settings(path);
        ASSERT_TRUE(settings.IsOpen());
        EXPECT_EQ(settings.GetInt("Music"), 1);
        EXPECT_EQ(settings.GetString("AutoSave"), "a match in progress");
        // The finished match's save is deleted, and stays deleted.
        settings.Delete("AutoSave");
        settings.SetInt("Music", 0);
    }
    ASSERT_EQ(capture.Warnings().size(), 1u);
    EXPECT_NE(capture.Warnings()[0].find("index"), std::string::npos) << capture.Warnings()[0];
    // The rows are intact, so the file is repaired in place and not put aside.
    EXPECT_FALSE(fs::exists(path + ".damaged"));
    SqliteSettings reopened(path);
    // With an index that lacks the row, a delete by key could miss it and the old save would come
    // back here.
    EXPECT_FALSE(reopened.Has("AutoSave"));
    EXPECT_EQ(reopened.GetInt("Music", 7), 0);
    EXPECT_EQ(capture.Warnings().size(), 1u);
}

TEST(SqliteSettingsTest, AKeyStoredTwiceBehindALostIndexKeepsItsLaterValue) {
    TempFolder folder;
    const std::string path = folder.File("settings.db");
    { SqliteSettings(path).SetString("AutoSave", "older"); }
    // Both rows now carry the same key; the one inserted last is expected to win.
    InsertBehindTheIndex(path, "'AutoSave', 2, NULL, 'later'");
    LogRecorder capture;
    SqliteSettings settings(path);
    ASSERT_TRUE(settings.IsOpen());
    EXPECT_EQ(settings.GetString("AutoSave"), "later");
    settings.Delete("AutoSave");
    // A second store reads the file itself. If the delete had removed only one of the rows, the
    // other would show up.
    EXPECT_FALSE(SqliteSettings(path).Has("AutoSave"));
    EXPECT_FALSE(fs::exists(path + ".damaged"));
}

TEST(SqliteSettingsTest, AValueTheFileRefusesLeavesTheStoredOneAndIsLogged) {
    TempFolder folder;
    const std::string path = folder.File("settings.db");
    LogRecorder capture;
    {
        SqliteSettings settings(path);
        settings.LimitValueSize(64);
        settings.SetString("AutoSave", "a small save");
        settings.SetString("AutoSave", std::string(100, 'x'));
        // Memory is ahead of the file here: the session keeps the value that was refused, while
        // the reopened store below gives the small one.
        EXPECT_EQ(settings.GetString("AutoSave"), std::string(100, 'x'));  // this session
        // A refusal must not block later writes.
        settings.SetString("UndoSlot", "undo");
    }
    ASSERT_EQ(capture.Warnings().size(), 1u);
    EXPECT_NE(capture.Warnings()[0].find("\"AutoSave\""), std::string::npos)
        << capture.Warnings()[0];
    SqliteSettings reopened(path);
    EXPECT_EQ(reopened.GetString("AutoSave"), "a small save");
    EXPECT_EQ(reopened.GetString("UndoSlot"), "undo");
    EXPECT_EQ(capture.Warnings().size(), 1u);
}

TEST(SqliteSettingsTest, UnreachablePathWorksInMemoryAndLogsOnce) {
    TempFolder folder;
    const std::string blocker = folder.File("plain-file");
    // A plain file where a folder is needed makes the path impossible to create.
    WriteFile(blocker, "x");
    LogRecorder capture;
    SqliteSettings settings(blocker + "/sub/settings.db");
    EXPECT_FALSE(settings.IsOpen());
    settings.SetInt("Music", 0);
    settings.SetString("AutoSave", "kept");
    EXPECT_EQ(settings.GetInt("Music", 1), 0);
    EXPECT_EQ(settings.GetString("AutoSave"), "kept");
    // Only the opening is reported; the two writes that reach memory alone add no warning.
    ASSERT_EQ(capture.Warnings().size(), 1u);
    EXPECT_NE(capture.Warnings()[0].find(blocker), std::string::npos) << capture.Warnings()[0];
    EXPECT_EQ(ReadFile(blocker), "x");
}

TEST(SqliteSettingsTest, RowsOfUnknownKindAreSkippedAndLogged) {
    TempFolder folder;
    const std::string path = folder.File("settings.db");
    {
        SqliteSettings settings(path);
        settings.SetInt("Music", 1);
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // The values follow the order of the table's four columns; 9 is not a kind the store knows,
    // and both value columns are empty.
    sqlite3_exec(db, "INSERT INTO settings VALUES('Odd', 9, NULL, NULL)", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);

    LogRecorder capture;
    SqliteSettings settings(path);
    EXPECT_TRUE(settings.IsOpen());
    EXPECT_EQ(settings.GetInt("Music"), 1);
    EXPECT_FALSE(settings.Has("Odd"));
    ASSERT_EQ(capture.Warnings().size(), 1u);
    // One odd row is skipped, not treated as damage, so the file stays in place.
    EXPECT_FALSE(fs::exists(path + ".damaged"));
}

}  // namespace
}  // namespace pelumo
