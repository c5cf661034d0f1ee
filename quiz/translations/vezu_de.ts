<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
    <name>TOutputForm</name>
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
</TS>
