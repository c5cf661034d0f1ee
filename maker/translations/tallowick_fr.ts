<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>TMakerForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Register File Types</source>
        <translation>Associer les types de fichiers</translation>
    </message>
    <message>
        <source>Import Aiken...</source>
        <translation>Importer un fichier Aiken...</translation>
    </message>
    <message>
        <source>Export Aiken...</source>
        <translation>Exporter en Aiken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Topic Name:</source>
        <translation>Sujet :</translation>
    </message>
    <message>
        <source>Question Number:</source>
        <translation>Question n° :</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question :</translation>
    </message>
    <message>
        <source>Answer 1:</source>
        <translation>Réponse 1 :</translation>
    </message>
    <message>
        <source>Answer 2:</source>
        <translation>Réponse 2 :</translation>
    </message>
    <message>
        <source>Answer 3:</source>
        <translation>Réponse 3 :</translation>
    </message>
    <message>
        <source>Answer 4:</source>
        <translation>Réponse 4 :</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Solution :</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>You need to fill in all the fields before saving</source>
        <translation>Remplissez tous les champs avant d'enregistrer</translation>
    </message>
    <message>
        <source>None of Your Possible Answer Match the Correct Answer</source>
        <translation>Aucune des réponses proposées ne correspond à la bonne réponse</translation>
    </message>
    <message>
        <source>You can not Go back any further</source>
        <translation>Impossible de revenir plus en arrière</translation>
    </message>
    <message>
        <source>Not taken: a question paper cannot store </source>
        <translation>Non pris en compte : un questionnaire ne peut pas contenir </translation>
    </message>
    <message>
        <source>Not saved: a question paper cannot store </source>
        <translation>Non enregistré : un questionnaire ne peut pas contenir </translation>
    </message>
    <message>
        <source>Saved as Unicode (UTF-16): the paper now holds letters outside Windows-1252</source>
        <translation>Enregistré en Unicode (UTF-16) : le questionnaire contient désormais des lettres hors de Windows-1252</translation>
    </message>
    <message>
        <source>Files Registered</source>
        <translation>Types de fichiers associés</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ouverts récemment</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Save the changes to question %1?</source>
        <translation>Enregistrer les modifications de la question %1 ?</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Résultats...</translation>
    </message>
</context>
</TS>
