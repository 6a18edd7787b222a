<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
</TS>
