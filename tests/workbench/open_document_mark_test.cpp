// The marks of open documents: a document another running window has open
// is known by any name of its file; a dead program's mark is not; the marks
// live in their own folder, never beside the user's file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include "workbench/open_document_mark.h"

using namespace zym;

namespace {

class OpenDocumentMarkTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString marks() const { return dir.filePath(QStringLiteral("marks")); }
    QString user(const char* name) const { return dir.filePath(QStringLiteral("user/") + QString::fromUtf8(name)); }

    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("user"))));
        for (const char* name : {"three.zym", "other.zym"}) {
            QFile f(user(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
};

}  // namespace

TEST_F(OpenDocumentMarkTest, ADocumentOpenInAnotherWindowIsKnownByAnyOfItsNames) {
    OpenDocumentMark first(marks());
    OpenDocumentMark second(marks());
    first.hold(user("three.zym"));
    ASSERT_TRUE(QFile::link(user("three.zym"), dir.filePath(QStringLiteral("link.zym"))));
    EXPECT_TRUE(second.open_elsewhere(user("three.zym")));
    EXPECT_TRUE(second.open_elsewhere(dir.filePath(QStringLiteral("user/../user/./three.zym"))));
    EXPECT_TRUE(second.open_elsewhere(dir.filePath(QStringLiteral("link.zym"))));
    EXPECT_FALSE(second.open_elsewhere(user("other.zym")));
    EXPECT_FALSE(first.open_elsewhere(user("three.zym")));  // its own
    // Nothing is written beside the user's files.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("user"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("other.zym"), QStringLiteral("three.zym")}));

    first.hold(user("other.zym"));
    EXPECT_FALSE(second.open_elsewhere(user("three.zym")));
    EXPECT_TRUE(second.open_elsewhere(user("other.zym")));
    first.hold(std::nullopt);
    EXPECT_FALSE(second.open_elsewhere(user("other.zym")));
}

TEST_F(OpenDocumentMarkTest, TheMarkOfADeadProgramDoesNotCount) {
    OpenDocumentMark probe(marks());
    OpenDocumentMark holder(marks());
    holder.hold(user("three.zym"));
    ASSERT_TRUE(probe.open_elsewhere(user("three.zym")));
    holder.hold(std::nullopt);
    // A child takes the same mark and ends without giving it back.
    const pid_t child = fork();
    if (child == 0) {
        OpenDocumentMark* leaked = new OpenDocumentMark(marks());
        leaked->hold(user("three.zym"));
        _exit(leaked->open_elsewhere(user("three.zym")) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_FALSE(QDir(marks()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(probe.open_elsewhere(user("three.zym")));
}

TEST(OpenDocumentMessage, NamesTheFile) {
    EXPECT_EQ(already_open_message(QStringLiteral("/home/u/three.zym")),
              QStringLiteral("three.zym is already open in another Sumquill window"));
}
