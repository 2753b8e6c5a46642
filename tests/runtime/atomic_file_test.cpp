/*
 * Checks WriteFileAtomically on real files in a folder that SetUp makes and TearDown removes with
 * all its contents. The cases are a new file, an existing one, two targets that cannot be written,
 * a FIFO and a circular link. Counting the folder's entries after a write also catches extra files
 * that reading the target back would not show.
 */
#include "runtime/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "runtime/errors.h"

namespace robotsim {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the name, so each needs the TearDown before it to have emptied the folder.
        folder = fs::path(::testing::TempDir()) / ("atomic-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The folder holds only the named files: no temporary one is left behind.
    int Entries() const {
        return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
    }
    fs::path folder;
};

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    const fs::path path = folder / "prog.txt";
    WriteFileAtomically(path.string(), "00Go\n");
    EXPECT_EQ(Read(path), "00Go\n");
    ::chmod(path.c_str(), 0640);
    WriteFileAtomically(path.string(), "00Turn\n");
    EXPECT_EQ(Read(path), "00Turn\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type: a regular file's mode 0100640 becomes 0640.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(Entries(), 1);
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFileWhole) {
    fs::create_directories(folder / "taken");
    const fs::path missing = folder / "no-such-folder" / "prog.txt";
    for (const fs::path& path : {folder / "taken", missing}) {
        try {
            WriteFileAtomically(path.string(), "new");
            FAIL() << path << " was written";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot write file " + path.string());
        }
    }
    EXPECT_TRUE(fs::is_directory(folder / "taken"));
    // Only "taken" may be there: the missing parent folder must not have been created either.
    EXPECT_EQ(Entries(), 1);
}

// A FIFO gets the bytes as they are written, and stays a FIFO: nothing is put in its place.
TEST_F(AtomicFileTest, AFifoIsWrittenToDirectly) {
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string read;
    // Opening a FIFO to read normally waits for a writer, so reading on the test's own thread
    // would hang before the write.
    std::thread reader([&] { read = Read(fifo); });
    WriteFileAtomically(fifo.string(), "00Go\n");
    reader.join();
    EXPECT_EQ(read, "00Go\n");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Entries(), 1);
}

// A link that leads round in a circle names no file to write.
TEST_F(AtomicFileTest, ALinkInACircleIsRefused) {
    fs::create_symlink("b", folder / "a");
    fs::create_symlink("a", folder / "b");
    EXPECT_THROW(WriteFileAtomically((folder / "a").string(), "x"), FileError);
    // symlink_status looks at the link itself, where a call that follows links would fail on the
    // circle.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "a")));
}

}  // namespace
}  // namespace robotsim
