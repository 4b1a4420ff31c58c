#pragma once

// The X server's floor under a slider step: the step ends when the server has put the changed
// rectangle of the window's image onto the window, and the client knows it. Nothing can do that
// in less than one put of that rectangle and one round trip; TXPutFloor times exactly that, with
// the same request Qt's backing store sends (MIT-SHM's PutImage from a segment of the window's
// size, or a plain PutImage where the server has no MIT-SHM).

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

class TXPutFloor
{
public:
    // Puts the rectangle (X, Y, Width, Height) of an image of the window's size onto Window, over
    // Connection, or over a connection of its own (to $DISPLAY) when Connection is null.
    TXPutFloor(
        xcb_connection_t *Connection, xcb_window_t Window, int X, int Y, int Width, int Height);
    ~TXPutFloor();
    TXPutFloor(const TXPutFloor &) = delete;
    TXPutFloor &operator=(const TXPutFloor &) = delete;

    // False if the window, the connection or the image could not be had; then nothing is timed.
    bool Valid() const { return FValid; }
    bool UsesShm() const { return FShmAddress != nullptr; }

    // One put and one round trip, in microseconds.
    double PutAndRoundTrip();

private:
    xcb_connection_t *FConnection = nullptr;
    bool FOwnConnection = false;
    xcb_window_t FWindow = 0;
    xcb_gcontext_t FContext = 0;
    std::uint8_t FDepth = 0;
    int FImageWidth = 0;
    int FImageHeight = 0;
    int FX, FY, FWidth, FHeight;
    std::uint32_t FSegment = 0;
    void *FShmAddress = nullptr;
    std::vector<std::uint8_t> FPlain; // the rectangle's rows for a plain PutImage
    bool FValid = false;
};
