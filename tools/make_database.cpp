// Builds the study database supplied with the application from the sources in assets/:
// the schema, the default rows, the sample question bank and the terms.
//
// Usage: hw_make_database <schema.sql> <defaults.sql> <bank.txt> <terms.txt> <out.rsd>
//
// bank.txt: "= Chapter name" starts a chapter; every other line that is not blank or a
// "#" comment is one question:
//   FF | Answer | Question | A | B | C | D [| Memo [| Picture [| Teach]]]
// terms.txt: "term | definition" per line.

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::string::size_type start = 0, bar;
  while ((bar = line.find('|', start)) != std::string::npos) {
    out.push_back(Trim(line.substr(start, bar - start)));
    start = bar + 1;
  }
  out.push_back(Trim(line.substr(start)));
  return out;
}

bool Fail(const char* what, sqlite3* db, int line = 0) {
  std::fprintf(stderr, "hw_make_database: %s%s%s (line %d)\n", what, db ? ": " : "",
               db ? sqlite3_errmsg(db) : "", line);
  return false;
}

struct Insert {
  sqlite3_stmt* st = nullptr;
  Insert(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &st, nullptr); }
  ~Insert() { sqlite3_finalize(st); }
  bool Run(const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i)
      sqlite3_bind_text(st, static_cast<int>(i + 1), values[i].c_str(), static_cast<int>(values[i].size()),
                        SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
  }
};

bool LoadBank(sqlite3* db, const char* path) {
  Insert chapter(db, "INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES (?, 'E', '', '')");
  Insert question(db,
                  "INSERT INTO Questions (FF, Answer, Question, A, B, C, D, Memo, Picture, Teach, Chapter, "
                  "QNUM, Call, Video, X, Elephant, E, Snoop, Remember, XX) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', '', '', '', 'R', '')");
  if (!chapter.st || !question.st) return Fail("prepare", db);
  std::ifstream in(path);
  if (!in) return Fail("cannot read the bank", nullptr);
  std::string line, current;
  int lineNo = 0, qnum = 0, call = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    if (t[0] == '=') {
      current = Trim(t.substr(1));
      qnum = 0;
      if (current.empty() || !chapter.Run({current})) return Fail("chapter", db, lineNo);
      continue;
    }
    auto f = Split(t);
    if (current.empty() || f.size() < 7 || f.size() > 10) return Fail("malformed question", nullptr, lineNo);
    if (f[0] != "1" && f[0] != "2" && f[0] != "3") return Fail("level must be 1, 2 or 3", nullptr, lineNo);
    if (f[1].size() != 1 || f[1][0] < 'A' || f[1][0] > 'D') return Fail("answer must be A to D", nullptr, lineNo);
    f.resize(10);
    f.push_back(current);
    f.push_back(std::to_string(++qnum));
    f.push_back(std::to_string(++call));
    if (!question.Run(f)) return Fail("question", db, lineNo);
  }
  return true;
}

bool LoadTerms(sqlite3* db, const char* path) {
  Insert term(db, "INSERT INTO Terms (terms, def) VALUES (?, ?)");
  std::ifstream in(path);
  if (!in || !term.st) return Fail("cannot read the terms", db);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    const auto f = Split(t);
    if (f.size() != 2 || f[0].empty() || f[1].empty()) return Fail("malformed term", nullptr, lineNo);
    if (!term.Run(f)) return Fail("term", db, lineNo);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s schema.sql defaults.sql bank.txt terms.txt out.rsd\n", argv[0]);
    return 2;
  }
  // Build beside the target and move it into place, so a failed run leaves no half file.
  const std::filesystem::path out = argv[5];
  const std::filesystem::path temp = out.string() + ".tmp";
  std::error_code ec;
  std::filesystem::create_directories(out.parent_path(), ec);
  std::filesystem::remove(temp, ec);

  sqlite3* db = nullptr;
  if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return Fail("open", db), 1;
  const std::string script = ReadAll(argv[1]) + "\n" + ReadAll(argv[2]);
  bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
            (sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK || Fail("schema", db)) &&
            LoadBank(db, argv[3]) && LoadTerms(db, argv[4]) &&
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  // Made in WAL mode, the program's journal mode, so that opening the file changes
  // nothing in it. Closing the last connection folds the journal back into the file and
  // removes the side files: the result is one self-contained file.
  ok = ok && sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr) == SQLITE_OK;
  ok = ok && sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK;
  ok = sqlite3_close(db) == SQLITE_OK && ok;
  if (!ok) {
    std::filesystem::remove(temp, ec);
    return 1;
  }
  std::filesystem::rename(temp, out, ec);
  return ec ? 1 : 0;
}
