#pragma once
// Pairs of measurements: an operation of the program and its reference on a raw SQLite
// connection, timed alternately in one run; the medians and their ratio are printed and
// reported as the benchmark's counters.

#include <benchmark/benchmark.h>

#include <QString>
#include <chrono>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

// Processor time used so far, in milliseconds: the calling thread's or the process's.
inline double CpuMs(clockid_t clock) {
  timespec t;
  clock_gettime(clock, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
inline double ThreadCpuMs() { return CpuMs(CLOCK_THREAD_CPUTIME_ID); }
inline double ProcessCpuMs() { return CpuMs(CLOCK_PROCESS_CPUTIME_ID); }

class Pair {
 public:
  // Which processor time is read: the timing thread's, or the whole process's (for work
  // that runs on other threads too, such as painting spread over a pool).
  enum class Cpu { Thread, Process };
  explicit Pair(std::string name, Cpu cpu = Cpu::Thread) : mName(std::move(name)), mCpu(cpu) {}
  template <class F>
  void Ours(F&& f) {
    Time(f, mOurs, mOursCpu);
  }
  template <class F>
  void Reference(F&& f) {
    Time(f, mReference, mReferenceCpu);
  }
  // A measurement the caller took itself: a span that ends inside the operation (a modal
  // dialog shown and painted, before it is closed and taken down).
  void AddOurs(double wallMs, double cpuMs) {
    mOurs.push_back(wallMs);
    mOursCpu.push_back(cpuMs);
  }
  void AddReference(double wallMs, double cpuMs) {
    mReference.push_back(wallMs);
    mReferenceCpu.push_back(cpuMs);
  }
  // Sets the counters ours_ms, reference_ms and ratio (medians of the wall-clock times)
  // and the same of the thread's processor time (*_cpu_ms, cpu_ratio), and prints them.
  // On a busy machine the processor times are the steadier figures.
  void Report(benchmark::State& state, const std::string& note = {}) const;

 private:
  double CpuNow() const { return mCpu == Cpu::Process ? ProcessCpuMs() : ThreadCpuMs(); }
  template <class F>
  void Time(F& f, std::vector<double>& wall, std::vector<double>& cpu) {
    const double cpuStart = CpuNow();
    const auto start = std::chrono::steady_clock::now();
    f();
    wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    cpu.push_back(CpuNow() - cpuStart);
  }
  std::string mName;
  Cpu mCpu = Cpu::Thread;
  std::vector<double> mOurs, mReference, mOursCpu, mReferenceCpu;
};

double Median(std::vector<double> values);

// Records every statement that any connection opened after Install() runs while a
// recording is on, with its values written in (the engine's expanded text). With
// HW_BENCH_SQL set, the first recording is printed.
class SqlTrace {
 public:
  static void Install();
  // Also records the statements of a connection opened before Install().
  static void Attach(sqlite3* db);
  static void Start();
  static std::vector<std::string> Stop();

  // A statement as it ran: its connection, its text with the parameter marks, and the
  // values that were bound to them.
  struct Value {
    enum Kind { Null, Integer, Real, Text, Blob } kind = Null;
    long long integer = 0;
    double real = 0;
    std::string bytes;  // text or blob
  };
  struct Statement {
    sqlite3* db = nullptr;
    std::string sql;
    std::vector<Value> values;
  };
  // Stops the recording and gives the statements with their bound values read back out
  // of the expanded texts; false in ok when a text could not be read back.
  static std::vector<Statement> StopStatements(bool& ok);
  // The same for statements that must all have run on one connection: what went wrong,
  // or nullptr.
  static const char* StopStatementsOn(sqlite3* db, std::vector<Statement>& statements);
};

// Runs traced statements on the connections they ran on, as a plain program would: each
// text prepared once and kept, its values bound, stepped to the end, the text and length
// of every column of every row read and its bytes looked at.
class PreparedReplay {
 public:
  PreparedReplay() = default;
  ~PreparedReplay();
  PreparedReplay(const PreparedReplay&) = delete;
  PreparedReplay& operator=(const PreparedReplay&) = delete;
  // The number of values read, or -1 when a statement fails.
  long long Run(const std::vector<SqlTrace::Statement>& statements);

 private:
  std::map<std::pair<sqlite3*, std::string>, sqlite3_stmt*> mKept;
};

// A raw connection to a study database: busy timeout and the program's UPPER, and with
// pragmas the program's journal settings too.
class RawConnection {
 public:
  RawConnection(const QString& path, bool pragmas);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  bool ok() const { return mDb != nullptr; }
  sqlite3* db() const { return mDb; }
  // Prepares and steps each statement, reading the text and length of every column of
  // every row and looking at its bytes; the number of values read, or -1 when a
  // statement fails.
  long long Replay(const std::vector<std::string>& statements);

 private:
  sqlite3* mDb = nullptr;
};

}  // namespace bench
