/*
 * Times how long the X server takes to put one rectangle of pixels onto a window and answer the
 * client. The constructor checks the window and rectangle, then prepares the pixels in a shared
 * memory segment or, failing that, in a plain buffer. Each measurement sends one put from
 * whichever was prepared and waits for a reply. An early return from the constructor leaves the
 * object invalid, and the destructor releases only what was obtained.
 */
#include "XPutFloor.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

// The server handles a connection's requests in order, so this reply proves that the earlier ones
// were processed. The reply is the caller's to free, and freeing null is harmless.
void RoundTrip(xcb_connection_t *Connection)
{
    std::free(xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr));
}

} // namespace

TXPutFloor::TXPutFloor(
    xcb_connection_t *Connection, xcb_window_t Window, int X, int Y, int Width, int Height)
    : FConnection(Connection)
    , FWindow(Window)
    , FX(X)
    , FY(Y)
    , FWidth(Width)
    , FHeight(Height)
{
    if (!FConnection) {
        FConnection = xcb_connect(nullptr, nullptr);
        FOwnConnection = true;
    }
    if (xcb_connection_has_error(FConnection) || Width <= 0 || Height <= 0)
        return;
    xcb_get_geometry_reply_t *Geometry
        = xcb_get_geometry_reply(FConnection, xcb_get_geometry(FConnection, Window), nullptr);
    if (!Geometry)
        return;
    FDepth = Geometry->depth;
    FImageWidth = Geometry->width;
    FImageHeight = Geometry->height;
    std::free(Geometry);
    if (FDepth != 24 && FDepth != 32)
        return; // 32 bits per pixel only, as the program's backing store on such a screen
    // The rectangle must lie inside the window: at a width of 400, X = 300 with Width = 100 fits,
    // but X = 301 does not.
    if (FX < 0 || FY < 0 || FX + FWidth > FImageWidth || FY + FHeight > FImageHeight)
        return;
    FContext = xcb_generate_id(FConnection);
    xcb_create_gc(FConnection, FContext, FWindow, 0, nullptr);

    const std::size_t Bytes = std::size_t(FImageWidth) * std::size_t(FImageHeight) * 4;
    const xcb_query_extension_reply_t *Shm = xcb_get_extension_data(FConnection, &xcb_shm_id);
    if (Shm && Shm->present) {
        const int Id = shmget(IPC_PRIVATE, Bytes, IPC_CREAT | 0600);
        void *Address = Id >= 0 ? shmat(Id, nullptr, 0) : reinterpret_cast<void *>(-1);
        if (Address != reinterpret_cast<void *>(-1)) {
            FSegment = xcb_generate_id(FConnection);
            // The extension can be present while the server cannot attach, for example on another
            // machine. The checked request waits for the answer, so a refusal falls back to the
            // plain buffer.
            xcb_generic_error_t *Error = xcb_request_check(
                FConnection, xcb_shm_attach_checked(FConnection, FSegment, Id, false));
            if (!Error) {
                FShmAddress = Address;
                // A mid grey: the server copies bytes, whatever they show.
                std::memset(FShmAddress, 0x80, Bytes);
            } else {
                std::free(Error);
                shmdt(Address);
            }
        }
        // Removed once both sides have detached.
        if (Id >= 0)
            shmctl(Id, IPC_RMID, nullptr);
    }
    if (!FShmAddress) {
        // The plain buffer holds just the rectangle, while the segment holds the whole window's
        // image.
        FPlain.assign(std::size_t(FWidth) * std::size_t(FHeight) * 4, 0x80);
    }
    // Gets the setup requests out of the way, so that the first timed put does not pay for them.
    RoundTrip(FConnection);
    FValid = true;
}

TXPutFloor::~TXPutFloor()
{
    if (FShmAddress) {
        xcb_shm_detach(FConnection, FSegment);
        // Waits until the server has handled the detach before the client unmaps its own side.
        RoundTrip(FConnection);
        shmdt(FShmAddress);
    }
    if (FContext)
        xcb_free_gc(FConnection, FContext);
    // A connection passed in belongs to the caller and stays open; the flush sends the requests
    // still queued.
    if (FOwnConnection)
        xcb_disconnect(FConnection);
    else
        xcb_flush(FConnection);
}

// Needs Valid() to be true, since the graphics context and the pixels exist only then.
double TXPutFloor::PutAndRoundTrip()
{
    const auto Start = std::chrono::steady_clock::now();
    // The source offset equals the target position, because the segment is laid out like the
    // window.
    if (FShmAddress)
        xcb_shm_put_image(FConnection, FWindow, FContext, std::uint16_t(FImageWidth),
            std::uint16_t(FImageHeight), std::uint16_t(FX), std::uint16_t(FY),
            std::uint16_t(FWidth), std::uint16_t(FHeight), std::int16_t(FX), std::int16_t(FY),
            FDepth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, FSegment, 0);
    else
        xcb_put_image(FConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, FWindow, FContext,
            std::uint16_t(FWidth), std::uint16_t(FHeight), std::int16_t(FX), std::int16_t(FY), 0,
            FDepth, std::uint32_t(FPlain.size()), FPlain.data());
    RoundTrip(FConnection);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start)
        .count();
}
