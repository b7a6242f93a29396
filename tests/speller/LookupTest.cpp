// The dictionary's start-up, the word rules and the lookup, on the test volume packed
// from tests/fixtures/speller-words.txt.

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "SpellTestWindow.h"
#include "SpellerFixture.h"
#include "framework/App.h"

namespace {

// Tests the speller's global state and functions on a small test volume. StartOnFixture or StartOn
// starts the dictionary, wordSpelledWrong looks a word up, and a Reads object records the lists
// read during its lifetime. A start either opens the volume and makes a user dictionary beside it,
// or shows one message and leaves the checker off. WordAtTest drives getThisWord and the colouring
// through a test window's text areas, using the globals theField, originPos and thisWord as inputs
// and outputs.
class LookupTest : public SpellerTest {};

TEST_F(LookupTest, StartsOnTheVolumeAndMakesAnEmptyUserDictionaryBesideIt) {
  StartOnFixture();
  EXPECT_TRUE(responder().Messages().isEmpty());
  ASSERT_TRUE(RedozUvudoriDB);
  EXPECT_EQ(gDictEncoding->InternetName(), "macintosh");
  EXPECT_EQ(RedozUvudori_hiliteColor, QColor(255, 0, 0));
  EXPECT_TRUE(UserDict().Exists());
  EXPECT_EQ(UserDict().Length(), 0);
  EXPECT_EQ(RedozUvudoriUserDictLoc.Path(), UserDict().Path());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Centred on the primary screen: on 1920×1080, windowX is int(960 − 183) = 777 and windowY is
  // int(540 − 193) = 347.
  EXPECT_EQ(windowX, int(screen.width() / 2.0 - 183));
  EXPECT_EQ(windowY, int(screen.height() / 2.0 - 193));
}

TEST_F(LookupTest, VolumesThatDoNotOpenTurnTheCheckerOffAfterOneMessage) {
  std::vector<fw::ustar::Entry> lacking = Lists();
  lacking.pop_back();
  std::string badSum = fw::ustar::Write(Lists());
  // Changing the first header byte, part of the entry name, makes that header's checksum wrong.
  badSum[0] = 'X';
  std::string badSize = fw::ustar::Write(Lists());
  // Cutting three 512-byte blocks from the end leaves the archive shorter than its headers claim.
  badSize.resize(badSize.size() - 3 * 512);
  badSize[fw::ustar::kSizeOffset] = '7';  // a size far past the end
  struct Case {
    const char* what;
    QString path;
  } cases[] = {
      {"missing file", Dir() + "/nothing here"},
      {"not ustar", Dir() + "/plain"},
      {"one list missing", WriteVolume("lacking", lacking)},
  };
  {
    QFile f(Dir() + "/plain");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1024, 'w'));
  }
  for (const auto& [name, bytes] : {std::pair{"bad checksum", badSum}, std::pair{"bad size", badSize}}) {
    QFile f(Dir() + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
  }
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.push_back({"bad checksum", Dir() + "/bad checksum"});
  all.push_back({"bad size", Dir() + "/bad size"});
  // Each case resets the speller and clears messages so that each start is judged on its own. The
  // dictionary file is removed, then replaced with the case's bytes, or left absent for the
  // missing file.
  for (const Case& c : all) {
    SCOPED_TRACE(c.what);
    RedozUvudori_reset();
    responder().ClearMessages();
    QFile::remove(DictFile().Path());
    if (QFile::exists(c.path)) {
      ASSERT_TRUE(QFile::copy(c.path, DictFile().Path()));
    }
    RedozUvudori_initialize(DictFile());
    EXPECT_EQ(responder().Messages(), QStringList{"The spelling database could not be opened."});
    EXPECT_FALSE(RedozUvudoriDB);
    EXPECT_FALSE(UserDict().Exists());
    EXPECT_TRUE(RedozUvudoriUserDictLoc.IsNull());
    EXPECT_EQ(RedozUvudori_hiliteColor, QColor(255, 0, 0));
    // With no database, a lookup flags nothing, so a checker that is off marks no word wrong.
    EXPECT_FALSE(wordSpelledWrong("wrold", false));
  }
}

TEST_F(LookupTest, FallsBackToTheApplicationFolderWithoutReadingTheEncodingThere) {
  QTemporaryDir app;
  std::vector<fw::ustar::Entry> entries = {{"encoding=UTF-8", ""}};
  for (const auto& e : Lists({{"letters_4_f_o_start", "hose\n"}})) entries.push_back(e);
  const QString volume = WriteVolume("utf8 volume", entries);
  // The volume is copied only into a temporary application folder; the dictionary's own path holds
  // nothing.
  ASSERT_TRUE(QFile::copy(volume, app.path() + "/" + kBaseDictionaryName));
  const QString before = fw::App::Instance().ApplicationFolder();
  // The earlier application folder is restored right after the start, so that later tests see it.
  fw::App::Instance().SetApplicationFolder(app.path());
  RedozUvudori_initialize(DictFile());  // nothing at the dictionary's own place
  fw::App::Instance().SetApplicationFolder(before);
  EXPECT_TRUE(responder().Messages().isEmpty());
  ASSERT_TRUE(RedozUvudoriDB);
  // The volume names UTF-8, yet the encoding stays macintosh when the volume is found in the
  // application folder.
  EXPECT_EQ(gDictEncoding->InternetName(), "macintosh");
  // The user dictionary is made beside the volume that was used, not at the dictionary's own
  // place.
  EXPECT_TRUE(QFile::exists(app.path() + "/" + kUserDictionaryName));
  EXPECT_FALSE(UserDict().Exists());
  EXPECT_FALSE(wordSpelledWrong("hose", false));
  EXPECT_TRUE(wordSpelledWrong("hoze", false));
}

TEST_F(LookupTest, OnlyTheFirstEncodingEntryCounts) {
  // Each case gives the entry names placed before the word lists and the encoding the start must
  // end with.
  struct Case {
    std::vector<std::string> entries;
    const char* encoding;
  } cases[] = {
      {{}, "macintosh"},
      {{"encoding=UTF-8"}, "UTF-8"},
      {{"ENCODING=iso-8859-1"}, "ISO-8859-1"},
      {{"encoding=UTF-8=more"}, "UTF-8"},
      {{"encoding=klingon"}, "macintosh"},
      {{"encoding=klingon", "encoding=UTF-8"}, "macintosh"},
      {{"letters_extra", "encoding=ISO-8859-1", "encoding=UTF-8"}, "ISO-8859-1"},
      {{"encodings=UTF-8"}, "macintosh"},
  };
  // Only the first entry whose key is "encoding" decides, in either case. The name runs from the
  // first '=' to the next, so "UTF-8=more" gives UTF-8. An unknown name keeps macintosh and no
  // later entry is tried. An unrelated entry before it does not stop the search. "encodings=" is
  // not the key. Names come back in their canonical case, as with "iso-8859-1".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoding);
    std::vector<fw::ustar::Entry> entries;
    for (const std::string& name : c.entries) entries.push_back({name, ""});
    for (const auto& e : Lists()) entries.push_back(e);
    RedozUvudori_reset();
    StartOn(WriteVolume("volume", entries));
    ASSERT_TRUE(RedozUvudoriDB);
    EXPECT_EQ(gDictEncoding->InternetName(), c.encoding);
  }
}

TEST_F(LookupTest, ASecondStartKeepsTheFirstUserDictionaryAndAFailedOneTurnsTheCheckerOff) {
  StartOnFixture();
  const QString first = RedozUvudoriUserDictLoc.Path();
  QTemporaryDir other;
  const fw::FolderItem second = fw::FolderItem(other.path()).Child(kBaseDictionaryName);
  ASSERT_TRUE(QFile::copy(HW_SPELL_FIXTURE, second.Path()));
  RedozUvudori_initialize(second);
  // A second start on another volume keeps the first user dictionary's location and makes no new
  // file, yet lookups still work.
  EXPECT_EQ(RedozUvudoriUserDictLoc.Path(), first);
  EXPECT_FALSE(QFile::exists(other.path() + "/" + kUserDictionaryName));
  EXPECT_TRUE(wordSpelledWrong("wrold", false));

  // A failed start after a good one clears the database, so the checker is off again.
  RedozUvudori_initialize(fw::FolderItem(other.path()).Child("no such volume"));
  EXPECT_EQ(responder().Messages(), QStringList{"The spelling database could not be opened."});
  EXPECT_FALSE(RedozUvudoriDB);
  EXPECT_FALSE(wordSpelledWrong("wrold", false));
}

TEST_F(LookupTest, WordsThatAreNeverLookedUpReadNothing) {
  StartOnFixture();
  // Each of these, including the empty word and single characters, is answered as correct without
  // reading any list.
  for (const char* word : {"", "a", "Z", "3rd", "12abc", "-5th", "+7", ".5x", "x0y", "0", "a--b", "--"}) {
    Reads reads;
    EXPECT_FALSE(wordSpelledWrong(word, false)) << word;
    EXPECT_TRUE(reads.lists.isEmpty()) << word;
  }
  // Only decimal numbers count: these are looked up like any word.
  for (const char* word : {"information", "infinity", "nan", "nano", "xe5", "e5x"}) {
    Reads reads;
    // Each word is missing from the fixture, and its lookup reads two lists: the user dictionary
    // and one base list.
    EXPECT_TRUE(wordSpelledWrong(word, false)) << word;
    EXPECT_EQ(reads.lists.size(), 2) << word;
  }
}

TEST_F(LookupTest, EachWordIsLookedUpInTheListOfItsLengthAndFirstCharacter) {
  StartOnFixture();
  struct Case {
    const char* word;
    const char* list;
    bool misspelt;
  } cases[] = {
      {"eagle", "letters_5_a_e_start", false},  {"Eagle", "letters_5_a_e_start", false},
      {"EAGLE", "letters_5_a_e_start", false},  {"eaglr", "letters_5_a_e_start", true},
      {"fable", "letters_5_f_o_start", false},  {"FABLE", "letters_5_f_o_start", false},
      {"oaken", "letters_5_f_o_start", false},  {"pear", "letters_4_p_z_start", false},
      {"Pear", "letters_4_p_z_start", false},   {"zone", "letters_4_p_z_start", false},
      {"'tis", "letters_4_a_e_start", false},   {"-ing", "letters_4_a_e_start", true},
      {"über", "letters_4_p_z_start", false},   {"ÜBER", "letters_4_p_z_start", false},
      {"café", "letters_4_a_e_start", false},   {"CAFÉ", "letters_4_a_e_start", false},
      {"mp3", "letters_3_f_o_start", false},    {"x=y", "letters_3_p_z_start", false},
      {"co-op", "letters_5_a_e_start", false},  {"coop", "letters_4_a_e_start", true},
      {"don't", "letters_5_a_e_start", false},  {"don’t", "letters_5_a_e_start", true},
      {"at", "letters_2_a_e_start", false},     {"ox", "letters_2_f_o_start", false},
      {"NASA", "letters_4_f_o_start", false},   {"nasa", "letters_4_f_o_start", false},
      {"aids", "letters_4_a_e_start", false},   {"AIDS", "letters_4_a_e_start", false},
      {"decompressions", "letters_14_a_e_start", false},
      {"decompressionz", "letters_14_a_e_start", true},
      {"nonflammability", "letters_15plus_f_o_start", false},
      {"characterization", "letters_15plus_a_e_start", false},
      {"internationalization", "letters_15plus_f_o_start", false},
      {"telecommunicatez", "letters_15plus_p_z_start", true},
      {"straße", "letters_6_p_z_start", false}, {"œuvre", "letters_5_p_z_start", false},
      {"ångström", "letters_8_p_z_start", false},
  };
  // The list comes from the length in characters and the lowercased first character.
  // "decompressions" has 14 characters and begins with d, so it goes to letters_14_a_e_start.
  // "characterization" has 16, so it goes to 15plus. The hyphen in "co-op" counts, making 5, while
  // "coop" is misspelt.
  for (const Case& c : cases) {
    Reads reads;
    EXPECT_EQ(wordSpelledWrong(QString::fromUtf8(c.word), false), c.misspelt) << c.word;
    // Every lookup reads the user dictionary first, then exactly one base list.
    EXPECT_EQ(reads.lists, (QStringList{"userWords", c.list})) << c.word;
  }
}

TEST_F(LookupTest, TheUserDictionaryIsReadFirstAndAfresh) {
  StartOnFixture();
  EXPECT_TRUE(wordSpelledWrong("Zorp", false));
  {
    // Another writer's line counts at the next lookup; capitals do not matter.
    QFile f(UserDict().Path());
    ASSERT_TRUE(f.open(QIODevice::Append));
    // Written with a CR LF line end and in other capitals, the line must still match "Zorp".
    f.write("zORP\r\n");
  }
  Reads reads;
  EXPECT_FALSE(wordSpelledWrong("Zorp", false));
  // Found in the user dictionary, the lookup stops without reading any base list.
  EXPECT_EQ(reads.lists, QStringList{"userWords"});
  // The lines are Mac OS Roman, whole lines, nothing trimmed.
  {
    QFile f(UserDict().Path());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("na\x8Ave\n trimmed\n");  // "naäve"
  }
  EXPECT_FALSE(wordSpelledWrong(QString::fromUtf8("NAÄVE"), false));
  // The line " trimmed" keeps its leading space, so it does not match "trimmed".
  EXPECT_TRUE(wordSpelledWrong("trimmed", false));
  // A user dictionary that has gone reads as empty.
  ASSERT_TRUE(QFile::remove(UserDict().Path()));
  // A deleted user dictionary gives no error; Zorp is simply misspelt again.
  EXPECT_TRUE(wordSpelledWrong("Zorp", false));
}

TEST_F(LookupTest, PreparedTextsKeepTheirLengthAndPositions) {
  StartOnFixture();
  struct Case {
    const char* text;
    const char* prepared;
  } cases[] = {
      {"a!b\"c(d)e,f.g/h:i;j<k>l?m[n\\o]p{q|r}s~t", "a b c d e f g h i j k l m n o p q r s t"},
      {"co-op x=y #1 $2 %3 &4 *5 +6 @7 ^8 _9 `0", "co-op x=y #1 $2 %3 &4 *5 +6 @7 ^8 _9 `0"},
      {"don't l’été ‘x’", "don't l’été ‘x’"},
      {"“quoted”", " quoted "},
      {"¿qué? ¡sí! wait… a·b ‚low„", " qué   sí  wait  a b  low "},
      {"line\rnext", "line next"},
      {"line\nnext", "line\nnext"},
      {"line\r\nnext", "line \nnext"},
      {"tab\there", "tab\there"},
      {"arrow→here", "arrow here"},
      {"smile😀ok", "smile  ok"},
      {"", ""},
  };
  // Each non-word character becomes a space instead of being removed, so positions match the
  // original. Apostrophes, hyphens and many symbols stay. A lone CR becomes a space, while LF and
  // tab stay, so "\r\n" becomes " \n". The emoji takes two UTF-16 units and so becomes two spaces.
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const QString prepared = stripNonWordChars(text);
    EXPECT_EQ(prepared, QString::fromUtf8(c.prepared)) << c.text;
    EXPECT_EQ(prepared.size(), text.size()) << c.text;
  }
  // With gWin98Env set, both characters of CR LF become spaces and a lone CR stays: "a\r\nb\rc"
  // gives "a  b\rc". With RedozUvudori_foreignApostrophe set, the ASCII apostrophe turns into a
  // space.
  gWin98Env = true;
  EXPECT_EQ(stripNonWordChars("a\r\nb\rc"), "a  b\rc");
  gWin98Env = false;
  RedozUvudori_foreignApostrophe = true;
  EXPECT_EQ(stripNonWordChars("don't"), "don t");
}

TEST_F(LookupTest, CapitalsAreTheLettersAndAFewCodesAbove127) {
  for (const auto& [text, capital] : std::vector<std::pair<QString, bool>>{
           {"Apple", true}, {"Zed", true}, {"apple", false}, {"", false}, {"1st", false},
           {QString(QChar(165)) + "x", true}, {QString(QChar(132)), true}, {QString(QChar(155)), true},
           {QString(QChar(156)), false}, {QString::fromUtf8("Élan"), false}}) {
    // Only the first character is tested: ASCII A–Z counts, as do codes 132, 155 and 165, but not
    // 156. "Élan" is not counted as a capital.
    EXPECT_EQ(RedozUvudori_isUppercase(text), capital) << text.toStdString();
  }
}

// Adds a helper that runs the word finder on one text area of the test window and returns what it
// found.
class WordAtTest : public LookupTest {
 protected:
  SpellTestWindow& w() { return fw::Get<SpellTestWindow>(); }
  // The word found at a position: its start, length and text.
  std::tuple<int, int, QString> At(const QString& text, int pos) {
    gDisableInlineChecking = true;  // the area's own check stays out of it
    w().area->SetText(text);
    // getThisWord takes its input from theField and originPos, then leaves the word's range as the
    // area's selection and its text in thisWord.
    theField = w().area;
    originPos = pos;
    getThisWord();
    gDisableInlineChecking = false;
    return {w().area->SelStart(), w().area->SelLength(), thisWord};
  }
};

TEST_F(WordAtTest, FindsTheWordAtItsStartInsideJustAfterAndCutsItAtTheWindowsEdge) {
  StartOnFixture();
  const QString words = "the hydrant,  ladder";
  const QString far = QString(30, 'x') + " nozzle " + QString(30, 'y');
  const QString longWord = "hose " + QString(40, 'q');
  struct Case {
    QString text;
    int pos;
    int start, length;
    QString word;
  } cases[] = {
      {words, 0, 0, 3, "the"},
      {words, 2, 0, 3, "the"},
      {words, 3, 0, 3, "the"},
      {words, 4, 4, 7, "hydrant"},
      {words, 11, 4, 7, "hydrant"},
      {words, 12, 12, 0, ""},  // on the second of two separators
      {words, 13, 13, 0, ""},
      {words, 14, 14, 6, "ladder"},
      {words, 20, 14, 6, "ladder"},
      {words, 21, 14, 6, "ladder"},  // past the end: the last word
      {words, 99, 14, 6, "ladder"},
      {words, -3, 0, 3, "the"},
      {far, 31, 31, 6, "nozzle"},
      {far, 37, 31, 6, "nozzle"},
      {far, 10, 0, 30, QString(30, 'x')},
      {longWord, 30, 10, 35, QString(35, 'q')},  // cut where the window starts
      {"end.", 4, 4, 0, ""},
      {"", 0, 0, 0, ""},
  };
  // A position just after a word still finds it ("the" at 3). A negative position acts as 0, and a
  // position past the end gives the last word. The search looks back at most 20 characters: in the
  // long word, starting from 30 the word begins at 10, though the q's start at 5. Forward it runs
  // to the word's end.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " @" + std::to_string(c.pos));
    EXPECT_EQ(At(c.text, c.pos), std::make_tuple(c.start, c.length, c.word));
  }
}

TEST_F(WordAtTest, BackspaceAtTheEndFindsTheLastWordWhateverItsLastCharacter) {
  StartOnFixture();
  // The caret was one past the text before the key took one character away.
  EXPECT_EQ(At("wrold!", 7), std::make_tuple(6, 0, QString()));
  EXPECT_EQ(At("the wrold", 10), std::make_tuple(4, 5, QString("wrold")));
  // A position past the end is brought back to the text's length: 10 becomes 9 here.
  EXPECT_EQ(originPos, 9);
}

TEST_F(WordAtTest, HiliteErrorsColoursWordsWhereTheyStandAndLeavesTheCaretAtTheEnd) {
  StartOnFixture();
  SpellTestWindow& win = w();
  win.area->SetText(", teh  wrold.\rthe ten");
  win.area2->SetText("");
  win.area3->SetText("hose  hoze");
  // area2 is empty and area3 is listed twice; the colouring must cope with both.
  RedozUvudori_fieldsToCheck = {win.area, win.area2, win.area3, win.area3};
  RedozUvudori_hiliteErrors();
  // In ", teh  wrold.\rthe ten", "teh" (2–4) and "wrold" (7–11) are red, while "the" and "ten" are
  // known words.
  EXPECT_EQ(RedMask(win.area), "..rrr..rrrrr.........");
  EXPECT_EQ(RedMask(win.area3), "......rrrr");
  // After colouring, the caret is at the text's end (21) with nothing selected, and the typing
  // colour is black again.
  EXPECT_EQ(win.area->SelStart(), 21);
  EXPECT_EQ(win.area->SelLength(), 0);
  EXPECT_EQ(win.area->SelTextColor(), QColor(0, 0, 0));
  // The list of fields is emptied and inline checking is switched back on.
  EXPECT_TRUE(RedozUvudori_fieldsToCheck.empty());
  EXPECT_FALSE(gDisableInlineChecking);

  // A word put right is black again at the next colouring.
  win.area3->SetText("hose  hose");
  RedozUvudori_fieldsToCheck = {win.area3};
  RedozUvudori_hiliteErrors();
  EXPECT_EQ(RedMask(win.area3), "..........");
}

TEST_F(WordAtTest, WithoutADictionaryHiliteErrorsKeepsItsList) {
  SpellTestWindow& win = w();
  win.area->SetText("teh");
  RedozUvudori_fieldsToCheck = {win.area};
  // With no dictionary started, the list is left as it was and nothing is coloured.
  RedozUvudori_hiliteErrors();
  EXPECT_EQ(RedozUvudori_fieldsToCheck.size(), 1u);
  EXPECT_EQ(RedMask(win.area), "...");
  // The list is cleared here so that later tests do not inherit it.
  RedozUvudori_fieldsToCheck.clear();
}

}  // namespace
