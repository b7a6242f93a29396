// Removing the program's own files: only paths plainly below the given root, never
// through a link, never the root itself.

#include <QDir>
#include <QFile>

#include "TestBase.h"
#include "framework/SafeFiles.h"

namespace {

class SafeFilesTest : public HwTest {};

TEST_F(SafeFilesTest, OnlyPathsPlainlyBelowTheRootQualify) {
  const QString root = Home() + "/root";
  ASSERT_TRUE(QDir().mkpath(root + "/real/inner"));
  ASSERT_TRUE(QDir().mkpath(Home() + "/outside"));
  // The link points at a folder beside the root, so the "/link" and "/link/anything" cases lie
  // below the root by their text but lead outside it through the link.
  ASSERT_TRUE(QFile::link(Home() + "/outside", root + "/link"));
  struct Case {
    QString root, item;
    bool plain;
  } cases[] = {
      {root, root + "/real", true},
      {root, root + "/real/inner", true},
      {root, root + "/missing", true},  // may not exist yet; nothing on the way is a link
      {root, root, false},
      {root, root + "/", false},
      {root, "", false},
      {"", root + "/real", false},
      {root, "real", false},
      {"root", "root/real", false},
      {root, root + "/real/../../outside", false},
      {root, root + "/link", false},
      {root, root + "/link/anything", false},
      {root, root + "x/real", false},
  };
  for (const Case& c : cases) {
    // Every case shares the same root, so each failure is labelled with its item path.
    SCOPED_TRACE(c.item.toStdString());
    EXPECT_EQ(fw::IsPlainPathBelow(fw::FolderItem(c.root), fw::FolderItem(c.item)), c.plain);
  }
}

TEST_F(SafeFilesTest, DeletingAFolderRemovesLinksInsideItWithoutFollowingThem) {
  const QString root = Home() + "/root";
  ASSERT_TRUE(QDir().mkpath(root + "/own/sub"));
  ASSERT_TRUE(QDir().mkpath(Home() + "/outside"));
  QFile keep(Home() + "/outside/keep.txt");
  ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
  keep.close();
  // The two links, one to a folder and one to a file, both point outside the root; the folder's
  // deletion must remove the links themselves and leave keep.txt in place.
  ASSERT_TRUE(QFile::link(Home() + "/outside", root + "/own/sub/out"));
  ASSERT_TRUE(QFile::link(Home() + "/outside/keep.txt", root + "/own/file-link"));
  // A folder is refused here: the call returns false and leaves the folder for the delete below.
  EXPECT_FALSE(fw::MovePlainFileToTrash(fw::FolderItem(root), fw::FolderItem(root + "/own")));  // not a file
  EXPECT_TRUE(fw::DeletePlainFolder(fw::FolderItem(root), fw::FolderItem(root + "/own")));
  EXPECT_FALSE(QFileInfo::exists(root + "/own"));
  EXPECT_TRUE(QFileInfo::exists(Home() + "/outside/keep.txt"));
  // Deleting the same folder again returns false once it is gone.
  EXPECT_FALSE(fw::DeletePlainFolder(fw::FolderItem(root), fw::FolderItem(root + "/own")));  // gone already
}

}  // namespace
