// Packs Debian's scowl word lists into the spell checker's base dictionary: a first
// line naming the format, then every word once, sorted by its UTF-8 bytes.
//
//   pack_dictionary <scowl folder> <largest size> <output file>
//
// Takes the English lists common to every spelling (english-*) and the American,
// British, Canadian and Australian lists (words, upper-case words, contractions,
// abbreviations, proper names) up to the given size.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kHeader = "RedozUvudori word list 1";

bool Wanted(const std::string& name, int maxSize) {
  static const std::vector<std::string> spellings = {"english", "american", "british",
                                                     "canadian", "australian"};
  static const std::vector<std::string> kinds = {"words", "upper", "contractions",
                                                 "abbreviations", "proper-names"};
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string stem = name.substr(0, dot);
  const std::string size = name.substr(dot + 1);
  if (size.empty() || size.find_first_not_of("0123456789") != std::string::npos) return false;
  if (std::atoi(size.c_str()) > maxSize) return false;
  for (const auto& s : spellings)
    for (const auto& k : kinds)
      if (stem == s + "-" + k) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: pack_dictionary <scowl folder> <largest size> <output file>\n";
    return 2;
  }
  const fs::path folder = argv[1];
  const int maxSize = std::atoi(argv[2]);
  const fs::path output = argv[3];

  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    std::cerr << "pack_dictionary: no word lists at " << folder << "\n";
    return 1;
  }
  std::set<std::string> words;
  int lists = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file() || !Wanted(entry.path().filename().string(), maxSize))
      continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) words.insert(line);
    }
    ++lists;
  }
  if (lists == 0) {
    std::cerr << "pack_dictionary: no word lists of size " << maxSize << " or less in "
              << folder << "\n";
    return 1;
  }
  fs::create_directories(output.parent_path(), ec);
  const fs::path partial = output.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << kHeader << '\n';
    for (const auto& w : words) out << w << '\n';
    if (!out) {
      std::cerr << "pack_dictionary: cannot write " << partial << "\n";
      return 1;
    }
  }
  fs::rename(partial, output, ec);
  if (ec) {
    std::cerr << "pack_dictionary: cannot write " << output << ": " << ec.message() << "\n";
    return 1;
  }
  std::cout << "pack_dictionary: " << words.size() << " words from " << lists << " lists\n";
  return 0;
}
