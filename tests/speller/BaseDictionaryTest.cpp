// The base dictionary packed at build time from the scowl word lists.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "TestBase.h"
#include "framework/FolderItem.h"
#include "speller/RedozUvudori.h"

namespace {

// Checks the dictionary file the build packs. A copy is started from a temporary folder, then
// known words, misspellings and the user dictionary made beside the copy are checked. TearDown
// resets the speller's global state so that later tests start with no dictionary loaded.
class BaseDictionaryTest : public HwTest {
 protected:
  void TearDown() override {
    RedozUvudori_reset();
    HwTest::TearDown();
  }
};

TEST_F(BaseDictionaryTest, PackedDictionaryHoldsTheEnglishSpellings) {
  const fw::FolderItem packed = fw::FolderItem(QString(HW_APP_DIR))
                                    .Child(kBaseDictionaryFolder)
                                    .Child(kBaseDictionaryName);
  ASSERT_TRUE(packed.Exists()) << "build the hosewise_assets target first";
  // A copy in a folder of the test's own, so that the user dictionary is made there.
  QTemporaryDir dir;
  const fw::FolderItem copy = fw::FolderItem(dir.path()).Child(kBaseDictionaryName);
  ASSERT_TRUE(packed.CopyFileTo(copy));

  RedozUvudori_initialize(copy);
  EXPECT_TRUE(responder().Messages().isEmpty());
  ASSERT_TRUE(RedozUvudori_ready());
  // The lookup ignores case here: "Ladder" is known as well as "ladder".
  EXPECT_GT(RedozUvudori_wordCount(), 50000);
  for (const char* word : {"ladder", "hydrant", "extinguisher", "color", "colour", "don't",
                           "Monday", "Ladder"}) {
    EXPECT_TRUE(RedozUvudori_knows(word)) << word;
  }
  // The empty string is unknown, like the two misspellings.
  for (const char* word : {"ladderr", "hydarnt", ""}) {
    EXPECT_FALSE(RedozUvudori_knows(word)) << word;
  }
  const fw::FolderItem user = fw::FolderItem(dir.path()).Child(kUserDictionaryName);
  EXPECT_TRUE(user.Exists());
  EXPECT_EQ(user.Length(), 0);

  const QStringList lines = copy.ReadLines();
  // The copied file must begin with the header line and hold more than that line alone.
  ASSERT_GT(lines.size(), 1);
  EXPECT_EQ(lines.first(), kDictionaryHeader);
}

}  // namespace
