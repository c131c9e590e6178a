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
