/*
 * Turns a setup into JSON text and back, refusing input that breaks a rule instead of repairing
 * it. Reading runs from ReadSetupFile through a bounded read into ParseSetup, which settles size,
 * syntax, repeated keys, format and version before it looks at single values. Writing tests the
 * values of the TSetup first, then builds the text by hand and passes it to WriteFileSafely.
 * Problems found on either path end in Refuse, which throws, so the code after a check may rely on
 * what was checked. The helpers share constants but keep no changing state between calls.
 */
#include "SetupFile.h"

#include "Presets.h"
#include "SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Gives the free functions below a tr() whose translation context is "SetupFile". Translations are
// looked up under that context, so changing the name in the macro would lose them.
class TSetupText
{
    Q_DECLARE_TR_FUNCTIONS(SetupFile)
};

// Terms in one row. Positions holds two rows end to end: the real ones from index 0, the imaginary
// ones from index 8.
constexpr int TermCount = 8;
// Reader and writer both test against these limits, so a position that is written can be read
// again. The messages spell out -100..100 as plain text and have to be changed along with them.
constexpr int MinPosition = -100;
constexpr int MaxPosition = 100;

// Every message starts with the file it is about.
[[noreturn]] void Refuse(const QString &FileName, const QString &Problem)
{
    // Both texts go into one arg() call. With two chained calls, a file name such as "a%2.fsetup"
    // would have its own %2 replaced by the problem.
    throw ESetupError(TSetupText::tr("%1: %2").arg(FileName, Problem).toStdString());
}

// A number as short as it can be and still read back as the same double.
QString NumberText(double Value)
{
    // The exponent form this can give, such as 1e+20, is valid JSON, so one function serves
    // messages and files. Infinity and NaN have no JSON form; WriteSetupFile rules them out before
    // the text is built.
    return QString::number(Value, 'g', QLocale::FloatingPointShortest);
}

// For messages only: nothing in Key is escaped. Free text that goes into the file takes StringText
// instead.
QString Quoted(const QString &Key)
{
    return QStringLiteral("\"%1\"").arg(Key);
}

// "line 3, column 7" for a byte offset: lines and columns counted from 1, columns in bytes.
QString TextPosition(const QByteArray &Bytes, int Offset)
{
    const QByteArray Before = Bytes.left(Offset);
    const qsizetype LineStart = Before.lastIndexOf('\n') + 1;
    return TSetupText::tr("line %1, column %2")
        .arg(Before.count('\n') + 1)
        .arg(Offset - LineStart + 1);
}

// A JSON number with no fraction; JSON does not tell 1 from 1.0, so neither does a setup.
bool IsWholeNumber(const QJsonValue &Value)
{
    // 1.0 and 1e2 pass, 2.5 and the string "1" do not. The size of the number is not looked at, so
    // callers test the range before they convert to an integer type.
    return Value.isDouble() && std::trunc(Value.toDouble()) == Value.toDouble();
}

// The first key that appears twice in one object of Bytes, which must be valid JSON, with the
// keys of the objects around it ("zoom.x"); empty when there is none. QJsonDocument keeps the
// last of them without a word.
QString DuplicateKey(const QByteArray &Bytes)
{
    // One open brace or bracket during the scan.
    struct TLevel
    {
        // False for an array, whose strings are values and must not be compared as keys.
        bool Object;
        // The dotted path to this object, such as "zoom"; empty at the top level and for an object
        // that is an element of an array.
        QString Name;
        QSet<QString> Keys;
        // True while the next string in this object would be a key: after the opening brace and
        // after each comma.
        bool ExpectKey;
    };
    // The innermost open level is at the back. Each level has its own key set, so "x" may occur
    // once in every object.
    std::vector<TLevel> Levels;
    // Full name of the key read last. If its value turns out to be an object, that object takes
    // this as its path.
    QString LastKey;
    for (qsizetype At = 0; At < Bytes.size(); ++At) {
        const char Char = Bytes.at(At);
        if (Char == '"') {
            // A backslash skips the byte after it too, so the quote in "a\"b" does not end the
            // string.
            qsizetype End = At + 1;
            while (End < Bytes.size() && Bytes.at(End) != '"')
                End += Bytes.at(End) == '\\' ? 2 : 1;
            if (!Levels.empty() && Levels.back().Object && Levels.back().ExpectKey) {
                // Decoded as JSON decodes it, so "re\u0061l" is "real".
                const QString Key = QJsonDocument::fromJson('[' + Bytes.mid(At, End - At + 1) + ']')
                                        .array()
                                        .at(0)
                                        .toString();
                TLevel &Level = Levels.back();
                // In {"zoom": {"x": [0, 1], "x": [0, 2]}} the inner level is named "zoom", so the
                // second x is reported as "zoom.x".
                const QString Name = Level.Name.isEmpty() ? Key : Level.Name + '.' + Key;
                if (Level.Keys.contains(Key))
                    return Name;
                Level.Keys.insert(Key);
                // The string that may follow is this key's value. Without the reset, {"title":
                // "title"} would count as a duplicate.
                Level.ExpectKey = false;
                LastKey = Name;
            }
            // Jumping to the closing quote keeps braces, brackets and commas inside a string from
            // being taken for structure.
            At = End;
        } else if (Char == '{' || Char == '[') {
            // Only a value directly inside an object belongs to LastKey; inside an array the last
            // key seen is not the name of the element.
            const bool InObject = !Levels.empty() && Levels.back().Object;
            Levels.push_back({ Char == '{', InObject ? LastKey : QString(), {}, true });
        } else if (Char == '}' || Char == ']') {
            if (!Levels.empty())
                Levels.pop_back();
        } else if (Char == ',' && !Levels.empty() && Levels.back().Object) {
            // A comma between array elements leaves ExpectKey alone, because the innermost level
            // is then the array.
            Levels.back().ExpectKey = true;
        }
    }
    return QString();
}

// Whether the chart's zoom could show Lo..Hi: the same floor a drag is held to, below which
// doubles no longer tell the pixels apart. A map of the range onto one pixel step gives the range
// back, and ZoomRanges applies the floor to it.
bool ChartResolves(double Lo, double Hi)
{
    // QRect's right edge is left + width - 1, so a width of 2 spans 0 to 1, the same as the paint
    // interval. The one map stands for both axes, and only the returned bool matters here; the
    // computed ranges are dropped.
    TScaleMap Map;
    Map.SetScaleInterval(Lo, Hi);
    Map.SetPaintInterval(0.0, 1.0);
    TPlotRanges Unused {};
    return ZoomRanges(QRect(0, 0, 2, 2), Map, Map, Unused);
}

// The eight terms x0..x7 of one row into Out.
void ReadTerms(const QJsonObject &Root, const QString &Key, const QString &FileName,
    TSliderPositions::value_type *Out)
{
    // Out must have room for TermCount values. It may be partly filled when a later term is
    // refused, which does no harm because the exception discards the whole setup.
    const QJsonValue Value = Root.value(Key);
    if (!Value.isArray())
        Refuse(FileName, TSetupText::tr("%1 must be an array of 8 whole numbers").arg(Quoted(Key)));
    const QJsonArray Terms = Value.toArray();
    if (Terms.size() != TermCount)
        Refuse(FileName,
            TSetupText::tr("%1 has %2 values; it needs 8, for x0 to x7")
                .arg(Quoted(Key))
                .arg(Terms.size()));
    for (int Index = 0; Index < TermCount; ++Index) {
        const QJsonValue Term = Terms.at(Index);
        const QString Where = TSetupText::tr("%1 x%2").arg(Quoted(Key)).arg(Index);
        if (!Term.isDouble())
            Refuse(FileName, TSetupText::tr("%1 is not a number").arg(Where));
        const double Number = Term.toDouble();
        // Tested before the conversion, which would otherwise cut 2.5 down to 2 without a word.
        if (!IsWholeNumber(Term))
            Refuse(FileName,
                TSetupText::tr("%1 is %2, not a whole number").arg(Where, NumberText(Number)));
        // Compared as doubles on purpose of order: converting something like 1e300 to an integer
        // type first would be undefined behaviour.
        if (Number < MinPosition || Number > MaxPosition)
            Refuse(FileName,
                TSetupText::tr("%1 is %2, outside -100..100").arg(Where, NumberText(Number)));
        Out[Index] = static_cast<TSliderPositions::value_type>(Number);
    }
}

// One zoom range [lo, hi]: finite, lo below hi.
void ReadRange(
    const QJsonObject &Zoom, const QString &Axis, const QString &FileName, double &Lo, double &Hi)
{
    const QString Name = Quoted(QStringLiteral("zoom.") + Axis);
    if (!Zoom.contains(Axis))
        Refuse(FileName, TSetupText::tr("%1 is missing").arg(Name));
    const QJsonValue Value = Zoom.value(Axis);
    // For anything but an array toArray() gives an empty one, so asking for its size is harmless
    // whatever type the value has.
    const QJsonArray Range = Value.toArray();
    if (!Value.isArray() || Range.size() != 2 || !Range.at(0).isDouble() || !Range.at(1).isDouble())
        Refuse(FileName, TSetupText::tr("%1 must be an array of two numbers, [lo, hi]").arg(Name));
    Lo = Range.at(0).toDouble();
    Hi = Range.at(1).toDouble();
    // Qt's parser refuses numbers beyond a double's range, so this guards the reader's contract
    // rather than a case a file can reach today.
    if (!std::isfinite(Lo) || !std::isfinite(Hi))
        Refuse(FileName, TSetupText::tr("%1 is not finite").arg(Name));
    // Equal bounds are refused as well: [5, 5] gives "lo 5 is not below hi 5".
    if (!(Lo < Hi))
        Refuse(FileName,
            TSetupText::tr("%1 is empty: lo %2 is not below hi %3")
                .arg(Name, NumberText(Lo), NumberText(Hi)));
    // Comes last so that a reversed or empty range gets its own message instead of being called
    // too narrow.
    if (!ChartResolves(Lo, Hi))
        Refuse(FileName,
            TSetupText::tr("%1 from %2 to %3 is too narrow for the chart to show")
                .arg(Name, NumberText(Lo), NumberText(Hi)));
}

// Called only when "zoom" is present. Inside it both axes are required, and an extra key is
// refused under its full name, such as "zoom.z".
TPlotRanges ReadZoom(const QJsonObject &Root, const QString &FileName)
{
    const QJsonValue Value = Root.value(QStringLiteral("zoom"));
    if (!Value.isObject())
        Refuse(FileName, TSetupText::tr("\"zoom\" must be an object with \"x\" and \"y\""));
    const QJsonObject Zoom = Value.toObject();
    for (auto Key = Zoom.begin(); Key != Zoom.end(); ++Key)
        if (Key.key() != QLatin1String("x") && Key.key() != QLatin1String("y"))
            Refuse(FileName, TSetupText::tr("unknown key %1").arg(Quoted("zoom." + Key.key())));
    TPlotRanges Ranges {};
    ReadRange(Zoom, QStringLiteral("x"), FileName, Ranges.LoX, Ranges.HiX);
    ReadRange(Zoom, QStringLiteral("y"), FileName, Ranges.LoY, Ranges.HiY);
    return Ranges;
}

// What the reader takes back.
bool ValidRange(double Lo, double Hi)
{
    // The writer's counterpart of ReadRange, giving a bool instead of a message. The two must
    // change together, or a file could be written that the reader then refuses.
    return std::isfinite(Lo) && std::isfinite(Hi) && Lo < Hi && ChartResolves(Lo, Hi);
}

// The target's name in a file: "none", or the name of the preset whose waveform it is.
const char *TargetName(TIdealWaveform Target)
{
    // Preset rows without a waveform carry iwNone. Without the second test, iwNone would match
    // such a row and come back under that preset's name.
    for (const TPresetRow &Row : PresetTable)
        if (Row.Ideal == Target && Target != iwNone)
            return Row.Name;
    return "none";
}

// Built from the same table that ReadNewKeys searches, so the message offers exactly the names
// that are accepted. The last name is split off to read "a, b or c".
QString TargetNameList()
{
    QStringList Names = { QStringLiteral("none") };
    for (const TPresetRow &Row : PresetTable)
        if (Row.Ideal != iwNone)
            Names.append(QLatin1String(Row.Name));
    const QString Last = Names.takeLast();
    return TSetupText::tr("%1 or %2").arg(Names.join(QStringLiteral(", ")), Last);
}

// QString::size() counts UTF-16 units, so an emoji outside the basic plane would count as two; as
// UCS-4 it is one.
qsizetype CharacterCount(const QString &Text)
{
    return Text.toUcs4().size();
}

// Goes beyond \n and \r: vertical tab, form feed, U+0085, U+2028 and U+2029 break a line too. A
// plain tab is allowed.
bool HasLineBreak(const QString &Text)
{
    for (const QChar Char : Text)
        if (Char == u'\n' || Char == u'\r' || Char == u'\v' || Char == u'\f' || Char == QChar(0x85)
            || Char == QChar::LineSeparator || Char == QChar::ParagraphSeparator)
            return true;
    return false;
}

// The problem with Title and Notes as a setup would hold them, or an empty string.
QString TextProblem(const QString &Title, const QString &Notes)
{
    // Reader and writer both ask this function, so they agree on the limits. The limit itself is
    // still allowed: 200 characters pass, 201 do not. Only the first problem found is reported.
    if (CharacterCount(Title) > SetupFile::MaxTitleLength)
        return TSetupText::tr("\"title\" has %1 characters; it may have at most %2")
            .arg(CharacterCount(Title))
            .arg(SetupFile::MaxTitleLength);
    if (HasLineBreak(Title))
        return TSetupText::tr("\"title\" must be one line, without a line break");
    // Notes may span several lines, so only their length is tested.
    if (CharacterCount(Notes) > SetupFile::MaxNotesLength)
        return TSetupText::tr("\"notes\" has %1 characters; they may have at most %2")
            .arg(CharacterCount(Notes))
            .arg(SetupFile::MaxNotesLength);
    return QString();
}

// A key that is absent leaves the default in Setup. ParseSetup has already refused these keys in a
// version 1 file. "target" has to be read before "target_samples", whose check looks at
// Setup.Target.
void ReadNewKeys(const QJsonObject &Root, const QString &FileName, TSetup &Setup)
{
    if (Root.contains(QStringLiteral("terms"))) {
        const QJsonValue Value = Root.value(QStringLiteral("terms"));
        if (!Value.isDouble())
            Refuse(FileName, TSetupText::tr("\"terms\" must be a whole number 0..7"));
        const double Number = Value.toDouble();
        if (!IsWholeNumber(Value))
            Refuse(FileName,
                TSetupText::tr("\"terms\" is %1, not a whole number").arg(NumberText(Number)));
        if (Number < 0 || Number > 7)
            Refuse(
                FileName, TSetupText::tr("\"terms\" is %1, outside 0..7").arg(NumberText(Number)));
        Setup.Terms = static_cast<int>(Number);
    }
    if (Root.contains(QStringLiteral("target"))) {
        const QJsonValue Value = Root.value(QStringLiteral("target"));
        if (!Value.isString())
            Refuse(FileName, TSetupText::tr("\"target\" must be a name: %1").arg(TargetNameList()));
        const QString Name = Value.toString();
        // "none" is accepted without touching Setup.Target, which already is iwNone.
        bool Known = Name == QLatin1String("none");
        for (const TPresetRow &Row : PresetTable)
            if (Row.Ideal != iwNone && Name == QLatin1String(Row.Name)) {
                Setup.Target = Row.Ideal;
                Known = true;
            }
        // At most 40 characters of the name are quoted, so a long string cannot swamp the message.
        if (!Known)
            Refuse(FileName,
                TSetupText::tr("\"target\" is %1; it must be %2")
                    .arg(Quoted(Name.left(40)), TargetNameList()));
    }
    if (Root.contains(QStringLiteral("target_samples"))) {
        const QJsonValue Value = Root.value(QStringLiteral("target_samples"));
        const QJsonArray Samples = Value.toArray();
        // The count must match exactly before the loop, which uses the same index for Samples and
        // Period.
        if (!Value.isArray() || Samples.size() != Synthesis::TransformLength)
            Refuse(FileName,
                TSetupText::tr("\"target_samples\" must be a list of %1 numbers, not %2")
                    .arg(Synthesis::TransformLength)
                    .arg(Value.isArray() ? QString::number(Samples.size())
                                         : TSetupText::tr("a single value")));
        TPeriod Period {};
        // Places in the message count from 1, so a bad first sample is "place 1" although it is
        // sample 0.
        for (qsizetype Index = 0; Index < Samples.size(); ++Index) {
            const QJsonValue Sample = Samples.at(Index);
            if (!Sample.isDouble() || !std::isfinite(Sample.toDouble()))
                Refuse(FileName,
                    TSetupText::tr("\"target_samples\" has no finite number at place %1")
                        .arg(Index + 1));
            Period[std::size_t(Index)] = Sample.toDouble();
        }
        // Tests the parsed value, not the presence of the key, so "target": "none" may stand
        // beside drawn samples.
        if (Setup.Target != iwNone)
            Refuse(
                FileName, TSetupText::tr("\"target\" and \"target_samples\" exclude each other"));
        Setup.TargetSamples = Period;
    }
    // toString() turns a number or an array into an empty string, so a wrong type would vanish
    // unnoticed without this check. A missing key is undefined, passes, and ends as an empty
    // string.
    for (const char *Key : { "title", "notes" }) {
        const QJsonValue Value = Root.value(QLatin1String(Key));
        if (!Value.isUndefined() && !Value.isString())
            Refuse(FileName, TSetupText::tr("\"%1\" must be a string").arg(QLatin1String(Key)));
    }
    Setup.Title = Root.value(QStringLiteral("title")).toString();
    Setup.Notes = Root.value(QStringLiteral("notes")).toString();
    const QString Problem = TextProblem(Setup.Title, Setup.Notes);
    if (!Problem.isEmpty())
        Refuse(FileName, Problem);
}

// Decides the version SetupToJson writes, and must test the same conditions under which that
// function adds a newer key. If one were written while this is false, the file would say version 1
// and ParseSetup would refuse it.
bool HasNewKeys(const TSetup &Setup)
{
    return Setup.Terms != 7 || Setup.Target != iwNone || Setup.TargetSamples
        || !Setup.Title.isEmpty() || !Setup.Notes.isEmpty();
}

// Text as a JSON string, quotes included.
QByteArray StringText(const QString &Text)
{
    // QJsonDocument does the escaping of quotes, backslashes and control characters. The compact
    // text is ["a"], and cutting off its first and last byte leaves "a".
    const QByteArray Array = QJsonDocument(QJsonArray { Text }).toJson(QJsonDocument::Compact);
    return Array.mid(1, Array.size() - 2);
}

// Reads TermCount values from Terms on, so the caller picks the row by the pointer it passes.
QByteArray TermsText(const TSliderPositions::value_type *Terms)
{
    QByteArrayList Numbers;
    for (int Index = 0; Index < TermCount; ++Index)
        Numbers.append(QByteArray::number(Terms[Index]));
    return '[' + Numbers.join(", ") + ']';
}

QByteArray RangeText(double Lo, double Hi)
{
    return '[' + NumberText(Lo).toLatin1() + ", " + NumberText(Hi).toLatin1() + ']';
}

} // namespace

TSetup ParseSetup(const QByteArray &Bytes, const QString &FileName)
{
    // ReadSetupFile fetches up to one byte more than allowed, 65537, so that an oversized file
    // trips this test instead of being parsed cut off. The message names 64 KiB in plain text and
    // must follow MaxBytes.
    if (Bytes.size() > SetupFile::MaxBytes)
        Refuse(FileName, TSetupText::tr("is larger than 64 KiB, too large for a setup"));
    if (Bytes.trimmed().isEmpty())
        Refuse(FileName, TSetupText::tr("is empty, not a setup"));
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(Bytes, &Error);
    if (Error.error != QJsonParseError::NoError)
        Refuse(FileName,
            TSetupText::tr("not valid JSON at %1: %2")
                .arg(TextPosition(Bytes, Error.offset), Error.errorString()));
    if (!Document.isObject())
        Refuse(FileName, TSetupText::tr("not a setup (the top level is not a JSON object)"));
    const QJsonObject Root = Document.object();
    // Has to wait until the parser has accepted Bytes, since the scan relies on valid JSON. It
    // works on the bytes because Root no longer shows that a key was repeated.
    const QString Duplicate = DuplicateKey(Bytes);
    if (!Duplicate.isEmpty())
        Refuse(FileName, TSetupText::tr("the key %1 is given twice").arg(Quoted(Duplicate)));

    // What kind of file it is and which version comes first: a newer file may hold keys that
    // this program does not know, and should say so rather than list them.
    if (Root.value(QStringLiteral("format")) != QJsonValue(QLatin1String(SetupFile::FormatName)))
        Refuse(FileName,
            Root.contains(QStringLiteral("format"))
                ? TSetupText::tr("not a setup (\"format\" is not \"%1\")")
                      .arg(QLatin1String(SetupFile::FormatName))
                : TSetupText::tr("not a setup (no \"format\" key)"));
    const QJsonValue Version = Root.value(QStringLiteral("version"));
    if (Version.isUndefined())
        Refuse(FileName, TSetupText::tr("\"version\" is missing"));
    if (!IsWholeNumber(Version))
        Refuse(FileName, TSetupText::tr("\"version\" must be a whole number"));
    // Version 3 stops here, before its unfamiliar keys can be reported as unknown.
    if (Version.toDouble() > SetupFile::Version)
        Refuse(FileName,
            TSetupText::tr("made by a newer version of the program (setup version %1; this one "
                           "reads version %2)")
                .arg(NumberText(Version.toDouble()))
                .arg(SetupFile::Version));
    // Together with the checks above, this leaves exactly 1 and 2.
    if (Version.toDouble() < 1)
        Refuse(FileName,
            TSetupText::tr("unknown setup version %1").arg(NumberText(Version.toDouble())));

    // Keys belong to both versions, NewKeys only to the newer one. A key added to the format must
    // be entered in one of these lists, or the loop below refuses it as unknown.
    static const QStringList Keys = { QStringLiteral("format"), QStringLiteral("version"),
        QStringLiteral("real"), QStringLiteral("imaginary"), QStringLiteral("zoom") };
    static const QStringList NewKeys = { QStringLiteral("terms"), QStringLiteral("target"),
        QStringLiteral("target_samples"), QStringLiteral("title"), QStringLiteral("notes") };
    for (auto Key = Root.begin(); Key != Root.end(); ++Key) {
        if (NewKeys.contains(Key.key())) {
            // A "title" in a version 1 file is refused here. The comparison uses
            // SetupFile::Version itself, so raising that constant also raises the version these
            // keys need.
            if (Version.toDouble() < SetupFile::Version)
                Refuse(FileName,
                    TSetupText::tr(
                        "the key %1 needs setup version %2, but the file says version %3")
                        .arg(Quoted(Key.key()))
                        .arg(SetupFile::Version)
                        .arg(NumberText(Version.toDouble())));
        } else if (!Keys.contains(Key.key())) {
            Refuse(FileName, TSetupText::tr("unknown key %1").arg(Quoted(Key.key())));
        }
    }
    // "zoom" is not in this list because it is optional; "format" and "version" were dealt with
    // above.
    for (const char *Key : { "real", "imaginary" })
        if (!Root.contains(QLatin1String(Key)))
            Refuse(FileName, TSetupText::tr("\"%1\" is missing").arg(QLatin1String(Key)));

    TSetup Setup;
    ReadTerms(Root, QStringLiteral("real"), FileName, Setup.Positions.data());
    ReadTerms(Root, QStringLiteral("imaginary"), FileName, Setup.Positions.data() + TermCount);
    if (Root.contains(QStringLiteral("zoom")))
        Setup.Zoom = ReadZoom(Root, FileName);
    ReadNewKeys(Root, FileName, Setup);
    return Setup;
}

TSetup ReadSetupFile(const QString &Path, int WaitMs, const std::function<void()> &WhileWaiting)
{
    // The native form is for messages only; the file is opened by Path as given.
    const QString FileName = QDir::toNativeSeparators(Path);
    // One byte more than allowed tells a file that is too large from one that just fits, also
    // where the size is not known beforehand (a pipe, a device).
    QByteArray Bytes;
    const QString Error
        = ReadFileBounded(Path, SetupFile::MaxBytes + 1, Bytes, WaitMs, WhileWaiting);
    if (!Error.isEmpty())
        Refuse(FileName, TSetupText::tr("cannot be read (%1)").arg(Error));
    return ParseSetup(Bytes, FileName);
}

// Does not check Setup; WriteSetupFile does that beforehand. Writing the text by hand keeps the
// keys in this order and each row of terms on one line, which QJsonDocument's indented form would
// not.
QByteArray SetupToJson(const TSetup &Setup)
{
    QByteArray Text = "{\n";
    Text += "    \"format\": \"" + QByteArray(SetupFile::FormatName) + "\",\n";
    const int Version = HasNewKeys(Setup) ? SetupFile::Version : SetupFile::PlainVersion;
    Text += "    \"version\": " + QByteArray::number(Version) + ",\n";
    Text += "    \"real\": " + TermsText(Setup.Positions.data()) + ",\n";
    // No comma at the end: each optional part below starts with its own ",\n", so the text is
    // valid whichever of them are left out.
    Text += "    \"imaginary\": " + TermsText(Setup.Positions.data() + TermCount);
    if (Setup.Zoom) {
        const TPlotRanges &Zoom = *Setup.Zoom;
        Text += ",\n    \"zoom\": {\"x\": " + RangeText(Zoom.LoX, Zoom.HiX)
            + ", \"y\": " + RangeText(Zoom.LoY, Zoom.HiY) + '}';
    }
    if (Setup.Terms != 7)
        Text += ",\n    \"terms\": " + QByteArray::number(Setup.Terms);
    // The name is put between the quotes as it is, so a preset name must not need JSON escaping.
    if (Setup.Target != iwNone)
        Text += ",\n    \"target\": \"" + QByteArray(TargetName(Setup.Target)) + '"';
    if (Setup.TargetSamples) {
        Text += ",\n    \"target_samples\": [";
        // Index 0 starts a line without a comma, 1 to 7 follow after ", ", and 8 ends the line
        // with a comma and starts the next.
        for (std::size_t Index = 0; Index < Setup.TargetSamples->size(); ++Index) {
            // Eight to a line.
            Text += Index == 0 ? "\n        " : Index % 8 == 0 ? ",\n        " : ", ";
            Text += NumberText((*Setup.TargetSamples)[Index]).toLatin1();
        }
        Text += "\n    ]";
    }
    // StringText brings its own quotes, so none are added here or for the notes.
    if (!Setup.Title.isEmpty())
        Text += ",\n    \"title\": " + StringText(Setup.Title);
    if (!Setup.Notes.isEmpty())
        Text += ",\n    \"notes\": " + StringText(Setup.Notes);
    Text += "\n}\n";
    return Text;
}

// The checks all come before WriteFileSafely, so a setup that fails one never reaches the disk.
// Their messages therefore can promise that an existing file is unchanged.
void WriteSetupFile(const QString &Path, const TSetup &Setup)
{
    const QString FileName = QDir::toNativeSeparators(Path);
    for (const auto Position : Setup.Positions)
        if (Position < MinPosition || Position > MaxPosition)
            Refuse(FileName,
                TSetupText::tr("cannot be written (a position is outside -100..100); a file "
                               "already there is left as it was"));
    if (Setup.Zoom
        && !(ValidRange(Setup.Zoom->LoX, Setup.Zoom->HiX)
            && ValidRange(Setup.Zoom->LoY, Setup.Zoom->HiY)))
        Refuse(FileName,
            TSetupText::tr("cannot be written (the zoom is not a range the chart can show); a "
                           "file already there is left as it was"));
    // NumberText would write NaN or infinity as words that no JSON parser accepts as numbers.
    if (Setup.TargetSamples
        && !std::all_of(Setup.TargetSamples->begin(), Setup.TargetSamples->end(),
            [](double Sample) { return std::isfinite(Sample); }))
        Refuse(FileName,
            TSetupText::tr("cannot be written (a sample of the drawn target is not a finite "
                           "number); a file already there is left as it was"));
    if (Setup.Terms < 0 || Setup.Terms > 7)
        Refuse(FileName,
            TSetupText::tr("cannot be written (the terms are outside 0..7); a file already there "
                           "is left as it was"));
    const QString Problem = TextProblem(Setup.Title, Setup.Notes);
    if (!Problem.isEmpty())
        Refuse(FileName,
            TSetupText::tr("cannot be written (%1); a file already there is left as it was")
                .arg(Problem));
    // This message already begins with the file's name, so it is thrown as it is; Refuse would put
    // the name in front a second time.
    const QString Message = WriteFileSafely(Path, SetupToJson(Setup));
    if (!Message.isEmpty())
        throw ESetupError(Message.toStdString());
}
