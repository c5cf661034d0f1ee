<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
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
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Logo: opens the Vezu web page</source>
        <translation>Logotipo: abre la página web de Vezu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Vezu is free for every classroom: you may copy it and share it with your pupils and colleagues. It comes with no warranty of any kind; use it at your own risk.</source>
        <translation>Vezu es libre para cualquier aula: puede copiarlo y compartirlo con sus alumnos y colegas. Se ofrece sin garantía de ningún tipo; úselo bajo su propia responsabilidad.</translation>
    </message>
</context>
<context>
    <name>TOutputForm</name>
    <message>
        <source>Review</source>
        <translation>Repaso</translation>
    </message>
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
    <name>TReviewBox</name>
    <message>
        <source>Review</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(sin respuesta)</translation>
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
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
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
    <name>TTeachersForm</name>
    <message>
        <source>Shuffle questions and answers</source>
        <translation>Mezclar preguntas y respuestas</translation>
    </message>
    <message>
        <source>Select Topic</source>
        <translation>Elegir tema</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Set Time Limit</source>
        <translation>Límite de tiempo</translation>
    </message>
    <message>
        <source>Topic Name</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Question papers</source>
        <translation>Cuestionarios</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Register File Types</source>
        <translation>Registrar tipos de archivo</translation>
    </message>
    <message>
        <source>Use Custom Text</source>
        <translation>Usar textos propios</translation>
    </message>
    <message>
        <source>Use Custom Sounds</source>
        <translation>Usar sonidos propios</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>You Must Select A File</source>
        <translation>Primero elija un cuestionario</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Archivo no encontrado</translation>
    </message>
</context>
</TS>
