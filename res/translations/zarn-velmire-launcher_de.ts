<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdvancedSetupDialog</name>
    <message>
        <source>Advanced Setup</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Anzeigeoptionen</translation>
    </message>
    <message>
        <source>Render mode</source>
        <translation>Darstellungsmodus</translation>
    </message>
    <message>
        <source>Misc. options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Disable Mouse</source>
        <translation>Maus abschalten</translation>
    </message>
    <message>
        <source>Sound / Music</source>
        <translation>Klang / Musik</translation>
    </message>
    <message>
        <source>Cooperative sound</source>
        <translation>Kooperativer Klang</translation>
    </message>
    <message>
        <source>Disable Sound</source>
        <translation>Klang abschalten</translation>
    </message>
    <message>
        <source>Disable Midi Music</source>
        <translation>MIDI-Musik abschalten</translation>
    </message>
    <message>
        <source>Disable CD Audio</source>
        <translation>CD-Audio abschalten</translation>
    </message>
    <message>
        <source>Use Joystick</source>
        <translation>Joystick verwenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a joystick to use in Zarn Velmire</source>
        <translation>Wählen Sie den Joystick, den Zarn Velmire verwenden soll</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (Standard)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Abschalten</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>3Dfx Glide</source>
        <translation>3Dfx Glide</translation>
    </message>
    <message>
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
    <message>
        <source>MiniGL</source>
        <translation>MiniGL</translation>
    </message>
</context>
<context>
    <name>ClientPage</name>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Choose type of connection :</source>
        <translation>Art der Verbindung wählen :</translation>
    </message>
    <message>
        <source>Connect to LAN
(autodetect server)</source>
        <translation>Mit dem LAN verbinden
(Server automatisch finden)</translation>
    </message>
    <message>
        <source>Connect to specified server :
(you can type an IP address or the host name)</source>
        <translation>Mit diesem Server verbinden :
(Sie können eine IP-Adresse oder den Rechnernamen eingeben)</translation>
    </message>
    <message>
        <source>Note : The first option is easier to use since you don&apos;t have to type an IP address to connect to. However this &apos;autodetect&apos; feature works only for LAN (Local Area Network) games.</source>
        <translation>Hinweis : Die erste Möglichkeit ist einfacher, da Sie für die Verbindung keine IP-Adresse eingeben müssen. Diese &apos;automatische Suche&apos; funktioniert jedoch nur bei Spielen im LAN (lokalen Netzwerk).</translation>
    </message>
    <message>
        <source>Additional  options ( prefix console commands with a &apos;+&apos; ) : </source>
        <translation>Weitere Optionen ( Konsolenbefehlen ein &apos;+&apos; voranstellen ) : </translation>
    </message>
    <message>
        <source>Local options : </source>
        <translation>Lokale Optionen : </translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Tcp/Ip</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>IPX</source>
        <translation>IPX</translation>
    </message>
    <message>
        <source>&amp;Record demo</source>
        <translation>Demo &amp;aufnehmen</translation>
    </message>
    <message>
        <source>Split screen ( 2 persons will play on this computer )</source>
        <translation>Geteilter Bildschirm ( 2 Personen spielen an diesem Computer )</translation>
    </message>
    <message>
        <source>Response file ( &amp;zarnargs.tmp ) : </source>
        <translation>Antwortdatei ( &amp;zarnargs.tmp ) : </translation>
    </message>
    <message>
        <source>Click Ok to start or Cancel to go back to the main window.</source>
        <translation>Klicken Sie auf OK, um zu starten, oder auf Abbrechen, um zum Hauptfenster zurückzukehren.</translation>
    </message>
</context>
<context>
    <name>ConsoleCommandsDialog</name>
    <message>
        <source>Console commands</source>
        <translation>Konsolenbefehle</translation>
    </message>
    <message>
        <source>This is the complete list of Zarn Velmire&apos;s console commands.</source>
        <translation>Dies ist die vollständige Liste der Konsolenbefehle von Zarn Velmire.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click on a command to see the description here.</source>
        <translation>Klicken Sie auf einen Befehl, um hier seine Beschreibung zu sehen.</translation>
    </message>
</context>
<context>
    <name>DemoInfoDialog</name>
    <message>
        <source>Demo info</source>
        <translation>Demo-Informationen</translation>
    </message>
    <message>
        <source>Edit demo info</source>
        <translation>Demo-Informationen bearbeiten</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Exe:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>IWAD:</source>
        <translation>IWAD:</translation>
    </message>
    <message>
        <source>PWADs:</source>
        <translation>PWADs:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The name of the Zarn EXE that was used to record the demo.</source>
        <translation>Der Name der Zarn-EXE, mit der die Demo aufgenommen wurde.</translation>
    </message>
    <message>
        <source>The list of WAD files that might have been used when recording the demo.</source>
        <translation>Die Liste der WAD-Dateien, die bei der Aufnahme der Demo verwendet worden sein könnten.</translation>
    </message>
    <message>
        <source>The name of the main WAD file used when recording the demo.</source>
        <translation>Der Name der Haupt-WAD-Datei, die bei der Aufnahme der Demo verwendet wurde.</translation>
    </message>
    <message>
        <source>Enter your comments. This is to help you remember what the demo was about.</source>
        <translation>Geben Sie Ihre Kommentare ein. Sie helfen Ihnen, sich zu erinnern, worum es in der Demo ging.</translation>
    </message>
</context>
<context>
    <name>DemoSummary</name>
    <message>
        <source>ENGINE: %s<byte value="xd"/>
</source>
        <translation>ENGINE: %s<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ENGINE IWAD: %s<byte value="xd"/>
</source>
        <translation>ENGINE-IWAD: %s<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ENGINE PWADS: %s<byte value="xd"/>
</source>
        <translation>ENGINE-PWADS: %s<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ENGINE DEH: %s<byte value="xd"/>
</source>
        <translation>ENGINE-DEH: %s<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ENGINE OPTIONS: %s<byte value="xd"/>
</source>
        <translation>ENGINE-OPTIONEN: %s<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>DEMO VERSION %d.%d</source>
        <translation>DEMOVERSION %d.%d</translation>
    </message>
    <message>
        <source> beta</source>
        <translation> Beta</translation>
    </message>
    <message>
        <source> or v1.666</source>
        <translation> oder v1.666</translation>
    </message>
    <message>
        <source>Zarn1 until v1.2<byte value="xd"/>
</source>
        <translation>Zarn1 bis v1.2<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>SKILL %d  </source>
        <translation>SCHWIERIGKEIT %d  </translation>
    </message>
    <message>
        <source>EPISODE %d  </source>
        <translation>EPISODE %d  </translation>
    </message>
    <message>
        <source>MAP %d<byte value="xd"/>
</source>
        <translation>KARTE %d<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>LEVELTIMER %d  </source>
        <translation>LEVELZEIT %d  </translation>
    </message>
    <message>
        <source>%d PLAYER(S)<byte value="xd"/>
</source>
        <translation>%d SPIELER<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>EXE: %s  </source>
        <translation>EXE: %s  </translation>
    </message>
    <message>
        <source>IWAD: %s</source>
        <translation>IWAD: %s</translation>
    </message>
    <message>
        <source><byte value="xd"/>
PWADS: %s</source>
        <translation><byte value="xd"/>
PWADS: %s</translation>
    </message>
    <message>
        <source><byte value="xd"/>
COMMENTS: %s<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
KOMMENTARE: %s<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>DemosDialog</name>
    <message>
        <source>Demos</source>
        <translation>Demos</translation>
    </message>
    <message>
        <source>Playback demo</source>
        <translation>Demo abspielen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Playback</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Demo info:</source>
        <translation>Demo-Informationen:</translation>
    </message>
    <message>
        <source>Playback in a window</source>
        <translation>In einem Fenster abspielen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>[game data folder]</source>
        <translation>[Spieldatenordner]</translation>
    </message>
    <message>
        <source>[your game folder]</source>
        <translation>[Ihr Spielordner]</translation>
    </message>
    <message>
        <source>Delete the selected demo.</source>
        <translation>Die gewählte Demo löschen.</translation>
    </message>
    <message>
        <source>Enter your comments etc.</source>
        <translation>Ihre Kommentare usw. eingeben.</translation>
    </message>
    <message>
        <source>Play back the selected demo.</source>
        <translation>Die gewählte Demo abspielen.</translation>
    </message>
    <message>
        <source>Not a demo.</source>
        <translation>Keine Demo.</translation>
    </message>
    <message>
        <source>Deleted demo file &apos;%s&apos;.</source>
        <translation>Demodatei &apos;%s&apos; gelöscht.</translation>
    </message>
</context>
<context>
    <name>EnginesDialog</name>
    <message>
        <source>Engines</source>
        <translation>Engines</translation>
    </message>
    <message>
        <source>&amp;Engines</source>
        <translation>&amp;Engines</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Selected engine</source>
        <translation>Gewählte Engine</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programm</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Pass &amp;by</source>
        <translation>Über&amp;gabe</translation>
    </message>
    <message>
        <source>Response file (@zarnargs.tmp)</source>
        <translation>Antwortdatei (@zarnargs.tmp)</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New engine</source>
        <translation>Neue Engine</translation>
    </message>
    <message>
        <source>New engine %1</source>
        <translation>Neue Engine %1</translation>
    </message>
    <message>
        <source>The options the engine understands</source>
        <translation>Die Optionen, die die Engine versteht</translation>
    </message>
    <message>
        <source>How the engine takes them: from the response file, or on its command line (for an engine that reads no response file)</source>
        <translation>Wie die Engine sie erhält: aus der Antwortdatei oder auf ihrer Befehlszeile (für eine Engine, die keine Antwortdatei liest)</translation>
    </message>
    <message>
        <source>Zarn Velmire</source>
        <translation>Zarn Velmire</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Zarn add-on files (*.deh;*.wad)|*.deh; *.wad|WAD Files (*.wad)|*.wad|Dehacked Files (*.deh)|*.deh|All Files (*.*)|*.*||</source>
        <translation>Zarn-Zusatzdateien (*.deh;*.wad)|*.deh; *.wad|WAD-Dateien (*.wad)|*.wad|Dehacked-Dateien (*.deh)|*.deh|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Program files|*||</source>
        <translation>Programmdateien|*||</translation>
    </message>
    <message>
        <source>WAD files (*.wad)|*.wad||</source>
        <translation>WAD-Dateien (*.wad)|*.wad||</translation>
    </message>
</context>
<context>
    <name>GameSetupDialog</name>
    <message>
        <source>Game setup</source>
        <translation>Spieleinrichtung</translation>
    </message>
    <message>
        <source>Zarn Velmire program</source>
        <translation>Zarn-Velmire-Programm</translation>
    </message>
    <message>
        <source>Browse for the program</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select game WAD file</source>
        <translation>Spiel-WAD-Datei auswählen</translation>
    </message>
    <message>
        <source>Game WAD slot 1</source>
        <translation>Spiel-WAD-Platz 1</translation>
    </message>
    <message>
        <source>Game WAD file 1</source>
        <translation>Spiel-WAD-Datei 1</translation>
    </message>
    <message>
        <source>Browse for game WAD file 1</source>
        <translation>Spiel-WAD-Datei 1 auswählen</translation>
    </message>
    <message>
        <source>Game WAD slot 2</source>
        <translation>Spiel-WAD-Platz 2</translation>
    </message>
    <message>
        <source>Game WAD file 2</source>
        <translation>Spiel-WAD-Datei 2</translation>
    </message>
    <message>
        <source>Browse for game WAD file 2</source>
        <translation>Spiel-WAD-Datei 2 auswählen</translation>
    </message>
    <message>
        <source>Game WAD slot 3</source>
        <translation>Spiel-WAD-Platz 3</translation>
    </message>
    <message>
        <source>Game WAD file 3</source>
        <translation>Spiel-WAD-Datei 3</translation>
    </message>
    <message>
        <source>Browse for game WAD file 3</source>
        <translation>Spiel-WAD-Datei 3 auswählen</translation>
    </message>
    <message>
        <source>Game WAD slot 4</source>
        <translation>Spiel-WAD-Platz 4</translation>
    </message>
    <message>
        <source>Game WAD file 4</source>
        <translation>Spiel-WAD-Datei 4</translation>
    </message>
    <message>
        <source>Browse for game WAD file 4</source>
        <translation>Spiel-WAD-Datei 4 auswählen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Preferred Weapons Order (tm)</source>
        <translation>Bevorzugte Waffenreihenfolge (tm)</translation>
    </message>
    <message>
        <source>Edit Preferred Weapons Order (tm)</source>
        <translation>Bevorzugte Waffenreihenfolge (tm) bearbeiten</translation>
    </message>
    <message>
        <source>Config file</source>
        <translation>Konfigurationsdatei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Engine</source>
        <translation>&amp;Engine</translation>
    </message>
    <message>
        <source>E&amp;ngines...</source>
        <translation>E&amp;ngines...</translation>
    </message>
    <message>
        <source>Fill the empty slots with the game data installed on this computer</source>
        <translation>Die leeren Plätze mit den auf diesem Computer installierten Spieldaten füllen</translation>
    </message>
    <message>
        <source>The engine to start, one of your engines</source>
        <translation>Die zu startende Engine, eine Ihrer Engines</translation>
    </message>
    <message>
        <source>Add, rename, change or remove your engines</source>
        <translation>Ihre Engines hinzufügen, umbenennen, ändern oder entfernen</translation>
    </message>
    <message>
        <source>Find game data</source>
        <translation>Spieldaten suchen</translation>
    </message>
    <message>
        <source>Looking in </source>
        <translation>Suche in </translation>
    </message>
</context>
<context>
    <name>HelpSheet</name>
    <message>
        <source>Zarn Velmire Launcher - Help</source>
        <translation>Zarn Velmire Launcher - Hilfe</translation>
    </message>
</context>
<context>
    <name>MainDialog</name>
    <message>
        <source>Zarn Velmire Launcher</source>
        <translation>Zarn Velmire Launcher</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Multiplayer...</source>
        <translation>Mehrspieler...</translation>
    </message>
    <message>
        <source>Single map...</source>
        <translation>Einzelkarte...</translation>
    </message>
    <message>
        <source>Game Mode...</source>
        <translation>Spielmodus...</translation>
    </message>
    <message>
        <source>Demos...</source>
        <translation>Demos...</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Set-&amp;up:</source>
        <translation>&amp;Profil:</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>IWAD: %s<byte value="xd"/>
</source>
        <translation>IWAD: %s<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Config: %s<byte value="xd"/>
</source>
        <translation>Konfiguration: %s<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Renderer: %s</source>
        <translation>Darstellung: %s</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Start a Single map game</source>
        <translation>Ein Spiel auf einer einzelnen Karte starten</translation>
    </message>
    <message>
        <source>Select Game Mode and Game Options</source>
        <translation>Spielmodus und Spieloptionen wählen</translation>
    </message>
    <message>
        <source>Choose Display Mode, Joystick, and Advanced Options</source>
        <translation>Anzeigemodus, Joystick und erweiterte Optionen wählen</translation>
    </message>
    <message>
        <source>Playback, Edit and Delete Demos</source>
        <translation>Demos abspielen, bearbeiten und löschen</translation>
    </message>
    <message>
        <source>Help, and Miscellaneous Options</source>
        <translation>Hilfe und weitere Optionen</translation>
    </message>
    <message>
        <source>Start a Multi Player game</source>
        <translation>Ein Mehrspielerspiel starten</translation>
    </message>
    <message>
        <source>Start Zarn Velmire</source>
        <translation>Zarn Velmire starten</translation>
    </message>
    <message>
        <source>Shows some of the Current Settings</source>
        <translation>Zeigt einige der aktuellen Einstellungen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error retrieving current working directory</source>
        <translation>Fehler beim Ermitteln des aktuellen Arbeitsverzeichnisses</translation>
    </message>
    <message>
        <source>Zarn Velmire Launcher is already running with the settings in<byte value="xd"/>
</source>
        <translation>Zarn Velmire Launcher läuft bereits mit den Einstellungen in<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error initializing COM</source>
        <translation>Fehler beim Initialisieren von COM</translation>
    </message>
    <message>
        <source>A set-up named &quot;%1&quot; already exists.<byte value="xd"/>
Do you want to replace it ?</source>
        <translation>Ein Profil namens „%1“ gibt es bereits.<byte value="xd"/>
Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>A set-up named &quot;%1&quot; already exists.</source>
        <translation>Ein Profil namens „%1“ gibt es bereits.</translation>
    </message>
    <message>
        <source>Couldn&apos;t rename the set-up &quot;%1&quot;</source>
        <translation>Das Profil „%1“ konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Do you want to delete the set-up &quot;%1&quot; ?<byte value="xd"/>
Its settings file will be removed:<byte value="xd"/>
%2</source>
        <translation>Möchten Sie das Profil „%1“ löschen?<byte value="xd"/>
Seine Einstellungsdatei wird entfernt:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the set-up &quot;%1&quot;</source>
        <translation>Das Profil „%1“ konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>%s: Control ID %d not found</source>
        <translation>%s: Steuerelement-ID %d nicht gefunden</translation>
    </message>
    <message>
        <source>SetUpDown: Control ID %d for BUDDY is not found</source>
        <translation>SetUpDown: Steuerelement-ID %d für BUDDY nicht gefunden</translation>
    </message>
    <message>
        <source>File Error: Unable to open %s.</source>
        <translation>Dateifehler: %s kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>File Error: Unable to read from %s.</source>
        <translation>Dateifehler: Aus %s kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>You must select a file!</source>
        <translation>Sie müssen eine Datei auswählen!</translation>
    </message>
    <message>
        <source>Are you sure to delete the file:<byte value="xd"/>
&apos;%s&apos; ?</source>
        <translation>Möchten Sie die Datei wirklich löschen:<byte value="xd"/>
&apos;%s&apos;?</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Could not delete the file %s</source>
        <translation>Die Datei %s konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>This folder is read-only: its demos cannot be deleted.</source>
        <translation>Dieser Ordner ist schreibgeschützt: Seine Demos können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>This folder is read-only: its demos cannot be edited.</source>
        <translation>Dieser Ordner ist schreibgeschützt: Seine Demos können nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>Please select a demo from the list</source>
        <translation>Bitte wählen Sie eine Demo aus der Liste</translation>
    </message>
    <message>
        <source>File Error: Could not retrieve extra lmp info from %s.</source>
        <translation>Dateifehler: Die zusätzlichen LMP-Angaben konnten nicht aus %s gelesen werden.</translation>
    </message>
    <message>
        <source>File Error: Unable to open %s for reading.</source>
        <translation>Dateifehler: %s kann nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>demo file</source>
        <translation>Demodatei</translation>
    </message>
    <message>
        <source>File Error: Unable to open %s for writing.<byte value="xd"/>
%s</source>
        <translation>Dateifehler: %s kann nicht zum Schreiben geöffnet werden.<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>File Error: Unable to open %s for writing.</source>
        <translation>Dateifehler: %s kann nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Error: could not write extra info to file %s.</source>
        <translation>Fehler: Die zusätzlichen Angaben konnten nicht in die Datei %s geschrieben werden.</translation>
    </message>
    <message>
        <source>shit happens 1</source>
        <translation>Mist passiert 1</translation>
    </message>
    <message>
        <source>shit happens 2</source>
        <translation>Mist passiert 2</translation>
    </message>
    <message>
        <source>Error: could not write extra info to file %s.<byte value="xd"/>
%s</source>
        <translation>Fehler: Die zusätzlichen Angaben konnten nicht in die Datei %s geschrieben werden.<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>LMP_WriteExtraChunk 1 FAILED</source>
        <translation>LMP_WriteExtraChunk 1 FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>LMP_WriteExtraChunk 2 FAILED</source>
        <translation>LMP_WriteExtraChunk 2 FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>The file &apos;%s&apos; already exists, overwrite ?</source>
        <translation>Die Datei &apos;%s&apos; gibt es bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Could not delete file &apos;%s&apos;</source>
        <translation>Die Datei &apos;%s&apos; konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Could not rename the demo to &apos;%s&apos;</source>
        <translation>Die Demo konnte nicht in &apos;%s&apos; umbenannt werden</translation>
    </message>
    <message>
        <source>Direct input initialisation fail
joystick can&apos;t be detected
</source>
        <translation>Initialisierung der direkten Eingabe fehlgeschlagen
Joysticks können nicht erkannt werden
</translation>
    </message>
    <message>
        <source>The file is not added.</source>
        <translation>Die Datei wird nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>There are too many files selected, try to free some space in<byte value="xd"/>
the additional files text box</source>
        <translation>Es sind zu viele Dateien ausgewählt. Schaffen Sie etwas Platz im<byte value="xd"/>
Textfeld der zusätzlichen Dateien</translation>
    </message>
    <message>
        <source>This file is not a program that can be run:<byte value="xd"/>
%s</source>
        <translation>Diese Datei ist kein ausführbares Programm:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>An engine needs a name.</source>
        <translation>Eine Engine braucht einen Namen.</translation>
    </message>
    <message>
        <source>Two engines are named &apos;%1&apos;. Give each a name of its own.</source>
        <translation>Zwei Engines heißen &apos;%1&apos;. Geben Sie jeder einen eigenen Namen.</translation>
    </message>
    <message>
        <source>The engine &apos;%1&apos; needs a program.</source>
        <translation>Die Engine &apos;%1&apos; braucht ein Programm.</translation>
    </message>
    <message>
        <source>Left out, as a game slot cannot keep a path that holds a line break:</source>
        <translation>Ausgelassen, da ein Spielplatz keinen Pfad mit Zeilenumbruch aufnehmen kann:</translation>
    </message>
    <message>
        <source>Every game slot is set. Empty one for Find to fill it.</source>
        <translation>Alle Spielplätze sind belegt. Leeren Sie einen, damit Suchen ihn füllen kann.</translation>
    </message>
    <message>
        <source>No other game data file (IWAD) was found.<byte value="xd"/>
Looked in $%s and in the games folders of $XDG_DATA_HOME and $XDG_DATA_DIRS</source>
        <translation>Keine weitere Spieldatendatei (IWAD) gefunden.<byte value="xd"/>
Gesucht in $%s und in den games-Ordnern von $XDG_DATA_HOME und $XDG_DATA_DIRS</translation>
    </message>
    <message>
        <source>; none of them exists.</source>
        <translation>; keiner davon existiert.</translation>
    </message>
    <message>
        <source>GetLocalAddress() FAILED</source>
        <translation>GetLocalAddress() FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>GetHostByName() FAILED</source>
        <translation>GetHostByName() FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>DEBUG: tree branch too deep</source>
        <translation>DEBUG: Baumzweig zu tief</translation>
    </message>
    <message>
        <source>tree-&gt;InsertItem FAILED</source>
        <translation>tree-&gt;InsertItem FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>FindResource FAILED</source>
        <translation>FindResource FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>LoadResource FAILED</source>
        <translation>LoadResource FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>LoadConsoleTree(): SizeofResource FAILED</source>
        <translation>LoadConsoleTree(): SizeofResource FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>COM not initialized</source>
        <translation>COM nicht initialisiert</translation>
    </message>
    <message>
        <source>SetPath FAILED</source>
        <translation>SetPath FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>SetWorkingDirectory FAILED</source>
        <translation>SetWorkingDirectory FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>SetIconLocation FAILED</source>
        <translation>SetIconLocation FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>IPersistFile-&gt;Save FAILED</source>
        <translation>IPersistFile-&gt;Save FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>A shortcut to %1 will be<byte value="xd"/>
created on your desktop, do you want to do this ?</source>
        <translation>Eine Verknüpfung zu %1 wird<byte value="xd"/>
auf Ihrer Arbeitsfläche angelegt. Möchten Sie das?</translation>
    </message>
    <message>
        <source>A shortcut to %1 will be added to<byte value="xd"/>
the Start Menu, do you want to do this ?</source>
        <translation>Eine Verknüpfung zu %1 wird<byte value="xd"/>
dem Startmenü hinzugefügt. Möchten Sie das?</translation>
    </message>
    <message>
        <source>SHGetSpecialFolderLocation FAILED</source>
        <translation>SHGetSpecialFolderLocation FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>A shortcut to %1 was created on your desktop:<byte value="xd"/>
%2</source>
        <translation>Eine Verknüpfung zu %1 wurde auf Ihrer Arbeitsfläche angelegt:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>A shortcut to %1 was added to the Start Menu:<byte value="xd"/>
%2</source>
        <translation>Eine Verknüpfung zu %1 wurde dem Startmenü hinzugefügt:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source><byte value="xd"/>
It takes the place of the older<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Sie ersetzt die ältere<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The game was ended by signal %d (%s)</source>
        <translation>Das Spiel wurde durch Signal %d (%s) beendet</translation>
    </message>
    <message>
        <source>The game ended with exit status %d</source>
        <translation>Das Spiel endete mit dem Status %d</translation>
    </message>
    <message>
        <source>The engine could not find its response file @%s: it takes no response file. Set it to take its options on the command line (Game Mode..., Engines...).</source>
        <translation>Die Engine fand ihre Antwortdatei @%s nicht: Sie liest keine Antwortdatei. Stellen Sie sie so ein, dass sie ihre Optionen auf der Befehlszeile erhält (Spielmodus..., Engines...).</translation>
    </message>
    <message>
        <source>is a symbolic link</source>
        <translation>ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>belongs to another user</source>
        <translation>gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>can be written by others</source>
        <translation>kann von anderen beschrieben werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the game folder </source>
        <translation>Der Spielordner konnte nicht angelegt werden: </translation>
    </message>
    <message>
        <source>Couldn&apos;t use the game folder %s<byte value="xd"/>
%s %s: someone else could change what the game reads there.</source>
        <translation>Der Spielordner %s kann nicht verwendet werden.<byte value="xd"/>
%s %s: Jemand anderes könnte ändern, was das Spiel dort liest.</translation>
    </message>
    <message>
        <source>It</source>
        <translation>Er</translation>
    </message>
    <message>
        <source>Couldn&apos;t write in the game folder </source>
        <translation>In den Spielordner konnte nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>Invalid &apos;cfg_gamedir&apos;</source>
        <translation>Ungültiges &apos;cfg_gamedir&apos;</translation>
    </message>
    <message>
        <source>Launch: CreateFile FAILED, unable to pass arguments</source>
        <translation>Start: CreateFile FEHLGESCHLAGEN, die Argumente können nicht übergeben werden</translation>
    </message>
    <message>
        <source>Could not write the response file &apos;%s&apos;<byte value="xd"/>
%s</source>
        <translation>Die Antwortdatei &apos;%s&apos; konnte nicht geschrieben werden<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Could not keep the earlier recording &apos;%s&apos;; the game is not started.</source>
        <translation>Die frühere Aufnahme &apos;%s&apos; konnte nicht behalten werden; das Spiel wird nicht gestartet.</translation>
    </message>
    <message>
        <source>Couldn&apos;t change current directory to selected game dir<byte value="xd"/>
(verify the game directories in the &apos;Setup&apos; panel)</source>
        <translation>Konnte nicht in das gewählte Spielverzeichnis wechseln<byte value="xd"/>
(prüfen Sie die Spielverzeichnisse unter &apos;Einstellungen&apos;)</translation>
    </message>
    <message>
        <source>Could not start &apos;%s&apos;<byte value="xd"/>
%s</source>
        <translation>&apos;%s&apos; konnte nicht gestartet werden<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>The demo is not played.</source>
        <translation>Die Demo wird nicht abgespielt.</translation>
    </message>
    <message>
        <source>The game is not started.</source>
        <translation>Das Spiel wird nicht gestartet.</translation>
    </message>
    <message>
        <source>The specified IWAD &apos;%s&apos; is not found in the Game directories<byte value="xd"/>
(note: the IWAD file specified in the demo should have an &apos;.wad&apos; extension)</source>
        <translation>Die angegebene IWAD &apos;%s&apos; wurde in den Spielverzeichnissen nicht gefunden<byte value="xd"/>
(Hinweis: Die in der Demo angegebene IWAD-Datei sollte die Endung &apos;.wad&apos; haben)</translation>
    </message>
    <message>
        <source>The demo asks for the engine &apos;%s&apos;, which is not one of the engines set up in Game Mode...<byte value="xd"/>
The demo is played with %s</source>
        <translation>Die Demo verlangt die Engine &apos;%s&apos;, die nicht zu den unter Spielmodus... eingerichteten Engines gehört.<byte value="xd"/>
Die Demo wird mit %s abgespielt</translation>
    </message>
    <message>
        <source>The demo names the add-on file &apos;%s&apos;, which is not a bare file name.<byte value="xd"/>
It is not passed.</source>
        <translation>Die Demo nennt die Zusatzdatei &apos;%s&apos;, die kein bloßer Dateiname ist.<byte value="xd"/>
Sie wird nicht übergeben.</translation>
    </message>
    <message>
        <source>The file name &apos;%s&apos; holds a double quote or a line break, which cannot be passed to the engine.<byte value="xd"/>
%s</source>
        <translation>Der Dateiname &apos;%s&apos; enthält ein doppeltes Anführungszeichen oder einen Zeilenumbruch, die der Engine nicht übergeben werden können.<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>The file name &apos;%1&apos; does not fit on its line of the response file: a line holds at most %2 bytes.<byte value="xd"/>
%3</source>
        <translation>Der Dateiname &apos;%1&apos; passt nicht auf seine Zeile der Antwortdatei: Eine Zeile fasst höchstens %2 Bytes.<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>No program is set.</source>
        <translation>Es ist kein Programm eingestellt.</translation>
    </message>
    <message>
        <source>It is a symbolic link, not a regular file.</source>
        <translation>Es ist ein symbolischer Link, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is a FIFO, not a regular file.</source>
        <translation>Es ist ein FIFO, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>Es ist ein Gerät, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>Es ist ein Socket, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is something else, not a regular file.</source>
        <translation>Es ist etwas anderes, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Cannot load dialog template </source>
        <translation>Fenstervorlage kann nicht geladen werden: </translation>
    </message>
    <message>
        <source>A set-up needs a name.</source>
        <translation>Ein Profil braucht einen Namen.</translation>
    </message>
    <message>
        <source>A set-up name cannot hold a &quot;/&quot;.</source>
        <translation>Ein Profilname kann kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>A set-up name cannot hold a line break, a tab or another control character.</source>
        <translation>Ein Profilname kann keinen Zeilenumbruch, Tabulator oder ein anderes Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; cannot name a set-up.</source>
        <translation>„.“ und „..“ können kein Profil benennen.</translation>
    </message>
    <message>
        <source>A set-up name must be UTF-8 text.</source>
        <translation>Ein Profilname muss UTF-8-Text sein.</translation>
    </message>
    <message>
        <source>That set-up name is too long: a name holds at most 255 bytes (%1 given).</source>
        <translation>Dieser Profilname ist zu lang: Ein Name fasst höchstens 255 Bytes (%1 angegeben).</translation>
    </message>
    <message>
        <source>unknown signal</source>
        <translation>unbekanntes Signal</translation>
    </message>
    <message>
        <source>Couldn&apos;t save launcher settings<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Die Einstellungen des Launchers konnten nicht gespeichert werden<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>MiscOptionsPage</name>
    <message>
        <source>Misc. Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Start Menu / Desktop</source>
        <translation>Startmenü / Arbeitsfläche</translation>
    </message>
    <message>
        <source>Click one of these buttons to create a shortcut to Zarn Velmire Launcher.</source>
        <translation>Klicken Sie auf eine dieser Schaltflächen, um eine Verknüpfung zum Zarn Velmire Launcher anzulegen.</translation>
    </message>
    <message>
        <source>Add Desktop Icon</source>
        <translation>Symbol auf der Arbeitsfläche anlegen</translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Zum Startmenü hinzufügen</translation>
    </message>
    <message>
        <source>Enable ToolTips</source>
        <translation>Kurzinfos anzeigen</translation>
    </message>
    <message>
        <source>Use my own title pictures</source>
        <translation>Eigene Titelbilder verwenden</translation>
    </message>
    <message>
        <source>Title picture 1</source>
        <translation>Titelbild 1</translation>
    </message>
    <message>
        <source>Browse for title picture 1</source>
        <translation>Titelbild 1 auswählen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Title picture 2</source>
        <translation>Titelbild 2</translation>
    </message>
    <message>
        <source>Browse for title picture 2</source>
        <translation>Titelbild 2 auswählen</translation>
    </message>
    <message>
        <source>Title picture 3</source>
        <translation>Titelbild 3</translation>
    </message>
    <message>
        <source>Browse for title picture 3</source>
        <translation>Titelbild 3 auswählen</translation>
    </message>
    <message>
        <source>( each picture must be in .BMP format, size 320x200 )</source>
        <translation>( jedes Bild muss im .BMP-Format sein, Größe 320x200 )</translation>
    </message>
</context>
<context>
    <name>MultiplayerSheet</name>
    <message>
        <source>Start a multiplayer game</source>
        <translation>Ein Mehrspielerspiel starten</translation>
    </message>
</context>
<context>
    <name>NewDemoDialog</name>
    <message>
        <source>New demo</source>
        <translation>Neue Demo</translation>
    </message>
    <message>
        <source>You have recorded a new demo,
choose a filename and enter your comments.</source>
        <translation>Sie haben eine neue Demo aufgenommen,
wählen Sie einen Dateinamen und geben Sie Ihre Kommentare ein.</translation>
    </message>
    <message>
        <source>File name : </source>
        <translation>Dateiname : </translation>
    </message>
    <message>
        <source>Comments : </source>
        <translation>Kommentare : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter a filename for the new demo</source>
        <translation>Geben Sie einen Dateinamen für die neue Demo ein</translation>
    </message>
    <message>
        <source>Enter comments about this demo, for example the name of the winner!</source>
        <translation>Geben Sie Kommentare zu dieser Demo ein, zum Beispiel den Namen des Siegers!</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>ReadmePage</name>
    <message>
        <source>Readme</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>Readme text</source>
        <translation>Liesmich-Text</translation>
    </message>
</context>
<context>
    <name>ServerPage</name>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Server options :</source>
        <translation>Serveroptionen :</translation>
    </message>
    <message>
        <source>&amp;Skill : </source>
        <translation>&amp;Schwierigkeit : </translation>
    </message>
    <message>
        <source>I&apos;m too young to die</source>
        <translation>Ich bin zu jung zum Sterben</translation>
    </message>
    <message>
        <source>Hey, not too rough</source>
        <translation>Hey, nicht so grob</translation>
    </message>
    <message>
        <source>Hurt me plenty</source>
        <translation>Tu mir richtig weh</translation>
    </message>
    <message>
        <source>Ultra-Violence</source>
        <translation>Ultra-Brutal</translation>
    </message>
    <message>
        <source>Nightmare!</source>
        <translation>Albtraum!</translation>
    </message>
    <message>
        <source>&amp;Game mode : </source>
        <translation>Spiel&amp;modus : </translation>
    </message>
    <message>
        <source>Cooperative</source>
        <translation>Kooperativ</translation>
    </message>
    <message>
        <source>Old deathmatch</source>
        <translation>Altes Deathmatch</translation>
    </message>
    <message>
        <source>Deathmatch 2.0</source>
        <translation>Deathmatch 2.0</translation>
    </message>
    <message>
        <source>Deathmatch 3.0</source>
        <translation>Deathmatch 3.0</translation>
    </message>
    <message>
        <source>&amp;Team play : </source>
        <translation>&amp;Teamspiel : </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>by Color</source>
        <translation>nach Farbe</translation>
    </message>
    <message>
        <source>by Skin</source>
        <translation>nach Skin</translation>
    </message>
    <message>
        <source>Start &amp;Map : </source>
        <translation>Start&amp;karte : </translation>
    </message>
    <message>
        <source>Number of computers :</source>
        <translation>Anzahl der Computer :</translation>
    </message>
    <message>
        <source>T&amp;ime limit</source>
        <translation>Zeit&amp;limit</translation>
    </message>
    <message>
        <source>Minutes of the time limit</source>
        <translation>Minuten des Zeitlimits</translation>
    </message>
    <message>
        <source>&amp;Frag limit</source>
        <translation>&amp;Fraglimit</translation>
    </message>
    <message>
        <source>Frags of the frag limit</source>
        <translation>Frags des Fraglimits</translation>
    </message>
    <message>
        <source>Team &amp;damage</source>
        <translation>Teamscha&amp;den</translation>
    </message>
    <message>
        <source>&amp;No monsters</source>
        <translation>Kei&amp;ne Monster</translation>
    </message>
    <message>
        <source>R&amp;espawn monsters</source>
        <translation>Monster &amp;wiederbeleben</translation>
    </message>
    <message>
        <source>No file time checking</source>
        <translation>Keine Prüfung der Dateizeiten</translation>
    </message>
    <message>
        <source>Additional files  ( maps, skins, mods ) : </source>
        <translation>Weitere Dateien ( Karten, Skins, Mods ) : </translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Additional  options ( prefix console commands with a &apos;+&apos; ) : </source>
        <translation>Weitere Optionen ( Konsolenbefehlen ein &apos;+&apos; voranstellen ) : </translation>
    </message>
    <message>
        <source>Console commands</source>
        <translation>Konsolenbefehle</translation>
    </message>
    <message>
        <source>Local options : </source>
        <translation>Lokale Optionen : </translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Tcp/Ip</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>IPX</source>
        <translation>IPX</translation>
    </message>
    <message>
        <source>&amp;Record demo</source>
        <translation>Demo &amp;aufnehmen</translation>
    </message>
    <message>
        <source>Split screen ( 2 persons will play on this computer )</source>
        <translation>Geteilter Bildschirm ( 2 Personen spielen an diesem Computer )</translation>
    </message>
    <message>
        <source>Your IP address :</source>
        <translation>Ihre IP-Adresse :</translation>
    </message>
    <message>
        <source>0.0.0.0</source>
        <translation>0.0.0.0</translation>
    </message>
    <message>
        <source>Response file ( &amp;zarnargs.tmp ) : </source>
        <translation>Antwortdatei ( &amp;zarnargs.tmp ) : </translation>
    </message>
    <message>
        <source>&lt;error&gt;</source>
        <translation>&lt;Fehler&gt;</translation>
    </message>
    <message>
        <source>This is the IP address that other players can use to join your game.</source>
        <translation>Die IP-Adresse, über die andere Spieler Ihrem Spiel beitreten können.</translation>
    </message>
</context>
<context>
    <name>SetupNameDialog</name>
    <message>
        <source>Set-up name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Name of the set-up:</source>
        <translation>Name des Profils:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save set-up as</source>
        <translation>Profil speichern unter</translation>
    </message>
    <message>
        <source>Rename set-up</source>
        <translation>Profil umbenennen</translation>
    </message>
</context>
<context>
    <name>SingleMapDialog</name>
    <message>
        <source>Start single player</source>
        <translation>Einzelspieler starten</translation>
    </message>
    <message>
        <source>Game options : </source>
        <translation>Spieloptionen : </translation>
    </message>
    <message>
        <source>&amp;Skill : </source>
        <translation>&amp;Schwierigkeit : </translation>
    </message>
    <message>
        <source>I&apos;m too young to die</source>
        <translation>Ich bin zu jung zum Sterben</translation>
    </message>
    <message>
        <source>Hey, not too rough</source>
        <translation>Hey, nicht so grob</translation>
    </message>
    <message>
        <source>Hurt me plenty</source>
        <translation>Tu mir richtig weh</translation>
    </message>
    <message>
        <source>Ultra-Violence</source>
        <translation>Ultra-Brutal</translation>
    </message>
    <message>
        <source>Nightmare!</source>
        <translation>Albtraum!</translation>
    </message>
    <message>
        <source>Start &amp;Map : </source>
        <translation>Start&amp;karte : </translation>
    </message>
    <message>
        <source>&amp;Record demo</source>
        <translation>Demo &amp;aufnehmen</translation>
    </message>
    <message>
        <source>&amp;No monsters</source>
        <translation>Kei&amp;ne Monster</translation>
    </message>
    <message>
        <source>&amp;Respawn monsters</source>
        <translation>Monster &amp;wiederbeleben</translation>
    </message>
    <message>
        <source>&amp;Fast monsters</source>
        <translation>Schnelle &amp;Monster</translation>
    </message>
    <message>
        <source>Customize : </source>
        <translation>Anpassen : </translation>
    </message>
    <message>
        <source>Additional files  ( maps, skins, mods ) : </source>
        <translation>Weitere Dateien ( Karten, Skins, Mods ) : </translation>
    </message>
    <message>
        <source>Additional files</source>
        <translation>Weitere Dateien</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Additional  options ( prefix console commands with a &apos;+&apos; ) : </source>
        <translation>Weitere Optionen ( Konsolenbefehlen ein &apos;+&apos; voranstellen ) : </translation>
    </message>
    <message>
        <source>Additional command line</source>
        <translation>Weitere Befehlszeile</translation>
    </message>
    <message>
        <source>Console commands</source>
        <translation>Konsolenbefehle</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Response file ( &amp;zarnargs.tmp ) : </source>
        <translation>Antwortdatei ( &amp;zarnargs.tmp ) : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ToolTips</name>
    <message>
        <source>Allow other programs (like MP3 players) to play while Zarn Velmire is running.</source>
        <translation>Anderen Programmen (etwa MP3-Spielern) das Abspielen erlauben, während Zarn Velmire läuft.</translation>
    </message>
    <message>
        <source>The selected engine has no such option</source>
        <translation>Die gewählte Engine hat diese Option nicht</translation>
    </message>
    <message>
        <source>Maximum number of computers who can join in your game.</source>
        <translation>Höchstzahl der Computer, die Ihrem Spiel beitreten können.</translation>
    </message>
    <message>
        <source>Play without monsters</source>
        <translation>Ohne Monster spielen</translation>
    </message>
    <message>
        <source>Do not compare file time between server and client</source>
        <translation>Dateizeiten zwischen Server und Client nicht vergleichen</translation>
    </message>
    <message>
        <source>Set it on to use the original game&apos;s automatic weapon change.</source>
        <translation>Einschalten, um den automatischen Waffenwechsel des Originalspiels zu verwenden.</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
</context>
<context>
    <name>WeaponOrderDialog</name>
    <message>
        <source>Edit Preferred Weapons Order (tm)</source>
        <translation>Bevorzugte Waffenreihenfolge (tm) bearbeiten</translation>
    </message>
    <message>
        <source>Preferred Weapons Order (tm)</source>
        <translation>Bevorzugte Waffenreihenfolge (tm)</translation>
    </message>
    <message>
        <source>Use original weapon change</source>
        <translation>Ursprünglichen Waffenwechsel verwenden</translation>
    </message>
    <message>
        <source>Weapon priority :</source>
        <translation>Waffenpriorität :</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Fist</source>
        <translation>Faust</translation>
    </message>
    <message>
        <source>Gun</source>
        <translation>Pistole</translation>
    </message>
    <message>
        <source>Shotgun</source>
        <translation>Schrotflinte</translation>
    </message>
    <message>
        <source>Chaingun</source>
        <translation>Maschinengewehr</translation>
    </message>
    <message>
        <source>Rocket launcher</source>
        <translation>Raketenwerfer</translation>
    </message>
    <message>
        <source>Plasma riffle</source>
        <translation>Plasmagewehr</translation>
    </message>
    <message>
        <source>BFG</source>
        <translation>BFG</translation>
    </message>
    <message>
        <source>Chainsaw</source>
        <translation>Kettensäge</translation>
    </message>
    <message>
        <source>Super Shotgun</source>
        <translation>Super-Schrotflinte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set the priority value of this weapon, from 0 to 9.</source>
        <translation>Den Vorrang dieser Waffe festlegen, von 0 bis 9.</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome !</source>
        <translation>Willkommen !</translation>
    </message>
    <message>
        <source>Welcome to the Zarn Velmire Launcher !</source>
        <translation>Willkommen beim Zarn Velmire Launcher !</translation>
    </message>
    <message>
        <source>In order to get the launcher ready to run Zarn Velmire, you will be presented with the &apos;Game mode&apos; setup dialog, after you click the &apos;Ok&apos; button.</source>
        <translation>Damit das Programm Zarn Velmire starten kann, wird Ihnen nach einem Klick auf &apos;OK&apos; der Dialog &apos;Spielmodus&apos; zur Einrichtung gezeigt.</translation>
    </message>
    <message>
        <source>In this dialog, locate the Zarn Velmire program file, and the original Zarn WAD files to you have installed (Zarn, Zarn II: Ember Tides or Zarn: The Sunken Crowns).</source>
        <translation>Wählen Sie in diesem Dialog die Programmdatei von Zarn Velmire und die installierten Original-WAD-Dateien von Zarn (Zarn, Zarn II: Ember Tides oder Zarn: The Sunken Crowns).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
