// Wrapped text in pictures and on pages: the lines are those that measuring each
// candidate line whole gives (a word joins the line while the line with it fits the
// width), whatever the font, size, width and spacing.

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <random>

#include "TestBase.h"
#include "framework/Graphics.h"

namespace {

// The lines of a paragraph, each candidate line measured whole.
QStringList LinesMeasuredWhole(fw::Graphics& g, const QString& text, double wrap) {
  QStringList out;
  QString line;
  for (const QString& w : text.split(' ')) {
    const QString candidate = line.isEmpty() ? w : line + ' ' + w;
    if (!line.isEmpty() && g.StringWidth(candidate) > wrap) {
      out << line;
      line = w;
    } else {
      line = candidate;
    }
  }
  out << line;
  return out;
}

// Sentences from words with kerning pairs, ligatures, a long word, doubled and leading
// spaces.
QString Sentence(std::mt19937& random) {
  static const QStringList kWords = {"AVAVA", "To", "Wa", "fire", "office", "efficient", "LT", "Yo,", "a", "the",
                                     "hose", "pump", "PSI", "W.", "\"quote\"", "100%", "Vacuum-Tower", "é", "",
                                     "Supercalifragilisticexpialidocious-nozzle", "y."};
  QStringList words;
  const int count = 3 + int(random() % 40);
  for (int i = 0; i < count; ++i) words << kWords[int(random() % kWords.size())];
  return words.join(' ');
}

TEST(TextWrap, TheLinesAreThoseThatMeasuringEachCandidateWholeGives) {
  std::mt19937 random(35);
  struct Face {
    const char* font;
    double size;
    bool bold;
  };
  const Face faces[] = {{"Helvetica", 9, false}, {"Times", 12, false}, {"Courier", 10, false},
                        {"DejaVu Sans", 18, true}, {"System", 0, false}};
  for (const Face& face : faces) {
    for (int k = 0; k < 40; ++k) {
      const QString text = Sentence(random);
      const double wrap = 30 + random() % 360;
      fw::Picture drawn(420, 700), expected(420, 700);
      for (fw::Picture* p : {&drawn, &expected}) {
        p->Graphics().SetTextFont(face.font);
        p->Graphics().SetTextSize(face.size);
        p->Graphics().SetBold(face.bold);
      }
      fw::Graphics& g = expected.Graphics();
      const QStringList lines = LinesMeasuredWhole(g, text, wrap);
      SCOPED_TRACE(QString("%1 %2 at %3: %4").arg(face.font).arg(face.size).arg(wrap).arg(text).toStdString());
      EXPECT_DOUBLE_EQ(drawn.Graphics().StringHeight(text, wrap), lines.size() * g.TextHeight());
      drawn.Graphics().DrawString(text, 2, 20, wrap);
      for (int i = 0; i < lines.size(); ++i) g.DrawString(lines[i], 2, 20 + i * g.TextHeight(), 0);
      EXPECT_TRUE(drawn.Image() == expected.Image());
    }
  }
}

}  // namespace
