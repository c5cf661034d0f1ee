<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Aiken</name>
    <message>
        <source>not in the paper, nor those after it up to %1, the paper&apos;s count</source>
        <translation>no está en el cuestionario, ni tampoco las siguientes hasta la %1, el número de preguntas del cuestionario</translation>
    </message>
    <message>
        <source>a question without text</source>
        <translation>una pregunta sin texto</translation>
    </message>
    <message>
        <source>the question is longer than %1 characters</source>
        <translation>la pregunta tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the question is in quotes, which a paper would drop</source>
        <translation>la pregunta está entre comillas, que el cuestionario eliminaría</translation>
    </message>
    <message>
        <source>an option without text</source>
        <translation>una respuesta sin texto</translation>
    </message>
    <message>
        <source>the option is longer than %1 characters</source>
        <translation>la respuesta tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the option is in quotes, which a paper would drop</source>
        <translation>la respuesta está entre comillas, que el cuestionario eliminaría</translation>
    </message>
    <message>
        <source>a NUL character, which ends a text in a paper</source>
        <translation>un carácter NUL, que en un cuestionario termina el texto</translation>
    </message>
    <message>
        <source>a question without an ANSWER line</source>
        <translation>una pregunta sin línea ANSWER</translation>
    </message>
    <message>
        <source>a line of one character, skipped as Moodle does</source>
        <translation>una línea de un solo carácter, omitida como hace Moodle</translation>
    </message>
    <message>
        <source>an option outside a question</source>
        <translation>una respuesta fuera de una pregunta</translation>
    </message>
    <message>
        <source>option %1 where %2 was expected</source>
        <translation>respuesta %1 donde se esperaba la %2</translation>
    </message>
    <message>
        <source>an ANSWER line outside a question</source>
        <translation>una línea ANSWER fuera de una pregunta</translation>
    </message>
    <message>
        <source>ANSWER needs one capital letter</source>
        <translation>ANSWER necesita una letra mayúscula</translation>
    </message>
    <message>
        <source>ANSWER takes %1, and ignores what follows it: %2</source>
        <translation>ANSWER toma la %1 e ignora lo que sigue: %2</translation>
    </message>
    <message>
        <source>ANSWER %1 names no option</source>
        <translation>ANSWER %1 no corresponde a ninguna respuesta</translation>
    </message>
    <message>
        <source>a question with 1 option; a paper question has exactly four</source>
        <translation>una pregunta con 1 respuesta; una pregunta del cuestionario tiene exactamente cuatro</translation>
    </message>
    <message>
        <source>a question with %1 options; a paper question has exactly four</source>
        <translation>una pregunta con %1 respuestas; una pregunta del cuestionario tiene exactamente cuatro</translation>
    </message>
    <message>
        <source>the same text as the right option, so the paper could not tell them apart</source>
        <translation>el mismo texto que la respuesta correcta, así que el cuestionario no podría distinguirlas</translation>
    </message>
    <message>
        <source>its correct answer matches none of its answers</source>
        <translation>su solución no coincide con ninguna de sus respuestas</translation>
    </message>
    <message>
        <source>a text that is empty, holds a line break or begins or ends with a blank</source>
        <translation>un texto está vacío, contiene un salto de línea o empieza o termina con un espacio</translation>
    </message>
    <message>
        <source>its question is one character, a line that Moodle skips</source>
        <translation>su pregunta tiene un solo carácter, una línea que Moodle omite</translation>
    </message>
    <message>
        <source>its question would read as an option (a capital letter, then &quot;)&quot; or &quot;.&quot;)</source>
        <translation>su pregunta se leería como una respuesta (una mayúscula y luego «)» o «.»)</translation>
    </message>
    <message>
        <source>its question would read as an ANSWER line</source>
        <translation>su pregunta se leería como una línea ANSWER</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Aiken Files (*.txt)</source>
        <translation>Archivos Aiken (*.txt)</translation>
    </message>
</context>
<context>
    <name>PaperSheet</name>
    <message>
        <source>Answer Key</source>
        <translation>Solucionario</translation>
    </message>
    <message>
        <source>none of the answers (%1)</source>
        <translation>ninguna de las respuestas (%1)</translation>
    </message>
</context>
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
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Create or open a paper before printing it.</source>
        <translation>Cree o abra un cuestionario antes de imprimirlo.</translation>
    </message>
    <message>
        <source>This paper holds no saved question to print.</source>
        <translation>Este cuestionario no contiene ninguna pregunta guardada que imprimir.</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 ya no existe.</translation>
    </message>
    <message>
        <source>Import Aiken</source>
        <translation>Importar Aiken</translation>
    </message>
    <message>
        <source>Export Aiken</source>
        <translation>Exportar Aiken</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Pregunta %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) imported from %1.</source>
        <translation>
            <numerusform>Se importó %n pregunta de %1.</numerusform>
            <numerusform>Se importaron %n preguntas de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) exported to %1.</source>
        <translation>
            <numerusform>Se exportó %n pregunta a %1.</numerusform>
            <numerusform>Se exportaron %n preguntas a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Read as Moodle reads them:</source>
        <translation>Leídas como las lee Moodle:</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8, so the whole file was read as Windows-1252: check the letters beyond A to Z.</source>
        <translation>La línea %1 no es UTF-8, así que todo el archivo se leyó como Windows-1252: revise las letras distintas de la A a la Z.</translation>
    </message>
    <message>
        <source>No question in %1 can become a paper question, so no paper was made.</source>
        <translation>Ninguna pregunta de %1 puede pasar a un cuestionario, así que no se ha creado ningún cuestionario.</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Omitidas:</translation>
    </message>
    <message>
        <source>Create or open a paper before exporting it.</source>
        <translation>Cree o abra un cuestionario antes de exportarlo.</translation>
    </message>
    <message>
        <source>No question of this paper can be exported.</source>
        <translation>Ninguna pregunta de este cuestionario se puede exportar.</translation>
    </message>
    <message>
        <source>Open a paper to see its results</source>
        <translation>Abra un cuestionario para ver sus resultados</translation>
    </message>
</context>
<context>
    <name>TResultsForm</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Out of</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilidad</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discriminación</translation>
    </message>
    <message>
        <source>Time-outs</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>Mean seconds</source>
        <translation>Segundos (media)</translation>
    </message>
    <message>
        <source>Most chosen wrong answer</source>
        <translation>Respuesta incorrecta más elegida</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>No contadas</translation>
    </message>
    <message>
        <source>Answer chosen</source>
        <translation>Respuesta elegida</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Question changed since</source>
        <translation>Pregunta modificada después</translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation>Tiempo medio</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>Guardar PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Results - %1</source>
        <translation>Resultados - %1</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Cambiado</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecta</translation>
    </message>
    <message>
        <source>%1 (question changed)</source>
        <translation>%1 (pregunta modificada)</translation>
    </message>
    <message>
        <source>%1: %2 by %3</source>
        <translation>%1: %2 de %3</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n intento</numerusform>
            <numerusform>%n intentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n student(s)</source>
        <translation>
            <numerusform>%n alumno</numerusform>
            <numerusform>%n alumnos</numerusform>
        </translation>
    </message>
    <message>
        <source>, mean %1</source>
        <translation>, media %1</translation>
    </message>
    <message>
        <source>. Skipped as unreadable: %1, %2</source>
        <translation>. Omitidos por ilegibles: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n línea</numerusform>
            <numerusform>%n líneas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>. Records of other papers: %1</source>
        <translation>. Registros de otros cuestionarios: %1</translation>
    </message>
</context>
</TS>
