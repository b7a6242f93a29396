#include "contents/ChapterNames.h"

#include "data/Vocabulary.h"

namespace contents {

QString StoredChapterName(const QString& typed) { return typed.trimmed(); }

bool SameChapterName(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QStringList MatchingChapterNames(const QStringList& stored, const QString& name) {
  QStringList out;
  for (const QString& s : stored)
    if (SameChapterName(s, name) && !out.contains(s)) out << s;
  return out;
}

NameVerdict CheckChapterName(const QString& typed, const QStringList& existing, const QString& renaming) {
  const QString name = StoredChapterName(typed);
  if (name.isEmpty()) return NameVerdict::Empty;
  // "All" selects the whole bank: a chapter of that name could never be chosen alone.
  if (data::IsAllChapters(name)) return NameVerdict::Taken;
  for (const QString& s : existing) {
    if (!SameChapterName(s, name)) continue;
    // The chapter's own row: only a change of spelling is asked for.
    if (!renaming.isNull() && SameChapterName(s, renaming) && s != name) continue;
    return NameVerdict::Taken;
  }
  return NameVerdict::Ok;
}

}  // namespace contents
