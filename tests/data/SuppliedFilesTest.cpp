// The files the build lays into the application folder: the study database with its
// sample bank, the pictures, the start-up chime, and laying the database into
// Documents.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QtEndian>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "../../tools/PictureNames.h"
#include "TestBase.h"
#include "framework/SoundThread.h"
#include "framework/Database.h"
#include "framework/FolderItem.h"
#include "terms/TermsDesigns.h"

namespace {

// The build's application folder, fixed when the tests are compiled; every supplied file these
// tests read is looked up under it.
const QString kApp = QStringLiteral(HW_APP_DIR);

// Works on a copy: the built file must stay as the build made it.
class SuppliedDatabaseTest : public HwTest {
 protected:
  // The base class's SetUp runs first, then the built database is copied into Home() and the
  // connection opens on that copy. QFile::copy does not overwrite an existing file, so a failed
  // copy stops the test with a hint to build the assets.
  void SetUp() override {
    HwTest::SetUp();
    const QString copy = Home() + "/KT9D.rsd";
    ASSERT_TRUE(QFile::copy(kApp + "/KT9D.rsd", copy)) << "build hosewise_assets first";
    db.SetDatabaseFile(copy);
    ASSERT_TRUE(db.Connect()) << db.ErrorMessage().toStdString();
  }
  // Records a failing statement as a non-fatal expectation, with its SQL and the database's error
  // message, and still returns the record set unchanged to the caller.
  fw::RecordSetPtr Select(const QString& sql, const std::vector<QString>& params = {}) {
    auto rs = db.SQLSelect(sql, params);
    EXPECT_TRUE(rs) << sql.toStdString() << ": " << db.ErrorMessage().toStdString();
    return rs;
  }
  fw::Database db;
};

TEST_F(SuppliedDatabaseTest, HasEveryTableAndColumn) {
  // The exact column set of each table: the count check below also fails on an extra column, not
  // only on a missing one.
  const std::map<QString, QStringList> tables = {
      {"Questions", {"ID", "Question", "A", "B", "C", "D", "Answer", "Chapter", "QNUM", "Call", "FF", "Memo",
                     "Teach", "Picture", "Video", "X", "Elephant", "E", "Snoop", "Remember", "XX", "picbox",
                     "Photo", "D_Strip1"}},
      {"Chapters", {"ID", "Chapter", "Line", "Minutes", "Hours"}},
      {"Remember", {"Chapter", "Date", "Score"}},
      {"Settings1", {"ID", "fontmain", "fontbold", "fontItal", "fontColor", "backcolor", "balloon", "skin",
                     "Images", "state", "Call", "Correct", "Incorrect", "Score", "Count", "Total", "Chapter",
                     "Date1", "Time1", "User", "First"}},
      {"Recall", {"ID", "Count", "Chapter", "Time", "Correct", "Incorrect", "Score", "QNUM", "Call"}},
      {"Clone", {"ID", "Date", "Time", "Question", "Answer", "QNUM", "A", "B", "C", "D", "Chapter", "Picture",
                 "Call", "E", "picbox", "X", "Memo", "Page", "FF", "Elephant", "Snoop", "Clone", "Right",
                 "Wrong", "Bookmark", "Total", "Score", "D_Strip1", "Video", "Teach", "Remember", "XX",
                 "MarkLast"}},
      {"Mark", {"ID", "Key", "XX"}},
      {"Terms", {"ID", "terms", "def", "chapter", "Line"}},
      {"Vocab", {"ID", "Terms", "Def", "Extra"}},
  };
  for (const auto& [table, columns] : tables) {
    SCOPED_TRACE(table.toStdString());
    // SQLite's table_info gives one row per column with its name and declared type; a missing
    // table gives no rows, so the size check fails.
    auto info = Select("PRAGMA table_info(" + table + ")");
    ASSERT_TRUE(info);
    std::map<QString, QString> types;
    // Keyed by the exact column name, so the lookups below are case-sensitive: "fontcolor" would
    // not find "fontColor".
    for (; !info->Eof(); info->MoveNext()) types[info->Field("name")] = info->Field("type");
    EXPECT_EQ(types.size(), static_cast<size_t>(columns.size()));
    for (const QString& c : columns) {
      ASSERT_TRUE(types.count(c)) << c.toStdString();
      // Only ID, fontColor and backcolor are declared INTEGER; every other listed column must be
      // TEXT, including numeric-looking ones such as Score or QNUM.
      const bool number = c == "ID" || c == "fontColor" || c == "backcolor";
      EXPECT_EQ(types[c], number ? "INTEGER" : "TEXT") << c.toStdString();
    }
    // Every column a statement names is really there.
    EXPECT_TRUE(Select("select " + columns.join(", ") + " from " + table));
  }
}

TEST_F(SuppliedDatabaseTest, HoldsTheFixedRows) {
  auto s = Select("select ID, fontmain, fontbold, fontItal, fontColor, backcolor, balloon, skin, Images, state, "
                  "Call, Correct, Incorrect, Score, Count, Total, Chapter, Date1, Time1, User, First from Settings1");
  // Exactly one settings row, which the program reads as its start-up state.
  ASSERT_EQ(s->RecordCount(), 1);
  EXPECT_EQ(s->Field("fontmain"), "System");
  EXPECT_EQ(s->Field("fontbold"), "0");
  EXPECT_EQ(s->Field("fontItal"), "10");
  EXPECT_EQ(s->ColorField("fontcolor"), 0u);
  EXPECT_EQ(s->ColorField("backcolor"), 0u);
  EXPECT_EQ(s->Field("state"), "Use Answer Button");
  EXPECT_EQ(s->Field("skin"), "Larkspoint 1");
  // The counters are TEXT columns, so a fresh database holds the text "0" in each.
  for (const char* f : {"Correct", "Incorrect", "Score", "Count"}) EXPECT_EQ(s->Field(f), "0") << f;
  EXPECT_EQ(s->Field("balloon"), "00:00");
  EXPECT_FALSE(s->Field("Chapter").isEmpty());
  EXPECT_FALSE(s->Field("User").isEmpty());
  EXPECT_FALSE(s->Field("First").isEmpty());

  auto recall = Select("select * from Recall");
  // At least one row is required, but only the first row's fields are checked.
  ASSERT_GE(recall->RecordCount(), 1);
  EXPECT_EQ(recall->Field("Count"), "Normal");
  EXPECT_FALSE(recall->Field("Chapter").isEmpty());

  auto mark = Select("select ID, Key, XX from Mark");
  // The bookmark table comes pre-filled with 20000 rows.
  ASSERT_EQ(mark->RecordCount(), 20000);
  int expected = 1, outOfOrder = 0, marked = 0;
  // Row k in storage order must carry ID k. Each mismatch adds one to a counter rather than
  // failing per row, so a shifted table gives one failure instead of thousands.
  for (; !mark->Eof(); mark->MoveNext(), ++expected) {
    outOfOrder += mark->Field("ID") != QString::number(expected);
    marked += !mark->Field("XX").isEmpty();
  }
  EXPECT_EQ(outOfOrder, 0);
  EXPECT_EQ(marked, 0);
  // These tables collect the student's own work and ship empty.
  for (const char* t : {"Remember", "Clone", "Vocab"}) EXPECT_EQ(Select(QString("select * from ") + t)->RecordCount(), 0) << t;
}

TEST_F(SuppliedDatabaseTest, SampleBankSpreadsOverLevelsChaptersAndTags) {
  auto chapters = Select("select ID, Chapter, Line from Chapters");
  int study = 0;
  QSet<QString> names;
  for (; !chapters->Eof(); chapters->MoveNext()) {
    const QString name = chapters->Field("Chapter");
    // Every chapter row carries "E" in Line.
    EXPECT_EQ(chapters->Field("Line"), "E") << name.toStdString();
    EXPECT_NE(name.toUpper(), "ALL");
    // Names are kept upper-cased so the Questions check further down matches chapters regardless
    // of case.
    names << name.toUpper();
    auto qs = Select("SELECT * FROM Questions WHERE UPPER(Chapter) = ?", {name.toUpper()});
    // Chapters named with the "NR - " prefix need only three questions and are excluded from the
    // numbering check and from the count of study chapters.
    if (name.startsWith("NR - ")) {
      EXPECT_GE(qs->RecordCount(), 3) << name.toStdString();
      continue;
    }
    ++study;
    // Each study chapter holds at least ten questions, and the loop below requires QNUM to restart
    // at 1 in each chapter.
    EXPECT_GE(qs->RecordCount(), 10) << name.toStdString();
    // Numbered 1..n within the chapter in storage order.
    for (int n = 1; !qs->Eof(); qs->MoveNext(), ++n) EXPECT_EQ(qs->Field("QNUM"), QString::number(n));
  }
  // At least eight study chapters besides the "NR - " ones.
  EXPECT_GE(study, 8);
  // Each of these chapters must exist; the comparison ignores case.
  for (const char* nr : {"NR - Airway, Respiration, And Ventilation", "NR - Cardiology And Resuscitation",
                         "NR - Trauma", "NR - Medical And OB-Gyn", "NR - EMS Operations", "NR - All Categories"})
    EXPECT_TRUE(names.contains(QString(nr).toUpper())) << nr;

  // Each of the FF values 1, 2 and 3 must be used by at least ten questions.
  for (const char* ff : {"1", "2", "3"})
    EXPECT_GE(Select("SELECT * FROM Questions WHERE UPPER(FF) = ?", {QString(ff)})->RecordCount(), 10) << ff;
  // The % wildcards let LIKE find the tag anywhere in Memo; each tag needs at least two questions.
  for (const char* tag : {"%NTQ%", "%CodeRQ%", "%SCQ%"})
    EXPECT_GE(Select("SELECT * FROM Questions WHERE (Memo) Like ?", {QString(tag)})->RecordCount(), 2) << tag;

  auto all = Select("SELECT * FROM Questions");
  // Call is counted from 1 across the whole table in storage order, so unlike QNUM it does not
  // restart between chapters.
  int call = 1, pictures = 0;
  for (; !all->Eof(); all->MoveNext(), ++call) {
    SCOPED_TRACE(all->Field("Question").toStdString());
    EXPECT_EQ(all->Field("Call"), QString::number(call));
    // QString::contains accepts an empty string and also "AB", so the length check is needed to
    // demand a single letter.
    EXPECT_TRUE(QString("ABCD").contains(all->Field("Answer")) && all->Field("Answer").size() == 1);
    EXPECT_TRUE(names.contains(all->Field("Chapter").toUpper()));
    EXPECT_EQ(all->Field("Remember"), "R");
    for (const char* f : {"A", "B", "C", "D", "Question"}) EXPECT_FALSE(all->Field(f).isEmpty()) << f;
    const QString picture = all->Field("Picture");
    // Each named picture must be a bare file name and must load from the Pictures folder; at least
    // three questions carry one.
    if (!picture.isEmpty()) {
      ++pictures;
      EXPECT_TRUE(fw::FolderItem::IsBareName(picture));
      EXPECT_FALSE(QImage(kApp + "/Pictures/" + picture).isNull()) << picture.toStdString();
    }
  }
  EXPECT_GE(pictures, 3);
  // The glossary needs at least 40 terms.
  EXPECT_GE(Select("select ID, terms, def, chapter from Terms")->RecordCount(), 40);
}

TEST(SuppliedPictures, EveryPictureLoadsWithItsSize) {
  for (const auto& recipe : hwpics::kBundlePictures) {
    SCOPED_TRACE(recipe.name);
    // Bundle pictures live in Resources; each must decode and match its recipe's exact size.
    QImageReader reader(kApp + "/Resources/" + recipe.name);
    reader.setDecideFormatFromContent(true);  // some names have no extension
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(recipe.width, recipe.height));
    // Light pictures must have an alpha channel and a fully transparent top-left pixel.
    if (recipe.kind == hwpics::Kind::Light) {
      EXPECT_TRUE(image.hasAlphaChannel());
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);  // round light on a clear ground
    }
  }
  // Folder pictures only need to load and be at least 100 by 100 pixels.
  for (const auto& recipe : hwpics::kFolderPictures) {
    SCOPED_TRACE(recipe.name);
    const QImage image(kApp + "/Pictures/" + recipe.name);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 100);
    EXPECT_GE(image.height(), 100);
  }
  // The subtraction pins the list at 20 entries: 16 plus 4.
  EXPECT_EQ(hwpics::kFolderPictures.size() - 4, 16u);  // the skill sheets besides the bank's four
  // A missing file and an unreadable one both give a null image, so the isNull checks above can
  // actually fail.
  EXPECT_TRUE(QImage(kApp + "/Resources/NoSuchPicture.jpg").isNull());
  EXPECT_TRUE(QImage(kApp + "/Resources/Apple2c.jpx").isNull());
}

// Reads the file with the format taken from its content and converts it to RGB32, so pixel() gives
// opaque colours that Distance can compare. Callers check isNull on the result.
QImage Picture(const hwpics::PictureRecipe& recipe, const char* folder) {
  QImageReader reader(kApp + "/" + folder + "/" + recipe.name);
  reader.setDecideFormatFromContent(true);
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The largest difference in any one channel: (10,20,30) against (15,10,30) gives max(5,10,0) = 10.
int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Windows lay their labels anywhere on a backdrop: it holds no shape (a disc, a hill)
// that could sit behind one. Each row is one colour, apart from the thin frame.
TEST(SuppliedPictures, BackdropsHoldNoShapeBehindTheLabels) {
  for (const auto& recipe : hwpics::kBundlePictures) {
    // Only backdrops are checked; lights and other kinds are skipped.
    if (recipe.kind != hwpics::Kind::Backdrop) continue;
    SCOPED_TRACE(recipe.name);
    const QImage image = Picture(recipe, "Resources");
    ASSERT_FALSE(image.isNull());
    int worst = 0;
    // Skips a 12-pixel frame on every side and samples every third pixel. Each sample is compared
    // with its own row's first sample, so colour may change between rows but not along a row.
    for (int y = 12; y < image.height() - 12; y += 3) {
      const QRgb first = image.pixel(12, y);
      for (int x = 12; x < image.width() - 12; x += 3) worst = std::max(worst, Distance(image.pixel(x, y), first));
    }
    // Allows a spread of 12 per channel for compression noise.
    EXPECT_LE(worst, 12);
  }
}

// Every text a window's control draws over a supplied picture reads at 4.5:1 or more
// against each pixel behind it, and the painter's table of those texts says where the
// windows' designs put them.
TEST(SuppliedPictures, TextsOverPicturesReadAndStandWhereTheDesignsPutThem) {
  // Relative luminance: each channel is linearized, then weighted, giving 0 for black and 1 for
  // white.
  auto lum = [](const QColor& c) {
    auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
  };
  const fw::DesignTable& terms = TermsWindowDesign();
  // Finds a design row by its control name in the Terms window's table.
  auto row = [&](const char* name) {
    return *std::find_if(terms.begin(), terms.end(), [&](const auto& r) { return std::string(r.name) == name; });
  };
  const fw::ControlDesign canvas = row("Canvas1");
  for (const auto& t : hwpics::kTextsOverPictures) {
    SCOPED_TRACE(t.control);
    const fw::ControlDesign label = row(t.control);
    EXPECT_EQ(std::string(label.type), "Label");
    // Design rows are in window coordinates and text positions in picture coordinates, so the
    // canvas offset is added: t.left 30 with canvas.left 10 requires label.left 40.
    EXPECT_EQ((std::vector<int>{t.left + canvas.left, t.top + canvas.top, t.width, t.height}),
              (std::vector<int>{label.left, label.top, label.width, label.height}));
    // The canvas's Backdrop property must name the same picture the text is measured against.
    EXPECT_TRUE(std::any_of(canvas.props.begin(), canvas.props.end(), [&](const auto& p) {
      return std::string(p.first) == "Backdrop" && std::string(p.second) == t.picture;
    }));
    const QImage image(kApp + "/Resources/" + t.picture);
    ASSERT_FALSE(image.isNull());
    // Clipped to the picture, so only the part of the label that lies over the picture is
    // measured; an empty result means the label misses the picture entirely.
    const QRect behind = QRect(t.left, t.top, t.width, t.height) & image.rect();
    ASSERT_FALSE(behind.isEmpty());
    const double text = lum(QColor(QRgb(t.colour)));
    // 21 is the highest possible ratio, white on black: 1.05 / 0.05.
    double worst = 21;
    for (int y = behind.top(); y <= behind.bottom(); ++y)
      for (int x = behind.left(); x <= behind.right(); ++x) {
        const double l = lum(image.pixelColor(x, y));
        // The contrast ratio is (lighter + 0.05) / (darker + 0.05), and the minimum over every
        // pixel is kept. White text on luminance 0.18 gives 1.05 / 0.23 ≈ 4.57, which passes.
        worst = std::min(worst, (std::max(l, text) + 0.05) / (std::min(l, text) + 0.05));
      }
    EXPECT_GE(worst, 4.5);
  }
}

// The start-up picture keeps its title and the window's two white labels on plain sky:
// around the title only the sky, white and their blend; behind the labels a calm dark
// ground that white reads on.
TEST(SuppliedPictures, SplashTitleAndLabelsStandOnPlainSky) {
  // Depends on the splash being the last bundle recipe; the name assertion stops the test if that
  // order changes.
  const auto& recipe = hwpics::kBundlePictures.back();
  ASSERT_EQ(std::string(recipe.name), "KT9-Mac1.jpg");
  const QImage image = Picture(recipe, "Resources");
  ASSERT_FALSE(image.isNull());
  // The same luminance as the previous test, taking 0–255 channels.
  auto luminance = [](QRgb c) {
    auto ch = [](double v) { v /= 255.0; return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * ch(qRed(c)) + 0.7152 * ch(qGreen(c)) + 0.0722 * ch(qBlue(c));
  };
  int offSky = 0;
  // The title's area, left of the lighthouse.
  for (int y = 40; y < 200; y += 2) {
    // The sky is sampled per row at x = 20 because its colour may change from top to bottom.
    const QRgb sky = image.pixel(20, y);
    for (int x = 30; x < 500; x += 2) {
      const QRgb c = image.pixel(x, y);
      // On the segment from the sky's colour to white (anti-aliased letters), or off it.
      const double t = std::clamp((qRed(c) - qRed(sky)) / std::max(1.0, 255.0 - qRed(sky)), 0.0, 1.0);
      const QRgb blend = qRgb(qRed(sky) + t * (255 - qRed(sky)), qGreen(sky) + t * (255 - qGreen(sky)),
                              qBlue(sky) + t * (255 - qBlue(sky)));
      // A pixel counts as off the sky when any channel is more than 64 from its blend point.
      offSky += Distance(c, blend) > 64;  // beyond the compression's ringing
    }
  }
  EXPECT_EQ(offSky, 0);
  // "Apple Macintosh" and "Build 4.02 S" in white, bold, at the top right.
  for (int y = 69; y < 112; ++y)
    for (int x = 693; x < 830; ++x) {
      // Every label pixel must be within 12 of its row's leftmost pixel, and white's 1.05 over its
      // luminance + 0.05 must reach 7, which means luminance at most 0.1.
      const QRgb c = image.pixel(x, y);
      ASSERT_LE(Distance(c, image.pixel(693, y)), 12) << x << "," << y;
      ASSERT_GE(1.05 / (luminance(c) + 0.05), 7.0) << x << "," << y;
    }
}

// The fire triangle's three words stand white on the triangle's fill, inside it: each
// word is there and no letter touches the ground around the shape.
TEST(SuppliedPictures, TriangleWordsLieInsideTheShapeInWhite) {
  // If several entries share the name, the last one wins.
  const hwpics::PictureRecipe* recipe = nullptr;
  for (const auto& s : hwpics::kFolderPictures)
    if (std::string(s.name) == "triangle.jpg") recipe = &s;
  ASSERT_NE(recipe, nullptr);
  const QImage image = Picture(*recipe, "Pictures");
  ASSERT_FALSE(image.isNull());
  // The recipe's bottom colour, forced opaque, stands for the ground around the shape; the top
  // colour is used as the shape's fill.
  const QRgb ground = 0xFF000000u | recipe->bottom;
  const int w = image.width(), h = image.height();
  // Text must have all three channels above 225 and differ from the ground by more than 20, so a
  // near-white ground is not taken for letters.
  auto isText = [&](QRgb c) { return std::min({qRed(c), qGreen(c), qBlue(c)}) > 225 && Distance(c, ground) > 20; };
  // The triangle's span on each row: from its first to its last pixel of the fill.
  const QRgb fill = 0xFF000000u | recipe->top;
  // {w, -1} marks a row with no fill; no x passes the inside test on such a row.
  std::vector<std::pair<int, int>> span(h, {w, -1});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (Distance(image.pixel(x, y), fill) <= 40) span[y] = {std::min(span[y].first, x), std::max(span[y].second, x)};
  int heat = 0, fuel = 0, oxygen = 0, outside = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!isText(image.pixel(x, y))) continue;
      // Well inside the triangle: fill on this row and the rows around, on both sides.
      bool inside = true;
      // Checks rows y−6, y and y+6, each needing fill at least 6 pixels beyond x on both sides. At
      // y = 3 the row −3 does not exist, so the pixel counts as outside.
      for (int dy = -6; dy <= 6 && inside; dy += 6) {
        const int row = y + dy;
        inside = row >= 0 && row < h && span[row].first + 6 <= x && x <= span[row].second - 6;
      }
      outside += !inside;
      // HEAT is counted in a central band, and FUEL and OXYGEN in a lower band split at the middle
      // column.
      if (y > h * 0.3 && y < h * 0.55 && x > w * 0.3 && x < w * 0.7) ++heat;
      if (y > h * 0.6 && y < h * 0.9) ++(x < w / 2 ? fuel : oxygen);
    }
  EXPECT_GE(heat, 60) << "HEAT in white";
  EXPECT_GE(fuel, 60) << "FUEL in white";
  EXPECT_GE(oxygen, 90) << "OXYGEN in white";
  EXPECT_EQ(outside, 0) << "letters running off the shape";
}

TEST(SuppliedSound, ChimeIsAShortAiffFile) {
  QFile f(kApp + "/splash1.aif");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  ASSERT_GT(bytes.size(), 1000);
  // An IFF header: "FORM", a four-byte size, then the form type.
  EXPECT_EQ(bytes.left(4), "FORM");
  EXPECT_EQ(bytes.mid(8, 4), "AIFF");
  // The big-endian size counts every byte after the first eight, so adding 8 must give the file
  // length.
  const quint32 formSize = qFromBigEndian<quint32>(bytes.constData() + 4);
  EXPECT_EQ(formSize + 8, static_cast<quint32>(bytes.size()));
  // indexOf returns −1 when a chunk is absent, which fails both checks; SSND must come after COMM.
  EXPECT_GE(bytes.indexOf("COMM"), 12);
  EXPECT_GT(bytes.indexOf("SSND"), bytes.indexOf("COMM"));
  // Its samples as the splash plays them: 1.4 s of 16-bit mono at 22,050 per second.
  fw::DecodedSound sound;
  ASSERT_TRUE(fw::DecodeAiff(bytes, &sound));
  EXPECT_EQ(sound.rate, 22050);
  EXPECT_EQ(sound.channels, 1);
  // 22050 × 14 / 10 = 30870 samples, times 2 bytes each = 61740.
  EXPECT_EQ(sound.samples.size(), 22050 * 14 / 10 * 2);
}

class LayDatabaseTest : public HwTest {};

TEST_F(LayDatabaseTest, CopiesOnlyWhenNoFileIsThere) {
  const QString target = Home() + "/Documents/Larkspoint Data/KT9D.rsd";
  // Runs the script with bash and HOME pointed at the test's home, so it lays the file under
  // Home(). It waits up to 20 seconds and returns the exit code.
  auto lay = [&] {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", Home());
    p.setProcessEnvironment(env);
    p.start("bash", {QStringLiteral(HW_SOURCE_DIR) + "/scripts/lay-database", kApp});
    EXPECT_TRUE(p.waitForFinished(20000));
    return p.exitCode();
  };
  // The first run creates the file at the same size as the built database.
  ASSERT_EQ(lay(), 0);
  ASSERT_TRUE(QFileInfo::exists(target));
  EXPECT_EQ(QFileInfo(target).size(), QFileInfo(kApp + "/KT9D.rsd").size());

  // The student's own file is never replaced.
  {
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("student's data");
  }
  // The second run still exits 0 but must leave the marker text in place.
  ASSERT_EQ(lay(), 0);
  QFile f(target);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "student's data");
}

}  // namespace
