#pragma once
// Chapter names as users type them: what a name is once stored, when two names are the
// same chapter, and whether a name may be given to a new or renamed chapter.

#include <QString>
#include <QStringList>

namespace contents {

// The name as stored: the typed text without blanks at its ends.
QString StoredChapterName(const QString& typed);

// Two names denote one chapter when they agree after trimming, without regard to case.
bool SameChapterName(const QString& a, const QString& b);

// The names of `stored` that denote the chapter `name` (every spelling kept in a table).
QStringList MatchingChapterNames(const QStringList& stored, const QString& name);

enum class NameVerdict { Ok, Empty, Taken };

// Whether `typed` may name a chapter among `existing`. `renaming` is the chapter being
// renamed: a name that matches only that chapter (a change of letter case) is allowed.
// "All" in any letter case, the whole bank's selector, is always taken.
NameVerdict CheckChapterName(const QString& typed, const QStringList& existing,
                             const QString& renaming = QString());

}  // namespace contents
