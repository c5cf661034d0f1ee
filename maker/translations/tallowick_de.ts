<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>TMakerForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Register File Types</source>
        <translation>Dateitypen registrieren</translation>
    </message>
    <message>
        <source>Import Aiken...</source>
        <translation>Aiken importieren...</translation>
    </message>
    <message>
        <source>Export Aiken...</source>
        <translation>Aiken exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Topic Name:</source>
        <translation>Thema:</translation>
    </message>
    <message>
        <source>Question Number:</source>
        <translation>Frage Nr.:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Answer 1:</source>
        <translation>Antwort 1:</translation>
    </message>
    <message>
        <source>Answer 2:</source>
        <translation>Antwort 2:</translation>
    </message>
    <message>
        <source>Answer 3:</source>
        <translation>Antwort 3:</translation>
    </message>
    <message>
        <source>Answer 4:</source>
        <translation>Antwort 4:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Lösung:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>You need to fill in all the fields before saving</source>
        <translation>Bitte vor dem Speichern alle Felder ausfüllen</translation>
    </message>
    <message>
        <source>None of Your Possible Answer Match the Correct Answer</source>
        <translation>Keine der möglichen Antworten stimmt mit der richtigen Antwort überein</translation>
    </message>
    <message>
        <source>You can not Go back any further</source>
        <translation>Weiter zurück geht es nicht</translation>
    </message>
    <message>
        <source>Not taken: a question paper cannot store </source>
        <translation>Nicht übernommen, ein Fragebogen kann nicht speichern: </translation>
    </message>
    <message>
        <source>Not saved: a question paper cannot store </source>
        <translation>Nicht gespeichert, ein Fragebogen kann nicht speichern: </translation>
    </message>
    <message>
        <source>Saved as Unicode (UTF-16): the paper now holds letters outside Windows-1252</source>
        <translation>Als Unicode (UTF-16) gespeichert: Der Fragebogen enthält jetzt Zeichen außerhalb von Windows-1252</translation>
    </message>
    <message>
        <source>Files Registered</source>
        <translation>Dateitypen registriert</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save the changes to question %1?</source>
        <translation>Änderungen an Frage %1 speichern?</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Ergebnisse...</translation>
    </message>
</context>
</TS>
