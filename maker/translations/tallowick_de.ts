<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Aiken</name>
    <message>
        <source>not in the paper, nor those after it up to %1, the paper&apos;s count</source>
        <translation>nicht im Fragebogen, ebenso wenig die folgenden bis %1, der Fragenzahl des Fragebogens</translation>
    </message>
    <message>
        <source>a question without text</source>
        <translation>eine Frage ohne Text</translation>
    </message>
    <message>
        <source>the question is longer than %1 characters</source>
        <translation>die Frage ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the question is in quotes, which a paper would drop</source>
        <translation>die Frage steht in Anführungszeichen, die der Fragebogen entfernen würde</translation>
    </message>
    <message>
        <source>an option without text</source>
        <translation>eine Antwort ohne Text</translation>
    </message>
    <message>
        <source>the option is longer than %1 characters</source>
        <translation>die Antwort ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the option is in quotes, which a paper would drop</source>
        <translation>die Antwort steht in Anführungszeichen, die der Fragebogen entfernen würde</translation>
    </message>
    <message>
        <source>a NUL character, which ends a text in a paper</source>
        <translation>ein NUL-Zeichen, das im Fragebogen einen Text beendet</translation>
    </message>
    <message>
        <source>a question without an ANSWER line</source>
        <translation>eine Frage ohne ANSWER-Zeile</translation>
    </message>
    <message>
        <source>a line of one character, skipped as Moodle does</source>
        <translation>eine Zeile aus einem Zeichen, übersprungen wie in Moodle</translation>
    </message>
    <message>
        <source>an option outside a question</source>
        <translation>eine Antwort außerhalb einer Frage</translation>
    </message>
    <message>
        <source>option %1 where %2 was expected</source>
        <translation>Antwort %1, wo %2 erwartet wurde</translation>
    </message>
    <message>
        <source>an ANSWER line outside a question</source>
        <translation>eine ANSWER-Zeile außerhalb einer Frage</translation>
    </message>
    <message>
        <source>ANSWER needs one capital letter</source>
        <translation>nach ANSWER muss ein Großbuchstabe stehen</translation>
    </message>
    <message>
        <source>ANSWER takes %1, and ignores what follows it: %2</source>
        <translation>ANSWER nimmt %1 und übergeht, was folgt: %2</translation>
    </message>
    <message>
        <source>ANSWER %1 names no option</source>
        <translation>ANSWER %1 bezeichnet keine Antwort</translation>
    </message>
    <message>
        <source>a question with 1 option; a paper question has exactly four</source>
        <translation>eine Frage mit 1 Antwort; eine Frage im Fragebogen hat genau vier</translation>
    </message>
    <message>
        <source>a question with %1 options; a paper question has exactly four</source>
        <translation>eine Frage mit %1 Antworten; eine Frage im Fragebogen hat genau vier</translation>
    </message>
    <message>
        <source>the same text as the right option, so the paper could not tell them apart</source>
        <translation>derselbe Text wie die richtige Antwort, sodass der Fragebogen beide nicht unterscheiden könnte</translation>
    </message>
    <message>
        <source>its correct answer matches none of its answers</source>
        <translation>ihre Lösung stimmt mit keiner ihrer Antworten überein</translation>
    </message>
    <message>
        <source>a text that is empty, holds a line break or begins or ends with a blank</source>
        <translation>ein Text ist leer, enthält einen Zeilenumbruch oder beginnt oder endet mit einem Leerzeichen</translation>
    </message>
    <message>
        <source>its question is one character, a line that Moodle skips</source>
        <translation>ihr Fragetext ist ein einzelnes Zeichen, eine Zeile, die Moodle überspringt</translation>
    </message>
    <message>
        <source>its question would read as an option (a capital letter, then &quot;)&quot; or &quot;.&quot;)</source>
        <translation>ihr Fragetext würde als Antwort gelesen (ein Großbuchstabe, dann „)“ oder „.“)</translation>
    </message>
    <message>
        <source>its question would read as an ANSWER line</source>
        <translation>ihr Fragetext würde als ANSWER-Zeile gelesen</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Aiken Files (*.txt)</source>
        <translation>Aiken-Dateien (*.txt)</translation>
    </message>
</context>
<context>
    <name>PaperSheet</name>
    <message>
        <source>Answer Key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>none of the answers (%1)</source>
        <translation>keine der Antworten (%1)</translation>
    </message>
</context>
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
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Create or open a paper before printing it.</source>
        <translation>Bitte erst einen Fragebogen anlegen oder öffnen, dann drucken.</translation>
    </message>
    <message>
        <source>This paper holds no saved question to print.</source>
        <translation>Dieser Fragebogen enthält noch keine gespeicherte Frage zum Drucken.</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Import Aiken</source>
        <translation>Aiken importieren</translation>
    </message>
    <message>
        <source>Export Aiken</source>
        <translation>Aiken exportieren</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Frage %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) imported from %1.</source>
        <translation>
            <numerusform>%n Frage wurde aus %1 importiert.</numerusform>
            <numerusform>%n Fragen wurden aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) exported to %1.</source>
        <translation>
            <numerusform>%n Frage wurde nach %1 exportiert.</numerusform>
            <numerusform>%n Fragen wurden nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Read as Moodle reads them:</source>
        <translation>So gelesen, wie Moodle sie liest:</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8, so the whole file was read as Windows-1252: check the letters beyond A to Z.</source>
        <translation>Zeile %1 ist nicht UTF-8, daher wurde die ganze Datei als Windows-1252 gelesen: Bitte die Buchstaben außer A bis Z prüfen.</translation>
    </message>
    <message>
        <source>No question in %1 can become a paper question, so no paper was made.</source>
        <translation>Keine Frage in %1 kann in einen Fragebogen übernommen werden, daher wurde kein Fragebogen angelegt.</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Ausgelassen:</translation>
    </message>
    <message>
        <source>Create or open a paper before exporting it.</source>
        <translation>Bitte erst einen Fragebogen anlegen oder öffnen, dann exportieren.</translation>
    </message>
    <message>
        <source>No question of this paper can be exported.</source>
        <translation>Keine Frage dieses Fragebogens kann exportiert werden.</translation>
    </message>
    <message>
        <source>Open a paper to see its results</source>
        <translation>Bitte einen Fragebogen öffnen, um seine Ergebnisse zu sehen</translation>
    </message>
</context>
<context>
    <name>TResultsForm</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Out of</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Lösungsquote</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <source>Time-outs</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>Mean seconds</source>
        <translation>Sekunden (Mittel)</translation>
    </message>
    <message>
        <source>Most chosen wrong answer</source>
        <translation>Häufigste falsche Antwort</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Nicht gewertet</translation>
    </message>
    <message>
        <source>Answer chosen</source>
        <translation>Gewählte Antwort</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Question changed since</source>
        <translation>Frage seither geändert</translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation>Mittlere Zeit</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Results - %1</source>
        <translation>Ergebnisse - %1</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>%1 (question changed)</source>
        <translation>%1 (Frage geändert)</translation>
    </message>
    <message>
        <source>%1: %2 by %3</source>
        <translation>%1: %2 von %3</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n Versuch</numerusform>
            <numerusform>%n Versuche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n student(s)</source>
        <translation>
            <numerusform>%n Schüler</numerusform>
            <numerusform>%n Schülern</numerusform>
        </translation>
    </message>
    <message>
        <source>, mean %1</source>
        <translation>, Mittelwert %1</translation>
    </message>
    <message>
        <source>. Skipped as unreadable: %1, %2</source>
        <translation>. Unlesbar und übersprungen: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>. Records of other papers: %1</source>
        <translation>. Einträge anderer Fragebögen: %1</translation>
    </message>
</context>
</TS>
