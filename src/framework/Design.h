#pragma once
// A window's design as data: one row per control, in creation order, the way the
// design tables read. The layer creates each control from its row (Window::ApplyDesign).

#include <utility>
#include <vector>

namespace fw {

struct ControlDesign {
  const char* name;       // design name, also the widget's objectName
  const char* type;       // control class: "PushButton", "Label", "ElasticCanvas", ...
  const char* container;  // name of the containing control, "" for the window itself
  int left, top, width, height;  // window coordinates at design size (a Line: X1, Y1, X2, Y2)
  const char* text;       // caption or initial text, exactly as designed
  bool visible;
  bool enabled;
  const char* handlers;   // wired events, blank-separated: "Action MouseDown"
  // Further design values as name/value pairs, applied in order. Known names:
  //  TextFont, TextSize, Bold, Italic, Underline, TextColor, BackColor, FillColor,
  //  BorderColor, Alignment (left|center|right), HelpTag, Backdrop (picture name),
  //  Default, Cancel, Value, Maximum, Period, Mode, ReadOnly, Multiline, ColumnCount,
  //  ColumnWidths, Headings (tab-separated), HasHeading, InitialValue (rows, CR-separated),
  //  Facing, LockLeft, LockTop, LockRight, LockBottom, Transparent, Border, ScrollbarVertical,
  //  ScrollbarHorizontal, Styled, Selectable, Multiline, MaximumCharactersAllowed, TabIndex,
  //  Segments (tab-separated), Caption.
  std::vector<std::pair<const char*, const char*>> props = {};
};

using DesignTable = std::vector<ControlDesign>;

}  // namespace fw
