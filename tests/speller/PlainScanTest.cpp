// The in-memory lookup and search give what reading the files afresh each time gives:
// a plain scan of the real volume, written here the simple way, over thousands of words
// and misspellings.

#include <QFile>
#include <QHash>
#include <random>

#include "SpellerFixture.h"
#include "framework/Val.h"

namespace {

// Reference versions of the lookup and the suggestion search, built from plain file reads and
// linear scans, for the test to compare against wordSpelledWrong and getSuggestions.
class PlainScanTest : public SpellerTest {
 protected:
  // A list's lines as the file holds them (the volume never changes: read once).
  static QStringList Lines(const QString& name) {
    // Static cache keyed by list name that lasts the whole run, so each list is parsed at most
    // once however many words are checked.
    static QHash<QString, QStringList> read;
    if (!read.contains(name)) read.insert(name, RedozUvudoriDB->EntryLines(name, DictEncoding()));
    return read.value(name);
  }

  // The lookup as a scan of the user dictionary and one list, read from the files.
  static bool PlainMisspelt(const QString& word) {
    if (word.size() < 2) return false;
    // A word that fw::ValOf gives a nonzero result for, or one holding '0' or "--", counts as
    // correct without any file read.
    if (fw::ValOf(std::u16string_view(reinterpret_cast<const char16_t*>(word.utf16()), size_t(word.size()))) != 0 ||
        word.contains('0') || word.contains("--"))
      return false;
    // Matching ignores case in the dictionary's encoding, and the key's first character helps pick
    // the one list to scan.
    const QString key = DictEncoding().Convert(word).toLower();
    // The user dictionary is read again on every call, so the lines the test appends are seen.
    for (const QString& line : fw::ReadTextLines(RedozUvudoriUserDictLoc, DictEncoding()))
      if (line.toLower() == key) return false;
    for (const QString& line : Lines(speller::ListName(int(word.size()), key.front().unicode(), true)))
      if (line.toLower() == key) return false;
    return true;
  }

  static void PlainScan(const QString& word, const QStringList& lines, const QString& affix, bool start,
                        QList<std::pair<int, QString>>& found) {
    // The line is a copy, so capitalising it leaves the cached lines untouched.
    for (QString line : lines) {
      const QString piece = start ? line.left(affix.size()) : line.right(affix.size());
      if (piece.toLower() != affix) continue;
      // An uppercase word gets capitalised candidates, which are then scored and reported in that
      // form.
      if (RedozUvudori_isUppercase(word) && !line.isEmpty()) line[0] = line[0].toUpper();
      found.append({EditDistance(word, line), line});
    }
  }

  // The search as the files give it.
  static QStringList PlainSuggestions(const QString& word) {
    const int n = int(word.size());
    // Prefix and suffix length is a third of the word, rounded, and at least 1: n=7 gives 2, n=2
    // gives 1.
    const int k = std::max(1, int(std::lround(n / 3.0)));
    const QString key = DictEncoding().Convert(word).toLower();
    QStringList groups{"userWords", speller::LengthGroup(n)};
    // Words longer than 14 use "letters_14" as the shorter group, and words of one or two letters
    // have none.
    if (n > 2) groups << (n <= 14 ? speller::LengthGroup(n - 1) : "letters_14");
    if (n < 15) groups << speller::LengthGroup(n + 1);
    QList<std::pair<int, QString>> found;
    for (const QString& g : groups) {
      const QStringList user = fw::ReadTextLines(RedozUvudoriUserDictLoc, DictEncoding());
      auto list = [&](QChar c, const char* end) {
        return g == "userWords" ? user
                                : Lines(g + speller::LetterGroup(c.unicode()) + end);
      };
      // Each group is scanned twice: the start list of the first letter against the first k
      // letters, and the end list of the last letter against the last k.
      PlainScan(word, list(key.front(), "_start"), word.left(k).toLower(), true, found);
      PlainScan(word, list(key.back(), "_end"), word.right(k).toLower(), false, found);
    }
    QList<int> scores;
    for (const auto& f : found) scores << f.first;
    std::sort(scores.begin(), scores.end());
    // Keeps the ten lowest scores; with fewer candidates the list is padded with zeros.
    scores.resize(10, 0);
    QStringList out;
    // Each score takes and removes the earliest remaining candidate with that score, so ties keep
    // scan order.
    for (int s : scores) {
      for (qsizetype i = 0; i < found.size(); ++i) {
        if (found[i].first != s) continue;
        if (!out.contains(found[i].second)) out << found[i].second;
        else out << QString();  // a duplicate uses up its place
        found.removeAt(i);
        break;
      }
    }
    out.removeAll(QString());
    return out.mid(0, 5);
  }

  // Single-character edits of a word, fixed seed: drop, insert, substitute, swap.
  static QString Misspell(const QString& w, std::mt19937& rng) {
    QString m = w;
    const int n = int(w.size());
    const QChar letter = QChar('a' + int(rng() % 26));
    switch (rng() % 4) {
      case 0: m.remove(int(rng() % n), 1); break;
      case 1: m.insert(int(rng() % (n + 1)), letter); break;
      case 2: m[int(rng() % n)] = letter; break;
      default:
        // A one-letter word comes back unchanged from a swap.
        if (n > 1) {
          const int i = int(rng() % (n - 1));
          std::swap(m[i], m[i + 1]);
        }
    }
    return m;
  }
};

TEST_F(PlainScanTest, VerdictsAndSuggestionsEqualAPlainScanOfTheRealVolume) {
  StartOnReal();
  ASSERT_TRUE(RedozUvudoriDB);
  {
    QFile f(UserDict().Path());
    ASSERT_TRUE(f.open(QIODevice::Append));
    // The middle entry ends in CRLF, so both line endings are read.
    f.write("Hosewise\nkt9d\r\nRedozUvudori\n");
  }
  std::mt19937 rng(20261213);
  QStringList words;
  for (const QString& name : RedozUvudoriDB->RootNames()) {
    if (!name.endsWith("_start")) continue;
    const QStringList lines = RedozUvudoriDB->EntryLines(name, DictEncoding());
    // Every 97th entry of each start list, both as stored and in uppercase.
    for (qsizetype i = 0; i < lines.size(); i += 97) words << lines[i] << lines[i].toUpper();
  }
  words << "Hosewise" << "HOSEWISE" << "kt9d" << "redozuvudori";
  QStringList misspellings;
  for (const QString& w : words) misspellings << Misspell(w, rng);
  int misspelt = 0;
  for (const QStringList* list : {&words, &misspellings}) {
    for (const QString& w : *list) {
      const bool fast = wordSpelledWrong(w, false);
      // Stops at the first word the fast lookup and the scan disagree on, and prints it.
      ASSERT_EQ(fast, PlainMisspelt(w)) << w.toStdString();
      misspelt += fast;
    }
  }
  EXPECT_GT(words.size(), 2400);
  // Ensures most misspellings are really flagged, so the search comparison below has words to use.
  EXPECT_GT(misspelt, misspellings.size() / 2);

  int compared = 0;
  // Every 23rd misspelling, skipping those the speller accepts, until 60 have been compared.
  for (qsizetype i = 0; i < misspellings.size() && compared < 60; i += 23) {
    const QString& w = misspellings[i];
    if (!wordSpelledWrong(w, false)) continue;
    getSuggestions(w);
    ASSERT_EQ(RedozUvudori_wordSuggestions, PlainSuggestions(w)) << w.toStdString();
    ++compared;
  }
  EXPECT_EQ(compared, 60);
}

}  // namespace
