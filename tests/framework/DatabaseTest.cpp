// The database layer: connecting without creating, record sets, bound values, Unicode
// UPPER, several connections, and what a killed writer leaves behind (transactions:
// TransactionTest.cpp).

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "ConnectedTest.h"
#include "Fixtures.h"
#include "framework/Database.h"
#include "framework/TableCursor.h"

namespace {

class DatabaseTest : public ConnectedTest {
 protected:
  int Count(const QString& sql, const std::vector<QString>& params = {}) {
    auto rs = db.SQLSelect(sql, params);
    EXPECT_TRUE(rs) << db.ErrorMessage().toStdString();
    return rs ? rs->RecordCount() : -1;
  }
};

// ------------------------------------------------------------------ connecting

TEST_F(DatabaseTest, RefusesFilesThatAreNotStudyDatabasesAndNeverCreatesOne) {
  struct Case {
    const char* name;
    std::function<void(const QString&)> make;  // lays the file (or nothing)
  };
  const Case cases[] = {
      {"missing file", [](const QString&) {}},
      {"zero-length file", [](const QString& p) { QFile f(p); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }},
      {"text file",
       [](const QString& p) {
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("Chapter,Question\nPumps,What is a pump?\n");
       }},
      {"database without the tables",
       [](const QString& p) { ASSERT_TRUE(hwtest::RunSqlScript(p, "CREATE TABLE Other (a TEXT);", true)); }},
      {"database lacking one table",
       [](const QString& p) {
         ASSERT_FALSE(hwtest::MakeFixtureDatabase(QFileInfo(p).absolutePath()).isEmpty());
         ASSERT_TRUE(hwtest::RunSqlScript(p, "DROP TABLE Vocab;"));
       }},
      // Every statement naming the column would fail later, one by one.
      {"database whose questions lack a column",
       [](const QString& p) {
         ASSERT_FALSE(hwtest::MakeFixtureDatabase(QFileInfo(p).absolutePath()).isEmpty());
         ASSERT_TRUE(hwtest::RunSqlScript(p, "ALTER TABLE Questions DROP COLUMN Elephant;"));
       }},
      {"database whose settings lack a column",
       [](const QString& p) {
         ASSERT_FALSE(hwtest::MakeFixtureDatabase(QFileInfo(p).absolutePath()).isEmpty());
         ASSERT_TRUE(hwtest::RunSqlScript(p, "ALTER TABLE Settings1 DROP COLUMN balloon;"));
       }},
      {"a folder", [](const QString& p) { QDir().mkpath(p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath("KT9D.rsd");
    c.make(path);
    const bool existed = QFileInfo::exists(path);
    const QByteArray before = QFileInfo(path).isFile() ? [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }() : QByteArray();

    fw::Database other(path);
    EXPECT_FALSE(other.Connect());
    EXPECT_TRUE(other.Error());
    EXPECT_FALSE(other.ErrorMessage().isEmpty());
    EXPECT_FALSE(other.IsConnected());
    auto none = other.SQLSelect("select * from Questions");
    ASSERT_NE(none, nullptr) << "a failed selection is an empty set, never nothing";
    EXPECT_EQ(none->RecordCount(), 0);
    EXPECT_TRUE(none->Eof());
    EXPECT_EQ(QFileInfo::exists(path), existed) << "the file was created";
    if (QFileInfo(path).isFile()) {
      QFile f(path);
      f.open(QIODevice::ReadOnly);
      EXPECT_EQ(f.readAll(), before) << "the file was changed";
    }
    EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
    EXPECT_FALSE(QFileInfo::exists(path + "-shm"));
  }
}

// The student's "could not save" message fails a test that did not make a write fail,
// even one that never reads the messages; a test that makes one fail on purpose says so.
TEST_F(DatabaseTest, AWriteFailedMessageFailsATestThatDidNotExpectIt) {
  ASSERT_FALSE(db.SQLExecute("INSERT INTO NoSuchTable VALUES (1)"));
  fw::TellWriteFailed(db);
  responder().ClearMessages();  // a test that looks at nothing
  auto failures = [&] {
    testing::TestPartResultArray results;
    {
      testing::ScopedFakeTestPartResultReporter reporter(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
      CheckWriteFailedMessages();
    }
    QStringList out;
    for (int i = 0; i < results.size(); ++i) out << results.GetTestPartResult(i).message();
    return out;
  };
  const QStringList unexpected = failures();
  ASSERT_EQ(unexpected.size(), 1);
  EXPECT_TRUE(unexpected[0].contains("The database could not save this change")) << unexpected[0].toStdString();
  responder().ExpectWriteFailedMessage();
  EXPECT_TRUE(failures().isEmpty());
  // The student told twice where the test made one write fail: the second is a fault.
  fw::TellWriteFailed(db);
  const QStringList doubled = failures();
  ASSERT_EQ(doubled.size(), 1);
  EXPECT_TRUE(doubled[0].contains("2 write-failed messages")) << doubled[0].toStdString();
  responder().ExpectWriteFailedMessage();
  EXPECT_TRUE(failures().isEmpty());
}

// The engine's own files, opened as the system opens a file the user may not write:
// read-only. The permission alone does not do it for a user who can write anything (the
// continuous build runs as root), so the engine is handed the read-only open directly.
class ReadOnlyFiles {
 public:
  ReadOnlyFiles() {
    sBase = sqlite3_vfs_find(nullptr);
    mVfs = *sBase;
    mVfs.zName = "read-only files";
    mVfs.xOpen = [](sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
      if (flags & SQLITE_OPEN_MAIN_DB) flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
      return sBase->xOpen(sBase, name, file, flags, outFlags);
    };
    sqlite3_vfs_register(&mVfs, 1);
  }
  ~ReadOnlyFiles() { sqlite3_vfs_unregister(&mVfs); }

 private:
  static inline sqlite3_vfs* sBase = nullptr;
  sqlite3_vfs mVfs;
};

TEST_F(DatabaseTest, RefusesAReadOnlyFile) {
  QFile::setPermissions(mPath, QFileDevice::ReadOwner);
  {
    ReadOnlyFiles readOnly;
    fw::Database other(mPath);
    EXPECT_FALSE(other.Connect());
    EXPECT_TRUE(other.Error());
    EXPECT_FALSE(other.IsConnected());
    EXPECT_EQ(other.ErrorMessage(), "The database file is read-only");
  }
  // The engine's usual files again: the same file made writable connects.
  QFile::setPermissions(mPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  fw::Database again(mPath);
  EXPECT_TRUE(again.Connect()) << again.ErrorMessage().toStdString();
}

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList FolderOf(const QString& path) {
  return QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The student's file is left as found by a session that writes nothing, in either
// journal mode: no header change, and no side file once its connections are closed. A
// file in rollback mode goes to WAL at its first write.
TEST_F(DatabaseTest, FileIsLeftAsFoundUntilItsFirstWriteAndWithoutSideFiles) {
  db.Close();
  struct Case {
    const char* name;
    const char* setup;
  };
  const Case cases[] = {{"rollback journal", ""}, {"WAL", "PRAGMA journal_mode=WAL;"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = hwtest::MakeFixtureDatabase(dir.path());
    ASSERT_FALSE(path.isEmpty());
    if (*c.setup) {
      ASSERT_TRUE(hwtest::RunSqlScript(path, c.setup));
    }
    ASSERT_EQ(FolderOf(path), QStringList{"KT9D.rsd"});
    const QByteArray before = Bytes(path);

    {
      fw::Database reader(path), other(path);
      ASSERT_TRUE(reader.Connect());
      ASSERT_TRUE(other.Connect());
      EXPECT_EQ(reader.SQLSelect("SELECT * FROM Questions")->RecordCount(), hwtest::kFixtureQuestionCount);
      EXPECT_TRUE(other.SQLSelect("SELECT * FROM Settings1")->Field("skin").size() > 0);
      EXPECT_TRUE(reader.Commit());  // nothing open: nothing written
      auto busy = reader.SQLSelect("PRAGMA busy_timeout");
      EXPECT_GT(busy->IdxField(1).toInt(), 0);
    }
    EXPECT_EQ(Bytes(path), before) << "a session that only read changed the file";
    EXPECT_EQ(FolderOf(path), QStringList{"KT9D.rsd"});

    {
      fw::Database writer(path), other(path);
      ASSERT_TRUE(writer.Connect());
      ASSERT_TRUE(other.Connect());
      ASSERT_TRUE(writer.SQLExecute("UPDATE Settings1 SET Chapter = ?", QString("Pumps")));
      EXPECT_EQ(writer.SQLSelect("PRAGMA journal_mode")->IdxField(1).toLower(), "wal");
      EXPECT_EQ(other.SQLSelect("SELECT Chapter FROM Settings1")->IdxField(1), "Pumps");
    }
    const QByteArray after = Bytes(path);
    ASSERT_GT(after.size(), 20);
    EXPECT_EQ(int(after[18]), 2) << "WAL write version in the header";
    EXPECT_EQ(int(after[19]), 2) << "WAL read version in the header";
    EXPECT_EQ(FolderOf(path), QStringList{"KT9D.rsd"});
  }
}

// Every way of writing switches a rollback file, also the first write of a transaction.
TEST_F(DatabaseTest, EveryKindOfWriteSwitchesARollbackFileToWal) {
  db.Close();
  const std::vector<std::pair<const char*, std::function<bool(fw::Database&)>>> writes = {
      {"statement", [](fw::Database& d) { return d.SQLExecute("UPDATE Mark SET XX = 'X' WHERE ID = 1"); }},
      {"insert",
       [](fw::Database& d) {
         fw::DatabaseRecord r;
         r.Column("Chapter", "Pumps");
         return d.InsertRecord("Remember", r);
       }},
      {"update",
       [](fw::Database& d) {
         auto rs = d.SQLSelect("SELECT * FROM Mark WHERE ID = 1");
         rs->Edit();
         rs->SetField("XX", "X");
         return rs->Update();
       }},
      {"delete", [](fw::Database& d) { return d.SQLSelect("SELECT * FROM Mark WHERE ID = 1")->DeleteRecord(); }},
      {"transaction",
       [](fw::Database& d) { return d.Begin() && d.SQLExecute("UPDATE Mark SET XX = 'X'") && d.Commit(); }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    QTemporaryDir dir;
    const QString path = hwtest::MakeFixtureDatabase(dir.path());
    fw::Database d(path);
    ASSERT_TRUE(d.Connect());
    ASSERT_NE(d.SQLSelect("PRAGMA journal_mode")->IdxField(1).toLower(), "wal");
    ASSERT_TRUE(write(d)) << d.ErrorMessage().toStdString();
    EXPECT_EQ(d.SQLSelect("PRAGMA journal_mode")->IdxField(1).toLower(), "wal");
  }
}

// The program's end closes every connection, also those that record sets or copies of
// a Database still hold: the side files go, and a closed connection reads as empty.
TEST_F(DatabaseTest, ClosingAllConnectionsRemovesTheSideFiles) {
  ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = ''"));
  fw::Database copy = db;
  auto held = db.SQLSelect("SELECT * FROM Questions");
  fw::Database other(mPath);
  ASSERT_TRUE(other.Connect());
  EXPECT_TRUE(QFileInfo::exists(mPath + "-wal"));
  fw::Database::CloseAllConnections();
  EXPECT_EQ(FolderOf(mPath), QStringList{"KT9D.rsd"});
  EXPECT_FALSE(db.IsConnected());
  EXPECT_FALSE(copy.IsConnected());
  EXPECT_EQ(other.SQLSelect("SELECT * FROM Questions")->RecordCount(), 0);
  held->Edit();
  held->SetField("Snoop", "A");
  EXPECT_FALSE(held->Update());
  ASSERT_TRUE(db.Connect());  // a new connection works as before
  EXPECT_EQ(Count("SELECT * FROM Questions"), hwtest::kFixtureQuestionCount);
}

// ------------------------------------------------------------------ record sets

TEST_F(DatabaseTest, RecordSetStandsOnItsFirstRowAndGivesEmptyTextOffTheEnds) {
  auto rs = db.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ?", QString("PUMPS"));
  ASSERT_TRUE(rs);
  ASSERT_EQ(rs->RecordCount(), 4);
  EXPECT_FALSE(rs->Bof());
  EXPECT_FALSE(rs->Eof());
  EXPECT_EQ(rs->Field("QNUM"), "1");

  QStringList walked;
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) walked << rs->Field("Call");
  EXPECT_EQ(walked, QStringList({"1", "2", "3", "4"}));  // storage order
  EXPECT_EQ(rs->Field("Question"), "");  // past the end
  rs->MoveNext();                        // staying past the end is harmless
  EXPECT_TRUE(rs->Eof());
  rs->MovePrevious();
  EXPECT_EQ(rs->Field("Call"), "4");

  rs->MoveLast();
  EXPECT_EQ(rs->Field("QNUM"), "4");
  rs->MoveFirst();
  rs->MovePrevious();
  EXPECT_TRUE(rs->Bof());
  EXPECT_EQ(rs->Field("Question"), "");
  rs->MoveNext();
  EXPECT_EQ(rs->Field("QNUM"), "1");

  // Column names without regard to case; an unknown column reads as empty.
  EXPECT_EQ(rs->Field("question"), rs->Field("Question"));
  EXPECT_EQ(rs->Field("CHAPTER"), "Pumps");
  EXPECT_EQ(rs->Field("NoSuchColumn"), "");
  // A column the insert did not set reads as empty text.
  EXPECT_EQ(rs->Field("picbox"), "");
  EXPECT_TRUE(rs->FieldIsNull("picbox"));
  // The layer's rowid column is not one of the set's fields.
  for (int i = 1; i <= rs->FieldCount(); ++i) EXPECT_NE(rs->FieldName(i), "__rowid");
}

TEST_F(DatabaseTest, EmptySetHasNoCurrentRowAndEditingItStoresNothing) {
  auto rs = db.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ?", QString("NOWHERE"));
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->RecordCount(), 0);
  EXPECT_TRUE(rs->Eof());
  EXPECT_TRUE(rs->Bof());
  EXPECT_EQ(rs->Field("Question"), "");
  rs->MoveLast();
  rs->MovePrevious();
  EXPECT_EQ(rs->Field("Question"), "");
  rs->Edit();
  rs->SetField("X", "X");
  EXPECT_FALSE(rs->Update());
  EXPECT_FALSE(rs->DeleteRecord());
  EXPECT_EQ(Count("SELECT * FROM Questions WHERE X = 'X'"), 0);

  // Past the end of a non-empty set the same holds.
  rs = db.SQLSelect("select * from Chapters");
  while (!rs->Eof()) rs->MoveNext();
  rs->Edit();
  rs->SetField("Line", "99");
  EXPECT_FALSE(rs->Update());
  EXPECT_EQ(Count("select * from Chapters where Line = '99'"), 0);
}

TEST_F(DatabaseTest, UpdateWritesTheCurrentRowByRowidAndRefreshesTheSnapshot) {
  auto rs = db.SQLSelect("select ID, Key, XX from Mark");
  ASSERT_TRUE(rs);
  ASSERT_EQ(rs->RecordCount(), 20000);
  rs->MoveNext();
  rs->MoveNext();
  EXPECT_EQ(rs->Field("ID"), "3");
  rs->Edit();
  rs->SetField("XX", "X");
  ASSERT_TRUE(rs->Update()) << db.ErrorMessage().toStdString();
  EXPECT_EQ(rs->Field("XX"), "X");

  auto again = db.SQLSelect("SELECT * FROM Mark WHERE XX = ?", QString("X"));
  ASSERT_EQ(again->RecordCount(), 1);
  EXPECT_EQ(again->Field("ID"), "3");

  // Names spelt two ways reach one column: written as "snoop", read as Snoop.
  auto q = db.SQLSelect("SELECT * FROM Questions WHERE Call = ?", QString("5"));
  q->Edit();
  q->SetField("snoop", "C");
  q->SetField("Remember", "X");
  ASSERT_TRUE(q->Update());
  EXPECT_EQ(db.SQLSelect("SELECT * FROM Questions WHERE Call = '5'")->Field("Snoop"), "C");

  // Editing the wrong column name fails cleanly and stores nothing.
  q->Edit();
  q->SetField("NoSuchColumn", "1");
  q->SetField("X", "X");
  EXPECT_FALSE(q->Update());
  EXPECT_TRUE(db.Error());
  EXPECT_EQ(Count("SELECT * FROM Questions WHERE X = 'X'"), 0);
}

// A set that wrote through its connection and outlives it: every later write fails
// cleanly, whatever columns it names, and the set still reads its snapshot; the file
// holds only what was written while the connection was open.
TEST_F(DatabaseTest, ASetOutlivingItsConnectionWritesNothingAndKeepsItsSnapshot) {
  auto rs = db.SQLSelect("select ID, Key, XX from Mark where ID = '3'");
  ASSERT_EQ(rs->RecordCount(), 1);
  rs->Edit();
  rs->SetField("XX", "X");
  ASSERT_TRUE(rs->Update()) << db.ErrorMessage().toStdString();
  fw::Database::CloseAllConnections();

  const char* const columns[][2] = {{"XX", "Y"}, {"Key", "K"}, {"XX", "Z"}};
  for (const auto& [column, value] : columns) {
    SCOPED_TRACE(column);
    rs->Edit();
    rs->SetField(column, value);
    EXPECT_FALSE(rs->Update());
    EXPECT_EQ(rs->Field("XX"), "X");
  }
  EXPECT_FALSE(rs->DeleteRecord());

  ASSERT_TRUE(db.Connect());
  auto row = db.SQLSelect("select Key, XX from Mark where ID = '3'");
  EXPECT_EQ(row->Field("XX"), "X");
  EXPECT_EQ(row->Field("Key"), "");
  rs.reset();  // the set goes after the connection it outlived
}

TEST_F(DatabaseTest, RowsKeepStorageOrderAfterEditsAndDeletes) {
  // Rename the middle chapter: its rows must not move to the end.
  auto rs = db.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ?", QString("CHIEF'S ORDERS"));
  for (; !rs->Eof(); rs->MoveNext()) {
    rs->Edit();
    rs->SetField("Chapter", "Zulu");
    ASSERT_TRUE(rs->Update());
    ASSERT_TRUE(db.Commit());
  }
  auto all = db.SQLSelect("SELECT * FROM Questions");
  QStringList calls;
  for (; !all->Eof(); all->MoveNext()) calls << all->Field("Call");
  EXPECT_EQ(calls.join(','), "1,2,3,4,5,6,7,8,9,10,11,12");

  // Deleting row by row while walking: the walk goes on with MoveNext.
  auto ladders = db.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = 'LADDERS'");
  ASSERT_EQ(ladders->RecordCount(), 3);
  for (; !ladders->Eof(); ladders->MoveNext()) ASSERT_TRUE(ladders->DeleteRecord());
  EXPECT_EQ(Count("SELECT * FROM Questions WHERE UPPER(Chapter) = 'LADDERS'"), 0);
  EXPECT_EQ(Count("SELECT * FROM Questions"), 9);
}

// Sets derived from one reading share its rows but are snapshots of their own: each
// reads its own rows and columns, what one writes the others do not see (the file
// does), and a set derived later carries what its source wrote or deleted. Values that
// are not plain ASCII read as QString::fromUtf8 reads them.
TEST_F(DatabaseTest, DerivedSetsAreSnapshotsOfTheirOwn) {
  const QString accented = QString::fromUtf8("\xC3\xA9" "clairage \xE2\x80\x94 d\xC3\xA9" "bit");
  const QByteArray broken("ab\xFF" "cd");
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Memo = ? WHERE Call = '2'", accented));
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Memo = NULL WHERE Call = '3'"));
  {
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.Handle(), "UPDATE Questions SET Teach = ? WHERE Call = '3'", -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, broken.constData(), static_cast<int>(broken.size()), SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
  }
  auto base = db.SQLSelect("SELECT Call, Memo, Teach, Snoop FROM Questions");
  ASSERT_EQ(base->RecordCount(), 12);

  // Rows 3, 1 and 2 (0-based: 2, 0, 1) with the columns reordered and one spelt otherwise.
  auto part = base->Derive({"teach", "Call", "Memo"}, {2, 0, 1, 99});
  ASSERT_TRUE(part);
  EXPECT_EQ(base->Derive({"Call", "NoSuchColumn"}, {0}), nullptr);
  // As many rows asked as there are, one of them beyond the end: that one is left out.
  auto most = base->Derive({"Call"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12});
  ASSERT_EQ(most->RecordCount(), 11);
  most->MoveLast();
  EXPECT_EQ(most->Field("Call"), "11");
  for (const std::vector<int>& none : {std::vector<int>{}, std::vector<int>{-1, 12}}) {
    auto empty = base->Derive({"Call"}, none);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_TRUE(empty->Eof() && empty->Bof());
    EXPECT_EQ(empty->Field("Call"), "");
  }
  ASSERT_EQ(part->RecordCount(), 3);
  EXPECT_EQ(part->FieldName(1), "teach");
  EXPECT_EQ(part->Field("Call"), "3");
  EXPECT_EQ(part->Field("Teach"), QString::fromUtf8(broken));
  part->MoveLast();
  EXPECT_EQ(part->Field("Call"), "2");
  EXPECT_EQ(part->Field("Memo"), accented);
  EXPECT_EQ(part->Field("Snoop"), "");  // not one of its columns

  // Writing through the derived set: the file and that set change, the source does not.
  part->MoveFirst();
  part->Edit();
  part->SetField("Memo", accented + "!");
  ASSERT_TRUE(part->Update());
  EXPECT_EQ(part->Field("Memo"), accented + "!");
  base->MoveFirst();
  base->MoveNext();
  base->MoveNext();
  EXPECT_EQ(base->Field("Call"), "3");
  EXPECT_TRUE(base->FieldIsNull("Memo"));
  EXPECT_EQ(db.SQLSelect("SELECT Memo FROM Questions WHERE Call = '3'")->Field("Memo"), accented + "!");

  // Writing through the source: a set derived afterwards carries it, the earlier one not.
  base->MoveFirst();
  base->Edit();
  base->SetField("Snoop", "B");
  ASSERT_TRUE(base->Update());
  ASSERT_TRUE(base->DeleteRecord());
  auto later = base->Derive({"Snoop", "Call"}, {0, 1});
  EXPECT_EQ(later->Field("Snoop"), "B");
  EXPECT_FALSE(later->DeleteRecord());  // already gone
  part->MoveNext();
  EXPECT_EQ(part->Field("Call"), "1");

  // Every row in order, then a set of a set: the values follow through both maps.
  auto whole = base->Derive({"Memo", "Call"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  ASSERT_EQ(whole->RecordCount(), 12);
  auto inner = whole->Derive({"Call"}, {11, 1});
  EXPECT_EQ(inner->Field("Call"), "12");
  inner->MoveNext();
  EXPECT_EQ(inner->Field("Call"), "2");

  // Closing the source leaves the derived sets whole.
  base->Close();
  EXPECT_EQ(base->RecordCount(), 0);
  whole->MoveLast();
  EXPECT_EQ(whole->Field("Call"), "12");
  part->MoveLast();
  EXPECT_EQ(part->Field("Memo"), accented);
}

// Every kind of value the engine can hold reads as its text, the same through Field
// (either spelling), IdxField and a set derived from it, with NULL told apart from
// empty text. The texts read stay whole after the set is gone and many more values
// have been read since.
TEST_F(DatabaseTest, EveryKindOfValueReadsAsItsText) {
  struct Case {
    const char* sql;  // an SQL expression
    QString text;
    bool null;
  };
  const QString fireEngine = QString::fromUtf8("\xF0\x9F\x9A\x92");
  const Case cases[] = {
      {"NULL", "", true},
      {"''", "", false},
      {"42", "42", false},
      {"-7", "-7", false},
      {"9223372036854775807", "9223372036854775807", false},
      {"2.5", "2.5", false},
      {"1e300", "1.0e+300", false},
      {"x'414243'", "ABC", false},
      {"'A'", "A", false},
      {"char(9)", "\t", false},
      {"' x '", " x ", false},
      {"'\xC3\xA9'", QString(QChar(0xE9)), false},
      {"'\xF0\x9F\x9A\x92'", fireEngine, false},
      {"'Pumps \xE2\x80\x94 d\xC3\xA9" "bit'", QString::fromUtf8("Pumps \xE2\x80\x94 d\xC3\xA9" "bit"), false},
      {"CAST(x'61FF62' AS TEXT)", QString("a") + QChar(0xFFFD) + "b", false},  // not UTF-8
      {"CAST(x'610062' AS TEXT)", QString("a") + QChar(0) + "b", false},      // a null inside
      {"char(65279) || 'x'", QString(QChar(0xFEFF)) + "x", false},            // a byte order mark is kept
      {"printf('%.*c', 40000, 'x')", QString(40000, 'x'), false},
      {"replace(printf('%.*c', 9000, 'x'), 'x', '\xC3\xA9')", QString(9000, QChar(0xE9)), false},
  };
  ASSERT_TRUE(db.SQLExecute("CREATE TABLE Kinds (V)"));
  for (const Case& c : cases)
    ASSERT_TRUE(db.SQLExecute(QString("INSERT INTO Kinds (V) VALUES (%1)").arg(QString::fromUtf8(c.sql))))
        << c.sql;

  std::vector<std::pair<QString, QString>> kept;  // a text read and what it should be
  auto check = [&](fw::RecordSet& rs, const Case& c) {
    SCOPED_TRACE(c.sql);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Field("V"), c.text);
    EXPECT_EQ(rs.Field("v"), c.text);
    EXPECT_EQ(rs.IdxField(1), c.text);
    EXPECT_EQ(rs.FieldIsNull("V"), c.null);
    kept.emplace_back(rs.Field("V"), c.text);
  };
  {
    auto table = db.SQLSelect("SELECT V FROM Kinds");
    ASSERT_EQ(table->RecordCount(), static_cast<int>(std::size(cases)));
    std::vector<int> backwards;
    for (const Case& c : cases) {
      check(*table, c);
      table->MoveNext();
      backwards.insert(backwards.begin(), static_cast<int>(backwards.size()));
    }
    auto derived = table->Derive({"v"}, backwards);
    for (size_t i = std::size(cases); i-- > 0; derived->MoveNext()) check(*derived, cases[i]);
  }
  for (const Case& c : cases) {  // no table behind it: no rowid either
    auto one = db.SQLSelect(QString("SELECT %1 AS V").arg(QString::fromUtf8(c.sql)));
    ASSERT_EQ(one->RecordCount(), 1) << c.sql;
    check(*one, c);
  }

  // Many more values read after the sets went away leave the texts read before alone.
  auto marks = db.SQLSelect("SELECT * FROM Mark");
  qsizetype read = 0;
  for (; !marks->Eof(); marks->MoveNext())
    for (int i = 1; i <= marks->FieldCount(); ++i) read += marks->IdxField(i).size();
  EXPECT_GT(read, 20000);
  marks.reset();
  ASSERT_EQ(kept.size(), 3 * std::size(cases));
  for (const auto& [text, expected] : kept) EXPECT_EQ(text, expected);
}

// A column is found by a name written out in the code just as by a text: exact
// spelling first, then without regard to case (every script's letters), nothing for a
// name it does not have; in any order of reading.
TEST_F(DatabaseTest, ColumnsAreFoundByNamesWrittenInTheCode) {
  auto rs = db.SQLSelect(QString::fromUtf8(
      "SELECT 'one' AS Chapter, 'two' AS \"Caf\xC3\xA9\", 'three' AS STRASSE, 'four' AS ID, 'five' AS id, "
      "'six' AS x"));
  ASSERT_EQ(rs->RecordCount(), 1);
  struct Case {
    const char* name;
    const char* value;
  };
  const Case cases[] = {
      {"Chapter", "one"},   {"chapter", "one"},  {"CHAPTER", "one"},          {"Chapte", ""},
      {"Chapters", ""},     {"", ""},            {"Caf\xC3\xA9", "two"},      {"CAF\xC3\x89", "two"},
      {"caf\xC3\xA9", "two"}, {"Cafe", ""},      {"stra\xC3\x9F" "e", "three"}, {"Strasse", "three"},
      {"ID", "four"},       {"id", "five"},      {"Id", "four"},              {"X", "six"},
      {"x", "six"},         {"x ", ""},
  };
  for (int round = 0; round < 2; ++round)
    for (size_t k = 0; k < std::size(cases); ++k) {
      const Case& c = round == 0 ? cases[k] : cases[std::size(cases) - 1 - k];
      SCOPED_TRACE(c.name);
      const std::string copy(c.name);  // a name in memory of its own, not a literal
      EXPECT_EQ(rs->Field(c.name), QString::fromUtf8(c.value));
      EXPECT_EQ(rs->Field(copy.c_str()), QString::fromUtf8(c.value));
      EXPECT_EQ(rs->Field(QString::fromUtf8(c.name)), QString::fromUtf8(c.value));
    }
  EXPECT_EQ(rs->Field(static_cast<const char*>(nullptr)), "");
}

// The same selection run again after its table changed shape: the set names the
// columns the table has now, finds them by any spelling and knows its table.
TEST_F(DatabaseTest, ASelectionRunAgainAfterItsTableChangedNamesTheNewColumns) {
  struct Case {
    const char* name;
    const char* change;  // run between the two selections
    std::vector<QString> columns;
    std::vector<QString> values;
    QString table;
  };
  const Case cases[] = {
      {"unchanged", "", {"a", "b"}, {"1", "2"}, "Shape"},
      {"column added", "ALTER TABLE Shape ADD COLUMN c TEXT DEFAULT '3'", {"a", "b", "c"}, {"1", "2", "3"}, "Shape"},
      {"column renamed", "ALTER TABLE Shape RENAME COLUMN b TO Bee", {"a", "Bee"}, {"1", "2"}, "Shape"},
      {"columns in another order",
       "DROP TABLE Shape; CREATE TABLE Shape (b TEXT, a TEXT); INSERT INTO Shape VALUES ('2', '1')",
       {"b", "a"},
       {"2", "1"},
       "Shape"},
      {"table made anew with its name spelt otherwise",
       "DROP TABLE Shape; CREATE TABLE SHAPE (a TEXT, b TEXT); INSERT INTO SHAPE VALUES ('1', '2')",
       {"a", "b"},
       {"1", "2"},
       "SHAPE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(db.SQLExecute("DROP TABLE IF EXISTS Shape"));
    ASSERT_TRUE(db.SQLExecute("CREATE TABLE Shape (a TEXT, b TEXT)"));
    ASSERT_TRUE(db.SQLExecute("INSERT INTO Shape VALUES ('1', '2')"));
    for (const char* sql : {"SELECT * FROM Shape", "select * from Shape where a = '1'"}) {
      ASSERT_EQ(db.SQLSelect(sql)->FieldCount(), 2);
      for (const QString& step : QString::fromUtf8(c.change).split(';', Qt::SkipEmptyParts))
        ASSERT_TRUE(db.SQLExecute(step)) << db.ErrorMessage().toStdString();
      for (int round = 0; round < 2; ++round) {
        auto rs = db.SQLSelect(sql);
        EXPECT_EQ(rs->FieldCount(), static_cast<int>(c.columns.size())) << sql;
        if (rs->FieldCount() != static_cast<int>(c.columns.size())) continue;
        EXPECT_EQ(rs->TableName(), c.table) << sql;
        for (size_t i = 0; i < c.columns.size(); ++i) {
          EXPECT_EQ(rs->FieldName(static_cast<int>(i + 1)), c.columns[i]) << sql;
          EXPECT_EQ(rs->Field(c.columns[i].toUpper()), c.values[i]) << sql;
          EXPECT_EQ(rs->Field(c.columns[i].toLower()), c.values[i]) << sql;
        }
      }
      // Back to the first shape for the next statement.
      ASSERT_TRUE(db.SQLExecute("DROP TABLE IF EXISTS Shape"));
      ASSERT_TRUE(db.SQLExecute("CREATE TABLE Shape (a TEXT, b TEXT)"));
      ASSERT_TRUE(db.SQLExecute("INSERT INTO Shape VALUES ('1', '2')"));
    }
  }
}

TEST_F(DatabaseTest, InsertRecordNamesOnlyItsColumnsAndColoursRoundTrip) {
  fw::DatabaseRecord r;
  r.Column("Question", "New one?");
  r.Column("Chapter", "Pumps");
  r.Column("Remember", "R");
  ASSERT_TRUE(db.InsertRecord("Questions", r)) << db.ErrorMessage().toStdString();
  auto rs = db.SQLSelect("SELECT * FROM Questions WHERE Question = ?", QString("New one?"));
  ASSERT_EQ(rs->RecordCount(), 1);
  for (const char* col : {"Picture", "Video", "X", "Elephant", "E", "Snoop"}) EXPECT_EQ(rs->Field(col), "") << col;
  EXPECT_EQ(Count("SELECT * FROM Questions WHERE UPPER(X) = 'X'"), 0);  // not in the memory

  // Bookmark written one way, read the other.
  fw::DatabaseRecord c;
  c.Column("Bookmark", "4");
  ASSERT_TRUE(db.InsertRecord("Clone", c));
  EXPECT_EQ(db.SQLSelect("select * from Clone")->Field("BookMark"), "4");

  auto s = db.SQLSelect("select ID, fontmain, fontColor, backcolor from Settings1");
  s->Edit();
  s->SetColorField("fontcolor", 0x12AB34);
  ASSERT_TRUE(s->Update());
  s = db.SQLSelect("select * from Settings1");
  EXPECT_EQ(s->ColorField("fontColor"), 0x12AB34u);
  EXPECT_EQ(s->ColorField("backcolor"), 0u);

  EXPECT_FALSE(db.InsertRecord("NoSuchTable", r));
  EXPECT_TRUE(db.Error());
}

TEST_F(DatabaseTest, SetOverSeveralTablesIsReadOnly) {
  auto rs = db.SQLSelect(
      "select q.Question, c.Line from Questions q join Chapters c on UPPER(c.Chapter) = UPPER(q.Chapter)");
  ASSERT_TRUE(rs) << db.ErrorMessage().toStdString();
  EXPECT_EQ(rs->RecordCount(), 12);
  EXPECT_FALSE(rs->Editable());
  rs->Edit();
  rs->SetField("Line", "50");
  EXPECT_FALSE(rs->Update());
  EXPECT_EQ(Count("select * from Chapters where Line = '50'"), 0);
}

TEST_F(DatabaseTest, DamageMetWhileReadingIsReportedOnceAndGivesEmptySets) {
  const QString path = hwtest::MakeFixtureDatabase(Home() + "/damaged");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    for (qsizetype i = 4096 + 8; i < bytes.size(); ++i) bytes[i] = char(0xAB);
    f.seek(0);
    f.write(bytes);
  }
  QStringList reports;
  fw::Database::SetDamageReporter([&](const QString& file, const QString&) { reports << file; });
  fw::Database damaged(path);
  ASSERT_TRUE(damaged.Connect()) << "the schema page is intact";
  for (int i = 0; i < 3; ++i) {
    auto rs = damaged.SQLSelect("select * from Questions");
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_TRUE(damaged.Error());
  }
  fw::Database::SetDamageReporter(nullptr);
  EXPECT_EQ(reports, QStringList{path}) << "told once per connection";
}

TEST_F(DatabaseTest, BadStatementsFailWithAMessage) {
  auto none = db.SQLSelect("select * from Nowhere");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->RecordCount(), 0);
  EXPECT_EQ(none->Field("Chapter"), "");
  EXPECT_FALSE(none->Editable());
  EXPECT_TRUE(db.Error());
  EXPECT_FALSE(db.ErrorMessage().isEmpty());
  EXPECT_FALSE(db.SQLExecute("update Questions set X = ? where Call = ?", {QString("X")}));  // one value short
  EXPECT_TRUE(db.Error());
  EXPECT_TRUE(db.SQLExecute("update Questions set X = ''"));
  EXPECT_FALSE(db.Error());
}

// ------------------------------------------------------------------ bound values

TEST_F(DatabaseTest, HostileNamesAreBoundAndSelectOnlyTheirOwnRows) {
  const QString names[] = {"Chief's Orders", "x' OR '1'='1", "100%_done", "Robert'); DROP TABLE Questions;--"};
  for (const QString& name : names) {
    if (name != "Chief's Orders") {
      fw::DatabaseRecord r;
      r.Column("Chapter", name);
      r.Column("Question", "About " + name);
      ASSERT_TRUE(db.InsertRecord("Questions", r));
    }
  }
  const int total = Count("SELECT * FROM Questions");
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    auto rs = db.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ?", name.toUpper());
    ASSERT_TRUE(rs);
    ASSERT_GE(rs->RecordCount(), 1);
    for (; !rs->Eof(); rs->MoveNext()) EXPECT_EQ(rs->Field("Chapter"), name);

    ASSERT_TRUE(db.SQLExecute("update Questions set X = 'X' where UPPER(Chapter) = ?", {name.toUpper()}));
    EXPECT_EQ(Count("SELECT * FROM Questions WHERE UPPER(X) = 'X'"), Count("SELECT * FROM Questions WHERE Chapter = ?", {name}));
    ASSERT_TRUE(db.SQLExecute("update Questions set X = ''"));
  }
  EXPECT_EQ(Count("SELECT * FROM Questions"), total);
  // A LIKE pattern typed by the user is placed as given: % and _ act as wildcards there.
  EXPECT_EQ(Count("SELECT * FROM Questions WHERE Chapter Like ?", {QString("100%_done")}), 1);
}

TEST_F(DatabaseTest, UnicodeUpperMatchesAccentedNames) {
  for (const QString& typed : {QString("Éclairage"), QString("ÉCLAIRAGE"), QString("éclairage")}) {
    SCOPED_TRACE(typed.toStdString());
    EXPECT_EQ(Count("SELECT * FROM Questions WHERE UPPER(Chapter) = ?", {typed.toUpper()}), 2);
    EXPECT_EQ(Count("SELECT * FROM Chapters WHERE UPPER(Chapter) = ?", {typed.toUpper()}), 1);
  }
  auto rs = db.SQLSelect("SELECT UPPER(?) AS u, UPPER(NULL) AS n", QString("straße ǆ"));
  EXPECT_EQ(rs->Field("u"), QString("straße ǆ").toUpper());
  EXPECT_EQ(rs->Field("n"), "");
}

TEST_F(DatabaseTest, LimitTakesACountAsABoundParameter) {
  auto rs = db.SQLSelect("select * from Terms order by random() limit ?", QString("2"));
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->RecordCount(), 2);
}

// ------------------------------------------------------------------ several connections

TEST_F(DatabaseTest, TwoConnectionsWritingInTurnLoseNothing) {
  fw::Database other(mPath);
  ASSERT_TRUE(other.Connect());
  // Both hold a set on the same row and write different columns in turn.
  auto mine = db.SQLSelect("SELECT * FROM Questions WHERE Call = '1'");
  auto theirs = other.SQLSelect("SELECT * FROM Questions WHERE Call = '1'");
  for (int round = 0; round < 20; ++round) {
    mine->Edit();
    mine->SetField("Snoop", QString("ABCD")[round % 4]);
    ASSERT_TRUE(mine->Update());
    ASSERT_TRUE(db.Commit());
    EXPECT_EQ(other.SQLSelect("SELECT * FROM Questions WHERE Call = '1'")->Field("Snoop"), QString("ABCD")[round % 4]);

    theirs->Edit();
    theirs->SetField("E", QString::number(round));
    ASSERT_TRUE(theirs->Update());
    fw::DatabaseRecord r;
    r.Column("Chapter", "Pumps");
    r.Column("Score", QString::number(round));
    ASSERT_TRUE(other.InsertRecord("Remember", r));
    ASSERT_TRUE(other.Commit());
    EXPECT_EQ(db.SQLSelect("SELECT * FROM Questions WHERE Call = '1'")->Field("E"), QString::number(round));
  }
  auto row = db.SQLSelect("SELECT * FROM Questions WHERE Call = '1'");
  EXPECT_EQ(row->Field("Snoop"), "D");
  EXPECT_EQ(row->Field("E"), "19");
  EXPECT_EQ(Count("select * from Remember"), 20);
}

TEST_F(DatabaseTest, BulkTransactionIsCommittedByCommit) {
  fw::Database other(mPath);
  ASSERT_TRUE(other.Connect());
  ASSERT_TRUE(db.Begin());
  ASSERT_TRUE(db.SQLExecute("update Mark set XX = 'X' where ID <= 10"));
  EXPECT_EQ(other.SQLSelect("select * from Mark where XX = 'X'")->RecordCount(), 0);
  ASSERT_TRUE(db.Commit());
  EXPECT_EQ(other.SQLSelect("select * from Mark where XX = 'X'")->RecordCount(), 10);
  EXPECT_TRUE(db.Commit());  // nothing open: still fine
}

// ------------------------------------------------------------------ crash safety

// The child side of the crash test: writes answers until it is killed. Runs only when
// the parent starts it with the database path in the environment.
TEST(CrashWriter, WritesAnswersUntilKilled) {
  const QByteArray path = qgetenv("HW_CRASH_WRITER_DB");
  if (path.isEmpty()) GTEST_SKIP() << "runs only as the crash test's child";
  fw::Database db(QString::fromUtf8(path));
  ASSERT_TRUE(db.Connect());
  for (int i = 1; i <= 20000; ++i) {
    // One answer: the question's flags and the position's session mark.
    auto q = db.SQLSelect("SELECT * FROM Questions WHERE Call = ?", QString::number((i - 1) % 12 + 1));
    q->Edit();
    q->SetField("Snoop", "B");
    q->SetField("Remember", "X");
    q->SetField("E", QString::number(i));
    ASSERT_TRUE(q->Update());
    auto m = db.SQLSelect("select ID, Key, XX from Mark where ID = ?", QString::number(i));
    m->Edit();
    m->SetField("XX", "X");
    ASSERT_TRUE(m->Update());
    ASSERT_TRUE(db.Commit());
    std::printf("committed %d\n", i);
    std::fflush(stdout);
  }
}

TEST_F(DatabaseTest, KilledWriterLeavesAnIntactFileWithEveryCommittedAnswer) {
  db.Close();
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HW_CRASH_WRITER_DB", mPath);
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::SeparateChannels);
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=CrashWriter.WritesAnswersUntilKilled"});
  ASSERT_TRUE(child.waitForStarted(10000));

  int last = 0;
  QByteArray pending;
  while (last < 300 && child.state() == QProcess::Running) {
    child.waitForReadyRead(200);
    pending += child.readAllStandardOutput();
    int nl;
    while ((nl = pending.indexOf('\n')) >= 0) {
      const QByteArray line = pending.left(nl);
      pending.remove(0, nl + 1);
      if (line.startsWith("committed ")) last = line.mid(10).toInt();
    }
  }
  ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().toStdString();
  child.kill();  // SIGKILL
  ASSERT_TRUE(child.waitForFinished(10000));
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
  // Lines that arrived between the last read and the kill were committed as well.
  pending += child.readAllStandardOutput();
  for (const QByteArray& line : pending.split('\n'))
    if (line.startsWith("committed ")) last = std::max(last, line.mid(10).toInt());
  ASSERT_GE(last, 300);

  fw::Database after(mPath);
  ASSERT_TRUE(after.Connect()) << after.ErrorMessage().toStdString();
  auto check = after.SQLSelect("PRAGMA integrity_check");
  ASSERT_TRUE(check);
  EXPECT_EQ(check->IdxField(1), "ok");
  auto marks = after.SQLSelect("select ID, XX from Mark where ID <= ?", QString::number(last));
  ASSERT_EQ(marks->RecordCount(), last);
  int missing = 0;
  for (; !marks->Eof(); marks->MoveNext()) missing += marks->Field("XX") != "X";
  EXPECT_EQ(missing, 0);
  auto questions = after.SQLSelect("select * from Questions");
  for (; !questions->Eof(); questions->MoveNext()) {
    const int call = questions->Field("Call").toInt();
    int latest = last;  // the last committed write that touched this row
    while (latest > 0 && (latest - 1) % 12 + 1 != call) --latest;
    EXPECT_GE(questions->Field("E").toInt(), latest) << "row " << call;
    EXPECT_EQ(questions->Field("Remember"), "X");
  }
}

}  // namespace
