<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChartExport</name>
    <message>
        <source>%1: cannot be written (%2); a file already there is left as it was</source>
        <translation>%1: kann nicht geschrieben werden (%2); eine vorhandene Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>the chart could not be painted</source>
        <translation>das Diagramm konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the image would be %1 x %2 pixels, more than %3 a side or %4 megapixels; a smaller QT_SCALE_FACTOR gives a smaller image</source>
        <translation>das Bild hätte %1 x %2 Pixel, mehr als %3 je Seite oder %4 Megapixel; ein kleinerer QT_SCALE_FACTOR ergibt ein kleineres Bild</translation>
    </message>
    <message>
        <source>The chart cannot be copied: %1.</source>
        <translation>Das Diagramm kann nicht kopiert werden: %1.</translation>
    </message>
    <message>
        <source>The chart cannot be printed: %1.</source>
        <translation>Das Diagramm kann nicht gedruckt werden: %1.</translation>
    </message>
    <message>
        <source>there is no %1 in %2</source>
        <translation>%1 gibt es nicht in %2</translation>
    </message>
    <message>
        <source> nor in </source>
        <translation> noch in </translation>
    </message>
    <message>
        <source>the export module could not be loaded: %1</source>
        <translation>das Exportmodul konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>real</source>
        <translation>Realteil</translation>
    </message>
    <message>
        <source>imaginary</source>
        <translation>Imaginärteil</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>Das Diagramm konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The printer cannot be opened.</source>
        <translation>Der Drucker kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: sets the Fourier coefficients of a periodic waveform and draws it.
Qt&apos;s standard options (-platform, -style, -reverse, ...) work as well.</source>
        <extracomment>%1 is the program&apos;s title.</extracomment>
        <translation>%1: stellt die Fourier-Koeffizienten einer periodischen Schwingung ein und zeichnet sie.
Qts Standardoptionen (-platform, -style, -reverse, ...) wirken ebenfalls.</translation>
    </message>
    <message>
        <source>Start from a stored waveform: %1 (or a button&apos;s caption, as &apos;Saw Tooth&apos;).</source>
        <translation>Mit einer gespeicherten Schwingung beginnen: %1 (oder der Beschriftung einer Schaltfläche, etwa &apos;Saw Tooth&apos;).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Write the chart to &lt;file&gt; in the type its extension names (%1) without opening the window, then exit.</source>
        <translation>Das Diagramm in &lt;file&gt; schreiben, im Typ, den die Endung nennt (%1), ohne das Fenster zu öffnen, dann beenden.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>Sum only x0 and x1 to x&lt;n&gt;, 0 to 7 (7: every term, the default); the sliders keep their positions.</source>
        <translation>Nur x0 und x1 bis x&lt;n&gt; summieren, 0 bis 7 (7: alle Glieder, die Vorgabe); die Schieberegler behalten ihre Stellung.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Speak the language &lt;code&gt; (%1, or en) instead of the desktop&apos;s or the one chosen in the menu.</source>
        <extracomment>%1 lists the language codes with a catalogue.</extracomment>
        <translation>In der Sprache &lt;code&gt; sprechen (%1 oder en) statt der des Desktops oder der im Menü gewählten.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>A setup file (.%1) to start from.</source>
        <translation>Eine Einstellungsdatei (.%1), mit der begonnen wird.</translation>
    </message>
    <message>
        <source>[SETUP.%1]</source>
        <translation>[EINSTELLUNG.%1]</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;; use %2</source>
        <translation>unbekannte Vorgabe &apos;%1&apos;; möglich sind %2</translation>
    </message>
    <message>
        <source>--language: unknown language &apos;%1&apos;; use %2, or en</source>
        <extracomment>%1 is what was given, %2 the codes that can be.</extracomment>
        <translation>--language: unbekannte Sprache &apos;%1&apos;; möglich sind %2 oder en</translation>
    </message>
    <message>
        <source>--terms: &apos;%1&apos; is no whole number from 0 to 7 (7: every term)</source>
        <translation>--terms: &apos;%1&apos; ist keine ganze Zahl von 0 bis 7 (7: alle Glieder)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: one setup file at most</source>
        <translation>unerwartetes Argument &apos;%1&apos;: höchstens eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>--preset and a setup file exclude each other: both set every slider</source>
        <translation>--preset und eine Einstellungsdatei schließen einander aus: beide setzen jeden Schieberegler</translation>
    </message>
    <message>
        <source>--export: unknown type of file &apos;%1&apos;; use %2</source>
        <translation>--export: unbekannter Dateityp &apos;%1&apos;; möglich sind %2</translation>
    </message>
    <message>
        <source>Fourier Synthesis by Inverse FFT</source>
        <translation>Fourier-Synthese durch inverse FFT</translation>
    </message>
    <message>
        <source>Write the spectrum of the terms in the sum to &lt;file&gt; (.csv: k, real, imaginary, amplitude, phase; .png, .svg: the Spectrum window&apos;s stems) without opening the window, then exit.</source>
        <translation>Das Spektrum der summierten Glieder in &lt;datei&gt; schreiben (.csv: k, real, imaginary, amplitude, phase; .png, .svg: die Spektrallinien des Spektrumfensters), ohne das Fenster zu öffnen, dann beenden.</translation>
    </message>
    <message>
        <source>Start in the presentation style: thicker lines, larger labels and strong slider thumbs, for a class to follow.</source>
        <translation>Im Präsentationsstil beginnen: dickere Linien, größere Beschriftungen und kräftige Griffe der Schieberegler, damit eine Klasse folgen kann.</translation>
    </message>
    <message>
        <source>Start a challenge at level &lt;level&gt;, 1 to 5.</source>
        <translation>Eine Herausforderung auf Stufe &lt;stufe&gt; beginnen, 1 bis 5.</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value&apos;s name in --help: --challenge &lt;level&gt;</extracomment>
        <translation>stufe</translation>
    </message>
    <message>
        <source>The challenge&apos;s class seed, a whole number from 0 to 18446744073709551615: the same seed gives the same targets everywhere.</source>
        <translation>Der Klassen-Startwert der Herausforderung, eine ganze Zahl von 0 bis 18446744073709551615: derselbe Startwert ergibt überall dieselben Ziele.</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The value&apos;s name in --help: --seed &lt;seed&gt;</extracomment>
        <translation>startwert</translation>
    </message>
    <message>
        <source>--challenge: &apos;%1&apos; is no level from 1 to 5</source>
        <extracomment>%1 is what was given.</extracomment>
        <translation>--challenge: &apos;%1&apos; ist keine Stufe von 1 bis 5</translation>
    </message>
    <message>
        <source>--seed: &apos;%1&apos; is no whole number from 0 to 18446744073709551615</source>
        <extracomment>%1 is what was given.</extracomment>
        <translation>--seed: &apos;%1&apos; ist keine ganze Zahl von 0 bis 18446744073709551615</translation>
    </message>
    <message>
        <source>--seed is the seed of a challenge: give --challenge too</source>
        <translation>--seed ist der Startwert einer Herausforderung: auch --challenge angeben</translation>
    </message>
    <message>
        <source>--export-spectrum: unknown type of file &apos;%1&apos;; use %2</source>
        <extracomment>%1 is the file given, %2 the suffixes that can be.</extracomment>
        <translation>--export-spectrum: unbekannter Dateityp &apos;%1&apos;; möglich sind %2</translation>
    </message>
</context>
<context>
    <name>CurveStatistics</name>
    <message>
        <source>max %1   min %2</source>
        <extracomment>The readout&apos;s first line: the curve&apos;s maximum and minimum.</extracomment>
        <translation>max %1   min %2</translation>
    </message>
    <message>
        <source>mean %1   RMS %2</source>
        <extracomment>The readout&apos;s second line: the mean and the root mean square.</extracomment>
        <translation>Mittel %1   Eff. %2</translation>
    </message>
    <message>
        <source>Curve over one period: maximum %1, minimum %2, mean %3, RMS %4.</source>
        <translation>Kurve über eine Periode: Maximum %1, Minimum %2, Mittelwert %3, Effektivwert %4.</translation>
    </message>
    <message>
        <source>RMS difference to ideal %1</source>
        <extracomment>%1 is the root mean square difference between the sum and the ideal waveform.</extracomment>
        <translation>Effektivwert der Abweichung vom Ideal %1</translation>
    </message>
</context>
<context>
    <name>FileText</name>
    <message>
        <source>%1: cannot be written (%2); a file already there is left as it was</source>
        <translation>%1: kann nicht geschrieben werden (%2); eine vorhandene Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation>kein Programm liest daraus</translation>
    </message>
    <message>
        <source>the reader took no more data</source>
        <translation>der Leser nahm keine Daten mehr an</translation>
    </message>
    <message>
        <source>%1: cannot be written (%2); only part of it was written</source>
        <translation>%1: kann nicht geschrieben werden (%2); nur ein Teil wurde geschrieben</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, and the file would get another name</source>
        <translation>sein Name ist kein gültiges UTF-8, und die Datei bekäme einen anderen Namen</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>es ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>es ist ein Socket</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so another file would be read</source>
        <translation>sein Name ist kein gültiges UTF-8, daher würde eine andere Datei gelesen</translation>
    </message>
    <message numerus="yes">
        <source>no data arrived within %n seconds</source>
        <translation>
            <numerusform>innerhalb von %n Sekunde kamen keine Daten</numerusform>
            <numerusform>innerhalb von %n Sekunden kamen keine Daten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no more data arrived within %n seconds</source>
        <translation>
            <numerusform>innerhalb von %n Sekunde kamen keine weiteren Daten</numerusform>
            <numerusform>innerhalb von %n Sekunden kamen keine weiteren Daten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>A language&apos;s name in itself: keep it as it is.</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <extracomment>A language&apos;s name in itself: keep it as it is.</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Español</source>
        <extracomment>A language&apos;s name in itself: keep it as it is.</extracomment>
        <translation>Español</translation>
    </message>
    <message>
        <source>Français</source>
        <extracomment>A language&apos;s name in itself: keep it as it is.</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Fourier Synthesis by Inverse FFT</source>
        <translation>Fourier-Synthese durch inverse FFT</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1 must be an array of 8 whole numbers</source>
        <translation>%1 muss ein Feld aus 8 ganzen Zahlen sein</translation>
    </message>
    <message>
        <source>%1 has %2 values; it needs 8, for x0 to x7</source>
        <translation>%1 hat %2 Werte; nötig sind 8, für x0 bis x7</translation>
    </message>
    <message>
        <source>%1 x%2</source>
        <translation>%1 x%2</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 ist %2, keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is %2, outside -100..100</source>
        <translation>%1 ist %2, außerhalb von -100..100</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 must be an array of two numbers, [lo, hi]</source>
        <translation>%1 muss ein Feld aus zwei Zahlen sein, [lo, hi]</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1 ist nicht endlich</translation>
    </message>
    <message>
        <source>%1 is empty: lo %2 is not below hi %3</source>
        <translation>%1 ist leer: lo %2 liegt nicht unter hi %3</translation>
    </message>
    <message>
        <source>%1 from %2 to %3 is too narrow for the chart to show</source>
        <translation>%1 von %2 bis %3 ist zu schmal, als dass das Diagramm ihn zeigen könnte</translation>
    </message>
    <message>
        <source>&quot;zoom&quot; must be an object with &quot;x&quot; and &quot;y&quot;</source>
        <translation>&quot;zoom&quot; muss ein Objekt mit &quot;x&quot; und &quot;y&quot; sein</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>unbekannter Schlüssel %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>&quot;title&quot; has %1 characters; it may have at most %2</source>
        <translation>&quot;title&quot; hat %1 Zeichen; erlaubt sind höchstens %2</translation>
    </message>
    <message>
        <source>&quot;title&quot; must be one line, without a line break</source>
        <translation>&quot;title&quot; muss eine Zeile sein, ohne Zeilenumbruch</translation>
    </message>
    <message>
        <source>&quot;notes&quot; has %1 characters; they may have at most %2</source>
        <translation>&quot;notes&quot; hat %1 Zeichen; erlaubt sind höchstens %2</translation>
    </message>
    <message>
        <source>&quot;terms&quot; must be a whole number 0..7</source>
        <translation>&quot;terms&quot; muss eine ganze Zahl 0..7 sein</translation>
    </message>
    <message>
        <source>&quot;terms&quot; is %1, not a whole number</source>
        <translation>&quot;terms&quot; ist %1, keine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;terms&quot; is %1, outside 0..7</source>
        <translation>&quot;terms&quot; ist %1, außerhalb von 0..7</translation>
    </message>
    <message>
        <source>&quot;target&quot; must be a name: %1</source>
        <translation>&quot;target&quot; muss ein Name sein: %1</translation>
    </message>
    <message>
        <source>&quot;target&quot; is %1; it must be %2</source>
        <translation>&quot;target&quot; ist %1; es muss %2 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a string</source>
        <translation>&quot;%1&quot; muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>is larger than 64 KiB, too large for a setup</source>
        <translation>ist größer als 64 KiB, zu groß für eine Einstellung</translation>
    </message>
    <message>
        <source>is empty, not a setup</source>
        <translation>ist leer, keine Einstellung</translation>
    </message>
    <message>
        <source>not valid JSON at %1: %2</source>
        <translation>kein gültiges JSON bei %1: %2</translation>
    </message>
    <message>
        <source>not a setup (the top level is not a JSON object)</source>
        <translation>keine Einstellung (die oberste Ebene ist kein JSON-Objekt)</translation>
    </message>
    <message>
        <source>the key %1 is given twice</source>
        <translation>der Schlüssel %1 steht zweimal da</translation>
    </message>
    <message>
        <source>not a setup (&quot;format&quot; is not &quot;%1&quot;)</source>
        <translation>keine Einstellung (&quot;format&quot; ist nicht &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>not a setup (no &quot;format&quot; key)</source>
        <translation>keine Einstellung (kein Schlüssel &quot;format&quot;)</translation>
    </message>
    <message>
        <source>&quot;version&quot; is missing</source>
        <translation>&quot;version&quot; fehlt</translation>
    </message>
    <message>
        <source>&quot;version&quot; must be a whole number</source>
        <translation>&quot;version&quot; muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>made by a newer version of the program (setup version %1; this one reads version %2)</source>
        <translation>von einer neueren Version des Programms erstellt (Einstellungsversion %1; diese liest Version %2)</translation>
    </message>
    <message>
        <source>unknown setup version %1</source>
        <translation>unbekannte Einstellungsversion %1</translation>
    </message>
    <message>
        <source>the key %1 needs setup version %2, but the file says version %3</source>
        <translation>der Schlüssel %1 braucht Einstellungsversion %2, die Datei nennt aber Version %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>&quot;%1&quot; fehlt</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>cannot be written (a position is outside -100..100); a file already there is left as it was</source>
        <translation>kann nicht geschrieben werden (eine Stellung liegt außerhalb von -100..100); eine vorhandene Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>cannot be written (the zoom is not a range the chart can show); a file already there is left as it was</source>
        <translation>kann nicht geschrieben werden (der Zoom ist kein Bereich, den das Diagramm zeigen kann); eine vorhandene Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>cannot be written (the terms are outside 0..7); a file already there is left as it was</source>
        <translation>kann nicht geschrieben werden (die Glieder liegen außerhalb von 0..7); eine vorhandene Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>cannot be written (%1); a file already there is left as it was</source>
        <translation>kann nicht geschrieben werden (%1); eine vorhandene Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>&quot;target_samples&quot; must be a list of %1 numbers, not %2</source>
        <translation>&quot;target_samples&quot; muss eine Liste aus %1 Zahlen sein, nicht %2</translation>
    </message>
    <message>
        <source>a single value</source>
        <translation>ein einzelner Wert</translation>
    </message>
    <message>
        <source>&quot;target_samples&quot; has no finite number at place %1</source>
        <translation>&quot;target_samples&quot; hat an Stelle %1 keine endliche Zahl</translation>
    </message>
    <message>
        <source>&quot;target&quot; and &quot;target_samples&quot; exclude each other</source>
        <translation>&quot;target&quot; und &quot;target_samples&quot; schließen einander aus</translation>
    </message>
    <message>
        <source>cannot be written (a sample of the drawn target is not a finite number); a file already there is left as it was</source>
        <translation>kann nicht geschrieben werden (ein Abtastwert des gezeichneten Ziels ist keine endliche Zahl); eine vorhandene Datei bleibt unverändert</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Not enough memory.</source>
        <translation>Nicht genug Speicher.</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Unbekannte Ausnahme</translation>
    </message>
</context>
<context>
    <name>TAxisUnitCommands</name>
    <message>
        <source>Axis &amp;Units</source>
        <translation>Achsen&amp;einheiten</translation>
    </message>
    <message>
        <source>What the x axis and the readout count in</source>
        <translation>Worin die x-Achse und die Messwerte zählen</translation>
    </message>
    <message>
        <source>&amp;Samples</source>
        <extracomment>The x axis counts the drawn samples, 1 to 512.</extracomment>
        <translation>&amp;Abtastwerte</translation>
    </message>
    <message>
        <source>&amp;Periods</source>
        <extracomment>The x axis counts periods of the waveform, 0 to 2.</extracomment>
        <translation>&amp;Perioden</translation>
    </message>
    <message>
        <source>&amp;Degrees</source>
        <extracomment>The x axis counts degrees of the fundamental, 0 to 720.</extracomment>
        <translation>&amp;Grad</translation>
    </message>
</context>
<context>
    <name>TChallengeCommands</name>
    <message>
        <source>&amp;Challenge</source>
        <translation>&amp;Herausforderung</translation>
    </message>
    <message>
        <source>Match a hidden target with the sliders; G starts level 1 and leaves again</source>
        <translation>Ein verborgenes Ziel mit den Schiebereglern treffen; G beginnt Stufe 1 und verlässt sie wieder</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>A challenge&apos;s level, 1 to 5</extracomment>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>&amp;New Target</source>
        <translation>&amp;Neues Ziel</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Show &amp;Answer</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <source>&amp;Listen: Target and Sum by Turns</source>
        <translation>&amp;Anhören: Ziel und Summe im Wechsel</translation>
    </message>
    <message>
        <source>&amp;Leave Challenge</source>
        <translation>Herausforderung &amp;beenden</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Enter on a slider</source>
        <translation>Eingabe auf einem Schieberegler</translation>
    </message>
    <message>
        <source>&amp;Seed...</source>
        <translation>&amp;Startwert...</translation>
    </message>
    <message>
        <source>Sa&amp;ve Results...</source>
        <translation>&amp;Ergebnisse speichern...</translation>
    </message>
    <message>
        <source>Start a challenge at level 1, or leave it</source>
        <translation>Eine Herausforderung auf Stufe 1 beginnen oder sie verlassen</translation>
    </message>
    <message>
        <source>Challenge level %1, target %2, solved %3</source>
        <extracomment>The window title&apos;s end while a challenge is on: level, target number, targets solved</extracomment>
        <translation>Herausforderung Stufe %1, Ziel %2, gelöst %3</translation>
    </message>
    <message>
        <source>New Target</source>
        <translation>Neues Ziel</translation>
    </message>
    <message>
        <source>challenge</source>
        <extracomment>What the readout calls a challenge&apos;s hidden target</extracomment>
        <translation>Herausforderung</translation>
    </message>
    <message>
        <source>Solved! Press N for a new target.</source>
        <translation>Gelöst! N drücken für ein neues Ziel.</translation>
    </message>
    <message>
        <source>That is the answer that was shown; press N for a new target.</source>
        <translation>Das ist die gezeigte Lösung; N drücken für ein neues Ziel.</translation>
    </message>
    <message>
        <source>Not yet: the RMS difference is %1; below %2 solves it.</source>
        <extracomment>%1 is the RMS difference, a number</extracomment>
        <translation>Noch nicht: der Effektivwert der Abweichung ist %1; unter %2 ist es gelöst.</translation>
    </message>
    <message>
        <source>Every column is close already: Check it.</source>
        <translation>Jede Spalte liegt schon nah: jetzt Prüfen.</translation>
    </message>
    <message>
        <source>Hint: x%1</source>
        <extracomment>What a screen reader gives for the column names while a hint marks one</extracomment>
        <translation>Tipp: x%1</translation>
    </message>
    <message>
        <source>Look at x%1: the dotted line is the target&apos;s term there.</source>
        <extracomment>%1 names a column, as x3; the dotted line is the target&apos;s own term there</extracomment>
        <translation>Blick auf x%1: die gepunktete Linie zeigt dort das Glied des Ziels.</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <extracomment>Completes the undo command&apos;s text &quot;Undo %1&quot;</extracomment>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>The answer is on the sliders; it counts as not solved.</source>
        <translation>Die Lösung steht auf den Schiebereglern; sie zählt als nicht gelöst.</translation>
    </message>
    <message>
        <source>Challenge Seed</source>
        <translation>Startwert der Herausforderung</translation>
    </message>
    <message>
        <source>The class seed: the same number gives everyone the same targets</source>
        <translation>Der Startwert der Klasse: dieselbe Zahl gibt allen dieselben Ziele</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed: give a whole number from 0 to 18446744073709551615.</source>
        <extracomment>%1 is what the user typed</extracomment>
        <translation>&quot;%1&quot; ist kein Startwert: eine ganze Zahl von 0 bis 18446744073709551615 angeben.</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>TCoefficientsWindow</name>
    <message>
        <source>Coefficients</source>
        <translation>Koeffizienten</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Realteil</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Imaginärteil</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>x0 imaginary part: not drawn, as only the real part of the signal is drawn</source>
        <translation>x0 Imaginärteil: nicht gezeichnet, da nur der Realteil des Signals gezeichnet wird</translation>
    </message>
    <message>
        <source>x0 (constant)</source>
        <translation>x0 (Konstante)</translation>
    </message>
    <message>
        <source>not drawn</source>
        <translation>nicht gezeichnet</translation>
    </message>
    <message>
        <source>%1 amplitude</source>
        <translation>%1 Amplitude</translation>
    </message>
    <message>
        <source>%1 phase</source>
        <translation>%1 Phase</translation>
    </message>
    <message>
        <source>kept for the amplitude, which is 0</source>
        <translation>für die Amplitude behalten, die 0 ist</translation>
    </message>
</context>
<context>
    <name>TDrawTargetLayer</name>
    <message>
        <source>drawn</source>
        <extracomment>The name of a target drawn by hand, as the readout gives it</extracomment>
        <translation>gezeichnet</translation>
    </message>
</context>
<context>
    <name>TDrawingCommands</name>
    <message>
        <source>Draw Target</source>
        <translation>Ziel zeichnen</translation>
    </message>
    <message>
        <source>&amp;Draw Target</source>
        <translation>Ziel &amp;zeichnen</translation>
    </message>
    <message>
        <source>Draw a target over the plot area with the pointer, or move a cursor with the arrow keys and set points with Space; Enter ends, Escape cancels</source>
        <translation>Ein Ziel mit dem Zeiger über die Zeichenfläche zeichnen, oder ein Kreuz mit den Pfeiltasten bewegen und mit der Leertaste Punkte setzen; Eingabe beendet, Esc bricht ab</translation>
    </message>
    <message>
        <source>Fit Sliders to &amp;Target</source>
        <translation>Schieberegler ans Ziel an&amp;passen</translation>
    </message>
    <message>
        <source>Set the sliders to the target&apos;s first harmonics, from a forward transform of its 256 samples</source>
        <translation>Die Schieberegler auf die ersten Oberschwingungen des Ziels setzen, aus einer Vorwärtstransformation seiner 256 Abtastwerte</translation>
    </message>
    <message>
        <source>There is no target to fit: choose one in the Target menu or draw one.</source>
        <translation>Es gibt kein Ziel zum Anpassen: eines im Menü Ziel wählen oder eines zeichnen.</translation>
    </message>
    <message>
        <source>Fit to Target</source>
        <extracomment>Completes the undo command&apos;s text &quot;Undo %1&quot;</extracomment>
        <translation>Ans Ziel anpassen</translation>
    </message>
    <message>
        <source>The target goes beyond the sliders&apos; range; these were set to their limits: %1.</source>
        <extracomment>%1 lists slider names, as &quot;x1 real part, x3 imaginary part&quot;</extracomment>
        <translation>Das Ziel geht über den Bereich der Schieberegler hinaus; diese wurden auf ihre Grenzen gesetzt: %1.</translation>
    </message>
</context>
<context>
    <name>TFileCommands</name>
    <message>
        <source>Fourier synthesis setups (*.%1)</source>
        <translation>Fourier-Synthese-Einstellungen (*.%1)</translation>
    </message>
    <message>
        <source>%1: &quot;zoom.%2&quot; from %3 to %4 is too wide for the chart to show</source>
        <translation>%1: &quot;zoom.%2&quot; von %3 bis %4 ist zu weit, als dass das Diagramm ihn zeigen könnte</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>CSV table of the curve</source>
        <translation>CSV-Tabelle der Kurve</translation>
    </message>
    <message>
        <source>WAV sound of the period</source>
        <translation>WAV-Klang der Periode</translation>
    </message>
    <message>
        <source>Text of the formula</source>
        <translation>Text der Formel</translation>
    </message>
    <message>
        <source>LaTeX formula</source>
        <translation>LaTeX-Formel</translation>
    </message>
    <message>
        <source>MathML formula</source>
        <translation>MathML-Formel</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1: unknown type of export file; use %2</source>
        <translation>%1: unbekannter Typ von Exportdatei; möglich sind %2</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Einstellung öffnen</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Einstellung speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>drawn</source>
        <extracomment>The name of a target drawn by hand, as the readout gives it</extracomment>
        <translation>gezeichnet</translation>
    </message>
    <message>
        <source>Export Spectrum</source>
        <translation>Spektrum exportieren</translation>
    </message>
    <message>
        <source>PNG image of the spectrum</source>
        <translation>PNG-Bild des Spektrums</translation>
    </message>
    <message>
        <source>SVG drawing of the spectrum</source>
        <translation>SVG-Zeichnung des Spektrums</translation>
    </message>
    <message>
        <source>CSV table of the spectrum</source>
        <translation>CSV-Tabelle des Spektrums</translation>
    </message>
    <message>
        <source>%1: unknown type of spectrum file; use %2</source>
        <translation>%1: unbekannter Typ von Spektrumdatei; möglich sind %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Saw Tooth</source>
        <translation>Sägezahn</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Half Sine</source>
        <translation>Einweg-Sinus</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>x%1 real part: </source>
        <translation>x%1 Realteil: </translation>
    </message>
    <message>
        <source>x%1 imaginary part: </source>
        <translation>x%1 Imaginärteil: </translation>
    </message>
    <message>
        <source>constant term</source>
        <translation>Gleichanteil</translation>
    </message>
    <message>
        <source>no effect on the drawing</source>
        <translation>ohne Wirkung auf die Zeichnung</translation>
    </message>
    <message>
        <source>cosine amplitude of harmonic %1</source>
        <translation>Kosinus-Amplitude der Oberschwingung %1</translation>
    </message>
    <message>
        <source>sine amplitude of harmonic %1</source>
        <translation>Sinus-Amplitude der Oberschwingung %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Open the chart&apos;s menu</source>
        <translation>Das Menü des Diagramms öffnen</translation>
    </message>
    <message>
        <source>Open Setup...</source>
        <translation>Einstellung öffnen...</translation>
    </message>
    <message>
        <source>Save Setup...</source>
        <translation>Einstellung speichern...</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>&amp;Coefficients...</source>
        <translation>&amp;Koeffizienten...</translation>
    </message>
    <message>
        <source>&amp;Spectrum...</source>
        <translation>&amp;Spektrum...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Set Coefficients</source>
        <translation>Koeffizienten setzen</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Glieder</translation>
    </message>
    <message>
        <source>Fourier Synthesis by Inverse FFT</source>
        <translation>Fourier-Synthese durch inverse FFT</translation>
    </message>
    <message>
        <source>Restore &amp;Defaults</source>
        <translation>&amp;Standardwerte wiederherstellen</translation>
    </message>
</context>
<context>
    <name>TFormulaCommands</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Show F&amp;ormula</source>
        <translation>F&amp;ormel anzeigen</translation>
    </message>
    <message>
        <source>f(t) = a0 + sum of a_k cos kt + b_k sin kt over the terms in the sum, a_k and b_k the real and imaginary sliders / 100</source>
        <translation>f(t) = a0 + Summe von a_k cos kt + b_k sin kt über die summierten Glieder, a_k und b_k die Real- und Imaginärteil-Schieberegler / 100</translation>
    </message>
    <message>
        <source>Formula as Amplitude and &amp;Phase</source>
        <translation>Formel in Amplitude und &amp;Phase</translation>
    </message>
    <message>
        <source>Each term as A cos(kt - phi), A = sqrt(a^2 + b^2), phi = atan2(b, a); a and b the real and imaginary sliders / 100</source>
        <translation>Jedes Glied als A cos(kt - phi), A = sqrt(a^2 + b^2), phi = atan2(b, a); a und b die Real- und Imaginärteil-Schieberegler / 100</translation>
    </message>
    <message>
        <source>Copy For&amp;mula</source>
        <translation>For&amp;mel kopieren</translation>
    </message>
    <message>
        <source>%1, terms up to x%2, target %3</source>
        <translation>%1, Glieder bis x%2, Ziel %3</translation>
    </message>
</context>
<context>
    <name>THarmonicsLayer</name>
    <message>
        <source>Show &amp;Harmonics</source>
        <translation>&amp;Oberschwingungen anzeigen</translation>
    </message>
</context>
<context>
    <name>TIdealLayer</name>
    <message>
        <source>Works when a target is chosen or the sliders hold one of the four stored waveforms: %1</source>
        <translation>Wirkt, wenn ein Ziel gewählt ist oder die Schieberegler eine der vier gespeicherten Schwingungen halten: %1</translation>
    </message>
    <message>
        <source>Show &amp;Ideal Waveform</source>
        <translation>&amp;Ideale Schwingung anzeigen</translation>
    </message>
</context>
<context>
    <name>TKeyboardHelp</name>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Focus to the next or previous control: the upper sliders x0 to x7 (real parts), the lower sliders x0 to x7 (imaginary parts), then Reset, Square, Saw Tooth, Exit, Half Sine, Triangle</source>
        <translation>Fokus zum nächsten oder vorigen Bedienelement: die oberen Schieberegler x0 bis x7 (Realteile), die unteren Schieberegler x0 bis x7 (Imaginärteile), dann Zurücksetzen, Rechteck, Sägezahn, Beenden, Einweg-Sinus (einweggleichgerichteter Sinus), Dreieck</translation>
    </message>
    <message>
        <source>Up, Page Up</source>
        <translation>Hoch, Bild hoch</translation>
    </message>
    <message>
        <source>Focused slider one step up (towards -100)</source>
        <translation>Schieberegler mit Fokus einen Schritt nach oben (Richtung -100)</translation>
    </message>
    <message>
        <source>Down, Page Down</source>
        <translation>Runter, Bild runter</translation>
    </message>
    <message>
        <source>Focused slider one step down (towards +100)</source>
        <translation>Schieberegler mit Fokus einen Schritt nach unten (Richtung +100)</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Pos1, Ende</translation>
    </message>
    <message>
        <source>Focused slider to -100 (top) or +100 (bottom)</source>
        <translation>Schieberegler mit Fokus auf -100 (oben) oder +100 (unten)</translation>
    </message>
    <message>
        <source>Mouse on a slider</source>
        <translation>Maus auf einem Schieberegler</translation>
    </message>
    <message>
        <source>Drag the thumb; click above or below it for one step</source>
        <translation>Den Griff ziehen; darüber oder darunter klicken für einen Schritt</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>Press the focused button</source>
        <translation>Die Schaltfläche mit Fokus drücken</translation>
    </message>
    <message>
        <source>Drag over the plot area</source>
        <translation>Über die Zeichenfläche ziehen</translation>
    </message>
    <message>
        <source>Zoom into the dragged rectangle</source>
        <translation>In das gezogene Rechteck zoomen</translation>
    </message>
    <message>
        <source>Double-click on the plot area</source>
        <translation>Doppelklick auf die Zeichenfläche</translation>
    </message>
    <message>
        <source>Back to the whole view</source>
        <translation>Zurück zur ganzen Ansicht</translation>
    </message>
    <message>
        <source>Right-click on the chart</source>
        <translation>Rechtsklick auf das Diagramm</translation>
    </message>
    <message>
        <source>Open the chart&apos;s menu</source>
        <translation>Das Menü des Diagramms öffnen</translation>
    </message>
    <message>
        <source>Keyboard and Mouse</source>
        <translation>Tastatur und Maus</translation>
    </message>
    <message>
        <source>Keys and mouse actions</source>
        <translation>Tasten und Mausaktionen</translation>
    </message>
    <message>
        <source>Key or mouse</source>
        <translation>Taste oder Maus</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>About the sum</source>
        <translation>Über die Summe</translation>
    </message>
    <message>
        <source>%1 (on or off)</source>
        <translation>%1 (ein oder aus)</translation>
    </message>
    <message>
        <source>Chart&apos;s menu</source>
        <translation>Menü des Diagramms</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
</context>
<context>
    <name>TLanguageCommands</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemvorgabe</translation>
    </message>
</context>
<context>
    <name>TMenuBarCommands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <extracomment>The menu bar&apos;s menu of the tone commands</extracomment>
        <translation>&amp;Klang</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show &amp;Menu Bar</source>
        <translation>&amp;Menüleiste anzeigen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Right-click for more; F1 lists every key</source>
        <translation>Rechtsklick für mehr; F1 listet alle Tasten auf</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;Sets the Fourier coefficients of a periodic curve with sliders and draws the curve by an inverse fast Fourier transform.&lt;/p&gt;&lt;p&gt;Free software under the MIT License.&lt;/p&gt;</source>
        <extracomment>%1 the program&apos;s title, %2 its version</extracomment>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;Stellt die Fourier-Koeffizienten einer periodischen Kurve mit Schiebereglern ein und zeichnet die Kurve durch eine inverse schnelle Fourier-Transformation.&lt;/p&gt;&lt;p&gt;Freie Software unter der MIT-Lizenz.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TPlotChart</name>
    <message>
        <source>x %1 to %2</source>
        <translation>x %1 bis %2</translation>
    </message>
    <message>
        <source>Chart, %1, y %2 to %3</source>
        <translation>Diagramm, %1, y %2 bis %3</translation>
    </message>
    <message>
        <source>No curve over %1.</source>
        <translation>Keine Kurve über %1.</translation>
    </message>
    <message>
        <source>Curve over %1: maximum %2 at x %3, minimum %4 at x %5.</source>
        <translation>Kurve über %1: Maximum %2 bei x %3, Minimum %4 bei x %5.</translation>
    </message>
</context>
<context>
    <name>TPresentationStyle</name>
    <message>
        <source>&amp;Presentation Style</source>
        <translation>&amp;Präsentationsstil</translation>
    </message>
</context>
<context>
    <name>TReadoutLayer</name>
    <message>
        <source>overshoot %1% of the jump</source>
        <translation>Überschwingen %1% des Sprungs</translation>
    </message>
    <message>
        <source>x = %1</source>
        <translation>x = %1</translation>
    </message>
    <message>
        <source>   y = %1</source>
        <translation>   y = %1</translation>
    </message>
    <message>
        <source>Under the pointer: x %1, y %2.</source>
        <translation>Unter dem Zeiger: x %1, y %2.</translation>
    </message>
    <message>
        <source>Target: %1.</source>
        <translation>Ziel: %1.</translation>
    </message>
    <message>
        <source>Show &amp;Readout</source>
        <translation>&amp;Messwerte anzeigen</translation>
    </message>
    <message>
        <source>RMS difference: the root of the mean of (sum - target)^2 over one continuous period (for a drawn or challenge target, over its 256 samples). Overshoot: the curve&apos;s largest excursion past the target&apos;s level next to a jump, over the 256 samples of a period, as a percentage of the jump</source>
        <translation>Effektivwert der Abweichung: die Wurzel aus dem Mittel von (Summe - Ziel)^2 über eine zusammenhängende Periode (bei einem gezeichneten Ziel oder dem einer Herausforderung über seine 256 Abtastwerte). Überschwingen: der größte Ausschlag der Kurve über den Pegel des Ziels neben einem Sprung, über die 256 Abtastwerte einer Periode, in Prozent des Sprungs</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>the settings in %1 are damaged and were ignored</source>
        <translation>die Programmeinstellungen in %1 sind beschädigt und wurden ignoriert</translation>
    </message>
    <message>
        <source>the settings in %1 cannot be read or written</source>
        <extracomment>%1 is the settings file&apos;s path</extracomment>
        <translation>die Programmeinstellungen in %1 können nicht gelesen oder geschrieben werden</translation>
    </message>
</context>
<context>
    <name>TSliderValues</name>
    <message>
        <source>cos</source>
        <extracomment>Beside the upper row of sliders, the cosine (real) parts; keep it very short</extracomment>
        <translation>cos</translation>
    </message>
    <message>
        <source>sin</source>
        <extracomment>Beside the lower row of sliders, the sine (imaginary) parts; keep it very short</extracomment>
        <translation>sin</translation>
    </message>
    <message>
        <source>Show &amp;Values</source>
        <translation>&amp;Werte anzeigen</translation>
    </message>
</context>
<context>
    <name>TSoundCommands</name>
    <message>
        <source>Play Sound</source>
        <translation>Klang abspielen</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Follows the Curve</source>
        <translation>Folgt der Kurve</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gleichmäßig</translation>
    </message>
</context>
<context>
    <name>TSoundOutput</name>
    <message>
        <source>The sound module could not be loaded: %1</source>
        <translation>Das Klangmodul konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>TSpectrumView</name>
    <message>
        <source>Up and Down change the amplitude, Left and Right the phase</source>
        <translation>Hoch und Runter ändern die Amplitude, Links und Rechts die Phase</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>x%1</source>
        <translation>x%1</translation>
    </message>
    <message>
        <source>amplitude %1, phase %2 degrees</source>
        <translation>Amplitude %1, Phase %2 Grad</translation>
    </message>
    <message>
        <source>amplitude %1</source>
        <translation>Amplitude %1</translation>
    </message>
    <message>
        <source>, not in the sum</source>
        <translation>, nicht in der Summe</translation>
    </message>
    <message>
        <source>Every term is zero.</source>
        <translation>Jedes Glied ist null.</translation>
    </message>
    <message>
        <source>Amplitude (dB relative to the largest)</source>
        <translation>Amplitude (dB bezogen auf die größte)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Phase (degrees)</source>
        <translation>Phase (Grad)</translation>
    </message>
    <message>
        <source>x%1 amplitude</source>
        <translation>x%1 Amplitude</translation>
    </message>
    <message>
        <source>x%1 phase</source>
        <translation>x%1 Phase</translation>
    </message>
</context>
<context>
    <name>TSpectrumWindow</name>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Amplitude in &amp;dB</source>
        <translation>Amplitude in &amp;dB</translation>
    </message>
    <message>
        <source>Formula in &amp;amplitude-phase form</source>
        <translation>Formel in &amp;Amplituden-Phasen-Form</translation>
    </message>
    <message>
        <source>Formula: %1</source>
        <translation>Formel: %1</translation>
    </message>
</context>
<context>
    <name>TSynthesisModel</name>
    <message>
        <source>x%1 %2 part</source>
        <translation>x%1 %2</translation>
    </message>
    <message>
        <source>real</source>
        <translation>Realteil</translation>
    </message>
    <message>
        <source>imaginary</source>
        <translation>Imaginärteil</translation>
    </message>
</context>
<context>
    <name>TTargetCommands</name>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>T&amp;arget</source>
        <translation>&amp;Ziel</translation>
    </message>
    <message>
        <source>What the ideal waveform, the RMS difference and the overshoot measure against</source>
        <translation>Wogegen die ideale Schwingung, der Effektivwert der Abweichung und das Überschwingen messen</translation>
    </message>
</context>
<context>
    <name>TTermsCommands</name>
    <message>
        <source>&amp;Terms</source>
        <translation>&amp;Glieder</translation>
    </message>
    <message>
        <source>All Terms</source>
        <translation>Alle Glieder</translation>
    </message>
    <message>
        <source>Up to x%1</source>
        <translation>Bis x%1</translation>
    </message>
    <message>
        <source>Which terms enter the sum; the sliders keep their positions</source>
        <translation>Welche Glieder in die Summe eingehen; die Schieberegler behalten ihre Stellung</translation>
    </message>
    <message>
        <source>One term fewer in the sum</source>
        <translation>Ein Glied weniger in der Summe</translation>
    </message>
    <message>
        <source>One term more in the sum</source>
        <translation>Ein Glied mehr in der Summe</translation>
    </message>
    <message>
        <source>&amp;Build Up</source>
        <translation>&amp;Aufbauen</translation>
    </message>
    <message>
        <source>Adds one term after another, from x1 to every term, one every 1.5 s; any key or slider change stops it</source>
        <translation>Fügt ein Glied nach dem anderen hinzu, von x1 bis zu allen Gliedern, eines alle 1,5 s; jede Taste oder Änderung eines Schiebereglers hält es an</translation>
    </message>
    <message>
        <source> (not in the sum)</source>
        <translation> (nicht in der Summe)</translation>
    </message>
</context>
<context>
    <name>TViewCommands</name>
    <message>
        <source>&amp;Fit Curve</source>
        <translation>Kurve &amp;einpassen</translation>
    </message>
    <message>
        <source>Reset &amp;Zoom</source>
        <translation>&amp;Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Keyboard and Mouse Help</source>
        <translation>Hilfe zu &amp;Tastatur und Maus</translation>
    </message>
    <message>
        <source>Focused slider to 0</source>
        <translation>Schieberegler mit Fokus auf 0</translation>
    </message>
    <message>
        <source>The sum. The curve at sample x (t = 2 pi (x - 1) / 256) is f(t) = a0 + sum over k = 1..7 of (a_k cos kt + b_k sin kt), a_k and b_k the real (upper) and imaginary (lower) sliders of x_k divided by 100. In amplitude-phase form the k-th term is A_k cos(kt - phi_k), A_k = sqrt(a_k^2 + b_k^2), phi_k = atan2(b_k, a_k).
Terms: Up to xN sums only x0 and x1 to xN; the other sliders keep their positions, look greyed and are left out of the curve, the harmonics, the readout, the tone, the exports and the formula. [ and ] take a term away or add one. Build Up adds one term every 1.5 s from x1 to all; any key or slider change stops it.
Target: the waveform the ideal waveform, the RMS difference and the overshoot measure against; a preset&apos;s button chooses its own, choosing one by hand leaves the sliders as they are.
RMS difference: the root of the mean of (f(t) - target(t))^2 over one continuous period, exact from the coefficients and the target&apos;s Fourier series.
Overshoot (the Gibbs phenomenon), for a target with jumps: over the 256 samples of one period, the curve&apos;s largest excursion past the target&apos;s level next to a jump (up to half way to the next jump on each side), as a percentage of the jump&apos;s height.
Formula: the non-zero terms in the sum with two decimals; Copy Formula puts it on the clipboard as text, LaTeX and MathML.
Menu bar and values: Show Menu Bar lists the chart menu&apos;s commands under File, Edit, View, Sound and Help; Show Values writes each slider&apos;s position under it, the upper row the cos (real) parts, the lower the sin (imaginary) parts. With the harmonics shown, their names under the sliders take the curves&apos; colours.
Remembered: the aids, formula, pitch, loudness, values, menu bar, the file dialogs&apos; folder and the tool windows&apos; places come back at the next start, the sliders never; Restore Defaults returns them to a first start.
Window size: Grow with Window lays the whole window out again at the largest scale that fits when it is larger than designed, centred; Full Screen does so on the whole screen (Escape leaves it); Larger, Smaller and Actual Size set a scale from 50% to 400% by hand. Presentation Style draws thicker lines, larger labels and strong slider thumbs for a class to follow.
Axis Units: the x axis and the readout&apos;s x in samples (1 to 512), periods (t / 2 pi, 0 to 2) or degrees of the fundamental (0 to 720); sample 1 is t = 0. With the Spectrum window active, Copy Image and Export act on its stems.
Draw Target (D): draw a wave over the plot area with the pointer, in pieces if you like; the columns not drawn are filled round the period. Or move the cross with the arrow keys, set points with Space and end with Enter; Escape cancels. Against a drawn target the RMS difference is the mean over the 256 samples (the continuous one to the target&apos;s own series). Fit Sliders to Target (Shift+F) sets the sliders from a forward transform of the target&apos;s samples.
Challenge (G): match a hidden target with the sliders. Enter on a slider checks (solved within 2 of every position, or an RMS difference below 0.01); the RMS difference shows after the first Check. N: a new target; T (with sound): the target and the sum by turns; Escape leaves. --challenge L --seed S gives a class the same targets.</source>
        <translation>Die Summe. Die Kurve beim Abtastwert x (t = 2 pi (x - 1) / 256) ist f(t) = a0 + Summe über k = 1..7 von (a_k cos kt + b_k sin kt), a_k und b_k der reelle (obere) und imaginäre (untere) Schieberegler von x_k, geteilt durch 100. In der Amplituden-Phasen-Form ist das k-te Glied A_k cos(kt - phi_k), A_k = sqrt(a_k^2 + b_k^2), phi_k = atan2(b_k, a_k).
Glieder: Bis xN summiert nur x0 und x1 bis xN; die übrigen Schieberegler behalten ihre Stellung, erscheinen grau und fehlen in der Kurve, den Oberschwingungen, den Messwerten, dem Ton, den Exporten und der Formel. [ und ] nehmen ein Glied weg oder fügen eines hinzu. Aufbauen fügt alle 1,5 s ein Glied hinzu, von x1 bis zu allen; jede Taste oder Änderung eines Schiebereglers hält es an.
Ziel: die Schwingung, an der die ideale Schwingung, der Effektivwert der Abweichung und das Überschwingen messen; die Schaltfläche einer Vorgabe wählt ihre eigene, eine Wahl von Hand lässt die Schieberegler, wie sie sind.
Effektivwert der Abweichung: die Wurzel aus dem Mittel von (f(t) - Ziel(t))^2 über eine zusammenhängende Periode, exakt aus den Koeffizienten und der Fourierreihe des Ziels.
Überschwingen (das Gibbssche Phänomen), für ein Ziel mit Sprüngen: über die 256 Abtastwerte einer Periode der größte Ausschlag der Kurve über den Pegel des Ziels neben einem Sprung (bis zur halben Strecke zum nächsten Sprung auf jeder Seite), in Prozent der Sprunghöhe.
Formel: die von null verschiedenen Glieder der Summe mit zwei Nachkommastellen; Formel kopieren legt sie als Text, LaTeX und MathML in die Zwischenablage.
Menüleiste und Werte: Menüleiste anzeigen ordnet die Befehle des Diagramm-Menüs unter Datei, Bearbeiten, Ansicht, Klang und Hilfe an; Werte anzeigen schreibt unter jeden Schieberegler seine Stellung, die obere Reihe die cos-Anteile (Realteile), die untere die sin-Anteile (Imaginärteile). Sind die Oberschwingungen angezeigt, nehmen ihre Namen unter den Schiebereglern die Farben der Kurven an.
Gemerkt: die Hilfen, die Formel, Tonhöhe, Lautstärke, Werte, Menüleiste, der Ordner der Dateidialoge und die Plätze der Werkzeugfenster kommen beim nächsten Start wieder, die Schieberegler nie; Standardwerte wiederherstellen setzt sie auf einen ersten Start zurück.
Fenstergröße: Mit dem Fenster wachsen ordnet das ganze Fenster, wenn es größer als vorgesehen ist, im größten passenden Maßstab neu an, zentriert; Vollbild tut das auf dem ganzen Bildschirm (Esc verlässt es); Größer, Kleiner und Originalgröße stellen von Hand einen Maßstab von 50% bis 400% ein. Präsentationsstil zeichnet dickere Linien, größere Beschriftungen und kräftige Griffe der Schieberegler, damit eine Klasse folgen kann.
Achseneinheiten: die x-Achse und das x der Messwerte in Abtastwerten (1 bis 512), Perioden (t / 2 pi, 0 bis 2) oder Grad der Grundschwingung (0 bis 720); Abtastwert 1 ist t = 0. Ist das Spektrumfenster aktiv, wirken Bild kopieren und Exportieren auf seine Spektrallinien.
Ziel zeichnen (D): mit dem Zeiger eine Welle über die Zeichenfläche zeichnen, gern in Stücken; die nicht gezeichneten Spalten werden rund um die Periode aufgefüllt. Oder das Kreuz mit den Pfeiltasten bewegen, mit der Leertaste Punkte setzen und mit Eingabe abschließen; Esc bricht ab. Gegen ein gezeichnetes Ziel ist der Effektivwert der Abweichung das Mittel über die 256 Abtastwerte (der kontinuierliche bezieht sich auf die eigene Reihe des Ziels). Schieberegler ans Ziel anpassen (Shift+F) setzt die Schieberegler aus einer Vorwärtstransformation der Abtastwerte des Ziels.
Herausforderung (G): ein verborgenes Ziel mit den Schiebereglern treffen. Eingabe auf einem Schieberegler prüft (gelöst, wenn jede Stellung auf 2 genau stimmt oder der Effektivwert der Abweichung unter 0,01 liegt); der Effektivwert der Abweichung erscheint nach dem ersten Prüfen. N: ein neues Ziel; T (mit Klang): Ziel und Summe im Wechsel; Esc verlässt sie. --challenge L --seed S gibt einer Klasse dieselben Ziele.</translation>
    </message>
</context>
<context>
    <name>TWindowScale</name>
    <message>
        <source>&amp;Grow with Window</source>
        <translation>Mit dem Fenster &amp;wachsen</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Größer</translation>
    </message>
    <message>
        <source>S&amp;maller</source>
        <translation>&amp;Kleiner</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
</context>
</TS>
