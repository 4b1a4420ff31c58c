<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChartExport</name>
    <message>
        <source>%1: cannot be written (%2); a file already there is left as it was</source>
        <translation>%1 : écriture impossible (%2) ; un fichier déjà présent reste tel quel</translation>
    </message>
    <message>
        <source>the chart could not be painted</source>
        <translation>le graphique n&apos;a pas pu être dessiné</translation>
    </message>
    <message>
        <source>the image would be %1 x %2 pixels, more than %3 a side or %4 megapixels; a smaller QT_SCALE_FACTOR gives a smaller image</source>
        <translation>l&apos;image ferait %1 x %2 pixels, plus de %3 par côté ou de %4 mégapixels ; un QT_SCALE_FACTOR plus petit donne une image plus petite</translation>
    </message>
    <message>
        <source>The chart cannot be copied: %1.</source>
        <translation>Le graphique ne peut pas être copié : %1.</translation>
    </message>
    <message>
        <source>The chart cannot be printed: %1.</source>
        <translation>Le graphique ne peut pas être imprimé : %1.</translation>
    </message>
    <message>
        <source>there is no %1 in %2</source>
        <translation>%1 est absent de %2</translation>
    </message>
    <message>
        <source> nor in </source>
        <translation> ni de </translation>
    </message>
    <message>
        <source>the export module could not be loaded: %1</source>
        <translation>le module d&apos;exportation n&apos;a pas pu être chargé : %1</translation>
    </message>
    <message>
        <source>real</source>
        <translation>partie réelle</translation>
    </message>
    <message>
        <source>imaginary</source>
        <translation>partie imaginaire</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>Le graphique n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>The printer cannot be opened.</source>
        <translation>L&apos;imprimante ne peut pas être ouverte.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: sets the Fourier coefficients of a periodic waveform and draws it.
Qt&apos;s standard options (-platform, -style, -reverse, ...) work as well.</source>
        <extracomment>%1 is the program&apos;s title.</extracomment>
        <translation>%1 : règle les coefficients de Fourier d&apos;un signal périodique et le trace.
Les options standard de Qt (-platform, -style, -reverse, ...) fonctionnent aussi.</translation>
    </message>
    <message>
        <source>Start from a stored waveform: %1 (or a button&apos;s caption, as &apos;Saw Tooth&apos;).</source>
        <translation>Démarrer avec un signal enregistré : %1 (ou le libellé d&apos;un bouton, par exemple &apos;Saw Tooth&apos;).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Write the chart to &lt;file&gt; in the type its extension names (%1) without opening the window, then exit.</source>
        <translation>Écrire le graphique dans &lt;file&gt;, au format que nomme son extension (%1), sans ouvrir la fenêtre, puis quitter.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Sum only x0 and x1 to x&lt;n&gt;, 0 to 7 (7: every term, the default); the sliders keep their positions.</source>
        <translation>Ne sommer que x0 et x1 à x&lt;n&gt;, de 0 à 7 (7 : tous les termes, par défaut) ; les curseurs gardent leur position.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Speak the language &lt;code&gt; (%1, or en) instead of the desktop&apos;s or the one chosen in the menu.</source>
        <extracomment>%1 lists the language codes with a catalogue.</extracomment>
        <translation>Parler la langue &lt;code&gt; (%1, ou en) au lieu de celle du bureau ou de celle choisie dans le menu.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>A setup file (.%1) to start from.</source>
        <translation>Un fichier de réglages (.%1) de départ.</translation>
    </message>
    <message>
        <source>[SETUP.%1]</source>
        <translation>[REGLAGES.%1]</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;; use %2</source>
        <translation>préréglage inconnu &apos;%1&apos; ; utilisez %2</translation>
    </message>
    <message>
        <source>--language: unknown language &apos;%1&apos;; use %2, or en</source>
        <extracomment>%1 is what was given, %2 the codes that can be.</extracomment>
        <translation>--language : langue inconnue &apos;%1&apos; ; utilisez %2, ou en</translation>
    </message>
    <message>
        <source>--terms: &apos;%1&apos; is no whole number from 0 to 7 (7: every term)</source>
        <translation>--terms : &apos;%1&apos; n&apos;est pas un nombre entier de 0 à 7 (7 : tous les termes)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: one setup file at most</source>
        <translation>argument inattendu &apos;%1&apos; : un seul fichier de réglages au plus</translation>
    </message>
    <message>
        <source>--preset and a setup file exclude each other: both set every slider</source>
        <translation>--preset et un fichier de réglages s&apos;excluent : tous deux règlent chaque curseur</translation>
    </message>
    <message>
        <source>--export: unknown type of file &apos;%1&apos;; use %2</source>
        <translation>--export : type de fichier inconnu &apos;%1&apos; ; utilisez %2</translation>
    </message>
    <message>
        <source>Fourier Synthesis by Inverse FFT</source>
        <translation>Synthèse de Fourier par FFT inverse</translation>
    </message>
    <message>
        <source>Write the spectrum of the terms in the sum to &lt;file&gt; (.csv: k, real, imaginary, amplitude, phase; .png, .svg: the Spectrum window&apos;s stems) without opening the window, then exit.</source>
        <translation>Écrire le spectre des termes de la somme dans &lt;fichier&gt; (.csv : k, real, imaginary, amplitude, phase ; .png, .svg : les raies de la fenêtre Spectre), sans ouvrir la fenêtre, puis quitter.</translation>
    </message>
    <message>
        <source>Start in the presentation style: thicker lines, larger labels and strong slider thumbs, for a class to follow.</source>
        <translation>Démarrer dans le style de présentation : traits plus épais, étiquettes plus grandes et poignées de curseurs bien visibles, pour qu&apos;une classe puisse suivre.</translation>
    </message>
    <message>
        <source>Start a challenge at level &lt;level&gt;, 1 to 5.</source>
        <translation>Lancer un défi au niveau &lt;niveau&gt;, de 1 à 5.</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value&apos;s name in --help: --challenge &lt;level&gt;</extracomment>
        <translation>niveau</translation>
    </message>
    <message>
        <source>The challenge&apos;s class seed, a whole number from 0 to 18446744073709551615: the same seed gives the same targets everywhere.</source>
        <translation>La graine de classe du défi, un nombre entier de 0 à 18446744073709551615 : la même graine donne partout les mêmes cibles.</translation>
    </message>
    <message>
        <source>seed</source>
        <extracomment>The value&apos;s name in --help: --seed &lt;seed&gt;</extracomment>
        <translation>graine</translation>
    </message>
    <message>
        <source>--challenge: &apos;%1&apos; is no level from 1 to 5</source>
        <extracomment>%1 is what was given.</extracomment>
        <translation>--challenge : &apos;%1&apos; n&apos;est pas un niveau de 1 à 5</translation>
    </message>
    <message>
        <source>--seed: &apos;%1&apos; is no whole number from 0 to 18446744073709551615</source>
        <extracomment>%1 is what was given.</extracomment>
        <translation>--seed : &apos;%1&apos; n&apos;est pas un nombre entier de 0 à 18446744073709551615</translation>
    </message>
    <message>
        <source>--seed is the seed of a challenge: give --challenge too</source>
        <translation>--seed est la graine d&apos;un défi : donnez aussi --challenge</translation>
    </message>
    <message>
        <source>--export-spectrum: unknown type of file &apos;%1&apos;; use %2</source>
        <extracomment>%1 is the file given, %2 the suffixes that can be.</extracomment>
        <translation>--export-spectrum : type de fichier inconnu &apos;%1&apos; ; utilisez %2</translation>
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
        <translation>moy. %1   eff. %2</translation>
    </message>
    <message>
        <source>Curve over one period: maximum %1, minimum %2, mean %3, RMS %4.</source>
        <translation>Courbe sur une période : maximum %1, minimum %2, moyenne %3, valeur efficace %4.</translation>
    </message>
    <message>
        <source>RMS difference to ideal %1</source>
        <extracomment>%1 is the root mean square difference between the sum and the ideal waveform.</extracomment>
        <translation>Écart efficace à l&apos;idéal %1</translation>
    </message>
</context>
<context>
    <name>FileText</name>
    <message>
        <source>%1: cannot be written (%2); a file already there is left as it was</source>
        <translation>%1 : écriture impossible (%2) ; un fichier déjà présent reste tel quel</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation>aucun programme n&apos;y lit</translation>
    </message>
    <message>
        <source>the reader took no more data</source>
        <translation>le lecteur n&apos;a plus accepté de données</translation>
    </message>
    <message>
        <source>%1: cannot be written (%2); only part of it was written</source>
        <translation>%1 : écriture impossible (%2) ; une partie seulement a été écrite</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, and the file would get another name</source>
        <translation>son nom n&apos;est pas de l&apos;UTF-8 valide, et le fichier recevrait un autre nom</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>c&apos;est un socket</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so another file would be read</source>
        <translation>son nom n&apos;est pas de l&apos;UTF-8 valide, un autre fichier serait donc lu</translation>
    </message>
    <message numerus="yes">
        <source>no data arrived within %n seconds</source>
        <translation>
            <numerusform>aucune donnée n&apos;est arrivée en %n seconde</numerusform>
            <numerusform>aucune donnée n&apos;est arrivée en %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no more data arrived within %n seconds</source>
        <translation>
            <numerusform>plus aucune donnée n&apos;est arrivée en %n seconde</numerusform>
            <numerusform>plus aucune donnée n&apos;est arrivée en %n secondes</numerusform>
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
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Fourier Synthesis by Inverse FFT</source>
        <translation>Synthèse de Fourier par FFT inverse</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1 must be an array of 8 whole numbers</source>
        <translation>%1 doit être un tableau de 8 nombres entiers</translation>
    </message>
    <message>
        <source>%1 has %2 values; it needs 8, for x0 to x7</source>
        <translation>%1 a %2 valeurs ; il en faut 8, pour x0 à x7</translation>
    </message>
    <message>
        <source>%1 x%2</source>
        <translation>%1 x%2</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 vaut %2, pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is %2, outside -100..100</source>
        <translation>%1 vaut %2, hors de -100..100</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 must be an array of two numbers, [lo, hi]</source>
        <translation>%1 doit être un tableau de deux nombres, [lo, hi]</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1 n&apos;est pas fini</translation>
    </message>
    <message>
        <source>%1 is empty: lo %2 is not below hi %3</source>
        <translation>%1 est vide : lo %2 n&apos;est pas inférieur à hi %3</translation>
    </message>
    <message>
        <source>%1 from %2 to %3 is too narrow for the chart to show</source>
        <translation>%1 de %2 à %3 est trop étroit pour que le graphique l&apos;affiche</translation>
    </message>
    <message>
        <source>&quot;zoom&quot; must be an object with &quot;x&quot; and &quot;y&quot;</source>
        <translation>&quot;zoom&quot; doit être un objet avec &quot;x&quot; et &quot;y&quot;</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>clé inconnue %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>&quot;title&quot; has %1 characters; it may have at most %2</source>
        <translation>&quot;title&quot; a %1 caractères ; il peut en avoir au plus %2</translation>
    </message>
    <message>
        <source>&quot;title&quot; must be one line, without a line break</source>
        <translation>&quot;title&quot; doit tenir sur une ligne, sans saut de ligne</translation>
    </message>
    <message>
        <source>&quot;notes&quot; has %1 characters; they may have at most %2</source>
        <translation>&quot;notes&quot; a %1 caractères ; elles peuvent en avoir au plus %2</translation>
    </message>
    <message>
        <source>&quot;terms&quot; must be a whole number 0..7</source>
        <translation>&quot;terms&quot; doit être un nombre entier 0..7</translation>
    </message>
    <message>
        <source>&quot;terms&quot; is %1, not a whole number</source>
        <translation>&quot;terms&quot; vaut %1, pas un nombre entier</translation>
    </message>
    <message>
        <source>&quot;terms&quot; is %1, outside 0..7</source>
        <translation>&quot;terms&quot; vaut %1, hors de 0..7</translation>
    </message>
    <message>
        <source>&quot;target&quot; must be a name: %1</source>
        <translation>&quot;target&quot; doit être un nom : %1</translation>
    </message>
    <message>
        <source>&quot;target&quot; is %1; it must be %2</source>
        <translation>&quot;target&quot; vaut %1 ; il doit valoir %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a string</source>
        <translation>&quot;%1&quot; doit être une chaîne</translation>
    </message>
    <message>
        <source>is larger than 64 KiB, too large for a setup</source>
        <translation>dépasse 64 Kio, trop grand pour des réglages</translation>
    </message>
    <message>
        <source>is empty, not a setup</source>
        <translation>est vide, ce ne sont pas des réglages</translation>
    </message>
    <message>
        <source>not valid JSON at %1: %2</source>
        <translation>JSON non valide à %1 : %2</translation>
    </message>
    <message>
        <source>not a setup (the top level is not a JSON object)</source>
        <translation>pas des réglages (le niveau supérieur n&apos;est pas un objet JSON)</translation>
    </message>
    <message>
        <source>the key %1 is given twice</source>
        <translation>la clé %1 est donnée deux fois</translation>
    </message>
    <message>
        <source>not a setup (&quot;format&quot; is not &quot;%1&quot;)</source>
        <translation>pas des réglages (&quot;format&quot; n&apos;est pas &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>not a setup (no &quot;format&quot; key)</source>
        <translation>pas des réglages (pas de clé &quot;format&quot;)</translation>
    </message>
    <message>
        <source>&quot;version&quot; is missing</source>
        <translation>&quot;version&quot; manque</translation>
    </message>
    <message>
        <source>&quot;version&quot; must be a whole number</source>
        <translation>&quot;version&quot; doit être un nombre entier</translation>
    </message>
    <message>
        <source>made by a newer version of the program (setup version %1; this one reads version %2)</source>
        <translation>créé par une version plus récente du programme (réglages en version %1 ; celle-ci lit la version %2)</translation>
    </message>
    <message>
        <source>unknown setup version %1</source>
        <translation>version de réglages inconnue %1</translation>
    </message>
    <message>
        <source>the key %1 needs setup version %2, but the file says version %3</source>
        <translation>la clé %1 demande la version de réglages %2, mais le fichier indique la version %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>&quot;%1&quot; manque</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>lecture impossible (%1)</translation>
    </message>
    <message>
        <source>cannot be written (a position is outside -100..100); a file already there is left as it was</source>
        <translation>écriture impossible (une position est hors de -100..100) ; un fichier déjà présent reste tel quel</translation>
    </message>
    <message>
        <source>cannot be written (the zoom is not a range the chart can show); a file already there is left as it was</source>
        <translation>écriture impossible (le zoom n&apos;est pas une plage que le graphique peut afficher) ; un fichier déjà présent reste tel quel</translation>
    </message>
    <message>
        <source>cannot be written (the terms are outside 0..7); a file already there is left as it was</source>
        <translation>écriture impossible (les termes sont hors de 0..7) ; un fichier déjà présent reste tel quel</translation>
    </message>
    <message>
        <source>cannot be written (%1); a file already there is left as it was</source>
        <translation>écriture impossible (%1) ; un fichier déjà présent reste tel quel</translation>
    </message>
    <message>
        <source>&quot;target_samples&quot; must be a list of %1 numbers, not %2</source>
        <translation>&quot;target_samples&quot; doit être une liste de %1 nombres, pas %2</translation>
    </message>
    <message>
        <source>a single value</source>
        <translation>une seule valeur</translation>
    </message>
    <message>
        <source>&quot;target_samples&quot; has no finite number at place %1</source>
        <translation>&quot;target_samples&quot; n&apos;a pas de nombre fini à la position %1</translation>
    </message>
    <message>
        <source>&quot;target&quot; and &quot;target_samples&quot; exclude each other</source>
        <translation>&quot;target&quot; et &quot;target_samples&quot; s&apos;excluent</translation>
    </message>
    <message>
        <source>cannot be written (a sample of the drawn target is not a finite number); a file already there is left as it was</source>
        <translation>écriture impossible (un échantillon de la cible dessinée n&apos;est pas un nombre fini) ; un fichier déjà présent reste tel quel</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Not enough memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Exception inconnue</translation>
    </message>
</context>
<context>
    <name>TAxisUnitCommands</name>
    <message>
        <source>Axis &amp;Units</source>
        <translation>&amp;Unités de l&apos;axe</translation>
    </message>
    <message>
        <source>What the x axis and the readout count in</source>
        <translation>Ce que comptent l&apos;axe x et les mesures</translation>
    </message>
    <message>
        <source>&amp;Samples</source>
        <extracomment>The x axis counts the drawn samples, 1 to 512.</extracomment>
        <translation>É&amp;chantillons</translation>
    </message>
    <message>
        <source>&amp;Periods</source>
        <extracomment>The x axis counts periods of the waveform, 0 to 2.</extracomment>
        <translation>&amp;Périodes</translation>
    </message>
    <message>
        <source>&amp;Degrees</source>
        <extracomment>The x axis counts degrees of the fundamental, 0 to 720.</extracomment>
        <translation>&amp;Degrés</translation>
    </message>
</context>
<context>
    <name>TChallengeCommands</name>
    <message>
        <source>&amp;Challenge</source>
        <translation>&amp;Défi</translation>
    </message>
    <message>
        <source>Match a hidden target with the sliders; G starts level 1 and leaves again</source>
        <translation>Retrouver une cible cachée avec les curseurs ; G lance le niveau 1 et le quitte à nouveau</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>A challenge&apos;s level, 1 to 5</extracomment>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>&amp;New Target</source>
        <translation>&amp;Nouvelle cible</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show &amp;Answer</source>
        <translation>Montrer la &amp;réponse</translation>
    </message>
    <message>
        <source>&amp;Listen: Target and Sum by Turns</source>
        <translation>É&amp;couter : cible et somme tour à tour</translation>
    </message>
    <message>
        <source>&amp;Leave Challenge</source>
        <translation>&amp;Quitter le défi</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Enter on a slider</source>
        <translation>Entrée sur un curseur</translation>
    </message>
    <message>
        <source>&amp;Seed...</source>
        <translation>&amp;Graine...</translation>
    </message>
    <message>
        <source>Sa&amp;ve Results...</source>
        <translation>&amp;Enregistrer les résultats...</translation>
    </message>
    <message>
        <source>Start a challenge at level 1, or leave it</source>
        <translation>Lancer un défi au niveau 1, ou le quitter</translation>
    </message>
    <message>
        <source>Challenge level %1, target %2, solved %3</source>
        <extracomment>The window title&apos;s end while a challenge is on: level, target number, targets solved</extracomment>
        <translation>Défi niveau %1, cible %2, résolues %3</translation>
    </message>
    <message>
        <source>New Target</source>
        <translation>Nouvelle cible</translation>
    </message>
    <message>
        <source>challenge</source>
        <extracomment>What the readout calls a challenge&apos;s hidden target</extracomment>
        <translation>défi</translation>
    </message>
    <message>
        <source>Solved! Press N for a new target.</source>
        <translation>Résolu ! Appuyez sur N pour une nouvelle cible.</translation>
    </message>
    <message>
        <source>That is the answer that was shown; press N for a new target.</source>
        <translation>C&apos;est la réponse qui a été montrée ; appuyez sur N pour une nouvelle cible.</translation>
    </message>
    <message>
        <source>Not yet: the RMS difference is %1; below %2 solves it.</source>
        <extracomment>%1 is the RMS difference, a number</extracomment>
        <translation>Pas encore : l&apos;écart efficace vaut %1 ; en dessous de %2, c&apos;est résolu.</translation>
    </message>
    <message>
        <source>Every column is close already: Check it.</source>
        <translation>Chaque colonne est déjà proche : Vérifiez.</translation>
    </message>
    <message>
        <source>Hint: x%1</source>
        <extracomment>What a screen reader gives for the column names while a hint marks one</extracomment>
        <translation>Indice : x%1</translation>
    </message>
    <message>
        <source>Look at x%1: the dotted line is the target&apos;s term there.</source>
        <extracomment>%1 names a column, as x3; the dotted line is the target&apos;s own term there</extracomment>
        <translation>Regardez x%1 : la ligne pointillée y montre le terme de la cible.</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <extracomment>Completes the undo command&apos;s text &quot;Undo %1&quot;</extracomment>
        <translation>Montrer la réponse</translation>
    </message>
    <message>
        <source>The answer is on the sliders; it counts as not solved.</source>
        <translation>La réponse est sur les curseurs ; elle compte comme non résolue.</translation>
    </message>
    <message>
        <source>Challenge Seed</source>
        <translation>Graine du défi</translation>
    </message>
    <message>
        <source>The class seed: the same number gives everyone the same targets</source>
        <translation>La graine de la classe : le même nombre donne à tous les mêmes cibles</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed: give a whole number from 0 to 18446744073709551615.</source>
        <extracomment>%1 is what the user typed</extracomment>
        <translation>&quot;%1&quot; n&apos;est pas une graine : donnez un nombre entier de 0 à 18446744073709551615.</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TCoefficientsWindow</name>
    <message>
        <source>Coefficients</source>
        <translation>Coefficients</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Partie réelle</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Partie imaginaire</translation>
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
        <translation>x0 partie imaginaire : non tracée, seule la partie réelle du signal étant tracée</translation>
    </message>
    <message>
        <source>x0 (constant)</source>
        <translation>x0 (constante)</translation>
    </message>
    <message>
        <source>not drawn</source>
        <translation>non tracé</translation>
    </message>
    <message>
        <source>%1 amplitude</source>
        <translation>%1 amplitude</translation>
    </message>
    <message>
        <source>%1 phase</source>
        <translation>%1 phase</translation>
    </message>
    <message>
        <source>kept for the amplitude, which is 0</source>
        <translation>conservée pour l&apos;amplitude, qui vaut 0</translation>
    </message>
</context>
<context>
    <name>TDrawTargetLayer</name>
    <message>
        <source>drawn</source>
        <extracomment>The name of a target drawn by hand, as the readout gives it</extracomment>
        <translation>dessinée</translation>
    </message>
</context>
<context>
    <name>TDrawingCommands</name>
    <message>
        <source>Draw Target</source>
        <translation>Dessiner la cible</translation>
    </message>
    <message>
        <source>&amp;Draw Target</source>
        <translation>&amp;Dessiner la cible</translation>
    </message>
    <message>
        <source>Draw a target over the plot area with the pointer, or move a cursor with the arrow keys and set points with Space; Enter ends, Escape cancels</source>
        <translation>Dessiner une cible sur la zone de tracé avec le pointeur, ou déplacer une croix avec les touches fléchées et poser des points avec Espace ; Entrée termine, Échap annule</translation>
    </message>
    <message>
        <source>Fit Sliders to &amp;Target</source>
        <translation>Ajuster les curseurs à la ci&amp;ble</translation>
    </message>
    <message>
        <source>Set the sliders to the target&apos;s first harmonics, from a forward transform of its 256 samples</source>
        <translation>Régler les curseurs sur les premières harmoniques de la cible, d&apos;après une transformée directe de ses 256 échantillons</translation>
    </message>
    <message>
        <source>There is no target to fit: choose one in the Target menu or draw one.</source>
        <translation>Il n&apos;y a pas de cible à ajuster : choisissez-en une dans le menu Cible ou dessinez-en une.</translation>
    </message>
    <message>
        <source>Fit to Target</source>
        <extracomment>Completes the undo command&apos;s text &quot;Undo %1&quot;</extracomment>
        <translation>Ajuster à la cible</translation>
    </message>
    <message>
        <source>The target goes beyond the sliders&apos; range; these were set to their limits: %1.</source>
        <extracomment>%1 lists slider names, as &quot;x1 real part, x3 imaginary part&quot;</extracomment>
        <translation>La cible dépasse la plage des curseurs ; ceux-ci ont été mis à leurs limites : %1.</translation>
    </message>
</context>
<context>
    <name>TFileCommands</name>
    <message>
        <source>Fourier synthesis setups (*.%1)</source>
        <translation>Réglages de synthèse de Fourier (*.%1)</translation>
    </message>
    <message>
        <source>%1: &quot;zoom.%2&quot; from %3 to %4 is too wide for the chart to show</source>
        <translation>%1 : &quot;zoom.%2&quot; de %3 à %4 est trop large pour que le graphique l&apos;affiche</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Dessin SVG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>CSV table of the curve</source>
        <translation>Tableau CSV de la courbe</translation>
    </message>
    <message>
        <source>WAV sound of the period</source>
        <translation>Son WAV de la période</translation>
    </message>
    <message>
        <source>Text of the formula</source>
        <translation>Texte de la formule</translation>
    </message>
    <message>
        <source>LaTeX formula</source>
        <translation>Formule LaTeX</translation>
    </message>
    <message>
        <source>MathML formula</source>
        <translation>Formule MathML</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1: unknown type of export file; use %2</source>
        <translation>%1 : type de fichier d&apos;exportation inconnu ; utilisez %2</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Ouvrir des réglages</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <source>drawn</source>
        <extracomment>The name of a target drawn by hand, as the readout gives it</extracomment>
        <translation>dessinée</translation>
    </message>
    <message>
        <source>Export Spectrum</source>
        <translation>Exporter le spectre</translation>
    </message>
    <message>
        <source>PNG image of the spectrum</source>
        <translation>Image PNG du spectre</translation>
    </message>
    <message>
        <source>SVG drawing of the spectrum</source>
        <translation>Dessin SVG du spectre</translation>
    </message>
    <message>
        <source>CSV table of the spectrum</source>
        <translation>Tableau CSV du spectre</translation>
    </message>
    <message>
        <source>%1: unknown type of spectrum file; use %2</source>
        <translation>%1 : type de fichier de spectre inconnu ; utilisez %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Saw Tooth</source>
        <translation>Dents de scie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Half Sine</source>
        <translation>Demi-sinus</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>x%1 real part: </source>
        <translation>x%1 partie réelle : </translation>
    </message>
    <message>
        <source>x%1 imaginary part: </source>
        <translation>x%1 partie imaginaire : </translation>
    </message>
    <message>
        <source>constant term</source>
        <translation>terme constant</translation>
    </message>
    <message>
        <source>no effect on the drawing</source>
        <translation>sans effet sur le tracé</translation>
    </message>
    <message>
        <source>cosine amplitude of harmonic %1</source>
        <translation>amplitude en cosinus de l&apos;harmonique %1</translation>
    </message>
    <message>
        <source>sine amplitude of harmonic %1</source>
        <translation>amplitude en sinus de l&apos;harmonique %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Open the chart&apos;s menu</source>
        <translation>Ouvrir le menu du graphique</translation>
    </message>
    <message>
        <source>Open Setup...</source>
        <translation>Ouvrir des réglages...</translation>
    </message>
    <message>
        <source>Save Setup...</source>
        <translation>Enregistrer les réglages...</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Coefficients...</source>
        <translation>&amp;Coefficients...</translation>
    </message>
    <message>
        <source>&amp;Spectrum...</source>
        <translation>&amp;Spectre...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Set Coefficients</source>
        <translation>Régler les coefficients</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Termes</translation>
    </message>
    <message>
        <source>Fourier Synthesis by Inverse FFT</source>
        <translation>Synthèse de Fourier par FFT inverse</translation>
    </message>
    <message>
        <source>Restore &amp;Defaults</source>
        <translation>Rétablir les valeurs par &amp;défaut</translation>
    </message>
</context>
<context>
    <name>TFormulaCommands</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Show F&amp;ormula</source>
        <translation>Afficher la f&amp;ormule</translation>
    </message>
    <message>
        <source>f(t) = a0 + sum of a_k cos kt + b_k sin kt over the terms in the sum, a_k and b_k the real and imaginary sliders / 100</source>
        <translation>f(t) = a0 + somme de a_k cos kt + b_k sin kt sur les termes de la somme, a_k et b_k les curseurs réels et imaginaires / 100</translation>
    </message>
    <message>
        <source>Formula as Amplitude and &amp;Phase</source>
        <translation>Formule en amplitude et &amp;phase</translation>
    </message>
    <message>
        <source>Each term as A cos(kt - phi), A = sqrt(a^2 + b^2), phi = atan2(b, a); a and b the real and imaginary sliders / 100</source>
        <translation>Chaque terme sous la forme A cos(kt - phi), A = sqrt(a^2 + b^2), phi = atan2(b, a) ; a et b les curseurs réel et imaginaire / 100</translation>
    </message>
    <message>
        <source>Copy For&amp;mula</source>
        <translation>Copier la for&amp;mule</translation>
    </message>
    <message>
        <source>%1, terms up to x%2, target %3</source>
        <translation>%1, termes jusqu&apos;à x%2, cible %3</translation>
    </message>
</context>
<context>
    <name>THarmonicsLayer</name>
    <message>
        <source>Show &amp;Harmonics</source>
        <translation>Afficher les &amp;harmoniques</translation>
    </message>
</context>
<context>
    <name>TIdealLayer</name>
    <message>
        <source>Works when a target is chosen or the sliders hold one of the four stored waveforms: %1</source>
        <translation>Fonctionne quand une cible est choisie ou que les curseurs contiennent l&apos;un des quatre signaux enregistrés : %1</translation>
    </message>
    <message>
        <source>Show &amp;Ideal Waveform</source>
        <translation>Afficher le signal &amp;idéal</translation>
    </message>
</context>
<context>
    <name>TKeyboardHelp</name>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Focus to the next or previous control: the upper sliders x0 to x7 (real parts), the lower sliders x0 to x7 (imaginary parts), then Reset, Square, Saw Tooth, Exit, Half Sine, Triangle</source>
        <translation>Focus sur la commande suivante ou précédente : les curseurs du haut x0 à x7 (parties réelles), les curseurs du bas x0 à x7 (parties imaginaires), puis Réinitialiser, Carré, Dents de scie, Quitter, Demi-sinus (sinus redressé mono-alternance), Triangle</translation>
    </message>
    <message>
        <source>Up, Page Up</source>
        <translation>Haut, Page préc.</translation>
    </message>
    <message>
        <source>Focused slider one step up (towards -100)</source>
        <translation>Curseur actif d&apos;un pas vers le haut (vers -100)</translation>
    </message>
    <message>
        <source>Down, Page Down</source>
        <translation>Bas, Page suiv.</translation>
    </message>
    <message>
        <source>Focused slider one step down (towards +100)</source>
        <translation>Curseur actif d&apos;un pas vers le bas (vers +100)</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Début, Fin</translation>
    </message>
    <message>
        <source>Focused slider to -100 (top) or +100 (bottom)</source>
        <translation>Curseur actif à -100 (haut) ou +100 (bas)</translation>
    </message>
    <message>
        <source>Mouse on a slider</source>
        <translation>Souris sur un curseur</translation>
    </message>
    <message>
        <source>Drag the thumb; click above or below it for one step</source>
        <translation>Faire glisser le curseur ; cliquer au-dessus ou au-dessous pour un pas</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>Press the focused button</source>
        <translation>Appuyer sur le bouton actif</translation>
    </message>
    <message>
        <source>Drag over the plot area</source>
        <translation>Faire glisser sur la zone de tracé</translation>
    </message>
    <message>
        <source>Zoom into the dragged rectangle</source>
        <translation>Zoomer sur le rectangle tracé</translation>
    </message>
    <message>
        <source>Double-click on the plot area</source>
        <translation>Double-clic sur la zone de tracé</translation>
    </message>
    <message>
        <source>Back to the whole view</source>
        <translation>Revenir à la vue entière</translation>
    </message>
    <message>
        <source>Right-click on the chart</source>
        <translation>Clic droit sur le graphique</translation>
    </message>
    <message>
        <source>Open the chart&apos;s menu</source>
        <translation>Ouvrir le menu du graphique</translation>
    </message>
    <message>
        <source>Keyboard and Mouse</source>
        <translation>Clavier et souris</translation>
    </message>
    <message>
        <source>Keys and mouse actions</source>
        <translation>Touches et actions de la souris</translation>
    </message>
    <message>
        <source>Key or mouse</source>
        <translation>Touche ou souris</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>About the sum</source>
        <translation>À propos de la somme</translation>
    </message>
    <message>
        <source>%1 (on or off)</source>
        <translation>%1 (activé ou non)</translation>
    </message>
    <message>
        <source>Chart&apos;s menu</source>
        <translation>Menu du graphique</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
</context>
<context>
    <name>TLanguageCommands</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>TMenuBarCommands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <extracomment>The menu bar&apos;s menu of the tone commands</extracomment>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>Show &amp;Menu Bar</source>
        <translation>Afficher la barre de &amp;menus</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Right-click for more; F1 lists every key</source>
        <translation>Clic droit pour plus ; F1 liste toutes les touches</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;Sets the Fourier coefficients of a periodic curve with sliders and draws the curve by an inverse fast Fourier transform.&lt;/p&gt;&lt;p&gt;Free software under the MIT License.&lt;/p&gt;</source>
        <extracomment>%1 the program&apos;s title, %2 its version</extracomment>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;Règle avec des curseurs les coefficients de Fourier d&apos;une courbe périodique et trace la courbe par une transformée de Fourier rapide inverse.&lt;/p&gt;&lt;p&gt;Logiciel libre sous licence MIT.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TPlotChart</name>
    <message>
        <source>x %1 to %2</source>
        <translation>x de %1 à %2</translation>
    </message>
    <message>
        <source>Chart, %1, y %2 to %3</source>
        <translation>Graphique, %1, y de %2 à %3</translation>
    </message>
    <message>
        <source>No curve over %1.</source>
        <translation>Aucune courbe sur %1.</translation>
    </message>
    <message>
        <source>Curve over %1: maximum %2 at x %3, minimum %4 at x %5.</source>
        <translation>Courbe sur %1 : maximum %2 en x %3, minimum %4 en x %5.</translation>
    </message>
</context>
<context>
    <name>TPresentationStyle</name>
    <message>
        <source>&amp;Presentation Style</source>
        <translation>Style de &amp;présentation</translation>
    </message>
</context>
<context>
    <name>TReadoutLayer</name>
    <message>
        <source>overshoot %1% of the jump</source>
        <translation>dépassement %1 % du saut</translation>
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
        <translation>Sous le pointeur : x %1, y %2.</translation>
    </message>
    <message>
        <source>Target: %1.</source>
        <translation>Cible : %1.</translation>
    </message>
    <message>
        <source>Show &amp;Readout</source>
        <translation>Afficher les &amp;mesures</translation>
    </message>
    <message>
        <source>RMS difference: the root of the mean of (sum - target)^2 over one continuous period (for a drawn or challenge target, over its 256 samples). Overshoot: the curve&apos;s largest excursion past the target&apos;s level next to a jump, over the 256 samples of a period, as a percentage of the jump</source>
        <translation>Écart efficace : la racine de la moyenne de (somme - cible)^2 sur une période continue (pour une cible dessinée ou de défi, sur ses 256 échantillons). Dépassement : le plus grand écart de la courbe au-delà du niveau de la cible près d&apos;un saut, sur les 256 échantillons d&apos;une période, en pourcentage du saut</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>the settings in %1 are damaged and were ignored</source>
        <translation>les préférences dans %1 sont endommagées et ont été ignorées</translation>
    </message>
    <message>
        <source>the settings in %1 cannot be read or written</source>
        <extracomment>%1 is the settings file&apos;s path</extracomment>
        <translation>les préférences dans %1 ne peuvent être ni lues ni écrites</translation>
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
        <translation>Afficher les &amp;valeurs</translation>
    </message>
</context>
<context>
    <name>TSoundCommands</name>
    <message>
        <source>Play Sound</source>
        <translation>Jouer le son</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Follows the Curve</source>
        <translation>Suit la courbe</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Constant</translation>
    </message>
</context>
<context>
    <name>TSoundOutput</name>
    <message>
        <source>The sound module could not be loaded: %1</source>
        <translation>Le module de son n&apos;a pas pu être chargé : %1</translation>
    </message>
</context>
<context>
    <name>TSpectrumView</name>
    <message>
        <source>Up and Down change the amplitude, Left and Right the phase</source>
        <translation>Haut et Bas changent l&apos;amplitude, Gauche et Droite la phase</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>x%1</source>
        <translation>x%1</translation>
    </message>
    <message>
        <source>amplitude %1, phase %2 degrees</source>
        <translation>amplitude %1, phase %2 degrés</translation>
    </message>
    <message>
        <source>amplitude %1</source>
        <translation>amplitude %1</translation>
    </message>
    <message>
        <source>, not in the sum</source>
        <translation>, hors de la somme</translation>
    </message>
    <message>
        <source>Every term is zero.</source>
        <translation>Tous les termes sont nuls.</translation>
    </message>
    <message>
        <source>Amplitude (dB relative to the largest)</source>
        <translation>Amplitude (dB par rapport à la plus grande)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Phase (degrees)</source>
        <translation>Phase (degrés)</translation>
    </message>
    <message>
        <source>x%1 amplitude</source>
        <translation>x%1 amplitude</translation>
    </message>
    <message>
        <source>x%1 phase</source>
        <translation>x%1 phase</translation>
    </message>
</context>
<context>
    <name>TSpectrumWindow</name>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Amplitude in &amp;dB</source>
        <translation>Amplitude en &amp;dB</translation>
    </message>
    <message>
        <source>Formula in &amp;amplitude-phase form</source>
        <translation>Formule sous forme &amp;amplitude-phase</translation>
    </message>
    <message>
        <source>Formula: %1</source>
        <translation>Formule : %1</translation>
    </message>
</context>
<context>
    <name>TSynthesisModel</name>
    <message>
        <source>x%1 %2 part</source>
        <translation>x%1 partie %2</translation>
    </message>
    <message>
        <source>real</source>
        <translation>réelle</translation>
    </message>
    <message>
        <source>imaginary</source>
        <translation>imaginaire</translation>
    </message>
</context>
<context>
    <name>TTargetCommands</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>T&amp;arget</source>
        <translation>&amp;Cible</translation>
    </message>
    <message>
        <source>What the ideal waveform, the RMS difference and the overshoot measure against</source>
        <translation>Ce à quoi se mesurent le signal idéal, l&apos;écart efficace et le dépassement</translation>
    </message>
</context>
<context>
    <name>TTermsCommands</name>
    <message>
        <source>&amp;Terms</source>
        <translation>&amp;Termes</translation>
    </message>
    <message>
        <source>All Terms</source>
        <translation>Tous les termes</translation>
    </message>
    <message>
        <source>Up to x%1</source>
        <translation>Jusqu&apos;à x%1</translation>
    </message>
    <message>
        <source>Which terms enter the sum; the sliders keep their positions</source>
        <translation>Quels termes entrent dans la somme ; les curseurs gardent leur position</translation>
    </message>
    <message>
        <source>One term fewer in the sum</source>
        <translation>Un terme de moins dans la somme</translation>
    </message>
    <message>
        <source>One term more in the sum</source>
        <translation>Un terme de plus dans la somme</translation>
    </message>
    <message>
        <source>&amp;Build Up</source>
        <translation>&amp;Construire</translation>
    </message>
    <message>
        <source>Adds one term after another, from x1 to every term, one every 1.5 s; any key or slider change stops it</source>
        <translation>Ajoute un terme après l&apos;autre, de x1 à tous les termes, un toutes les 1,5 s ; toute touche ou tout changement de curseur l&apos;arrête</translation>
    </message>
    <message>
        <source> (not in the sum)</source>
        <translation> (hors de la somme)</translation>
    </message>
</context>
<context>
    <name>TViewCommands</name>
    <message>
        <source>&amp;Fit Curve</source>
        <translation>&amp;Ajuster la courbe</translation>
    </message>
    <message>
        <source>Reset &amp;Zoom</source>
        <translation>Réinitialiser le &amp;zoom</translation>
    </message>
    <message>
        <source>&amp;Keyboard and Mouse Help</source>
        <translation>Aide &amp;clavier et souris</translation>
    </message>
    <message>
        <source>Focused slider to 0</source>
        <translation>Curseur actif à 0</translation>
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
        <translation>La somme. La courbe à l&apos;échantillon x (t = 2 pi (x - 1) / 256) est f(t) = a0 + somme pour k = 1..7 de (a_k cos kt + b_k sin kt), a_k et b_k les curseurs réel (en haut) et imaginaire (en bas) de x_k divisés par 100. Sous forme amplitude-phase, le k-ième terme est A_k cos(kt - phi_k), A_k = sqrt(a_k^2 + b_k^2), phi_k = atan2(b_k, a_k).
Termes : Jusqu&apos;à xN ne somme que x0 et x1 à xN ; les autres curseurs gardent leur position, apparaissent grisés et sont exclus de la courbe, des harmoniques, des mesures, du son, des exportations et de la formule. [ et ] retirent ou ajoutent un terme. Construire ajoute un terme toutes les 1,5 s de x1 à tous ; toute touche ou tout changement de curseur l&apos;arrête.
Cible : le signal auquel se mesurent le signal idéal, l&apos;écart efficace et le dépassement ; le bouton d&apos;un préréglage choisit le sien, un choix à la main laisse les curseurs tels quels.
Écart efficace : la racine de la moyenne de (f(t) - cible(t))^2 sur une période continue, exacte d&apos;après les coefficients et la série de Fourier de la cible.
Dépassement (le phénomène de Gibbs), pour une cible avec des sauts : sur les 256 échantillons d&apos;une période, le plus grand écart de la courbe au-delà du niveau de la cible près d&apos;un saut (jusqu&apos;à mi-chemin du saut suivant de chaque côté), en pourcentage de la hauteur du saut.
Formule : les termes non nuls de la somme avec deux décimales ; Copier la formule la place dans le presse-papiers en texte, LaTeX et MathML.
Barre de menus et valeurs : Afficher la barre de menus range les commandes du menu du graphique sous Fichier, Édition, Affichage, Son et Aide ; Afficher les valeurs écrit sous chaque curseur sa position, la rangée du haut les parties cos (réelles), celle du bas les parties sin (imaginaires). Quand les harmoniques sont affichées, leurs noms sous les curseurs prennent les couleurs des courbes.
Mémorisé : les aides, la formule, la hauteur, le volume, les valeurs, la barre de menus, le dossier des boîtes de dialogue de fichiers et la place des fenêtres d&apos;outils reviennent au démarrage suivant, les curseurs jamais ; Rétablir les valeurs par défaut les ramène à un premier démarrage.
Taille de la fenêtre : Grandir avec la fenêtre redispose toute la fenêtre à la plus grande échelle qui tient quand elle est plus grande que prévu, centrée ; Plein écran fait de même sur tout l&apos;écran (Échap le quitte) ; Agrandir, Réduire et Taille réelle fixent à la main une échelle de 50 % à 400 %. Style de présentation trace des traits plus épais, des étiquettes plus grandes et des poignées de curseurs bien visibles pour qu&apos;une classe puisse suivre.
Unités de l&apos;axe : l&apos;axe x et le x des mesures en échantillons (1 à 512), en périodes (t / 2 pi, 0 à 2) ou en degrés du fondamental (0 à 720) ; l&apos;échantillon 1 est t = 0. Quand la fenêtre Spectre est active, Copier l&apos;image et Exporter portent sur ses raies.
Dessiner la cible (D) : dessiner une onde sur la zone de tracé avec le pointeur, en plusieurs morceaux si l&apos;on veut ; les colonnes non dessinées sont complétées en faisant le tour de la période. Ou déplacer la croix avec les touches fléchées, poser des points avec Espace et terminer avec Entrée ; Échap annule. Face à une cible dessinée, l&apos;écart efficace est la moyenne sur les 256 échantillons (l&apos;écart continu se rapporte à la série propre de la cible). Ajuster les curseurs à la cible (Shift+F) règle les curseurs d&apos;après une transformée directe des échantillons de la cible.
Défi (G) : retrouver une cible cachée avec les curseurs. Entrée sur un curseur vérifie (résolu à 2 près sur chaque position, ou avec un écart efficace inférieur à 0,01) ; l&apos;écart efficace s&apos;affiche après la première vérification. N : une nouvelle cible ; T (avec le son) : la cible et la somme tour à tour ; Échap quitte. --challenge L --seed S donne à une classe les mêmes cibles.</translation>
    </message>
</context>
<context>
    <name>TWindowScale</name>
    <message>
        <source>&amp;Grow with Window</source>
        <translation>&amp;Grandir avec la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Agrandir</translation>
    </message>
    <message>
        <source>S&amp;maller</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
</context>
</TS>
