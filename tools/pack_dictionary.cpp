// Packs the spell checker's base dictionary: one ustar volume holding the entry
// "encoding=macintosh" (empty) and the 84 word lists
// letters_{2..14,15plus}_{a_e,f_o,p_z}_{start,end}, a word per line (LF), in Mac OS Roman.
//
//   pack_dictionary <scowl folder> <largest size> <output file>
//   pack_dictionary --list <word list> <output file>
//
// The first form reads Debian's scowl lists: english- and american- words, upper,
// proper-names, contractions and abbreviations up to the largest size, and the special
// roman-numerals and hacker lists. The second packs a word list of our own (one word per
// line, UTF-8), used by the tests.
//
// A word is left out when it is not in Mac OS Roman, has one character, holds a character
// that separates words, begins with a number other than zero, holds "0" or "--", or was
// taken already, also in other capitals (a capitalised twin of a lower-case word goes).
// Each word stands in the _start list of its length and first character and the _end list
// of its last character (lower-cased code 101 or less, 102 to 111, 112 or more), ordered
// by scowl size, then bytes. The archive's times and owners are fixed: the same lists give
// the same bytes.

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "framework/MacRoman.h"
#include "framework/UstarFormat.h"
#include "framework/Val.h"
#include "speller/WordRules.h"

namespace fs = std::filesystem;

namespace {

struct Word {
  int size = 0;
  std::string bytes;  // Mac OS Roman
  QString text;
};

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << "pack_dictionary: " << what << "\n";
  std::exit(1);
}

// The scowl lists taken and their sizes; empty when the name is not one of them.
int WantedSize(const std::string& name, int maxSize) {
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return -1;
  const std::string stem = name.substr(0, dot);
  const std::string size = name.substr(dot + 1);
  if (size.empty() || size.find_first_not_of("0123456789") != std::string::npos) return -1;
  const int n = std::atoi(size.c_str());
  if (stem == "special-roman-numerals" || stem == "special-hacker") return n;
  if (n > maxSize) return -1;
  for (const char* spelling : {"english", "american"})
    for (const char* kind : {"words", "upper", "proper-names", "contractions", "abbreviations"})
      if (stem == std::string(spelling) + "-" + kind) return n;
  return -1;
}

QStringList ReadUtf8Lines(const fs::path& path) {
  QFile f(QString::fromStdString(path.string()));
  if (!f.open(QIODevice::ReadOnly)) Fail("cannot read " + path.string());
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decode(f.readAll());
  if (decode.hasError()) Fail(path.string() + " is not UTF-8");
  QStringList lines = text.split('\n');
  for (QString& l : lines)
    if (l.endsWith('\r')) l.chop(1);
  return lines;
}

bool Separates(char16_t c) {
  if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') return true;
  for (char16_t s : speller::kAsciiSeparators)
    if (c == s) return true;
  for (int code : speller::kEncodingSeparatorCodes)
    if (c == fw::MacRomanToUnicode(uint8_t(code))) return true;
  for (char16_t s : speller::kCurlyDoubleQuotes)
    if (c == s) return true;
  return false;
}

// The word's Mac OS Roman bytes; empty when it cannot be looked up whole.
std::string Acceptable(const QString& w) {
  if (w.size() < 2 || w.contains('0') || w.contains("--")) return {};
  const std::u16string_view view(reinterpret_cast<const char16_t*>(w.utf16()), size_t(w.size()));
  if (fw::ValOf(view) != 0) return {};
  std::string bytes;
  for (QChar c : w) {
    const int code = fw::UnicodeToMacRoman(c.unicode());
    if (code < 0 || Separates(c.unicode())) return {};
    bytes += char(code);
  }
  return bytes;
}

const char* Group(char16_t lowered) {
  if (lowered <= 101) return "a_e";
  if (lowered <= 111) return "f_o";
  return "p_z";
}

std::string Volume(std::vector<Word> words) {
  std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
    return a.size != b.size ? a.size < b.size : a.bytes < b.bytes;
  });
  // One spelling per lower-cased word: the lower-case one when it exists, else the first.
  std::map<QString, size_t> chosen;
  for (size_t i = 0; i < words.size(); ++i) {
    const QString key = words[i].text.toLower();
    auto it = chosen.find(key);
    if (it == chosen.end()) chosen.emplace(key, i);
    else if (words[i].text == key && words[it->second].text != key) it->second = i;
  }
  std::vector<bool> keep(words.size(), false);
  for (const auto& [key, i] : chosen) keep[i] = true;

  std::map<std::string, std::string> lists;
  std::vector<std::string> order;
  for (int len = 2; len <= 15; ++len)
    for (const char* g : {"a_e", "f_o", "p_z"})
      for (const char* end : {"start", "end"}) {
        const std::string name = "letters_" + (len == 15 ? std::string("15plus") : std::to_string(len)) +
                                 "_" + g + "_" + end;
        order.push_back(name);
        lists[name];
      }
  for (size_t i = 0; i < words.size(); ++i) {
    if (!keep[i]) continue;
    const Word& w = words[i];
    const QString lowered = w.text.toLower();
    const int len = int(w.text.size());
    const std::string stem = "letters_" + (len >= 15 ? std::string("15plus") : std::to_string(len)) + "_";
    lists[stem + Group(lowered.front().unicode()) + "_start"] += w.bytes + "\n";
    lists[stem + Group(lowered.back().unicode()) + "_end"] += w.bytes + "\n";
  }
  std::vector<fw::ustar::Entry> entries = {{"encoding=macintosh", ""}};
  for (const std::string& name : order) entries.push_back({name, lists[name]});
  return fw::ustar::Write(entries);
}

void Add(std::vector<Word>& words, const QStringList& lines, int size) {
  for (const QString& line : lines) {
    const std::string bytes = Acceptable(line);
    if (!bytes.empty()) words.push_back({size, bytes, line});
  }
}

void WriteFile(const fs::path& output, const std::string& bytes) {
  std::error_code ec;
  if (output.has_parent_path()) fs::create_directories(output.parent_path(), ec);
  const fs::path partial = output.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) Fail("cannot write " + partial.string());
  }
  fs::rename(partial, output, ec);
  if (ec) Fail("cannot write " + output.string() + ": " + ec.message());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Word> words;
  fs::path output;
  if (argc == 4 && std::string(argv[1]) == "--list") {
    Add(words, ReadUtf8Lines(argv[2]), 0);
    output = argv[3];
  } else if (argc == 4) {
    const fs::path folder = argv[1];
    const int maxSize = std::atoi(argv[2]);
    output = argv[3];
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) Fail("no word lists at " + folder.string());
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file() && WantedSize(entry.path().filename().string(), maxSize) >= 0)
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    bool words10 = false, roman = false, hacker = false;
    for (const fs::path& f : files) {
      const std::string name = f.filename().string();
      words10 |= name == "english-words.10";
      roman |= name.rfind("special-roman-numerals.", 0) == 0;
      hacker |= name.rfind("special-hacker.", 0) == 0;
      Add(words, ReadUtf8Lines(f), WantedSize(name, maxSize));
    }
    if (!words10 || !roman || !hacker)
      Fail("the scowl lists are incomplete in " + folder.string() + " (english-words.10, special-roman-numerals, special-hacker)");
  } else {
    std::cerr << "usage: pack_dictionary <scowl folder> <largest size> <output file>\n"
                 "       pack_dictionary --list <word list> <output file>\n";
    return 2;
  }
  WriteFile(output, Volume(words));
  std::cout << "pack_dictionary: " << words.size() << " words read\n";
  return 0;
}
