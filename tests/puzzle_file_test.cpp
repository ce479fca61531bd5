/*
 * Tests reading a puzzle from a stream and loading and saving it as a file. The stream tests use
 * strings; the file tests each get a fresh folder in which "old" holds "1 2 3", and mostly look at
 * what a save leaves on disk. They run as an ordinary user and, for failing writes, under a tiny
 * file size limit. Both settings belong to the whole process, so their owners restore them on
 * destruction.
 */
#include "tests/examples.h"
#include "tests/temporary_folder.h"
#include "ui/puzzle_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::optional<PuzzleFile> Parse(const std::string& text) {
    std::istringstream in(text);
    return ParsePuzzle(in);
}

TEST(ParsePuzzle, ReadsNumbersUpToTheFirstThingThatIsNone) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Leading zeros do not make a number octal, and one too large is clamped. 4294967301 is 2^32 +
    // 5, so cutting it to 32 bits would give 5, not the maximum.
    const std::vector<std::pair<const char*, PuzzleFile>> cases{
        {"1\t2  3\r\n\r\n4", {{1, 2, 3, 4}, 4}},
        {"+7 -0 08 10 -3 ", {{7, 0, 8, 10, -3}, 5}},
        {"1 2x 3", {{1, 2}, 2}},
        {"1 - 3", {{1}, 1}},
        {"4294967301 -99999999999999999999999 6", {{Limits::max(), Limits::min(), 6}, 3}},
    };
    for (const auto& [text, expected] : cases) {
        const PuzzleFile file = Parse(text).value();
        EXPECT_EQ(file.digits, expected.digits) << text;
        EXPECT_EQ(file.numbersRead, expected.numbersRead) << text;
    }
    for (const char* noNumber : {"", " \n", "x 1 2"}) {
        EXPECT_FALSE(Parse(noNumber)) << noNumber;
    }
}

TEST(ParsePuzzle, StopsAfterTheLastCell) {
    const DigitMatrix puzzle = Examples().front().puzzle;
    const PuzzleFile file = Parse(FormatPuzzle(puzzle) + "1 2 3").value();
    EXPECT_EQ(file.digits, puzzle);
    EXPECT_EQ(file.numbersRead, CellCount);
}

// Root may write any file, so it acts as an ordinary user for as long as this lives.
class OrdinaryUser {
public:
    OrdinaryUser() { EXPECT_EQ(seteuid(user == 0 ? Nobody : user), 0); }
    ~OrdinaryUser() { EXPECT_EQ(seteuid(user), 0); }

private:
    static constexpr uid_t Nobody = 65534;
    uid_t user = geteuid();
};

// Makes writes break off after a few bytes, for as long as it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops. An ordinary user cannot raise a hard limit again, so lowering
        // that too would make the restoring call fail.
        const rlimit tiny{10, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // This runs before the constructor body sets the limit. By default SIGXFSZ ends the process;
    // ignored, it lets the write fail with an error.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PuzzleFiles : public testing::Test {
protected:
    void ExpectOnlyTheOldFile() const {
        EXPECT_EQ(ReadFile(old), "1 2 3");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
    }

    const DigitMatrix puzzle = Examples().front().puzzle;
    // Must come before folder, which then belongs to the ordinary user and is removed before the
    // user id changes back.
    OrdinaryUser user;
    TemporaryFolder folder;
    const fs::path old = folder.Write("old", "1 2 3");
};

TEST_F(PuzzleFiles, MissingForbiddenAndUnreadableFilesDoNotLoad) {
    fs::permissions(old, fs::perms::none);
    EXPECT_FALSE(LoadPuzzle(old));
    EXPECT_FALSE(LoadPuzzle(folder.path / "missing"));
    EXPECT_FALSE(LoadPuzzle(folder.path));
}

TEST_F(PuzzleFiles, AReadOnlyFileLoadsButIsNotOverwritten) {
    fs::permissions(old, fs::perms::owner_read);
    EXPECT_EQ(LoadPuzzle(old).value().digits, Digits("123"));
    EXPECT_FALSE(SavePuzzle(old, puzzle));
    ExpectOnlyTheOldFile();
}

TEST_F(PuzzleFiles, AFailedWriteLeavesNoTrace) {
    const auto saveToFullDisk = [&](const fs::path& path) {
        const FullDisk fullDisk;
        return SavePuzzle(path, puzzle);
    };
    EXPECT_FALSE(saveToFullDisk(old));
    EXPECT_FALSE(saveToFullDisk(folder.path / "new"));
    const TemporaryFolder elsewhere;
    fs::create_symlink(folder.path / "new", elsewhere.path / "link");
    EXPECT_FALSE(saveToFullDisk(elsewhere.path / "link"));
    EXPECT_TRUE(fs::is_symlink(elsewhere.path / "link"));
    ExpectOnlyTheOldFile();

    // The 5 bytes of "old" would fit the limit of 10 if written back, but these 1000 would not, so
    // a save may not cut them first. Write runs before the lambda sets the limit.
    const std::string longText(1000, 'x');
    EXPECT_FALSE(saveToFullDisk(folder.Write("long", longText)));
    EXPECT_EQ(ReadFile(folder.path / "long"), longText);
}

// Both names share one file, so putting a new file in its place would leave the old text under the
// second name.
TEST_F(PuzzleFiles, SavingCutsALongerFileAndReachesItsOtherHardLinks) {
    const fs::path file = folder.Write("long", std::string(1000, 'x'));
    fs::create_hard_link(file, folder.path / "second name");
    EXPECT_TRUE(SavePuzzle(file, puzzle));
    EXPECT_EQ(ReadFile(folder.path / "second name"), FormatPuzzle(puzzle));
}

TEST_F(PuzzleFiles, AWritableFileIsSavedInAFolderThatIsNot) {
    fs::permissions(folder.path, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(SavePuzzle(old, puzzle));
    EXPECT_FALSE(SavePuzzle(folder.path / "new", puzzle));
    // Needed for the cleanup: files cannot be deleted from a folder without write permission, and
    // TemporaryFolder drops that error.
    fs::permissions(folder.path, fs::perms::owner_all);
    EXPECT_EQ(ReadFile(old), FormatPuzzle(puzzle));
}

TEST_F(PuzzleFiles, SavingWritesThroughLinksAndKeepsPermissions) {
    // A common umask such as 022 takes write access from others, so a file created anew would not
    // get these bits.
    const auto unusual = static_cast<fs::perms>(0662);
    fs::permissions(old, unusual);
    for (const std::string target : {"old", "not yet there"}) {
        const fs::path link = folder.path / ("link to " + target);
        fs::create_symlink(target, link);
        EXPECT_TRUE(SavePuzzle(link, puzzle));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(ReadFile(folder.path / target), FormatPuzzle(puzzle));
    }
    EXPECT_EQ(fs::status(old).permissions(), unusual);
}

// Opening a pipe for writing normally waits for a reader, and there is none here. The loop is a
// link to itself, so it leads to no file.
TEST_F(PuzzleFiles, APipeOrALoopOfLinksIsNeitherWaitedForNorReplaced) {
    ASSERT_EQ(mkfifo((folder.path / "pipe").c_str(), 0600), 0);
    fs::create_symlink("loop", folder.path / "loop");
    EXPECT_FALSE(SavePuzzle(folder.path / "pipe", puzzle));
    EXPECT_FALSE(SavePuzzle(folder.path / "loop", puzzle));
}

} // namespace
