<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AddPlayer</name>
    <message>
        <source>Add Player</source>
        <translation>Spieler hinzufügen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Uniform #:</source>
        <translation>Trikot-Nr.:</translation>
    </message>
    <message>
        <source>Add Player To:</source>
        <translation>Spieler hinzufügen zu:</translation>
    </message>
    <message>
        <source>Home Team</source>
        <translation>Heimmannschaft</translation>
    </message>
    <message>
        <source>Visiting Team</source>
        <translation>Gastmannschaft</translation>
    </message>
    <message>
        <source>&amp;Add Player</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ClockSetDialog</name>
    <message>
        <source>Set Clock</source>
        <translation>Uhr stellen</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>&amp;Time left:</source>
        <translation>&amp;Restzeit:</translation>
    </message>
    <message>
        <source>Up to %1, as 7:42 or 42.3</source>
        <translation>Bis %1, etwa 7:42 oder 42.3</translation>
    </message>
    <message>
        <source>Type the time left as the clock shows it, up to %1.</source>
        <translation>Geben Sie die Restzeit so ein, wie die Uhr sie zeigt, bis %1.</translation>
    </message>
</context>
<context>
    <name>Court</name>
    <message>
        <source>Save changes to game ?</source>
        <translation>Änderungen am Spiel speichern?</translation>
    </message>
    <message>
        <source>Save Game ?</source>
        <translation>Spiel speichern?</translation>
    </message>
    <message>
        <source>No Time Outs Remaining!</source>
        <translation>Keine Auszeiten mehr!</translation>
    </message>
    <message>
        <source>No Time Outs</source>
        <translation>Keine Auszeiten</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Viertel</translation>
    </message>
    <message>
        <source>&amp;Time Out</source>
        <translation>Auszei&amp;t</translation>
    </message>
    <message>
        <source>Time &amp;Out</source>
        <translation>Aus&amp;zeit</translation>
    </message>
    <message>
        <source>Home Bench</source>
        <translation>Heimbank</translation>
    </message>
    <message>
        <source>Visitor Bench</source>
        <translation>Gastbank</translation>
    </message>
    <message>
        <source>Edit &amp;Home Events</source>
        <translation>&amp;Heim-Ereignisse</translation>
    </message>
    <message>
        <source>Stop &amp;Game</source>
        <translation>Spiel b&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ca&amp;ncel Action</source>
        <translation>Aktion abbreche&amp;n</translation>
    </message>
    <message>
        <source>Edit &amp;Visitor Events</source>
        <translation>&amp;Gast-Ereignisse</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>F6: Play-by-Play</source>
        <translation>F6: Spielverlauf</translation>
    </message>
</context>
<context>
    <name>CourtClock</name>
    <message>
        <source>Game clock</source>
        <translation>Spieluhr</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>Läuft.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>F5 starts and stops it, + and - give it a second more or less, F7 sets it</source>
        <translation>F5 startet und hält sie an, + und - geben ihr eine Sekunde mehr oder weniger, F7 stellt sie</translation>
    </message>
    <message>
        <source>F5: clock</source>
        <translation>F5: Uhr</translation>
    </message>
</context>
<context>
    <name>CourtView</name>
    <message>
        <source>Team Fouls: %1</source>
        <translation>Teamfouls: %1</translation>
    </message>
    <message>
        <source>Time Outs Remaining: %1</source>
        <translation>Auszeiten übrig: %1</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>BONUS</translation>
    </message>
</context>
<context>
    <name>EditEvent</name>
    <message>
        <source>Edit Events</source>
        <translation>Ereignisse bearbeiten</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Ereignis:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Unterart:</translation>
    </message>
    <message>
        <source>Quarter:</source>
        <translation>Viertel:</translation>
    </message>
    <message>
        <source>&amp;Update Event</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Delete Event</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Select an Event to Edit or Delete</source>
        <translation>Ereignis zum Bearbeiten oder Löschen wählen</translation>
    </message>
    <message>
        <source>Do you want to update the shot point?</source>
        <translation>Möchten Sie den Wurfpunkt ändern?</translation>
    </message>
    <message>
        <source>Update Shot Point?</source>
        <translation>Wurfpunkt ändern?</translation>
    </message>
</context>
<context>
    <name>GameCommands</name>
    <message>
        <source>Save New Game</source>
        <translation>Neues Spiel speichern</translation>
    </message>
    <message>
        <source>Edit Game</source>
        <translation>Spiel bearbeiten</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Spiel speichern unter</translation>
    </message>
</context>
<context>
    <name>GameEdit</name>
    <message>
        <source>Edit Game Information</source>
        <translation>Spielangaben bearbeiten</translation>
    </message>
    <message>
        <source>Team Not Selected</source>
        <translation>Keine Mannschaft gewählt</translation>
    </message>
    <message>
        <source>You must first select a team.</source>
        <translation>Wählen Sie zuerst eine Mannschaft.</translation>
    </message>
    <message>
        <source>You must first select teams.</source>
        <translation>Wählen Sie zuerst die Mannschaften.</translation>
    </message>
    <message>
        <source>Cannot Save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <source>Teams Not Selected.</source>
        <translation>Keine Mannschaften gewählt.</translation>
    </message>
    <message>
        <source>Edit Game</source>
        <translation>Spiel bearbeiten</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Season:</source>
        <translation>Saison:</translation>
    </message>
    <message>
        <source>Court:</source>
        <translation>Halle:</translation>
    </message>
    <message>
        <source>Referees:</source>
        <translation>Schiedsrichter:</translation>
    </message>
    <message>
        <source>Home Team</source>
        <translation>Heimmannschaft</translation>
    </message>
    <message>
        <source>&amp;Select Team</source>
        <translation>&amp;Wählen</translation>
    </message>
    <message>
        <source>&amp;Edit Team</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Visiting Team</source>
        <translation>Gastmannschaft</translation>
    </message>
    <message>
        <source>Select &amp;Team</source>
        <translation>Wä&amp;hlen</translation>
    </message>
    <message>
        <source>E&amp;dit Team</source>
        <translation>Bearbei&amp;ten</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>St&amp;art Game</source>
        <translation>Spiel &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Select Team</source>
        <translation>Mannschaft wählen</translation>
    </message>
</context>
<context>
    <name>GameFilesDialog</name>
    <message>
        <source>Must Select at least one Game to Analyze</source>
        <translation>Wählen Sie mindestens ein Spiel zur Auswertung.</translation>
    </message>
    <message>
        <source>No Game Selected</source>
        <translation>Kein Spiel gewählt</translation>
    </message>
    <message>
        <source>Must Choose a Team to Analyze</source>
        <translation>Wählen Sie eine Mannschaft zur Auswertung.</translation>
    </message>
    <message>
        <source>No Team Selected</source>
        <translation>Keine Mannschaft gewählt</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Dateien:</translation>
    </message>
    <message>
        <source>&amp;Select Game</source>
        <translation>Spiel &amp;wählen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>A&amp;lle wählen</translation>
    </message>
    <message>
        <source>&amp;Remove Game</source>
        <translation>Spiel ent&amp;fernen</translation>
    </message>
    <message>
        <source>&amp;Games To Analyze:</source>
        <translation>Auszuwertende &amp;Spiele:</translation>
    </message>
    <message>
        <source>&amp;Team To Analyze:</source>
        <translation>Auszuwertende &amp;Mannschaft:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>%1
vs
%2</source>
        <translation>%1
gegen
%2</translation>
    </message>
    <message>
        <source>Select Applicable Games To Analyze</source>
        <translation>Spiele zur Auswertung wählen</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Basketball Hoopsheet Help</source>
        <translation>Basketball Hoopsheet Hilfe</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
</context>
<context>
    <name>LeagueOptions</name>
    <message>
        <source>Fouls</source>
        <translation>Fouls</translation>
    </message>
    <message>
        <source>Foul Out After</source>
        <translation>Ausschluss nach dem</translation>
    </message>
    <message>
        <source>Foul</source>
        <translation>Foul</translation>
    </message>
    <message>
        <source>Foul Trouble After</source>
        <translation>Foulgefahr nach dem</translation>
    </message>
    <message>
        <source>Bonus After</source>
        <translation>Bonus nach dem</translation>
    </message>
    <message>
        <source>Foul In</source>
        <translation>Foul je</translation>
    </message>
    <message>
        <source>H&amp;alf</source>
        <translation>H&amp;albzeit</translation>
    </message>
    <message>
        <source>Q&amp;uarter</source>
        <translation>&amp;Viertel</translation>
    </message>
    <message>
        <source>Time Outs</source>
        <translation>Auszeiten</translation>
    </message>
    <message>
        <source>Per</source>
        <translation>Je</translation>
    </message>
    <message>
        <source>Ha&amp;lf</source>
        <translation>Hal&amp;bzeit</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>League Options</source>
        <translation>Ligaoptionen</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Spielabschnitte</translation>
    </message>
    <message>
        <source>&amp;Halves</source>
        <translation>&amp;Halbzeiten</translation>
    </message>
    <message>
        <source>&amp;Quarters</source>
        <translation>&amp;Viertel</translation>
    </message>
    <message>
        <source>3-Point Arc</source>
        <translation>Dreierlinie</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;College</source>
        <translation>&amp;College</translation>
    </message>
    <message>
        <source>&amp;Pro</source>
        <translation>&amp;Profi</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Select League Options</source>
        <translation>Ligaoptionen wählen</translation>
    </message>
    <message>
        <source>st</source>
        <translation>.</translation>
    </message>
    <message>
        <source>nd</source>
        <translation>.</translation>
    </message>
    <message>
        <source>rd</source>
        <translation>.</translation>
    </message>
    <message>
        <source>th</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Game Clock</source>
        <translation>Spieluhr</translation>
    </message>
    <message>
        <source>Pe&amp;riod Length</source>
        <translation>Abschnitts&amp;länge</translation>
    </message>
    <message>
        <source>O&amp;vertime Length</source>
        <translation>Verlän&amp;gerung</translation>
    </message>
</context>
<context>
    <name>LivePageDialog</name>
    <message>
        <source>Live Page</source>
        <translation>Live-Seite</translation>
    </message>
    <message>
        <source>&amp;Serve the live page of the game being scored</source>
        <translation>Live-Seite des laufenden Spiels &amp;bereitstellen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;All interfaces (phones on the same network)</source>
        <translation>&amp;Alle Schnittstellen (Handys im selben Netz)</translation>
    </message>
    <message>
        <source>&amp;This computer only (127.0.0.1)</source>
        <translation>Nur &amp;dieser Computer (127.0.0.1)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Address to open</source>
        <translation>Zu öffnende Adresse</translation>
    </message>
    <message>
        <source>The live page cannot listen at port %1: %2</source>
        <translation>Die Live-Seite kann Port %1 nicht öffnen: %2</translation>
    </message>
    <message>
        <source>The live page is off: the program opens no port.</source>
        <translation>Die Live-Seite ist aus: Das Programm öffnet keinen Port.</translation>
    </message>
</context>
<context>
    <name>LivePublisher</name>
    <message>
        <source>Live Folder</source>
        <translation>Live-Ordner</translation>
    </message>
    <message>
        <source>The live folder cannot be written:
</source>
        <translation>Der Live-Ordner kann nicht geschrieben werden:
</translation>
    </message>
    <message>
        <source>Live page on: %1</source>
        <translation>Live-Seite an: %1</translation>
    </message>
    <message>
        <source>Live folder: %1</source>
        <translation>Live-Ordner: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>&amp;Mannschaft</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Game...</source>
        <translation>&amp;Spiel...</translation>
    </message>
    <message>
        <source>Printer &amp;Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Roster</source>
        <translation>&amp;Kader</translation>
    </message>
    <message>
        <source>&amp;Add Player...</source>
        <translation>Spieler &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Modify Player...</source>
        <translation>Spieler &amp;ändern...</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;Player and Team Statistics...</source>
        <translation>&amp;Spieler- und Mannschaftsstatistik...</translation>
    </message>
    <message>
        <source>&amp;Shot Analysis...</source>
        <translation>&amp;Wurfanalyse...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Use Sound Effects</source>
        <translation>&amp;Toneffekte verwenden</translation>
    </message>
    <message>
        <source>&amp;Prompt for Shot Location</source>
        <translation>Nach &amp;Wurfposition fragen</translation>
    </message>
    <message>
        <source>&amp;League Options</source>
        <translation>&amp;Ligaoptionen</translation>
    </message>
    <message>
        <source>&amp;Wallpaper</source>
        <translation>&amp;Hintergrundbild</translation>
    </message>
    <message>
        <source>&amp;Change ...</source>
        <translation>&amp;Ändern ...</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An Fenster &amp;anpassen</translation>
    </message>
    <message>
        <source>&amp;Tile in Window</source>
        <translation>Im Fenster &amp;kacheln</translation>
    </message>
    <message>
        <source>C&amp;enter in Window</source>
        <translation>Im Fenster &amp;zentrieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Play-by-Play...</source>
        <translation>Spiel&amp;verlauf...</translation>
    </message>
    <message>
        <source>Play-&amp;by-Play...</source>
        <translation>Spiel&amp;verlauf...</translation>
    </message>
    <message>
        <source>&amp;Game Layout</source>
        <translation>Spiel&amp;fenster anordnen</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;Live Folder...</source>
        <translation>&amp;Live-Ordner...</translation>
    </message>
    <message>
        <source>Li&amp;ve Page...</source>
        <translation>Li&amp;ve-Seite...</translation>
    </message>
</context>
<context>
    <name>ModifyPlayer</name>
    <message>
        <source>Edit Player</source>
        <translation>Spieler bearbeiten</translation>
    </message>
    <message>
        <source>Current Roster</source>
        <translation>Aktueller Kader</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Uniform #:</source>
        <translation>Trikot-Nr.:</translation>
    </message>
    <message>
        <source>Home Team</source>
        <translation>Heimmannschaft</translation>
    </message>
    <message>
        <source>Visiting Team</source>
        <translation>Gastmannschaft</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>PickTeam</name>
    <message>
        <source>Analyze</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Current Game Stats</source>
        <translation>Statistik des laufenden Spiels</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open bitmap file, %1</source>
        <translation>Die Bilddatei kann nicht geöffnet werden, %1</translation>
    </message>
    <message>
        <source>Cannot access bitmap resource</source>
        <translation>Auf das eingebaute Bild kann nicht zugegriffen werden</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>There is no printer to print &quot;%1&quot; on.
Save the pages as a PDF file instead?</source>
        <translation>Es gibt keinen Drucker, auf dem „%1“ gedruckt werden kann.
Die Seiten stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save Pages As PDF</source>
        <translation>Seiten als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|</source>
        <translation>PDF-Dateien (*.pdf)|*.pdf|</translation>
    </message>
    <message>
        <source>Cannot save the pages as %1.
%2</source>
        <translation>Die Seiten können nicht als %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be printed.
%2</source>
        <translation>„%1“ konnte nicht gedruckt werden.
%2</translation>
    </message>
</context>
<context>
    <name>QrCodeView</name>
    <message>
        <source>QR code of the address</source>
        <translation>QR-Code der Adresse</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Cannot open the help file, %1</source>
        <translation>Die Hilfedatei kann nicht geöffnet werden, %1</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 cannot be opened for printing.</source>
        <translation>%1 kann nicht zum Drucken geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 reported an error.</source>
        <translation>%1 hat einen Fehler gemeldet.</translation>
    </message>
</context>
<context>
    <name>RecordFiles</name>
    <message>
        <source>Team Files (*.tem)|*.tem|</source>
        <translation>Mannschaftsdateien (*.tem)|*.tem|</translation>
    </message>
    <message>
        <source>Game Files (*.gam)|*.gam|</source>
        <translation>Spieldateien (*.gam)|*.gam|</translation>
    </message>
    <message>
        <source>Disk Full ?</source>
        <translation>Datenträger voll?</translation>
    </message>
    <message>
        <source>Can&apos;t save team !</source>
        <translation>Die Mannschaft kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Can&apos;t save game !</source>
        <translation>Das Spiel kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Can&apos;t load team !</source>
        <translation>Die Mannschaft kann nicht geladen werden!</translation>
    </message>
    <message>
        <source>Can&apos;t load game !</source>
        <translation>Das Spiel kann nicht geladen werden!</translation>
    </message>
    <message>
        <source>File corrupt ?</source>
        <translation>Datei beschädigt?</translation>
    </message>
</context>
<context>
    <name>RosterEdit</name>
    <message>
        <source>Edit Roster</source>
        <translation>Kader bearbeiten</translation>
    </message>
    <message>
        <source>No Player Selected</source>
        <translation>Kein Spieler gewählt</translation>
    </message>
    <message>
        <source>Can&apos;t start two players at same position!  Player moved to bench.</source>
        <translation>Zwei Spieler können nicht auf derselben Position beginnen! Spieler auf die Bank gesetzt.</translation>
    </message>
    <message>
        <source>Starter already at that position!</source>
        <translation>Auf dieser Position steht schon ein Starter!</translation>
    </message>
    <message>
        <source>Not a Starter</source>
        <translation>Kein Starter</translation>
    </message>
    <message>
        <source>&amp;Guard</source>
        <translation>&amp;Guard</translation>
    </message>
    <message>
        <source>G&amp;uard</source>
        <translation>G&amp;uard</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>C&amp;enter</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>F&amp;orward</source>
        <translation>F&amp;orward</translation>
    </message>
    <message>
        <source>Current Roster</source>
        <translation>Aktueller Kader</translation>
    </message>
    <message>
        <source>Starting Lineup</source>
        <translation>Startaufstellung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Starting Position</source>
        <translation>Startposition</translation>
    </message>
    <message>
        <source>&amp;Add Player</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Update Player</source>
        <translation>Spieler ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;lear Data</source>
        <translation>L&amp;eeren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Player %1 out of %2</source>
        <translation>Spieler %1 von %2</translation>
    </message>
</context>
<context>
    <name>ScoringSession</name>
    <message>
        <source>The recovery copy of this game cannot be written, so a crash would lose what was not saved. Save the game often.
</source>
        <translation>Die Wiederherstellungskopie dieses Spiels kann nicht geschrieben werden; ein Absturz würde also verlieren, was nicht gespeichert ist. Speichern Sie das Spiel oft.
</translation>
    </message>
</context>
<context>
    <name>ScoringText</name>
    <message>
        <source>Stolen From? (or Select Cancel)</source>
        <translation>Gestohlen von? (oder Abbrechen wählen)</translation>
    </message>
    <message>
        <source>Rebounded By? (or Select Cancel)</source>
        <translation>Rebound von? (oder Abbrechen wählen)</translation>
    </message>
    <message>
        <source>Assist To? (or Select Cancel)</source>
        <translation>Assist für? (oder Abbrechen wählen)</translation>
    </message>
    <message>
        <source>Select Home Player to be Subtituted or Select Cancel</source>
        <translation>Auszuwechselnden Heimspieler wählen oder Abbrechen wählen</translation>
    </message>
    <message>
        <source>Select Visiting Player to be Subtituted or Select Cancel</source>
        <translation>Auszuwechselnden Gastspieler wählen oder Abbrechen wählen</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>Sub Who?</source>
        <translation>Wen auswechseln?</translation>
    </message>
    <message>
        <source>Stolen From</source>
        <translation>Gestohlen von</translation>
    </message>
    <message>
        <source>Rebounded By</source>
        <translation>Rebound von</translation>
    </message>
    <message>
        <source>Assist To</source>
        <translation>Assist für</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Viertel</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Halbzeit</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Verlängerung</translation>
    </message>
    <message>
        <source>1st Quarter</source>
        <translation>1. Viertel</translation>
    </message>
    <message>
        <source>2nd Quarter</source>
        <translation>2. Viertel</translation>
    </message>
    <message>
        <source>3rd Quarter</source>
        <translation>3. Viertel</translation>
    </message>
    <message>
        <source>4th Quarter</source>
        <translation>4. Viertel</translation>
    </message>
    <message>
        <source>1st Half</source>
        <translation>1. Halbzeit</translation>
    </message>
    <message>
        <source>2nd Half</source>
        <translation>2. Halbzeit</translation>
    </message>
</context>
<context>
    <name>ShotZonesView</name>
    <message>
        <source>Shot Zones</source>
        <translation>Wurfzonen</translation>
    </message>
    <message>
        <source>All Field Goals</source>
        <translation>Alle Feldwürfe</translation>
    </message>
</context>
<context>
    <name>ShowScatter</name>
    <message>
        <source>Select P&amp;layer(s)</source>
        <translation>S&amp;pieler wählen</translation>
    </message>
    <message>
        <source>Pe&amp;riod</source>
        <translation>Spiel&amp;abschnitt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Setup Printer</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Shot Analysis</source>
        <translation>Wurfanalyse</translation>
    </message>
</context>
<context>
    <name>ShowStats</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Statistik exportieren</translation>
    </message>
    <message>
        <source>Save Stats As... (*.txt)|*.txt|</source>
        <translation>Statistik speichern unter ... (*.txt)|*.txt|</translation>
    </message>
    <message>
        <source>This file already exists.  Would you like to append to it?</source>
        <translation>Diese Datei gibt es schon. Möchten Sie anhängen?</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>Sort &amp;By:</source>
        <translation>&amp;Sortieren:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;Setup Printer</source>
        <translation>Dr&amp;ucker...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>StatsTable</name>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTIK</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>ALLGEMEIN</translation>
    </message>
    <message>
        <source>SHOOTING</source>
        <translation>WÜRFE</translation>
    </message>
    <message>
        <source>ASSISTS</source>
        <translation>ASSISTS</translation>
    </message>
    <message>
        <source>FOULS</source>
        <translation>FOULS</translation>
    </message>
    <message>
        <source>REBOUNDS</source>
        <translation>REBOUNDS</translation>
    </message>
    <message>
        <source>STEALS</source>
        <translation>STEALS</translation>
    </message>
    <message>
        <source>BLCK SHOTS</source>
        <translation>BLOCKS</translation>
    </message>
    <message>
        <source>TURNOVERS</source>
        <translation>TURNOVER</translation>
    </message>
</context>
<context>
    <name>TEvent</name>
    <message>
        <source>Shot Made</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Shot Missed</source>
        <translation>Fehlwurf</translation>
    </message>
    <message>
        <source>Foul</source>
        <translation>Foul</translation>
    </message>
    <message>
        <source>Rebound</source>
        <translation>Rebound</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technisches</translation>
    </message>
    <message>
        <source>Goal Tending</source>
        <translation>Goaltending</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Ballverlust</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
</context>
<context>
    <name>TLogoStatic</name>
    <message>
        <source>Dib has no color table, using default palette</source>
        <translation>Das Bild hat keine Farbtabelle; die Standardpalette wird verwendet</translation>
    </message>
</context>
<context>
    <name>TMyAboutDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Corvane Software&apos;s Basketball Hoopsheet</source>
        <translation>Basketball Hoopsheet von Corvane Software</translation>
    </message>
    <message>
        <source>Version 1.2a,
Copyright © Corvane Software</source>
        <translation>Version 1.2a,
Copyright © Corvane Software</translation>
    </message>
    <message>
        <source>Additional information and customer support available via the WWW at:</source>
        <translation>Weitere Informationen und Kundendienst im WWW unter:</translation>
    </message>
</context>
<context>
    <name>TMyWindow</name>
    <message>
        <source>Bitmap Files (*.bmp)|*.bmp|</source>
        <translation>Bitmap-Dateien (*.bmp)|*.bmp|</translation>
    </message>
    <message>
        <source>Choose Wallpaper</source>
        <translation>Hintergrundbild wählen</translation>
    </message>
    <message>
        <source>Basketball Hoopsheet</source>
        <translation>Basketball Hoopsheet</translation>
    </message>
</context>
<context>
    <name>TPrintGameDialog</name>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source> &amp;Files</source>
        <translation> Da&amp;teien</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Druckumfang</translation>
    </message>
    <message>
        <source>&amp;Visiting Team</source>
        <translation>&amp;Gastmannschaft</translation>
    </message>
    <message>
        <source>&amp;Home Team</source>
        <translation>&amp;Heimmannschaft</translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation>&amp;Beide</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Setup Printer</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>Print Game</source>
        <translation>Spiel drucken</translation>
    </message>
</context>
<context>
    <name>TShotFromDialog</name>
    <message>
        <source>Shot From ?</source>
        <translation>Wurf von wo?</translation>
    </message>
</context>
<context>
    <name>TeamCommands</name>
    <message>
        <source>Import Team ... (*.txt)|*.txt|</source>
        <translation>Mannschaft importieren ... (*.txt)|*.txt|</translation>
    </message>
    <message>
        <source>Save Team As...(*.tem)|*.tem|</source>
        <translation>Mannschaft speichern unter ... (*.tem)|*.tem|</translation>
    </message>
    <message>
        <source>Can&apos;t import team !</source>
        <translation>Die Mannschaft kann nicht importiert werden!</translation>
    </message>
    <message>
        <source>Team Not Imported</source>
        <translation>Mannschaft nicht importiert</translation>
    </message>
    <message>
        <source>Save New Team</source>
        <translation>Neue Mannschaft speichern</translation>
    </message>
    <message>
        <source>Edit Team</source>
        <translation>Mannschaft bearbeiten</translation>
    </message>
    <message>
        <source>Import Team</source>
        <translation>Mannschaft importieren</translation>
    </message>
    <message>
        <source>Save Team As</source>
        <translation>Mannschaft speichern unter</translation>
    </message>
</context>
<context>
    <name>TeamEdit</name>
    <message>
        <source>Edit Team</source>
        <translation>Mannschaft bearbeiten</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)|*.bmp|</source>
        <translation>Bitmap (*.bmp)|*.bmp|</translation>
    </message>
    <message>
        <source>New Logo</source>
        <translation>Neues Logo</translation>
    </message>
    <message>
        <source>A team file cannot keep the path of this picture:
%1
It keeps at most %2 characters, letters of Western European languages only. Move the picture to a folder with a shorter name and choose it again.</source>
        <translation>Eine Mannschaftsdatei kann den Pfad dieses Bildes nicht aufnehmen:
%1
Sie nimmt höchstens %2 Zeichen auf, nur Buchstaben westeuropäischer Sprachen. Verschieben Sie das Bild in einen Ordner mit kürzerem Namen und wählen Sie es erneut.</translation>
    </message>
    <message>
        <source>Team Dialog</source>
        <translation>Mannschaft</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Mannschaft:</translation>
    </message>
    <message>
        <source>Coach:</source>
        <translation>Trainer:</translation>
    </message>
    <message>
        <source>Assistant:</source>
        <translation>Assistent:</translation>
    </message>
    <message>
        <source>Team Logo:</source>
        <translation>Logo:</translation>
    </message>
    <message>
        <source>Logo Layout:</source>
        <translation>Anordnung:</translation>
    </message>
    <message>
        <source>Fade:</source>
        <translation>Hell:</translation>
    </message>
    <message>
        <source>&amp;New Logo...</source>
        <translation>&amp;Neues Logo...</translation>
    </message>
    <message>
        <source>&amp;Edit Roster</source>
        <translation>&amp;Kader...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
</context>
<context>
    <name>TeamSheet</name>
    <message>
        <source>Team:</source>
        <translation>Mannschaft:</translation>
    </message>
    <message>
        <source>Coach:</source>
        <translation>Trainer:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Pos	Player&apos;s Name	No.</source>
        <translation>Pos	Name des Spielers	Nr.</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persönl.</translation>
    </message>
    <message>
        <source>Fouls</source>
        <translation>Fouls</translation>
    </message>
    <message>
        <source>Game Totals</source>
        <translation>Spiel gesamt</translation>
    </message>
</context>
</TS>
