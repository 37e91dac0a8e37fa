<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>AccessibleItems</name>
    <message>
        <source>richtig</source>
        <translation>right</translation>
    </message>
    <message>
        <source>falsch</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>gesperrt</source>
        <translation>blocked</translation>
    </message>
</context>
<context>
    <name>AnswerJournal</name>
    <message>
        <source>Ungültiger Eintrag</source>
        <translation>Invalid entry</translation>
    </message>
</context>
<context>
    <name>AnswerLog</name>
    <message>
        <source>Der Lernstand konnte nicht gespeichert werden (%1).</source>
        <translation>Your progress could not be saved (%1).</translation>
    </message>
    <message>
        <source>Das Antwortprotokoll konnte nicht gespeichert werden (%1).</source>
        <translation>The answer log could not be saved (%1).</translation>
    </message>
</context>
<context>
    <name>CellCardStanding</name>
    <message>
        <source>%1× gefragt, %2× richtig</source>
        <translation>asked %1×, right %2×</translation>
    </message>
    <message>
        <source>fällig heute</source>
        <translation>due today</translation>
    </message>
    <message>
        <source>fällig am %1</source>
        <translation>due on %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillmere – Lernspiel zu den Entsprechungen des kabbalistischen Lebensbaums.
Der Starter quillmere führt das Spiel im Spielordner ~/.local/share/quillmere
aus (oder $XDG_DATA_HOME/quillmere), wo es liest und schreibt.</source>
        <translation>Quillmere – a learning game on the correspondences of the Kabbalistic Tree of Life.
The launcher quillmere runs the game in the game folder ~/.local/share/quillmere
(or $XDG_DATA_HOME/quillmere), where it reads and writes.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Zeigt die Version und endet.</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>quillmere: %1
Mehr mit: quillmere --help
</source>
        <translation>quillmere: %1
More with: quillmere --help
</translation>
    </message>
    <message>
        <source>quillmere: Unbekanntes Argument: %1
Mehr mit: quillmere --help
</source>
        <translation>quillmere: Unknown argument: %1
More with: quillmere --help
</translation>
    </message>
</context>
<context>
    <name>ConfusedPairsList</name>
    <message>
        <source>Verwechselte Paare</source>
        <translation>Confused pairs</translation>
    </message>
    <message>
        <source>%1 verwechselt mit %2, einmal</source>
        <translation>%1 confused with %2, once</translation>
    </message>
    <message>
        <source>%1 verwechselt mit %2, %3-mal</source>
        <translation>%1 confused with %2, %3 times</translation>
    </message>
    <message>
        <source>Noch nichts verwechselt.</source>
        <translation>Nothing confused yet.</translation>
    </message>
</context>
<context>
    <name>DrillQuestions</name>
    <message>
        <source>Nichts fällig, keine Wiederholung geplant.</source>
        <translation>Nothing due, no review planned.</translation>
    </message>
    <message>
        <source>heute %1</source>
        <translation>today %1</translation>
    </message>
    <message>
        <source>Nichts fällig.||Nächste Wiederholung: %1</source>
        <translation>Nothing due.||Next review: %1</translation>
    </message>
</context>
<context>
    <name>ElementCard</name>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>%1, mit Bild</source>
        <translation>%1, with picture</translation>
    </message>
    <message>
        <source>Zu %1 hat die Wissensbasis keine Angaben.</source>
        <translation>The knowledge base has no entries for %1.</translation>
    </message>
    <message>
        <source>%1 in allen Spalten der Wissensbasis: %2 Angaben, %3 davon gewusst</source>
        <translation>%1 in all columns of the knowledge base: %2 entries, %3 of them known</translation>
    </message>
    <message>
        <source>, %1 heute fällig</source>
        <translation>, %1 due today</translation>
    </message>
    <message>
        <source>Elementkarte</source>
        <translation>Element card</translation>
    </message>
    <message>
        <source>Elementkarte – %1</source>
        <translation>Element card – %1</translation>
    </message>
    <message>
        <source>Spalte</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Angabe</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Lernstand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Fällig</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Angaben zu %1</source>
        <translation>Entries for %1</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ElementLabel</name>
    <message>
        <source>Sephira %1</source>
        <translation>Sephirah %1</translation>
    </message>
    <message>
        <source>Pfad %1</source>
        <translation>Path %1</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dokumentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 konnte nicht gelesen werden.</source>
        <translation>The help file %1 could not be read.</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>Die Highscores konnten nicht gespeichert werden (%1).</source>
        <translation>The high scores could not be saved (%1).</translation>
    </message>
    <message>
        <source>HighScores</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Keine Zeitbegrenzung</source>
        <translation>No time limit</translation>
    </message>
    <message>
        <source>mittlere Zeitbegrenzung</source>
        <translation>medium time limit</translation>
    </message>
    <message>
        <source>schwere Zeitbegrenzung</source>
        <translation>hard time limit</translation>
    </message>
    <message>
        <source>Punkte für richtige Antworten:</source>
        <translation>Points for right answers:</translation>
    </message>
    <message>
        <source>Bonus für übrige Zeit</source>
        <translation>Bonus for time left</translation>
    </message>
    <message>
        <source>Bitte tragen Sie sich ein:</source>
        <translation>Please enter your name:</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bestimme Pfad</source>
        <translation>Find the path</translation>
    </message>
    <message>
        <source>Bestimme Eigenschaft</source>
        <translation>Find the property</translation>
    </message>
    <message>
        <source>Level: leicht</source>
        <translation>Level: easy</translation>
    </message>
    <message>
        <source>Level: mittel</source>
        <translation>Level: medium</translation>
    </message>
    <message>
        <source>Level: schwer</source>
        <translation>Level: hard</translation>
    </message>
</context>
<context>
    <name>Intro</name>
    <message>
        <source>Zum Starten auf den Falken klicken</source>
        <translation>Click the falcon to start</translation>
    </message>
    <message>
        <source>              (oben links)</source>
        <translation>           (top left)</translation>
    </message>
</context>
<context>
    <name>LearningHistory</name>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>: Ohne Sicherungskopie bleibt die Datei unverändert</source>
        <translation>: Without a backup copy the file stays unchanged</translation>
    </message>
    <message>
        <source>Der Lernstand %1 konnte nicht gelesen werden.</source>
        <translation>The learning history %1 could not be read.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist zu groß für einen Lernstand; nur ihr Anfang wurde gelesen.</source>
        <translation>The file %1 is too large for a learning history; only its beginning was read.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Lernstand von Quillmere.</source>
        <translation>The file %1 is not a Quillmere learning history.</translation>
    </message>
    <message>
        <source>Der Lernstand %1 stammt von einer neueren Version von Quillmere.</source>
        <translation>The learning history %1 comes from a newer version of Quillmere.</translation>
    </message>
    <message>
        <source>Der Lernstand %1 wurde in Windows-1252 gespeichert, wie es eine Tabellenkalkulation tut; er wird wieder in UTF-8 geschrieben.</source>
        <translation>The learning history %1 was saved in Windows-1252, as a spreadsheet does; it will be written in UTF-8 again.</translation>
    </message>
    <message>
        <source>Im Lernstand %1 fehlt eine der Spalten Stabilität und Schwierigkeit; die Werte der anderen werden nicht gelesen.</source>
        <translation>The learning history %1 lacks one of the columns stability and difficulty; the values of the other are not read.</translation>
    </message>
    <message>
        <source>Im Lernstand %1 war eine Zeile unlesbar.</source>
        <translation>The learning history %1 had an unreadable line.</translation>
    </message>
    <message>
        <source>Im Lernstand %1 waren %2 Zeilen unlesbar.</source>
        <translation>The learning history %1 had %2 unreadable lines.</translation>
    </message>
    <message>
        <source>Außerdem war eine Zeile unlesbar.</source>
        <translation>Also, one line was unreadable.</translation>
    </message>
    <message>
        <source>Außerdem waren %1 Zeilen unlesbar.</source>
        <translation>Also, %1 lines were unreadable.</translation>
    </message>
    <message>
        <source> Eine unveränderte Kopie liegt in %1; beim nächsten Speichern wird der Lernstand neu geschrieben.</source>
        <translation> An unchanged copy is in %1; the next save writes the learning history anew.</translation>
    </message>
    <message>
        <source> Eine Sicherungskopie in %1 konnte nicht angelegt werden (%2).</source>
        <translation> A backup copy in %1 could not be made (%2).</translation>
    </message>
    <message>
        <source> Damit nichts verloren geht, bleibt die Datei unverändert, und der Lernstand wird bis zum nächsten Start nicht gespeichert.</source>
        <translation> So that nothing is lost, the file stays unchanged, and your progress is not saved until the next start.</translation>
    </message>
</context>
<context>
    <name>LearningStateDialog</name>
    <message>
        <source>%1: %2 von %3 gewusst</source>
        <translation>%1: %2 of %3 known</translation>
    </message>
    <message>
        <source>, %1 heute fällig</source>
        <translation>, %1 due today</translation>
    </message>
    <message>
        <source>, %1 in den nächsten 7 Tagen</source>
        <translation>, %1 in the next 7 days</translation>
    </message>
    <message>
        <source>, fällig ab %1</source>
        <translation>, due from %1</translation>
    </message>
    <message>
        <source>Lernstand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>&amp;Lernstand</source>
        <translation>&amp;Progress</translation>
    </message>
    <message>
        <source>&amp;Verlauf</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Spalte:</source>
        <translation>&amp;Column:</translation>
    </message>
    <message>
        <source>Alle Spalten</source>
        <translation>All columns</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Verwechselte Paare</source>
        <translation>Confused pairs</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Baum</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Punkte: %1</source>
        <translation>Points: %1</translation>
    </message>
    <message>
        <source>Fragen übrig</source>
        <translation>Questions left</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Wähle %1 für %2</source>
        <translation>Choose %1 for %2</translation>
    </message>
    <message>
        <source>Richtig.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Falsch. Richtig ist: %1.</source>
        <translation>Wrong. The answer is %1.</translation>
    </message>
    <message>
        <source>Spiel läuft nicht. Bitte auf den Falken clicken!</source>
        <translation>No game running. Please click the falcon!</translation>
    </message>
    <message>
        <source>Auswahl mehrdeutig.</source>
        <translation>Ambiguous selection.</translation>
    </message>
    <message>
        <source>Kein Pfad getroffen.</source>
        <translation>No path hit.</translation>
    </message>
    <message>
        <source>Noch einmal versuchen!</source>
        <translation>Try again!</translation>
    </message>
    <message>
        <source>Gewählt:</source>
        <translation>Chosen:</translation>
    </message>
    <message>
        <source>Nr. %1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden (%1).</source>
        <translation>The settings could not be saved (%1).</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>Spieltyp</source>
        <translation>Game type</translation>
    </message>
    <message>
        <source>Eigenschaft--&gt;Pfad</source>
        <translation>Property--&gt;Path</translation>
    </message>
    <message>
        <source>Pfad--&gt;Eigenschaft</source>
        <translation>Path--&gt;Property</translation>
    </message>
    <message>
        <source>Ohne Grenze</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>genug Zeit</source>
        <translation>Enough time</translation>
    </message>
    <message>
        <source>zu wenig</source>
        <translation>Too little time</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Lernmodus</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>leicht    (Eine Spalte)</source>
        <translation>Easy    (one column)</translation>
    </message>
    <message>
        <source>mittel    (%1 Fragen)</source>
        <translation>Medium    (%1 questions)</translation>
    </message>
    <message>
        <source>schwer (%1 Fragen)</source>
        <translation>Hard (%1 questions)</translation>
    </message>
    <message>
        <source>(Start-) Spalte</source>
        <translation>(Start) Column</translation>
    </message>
    <message>
        <source>Schwächen üben</source>
        <translation>Drill weak spots</translation>
    </message>
    <message>
        <source>Schwächen üben: alle Spalten</source>
        <translation>Drill weak spots: all columns</translation>
    </message>
    <message>
        <source>Neue Zellen pro Tag</source>
        <translation>New cells per day</translation>
    </message>
    <message>
        <source>Lernstand…</source>
        <translation>Progress…</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Blockiere Mehrdeutigkeit</source>
        <translation>Block ambiguity</translation>
    </message>
    <message>
        <source>Hervorhebung unter Maus</source>
        <translation>Highlight under mouse</translation>
    </message>
    <message>
        <source>Letzter hervorgehobener Pfad</source>
        <translation>Last highlighted path</translation>
    </message>
    <message>
        <source>Gesamten Sound an</source>
        <translation>All sounds on</translation>
    </message>
    <message>
        <source>Gesamten Sound aus</source>
        <translation>All sounds off</translation>
    </message>
    <message>
        <source>Sound: Sytem </source>
        <translation>Sound: system</translation>
    </message>
    <message>
        <source>Sound: richtige Antwort</source>
        <translation>Sound: right answer</translation>
    </message>
    <message>
        <source>Sound: falsche Antwort </source>
        <translation>Sound: wrong answer</translation>
    </message>
    <message>
        <source>Schattierung der Ausgabebox</source>
        <translation>Shade the output box</translation>
    </message>
    <message>
        <source>Rückblick nach dem Spiel</source>
        <translation>Review after the game</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>HighScores</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Bestimme Pfad</source>
        <translation>Find the path</translation>
    </message>
    <message>
        <source>Bestimme Eigenschaft</source>
        <translation>Find the property</translation>
    </message>
    <message>
        <source>Level: leicht</source>
        <translation>Level: easy</translation>
    </message>
    <message>
        <source>Level: mittel</source>
        <translation>Level: medium</translation>
    </message>
    <message>
        <source>Level: schwer</source>
        <translation>Level: hard</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Kein Spiel:</source>
        <translation>No game:</translation>
    </message>
    <message>
        <source>Diese Spalte hat keine Fragen.</source>
        <translation>This column has no questions.</translation>
    </message>
    <message>
        <source>Schwächen üben: %1:</source>
        <translation>Drill weak spots: %1:</translation>
    </message>
    <message>
        <source>Wähle Pfad für %1:</source>
        <translation>Choose the path for %1:</translation>
    </message>
    <message>
        <source>Spiel zu Ende.</source>
        <translation>Game over.</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Zeit ist um!</source>
        <translation>Time is up!</translation>
    </message>
    <message>
        <source>Nichts zu üben:</source>
        <translation>Nothing to drill:</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>wie das System</source>
        <translation>as the system</translation>
    </message>
    <message>
        <source>Die Sprache wechselt beim nächsten Start von Quillmere.</source>
        <translation>The language changes the next time Quillmere starts.</translation>
    </message>
</context>
<context>
    <name>MasteryLegend</name>
    <message>
        <source>heute fällig</source>
        <translation>due today</translation>
    </message>
</context>
<context>
    <name>MasteryTreeView</name>
    <message>
        <source>Lebensbaum</source>
        <translation>Tree of Life</translation>
    </message>
    <message>
        <source>Pfeiltasten wählen ein Element, die Eingabetaste öffnet seine Elementkarte.</source>
        <translation>Arrow keys choose an element, Enter opens its element card.</translation>
    </message>
    <message>
        <source>nie gefragt</source>
        <translation>never asked</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>im Lernen</source>
        <translation>learning</translation>
    </message>
    <message>
        <source>gewusst</source>
        <translation>known</translation>
    </message>
    <message>
        <source>keine Angabe</source>
        <translation>no entry</translation>
    </message>
    <message>
        <source>Stabilität %1 Tage, Erinnerung heute %2 %</source>
        <translation>Stability %1 days, recall today %2 %</translation>
    </message>
    <message>
        <source>heute fällig</source>
        <translation>due today</translation>
    </message>
    <message>
        <source>fällig am %1</source>
        <translation>due on %1</translation>
    </message>
    <message>
        <source>(Bild)</source>
        <translation>(picture)</translation>
    </message>
    <message>
        <source>Gefragt %1, richtig %2 (%3)</source>
        <translation>Asked %1, right %2 (%3)</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Aleph</source>
        <translation>Aleph</translation>
    </message>
    <message>
        <source>Beth</source>
        <translation>Beth</translation>
    </message>
    <message>
        <source>Gimel</source>
        <translation>Gimel</translation>
    </message>
    <message>
        <source>Daleth</source>
        <translation>Daleth</translation>
    </message>
    <message>
        <source>He</source>
        <translation>Heh</translation>
    </message>
    <message>
        <source>Waw</source>
        <translation>Vav</translation>
    </message>
    <message>
        <source>Sajin</source>
        <translation>Zayin</translation>
    </message>
    <message>
        <source>Cheth</source>
        <translation>Cheth</translation>
    </message>
    <message>
        <source>Teth</source>
        <translation>Teth</translation>
    </message>
    <message>
        <source>Jod</source>
        <translation>Yod</translation>
    </message>
    <message>
        <source>Kaph</source>
        <translation>Kaph</translation>
    </message>
    <message>
        <source>Lamed</source>
        <translation>Lamed</translation>
    </message>
    <message>
        <source>Mem</source>
        <translation>Mem</translation>
    </message>
    <message>
        <source>Nun</source>
        <translation>Nun</translation>
    </message>
    <message>
        <source>Samech</source>
        <translation>Samekh</translation>
    </message>
    <message>
        <source>Ajin</source>
        <translation>Ayin</translation>
    </message>
    <message>
        <source>Pe</source>
        <translation>Peh</translation>
    </message>
    <message>
        <source>Zade</source>
        <translation>Tzaddi</translation>
    </message>
    <message>
        <source>Koph</source>
        <translation>Qoph</translation>
    </message>
    <message>
        <source>Resch</source>
        <translation>Resh</translation>
    </message>
    <message>
        <source>Schin</source>
        <translation>Shin</translation>
    </message>
    <message>
        <source>Taw</source>
        <translation>Tau</translation>
    </message>
    <message>
        <source>Kaph (Endform)</source>
        <translation>Kaph (final)</translation>
    </message>
    <message>
        <source>Mem (Endform)</source>
        <translation>Mem (final)</translation>
    </message>
    <message>
        <source>Nun (Endform)</source>
        <translation>Nun (final)</translation>
    </message>
    <message>
        <source>Pe (Endform)</source>
        <translation>Peh (final)</translation>
    </message>
    <message>
        <source>Zade (Endform)</source>
        <translation>Tzaddi (final)</translation>
    </message>
    <message>
        <source>Luft</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Wasser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Erde</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Sonne</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Merkur</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Widder</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Stier</source>
        <translation>Taurus</translation>
    </message>
    <message>
        <source>Zwillinge</source>
        <translation>Gemini</translation>
    </message>
    <message>
        <source>Krebs</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Löwe</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Jungfrau</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Waage</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Skorpion</source>
        <translation>Scorpio</translation>
    </message>
    <message>
        <source>Schütze</source>
        <translation>Sagittarius</translation>
    </message>
    <message>
        <source>Steinbock</source>
        <translation>Capricorn</translation>
    </message>
    <message>
        <source>Wassermann</source>
        <translation>Aquarius</translation>
    </message>
    <message>
        <source>Fische</source>
        <translation>Pisces</translation>
    </message>
    <message>
        <source>Primum Mobile</source>
        <translation>Primum Mobile</translation>
    </message>
    <message>
        <source>Fixsternhimmel</source>
        <translation>Fixed stars</translation>
    </message>
    <message>
        <source>Die Elemente</source>
        <translation>The elements</translation>
    </message>
    <message>
        <source>Geist</source>
        <translation>Spirit</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptun</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>Aufsteigender Mondknoten</source>
        <translation>North node of the Moon</translation>
    </message>
    <message>
        <source>Absteigender Mondknoten</source>
        <translation>South node of the Moon</translation>
    </message>
    <message>
        <source>Schwefel</source>
        <translation>Sulphur</translation>
    </message>
    <message>
        <source>Salz</source>
        <translation>Salt</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Picture %1</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>gewertet</source>
        <translation>counted</translation>
    </message>
    <message>
        <source>nicht gewertet (Lernmodus)</source>
        <translation>not counted (tutorial)</translation>
    </message>
    <message>
        <source>nicht gewertet (verklickt)</source>
        <translation>not counted (misclick)</translation>
    </message>
    <message>
        <source>Rückblick</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Eine von %1 Fragen ging daneben.</source>
        <translation>One of %1 questions went wrong.</translation>
    </message>
    <message>
        <source>%1 von %2 Fragen gingen daneben.</source>
        <translation>%1 of %2 questions went wrong.</translation>
    </message>
    <message>
        <source> Eine Zeile wählen: der Baum zeigt die richtige Stelle in Blau.</source>
        <translation> Choose a line: the tree shows the right place in blue.</translation>
    </message>
    <message>
        <source> Nur verklickt? „Verklickt – nicht werten“ nimmt die Antwort aus dem Lernstand; Punkte und Bestenliste bleiben.</source>
        <translation> Just a misclick? “Misclick – don’t count” takes the answer out of your progress; points and high scores stay.</translation>
    </message>
    <message>
        <source>Spalte</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Gefragt</source>
        <translation>Asked</translation>
    </message>
    <message>
        <source>Gewählt</source>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>Richtig</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Wertung</source>
        <translation>Scoring</translation>
    </message>
    <message>
        <source>Falsche Antworten</source>
        <translation>Wrong answers</translation>
    </message>
    <message>
        <source>schon %1× verwechselt</source>
        <translation>confused %1× before</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Elementkarte</source>
        <translation>&amp;Element card</translation>
    </message>
    <message>
        <source>Zeigt alle Angaben des richtigen Elements der gewählten Zeile und ihren Lernstand.</source>
        <translation>Shows all entries of the right element of the chosen line and your progress on them.</translation>
    </message>
    <message>
        <source>&amp;Verklickt – nicht werten</source>
        <translation>&amp;Misclick – don’t count</translation>
    </message>
    <message>
        <source>Nimmt die gewählte falsche Antwort aus dem Lernstand. Punkte und Bestenliste bleiben.</source>
        <translation>Takes the chosen wrong answer out of your progress. Points and high scores stay.</translation>
    </message>
</context>
<context>
    <name>StatisticsPlots</name>
    <message>
        <source>1 Frage</source>
        <translation>1 question</translation>
    </message>
    <message>
        <source>%1 Fragen</source>
        <translation>%1 questions</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>right</translation>
    </message>
    <message>
        <source>falsch (schraffiert)</source>
        <translation>wrong (hatched)</translation>
    </message>
    <message>
        <source>Ziel 90 %; neben dem Balken: richtig, Zahl der Fragen</source>
        <translation>Goal 90 %; beside the bar: right, number of questions</translation>
    </message>
    <message>
        <source>und %1 weitere Spalten</source>
        <translation>and %1 more columns</translation>
    </message>
    <message>
        <source>Fällig: die Erinnerung war beim Fragen unter 90 % gesunken.</source>
        <translation>Due: recall had fallen below 90 % when asked.</translation>
    </message>
    <message>
        <source>Erinnerung am Tagesende ≥ 90 %, von %1 Zellen</source>
        <translation>Recall at end of day ≥ 90 %, of %1 cells</translation>
    </message>
    <message>
        <source>Zellen je Tag; Überfälliges zählt heute</source>
        <translation>Cells per day; overdue counts today</translation>
    </message>
    <message>
        <source>Antworten pro Tag (30 Tage)</source>
        <translation>Answers per day (30 days)</translation>
    </message>
    <message>
        <source>Behalten bei fälligen Fragen (Ziel 90 %)</source>
        <translation>Retention on due questions (goal 90 %)</translation>
    </message>
    <message>
        <source>Gewusste Zellen</source>
        <translation>Known cells</translation>
    </message>
    <message>
        <source>Fällig in den nächsten 14 Tagen</source>
        <translation>Due in the next 14 days</translation>
    </message>
    <message>
        <source>Noch keine Antworten.</source>
        <translation>No answers yet.</translation>
    </message>
    <message>
        <source>Keine Antworten in den letzten 30 Tagen.</source>
        <translation>No answers in the last 30 days.</translation>
    </message>
    <message>
        <source>Noch keine Frage zu einer fälligen Zelle beantwortet. Fällig ist eine Zelle, wenn die Erinnerung an sie unter 90 % gesunken ist.</source>
        <translation>No question on a due cell answered yet. A cell is due when recall of it has fallen below 90 %.</translation>
    </message>
    <message>
        <source>Noch keine Antworten, also nichts geplant.</source>
        <translation>No answers yet, so nothing is planned.</translation>
    </message>
    <message>
        <source>In den nächsten 14 Tagen wird nichts fällig.</source>
        <translation>Nothing falls due in the next 14 days.</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <source>%1: %2 richtig, %3 falsch</source>
        <translation>%1: %2 right, %3 wrong</translation>
    </message>
    <message>
        <source>%1. %2. An den übrigen Tagen keine.</source>
        <translation>%1. %2. None on the other days.</translation>
    </message>
    <message>
        <source>%1: %2 von %3 richtig (%4)</source>
        <translation>%1: %2 of %3 right (%4)</translation>
    </message>
    <message>
        <source>%1 am Tagesende, von %2 Zellen. %3.</source>
        <translation>%1 at end of day, of %2 cells. %3.</translation>
    </message>
    <message>
        <source>%1, Zellen je Tag. %2. An den übrigen Tagen keine.</source>
        <translation>%1, cells per day. %2. None on the other days.</translation>
    </message>
</context>
<context>
    <name>StatisticsView</name>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Keine Berechtigung</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Die Operation ist nicht erlaubt</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Das Dateisystem ist nur lesbar</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Kein Speicherplatz mehr auf dem Gerät</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist erschöpft</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Ist ein Verzeichnis</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Der Ordner fehlt</source>
        <translation>Folder missing</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner</source>
        <translation>Part of the path is not a folder</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Fehler %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
</TS>
