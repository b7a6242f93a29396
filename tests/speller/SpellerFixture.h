#pragma once
// The spell checker's test set-up: a dictionary volume copied into a folder of the
// test's own (so that the user dictionary is made there), the checker started on it, and
// every module property back to its start value afterwards.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "TestBase.h"
#include "framework/FolderItem.h"
#include "framework/UstarFormat.h"
#include "speller/RedozUvudori.h"
#include "speller/WordStore.h"

class SpellerTest : public HwTest {
 protected:
  void SetUp() override {
    HwTest::SetUp();
    RedozUvudori_reset();
    mDir = std::make_unique<QTemporaryDir>();
  }
  void TearDown() override {
    speller::SetListObserver(nullptr);
    RedozUvudori_reset();
    HwTest::TearDown();
  }

  QString Dir() const { return mDir->path(); }
  fw::FolderItem DictFile() const { return fw::FolderItem(Dir()).Child(kBaseDictionaryName); }
  fw::FolderItem UserDict() const { return fw::FolderItem(Dir()).Child(kUserDictionaryName); }

  // Copies a volume into the test's folder under the dictionary's name and starts on it.
  void StartOn(const QString& volume) {
    QFile::remove(DictFile().Path());
    ASSERT_TRUE(QFile::copy(volume, DictFile().Path())) << volume.toStdString();
    RedozUvudori_initialize(DictFile());
    RedozUvudori_maxSuggestions = 5;
  }
  void StartOnFixture() { StartOn(HW_SPELL_FIXTURE); }
  void StartOnReal() {
    StartOn(QString(HW_APP_DIR) + "/" + kBaseDictionaryFolder + "/" + kBaseDictionaryName);
  }

  // Writes a volume of our own making into the test's folder.
  QString WriteVolume(const QString& name, const std::vector<fw::ustar::Entry>& entries) const {
    const QString path = Dir() + "/" + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    const std::string bytes = fw::ustar::Write(entries);
    f.write(bytes.data(), qint64(bytes.size()));
    return path;
  }
  // The 84 lists, empty but for the given ones.
  static std::vector<fw::ustar::Entry> Lists(const std::vector<fw::ustar::Entry>& filled = {}) {
    std::vector<fw::ustar::Entry> out;
    for (int length = 2; length <= 15; ++length)
      for (char16_t g : {u'a', u'f', u'p'})
        for (bool start : {true, false}) {
          const std::string name = speller::ListName(length, g, start).toStdString();
          std::string data;
          for (const auto& e : filled)
            if (e.name == name) data = e.data;
          out.push_back({name, data});
        }
    return out;
  }

  // Records the lists read (and "userWords") while it lives.
  struct Reads {
    QStringList lists;
    Reads() {
      speller::SetListObserver([this](const QString& l) { lists << l; });
    }
    ~Reads() { speller::SetListObserver(nullptr); }
  };

 private:
  std::unique_ptr<QTemporaryDir> mDir;
};
