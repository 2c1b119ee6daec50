// The read-only boxes of the window (the question and the evaluation line):
// their text is shown from its start, a text longer than the box is also
// offered whole as the box's tooltip, and screen readers are given the whole
// text in its spoken form as the box's accessible description.
#pragma once

#include <QString>

class QLineEdit;

namespace saltwise {

// The width in pixels that the box has for its text: inside its frame, its
// text margins and the small margin a line edit keeps on either side.
int TextRoom(const QLineEdit& box);

// True when the text, in the box's font, is wider than the box's room for it.
bool IsWiderThan(const QLineEdit& box, const QString& text);

// Shows the text in the box from its first character; when it is wider than
// the box, the whole text becomes the tooltip, else the tooltip is emptied.
// spoken, the text as a screen reader should say it, becomes the accessible
// description.
void ShowInReadOnlyBox(QLineEdit& box, const QString& text, const QString& spoken);

}  // namespace saltwise
