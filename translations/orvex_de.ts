<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ActivityLogWindow</name>
    <message>
        <source>Save the activity log</source>
        <translation>Aktivitätsprotokoll speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt *.log);;All files (*)</source>
        <translation>Textdateien (*.txt *.log);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Activity log - %1</source>
        <translation>Aktivitätsprotokoll – %1</translation>
    </message>
    <message>
        <source>The log &quot;%1&quot; could not be read: %2</source>
        <translation>Das Protokoll „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>The log could not be saved as &quot;%1&quot;: %2</source>
        <translation>Das Protokoll konnte nicht als „%1“ gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>BlackBars</name>
    <message>
        <source>no black bars</source>
        <translation>keine schwarzen Balken</translation>
    </message>
    <message>
        <source>cropped %1x%2 → %3x%4</source>
        <translation>beschnitten %1x%2 → %3x%4</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Converts DVD titles into MP4 files.</source>
        <translation>Konvertiert DVD-Titel in MP4-Dateien.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, Version %2</translation>
    </message>
</context>
<context>
    <name>CConvertDlg</name>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Wird konvertiert...</translation>
    </message>
    <message>
        <source>Title %1 of %2</source>
        <translation>Titel %1 von %2</translation>
    </message>
    <message>
        <source>Elapsed %1</source>
        <translation>Verstrichen %1</translation>
    </message>
    <message>
        <source>Time left: estimating</source>
        <translation>Restzeit: wird geschätzt</translation>
    </message>
    <message>
        <source>Time left %1</source>
        <translation>Restzeit %1</translation>
    </message>
    <message>
        <source>Speed %1x</source>
        <translation>Tempo %1x</translation>
    </message>
    <message>
        <source>Speed %1 fps</source>
        <translation>Tempo %1 fps</translation>
    </message>
    <message>
        <source>Are you sure that you want to stop?</source>
        <translation>Wirklich anhalten?</translation>
    </message>
    <message>
        <source>Operation is not supported.
Please stop the converting.</source>
        <translation>Dieser Vorgang wird nicht unterstützt.
Bitte zuerst die Konvertierung anhalten.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists.
Do you want to replace it?</source>
        <translation>„%1“ existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>CLoadingDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>CNameAsDlg</name>
    <message>
        <source>Name as</source>
        <translation>Benennen als</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>&amp;Name as:</source>
        <translation>&amp;Benennen als:</translation>
    </message>
    <message>
        <source>N&amp;ame:</source>
        <translation>N&amp;ame:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>0 (specials)</source>
        <translation>0 (Specials)</translation>
    </message>
    <message>
        <source>&amp;Season:</source>
        <translation>&amp;Staffel:</translation>
    </message>
    <message>
        <source>&amp;First episode:</source>
        <translation>&amp;Erste Folge:</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Automatic checks each title&apos;s or title file&apos;s pictures before converting it and turns interlaced video or telecined film into progressive pictures</source>
        <translation>„Automatisch“ prüft vor dem Konvertieren die Bilder jedes Titels und jeder Titeldatei und macht aus Zeilensprung-Video oder Telecine-Film Vollbilder</translation>
    </message>
    <message>
        <source>Automatic with Recommended presets</source>
        <translation>Automatisch bei empfohlenen Voreinstellungen</translation>
    </message>
    <message>
        <source>Automatic with every preset</source>
        <translation>Automatisch bei jeder Voreinstellung</translation>
    </message>
    <message>
        <source>Automatic looks for black bars all through a title before converting it and crops off those that nearly the whole title shows; presets that set the picture&apos;s aspect keep them</source>
        <translation>„Automatisch“ sucht vor dem Konvertieren im ganzen Titel nach schwarzen Balken und schneidet die ab, die fast der ganze Titel zeigt; Voreinstellungen, die das Seitenverhältnis des Bildes festlegen, behalten sie</translation>
    </message>
    <message>
        <source>First track</source>
        <translation>Erste Spur</translation>
    </message>
    <message>
        <source>The sound track each title starts with in the titles view: the first in this language</source>
        <translation>Die Tonspur, mit der jeder Titel in der Titelansicht beginnt: die erste in dieser Sprache</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Load it</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load it and add its titles to the queue</source>
        <translation>Laden und ihre Titel zur Warteschlange hinzufügen</translation>
    </message>
    <message>
        <source>A DVD that goes into a drive is loaded as Disc loads it; with the queue, its ticked titles are added to the queue too, so that a shelf of discs needs only the swaps</source>
        <translation>Eine DVD, die in ein Laufwerk eingelegt wird, wird wie mit „Disc“ geladen; mit der Warteschlange kommen auch ihre angekreuzten Titel in die Warteschlange, sodass ein ganzes Regal voller Discs nur noch gewechselt werden muss</translation>
    </message>
    <message>
        <source>Automatic (%1 here)</source>
        <translation>Automatisch (hier %1)</translation>
    </message>
    <message>
        <source>How many titles of a source the queue converts side by side, each with its share of the processor; Automatic takes one per four cores. Convert takes one title at a time</source>
        <translation>Wie viele Titel einer Quelle die Warteschlange nebeneinander konvertiert, jeder mit seinem Anteil am Prozessor; „Automatisch“ nimmt einen je vier Kerne. „Konvertieren“ konvertiert einen Titel nach dem anderen</translation>
    </message>
    <message>
        <source>The audio language applies to titles of the titles view.</source>
        <translation>Die Audiosprache gilt für die Titel der Titelansicht.</translation>
    </message>
    <message>
        <source>&amp;Deinterlace:</source>
        <translation>&amp;Deinterlacing:</translation>
    </message>
    <message>
        <source>&amp;Crop black bars:</source>
        <translation>Schwarze &amp;Balken entfernen:</translation>
    </message>
    <message>
        <source>Preferred &amp;audio language:</source>
        <translation>Bevorzugte &amp;Audiosprache:</translation>
    </message>
    <message>
        <source>When a disc is &amp;inserted:</source>
        <translation>Beim &amp;Einlegen einer Disc:</translation>
    </message>
    <message>
        <source>&amp;Titles at once:</source>
        <translation>&amp;Titel gleichzeitig:</translation>
    </message>
</context>
<context>
    <name>COrvexDVDRipperDlg</name>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Name as...</source>
        <translation>&amp;Benennen als...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Title files</source>
        <translation>Titeldateien</translation>
    </message>
    <message>
        <source>Tick the title files to convert; click one to preview it</source>
        <translation>Die zu konvertierenden Titeldateien ankreuzen; eine anklicken, um sie in der Vorschau zu sehen</translation>
    </message>
    <message>
        <source>Convert to:</source>
        <translation>Konvertieren in:</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Konvertieren in</translation>
    </message>
    <message>
        <source>The kind of file the titles become</source>
        <translation>Die Art von Datei, zu der die Titel werden</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Voreinstellung:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>How the titles are converted; the line above says what the preset makes, and the Recommended presets keep the DVD&apos;s look</source>
        <translation>Wie die Titel konvertiert werden; die Zeile darüber sagt, was die Voreinstellung erzeugt, und die empfohlenen Voreinstellungen bewahren das Aussehen der DVD</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Choose the folder the converted files go to</source>
        <translation>Den Ordner wählen, in den die konvertierten Dateien kommen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open the output folder</source>
        <translation>Ausgabeordner öffnen</translation>
    </message>
    <message>
        <source>Show the output folder in the file manager</source>
        <translation>Den Ausgabeordner in der Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>The folder the converted files go to: type it, or choose it with ...; a folder not there yet is made when you say so</source>
        <translation>Der Ordner, in den die konvertierten Dateien kommen: eintippen oder mit ... wählen; ein Ordner, den es noch nicht gibt, wird auf Wunsch angelegt</translation>
    </message>
    <message>
        <source>Choose the snapshot folder</source>
        <translation>Standbildordner wählen</translation>
    </message>
    <message>
        <source>Choose the folder the preview&apos;s snapshots go to</source>
        <translation>Den Ordner wählen, in den die Standbilder der Vorschau kommen</translation>
    </message>
    <message>
        <source>Snapshot folder</source>
        <translation>Standbildordner</translation>
    </message>
    <message>
        <source>The folder Snapshot saves the preview&apos;s pictures in</source>
        <translation>Der Ordner, in dem „Standbild“ die Bilder der Vorschau speichert</translation>
    </message>
    <message>
        <source>Snapshot Folder:</source>
        <translation>Standbildordner:</translation>
    </message>
    <message>
        <source>The kind of file the titles become: MP4 files, with the preset below</source>
        <translation>Die Art von Datei, zu der die Titel werden: MP4-Dateien, mit der Voreinstellung darunter</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Output name</source>
        <translation>Ausgabename</translation>
    </message>
</context>
<context>
    <name>CSelectDVDDirDlg</name>
    <message>
        <source>Select DVD Folder</source>
        <translation>DVD-Ordner auswählen</translation>
    </message>
    <message>
        <source>Browse &amp; select the DVD folder path:</source>
        <translation>DVD-Ordner suchen &amp; auswählen:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>No DVD title files in this folder</source>
        <translation>Keine DVD-Titeldateien in diesem Ordner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CSelectDVDDiscDlg</name>
    <message>
        <source>Select DVD disc</source>
        <translation>DVD-Disc auswählen</translation>
    </message>
    <message>
        <source>Select the Source DVD disc:</source>
        <translation>Quell-DVD auswählen:</translation>
    </message>
    <message>
        <source>No DVD title files on this disc</source>
        <translation>Keine DVD-Titeldateien auf dieser Disc</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CSeveralDvdsDlg</name>
    <message>
        <source>Several DVDs</source>
        <translation>Mehrere DVDs</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n DVDs. Load one of them, or add all of them to the queue with the present preset and output folder.</source>
        <translation>
            <numerusform>„%1“ enthält %n DVD. Eine davon laden oder alle mit der aktuellen Voreinstellung und dem aktuellen Ausgabeordner zur Warteschlange hinzufügen.</numerusform>
            <numerusform>„%1“ enthält %n DVDs. Eine davon laden oder alle mit der aktuellen Voreinstellung und dem aktuellen Ausgabeordner zur Warteschlange hinzufügen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Add all to queue</source>
        <translation>Alle zur Warteschlange hinzufügen</translation>
    </message>
</context>
<context>
    <name>CSourceViews</name>
    <message>
        <source>Titles</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>List the DVD&apos;s titles as a player plays them</source>
        <translation>Die Titel der DVD so auflisten, wie ein Player sie abspielt</translation>
    </message>
    <message>
        <source>Title files</source>
        <translation>Titeldateien</translation>
    </message>
    <message>
        <source>List the DVD&apos;s title files (its VOB files) instead</source>
        <translation>Stattdessen die Titeldateien der DVD (ihre VOB-Dateien) auflisten</translation>
    </message>
    <message>
        <source>All titles</source>
        <translation>Alle Titel</translation>
    </message>
    <message>
        <source>Also list titles under 10 seconds (menus, logos and stills), duplicates and scrambled copies</source>
        <translation>Auch Titel unter 10 Sekunden (Menüs, Logos und Standbilder), Duplikate und verschlüsselte Kopien auflisten</translation>
    </message>
    <message>
        <source>Title %1</source>
        <translation>Titel %1</translation>
    </message>
    <message>
        <source>%1 Showing its title files.</source>
        <translation>%1 Stattdessen werden die Titeldateien angezeigt.</translation>
    </message>
</context>
<context>
    <name>CTextToolBar</name>
    <message>
        <source>Disc</source>
        <translation>Disc</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Add to Queue</source>
        <translation>Einreihen</translation>
    </message>
</context>
<context>
    <name>CTitleChoices</name>
    <message>
        <source>%1, track %2</source>
        <translation>%1, Spur %2</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Deinterlacing, black bars, the preferred audio language and what an inserted disc does</source>
        <translation>Deinterlacing, schwarze Balken, bevorzugte Audiosprache und was beim Einlegen einer Disc geschieht</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>The selected title&apos;s sound track, or all of them</source>
        <translation>Die Tonspur des ausgewählten Titels oder alle</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>The selected title&apos;s subtitles: none, burned into the picture, as text or kept as pictures</source>
        <translation>Die Untertitel des ausgewählten Titels: keine, ins Bild eingebrannt, als Text oder als Bilder beibehalten</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Blickwinkel</translation>
    </message>
    <message>
        <source>The camera angle of the selected title, where it has several</source>
        <translation>Der Kamerablickwinkel des ausgewählten Titels, falls er mehrere hat</translation>
    </message>
    <message>
        <source>Forced only, burn in: %1</source>
        <translation>Nur erzwungene, einbrennen: %1</translation>
    </message>
    <message>
        <source>Forced only, text: %1</source>
        <translation>Nur erzwungene, Text: %1</translation>
    </message>
    <message>
        <source>Title %1:</source>
        <translation>Titel %1:</translation>
    </message>
    <message>
        <source>Audio: %1</source>
        <translation>Audio: %1</translation>
    </message>
    <message>
        <source>All audio tracks</source>
        <translation>Alle Tonspuren</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Kein Ton</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Untertitel: keine</translation>
    </message>
    <message>
        <source>Burn in: %1</source>
        <translation>Einbrennen: %1</translation>
    </message>
    <message>
        <source>Text: %1</source>
        <translation>Text: %1</translation>
    </message>
    <message>
        <source>Text: all languages</source>
        <translation>Text: alle Sprachen</translation>
    </message>
    <message>
        <source>Keep as pictures</source>
        <translation>Als Bilder beibehalten</translation>
    </message>
    <message>
        <source>Angle %1</source>
        <translation>Blickwinkel %1</translation>
    </message>
</context>
<context>
    <name>CTitleList</name>
    <message>
        <source>Titles</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Tick the titles to convert; click one to preview it</source>
        <translation>Die zu konvertierenden Titel ankreuzen; einen anklicken, um ihn in der Vorschau zu sehen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Output name</source>
        <translation>Ausgabename</translation>
    </message>
    <message>
        <source>Title %1</source>
        <translation>Titel %1</translation>
    </message>
    <message>
        <source>main</source>
        <translation>Haupttitel</translation>
    </message>
</context>
<context>
    <name>CXFolderDialog</name>
    <message>
        <source>Select a folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>DVD folders and images (*.iso *.ISO)</source>
        <translation>DVD-Ordner und -Abbilder (*.iso *.ISO)</translation>
    </message>
    <message>
        <source>Please select a folder.</source>
        <translation>Bitte einen Ordner auswählen.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; isn&apos;t accessible.</source>
        <translation>Auf den Ordner „%1“ kann nicht zugegriffen werden.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>list SOURCE [--all] [--files] [--json]</source>
        <translation>list SOURCE [--all] [--files] [--json]</translation>
    </message>
    <message>
        <source>Lists the titles of a DVD: a DVD folder (the folder that holds VIDEO_TS, or VIDEO_TS
itself), a DVD ISO image or an optical drive&apos;s device node such as /dev/sr0.
  --all    also list titles under 10 seconds (menus, logos, stills)
  --files  list the title files (VTS_xx_y.VOB) with the converter&apos;s probe of each,
           for a DVD folder or a mounted disc&apos;s folder
  --json   print JSON instead of a table, with the name suggested from the label</source>
        <translation>Listet die Titel einer DVD auf: eines DVD-Ordners (des Ordners mit VIDEO_TS oder
VIDEO_TS selbst), eines DVD-ISO-Abbilds oder der Gerätedatei eines optischen
Laufwerks wie /dev/sr0.
  --all    auch Titel unter 10 Sekunden auflisten (Menüs, Logos, Standbilder)
  --files  die Titeldateien (VTS_xx_y.VOB) mit der Prüfung des Konverters zu jeder
           auflisten, für einen DVD-Ordner oder den Ordner eines eingehängten
           Datenträgers
  --json   JSON statt einer Tabelle ausgeben, mit dem aus der Bezeichnung
           vorgeschlagenen Namen</translation>
    </message>
    <message>
        <source>convert SOURCE... [--title N ... | --main | --all-titles] [--files] [--preset NAME]
          [--audio LANG|all] [--subtitles none|burn:LANG|text:LANG|text:all|keep|
          forced:LANG] [--srt] [--deinterlace auto|off] [--crop auto|off]
          [-o DIR] [--overwrite|--no-overwrite] [--copy-first [--eject]] [--json]
          [--jobs N|auto]
          [--angle N] [--chapters A-B]
          [--film NAME [--year YYYY] | --series NAME --season N [--first-episode K]]
          [--name TEMPLATE] [--cover auto|none|FILE]</source>
        <translation>convert SOURCE... [--title N ... | --main | --all-titles] [--files] [--preset NAME]
          [--audio LANG|all] [--subtitles none|burn:LANG|text:LANG|text:all|keep|
          forced:LANG] [--srt] [--deinterlace auto|off] [--crop auto|off]
          [-o DIR] [--overwrite|--no-overwrite] [--copy-first [--eject]] [--json]
          [--jobs N|auto]
          [--angle N] [--chapters A-B]
          [--film NAME [--year YYYY] | --series NAME --season N [--first-episode K]]
          [--name TEMPLATE] [--cover auto|none|FILE]</translation>
    </message>
    <message>
        <source>Converts titles of a DVD (folder, ISO image or drive) into one MP4 each, named
&quot;&lt;label&gt; - Title NN.mp4&quot; (a series disc&apos;s episodes &quot;&lt;label&gt; - Episode NN.mp4&quot;),
with the title&apos;s chapters, as the window converts them. Without a title option it
converts what list marks * and +: the main title, or a series disc&apos;s episodes.
  --title N       convert title N; repeat it or give a list such as 2-5,7 (titles 2
                  to 5 and 7) for several
  --main          convert the main title: the one the disc plays by itself
  --all-titles    convert every title of 10 seconds or more
  --files         convert the title files (VTS_xx_y.VOB) of a DVD folder one by one,
                  named after them, as the title-file view does
  --angle N       convert angle N of each title (default: 1; list shows the angles)
  --chapters A-B  convert chapters A to B of each title (A alone: chapter A), its
                  chapter marks numbered from 1, named &quot;... - chapters A-B.mp4&quot;
                  (&quot;... - chapter A.mp4&quot;)
  --preset NAME   a preset of orvex-dvd2mp4 presets (default: the first Recommended
                  one, &quot;H.264 - looks like the DVD (recommended)&quot;)
  --audio LANG    the first audio track in that language (en, fra, ger, ...);
                  all: every audio track; default: the title&apos;s first track
  --subtitles     none (default); burn:LANG draws the first subtitle track in LANG
                  into the picture; text:LANG reads it into a text track by OCR;
                  text:all reads every subtitle track into text; keep: every
                  subtitle track as pictures; forced:LANG only the forced
                  subtitles of the track in LANG, as a text track shown by default
  --srt           also write each text track beside the MP4 as
                  &quot;&lt;name&gt;.&lt;lang&gt;.srt&quot; (forced ones &quot;&lt;name&gt;.&lt;lang&gt;.forced.srt&quot;)
  --deinterlace   auto (default): look at the pictures and make interlaced or
                  telecined titles progressive; off: leave them as they are
  --crop          auto: look for black bars all through the title and crop off those
                  nearly all of it shows; off: keep them; default: auto with a
                  Recommended preset, off with the others
  -o DIR          the output folder, made if missing (default: the current folder)
  --overwrite     replace existing output files; --no-overwrite keeps them; without
                  either, the question is asked on a terminal and files are kept
                  otherwise; a file that appears while its title converts is
                  treated the same, and where it is kept the new file is numbered
                  (&quot;Title 03 (2).mp4&quot;)
  --copy-first    read each title into a hidden copy in the output folder first,
                  so that the source is free early; the copy goes once converted
  --eject         with --copy-first, eject the disc once its titles are read
  --json          print the run&apos;s events on standard output as JSON, one object a
                  line (see the manual page); messages stay on standard error
  --jobs N        convert N titles of a source side by side, each converter with
                  its share of the processor; auto: one per four cores; default 1.
                  A drive is read by one title at a time; names, journal, stop and
                  resume are as one after another
  --film NAME     name for a media library: &quot;NAME (YYYY)/NAME (YYYY).mp4&quot; for the
                  main title, the other titles in &quot;NAME (YYYY)/extras/&quot;; an empty
                  NAME takes the name list suggests from the disc&apos;s label
  --year YYYY     the film&apos;s year (default: the label&apos;s, as in MY_FILM_2003)
  --series NAME   name episodes &quot;NAME/Season NN/NAME SNNEMM.mp4&quot;, numbered in the
                  disc&apos;s episode order (or the titles&apos; order)
  --season N      the season of --series; 0 for specials
  --first-episode K  the number of the disc&apos;s first episode (default: 1)
  --name TEMPLATE  names from a template of the fields {label} {title} {name}
                  {year} {show} {season} {episode}, a / making folders; names stay
                  inside the output folder. Files are tagged with the title, year,
                  show, season, episode and whether it is a film or a TV show
  --cover         auto: a frame about a tenth into each title that is neither black
                  nor a fade, embedded as the file&apos;s cover (the default with --film,
                  --series or --name, which also write poster.jpg beside a film and
                  folder.jpg in a season&apos;s folder, keeping one already there);
                  none; or FILE, a picture of your own
Several sources convert one after another with the same options, as one run.
Shows a progress bar on a terminal and a line per tenth otherwise, then a line per
title saying how it ended. Ctrl+C stops as the window&apos;s Stop does: what was
converted of the current title is kept as a playable file. Exit status: 0 when
every title was converted (or kept), 1 when one was not, 130 when stopped with
Ctrl+C, 143 when stopped by SIGTERM.
A journal of the run is kept in the data folder until the run ends or is stopped
with Ctrl+C; after a kill, a crash, SIGTERM or a logout, resume takes the run up.</source>
        <translation>Wandelt Titel einer DVD (Ordner, ISO-Abbild oder Laufwerk) in je eine MP4-Datei um,
benannt „&lt;label&gt; - Title NN.mp4“ (die Folgen einer Serien-DVD
„&lt;label&gt; - Episode NN.mp4“), mit den Kapiteln des Titels, so wie das Fenster sie
umwandelt. Ohne Titeloption wandelt es um, was list mit * und + markiert: den
Haupttitel oder die Folgen einer Serien-DVD.
  --title N       Titel N umwandeln; für mehrere wiederholen oder eine Liste wie
                  2-5,7 angeben (die Titel 2 bis 5 und 7)
  --main          den Haupttitel umwandeln: den, den die DVD von selbst abspielt
  --all-titles    jeden Titel ab 10 Sekunden umwandeln
  --files         die Titeldateien (VTS_xx_y.VOB) eines DVD-Ordners einzeln
                  umwandeln, nach ihnen benannt, wie es die Titeldatei-Ansicht tut
  --angle N       Blickwinkel N jedes Titels umwandeln (Vorgabe: 1; list zeigt die
                  Blickwinkel)
  --chapters A-B  die Kapitel A bis B jedes Titels umwandeln (A allein: Kapitel A),
                  die Kapitelmarken ab 1 nummeriert, benannt
                  „... - chapters A-B.mp4“ („... - chapter A.mp4“)
  --preset NAME   eine Voreinstellung aus orvex-dvd2mp4 presets (Vorgabe: die erste
                  der Kategorie Recommended, „H.264 - looks like the DVD
                  (recommended)“)
  --audio LANG    die erste Tonspur in dieser Sprache (en, fra, ger, …); all: jede
                  Tonspur; Vorgabe: die erste Spur des Titels
  --subtitles     none (Vorgabe); burn:LANG zeichnet die erste Untertitelspur in
                  LANG ins Bild; text:LANG liest sie per Texterkennung (OCR) in eine
                  Textspur; text:all liest jede Untertitelspur in Text; keep: jede
                  Untertitelspur als Bilder; forced:LANG nur die erzwungenen
                  Untertitel der Spur in LANG, als standardmäßig gezeigte Textspur
  --srt           jede Textspur zusätzlich neben der MP4-Datei als
                  „&lt;name&gt;.&lt;lang&gt;.srt“ schreiben (erzwungene als
                  „&lt;name&gt;.&lt;lang&gt;.forced.srt“)
  --deinterlace   auto (Vorgabe): die Bilder ansehen und Titel im Zeilensprung- oder
                  Telecine-Verfahren progressiv machen; off: sie lassen, wie sie
                  sind
  --crop          auto: im ganzen Titel nach schwarzen Balken suchen und die
                  abschneiden, die fast der ganze Titel zeigt; off: sie behalten;
                  Vorgabe: auto mit einer Voreinstellung aus Recommended, off mit
                  den anderen
  -o DIR          der Ausgabeordner, angelegt, falls er fehlt (Vorgabe: der
                  aktuelle Ordner)
  --overwrite     vorhandene Ausgabedateien ersetzen; --no-overwrite behält sie;
                  ohne beide wird auf einem Terminal gefragt, sonst werden Dateien
                  behalten; eine Datei, die auftaucht, während ihr Titel umgewandelt
                  wird, wird ebenso behandelt, und wo sie behalten wird, wird die
                  neue Datei nummeriert („Title 03 (2).mp4“)
  --copy-first    jeden Titel zuerst in eine versteckte Kopie im Ausgabeordner
                  lesen, damit die Quelle früh frei wird; die Kopie wird nach der
                  Umwandlung entfernt
  --eject         mit --copy-first den Datenträger auswerfen, sobald seine Titel
                  gelesen sind
  --json          die Ereignisse des Laufs als JSON auf der Standardausgabe
                  ausgeben, ein Objekt pro Zeile (siehe Handbuchseite); Meldungen
                  bleiben auf der Standardfehlerausgabe
  --jobs N        N Titel einer Quelle nebeneinander umwandeln, jeder Konverter mit
                  seinem Anteil am Prozessor; auto: einer je vier Kerne; Vorgabe 1.
                  Ein Laufwerk wird von einem Titel nach dem anderen gelesen; Namen,
                  Journal, Anhalten und Fortsetzen sind wie nacheinander
  --film NAME     Namen für eine Mediathek: „NAME (YYYY)/NAME (YYYY).mp4“ für den
                  Haupttitel, die anderen Titel in „NAME (YYYY)/extras/“; ein
                  leerer NAME nimmt den Namen, den list aus der Bezeichnung der DVD
                  vorschlägt
  --year YYYY     das Jahr des Films (Vorgabe: das der Bezeichnung, wie in
                  MY_FILM_2003)
  --series NAME   Folgen „NAME/Season NN/NAME SNNEMM.mp4“ benennen, nummeriert in
                  der Folgenreihenfolge der DVD (oder der Reihenfolge der Titel)
  --season N      die Staffel von --series; 0 für Specials
  --first-episode K  die Nummer der ersten Folge der DVD (Vorgabe: 1)
  --name TEMPLATE  Namen aus einer Vorlage der Felder {label} {title} {name}
                  {year} {show} {season} {episode}, ein / legt Ordner an; Namen
                  bleiben im Ausgabeordner. Dateien werden mit Titel, Jahr, Serie,
                  Staffel, Folge und der Angabe Film oder Serie versehen
  --cover         auto: ein Bild etwa ein Zehntel in jeden Titel hinein, das weder
                  schwarz noch eine Blende ist, als Titelbild der Datei eingebettet
                  (die Vorgabe mit --film, --series oder --name, die auch
                  poster.jpg neben einen Film und folder.jpg in den Ordner einer
                  Staffel schreiben und ein schon vorhandenes behalten); none; oder
                  FILE, ein eigenes Bild
Mehrere Quellen werden nacheinander mit denselben Optionen umgewandelt, als ein Lauf.
Zeigt auf einem Terminal einen Fortschrittsbalken, sonst eine Zeile je Zehntel, dann
je Titel eine Zeile, wie er endete. Strg+C hält an wie Stopp im Fenster: Was vom
aktuellen Titel umgewandelt ist, bleibt als abspielbare Datei erhalten. Exit-Status:
0, wenn jeder Titel umgewandelt (oder behalten) wurde, 1, wenn einer es nicht wurde,
130 nach Anhalten mit Strg+C, 143 nach Anhalten durch SIGTERM.
Ein Journal des Laufs wird im Datenordner geführt, bis der Lauf endet oder mit Strg+C
angehalten wird; nach einem kill, einem Absturz, SIGTERM oder einer Abmeldung setzt
resume den Lauf fort.</translation>
    </message>
    <message>
        <source>resume [--list] [N] [--no-overwrite] [--json] [--jobs N|auto]</source>
        <translation>resume [--list] [N] [--no-overwrite] [--json] [--jobs N|auto]</translation>
    </message>
    <message>
        <source>Takes up a run of convert (or of the window) that was cut short by a crash, a kill,
a logout or a power cut: the same source, choices and output folder; the titles not
yet done are converted, the interrupted one afresh (replacing what was left of it).
Existing files are treated as the run chose (replaced, kept, or asked about);
--no-overwrite keeps them whatever it chose. The source must be readable again and
hold the same disc. Each run keeps its own journal; runs still going are left alone.
  N        the interrupted run numbered N by --list (default: the last one)
  --list   show every interrupted run: the source, N of M titles done, the titles
           to do
  --json   print the run&apos;s events as JSON lines on standard output, as convert does
  --jobs N the titles left converted N side by side, as convert --jobs does
Exit status as for convert; 1 when there is nothing to resume, the source is missing
or holds another disc, or the journal is damaged (it is then set aside, not lost).</source>
        <translation>Setzt einen Lauf von convert (oder des Fensters) fort, der durch einen Absturz,
einen kill, eine Abmeldung oder einen Stromausfall abgebrochen wurde: dieselbe
Quelle, dieselben Entscheidungen und derselbe Ausgabeordner; die noch offenen Titel
werden umgewandelt, der unterbrochene von vorn (und ersetzt, was von ihm übrig war).
Vorhandene Dateien werden behandelt, wie der Lauf es gewählt hat (ersetzt, behalten
oder erfragt); --no-overwrite behält sie, was immer er gewählt hat. Die Quelle muss
wieder lesbar sein und denselben Datenträger enthalten. Jeder Lauf führt sein
eigenes Journal; Läufe, die noch laufen, bleiben unberührt.
  N        der von --list mit N nummerierte unterbrochene Lauf (Vorgabe: der
           letzte)
  --list   jeden unterbrochenen Lauf zeigen: die Quelle, N von M Titeln erledigt,
           die offenen Titel
  --json   die Ereignisse des Laufs als JSON-Zeilen auf der Standardausgabe
           ausgeben, wie convert es tut
  --jobs N die übrigen Titel zu N nebeneinander umwandeln, wie convert --jobs
Exit-Status wie bei convert; 1, wenn es nichts fortzusetzen gibt, die Quelle fehlt
oder einen anderen Datenträger enthält oder das Journal beschädigt ist (es wird dann
beiseitegelegt, nicht verloren).</translation>
    </message>
    <message>
        <source>presets</source>
        <translation>presets</translation>
    </message>
    <message>
        <source>Lists the output presets by category.</source>
        <translation>Listet die Ausgabe-Voreinstellungen nach Kategorie auf.</translation>
    </message>
    <message>
        <source>watch [--drive DEV]... [--folder DIR]... [--again] [--on-title-done CMD]
          [--on-disc-done CMD] [convert options] [--json] [--config]</source>
        <translation>watch [--drive DEV]... [--folder DIR]... [--again] [--on-title-done CMD]
          [--on-disc-done CMD] [Optionen von convert] [--json] [--config]</translation>
    </message>
    <message>
        <source>Runs until stopped, converting each DVD that appears: a disc inserted into a watched
drive is read into copies, ejected and converted (one that cannot be read is ejected
and said); an ISO image (.iso) or a DVD folder copied into a watched folder is
converted once it has stopped growing (its files unchanged for a few seconds), then
left where it is. Each is remembered, so that it is never converted twice.
  --drive DEV     a drive to watch (/dev/sr0); repeat it for several; without
                  --drive and --folder, every optical drive. Inserts are told by
                  UDisks2 where the system bus has it, else each drive is asked
                  every 2 s
  --folder DIR    a folder to watch; repeat it for several
  --again         convert a second copy of a disc converted already (the same
                  label and fingerprint); without it, the copy is skipped with a
                  line
  --on-title-done CMD  run CMD as each title ends, --on-disc-done CMD as each disc
                  ends: split into words as a shell would, run without a shell,
                  the event as JSON on its standard input and ORVEX_OUTPUT,
                  ORVEX_OUTCOME, ORVEX_LABEL, ORVEX_TITLE, ORVEX_SECONDS in its
                  environment; one that fails or runs past a minute (it is then
                  killed) is said on standard error, and the watch goes on
  --config        take options from watch.conf in the settings folder
                  (~/.config/Local AppWizard-Generated Applications/), one a line:
                  the option, a blank, its value as it stands (no quotes needed)
  --overwrite     replace existing output files; without it they are kept, since
                  nobody is there to ask
Every other option of convert applies to each source (its titles, preset, audio,
subtitles, output folder, naming, --jobs, ...), but for those of title files, copies
and ejecting.
SIGTERM or Ctrl+C ends the watch within seconds: the title under way is kept as a
partial file, and the watch&apos;s journal takes the rest up when it starts again, as
after a crash. Exit status: 143 once ended by SIGTERM, 130 by Ctrl+C or SIGHUP,
2 on bad arguments.</source>
        <translation>Läuft bis zum Anhalten und wandelt jede DVD um, die erscheint: Ein in ein
überwachtes Laufwerk eingelegter Datenträger wird in Kopien gelesen, ausgeworfen und
umgewandelt (einer, der sich nicht lesen lässt, wird ausgeworfen und gemeldet); ein
ISO-Abbild (.iso) oder ein DVD-Ordner, der in einen überwachten Ordner kopiert wird,
wird umgewandelt, sobald er nicht mehr wächst (seine Dateien einige Sekunden
unverändert), und dann an seinem Ort gelassen. Jeder wird gemerkt, damit er nie
zweimal umgewandelt wird.
  --drive DEV     ein zu überwachendes Laufwerk (/dev/sr0); für mehrere
                  wiederholen; ohne --drive und --folder jedes optische Laufwerk.
                  Eingelegte Datenträger meldet UDisks2, wo der Systembus es hat,
                  sonst wird jedes Laufwerk alle 2 s gefragt
  --folder DIR    ein zu überwachender Ordner; für mehrere wiederholen
  --again         eine zweite Kopie eines schon umgewandelten Datenträgers (gleiche
                  Bezeichnung und gleicher Fingerabdruck) umwandeln; ohne dies wird
                  die Kopie mit einer Zeile übersprungen
  --on-title-done CMD  CMD ausführen, wenn ein Titel endet, --on-disc-done CMD, wenn
                  ein Datenträger endet: in Wörter zerlegt wie von einer Shell,
                  ohne Shell ausgeführt, mit dem Ereignis als JSON auf seiner
                  Standardeingabe und ORVEX_OUTPUT, ORVEX_OUTCOME, ORVEX_LABEL,
                  ORVEX_TITLE, ORVEX_SECONDS in seiner Umgebung; einer, der
                  fehlschlägt oder länger als eine Minute läuft (er wird dann
                  beendet), wird auf der Standardfehlerausgabe gemeldet, und die
                  Überwachung geht weiter
  --config        Optionen aus watch.conf im Einstellungsordner nehmen
                  (~/.config/Local AppWizard-Generated Applications/), eine pro
                  Zeile: die Option, ein Leerzeichen, ihr Wert, wie er ist (ohne
                  Anführungszeichen)
  --overwrite     vorhandene Ausgabedateien ersetzen; ohne dies werden sie
                  behalten, da niemand da ist, den man fragen könnte
Jede andere Option von convert gilt für jede Quelle (ihre Titel, Voreinstellung,
Ton, Untertitel, Ausgabeordner, Benennung, --jobs, …), außer denen für Titeldateien,
Kopien und Auswerfen.
SIGTERM oder Strg+C beendet die Überwachung binnen Sekunden: Der laufende Titel
bleibt als Teildatei erhalten, und das Journal der Überwachung nimmt den Rest beim
nächsten Start wieder auf, wie nach einem Absturz. Exit-Status: 143 nach dem Ende
durch SIGTERM, 130 durch Strg+C oder SIGHUP, 2 bei ungültigen Argumenten.</translation>
    </message>
    <message>
        <source>Usage: orvex-dvd2mp4 COMMAND [OPTIONS]

Reads and converts DVDs for Orvex Free DVD To MP4 Converter.

Commands:
</source>
        <translation>Aufruf: orvex-dvd2mp4 COMMAND [OPTIONS]

Liest DVDs und wandelt sie um, für Orvex Free DVD To MP4 Converter.

Befehle:
</translation>
    </message>
    <message>
        <source>
  orvex-dvd2mp4 --help
    Shows this help; orvex-dvd2mp4 COMMAND --help (or -h) shows a command&apos;s.

  orvex-dvd2mp4 --version
    Shows the version.

Exit status: 0 on success, 1 when the source cannot be read or a title was not
converted, 2 on bad arguments, 130 when a conversion was stopped (Ctrl+C), 143 when
SIGTERM stopped it.
Encrypted discs are read where the system has libdvdcss installed.
</source>
        <translation>
  orvex-dvd2mp4 --help
    Zeigt diese Hilfe; orvex-dvd2mp4 COMMAND --help (oder -h) zeigt die eines Befehls.

  orvex-dvd2mp4 --version
    Zeigt die Version.

Exit-Status: 0 bei Erfolg, 1, wenn die Quelle nicht lesbar ist oder ein Titel nicht
umgewandelt wurde, 2 bei ungültigen Argumenten, 130, wenn eine Umwandlung angehalten
wurde (Strg+C), 143, wenn SIGTERM sie anhielt.
Verschlüsselte DVDs werden gelesen, wo auf dem System libdvdcss installiert ist.
</translation>
    </message>
    <message>
        <source>no command given (try orvex-dvd2mp4 --help)</source>
        <translation>kein Befehl angegeben (siehe orvex-dvd2mp4 --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (try orvex-dvd2mp4 --help)</source>
        <translation>unbekannter Befehl „%1“ (siehe orvex-dvd2mp4 --help)</translation>
    </message>
    <message>
        <source>Usage: orvex-dvd2mp4 %1</source>
        <translation>Aufruf: orvex-dvd2mp4 %1</translation>
    </message>
</context>
<context>
    <name>CommandWords</name>
    <message>
        <source>a &apos; is not closed</source>
        <translation>ein &apos; ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a &quot; is not closed</source>
        <translation>ein &quot; ist nicht geschlossen</translation>
    </message>
    <message>
        <source>there is no command</source>
        <translation>es ist kein Befehl angegeben</translation>
    </message>
</context>
<context>
    <name>ConsoleRun</name>
    <message>
        <source>y</source>
        <comment>the short yes to [y/N]</comment>
        <translation>j</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>the yes to [y/N]</comment>
        <translation>ja</translation>
    </message>
    <message>
        <source>elapsed %1</source>
        <translation>vergangen %1</translation>
    </message>
    <message>
        <source>, left %1</source>
        <translation>, verbleibend %1</translation>
    </message>
    <message>
        <source>the conversion could not start</source>
        <translation>die Umwandlung konnte nicht beginnen</translation>
    </message>
    <message>
        <source>Stopping: the title being converted ends here and what was converted of it is kept.</source>
        <translation>Wird angehalten: Der Titel in Umwandlung endet hier, und was davon umgewandelt ist, bleibt erhalten.</translation>
    </message>
    <message>
        <source>, %1x</source>
        <translation>, %1x</translation>
    </message>
    <message>
        <source>, run %1%</source>
        <translation>, Lauf %1 %</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>; pictures: %1</source>
        <translation>; Bilder: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists and is kept: there is no terminal to ask on (--overwrite replaces existing files).</source>
        <translation>„%1“ ist schon vorhanden und bleibt erhalten: Es gibt kein Terminal für die Frage (--overwrite ersetzt vorhandene Dateien).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it? [y/N] </source>
        <translation>„%1“ ist schon vorhanden. Ersetzen? [j/N] </translation>
    </message>
</context>
<context>
    <name>ConsoleTitles</name>
    <message>
        <source>Stopping: the titles being converted end here and what was converted of each is kept.</source>
        <translation>Wird angehalten: Die Titel in Umwandlung enden hier, und was von jedem umgewandelt ist, bleibt erhalten.</translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <translation>%1 %2 %</translation>
    </message>
    <message>
        <source>[run] %1%</source>
        <translation>[Lauf] %1 %</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>The data folder &quot;%1&quot; cannot be written (%2): the run keeps no journal to resume it from and no activity log.</source>
        <translation>In den Datenordner „%1“ kann nicht geschrieben werden (%2): Der Lauf führt kein Journal, mit dem er fortgesetzt werden könnte, und kein Aktivitätsprotokoll.</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>a title number</source>
        <translation>eine Titelnummer</translation>
    </message>
    <message>
        <source>a preset name</source>
        <translation>den Namen einer Voreinstellung</translation>
    </message>
    <message>
        <source>a language code or all</source>
        <translation>einen Sprachcode oder all</translation>
    </message>
    <message>
        <source>none, burn:LANG, text:LANG, text:all, keep or forced:LANG</source>
        <translation>none, burn:LANG, text:LANG, text:all, keep oder forced:LANG</translation>
    </message>
    <message>
        <source>auto or off</source>
        <translation>auto oder off</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>einen Ordner</translation>
    </message>
    <message>
        <source>a number of titles or auto</source>
        <translation>eine Anzahl Titel oder auto</translation>
    </message>
    <message>
        <source>an angle number</source>
        <translation>eine Blickwinkelnummer</translation>
    </message>
    <message>
        <source>a chapter or a range of chapters</source>
        <translation>ein Kapitel oder einen Kapitelbereich</translation>
    </message>
    <message>
        <source>convert: --audio takes a language code (en, fra, ...) or all, got &quot;%1&quot;</source>
        <translation>convert: --audio erwartet einen Sprachcode (en, fra, …) oder all, nicht „%1“</translation>
    </message>
    <message>
        <source>convert: --subtitles takes none, burn:LANG, text:LANG, text:all, keep or forced:LANG, got &quot;%1&quot;</source>
        <translation>convert: --subtitles erwartet none, burn:LANG, text:LANG, text:all, keep oder forced:LANG, nicht „%1“</translation>
    </message>
    <message>
        <source>convert: --deinterlace takes auto or off, got &quot;%1&quot;</source>
        <translation>convert: --deinterlace erwartet auto oder off, nicht „%1“</translation>
    </message>
    <message>
        <source>convert: --crop takes auto or off, got &quot;%1&quot;</source>
        <translation>convert: --crop erwartet auto oder off, nicht „%1“</translation>
    </message>
    <message>
        <source>convert: %1 needs %2</source>
        <translation>convert: %1 braucht %2</translation>
    </message>
    <message>
        <source>convert: unknown option &quot;%1&quot;</source>
        <translation>convert: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>convert: SOURCE is missing (a DVD folder, an ISO image or a drive)</source>
        <translation>convert: SOURCE fehlt (ein DVD-Ordner, ein ISO-Abbild oder ein Laufwerk)</translation>
    </message>
    <message>
        <source>convert: choose the titles with one of --title, --main and --all-titles</source>
        <translation>convert: die Titel mit einer der Optionen --title, --main und --all-titles wählen</translation>
    </message>
    <message>
        <source>convert: --files converts every title file with all its tracks; --title, --main, --all-titles, --audio and --subtitles are for DVD titles</source>
        <translation>convert: --files wandelt jede Titeldatei mit allen ihren Spuren um; --title, --main, --all-titles, --audio und --subtitles sind für DVD-Titel</translation>
    </message>
    <message>
        <source>convert: --angle and --chapters are for DVD titles; --files converts whole title files</source>
        <translation>convert: --angle und --chapters gelten für DVD-Titel; --files wandelt ganze Titeldateien um</translation>
    </message>
    <message>
        <source>convert: --film, --series, --name and --cover are for DVD titles; --files keeps the title files&apos; names</source>
        <translation>convert: --film, --series, --name und --cover sind für DVD-Titel; --files behält die Namen der Titeldateien</translation>
    </message>
    <message>
        <source>convert: --overwrite and --no-overwrite exclude each other</source>
        <translation>convert: --overwrite und --no-overwrite schließen einander aus</translation>
    </message>
    <message>
        <source>convert: --copy-first reads DVD titles; --files converts the title files where they are</source>
        <translation>convert: --copy-first liest DVD-Titel; --files wandelt die Titeldateien dort um, wo sie liegen</translation>
    </message>
    <message>
        <source>convert: --eject ejects the disc once its titles are read: it goes with --copy-first</source>
        <translation>convert: --eject wirft den Datenträger aus, sobald seine Titel gelesen sind: Es gehört zu --copy-first</translation>
    </message>
    <message>
        <source>convert: --srt writes text subtitles: it goes with --subtitles text:LANG, text:all or forced:LANG</source>
        <translation>convert: --srt schreibt Text-Untertitel: Es gehört zu --subtitles text:LANG, text:all oder forced:LANG</translation>
    </message>
    <message>
        <source>convert: title %1 cannot be converted: %2</source>
        <translation>convert: Titel %1 kann nicht umgewandelt werden: %2</translation>
    </message>
    <message>
        <source>convert: the disc has no title %1 (orvex-dvd2mp4 list --all lists its titles)</source>
        <translation>convert: Der Datenträger hat keinen Titel %1 (orvex-dvd2mp4 list --all listet seine Titel auf)</translation>
    </message>
    <message>
        <source>orvex-dvd2mp4: title %1 has no audio in &quot;%2&quot;; it keeps its first track
</source>
        <translation>orvex-dvd2mp4: Titel %1 hat keinen Ton in „%2“; er behält seine erste Spur
</translation>
    </message>
    <message>
        <source>orvex-dvd2mp4: title %1 has no subtitles in &quot;%2&quot;; none are converted
</source>
        <translation>orvex-dvd2mp4: Titel %1 hat keine Untertitel in „%2“; keine werden umgewandelt
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no titles</source>
        <translation>„%1“ hat keine Titel</translation>
    </message>
    <message>
        <source>convert: there is no preset &quot;%1&quot; (orvex-dvd2mp4 presets lists them)</source>
        <translation>convert: Es gibt keine Voreinstellung „%1“ (orvex-dvd2mp4 presets listet sie auf)</translation>
    </message>
    <message>
        <source>convert: the preset &quot;%1&quot; does not run on this machine: %2</source>
        <translation>convert: Die Voreinstellung „%1“ läuft auf diesem Rechner nicht: %2</translation>
    </message>
</context>
<context>
    <name>ConvertPlan</name>
    <message>
        <source>&quot;%1&quot; is not a folder: --files takes the title files of a DVD folder or of a mounted disc</source>
        <translation>„%1“ ist kein Ordner: --files nimmt die Titeldateien eines DVD-Ordners oder eines eingehängten Datenträgers</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no title files (.VOB)</source>
        <translation>„%1“ enthält keine Titeldateien (.VOB)</translation>
    </message>
</context>
<context>
    <name>ConverterFailure</name>
    <message>
        <source>The output folder %1 is full (%2 MB free)</source>
        <translation>Der Ausgabeordner %1 ist voll (%2 MB frei)</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>the window and its controls</source>
        <translation>das Fenster und seine Bedienelemente</translation>
    </message>
    <message>
        <source>LGPL-3.0-only, or GPL-2.0-only or GPL-3.0-only</source>
        <translation>LGPL-3.0-only oder GPL-2.0-only oder GPL-3.0-only</translation>
    </message>
    <message>
        <source>the converter, run as a program of its own</source>
        <translation>der Konverter, als eigenes Programm ausgeführt</translation>
    </message>
    <message>
        <source>LGPL-2.1-or-later; GPL-2.0-or-later when built with its GPL parts, as Debian builds it</source>
        <translation>LGPL-2.1-or-later; GPL-2.0-or-later, wenn mit seinen GPL-Teilen gebaut, wie Debian es baut</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>die Vorschau</translation>
    </message>
    <message>
        <source>GPL-2.0-or-later; LGPL-2.1-or-later when built without its GPL parts</source>
        <translation>GPL-2.0-or-later; LGPL-2.1-or-later, wenn ohne seine GPL-Teile gebaut</translation>
    </message>
    <message>
        <source>reading the structure and the titles of a DVD</source>
        <translation>das Lesen des Aufbaus und der Titel einer DVD</translation>
    </message>
    <message>
        <source>where installed, loaded by libdvdread to read encrypted discs</source>
        <translation>wo installiert, von libdvdread geladen, um verschlüsselte Discs zu lesen</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
    <message>
        <source>Licence: GPL-3.0-or-later. This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. The licence&apos;s full text is at https://www.gnu.org/licenses/gpl-3.0.html.</source>
        <translation>Lizenz: GPL-3.0-or-later. Dieses Programm ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version. Es wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt. Der vollständige Text der Lizenz steht unter https://www.gnu.org/licenses/gpl-3.0.html.</translation>
    </message>
    <message>
        <source>Built on:</source>
        <translation>Aufgebaut auf:</translation>
    </message>
    <message>
        <source>%1: %2. Licence: %3. %4</source>
        <translation>%1: %2. Lizenz: %3. %4</translation>
    </message>
</context>
<context>
    <name>DesktopNotification</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>DvdDisc</name>
    <message>
        <source>Episode %1</source>
        <translation>Folge %1</translation>
    </message>
    <message>
        <source>Play all: %1</source>
        <translation>Alle abspielen: %1</translation>
    </message>
    <message>
        <source>Duplicate of %1</source>
        <translation>Duplikat von %1</translation>
    </message>
    <message>
        <source>Scrambled copy</source>
        <translation>Verschlüsselte Kopie</translation>
    </message>
</context>
<context>
    <name>DvdSourceKind</name>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a DVD image.</source>
        <translation>%1 ist kein DVD-Abbild.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 holds no VIDEO_TS folder.</source>
        <translation>%1 enthält keinen VIDEO_TS-Ordner.</translation>
    </message>
    <message>
        <source>%1 is neither a DVD folder, an image nor a drive.</source>
        <translation>%1 ist weder ein DVD-Ordner noch ein Abbild oder ein Laufwerk.</translation>
    </message>
    <message>
        <source>%1 is a truncated DVD image (%2 of %3 KB).</source>
        <translation>%1 ist ein unvollständiges DVD-Abbild (%2 von %3 KB).</translation>
    </message>
</context>
<context>
    <name>EncoderAvailability</name>
    <message>
        <source>no render node %1</source>
        <translation>kein Render-Knoten %1</translation>
    </message>
    <message>
        <source>no render node in %1</source>
        <translation>kein Render-Knoten in %1</translation>
    </message>
    <message>
        <source>no NVIDIA driver: %1 is missing</source>
        <translation>kein NVIDIA-Treiber: %1 fehlt</translation>
    </message>
    <message>
        <source>the converter has no %1 encoder</source>
        <translation>der Umwandler hat keinen %1-Encoder</translation>
    </message>
    <message>
        <source>the test encode failed: %1</source>
        <translation>die Probekodierung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the converter %1 could not be started</source>
        <translation>der Umwandler %1 konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>it did not end within %1 s</source>
        <translation>sie endete nicht innerhalb von %1 s</translation>
    </message>
    <message>
        <source>the converter ended with status %1</source>
        <translation>der Umwandler endete mit dem Status %1</translation>
    </message>
</context>
<context>
    <name>EncoderPresets</name>
    <message>
        <source>AV1 plays in current Chrome, Firefox and Edge, VLC 3 and mpv, Android 10 and later, Windows 10 and 11 with the AV1 extension, and recent TVs; Apple devices only from the iPhone 15 Pro and M3 Macs on, older TVs, game consoles and car players not at all</source>
        <translation>AV1 spielen aktuelle Versionen von Chrome, Firefox und Edge, VLC 3 und mpv, Android ab Version 10, Windows 10 und 11 mit der AV1-Erweiterung und neuere Fernseher ab; Apple-Geräte erst ab dem iPhone 15 Pro und den Macs mit M3, ältere Fernseher, Spielkonsolen und Autoradios gar nicht</translation>
    </message>
</context>
<context>
    <name>FolderFields</name>
    <message>
        <source>Select a folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>No file manager could be started to show &quot;%1&quot;.</source>
        <translation>Es konnte keine Dateiverwaltung gestartet werden, um „%1“ zu zeigen.</translation>
    </message>
</context>
<context>
    <name>HookRunner</name>
    <message>
        <source>%1 &quot;%2&quot; was not run: the watch ended</source>
        <translation>%1 „%2“ wurde nicht ausgeführt: Die Überwachung wurde beendet</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 ran for more than %2 s and was killed</source>
        <translation>%1 lief länger als %2 s und wurde abgebrochen</translation>
    </message>
    <message>
        <source>%1 was killed: the watch ended</source>
        <translation>%1 wurde abgebrochen: Die Überwachung wurde beendet</translation>
    </message>
    <message>
        <source>%1 ended by a signal</source>
        <translation>%1 wurde durch ein Signal beendet</translation>
    </message>
    <message>
        <source>%1 failed with exit status %2</source>
        <translation>%1 ist mit Exit-Status %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 failed with exit status %2: %3</source>
        <translation>%1 ist mit Exit-Status %2 fehlgeschlagen: %3</translation>
    </message>
</context>
<context>
    <name>InterruptedRun</name>
    <message>
        <source>
It was set aside as &quot;%1&quot;.</source>
        <translation>
Es wurde als „%1“ beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>JobConversion</name>
    <message>
        <source>The converter could not start</source>
        <translation>Der Konverter konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The output file could not be made in %1 (%2)</source>
        <translation>Die Ausgabedatei konnte nicht in %1 angelegt werden (%2)</translation>
    </message>
    <message>
        <source>The output folder %1 no longer exists</source>
        <translation>Der Ausgabeordner %1 existiert nicht mehr</translation>
    </message>
    <message>
        <source>the file made was removed</source>
        <translation>die erstellte Datei wurde entfernt</translation>
    </message>
</context>
<context>
    <name>JobPlacement</name>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>subtitles saved as %1: %2 was kept</source>
        <translation>Untertitel als %1 gespeichert: %2 wurde behalten</translation>
    </message>
    <message>
        <source>The converted file could not be moved to %1</source>
        <translation>Die umgewandelte Datei konnte nicht nach %1 verschoben werden</translation>
    </message>
    <message>
        <source>the file made was removed</source>
        <translation>die erstellte Datei wurde entfernt</translation>
    </message>
    <message>
        <source>the file made could not be kept</source>
        <translation>die erstellte Datei konnte nicht behalten werden</translation>
    </message>
    <message>
        <source>kept as %1</source>
        <translation>behalten als %1</translation>
    </message>
</context>
<context>
    <name>JobTextTracks</name>
    <message>
        <source>The text subtitles were left out: the OCR module could not be loaded (%1)</source>
        <translation>Die Textuntertitel wurden weggelassen: Das OCR-Modul konnte nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>No forced subtitles were read from the &quot;%1&quot; track</source>
        <translation>Aus der Spur „%1“ wurden keine erzwungenen Untertitel gelesen</translation>
    </message>
    <message>
        <source>No subtitles were read from the &quot;%1&quot; track</source>
        <translation>Aus der Spur „%1“ wurden keine Untertitel gelesen</translation>
    </message>
    <message>
        <source>The text subtitles could not be written: %1</source>
        <translation>Die Textuntertitel konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The text subtitles could not be added: %1</source>
        <translation>Die Textuntertitel konnten nicht hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>the converter failed</source>
        <translation>der Konverter ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>JobsOption</name>
    <message>
        <source>%1: --jobs takes a number of titles from 1 to %2 or auto, got &quot;%3&quot;</source>
        <translation>%1: --jobs erwartet eine Anzahl Titel von 1 bis %2 oder auto, nicht „%3“</translation>
    </message>
</context>
<context>
    <name>LibDvdStructureReader</name>
    <message>
        <source>%1: the drive holds no readable disc.</source>
        <translation>%1: Im Laufwerk liegt keine lesbare Disc.</translation>
    </message>
    <message>
        <source>%1 cannot be opened as a DVD.</source>
        <translation>%1 kann nicht als DVD geöffnet werden.</translation>
    </message>
    <message>
        <source>%1: the DVD&apos;s title table (VIDEO_TS.IFO) is damaged.</source>
        <translation>%1: Die Titeltabelle der DVD (VIDEO_TS.IFO) ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 is not a DVD: it holds no VIDEO_TS.IFO.</source>
        <translation>%1 ist keine DVD: VIDEO_TS.IFO fehlt.</translation>
    </message>
    <message>
        <source>%1: the DVD&apos;s title set file VTS_%2_0.IFO is damaged (%3).</source>
        <translation>%1: Die Titelsatzdatei VTS_%2_0.IFO der DVD ist beschädigt (%3).</translation>
    </message>
</context>
<context>
    <name>LibraryNaming</name>
    <message>
        <source>{%1} is not a field: the fields are {%2}</source>
        <translation>{%1} ist kein Feld: Die Felder sind {%2}</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>list: unknown option &quot;%1&quot;</source>
        <translation>list: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>list: one SOURCE only, got &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>list: nur eine SOURCE, nicht „%1“ und „%2“</translation>
    </message>
    <message>
        <source>list: SOURCE is missing (a DVD folder, an ISO image or a drive)</source>
        <translation>list: SOURCE fehlt (ein DVD-Ordner, ein ISO-Abbild oder ein Laufwerk)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>* main title</source>
        <translation>* Haupttitel</translation>
    </message>
    <message>
        <source>* main title, + taken by default</source>
        <translation>* Haupttitel, + standardmäßig gewählt</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s) under %1 seconds</source>
        <translation>
            <numerusform>%n Titel unter %1 Sekunden</numerusform>
            <numerusform>%n Titel unter %1 Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate or scrambled title(s)</source>
        <translation>
            <numerusform>%n doppelter oder verwürfelter Titel</numerusform>
            <numerusform>%n doppelte oder verwürfelte Titel</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 not listed (--all lists them)</source>
        <translation>; %1 nicht aufgelistet (--all listet sie auf)</translation>
    </message>
    <message>
        <source>; %1 and %2 not listed (--all lists them)</source>
        <translation>; %1 und %2 nicht aufgelistet (--all listet sie auf)</translation>
    </message>
</context>
<context>
    <name>ListTabs</name>
    <message>
        <source>Queue (%1)</source>
        <translation>Warteschlange (%1)</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Source or queue</source>
        <translation>Quelle oder Warteschlange</translation>
    </message>
    <message>
        <source>Shows the loaded source or the queue in the list&apos;s place</source>
        <translation>Zeigt an der Stelle der Liste die geladene Quelle oder die Warteschlange</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>The loaded source (%1)</source>
        <translation>Die geladene Quelle (%1)</translation>
    </message>
    <message>
        <source>The queue (%1)</source>
        <translation>Die Warteschlange (%1)</translation>
    </message>
</context>
<context>
    <name>NamingOptions</name>
    <message>
        <source>a film&apos;s name</source>
        <translation>den Namen eines Films</translation>
    </message>
    <message>
        <source>a series&apos; name</source>
        <translation>den Namen einer Serie</translation>
    </message>
    <message>
        <source>a year</source>
        <translation>eine Jahreszahl</translation>
    </message>
    <message>
        <source>a season number</source>
        <translation>eine Staffelnummer</translation>
    </message>
    <message>
        <source>an episode number</source>
        <translation>eine Folgennummer</translation>
    </message>
    <message>
        <source>a name template</source>
        <translation>eine Namensvorlage</translation>
    </message>
    <message>
        <source>auto, none or a picture file</source>
        <translation>auto, none oder eine Bilddatei</translation>
    </message>
    <message>
        <source>convert: %1 needs %2</source>
        <translation>convert: %1 braucht %2</translation>
    </message>
    <message>
        <source>convert: --film and --series exclude each other</source>
        <translation>convert: --film und --series schließen einander aus</translation>
    </message>
    <message>
        <source>convert: --year takes a year such as 2003, got &quot;%1&quot;</source>
        <translation>convert: --year erwartet eine Jahreszahl wie 2003, nicht „%1“</translation>
    </message>
    <message>
        <source>convert: --season takes a number from 0 (specials), got &quot;%1&quot;</source>
        <translation>convert: --season erwartet eine Zahl ab 0 (Specials), nicht „%1“</translation>
    </message>
    <message>
        <source>convert: --first-episode takes a number from 1, got &quot;%1&quot;</source>
        <translation>convert: --first-episode erwartet eine Zahl ab 1, nicht „%1“</translation>
    </message>
    <message>
        <source>convert: --cover takes auto, none or a picture file; &quot;%1&quot; is not a file</source>
        <translation>convert: --cover erwartet auto, none oder eine Bilddatei; „%1“ ist keine Datei</translation>
    </message>
    <message>
        <source>convert: --year goes with --film or --series</source>
        <translation>convert: --year gehört zu --film oder --series</translation>
    </message>
    <message>
        <source>convert: --season and --first-episode go with --series</source>
        <translation>convert: --season und --first-episode gehören zu --series</translation>
    </message>
    <message>
        <source>convert: --series needs --season N (0 for specials)</source>
        <translation>convert: --series braucht --season N (0 für Specials)</translation>
    </message>
</context>
<context>
    <name>OcrReader</name>
    <message>
        <source>an unnamed language</source>
        <translation>eine unbenannte Sprache</translation>
    </message>
    <message>
        <source>OCR has no language data for %1; English is used</source>
        <translation>Für %1 hat die OCR keine Sprachdaten; Englisch wird verwendet</translation>
    </message>
    <message>
        <source>OCR language data for %1 is not installed (package tesseract-ocr-%2); English is used</source>
        <translation>OCR-Sprachdaten für %1 sind nicht installiert (Paket tesseract-ocr-%2); Englisch wird verwendet</translation>
    </message>
    <message>
        <source>OCR language data is not installed (package tesseract-ocr-eng); subtitles cannot be read into text</source>
        <translation>OCR-Sprachdaten sind nicht installiert (Paket tesseract-ocr-eng); Untertitel können nicht in Text umgewandelt werden</translation>
    </message>
</context>
<context>
    <name>OrvexDVDRipper</name>
    <message>
        <source>Usage: OrvexDVDRipper [SOURCE]
       OrvexDVDRipper --help | --version

Opens the window, with SOURCE loaded when it is given: a DVD folder (or the folder that
holds its VIDEO_TS folder, such as a mounted disc) or an ISO image. When a window is open
already, SOURCE is handed to it.

  -h, --help    prints this and ends
  --version     prints the version and ends

The command-line tool orvex-dvd2mp4 lists and converts without a window.
</source>
        <translation>Aufruf: OrvexDVDRipper [QUELLE]
        OrvexDVDRipper --help | --version

Öffnet das Fenster und lädt QUELLE, wenn sie angegeben ist: einen DVD-Ordner (oder den
Ordner, der seinen VIDEO_TS-Ordner enthält, etwa eine eingehängte Disc) oder ein ISO-Abbild.
Ist bereits ein Fenster offen, wird QUELLE an dieses übergeben.

  -h, --help    gibt diese Hilfe aus und endet
  --version     gibt die Version aus und endet

Das Befehlszeilenwerkzeug orvex-dvd2mp4 listet und konvertiert ohne Fenster.
</translation>
    </message>
    <message>
        <source>OrvexDVDRipper: unknown arguments</source>
        <translation>OrvexDVDRipper: unbekannte Argumente</translation>
    </message>
</context>
<context>
    <name>OutputCheck</name>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>no video</source>
        <translation>kein Video</translation>
    </message>
    <message>
        <source>no audio</source>
        <translation>kein Ton</translation>
    </message>
    <message>
        <source>%1 s shorter than the title</source>
        <translation>%1 s kürzer als der Titel</translation>
    </message>
    <message>
        <source>%1 s longer than the title</source>
        <translation>%1 s länger als der Titel</translation>
    </message>
</context>
<context>
    <name>OutputFolders</name>
    <message>
        <source>The folder &quot;%1&quot; could not be made (%2)</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is not a folder</source>
        <translation>„%1“ im Ausgabeordner ist kein Ordner</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened (%2)</source>
        <translation>Der Ordner „%1“ konnte nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>The output folder could not be opened (%1)</source>
        <translation>Der Ausgabeordner konnte nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a folder</source>
        <translation>„%1“ kann keinen Ordner benennen</translation>
    </message>
</context>
<context>
    <name>OutputNameColumn</name>
    <message>
        <source>A file of this name is in the output folder: you are asked before it is replaced</source>
        <translation>Im Ausgabeordner gibt es eine Datei dieses Namens: Vor dem Ersetzen wird nachgefragt</translation>
    </message>
</context>
<context>
    <name>OutputNames</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>A file name cannot be empty</source>
        <translation>Ein Dateiname darf nicht leer sein</translation>
    </message>
    <message>
        <source>A file name cannot be &quot;%1&quot;</source>
        <translation>Ein Dateiname darf nicht „%1“ sein</translation>
    </message>
    <message>
        <source>A file name cannot contain /</source>
        <translation>Ein Dateiname darf kein / enthalten</translation>
    </message>
    <message>
        <source>A file name cannot contain control characters</source>
        <translation>Ein Dateiname darf keine Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>A file name cannot contain %1: USB sticks and memory cards formatted for Windows cannot hold it</source>
        <translation>Ein Dateiname darf kein %1 enthalten: Für Windows formatierte USB-Sticks und Speicherkarten können es nicht speichern</translation>
    </message>
    <message>
        <source>A file name can be at most %1 bytes long</source>
        <translation>Ein Dateiname darf höchstens %1 Byte lang sein</translation>
    </message>
    <message>
        <source>this one is numbered (%1)</source>
        <translation>dieser erhält die Nummer (%1)</translation>
    </message>
    <message>
        <source>the later one is numbered %1</source>
        <translation>der spätere erhält die Nummer %1</translation>
    </message>
    <message>
        <source>the later ones are numbered %1</source>
        <translation>die späteren erhalten die Nummern %1</translation>
    </message>
    <message>
        <source>Same name as %1: %2</source>
        <translation>Gleicher Name wie %1: %2</translation>
    </message>
</context>
<context>
    <name>PictureFit</name>
    <message>
        <source>frame rate %1 → %2 (preset)</source>
        <translation>Bildrate %1 → %2 (Voreinstellung)</translation>
    </message>
</context>
<context>
    <name>PictureScan</name>
    <message>
        <source>Progressive</source>
        <translation>Progressiv</translation>
    </message>
    <message>
        <source>Interlaced: deinterlaced</source>
        <translation>Interlaced: Deinterlacing angewendet</translation>
    </message>
    <message>
        <source>Telecined film: 23.976 fps</source>
        <translation>Film mit Telecine: 23,976 fps</translation>
    </message>
    <message>
        <source>Soft telecined film: 23.976 fps</source>
        <translation>Film mit Soft-Telecine: 23,976 fps</translation>
    </message>
    <message>
        <source>Film and video: variable frame rate</source>
        <translation>Film und Video: variable Bildrate</translation>
    </message>
</context>
<context>
    <name>PresetFigures</name>
    <message>
        <source>quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>DVD size</source>
        <translation>DVD-Größe</translation>
    </message>
    <message>
        <source>%1: about %2 MB an hour; %3 presets keep the DVD&apos;s look</source>
        <translation>%1: etwa %2 MB pro Stunde; die Voreinstellungen unter „%3“ erhalten das Aussehen der DVD</translation>
    </message>
    <message>
        <source>%1: about %2 MB an hour</source>
        <translation>%1: etwa %2 MB pro Stunde</translation>
    </message>
</context>
<context>
    <name>PresetsCommand</name>
    <message>
        <source>presets takes no arguments, got &quot;%1&quot;</source>
        <translation>presets nimmt keine Argumente, nicht „%1“</translation>
    </message>
    <message>
        <source> (the window&apos;s category)</source>
        <translation> (die Kategorie des Fensters)</translation>
    </message>
    <message>
        <source> (in the window too; the first is convert&apos;s default)</source>
        <translation> (auch im Fenster; die erste ist die Vorgabe von convert)</translation>
    </message>
    <message>
        <source>Unavailable on this machine</source>
        <translation>Auf diesem Rechner nicht verfügbar</translation>
    </message>
    <message>
        <source>[unavailable: %1]</source>
        <translation>[nicht verfügbar: %1]</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Preview unavailable</source>
        <translation>Vorschau nicht verfügbar</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Abspielen oder pausieren</translation>
    </message>
    <message>
        <source>Plays or pauses the preview</source>
        <translation>Spielt die Vorschau ab oder hält sie an</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Where the preview is in the title: click or drag</source>
        <translation>Wo die Vorschau im Titel steht: klicken oder ziehen</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>Save the picture shown in the snapshot folder</source>
        <translation>Das angezeigte Bild im Standbildordner speichern</translation>
    </message>
    <message>
        <source>Use as cover</source>
        <translation>Als Cover verwenden</translation>
    </message>
    <message>
        <source>Embed the picture shown as the cover of the disc&apos;s converted files</source>
        <translation>Das angezeigte Bild als Cover in die konvertierten Dateien der Disc einbetten</translation>
    </message>
    <message>
        <source>Snapshot not saved: the folder &quot;%1&quot; does not exist.</source>
        <translation>Standbild nicht gespeichert: Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Snapshot not saved: the folder &quot;%1&quot; is not writable.</source>
        <translation>Standbild nicht gespeichert: Der Ordner „%1“ ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>Snapshot saved: %1</source>
        <translation>Standbild gespeichert: %1</translation>
    </message>
    <message>
        <source>Snapshot not saved: &quot;%1&quot; could not be written.</source>
        <translation>Standbild nicht gespeichert: „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cover not chosen: the folder &quot;%1&quot; cannot be made.</source>
        <translation>Kein Cover gewählt: Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cover not chosen: the picture could not be saved.</source>
        <translation>Kein Cover gewählt: Das Bild konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Cover chosen: %1</source>
        <translation>Cover gewählt: %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>QueueController</name>
    <message>
        <source>Added %1: it converts after the entries before it.</source>
        <translation>%1 hinzugefügt: wird nach den Einträgen davor konvertiert.</translation>
    </message>
    <message>
        <source>A queue was interrupted: %1 of %2 sources are done. Convert the remaining sources?</source>
        <translation>Eine Warteschlange wurde unterbrochen: %1 von %2 Quellen sind fertig. Die übrigen Quellen konvertieren?</translation>
    </message>
    <message>
        <source>The queue is converting. Stop it and quit?</source>
        <translation>Die Warteschlange konvertiert gerade. Anhalten und beenden?</translation>
    </message>
    <message>
        <source>Are you sure that you want to stop the queue?</source>
        <translation>Soll die Warteschlange wirklich angehalten werden?</translation>
    </message>
</context>
<context>
    <name>QueueEntry</name>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Reading title %1 of %2</source>
        <translation>Titel %1 von %2 wird gelesen</translation>
    </message>
    <message>
        <source>Converting title %1 of %2</source>
        <translation>Titel %1 von %2 wird umgewandelt</translation>
    </message>
    <message>
        <source>Paused before title %1 of %2</source>
        <translation>Angehalten vor Titel %1 von %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>a title could not be converted</source>
        <translation>ein Titel konnte nicht umgewandelt werden</translation>
    </message>
    <message>
        <source>nothing is left to convert</source>
        <translation>es bleibt nichts mehr umzuwandeln</translation>
    </message>
</context>
<context>
    <name>QueueJournal</name>
    <message>
        <source>is damaged</source>
        <translation>ist beschädigt</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be written: %2.</source>
        <translation>Das Journal „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be read: %2.</source>
        <translation>Das Journal „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; %2.</source>
        <translation>Das Journal „%1“ %2.</translation>
    </message>
    <message>
        <source>
It was set aside as &quot;%1&quot;.</source>
        <translation>
Es wurde als „%1“ beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>QueuePane</name>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Erledigte entfernen</translation>
    </message>
    <message>
        <source>Removes the entries that are done or failed</source>
        <translation>Entfernt die Einträge, die fertig oder fehlgeschlagen sind</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stops the title under way, keeping what it converted as a partial file</source>
        <translation>Hält den laufenden Titel an und behält das bereits Konvertierte als Teildatei</translation>
    </message>
    <message>
        <source>Copy titles from the disc before converting</source>
        <translation>Titel vor dem Konvertieren von der Disc kopieren</translation>
    </message>
    <message>
        <source>Eject when read</source>
        <translation>Nach dem Lesen auswerfen</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>The sources waiting to be converted, in their order</source>
        <translation>Die Quellen, die auf das Konvertieren warten, in ihrer Reihenfolge</translation>
    </message>
    <message>
        <source>Take the selected entry out of the queue</source>
        <translation>Den gewählten Eintrag aus der Warteschlange nehmen</translation>
    </message>
    <message>
        <source>Convert the selected entry sooner</source>
        <translation>Den gewählten Eintrag früher konvertieren</translation>
    </message>
    <message>
        <source>Convert the selected entry later</source>
        <translation>Den gewählten Eintrag später konvertieren</translation>
    </message>
    <message>
        <source>Read a disc&apos;s titles into copies first, so the drive is free for the next disc while they convert</source>
        <translation>Die Titel einer Disc zuerst in Kopien einlesen, damit das Laufwerk für die nächste Disc frei ist, während sie konvertiert werden</translation>
    </message>
    <message>
        <source>Eject a disc once its titles are read</source>
        <translation>Eine Disc auswerfen, sobald ihre Titel gelesen sind</translation>
    </message>
    <message>
        <source>%1; titles %2; %3</source>
        <translation>%1; Titel %2; %3</translation>
    </message>
    <message>
        <source>Paused before title %1 of %2: Continue converts it</source>
        <translation>Angehalten vor Titel %1 von %2: „Fortsetzen“ konvertiert ihn</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Titles %1 of %2    Elapsed %3    Left %4    Speed %5</source>
        <translation>Titel %1 von %2    Vergangen %3    Verbleibend %4    Tempo %5</translation>
    </message>
    <message>
        <source>Title %1 of %2    Elapsed %3    Left %4    Speed %5</source>
        <translation>Titel %1 von %2    Vergangen %3    Verbleibend %4    Tempo %5</translation>
    </message>
    <message>
        <source>Pausing after this title</source>
        <translation>Pause nach diesem Titel</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Goes on with the next title</source>
        <translation>Macht mit dem nächsten Titel weiter</translation>
    </message>
    <message>
        <source>Holds the queue once the title under way is converted</source>
        <translation>Hält die Warteschlange an, sobald der laufende Titel konvertiert ist</translation>
    </message>
</context>
<context>
    <name>QueueRun</name>
    <message>
        <source>Source %1 of %2: %3 (%4)</source>
        <translation>Quelle %1 von %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Ejected %1: you can insert the next disc.</source>
        <translation>%1 ausgeworfen: Der nächste Datenträger kann eingelegt werden.</translation>
    </message>
    <message>
        <source>%1; the journal is kept</source>
        <translation>%1; das Journal bleibt erhalten</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 The run goes on without it.</source>
        <translation>%1 Der Lauf geht ohne Journal weiter.</translation>
    </message>
    <message>
        <source>Reading title %1 from the source: %2%</source>
        <translation>Titel %1 wird von der Quelle gelesen: %2 %</translation>
    </message>
    <message>
        <source>The activity log of this run: %1</source>
        <translation>Das Aktivitätsprotokoll dieses Laufs: %1</translation>
    </message>
    <message>
        <source>The journal of this run is kept: orvex-dvd2mp4 resume converts the titles not yet done.</source>
        <translation>Das Journal dieses Laufs bleibt erhalten: orvex-dvd2mp4 resume wandelt die noch offenen Titel um.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming a queue of %n sources not yet done.</source>
        <translation>
            <numerusform>Eine Warteschlange mit %n noch offenen Quelle wird fortgesetzt.</numerusform>
            <numerusform>Eine Warteschlange mit %n noch offenen Quellen wird fortgesetzt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueRunner</name>
    <message>
        <source>You can insert the next disc.</source>
        <translation>Die nächste Disc kann eingelegt werden.</translation>
    </message>
    <message>
        <source>%1 You can take it out and insert the next disc.</source>
        <translation>%1 Die Disc kann herausgenommen und die nächste eingelegt werden.</translation>
    </message>
</context>
<context>
    <name>ResumeCommand</name>
    <message>
        <source>resume: --jobs needs a number of titles or auto</source>
        <translation>resume: --jobs braucht eine Anzahl Titel oder auto</translation>
    </message>
    <message>
        <source>resume: unknown argument &quot;%1&quot;</source>
        <translation>resume: unbekanntes Argument „%1“</translation>
    </message>
    <message>
        <source>resume: --json gives the events of a run; --list shows text</source>
        <translation>resume: --json gibt die Ereignisse eines Laufs aus; --list zeigt Text</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>ersetzt</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>behalten</translation>
    </message>
    <message>
        <source>asked about on a terminal, kept otherwise</source>
        <translation>auf einem Terminal erfragt, sonst behalten</translation>
    </message>
    <message>
        <source>title %1</source>
        <translation>Titel %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <source>Label: %1</source>
        <translation>Bezeichnung: %1</translation>
    </message>
    <message>
        <source>Output folder: %1</source>
        <translation>Ausgabeordner: %1</translation>
    </message>
    <message>
        <source>Existing files: %1</source>
        <translation>Vorhandene Dateien: %1</translation>
    </message>
    <message>
        <source>Done: %1 of %2</source>
        <translation>Erledigt: %1 von %2</translation>
    </message>
    <message>
        <source>Pending: %1</source>
        <translation>Offen: %1</translation>
    </message>
    <message numerus="yes">
        <source>A queue of %n sources:</source>
        <translation>
            <numerusform>Eine Warteschlange mit %n Quelle:</numerusform>
            <numerusform>Eine Warteschlange mit %n Quellen:</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no interrupted run to resume.</source>
        <translation>Es gibt keinen unterbrochenen Lauf zum Fortsetzen.</translation>
    </message>
    <message>
        <source>there is no interrupted run to resume</source>
        <translation>es gibt keinen unterbrochenen Lauf zum Fortsetzen</translation>
    </message>
    <message>
        <source>Run %1:</source>
        <translation>Lauf %1:</translation>
    </message>
    <message>
        <source>orvex-dvd2mp4 resume takes up the last run to begin; orvex-dvd2mp4 resume N takes up run N.</source>
        <translation>orvex-dvd2mp4 resume setzt den zuletzt begonnenen Lauf fort; orvex-dvd2mp4 resume N setzt Lauf N fort.</translation>
    </message>
    <message>
        <source>resume: there is no interrupted run %1 (orvex-dvd2mp4 resume --list lists them)</source>
        <translation>resume: Es gibt keinen unterbrochenen Lauf %1 (orvex-dvd2mp4 resume --list listet sie auf)</translation>
    </message>
    <message>
        <source>Resuming %1: %2 of %3 done.</source>
        <translation>%1 wird fortgesetzt: %2 von %3 erledigt.</translation>
    </message>
</context>
<context>
    <name>RowTicks</name>
    <message>
        <source>%1, %2, ticked</source>
        <translation>%1, %2, angekreuzt</translation>
    </message>
    <message>
        <source>%1, %2, not ticked</source>
        <translation>%1, %2, nicht angekreuzt</translation>
    </message>
</context>
<context>
    <name>RunChecks</name>
    <message>
        <source>title %1 has no chapter %2: its chapters are 1 to %3</source>
        <translation>Titel %1 hat kein Kapitel %2: seine Kapitel sind 1 bis %3</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>The last conversion was interrupted: %1 of %2 titles of %3 are done. Convert the remaining titles?</source>
        <translation>Die letzte Konvertierung wurde unterbrochen: %1 von %2 Titeln von %3 sind fertig. Die übrigen Titel konvertieren?</translation>
    </message>
    <message>
        <source>Interrupted conversion %1 of %2: %3 of %4 titles of %5 are done. Convert the remaining titles?</source>
        <translation>Unterbrochene Konvertierung %1 von %2: %3 von %4 Titeln von %5 sind fertig. Die übrigen Titel konvertieren?</translation>
    </message>
    <message>
        <source>Put it right and start the program again: the remaining titles are kept for later.</source>
        <translation>Das Problem beheben und das Programm erneut starten: Die übrigen Titel werden für später aufgehoben.</translation>
    </message>
    <message>
        <source>There is nothing to convert. Add a DVD with Disc or Folder first.</source>
        <translation>Es gibt nichts zu konvertieren. Zuerst mit „Disc“ oder „Ordner“ eine DVD hinzufügen.</translation>
    </message>
    <message>
        <source>There is nothing to add to the queue. Add a DVD with Disc or Folder first.</source>
        <translation>Es gibt nichts, was zur Warteschlange hinzugefügt werden könnte. Zuerst mit „Disc“ oder „Ordner“ eine DVD hinzufügen.</translation>
    </message>
    <message>
        <source>No items were selected!
</source>
        <translation>Es wurde nichts ausgewählt!
</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; does not exist.
Do you want to create it?</source>
        <translation>Der Ausgabeordner „%1“ existiert nicht.
Soll er angelegt werden?</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; could not be created.</source>
        <translation>Der Ausgabeordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Destination folder is invalid.</source>
        <translation>Der Zielordner ist ungültig.</translation>
    </message>
    <message>
        <source>the interrupted conversion</source>
        <extracomment>Stands in the run&apos;s messages, such as &quot;the source of %1 cannot be read&quot;.</extracomment>
        <translation>der unterbrochenen Konvertierung</translation>
    </message>
    <message>
        <source>the conversion</source>
        <translation>der Konvertierung</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Konvertierung abgeschlossen</translation>
    </message>
</context>
<context>
    <name>RunEndMessage</name>
    <message>
        <source>The conversion has ended:
</source>
        <translation>Die Konvertierung ist beendet:
</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Protokoll zeigen</translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>is damaged</source>
        <translation>ist beschädigt</translation>
    </message>
    <message>
        <source>was written by a newer version of the program</source>
        <translation>wurde von einer neueren Version des Programms geschrieben</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; belongs to a run that is still going.</source>
        <translation>Das Journal „%1“ gehört zu einem Lauf, der noch andauert.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be written: its lock cannot be made.</source>
        <translation>Das Journal „%1“ kann nicht geschrieben werden: Seine Sperre kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be written: %2.</source>
        <translation>Das Journal „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be read: %2.</source>
        <translation>Das Journal „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; %2.</source>
        <translation>Das Journal „%1“ %2.</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>converted</source>
        <translation>umgewandelt</translation>
    </message>
    <message>
        <source>converted, but %1</source>
        <translation>umgewandelt, aber %1</translation>
    </message>
    <message>
        <source>stopped at %1%</source>
        <translation>bei&#xa0;%1&#xa0;% gestoppt</translation>
    </message>
    <message>
        <source>stopped at %1%, but %2</source>
        <translation>bei&#xa0;%1&#xa0;% gestoppt, aber&#xa0;%2</translation>
    </message>
    <message>
        <source>stopped without output</source>
        <translation>ohne Ausgabe gestoppt</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>skipped (kept the existing file)</source>
        <translation>übersprungen (die vorhandene Datei wurde behalten)</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>nicht umgewandelt</translation>
    </message>
    <message>
        <source>, saved as &quot;%1&quot;: &quot;%2&quot; appeared during the conversion and was kept</source>
        <translation>, gespeichert als „%1“: „%2“ ist während der Umwandlung erschienen und wurde behalten</translation>
    </message>
    <message numerus="yes">
        <source>, %n damaged blocks skipped</source>
        <translation>
            <numerusform>, %n beschädigter Block übersprungen</numerusform>
            <numerusform>, %n beschädigte Blöcke übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 s of damaged pictures at %2</source>
        <translation>, %1 s beschädigte Bilder bei %2</translation>
    </message>
    <message>
        <source>The title was converted.</source>
        <translation>Der Titel wurde umgewandelt.</translation>
    </message>
    <message numerus="yes">
        <source>All %n titles were converted.</source>
        <translation>
            <numerusform>%n Titel wurde umgewandelt.</numerusform>
            <numerusform>Alle %n Titel wurden umgewandelt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n titles were converted.</source>
        <translation>
            <numerusform>Umgewandelt: %1 von %n Titel.</numerusform>
            <numerusform>Umgewandelt: %1 von %n Titeln.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SideBySideTitles</name>
    <message>
        <source>The conversion could not start.</source>
        <translation>Die Umwandlung konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>SourceController</name>
    <message>
        <source>You can add only one media source!
If you continue, the previously added will be removed.
Are you sure that you want to continue?</source>
        <translation>Es kann nur eine Medienquelle hinzugefügt werden!
Beim Fortfahren wird die zuvor hinzugefügte entfernt.
Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>No DVD drive was found.</source>
        <translation>Es wurde kein DVD-Laufwerk gefunden.</translation>
    </message>
    <message>
        <source>There is no disc in the DVD drive.</source>
        <translation>Im DVD-Laufwerk liegt keine Disc.</translation>
    </message>
    <message>
        <source>No DVD title files in &quot;%1&quot;.</source>
        <translation>Keine DVD-Titeldateien in „%1“.</translation>
    </message>
    <message>
        <source>Could not be read</source>
        <translation>Konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>TitleConversion</name>
    <message>
        <source>This DVD is encrypted (CSS) and libdvdcss could not decrypt it.</source>
        <translation>Diese DVD ist verschlüsselt (CSS), und libdvdcss konnte sie nicht entschlüsseln.</translation>
    </message>
    <message>
        <source>This DVD is encrypted (CSS). Reading it needs libdvdcss, which is not installed: on Debian, install the package libdvd-pkg (from the contrib section), run &quot;sudo dpkg-reconfigure libdvd-pkg&quot; and convert again.</source>
        <translation>Diese DVD ist verschlüsselt (CSS). Zum Lesen wird libdvdcss benötigt, das nicht installiert ist: unter Debian das Paket libdvd-pkg (aus dem Bereich contrib) installieren, „sudo dpkg-reconfigure libdvd-pkg“ ausführen und erneut umwandeln.</translation>
    </message>
    <message>
        <source>No part of title %1 could be read from the disc</source>
        <translation>Kein Teil von Titel %1 konnte von der Disc gelesen werden</translation>
    </message>
    <message>
        <source>The chapter list could not be written: %1</source>
        <translation>Die Kapitelliste konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>TitleList</name>
    <message>
        <source>convert: bad title range &quot;%1&quot;: a range is FIRST-LAST, such as 2-5</source>
        <translation>convert: ungültiger Titelbereich „%1“: Ein Bereich ist FIRST-LAST, etwa 2-5</translation>
    </message>
    <message>
        <source>convert: bad title range &quot;%1&quot;: titles are numbered from 1</source>
        <translation>convert: ungültiger Titelbereich „%1“: Titel sind ab 1 nummeriert</translation>
    </message>
    <message>
        <source>convert: bad title range &quot;%1&quot;: its first title comes after its last</source>
        <translation>convert: ungültiger Titelbereich „%1“: Sein erster Titel liegt hinter seinem letzten</translation>
    </message>
    <message>
        <source>convert: bad title range &quot;%1&quot;: a DVD has at most %2 titles</source>
        <translation>convert: ungültiger Titelbereich „%1“: Eine DVD hat höchstens %2 Titel</translation>
    </message>
    <message>
        <source>convert: the title list &quot;%1&quot; has an empty entry</source>
        <translation>convert: Die Titelliste „%1“ hat einen leeren Eintrag</translation>
    </message>
    <message>
        <source>convert: bad title number &quot;%1&quot;</source>
        <translation>convert: ungültige Titelnummer „%1“</translation>
    </message>
</context>
<context>
    <name>TitlePartOptions</name>
    <message>
        <source>convert: --angle takes an angle number from 1, got &quot;%1&quot;</source>
        <translation>convert: --angle erwartet eine Blickwinkelnummer ab 1, erhalten: „%1“</translation>
    </message>
    <message>
        <source>convert: --chapters takes a chapter or a range of chapters from 1, such as 3 or 3-7, got &quot;%1&quot;</source>
        <translation>convert: --chapters erwartet ein Kapitel oder einen Kapitelbereich ab 1, etwa 3 oder 3-7, erhalten: „%1“</translation>
    </message>
    <message>
        <source>convert: --chapters %1 ends before it begins: the first chapter comes first, as in %2-%3</source>
        <translation>convert: --chapters %1 endet, bevor es beginnt: das erste Kapitel steht vorn, etwa %2-%3</translation>
    </message>
    <message>
        <source>convert: %1 (orvex-dvd2mp4 list shows each title&apos;s chapters and angles)</source>
        <translation>convert: %1 (orvex-dvd2mp4 list zeigt die Kapitel und Blickwinkel jedes Titels)</translation>
    </message>
</context>
<context>
    <name>TrackNames</name>
    <message>
        <source>Unknown language</source>
        <translation>Unbekannte Sprache</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskisch</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Isländisch</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latein</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettisch</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauisch</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaiisch</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norwegisch (Bokmål)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walisisch</translation>
    </message>
    <message>
        <source>MPEG audio</source>
        <translation>MPEG-Audio</translation>
    </message>
    <message>
        <source>unknown codec</source>
        <translation>unbekannter Codec</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>Stereo</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanäle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrackTitles</name>
    <message>
        <source>mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>Stereo</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanäle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TypedFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; does not exist.
Do you want to create it?</source>
        <translation>Der Ausgabeordner „%1“ existiert nicht.
Soll er angelegt werden?</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; could not be created.</source>
        <translation>Der Ausgabeordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be written to: no file can be made in it. Choose another output folder.</source>
        <translation>In den Ausgabeordner „%1“ kann nicht geschrieben werden: Darin lässt sich keine Datei anlegen. Bitte einen anderen Ausgabeordner wählen.</translation>
    </message>
</context>
<context>
    <name>Watch</name>
    <message numerus="yes">
        <source>%n folder(s) for ISO images and DVD folders</source>
        <translation>
            <numerusform>%n Ordner auf ISO-Abbilder und DVD-Ordner</numerusform>
            <numerusform>%n Ordner auf ISO-Abbilder und DVD-Ordner</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 for discs</source>
        <translation>%1 auf Datenträger</translation>
    </message>
    <message>
        <source>Watching %1 and %2, converting into %3. SIGTERM or Ctrl+C ends the watch.</source>
        <translation>Überwachung von %1 und %2, Umwandlung nach %3. SIGTERM oder Strg+C beendet die Überwachung.</translation>
    </message>
    <message>
        <source>Watching %1, converting into %2. SIGTERM or Ctrl+C ends the watch.</source>
        <translation>Überwachung von %1, Umwandlung nach %2. SIGTERM oder Strg+C beendet die Überwachung.</translation>
    </message>
    <message numerus="yes">
        <source>Taking up what the watch left when it ended: %n source(s).</source>
        <translation>
            <numerusform>Was die Überwachung bei ihrem Ende übrig ließ, wird wieder aufgenommen: %n Quelle.</numerusform>
            <numerusform>Was die Überwachung bei ihrem Ende übrig ließ, wird wieder aufgenommen: %n Quellen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The watch goes on.</source>
        <translation>Die Überwachung geht weiter.</translation>
    </message>
    <message>
        <source>Skipped %1: it holds &quot;%2&quot;, converted already from %3 (--again converts a second copy).</source>
        <translation>%1 übersprungen: Es enthält „%2“, schon umgewandelt aus %3 (--again wandelt eine zweite Kopie um).</translation>
    </message>
    <message>
        <source>Converting %1 (%2).</source>
        <translation>%1 wird umgewandelt (%2).</translation>
    </message>
    <message>
        <source>its disc could not be read</source>
        <translation>sein Datenträger konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Skipped the disc in %1: &quot;%2&quot; was converted already from %3 (--again converts a second copy).</source>
        <translation>Datenträger in %1 übersprungen: „%2“ wurde schon aus %3 umgewandelt (--again wandelt eine zweite Kopie um).</translation>
    </message>
    <message>
        <source>Reading the disc in %1 (%2).</source>
        <translation>Der Datenträger in %1 wird gelesen (%2).</translation>
    </message>
    <message>
        <source>its titles could not be read</source>
        <translation>seine Titel konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>the disc in %1: %2; it was ejected. The watch goes on.</source>
        <translation>der Datenträger in %1: %2; er wurde ausgeworfen. Die Überwachung geht weiter.</translation>
    </message>
    <message>
        <source>the disc in %1: %2. The watch goes on.</source>
        <translation>der Datenträger in %1: %2. Die Überwachung geht weiter.</translation>
    </message>
    <message>
        <source>The watch ends; it takes up the rest when it starts again.</source>
        <translation>Die Überwachung endet; sie nimmt den Rest beim nächsten Start wieder auf.</translation>
    </message>
    <message>
        <source>The watch ends.</source>
        <translation>Die Überwachung endet.</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>a folder</source>
        <translation>einen Ordner</translation>
    </message>
    <message>
        <source>a drive&apos;s device node</source>
        <translation>die Gerätedatei eines Laufwerks</translation>
    </message>
    <message>
        <source>a command</source>
        <translation>einen Befehl</translation>
    </message>
    <message>
        <source>watch: &quot;%1&quot; is not a folder</source>
        <translation>watch: „%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>watch: there is no drive &quot;%1&quot;</source>
        <translation>watch: Es gibt kein Laufwerk „%1“</translation>
    </message>
    <message>
        <source>watch: --config reads &quot;%1&quot;: %2</source>
        <translation>watch: --config liest „%1“: %2</translation>
    </message>
    <message>
        <source>watch: %1 needs %2</source>
        <translation>watch: %1 braucht %2</translation>
    </message>
    <message>
        <source>watch: unexpected argument &quot;%1&quot;: the watch finds its sources in the folders of --folder and the drives of --drive</source>
        <translation>watch: unerwartetes Argument „%1“: Die Überwachung findet ihre Quellen in den Ordnern von --folder und den Laufwerken von --drive</translation>
    </message>
    <message>
        <source>watch: --files, --copy-first and --eject are for convert</source>
        <translation>watch: --files, --copy-first und --eject sind für convert</translation>
    </message>
    <message>
        <source>watch: this machine has no optical drive: name a folder to watch with --folder DIR</source>
        <translation>watch: Dieser Rechner hat kein optisches Laufwerk: einen zu überwachenden Ordner mit --folder DIR angeben</translation>
    </message>
</context>
<context>
    <name>WatchMemory</name>
    <message>
        <source>The watch&apos;s memory &quot;%1&quot; could not be written: %2</source>
        <translation>Die Merkdatei der Überwachung „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>WindowGuide</name>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Disc&lt;/b&gt; loads the DVD in a drive; &lt;b&gt;Folder&lt;/b&gt; a DVD folder (one that holds VIDEO_TS), an ISO image, or a folder of several DVDs, which you can load one by one or add to the queue all at once. Dropping a folder or an image on the window loads it too. &lt;b&gt;Clear&lt;/b&gt; empties the list.</source>
        <translation>&lt;b&gt;Disc&lt;/b&gt; lädt die DVD in einem Laufwerk; &lt;b&gt;Ordner&lt;/b&gt; einen DVD-Ordner (einen, der VIDEO_TS enthält), ein ISO-Abbild oder einen Ordner mit mehreren DVDs, die sich einzeln laden oder alle auf einmal einreihen lassen. Auch ein Ordner oder ein Abbild, das auf das Fenster gezogen wird, wird geladen. &lt;b&gt;Leeren&lt;/b&gt; leert die Liste.</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Titles&lt;/b&gt; lists the DVD&apos;s titles as a player plays them; &lt;b&gt;Title files&lt;/b&gt; lists its VOB files instead. &lt;b&gt;All titles&lt;/b&gt; adds the short ones (menus, logos, stills). Tick the titles to convert; click one to see it in the preview, where &lt;b&gt;Snapshot&lt;/b&gt; saves the picture shown into the snapshot folder. Under the preview, choose the title&apos;s sound track, angle and subtitles; &lt;b&gt;Options...&lt;/b&gt; holds the settings for every title. The &lt;b&gt;Output name&lt;/b&gt; column names each file: double-click it, or press F2, to rename.</source>
        <translation>&lt;b&gt;Titel&lt;/b&gt; listet die Titel der DVD so auf, wie ein Player sie abspielt; &lt;b&gt;Titeldateien&lt;/b&gt; listet stattdessen ihre VOB-Dateien. &lt;b&gt;Alle Titel&lt;/b&gt; nimmt die kurzen hinzu (Menüs, Logos, Einzelbilder). Die zu konvertierenden Titel ankreuzen; einen anklicken, um ihn in der Vorschau zu sehen, wo &lt;b&gt;Standbild&lt;/b&gt; das gezeigte Bild im Standbildordner speichert. Unter der Vorschau Tonspur, Blickwinkel und Untertitel des Titels wählen; &lt;b&gt;Optionen...&lt;/b&gt; enthält die Einstellungen für alle Titel. Die Spalte &lt;b&gt;Ausgabename&lt;/b&gt; benennt jede Datei: zum Umbenennen doppelklicken oder F2 drücken.</translation>
    </message>
    <message>
        <source>Preset and output folder</source>
        <translation>Voreinstellung und Ausgabeordner</translation>
    </message>
    <message>
        <source>The preset decides what the files become; the line above its list says the codec, the picture size, the quality and about how many MB an hour of film makes. The &lt;b&gt;Recommended&lt;/b&gt; presets at the end of the list keep the DVD&apos;s look. Type the output folder or choose it with &lt;b&gt;...&lt;/b&gt;; a folder that does not exist yet is made when you say so. &lt;b&gt;Open&lt;/b&gt; shows it.</source>
        <translation>Die Voreinstellung bestimmt, was aus den Dateien wird; die Zeile über ihrer Liste nennt den Codec, die Bildgröße, die Qualität und etwa wie viele MB eine Stunde Film ergibt. Die &lt;b&gt;empfohlenen&lt;/b&gt; Voreinstellungen am Ende der Liste bewahren das Aussehen der DVD. Den Ausgabeordner eintippen oder mit &lt;b&gt;...&lt;/b&gt; wählen; ein Ordner, den es noch nicht gibt, wird auf Wunsch angelegt. &lt;b&gt;Öffnen&lt;/b&gt; zeigt ihn.</translation>
    </message>
    <message>
        <source>Convert and the queue</source>
        <translation>Konvertieren und die Warteschlange</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert&lt;/b&gt; converts the ticked titles now. &lt;b&gt;Add to Queue&lt;/b&gt; keeps them, with the preset and the output folder of that moment, for later: the &lt;b&gt;Queue&lt;/b&gt; tab above the list shows what waits, and &lt;b&gt;Convert&lt;/b&gt; then works through the queue one source after another.</source>
        <translation>&lt;b&gt;Konvertieren&lt;/b&gt; konvertiert die angekreuzten Titel sofort. &lt;b&gt;Einreihen&lt;/b&gt; hebt sie mit der Voreinstellung und dem Ausgabeordner dieses Augenblicks für später auf: Der Reiter &lt;b&gt;Warteschlange&lt;/b&gt; über der Liste zeigt, was wartet, und &lt;b&gt;Konvertieren&lt;/b&gt; arbeitet dann die Warteschlange Quelle für Quelle ab.</translation>
    </message>
    <message>
        <source>Disc, Folder</source>
        <translation>Disc, Ordner</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Add to Queue</source>
        <translation>Einreihen</translation>
    </message>
    <message>
        <source>the source list or the queue</source>
        <translation>die Quellenliste oder die Warteschlange</translation>
    </message>
    <message>
        <source>tick or untick the current title</source>
        <translation>das Kreuz beim aktuellen Titel setzen oder entfernen</translation>
    </message>
    <message>
        <source>rename the current title&apos;s output</source>
        <translation>die Ausgabe des aktuellen Titels umbenennen</translation>
    </message>
    <message>
        <source>the next control</source>
        <translation>das nächste Bedienelement</translation>
    </message>
    <message>
        <source>Options, Help, About</source>
        <translation>Optionen, Hilfe, Über</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Menu key, right click</source>
        <translation>Menütaste, Rechtsklick</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>%1 - Help</source>
        <translation>%1 – Hilfe</translation>
    </message>
    <message>
        <source>Guide to the window</source>
        <translation>Anleitung zum Fenster</translation>
    </message>
</context>
</TS>
