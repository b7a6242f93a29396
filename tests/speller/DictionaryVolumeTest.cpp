// The dictionary volume the build packs: stable facts of the real volume, and what the
// packer does with a word list of our own.

#include <QFile>
#include <QProcess>
#include <QSet>

#include "SpellerFixture.h"
#include "framework/MacRoman.h"

namespace {

// Tests the dictionary volume the build packs and the packer tool that makes it. ExpectedOrder
// gives the volume's root entries: an encoding entry first, then, for each word length and each of
// three letter groups, a start list and an end list. Pack runs the packer as a child process on a
// word list and returns the bytes it wrote, so that two runs can be compared byte for byte. The
// real-volume test reads every list and checks that each word sits in the list its length and
// letter pick.
class DictionaryVolumeTest : public SpellerTest {
 protected:
  static QString RealVolume() {
    return QString(HW_APP_DIR) + "/" + kBaseDictionaryFolder + "/" + kBaseDictionaryName;
  }
  static QStringList ExpectedOrder() {
    QStringList names{"encoding=macintosh"};
    // Length varies slowest and start/end fastest: "letters_2_a_e_start", "letters_2_a_e_end",
    // "letters_2_f_o_start", and so on up to "letters_15plus_p_z_end". Length 15 is named
    // "15plus". That gives 1 + 14 × 3 × 2 = 85 names.
    for (int length = 2; length <= 15; ++length)
      for (const char* g : {"a_e", "f_o", "p_z"})
        for (const char* end : {"start", "end"})
          names << QString("letters_%1_%2_%3").arg(length == 15 ? QString("15plus") : QString::number(length), g, end);
    return names;
  }
  QByteArray Pack(const QString& list, const QString& out) {
    QProcess p;
    p.setProcessEnvironment([] {
      auto env = QProcessEnvironment::systemEnvironment();
      // Leak detection is off in the child, so a sanitiser build's leak report at exit cannot make
      // the exit code nonzero.
      env.insert("ASAN_OPTIONS", "detect_leaks=0");
      return env;
    }());
    p.start(HW_PACK_TOOL, {"--list", list, out});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile f(out);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
};

TEST_F(DictionaryVolumeTest, RealVolumeHoldsEveryListInOrderEachWordInItsTwoLists) {
  auto volume = fw::VirtualVolume::Open(fw::FolderItem(RealVolume()));
  ASSERT_TRUE(volume) << "build the hosewise_assets target first";
  EXPECT_EQ(volume->RootNames(), ExpectedOrder());
  EXPECT_TRUE(QFile::exists(QString(HW_APP_DIR) + "/" + kBaseDictionaryFolder + "/SCOWL copyright"));
  const fw::TextEncoding& roman = *fw::EncodingByInternetName("macintosh");
  QMap<QString, QString> startOf, endOf;
  QSet<QString> lowered;
  // mid(1) skips the encoding entry, which holds no words.
  for (const QString& name : ExpectedOrder().mid(1)) {
    bool ok = false;
    const QByteArray bytes = volume->EntryBytes(name, &ok);
    ASSERT_TRUE(ok);
    ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
    EXPECT_TRUE(bytes.endsWith('\n'));
    EXPECT_FALSE(bytes.contains('\r'));
    const bool start = name.endsWith("_start");
    for (const QString& word : volume->EntryLines(name, roman)) {
      const QString low = word.toLower();
      const int len = int(word.size());
      ASSERT_GE(len, 2) << word.toStdString();
      // A start list groups a word by its lowercased first character and an end list by its last,
      // so each word belongs to one start list and one end list. ListName must give back the list
      // the word was read from.
      const QChar group = start ? low.front() : low.back();
      ASSERT_EQ(name, speller::ListName(len, group.unicode(), start)) << word.toStdString();
      QMap<QString, QString>& seen = start ? startOf : endOf;
      ASSERT_FALSE(seen.contains(word)) << "twice: " << word.toStdString();
      seen.insert(word, name);
      if (start) {
        // Among the start lists, no two words may differ only in case, so each lowercase form is
        // unique.
        ASSERT_FALSE(lowered.contains(low)) << "capitalised twin: " << word.toStdString();
        lowered.insert(low);
      }
    }
  }
  // Equal key sets mean every word in a start list also appears in an end list, and the reverse.
  EXPECT_EQ(startOf.keys(), endOf.keys());
  EXPECT_GT(startOf.size(), 100000);
  // A word passes if it is stored as written or in another case.
  for (const char* word : {"ladder", "hydrant", "extinguisher", "color", "don't", "Monday", "café", "XVII", "hacker"})
    EXPECT_TRUE(startOf.contains(QString::fromUtf8(word)) || lowered.contains(QString::fromUtf8(word).toLower())) << word;
  // An accented word counts characters, not bytes: one byte each in Mac OS Roman.
  EXPECT_EQ(startOf.value(QString::fromUtf8("café")), "letters_4_a_e_start");
  EXPECT_TRUE(volume->EntryBytes("letters_4_a_e_start").contains(QByteArray("caf\x8E\n")));
}

TEST_F(DictionaryVolumeTest, PackerKeepsOnlyWordsThatCanBeLookedUpWholeSameBytesEachTime) {
  const QByteArray once = Pack(QString(HW_TEST_FIXTURES) + "/speller-words.txt", Dir() + "/one");
  const QByteArray twice = Pack(QString(HW_TEST_FIXTURES) + "/speller-words.txt", Dir() + "/two");
  // Two runs on one list must give identical bytes. Those bytes must also equal the fixture volume
  // the build made, which keeps the fixture in step with the packer.
  EXPECT_EQ(once, twice);
  QFile built(HW_SPELL_FIXTURE);
  ASSERT_TRUE(built.open(QIODevice::ReadOnly));
  EXPECT_EQ(built.readAll(), once);

  auto volume = fw::VirtualVolume::Open(fw::FolderItem(Dir() + "/one"));
  ASSERT_TRUE(volume);
  EXPECT_EQ(volume->RootNames(), ExpectedOrder());
  // The encoding entry's content is empty; only its name carries the encoding.
  EXPECT_TRUE(volume->EntryBytes("encoding=macintosh").isEmpty());
  const fw::TextEncoding& roman = *fw::EncodingByInternetName("macintosh");
  QStringList all;
  for (const QString& name : ExpectedOrder().mid(1))
    if (name.endsWith("_start")) all << volume->EntryLines(name, roman);
  for (const char* dropped : {"a", "3d", "x0", "a--b", "don\"t", "fire,fly", "AIDS", "Bill"})
    EXPECT_FALSE(all.contains(QString::fromUtf8(dropped))) << dropped;
  for (const char* kept : {"aids", "bill", "NASA", "Monday", "x=y", "mp3", "'tis", "co-op", "ångström", "Œuvre"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(kept))) << kept;
  // Bytes order within a list, one byte per accented letter.
  EXPECT_EQ(volume->EntryLines("letters_4_a_e_start", roman), (QStringList{"'tis", "aids", "bill", QString::fromUtf8("café")}));
  EXPECT_EQ(volume->EntryLines("letters_8_p_z_start", roman), (QStringList{"retrieve", QString::fromUtf8("ångström")}));
}

TEST_F(DictionaryVolumeTest, PackerFailsLoudlyWithoutItsWordList) {
  QProcess p;
  p.start(HW_PACK_TOOL, {"--list", Dir() + "/missing.txt", Dir() + "/out"});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_NE(p.exitCode(), 0);
  // A failed run must leave no output file behind.
  EXPECT_FALSE(QFile::exists(Dir() + "/out"));
  QFile bad(Dir() + "/latin1.txt");
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  // This file holds a byte sequence that is not valid UTF-8. The packer must reject it and say so
  // on its error output.
  bad.write("caf\xe9\n");
  bad.close();
  p.start(HW_PACK_TOOL, {"--list", bad.fileName(), Dir() + "/out"});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_NE(p.exitCode(), 0);
  EXPECT_TRUE(p.readAllStandardError().contains("not UTF-8"));
}

}  // namespace
