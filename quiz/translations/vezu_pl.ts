<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>ResultMessage</name>
    <message>
        <source>Brilliant!</source>
        <translation>Znakomicie!</translation>
    </message>
    <message>
        <source>Good!</source>
        <translation>Dobrze!</translation>
    </message>
    <message>
        <source>Fair!</source>
        <translation>Nieźle!</translation>
    </message>
    <message>
        <source>Not too bad!</source>
        <translation>Nie najgorzej!</translation>
    </message>
    <message>
        <source>Read the book again</source>
        <translation>Wróć do książki</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Logo: opens the Vezu web page</source>
        <translation>Logo: otwiera stronę internetową Vezu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>Produkt:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Prawa autorskie:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Vezu is free for every classroom: you may copy it and share it with your pupils and colleagues. It comes with no warranty of any kind; use it at your own risk.</source>
        <translation>Vezu jest wolny dla każdej klasy: możesz go kopiować i udostępniać uczniom oraz kolegom. Nie jest objęty żadną gwarancją; używasz go na własne ryzyko.</translation>
    </message>
</context>
<context>
    <name>TOutputForm</name>
    <message>
        <source>Review</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>You Scored:</source>
        <translation>Twój wynik:</translation>
    </message>
    <message>
        <source>out of</source>
        <translation>na</translation>
    </message>
    <message>
        <source>You Got:</source>
        <translation>Czyli:</translation>
    </message>
    <message>
        <source>Read The Book Again!</source>
        <translation>Wróć do książki!</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>New Vezu</source>
        <translation>Nowy quiz</translation>
    </message>
</context>
<context>
    <name>TReviewBox</name>
    <message>
        <source>Review</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(brak odpowiedzi)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Poprawna odpowiedź</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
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
        <translation>Brawo!!</translation>
    </message>
    <message>
        <source>The correct answer was : </source>
        <translation>Poprawna odpowiedź to: </translation>
    </message>
    <message>
        <source>What is the question?</source>
        <translation>Jakie jest pytanie?</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Score :</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Poprawna odpowiedź</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Odpowiedź %1</translation>
    </message>
</context>
<context>
    <name>TTeachersForm</name>
    <message>
        <source>Shuffle questions and answers</source>
        <translation>Losowa kolejność pytań i odpowiedzi</translation>
    </message>
    <message>
        <source>Select Topic</source>
        <translation>Wybierz temat</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Set Time Limit</source>
        <translation>Limit czasu</translation>
    </message>
    <message>
        <source>Topic Name</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Question papers</source>
        <translation>Testy</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Napędy</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Rozpocznij</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Register File Types</source>
        <translation>Zarejestruj typy plików</translation>
    </message>
    <message>
        <source>Use Custom Text</source>
        <translation>Używaj własnych tekstów</translation>
    </message>
    <message>
        <source>Use Custom Sounds</source>
        <translation>Używaj własnych dźwięków</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indeks</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>You Must Select A File</source>
        <translation>Najpierw wybierz test</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
</context>
</TS>
