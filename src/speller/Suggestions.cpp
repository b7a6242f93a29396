// The suggestion search: candidates that share the misspelt word's first or last few
// characters, from the user dictionary and the lists of the word's own, the shorter and
// the longer length, ranked by their distance from the word.

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

#include "framework/Val.h"
#include "speller/RedozUvudori.h"
#include "speller/WordStore.h"

namespace {

// The scores of initialSuggestions' entries, kept beside them in the same order.
std::vector<double> gScores;
// Counts every candidate appended across one search's scans, duplicates included; only the debug
// report shows it.
qint64 gFound = 0;

std::u16string_view View(const QString& s) {
  // Points at the QString's own UTF-16 buffer without copying, so the view is good only while s
  // lives unchanged.
  return std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size()));
}

// Whether the piece, lower-cased, equals the lower-cased affix.
bool SameLowered(std::u16string_view piece, const QString& affix) {
  if (piece.size() != size_t(affix.size())) return false;
  bool plain = true;
  // Pieces that are all ASCII compare by folding A-Z in place, with no QString made per line; any
  // other piece is lower-cased through Qt.
  for (char16_t c : piece) plain &= c < 128;
  if (!plain) return QStringView(piece.data(), qsizetype(piece.size())).toString().toLower() == affix;
  for (size_t i = 0; i < piece.size(); ++i) {
    char16_t c = piece[i];
    if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
    if (c != affix[qsizetype(i)].unicode()) return false;
  }
  return true;
}

// Appends the candidates of one list: lines whose first (or last) k characters match.
void ScanList(const QString& word, const speller::WordList* list, const QString& affix, bool start) {
  if (!list) return;
  const size_t k = size_t(affix.size());
  const bool capital = RedozUvudori_isUppercase(word);
  for (size_t i = 0; i < list->Count(); ++i) {
    const std::u16string_view line = list->Line(i);
    // substr clips short lines, so a line shorter than k yields a shorter piece, which SameLowered
    // rejects on size; a line matches only if it has at least k characters.
    const std::u16string_view piece = start ? line.substr(0, k) : line.substr(line.size() > k ? line.size() - k : 0);
    if (!SameLowered(piece, affix)) continue;
    QString candidate = QStringView(line.data(), qsizetype(line.size())).toString();
    // When RedozUvudori_isUppercase holds for the word, the candidate's first letter is
    // upper-cased too.
    if (capital && !candidate.isEmpty()) candidate[0] = candidate[0].toUpper();
    // Lower means nearer in both modes: the edit distance, or compareWords' score.
    const QString score = RedozUvudori_faster ? compareWords(word, candidate)
                                              : QString::number(EditDistance(word, candidate));
    initialSuggestions << score + '\t' + candidate;
    // gScores stays index-aligned with initialSuggestions; getSuggestions relies on this when it
    // removes entries from both.
    gScores.push_back(fw::ValOf(View(score)));
    ++gFound;
  }
}

}  // namespace

void getSuggestionsSearchCriteria(const QString& word, const QString& lengthGroup) {
  const int n = int(word.size());
  // k is a third of the length, rounded, and at least 1: "recieve" (7 letters) gives k = 2, prefix
  // "re", suffix "ve".
  const int k = std::max(1, int(std::lround(n / 3.0)));
  const QString prefix = word.left(k).toLower();
  const QString suffix = word.right(k).toLower();
  // key.front() and key.back() need a non-empty key; getSuggestions returns early on an empty
  // word.
  const QString key = DictEncoding().Convert(word).toLower();
  speller::WordStore& store = speller::Store();
  const bool user = lengthGroup == "userWords";
  // The user dictionary is scanned whole, once for the prefix and once for the suffix; the other
  // groups use the _start list chosen by the first character and the _end list chosen by the last.
  ScanList(word, user ? &store.UserWords() : store.List(lengthGroup + speller::LetterGroup(key.front().unicode()) + "_start"),
           prefix, true);
  ScanList(word, user ? &store.UserWords() : store.List(lengthGroup + speller::LetterGroup(key.back().unicode()) + "_end"),
           suffix, false);
}

void getSuggestions(const QString& word) {
  if (word.isEmpty() || !RedozUvudoriDB) return;
  RedozUvudori_wordSuggestions.clear();
  initialSuggestions.clear();
  gScores.clear();
  gFound = 0;
  // A limit below 1 is replaced by 5 and stays replaced.
  if (RedozUvudori_maxSuggestions < 1) RedozUvudori_maxSuggestions = 5;
  QElapsedTimer clock;
  clock.start();

  const int n = int(word.size());
  getSuggestionsSearchCriteria(word, "userWords");
  getSuggestionsSearchCriteria(word, speller::LengthGroup(n));
  // Words of 15 or more letters take their one-shorter candidates from letters_14.
  if (n > 2) getSuggestionsSearchCriteria(word, n <= 14 ? speller::LengthGroup(n - 1) : QStringLiteral("letters_14"));
  // Words of 15 or more letters skip this scan, since their own group letters_15plus already holds
  // the longer words; a 14-letter word reaches letters_15plus here.
  if (n < 15) getSuggestionsSearchCriteria(word, speller::LengthGroup(n + 1));
  const double gettingWords = double(clock.nsecsElapsed()) / 1000.0;

  double gettingValues = 0, comparing = 0;
  if (!initialSuggestions.isEmpty()) {
    clock.restart();
    std::vector<double> sorted = gScores;
    std::sort(sorted.begin(), sorted.end());
    // Keeps the best 2 × max scores. With fewer candidates the vector is padded with 0.0, and a
    // padding zero picks a candidate only if one scored 0.
    sorted.resize(size_t(2) * size_t(RedozUvudori_maxSuggestions), 0.0);
    gettingValues = double(clock.nsecsElapsed()) / 1000.0;
    clock.restart();
    for (double score : sorted) {
      // Each score takes the earliest remaining candidate with that score and removes it. Equal
      // scores therefore come out in scan order: user words, then the word's own length, the
      // shorter, the longer.
      const auto it = std::find(gScores.begin(), gScores.end(), score);
      if (it == gScores.end()) continue;
      const qsizetype i = qsizetype(it - gScores.begin());
      const QString& entry = initialSuggestions[i];
      RedozUvudori_wordSuggestions << entry.mid(entry.indexOf('\t') + 1);
      initialSuggestions.removeAt(i);
      gScores.erase(it);
    }
  } else {
    clock.restart();
  }
  // Duplicates go; the earliest finding of a word keeps its place.
  for (qsizetype i = RedozUvudori_wordSuggestions.size() - 1; i >= 1; --i) {
    for (qsizetype j = i - 1; j >= 0; --j) {
      if (RedozUvudori_wordSuggestions[i] == RedozUvudori_wordSuggestions[j]) {
        RedozUvudori_wordSuggestions.removeAt(i);
        break;
      }
    }
  }
  while (RedozUvudori_wordSuggestions.size() > RedozUvudori_maxSuggestions) RedozUvudori_wordSuggestions.removeLast();
  comparing = double(clock.nsecsElapsed()) / 1000.0;
  // Timings are in microseconds and are appended as extra entries after the suggestions.
  if (RedozUvudoriDebug) {
    RedozUvudori_wordSuggestions << "words found: " + QString::number(double(gFound))
                                 << "getting words: " + QString::number(gettingWords)
                                 << "getting values: " + QString::number(gettingValues)
                                 << "comparing words: " + QString::number(comparing);
  }
}

// Levenshtein distance kept in one row of the table: "teh" to "the" is 2, since a swap of two
// letters costs two substitutions.
int32_t EditDistance(const QString& a, const QString& b) {
  const int n = int(a.size()), m = int(b.size());
  if (n == 0) return m;
  if (m == 0) return n;
  std::vector<int32_t> row(size_t(m) + 1);
  for (int j = 0; j <= m; ++j) row[size_t(j)] = j;
  int32_t value = 0;
  for (int i = 1; i <= n; ++i) {
    int32_t left = i;
    for (int j = 1; j <= m; ++j) {
      // row[j] and row[j-1] still hold the previous row here; row[j-1] is overwritten only after
      // this use.
      const int32_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      value = std::min({row[size_t(j)] + 1, left + 1, row[size_t(j) - 1] + cost});
      row[size_t(j) - 1] = left;
      left = value;
    }
    row[size_t(m)] = left;
  }
  return value;
}

QString compareWords(const QString& a, const QString& b) {
  // Returns an empty score when either word is empty.
  if (a.isEmpty() || b.isEmpty()) return {};
  auto same = [](QChar x, QChar y) { return QString(x).compare(QString(y), Qt::CaseInsensitive) == 0; };
  // Starts at 60 and loses one point for each shared leading character and each shared trailing
  // character, ignoring case: "recieve" against "receive" shares "rec" and "ve", so the score is
  // 55. An identical "cat" scores 54, because its characters count at both ends.
  int score = 60;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (i >= b.size() || !same(a[i], b[i])) break;
    --score;
  }
  const qsizetype shorter = std::min(a.size(), b.size());
  for (qsizetype j = 1; j <= shorter; ++j) {
    if (!same(a[a.size() - j], b[b.size() - j])) break;
    --score;
  }
  return QString::number(score);
}
