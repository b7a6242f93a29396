// Long texts in the editing fields: one key typed into a field holding 100,000
// characters, and 100,000 characters pasted into an empty field, each up to the window
// painted again, in the program's own windows (the keys go through the layer, the
// spelling check and the window's handlers) against the honest floor: a bare Qt widget of
// the same kind, place, size, font, wrap mode and scroll bars in a bare shown window,
// holding the same text and given the same keys. The text is one paragraph of real words,
// and for every area that wraps its lines also one word of 100,000 letters: the toolkit's
// own text edit, wrapping at words where it can, measures the rest of such a word again
// for every line it fills (seconds for the paste, and for every key after it), so the floor
// of that case is the bare widget breaking its lines anywhere, which shows the same lines.
//
// The spelling marks of a study field that gets the focus, up to the field painted: a text
// of 10,000 characters in 2,000 words the dictionary lacks, and 100,000 characters of the
// supplied bank's questions and answers (a paragraph each), against a bare text edit of
// the same size and font given the same colours in one edit block. And one word coloured
// in that long many-line text, against the bare edit colouring the same word.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "BenchBank.h"
#include "BenchPairs.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Control.h"
#include "framework/FolderItem.h"
#include "framework/Label.h"
#include "framework/Window.h"
#include "practice/frmReview.h"
#include "printing/frmBuild.h"
#include "shell/MenuBars.h"
#include "speller/RedozUvudori.h"
#include "speller/RedozUvudoriTA.h"
#include "study/frmMain.h"
#include "study/frmTeach.h"
#include "terms/frmTerms.h"

namespace {

constexpr int kLength = 100000;

// The text pasted: a paragraph of real words, or one word.
enum class Kind { Words, OneWord };

QString LongText(Kind kind) {
  if (kind == Kind::OneWord) return QString(kLength, QLatin1Char('h'));
  QString text;
  while (text.size() < kLength) text += QStringLiteral("the hose reel holds water ");
  return text.left(kLength);
}

const char* KindName(Kind kind) { return kind == Kind::OneWord ? "one word" : "words"; }

void Key(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(target, &release);
}

// What follows a key until the window shows its effect: the posted work, the deferred
// actions and the paint of what the key changed (the toolkit posts its repaints).
void Painted(QWidget*) { QApplication::processEvents(); }

// The bare twin of a field: the toolkit's own widget of its kind, set up as the layer
// sets up the field, at the same place in a bare window of the same size.
struct Bare {
  std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
  QWidget* field = nullptr;
  Bare(fw::RectControl* like, Kind kind) {
    QWidget* source = like->Widget()->window();
    QWidget* w = like->Widget();
    top->resize(source->size());
    top->setFont(source->font());
    if (auto* area = qobject_cast<QTextEdit*>(w)) {
      auto* e = new QTextEdit(top.get());
      e->setAcceptRichText(false);
      e->setTabChangesFocus(true);
      e->setLineWrapMode(area->lineWrapMode());
      // One word wider than the line breaks where the line is full in either wrap mode;
      // breaking anywhere gives the same lines at the toolkit's least cost.
      if (kind == Kind::OneWord) e->setWordWrapMode(QTextOption::WrapAnywhere);
      e->setVerticalScrollBarPolicy(area->verticalScrollBarPolicy());
      e->setHorizontalScrollBarPolicy(area->horizontalScrollBarPolicy());
      e->setFrameShape(area->frameShape());
      field = e;
    } else {
      auto* e = new QLineEdit(top.get());
      e->setMaxLength(static_cast<QLineEdit*>(w)->maxLength());
      e->setFrame(static_cast<QLineEdit*>(w)->hasFrame());
      field = e;
    }
    field->setGeometry(QRect(w->mapTo(source, QPoint(0, 0)), w->size()));
    field->setFont(w->font());
    top->show();
    top->activateWindow();
    field->setFocus();
    Painted(top.get());
  }
  void Empty() {
    if (auto* e = qobject_cast<QTextEdit*>(field)) e->clear();
    else static_cast<QLineEdit*>(field)->clear();
  }
};

struct Field {
  const char* name;
  std::function<fw::RectControl*()> open;  // opens the window, gives the field
  bool wraps = false;                      // a multi-line area that wraps its lines
};

fw::RectControl* ShownField(fw::Window& w, fw::RectControl* c) {
  w.Show();
  w.TopWidget()->activateWindow();
  c->SetFocus();
  Painted(w.TopWidget());
  return c;
}

// The study window on a chapter, unlocked for editing as the Questions menu unlocks it.
// A study window that another window made without a session (the printing center reads
// its fields) is closed first.
frmMain& EditingStudyWindow() {
  const QString chapter = QStringLiteral("Chapter 7");
  frmMain* open = fw::Existing<frmMain>();
  if (open && !open->IsClosed() && open->txtK->Text() != chapter) open->Close();
  open = fw::Existing<frmMain>();
  if (!open || open->IsClosed()) bench::ChooseChapter(chapter).cmdL3->Push();
  frmMain& m = fw::Get<frmMain>();
  m.HandleMenu(MenuBar2()->Child("QuestionsLockQuestions"));
  m.HandleMenu(MenuBar2()->Child("QuestionsUnlockQuestions"));
  return m;
}

fw::RectControl* StudyField(RedozUvudoriTA* frmMain::*field) {
  frmMain& m = EditingStudyWindow();
  return ShownField(m, m.*field);
}

const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      {"review title (txtTerm)", [] { auto& w = fw::Get<frmReview>(); return ShownField(w, w.txtTerm); }},
      {"review text (txtDef)", [] { auto& w = fw::Get<frmReview>(); return ShownField(w, w.txtDef); }},
      {"terms term (txtTerm)", [] { auto& w = fw::Get<frmTerms>(); return ShownField(w, w.txtTerm); }},
      {"terms definition (txtDef)", [] { auto& w = fw::Get<frmTerms>(); return ShownField(w, w.txtDef); }, true},
      {"terms search (txtSearch)", [] { auto& w = fw::Get<frmTerms>(); return ShownField(w, w.txtSearch); }},
      {"teach text (txtTeach)", [] { auto& w = fw::Get<frmTeach>(); return ShownField(w, w.txtTeach); }, true},
      {"printing center title (txtTestTitle)",
       [] { auto& w = fw::Get<frmBuild>(); return ShownField(w, w.txtTestTitle); }},
      {"study question (txtQuestion)", [] { return StudyField(&frmMain::txtQuestion); }, true},
      {"study answer A (txtA)", [] { return StudyField(&frmMain::txtA); }, true},
      {"study answer B (txtB)", [] { return StudyField(&frmMain::txtB); }, true},
      {"study answer C (txtC)", [] { return StudyField(&frmMain::txtC); }, true},
      {"study answer D (txtD)", [] { return StudyField(&frmMain::txtD); }, true},
      {"study notes (txtNotes)", [] { return StudyField(&frmMain::txtNotes); }, true},
  };
  return fields;
}

// The cases: every field with words, every area that wraps also with one word.
struct Case {
  int field;
  Kind kind;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = [] {
    std::vector<Case> all;
    for (int i = 0; i < int(Fields().size()); ++i) {
      all.push_back({i, Kind::Words});
      if (Fields()[size_t(i)].wraps) all.push_back({i, Kind::OneWord});
    }
    return all;
  }();
  return cases;
}

std::string CaseName(const Case& c) { return std::string(Fields()[size_t(c.field)].name) + ", " + KindName(c.kind); }

void EmptyOurs(fw::RectControl* c) {
  bench::Dispatched([&] { c->SetText(""); });
  Painted(c->Widget()->window());
}

void Paste(QWidget* target, QWidget* top) {
  Key(target, Qt::Key_V, "v", Qt::ControlModifier);
  Painted(top);
}

void Type(QWidget* target, QWidget* top) {
  Key(target, Qt::Key_A, "a");
  Painted(top);
}

// The focus widget of a field's window: the widget the keys go to.
QWidget* KeyTarget(fw::RectControl* c) { return c->Widget(); }

void BM_KeyInALongField(benchmark::State& state, const Case& c) {
  const Field& f = Fields()[size_t(c.field)];
  fw::RectControl* ours = nullptr;
  bench::Dispatched([&] { ours = f.open(); });
  QApplication::clipboard()->setText(LongText(c.kind));
  EmptyOurs(ours);
  Paste(KeyTarget(ours), ours->Widget()->window());
  if (ours->Text().size() < kLength) return state.SkipWithError("the paste did not reach the field");
  Bare bare(ours, c.kind);
  Paste(bare.field, bare.top.get());
  bench::Pair pair("one key into 100,000 characters: " + CaseName(c));
  for (auto _ : state) {
    pair.Ours([&] { Type(KeyTarget(ours), ours->Widget()->window()); });
    pair.Reference([&] { Type(bare.field, bare.top.get()); });
  }
  pair.Report(state);
  bench::Dispatched([&] { ours->Owner()->Close(); });
  QApplication::processEvents();
}

void BM_PasteIntoAField(benchmark::State& state, const Case& c) {
  const Field& f = Fields()[size_t(c.field)];
  fw::RectControl* ours = nullptr;
  bench::Dispatched([&] { ours = f.open(); });
  QApplication::clipboard()->setText(LongText(c.kind));
  Bare bare(ours, c.kind);
  bench::Pair pair("paste of 100,000 characters: " + CaseName(c));
  for (auto _ : state) {
    EmptyOurs(ours);
    pair.Ours([&] { Paste(KeyTarget(ours), ours->Widget()->window()); });
    bare.Empty();
    Painted(bare.top.get());
    pair.Reference([&] { Paste(bare.field, bare.top.get()); });
  }
  if (ours->Text().size() < kLength) state.SkipWithError("the paste did not reach the field");
  pair.Report(state);
  bench::Dispatched([&] { ours->Owner()->Close(); });
  QApplication::processEvents();
}

// Wrapped labels as the terminology window shows its term and definition, holding a
// long caption: the label lays out and paints only the lines its box shows, the toolkit's
// own label the whole text at every paint.
class wndLongLabels : public fw::Window {
 public:
  void Layout() override { SetSize(640, 420); }
  void CreateControls() override {
    static const fw::DesignTable design = {
        {"lblTerm", "Label", "", 20, 48, 298, 60, "", true, true, "",
         {{"TextSize", "25"}, {"Alignment", "center"}, {"Multiline", "1"}}},
        {"lblDef", "Label", "", 327, 29, 298, 322, "", true, true, "",
         {{"TextSize", "20"}, {"Alignment", "left"}, {"Multiline", "1"}, {"TextInset", "23 0 52 0"}}},
        {"lblRight", "Label", "", 20, 120, 200, 90, "", true, true, "",
         {{"TextSize", "12"}, {"Alignment", "right"}, {"Multiline", "1"}}},
    };
    ApplyDesign(design);
  }
};

// The toolkit's own label, set up as the layer sets up the label's widget.
std::unique_ptr<QLabel> BareLike(QLabel* ours) {
  auto bare = std::make_unique<QLabel>();
  bare->setTextFormat(Qt::PlainText);
  bare->setWordWrap(true);
  bare->setAlignment(ours->alignment());
  bare->setContentsMargins(ours->contentsMargins());
  bare->setFont(ours->font());
  bare->setPalette(ours->palette());
  bare->resize(ours->size());
  bare->setText(ours->text());
  return bare;
}

struct Caption {
  const char* label;
  const char* kind;
  QString text;
};

const std::vector<Caption>& Captions() {
  static const std::vector<Caption> captions = [] {
    QString words, lines;
    while (words.size() < kLength) words += "the hose reel holds water ";
    while (lines.size() < kLength) lines += "a line\rand the next\tone that wraps in the box\r";
    return std::vector<Caption>{{"lblTerm", "words", words},
                                {"lblDef", "words", words},
                                {"lblDef", "lines", lines},
                                {"lblRight", "words", words}};
  }();
  return captions;
}

void BM_LongWrappedCaptionPaint(benchmark::State& state, int which) {
  const Caption& c = Captions()[size_t(which)];
  auto& w = fw::Get<wndLongLabels>();
  bench::Dispatched([&] {
    w.Show();
    w.Find<fw::Label>(c.label)->SetText(c.text);
  });
  QApplication::processEvents();
  auto* shown = static_cast<QLabel*>(w.Find<fw::Label>(c.label)->Widget());
  std::unique_ptr<QLabel> bare = BareLike(shown);
  QImage target(shown->size(), QImage::Format_RGB32);
  bench::Pair pair(std::string("paint of a wrapped caption of 100,000 characters: ") + c.label + " " + c.kind);
  for (auto _ : state) {
    pair.Ours([&] { shown->render(&target); });
    pair.Reference([&] { bare->render(&target); });
  }
  pair.Report(state);
  bench::Dispatched([&] { w.Close(); });
  QApplication::processEvents();
}

// ---- the spelling marks of a field ----------------------------------------------------

// A text of the given number of words the dictionary lacks, four letters and a blank each.
QString UnknownWords(int count) {
  static const char kLetters[] = "bcdfghjklmnpqrstvwxz";
  std::mt19937 rng(7);
  QString text;
  for (int n = 0; n < count;) {
    QString word;
    for (int i = 0; i < 4; ++i) word += QLatin1Char(kLetters[rng() % 20]);
    if (!wordSpelledWrong(word, false)) continue;
    text += word + ' ';
    ++n;
  }
  return text;
}

// The supplied bank's questions and answers, a paragraph each, repeated to `length`.
QString BankText(int length) {
  QFile file(QString(HW_SOURCE_DIR) + "/assets/bank.txt");
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList paragraphs;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    const QStringList fields = line.split('|');
    if (line.startsWith('#') || fields.size() < 7) continue;
    QStringList texts;
    for (int i = 2; i <= 6; ++i) texts << fields[i].trimmed();
    paragraphs << texts.join(' ');
  }
  if (paragraphs.isEmpty()) return {};
  QString text;
  for (qsizetype i = 0; text.size() < length; ++i) text += paragraphs[i % paragraphs.size()] + '\r';
  return text.left(length);
}

struct MarkCase {
  const char* name;
  std::function<QString()> text;
};

const std::vector<MarkCase>& MarkCases() {
  static const std::vector<MarkCase> cases = {
      {"10,000 characters, 2,000 unknown words", [] { return UnknownWords(2000); }},
      {"100,000 characters of the bank", [] { return BankText(kLength); }},
  };
  return cases;
}

// The ranges the spelling check marks in a text, as it finds them.
std::vector<std::pair<int, int>> Misspelt(const QString& text) {
  std::vector<std::pair<int, int>> ranges;
  const QString prepared = stripNonWordChars(text);
  qsizetype start = 0;
  for (qsizetype i = 0; i <= prepared.size(); ++i) {
    if (i < prepared.size() && prepared[i] != ' ') continue;
    if (wordSpelledWrong(prepared.mid(start, i - start), false)) ranges.emplace_back(int(start), int(i - start));
    start = i + 1;
  }
  return ranges;
}

// The bare edit's colours as the spelling check sets them: the text black, the ranges
// red, in one edit block; then the caret at the end.
void BareMarks(QTextEdit* e, const std::vector<std::pair<int, int>>& ranges) {
  QTextCursor c(e->document());
  c.beginEditBlock();
  QTextCharFormat f;
  f.setForeground(QColor(0, 0, 0));
  c.select(QTextCursor::Document);
  c.mergeCharFormat(f);
  f.setForeground(QColor(255, 0, 0));
  for (const auto& [start, length] : ranges) {
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    c.mergeCharFormat(f);
  }
  c.endEditBlock();
  e->moveCursor(QTextCursor::End);
}

// The study question with the case's text, and its bare twin holding the same text.
struct MarkedQuestion {
  frmMain* window = nullptr;
  RedozUvudoriTA* field = nullptr;
  std::unique_ptr<Bare> bare;
  QTextEdit* bareEdit = nullptr;
  QString text;
  explicit MarkedQuestion(const QString& t) : text(t) {
    bench::Dispatched([&] {
      StudyField(&frmMain::txtQuestion);
      window = &fw::Get<frmMain>();
      field = window->txtQuestion;
    });
    bare = std::make_unique<Bare>(field, Kind::Words);
    bareEdit = static_cast<QTextEdit*>(bare->field);
    // The study window active again: its fields take the focus at once.
    window->TopWidget()->activateWindow();
    for (int i = 0; i < 20 && !window->TopWidget()->isActiveWindow(); ++i) QApplication::processEvents();
    Reset();
  }
  // Both texts set again, without colours, and painted; the focus elsewhere.
  void Reset() {
    bench::Dispatched([&] {
      window->txtC->SetFocus();
      field->SetText(text);
    });
    if (!window->txtC->HasFocus()) std::fprintf(stderr, "the study window does not take the focus\n");
    Painted(window->TopWidget());
    bareEdit->setPlainText(static_cast<QTextEdit*>(field->Widget())->toPlainText());
    Painted(bare->top.get());
  }
  ~MarkedQuestion() {
    bench::Dispatched([&] { window->Close(); });
    QApplication::processEvents();
  }
};

void BM_MarkMisspeltWordsOnFocus(benchmark::State& state, int which) {
  const MarkCase& c = MarkCases()[size_t(which)];
  const QString text = c.text();
  if (text.isEmpty()) return state.SkipWithError("no text");
  const std::vector<std::pair<int, int>> ranges = Misspelt(text);
  MarkedQuestion q(text);
  bench::Pair pair(std::string("spelling marks on focus: ") + c.name + " (" + std::to_string(ranges.size()) + " marks)",
                   bench::Pair::Cpu::Process);
  for (auto _ : state) {
    q.Reset();
    pair.Ours([&] {
      q.field->SetFocus();  // the toolkit's focus event: the window marks the field
      Painted(q.window->TopWidget());
    });
    pair.Reference([&] {
      BareMarks(q.bareEdit, ranges);
      Painted(q.bare->top.get());
    });
  }
  if (q.field->SelStart() != int(q.field->Text().size())) state.SkipWithError("the field was not marked");
  pair.Report(state);
}

// One word of the long many-line text coloured, red and black in turn, up to the field
// painted: a change of colours alone.
void BM_ColorAWordInALongText(benchmark::State& state) {
  const QString text = BankText(kLength);
  if (text.isEmpty()) return state.SkipWithError("no text");
  MarkedQuestion q(text);
  const int at = int(text.size() / 2);
  bench::Pair pair("one word coloured in 100,000 characters of the bank", bench::Pair::Cpu::Process);
  bool red = false;
  for (auto _ : state) {
    red = !red;
    const QColor color = red ? QColor(255, 0, 0) : QColor(0, 0, 0);
    pair.Ours([&] {
      bench::Dispatched([&] { q.field->SetRangeColor(at, 5, color); });
      Painted(q.window->TopWidget());
    });
    pair.Reference([&] {
      QTextCursor c(q.bareEdit->document());
      c.setPosition(at);
      c.setPosition(at + 5, QTextCursor::KeepAnchor);
      QTextCharFormat f;
      f.setForeground(color);
      c.mergeCharFormat(f);
      Painted(q.bare->top.get());
    });
  }
  pair.Report(state);
}

}  // namespace

int main(int argc, char** argv) {
  bench::BenchApp app(argc, argv);
  fw::App::InitToolkit();
  if (!bench::LayBankInHome(app.Home())) return 1;
  // The spelling check as the program starts it, on the supplied dictionary.
  QTemporaryDir dict;
  const QString copy = dict.path() + "/" + kBaseDictionaryName;
  QFile::copy(QString(HW_APP_DIR) + "/" + kBaseDictionaryFolder + "/" + kBaseDictionaryName, copy);
  RedozUvudori_initialize(fw::FolderItem(copy));
  if (!RedozUvudoriDB) return 1;
  for (const Case& c : Cases()) {
    benchmark::RegisterBenchmark(("BM_KeyInALongField/" + CaseName(c)).c_str(),
                                 [c](benchmark::State& s) { BM_KeyInALongField(s, c); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(15);
    benchmark::RegisterBenchmark(("BM_PasteIntoAField/" + CaseName(c)).c_str(),
                                 [c](benchmark::State& s) { BM_PasteIntoAField(s, c); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
  }
  for (int i = 0; i < int(Captions().size()); ++i)
    benchmark::RegisterBenchmark(
        (std::string("BM_LongWrappedCaptionPaint/") + Captions()[size_t(i)].label + "/" + Captions()[size_t(i)].kind).c_str(),
        [i](benchmark::State& s) { BM_LongWrappedCaptionPaint(s, i); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(7);
  for (int i = 0; i < int(MarkCases().size()); ++i)
    benchmark::RegisterBenchmark((std::string("BM_MarkMisspeltWordsOnFocus/") + MarkCases()[size_t(i)].name).c_str(),
                                 [i](benchmark::State& s) { BM_MarkMisspeltWordsOnFocus(s, i); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  benchmark::RegisterBenchmark("BM_ColorAWordInALongText", BM_ColorAWordInALongText)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(15);
  return bench::RunQuietBenchmarks(argc, argv);
}
