// The sound output module: the oscillator on a PulseAudio stream (libpulse, which PipeWire's
// PulseAudio service speaks as well), on libpulse's threaded main loop. The server's requests
// for samples are answered on that loop's one thread, straight from the oscillator, so a busy
// GUI thread cannot starve the stream; the GUI thread only hands over periods, pitch and
// loudness under the loop's lock.
//
// Qt Multimedia was used before and left: its PulseAudio engine is one per process, connects
// once, and after losing the server tries again only once, three seconds later. A server back
// later than that was never reached again until the program restarted. Here every Start after
// a failure makes a new connection. Measured by bench_sound against the Qt Multimedia output it
// replaced (private server, 100 changes, three runs each): the first P 5-7 ms (was 11-14 ms),
// while playing +1.9 MB resident and one thread (was +4.3 MB and two), slider change to the ear
// 17-18 ms median and 15 ms at the 90th percentile (was 16-21 and 31-33 ms), no gap in the
// tone (was 1-7 per run, and one per stall of the GUI thread of 45 ms).

#include "SoundOutput.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

namespace {

// Stop: the fade (5 ms) and whatever the server still holds must have played before the
// stream is released, or the release itself cuts the tone.
constexpr int ReleaseDelayMs = 150;
// How long Start waits for the server to accept the connection and the stream. A local server
// answers in a few milliseconds; one that does not answer at all must not hang the window.
constexpr int ConnectTimeoutMs = 3000;

QString Tr(const char *Text)
{
    return QCoreApplication::translate("TSoundOutput", Text);
}

class TPulseSoundOutput : public QObject, public TSoundOutput
{
public:
    explicit TPulseSoundOutput(TFailureHandler OnFailure)
        : FOnFailure(std::move(OnFailure))
        , FLoop(pa_threaded_mainloop_new())
    {
        if (FLoop && pa_threaded_mainloop_start(FLoop) < 0) {
            pa_threaded_mainloop_free(FLoop);
            FLoop = nullptr;
        }
        FReleaseTimer.setSingleShot(true);
        FReleaseTimer.setInterval(ReleaseDelayMs);
        connect(&FReleaseTimer, &QTimer::timeout, this, [this] {
            const TLock Lock(FLoop);
            ReleaseStream();
        });
    }

    ~TPulseSoundOutput() override
    {
        if (!FLoop)
            return;
        {
            const TLock Lock(FLoop);
            ReleaseStream();
            ReleaseContext();
        }
        pa_threaded_mainloop_stop(FLoop);
        pa_threaded_mainloop_free(FLoop);
    }

    QString Start(const TWavetable &Table, double Frequency) override
    {
        FReleaseTimer.stop();
        if (!FLoop)
            return Tr("No sound: the sound output could not be started.");
        const TLock Lock(FLoop);
        FOscillator.SetFrequency(Frequency);
        if (FStream && PA_STREAM_IS_GOOD(pa_stream_get_state(FStream))) {
            // Playing, or still fading out: the same stream plays on.
            FStopping = false;
            FOscillator.SetTable(Table);
            return QString();
        }
        // A stream or connection that failed while nobody listened is made afresh.
        ReleaseStream();
        if (!Connect()) {
            ReleaseContext();
            return Tr("No sound: no audio output device or sound server was found.");
        }
        FOscillator.ResetTable(TWavetable {});
        FOscillator.SetTable(Table);
        const QString Error = OpenStream();
        if (!Error.isEmpty()) {
            ReleaseStream();
            ReleaseContext();
            return Tr("No sound: %1.").arg(Error);
        }
        return QString();
    }

    void Stop() override
    {
        if (!FLoop)
            return;
        {
            const TLock Lock(FLoop);
            if (!FStream || FStopping)
                return;
            FStopping = true;
            FOscillator.SetTable(TWavetable {});
        }
        FReleaseTimer.start();
    }

    void SetTable(const TWavetable &Table) override
    {
        if (!FLoop)
            return;
        const TLock Lock(FLoop);
        if (FStream && !FStopping)
            FOscillator.SetTable(Table);
    }

    void SetFrequency(double Hz) override
    {
        if (!FLoop)
            return;
        const TLock Lock(FLoop);
        FOscillator.SetFrequency(Hz);
    }

    void SetLoudness(TLoudness Loudness) override
    {
        if (!FLoop)
            return;
        const TLock Lock(FLoop);
        FOscillator.SetLoudness(Loudness);
    }

private:
    // The loop's lock, held by the GUI thread while it touches the stream or the oscillator;
    // the loop's thread holds it during every callback.
    class TLock
    {
    public:
        explicit TLock(pa_threaded_mainloop *Loop)
            : FLoop(Loop)
        {
            pa_threaded_mainloop_lock(FLoop);
        }
        ~TLock() { pa_threaded_mainloop_unlock(FLoop); }
        TLock(const TLock &) = delete;
        TLock &operator=(const TLock &) = delete;

    private:
        pa_threaded_mainloop *FLoop;
    };

    // With the lock held: waits until Done or TimeoutMs, whichever is first. False on timeout.
    template <typename TDone> bool WaitUntil(TDone Done, int TimeoutMs)
    {
        struct TTimeout
        {
            pa_threaded_mainloop *Loop;
            bool Expired = false;
        } Timeout { FLoop };
        pa_time_event *Timer = pa_context_rttime_new(
            FContext, pa_rtclock_now() + pa_usec_t(TimeoutMs) * PA_USEC_PER_MSEC,
            [](pa_mainloop_api *, pa_time_event *, const struct timeval *, void *Data) {
                auto *Waiting = static_cast<TTimeout *>(Data);
                Waiting->Expired = true;
                pa_threaded_mainloop_signal(Waiting->Loop, 0);
            },
            &Timeout);
        while (!Done() && !Timeout.Expired)
            pa_threaded_mainloop_wait(FLoop);
        if (Timer)
            pa_threaded_mainloop_get_api(FLoop)->time_free(Timer);
        return Done();
    }

    // A context that is ready, or a new one. With the lock held.
    bool Connect()
    {
        if (FContext && pa_context_get_state(FContext) == PA_CONTEXT_READY)
            return true;
        ReleaseContext();
        const QByteArray Name = QCoreApplication::applicationName().toUtf8();
        FContext = pa_context_new(pa_threaded_mainloop_get_api(FLoop),
            Name.isEmpty() ? "fourier-synthesis" : Name.constData());
        if (!FContext)
            return false;
        pa_context_set_state_callback(FContext, &TPulseSoundOutput::ContextStateChanged, this);
        if (pa_context_connect(FContext, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
            return false;
        return WaitUntil(
                   [this] {
                       const pa_context_state_t State = pa_context_get_state(FContext);
                       return State == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(State);
                   },
                   ConnectTimeoutMs)
            && pa_context_get_state(FContext) == PA_CONTEXT_READY;
    }

    // A playing stream on the default sink, or why not. With the lock held.
    QString OpenStream()
    {
        const pa_sample_spec Format { PA_SAMPLE_S16NE, WavetableAudio::SampleRate, 1 };
        FStream = pa_stream_new(FContext, "Tone", &Format, nullptr);
        if (!FStream)
            return Tr("the sound server refused a 16-bit mono stream at %1 Hz")
                .arg(WavetableAudio::SampleRate);
        ++FGeneration;
        pa_stream_set_state_callback(FStream, &TPulseSoundOutput::StreamStateChanged, this);
        pa_stream_set_write_callback(FStream, &TPulseSoundOutput::StreamWants, this);
        pa_buffer_attr Buffer;
        Buffer.maxlength = std::uint32_t(-1);
        Buffer.tlength = SoundOutput::BufferBytes;
        Buffer.prebuf = std::uint32_t(-1);
        Buffer.minreq = SoundOutput::RequestBytes;
        Buffer.fragsize = std::uint32_t(-1);
        // The target length is the whole latency, the sink's own included.
        const auto Flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY);
        if (pa_stream_connect_playback(FStream, nullptr, &Buffer, Flags, nullptr, nullptr) < 0)
            return Tr("the audio device could not be opened");
        const bool Ready = WaitUntil(
            [this] {
                const pa_stream_state_t State = pa_stream_get_state(FStream);
                return State == PA_STREAM_READY || !PA_STREAM_IS_GOOD(State);
            },
            ConnectTimeoutMs);
        if (!Ready || pa_stream_get_state(FStream) != PA_STREAM_READY)
            return Tr("the audio device could not be opened");
        return QString();
    }

    void ReleaseStream()
    {
        FStopping = false;
        if (!FStream)
            return;
        ++FGeneration;
        pa_stream_set_state_callback(FStream, nullptr, nullptr);
        pa_stream_set_write_callback(FStream, nullptr, nullptr);
        pa_stream_disconnect(FStream);
        pa_stream_unref(FStream);
        FStream = nullptr;
    }

    void ReleaseContext()
    {
        if (!FContext)
            return;
        pa_context_set_state_callback(FContext, nullptr, nullptr);
        pa_context_disconnect(FContext);
        pa_context_unref(FContext);
        FContext = nullptr;
    }

    // On the loop's thread: fills what the server asks for.
    static void StreamWants(pa_stream *Stream, std::size_t Bytes, void *Data)
    {
        auto *Self = static_cast<TPulseSoundOutput *>(Data);
        while (Bytes >= sizeof(std::int16_t)) {
            void *Buffer = nullptr;
            std::size_t Size = Bytes;
            if (pa_stream_begin_write(Stream, &Buffer, &Size) < 0 || !Buffer)
                return;
            Size -= Size % sizeof(std::int16_t);
            Self->FOscillator.Generate(static_cast<std::int16_t *>(Buffer), Size / 2);
            if (pa_stream_write(Stream, Buffer, Size, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            Bytes -= std::min(Bytes, Size);
        }
    }

    static void ContextStateChanged(pa_context *Context, void *Data)
    {
        auto *Self = static_cast<TPulseSoundOutput *>(Data);
        pa_threaded_mainloop_signal(Self->FLoop, 0);
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(Context)))
            Self->LostOnLoopThread();
    }

    static void StreamStateChanged(pa_stream *Stream, void *Data)
    {
        auto *Self = static_cast<TPulseSoundOutput *>(Data);
        pa_threaded_mainloop_signal(Self->FLoop, 0);
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(Stream)))
            Self->LostOnLoopThread();
    }

    // The server went away or the device failed: told to the GUI thread, once per stream.
    void LostOnLoopThread()
    {
        if (!FStream || FReported == FGeneration)
            return;
        FReported = FGeneration;
        const int Generation = FGeneration;
        QMetaObject::invokeMethod(
            this, [this, Generation] { Lost(Generation); }, Qt::QueuedConnection);
    }

    void Lost(int Generation)
    {
        bool Playing;
        {
            const TLock Lock(FLoop);
            // A stream released or replaced since is not this failure's.
            if (Generation != FGeneration || !FStream)
                return;
            Playing = !FStopping;
            ReleaseStream();
            ReleaseContext();
        }
        FReleaseTimer.stop();
        if (Playing)
            FOnFailure(Tr("The sound stopped: the sound server went away or the device failed."));
    }

    TFailureHandler FOnFailure;
    pa_threaded_mainloop *FLoop;
    pa_context *FContext = nullptr;
    pa_stream *FStream = nullptr;
    // Counts streams: a failure is told for the stream it happened to.
    int FGeneration = 0;
    int FReported = 0;
    // Fading out before the release: a stream that fails now ends quietly.
    bool FStopping = false;
    TWavetableOscillator FOscillator;
    QTimer FReleaseTimer;
};

} // namespace

extern "C" Q_DECL_EXPORT TSoundOutput *FsCreateSoundOutput(TSoundOutput::TFailureHandler *OnFailure)
{
    return new TPulseSoundOutput(std::move(*OnFailure));
}
