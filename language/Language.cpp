#include "Language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>

QList<TLanguageRow> Languages()
{
    return {
        //: A language's name in itself: keep it as it is.
        { "de", QT_TRANSLATE_NOOP("Languages", "Deutsch") },
        //: A language's name in itself: keep it as it is.
        { "es", QT_TRANSLATE_NOOP("Languages", "Español") },
        //: A language's name in itself: keep it as it is.
        { "fr", QT_TRANSLATE_NOOP("Languages", "Français") },
    };
}

namespace {

// The file the window's remembered settings live in: organisation and application both the
// executable's name.
QSettings ProgramSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
        QStringLiteral("fourier-synthesis"), QStringLiteral("fourier-synthesis"));
}

// The title is kept once (ProgramInfo::Title); these are the contexts that ask for it.
constexpr const char *TitleSource
    = QT_TRANSLATE_NOOP("ProgramInfo", "Fourier Synthesis by Inverse FFT");
[[maybe_unused]] constexpr const char *TitleInWindow
    = QT_TRANSLATE_NOOP("TForm1", "Fourier Synthesis by Inverse FFT");
[[maybe_unused]] constexpr const char *TitleInCommandLine
    = QT_TRANSLATE_NOOP("CommandLine", "Fourier Synthesis by Inverse FFT");

// Where a text came from, so it can be asked for again in another language.
struct TSource
{
    QByteArray Context;
    QByteArray Text;
    QByteArray Disambiguation;
    int Count = -1;
};

// The program's translator: asks this program's catalogue, then Qt's, and remembers for every
// text it hands out (or leaves as its source) where it came from. A caption set once in a
// constructor can then be translated again when the language changes, with no retranslation
// code beside every call site.
class TRecordingTranslator : public QTranslator
{
public:
    QString translate(const char *Context, const char *SourceText, const char *Disambiguation,
        int Count) const override
    {
        if (!SourceText || !*SourceText)
            return QString();
        QString Result;
        for (const auto &Catalogue : { FProgram.get(), FBase.get() })
            if (Catalogue && Result.isEmpty())
                Result = Catalogue->translate(Context, SourceText, Disambiguation, Count);
        const QString Shown = Result.isEmpty() ? QString::fromUtf8(SourceText) : Result;
        // A count makes the text vary with the number: such texts are re-rendered, not looked up.
        if (Count < 0) {
            QMutexLocker Lock(&FMutex);
            TSource &Known = FSources[Shown];
            if (Known.Text.isEmpty())
                Known = { QByteArray(Context), QByteArray(SourceText), QByteArray(Disambiguation),
                    Count };
            if (Shown.contains(QLatin1Char('%')) && !FTemplates.contains(Shown)
                && Shown.contains(Placeholder()))
                FTemplates.insert(Shown, MakeTemplate(Shown, Known));
        }
        return Result;
    }
    bool isEmpty() const override { return false; }

    // Replaces the catalogues; either may be null.
    void SetCatalogues(std::unique_ptr<QTranslator> Program, std::unique_ptr<QTranslator> Base)
    {
        FProgram = std::move(Program);
        FBase = std::move(Base);
    }

    // Text translated again into the language now in force, or Text itself when it did not
    // come from a catalogue. A text filled in from a template ("Up to x%1" -> "Up to x3") is
    // found by its template, which is translated again and filled with the same pieces, each
    // of them translated again in turn (a caption in "Target: %1.").
    QString Again(const QString &Text) const
    {
        if (Text.isEmpty())
            return Text;
        std::optional<TSource> Exact;
        QList<TTemplate> Templates;
        {
            QMutexLocker Lock(&FMutex);
            const auto Found = FSources.constFind(Text);
            if (Found != FSources.constEnd())
                Exact = *Found;
            else
                Templates = FTemplates.values();
        }
        if (Exact)
            return Translate(*Exact);
        // The template with the most fixed text first: "x%1 amplitude" before "%1 %2".
        std::sort(Templates.begin(), Templates.end(),
            [](const TTemplate &A, const TTemplate &B) { return A.Fixed > B.Fixed; });
        for (const TTemplate &Template : Templates) {
            const QRegularExpressionMatch Match = Template.Pattern.match(Text);
            if (!Match.hasMatch())
                continue;
            QHash<int, QString> Pieces;
            bool AnyKnown = false;
            bool AllFit = true;
            for (int Index = 0; Index < Template.Numbers.size(); ++Index) {
                const QString Piece = Match.captured(Index + 1);
                const bool Known = IsKnown(Piece);
                AnyKnown = AnyKnown || Known;
                // With little fixed text ("x%1") a template would swallow any text that starts
                // alike: its pieces must then be numbers or known texts.
                AllFit = AllFit && (Known || IsNumber(Piece) || Template.Letters >= 4);
                Pieces.insert(Template.Numbers.at(Index), Again(Piece));
            }
            // A template of punctuation alone ("%1 - %2") would match nearly anything: it is
            // taken only where one of its pieces is itself a known text.
            if (!AllFit || (!Template.HasWords && !AnyKnown))
                continue;
            return Fill(Translate(Template.Source), Pieces);
        }
        return Text;
    }

private:
    struct TTemplate
    {
        QRegularExpression Pattern;
        QList<int> Numbers; // the placeholder of each capture, in order
        int Fixed = 0; // characters outside the placeholders
        int Letters = 0; // letters among them
        bool HasWords = false;
        TSource Source;
    };

    static const QRegularExpression &Placeholder()
    {
        static const QRegularExpression Pattern(QStringLiteral("%(\\d{1,2})"));
        return Pattern;
    }

    static TTemplate MakeTemplate(const QString &Shown, const TSource &Source)
    {
        TTemplate Result;
        Result.Source = Source;
        QString Pattern = QStringLiteral("^");
        int At = 0;
        QRegularExpressionMatchIterator Each = Placeholder().globalMatch(Shown);
        while (Each.hasNext()) {
            const QRegularExpressionMatch Match = Each.next();
            const QString Fixed = Shown.mid(At, Match.capturedStart() - At);
            Pattern += QRegularExpression::escape(Fixed) + QStringLiteral("(.*?)");
            Result.Fixed += Fixed.size();
            Result.Letters += int(
                std::count_if(Fixed.begin(), Fixed.end(), [](QChar C) { return C.isLetter(); }));
            Result.Numbers << Match.captured(1).toInt();
            At = Match.capturedEnd();
        }
        const QString Tail = Shown.mid(At);
        Pattern += QRegularExpression::escape(Tail) + QStringLiteral("$");
        Result.Fixed += Tail.size();
        Result.Letters
            += int(std::count_if(Tail.begin(), Tail.end(), [](QChar C) { return C.isLetter(); }));
        Result.HasWords = Result.Letters > 0;
        Result.Pattern
            = QRegularExpression(Pattern, QRegularExpression::DotMatchesEverythingOption);
        return Result;
    }

    // Template with each %N replaced by its piece, in one pass (a piece may hold a '%').
    static QString Fill(const QString &Template, const QHash<int, QString> &Pieces)
    {
        QString Result;
        int At = 0;
        QRegularExpressionMatchIterator Each = Placeholder().globalMatch(Template);
        while (Each.hasNext()) {
            const QRegularExpressionMatch Match = Each.next();
            Result += Template.mid(At, Match.capturedStart() - At);
            Result += Pieces.value(Match.captured(1).toInt(), Match.captured(0));
            At = Match.capturedEnd();
        }
        return Result + Template.mid(At);
    }

    static QString Translate(const TSource &Source)
    {
        return QCoreApplication::translate(Source.Context.constData(), Source.Text.constData(),
            Source.Disambiguation.isEmpty() ? nullptr : Source.Disambiguation.constData(),
            Source.Count);
    }

    static bool IsNumber(const QString &Text)
    {
        static const QRegularExpression Number(QStringLiteral("^[-+]?\\d+([.,]\\d+)?$"));
        return Number.match(Text).hasMatch();
    }

    bool IsKnown(const QString &Text) const
    {
        QMutexLocker Lock(&FMutex);
        return FSources.contains(Text);
    }

    std::unique_ptr<QTranslator> FProgram;
    std::unique_ptr<QTranslator> FBase;
    mutable QMutex FMutex;
    mutable QHash<QString, TSource> FSources;
    mutable QHash<QString, TTemplate> FTemplates;
};

TRecordingTranslator *Translator()
{
    static TRecordingTranslator *Instance = nullptr;
    if (!Instance)
        Instance = new TRecordingTranslator; // lives as long as the program: texts keep asking
    return Instance;
}

QString &Current()
{
    static QString Code;
    return Code;
}

// Whether Locale's language is this program's own, which needs no catalogue.
bool IsEnglish(const QLocale &Locale)
{
    return Locale.language() == QLocale::English || Locale.language() == QLocale::C;
}

void RetranslateAction(const TRecordingTranslator &Recorder, QAction *Action)
{
    if (Action->isSeparator())
        return;
    // Each text is set only when it changes: a tool tip or icon text that the action makes
    // from its text stays made from it.
    const auto Update = [&Recorder](const QString &Text, auto Set) {
        const QString Translated = Recorder.Again(Text);
        if (Translated != Text)
            Set(Translated);
    };
    Update(Action->text(), [Action](const QString &T) { Action->setText(T); });
    Update(Action->toolTip(), [Action](const QString &T) { Action->setToolTip(T); });
    Update(Action->statusTip(), [Action](const QString &T) { Action->setStatusTip(T); });
    Update(Action->whatsThis(), [Action](const QString &T) { Action->setWhatsThis(T); });
}

void RetranslateWidget(const TRecordingTranslator &Recorder, QWidget *Widget)
{
    if (!Widget->windowTitle().isEmpty())
        Widget->setWindowTitle(Recorder.Again(Widget->windowTitle()));
    if (!Widget->toolTip().isEmpty())
        Widget->setToolTip(Recorder.Again(Widget->toolTip()));
    if (!Widget->accessibleName().isEmpty())
        Widget->setAccessibleName(Recorder.Again(Widget->accessibleName()));
    if (!Widget->accessibleDescription().isEmpty())
        Widget->setAccessibleDescription(Recorder.Again(Widget->accessibleDescription()));
    if (auto *Button = qobject_cast<QAbstractButton *>(Widget)) {
        if (!Button->text().isEmpty())
            Button->setText(Recorder.Again(Button->text()));
    } else if (auto *Label = qobject_cast<QLabel *>(Widget)) {
        if (!Label->text().isEmpty())
            Label->setText(Recorder.Again(Label->text()));
    } else if (auto *Box = qobject_cast<QGroupBox *>(Widget)) {
        Box->setTitle(Recorder.Again(Box->title()));
    } else if (auto *Menu = qobject_cast<QMenu *>(Widget)) {
        Menu->setTitle(Recorder.Again(Menu->title()));
    }
    for (QAction *Action : Widget->actions())
        RetranslateAction(Recorder, Action);
}

} // namespace

QLocale LanguageLocale(const QString &Code)
{
    // The system's language is the desktop's first choice (LANGUAGE, then LC_MESSAGES, LANG),
    // and its numbers follow it, so the words and the numbers shown agree.
    QString Name = Code;
    if (Name.isEmpty()) {
        const QStringList Preferred = QLocale::system().uiLanguages();
        Name = Preferred.isEmpty() ? QStringLiteral("C") : Preferred.constFirst();
    }
    QLocale Locale(Name);
    Locale.setNumberOptions(Locale.numberOptions() | QLocale::OmitGroupSeparator);
    return Locale;
}

bool SetLanguage(const QString &Code)
{
    if (!Code.isEmpty() && !IsLanguage(Code))
        return false;
    const QLocale Locale = LanguageLocale(Code);
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Base;
    if (!IsEnglish(Locale)) {
        Program = std::make_unique<QTranslator>();
        if (!Program->load(Locale, QStringLiteral("fourier-synthesis"), QStringLiteral("_"),
                QStringLiteral(":/i18n")))
            Program.reset();
        Base = std::make_unique<QTranslator>();
        if (!Base->load(Locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            Base.reset();
    }
    QLocale::setDefault(Locale);
    Current() = Code;

    TRecordingTranslator *Recorder = Translator();
    // Every text shown now was recorded under the old language; removing the translator makes
    // the texts ask in none, so the catalogues can be swapped before any is asked again.
    QCoreApplication::removeTranslator(Recorder);
    Recorder->SetCatalogues(std::move(Program), std::move(Base));
    // Installing sends QEvent::LanguageChange to every widget (QApplication forwards it).
    QCoreApplication::installTranslator(Recorder);
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // Widgets took the default locale when built; their children follow them.
        for (QWidget *Widget : QApplication::topLevelWidgets())
            if (!Widget->testAttribute(Qt::WA_SetLocale))
                Widget->unsetLocale();
        for (QWidget *Widget : QApplication::allWidgets())
            RetranslateWidget(*Recorder, Widget);
    }
    return true;
}

bool IsLanguage(const QString &Code)
{
    return Code == QLatin1String("C") || QLocale(Code).language() != QLocale::C;
}

QString LanguageCodeList()
{
    QStringList Codes;
    for (const TLanguageRow &Row : Languages())
        Codes << QLatin1String(Row.Code);
    return Codes.join(QStringLiteral(", "));
}

QString ProgramTitle()
{
    return QCoreApplication::translate("ProgramInfo", TitleSource);
}

QString CurrentLanguage()
{
    return Current();
}

QString LanguageArgument(const QStringList &Arguments)
{
    const QString Option = QStringLiteral("--language");
    for (int Index = 1; Index < Arguments.size(); ++Index) {
        const QString &Argument = Arguments.at(Index);
        if (Argument == QLatin1String("--"))
            break;
        if (Argument == Option && Index + 1 < Arguments.size())
            return Arguments.at(Index + 1);
        if (Argument.startsWith(Option + QLatin1Char('=')))
            return Argument.mid(Option.size() + 1);
    }
    return QString();
}

QString StartLanguage(const QString &Argument)
{
    if (!Argument.isEmpty())
        return Argument;
    return ProgramSettings().value(QLatin1String(LanguageKey)).toString();
}

void KeepLanguage(const QString &Code)
{
    ProgramSettings().setValue(QLatin1String(LanguageKey), Code);
}
