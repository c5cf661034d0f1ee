<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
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
