/*
 * Finds presets by what a user types and turns PresetTable's rows into text, each function reading
 * the table itself.
 */
#include "Presets.h"

#include <QCoreApplication>
#include <QStringList>

QString PresetCaption(TPreset Preset)
{
    // The header's assertion that rows stand in Id order makes this index right; prCount has no
    // row.
    return QCoreApplication::translate("TForm1", PresetTable[Preset].Caption);
}

const TPresetRow *FindPreset(const QString &Text)
{
    const QString Wanted = Text.trimmed();
    for (const TPresetRow &Row : PresetTable)
        for (const QString &Known : { QString::fromLatin1(Row.Name),
                 QString::fromLatin1(Row.Caption), PresetCaption(Row.Id) })
            if (Wanted.compare(Known, Qt::CaseInsensitive) == 0)
                return &Row;
    return nullptr;
}

QString PresetNameList()
{
    QStringList Names;
    for (const TPresetRow &Row : PresetTable)
        Names.append(QLatin1String(Row.Name));
    return Names.join(QStringLiteral(", "));
}

QString StoredWaveformCaptions()
{
    QStringList Captions;
    for (const TPresetRow &Row : PresetTable)
        if (Row.Ideal != iwNone)
            Captions.append(PresetCaption(Row.Id));
    // Taken off before the join, which needs at least one row with a series: the commas then join
    // only "Square, Saw Tooth, Half Sine".
    const QString Last = Captions.takeLast();
    return Captions.isEmpty() ? Last
                              : QCoreApplication::translate("Presets", "%1 or %2")
                                    .arg(Captions.join(QStringLiteral(", ")), Last);
}
