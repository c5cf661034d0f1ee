<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Aiken</name>
    <message>
        <source>not in the paper, nor those after it up to %1, the paper&apos;s count</source>
        <translation>absente du questionnaire, de même que les suivantes jusqu&apos;à %1, le nombre de questions du questionnaire</translation>
    </message>
    <message>
        <source>a question without text</source>
        <translation>une question sans texte</translation>
    </message>
    <message>
        <source>the question is longer than %1 characters</source>
        <translation>la question dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the question is in quotes, which a paper would drop</source>
        <translation>la question est entre guillemets, que le questionnaire supprimerait</translation>
    </message>
    <message>
        <source>an option without text</source>
        <translation>une réponse sans texte</translation>
    </message>
    <message>
        <source>the option is longer than %1 characters</source>
        <translation>la réponse dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the option is in quotes, which a paper would drop</source>
        <translation>la réponse est entre guillemets, que le questionnaire supprimerait</translation>
    </message>
    <message>
        <source>a NUL character, which ends a text in a paper</source>
        <translation>un caractère NUL, qui termine un texte dans un questionnaire</translation>
    </message>
    <message>
        <source>a question without an ANSWER line</source>
        <translation>une question sans ligne ANSWER</translation>
    </message>
    <message>
        <source>a line of one character, skipped as Moodle does</source>
        <translation>une ligne d&apos;un seul caractère, ignorée comme le fait Moodle</translation>
    </message>
    <message>
        <source>an option outside a question</source>
        <translation>une réponse en dehors d&apos;une question</translation>
    </message>
    <message>
        <source>option %1 where %2 was expected</source>
        <translation>réponse %1 au lieu de la réponse %2 attendue</translation>
    </message>
    <message>
        <source>an ANSWER line outside a question</source>
        <translation>une ligne ANSWER en dehors d&apos;une question</translation>
    </message>
    <message>
        <source>ANSWER needs one capital letter</source>
        <translation>ANSWER doit être suivi d&apos;une lettre majuscule</translation>
    </message>
    <message>
        <source>ANSWER takes %1, and ignores what follows it: %2</source>
        <translation>ANSWER retient %1 et ignore ce qui suit : %2</translation>
    </message>
    <message>
        <source>ANSWER %1 names no option</source>
        <translation>ANSWER %1 ne désigne aucune réponse</translation>
    </message>
    <message>
        <source>a question with 1 option; a paper question has exactly four</source>
        <translation>une question avec 1 réponse ; une question du questionnaire en a exactement quatre</translation>
    </message>
    <message>
        <source>a question with %1 options; a paper question has exactly four</source>
        <translation>une question avec %1 réponses ; une question du questionnaire en a exactement quatre</translation>
    </message>
    <message>
        <source>the same text as the right option, so the paper could not tell them apart</source>
        <translation>le même texte que la bonne réponse : le questionnaire ne pourrait pas les distinguer</translation>
    </message>
    <message>
        <source>its correct answer matches none of its answers</source>
        <translation>sa solution ne correspond à aucune de ses réponses</translation>
    </message>
    <message>
        <source>a text that is empty, holds a line break or begins or ends with a blank</source>
        <translation>un texte est vide, contient un saut de ligne ou commence ou finit par une espace</translation>
    </message>
    <message>
        <source>its question is one character, a line that Moodle skips</source>
        <translation>sa question ne fait qu&apos;un caractère, une ligne que Moodle ignore</translation>
    </message>
    <message>
        <source>its question would read as an option (a capital letter, then &quot;)&quot; or &quot;.&quot;)</source>
        <translation>sa question serait lue comme une réponse (une majuscule, puis « ) » ou « . »)</translation>
    </message>
    <message>
        <source>its question would read as an ANSWER line</source>
        <translation>sa question serait lue comme une ligne ANSWER</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Aiken Files (*.txt)</source>
        <translation>Fichiers Aiken (*.txt)</translation>
    </message>
</context>
<context>
    <name>PaperSheet</name>
    <message>
        <source>Answer Key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>none of the answers (%1)</source>
        <translation>aucune des réponses (%1)</translation>
    </message>
</context>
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
        <translation>Remplissez tous les champs avant d&apos;enregistrer</translation>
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
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Create or open a paper before printing it.</source>
        <translation>Créez ou ouvrez un questionnaire avant de l&apos;imprimer.</translation>
    </message>
    <message>
        <source>This paper holds no saved question to print.</source>
        <translation>Ce questionnaire ne contient aucune question enregistrée à imprimer.</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Import Aiken</source>
        <translation>Importer un fichier Aiken</translation>
    </message>
    <message>
        <source>Export Aiken</source>
        <translation>Exporter en Aiken</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Question %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) imported from %1.</source>
        <translation>
            <numerusform>%n question a été importée depuis %1.</numerusform>
            <numerusform>%n questions ont été importées depuis %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) exported to %1.</source>
        <translation>
            <numerusform>%n question a été exportée vers %1.</numerusform>
            <numerusform>%n questions ont été exportées vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Read as Moodle reads them:</source>
        <translation>Lues comme Moodle les lit :</translation>
    </message>
    <message>
        <source>Line %1 is not UTF-8, so the whole file was read as Windows-1252: check the letters beyond A to Z.</source>
        <translation>La ligne %1 n&apos;est pas en UTF-8 : tout le fichier a donc été lu en Windows-1252. Vérifiez les lettres autres que A à Z.</translation>
    </message>
    <message>
        <source>No question in %1 can become a paper question, so no paper was made.</source>
        <translation>Aucune question de %1 ne peut devenir une question de questionnaire : aucun questionnaire n&apos;a été créé.</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Omises :</translation>
    </message>
    <message>
        <source>Create or open a paper before exporting it.</source>
        <translation>Créez ou ouvrez un questionnaire avant de l&apos;exporter.</translation>
    </message>
    <message>
        <source>No question of this paper can be exported.</source>
        <translation>Aucune question de ce questionnaire ne peut être exportée.</translation>
    </message>
    <message>
        <source>Open a paper to see its results</source>
        <translation>Ouvrez un questionnaire pour voir ses résultats</translation>
    </message>
</context>
<context>
    <name>TResultsForm</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentatives</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Out of</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Taux de réussite</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discrimination</translation>
    </message>
    <message>
        <source>Time-outs</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Mean seconds</source>
        <translation>Secondes (moyenne)</translation>
    </message>
    <message>
        <source>Most chosen wrong answer</source>
        <translation>Mauvaise réponse la plus choisie</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Non comptées</translation>
    </message>
    <message>
        <source>Answer chosen</source>
        <translation>Réponse choisie</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Question changed since</source>
        <translation>Question modifiée depuis</translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation>Temps moyen</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Results - %1</source>
        <translation>Résultats - %1</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fausse</translation>
    </message>
    <message>
        <source>%1 (question changed)</source>
        <translation>%1 (question modifiée)</translation>
    </message>
    <message>
        <source>%1: %2 by %3</source>
        <translation>%1 : %2 par %3</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n tentative</numerusform>
            <numerusform>%n tentatives</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n student(s)</source>
        <translation>
            <numerusform>%n élève</numerusform>
            <numerusform>%n élèves</numerusform>
        </translation>
    </message>
    <message>
        <source>, mean %1</source>
        <translation>, moyenne %1</translation>
    </message>
    <message>
        <source>. Skipped as unreadable: %1, %2</source>
        <translation>. Illisibles, ignorés : %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>. Records of other papers: %1</source>
        <translation>. Résultats d&apos;autres questionnaires : %1</translation>
    </message>
</context>
</TS>
