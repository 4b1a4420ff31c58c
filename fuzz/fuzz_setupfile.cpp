// libFuzzer target: arbitrary bytes as a setup file. Every input is either read as a valid setup
// or refused with a message naming the file; nothing else may come out of the reader (another
// exception, a crash, a hang), and a refused input must leave the applied setup as it was.
// A setup that is read must also survive writing and reading again unchanged.

#include "SetupFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const QString FileName = QStringLiteral("fuzzed.fsetup");

// What a window would show: changed only by a setup that was read in full.
TSetup Applied;

[[noreturn]] void Fail(const char *What, const QByteArray &Input)
{
    std::fprintf(stderr, "setup reader fault: %s\ninput (%lld bytes): %.*s\n", What,
        static_cast<long long>(Input.size()),
        static_cast<int>(std::min<qsizetype>(Input.size(), 2000)), Input.constData());
    std::abort();
}

bool ValidRange(double Lo, double Hi)
{
    return std::isfinite(Lo) && std::isfinite(Hi) && Lo < Hi;
}

// For finite doubles == is "the same bits", but for a negative zero, which reads back as zero.
bool SameValue(double A, double B)
{
    return A == B;
}

bool SameSetup(const TSetup &A, const TSetup &B)
{
    if (A.Positions != B.Positions || A.Zoom.has_value() != B.Zoom.has_value()
        || A.Terms != B.Terms || A.Target != B.Target || A.Title != B.Title || A.Notes != B.Notes)
        return false;
    if (!A.Zoom)
        return true;
    return SameValue(A.Zoom->LoX, B.Zoom->LoX) && SameValue(A.Zoom->HiX, B.Zoom->HiX)
        && SameValue(A.Zoom->LoY, B.Zoom->LoY) && SameValue(A.Zoom->HiY, B.Zoom->HiY);
}

void CheckValid(const TSetup &Setup, const QByteArray &Input)
{
    for (const auto Position : Setup.Positions)
        if (Position < -100 || Position > 100)
            Fail("a position outside -100..100 was read", Input);
    if (Setup.Zoom
        && !(ValidRange(Setup.Zoom->LoX, Setup.Zoom->HiX)
            && ValidRange(Setup.Zoom->LoY, Setup.Zoom->HiY)))
        Fail("a zoom range that is not finite or has lo >= hi was read", Input);
    if (Setup.Terms < 0 || Setup.Terms > 7)
        Fail("terms outside 0..7 were read", Input);
    if (Setup.Title.toUcs4().size() > SetupFile::MaxTitleLength
        || Setup.Title.contains(QLatin1Char('\n'))
        || Setup.Notes.toUcs4().size() > SetupFile::MaxNotesLength)
        Fail("a title or notes the file may not hold were read", Input);
    if (Input.size() > SetupFile::MaxBytes)
        Fail("a file larger than 64 KiB was read", Input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const QByteArray Input(reinterpret_cast<const char *>(Data), static_cast<qsizetype>(Size));
    const TSetup Before = Applied;
    TSetup Read;
    try {
        Read = ParseSetup(Input, FileName);
    } catch (const ESetupError &Error) {
        const QString Message = QString::fromUtf8(Error.what());
        if (!Message.startsWith(FileName + QStringLiteral(": "))
            || Message.size() <= FileName.size() + 2)
            Fail("a refusal without the file's name or a reason", Input);
        if (!SameSetup(Applied, Before))
            Fail("a refused file changed the applied setup", Input);
        return 0;
    }
    CheckValid(Read, Input);
    const QByteArray Written = SetupToJson(Read);
    try {
        if (!SameSetup(ParseSetup(Written, FileName), Read))
            Fail("a setup written and read again came back different", Written);
    } catch (const ESetupError &) {
        Fail("a setup this program wrote was refused", Written);
    }
    Applied = Read;
    return 0;
}
