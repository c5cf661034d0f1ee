<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>TMakerForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Register File Types</source>
        <translation>Registrar tipos de archivo</translation>
    </message>
    <message>
        <source>Import Aiken...</source>
        <translation>Importar Aiken...</translation>
    </message>
    <message>
        <source>Export Aiken...</source>
        <translation>Exportar Aiken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Topic Name:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Question Number:</source>
        <translation>Pregunta n.º:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Answer 1:</source>
        <translation>Respuesta 1:</translation>
    </message>
    <message>
        <source>Answer 2:</source>
        <translation>Respuesta 2:</translation>
    </message>
    <message>
        <source>Answer 3:</source>
        <translation>Respuesta 3:</translation>
    </message>
    <message>
        <source>Answer 4:</source>
        <translation>Respuesta 4:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Solución:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Anterior</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>You need to fill in all the fields before saving</source>
        <translation>Rellene todos los campos antes de guardar</translation>
    </message>
    <message>
        <source>None of Your Possible Answer Match the Correct Answer</source>
        <translation>Ninguna de las respuestas posibles coincide con la respuesta correcta</translation>
    </message>
    <message>
        <source>You can not Go back any further</source>
        <translation>No se puede retroceder más</translation>
    </message>
    <message>
        <source>Not taken: a question paper cannot store </source>
        <translation>No se ha aceptado: un cuestionario no puede guardar </translation>
    </message>
    <message>
        <source>Not saved: a question paper cannot store </source>
        <translation>No se ha guardado: un cuestionario no puede guardar </translation>
    </message>
    <message>
        <source>Saved as Unicode (UTF-16): the paper now holds letters outside Windows-1252</source>
        <translation>Guardado en Unicode (UTF-16): el cuestionario contiene ahora letras fuera de Windows-1252</translation>
    </message>
    <message>
        <source>Files Registered</source>
        <translation>Tipos de archivo registrados</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Save the changes to question %1?</source>
        <translation>¿Guardar los cambios de la pregunta %1?</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Resultados...</translation>
    </message>
</context>
</TS>
