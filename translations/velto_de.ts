<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ColumnSets</name>
    <message>
        <source>Error

%1 is not a valid name

A Column Set Name may only contain letters, numbers,- and _.</source>
        <translation>Fehler

%1 ist kein gültiger Name

Der Name eines Spaltensatzes darf nur Buchstaben, Ziffern, - und _ enthalten.</translation>
    </message>
    <message>
        <source>Set already exists

Do you want to overwrite the set called %1?</source>
        <translation>Der Satz existiert bereits

Möchten Sie den Satz „%1“ überschreiben?</translation>
    </message>
    <message>
        <source>Delete Column Set

Sure you want to delete the set called %1</source>
        <translation>Spaltensatz löschen

Den Satz „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>« current »</source>
        <translation>« aktuell »</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Geändert am</translation>
    </message>
    <message>
        <source>Attrib</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>ID3 Album</source>
        <translation>ID3-Album</translation>
    </message>
    <message>
        <source>ID3 Artist</source>
        <translation>ID3-Interpret</translation>
    </message>
    <message>
        <source>ID3 Genre</source>
        <translation>ID3-Genre</translation>
    </message>
    <message>
        <source>ID3 Title</source>
        <translation>ID3-Titel</translation>
    </message>
    <message>
        <source>ID3 Track</source>
        <translation>ID3-Titelnummer</translation>
    </message>
    <message>
        <source>ID3 Year</source>
        <translation>ID3-Jahr</translation>
    </message>
    <message>
        <source>EXIF Date</source>
        <translation>EXIF-Datum</translation>
    </message>
    <message>
        <source>EXIF Camera</source>
        <translation>EXIF-Kamera</translation>
    </message>
    <message>
        <source>NewAttrib</source>
        <translation>Neue Attribute</translation>
    </message>
    <message>
        <source>NewName</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>ErrorCode</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>Error Desc</source>
        <translation>Fehlerbeschreibung</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>%1 Errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>Status: OK</translation>
    </message>
    <message>
        <source>Status: Got Errors</source>
        <translation>Status: Fehler gefunden</translation>
    </message>
    <message>
        <source>Changed Files: %1</source>
        <translation>Geänderte Dateien: %1</translation>
    </message>
    <message>
        <source>Renamed Files: %1</source>
        <translation>Umbenannte Dateien: %1</translation>
    </message>
    <message>
        <source>Total Errors: %1</source>
        <translation>Fehler insgesamt: %1</translation>
    </message>
    <message>
        <source>%1 Item</source>
        <translation>%1 Eintrag</translation>
    </message>
    <message>
        <source>%1 Items</source>
        <translation>%1 Einträge</translation>
    </message>
</context>
<context>
    <name>Methods</name>
    <message>
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Attrib</source>
        <translation>Attribute</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Liste laden</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>Overwrite File

You are about to overwrite the file &quot;%1&quot;.
Sure you want to continue?</source>
        <translation>Datei überschreiben

Die Datei „%1“ wird überschrieben.
Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>You are about to clear all files from the list.

Sure to continue?</source>
        <translation>Alle Dateien werden aus der Liste entfernt.

Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Exit Velto</source>
        <translation>Velto beenden</translation>
    </message>
    <message>
        <source>There are still files in the list

Sure you want to quit?</source>
        <translation>Die Liste enthält noch Dateien.

Wirklich beenden?</translation>
    </message>
    <message>
        <source>You are about to undo your last renaming action.

Sure you want to continue?</source>
        <translation>Das letzte Umbenennen wird rückgängig gemacht.

Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>The last run was interrupted after %1 renames. Undo it?</source>
        <translation>Der letzte Lauf wurde nach %1 Umbenennungen unterbrochen. Rückgängig machen?</translation>
    </message>
    <message>
        <source>First time?</source>
        <translation>Erster Start?</translation>
    </message>
    <message>
        <source>This might be your first time using Velto. It is a good idea to take a look at the user guide before using this program.

Do you want to see the user guide now?</source>
        <translation>Sie verwenden Velto vielleicht zum ersten Mal. Ein Blick in das Benutzerhandbuch (auf Englisch) lohnt sich, bevor Sie das Programm benutzen.

Möchten Sie das Benutzerhandbuch jetzt sehen?</translation>
    </message>
    <message>
        <source>Error

These folders could not be read; their files are not added:</source>
        <translation>Fehler

Diese Ordner konnten nicht gelesen werden; ihre Dateien werden nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>
and %1 more</source>
        <translation>
und %1 weitere</translation>
    </message>
    <message>
        <source>Error

Cannot read the file &quot;%1&quot;.</source>
        <translation>Fehler

Die Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Error

%1: %2</source>
        <translation>Fehler

%1: %2</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... und %1 weitere</translation>
    </message>
    <message>
        <source>Error

</source>
        <translation>Fehler

</translation>
    </message>
    <message>
        <source>These entries of the last renaming cannot be undone and are left as they are (%1):</source>
        <translation>Diese Einträge des letzten Umbenennens können nicht rückgängig gemacht werden und bleiben, wie sie sind (%1):</translation>
    </message>
    <message>
        <source>

The entries could not be checked against the renaming (%1).</source>
        <translation>

Die Einträge konnten nicht mit dem Umbenennen abgeglichen werden (%1).</translation>
    </message>
    <message>
        <source>

The renaming did not get to its end and its record is damaged (%1); the renames its intact parts hold are undone.</source>
        <translation>

Das Umbenennen wurde nicht zu Ende geführt und seine Aufzeichnung ist beschädigt (%1); die Umbenennungen in ihren unversehrten Teilen werden rückgängig gemacht.</translation>
    </message>
    <message>
        <source>The last renaming was done on the Folders list.

Switch to the Folders tab to undo it.</source>
        <translation>Das letzte Umbenennen betraf die Ordnerliste.

Wechseln Sie zum Reiter „Ordner“, um es rückgängig zu machen.</translation>
    </message>
    <message>
        <source>The last renaming was done on the Files list.

Switch to the Files tab to undo it.</source>
        <translation>Das letzte Umbenennen betraf die Dateiliste.

Wechseln Sie zum Reiter „Dateien“, um es rückgängig zu machen.</translation>
    </message>
    <message>
        <source>None of the entries of the last renaming can be found any more.

The undo information is kept.</source>
        <translation>Keiner der Einträge des letzten Umbenennens ist mehr zu finden.

Die Rückgängig-Daten bleiben erhalten.</translation>
    </message>
    <message>
        <source>Text List (*.txt);;All (*)</source>
        <translation>Textliste (*.txt);;Alle (*)</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>&lt;&gt;:&quot;/\|* is not supported in filename</source>
        <translation>&lt;&gt;:&quot;/\|* ist in Dateinamen nicht erlaubt</translation>
    </message>
    <message>
        <source>Charactor from 0 to 31 is not allowed</source>
        <translation>Zeichen 0 bis 31 sind nicht erlaubt</translation>
    </message>
    <message>
        <source>Filename too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>File allready exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>Ordner existiert nicht</translation>
    </message>
    <message>
        <source>Cannot find source file</source>
        <translation>Quelldatei nicht gefunden</translation>
    </message>
    <message>
        <source>Filename not specified</source>
        <translation>Kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>Might be more files with this name</source>
        <translation>Möglicherweise mehrere Dateien mit diesem Namen</translation>
    </message>
    <message>
        <source>Renaming method is not valid</source>
        <translation>Umbenennungsmethode ist ungültig</translation>
    </message>
    <message>
        <source>Not valid image format</source>
        <translation>Kein gültiges Bildformat</translation>
    </message>
    <message>
        <source>No ID3 TAG found</source>
        <translation>Kein ID3-Tag gefunden</translation>
    </message>
    <message>
        <source>Too many files for &lt;IncAlpha&gt;</source>
        <translation>Zu viele Dateien für &lt;IncAlpha&gt;</translation>
    </message>
    <message>
        <source>No EXIF value found</source>
        <translation>Kein EXIF-Wert gefunden</translation>
    </message>
    <message>
        <source>Numbering went below 0</source>
        <translation>Nummerierung unter 0 gefallen</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error

Cannot the file &quot;versions.txt&quot;.</source>
        <translation>Fehler

Die Datei „versions.txt“ ist nicht zu finden.</translation>
    </message>
    <message>
        <source>Error

No program opens &quot;%1&quot;.</source>
        <translation>Fehler

Kein Programm öffnet „%1“.</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>Default Tags</source>
        <translation>Standard-Tags</translation>
    </message>
    <message>
        <source>ID3/MP3 Tags</source>
        <translation>ID3/MP3-Tags</translation>
    </message>
    <message>
        <source>Image Tags</source>
        <translation>Bild-Tags</translation>
    </message>
    <message>
        <source>Date/Time Tags</source>
        <translation>Datum/Uhrzeit-Tags</translation>
    </message>
    <message>
        <source>Date/Time Created Tags</source>
        <translation>Tags für Erstellungsdatum</translation>
    </message>
    <message>
        <source>Date/Time Modified Tags</source>
        <translation>Tags für Änderungsdatum</translation>
    </message>
    <message>
        <source>EXIF Tags</source>
        <translation>EXIF-Tags</translation>
    </message>
    <message>
        <source>&lt;IncNr&gt; - Incrementing numbers</source>
        <translation>&lt;IncNr&gt; - Fortlaufende Nummern</translation>
    </message>
    <message>
        <source>&lt;IncNrDir&gt; - Incrementing numbers per dir</source>
        <translation>&lt;IncNrDir&gt; - Fortlaufende Nummern je Ordner</translation>
    </message>
    <message>
        <source>&lt;IncAlpha&gt; - Incrementing letters</source>
        <translation>&lt;IncAlpha&gt; - Fortlaufende Buchstaben</translation>
    </message>
    <message>
        <source>&lt;Name&gt; - File name without extension</source>
        <translation>&lt;Name&gt; - Dateiname ohne Endung</translation>
    </message>
    <message>
        <source>&lt;Ext&gt; - Extenstion</source>
        <translation>&lt;Ext&gt; - Endung</translation>
    </message>
    <message>
        <source>&lt;DirName&gt; - Name of the directory</source>
        <translation>&lt;DirName&gt; - Name des Ordners</translation>
    </message>
    <message>
        <source>&lt;NumFiles&gt; - Total number of files in the dir</source>
        <translation>&lt;NumFiles&gt; - Anzahl der Dateien im Ordner</translation>
    </message>
    <message>
        <source>&lt;NumDirs&gt; - Total number of subdirs in the dir</source>
        <translation>&lt;NumDirs&gt; - Anzahl der Unterordner im Ordner</translation>
    </message>
    <message>
        <source>&lt;NumItems&gt; - Total number of items in this list</source>
        <translation>&lt;NumItems&gt; - Anzahl der Einträge in dieser Liste</translation>
    </message>
    <message>
        <source>&lt;EXIF Sec&gt; - Second the photo was taken</source>
        <translation>&lt;EXIF Sec&gt; - Sekunde der Aufnahme</translation>
    </message>
    <message>
        <source>&lt;EXIF Min&gt; - Minute the photo was taken</source>
        <translation>&lt;EXIF Min&gt; - Minute der Aufnahme</translation>
    </message>
    <message>
        <source>&lt;EXIF Hour&gt; - Hour the photo was taken</source>
        <translation>&lt;EXIF Hour&gt; - Stunde der Aufnahme</translation>
    </message>
    <message>
        <source>&lt;EXIF Day&gt; - Day the photo was taken</source>
        <translation>&lt;EXIF Day&gt; - Tag der Aufnahme</translation>
    </message>
    <message>
        <source>&lt;EXIF Month&gt; - Month the photo was taken</source>
        <translation>&lt;EXIF Month&gt; - Monat der Aufnahme</translation>
    </message>
    <message>
        <source>&lt;EXIF Year&gt; - Year the photo was taken</source>
        <translation>&lt;EXIF Year&gt; - Jahr der Aufnahme</translation>
    </message>
    <message>
        <source>&lt;EXIF Make&gt; - Maker of the camera</source>
        <translation>&lt;EXIF Make&gt; - Hersteller der Kamera</translation>
    </message>
    <message>
        <source>&lt;EXIF Model&gt; - Model of the camera</source>
        <translation>&lt;EXIF Model&gt; - Modell der Kamera</translation>
    </message>
    <message>
        <source>&lt;IMG Width&gt; Image Width</source>
        <translation>&lt;IMG Width&gt; - Bildbreite</translation>
    </message>
    <message>
        <source>&lt;IMG Height&gt; - Image height</source>
        <translation>&lt;IMG Height&gt; - Bildhöhe</translation>
    </message>
    <message>
        <source>&lt;IncNr:start,step,digits&gt; - Numbers by a step</source>
        <translation>&lt;IncNr:start,step,digits&gt; - Zahlen in Schritten</translation>
    </message>
    <message>
        <source>&lt;IncNrDir:start,step,digits&gt; - Numbers per dir by a step</source>
        <translation>&lt;IncNrDir:start,step,digits&gt; - Zahlen je Ordner in Schritten</translation>
    </message>
    <message>
        <source>&lt;Date:%Y-%m-%d&gt; - Date of the run in a format</source>
        <translation>&lt;Date:%Y-%m-%d&gt; - Datum des Laufs in einem Format</translation>
    </message>
    <message>
        <source>&lt;Date Created:%Y-%m-%d&gt; - Created, in a format</source>
        <translation>&lt;Date Created:%Y-%m-%d&gt; - Erstellt, in einem Format</translation>
    </message>
    <message>
        <source>&lt;Date Modified:%Y-%m-%d&gt; - Modified, in a format</source>
        <translation>&lt;Date Modified:%Y-%m-%d&gt; - Geändert, in einem Format</translation>
    </message>
    <message>
        <source>&lt;EXIF Date:%Y-%m-%d&gt; - When the photo was taken, in a format</source>
        <translation>&lt;EXIF Date:%Y-%m-%d&gt; - Aufnahmezeit des Fotos, in einem Format</translation>
    </message>
</context>
<context>
    <name>UndoChecks</name>
    <message>
        <source>to be undone</source>
        <translation>wird rückgängig gemacht</translation>
    </message>
    <message>
        <source>already has its old name</source>
        <translation>hat schon seinen alten Namen</translation>
    </message>
    <message>
        <source>the renamed file no longer exists</source>
        <translation>die umbenannte Datei existiert nicht mehr</translation>
    </message>
    <message>
        <source>another file than the one renamed is there now</source>
        <translation>dort liegt jetzt eine andere Datei als die umbenannte</translation>
    </message>
    <message>
        <source>the journal&apos;s row for it is damaged</source>
        <translation>seine Zeile im Journal ist beschädigt</translation>
    </message>
</context>
<context>
    <name>velto::ui::AddCommands</name>
    <message>
        <source>Error

Not a valid directory.</source>
        <translation>Fehler

Kein gültiger Ordner.</translation>
    </message>
</context>
<context>
    <name>velto::ui::BatchRunner</name>
    <message>
        <source>Adding Files...</source>
        <translation>Dateien werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Analyzing Files...</source>
        <translation>Dateien werden untersucht...</translation>
    </message>
</context>
<context>
    <name>velto::ui::CustomizeCols</name>
    <message>
        <source>Customize Columns</source>
        <translation>Spalten anpassen</translation>
    </message>
    <message>
        <source>Column &amp;Sets:</source>
        <translation>Spalten&amp;sätze:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>Spa&amp;lten:</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Anfang</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>Columns &amp;Width:</source>
        <translation>Spalten&amp;breite:</translation>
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
        <source>Save Column Set</source>
        <translation>Spaltensatz speichern</translation>
    </message>
    <message>
        <source>Type a name for the columnset.</source>
        <translation>Geben Sie einen Namen für den Spaltensatz ein.</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Ungültiger Name</translation>
    </message>
    <message>
        <source>Set already exists</source>
        <translation>Der Satz existiert bereits</translation>
    </message>
    <message>
        <source>Delete Column Set</source>
        <translation>Spaltensatz löschen</translation>
    </message>
</context>
<context>
    <name>velto::ui::FileInfoPanel</name>
    <message>
        <source>Dimensions:</source>
        <translation>Abmessungen:</translation>
    </message>
    <message>
        <source>Taken:</source>
        <translation>Aufgenommen:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Enthält:</translation>
    </message>
    <message>
        <source>FileInfo</source>
        <translation>Dateiinfo</translation>
    </message>
    <message>
        <source>%1 file, </source>
        <translation>%1 Datei, </translation>
    </message>
    <message>
        <source>%1 files, </source>
        <translation>%1 Dateien, </translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source>FileInfo - Folder</source>
        <translation>Dateiinfo - Ordner</translation>
    </message>
    <message>
        <source>FileInfo - Image File</source>
        <translation>Dateiinfo - Bilddatei</translation>
    </message>
    <message>
        <source>FileInfo - Music File</source>
        <translation>Dateiinfo - Musikdatei</translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>Date Modified:</source>
        <translation>Geändert am:</translation>
    </message>
    <message>
        <source>Filetype:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Interpret:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Titelnummer:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre:</translation>
    </message>
</context>
<context>
    <name>velto::ui::InsertTagWnd</name>
    <message>
        <source>Insert Tag</source>
        <translation>Tag einfügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>velto::ui::ListController</name>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>velto::ui::MethodPanel</name>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Upper case first letter</source>
        <translation>Erster Buchstabe groß</translation>
    </message>
    <message>
        <source>Lower case first letter</source>
        <translation>Erster Buchstabe klein</translation>
    </message>
    <message>
        <source>Upper case first letter in every word</source>
        <translation>Erster Buchstabe jedes Wortes groß</translation>
    </message>
    <message>
        <source>Lower case first letter in every word</source>
        <translation>Erster Buchstabe jedes Wortes klein</translation>
    </message>
    <message>
        <source>Invert case</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>All letters</source>
        <translation>Alle Buchstaben</translation>
    </message>
    <message>
        <source>Change every letter Unicode knows (Ä to ä, ß to SS), not only A to Z</source>
        <translation>Jeden Buchstaben ändern, den Unicode kennt (Ä zu ä, ß zu SS), nicht nur A bis Z</translation>
    </message>
    <message>
        <source>Word Seperator:</source>
        <translation>Worttrenner:</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>Apply To:</source>
        <translation>Anwenden auf:</translation>
    </message>
    <message>
        <source>Ignore Extension</source>
        <translation>Endung nicht beachten</translation>
    </message>
    <message>
        <source>Backwards</source>
        <translation>Von hinten</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Liste laden</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>The text to be replaced is one regular expression; the replacement may hold $1 to $9 and ${name}</source>
        <translation>Der zu ersetzende Text ist ein regulärer Ausdruck; der Ersatz darf $1 bis $9 und ${name} enthalten</translation>
    </message>
    <message>
        <source>Text to be replaced:</source>
        <translation>Zu ersetzender Text:</translation>
    </message>
    <message>
        <source>Replace it with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Archive:</source>
        <translation>Archiv:</translation>
    </message>
    <message>
        <source>Read Only:</source>
        <translation>Schreibgeschützt:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>Versteckt:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Nicht ändern</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>UnSet</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Write letters
as plain ASCII</source>
        <translation>Buchstaben als
reines ASCII</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>New names, one a line</source>
        <translation>Neue Namen, einer je Zeile</translation>
    </message>
    <message>
        <source>Write letters as plain ASCII: letters become their plain Latin spelling before the case changes, Größe to Grosse, 東京 to dong jing</source>
        <translation>Buchstaben als reines ASCII: Buchstaben werden vor dem Ändern der Schreibweise in einfaches Latein umgeschrieben, Größe zu Grosse, 東京 zu dong jing</translation>
    </message>
</context>
<context>
    <name>velto::ui::PassScheduler</name>
    <message>
        <source>Status: OK</source>
        <translation>Status: OK</translation>
    </message>
    <message>
        <source>Status: Testing attributes...</source>
        <translation>Status: Attribute werden geprüft...</translation>
    </message>
    <message>
        <source>Status: Testing filenames...</source>
        <translation>Status: Dateinamen werden geprüft...</translation>
    </message>
    <message>
        <source>The tag opened at character %1 is not closed.</source>
        <translation>Das Tag, das bei Zeichen %1 beginnt, wird nicht geschlossen.</translation>
    </message>
    <message>
        <source>The &gt; at character %1 closes no tag.</source>
        <translation>Das &gt; bei Zeichen %1 schließt kein Tag.</translation>
    </message>
    <message>
        <source>The &lt;IncNr tag at character %1 needs more after it: write &lt;IncNr:1&gt;, or put text behind it.</source>
        <translation>Das Tag &lt;IncNr bei Zeichen %1 braucht etwas dahinter: schreiben Sie &lt;IncNr:1&gt; oder setzen Sie Text dahinter.</translation>
    </message>
    <message>
        <source>The &lt;IncNr tag at character %1 takes a number after its colon, as in &lt;IncNr:1&gt;.</source>
        <translation>Das Tag &lt;IncNr bei Zeichen %1 erwartet nach dem Doppelpunkt eine Zahl, wie in &lt;IncNr:1&gt;.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a tag (Insert Tag lists the tags).</source>
        <translation>%1 bei Zeichen %2 ist kein Tag (Tag einfügen listet die Tags auf).</translation>
    </message>
    <message>
        <source>Files got 105 for a name that another file of the list gives up (%1 of them); &quot;Resolve chains and swaps&quot; in Settings lets the run wait for it.</source>
        <translation>Dateien erhielten 105 für einen Namen, den eine andere Datei der Liste aufgibt (%1 davon); „Ketten und Tausche auflösen“ in den Einstellungen lässt den Lauf darauf warten.</translation>
    </message>
</context>
<context>
    <name>velto::ui::RunController</name>
    <message>
        <source>Error

Another run%1 is using the undo information. Nothing was renamed; try again once it has finished.</source>
        <translation>Fehler

Ein anderer Lauf%1 verwendet die Rückgängig-Daten. Es wurde nichts umbenannt; versuchen Sie es erneut, wenn er beendet ist.</translation>
    </message>
    <message>
        <source>Error

Nothing was renamed: %1.</source>
        <translation>Fehler

Es wurde nichts umbenannt: %1.</translation>
    </message>
    <message>
        <source>Error

The undo information could not be saved: %1.</source>
        <translation>Fehler

Die Rückgängig-Daten konnten nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Error

No undo information found.</source>
        <translation>Fehler

Keine Rückgängig-Daten gefunden.</translation>
    </message>
    <message>
        <source>Error

The undo information cannot be read: %1</source>
        <translation>Fehler

Die Rückgängig-Daten können nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>velto::ui::TAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>The Velto project, 2026</source>
        <translation>Das Velto-Projekt, 2026</translation>
    </message>
    <message>
        <source>Comments, bugs, ways of improvements etc. are very welcome.</source>
        <translation>Anmerkungen, Fehlerberichte, Verbesserungsvorschläge usw. sind sehr willkommen.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>velto::ui::TAddDir</name>
    <message>
        <source>Include &amp;Subdirectories</source>
        <translation>&amp;Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Mask:</source>
        <translation>&amp;Maske:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add Directory</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>velto::ui::TMain</name>
    <message>
        <source>&amp;Files...</source>
        <translation>&amp;Dateien...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Ordner...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>Lee&amp;ren...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Auto &amp;Refresh</source>
        <translation>Auto-&amp;Aktualisierung</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>&amp;Benutzerhandbuch (englisch)...</translation>
    </message>
    <message>
        <source>Hot&amp;Keys...</source>
        <translation>&amp;Tastenkürzel...</translation>
    </message>
    <message>
        <source>&amp;Version Log...</source>
        <translation>&amp;Versionsverlauf...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Undo Renaming</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Start Renaming</source>
        <translation>Umbenennen starten</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschaften...</translation>
    </message>
    <message>
        <source>Load List...</source>
        <translation>Liste laden...</translation>
    </message>
    <message>
        <source>Save List...</source>
        <translation>Liste speichern...</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Anpassen...</translation>
    </message>
    <message>
        <source>Paterns...</source>
        <translation>Muster...</translation>
    </message>
    <message>
        <source>Read the facts of every entry in the list again (F5)</source>
        <translation>Die Angaben jedes Eintrags der Liste neu einlesen (F5)</translation>
    </message>
    <message>
        <source>Show the new names again after every change</source>
        <translation>Die neuen Namen nach jeder Änderung neu anzeigen</translation>
    </message>
    <message>
        <source>Change the general settings</source>
        <translation>Die allgemeinen Einstellungen ändern</translation>
    </message>
    <message>
        <source>Give the entries of the last run their old names back</source>
        <translation>Den Einträgen des letzten Laufs ihre alten Namen zurückgeben</translation>
    </message>
    <message>
        <source>Rename the entries in the list to their new names</source>
        <translation>Die Einträge der Liste auf ihre neuen Namen umbenennen</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Hauptwerkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add files or folders to the list</source>
        <translation>Dateien oder Ordner zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>Load, save or clear the list</source>
        <translation>Die Liste laden, speichern oder leeren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>H&amp;ilfe</translation>
    </message>
    <message>
        <source>Read the user guide, the hot keys and the version history</source>
        <translation>Das Benutzerhandbuch (englisch), die Tastenkürzel und den Versionsverlauf lesen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>0 Items</source>
        <translation>0 Einträge</translation>
    </message>
    <message>
        <source>0 Errors</source>
        <translation>0 Fehler</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>Status: OK</translation>
    </message>
    <message>
        <source>100000 Items</source>
        <translation>100000 Einträge</translation>
    </message>
    <message>
        <source>100000 Errors</source>
        <translation>100000 Fehler</translation>
    </message>
    <message>
        <source>Status: Testing attributes...</source>
        <translation>Status: Attribute werden geprüft...</translation>
    </message>
    <message>
        <source>&amp;Directory...</source>
        <translation>&amp;Ordner...</translation>
    </message>
    <message>
        <source>%1 Method</source>
        <translation>Methode %1</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Weitere Befehle</translation>
    </message>
</context>
<context>
    <name>velto::ui::TManual</name>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch (englisch)</translation>
    </message>
    <message>
        <source>User Guide : </source>
        <translation>Benutzerhandbuch (englisch): </translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>velto::ui::TPatern</name>
    <message>
        <source>Paterns</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>&amp;Selected Patern:</source>
        <translation>&amp;Gewähltes Muster:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Avaivible &amp;Paterns:</source>
        <translation>Verfügbare &amp;Muster:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Avaivible Paterns:</source>
        <translation>Verfügbare Muster:</translation>
    </message>
</context>
<context>
    <name>velto::ui::TPreRenaming</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Upper case first letter</source>
        <translation>Erster Buchstabe groß</translation>
    </message>
    <message>
        <source>Lower case first letter</source>
        <translation>Erster Buchstabe klein</translation>
    </message>
    <message>
        <source>Upper case first letter in every word</source>
        <translation>Erster Buchstabe jedes Wortes groß</translation>
    </message>
    <message>
        <source>Lower case first letter in every word</source>
        <translation>Erster Buchstabe jedes Wortes klein</translation>
    </message>
    <message>
        <source>Invert case</source>
        <translation>Groß-/Kleinschreibung umkehren</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Nicht ändern</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>UnSet</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>Word Seperator:</source>
        <translation>Worttrenner:</translation>
    </message>
    <message>
        <source>Apply To:</source>
        <translation>Anwenden auf:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Ignore Extension:</source>
        <translation>Endung nicht beachten:</translation>
    </message>
    <message>
        <source>Backwards:</source>
        <translation>Von hinten:</translation>
    </message>
    <message>
        <source>Text to be replaced:</source>
        <translation>Zu ersetzender Text:</translation>
    </message>
    <message>
        <source>Replace it with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Case Sensitive:</source>
        <translation>Groß-/Kleinschreibung beachten:</translation>
    </message>
    <message>
        <source>Add text:</source>
        <translation>Text hinzufügen:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Archive:</source>
        <translation>Archiv:</translation>
    </message>
    <message>
        <source>Read Only:</source>
        <translation>Schreibgeschützt:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>Versteckt:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Start Renaming</source>
        <translation>Umbenennen starten</translation>
    </message>
    <message>
        <source>Make sure your renaming settings are correct before hitting the Rename button.</source>
        <translation>Prüfen Sie die Einstellungen des Umbenennens, bevor Sie auf „Umbenennen“ klicken.</translation>
    </message>
    <message>
        <source>Renaming Settings:</source>
        <translation>Einstellungen des Umbenennens:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error

Cannot start renaming because there are no files in the list.</source>
        <translation>Fehler

Das Umbenennen kann nicht starten, weil die Liste keine Dateien enthält.</translation>
    </message>
    <message>
        <source>Errors found

Posible errors has been found that makes it imposible to rename the added files.

Continue renaming?</source>
        <translation>Fehler gefunden

Es wurden mögliche Fehler gefunden, die das Umbenennen der hinzugefügten Dateien verhindern.

Mit dem Umbenennen fortfahren?</translation>
    </message>
    <message>
        <source>Write letters as plain ASCII:</source>
        <translation>Buchstaben als reines ASCII:</translation>
    </message>
</context>
<context>
    <name>velto::ui::TProgress</name>
    <message>
        <source>Please wait while renaming...</source>
        <translation>Bitte warten, es wird umbenannt...</translation>
    </message>
    <message>
        <source>Files to change:</source>
        <translation>Zu ändernde Dateien:</translation>
    </message>
    <message>
        <source>Files to rename: </source>
        <translation>Umzubenennende Dateien: </translation>
    </message>
    <message>
        <source>See Errors</source>
        <translation>Fehler anzeigen</translation>
    </message>
    <message>
        <source>Add files:</source>
        <translation>Dateien hinzufügen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Errors found:</source>
        <translation>Gefundene Fehler:</translation>
    </message>
    <message>
        <source>Old FileName</source>
        <translation>Alter Dateiname</translation>
    </message>
    <message>
        <source>New Attrib</source>
        <translation>Neue Attribute</translation>
    </message>
    <message>
        <source>New FileName</source>
        <translation>Neuer Dateiname</translation>
    </message>
    <message>
        <source>ErrorCode</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>Error Desc</source>
        <translation>Fehlerbeschreibung</translation>
    </message>
    <message>
        <source>Total Files: </source>
        <translation>Dateien insgesamt: </translation>
    </message>
    <message>
        <source>Renamed Files:</source>
        <translation>Umbenannte Dateien:</translation>
    </message>
    <message>
        <source>Total Errors:</source>
        <translation>Fehler insgesamt:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Files that could be renamed</source>
        <translation>Umbenannte Dateien</translation>
    </message>
    <message>
        <source>Files that could not be renamed</source>
        <translation>Nicht umbenannte Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Done... Errors found</source>
        <translation>Fertig... Fehler gefunden</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Files that could be renamed (%1)</source>
        <translation>Umbenannte Dateien (%1)</translation>
    </message>
    <message>
        <source>Files that could not be renamed (%1)</source>
        <translation>Nicht umbenannte Dateien (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <source>Changed: %1, failed: %2</source>
        <translation>Geändert: %1, fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Renamed: %1, failed: %2</source>
        <translation>Umbenannt: %1, fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>velto::ui::TProgressAdd</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>velto::ui::TSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>ID3v1, ID3v2</source>
        <translation>ID3v1, ID3v2</translation>
    </message>
    <message>
        <source>ID3v2, ID3v1</source>
        <translation>ID3v2, ID3v1</translation>
    </message>
    <message>
        <source>ID3v1</source>
        <translation>ID3v1</translation>
    </message>
    <message>
        <source>ID3v2</source>
        <translation>ID3v2</translation>
    </message>
    <message>
        <source>ID&amp;3 Sequence:</source>
        <translation>ID&amp;3-Reihenfolge:</translation>
    </message>
    <message>
        <source>Show &amp;FileInfo Box</source>
        <translation>&amp;Dateiinfo anzeigen</translation>
    </message>
    <message>
        <source>Confirm &amp;Clear list</source>
        <translation>Leeren der Liste &amp;bestätigen</translation>
    </message>
    <message>
        <source>Replace Unsupported With:</source>
        <translation>Unzulässiges ersetzen durch:</translation>
    </message>
    <message>
        <source>Directory Context Menu</source>
        <translation>Eintrag im Ordner-Kontextmenü</translation>
    </message>
    <message>
        <source>&amp;Natural sort</source>
        <translation>&amp;Natürliche Sortierung</translation>
    </message>
    <message>
        <source>Sorting by a text column puts IMG_2 before IMG_10 and orders letters as your language does</source>
        <translation>Beim Sortieren nach einer Textspalte kommt IMG_2 vor IMG_10, und Buchstaben werden wie in Ihrer Sprache geordnet</translation>
    </message>
    <message>
        <source>Resolve chains and &amp;swaps</source>
        <translation>Ketten und &amp;Tausche auflösen</translation>
    </message>
    <message>
        <source>A file may take the name another file of the same run gives up: a to b while b goes to c, swaps and cycles</source>
        <translation>Eine Datei darf den Namen übernehmen, den eine andere Datei desselben Laufs aufgibt: a zu b, während b zu c wird, Tausche und Kreise</translation>
    </message>
    <message>
        <source>Read tags of other &amp;music formats</source>
        <translation>Tags anderer &amp;Musikformate lesen</translation>
    </message>
    <message>
        <source>FLAC, Ogg, Opus, MP4, WMA and APE files without an ID3 tag fill the ID3 tags from their own tags</source>
        <translation>FLAC-, Ogg-, Opus-, MP4-, WMA- und APE-Dateien ohne ID3-Tag füllen die ID3-Tags aus ihren eigenen Tags</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>This will revert all your changes to default settings.

Do you want to continue?</source>
        <translation>Damit werden alle Änderungen auf die Standardeinstellungen zurückgesetzt.

Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>&amp;Leave entries with missing facts unchanged</source>
        <translation>Einträge mit fehlenden Angaben &amp;unverändert lassen</translation>
    </message>
    <message>
        <source>A file whose tags lack a value (no EXIF date, no ID3 tag, no picture size) keeps its name instead of being renamed with the value left out</source>
        <translation>Eine Datei, deren Tags ein Wert fehlt (kein EXIF-Datum, kein ID3-Tag, keine Bildgröße), behält ihren Namen, statt ohne den Wert umbenannt zu werden</translation>
    </message>
    <message>
        <source>New names may name fol&amp;ders</source>
        <translation>Neue Namen dürfen &amp;Ordner nennen</translation>
    </message>
    <message>
        <source>A / in a new name names subfolders of the file&apos;s folder, which the run makes when they are missing: &lt;EXIF Year&gt;/&lt;Name&gt;.&lt;Ext&gt;</source>
        <translation>Ein / im neuen Namen nennt Unterordner des Ordners der Datei, die der Lauf anlegt, wenn sie fehlen: &lt;EXIF Year&gt;/&lt;Name&gt;.&lt;Ext&gt;</translation>
    </message>
    <message>
        <source>Names may &amp;hold any character but /</source>
        <translation>&amp;Jedes Zeichen außer / in Namen erlauben</translation>
    </message>
    <message>
        <source>New names may hold : * ? &quot; &lt; &gt; | and \, which Windows and many USB sticks and shares refuse; tag values then lose only their /</source>
        <translation>Neue Namen dürfen : * ? &quot; &lt; &gt; | und \ enthalten, die Windows und viele USB-Sticks und Freigaben ablehnen; Tag-Werte verlieren dann nur ihr /</translation>
    </message>
</context>
<context>
    <name>velto::ui::TagPicker</name>
    <message>
        <source>&amp;Help</source>
        <translation>H&amp;ilfe</translation>
    </message>
</context>
<context>
    <name>velto::ui::TextBoxMenu</name>
    <message>
        <source>Insert &amp;Tag</source>
        <translation>&amp;Tag einfügen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
</context>
<context>
    <name>velto::ui::UpDownEdit</name>
    <message>
        <source>Up</source>
        <translation>Höher</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Niedriger</translation>
    </message>
    <message>
        <source>Not a number: the method changes no name until this box holds one</source>
        <translation>Keine Zahl: Die Methode ändert keinen Namen, bis dieses Feld eine enthält</translation>
    </message>
</context>
<context>
    <name>velto::ui::ValueLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
</TS>
