#pragma once
// Popup menus, and combo boxes (a popup menu the user can also type into).

#include "framework/Control.h"

namespace fw {

class PopupMenu : public RectControl {
 public:
  PopupMenu();
  QString ClassName() const override { return "PopupMenu"; }
  bool HasText() const override { return true; }
  void AddRow(const QString& text);
  // Several rows at once, as many AddRow calls would add them.
  void AddRows(const QStringList& texts);
  void InsertRow(int row, const QString& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListCount() const;
  QString List(int row) const;
  int ListIndex() const;
  void SetListIndex(int i);  // raises Change
  QString Text() const override;
  bool ApplyProperty(const QString& name, const QString& value) override;

 protected:
  explicit PopupMenu(bool editable);
};

class ComboBox : public PopupMenu {
 public:
  ComboBox();
  QString ClassName() const override { return "ComboBox"; }
  QString Text() const override;
  // Setting the text from code raises nothing: a prompt written into it is never taken
  // as a choice.
  void SetText(const QString& t) override;
};

}  // namespace fw
