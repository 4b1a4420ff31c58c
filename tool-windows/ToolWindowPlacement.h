#pragma once

class QRect;
class QWidget;

// Moves the tool window Window next to Frame (the outer rectangle it must not cover), right of
// it where the screen has room, else left of it; where neither fits the window system places it.
// The screen is the one of Window's parent, the main window.
void PlaceBeside(QWidget &Window, const QRect &Frame);
