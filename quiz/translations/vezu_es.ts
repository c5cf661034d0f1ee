<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>TStudentsForm</name>
    <message>
        <source>Well Done!!</source>
        <translation>¡¡Muy bien!!</translation>
    </message>
    <message>
        <source>The correct answer was : </source>
        <translation>La respuesta correcta era: </translation>
    </message>
    <message>
        <source>What is the question?</source>
        <translation>¿Cuál es la pregunta?</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Score :</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Respuesta %1</translation>
    </message>
</context>
<context>
    <name>TOutputForm</name>
    <message>
        <source>You Scored:</source>
        <translation>Tus puntos:</translation>
    </message>
    <message>
        <source>out of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>You Got:</source>
        <translation>Es decir:</translation>
    </message>
    <message>
        <source>Read The Book Again!</source>
        <translation>¡Vuelve a leer el libro!</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>New Vezu</source>
        <translation>Nuevo test</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>Brilliant!</source>
        <translation>¡Excelente!</translation>
    </message>
    <message>
        <source>Good!</source>
        <translation>¡Bien!</translation>
    </message>
    <message>
        <source>Fair!</source>
        <translation>¡Aceptable!</translation>
    </message>
    <message>
        <source>Not too bad!</source>
        <translation>¡No está mal!</translation>
    </message>
    <message>
        <source>Read the book again</source>
        <translation>Vuelve a leer el libro</translation>
    </message>
</context>
</TS>
