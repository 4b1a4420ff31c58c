<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ChartExport</name>
    <message>
        <source>%1: cannot be written (%2); a file already there is left as it was</source>
        <translation>%1: no se puede escribir (%2); un archivo ya existente queda como estaba</translation>
    </message>
    <message>
        <source>the chart could not be painted</source>
        <translation>no se pudo dibujar el gráfico</translation>
    </message>
    <message>
        <source>the image would be %1 x %2 pixels, more than %3 a side or %4 megapixels; a smaller QT_SCALE_FACTOR gives a smaller image</source>
        <translation>la imagen tendría %1 x %2 píxeles, más de %3 por lado o de %4 megapíxeles; un QT_SCALE_FACTOR menor da una imagen menor</translation>
    </message>
    <message>
        <source>The chart cannot be copied: %1.</source>
        <translation>No se puede copiar el gráfico: %1.</translation>
    </message>
    <message>
        <source>The chart cannot be printed: %1.</source>
        <translation>No se puede imprimir el gráfico: %1.</translation>
    </message>
    <message>
        <source>there is no %1 in %2</source>
        <translation>no hay %1 en %2</translation>
    </message>
    <message>
        <source> nor in </source>
        <translation> ni en </translation>
    </message>
    <message>
        <source>the export module could not be loaded: %1</source>
        <translation>no se pudo cargar el módulo de exportación: %1</translation>
    </message>
    <message>
        <source>real</source>
        <translation>parte real</translation>
    </message>
    <message>
        <source>imaginary</source>
        <translation>parte imaginaria</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>No se pudo imprimir el gráfico.</translation>
    </message>
    <message>
        <source>The printer cannot be opened.</source>
        <translation>No se puede abrir la impresora.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: sets the Fourier coefficients of a periodic waveform and draws it.
Qt&apos;s standard options (-platform, -style, -reverse, ...) work as well.</source>
        <extracomment>%1 is the program&apos;s title.</extracomment>
        <translation>%1: ajusta los coeficientes de Fourier de una onda periódica y la dibuja.
También funcionan las opciones estándar de Qt (-platform, -style, -reverse, ...).</translation>
    </message>
    <message>
        <source>Start from a stored waveform: %1 (or a button&apos;s caption, as &apos;Saw Tooth&apos;).</source>
        <translation>Empezar con una onda guardada: %1 (o el rótulo de un botón, como &apos;Saw Tooth&apos;).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Write the chart to &lt;file&gt; in the type its extension names (%1) without opening the window, then exit.</source>
        <translation>Escribir el gráfico en &lt;file&gt;, en el tipo que indica su extensión (%1), sin abrir la ventana, y salir.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Sum only x0 and x1 to x&lt;n&gt;, 0 to 7 (7: every term, the default); the sliders keep their positions.</source>
        <translation>Sumar solo x0 y x1 a x&lt;n&gt;, de 0 a 7 (7: todos los términos, por defecto); los deslizadores conservan su posición.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Speak the language &lt;code&gt; (%1, or en) instead of the desktop&apos;s or the one chosen in the menu.</source>
        <extracomment>%1 lists the language codes with a catalogue.</extracomment>
        <translation>Hablar el idioma &lt;code&gt; (%1, o en) en lugar del del escritorio o del elegido en el menú.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>A setup file (.%1) to start from.</source>
        <translation>Un archivo de configuración (.%1) con el que empezar.</translation>
    </message>
    <message>
        <source>[SETUP.%1]</source>
        <translation>[CONFIGURACION.%1]</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 indicado más de una vez</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;; use %2</source>
        <translation>forma predefinida desconocida &apos;%1&apos;; use %2</translation>
    </message>
    <message>
        <source>--language: unknown language &apos;%1&apos;; use %2, or en</source>
        <extracomment>%1 is what was given, %2 the codes that can be.</extracomment>
        <translation>--language: idioma desconocido &apos;%1&apos;; use %2, o en</translation>
    </message>
    <message>
        <source>--terms: &apos;%1&apos; is no whole number from 0 to 7 (7: every term)</source>
        <translation>--terms: &apos;%1&apos; no es un número entero de 0 a 7 (7: todos los términos)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: one setup file at most</source>
        <translation>argumento inesperado &apos;%1&apos;: como mucho un archivo de configuración</translation>
    </message>
    <message>
        <source>--preset and a setup file exclude each other: both set every slider</source>
        <translation>--preset y un archivo de configuración se excluyen: ambos fijan todos los deslizadores</translation>
    </message>
    <message>
        <source>--export: unknown type of file &apos;%1&apos;; use %2</source>
        <translation>--export: tipo de archivo desconocido &apos;%1&apos;; use %2</translation>
    </message>
    <message>
        <source>Fourier Synthesis by Inverse FFT</source>
        <translation>Síntesis de Fourier por FFT inversa</translation>
    </message>
    <message>
        <source>Write the spectrum of the terms in the sum to &lt;file&gt; (.csv: k, real, imaginary, amplitude, phase; .png, .svg: the Spectrum window&apos;s stems) without opening the window, then exit.</source>
        <translation>Escribir el espectro de los términos de la suma en &lt;archivo&gt; (.csv: k, real, imaginary, amplitude, phase; .png, .svg: las líneas de la ventana Espectro), sin abrir la ventana, y salir.</translation>
    </message>
    <message>
        <source>Start in the presentation style: thicker lines, larger labels and strong slider thumbs, for a class to follow.</source>
        <translation>Empezar en el estilo de presentación: líneas más gruesas, rótulos más grandes y controles de los deslizadores bien marcados, para que una clase pueda seguir.</translation>
    </message>
    <message>
        <source>Start a challenge at level &lt;level&gt;, 1 to 5.</source>
        <translation>Empezar un desafío en el nivel &lt;nivel&gt;, de 1 a 5.</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value&apos;s name in --help: --challenge &lt;level&gt;</extracomment>
        <translation>nivel</translation>
    </message>
    <message>
        <source>The challenge&apos;s class seed, a whole number from 0 to 18446744073709551615: the same seed gives the same targets everywhere.</source>
        <translation>La semilla de clase del desafío, un número entero de 0 a 18446744073709551615: la misma semilla da los mismos objetivos en todas partes.</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The value&apos;s name in --help: --seed &lt;seed&gt;</extracomment>
        <translation>semilla</translation>
    </message>
    <message>
        <source>--challenge: &apos;%1&apos; is no level from 1 to 5</source>
        <extracomment>%1 is what was given.</extracomment>
        <translation>--challenge: &apos;%1&apos; no es un nivel de 1 a 5</translation>
    </message>
    <message>
        <source>--seed: &apos;%1&apos; is no whole number from 0 to 18446744073709551615</source>
        <extracomment>%1 is what was given.</extracomment>
        <translation>--seed: &apos;%1&apos; no es un número entero de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>--seed is the seed of a challenge: give --challenge too</source>
        <translation>--seed es la semilla de un desafío: indique también --challenge</translation>
    </message>
    <message>
        <source>--export-spectrum: unknown type of file &apos;%1&apos;; use %2</source>
        <extracomment>%1 is the file given, %2 the suffixes that can be.</extracomment>
        <translation>--export-spectrum: tipo de archivo desconocido &apos;%1&apos;; use %2</translation>
    </message>
</context>
<context>
    <name>CurveStatistics</name>
    <message>
        <source>max %1   min %2</source>
        <extracomment>The readout&apos;s first line: the curve&apos;s maximum and minimum.</extracomment>
        <translation>máx %1   mín %2</translation>
    </message>
    <message>
        <source>mean %1   RMS %2</source>
        <extracomment>The readout&apos;s second line: the mean and the root mean square.</extracomment>
        <translation>media %1   RMS %2</translation>
    </message>
    <message>
        <source>Curve over one period: maximum %1, minimum %2, mean %3, RMS %4.</source>
        <translation>Curva en un período: máximo %1, mínimo %2, media %3, RMS %4.</translation>
    </message>
    <message>
        <source>RMS difference to ideal %1</source>
        <extracomment>%1 is the root mean square difference between the sum and the ideal waveform.</extracomment>
        <translation>Diferencia RMS con la ideal %1</translation>
    </message>
</context>
<context>
    <name>FileText</name>
    <message>
        <source>%1: cannot be written (%2); a file already there is left as it was</source>
        <translation>%1: no se puede escribir (%2); un archivo ya existente queda como estaba</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation>ningún programa lee de él</translation>
    </message>
    <message>
        <source>the reader took no more data</source>
        <translation>el lector no aceptó más datos</translation>
    </message>
    <message>
        <source>%1: cannot be written (%2); only part of it was written</source>
        <translation>%1: no se puede escribir (%2); solo se escribió una parte</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, and the file would get another name</source>
        <translation>su nombre no es UTF-8 válido, y el archivo recibiría otro nombre</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>es un directorio</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>es un socket</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so another file would be read</source>
        <translation>su nombre no es UTF-8 válido, así que se leería otro archivo</translation>
    </message>
    <message numerus="yes">
        <source>no data arrived within %n seconds</source>
        <translation>
            <numerusform>no llegaron datos en %n segundo</numerusform>
            <numerusform>no llegaron datos en %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no more data arrived within %n seconds</source>
        <translation>
            <numerusform>no llegaron más datos en %n segundo</numerusform>
            <numerusform>no llegaron más datos en %n segundos</numerusform>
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
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Fourier Synthesis by Inverse FFT</source>
        <translation>Síntesis de Fourier por FFT inversa</translation>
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
        <translation>línea %1, columna %2</translation>
    </message>
    <message>
        <source>%1 must be an array of 8 whole numbers</source>
        <translation>%1 debe ser una lista de 8 números enteros</translation>
    </message>
    <message>
        <source>%1 has %2 values; it needs 8, for x0 to x7</source>
        <translation>%1 tiene %2 valores; necesita 8, para x0 a x7</translation>
    </message>
    <message>
        <source>%1 x%2</source>
        <translation>%1 x%2</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 es %2, no un número entero</translation>
    </message>
    <message>
        <source>%1 is %2, outside -100..100</source>
        <translation>%1 es %2, fuera de -100..100</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 must be an array of two numbers, [lo, hi]</source>
        <translation>%1 debe ser una lista de dos números, [lo, hi]</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1 no es finito</translation>
    </message>
    <message>
        <source>%1 is empty: lo %2 is not below hi %3</source>
        <translation>%1 está vacío: lo %2 no es menor que hi %3</translation>
    </message>
    <message>
        <source>%1 from %2 to %3 is too narrow for the chart to show</source>
        <translation>%1 de %2 a %3 es demasiado estrecho para que el gráfico lo muestre</translation>
    </message>
    <message>
        <source>&quot;zoom&quot; must be an object with &quot;x&quot; and &quot;y&quot;</source>
        <translation>&quot;zoom&quot; debe ser un objeto con &quot;x&quot; e &quot;y&quot;</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>clave desconocida %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>&quot;title&quot; has %1 characters; it may have at most %2</source>
        <translation>&quot;title&quot; tiene %1 caracteres; puede tener como mucho %2</translation>
    </message>
    <message>
        <source>&quot;title&quot; must be one line, without a line break</source>
        <translation>&quot;title&quot; debe ser una sola línea, sin salto de línea</translation>
    </message>
    <message>
        <source>&quot;notes&quot; has %1 characters; they may have at most %2</source>
        <translation>&quot;notes&quot; tiene %1 caracteres; puede tener como mucho %2</translation>
    </message>
    <message>
        <source>&quot;terms&quot; must be a whole number 0..7</source>
        <translation>&quot;terms&quot; debe ser un número entero 0..7</translation>
    </message>
    <message>
        <source>&quot;terms&quot; is %1, not a whole number</source>
        <translation>&quot;terms&quot; es %1, no un número entero</translation>
    </message>
    <message>
        <source>&quot;terms&quot; is %1, outside 0..7</source>
        <translation>&quot;terms&quot; es %1, fuera de 0..7</translation>
    </message>
    <message>
        <source>&quot;target&quot; must be a name: %1</source>
        <translation>&quot;target&quot; debe ser un nombre: %1</translation>
    </message>
    <message>
        <source>&quot;target&quot; is %1; it must be %2</source>
        <translation>&quot;target&quot; es %1; debe ser %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a string</source>
        <translation>&quot;%1&quot; debe ser una cadena</translation>
    </message>
    <message>
        <source>is larger than 64 KiB, too large for a setup</source>
        <translation>ocupa más de 64 KiB, demasiado para una configuración</translation>
    </message>
    <message>
        <source>is empty, not a setup</source>
        <translation>está vacío, no es una configuración</translation>
    </message>
    <message>
        <source>not valid JSON at %1: %2</source>
        <translation>JSON no válido en %1: %2</translation>
    </message>
    <message>
        <source>not a setup (the top level is not a JSON object)</source>
        <translation>no es una configuración (el nivel superior no es un objeto JSON)</translation>
    </message>
    <message>
        <source>the key %1 is given twice</source>
        <translation>la clave %1 aparece dos veces</translation>
    </message>
    <message>
        <source>not a setup (&quot;format&quot; is not &quot;%1&quot;)</source>
        <translation>no es una configuración (&quot;format&quot; no es &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>not a setup (no &quot;format&quot; key)</source>
        <translation>no es una configuración (no hay clave &quot;format&quot;)</translation>
    </message>
    <message>
        <source>&quot;version&quot; is missing</source>
        <translation>falta &quot;version&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; must be a whole number</source>
        <translation>&quot;version&quot; debe ser un número entero</translation>
    </message>
    <message>
        <source>made by a newer version of the program (setup version %1; this one reads version %2)</source>
        <translation>creado por una versión más reciente del programa (configuración versión %1; esta lee la versión %2)</translation>
    </message>
    <message>
        <source>unknown setup version %1</source>
        <translation>versión de configuración desconocida %1</translation>
    </message>
    <message>
        <source>the key %1 needs setup version %2, but the file says version %3</source>
        <translation>la clave %1 necesita la versión de configuración %2, pero el archivo indica la versión %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>falta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>cannot be written (a position is outside -100..100); a file already there is left as it was</source>
        <translation>no se puede escribir (una posición está fuera de -100..100); un archivo ya existente queda como estaba</translation>
    </message>
    <message>
        <source>cannot be written (the zoom is not a range the chart can show); a file already there is left as it was</source>
        <translation>no se puede escribir (el zoom no es un intervalo que el gráfico pueda mostrar); un archivo ya existente queda como estaba</translation>
    </message>
    <message>
        <source>cannot be written (the terms are outside 0..7); a file already there is left as it was</source>
        <translation>no se puede escribir (los términos están fuera de 0..7); un archivo ya existente queda como estaba</translation>
    </message>
    <message>
        <source>cannot be written (%1); a file already there is left as it was</source>
        <translation>no se puede escribir (%1); un archivo ya existente queda como estaba</translation>
    </message>
    <message>
        <source>&quot;target_samples&quot; must be a list of %1 numbers, not %2</source>
        <translation>&quot;target_samples&quot; debe ser una lista de %1 números, no %2</translation>
    </message>
    <message>
        <source>a single value</source>
        <translation>un solo valor</translation>
    </message>
    <message>
        <source>&quot;target_samples&quot; has no finite number at place %1</source>
        <translation>&quot;target_samples&quot; no tiene un número finito en la posición %1</translation>
    </message>
    <message>
        <source>&quot;target&quot; and &quot;target_samples&quot; exclude each other</source>
        <translation>&quot;target&quot; y &quot;target_samples&quot; se excluyen</translation>
    </message>
    <message>
        <source>cannot be written (a sample of the drawn target is not a finite number); a file already there is left as it was</source>
        <translation>no se puede escribir (una muestra del objetivo dibujado no es un número finito); un archivo ya existente queda como estaba</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Not enough memory.</source>
        <translation>No hay memoria suficiente.</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Excepción desconocida</translation>
    </message>
</context>
<context>
    <name>TAxisUnitCommands</name>
    <message>
        <source>Axis &amp;Units</source>
        <translation>&amp;Unidades del eje</translation>
    </message>
    <message>
        <source>What the x axis and the readout count in</source>
        <translation>En qué cuentan el eje x y las medidas</translation>
    </message>
    <message>
        <source>&amp;Samples</source>
        <extracomment>The x axis counts the drawn samples, 1 to 512.</extracomment>
        <translation>&amp;Muestras</translation>
    </message>
    <message>
        <source>&amp;Periods</source>
        <extracomment>The x axis counts periods of the waveform, 0 to 2.</extracomment>
        <translation>&amp;Períodos</translation>
    </message>
    <message>
        <source>&amp;Degrees</source>
        <extracomment>The x axis counts degrees of the fundamental, 0 to 720.</extracomment>
        <translation>&amp;Grados</translation>
    </message>
</context>
<context>
    <name>TChallengeCommands</name>
    <message>
        <source>&amp;Challenge</source>
        <translation>&amp;Desafío</translation>
    </message>
    <message>
        <source>Match a hidden target with the sliders; G starts level 1 and leaves again</source>
        <translation>Igualar un objetivo oculto con los deslizadores; G empieza el nivel 1 y vuelve a salir</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>A challenge&apos;s level, 1 to 5</extracomment>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>&amp;New Target</source>
        <translation>&amp;Nuevo objetivo</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Show &amp;Answer</source>
        <translation>Mostrar la &amp;respuesta</translation>
    </message>
    <message>
        <source>&amp;Listen: Target and Sum by Turns</source>
        <translation>&amp;Escuchar: objetivo y suma por turnos</translation>
    </message>
    <message>
        <source>&amp;Leave Challenge</source>
        <translation>Sa&amp;lir del desafío</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Enter on a slider</source>
        <translation>Intro en un deslizador</translation>
    </message>
    <message>
        <source>&amp;Seed...</source>
        <translation>&amp;Semilla...</translation>
    </message>
    <message>
        <source>Sa&amp;ve Results...</source>
        <translation>&amp;Guardar resultados...</translation>
    </message>
    <message>
        <source>Start a challenge at level 1, or leave it</source>
        <translation>Empezar un desafío en el nivel 1, o salir de él</translation>
    </message>
    <message>
        <source>Challenge level %1, target %2, solved %3</source>
        <extracomment>The window title&apos;s end while a challenge is on: level, target number, targets solved</extracomment>
        <translation>Desafío nivel %1, objetivo %2, resueltos %3</translation>
    </message>
    <message>
        <source>New Target</source>
        <translation>Nuevo objetivo</translation>
    </message>
    <message>
        <source>challenge</source>
        <extracomment>What the readout calls a challenge&apos;s hidden target</extracomment>
        <translation>desafío</translation>
    </message>
    <message>
        <source>Solved! Press N for a new target.</source>
        <translation>¡Resuelto! Pulse N para un nuevo objetivo.</translation>
    </message>
    <message>
        <source>That is the answer that was shown; press N for a new target.</source>
        <translation>Esa es la respuesta que se mostró; pulse N para un nuevo objetivo.</translation>
    </message>
    <message>
        <source>Not yet: the RMS difference is %1; below %2 solves it.</source>
        <extracomment>%1 is the RMS difference, a number</extracomment>
        <translation>Todavía no: la diferencia RMS es %1; por debajo de %2 queda resuelto.</translation>
    </message>
    <message>
        <source>Every column is close already: Check it.</source>
        <translation>Todas las columnas están ya cerca: Compruebe.</translation>
    </message>
    <message>
        <source>Hint: x%1</source>
        <extracomment>What a screen reader gives for the column names while a hint marks one</extracomment>
        <translation>Pista: x%1</translation>
    </message>
    <message>
        <source>Look at x%1: the dotted line is the target&apos;s term there.</source>
        <extracomment>%1 names a column, as x3; the dotted line is the target&apos;s own term there</extracomment>
        <translation>Mire x%1: la línea punteada muestra ahí el término del objetivo.</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <extracomment>Completes the undo command&apos;s text &quot;Undo %1&quot;</extracomment>
        <translation>Mostrar la respuesta</translation>
    </message>
    <message>
        <source>The answer is on the sliders; it counts as not solved.</source>
        <translation>La respuesta está en los deslizadores; cuenta como no resuelto.</translation>
    </message>
    <message>
        <source>Challenge Seed</source>
        <translation>Semilla del desafío</translation>
    </message>
    <message>
        <source>The class seed: the same number gives everyone the same targets</source>
        <translation>La semilla de la clase: el mismo número da a todos los mismos objetivos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed: give a whole number from 0 to 18446744073709551615.</source>
        <extracomment>%1 is what the user typed</extracomment>
        <translation>&quot;%1&quot; no es una semilla: indique un número entero de 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Guardar resultados</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TCoefficientsWindow</name>
    <message>
        <source>Coefficients</source>
        <translation>Coeficientes</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Parte real</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Parte imaginaria</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>x0 imaginary part: not drawn, as only the real part of the signal is drawn</source>
        <translation>x0 parte imaginaria: no se dibuja, ya que solo se dibuja la parte real de la señal</translation>
    </message>
    <message>
        <source>x0 (constant)</source>
        <translation>x0 (constante)</translation>
    </message>
    <message>
        <source>not drawn</source>
        <translation>no se dibuja</translation>
    </message>
    <message>
        <source>%1 amplitude</source>
        <translation>%1 amplitud</translation>
    </message>
    <message>
        <source>%1 phase</source>
        <translation>%1 fase</translation>
    </message>
    <message>
        <source>kept for the amplitude, which is 0</source>
        <translation>se conserva para la amplitud, que es 0</translation>
    </message>
</context>
<context>
    <name>TDrawTargetLayer</name>
    <message>
        <source>drawn</source>
        <extracomment>The name of a target drawn by hand, as the readout gives it</extracomment>
        <translation>dibujado</translation>
    </message>
</context>
<context>
    <name>TDrawingCommands</name>
    <message>
        <source>Draw Target</source>
        <translation>Dibujar el objetivo</translation>
    </message>
    <message>
        <source>&amp;Draw Target</source>
        <translation>&amp;Dibujar el objetivo</translation>
    </message>
    <message>
        <source>Draw a target over the plot area with the pointer, or move a cursor with the arrow keys and set points with Space; Enter ends, Escape cancels</source>
        <translation>Dibujar un objetivo sobre el área del gráfico con el puntero, o mover una cruz con las flechas y marcar puntos con Espacio; Intro termina, Esc cancela</translation>
    </message>
    <message>
        <source>Fit Sliders to &amp;Target</source>
        <translation>Ajustar los deslizadores al ob&amp;jetivo</translation>
    </message>
    <message>
        <source>Set the sliders to the target&apos;s first harmonics, from a forward transform of its 256 samples</source>
        <translation>Ajustar los deslizadores a los primeros armónicos del objetivo, a partir de una transformada directa de sus 256 muestras</translation>
    </message>
    <message>
        <source>There is no target to fit: choose one in the Target menu or draw one.</source>
        <translation>No hay objetivo que ajustar: elija uno en el menú Objetivo o dibuje uno.</translation>
    </message>
    <message>
        <source>Fit to Target</source>
        <extracomment>Completes the undo command&apos;s text &quot;Undo %1&quot;</extracomment>
        <translation>Ajustar al objetivo</translation>
    </message>
    <message>
        <source>The target goes beyond the sliders&apos; range; these were set to their limits: %1.</source>
        <extracomment>%1 lists slider names, as &quot;x1 real part, x3 imaginary part&quot;</extracomment>
        <translation>El objetivo excede el rango de los deslizadores; estos se fijaron en sus límites: %1.</translation>
    </message>
</context>
<context>
    <name>TFileCommands</name>
    <message>
        <source>Fourier synthesis setups (*.%1)</source>
        <translation>Configuraciones de síntesis de Fourier (*.%1)</translation>
    </message>
    <message>
        <source>%1: &quot;zoom.%2&quot; from %3 to %4 is too wide for the chart to show</source>
        <translation>%1: &quot;zoom.%2&quot; de %3 a %4 es demasiado amplio para que el gráfico lo muestre</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Dibujo SVG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>CSV table of the curve</source>
        <translation>Tabla CSV de la curva</translation>
    </message>
    <message>
        <source>WAV sound of the period</source>
        <translation>Sonido WAV del período</translation>
    </message>
    <message>
        <source>Text of the formula</source>
        <translation>Texto de la fórmula</translation>
    </message>
    <message>
        <source>LaTeX formula</source>
        <translation>Fórmula LaTeX</translation>
    </message>
    <message>
        <source>MathML formula</source>
        <translation>Fórmula MathML</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1: unknown type of export file; use %2</source>
        <translation>%1: tipo de archivo de exportación desconocido; use %2</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>Imprimir gráfico</translation>
    </message>
    <message>
        <source>drawn</source>
        <extracomment>The name of a target drawn by hand, as the readout gives it</extracomment>
        <translation>dibujado</translation>
    </message>
    <message>
        <source>Export Spectrum</source>
        <translation>Exportar espectro</translation>
    </message>
    <message>
        <source>PNG image of the spectrum</source>
        <translation>Imagen PNG del espectro</translation>
    </message>
    <message>
        <source>SVG drawing of the spectrum</source>
        <translation>Dibujo SVG del espectro</translation>
    </message>
    <message>
        <source>CSV table of the spectrum</source>
        <translation>Tabla CSV del espectro</translation>
    </message>
    <message>
        <source>%1: unknown type of spectrum file; use %2</source>
        <translation>%1: tipo de archivo de espectro desconocido; use %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrada</translation>
    </message>
    <message>
        <source>Saw Tooth</source>
        <translation>Diente de sierra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Half Sine</source>
        <translation>Media onda</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>x%1 real part: </source>
        <translation>x%1 parte real: </translation>
    </message>
    <message>
        <source>x%1 imaginary part: </source>
        <translation>x%1 parte imaginaria: </translation>
    </message>
    <message>
        <source>constant term</source>
        <translation>término constante</translation>
    </message>
    <message>
        <source>no effect on the drawing</source>
        <translation>sin efecto en el dibujo</translation>
    </message>
    <message>
        <source>cosine amplitude of harmonic %1</source>
        <translation>amplitud coseno del armónico %1</translation>
    </message>
    <message>
        <source>sine amplitude of harmonic %1</source>
        <translation>amplitud seno del armónico %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Open the chart&apos;s menu</source>
        <translation>Abrir el menú del gráfico</translation>
    </message>
    <message>
        <source>Open Setup...</source>
        <translation>Abrir configuración...</translation>
    </message>
    <message>
        <source>Save Setup...</source>
        <translation>Guardar configuración...</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Coefficients...</source>
        <translation>&amp;Coeficientes...</translation>
    </message>
    <message>
        <source>&amp;Spectrum...</source>
        <translation>&amp;Espectro...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Set Coefficients</source>
        <translation>Ajustar coeficientes</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Términos</translation>
    </message>
    <message>
        <source>Fourier Synthesis by Inverse FFT</source>
        <translation>Síntesis de Fourier por FFT inversa</translation>
    </message>
    <message>
        <source>Restore &amp;Defaults</source>
        <translation>Restablecer los valores &amp;predeterminados</translation>
    </message>
</context>
<context>
    <name>TFormulaCommands</name>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Show F&amp;ormula</source>
        <translation>Mostrar la f&amp;órmula</translation>
    </message>
    <message>
        <source>f(t) = a0 + sum of a_k cos kt + b_k sin kt over the terms in the sum, a_k and b_k the real and imaginary sliders / 100</source>
        <translation>f(t) = a0 + suma de a_k cos kt + b_k sin kt sobre los términos de la suma, a_k y b_k los deslizadores real e imaginario / 100</translation>
    </message>
    <message>
        <source>Formula as Amplitude and &amp;Phase</source>
        <translation>Fórmula en amplitud y &amp;fase</translation>
    </message>
    <message>
        <source>Each term as A cos(kt - phi), A = sqrt(a^2 + b^2), phi = atan2(b, a); a and b the real and imaginary sliders / 100</source>
        <translation>Cada término como A cos(kt - phi), A = sqrt(a^2 + b^2), phi = atan2(b, a); a y b los deslizadores real e imaginario / 100</translation>
    </message>
    <message>
        <source>Copy For&amp;mula</source>
        <translation>Copiar la fór&amp;mula</translation>
    </message>
    <message>
        <source>%1, terms up to x%2, target %3</source>
        <translation>%1, términos hasta x%2, objetivo %3</translation>
    </message>
</context>
<context>
    <name>THarmonicsLayer</name>
    <message>
        <source>Show &amp;Harmonics</source>
        <translation>Mostrar los &amp;armónicos</translation>
    </message>
</context>
<context>
    <name>TIdealLayer</name>
    <message>
        <source>Works when a target is chosen or the sliders hold one of the four stored waveforms: %1</source>
        <translation>Funciona cuando se elige un objetivo o los deslizadores contienen una de las cuatro ondas guardadas: %1</translation>
    </message>
    <message>
        <source>Show &amp;Ideal Waveform</source>
        <translation>Mostrar la onda &amp;ideal</translation>
    </message>
</context>
<context>
    <name>TKeyboardHelp</name>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Focus to the next or previous control: the upper sliders x0 to x7 (real parts), the lower sliders x0 to x7 (imaginary parts), then Reset, Square, Saw Tooth, Exit, Half Sine, Triangle</source>
        <translation>Foco al control siguiente o anterior: los deslizadores superiores x0 a x7 (partes reales), los inferiores x0 a x7 (partes imaginarias), luego Restablecer, Cuadrada, Diente de sierra, Salir, Media onda (seno rectificado de media onda), Triangular</translation>
    </message>
    <message>
        <source>Up, Page Up</source>
        <translation>Arriba, Re Pág</translation>
    </message>
    <message>
        <source>Focused slider one step up (towards -100)</source>
        <translation>Deslizador con el foco un paso arriba (hacia -100)</translation>
    </message>
    <message>
        <source>Down, Page Down</source>
        <translation>Abajo, Av Pág</translation>
    </message>
    <message>
        <source>Focused slider one step down (towards +100)</source>
        <translation>Deslizador con el foco un paso abajo (hacia +100)</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Inicio, Fin</translation>
    </message>
    <message>
        <source>Focused slider to -100 (top) or +100 (bottom)</source>
        <translation>Deslizador con el foco a -100 (arriba) o +100 (abajo)</translation>
    </message>
    <message>
        <source>Mouse on a slider</source>
        <translation>Ratón sobre un deslizador</translation>
    </message>
    <message>
        <source>Drag the thumb; click above or below it for one step</source>
        <translation>Arrastrar el control; hacer clic encima o debajo para un paso</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>Press the focused button</source>
        <translation>Pulsar el botón con el foco</translation>
    </message>
    <message>
        <source>Drag over the plot area</source>
        <translation>Arrastrar sobre el área del gráfico</translation>
    </message>
    <message>
        <source>Zoom into the dragged rectangle</source>
        <translation>Ampliar al rectángulo arrastrado</translation>
    </message>
    <message>
        <source>Double-click on the plot area</source>
        <translation>Doble clic en el área del gráfico</translation>
    </message>
    <message>
        <source>Back to the whole view</source>
        <translation>Volver a la vista completa</translation>
    </message>
    <message>
        <source>Right-click on the chart</source>
        <translation>Clic derecho en el gráfico</translation>
    </message>
    <message>
        <source>Open the chart&apos;s menu</source>
        <translation>Abrir el menú del gráfico</translation>
    </message>
    <message>
        <source>Keyboard and Mouse</source>
        <translation>Teclado y ratón</translation>
    </message>
    <message>
        <source>Keys and mouse actions</source>
        <translation>Teclas y acciones del ratón</translation>
    </message>
    <message>
        <source>Key or mouse</source>
        <translation>Tecla o ratón</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>About the sum</source>
        <translation>Acerca de la suma</translation>
    </message>
    <message>
        <source>%1 (on or off)</source>
        <translation>%1 (activar o desactivar)</translation>
    </message>
    <message>
        <source>Chart&apos;s menu</source>
        <translation>Menú del gráfico</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
</context>
<context>
    <name>TLanguageCommands</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
</context>
<context>
    <name>TMenuBarCommands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <extracomment>The menu bar&apos;s menu of the tone commands</extracomment>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Show &amp;Menu Bar</source>
        <translation>Mostrar la barra de &amp;menús</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Right-click for more; F1 lists every key</source>
        <translation>Clic derecho para más; F1 muestra todas las teclas</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;Sets the Fourier coefficients of a periodic curve with sliders and draws the curve by an inverse fast Fourier transform.&lt;/p&gt;&lt;p&gt;Free software under the MIT License.&lt;/p&gt;</source>
        <extracomment>%1 the program&apos;s title, %2 its version</extracomment>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Versión %2&lt;/p&gt;&lt;p&gt;Ajusta con deslizadores los coeficientes de Fourier de una curva periódica y dibuja la curva mediante una transformada rápida de Fourier inversa.&lt;/p&gt;&lt;p&gt;Software libre bajo la licencia MIT.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TPlotChart</name>
    <message>
        <source>x %1 to %2</source>
        <translation>x de %1 a %2</translation>
    </message>
    <message>
        <source>Chart, %1, y %2 to %3</source>
        <translation>Gráfico, %1, y de %2 a %3</translation>
    </message>
    <message>
        <source>No curve over %1.</source>
        <translation>Ninguna curva en %1.</translation>
    </message>
    <message>
        <source>Curve over %1: maximum %2 at x %3, minimum %4 at x %5.</source>
        <translation>Curva en %1: máximo %2 en x %3, mínimo %4 en x %5.</translation>
    </message>
</context>
<context>
    <name>TPresentationStyle</name>
    <message>
        <source>&amp;Presentation Style</source>
        <translation>Estilo de &amp;presentación</translation>
    </message>
</context>
<context>
    <name>TReadoutLayer</name>
    <message>
        <source>overshoot %1% of the jump</source>
        <translation>sobreoscilación %1% del salto</translation>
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
        <translation>Bajo el puntero: x %1, y %2.</translation>
    </message>
    <message>
        <source>Target: %1.</source>
        <translation>Objetivo: %1.</translation>
    </message>
    <message>
        <source>Show &amp;Readout</source>
        <translation>Mostrar las &amp;medidas</translation>
    </message>
    <message>
        <source>RMS difference: the root of the mean of (sum - target)^2 over one continuous period (for a drawn or challenge target, over its 256 samples). Overshoot: the curve&apos;s largest excursion past the target&apos;s level next to a jump, over the 256 samples of a period, as a percentage of the jump</source>
        <translation>Diferencia RMS: la raíz de la media de (suma - objetivo)^2 en un período continuo (para un objetivo dibujado o de desafío, en sus 256 muestras). Sobreoscilación: la mayor excursión de la curva más allá del nivel del objetivo junto a un salto, en las 256 muestras de un período, como porcentaje del salto</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>the settings in %1 are damaged and were ignored</source>
        <translation>las preferencias de %1 están dañadas y se han ignorado</translation>
    </message>
    <message>
        <source>the settings in %1 cannot be read or written</source>
        <extracomment>%1 is the settings file&apos;s path</extracomment>
        <translation>las preferencias de %1 no se pueden leer ni escribir</translation>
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
        <translation>Mostrar los &amp;valores</translation>
    </message>
</context>
<context>
    <name>TSoundCommands</name>
    <message>
        <source>Play Sound</source>
        <translation>Reproducir sonido</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Follows the Curve</source>
        <translation>Sigue la curva</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Uniforme</translation>
    </message>
</context>
<context>
    <name>TSoundOutput</name>
    <message>
        <source>The sound module could not be loaded: %1</source>
        <translation>No se pudo cargar el módulo de sonido: %1</translation>
    </message>
</context>
<context>
    <name>TSpectrumView</name>
    <message>
        <source>Up and Down change the amplitude, Left and Right the phase</source>
        <translation>Arriba y Abajo cambian la amplitud, Izquierda y Derecha la fase</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>x%1</source>
        <translation>x%1</translation>
    </message>
    <message>
        <source>amplitude %1, phase %2 degrees</source>
        <translation>amplitud %1, fase %2 grados</translation>
    </message>
    <message>
        <source>amplitude %1</source>
        <translation>amplitud %1</translation>
    </message>
    <message>
        <source>, not in the sum</source>
        <translation>, fuera de la suma</translation>
    </message>
    <message>
        <source>Every term is zero.</source>
        <translation>Todos los términos son cero.</translation>
    </message>
    <message>
        <source>Amplitude (dB relative to the largest)</source>
        <translation>Amplitud (dB respecto a la mayor)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Phase (degrees)</source>
        <translation>Fase (grados)</translation>
    </message>
    <message>
        <source>x%1 amplitude</source>
        <translation>x%1 amplitud</translation>
    </message>
    <message>
        <source>x%1 phase</source>
        <translation>x%1 fase</translation>
    </message>
</context>
<context>
    <name>TSpectrumWindow</name>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Amplitude in &amp;dB</source>
        <translation>Amplitud en &amp;dB</translation>
    </message>
    <message>
        <source>Formula in &amp;amplitude-phase form</source>
        <translation>Fórmula en forma &amp;amplitud-fase</translation>
    </message>
    <message>
        <source>Formula: %1</source>
        <translation>Fórmula: %1</translation>
    </message>
</context>
<context>
    <name>TSynthesisModel</name>
    <message>
        <source>x%1 %2 part</source>
        <translation>x%1 parte %2</translation>
    </message>
    <message>
        <source>real</source>
        <translation>real</translation>
    </message>
    <message>
        <source>imaginary</source>
        <translation>imaginaria</translation>
    </message>
</context>
<context>
    <name>TTargetCommands</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>T&amp;arget</source>
        <translation>&amp;Objetivo</translation>
    </message>
    <message>
        <source>What the ideal waveform, the RMS difference and the overshoot measure against</source>
        <translation>Contra qué miden la onda ideal, la diferencia RMS y la sobreoscilación</translation>
    </message>
</context>
<context>
    <name>TTermsCommands</name>
    <message>
        <source>&amp;Terms</source>
        <translation>&amp;Términos</translation>
    </message>
    <message>
        <source>All Terms</source>
        <translation>Todos los términos</translation>
    </message>
    <message>
        <source>Up to x%1</source>
        <translation>Hasta x%1</translation>
    </message>
    <message>
        <source>Which terms enter the sum; the sliders keep their positions</source>
        <translation>Qué términos entran en la suma; los deslizadores conservan su posición</translation>
    </message>
    <message>
        <source>One term fewer in the sum</source>
        <translation>Un término menos en la suma</translation>
    </message>
    <message>
        <source>One term more in the sum</source>
        <translation>Un término más en la suma</translation>
    </message>
    <message>
        <source>&amp;Build Up</source>
        <translation>&amp;Construir</translation>
    </message>
    <message>
        <source>Adds one term after another, from x1 to every term, one every 1.5 s; any key or slider change stops it</source>
        <translation>Añade un término tras otro, de x1 a todos, uno cada 1,5 s; cualquier tecla o cambio de un deslizador lo detiene</translation>
    </message>
    <message>
        <source> (not in the sum)</source>
        <translation> (fuera de la suma)</translation>
    </message>
</context>
<context>
    <name>TViewCommands</name>
    <message>
        <source>&amp;Fit Curve</source>
        <translation>&amp;Ajustar la curva</translation>
    </message>
    <message>
        <source>Reset &amp;Zoom</source>
        <translation>Restablecer el &amp;zoom</translation>
    </message>
    <message>
        <source>&amp;Keyboard and Mouse Help</source>
        <translation>Ayuda de &amp;teclado y ratón</translation>
    </message>
    <message>
        <source>Focused slider to 0</source>
        <translation>Deslizador con el foco a 0</translation>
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
        <translation>La suma. La curva en la muestra x (t = 2 pi (x - 1) / 256) es f(t) = a0 + suma para k = 1..7 de (a_k cos kt + b_k sin kt), a_k y b_k los deslizadores real (superior) e imaginario (inferior) de x_k divididos por 100. En forma amplitud-fase, el término k-ésimo es A_k cos(kt - phi_k), A_k = sqrt(a_k^2 + b_k^2), phi_k = atan2(b_k, a_k).
Términos: Hasta xN suma solo x0 y x1 a xN; los demás deslizadores conservan su posición, aparecen en gris y quedan fuera de la curva, los armónicos, las medidas, el sonido, las exportaciones y la fórmula. [ y ] quitan o añaden un término. Construir añade un término cada 1,5 s de x1 a todos; cualquier tecla o cambio de un deslizador lo detiene.
Objetivo: la onda contra la que miden la onda ideal, la diferencia RMS y la sobreoscilación; el botón de una forma predefinida elige la suya, elegir una a mano deja los deslizadores como están.
Diferencia RMS: la raíz de la media de (f(t) - objetivo(t))^2 en un período continuo, exacta a partir de los coeficientes y la serie de Fourier del objetivo.
Sobreoscilación (el fenómeno de Gibbs), para un objetivo con saltos: en las 256 muestras de un período, la mayor excursión de la curva más allá del nivel del objetivo junto a un salto (hasta la mitad del camino al salto siguiente a cada lado), como porcentaje de la altura del salto.
Fórmula: los términos no nulos de la suma con dos decimales; Copiar la fórmula la pone en el portapapeles como texto, LaTeX y MathML.
Barra de menús y valores: Mostrar la barra de menús reúne las órdenes del menú del gráfico en Archivo, Editar, Ver, Sonido y Ayuda; Mostrar los valores escribe bajo cada deslizador su posición, la fila superior las partes cos (reales), la inferior las partes sin (imaginarias). Con los armónicos a la vista, sus nombres bajo los deslizadores toman los colores de las curvas.
Se recuerda: las ayudas, la fórmula, el tono, el volumen, los valores, la barra de menús, la carpeta de los diálogos de archivo y el lugar de las ventanas de herramientas vuelven en el siguiente inicio, los deslizadores nunca; Restablecer los valores predeterminados los devuelve a un primer inicio.
Tamaño de la ventana: Crecer con la ventana vuelve a disponer toda la ventana a la mayor escala que cabe cuando es mayor de lo previsto, centrada; Pantalla completa hace lo mismo en toda la pantalla (Esc sale de ella); Ampliar, Reducir y Tamaño real fijan a mano una escala del 50% al 400%. Estilo de presentación dibuja líneas más gruesas, rótulos más grandes y controles de los deslizadores bien marcados para que una clase pueda seguir.
Unidades del eje: el eje x y la x de las medidas en muestras (1 a 512), períodos (t / 2 pi, 0 a 2) o grados de la fundamental (0 a 720); la muestra 1 es t = 0. Con la ventana Espectro activa, Copiar imagen y Exportar actúan sobre sus líneas.
Dibujar el objetivo (D): dibujar una onda sobre el área del gráfico con el puntero, a trozos si se quiere; las columnas no dibujadas se rellenan dando la vuelta al período. O mover la cruz con las flechas, marcar puntos con Espacio y terminar con Intro; Esc cancela. Frente a un objetivo dibujado, la diferencia RMS es la media sobre las 256 muestras (la continua se refiere a la serie propia del objetivo). Ajustar los deslizadores al objetivo (Shift+F) fija los deslizadores a partir de una transformada directa de las muestras del objetivo.
Desafío (G): igualar un objetivo oculto con los deslizadores. Intro en un deslizador comprueba (resuelto con cada posición a menos de 2, o con una diferencia RMS menor que 0,01); la diferencia RMS aparece tras la primera comprobación. N: un objetivo nuevo; T (con sonido): el objetivo y la suma por turnos; Esc sale. --challenge L --seed S da a una clase los mismos objetivos.</translation>
    </message>
</context>
<context>
    <name>TWindowScale</name>
    <message>
        <source>&amp;Grow with Window</source>
        <translation>&amp;Crecer con la ventana</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>S&amp;maller</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
</context>
</TS>
