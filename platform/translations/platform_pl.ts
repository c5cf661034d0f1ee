<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać pliku %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Nie można odczytać pliku %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie można ustawić danych dla „%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>Cannot select %1: no such file</source>
        <translation>Nie można wybrać %1: brak takiego pliku</translation>
    </message>
    <message>
        <source>Cannot select %1: not a file</source>
        <translation>Nie można wybrać %1: to nie jest plik</translation>
    </message>
    <message>
        <source>Cannot select %1: not listed</source>
        <translation>Nie można wybrać %1: nie ma go na liście</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Question Files (*.qqq)</source>
        <translation>Testy (*.qqq)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>This link leads outside the help file</source>
        <translation>Ten odnośnik prowadzi poza plik pomocy</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not a page of this help file. Open it in a web browser or a file manager.</source>
        <translation>Adres „%1” nie jest stroną tego pliku pomocy. Otwórz go w przeglądarce internetowej lub menedżerze plików.</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>Nie znaleziono strony</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; is not in this help file, or it cannot be read.</source>
        <translation>Strony „%1” nie ma w tym pliku pomocy albo nie można jej odczytać.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>This is a folder, not a help file.</source>
        <translation>To jest folder, a nie plik pomocy.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>The file is damaged: its contents cannot be read.</source>
        <translation>Plik jest uszkodzony: nie można odczytać jego zawartości.</translation>
    </message>
    <message>
        <source>The help reader &quot;%1&quot; is missing, so no help file can be read.</source>
        <translation>Brakuje czytnika pomocy „%1”, więc nie można odczytać żadnego pliku pomocy.</translation>
    </message>
    <message>
        <source>The file is not a compiled help file (.chm).</source>
        <translation>Plik nie jest skompilowanym plikiem pomocy (.chm).</translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation>Spis treści i indeks</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Vezu Help</source>
        <translation>Pomoc programu Vezu</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;.</source>
        <translation>Odczytywanie „%1”.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Powrót do poprzedniej strony (Alt+Strzałka w lewo)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Forward to the next page (Alt+Right)</source>
        <translation>Przejście do następnej strony (Alt+Strzałka w prawo)</translation>
    </message>
    <message>
        <source>Type the keyword to find</source>
        <translation>Wpisz szukane słowo kluczowe</translation>
    </message>
    <message>
        <source>The help file cannot be opened</source>
        <translation>Nie można otworzyć pliku pomocy</translation>
    </message>
    <message>
        <source>This help file has no table of contents.</source>
        <translation>Ten plik pomocy nie ma spisu treści.</translation>
    </message>
    <message>
        <source>The table of contents cannot be read: the help file is damaged.</source>
        <translation>Nie można odczytać spisu treści: plik pomocy jest uszkodzony.</translation>
    </message>
    <message>
        <source>The table of contents of this help file is empty.</source>
        <translation>Spis treści tego pliku pomocy jest pusty.</translation>
    </message>
    <message>
        <source>This help file has no index.</source>
        <translation>Ten plik pomocy nie ma indeksu.</translation>
    </message>
    <message>
        <source>The index cannot be read: the help file is damaged.</source>
        <translation>Nie można odczytać indeksu: plik pomocy jest uszkodzony.</translation>
    </message>
    <message>
        <source>The index of this help file is empty.</source>
        <translation>Indeks tego pliku pomocy jest pusty.</translation>
    </message>
    <message>
        <source>No contents</source>
        <translation>Brak spisu treści</translation>
    </message>
    <message>
        <source>No index</source>
        <translation>Brak indeksu</translation>
    </message>
    <message>
        <source>No page to show</source>
        <translation>Brak strony do wyświetlenia</translation>
    </message>
    <message>
        <source>This help file names no page to show first.</source>
        <translation>Ten plik pomocy nie wskazuje strony startowej.</translation>
    </message>
    <message>
        <source>No keyword begins with &quot;%1&quot;.</source>
        <translation>Żadne słowo kluczowe nie zaczyna się od „%1”.</translation>
    </message>
</context>
<context>
    <name>OpenSaveDialog</name>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>Pliki i foldery</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Szukaj w</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Folder nadrzędny</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Utwórz nowy folder</translation>
    </message>
    <message>
        <source>Look &amp;in:</source>
        <translation>Szukaj &amp;w:</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Miejsca</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Folder domowy</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Nazwa &amp;pliku:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Typ pliku:</translation>
    </message>
    <message>
        <source>%1
Folder not found.
Please verify the correct folder name was given.</source>
        <translation>%1
Nie znaleziono folderu.
Sprawdź, czy nazwa folderu jest poprawna.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Nie znaleziono pliku.
Sprawdź, czy nazwa pliku jest poprawna.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy zastąpić ten plik?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Could not create folder %1.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Could not rename the folder to &quot;%1&quot;.</source>
        <translation>Nie można zmienić nazwy folderu na „%1”.</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>This file is larger than 16 MB and cannot be a question paper:</source>
        <translation>Ten plik jest większy niż 16 MB i nie może być testem:</translation>
    </message>
</context>
</TS>
