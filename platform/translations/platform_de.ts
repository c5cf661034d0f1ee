<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben in %1 nicht möglich</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Lesen von %1 nicht möglich</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gesetzt werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Cannot select %1: no such file</source>
        <translation>%1 kann nicht gewählt werden: Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>Cannot select %1: not a file</source>
        <translation>%1 kann nicht gewählt werden: keine Datei</translation>
    </message>
    <message>
        <source>Cannot select %1: not listed</source>
        <translation>%1 kann nicht gewählt werden: nicht in der Liste</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Question Files (*.qqq)</source>
        <translation>Fragebögen (*.qqq)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>This link leads outside the help file</source>
        <translation>Dieser Verweis führt aus der Hilfedatei hinaus</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not a page of this help file. Open it in a web browser or a file manager.</source>
        <translation>Die Adresse „%1“ ist keine Seite dieser Hilfedatei. Bitte in einem Webbrowser oder Dateimanager öffnen.</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>Seite nicht gefunden</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; is not in this help file, or it cannot be read.</source>
        <translation>Die Seite „%1“ ist nicht in dieser Hilfedatei enthalten oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>This is a folder, not a help file.</source>
        <translation>Dies ist ein Ordner, keine Hilfedatei.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is damaged: its contents cannot be read.</source>
        <translation>Die Datei ist beschädigt: Ihr Inhalt kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The help reader &quot;%1&quot; is missing, so no help file can be read.</source>
        <translation>Das Hilfe-Leseprogramm „%1“ fehlt, daher kann keine Hilfedatei gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not a compiled help file (.chm).</source>
        <translation>Die Datei ist keine kompilierte Hilfedatei (.chm).</translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation>Inhalt und Index</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Vezu Help</source>
        <translation>Vezu-Hilfe</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;.</source>
        <translation>„%1“ wird gelesen.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Zurück zur vorigen Seite (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Forward to the next page (Alt+Right)</source>
        <translation>Weiter zur nächsten Seite (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Type the keyword to find</source>
        <translation>Gesuchtes Stichwort eingeben</translation>
    </message>
    <message>
        <source>The help file cannot be opened</source>
        <translation>Die Hilfedatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>This help file has no table of contents.</source>
        <translation>Diese Hilfedatei hat kein Inhaltsverzeichnis.</translation>
    </message>
    <message>
        <source>The table of contents cannot be read: the help file is damaged.</source>
        <translation>Das Inhaltsverzeichnis kann nicht gelesen werden: Die Hilfedatei ist beschädigt.</translation>
    </message>
    <message>
        <source>The table of contents of this help file is empty.</source>
        <translation>Das Inhaltsverzeichnis dieser Hilfedatei ist leer.</translation>
    </message>
    <message>
        <source>This help file has no index.</source>
        <translation>Diese Hilfedatei hat keinen Index.</translation>
    </message>
    <message>
        <source>The index cannot be read: the help file is damaged.</source>
        <translation>Der Index kann nicht gelesen werden: Die Hilfedatei ist beschädigt.</translation>
    </message>
    <message>
        <source>The index of this help file is empty.</source>
        <translation>Der Index dieser Hilfedatei ist leer.</translation>
    </message>
    <message>
        <source>No contents</source>
        <translation>Kein Inhalt</translation>
    </message>
    <message>
        <source>No index</source>
        <translation>Kein Index</translation>
    </message>
    <message>
        <source>No page to show</source>
        <translation>Keine Seite zum Anzeigen</translation>
    </message>
    <message>
        <source>This help file names no page to show first.</source>
        <translation>Diese Hilfedatei nennt keine Startseite.</translation>
    </message>
    <message>
        <source>No keyword begins with &quot;%1&quot;.</source>
        <translation>Kein Stichwort beginnt mit „%1“.</translation>
    </message>
</context>
<context>
    <name>OpenSaveDialog</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>Dateien und Ordner</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Look &amp;in:</source>
        <translation>&amp;Suchen in:</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>Datei&amp;typ:</translation>
    </message>
    <message>
        <source>%1
Folder not found.
Please verify the correct folder name was given.</source>
        <translation>%1
Ordner nicht gefunden.
Bitte den Ordnernamen prüfen.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Datei nicht gefunden.
Bitte den Dateinamen prüfen.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Could not create folder %1.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not rename the folder to &quot;%1&quot;.</source>
        <translation>Der Ordner konnte nicht in „%1“ umbenannt werden.</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>This file is larger than 16 MB and cannot be a question paper:</source>
        <translation>Diese Datei ist größer als 16 MB und kann kein Fragebogen sein:</translation>
    </message>
</context>
</TS>
