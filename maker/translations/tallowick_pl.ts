<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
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
</context>
</TS>
