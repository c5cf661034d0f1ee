#pragma once

// Where the editor's controls lie on its client area of 650 x 391 pixels, at the sizes the
// window is drawn for; a larger font widens a label's room and narrows its edit (TMakerForm
// fitControls), and a screen narrower than the window narrows its right margin.
namespace MakerLayout {

inline constexpr int kClientWidth = 650;
inline constexpr int kClientHeight = 391;
inline constexpr int kTopHeight = 41;
inline constexpr int kRowHeight = 23;
inline constexpr int kGap = 4;

// The top strip: one row of a label, the topic, a label and the number.
inline constexpr int kTopRow = 9;
inline constexpr int kTopicLabelWidth = 80;
inline constexpr int kTopicLeft = 100;
inline constexpr int kTopicRight = 350;
inline constexpr int kNumberLabelLeft = 430;
inline constexpr int kNumberLabelWidth = 120;
inline constexpr int kNumberLeft = 560;
inline constexpr int kNumberWidth = 70;

// The question's rows: labels on the left, edits from kEditLeft to kEditRight.
inline constexpr int kLabelLeft = 16;
inline constexpr int kLabelWidth = 100;
inline constexpr int kEditLeft = 120;
inline constexpr int kEditWidth = 510;
inline constexpr int kEditRight = kEditLeft + kEditWidth;
// The closest two rows lie: a row is at most this high.
inline constexpr int kRowSpacing = 34;

inline constexpr int kButtonTop = 264;
inline constexpr int kButtonWidth = 81;
inline constexpr int kButtonHeight = 27;
inline constexpr int kStatusHeight = 22;

// The narrowest client area that shows every control whole: the edits' right edge and a
// margin of two pixels.
inline constexpr int kNarrowestClient = kEditRight + 2;
// Room kept for the window manager's frame, which is not known before the window shows.
inline constexpr int kFrameAllowance = 8;

}  // namespace MakerLayout
