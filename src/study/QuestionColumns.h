#pragma once
// The question columns the study window reads when it selects the whole bank, named
// once: the statements that load the bank and the set made from an already-read bank
// take them from here.

#include <QString>
#include <vector>

// The selection of every question row with the study window's columns; the callers add
// their order.
#define HW_SELECT_BANK                                                                       \
  "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, " \
  "FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions"

namespace study {

// The whole bank in storage order.
inline const QString kWholeBankInOrder = QStringLiteral(HW_SELECT_BANK " ORDER BY rowid");

// The same columns by name, in the same order (read from the statement above).
inline const std::vector<QString>& BankColumns() {
  static const std::vector<QString> columns = [] {
    const QString list = QStringLiteral(HW_SELECT_BANK).section(QStringLiteral(" from "), 0, 0).mid(7);
    std::vector<QString> names;
    for (const QString& name : list.split(QStringLiteral(", "))) names.push_back(name);
    return names;
  }();
  return columns;
}

}  // namespace study
