#pragma once

class QWidget;

namespace robotsim {

// The width a control needs to show its whole caption in its own font: a label's text drawn
// from its edge and indent (to the end of its last letter's ink), a button's centred within its
// style's frame and padding. 0 for a control without a caption.
int CaptionWidth(const QWidget& control);

// As CaptionWidth, but a push button's caption also keeps the padding its style gives it from
// the frame.
int PaddedCaptionWidth(const QWidget& control);

}  // namespace robotsim
