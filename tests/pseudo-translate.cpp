// Writes a pseudo-translation of a catalogue for the layout tests: every text with its letters
// accented and 40% more characters, its placeholders (%1, %n), mnemonics (&) and line breaks
// kept, so a caption that would be cut in a longer language is cut here too. Built and run at
// build time; never installed.
//   pseudo-translate IN.ts OUT.ts
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

QString Pseudo(const QString &Source)
{
    static const QString Plain = QStringLiteral("aceinouyACEINOUY");
    static const QString Accented = QStringLiteral("àçéîñöûÿÀÇÉÎÑÖÛŸ");
    QString Result;
    for (const QChar C : Source) {
        const int At = Plain.indexOf(C);
        Result += At < 0 ? C : Accented.at(At);
    }
    // Padded within the first line, so a one-line caption stays one line.
    const int Extra = (int(Source.size()) * 2 + 4) / 5;
    const int LineEnd = int(Result.indexOf(QLatin1Char('\n')));
    Result.insert(LineEnd < 0 ? Result.size() : LineEnd, QString(Extra, QChar(0x00E9)));
    return Result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication Application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: pseudo-translate IN.ts OUT.ts\n", stderr);
        return 2;
    }
    QFile In(QString::fromLocal8Bit(argv[1]));
    QFile Out(QString::fromLocal8Bit(argv[2]));
    if (!In.open(QIODevice::ReadOnly) || !Out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudo-translate: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader Reader(&In);
    QXmlStreamWriter Writer(&Out);
    Writer.setAutoFormatting(true);
    Writer.writeStartDocument();
    Writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    Writer.writeStartElement(QStringLiteral("TS"));
    Writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // Two plural forms, as in English.
    Writer.writeAttribute(QStringLiteral("language"), QStringLiteral("de"));
    bool Numerus = false;
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (Reader.isStartElement()) {
            const auto Name = Reader.name();
            if (Name == QLatin1String("context")) {
                Writer.writeStartElement(QStringLiteral("context"));
            } else if (Name == QLatin1String("name")) {
                Writer.writeTextElement(QStringLiteral("name"), Reader.readElementText());
            } else if (Name == QLatin1String("message")) {
                Writer.writeStartElement(QStringLiteral("message"));
                Numerus
                    = Reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                if (Numerus)
                    Writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            } else if (Name == QLatin1String("source")) {
                const QString Source = Reader.readElementText();
                Writer.writeTextElement(QStringLiteral("source"), Source);
                Writer.writeStartElement(QStringLiteral("translation"));
                if (Numerus) {
                    Writer.writeTextElement(QStringLiteral("numerusform"), Pseudo(Source));
                    Writer.writeTextElement(QStringLiteral("numerusform"), Pseudo(Source));
                } else {
                    Writer.writeCharacters(Pseudo(Source));
                }
                Writer.writeEndElement();
            } else if (Name == QLatin1String("comment")) {
                Writer.writeTextElement(QStringLiteral("comment"), Reader.readElementText());
            } else if (Name != QLatin1String("TS")) {
                Reader.skipCurrentElement(); // the catalogue's own translations, notes
            }
        } else if (Reader.isEndElement()) {
            const auto Name = Reader.name();
            if (Name == QLatin1String("context") || Name == QLatin1String("message"))
                Writer.writeEndElement();
        }
    }
    if (Reader.hasError()) {
        std::fprintf(
            stderr, "pseudo-translate: %s: %s\n", argv[1], qPrintable(Reader.errorString()));
        return 1;
    }
    Writer.writeEndDocument();
    return 0;
}
