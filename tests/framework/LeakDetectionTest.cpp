// Leak detection sees the program's own leaks. The suppressions file names only what the
// system's libraries keep on purpose; a block lost in a handler the event loop runs (with
// the event loop's libraries in every frame below it) is still reported when allocation
// stacks are unwound in full.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kChildVar = "HW_LEAK_CHILD";  // "leak" or "none"

// Where the lost block's address was last held; cleared before the process ends.
void* volatile gLastHeld = nullptr;

__attribute__((noinline)) void LoseABlock() {
  void* block = std::malloc(4000);
  std::memset(block, 1, 4000);
  gLastHeld = block;
  gLastHeld = nullptr;
}

// The child: a window with a button whose click handler runs from the event loop, clicked
// once; with "leak" the handler loses a block of 4,000 bytes.
TEST(LeakChild, ClicksAButtonFromTheEventLoop) {
  const QByteArray mode = qgetenv(kChildVar);
  if (mode.isEmpty()) GTEST_SKIP() << "runs only as the leak test's child";
  QPushButton button("Lose");
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] {
    ++clicks;
    if (mode == "leak") LoseABlock();
  });
  button.show();
  QEventLoop loop;
  QTimer::singleShot(0, &button, [&] { button.click(); });
  QTimer::singleShot(50, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(clicks, 1);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakCheck = true;
#else
constexpr bool kLeakCheck = false;
#endif

TEST(LeakDetectionTest, ABlockLostInAHandlerIsReportedUnderFullUnwinding) {
  if (!kLeakCheck) GTEST_SKIP() << "built without LeakSanitizer";
  const struct {
    const char* mode;
    bool reported;
  } cases[] = {{"leak", true}, {"none", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildVar, c.mode);
    // Every frame of each allocation's stack, the toolkit's and the C libraries' too.
    env.insert("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=0");
    env.insert("LSAN_OPTIONS", "fast_unwind_on_malloc=0");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LeakChild.ClicksAButtonFromTheEventLoop"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    ASSERT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString() << err.toStdString();
    if (c.reported) {
      EXPECT_NE(child.exitCode(), 0);
      EXPECT_TRUE(err.contains("Direct leak of 4000 byte(s) in 1 object(s)")) << err.toStdString();
      // Nothing else: the libraries' own blocks are still suppressed under full unwinding.
      EXPECT_TRUE(err.contains("SUMMARY: AddressSanitizer: 4000 byte(s) leaked in 1 allocation(s).")) << err.toStdString();
    } else {
      EXPECT_EQ(child.exitCode(), 0) << err.toStdString();
      EXPECT_FALSE(err.contains("LeakSanitizer")) << err.toStdString();
    }
  }
}

}  // namespace
