#pragma once
// A test with a fixture study database of its own in its temporary home, connected
// through the layer as `db`.

#include <gtest/gtest.h>

#include <QString>

#include "Fixtures.h"
#include "TestBase.h"
#include "framework/Database.h"

class ConnectedTest : public HwTest {
 protected:
  // With bank false the database holds only the schema and the default rows.
  explicit ConnectedTest(bool bank = true) : mBank(bank) {}
  void SetUp() override {
    HwTest::SetUp();
    mPath = hwtest::MakeFixtureDatabase(Home() + "/db", mBank);
    ASSERT_FALSE(mPath.isEmpty());
    db.SetDatabaseFile(mPath);
    ASSERT_TRUE(db.Connect()) << db.ErrorMessage().toStdString();
  }
  QString mPath;
  fw::Database db;

 private:
  bool mBank;
};
