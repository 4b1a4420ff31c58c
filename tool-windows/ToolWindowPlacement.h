#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Where a tool window of the outer size Outer opens on a screen whose free area is Available:
// right of Frame (the main window's outer rectangle) where the screen has room, else left of
// it; where neither fits (a main window that fills the screen), at the screen's right, left,
// bottom or top edge, the first where it does not cover Keep (the part of the main window that
// must stay in sight, the chart); nothing where no place leaves Keep uncovered.
std::optional<QPoint> ToolWindowPosition(
    const QSize &Outer, const QRect &Frame, const QRect &Keep, const QRect &Available);

// Moves the tool window Window as ToolWindowPosition says; where it finds no place the window
// system places it. Keep empty: all of Frame must stay uncovered. The screen is the one of
// Window's parent, the main window.
void PlaceBeside(QWidget &Window, const QRect &Frame, const QRect &Keep = QRect());

// For a tool window opened again: where it is hidden and would cover Keep (the main window has
// grown over its place), PlaceBeside; else it keeps the place the user gave it.
void PlaceOffChart(QWidget &Window, const QRect &Frame, const QRect &Keep);
