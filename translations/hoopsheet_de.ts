<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
</TS>
