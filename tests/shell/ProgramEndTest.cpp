// How the program ends, run as itself on a home of its own holding a copy of the supplied
// database, with the start-up window open on it. A signal (a desktop logout's SIGTERM,
// Ctrl+C's SIGINT in the terminal that started it, SIGHUP when that terminal goes) ends
// it as its event loop's end does: the windows are taken down, every connection is
// closed, and no side file stays beside the study database. Nor does an audio back end
// that never answers hold the end.

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstring>
#include <functional>

#include "TestBase.h"

namespace {

class ProgramEndTest : public HwTest {
 protected:
  void SetUp() override {
    HwTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Db()).absolutePath()));
  }
  QString Db() const { return Home() + "/Documents/Larkspoint Data/KT9D.rsd"; }

  static bool Await(const std::function<bool()>& done, int ms) {
    for (int waited = 0; waited < ms && !done(); waited += 20) Pump(20);
    return done();
  }

  // Starts the program on a fresh copy of the supplied database and waits until the
  // start-up window's connection is open (its side files lie beside the file) and the
  // event loop runs.
  void Start(QProcess& program, const QProcessEnvironment& extra = {}) {
    QFile::remove(Db());
    ASSERT_TRUE(QFile::copy(QString(HW_APP_DIR) + "/KT9D.rsd", Db()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", Home());
    env.insert("XDG_DATA_HOME", Home() + "/.local/share");
    env.insert("XDG_CONFIG_HOME", Home() + "/.config");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The program's own end is checked for leaks as the tests' is.
    env.insert("LSAN_OPTIONS", "suppressions=" HW_LEAK_SUPPRESSIONS ":print_suppressions=0:use_tls=0");
    env.insert(extra);
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Started as from a desktop or a terminal: none of the signals ignored (a test run in
    // the background of a script would pass its ignored SIGINT on).
    program.setChildProcessModifier([] {
      for (int sig : {SIGTERM, SIGINT, SIGHUP}) signal(sig, SIG_DFL);
    });
    program.start(QString(HW_APP_DIR) + "/hosewise");
    ASSERT_TRUE(program.waitForStarted());
    const QString db = Db();
    const bool open = Await([&] { return QFileInfo::exists(db + "-wal") && QFileInfo::exists(db + "-shm"); }, 60000);
    if (!open) program.kill();
    ASSERT_TRUE(open) << "the program never opened the database";
    Pump(500);
    ASSERT_EQ(program.state(), QProcess::Running);
  }

  // Sends the signal; whether the program ended within the time given.
  static bool SignalAndAwaitEnd(QProcess& program, int sig, int ms) {
    ::kill(pid_t(program.processId()), sig);
    const bool ended = program.waitForFinished(ms);
    if (!ended) {
      program.kill();
      program.waitForFinished();
    }
    return ended;
  }

  void ExpectEndedCleanly(QProcess& program) {
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "killed by the signal";
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(Db() + "-wal"));
    EXPECT_FALSE(QFileInfo::exists(Db() + "-shm"));
  }
};

TEST_F(ProgramEndTest, EachTerminationSignalEndsTheProgramWithNoSideFileLeft) {
  const struct {
    const char* name;
    int sig;
  } cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QProcess program;
    Start(program);
    ASSERT_TRUE(SignalAndAwaitEnd(program, c.sig, 20000)) << "the program did not end";
    ExpectEndedCleanly(program);
  }
}

// An audio server that takes the connection and never answers (its socket listens and
// never accepts) holds the chime's set-up inside the audio back end for half a minute.
// The program still ends at once, as cleanly.
TEST_F(ProgramEndTest, AnAudioServerThatNeverAnswersDoesNotHoldTheEnd) {
  const QByteArray path = QFile::encodeName(Home() + "/silent-audio");
  const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(server, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(server, 64), 0);
  QProcessEnvironment env;
  env.insert("PULSE_SERVER", "unix:" + QString::fromUtf8(path));
  QProcess program;
  Start(program, env);
  // The chime's set-up connects to the audio server: the connection waits in the
  // socket's queue, never accepted, and the set-up waits with it.
  bool connected = false;
  QElapsedTimer waited;
  waited.start();
  while (!connected && waited.elapsed() < 10000) {
    Pump(20);
    pollfd pending = {server, POLLIN, 0};
    connected = poll(&pending, 1, 0) == 1;
  }
  if (!connected) close(server);
  ASSERT_TRUE(connected) << "the program never connected to the audio server";
  QElapsedTimer ending;
  ending.start();
  const bool ended = SignalAndAwaitEnd(program, SIGTERM, 10000);
  close(server);
  ASSERT_TRUE(ended) << "the program was still running 10 s later";
  EXPECT_LT(ending.elapsed(), 5000);
  ExpectEndedCleanly(program);
}

}  // namespace
