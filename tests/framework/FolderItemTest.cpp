// Files and folders: the special places, child lookup, the bare-name rule and text
// files line by line.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TestBase.h"
#include "framework/FolderItem.h"

using fw::FolderItem;

namespace {

class FolderItemTest : public HwTest {};

// ASSERT_TRUE in a void helper returns only from this helper on failure, so the calling test keeps
// running. WriteOnly truncates any file already at the path.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Each special place is expected beneath the test's Home(), and Resources is expected to be a
// child named "Resources" of the application folder.
TEST_F(FolderItemTest, SpecialFoldersFollowTheUsersHome) {
  EXPECT_EQ(FolderItem::DocumentsFolder().Path(), Home() + "/Documents");
  EXPECT_EQ(FolderItem::ApplicationSupportFolder().Path(), Home() + "/.local/share");
  EXPECT_EQ(FolderItem::PreferencesFolder().Path(), Home() + "/.config");
  EXPECT_EQ(FolderItem::ResourcesFolder().Parent().Path(), FolderItem::ApplicationFolder().Path());
  EXPECT_EQ(FolderItem::ResourcesFolder().Name(), "Resources");
}

TEST_F(FolderItemTest, NamesFromTheDatabaseMustBeBare) {
  struct Case {
    const char* name;
    bool bare;
  };
  // Spaces are allowed, but empty names, dot entries and any name with a forward or back slash are
  // rejected.
  const Case cases[] = {{"pump.png", true}, {"Apple2", true},      {"a b.jpg", true},
                        {"", false},        {"..", false},         {".", false},
                        {"../x", false},    {"/etc/passwd", false}, {"a/b", false},
                        {"a\\b", false},    {"..\\..\\boot.ini", false}};
  // A real file one level above Pictures means an escaping name such as "../secret.txt" would find
  // something if lookup let it through.
  QDir(Home()).mkpath("Pictures");
  WriteFile(Home() + "/secret.txt", "x");
  const FolderItem pictures(Home() + "/Pictures");
  for (const auto& c : cases) {
    EXPECT_EQ(FolderItem::IsBareName(c.name), c.bare) << c.name;
    if (!c.bare) {
      EXPECT_TRUE(pictures.Child(c.name).IsNull()) << c.name;
    }
  }
  EXPECT_FALSE(pictures.Child("../secret.txt").Exists());
}

TEST_F(FolderItemTest, ChildIsFoundExactlyThenWithoutRegardToCase) {
  const QString dir = Home() + "/Larkspoint Data";
  QDir().mkpath(dir);
  // Only a differently cased file exists, so lookup falls back to a case-blind match and reports
  // the name as stored on disk.
  WriteFile(dir + "/kt9d.RSD", "lower");
  const FolderItem folder(dir);
  EXPECT_EQ(folder.Child("KT9D.rsd").Name(), "kt9d.RSD");
  EXPECT_TRUE(folder.Child("KT9D.rsd").Exists());

  // Once a file matching the asked name exactly sits beside it, the exact match wins over the
  // case-blind one.
  WriteFile(dir + "/KT9D.rsd", "exact");
  EXPECT_EQ(folder.Child("KT9D.rsd").Name(), "KT9D.rsd");

  // A bare name with no match still gives a non-null item carrying the asked-for name.
  const FolderItem absent = folder.Child("Nothing.txt");
  EXPECT_FALSE(absent.IsNull());
  EXPECT_FALSE(absent.Exists());
  EXPECT_EQ(absent.Name(), "Nothing.txt");
  // A child of a missing folder is simply missing.
  EXPECT_FALSE(FolderItem(Home() + "/none").Child("x").Exists());
  EXPECT_FALSE(FolderItem().Child("x").Exists());
}

TEST_F(FolderItemTest, TextFilesAreReadAndAppendedLineByLine) {
  const FolderItem file(Home() + "/words.txt");
  bool ok = true;
  EXPECT_TRUE(file.ReadLines(&ok).isEmpty());
  EXPECT_FALSE(ok);

  // Each of CR, CRLF and LF ends a line, and a last line without an ending still counts.
  WriteFile(file.Path(), "alpha\rbeta\r\ngamma\ndelta");
  EXPECT_EQ(file.ReadLines(&ok), QStringList({"alpha", "beta", "gamma", "delta"}));
  EXPECT_TRUE(ok);

  const FolderItem fresh(Home() + "/user dict");
  ASSERT_TRUE(fresh.AppendLine("hosebed"));
  ASSERT_TRUE(fresh.AppendLine("Éclairage"));
  EXPECT_EQ(fresh.ReadLines(), QStringList({"hosebed", "Éclairage"}));
  // The parent folders are missing, so AppendLine fails instead of creating them.
  EXPECT_FALSE(FolderItem(Home() + "/no/such/dir/f.txt").AppendLine("x"));
}

TEST_F(FolderItemTest, DeleteAndMoveToTrash) {
  const QString dir = Home() + "/Prefs/Larkspoint Data";
  QDir().mkpath(dir);
  WriteFile(dir + "/a.txt", "a");
  // Delete removes a folder that still holds a file; repeating it on the missing path returns
  // false.
  EXPECT_TRUE(FolderItem(Home() + "/Prefs/Larkspoint Data").Delete());
  EXPECT_FALSE(QFileInfo::exists(dir));
  EXPECT_FALSE(FolderItem(dir).Delete());

  const QString db = Home() + "/.local/share/Larkspoint Data/KT9D.rsd";
  QDir().mkpath(QFileInfo(db).absolutePath());
  WriteFile(db, "old");
  ASSERT_TRUE(FolderItem(db).MoveToTrash());
  EXPECT_FALSE(QFileInfo::exists(db));
  EXPECT_FALSE(FolderItem(db).MoveToTrash());
}

}  // namespace
