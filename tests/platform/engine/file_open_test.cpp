// Opening files by name: whatever sits where a file is expected, the open answers at once.

#include "platform/engine/file_open.h"
#include "platform/engine/file_io.h"
#include "tests/common/temporary_directory.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The table pairs each name with the error its read must give. No process opens the pipe's other
// end and /dev/zero has no end, so a plain open or a read to the end would hang the test instead
// of failing it.
TEST(FileOpen, OnlyRegularFilesAreReadAndNothingBlocks) {
    TemporaryDirectory folder;
    const fs::path dir = folder.Path();
    std::ofstream(dir / "plain.txt") << "abc";
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink("/dev/zero", dir / "zero");
    // A link is judged by what it points to: this one reads as the plain file, while the link to
    // /dev/zero is refused as a device.
    fs::create_symlink(dir / "plain.txt", dir / "link.txt");
    struct Case {
        const char* name;
        const char* error;  // empty: read
    };
    const Case cases[] = {{"plain.txt", ""},
                          {"link.txt", ""},
                          {"pipe", "pipe: is not a regular file (a pipe)"},
                          {"folder", "folder: is a directory, not a file"},
                          {"zero", "zero: is not a regular file (a device)"},
                          {"missing", "missing: cannot open: No such file or directory"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = ReadFileBytes(dir / c.name);
        if (*c.error == '\0') {
            ASSERT_TRUE(bytes.ok()) << bytes.error();
            EXPECT_EQ(std::string(bytes.value().begin(), bytes.value().end()), "abc");
        } else {
            ASSERT_FALSE(bytes.ok());
            // The error is searched, not compared whole, so a folder path in front of the name
            // does not matter.
            EXPECT_NE(bytes.error().find(c.error), std::string::npos) << bytes.error();
        }
    }
}

TEST(FileOpen, WritingRefusesPipesAndFoldersButNotDevices) {
    TemporaryDirectory folder;
    const fs::path dir = folder.Path();
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    fs::create_directory(dir / "folder");
    // Append goes first, so new.txt does not exist on the first pass, and Replace then meets the
    // file that pass left.
    for (FileAccess access : {FileAccess::Append, FileAccess::Replace}) {
        OpenFailure failure;
        EXPECT_FALSE(OpenFile(dir / "pipe", access, failure));
        // The reason is checked before the next open, which reports into the same failure object.
        EXPECT_EQ(failure.reason, "is not a regular file (a pipe)");
        EXPECT_FALSE(OpenFile(dir / "folder", access, failure));
        EXPECT_TRUE(failure.notAFile);
        EXPECT_TRUE(OpenFile("/dev/null", access, failure));
        EXPECT_TRUE(OpenFile(dir / "new.txt", access, failure));
    }
}

// A sparse file claims a size it never had to be written: refused before a byte is read.
TEST(FileOpen, AReadKeepsToItsCap) {
    TemporaryDirectory folder;
    const fs::path sparse = folder.Path() / "sparse.bin";
    std::ofstream(sparse).put('x');
    // Growing the file to 1 GiB, 16 times the 64 MiB limit, writes no data, so the test stays
    // quick.
    fs::resize_file(sparse, 1ull << 30);
    auto refused = ReadFileBytes(sparse);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("larger than the 64.0 MiB"), std::string::npos)
        << refused.error();

    OpenFailure failure;
    auto opened = OpenFile(sparse, FileAccess::Read, failure);
    ASSERT_TRUE(opened);
    // Opening the big file succeeds; the cap belongs to the read, and here the caller sets it.
    // ReadAll gets a handle and no path, so its error names no file.
    auto capped = ReadAll(opened->handle.get(), 0, 100'000);
    ASSERT_FALSE(capped.ok());
    EXPECT_EQ(capped.error(), "larger than 100000 bytes");
}

}  // namespace
}  // namespace engine
