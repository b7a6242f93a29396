// The spell checker against hunspell (Debian's hunspell with hunspell-en-us), in the
// same run: lookups over a fixed-seed corpus of about 280,000 tokens (the supplied bank's
// texts and words of the lists), with a user dictionary of 0 and 1,000 lines, against
// `hunspell -d en_US -l` less its load on empty input; suggestions for 1,000 fixed-seed
// single-edit misspellings of common words against `hunspell -a`; start-up time and
// memory against hunspell's load. Ratios above 1 favour our checker.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <chrono>
#include <random>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include "BenchBank.h"
#include "framework/FolderItem.h"
#include "speller/RedozUvudori.h"

// The environment handed to every spawned child, so each child runs with this process's variables.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// seconds stays -1 when the spawn fails, which lets callers tell a failed start from a run. out
// and err hold the child's whole standard output and error, read back from files after it ends.
struct ChildRun {
  double seconds = -1;
  QByteArray out;
  QByteArray err;
};

// Runs a program with a file as its input; its time, peak memory and output.
ChildRun Run(const std::vector<std::string>& args, const QString& input) {
  // The child's standard streams go through spawn file actions: input from the given file, output
  // and error to two files in a temporary directory. The timer spans the spawn to waitpid, so it
  // includes the child's start-up and dictionary load.
  ChildRun r;
  QTemporaryDir dir;
  const std::string outPath = (dir.path() + "/out").toStdString();
  const std::string errPath = (dir.path() + "/err").toStdString();
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, input.toStdString().c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  // argv holds pointers into args, which outlive the spawn; exec needs the terminating null.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const auto start = Clock::now();
  // posix_spawnp searches PATH for argv[0]. On failure the empty result comes back with seconds at
  // -1.
  if (posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) return r;
  int status = 0;
  waitpid(pid, &status, 0);
  r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  posix_spawn_file_actions_destroy(&fa);
  QFile f(QString::fromStdString(outPath));
  if (f.open(QIODevice::ReadOnly)) r.out = f.readAll();
  QFile e(QString::fromStdString(errPath));
  if (e.open(QIODevice::ReadOnly)) r.err = e.readAll();
  return r;
}

// A program's own peak resident memory, through the small launcher: a child spawned from
// this process would report this process's peak (see peak_rss.c). 0 when unknown.
long PeakRssKb(std::vector<std::string> args, const QString& input) {
  // The launcher becomes argv[0] and runs the rest as its own child.
  args.insert(args.begin(), HW_PEAK_RSS);
  const QByteArray err = Run(args, input).err;
  const qsizetype at = err.lastIndexOf("peak_rss_kb ");
  // 12 is the length of "peak_rss_kb ", so mid starts at the number. lastIndexOf takes the
  // launcher's line even if the program also wrote to standard error.
  return at < 0 ? 0 : err.mid(at + 12).trimmed().toLong();
}

long RssKb() {
  QFile f("/proc/self/statm");
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> parts = f.readAll().split(' ');
  // The second field of statm is resident pages, turned into kilobytes; for example 3,000 pages of
  // 4 kB give 12,000. It gives 0 when the file can't be read or has fewer than two fields.
  return parts.size() > 1 ? parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

QString Volume() { return QString(HW_APP_DIR) + "/" + kBaseDictionaryFolder + "/" + kBaseDictionaryName; }

// Filled once by Prepare before any benchmark runs; dir keeps the copied dictionary and the input
// files for the whole run. misspellings and intended run in parallel: intended[i] is the word
// misspellings[i] was made from.
struct Setup {
  QTemporaryDir dir;
  QStringList corpus;       // tokens
  QString corpusFile;       // one token per line
  QString emptyFile;
  QStringList misspellings;
  QStringList intended;
  double initSeconds = 0;
  long initRssKb = 0;
};

Setup& S() {
  static Setup s;
  return s;
}

// Collects the lines of every root entry whose name ends in "_start", or in "_end" when startLists
// is false.
QStringList ListWords(const fw::VirtualVolume& v, bool startLists) {
  QStringList words;
  for (const QString& name : v.RootNames())
    if (name.endsWith(startLists ? "_start" : "_end")) words << v.EntryLines(name, DictEncoding());
  return words;
}

void Prepare() {
  Setup& s = S();
  const QString dict = s.dir.path() + "/" + kBaseDictionaryName;
  // Initialization works on a copy in the temporary directory, not on the file beside the program.
  QFile::copy(Volume(), dict);
  // Memory is the change in this process's resident size across initialization, and time is the
  // wall clock around the same call.
  const long before = RssKb();
  const auto start = Clock::now();
  RedozUvudori_initialize(fw::FolderItem(dict));
  s.initSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  s.initRssKb = RssKb() - before;
  // Five matches the top-5 count taken in BM_Suggestions.
  RedozUvudori_maxSuggestions = 5;

  // The bank's texts, then list words, to about 280,000 tokens.
  std::mt19937 rng(7);
  QFile bank(QString(HW_SOURCE_DIR) + "/assets/bank.txt");
  bank.open(QIODevice::ReadOnly);
  QStringList bankTokens;
  // '|' becomes a space and newlines become '\r' before stripNonWordChars. The result is split on
  // spaces with empty pieces dropped.
  for (const QString& t : stripNonWordChars(QString::fromUtf8(bank.readAll()).replace('|', ' ').replace('\n', '\r'))
                              .split(' ', Qt::SkipEmptyParts))
    bankTokens << t;
  const QStringList words = ListWords(*RedozUvudoriDB, true);
  // The fixed seed gives the same corpus every run. Each token is a coin flip between a bank token
  // and a list word, so each source supplies about half.
  while (s.corpus.size() < 280000) {
    if (rng() % 2) s.corpus << bankTokens[qsizetype(rng() % bankTokens.size())];
    else s.corpus << words[qsizetype(rng() % words.size())];
  }
  s.corpusFile = s.dir.path() + "/corpus.txt";
  s.emptyFile = s.dir.path() + "/empty.txt";
  // Opening for writing creates the empty file that hunspell's load-only runs read.
  QFile(s.emptyFile).open(QIODevice::WriteOnly);
  QFile out(s.corpusFile);
  out.open(QIODevice::WriteOnly);
  out.write(s.corpus.join('\n').toUtf8() + "\n");

  // Common words: scowl sizes up to 35, letters only, 4 or more; single edits that are
  // no word.
  QStringList common;
  // Keeps words of at least 4 letters that are all lowercase a to z, so words with capitals or
  // apostrophes drop out. At least 4 letters also leaves n-1 of at least 3 for the swap's
  // position.
  for (const char* f : {"english-words.10", "english-words.20", "english-words.35"}) {
    QFile in(QString("/usr/share/dict/scowl/") + f);
    in.open(QIODevice::ReadOnly);
    for (const QString& w : QString::fromUtf8(in.readAll()).split('\n')) {
      bool letters = w.size() >= 4;
      for (QChar c : w) letters &= c >= 'a' && c <= 'z';
      if (letters) common << w;
    }
  }
  // A separate seed keeps the misspellings independent of the corpus draws.
  std::mt19937 edits(35);
  while (s.misspellings.size() < 1000) {
    const QString w = common[qsizetype(edits() % common.size())];
    QString m = w;
    const int n = int(w.size());
    const QChar letter = QChar('a' + int(edits() % 26));
    // The four edits are a deletion, an insertion at any of the n+1 gaps, a substitution, and a
    // swap of neighbours. For example, "house" with a swap at i=1 becomes "huose".
    switch (edits() % 4) {
      case 0: m.remove(int(edits() % n), 1); break;
      case 1: m.insert(int(edits() % (n + 1)), letter); break;
      case 2: m[int(edits() % n)] = letter; break;
      default: {
        const int i = int(edits() % (n - 1));
        std::swap(m[i], m[i + 1]);
      }
    }
    // Drops edits that change nothing, such as swapping equal letters, and edits our checker takes
    // as a word. Every kept misspelling is therefore one our checker flags.
    if (m == w || !wordSpelledWrong(m, false)) continue;
    s.misspellings << m;
    s.intended << w;
  }
}

// Rewrites the user dictionary with the given number of random 8-letter words. Seed 11 repeats the
// same words each time, and 0 lines leaves the file empty.
void SetUserLines(int lines) {
  QFile f(RedozUvudoriUserDictLoc.Path());
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  std::mt19937 rng(11);
  for (int i = 0; i < lines; ++i) {
    QString w;
    for (int k = 0; k < 8; ++k) w += QChar('a' + int(rng() % 26));
    f.write((w + "\n").toUtf8());
  }
}

double HunspellSeconds(const QString& input, const char* mode) {
  double best = 1e9;
  // The best of three runs, each including the child's start-up.
  for (int i = 0; i < 3; ++i) best = std::min(best, Run({"hunspell", "-d", "en_US", mode}, input).seconds);
  return best;
}

void BM_Lookup(benchmark::State& state) {
  Setup& s = S();
  SetUserLines(int(state.range(0)));
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    int wrong = 0;
    // The bool adds as 0 or 1. Only the last iteration's time survives in seconds.
    for (const QString& w : s.corpus) wrong += wordSpelledWrong(w, false);
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    benchmark::DoNotOptimize(wrong);
  }
  // The empty-input run measures start-up and load alone, so the difference is checking time; for
  // example 0.90 s minus 0.25 s gives 0.65 s.
  const double hunspell = HunspellSeconds(s.corpusFile, "-l") - HunspellSeconds(s.emptyFile, "-l");
  state.counters["words_per_s"] = double(s.corpus.size()) / seconds;
  state.counters["hunspell_words_per_s"] = double(s.corpus.size()) / hunspell;
  // hunspell's time over ours: 0.65 s against 0.13 s gives 5.
  state.counters["ratio_vs_hunspell"] = hunspell / seconds;
}
BENCHMARK(BM_Lookup)->Arg(0)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_Suggestions(benchmark::State& state) {
  Setup& s = S();
  SetUserLines(0);
  double seconds = 0;
  int top1 = 0, top5 = 0, none = 0;
  for (auto _ : state) {
    // Reset each iteration, so the counters report the last pass.
    top1 = top5 = none = 0;
    const auto start = Clock::now();
    for (qsizetype i = 0; i < s.misspellings.size(); ++i) {
      getSuggestions(s.misspellings[i]);
      const QStringList& got = RedozUvudori_wordSuggestions;
      none += got.isEmpty();
      top1 += !got.isEmpty() && got.first() == s.intended[i];
      top5 += got.contains(s.intended[i]);
    }
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
  }
  const QString input = S().dir.path() + "/misspellings.txt";
  {
    QFile f(input);
    f.open(QIODevice::WriteOnly);
    f.write(s.misspellings.join('\n').toUtf8() + "\n");
  }
  // hunspell -a writes a banner line starting with '@', then one result line per input word, with
  // empty lines between words.
  const ChildRun h = Run({"hunspell", "-d", "en_US", "-a"}, input);
  const double hLoad = HunspellSeconds(s.emptyFile, "-a");
  int hTop1 = 0, hTop5 = 0, hNone = 0, row = 0;
  for (const QByteArray& line : h.out.split('\n')) {
    if (line.startsWith('@') || line.isEmpty()) continue;
    if (row >= s.intended.size()) break;
    // Each input line holds one word, so the nth result line belongs to intended[n].
    const QString want = s.intended[row++];
    if (line.startsWith('&')) {
      // In a "&" line the suggestions start two characters after the colon and are separated by ",
      // ".
      const QStringList got = QString::fromUtf8(line.mid(line.indexOf(':') + 2)).split(", ");
      hTop1 += got.first() == want;
      hTop5 += got.mid(0, 5).contains(want);
    } else {
      hNone += 1;  // "#": nothing offered ("*", "+": taken as a word)
    }
  }
  const double n = double(s.misspellings.size());
  state.counters["seconds"] = seconds;
  state.counters["hunspell_seconds"] = h.seconds - hLoad;
  // Ours over hunspell's checking time, so values below 1 mean ours took less time.
  state.counters["time_ratio"] = seconds / (h.seconds - hLoad);
  state.counters["top1"] = top1 / n;
  state.counters["top5"] = top5 / n;
  state.counters["none"] = none / n;
  state.counters["hunspell_top1"] = hTop1 / n;
  state.counters["hunspell_top5"] = hTop5 / n;
  state.counters["hunspell_none"] = hNone / n;
}
BENCHMARK(BM_Suggestions)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Initialize(benchmark::State& state) {
  Setup& s = S();
  // The loop only satisfies the framework; the figures come from the one initialization Prepare
  // timed.
  for (auto _ : state) benchmark::DoNotOptimize(s.initSeconds);
  // Beyond what a program that does nothing holds (the C library and the loader).
  const long load = PeakRssKb({"hunspell", "-d", "en_US", "-l"}, s.emptyFile);
  // `true` does nothing, so its peak is the loader and C library's share, which is taken off
  // hunspell's.
  const long bare = PeakRssKb({"true"}, s.emptyFile);
  state.counters["init_ms"] = s.initSeconds * 1000;
  state.counters["hunspell_load_ms"] = HunspellSeconds(s.emptyFile, "-l") * 1000;
  state.counters["init_rss_kb"] = double(s.initRssKb);
  state.counters["hunspell_rss_kb"] = double(load - bare);
}
BENCHMARK(BM_Initialize)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  bench::BenchApp app(argc, argv);
  // Prepare runs once, after the application object and before every benchmark, so its cost stays
  // outside each timed loop.
  Prepare();
  return bench::RunBenchmarks(argc, argv);
}
