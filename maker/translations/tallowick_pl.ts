<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>Aiken</name>
    <message>
        <source>not in the paper, nor those after it up to %1, the paper&apos;s count</source>
        <translation>brak w teście, podobnie jak kolejnych aż do %1, liczby pytań testu</translation>
    </message>
    <message>
        <source>a question without text</source>
        <translation>pytanie bez tekstu</translation>
    </message>
    <message>
        <source>the question is longer than %1 characters</source>
        <translation>pytanie jest dłuższe niż %1 znaków</translation>
    </message>
    <message>
        <source>the question is in quotes, which a paper would drop</source>
        <translation>pytanie jest w cudzysłowie, który test by usunął</translation>
    </message>
    <message>
        <source>an option without text</source>
        <translation>odpowiedź bez tekstu</translation>
    </message>
    <message>
        <source>the option is longer than %1 characters</source>
        <translation>odpowiedź jest dłuższa niż %1 znaków</translation>
    </message>
    <message>
        <source>the option is in quotes, which a paper would drop</source>
        <translation>odpowiedź jest w cudzysłowie, który test by usunął</translation>
    </message>
    <message>
        <source>a NUL character, which ends a text in a paper</source>
        <translation>znak NUL, który w teście kończy tekst</translation>
    </message>
    <message>
        <source>a question without an ANSWER line</source>
        <translation>pytanie bez wiersza ANSWER</translation>
    </message>
    <message>
        <source>a line of one character, skipped as Moodle does</source>
        <translation>wiersz z jednym znakiem, pominięty tak jak w Moodle</translation>
    </message>
    <message>
        <source>an option outside a question</source>
        <translation>odpowiedź poza pytaniem</translation>
    </message>
    <message>
        <source>option %1 where %2 was expected</source>
        <translation>odpowiedź %1 zamiast oczekiwanej %2</translation>
    </message>
    <message>
        <source>an ANSWER line outside a question</source>
        <translation>wiersz ANSWER poza pytaniem</translation>
    </message>
    <message>
        <source>ANSWER needs one capital letter</source>
        <translation>po ANSWER musi być jedna wielka litera</translation>
    </message>
    <message>
        <source>ANSWER takes %1, and ignores what follows it: %2</source>
        <translation>ANSWER przyjmuje %1 i pomija to, co następuje: %2</translation>
    </message>
    <message>
        <source>ANSWER %1 names no option</source>
        <translation>ANSWER %1 nie wskazuje żadnej odpowiedzi</translation>
    </message>
    <message>
        <source>a question with 1 option; a paper question has exactly four</source>
        <translation>pytanie z 1 odpowiedzią; pytanie testu ma dokładnie cztery</translation>
    </message>
    <message>
        <source>a question with %1 options; a paper question has exactly four</source>
        <translation>pytanie z %1 odpowiedziami; pytanie testu ma dokładnie cztery</translation>
    </message>
    <message>
        <source>the same text as the right option, so the paper could not tell them apart</source>
        <translation>ten sam tekst co poprawna odpowiedź, więc test nie mógłby ich rozróżnić</translation>
    </message>
    <message>
        <source>its correct answer matches none of its answers</source>
        <translation>jego poprawna odpowiedź nie zgadza się z żadną z odpowiedzi</translation>
    </message>
    <message>
        <source>a text that is empty, holds a line break or begins or ends with a blank</source>
        <translation>tekst jest pusty, zawiera podział wiersza albo zaczyna się lub kończy spacją</translation>
    </message>
    <message>
        <source>its question is one character, a line that Moodle skips</source>
        <translation>treść pytania to jeden znak, a taki wiersz Moodle pomija</translation>
    </message>
    <message>
        <source>its question would read as an option (a capital letter, then &quot;)&quot; or &quot;.&quot;)</source>
        <translation>treść pytania zostałaby odczytana jako odpowiedź (wielka litera, a po niej „)” lub „.”)</translation>
    </message>
    <message>
        <source>its question would read as an ANSWER line</source>
        <translation>treść pytania zostałaby odczytana jako wiersz ANSWER</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Aiken Files (*.txt)</source>
        <translation>Pliki Aiken (*.txt)</translation>
    </message>
</context>
<context>
    <name>PaperSheet</name>
    <message>
        <source>Answer Key</source>
        <translation>Klucz odpowiedzi</translation>
    </message>
    <message>
        <source>none of the answers (%1)</source>
        <translation>żadna z odpowiedzi (%1)</translation>
    </message>
</context>
<context>
    <name>TMakerForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Register File Types</source>
        <translation>Zarejestruj typy plików</translation>
    </message>
    <message>
        <source>Import Aiken...</source>
        <translation>Importuj Aiken...</translation>
    </message>
    <message>
        <source>Export Aiken...</source>
        <translation>Eksportuj Aiken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Topic Name:</source>
        <translation>Temat:</translation>
    </message>
    <message>
        <source>Question Number:</source>
        <translation>Pytanie nr:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pytanie:</translation>
    </message>
    <message>
        <source>Answer 1:</source>
        <translation>Odpowiedź 1:</translation>
    </message>
    <message>
        <source>Answer 2:</source>
        <translation>Odpowiedź 2:</translation>
    </message>
    <message>
        <source>Answer 3:</source>
        <translation>Odpowiedź 3:</translation>
    </message>
    <message>
        <source>Answer 4:</source>
        <translation>Odpowiedź 4:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Poprawna:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Wstecz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Dalej &gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>You need to fill in all the fields before saving</source>
        <translation>Przed zapisaniem wypełnij wszystkie pola</translation>
    </message>
    <message>
        <source>None of Your Possible Answer Match the Correct Answer</source>
        <translation>Żadna z możliwych odpowiedzi nie zgadza się z poprawną odpowiedzią</translation>
    </message>
    <message>
        <source>You can not Go back any further</source>
        <translation>Nie można cofnąć się dalej</translation>
    </message>
    <message>
        <source>Not taken: a question paper cannot store </source>
        <translation>Nie przyjęto: test nie może zawierać </translation>
    </message>
    <message>
        <source>Not saved: a question paper cannot store </source>
        <translation>Nie zapisano: test nie może zawierać </translation>
    </message>
    <message>
        <source>Saved as Unicode (UTF-16): the paper now holds letters outside Windows-1252</source>
        <translation>Zapisano w Unicode (UTF-16): test zawiera teraz litery spoza Windows-1252</translation>
    </message>
    <message>
        <source>Files Registered</source>
        <translation>Typy plików zarejestrowane</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ostatnio otwierane</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Save the changes to question %1?</source>
        <translation>Zapisać zmiany w pytaniu %1?</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Wyniki...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Create or open a paper before printing it.</source>
        <translation>Przed drukowaniem utwórz lub otwórz test.</translation>
    </message>
    <message>
        <source>This paper holds no saved question to print.</source>
        <translation>Ten test nie zawiera jeszcze żadnego zapisanego pytania do wydrukowania.</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Zapisz jako PDF...</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>Plik %1 już nie istnieje.</translation>
    </message>
    <message>
        <source>Import Aiken</source>
        <translation>Importuj Aiken</translation>
    </message>
    <message>
        <source>Export Aiken</source>
        <translation>Eksportuj Aiken</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... i jeszcze %1.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Pytanie %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) imported from %1.</source>
        <translation>
            <numerusform>Zaimportowano %n pytanie z %1.</numerusform>
            <numerusform>Zaimportowano %n pytania z %1.</numerusform>
            <numerusform>Zaimportowano %n pytań z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) exported to %1.</source>
        <translation>
            <numerusform>Wyeksportowano %n pytanie do %1.</numerusform>
            <numerusform>Wyeksportowano %n pytania do %1.</numerusform>
            <numerusform>Wyeksportowano %n pytań do %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Read as Moodle reads them:</source>
        <translation>Odczytane tak, jak odczytuje je Moodle:</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8, so the whole file was read as Windows-1252: check the letters beyond A to Z.</source>
        <translation>Wiersz %1 nie jest w UTF-8, więc cały plik odczytano jako Windows-1252: sprawdź litery spoza zakresu A–Z.</translation>
    </message>
    <message>
        <source>No question in %1 can become a paper question, so no paper was made.</source>
        <translation>Żadne pytanie z %1 nie może stać się pytaniem testu, więc nie utworzono testu.</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Pominięte:</translation>
    </message>
    <message>
        <source>Create or open a paper before exporting it.</source>
        <translation>Przed eksportem utwórz lub otwórz test.</translation>
    </message>
    <message>
        <source>No question of this paper can be exported.</source>
        <translation>Żadnego pytania z tego testu nie można wyeksportować.</translation>
    </message>
    <message>
        <source>Open a paper to see its results</source>
        <translation>Otwórz test, aby zobaczyć jego wyniki</translation>
    </message>
</context>
<context>
    <name>TResultsForm</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Podejścia</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Out of</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Łatwość</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Moc różnicująca</translation>
    </message>
    <message>
        <source>Time-outs</source>
        <translation>Koniec czasu</translation>
    </message>
    <message>
        <source>Mean seconds</source>
        <translation>Sekundy (średnio)</translation>
    </message>
    <message>
        <source>Most chosen wrong answer</source>
        <translation>Najczęstsza błędna odpowiedź</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Pominięte</translation>
    </message>
    <message>
        <source>Answer chosen</source>
        <translation>Wybrana odpowiedź</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Poprawność</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Koniec czasu</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Question changed since</source>
        <translation>Pytanie później zmienione</translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation>Średni czas</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Eksportuj CSV...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>Zapisz PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Results - %1</source>
        <translation>Wyniki - %1</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>źle</translation>
    </message>
    <message>
        <source>%1 (question changed)</source>
        <translation>%1 (pytanie zmienione)</translation>
    </message>
    <message>
        <source>%1: %2 by %3</source>
        <translation>%1: %2 od %3</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n podejście</numerusform>
            <numerusform>%n podejścia</numerusform>
            <numerusform>%n podejść</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n student(s)</source>
        <translation>
            <numerusform>%n ucznia</numerusform>
            <numerusform>%n uczniów</numerusform>
            <numerusform>%n uczniów</numerusform>
        </translation>
    </message>
    <message>
        <source>, mean %1</source>
        <translation>, średnio %1</translation>
    </message>
    <message>
        <source>. Skipped as unreadable: %1, %2</source>
        <translation>. Pominięto jako nieczytelne: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n wiersz</numerusform>
            <numerusform>%n wiersze</numerusform>
            <numerusform>%n wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>. Records of other papers: %1</source>
        <translation>. Wpisy innych testów: %1</translation>
    </message>
</context>
</TS>
