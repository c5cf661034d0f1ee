<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible de définir les données de « %1 »</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Cannot select %1: no such file</source>
        <translation>Impossible de sélectionner %1 : fichier introuvable</translation>
    </message>
    <message>
        <source>Cannot select %1: not a file</source>
        <translation>Impossible de sélectionner %1 : ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>Cannot select %1: not listed</source>
        <translation>Impossible de sélectionner %1 : absent de la liste</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Question Files (*.qqq)</source>
        <translation>Questionnaires (*.qqq)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>This link leads outside the help file</source>
        <translation>Ce lien mène hors du fichier d&apos;aide</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not a page of this help file. Open it in a web browser or a file manager.</source>
        <translation>L&apos;adresse « %1 » n&apos;est pas une page de ce fichier d&apos;aide. Ouvrez-la dans un navigateur web ou un gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>Page introuvable</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; is not in this help file, or it cannot be read.</source>
        <translation>La page « %1 » ne figure pas dans ce fichier d&apos;aide ou ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>This is a folder, not a help file.</source>
        <translation>C&apos;est un dossier, pas un fichier d&apos;aide.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is damaged: its contents cannot be read.</source>
        <translation>Le fichier est endommagé : son contenu est illisible.</translation>
    </message>
    <message>
        <source>The help reader &quot;%1&quot; is missing, so no help file can be read.</source>
        <translation>Le lecteur d&apos;aide « %1 » est absent : aucun fichier d&apos;aide ne peut être lu.</translation>
    </message>
    <message>
        <source>The file is not a compiled help file (.chm).</source>
        <translation>Le fichier n&apos;est pas un fichier d&apos;aide compilé (.chm).</translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation>Sommaire et index</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Vezu Help</source>
        <translation>Aide de Vezu</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;.</source>
        <translation>Lecture de « %1 ».</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Back to the page before (Alt+Left)</source>
        <translation>Revenir à la page précédente (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Forward to the next page (Alt+Right)</source>
        <translation>Aller à la page suivante (Alt+Droite)</translation>
    </message>
    <message>
        <source>Type the keyword to find</source>
        <translation>Tapez le mot-clé à chercher</translation>
    </message>
    <message>
        <source>The help file cannot be opened</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide</translation>
    </message>
    <message>
        <source>This help file has no table of contents.</source>
        <translation>Ce fichier d&apos;aide n&apos;a pas de sommaire.</translation>
    </message>
    <message>
        <source>The table of contents cannot be read: the help file is damaged.</source>
        <translation>Le sommaire est illisible : le fichier d&apos;aide est endommagé.</translation>
    </message>
    <message>
        <source>The table of contents of this help file is empty.</source>
        <translation>Le sommaire de ce fichier d&apos;aide est vide.</translation>
    </message>
    <message>
        <source>This help file has no index.</source>
        <translation>Ce fichier d&apos;aide n&apos;a pas d&apos;index.</translation>
    </message>
    <message>
        <source>The index cannot be read: the help file is damaged.</source>
        <translation>L&apos;index est illisible : le fichier d&apos;aide est endommagé.</translation>
    </message>
    <message>
        <source>The index of this help file is empty.</source>
        <translation>L&apos;index de ce fichier d&apos;aide est vide.</translation>
    </message>
    <message>
        <source>No contents</source>
        <translation>Pas de sommaire</translation>
    </message>
    <message>
        <source>No index</source>
        <translation>Pas d&apos;index</translation>
    </message>
    <message>
        <source>No page to show</source>
        <translation>Aucune page à afficher</translation>
    </message>
    <message>
        <source>This help file names no page to show first.</source>
        <translation>Ce fichier d&apos;aide n&apos;indique aucune page à afficher en premier.</translation>
    </message>
    <message>
        <source>No keyword begins with &quot;%1&quot;.</source>
        <translation>Aucun mot-clé ne commence par « %1 ».</translation>
    </message>
</context>
<context>
    <name>OpenSaveDialog</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>Fichiers et dossiers</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Voir dans</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>Look &amp;in:</source>
        <translation>Voir &amp;dans :</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom du fichier :</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Type de fichier :</translation>
    </message>
    <message>
        <source>%1
Folder not found.
Please verify the correct folder name was given.</source>
        <translation>%1
Dossier introuvable.
Vérifiez que le nom du dossier est correct.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fichier introuvable.
Vérifiez que le nom du fichier est correct.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Could not create folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Could not rename the folder to &quot;%1&quot;.</source>
        <translation>Impossible de renommer le dossier en « %1 ».</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>This file is larger than 16 MB and cannot be a question paper:</source>
        <translation>Ce fichier dépasse 16 Mo et ne peut pas être un questionnaire :</translation>
    </message>
</context>
</TS>
