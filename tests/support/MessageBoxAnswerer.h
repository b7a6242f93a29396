#pragma once
// The student's part in the real message boxes: every box is answered as by a student who
// confirms whatever it asks, and what it said is kept.

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QMessageBox;

namespace hwtest {

class MessageBoxAnswerer {
 public:
  MessageBoxAnswerer();
  // Answers the first message box on screen that was not answered yet: its text is kept and
  // its Yes, or its OK where it has no Yes, is clicked on the next turn of the event loop
  // (from inside the box's own loop). Whether there was one.
  bool AnswerOne();
  // From now on, until this ends, looks every 10 ms and answers each box that shows.
  void AnswerAll();
  // The texts of the boxes answered, in order.
  const QStringList& Texts() const { return mTexts; }

 private:
  QStringList mTexts;
  QList<QPointer<QMessageBox>> mAnswered;
  QTimer mPoll;
};

}  // namespace hwtest
