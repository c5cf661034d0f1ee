#pragma once

class QWidget;

// Places a window of fixed size in the middle of the primary screen's free area.
void CentreOnDesktop(QWidget* window);
