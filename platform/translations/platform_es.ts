<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron establecer los datos de «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Cannot select %1: no such file</source>
        <translation>No se puede seleccionar %1: el archivo no existe</translation>
    </message>
    <message>
        <source>Cannot select %1: not a file</source>
        <translation>No se puede seleccionar %1: no es un archivo</translation>
    </message>
    <message>
        <source>Cannot select %1: not listed</source>
        <translation>No se puede seleccionar %1: no está en la lista</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Question Files (*.qqq)</source>
        <translation>Cuestionarios (*.qqq)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>This link leads outside the help file</source>
        <translation>Este enlace lleva fuera del archivo de ayuda</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not a page of this help file. Open it in a web browser or a file manager.</source>
        <translation>La dirección «%1» no es una página de este archivo de ayuda. Ábrala en un navegador web o en un gestor de archivos.</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>Página no encontrada</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; is not in this help file, or it cannot be read.</source>
        <translation>La página «%1» no está en este archivo de ayuda o no se puede leer.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>This is a folder, not a help file.</source>
        <translation>Es una carpeta, no un archivo de ayuda.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is damaged: its contents cannot be read.</source>
        <translation>El archivo está dañado: no se puede leer su contenido.</translation>
    </message>
    <message>
        <source>The help reader &quot;%1&quot; is missing, so no help file can be read.</source>
        <translation>Falta el lector de ayuda «%1», así que no se puede leer ningún archivo de ayuda.</translation>
    </message>
    <message>
        <source>The file is not a compiled help file (.chm).</source>
        <translation>El archivo no es un archivo de ayuda compilado (.chm).</translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation>Contenido e índice</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Vezu Help</source>
        <translation>Ayuda de Vezu</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;.</source>
        <translation>Leyendo «%1».</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Volver a la página anterior (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Forward to the next page (Alt+Right)</source>
        <translation>Ir a la página siguiente (Alt+Derecha)</translation>
    </message>
    <message>
        <source>Type the keyword to find</source>
        <translation>Escriba la palabra clave que busca</translation>
    </message>
    <message>
        <source>The help file cannot be opened</source>
        <translation>No se puede abrir el archivo de ayuda</translation>
    </message>
    <message>
        <source>This help file has no table of contents.</source>
        <translation>Este archivo de ayuda no tiene tabla de contenido.</translation>
    </message>
    <message>
        <source>The table of contents cannot be read: the help file is damaged.</source>
        <translation>No se puede leer la tabla de contenido: el archivo de ayuda está dañado.</translation>
    </message>
    <message>
        <source>The table of contents of this help file is empty.</source>
        <translation>La tabla de contenido de este archivo de ayuda está vacía.</translation>
    </message>
    <message>
        <source>This help file has no index.</source>
        <translation>Este archivo de ayuda no tiene índice.</translation>
    </message>
    <message>
        <source>The index cannot be read: the help file is damaged.</source>
        <translation>No se puede leer el índice: el archivo de ayuda está dañado.</translation>
    </message>
    <message>
        <source>The index of this help file is empty.</source>
        <translation>El índice de este archivo de ayuda está vacío.</translation>
    </message>
    <message>
        <source>No contents</source>
        <translation>Sin contenido</translation>
    </message>
    <message>
        <source>No index</source>
        <translation>Sin índice</translation>
    </message>
    <message>
        <source>No page to show</source>
        <translation>Ninguna página que mostrar</translation>
    </message>
    <message>
        <source>This help file names no page to show first.</source>
        <translation>Este archivo de ayuda no indica qué página mostrar primero.</translation>
    </message>
    <message>
        <source>No keyword begins with &quot;%1&quot;.</source>
        <translation>Ninguna palabra clave empieza por «%1».</translation>
    </message>
</context>
<context>
    <name>OpenSaveDialog</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>Archivos y carpetas</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Buscar en</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crear carpeta nueva</translation>
    </message>
    <message>
        <source>Look &amp;in:</source>
        <translation>&amp;Buscar en:</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lugares</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de archivo:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Tipo de archivo:</translation>
    </message>
    <message>
        <source>%1
Folder not found.
Please verify the correct folder name was given.</source>
        <translation>%1
No se encontró la carpeta.
Compruebe que el nombre de la carpeta es correcto.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
No se encontró el archivo.
Compruebe que el nombre del archivo es correcto.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Could not create folder %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Could not rename the folder to &quot;%1&quot;.</source>
        <translation>No se pudo cambiar el nombre de la carpeta a «%1».</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>This file is larger than 16 MB and cannot be a question paper:</source>
        <translation>Este archivo ocupa más de 16 MB y no puede ser un cuestionario:</translation>
    </message>
</context>
</TS>
