<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>app_msg</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Delete Equations</source>
        <translation>Gleichungen löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete all equations</source>
        <translation>Möchten Sie wirklich
alle Gleichungen löschen?</translation>
    </message>
    <message>
        <source>Equations</source>
        <translation>Gleichungen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Filter results</source>
        <translation>Ergebnisse filtern</translation>
    </message>
    <message>
        <source>Show only the results that contain</source>
        <translation>Nur die Ergebnisse zeigen, die dies enthalten</translation>
    </message>
    <message>
        <source>Earlier runs, from %1</source>
        <translation>Frühere Sitzungen, ab %1</translation>
    </message>
    <message>
        <source>This run, from %1</source>
        <translation>Diese Sitzung, ab %1</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Copy row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Select equation</source>
        <translation>Gleichung auswählen</translation>
    </message>
    <message>
        <source>Run again</source>
        <translation>Erneut ausführen</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Export results…</source>
        <translation>Ergebnisse exportieren …</translation>
    </message>
    <message>
        <source>Clear results</source>
        <translation>Ergebnisse leeren</translation>
    </message>
    <message>
        <source>Show results</source>
        <translation>Ergebnisse anzeigen</translation>
    </message>
    <message>
        <source>Keep results between runs</source>
        <translation>Ergebnisse zwischen Sitzungen behalten</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Ergebnisse leeren</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete every result</source>
        <translation>Möchten Sie wirklich
alle Ergebnisse löschen?</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Equation %1 has changed since this result</source>
        <translation>Gleichung %1 wurde seit diesem Ergebnis geändert</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Output from calculations</source>
        <translation>Ausgabe der Berechnungen</translation>
    </message>
    <message>
        <source>zym help</source>
        <translation>zym-Hilfe</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Type a word and press Return for its next place</source>
        <translation>Geben Sie ein Wort ein und drücken Sie die Eingabetaste, um zur nächsten Fundstelle zu springen</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sumquill

Version %1</source>
        <translation>Sumquill

Version %1</translation>
    </message>
    <message>
        <source>Enter equation</source>
        <translation>Gleichung eingeben</translation>
    </message>
    <message>
        <source>Edit equation</source>
        <translation>Gleichung bearbeiten</translation>
    </message>
    <message>
        <source>Enter equation number to select</source>
        <translation>Nummer der auszuwählenden Gleichung eingeben</translation>
    </message>
    <message>
        <source>Enter the number of significant figures</source>
        <translation>Anzahl der gültigen Stellen eingeben</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Log to file</source>
        <translation>Protokoll in Datei</translation>
    </message>
    <message>
        <source>%1[*] — Sumquill</source>
        <translation>%1[*] — Sumquill</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Sumquill</source>
        <translation>Sumquill</translation>
    </message>
    <message>
        <source>Save changes to the document?</source>
        <translation>Änderungen am Dokument speichern?</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message>
        <source>Recent documents</source>
        <translation>Zuletzt geöffnete Dokumente</translation>
    </message>
    <message>
        <source>The document no longer exists: %1</source>
        <translation>Das Dokument existiert nicht mehr: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Stop logging</source>
        <translation>Protokoll beenden</translation>
    </message>
    <message>
        <source>Are you sure you wish to
stop logging to file?</source>
        <translation>Möchten Sie das Protokoll
in die Datei wirklich beenden?</translation>
    </message>
    <message>
        <source>This help is in English. In every language numbers are written with a decimal point (0.5, not 0,5); the comma separates the two arguments of bessj.</source>
        <translation>Diese Hilfe ist auf Englisch. Zahlen werden in jeder Sprache mit Dezimalpunkt geschrieben (0.5, nicht 0,5); das Komma trennt die beiden Argumente von bessj.</translation>
    </message>
    <message>
        <source>Equation %1: %2</source>
        <translation>Gleichung %1: %2</translation>
    </message>
    <message>
        <source>%1    [not read]</source>
        <translation>%1    [nicht gelesen]</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>Tastenkürzel des Desktops</translation>
    </message>
    <message>
        <source>Desktop font</source>
        <translation>Schrift des Desktops</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>The graph window will close.</source>
        <translation>Das Graphfenster wird geschlossen.</translation>
    </message>
    <message>
        <source>%1 graph windows will close.</source>
        <translation>%1 Graphfenster werden geschlossen.</translation>
    </message>
</context>
<context>
    <name>dialog_msg</name>
    <message>
        <source>Differentiate variable</source>
        <translation>Ableiten nach Variable</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Set variable values</source>
        <translation>Variablenwerte setzen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Set
Variables</source>
        <translation>Variablen
setzen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Solve ODE</source>
        <translation>Differentialgleichung lösen</translation>
    </message>
    <message>
        <source>x variable</source>
        <translation>x-Variable</translation>
    </message>
    <message>
        <source>y variable</source>
        <translation>y-Variable</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Integrate numerically</source>
        <translation>Numerisch integrieren</translation>
    </message>
    <message>
        <source>Find root</source>
        <translation>Nullstelle suchen</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Step size</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Initial y value</source>
        <translation>Anfangswert von y</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINE</translation>
    </message>
    <message>
        <source>Power Series</source>
        <translation>Potenzreihe</translation>
    </message>
    <message>
        <source>Number of terms</source>
        <translation>Anzahl der Glieder</translation>
    </message>
    <message>
        <source>Not a valid from value</source>
        <translation>Kein gültiger Von-Wert</translation>
    </message>
    <message>
        <source>Not a valid to value</source>
        <translation>Kein gültiger Bis-Wert</translation>
    </message>
    <message>
        <source>Not a valid step size</source>
        <translation>Keine gültige Schrittweite</translation>
    </message>
    <message>
        <source>Not a valid initial value</source>
        <translation>Kein gültiger Anfangswert</translation>
    </message>
    <message>
        <source>from value must be less than to value</source>
        <translation>Der Von-Wert muss kleiner als der Bis-Wert sein</translation>
    </message>
    <message>
        <source>step size must be positive</source>
        <translation>Die Schrittweite muss positiv sein</translation>
    </message>
    <message>
        <source>Not a valid value</source>
        <translation>Kein gültiger Wert</translation>
    </message>
    <message>
        <source>Not a valid %1 value</source>
        <translation>Kein gültiger Wert im Feld „%1“</translation>
    </message>
    <message>
        <source>The %1 must be greater than 0.</source>
        <translation>Der Wert im Feld „%1“ muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The field is empty.</source>
        <translation>Das Feld ist leer.</translation>
    </message>
    <message>
        <source>A comma is not a decimal point: use a point for decimals, as in 0.5.</source>
        <translation>Ein Komma ist hier kein Dezimaltrennzeichen: Schreiben Sie Dezimalzahlen mit Punkt, etwa 0.5.</translation>
    </message>
    <message>
        <source>%1 is a variable, and a field takes a constant.</source>
        <translation>%1 ist eine Variable, ein Feld nimmt aber eine Konstante auf.</translation>
    </message>
    <message>
        <source>%1 is read as a variable: the exponent&apos;s digits follow E at once, as in 1E-3.</source>
        <translation>%1 wird als Variable gelesen: Die Ziffern des Exponenten folgen direkt auf E, etwa 1E-3.</translation>
    </message>
    <message>
        <source>A field takes a number or a constant expression, such as 0.5, 1E-3 (E for the exponent) or pi/4.</source>
        <translation>Ein Feld nimmt eine Zahl oder einen konstanten Ausdruck auf, etwa 0.5, 1E-3 (E für den Exponenten) oder pi/4.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten …</translation>
    </message>
    <message>
        <source>step size</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
</context>
<context>
    <name>document_msg</name>
    <message>
        <source>Unable to open file</source>
        <translation>Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>zu viele symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist erschöpft</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is larger than the system allows</source>
        <translation>die Datei ist größer, als das System erlaubt</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>cause unknown</source>
        <translation>Ursache unbekannt</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>Systemfehler %1</translation>
    </message>
    <message>
        <source>Error in reading file:
the file is damaged</source>
        <translation>Fehler beim Lesen der Datei:
die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>File is not a zym file</source>
        <translation>Die Datei ist keine zym-Datei</translation>
    </message>
    <message>
        <source>This version of zym file
is not supported</source>
        <translation>Diese Version einer zym-Datei
wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Error in opening file</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>Error in writing file</source>
        <translation>Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>This file is too large to be a zym file:
a document holds at most 67108864 bytes (64 MiB)</source>
        <translation>Diese Datei ist zu groß für eine zym-Datei:
ein Dokument umfasst höchstens 67108864 Bytes (64 MiB)</translation>
    </message>
    <message>
        <source>This file holds too many equations:
a document holds at most 1000000 equations</source>
        <translation>Diese Datei enthält zu viele Gleichungen:
ein Dokument enthält höchstens 1000000 Gleichungen</translation>
    </message>
    <message>
        <source>This document cannot be saved:
a document holds at most 67108864 bytes (64 MiB)</source>
        <translation>Dieses Dokument kann nicht gespeichert werden:
ein Dokument umfasst höchstens 67108864 Bytes (64 MiB)</translation>
    </message>
    <message>
        <source>This document cannot be saved:
a document holds at most 1000000 equations</source>
        <translation>Dieses Dokument kann nicht gespeichert werden:
ein Dokument enthält höchstens 1000000 Gleichungen</translation>
    </message>
    <message>
        <source>This document cannot be saved:
an equation holds at most 8388608 bytes (8 MiB) of text</source>
        <translation>Dieses Dokument kann nicht gespeichert werden:
eine Gleichung umfasst höchstens 8388608 Bytes (8 MiB) Text</translation>
    </message>
    <message>
        <source>An equation in this file is too long:
an equation holds at most 8388608 bytes (8 MiB) of text</source>
        <translation>Eine Gleichung in dieser Datei ist zu lang:
eine Gleichung umfasst höchstens 8388608 Bytes (8 MiB) Text</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Unknown function</source>
        <translation>Unbekannte Funktion</translation>
    </message>
    <message>
        <source>brackets nested more than 10000 deep</source>
        <translation>Klammern mehr als 10000 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>functions and operations nested more than 10000 levels deep</source>
        <translation>Funktionen und Operationen mehr als 10000 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>%s is read as a variable: did you mean %s?</source>
        <translation>%s wird als Variable gelesen: Meinten Sie %s?</translation>
    </message>
    <message>
        <source>%s is read as log(%s)·%s; log x is the decimal logarithm</source>
        <translation>%s wird als log(%s)·%s gelesen; log x ist der dekadische Logarithmus</translation>
    </message>
    <message>
        <source>A comma separates the two arguments of bessj; write %s.%s for a decimal number</source>
        <translation>Ein Komma trennt die beiden Argumente von bessj; schreiben Sie %s.%s für eine Dezimalzahl</translation>
    </message>
    <message>
        <source>number too large</source>
        <translation>Zahl zu groß</translation>
    </message>
    <message>
        <source>Unknown function type</source>
        <translation>Unbekannter Funktionstyp</translation>
    </message>
    <message>
        <source>number not finite</source>
        <translation>Zahl nicht endlich</translation>
    </message>
    <message>
        <source>expression too large</source>
        <translation>Ausdruck zu groß</translation>
    </message>
    <message>
        <source>expansion point</source>
        <translation>Entwicklungspunkt</translation>
    </message>
    <message>
        <source>range too wide</source>
        <translation>Bereich zu breit</translation>
    </message>
    <message>
        <source>result too large</source>
        <translation>Ergebnis zu groß</translation>
    </message>
    <message>
        <source>Illegal use of operator</source>
        <translation>Unzulässige Verwendung eines Operators</translation>
    </message>
    <message>
        <source>Incorrect use of brackets</source>
        <translation>Falsch gesetzte Klammern</translation>
    </message>
    <message>
        <source>No equation entered</source>
        <translation>Keine Gleichung eingegeben</translation>
    </message>
    <message>
        <source>Illegal use of function</source>
        <translation>Unzulässige Verwendung einer Funktion</translation>
    </message>
    <message>
        <source>Function argument out of range</source>
        <translation>Funktionsargument außerhalb des Definitionsbereichs</translation>
    </message>
    <message>
        <source>Function value out of range</source>
        <translation>Funktionswert außerhalb des Wertebereichs</translation>
    </message>
    <message>
        <source>Undefined variable</source>
        <translation>Undefinierte Variable</translation>
    </message>
    <message>
        <source>Divide by zero error</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Loss of precision</source>
        <translation>Genauigkeitsverlust</translation>
    </message>
    <message>
        <source>Unable to differentiate function</source>
        <translation>Die Funktion kann nicht abgeleitet werden</translation>
    </message>
    <message>
        <source>Are you sure there is a root in the interval</source>
        <translation>Liegt im Intervall wirklich eine Nullstelle</translation>
    </message>
    <message>
        <source>Unable to graph function</source>
        <translation>Die Funktion kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Unknown symbol in equation</source>
        <translation>Unbekanntes Zeichen in der Gleichung</translation>
    </message>
    <message>
        <source>the accuracy cannot be reached; the best value found is %.15G (the equation is %.3G there)</source>
        <translation>die Genauigkeit ist nicht erreichbar; der beste gefundene Wert ist %.15G (die Gleichung hat dort den Wert %.3G)</translation>
    </message>
    <message>
        <source>step too small for the range: the calculation would take minutes</source>
        <translation>Schrittweite zu klein für den Bereich: die Rechnung würde Minuten dauern</translation>
    </message>
    <message>
        <source>%s is neither a parameter of %s nor a defined constant</source>
        <translation>%s ist weder ein Parameter von %s noch eine definierte Konstante</translation>
    </message>
    <message>
        <source>%s defines nothing: write %s(%s) = %s for a function of %s, or %s to plot it</source>
        <translation>%s definiert nichts: Schreiben Sie %s(%s) = %s für eine Funktion von %s oder %s, um sie zu zeichnen</translation>
    </message>
    <message>
        <source>%s takes 1 argument</source>
        <translation>%s hat 1 Argument</translation>
    </message>
    <message>
        <source>%s takes %d arguments</source>
        <translation>%s hat %d Argumente</translation>
    </message>
    <message>
        <source>%s is already defined in equation %d</source>
        <translation>%s ist bereits in Gleichung %d definiert</translation>
    </message>
    <message>
        <source>%s are defined through each other</source>
        <translation>%s sind wechselseitig durcheinander definiert</translation>
    </message>
    <message>
        <source>%s is defined through itself</source>
        <translation>%s ist durch sich selbst definiert</translation>
    </message>
    <message>
        <source>the left of = names what is defined, as f(x) = ... or g = ...</source>
        <translation>links von = steht, was definiert wird, etwa f(x) = ... oder g = ...</translation>
    </message>
    <message>
        <source>a definition holds one =</source>
        <translation>eine Definition enthält genau ein =</translation>
    </message>
    <message>
        <source>%s is a name of the language: it cannot be defined</source>
        <translation>%s ist ein Name der Sprache: er kann nicht definiert werden</translation>
    </message>
    <message>
        <source>%s is longer than 9 letters</source>
        <translation>%s ist länger als 9 Buchstaben</translation>
    </message>
    <message>
        <source>%s is a parameter twice</source>
        <translation>%s ist zweimal Parameter</translation>
    </message>
    <message>
        <source>definitions expand to more than %d nodes</source>
        <translation>Definitionen ergeben mehr als %d Knoten</translation>
    </message>
    <message>
        <source>calls nested more than %d deep</source>
        <translation>Aufrufe mehr als %d Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>%s is read as (%s -1)·%s; write %s(-%s)</source>
        <translation>%s wird als (%s -1)·%s gelesen; schreiben Sie %s(-%s)</translation>
    </message>
    <message>
        <source>%s is read as (%s-1)·%s; write %s(-%s)</source>
        <translation>%s wird als (%s-1)·%s gelesen; schreiben Sie %s(-%s)</translation>
    </message>
</context>
<context>
    <name>graph_msg</name>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Delete graph</source>
        <translation>Graph löschen</translation>
    </message>
    <message>
        <source>Export graph</source>
        <translation>Graph exportieren</translation>
    </message>
    <message>
        <source>Too many plots already</source>
        <translation>Es gibt bereits zu viele Graphen</translation>
    </message>
    <message>
        <source>Graphs (*.pdf *.svg *.png)</source>
        <translation>Graphen (*.pdf *.svg *.png)</translation>
    </message>
    <message>
        <source>Image pixels for each pixel of the window</source>
        <translation>Bildpunkte je Bildpunkt des Fensters</translation>
    </message>
    <message>
        <source>Resolution in dots per inch</source>
        <translation>Auflösung in Punkten pro Zoll</translation>
    </message>
    <message>
        <source>Unknown graph file type: the name must end in .pdf, .svg or .png</source>
        <translation>Unbekannter Dateityp für den Graphen: Der Name muss auf .pdf, .svg oder .png enden</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to print the graph</source>
        <translation>Der Graph kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Unable to start the print program : %1</source>
        <translation>Das Druckprogramm kann nicht gestartet werden : %1</translation>
    </message>
    <message>
        <source>The print program ended with status %2 : %1</source>
        <translation>Das Druckprogramm endete mit dem Status %2 : %1</translation>
    </message>
    <message>
        <source>The print program did not end normally : %1</source>
        <translation>Das Druckprogramm wurde nicht normal beendet : %1</translation>
    </message>
    <message>
        <source>x = %1   y = %2</source>
        <translation>x = %1   y = %2</translation>
    </message>
    <message>
        <source>%1        on %2 : (%3, %4)</source>
        <translation>%1        auf %2 : (%3, %4)</translation>
    </message>
    <message>
        <source>The print program did not finish within 60 seconds : %1</source>
        <translation>Das Druckprogramm ist nicht innerhalb von 60 Sekunden fertig geworden : %1</translation>
    </message>
    <message>
        <source>Set graph preferences</source>
        <translation>Grapheinstellungen festlegen</translation>
    </message>
    <message>
        <source>Plot graph</source>
        <translation>Graph zeichnen</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Achsen</translation>
    </message>
    <message>
        <source>Equations</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Set range</source>
        <translation>Bereich festlegen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Variable from value</source>
        <translation>Variable von</translation>
    </message>
    <message>
        <source>Variable to value</source>
        <translation>Variable bis</translation>
    </message>
    <message>
        <source>Horizontal from value</source>
        <translation>Horizontal von</translation>
    </message>
    <message>
        <source>Horizontal to value</source>
        <translation>Horizontal bis</translation>
    </message>
    <message>
        <source>Vertical from value</source>
        <translation>Vertikal von</translation>
    </message>
    <message>
        <source>Vertical to value</source>
        <translation>Vertikal bis</translation>
    </message>
    <message>
        <source>Horizontal tics</source>
        <translation>x-Teilstriche</translation>
    </message>
    <message>
        <source>Vertical tics</source>
        <translation>y-Teilstriche</translation>
    </message>
    <message>
        <source>Auto spacing</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual spacing</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Horizontal tic spacing</source>
        <translation>Abstand der x-Teilstriche</translation>
    </message>
    <message>
        <source>Vertical tic spacing</source>
        <translation>Abstand der y-Teilstriche</translation>
    </message>
    <message>
        <source>Horizontal grid</source>
        <translation>Horizontales Gitter</translation>
    </message>
    <message>
        <source>Vertical grid</source>
        <translation>Vertikales Gitter</translation>
    </message>
    <message>
        <source>Grid off</source>
        <translation>Kein Gitter</translation>
    </message>
    <message>
        <source>Horizontal grid spacing</source>
        <translation>Horizontaler Gitterabstand</translation>
    </message>
    <message>
        <source>Vertical grid spacing</source>
        <translation>Vertikaler Gitterabstand</translation>
    </message>
    <message>
        <source>Set graph type</source>
        <translation>Graphtyp festlegen</translation>
    </message>
    <message>
        <source>Cartesian</source>
        <translation>Kartesisch</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>Parametric</source>
        <translation>Parametrisch</translation>
    </message>
    <message>
        <source>Parametric polar</source>
        <translation>Param. polar</translation>
    </message>
    <message>
        <source>Variable to
plot against</source>
        <translation>Unabhängige
Variable</translation>
    </message>
    <message>
        <source>Plot new graph</source>
        <translation>Neuer Graph</translation>
    </message>
    <message>
        <source>Add to last graph</source>
        <translation>In letzten Graphen</translation>
    </message>
    <message>
        <source>Vertical &apos;y&apos; value = </source>
        <translation>Vertikaler Wert &apos;y&apos; = </translation>
    </message>
    <message>
        <source>Radial &apos;r&apos; value = </source>
        <translation>Radialer Wert &apos;r&apos; = </translation>
    </message>
    <message>
        <source>Horizontal &apos;x&apos; value = </source>
        <translation>Horizontaler Wert &apos;x&apos; = </translation>
    </message>
    <message>
        <source>Angular &apos;theta&apos; value = </source>
        <translation>Winkelwert &apos;theta&apos; = </translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>entfällt</translation>
    </message>
    <message>
        <source>Set parameter values</source>
        <translation>Parameterwerte festlegen</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Range must be positive</source>
        <translation>Der Bereich muss positiv sein</translation>
    </message>
    <message>
        <source>Range for variable must be positive</source>
        <translation>Der Bereich der Variablen muss positiv sein</translation>
    </message>
    <message>
        <source>Not a valid horizontal tic spacing value</source>
        <translation>Kein gültiger Abstand der x-Teilstriche</translation>
    </message>
    <message>
        <source>Not a valid vertical tic spacing value</source>
        <translation>Kein gültiger Abstand der y-Teilstriche</translation>
    </message>
    <message>
        <source>Not a valid horizontal grid spacing value</source>
        <translation>Kein gültiger horizontaler Gitterabstand</translation>
    </message>
    <message>
        <source>Not a valid vertical grid spacing value</source>
        <translation>Kein gültiger vertikaler Gitterabstand</translation>
    </message>
    <message>
        <source>A spacing must be greater than 0.</source>
        <translation>Ein Abstand muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Graph of %1</source>
        <translation>Graph von %1</translation>
    </message>
    <message>
        <source>%1; x from %2 to %3, y from %4 to %5</source>
        <translation>%1; x von %2 bis %3, y von %4 bis %5</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The point under the cursor and the curve point near it</source>
        <translation>Der Punkt unter dem Mauszeiger und der Kurvenpunkt in seiner Nähe</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Graph</translation>
    </message>
    <message>
        <source>&amp;Delete graph</source>
        <translation>Graph &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Print graph</source>
        <translation>Graph &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Export graph</source>
        <translation>Graph &amp;exportieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Move &amp;left</source>
        <translation>Nach &amp;links</translation>
    </message>
    <message>
        <source>Move &amp;right</source>
        <translation>Nach &amp;rechts</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;First view</source>
        <translation>&amp;Erste Ansicht</translation>
    </message>
    <message>
        <source>Fit &amp;all curves</source>
        <translation>&amp;Alle Kurven einpassen</translation>
    </message>
    <message>
        <source>&amp;Equal scales</source>
        <translation>&amp;Gleiche Maßstäbe</translation>
    </message>
    <message>
        <source>&amp;Tic labels</source>
        <translation>Achsen&amp;beschriftung</translation>
    </message>
    <message>
        <source>Graph %1: %2 — Sumquill</source>
        <translation>Graph %1: %2 — Sumquill</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>(%1; %2)</source>
        <translation>(%1; %2)</translation>
    </message>
    <message>
        <source>Delete graph %1 (%2)?</source>
        <translation>Graph %1 (%2) löschen?</translation>
    </message>
    <message>
        <source>T&amp;able of values…</source>
        <translation>&amp;Wertetabelle …</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>&amp;Verfolgen</translation>
    </message>
    <message>
        <source>&amp;Trace curve</source>
        <translation>Kurve &amp;verfolgen</translation>
    </message>
    <message>
        <source>Ten pixels &amp;left</source>
        <translation>Zehn Pixel nach &amp;links</translation>
    </message>
    <message>
        <source>Ten pixels ri&amp;ght</source>
        <translation>Zehn Pixel nach &amp;rechts</translation>
    </message>
    <message>
        <source>&amp;End trace</source>
        <translation>Verfolgen &amp;beenden</translation>
    </message>
    <message>
        <source>Find &amp;root</source>
        <translation>&amp;Nullstelle suchen</translation>
    </message>
    <message>
        <source>Find mi&amp;nimum</source>
        <translation>&amp;Minimum suchen</translation>
    </message>
    <message>
        <source>Find ma&amp;ximum</source>
        <translation>Ma&amp;ximum suchen</translation>
    </message>
    <message>
        <source>Find &amp;intersection</source>
        <translation>&amp;Schnittpunkt suchen</translation>
    </message>
    <message>
        <source>&amp;Copy value</source>
        <translation>Wert &amp;kopieren</translation>
    </message>
    <message>
        <source>Trace %1:   x = %2   y = %3</source>
        <translation>Verfolgen %1:   x = %2   y = %3</translation>
    </message>
    <message>
        <source>Trace %1:   t = %2   x = %3   y = %4</source>
        <translation>Verfolgen %1:   t = %2   x = %3   y = %4</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nicht definiert</translation>
    </message>
    <message>
        <source>Root of %1:   x = %2   y = %3</source>
        <translation>Nullstelle von %1:   x = %2   y = %3</translation>
    </message>
    <message>
        <source>Minimum of %1:   x = %2   y = %3</source>
        <translation>Minimum von %1:   x = %2   y = %3</translation>
    </message>
    <message>
        <source>Maximum of %1:   x = %2   y = %3</source>
        <translation>Maximum von %1:   x = %2   y = %3</translation>
    </message>
    <message>
        <source>%1 meets %2:   x = %3   y = %4</source>
        <translation>%1 schneidet %2:   x = %3   y = %4</translation>
    </message>
    <message>
        <source>No root of %1 near the marker</source>
        <translation>Keine Nullstelle von %1 nahe der Markierung</translation>
    </message>
    <message>
        <source>No minimum of %1 near the marker</source>
        <translation>Kein Minimum von %1 nahe der Markierung</translation>
    </message>
    <message>
        <source>No maximum of %1 near the marker</source>
        <translation>Kein Maximum von %1 nahe der Markierung</translation>
    </message>
    <message>
        <source>Table of values — Graph %1</source>
        <translation>Wertetabelle — Graph %1</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Schrittweite</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exportieren …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Table of values</source>
        <translation>Wertetabelle</translation>
    </message>
    <message>
        <source>Export table of values</source>
        <translation>Wertetabelle exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write file %1</source>
        <translation>Die Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>The step must be a number greater than 0</source>
        <translation>Die Schrittweite muss eine Zahl größer als 0 sein</translation>
    </message>
    <message>
        <source>The step gives more than %1 rows: choose a larger step</source>
        <translation>Die Schrittweite ergibt mehr als %1 Zeilen: Wählen Sie eine größere Schrittweite</translation>
    </message>
    <message>
        <source>The range must run from a smaller to a larger finite value</source>
        <translation>Der Bereich muss von einem kleineren zu einem größeren endlichen Wert reichen</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>No other curve meets %1 near the marker</source>
        <translation>Keine andere Kurve schneidet %1 nahe der Markierung</translation>
    </message>
</context>
<context>
    <name>icon_bar</name>
    <message>
        <source>Enter equation</source>
        <translation>Gleichung eingeben</translation>
    </message>
    <message>
        <source>Edit equation</source>
        <translation>Gleichung bearbeiten</translation>
    </message>
    <message>
        <source>Delete equation</source>
        <translation>Gleichung löschen</translation>
    </message>
    <message>
        <source>Tidy up
equation</source>
        <translation>Gleichung
ordnen</translation>
    </message>
    <message>
        <source>Evaluate
equation</source>
        <translation>Gleichung
auswerten</translation>
    </message>
    <message>
        <source>Integrate
equation</source>
        <translation>Gleichung
integrieren</translation>
    </message>
    <message>
        <source>Find root of
equation</source>
        <translation>Nullstelle der
Gleichung suchen</translation>
    </message>
    <message>
        <source>Differentiate
equation</source>
        <translation>Gleichung
ableiten</translation>
    </message>
    <message>
        <source>Calculate power
series of equation</source>
        <translation>Potenzreihe der
Gleichung berechnen</translation>
    </message>
    <message>
        <source>Ordinary differential
equation</source>
        <translation>Gewöhnliche
Differentialgleichung</translation>
    </message>
    <message>
        <source>Graph equation</source>
        <translation>Graph der Gleichung zeichnen</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>E&amp;quations</source>
        <translation>&amp;Gleichungen</translation>
    </message>
    <message>
        <source>E&amp;valuating</source>
        <translation>&amp;Rechnen</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>Gra&amp;ph</translation>
    </message>
    <message>
        <source>Op&amp;tions</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>H&amp;ilfe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Output</source>
        <translation>Ausgabe kopieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingeben</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Tidy equation</source>
        <translation>Gleichung ordnen</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>Vereinfachen</translation>
    </message>
    <message>
        <source>Set Variables</source>
        <translation>Variablen setzen</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <source>Integrate</source>
        <translation>Integrieren</translation>
    </message>
    <message>
        <source>Find Root</source>
        <translation>Nullstelle suchen</translation>
    </message>
    <message>
        <source>Differentiate</source>
        <translation>Ableiten</translation>
    </message>
    <message>
        <source>Power Series</source>
        <translation>Potenzreihe</translation>
    </message>
    <message>
        <source>Ord Diff Eq</source>
        <translation>Differentialgleichung</translation>
    </message>
    <message>
        <source>Plot Graph</source>
        <translation>Graph zeichnen</translation>
    </message>
    <message>
        <source>Graph Pref</source>
        <translation>Grapheinstellungen</translation>
    </message>
    <message>
        <source>Delete graphs</source>
        <translation>Graphen löschen</translation>
    </message>
    <message>
        <source>Sig Fig</source>
        <translation>Gültige Stellen</translation>
    </message>
    <message>
        <source>Sci Notation</source>
        <translation>Wissenschaftliche Notation</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>Simplify results</source>
        <translation>Ergebnisse vereinfachen</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>workbench_msg</name>
    <message>
        <source>Configuration file does not exist</source>
        <translation>Die Konfigurationsdatei existiert nicht</translation>
    </message>
    <message>
        <source>There are errors in the configuration file</source>
        <translation>Die Konfigurationsdatei enthält Fehler</translation>
    </message>
    <message>
        <source>No equation selected</source>
        <translation>Keine Gleichung ausgewählt</translation>
    </message>
    <message>
        <source>No equation selected to delete</source>
        <translation>Keine Gleichung zum Löschen ausgewählt</translation>
    </message>
    <message>
        <source>Not a valid equation number</source>
        <translation>Keine gültige Gleichungsnummer</translation>
    </message>
    <message>
        <source>No text in clipboard</source>
        <translation>Kein Text in der Zwischenablage</translation>
    </message>
    <message>
        <source>Line %1 of the clipboard: %2</source>
        <translation>Zeile %1 der Zwischenablage: %2</translation>
    </message>
    <message>
        <source>Number of significant figures must be between 1 and 15</source>
        <translation>Die Anzahl der gültigen Stellen muss zwischen 1 und 15 liegen</translation>
    </message>
    <message>
        <source>No variables in this equation</source>
        <translation>Diese Gleichung hat keine Variablen</translation>
    </message>
    <message>
        <source>No variable to integrate with</source>
        <translation>Keine Variable, nach der integriert werden kann</translation>
    </message>
    <message>
        <source>No variable to find root with</source>
        <translation>Keine Variable, für die eine Nullstelle gesucht werden kann</translation>
    </message>
    <message>
        <source>No variable to differentiate with</source>
        <translation>Keine Variable, nach der abgeleitet werden kann</translation>
    </message>
    <message>
        <source>No variables to create power series in</source>
        <translation>Keine Variablen, in denen eine Potenzreihe gebildet werden kann</translation>
    </message>
    <message>
        <source>Integrate</source>
        <translation>Integrieren</translation>
    </message>
    <message>
        <source>Find Root</source>
        <translation>Nullstelle suchen</translation>
    </message>
    <message>
        <source>Differentiate</source>
        <translation>Ableiten</translation>
    </message>
    <message>
        <source>Power Series</source>
        <translation>Potenzreihe</translation>
    </message>
    <message>
        <source>Ord Diff Eq</source>
        <translation>Differentialgleichung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Must specify a positive number of terms</source>
        <translation>Die Anzahl der Glieder muss positiv sein</translation>
    </message>
    <message>
        <source>A power series has at most 171 terms</source>
        <translation>Eine Potenzreihe hat höchstens 171 Glieder</translation>
    </message>
    <message>
        <source>The root found lies outside the interval %1 to %2</source>
        <translation>Die gefundene Nullstelle liegt außerhalb des Intervalls %1 bis %2</translation>
    </message>
    <message>
        <source>e is a variable here (its value is 0); Euler&apos;s number is exp(1)</source>
        <translation>e ist hier eine Variable (mit dem Wert 0); die Eulersche Zahl ist exp(1)</translation>
    </message>
    <message>
        <source>Simpson&apos;s rule used the step %1 (%2 intervals over %3 to %4)</source>
        <translation>Die Simpsonregel verwendete die Schrittweite %1 (%2 Teilintervalle von %3 bis %4)</translation>
    </message>
    <message>
        <source>Runge–Kutta used the step %1 (%2 steps over %3 to %4)</source>
        <translation>Runge-Kutta verwendete die Schrittweite %1 (%2 Schritte von %3 bis %4)</translation>
    </message>
    <message>
        <source>Runge–Kutta used the step %1 (1 step over %2 to %3)</source>
        <translation>Runge-Kutta verwendete die Schrittweite %1 (1 Schritt von %2 bis %3)</translation>
    </message>
    <message>
        <source>The value may be wrong: the estimated error is %1 (a singularity near %2 = %3?)</source>
        <translation>Der Wert ist möglicherweise falsch: Der geschätzte Fehler beträgt %1 (eine Singularität nahe %2 = %3?)</translation>
    </message>
    <message>
        <source>The result is not a finite number</source>
        <translation>Das Ergebnis ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>at %1 = %2, an end of the interval</source>
        <translation>bei %1 = %2, einem Ende des Intervalls</translation>
    </message>
    <message>
        <source>Choose the y variable (or the x variable) of dy/dx = f(x, y)</source>
        <translation>Wählen Sie die y-Variable (oder die x-Variable) von dy/dx = f(x, y)</translation>
    </message>
    <message>
        <source>Choose different variables for x and y</source>
        <translation>Wählen Sie verschiedene Variablen für x und y</translation>
    </message>
    <message>
        <source>Error in writing file: %1 (%2)
Lines of the log may be missing from here on; this is said only once.</source>
        <translation>Fehler beim Schreiben der Datei: %1 (%2)
Ab hier können Zeilen im Protokoll fehlen; dieser Hinweis erscheint nur einmal.</translation>
    </message>
    <message>
        <source>%1 kept the equation as it was: its new text would not read back the same</source>
        <translation>%1 hat die Gleichung unverändert gelassen: Ihr neuer Text würde nicht als dieselbe Gleichung zurückgelesen</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>Vereinfachen</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Ordnen</translation>
    </message>
    <message>
        <source>%1 gave an equation whose text would not read back the same; it is not added</source>
        <translation>%1 ergab eine Gleichung, deren Text nicht als dieselbe Gleichung zurückgelesen würde; sie wird nicht hinzugefügt</translation>
    </message>
    <message>
        <source>Sumquill did not close properly. Recover the unsaved changes to %1 from %2?</source>
        <translation>Sumquill wurde nicht ordnungsgemäß beendet. Die nicht gespeicherten Änderungen an %1 (Stand: %2) wiederherstellen?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>A recovery copy could not be read and was set aside: %1</source>
        <translation>Eine Wiederherstellungskopie konnte nicht gelesen werden und wurde beiseitegelegt: %1</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be written (%2); this is said only once</source>
        <translation>Die Wiederherstellungskopie %1 konnte nicht geschrieben werden (%2); dieser Hinweis erscheint nur einmal</translation>
    </message>
    <message>
        <source>%1 is already open in another Sumquill window</source>
        <translation>%1 ist bereits in einem anderen Sumquill-Fenster geöffnet</translation>
    </message>
    <message>
        <source>Variable not found for parametric equation</source>
        <translation>Variable für die Parametergleichung nicht gefunden</translation>
    </message>
    <message>
        <source>Only a regular file can be opened: %1 is a pipe, a device or a folder</source>
        <translation>Nur eine reguläre Datei kann geöffnet werden: %1 ist eine Pipe, ein Gerät oder ein Ordner</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <source>Plot Graph</source>
        <translation>Graph zeichnen</translation>
    </message>
    <message>
        <source>%1 from %2 to %3, step %4</source>
        <translation>%1 von %2 bis %3, Schrittweite %4</translation>
    </message>
    <message>
        <source> (step used %1)</source>
        <translation> (verwendete Schrittweite %1)</translation>
    </message>
    <message>
        <source>%1 in %2 to %3, accuracy %4</source>
        <translation>%1 in %2 bis %3, Genauigkeit %4</translation>
    </message>
    <message>
        <source>with respect to %1</source>
        <translation>nach %1</translation>
    </message>
    <message>
        <source>%1 terms about %2 = %3</source>
        <translation>%1 Glieder um %2 = %3</translation>
    </message>
    <message>
        <source>y = %1, x = %2 from %3 to %4, step %5, initial y %6</source>
        <translation>y = %1, x = %2 von %3 bis %4, Schrittweite %5, Anfangswert y %6</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 von %2 bis %3</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>equation %1: %2</source>
        <translation>Gleichung %1: %2</translation>
    </message>
    <message>
        <source>graph drawn</source>
        <translation>Graph gezeichnet</translation>
    </message>
    <message>
        <source>  [equation %1 has changed since]</source>
        <translation>  [Gleichung %1 wurde seitdem geändert]</translation>
    </message>
    <message>
        <source>  [equation %1 is gone]</source>
        <translation>  [Gleichung %1 existiert nicht mehr]</translation>
    </message>
    <message>
        <source>Equation %1 no longer exists</source>
        <translation>Gleichung %1 existiert nicht mehr</translation>
    </message>
    <message>
        <source>Equation %1 has no variable %2 now</source>
        <translation>Gleichung %1 hat jetzt keine Variable %2</translation>
    </message>
    <message>
        <source>The results history %1 could not be read whole; it was kept as %2 and a new one started</source>
        <translation>Der Ergebnisverlauf %1 konnte nicht vollständig gelesen werden; er wurde als %2 aufbewahrt und ein neuer begonnen</translation>
    </message>
    <message>
        <source>The results history %1 was empty; it was kept as %2 and a new one started</source>
        <translation>Der Ergebnisverlauf %1 war leer; er wurde als %2 aufbewahrt und ein neuer begonnen</translation>
    </message>
    <message>
        <source>%1 is not a results history of this program; it was kept as %2 and a new one started</source>
        <translation>%1 ist kein Ergebnisverlauf dieses Programms; die Datei wurde als %2 aufbewahrt und ein neuer Verlauf begonnen</translation>
    </message>
    <message>
        <source>The results history %1 could not be opened; the results of this run are not kept</source>
        <translation>Der Ergebnisverlauf %1 konnte nicht geöffnet werden; die Ergebnisse dieser Sitzung werden nicht aufbewahrt</translation>
    </message>
    <message>
        <source>The results history %1 could not be written; the results of this run are kept until it ends</source>
        <translation>Der Ergebnisverlauf %1 konnte nicht geschrieben werden; die Ergebnisse dieser Sitzung bleiben bis zu ihrem Ende erhalten</translation>
    </message>
    <message>
        <source>The results could not be written to %1</source>
        <translation>Die Ergebnisse konnten nicht in %1 geschrieben werden</translation>
    </message>
    <message>
        <source>Equation %1 (%2) was not read: %3. It is kept as it was saved; edit it to use it</source>
        <translation>Gleichung %1 (%2) wurde nicht gelesen: %3. Sie bleibt, wie sie gespeichert wurde; bearbeiten Sie sie, um sie zu verwenden</translation>
    </message>
    <message>
        <source>%1 more equations were not read; they are kept as they were saved</source>
        <translation>%1 weitere Gleichungen wurden nicht gelesen; sie bleiben, wie sie gespeichert wurden</translation>
    </message>
    <message>
        <source>Equation %1 could not be read (%2); it is left out of the document</source>
        <translation>Gleichung %1 konnte nicht gelesen werden (%2); sie fehlt im Dokument</translation>
    </message>
    <message>
        <source>Equations %1 to %2 could not be read (%3); they are left out of the document</source>
        <translation>Die Gleichungen %1 bis %2 konnten nicht gelesen werden (%3); sie fehlen im Dokument</translation>
    </message>
    <message>
        <source>Equation %1 was not read from its file (%2): edit it to use it</source>
        <translation>Gleichung %1 wurde nicht aus ihrer Datei gelesen (%2): Bearbeiten Sie sie, um sie zu verwenden</translation>
    </message>
    <message>
        <source>Graph root</source>
        <translation>Nullstelle im Graphen</translation>
    </message>
    <message>
        <source>Graph minimum</source>
        <translation>Minimum im Graphen</translation>
    </message>
    <message>
        <source>Graph maximum</source>
        <translation>Maximum im Graphen</translation>
    </message>
    <message>
        <source>Graph intersection</source>
        <translation>Schnittpunkt im Graphen</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>mit %1</translation>
    </message>
    <message>
        <source>A point found on a graph is found again in its graph window</source>
        <translation>Ein im Graphen gefundener Punkt wird in seinem Graphfenster erneut gesucht</translation>
    </message>
    <message>
        <source>equation %1 now calls %2</source>
        <translation>Gleichung %1 ruft jetzt %2 auf</translation>
    </message>
    <message>
        <source>equations %1 now call %2</source>
        <translation>Die Gleichungen %1 rufen jetzt %2 auf</translation>
    </message>
    <message>
        <source>equation %1 no longer calls %2: %2(…) is a product again</source>
        <translation>Gleichung %1 ruft %2 nicht mehr auf: %2(…) ist wieder ein Produkt</translation>
    </message>
    <message>
        <source>equations %1 no longer call %2: %2(…) is a product again</source>
        <translation>Die Gleichungen %1 rufen %2 nicht mehr auf: %2(…) ist wieder ein Produkt</translation>
    </message>
    <message>
        <source>equation %1&apos;s variable %2 now takes the constant %3</source>
        <translation>Die Variable %2 von Gleichung %1 nimmt jetzt die Konstante %3</translation>
    </message>
    <message>
        <source>equation %1&apos;s %2 is a variable again</source>
        <translation>%2 in Gleichung %1 ist wieder eine Variable</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
</context>
</TS>
