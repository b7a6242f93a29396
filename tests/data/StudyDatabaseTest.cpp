// Opening the study database from a window, and the value vocabularies.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "Fixtures.h"
#include "TestBase.h"
#include "data/Numbers.h"
#include "data/StudyDatabase.h"
#include "data/Vocabulary.h"
#include "framework/App.h"

namespace {

class StudyDatabaseTest : public HwTest {};

TEST_F(StudyDatabaseTest, PathIsInTheDocumentsFolder) {
  // The database path is built under the Documents folder of Home(), which is why the tests below
  // that delete that folder start from nothing.
  EXPECT_EQ(data::StudyDatabasePath(), Home() + "/Documents/Larkspoint Data/KT9D.rsd");
}

TEST_F(StudyDatabaseTest, OpensTheInstalledDatabase) {
  ASSERT_FALSE(hwtest::InstallFixtureDatabase().isEmpty());
  fw::Database db;
  bool after = false;
  // Dispatch runs the lambda as an event handler. after becoming true shows that OpenStudyDatabase
  // returned instead of quitting, and the fixture holds 4 chapters.
  fw::App::Instance().Dispatch([&] {
    data::OpenStudyDatabase(db);
    after = true;
    return true;
  });
  EXPECT_TRUE(after);
  EXPECT_TRUE(db.IsConnected());
  EXPECT_FALSE(fw::App::Instance().Quitting());
  EXPECT_TRUE(responder().Messages().isEmpty());
  EXPECT_EQ(db.SQLSelect("select * from Chapters")->RecordCount(), 4);
}

// Each case lays down one kind of unusable file. Opening must then show the single abort message,
// quit, leave db unconnected, and neither create nor remove the file or its folder.
TEST_F(StudyDatabaseTest, UnusableFileShowsTheMessageQuitsAndCreatesNothing) {
  struct Case {
    const char* name;
    std::function<void(const QString& path)> lay;
  };
  const Case cases[] = {
      {"no data folder", [](const QString&) {}},
      {"no file", [](const QString& p) { QDir().mkpath(QFileInfo(p).absolutePath()); }},
      {"zero-length file",
       [](const QString& p) {
         QDir().mkpath(QFileInfo(p).absolutePath());
         QFile f(p);
         // Opening for writing and then closing leaves a zero-length file.
         f.open(QIODevice::WriteOnly);
       }},
      {"text file",
       [](const QString& p) {
         QDir().mkpath(QFileInfo(p).absolutePath());
         QFile f(p);
         f.open(QIODevice::WriteOnly);
         f.write("These are my study notes, not a database.\n");
       }},
      {"database without the tables",
       [](const QString& p) {
         QDir().mkpath(QFileInfo(p).absolutePath());
         // A real database that holds only an unrelated table.
         hwtest::RunSqlScript(p, "CREATE TABLE Notes (Line TEXT);", true);
       }},
      {"questions without a column the program names",
       [](const QString& p) {
         // A full fixture with one Questions column removed, so the tables exist but one column
         // named in queries does not.
         hwtest::MakeFixtureDatabase(QFileInfo(p).absolutePath());
         hwtest::RunSqlScript(p, "ALTER TABLE Questions DROP COLUMN Elephant;");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting the app and clearing messages keeps one case's quit and message from carrying into
    // the next case.
    fw::App::Instance().ResetForTests();
    responder().ClearMessages();
    // Starting without a Documents folder lets each lay function build exactly what its case
    // needs.
    QDir(Home() + "/Documents").removeRecursively();
    const QString path = data::StudyDatabasePath();
    c.lay(path);
    // Existence is recorded after laying and compared again after opening, which shows the open
    // attempt neither creates nor deletes anything.
    const bool existed = QFileInfo::exists(path);
    const bool folderExisted = QFileInfo::exists(QFileInfo(path).absolutePath());

    fw::Database db;
    bool after = false;
    fw::App::Instance().Dispatch([&] {
      data::OpenStudyDatabase(db);
      after = true;  // never reached: Quit ends the handler
      return true;
    });
    EXPECT_FALSE(after);
    EXPECT_TRUE(fw::App::Instance().Quitting());
    EXPECT_EQ(responder().Messages(), QStringList{"Cannot open the database.  Aborting."});
    EXPECT_FALSE(db.IsConnected());
    EXPECT_EQ(QFileInfo::exists(path), existed);
    EXPECT_EQ(QFileInfo::exists(QFileInfo(path).absolutePath()), folderExisted);
  }
}

// Overwrites pages past the first (the schema stays readable, the tables do not).
void DamagePages(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray bytes = f.readAll();
  // More than 8192 bytes guarantees there is data beyond the first 4096 bytes to overwrite.
  ASSERT_GT(bytes.size(), 8192);
  // Every byte from just past the first 4096 to the end is set to one value, and the buffer is
  // then written back over the file from offset 0.
  for (qsizetype i = 4096 + 8; i < bytes.size(); ++i) bytes[i] = char(0xAB);
  f.seek(0);
  f.write(bytes);
}

TEST_F(StudyDatabaseTest, DamagedFileIsToldInWordsAndLeftAsItIs) {
  const QString path = hwtest::InstallFixtureDatabase();
  DamagePages(path);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray before = f.readAll();
  f.close();

  fw::Database db;
  fw::App::Instance().Dispatch([&] {
    data::OpenStudyDatabase(db);
    return true;
  });
  EXPECT_TRUE(fw::App::Instance().Quitting());
  ASSERT_EQ(responder().Messages().size(), 2);
  // The damage message comes first and names the file, followed by the same abort message as the
  // other failures.
  EXPECT_TRUE(responder().Messages()[0].startsWith("The database file is damaged and cannot be read: "));
  EXPECT_TRUE(responder().Messages()[0].contains("KT9D.rsd"));
  EXPECT_EQ(responder().Messages()[1], "Cannot open the database.  Aborting.");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before) << "the damaged file is kept for recovery";
}

TEST(Vocabulary, LevelCodesAndNamesSelectTheirLevel) {
  struct Case {
    QString code;
    std::optional<QString> ff;
  };
  const Case cases[] = {{"1Ch", "1"}, {"1All", "1"}, {"Fire Fighter I", "1"},
                        {"2Ch", "2"}, {"2All", "2"}, {"Fire Fighter II", "2"},
                        {"3Ch", std::nullopt}, {"3All", std::nullopt}, {"Both Levels", std::nullopt},
                        {"", std::nullopt}, {"1ch", std::nullopt}, {"junk", std::nullopt}};
  // Level codes and names map to levels 1 and 2, while level 3, both levels, empty text and
  // unknown text give no filter. Matching here is case-sensitive, as "1ch" shows. IsAllChapters,
  // by contrast, ignores case but needs the whole word.
  for (const auto& c : cases) EXPECT_EQ(data::LevelFilterFor(c.code), c.ff) << c.code.toStdString();
  EXPECT_TRUE(data::IsAllChaptersLevel("2All"));
  EXPECT_FALSE(data::IsAllChaptersLevel("2Ch"));
  EXPECT_TRUE(data::IsAllChapters("ALL"));
  EXPECT_TRUE(data::IsAllChapters("all"));
  EXPECT_FALSE(data::IsAllChapters("All Hands"));
  EXPECT_EQ(data::kAnswerModes.size(), 5u);
  EXPECT_EQ(data::kModeDontTellMe, "Don't Tell Me How I'm Doing");
}

TEST(Vocabulary, TextToNumberNeverOverflows) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {{"", 0},          {"abc", 0},          {"12", 12},
                        {" 7 ", 7},       {"85%", 85},         {"-4", -4},
                        {"+9", 9},        {"2147483647", 2147483647},
                        {"99999999999", 2147483647},           {"-99999999999", -2147483647 - 1},
                        {"1.9", 1}};
  // ToInt reads a leading signed integer and ignores whatever follows it ("85%", "1.9"). Text with
  // no digits gives 0, and values outside the int range clamp to its limits.
  for (const auto& c : cases) EXPECT_EQ(data::ToInt(c.text), c.value) << c.text;

}

// The one reader of typed counts: digits with blanks around, 0 allowed, huge numbers
// taken as the largest; signs, fractions, exponents and other text refused.
TEST(Vocabulary, TypedCountsAcceptDigitsOnly) {
  struct Case {
    const char* typed;
    std::optional<int> count;
  };
  const Case cases[] = {{"25", 25},
                        {" 7\t", 7},
                        {"0", 0},
                        {"007", 7},
                        {"2147483647", 2147483647},
                        {"2147483648", 2147483647},
                        {"99999999999999999999999", 2147483647},
                        {"", std::nullopt},
                        {"   ", std::nullopt},
                        {"abc", std::nullopt},
                        {"-3", std::nullopt},
                        {"+3", std::nullopt},
                        {"2.5", std::nullopt},
                        {"1e3", std::nullopt},
                        {"1 2", std::nullopt},
                        {"10 OR 1=1", std::nullopt},
                        {"\xd9\xa3", std::nullopt}};  // an Arabic-Indic digit
  // Digits beyond the int range clamp to 2147483647 rather than being refused, while a non-ASCII
  // digit is refused.
  for (const auto& c : cases) EXPECT_EQ(data::ParseCount(QString::fromUtf8(c.typed)), c.count) << c.typed;
}

}  // namespace

// Val reads the leading number of a text; plain digits take a shorter road to the same value.
TEST(Numbers, ValReadsTheLeadingNumber) {
  const std::pair<const char*, double> cases[] = {
      {"0", 0},        {"007", 7},          {"95", 95},           {"123456789", 123456789},
      {"1234567890", 1234567890.0},         {"10.5", 10.5},       {"12abc", 12},
      {" 42", 42},     {"-3", -3},          {"+4", 4},            {"abc", 0},
      {"", 0},         {"1e3", 1000},       {".5", 0.5},          {"\xD9\xA3", 0},  // an Arabic-Indic three
  };
  // Val returns a double read from the leading number, accepting a sign, a decimal point and an
  // exponent; text with no leading number gives 0.
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(data::Val(QString::fromUtf8(text)), value) << text;
}
