// The program's own information boxes: the end of an exercise and the About
// box. Modal, with a caption, the information icon and the single button OK;
// every text plain.
#pragma once

#include <QString>

class QWidget;

namespace saltwise {

// Shows the box and returns once it is closed. A detail that is not empty (the
// review at the end of an exercise) goes into the box's detail area, open at
// once, as wide as its longest line up to two thirds of the screen, and
// scrolling beyond that, so that a long review never makes the box taller or
// wider than the screen.
void ShowPlainInformation(QWidget* parent, const QString& title, const QString& text,
                          const QString& detail = QString());

}  // namespace saltwise
