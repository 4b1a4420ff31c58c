// The sound output module: the oscillator behind Qt Multimedia's QAudioSink in push mode, topped
// up from a timer of our own. Pull mode was measured and left: Qt 6.4's PulseAudio sink pulls
// 20 ms per tick only while a whole 20 ms is free, so a buffer below about 45 ms never reaches
// the server's pre-buffer mark and stalls after the first chunk, and 45 ms is most of the
// budget from a slider change to the ear.

#include "SoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// Stop: the fade (5 ms) and whatever the buffer still holds must have played before the sink
// is released, or the release itself cuts the tone.
constexpr int ReleaseDelayMs = 150;
// How often the buffer is topped up: a fraction of its length, so it never runs dry.
constexpr int FeedIntervalMs = 4;

QString ErrorText(QAudio::Error Error)
{
    switch (Error) {
    case QAudio::OpenError:
        return QStringLiteral("the audio device could not be opened");
    case QAudio::IOError:
        return QStringLiteral("the audio device stopped taking samples");
    case QAudio::FatalError:
        return QStringLiteral("the sound server went away or the device failed");
    default:
        return QStringLiteral("the audio output failed");
    }
}

class TPulseSoundOutput : public QObject, public TSoundOutput
{
public:
    explicit TPulseSoundOutput(TFailureHandler OnFailure)
        : FOnFailure(std::move(OnFailure))
    {
        FFeedTimer.setTimerType(Qt::PreciseTimer);
        FFeedTimer.setInterval(FeedIntervalMs);
        connect(&FFeedTimer, &QTimer::timeout, this, [this] { Feed(); });
        FReleaseTimer.setSingleShot(true);
        FReleaseTimer.setInterval(ReleaseDelayMs);
        connect(&FReleaseTimer, &QTimer::timeout, this, [this] { Release(); });
    }
    ~TPulseSoundOutput() override { Release(); }

    QString Start(const TWavetable &Table, double Frequency) override
    {
        FReleaseTimer.stop();
        FOscillator.SetFrequency(Frequency);
        if (FSink) {
            FOscillator.SetTable(Table);
            return QString();
        }
        const QAudioDevice Device = QMediaDevices::defaultAudioOutput();
        if (Device.isNull())
            return QStringLiteral("No sound: no audio output device or sound server was found.");
        QAudioFormat Format;
        Format.setSampleRate(WavetableAudio::SampleRate);
        Format.setChannelCount(1);
        Format.setSampleFormat(QAudioFormat::Int16);
        if (!Device.isFormatSupported(Format))
            return QStringLiteral("No sound: %1 does not play 16-bit mono at %2 Hz.")
                .arg(Device.description())
                .arg(WavetableAudio::SampleRate);

        FOscillator.ResetTable(TWavetable {});
        FOscillator.SetTable(Table);
        FSink = std::make_unique<QAudioSink>(Device, Format);
        FSink->setBufferSize(SoundOutput::BufferBytes);
        FInput = FSink->start();
        if (!FInput || FSink->error() != QAudio::NoError) {
            const QString Reason = ErrorText(FInput ? FSink->error() : QAudio::FatalError);
            Release();
            return QStringLiteral("No sound: %1.").arg(Reason);
        }
        // Only now: a sink that fails to open says so through its state as well.
        connect(FSink.get(), &QAudioSink::stateChanged, this, &TPulseSoundOutput::SinkStateChanged);
        Feed();
        FFeedTimer.start();
        return QString();
    }

    void Stop() override
    {
        if (!FSink)
            return;
        FOscillator.SetTable(TWavetable {});
        FReleaseTimer.start();
    }

    void SetTable(const TWavetable &Table) override
    {
        if (FSink && !FReleaseTimer.isActive())
            FOscillator.SetTable(Table);
    }

    void SetFrequency(double Hz) override { FOscillator.SetFrequency(Hz); }

private:
    void SinkStateChanged(QAudio::State State)
    {
        if (!FSink || State != QAudio::StoppedState)
            return;
        const QAudio::Error Error = FSink->error();
        if (Error == QAudio::NoError || Error == QAudio::UnderrunError)
            return;
        // Released later: the sink is in the middle of emitting this signal.
        FFeedTimer.stop();
        FReleaseTimer.stop();
        FInput = nullptr;
        FSink.release()->deleteLater();
        FOnFailure(QStringLiteral("The sound stopped: %1.").arg(ErrorText(Error)));
    }

    void Release()
    {
        FFeedTimer.stop();
        FReleaseTimer.stop();
        FInput = nullptr;
        if (FSink) {
            FSink->disconnect(this);
            FSink->stop();
            FSink.reset();
        }
    }

    // Fills what the server's buffer has free, so it holds its target length ahead of the ear.
    void Feed()
    {
        if (!FSink || !FInput)
            return;
        const qsizetype Count = FSink->bytesFree() / 2;
        if (Count <= 0)
            return;
        FSamples.resize(static_cast<std::size_t>(Count));
        FOscillator.Generate(FSamples.data(), FSamples.size());
        FInput->write(reinterpret_cast<const char *>(FSamples.data()), 2 * Count);
    }

    TFailureHandler FOnFailure;
    TWavetableOscillator FOscillator;
    std::unique_ptr<QAudioSink> FSink;
    QIODevice *FInput = nullptr; // owned by FSink
    std::vector<std::int16_t> FSamples;
    QTimer FFeedTimer;
    QTimer FReleaseTimer;
};

} // namespace

extern "C" Q_DECL_EXPORT TSoundOutput *FsCreateSoundOutput(TSoundOutput::TFailureHandler *OnFailure)
{
    return new TPulseSoundOutput(std::move(*OnFailure));
}
