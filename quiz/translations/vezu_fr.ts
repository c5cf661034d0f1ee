<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ResultMessage</name>
    <message>
        <source>Brilliant!</source>
        <translation>Excellent !</translation>
    </message>
    <message>
        <source>Good!</source>
        <translation>Bien !</translation>
    </message>
    <message>
        <source>Fair!</source>
        <translation>Assez bien !</translation>
    </message>
    <message>
        <source>Not too bad!</source>
        <translation>Pas mal !</translation>
    </message>
    <message>
        <source>Read the book again</source>
        <translation>Relis le livre</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Logo: opens the Vezu web page</source>
        <translation>Logo : ouvre la page web de Vezu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>Produit :</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright :</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Remarques :</translation>
    </message>
    <message>
        <source>Vezu is free for every classroom: you may copy it and share it with your pupils and colleagues. It comes with no warranty of any kind; use it at your own risk.</source>
        <translation>Vezu est libre pour toutes les classes : vous pouvez le copier et le partager avec vos élèves et vos collègues. Il est fourni sans aucune garantie ; vous l&apos;utilisez à vos risques.</translation>
    </message>
</context>
<context>
    <name>TOutputForm</name>
    <message>
        <source>Review</source>
        <translation>Récapitulatif</translation>
    </message>
    <message>
        <source>You Scored:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>out of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>You Got:</source>
        <translation>Soit :</translation>
    </message>
    <message>
        <source>Read The Book Again!</source>
        <translation>Relis le livre !</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>New Vezu</source>
        <translation>Nouveau quiz</translation>
    </message>
</context>
<context>
    <name>TReviewBox</name>
    <message>
        <source>Review</source>
        <translation>Récapitulatif</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(pas de réponse)</translation>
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
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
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
        <translation>Bravo !!</translation>
    </message>
    <message>
        <source>The correct answer was : </source>
        <translation>La bonne réponse était : </translation>
    </message>
    <message>
        <source>What is the question?</source>
        <translation>Quelle est la question ?</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Temps :</translation>
    </message>
    <message>
        <source>Score :</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Réponse %1</translation>
    </message>
</context>
<context>
    <name>TTeachersForm</name>
    <message>
        <source>Shuffle questions and answers</source>
        <translation>Mélanger questions et réponses</translation>
    </message>
    <message>
        <source>Select Topic</source>
        <translation>Choisir le sujet</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Set Time Limit</source>
        <translation>Limite de temps</translation>
    </message>
    <message>
        <source>Topic Name</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Question papers</source>
        <translation>Questionnaires</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Register File Types</source>
        <translation>Associer les types de fichiers</translation>
    </message>
    <message>
        <source>Use Custom Text</source>
        <translation>Utiliser mes messages</translation>
    </message>
    <message>
        <source>Use Custom Sounds</source>
        <translation>Utiliser mes sons</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>You Must Select A File</source>
        <translation>Choisissez d&apos;abord un questionnaire</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
</context>
</TS>
