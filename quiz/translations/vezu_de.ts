<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ResultMessage</name>
    <message>
        <source>Brilliant!</source>
        <translation>Hervorragend!</translation>
    </message>
    <message>
        <source>Good!</source>
        <translation>Gut!</translation>
    </message>
    <message>
        <source>Fair!</source>
        <translation>Ganz ordentlich!</translation>
    </message>
    <message>
        <source>Not too bad!</source>
        <translation>Nicht schlecht!</translation>
    </message>
    <message>
        <source>Read the book again</source>
        <translation>Lies das Buch noch mal</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über Vezu</translation>
    </message>
    <message>
        <source>Logo: opens the Vezu web page</source>
        <translation>Logo: öffnet die Webseite von Vezu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>Produkt:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <source>Vezu is free for every classroom: you may copy it and share it with your pupils and colleagues. It comes with no warranty of any kind; use it at your own risk.</source>
        <translation>Vezu ist für jede Klasse frei: Sie dürfen es kopieren und an Ihre Schüler und Kollegen weitergeben. Es kommt ohne jede Gewährleistung; die Nutzung erfolgt auf eigene Gefahr.</translation>
    </message>
</context>
<context>
    <name>TOutputForm</name>
    <message>
        <source>Review</source>
        <translation>Rückblick</translation>
    </message>
    <message>
        <source>You Scored:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>out of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>You Got:</source>
        <translation>Das sind:</translation>
    </message>
    <message>
        <source>Read The Book Again!</source>
        <translation>Lies das Buch noch mal!</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>New Vezu</source>
        <translation>Neues Quiz</translation>
    </message>
</context>
<context>
    <name>TReviewBox</name>
    <message>
        <source>Review</source>
        <translation>Rückblick</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(keine Antwort)</translation>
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
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TStudentsForm</name>
    <message>
        <source>Well Done!!</source>
        <translation>Gut gemacht!!</translation>
    </message>
    <message>
        <source>The correct answer was : </source>
        <translation>Richtig wäre gewesen: </translation>
    </message>
    <message>
        <source>What is the question?</source>
        <translation>Wie lautet die Frage?</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Restzeit:</translation>
    </message>
    <message>
        <source>Score :</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
</context>
<context>
    <name>TTeachersForm</name>
    <message>
        <source>Shuffle questions and answers</source>
        <translation>Fragen und Antworten mischen</translation>
    </message>
    <message>
        <source>Select Topic</source>
        <translation>Thema wählen</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Set Time Limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Topic Name</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Question papers</source>
        <translation>Fragebögen</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Register File Types</source>
        <translation>Dateitypen registrieren</translation>
    </message>
    <message>
        <source>Use Custom Text</source>
        <translation>Eigene Texte verwenden</translation>
    </message>
    <message>
        <source>Use Custom Sounds</source>
        <translation>Eigene Klänge verwenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>In&amp;halt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>You Must Select A File</source>
        <translation>Bitte zuerst einen Fragebogen wählen</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
</context>
</TS>
