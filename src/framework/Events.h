#pragma once
// The names of the controls' events and the kinds of mouse cursor. Handlers are stored
// and raised under these names (a design table's handler column writes them as text).

namespace fw {

namespace events {
inline constexpr char kAction[] = "Action";
inline constexpr char kChange[] = "Change";
inline constexpr char kTextChange[] = "TextChange";
inline constexpr char kSelChange[] = "SelChange";
inline constexpr char kOpen[] = "Open";
inline constexpr char kPaint[] = "Paint";
inline constexpr char kMouseDown[] = "MouseDown";
inline constexpr char kMouseUp[] = "MouseUp";
inline constexpr char kMouseEnter[] = "MouseEnter";
inline constexpr char kMouseExit[] = "MouseExit";
inline constexpr char kDoubleClick[] = "DoubleClick";
inline constexpr char kKeyDown[] = "KeyDown";
inline constexpr char kKeyUp[] = "KeyUp";
inline constexpr char kGotFocus[] = "GotFocus";
inline constexpr char kLostFocus[] = "LostFocus";
// Lists: a press on a cell, the cells' drawing and the order of two rows when sorting.
inline constexpr char kCellClick[] = "CellClick";
inline constexpr char kCellTextPaint[] = "CellTextPaint";
inline constexpr char kCellBackgroundPaint[] = "CellBackgroundPaint";
inline constexpr char kCompareRows[] = "CompareRows";
// Text areas: building their contextual menu, and the item chosen from it.
inline constexpr char kConstructContextualMenu[] = "ConstructContextualMenu";
inline constexpr char kContextualMenuAction[] = "ContextualMenuAction";
}  // namespace events

// Mouse cursors, for SetMouseCursor of a control or a window.
namespace cursors {
inline constexpr int kArrow = 0;
inline constexpr int kPointingFinger = 1;
inline constexpr int kWait = 2;
}  // namespace cursors

}  // namespace fw
