// Changes stored whole or not at all: transaction guards, joined guards, a step given up
// inside another's change, and what a rollback puts back in record sets and cursors.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>
#include <cstring>
#include <functional>
#include <vector>

#include "ConnectedTest.h"
#include "framework/Database.h"
#include "framework/TableCursor.h"

namespace {

class TransactionTest : public ConnectedTest {
 protected:
  int Count(const QString& sql, const std::vector<QString>& params = {}) {
    auto rs = db.SQLSelect(sql, params);
    EXPECT_TRUE(rs) << db.ErrorMessage().toStdString();
    return rs ? rs->RecordCount() : -1;
  }
  // Makes every ROLLBACK on the test's connection fail as it is prepared (an authorizer
  // denies it, as running out of memory would fail it), or lets it run again. Setting the
  // authorizer also makes the kept statements be prepared anew.
  void RefuseRollbacks(bool refuse) {
    sqlite3_set_authorizer(
        db.Handle(),
        refuse ? +[](void*, int action, const char* operation, const char*, const char*, const char*) {
          return action == SQLITE_TRANSACTION && operation && std::strcmp(operation, "ROLLBACK") == 0 ? SQLITE_DENY
                                                                                                       : SQLITE_OK;
        }
               : nullptr,
        nullptr);
  }
  // Makes every COMMIT on the test's connection fail (the engine then rolls the
  // transaction back), or lets it succeed again.
  void RefuseCommits(bool refuse) {
    sqlite3_commit_hook(db.Handle(), refuse ? +[](void*) { return 1; } : nullptr, nullptr);
  }
  // What another connection finds in the file.
  int Stored(const QString& sql) {
    fw::Database other(mPath);
    EXPECT_TRUE(other.Connect());
    return other.SQLSelect(sql)->RecordCount();
  }
};

// A change is stored whole or not at all: when a later statement fails, the earlier
// ones are rolled back, the student is told once with the engine's reason, and the
// connection writes again at once. A guard opened inside the change joins it.
TEST_F(TransactionTest, AChangeIsStoredWholeOrTheStudentIsToldNothingWasStored) {
  const QString marked = "select * from Mark where XX = 'W'";
  struct Case {
    const char* what;
    bool secondSucceeds;
    bool commitSucceeds;
    const char* reason;  // the engine's reason the student is told
  };
  for (const Case& c : {Case{"every statement succeeds", true, true, ""},
                        Case{"the second statement fails", false, true, "Nowhere"},
                        Case{"the commit fails", true, false, "constraint failed"}}) {
    SCOPED_TRACE(c.what);
    responder().ClearMessages();
    const bool fails = !c.secondSucceeds || !c.commitSucceeds;
    if (fails) responder().ExpectWriteFailedMessage();
    RefuseCommits(!c.commitSucceeds);
    const bool stored = fw::StoreWhole(db, [&] {
      if (!db.SQLExecute("update Mark set XX = 'W' where ID <= 5")) return false;
      fw::Transaction inner(db);  // joins the change
      return db.SQLExecute(c.secondSucceeds ? "update Mark set XX = 'W' where ID = 6" : "update Nowhere set X = 1") &&
             inner.Commit();
    });
    RefuseCommits(false);
    EXPECT_EQ(stored, !fails);
    EXPECT_EQ(Count(marked), fails ? 0 : 6);
    EXPECT_EQ(Stored(marked), fails ? 0 : 6);
    if (!fails) {
      EXPECT_TRUE(responder().Messages().isEmpty());
    } else {
      ASSERT_EQ(responder().Messages().size(), 1);
      EXPECT_TRUE(responder().Messages().first().contains("nothing of it was stored"));
      EXPECT_TRUE(responder().Messages().first().contains(c.reason)) << "the engine's reason";
    }
    ASSERT_TRUE(db.SQLExecute("update Mark set XX = ''"));  // writes again at once
  }
}

// A step given up inside another guard's change ends the change: nothing after it is
// stored, neither with the change nor on its own, until the guard that began it ends.
TEST_F(TransactionTest, AGivenUpStepStopsEveryLaterWriteOfItsChange) {
  const QString marked = "select * from Mark where XX = 'W'";
  {
    fw::Transaction change(db);
    ASSERT_TRUE(db.SQLExecute("update Mark set XX = 'W' where ID = 1"));
    {
      fw::Transaction step(db);
      EXPECT_FALSE(db.SQLExecute("update Nowhere set X = 1"));
    }  // given up uncommitted
    EXPECT_FALSE(db.SQLExecute("update Mark set XX = 'W' where ID = 2"));
    fw::DatabaseRecord row;
    row.Column("Terms", "after");
    EXPECT_FALSE(db.InsertRecord("Vocab", row));
    auto set = db.SQLSelect("select ID, XX from Mark where ID = 3");
    set->Edit();
    set->SetField("XX", "W");
    EXPECT_FALSE(set->Update());
    auto cursor = db.OpenCursor("Mark", {"ID", "XX"});
    cursor->Edit();
    cursor->SetField("XX", "W");
    EXPECT_FALSE(cursor->Update());
    fw::Transaction another(db);
    EXPECT_FALSE(another.Open());
    EXPECT_TRUE(db.ErrorMessage().contains("Nowhere")) << "the reason the change was given up stays";
    EXPECT_FALSE(change.Commit());
  }
  EXPECT_EQ(Count(marked), 0);
  EXPECT_EQ(Count("select * from Vocab where Terms = 'after'"), 0);
  ASSERT_TRUE(db.SQLExecute("update Mark set XX = 'W' where ID = 4"));  // writes again once it ended
  EXPECT_EQ(Count(marked), 1);
}

// A rollback, by a statement or by the engine, puts back what record sets and cursors
// wrote into their rows inside the transaction; what an earlier transaction stored stays.
TEST_F(TransactionTest, ARollbackPutsBackWhatSetsAndCursorsWroteInItsTransaction) {
  auto set = db.SQLSelect("select ID, XX from Mark where ID <= 3");
  auto cursor = db.OpenCursor("Mark", {"ID", "XX"});
  auto write = [](auto& rows, const QString& value) {
    rows->Edit();
    rows->SetField("XX", value);
    return rows->Update();
  };
  ASSERT_TRUE(write(set, "stored"));  // autocommit: stored at once
  struct Case {
    const char* how;
    std::function<void(fw::Transaction&)> rollBack;
  } cases[] = {
      {"the guard given up", [](fw::Transaction&) {}},
      {"the student told", [this](fw::Transaction&) { fw::TellWriteFailed(db); }},
      // The engine ends the transaction itself on this conflict.
      {"the engine",
       [this](fw::Transaction&) {
         EXPECT_FALSE(db.SQLExecute("insert or rollback into Vocab (ID) values (1), (1)"));
       }},
      // The COMMIT itself fails, and the engine rolls the transaction back.
      {"the commit refused",
       [this](fw::Transaction& change) {
         RefuseCommits(true);
         EXPECT_FALSE(change.Commit());
         RefuseCommits(false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    responder().ClearMessages();
    set->MoveFirst();
    {
      fw::Transaction change(db);
      ASSERT_TRUE(write(set, "first"));
      ASSERT_TRUE(write(set, "again"));
      set->MoveNext();
      ASSERT_TRUE(set->DeleteRecord());
      ASSERT_TRUE(write(cursor, "marked"));
      auto gone = db.SQLSelect("select ID, XX from Mark where ID = 3");
      ASSERT_TRUE(write(gone, "gone"));
      gone.reset();  // a set that goes away before the rollback
      c.rollBack(change);
    }
    set->MoveFirst();
    EXPECT_EQ(set->Field("XX"), "stored");
    EXPECT_EQ(cursor->Field("XX"), "");
    set->MoveNext();
    EXPECT_TRUE(write(set, "")) << "the deleted row is back";
    EXPECT_EQ(Count("select * from Mark where XX <> ''"), 1);
  }
  // Committed, a transaction's writes stay through a later rollback.
  set->MoveFirst();
  {
    fw::Transaction change(db);
    ASSERT_TRUE(write(set, "committed"));
    ASSERT_TRUE(change.Commit());
  }
  {
    fw::Transaction change(db);
    ASSERT_TRUE(db.SQLExecute("update Mark set XX = 'x' where ID = 9"));
  }
  EXPECT_EQ(set->Field("XX"), "committed");
  EXPECT_EQ(Count("select * from Mark where XX = 'committed'"), 1);
  responder().ExpectWriteFailedMessage();
}

// Any rollback while a guard's change is on gives the whole change up, not only one
// through a joined guard: the engine's own (a conflict resolved by ROLLBACK, a trigger's
// RAISE(ROLLBACK)) and the student's message. Nothing the step still runs is stored, not
// even on its own, and the reason stays the error until the guard ends.
TEST_F(TransactionTest, EveryRollbackInsideAChangeStopsEveryLaterWriteOfIt) {
  ASSERT_TRUE(db.SQLExecute("create temp trigger refuse before insert on Vocab when new.Terms = 'refused' "
                            "begin select raise(rollback, 'refused by a trigger'); end"));
  const struct {
    const char* how;
    const char* reason;
    std::function<void()> rollBack;
  } cases[] = {
      {"a conflict resolved by ROLLBACK", "UNIQUE",
       [this] { EXPECT_FALSE(db.SQLExecute("insert or rollback into Vocab (ID) values (1), (1)")); }},
      {"a trigger's RAISE(ROLLBACK)", "refused by a trigger",
       [this] { EXPECT_FALSE(db.SQLExecute("insert into Vocab (Terms) values ('refused')")); }},
      {"the student told", "Nowhere",
       [this] {
         EXPECT_FALSE(db.SQLExecute("update Nowhere set X = 1"));
         responder().ExpectWriteFailedMessage();
         fw::TellWriteFailed(db);
       }},
  };
  const QString marked = "select * from Mark where XX = 'W'";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    {
      fw::Transaction change(db);
      ASSERT_TRUE(db.SQLExecute("update Mark set XX = 'W' where ID = 1"));
      c.rollBack();
      EXPECT_FALSE(db.SQLExecute("update Mark set XX = 'W' where ID = 2"));
      fw::DatabaseRecord row;
      row.Column("Terms", "after");
      EXPECT_FALSE(db.InsertRecord("Vocab", row));
      fw::Transaction step(db);
      EXPECT_FALSE(step.Open());
      EXPECT_TRUE(db.ErrorMessage().contains(c.reason)) << db.ErrorMessage().toStdString();
      EXPECT_FALSE(change.Commit());
    }
    EXPECT_EQ(Stored(marked), 0);
    EXPECT_EQ(Stored("select * from Vocab where Terms = 'after'"), 0);
    ASSERT_TRUE(db.SQLExecute("update Mark set XX = 'W' where ID = 4"));  // writes again once it ended
    EXPECT_EQ(Stored(marked), 1);
    ASSERT_TRUE(db.SQLExecute("update Mark set XX = ''"));
  }
}

// A rollback is never refused, also after a step of the change was given up. A ROLLBACK
// that fails leaves the transaction open: no later change joins it or commits it, each
// is refused and the student is told why, until a rollback succeeds; then the
// connection stores again, and nothing of the given-up change is in the file.
TEST_F(TransactionTest, ARollbackIsNeverRefusedAndOneThatFailedLeavesNoTransactionToJoin) {
  const QString marked = "select * from Mark where XX = 'W'";
  const QString later = "select * from Mark where XX = 'later'";
  auto storeLater = [this](const char* id) {
    return fw::StoreWhole(db, [&] { return db.SQLExecute("update Mark set XX = 'later' where ID = ?", id); });
  };

  // The step's rollback fails; the change's own rollback runs.
  {
    fw::Transaction change(db);
    ASSERT_TRUE(db.SQLExecute("update Mark set XX = 'W' where ID = 1"));
    RefuseRollbacks(true);
    {
      fw::Transaction step(db);
      EXPECT_FALSE(db.SQLExecute("update Nowhere set X = 1"));
    }
    RefuseRollbacks(false);
    EXPECT_FALSE(change.Commit());
    EXPECT_FALSE(db.InTransaction()) << "the change's rollback was refused";
  }
  EXPECT_TRUE(storeLater("2"));
  EXPECT_EQ(Stored(later), 1) << "a change reported stored is in the file";
  EXPECT_EQ(Stored(marked), 0);

  // Every rollback fails: the transaction stays open, and nothing joins or commits it.
  RefuseRollbacks(true);
  {
    fw::Transaction change(db);
    ASSERT_TRUE(db.SQLExecute("update Mark set XX = 'W' where ID = 3"));
    fw::Transaction step(db);
    EXPECT_FALSE(db.SQLExecute("update Nowhere set X = 1"));
    EXPECT_FALSE(step.Rollback());
  }
  EXPECT_TRUE(db.InTransaction());
  responder().ExpectWriteFailedMessage();
  responder().ClearMessages();
  EXPECT_FALSE(storeLater("4"));
  ASSERT_EQ(responder().Messages().size(), 1);
  EXPECT_TRUE(responder().Messages().first().contains("could not be rolled back")) << "the student is told why";
  EXPECT_FALSE(db.SQLExecute("update Mark set XX = 'later' where ID = 5"));
  EXPECT_FALSE(db.Commit());
  EXPECT_EQ(Stored(marked), 0);
  EXPECT_EQ(Stored(later), 1);

  // Once a rollback runs again, the next change rolls the open one back and is stored.
  RefuseRollbacks(false);
  EXPECT_TRUE(storeLater("6"));
  EXPECT_FALSE(db.InTransaction());
  EXPECT_EQ(Stored(later), 2);
  EXPECT_EQ(Stored(marked), 0);
}

}  // namespace
