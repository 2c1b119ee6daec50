// The history's text format, the progress made of it, and the file store:
// safe writes against a full disk, a read-only folder, damaged, foreign and
// newer files, and two writers at once.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "exercise/history.h"
#include "exercise/history_file.h"
#include "exercise/history_text_store.h"
#include "exercise/progress.h"
#include "tests/support/temp_folder.h"

namespace saltwise {
namespace {

using test::TTempFolder;

// Follows a history from its text to the disk. HistoryText and ReadHistory are checked against
// each other and against bad texts, ProgressOf against records with known shares, and THistoryFile
// against real files in a temporary folder, among them a tiny file system that can be filled or
// made read-only. THistoryTextStore, which queues its writes for a page, closes the file. Expected
// contents are put together from Head, the version line that starts a current history, and
// RecordText, so the file tests do not repeat the format.
const std::string Head = "saltwise history 1\n";

// Time and kind are fixed, so two calls with the same arguments give the same text. The file tests
// rely on this when they compare the bytes on disk with RecordText(Record(10, 7)).
TExerciseRecord Record(int32_t asked, int32_t right, std::vector<TTallyCount> ions = {},
                       std::vector<TTallyCount> mistakes = {}, bool practice = false) {
    return {"2024-05-01T12:03:22Z",
            "name",
            practice,
            asked,
            right,
            {std::move(ions), std::move(mistakes)}};
}

// Reads in binary, so that line ends are compared as they were written. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The unnamed stream is closed at the end of the statement, so the bytes are in the file before
// the next line runs. It replaces old contents but creates no folder: a test must make the folder
// first.
void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A directory is listed in no fixed order, so the names are sorted before they are compared.
// Listing everything also shows up a lock or temporary file left behind.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(HistoryFormat, WritesAndReadsBackEveryField) {
    THistory history;
    history.Records.push_back(
        Record(20, 17, {{"Fe³⁺", 3, 2}, {"SO₄²⁻", 2, 2}}, {{"roman-numeral", 3, 2}}));
    // The blank inside this key is deliberate: the key comes last on its line and runs to the
    // line's end, so it needs no quoting. It is also a record with an empty list of mistakes.
    history.Records.push_back(
        {"2024-05-02T08:00:00Z", "mixed", true, 5, 3, {{{"N H₄⁺", 1, 0}}, {}}});
    // A record's line is followed by its counts, each as times asked, times right, key: 3 asked
    // and 2 right of Fe³⁺ becomes "ion 3 2 Fe³⁺".
    const std::string text = HistoryText(history);
    EXPECT_EQ(text, Head +
                        "exercise 2024-05-01T12:03:22Z name 20 17\n"
                        "ion 3 2 Fe³⁺\nion 2 2 SO₄²⁻\nmistake 3 2 roman-numeral\n"
                        "practice 2024-05-02T08:00:00Z mixed 5 3\nion 1 0 N H₄⁺\n");
    const THistoryRead read = ReadHistory(text);
    EXPECT_EQ(read.Status, THistoryStatus::Read);
    EXPECT_EQ(read.History, history);
}

// One text and what reading it must give. Line counts from 1 and is 0 when the text was read; a
// foreign or newer text is told by its first line, so those cases expect 1.
struct TReadCase {
    const char* Name;
    std::string Text;
    THistoryStatus Status;
    int32_t Line;
    std::size_t Records;
};

class HistoryReading : public testing::TestWithParam<TReadCase> {};

TEST_P(HistoryReading, ReadsOrNamesTheLine) {
    const TReadCase& c = GetParam();
    const THistoryRead read = ReadHistory(c.Text);
    EXPECT_EQ(read.Status, c.Status) << read.Problem;
    EXPECT_EQ(read.Line, c.Line) << read.Problem;
    // Reading is all or nothing: a damaged text gives no records, not even the good ones above the
    // bad line.
    EXPECT_EQ(read.History.Records.size(), c.Records);
    // Problem is filled for damaged texts only; a foreign or newer text is told by its status
    // alone.
    EXPECT_EQ(read.Problem.empty(), c.Status != THistoryStatus::Damaged);
}

const std::string Good = "exercise 2024-05-01T12:03:22Z formula 10 9\nion 1 1 Na⁺\n";

// Each rule of the reader has a row. An empty text is a valid, empty history; version 0 is
// foreign, while version 2 is newer and its remaining lines are not judged. The right count may
// not exceed the asked one ("mistake 2 3"), and 99999999999 does not fit an int32_t. The first
// field becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryReading,
    testing::Values(
        TReadCase{"empty", "", THistoryStatus::Read, 0, 0},
        TReadCase{"only_version", Head, THistoryStatus::Read, 0, 0},
        TReadCase{"crlf_and_blank_lines", "saltwise history 1\r\n\r\n" + Good, THistoryStatus::Read,
                  0, 1},
        TReadCase{"no_final_line_end", Head + "exercise 2024-05-01T12:03:22Z name 1 1",
                  THistoryStatus::Read, 0, 1},
        TReadCase{"foreign", "Name,Score\nAnna,3\n", THistoryStatus::Foreign, 1, 0},
        TReadCase{"version_zero", "saltwise history 0\n", THistoryStatus::Foreign, 1, 0},
        TReadCase{"newer", "saltwise history 2\nwhatever comes\n", THistoryStatus::Newer, 1, 0},
        TReadCase{"count_before_record", Head + "ion 1 1 Na⁺\n", THistoryStatus::Damaged, 2, 0},
        TReadCase{"right_above_asked", Head + Good + "mistake 2 3 ending\n",
                  THistoryStatus::Damaged, 4, 0},
        TReadCase{"unknown_kind_of_mistake", Head + Good + "mistake 2 1 typo\n",
                  THistoryStatus::Damaged, 4, 0},
        TReadCase{"bad_time", Head + "exercise 2024-5-1 name 1 1\n", THistoryStatus::Damaged, 2, 0},
        TReadCase{"bad_question_kind", Head + "exercise 2024-05-01T12:03:22Z words 1 1\n",
                  THistoryStatus::Damaged, 2, 0},
        TReadCase{"negative_count", Head + Good + "ion -1 0 Na⁺\n", THistoryStatus::Damaged, 4, 0},
        TReadCase{"count_too_large", Head + Good + "ion 99999999999 0 Na⁺\n",
                  THistoryStatus::Damaged, 4, 0},
        TReadCase{"ion_without_key", Head + Good + "ion 1 1\n", THistoryStatus::Damaged, 4, 0},
        TReadCase{"cut_record", Head + Good + "exercise 2024-05-01T12:0\n", THistoryStatus::Damaged,
                  4, 0},
        TReadCase{"unknown_line", Head + Good + "score 3\n", THistoryStatus::Damaged, 4, 0}),
    [](const testing::TestParamInfo<TReadCase>& param) { return std::string(param.param.Name); });

TEST(HistoryFormat, TimeStampIsUtc) {
    using namespace std::chrono;
    // Month, day, hour, minute and second all have one digit here, so a missing leading zero would
    // show.
    const sys_seconds time = sys_days(year(2024) / 3 / 9) + hours(7) + minutes(5) + seconds(4);
    EXPECT_EQ(TimeStamp(time), "2024-03-09T07:05:04Z");
    EXPECT_EQ(ReadHistory(Head + "exercise " + TimeStamp(time) + " name 1 1\n").Status,
              THistoryStatus::Read);
}

TEST(HistoryFormat, KeyWithAControlCharacterStaysOnItsLine) {
    THistory history;
    // Written as it is, this line feed would split the count in two, and the reader would reject
    // the second line, "+". The writer puts U+FFFD in its place, so such a key does not come back
    // unchanged.
    history.Records.push_back(Record(1, 0, {{"Na\n+", 1, 0}}));
    const THistoryRead read = ReadHistory(HistoryText(history));
    ASSERT_EQ(read.Status, THistoryStatus::Read) << read.Problem;
    EXPECT_EQ(read.History.Records[0].Tally.Ions[0].Key, "Na\uFFFD+");
}

// Mastery is over the last MasteryTimes times asked, weakest first.
TEST(Progress, MasteryCountsTheLastTwentyTimesWeakestFirst) {
    // Records run from oldest to newest, and the 20 times are filled from the newest backwards.
    THistory history;
    // Long ago Cl⁻ was always wrong; its last 20 times were all right.
    history.Records.push_back(Record(10, 0, {{"Cl⁻", 10, 0}}, {{"ending", 10, 0}}));
    history.Records.push_back(
        Record(20, 20, {{"Cl⁻", 20, 20}, {"Fe³⁺", 4, 1}}, {{"ending", 20, 20}}));
    // The oldest record counted gives its share: 10 of NO₃⁻'s 20 times here...
    history.Records.push_back(Record(10, 5, {{"NO₃⁻", 20, 10}}, {{"roman-numeral", 2, 1}}));
    // ...and 10 times all right here.
    history.Records.push_back(Record(10, 10, {{"NO₃⁻", 10, 10}, {"Fe²⁺", 4, 1}}));
    // NO₃⁻ takes 10 of 10 from the newest record and needs 10 more. The record before has 20 times
    // with 10 right, so half of it counts, 5 right: 15 of 20 is 75%. Cl⁻ fills its 20 from the
    // second record, and its 10 old mistakes drop out.
    const TProgress progress = ProgressOf(history);

    std::vector<std::pair<std::string, int32_t>> ions;
    for (const TMastery& ion : progress.Ions) {
        ions.emplace_back(ion.Key, ion.Percent);
    }
    // Fe²⁺ and Fe³⁺ tie at 25%: both asked 4 times, Fe²⁺ met last comes first.
    EXPECT_EQ(ions, (std::vector<std::pair<std::string, int32_t>>{
                        {"Fe²⁺", 25}, {"Fe³⁺", 25}, {"NO₃⁻", 75}, {"Cl⁻", 100}}));
    // NO₃⁻ was asked 30 times in all, but only the times counted are reported.
    EXPECT_EQ(progress.Ions[2].Asked, MasteryTimes);
    ASSERT_EQ(progress.Mistakes.size(), 2u);
    // Mistakes are sorted in the same way: 1 of 2 is 50% and stands before the 20 of 20 of
    // "ending".
    EXPECT_EQ(progress.Mistakes[0].Label, "Roman numeral");
    EXPECT_EQ(progress.Mistakes[1].Percent, 100);
}

TEST(Progress, RatesLeaveOutPracticeAndKeepTheLastThirty) {
    THistory history;
    for (int32_t i = 0; i < 35; ++i) {
        // The remainder keeps the right answers between 0 and 10, never above the 10 asked.
        history.Records.push_back(Record(10, i % 11));
        // A practice round with nothing right follows each exercise; if it were counted, the last
        // rate would be 0.
        history.Records.push_back(Record(4, 0, {}, {}, true));
    }
    const TProgress progress = ProgressOf(history);
    // Of 35 exercises the first five, 0 to 4, fall out of the 30 shown.
    ASSERT_EQ(progress.Rates.size(), static_cast<std::size_t>(RatesShown));
    EXPECT_EQ(progress.Rates.front().Percent, 50);  // exercise 5: 5 of 10
    EXPECT_EQ(progress.Rates.back().Percent, 10);   // exercise 34: 1 of 10
    // The totals cover the whole history, not just the exercises whose rates are shown.
    EXPECT_EQ(progress.Exercises, 35);
    EXPECT_EQ(progress.PracticeRounds, 35);
}

TEST(Progress, WeakSpotsAreTheWeakestBelowFullMastery) {
    THistory history;
    history.Records.push_back(Record(
        10, 5,
        {{"Na⁺", 5, 5}, {"Cu²⁺", 5, 1}, {"Fe³⁺", 5, 2}, {"S²⁻", 5, 3}, {"Cl⁻", 5, 4}, {"I⁻", 5, 4}},
        {{"ending", 5, 5}, {"roman-numeral", 5, 2}}));
    const TPracticeTarget weak = PracticeTargetOf(ProgressOf(history));
    // The shares are Cu²⁺ 20%, Fe³⁺ 40%, S²⁻ 60%, Cl⁻ and I⁻ 80%, Na⁺ 100%. Four ions are taken at
    // most, so I⁻, tied with Cl⁻ but listed after it, is left out; Na⁺ is fully mastered and would
    // not be taken anyway.
    EXPECT_EQ(weak.IonKeys, (std::vector<std::string>{"Cu²⁺", "Fe³⁺", "S²⁻", "Cl⁻"}));
    EXPECT_EQ(weak.Kinds, std::vector<TMistakeKind>{TMistakeKind::RomanNumeral});
    EXPECT_TRUE(PracticeTargetOf(ProgressOf({})).Empty());
}

TEST(Progress, MasteryBarShowsTheShare) {
    EXPECT_EQ(MasteryBar(0), "----------");
    // A tenth is drawn only when it is full: 3.4 tenths give three marks.
    EXPECT_EQ(MasteryBar(0.34), "###-------");
    EXPECT_EQ(MasteryBar(1), "##########");
}

// The file store.
class HistoryFileTest : public testing::Test {
protected:
    // Must stay above path_, whose initializer calls it: members are initialized in the order of
    // their declaration.
    TTempFolder folder_;
    // Neither folder on this path exists at first. Tests that plant a file create them; the others
    // leave it to the store.
    std::string path_ = folder_.File("state/saltwise/history.txt");
};

TEST_F(HistoryFileTest, AppendsToANewFileInANewFolder) {
    THistoryFile file(path_);
    // An empty string means that the record was saved and there is nothing to tell.
    EXPECT_EQ(file.Append(Record(10, 7)), "");
    EXPECT_EQ(file.Append(Record(10, 8)), "");
    EXPECT_EQ(ReadAll(path_), Head + RecordText(Record(10, 7)) + RecordText(Record(10, 8)));
    EXPECT_EQ(file.Load().History.Records.size(), 2u);
    EXPECT_EQ(FilesIn(folder_.Path() / "state/saltwise"), std::vector<std::string>{"history.txt"});
}

TEST_F(HistoryFileTest, ForgetLeavesAnEmptyHistory) {
    THistoryFile file(path_);
    file.Append(Record(10, 7));
    EXPECT_EQ(file.Forget(), "");
    // Forgetting leaves a file that holds the version line alone; it does not delete the file.
    EXPECT_EQ(ReadAll(path_), Head);
    EXPECT_TRUE(file.Load().History.Records.empty());
}

TEST_F(HistoryFileTest, DamagedFileIsKeptAsideOnceAndANewHistoryBegins) {
    std::filesystem::create_directories(folder_.Path() / "state/saltwise");
    const std::string damaged = Head + Good + "ion one 1 Na⁺\n";
    WriteAll(path_, damaged);
    // The first name for a damaged file is taken, so the store must go on to the next number and
    // not write over the older copy.
    WriteAll(path_ + ".damaged-1", "an older one");
    THistoryFile file(path_);
    const std::string notice = file.Append(Record(10, 7));
    EXPECT_NE(notice.find(path_ + " is damaged at line 4"), std::string::npos) << notice;
    EXPECT_NE(notice.find("kept as " + path_ + ".damaged-2"), std::string::npos) << notice;
    EXPECT_EQ(ReadAll(path_ + ".damaged-2"), damaged);
    EXPECT_EQ(ReadAll(path_ + ".damaged-1"), "an older one");
    EXPECT_EQ(ReadAll(path_), Head + RecordText(Record(10, 7)));
    EXPECT_EQ(file.Append(Record(10, 8)), "");  // told once
}

TEST_F(HistoryFileTest, LoadingAForeignFileKeepsItAside) {
    std::filesystem::create_directories(folder_.Path() / "state/saltwise");
    WriteAll(path_, "my notes\n");
    THistoryFile file(path_);
    const THistoryLoad load = file.Load();
    EXPECT_NE(load.Notice.find("is not a Saltwise history"), std::string::npos) << load.Notice;
    EXPECT_EQ(ReadAll(path_ + ".damaged-1"), "my notes\n");
    // Load only moves the file away; a new one is not begun until something is written. The next
    // Load therefore finds no file and has nothing to tell.
    EXPECT_FALSE(std::filesystem::exists(path_));
    EXPECT_EQ(file.Load().Notice, "");
}

TEST_F(HistoryFileTest, NewerFileIsNeitherChangedNorMovedAndToldOnce) {
    std::filesystem::create_directories(folder_.Path() / "state/saltwise");
    const std::string newer = "saltwise history 7\nsomething new\n";
    WriteAll(path_, newer);
    THistoryFile file(path_);
    // This record is not saved: a text of a newer version is left byte for byte as it was, by
    // Append, Load and Forget alike. The notice comes once for this THistoryFile, and the later
    // calls return empty strings.
    const std::string notice = file.Append(Record(10, 7));
    EXPECT_NE(notice.find("newer version"), std::string::npos) << notice;
    EXPECT_EQ(file.Append(Record(10, 7)), "");
    EXPECT_EQ(file.Load().Notice, "");
    EXPECT_EQ(file.Forget(), "");
    EXPECT_EQ(ReadAll(path_), newer);
    EXPECT_EQ(FilesIn(folder_.Path() / "state/saltwise"), std::vector<std::string>{"history.txt"});
}

TEST_F(HistoryFileTest, StaleLockIsBroken) {
    std::filesystem::create_directories(folder_.Path() / "state/saltwise");
    WriteAll(path_ + ".lock", "");
    // The lock's age is taken from its time of last writing, so setting that back stands in for
    // waiting. Five seconds past the limit keeps the test clear of rounding.
    std::filesystem::last_write_time(
        path_ + ".lock",
        std::filesystem::file_time_type::clock::now() - std::chrono::seconds(StaleLockSeconds + 5));
    EXPECT_EQ(THistoryFile(path_).Append(Record(10, 7)), "");
    EXPECT_FALSE(std::filesystem::exists(path_ + ".lock"));
}

// Two programs' worth of writers finishing together: every record kept.
TEST_F(HistoryFileTest, WritersAtOnceLoseNoRecord) {
    constexpr int Writers = 8;
    constexpr int Each = 15;
    std::vector<std::thread> threads;
    for (int writer = 0; writer < Writers; ++writer) {
        threads.emplace_back([this, writer] {
            // Each thread has a store object of its own, so the writers can keep out of each
            // other's way only through the file system, as separate programs must.
            THistoryFile file(path_);
            for (int i = 0; i < Each; ++i) {
                EXPECT_EQ(file.Append(Record(10, writer)), "");
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const THistoryRead read = ReadHistory(ReadAll(path_));
    ASSERT_EQ(read.Status, THistoryStatus::Read) << read.Problem;
    std::vector<int> perWriter(Writers);
    for (const TExerciseRecord& record : read.History.Records) {
        // The count of right answers carries the writer's number, 0 to 7, which stays within the
        // 10 asked. A lost record leaves its writer's count below 15, a doubled one puts it above.
        ++perWriter[static_cast<std::size_t>(record.Right)];
    }
    EXPECT_EQ(perWriter, std::vector<int>(Writers, Each));
    EXPECT_EQ(FilesIn(folder_.Path() / "state/saltwise"), std::vector<std::string>{"history.txt"});
}

// A small file system of its own: full after a few KiB, or read-only. Root
// may mount one (permissions alone do not stop root); elsewhere the test is
// skipped.
class SmallFileSystem : public testing::Test {
protected:
    void SetUp() override {
        mount_ = folder_.File("mount");
        std::filesystem::create_directory(mount_);
        // When mounting fails the skip leaves SetUp at once, with mounted_ still false. TearDown
        // runs even then, and must not unmount what was never mounted.
        if (::mount("tmpfs", mount_.c_str(), "tmpfs", 0, "size=16k") != 0) {
            GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
        }
        mounted_ = true;
        path_ = mount_ + "/history.txt";
    }
    void TearDown() override {
        if (mounted_) {
            ::umount(mount_.c_str());
        }
    }
    // Remounting changes the flags and keeps the files, so a history written before this call can
    // still be read after it.
    void MakeReadOnly() {
        ASSERT_EQ(::mount("tmpfs", mount_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=16k"), 0);
    }

    TTempFolder folder_;
    std::string mount_;
    std::string path_;
    bool mounted_ = false;
};

TEST_F(SmallFileSystem, FullDiskLeavesTheOldFileAndNoTemporaryFile) {
    THistoryFile file(path_);
    ASSERT_EQ(file.Append(Record(10, 7)), "");
    const std::string before = ReadAll(path_);
    // Fills the disk but for a few bytes.
    {
        std::ofstream filler(mount_ + "/filler", std::ios::binary);
        const std::string block(512, 'x');
        // Each block is flushed, since a full disk shows only when the buffer is really written
        // out. The loop ends at the first block that fails.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
               filler.flush()) {
        }
    }
    std::vector<TTallyCount> many;
    for (int i = 0; i < 200; ++i) {
        many.push_back({"Ion" + std::to_string(i), 1, 1});
    }
    // The 200 count lines come to nearly 3 KB, more than the filler has left, so the new text
    // cannot be written whole.
    const std::string notice = file.Append(Record(200, 200, many));
    EXPECT_NE(notice.find("could not be saved in " + path_), std::string::npos) << notice;
    EXPECT_NE(notice.find("No space left on device"), std::string::npos) << notice;
    EXPECT_EQ(ReadAll(path_), before);
    // The failed write must clear away whatever it had begun, leaving just the two files that were
    // there.
    EXPECT_EQ(FilesIn(mount_), (std::vector<std::string>{"filler", "history.txt"}));
}

TEST_F(SmallFileSystem, ReadOnlyFolderLeavesTheOldFile) {
    THistoryFile file(path_);
    ASSERT_EQ(file.Append(Record(10, 7)), "");
    const std::string before = ReadAll(path_);
    MakeReadOnly();
    const std::string notice = file.Append(Record(10, 8));
    EXPECT_NE(notice.find("Read-only file system"), std::string::npos) << notice;
    EXPECT_EQ(ReadAll(path_), before);
    EXPECT_EQ(FilesIn(mount_), std::vector<std::string>{"history.txt"});
    // The saved record can still be loaded where nothing can be written.
    EXPECT_EQ(file.Load().History.Records.size(), 1u);
}

// The first argument stands for XDG_STATE_HOME and the second for HOME. Null, empty and relative
// values of the first count as not set and give way to .local/state under HOME; with neither there
// is no path, and the result is empty.
TEST(HistoryFilePath, FollowsTheXdgRules) {
    EXPECT_EQ(HistoryFilePath("/s", "/home/a"), "/s/saltwise/history.txt");
    EXPECT_EQ(HistoryFilePath(nullptr, "/home/a"), "/home/a/.local/state/saltwise/history.txt");
    EXPECT_EQ(HistoryFilePath("", "/home/a"), "/home/a/.local/state/saltwise/history.txt");
    EXPECT_EQ(HistoryFilePath("relative/state", "/home/a"),
              "/home/a/.local/state/saltwise/history.txt");
    EXPECT_EQ(HistoryFilePath(nullptr, nullptr), "");
}

// The page's store: the text and what the page is to store.
TEST(HistoryTextStore, DamagedTextIsHandedBackUnderANewKey) {
    THistoryTextStore store(Head + "ion 1 1 Na⁺\n");
    const std::string notice = store.Append(Record(10, 7));
    EXPECT_NE(notice.find("damaged at line 2"), std::string::npos) << notice;
    const std::vector<TStoredText> writes = store.TakeWrites();
    // The old text is handed over first, under a key of its own, and the new history last under
    // the usual key. A page that stores them in this order has the damaged text put by before it
    // is replaced.
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].Key.rfind("saltwise-history.damaged-", 0), 0u);
    EXPECT_EQ(writes[0].Text, Head + "ion 1 1 Na⁺\n");
    EXPECT_EQ(writes.back(), (TStoredText{"saltwise-history", Head + RecordText(Record(10, 7))}));
    // Taking the writes empties the queue, so the page does not store them twice.
    EXPECT_TRUE(store.TakeWrites().empty());
}

TEST(HistoryTextStore, NewerTextIsNeverReplaced) {
    THistoryTextStore store("saltwise history 3\n");
    // The record is dropped and only a notice returned; no write is queued, not even by Forget.
    EXPECT_NE(store.Append(Record(10, 7)), "");
    EXPECT_EQ(store.Forget(), "");
    EXPECT_TRUE(store.TakeWrites().empty());
}

}  // namespace
}  // namespace saltwise
