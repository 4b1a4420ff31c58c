<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChartExport</name>
    <message>
        <source>%1: cannot be written (%2); a file already there is left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chart could not be painted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the image would be %1 x %2 pixels, more than %3 a side or %4 megapixels; a smaller QT_SCALE_FACTOR gives a smaller image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart cannot be copied: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart cannot be printed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> nor in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the export module could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>real</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imaginary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: sets the Fourier coefficients of a periodic waveform and draws it.
Qt&apos;s standard options (-platform, -style, -reverse, ...) work as well.</source>
        <extracomment>%1 is the program&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start from a stored waveform: %1 (or a button&apos;s caption, as &apos;Saw Tooth&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the chart to &lt;file&gt; in the type its extension names (%1) without opening the window, then exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum only x0 and x1 to x&lt;n&gt;, 0 to 7 (7: every term, the default); the sliders keep their positions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the spectrum of the terms in the sum to &lt;file&gt; (.csv: k, real, imaginary, amplitude, phase; .png: the Spectrum window&apos;s stems) without opening the window, then exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak the language &lt;code&gt; (%1, or en) instead of the desktop&apos;s or the one chosen in the menu.</source>
        <extracomment>%1 lists the language codes with a catalogue.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A setup file (.%1) to start from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SETUP.%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;; use %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--language: unknown language &apos;%1&apos;; use %2, or en</source>
        <extracomment>%1 is what was given, %2 the codes that can be.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--terms: &apos;%1&apos; is no whole number from 0 to 7 (7: every term)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: one setup file at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--preset and a setup file exclude each other: both set every slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export: unknown type of file &apos;%1&apos;; use %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export-spectrum: unknown type of file &apos;%1&apos;; use .csv or .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourier Synthesis by Inverse FFT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurveStatistics</name>
    <message>
        <source>max %1   min %2</source>
        <extracomment>The readout&apos;s first line: the curve&apos;s maximum and minimum.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean %1   RMS %2</source>
        <extracomment>The readout&apos;s second line: the mean and the root mean square.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve over one period: maximum %1, minimum %2, mean %3, RMS %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RMS difference to ideal %1</source>
        <extracomment>%1 is the root mean square difference between the sum and the ideal waveform.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileText</name>
    <message>
        <source>%1: cannot be written (%2); a file already there is left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reader took no more data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be written (%2); only part of it was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, and the file would get another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so another file would be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>no data arrived within %n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no more data arrived within %n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Fourier Synthesis by Inverse FFT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be an array of 8 whole numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 values; it needs 8, for x0 to x7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, outside -100..100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be an array of two numbers, [lo, hi]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty: lo %2 is not below hi %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from %2 to %3 is too narrow for the chart to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;zoom&quot; must be an object with &quot;x&quot; and &quot;y&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;title&quot; has %1 characters; it may have at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;title&quot; must be one line, without a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;notes&quot; has %1 characters; they may have at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;terms&quot; must be a whole number 0..7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;terms&quot; is %1, not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;terms&quot; is %1, outside 0..7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;target&quot; must be a name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;target&quot; is %1; it must be %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is larger than 64 KiB, too large for a setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is empty, not a setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not valid JSON at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a setup (the top level is not a JSON object)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key %1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a setup (&quot;format&quot; is not &quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a setup (no &quot;format&quot; key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;version&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;version&quot; must be a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>made by a newer version of the program (setup version %1; this one reads version %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown setup version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key %1 needs setup version %2, but the file says version %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be written (a position is outside -100..100); a file already there is left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be written (the zoom is not a range the chart can show); a file already there is left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be written (the terms are outside 0..7); a file already there is left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be written (%1); a file already there is left as it was</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCoefficientsWindow</name>
    <message>
        <source>Coefficients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x0 imaginary part: not drawn, as only the real part of the signal is drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x0 (constant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept for the amplitude, which is 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileCommands</name>
    <message>
        <source>Fourier synthesis setups (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;zoom.%2&quot; from %3 to %4 is too wide for the chart to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table of the curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV sound of the period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text of the formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LaTeX formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MathML formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown type of export file; use %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saw Tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x0    x1    x2   x3   x4    x5   x6    x7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x%1 real part: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x%1 imaginary part: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>constant term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no effect on the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cosine amplitude of harmonic %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sine amplitude of harmonic %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the chart&apos;s menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coefficients...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spectrum...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Coefficients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourier Synthesis by Inverse FFT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormulaCommands</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show F&amp;ormula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f(t) = a0 + sum of a_k cos kt + b_k sin kt over the terms in the sum, a_k and b_k the real and imaginary sliders / 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula as Amplitude and &amp;Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each term as A cos(kt - phi), A = sqrt(a^2 + b^2), phi = atan2(b, a); a and b the real and imaginary sliders / 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy For&amp;mula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, terms up to x%2, target %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THarmonicsLayer</name>
    <message>
        <source>Show &amp;Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TIdealLayer</name>
    <message>
        <source>Works when a target is chosen or the sliders hold one of the four stored waveforms: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Ideal Waveform</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKeyboardHelp</name>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus to the next or previous control: the upper sliders x0 to x7 (real parts), the lower sliders x0 to x7 (imaginary parts), then Reset, Square, Saw Tooth, Exit, Half Sine, Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focused slider one step up (towards -100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down, Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focused slider one step down (towards +100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focused slider to -100 (top) or +100 (bottom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse on a slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the thumb; click above or below it for one step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the focused button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag over the plot area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom into the dragged rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click on the plot area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the whole view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click on the chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the chart&apos;s menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard and Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys and mouse actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key or mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (on or off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart&apos;s menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLanguageCommands</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPlotChart</name>
    <message>
        <source>x %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart, %1, y %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No curve over %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve over %1: maximum %2 at x %3, minimum %4 at x %5.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReadoutLayer</name>
    <message>
        <source>overshoot %1% of the jump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RMS difference: the root of the mean of (sum - target)^2 over one continuous period. Overshoot: the curve&apos;s largest excursion past the target&apos;s level next to a jump, over the 256 samples of a period, as a percentage of the jump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   y = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under the pointer: x %1, y %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Readout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSoundCommands</name>
    <message>
        <source>Play Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follows the Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSoundOutput</name>
    <message>
        <source>The sound module could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSpectrumView</name>
    <message>
        <source>Up and Down change the amplitude, Left and Right the phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amplitude %1, phase %2 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amplitude %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, not in the sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every term is zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude (dB relative to the largest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x%1 amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x%1 phase</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSpectrumWindow</name>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude in &amp;dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula in &amp;amplitude-phase form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSynthesisModel</name>
    <message>
        <source>x%1 %2 part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>real</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imaginary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTargetCommands</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;arget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the ideal waveform, the RMS difference and the overshoot measure against</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTermsCommands</name>
    <message>
        <source>&amp;Terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which terms enter the sum; the sliders keep their positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One term fewer in the sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One term more in the sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Build Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds one term after another, from x1 to every term, one every 1.5 s; any key or slider change stops it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (not in the sum)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TViewCommands</name>
    <message>
        <source>&amp;Fit Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset &amp;Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard and Mouse Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focused slider to 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum. The curve at sample x (t = 2 pi (x - 1) / 256) is f(t) = a0 + sum over k = 1..7 of (a_k cos kt + b_k sin kt), a_k and b_k the real (upper) and imaginary (lower) sliders of x_k divided by 100. In amplitude-phase form the k-th term is A_k cos(kt - phi_k), A_k = sqrt(a_k^2 + b_k^2), phi_k = atan2(b_k, a_k).
Terms: Up to xN sums only x0 and x1 to xN; the other sliders keep their positions, look greyed and are left out of the curve, the harmonics, the readout, the tone, the exports and the formula. [ and ] take a term away or add one. Build Up adds one term every 1.5 s from x1 to all; any key or slider change stops it.
Target: the waveform the ideal waveform, the RMS difference and the overshoot measure against; a preset&apos;s button chooses its own, choosing one by hand leaves the sliders as they are.
RMS difference: the root of the mean of (f(t) - target(t))^2 over one continuous period, exact from the coefficients and the target&apos;s Fourier series.
Overshoot (the Gibbs phenomenon), for a target with jumps: over the 256 samples of one period, the curve&apos;s largest excursion past the target&apos;s level next to a jump (up to half way to the next jump on each side), as a percentage of the jump&apos;s height.
Formula: the non-zero terms in the sum with two decimals; Copy Formula puts it on the clipboard as text, LaTeX and MathML.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
