<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ActivityLogWindow</name>
    <message>
        <source>Save the activity log</source>
        <translation>Enregistrer le journal d&apos;activité</translation>
    </message>
    <message>
        <source>Text files (*.txt *.log);;All files (*)</source>
        <translation>Fichiers texte (*.txt *.log);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Activity log - %1</source>
        <translation>Journal d&apos;activité - %1</translation>
    </message>
    <message>
        <source>The log &quot;%1&quot; could not be read: %2</source>
        <translation>Impossible de lire le journal « %1 » : %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>The log could not be saved as &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer le journal sous « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>BlackBars</name>
    <message>
        <source>no black bars</source>
        <translation>pas de bandes noires</translation>
    </message>
    <message>
        <source>cropped %1x%2 → %3x%4</source>
        <translation>rogné %1x%2 → %3x%4</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Converts DVD titles into MP4 files.</source>
        <translation>Convertit les titres de DVD en fichiers MP4.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, version %2</translation>
    </message>
</context>
<context>
    <name>CConvertDlg</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Conversion...</translation>
    </message>
    <message>
        <source>Title %1 of %2</source>
        <translation>Titre %1 sur %2</translation>
    </message>
    <message>
        <source>Elapsed %1</source>
        <translation>Écoulé %1</translation>
    </message>
    <message>
        <source>Time left: estimating</source>
        <translation>Reste : estimation</translation>
    </message>
    <message>
        <source>Time left %1</source>
        <translation>Reste %1</translation>
    </message>
    <message>
        <source>Speed %1x</source>
        <translation>Vitesse %1x</translation>
    </message>
    <message>
        <source>Speed %1 fps</source>
        <translation>Vitesse %1 i/s</translation>
    </message>
    <message>
        <source>Are you sure that you want to stop?</source>
        <translation>Voulez-vous vraiment arrêter ?</translation>
    </message>
    <message>
        <source>Operation is not supported.
Please stop the converting.</source>
        <translation>Opération non prise en charge.
Veuillez arrêter la conversion.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists.
Do you want to replace it?</source>
        <translation>« %1 » existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>CLoadingDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>CNameAsDlg</name>
    <message>
        <source>Name as</source>
        <translation>Nommer comme</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>&amp;Name as:</source>
        <translation>&amp;Nommer comme :</translation>
    </message>
    <message>
        <source>N&amp;ame:</source>
        <translation>N&amp;om :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Année :</translation>
    </message>
    <message>
        <source>0 (specials)</source>
        <translation>0 (épisodes spéciaux)</translation>
    </message>
    <message>
        <source>&amp;Season:</source>
        <translation>&amp;Saison :</translation>
    </message>
    <message>
        <source>&amp;First episode:</source>
        <translation>&amp;Premier épisode :</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Automatic checks each title&apos;s or title file&apos;s pictures before converting it and turns interlaced video or telecined film into progressive pictures</source>
        <translation>Automatique examine les images de chaque titre ou fichier de titre avant de le convertir et transforme la vidéo entrelacée ou le film télécinéma en images progressives</translation>
    </message>
    <message>
        <source>Automatic with Recommended presets</source>
        <translation>Automatique avec les préréglages recommandés</translation>
    </message>
    <message>
        <source>Automatic with every preset</source>
        <translation>Automatique avec tous les préréglages</translation>
    </message>
    <message>
        <source>Automatic looks for black bars all through a title before converting it and crops off those that nearly the whole title shows; presets that set the picture&apos;s aspect keep them</source>
        <translation>Automatique cherche les bandes noires dans tout le titre avant de le convertir et rogne celles que presque tout le titre affiche ; les préréglages qui fixent le format de l&apos;image les gardent</translation>
    </message>
    <message>
        <source>First track</source>
        <translation>Première piste</translation>
    </message>
    <message>
        <source>The sound track each title starts with in the titles view: the first in this language</source>
        <translation>La piste sonore choisie au départ pour chaque titre dans la vue des titres : la première dans cette langue</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Load it</source>
        <translation>La charger</translation>
    </message>
    <message>
        <source>Load it and add its titles to the queue</source>
        <translation>La charger et ajouter ses titres à la file d&apos;attente</translation>
    </message>
    <message>
        <source>A DVD that goes into a drive is loaded as Disc loads it; with the queue, its ticked titles are added to the queue too, so that a shelf of discs needs only the swaps</source>
        <translation>Un DVD inséré dans un lecteur est chargé comme le fait Disque ; avec la file d&apos;attente, ses titres cochés y sont aussi ajoutés, si bien qu&apos;une étagère de disques ne demande plus que de les changer</translation>
    </message>
    <message>
        <source>Automatic (%1 here)</source>
        <translation>Automatique (%1 ici)</translation>
    </message>
    <message>
        <source>How many titles of a source the queue converts side by side, each with its share of the processor; Automatic takes one per four cores. Convert takes one title at a time</source>
        <translation>Combien de titres d&apos;une source la file d&apos;attente convertit côte à côte, chacun avec sa part du processeur ; Automatique en prend un pour quatre cœurs. Convertir traite un titre à la fois</translation>
    </message>
    <message>
        <source>The audio language applies to titles of the titles view.</source>
        <translation>La langue audio s&apos;applique aux titres de la vue des titres.</translation>
    </message>
    <message>
        <source>&amp;Deinterlace:</source>
        <translation>&amp;Désentrelacement :</translation>
    </message>
    <message>
        <source>&amp;Crop black bars:</source>
        <translation>&amp;Rogner les bandes noires :</translation>
    </message>
    <message>
        <source>Preferred &amp;audio language:</source>
        <translation>Langue &amp;audio préférée :</translation>
    </message>
    <message>
        <source>When a disc is &amp;inserted:</source>
        <translation>À l&apos;&amp;insertion d&apos;un disque :</translation>
    </message>
    <message>
        <source>&amp;Titles at once:</source>
        <translation>&amp;Titres simultanés :</translation>
    </message>
</context>
<context>
    <name>COrvexDVDRipperDlg</name>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Name as...</source>
        <translation>&amp;Nommer comme...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Aide...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Title files</source>
        <translation>Fichiers de titre</translation>
    </message>
    <message>
        <source>Tick the title files to convert; click one to preview it</source>
        <translation>Cochez les fichiers de titre à convertir ; cliquez sur l&apos;un d&apos;eux pour le prévisualiser</translation>
    </message>
    <message>
        <source>Convert to:</source>
        <translation>Convertir en :</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convertir en</translation>
    </message>
    <message>
        <source>The kind of file the titles become</source>
        <translation>Le type de fichier que deviennent les titres</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>How the titles are converted; the line above says what the preset makes, and the Recommended presets keep the DVD&apos;s look</source>
        <translation>La manière dont les titres sont convertis ; la ligne au-dessus indique ce que produit le préréglage, et les préréglages recommandés conservent l&apos;aspect du DVD</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Dossier de sortie :</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Choose the folder the converted files go to</source>
        <translation>Choisir le dossier où vont les fichiers convertis</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open the output folder</source>
        <translation>Ouvrir le dossier de sortie</translation>
    </message>
    <message>
        <source>Show the output folder in the file manager</source>
        <translation>Afficher le dossier de sortie dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>The folder the converted files go to: type it, or choose it with ...; a folder not there yet is made when you say so</source>
        <translation>Le dossier où vont les fichiers convertis : saisissez-le ou choisissez-le avec ... ; un dossier qui n&apos;existe pas encore est créé si vous le demandez</translation>
    </message>
    <message>
        <source>Choose the snapshot folder</source>
        <translation>Choisir le dossier des captures</translation>
    </message>
    <message>
        <source>Choose the folder the preview&apos;s snapshots go to</source>
        <translation>Choisir le dossier où vont les captures de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Snapshot folder</source>
        <translation>Dossier des captures</translation>
    </message>
    <message>
        <source>The folder Snapshot saves the preview&apos;s pictures in</source>
        <translation>Le dossier où Capture enregistre les images de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Snapshot Folder:</source>
        <translation>Dossier des captures :</translation>
    </message>
    <message>
        <source>The kind of file the titles become: MP4 files, with the preset below</source>
        <translation>Le type de fichier que deviennent les titres : des fichiers MP4, avec le préréglage ci-dessous</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Output name</source>
        <translation>Nom de sortie</translation>
    </message>
</context>
<context>
    <name>CSelectDVDDirDlg</name>
    <message>
        <source>Select DVD Folder</source>
        <translation>Sélectionner le dossier DVD</translation>
    </message>
    <message>
        <source>Browse &amp; select the DVD folder path:</source>
        <translation>Parcourir &amp; sélectionner le dossier DVD :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>No DVD title files in this folder</source>
        <translation>Aucun fichier de titre DVD dans ce dossier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Sélectionner le disque DVD</translation>
    </message>
    <message>
        <source>Select the Source DVD disc:</source>
        <translation>Sélectionner le disque DVD source :</translation>
    </message>
    <message>
        <source>No DVD title files on this disc</source>
        <translation>Aucun fichier de titre DVD sur ce disque</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Plusieurs DVD</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n DVDs. Load one of them, or add all of them to the queue with the present preset and output folder.</source>
        <translation>
            <numerusform>« %1 » contient %n DVD. Chargez-en un, ou ajoutez-les tous à la file d&apos;attente avec le préréglage et le dossier de sortie actuels.</numerusform>
            <numerusform>« %1 » contient %n DVD. Chargez-en un, ou ajoutez-les tous à la file d&apos;attente avec le préréglage et le dossier de sortie actuels.</numerusform>
        </translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Add all to queue</source>
        <translation>Tout ajouter à la file d&apos;attente</translation>
    </message>
</context>
<context>
    <name>CSourceViews</name>
    <message>
        <source>Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>List the DVD&apos;s titles as a player plays them</source>
        <translation>Lister les titres du DVD tels qu&apos;un lecteur les lit</translation>
    </message>
    <message>
        <source>Title files</source>
        <translation>Fichiers de titre</translation>
    </message>
    <message>
        <source>List the DVD&apos;s title files (its VOB files) instead</source>
        <translation>Lister plutôt les fichiers de titre du DVD (ses fichiers VOB)</translation>
    </message>
    <message>
        <source>All titles</source>
        <translation>Tous les titres</translation>
    </message>
    <message>
        <source>Also list titles under 10 seconds (menus, logos and stills), duplicates and scrambled copies</source>
        <translation>Lister aussi les titres de moins de 10 secondes (menus, logos et images fixes), les doublons et les copies brouillées</translation>
    </message>
    <message>
        <source>Title %1</source>
        <translation>Titre %1</translation>
    </message>
    <message>
        <source>%1 Showing its title files.</source>
        <translation>%1 Affichage de ses fichiers de titre.</translation>
    </message>
</context>
<context>
    <name>CTextToolBar</name>
    <message>
        <source>Disc</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Add to Queue</source>
        <translation>Ajouter à la file</translation>
    </message>
</context>
<context>
    <name>CTitleChoices</name>
    <message>
        <source>%1, track %2</source>
        <translation>%1, piste %2</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Deinterlacing, black bars, the preferred audio language and what an inserted disc does</source>
        <translation>Désentrelacement, bandes noires, langue audio préférée et action à l&apos;insertion d&apos;un disque</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>The selected title&apos;s sound track, or all of them</source>
        <translation>La piste audio du titre sélectionné, ou toutes</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>The selected title&apos;s subtitles: none, burned into the picture, as text or kept as pictures</source>
        <translation>Les sous-titres du titre sélectionné : aucun, incrustés dans l&apos;image, en texte ou conservés en images</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>The camera angle of the selected title, where it has several</source>
        <translation>L&apos;angle de caméra du titre sélectionné, s&apos;il en a plusieurs</translation>
    </message>
    <message>
        <source>Forced only, burn in: %1</source>
        <translation>Forcés uniquement, incruster : %1</translation>
    </message>
    <message>
        <source>Forced only, text: %1</source>
        <translation>Forcés uniquement, texte : %1</translation>
    </message>
    <message>
        <source>Title %1:</source>
        <translation>Titre %1 :</translation>
    </message>
    <message>
        <source>Audio: %1</source>
        <translation>Audio : %1</translation>
    </message>
    <message>
        <source>All audio tracks</source>
        <translation>Toutes les pistes audio</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Pas de son</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Sous-titres : aucun</translation>
    </message>
    <message>
        <source>Burn in: %1</source>
        <translation>Incruster : %1</translation>
    </message>
    <message>
        <source>Text: %1</source>
        <translation>Texte : %1</translation>
    </message>
    <message>
        <source>Text: all languages</source>
        <translation>Texte : toutes les langues</translation>
    </message>
    <message>
        <source>Keep as pictures</source>
        <translation>Conserver en images</translation>
    </message>
    <message>
        <source>Angle %1</source>
        <translation>Angle %1</translation>
    </message>
</context>
<context>
    <name>CTitleList</name>
    <message>
        <source>Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Tick the titles to convert; click one to preview it</source>
        <translation>Cochez les titres à convertir ; cliquez sur l&apos;un d&apos;eux pour le prévisualiser</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Chapitres</translation>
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
        <translation>Nom de sortie</translation>
    </message>
    <message>
        <source>Title %1</source>
        <translation>Titre %1</translation>
    </message>
    <message>
        <source>main</source>
        <translation>principal</translation>
    </message>
</context>
<context>
    <name>CXFolderDialog</name>
    <message>
        <source>Select a folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>DVD folders and images (*.iso *.ISO)</source>
        <translation>Dossiers et images DVD (*.iso *.ISO)</translation>
    </message>
    <message>
        <source>Please select a folder.</source>
        <translation>Veuillez sélectionner un dossier.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; isn&apos;t accessible.</source>
        <translation>Le dossier « %1 » n&apos;est pas accessible.</translation>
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
        <translation>Liste les titres d’un DVD : un dossier DVD (le dossier qui contient VIDEO_TS, ou
VIDEO_TS lui-même), une image ISO de DVD ou le fichier de périphérique d’un lecteur
optique comme /dev/sr0.
  --all    lister aussi les titres de moins de 10 secondes (menus, logos, images
           fixes)
  --files  lister les fichiers de titre (VTS_xx_y.VOB) avec l’analyse de chacun par
           le convertisseur, pour un dossier DVD ou le dossier d’un disque monté
  --json   afficher du JSON au lieu d’un tableau, avec le nom suggéré d’après
           l’étiquette</translation>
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
        <translation>Convertit des titres d’un DVD (dossier, image ISO ou lecteur) en un fichier MP4
chacun, nommé « &lt;label&gt; - Title NN.mp4 » (les épisodes d’un DVD de série
« &lt;label&gt; - Episode NN.mp4 »), avec les chapitres du titre, comme la fenêtre les
convertit. Sans option de titre, il convertit ce que list marque de * et de + : le
titre principal, ou les épisodes d’un DVD de série.
  --title N       convertir le titre N ; répéter l’option ou donner une liste comme
                  2-5,7 (les titres 2 à 5 et 7) pour en convertir plusieurs
  --main          convertir le titre principal : celui que le disque lit de
                  lui-même
  --all-titles    convertir chaque titre de 10 secondes ou plus
  --files         convertir un à un les fichiers de titre (VTS_xx_y.VOB) d’un
                  dossier DVD, nommés d’après eux, comme le fait la vue des fichiers
                  de titre
  --angle N       convertir l’angle N de chaque titre (par défaut : 1 ; list montre
                  les angles)
  --chapters A-B  convertir les chapitres A à B de chaque titre (A seul : le
                  chapitre A), ses repères de chapitre numérotés à partir de 1,
                  nommé « ... - chapters A-B.mp4 » (« ... - chapter A.mp4 »)
  --preset NAME   un préréglage de orvex-dvd2mp4 presets (par défaut : le premier
                  de Recommended, « H.264 - looks like the DVD (recommended) »)
  --audio LANG    la première piste audio dans cette langue (en, fra, ger, …) ;
                  all : toutes les pistes audio ; par défaut : la première piste du
                  titre
  --subtitles     none (par défaut) ; burn:LANG incruste dans l’image la première
                  piste de sous-titres en LANG ; text:LANG la lit en piste texte par
                  reconnaissance de caractères (OCR) ; text:all lit toutes les
                  pistes de sous-titres en texte ; keep : toutes les pistes de
                  sous-titres en images ; forced:LANG seulement les sous-titres
                  forcés de la piste en LANG, en piste texte affichée par défaut
  --srt           écrire aussi chaque piste texte à côté du MP4 sous le nom
                  « &lt;name&gt;.&lt;lang&gt;.srt » (les forcés « &lt;name&gt;.&lt;lang&gt;.forced.srt »)
  --deinterlace   auto (par défaut) : examiner les images et rendre progressifs les
                  titres entrelacés ou télécinés ; off : les laisser tels quels
  --crop          auto : chercher des bandes noires tout au long du titre et rogner
                  celles que presque tout le titre montre ; off : les garder ; par
                  défaut : auto avec un préréglage Recommended, off avec les autres
  -o DIR          le dossier de sortie, créé s’il manque (par défaut : le dossier
                  courant)
  --overwrite     remplacer les fichiers de sortie existants ; --no-overwrite les
                  garde ; sans l’un ni l’autre, la question est posée sur un
                  terminal, et les fichiers sont gardés sinon ; un fichier qui
                  apparaît pendant la conversion de son titre est traité de même, et
                  s’il est gardé, le nouveau fichier est numéroté
                  (« Title 03 (2).mp4 »)
  --copy-first    lire d’abord chaque titre dans une copie cachée du dossier de
                  sortie, pour libérer tôt la source ; la copie disparaît une fois
                  convertie
  --eject         avec --copy-first, éjecter le disque une fois ses titres lus
  --json          afficher les événements de l’exécution sur la sortie standard en
                  JSON, un objet par ligne (voir la page de manuel) ; les messages
                  restent sur la sortie d’erreur
  --jobs N        convertir côte à côte N titres d’une source, chaque convertisseur
                  avec sa part du processeur ; auto : un pour quatre cœurs ; 1 par
                  défaut. Un lecteur est lu par un seul titre à la fois ; noms,
                  journal, arrêt et reprise sont comme l’un après l’autre
  --film NAME     nommer pour une médiathèque : « NAME (YYYY)/NAME (YYYY).mp4 »
                  pour le titre principal, les autres titres dans
                  « NAME (YYYY)/extras/ » ; un NAME vide prend le nom que list
                  suggère d’après l’étiquette du disque
  --year YYYY     l’année du film (par défaut : celle de l’étiquette, comme dans
                  MY_FILM_2003)
  --series NAME   nommer les épisodes « NAME/Season NN/NAME SNNEMM.mp4 », numérotés
                  dans l’ordre des épisodes du disque (ou l’ordre des titres)
  --season N      la saison de --series ; 0 pour les épisodes spéciaux
  --first-episode K  le numéro du premier épisode du disque (par défaut : 1)
  --name TEMPLATE  noms d’après un modèle des champs {label} {title} {name}
                  {year} {show} {season} {episode}, un / créant des dossiers ; les
                  noms restent dans le dossier de sortie. Les fichiers sont
                  étiquetés avec le titre, l’année, la série, la saison, l’épisode
                  et s’il s’agit d’un film ou d’une série
  --cover         auto : une image environ au dixième de chaque titre, ni noire ni
                  en fondu, intégrée comme pochette du fichier (par défaut avec
                  --film, --series ou --name, qui écrivent aussi poster.jpg à côté
                  d’un film et folder.jpg dans le dossier d’une saison, en gardant
                  celui qui y est déjà) ; none ; ou FILE, une image à vous
Plusieurs sources sont converties l’une après l’autre avec les mêmes options, en une
seule exécution.
Affiche une barre de progression sur un terminal et une ligne par dixième sinon,
puis une ligne par titre disant comment il s’est terminé. Ctrl+C arrête comme le
bouton Arrêter de la fenêtre : ce qui a été converti du titre en cours est conservé
dans un fichier lisible. Code de sortie : 0 quand chaque titre a été converti (ou
gardé), 1 quand l’un ne l’a pas été, 130 après un arrêt par Ctrl+C, 143 après un
arrêt par SIGTERM.
Un journal de l’exécution est tenu dans le dossier de données jusqu’à ce qu’elle se
termine ou soit arrêtée par Ctrl+C ; après un kill, un plantage, SIGTERM ou une
déconnexion, resume la reprend.</translation>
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
        <translation>Reprend une exécution de convert (ou de la fenêtre) interrompue par un plantage, un
kill, une déconnexion ou une coupure de courant : même source, mêmes choix et même
dossier de sortie ; les titres pas encore faits sont convertis, celui qui a été
interrompu à nouveau (en remplaçant ce qu’il en restait). Les fichiers existants
sont traités comme l’exécution l’avait choisi (remplacés, gardés ou demandés) ;
--no-overwrite les garde quel que soit ce choix. La source doit être de nouveau
lisible et contenir le même disque. Chaque exécution tient son propre journal ;
celles encore en cours ne sont pas touchées.
  N        l’exécution interrompue numérotée N par --list (par défaut : la
           dernière)
  --list   afficher chaque exécution interrompue : la source, N titres faits sur M,
           les titres restants
  --json   afficher les événements de l’exécution en lignes JSON sur la sortie
           standard, comme convert
  --jobs N convertir les titres restants N à la fois, comme convert --jobs
Code de sortie comme pour convert ; 1 quand il n’y a rien à reprendre, que la source
manque ou contient un autre disque, ou que le journal est endommagé (il est alors
mis de côté, pas perdu).</translation>
    </message>
    <message>
        <source>presets</source>
        <translation>presets</translation>
    </message>
    <message>
        <source>Lists the output presets by category.</source>
        <translation>Liste les préréglages de sortie par catégorie.</translation>
    </message>
    <message>
        <source>watch [--drive DEV]... [--folder DIR]... [--again] [--on-title-done CMD]
          [--on-disc-done CMD] [convert options] [--json] [--config]</source>
        <translation>watch [--drive DEV]... [--folder DIR]... [--again] [--on-title-done CMD]
          [--on-disc-done CMD] [options de convert] [--json] [--config]</translation>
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
        <translation>Tourne jusqu’à son arrêt et convertit chaque DVD qui apparaît : un disque inséré
dans un lecteur surveillé est lu dans des copies, éjecté puis converti (celui qui ne
peut pas être lu est éjecté et signalé) ; une image ISO (.iso) ou un dossier DVD
copié dans un dossier surveillé est converti une fois qu’il a cessé de grossir (ses
fichiers inchangés pendant quelques secondes), puis laissé où il est. Chacun est
mémorisé, pour n’être jamais converti deux fois.
  --drive DEV     un lecteur à surveiller (/dev/sr0) ; répéter l’option pour en
                  surveiller plusieurs ; sans --drive ni --folder, tous les
                  lecteurs optiques. Les insertions sont signalées par UDisks2 là où
                  le bus système l’offre, sinon chaque lecteur est interrogé toutes
                  les 2 s
  --folder DIR    un dossier à surveiller ; répéter l’option pour en surveiller
                  plusieurs
  --again         convertir une deuxième copie d’un disque déjà converti (même
                  étiquette et même empreinte) ; sans elle, la copie est ignorée
                  avec une ligne
  --on-title-done CMD  lancer CMD à la fin de chaque titre, --on-disc-done CMD à la
                  fin de chaque disque : découpée en mots comme le ferait un shell,
                  lancée sans shell, l’événement en JSON sur son entrée standard et
                  ORVEX_OUTPUT, ORVEX_OUTCOME, ORVEX_LABEL, ORVEX_TITLE,
                  ORVEX_SECONDS dans son environnement ; une commande qui échoue ou
                  dure plus d’une minute (elle est alors tuée) est signalée sur la
                  sortie d’erreur, et la surveillance continue
  --config        prendre les options dans watch.conf du dossier de réglages
                  (~/.config/Local AppWizard-Generated Applications/), une par
                  ligne : l’option, une espace, sa valeur telle quelle (sans
                  guillemets)
  --overwrite     remplacer les fichiers de sortie existants ; sans elle, ils sont
                  gardés, puisque personne n’est là pour répondre
Toutes les autres options de convert s’appliquent à chaque source (ses titres,
préréglage, audio, sous-titres, dossier de sortie, noms, --jobs, …), sauf celles des
fichiers de titre, des copies et de l’éjection.
SIGTERM ou Ctrl+C met fin à la surveillance en quelques secondes : le titre en cours
est conservé comme fichier partiel, et le journal de la surveillance reprend le
reste à son prochain démarrage, comme après un plantage. Code de sortie : 143 après
une fin par SIGTERM, 130 par Ctrl+C ou SIGHUP, 2 pour des arguments invalides.</translation>
    </message>
    <message>
        <source>Usage: orvex-dvd2mp4 COMMAND [OPTIONS]

Reads and converts DVDs for Orvex Free DVD To MP4 Converter.

Commands:
</source>
        <translation>Utilisation : orvex-dvd2mp4 COMMAND [OPTIONS]

Lit et convertit des DVD pour Orvex Free DVD To MP4 Converter.

Commandes :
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
    Affiche cette aide ; orvex-dvd2mp4 COMMAND --help (ou -h) affiche celle d’une
    commande.

  orvex-dvd2mp4 --version
    Affiche la version.

Code de sortie : 0 en cas de succès, 1 quand la source ne peut pas être lue ou qu’un
titre n’a pas été converti, 2 pour des arguments invalides, 130 quand une conversion
a été arrêtée (Ctrl+C), 143 quand SIGTERM l’a arrêtée.
Les disques chiffrés sont lus là où libdvdcss est installé sur le système.
</translation>
    </message>
    <message>
        <source>no command given (try orvex-dvd2mp4 --help)</source>
        <translation>aucune commande donnée (essayez orvex-dvd2mp4 --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (try orvex-dvd2mp4 --help)</source>
        <translation>commande « %1 » inconnue (essayez orvex-dvd2mp4 --help)</translation>
    </message>
    <message>
        <source>Usage: orvex-dvd2mp4 %1</source>
        <translation>Utilisation : orvex-dvd2mp4 %1</translation>
    </message>
</context>
<context>
    <name>CommandWords</name>
    <message>
        <source>a &apos; is not closed</source>
        <translation>un &apos; n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>a &quot; is not closed</source>
        <translation>un &quot; n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>there is no command</source>
        <translation>aucune commande n&apos;est indiquée</translation>
    </message>
</context>
<context>
    <name>ConsoleRun</name>
    <message>
        <source>y</source>
        <comment>the short yes to [y/N]</comment>
        <translation>o</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>the yes to [y/N]</comment>
        <translation>oui</translation>
    </message>
    <message>
        <source>elapsed %1</source>
        <translation>écoulé %1</translation>
    </message>
    <message>
        <source>, left %1</source>
        <translation>, reste %1</translation>
    </message>
    <message>
        <source>the conversion could not start</source>
        <translation>la conversion n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>Stopping: the title being converted ends here and what was converted of it is kept.</source>
        <translation>Arrêt : le titre en cours de conversion s’arrête ici et ce qui en a été converti est conservé.</translation>
    </message>
    <message>
        <source>, %1x</source>
        <translation>, %1x</translation>
    </message>
    <message>
        <source>, run %1%</source>
        <translation>, exécution %1 %</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>; pictures: %1</source>
        <translation> ; images : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists and is kept: there is no terminal to ask on (--overwrite replaces existing files).</source>
        <translation>« %1 » existe déjà et est conservé : aucun terminal où poser la question (--overwrite remplace les fichiers existants).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it? [y/N] </source>
        <translation>« %1 » existe déjà. Le remplacer ? [o/N] </translation>
    </message>
</context>
<context>
    <name>ConsoleTitles</name>
    <message>
        <source>Stopping: the titles being converted end here and what was converted of each is kept.</source>
        <translation>Arrêt : les titres en cours de conversion s’arrêtent ici et ce qui a été converti de chacun est conservé.</translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <translation>%1 %2 %</translation>
    </message>
    <message>
        <source>[run] %1%</source>
        <translation>[exécution] %1 %</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>The data folder &quot;%1&quot; cannot be written (%2): the run keeps no journal to resume it from and no activity log.</source>
        <translation>Impossible d&apos;écrire dans le dossier de données «&#xa0;%1&#xa0;» (%2)&#xa0;: la conversion ne tient ni journal permettant de la reprendre ni journal d&apos;activité.</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>a title number</source>
        <translation>un numéro de titre</translation>
    </message>
    <message>
        <source>a preset name</source>
        <translation>un nom de préréglage</translation>
    </message>
    <message>
        <source>a language code or all</source>
        <translation>un code de langue ou all</translation>
    </message>
    <message>
        <source>none, burn:LANG, text:LANG, text:all, keep or forced:LANG</source>
        <translation>none, burn:LANG, text:LANG, text:all, keep ou forced:LANG</translation>
    </message>
    <message>
        <source>auto or off</source>
        <translation>auto ou off</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a number of titles or auto</source>
        <translation>un nombre de titres ou auto</translation>
    </message>
    <message>
        <source>an angle number</source>
        <translation>un numéro d&apos;angle</translation>
    </message>
    <message>
        <source>a chapter or a range of chapters</source>
        <translation>un chapitre ou une plage de chapitres</translation>
    </message>
    <message>
        <source>convert: --audio takes a language code (en, fra, ...) or all, got &quot;%1&quot;</source>
        <translation>convert: --audio attend un code de langue (en, fra, …) ou all, et non « %1 »</translation>
    </message>
    <message>
        <source>convert: --subtitles takes none, burn:LANG, text:LANG, text:all, keep or forced:LANG, got &quot;%1&quot;</source>
        <translation>convert: --subtitles attend none, burn:LANG, text:LANG, text:all, keep ou forced:LANG, et non « %1 »</translation>
    </message>
    <message>
        <source>convert: --deinterlace takes auto or off, got &quot;%1&quot;</source>
        <translation>convert: --deinterlace attend auto ou off, et non « %1 »</translation>
    </message>
    <message>
        <source>convert: --crop takes auto or off, got &quot;%1&quot;</source>
        <translation>convert: --crop attend auto ou off, et non « %1 »</translation>
    </message>
    <message>
        <source>convert: %1 needs %2</source>
        <translation>convert: %1 attend %2</translation>
    </message>
    <message>
        <source>convert: unknown option &quot;%1&quot;</source>
        <translation>convert: option « %1 » inconnue</translation>
    </message>
    <message>
        <source>convert: SOURCE is missing (a DVD folder, an ISO image or a drive)</source>
        <translation>convert: SOURCE manque (un dossier DVD, une image ISO ou un lecteur)</translation>
    </message>
    <message>
        <source>convert: choose the titles with one of --title, --main and --all-titles</source>
        <translation>convert: choisissez les titres avec une seule des options --title, --main et --all-titles</translation>
    </message>
    <message>
        <source>convert: --files converts every title file with all its tracks; --title, --main, --all-titles, --audio and --subtitles are for DVD titles</source>
        <translation>convert: --files convertit chaque fichier de titre avec toutes ses pistes ; --title, --main, --all-titles, --audio et --subtitles valent pour les titres d’un DVD</translation>
    </message>
    <message>
        <source>convert: --angle and --chapters are for DVD titles; --files converts whole title files</source>
        <translation>convert : --angle et --chapters s&apos;appliquent aux titres DVD ; --files convertit des fichiers de titre entiers</translation>
    </message>
    <message>
        <source>convert: --film, --series, --name and --cover are for DVD titles; --files keeps the title files&apos; names</source>
        <translation>convert: --film, --series, --name et --cover valent pour les titres d’un DVD ; --files garde les noms des fichiers de titre</translation>
    </message>
    <message>
        <source>convert: --overwrite and --no-overwrite exclude each other</source>
        <translation>convert: --overwrite et --no-overwrite s’excluent l’une l’autre</translation>
    </message>
    <message>
        <source>convert: --copy-first reads DVD titles; --files converts the title files where they are</source>
        <translation>convert: --copy-first lit des titres de DVD ; --files convertit les fichiers de titre là où ils sont</translation>
    </message>
    <message>
        <source>convert: --eject ejects the disc once its titles are read: it goes with --copy-first</source>
        <translation>convert: --eject éjecte le disque une fois ses titres lus : il va avec --copy-first</translation>
    </message>
    <message>
        <source>convert: --srt writes text subtitles: it goes with --subtitles text:LANG, text:all or forced:LANG</source>
        <translation>convert: --srt écrit des sous-titres texte : il va avec --subtitles text:LANG, text:all ou forced:LANG</translation>
    </message>
    <message>
        <source>convert: title %1 cannot be converted: %2</source>
        <translation>convert: le titre %1 ne peut pas être converti : %2</translation>
    </message>
    <message>
        <source>convert: the disc has no title %1 (orvex-dvd2mp4 list --all lists its titles)</source>
        <translation>convert: le disque n’a pas de titre %1 (orvex-dvd2mp4 list --all liste ses titres)</translation>
    </message>
    <message>
        <source>orvex-dvd2mp4: title %1 has no audio in &quot;%2&quot;; it keeps its first track
</source>
        <translation>orvex-dvd2mp4: le titre %1 n’a pas d’audio en « %2 » ; il garde sa première piste
</translation>
    </message>
    <message>
        <source>orvex-dvd2mp4: title %1 has no subtitles in &quot;%2&quot;; none are converted
</source>
        <translation>orvex-dvd2mp4: le titre %1 n’a pas de sous-titres en « %2 » ; aucun n’est converti
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no titles</source>
        <translation>« %1 » n’a aucun titre</translation>
    </message>
    <message>
        <source>convert: there is no preset &quot;%1&quot; (orvex-dvd2mp4 presets lists them)</source>
        <translation>convert: il n’y a pas de préréglage « %1 » (orvex-dvd2mp4 presets les liste)</translation>
    </message>
    <message>
        <source>convert: the preset &quot;%1&quot; does not run on this machine: %2</source>
        <translation>convert: le préréglage « %1 » ne fonctionne pas sur cette machine : %2</translation>
    </message>
</context>
<context>
    <name>ConvertPlan</name>
    <message>
        <source>&quot;%1&quot; is not a folder: --files takes the title files of a DVD folder or of a mounted disc</source>
        <translation>« %1 » n’est pas un dossier : --files prend les fichiers de titre d’un dossier DVD ou d’un disque monté</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no title files (.VOB)</source>
        <translation>« %1 » ne contient aucun fichier de titre (.VOB)</translation>
    </message>
</context>
<context>
    <name>ConverterFailure</name>
    <message>
        <source>The output folder %1 is full (%2 MB free)</source>
        <translation>Le dossier de sortie %1 est plein (%2 Mo libres)</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>the window and its controls</source>
        <translation>la fenêtre et ses commandes</translation>
    </message>
    <message>
        <source>LGPL-3.0-only, or GPL-2.0-only or GPL-3.0-only</source>
        <translation>LGPL-3.0-only, ou GPL-2.0-only ou GPL-3.0-only</translation>
    </message>
    <message>
        <source>the converter, run as a program of its own</source>
        <translation>le convertisseur, lancé comme programme à part</translation>
    </message>
    <message>
        <source>LGPL-2.1-or-later; GPL-2.0-or-later when built with its GPL parts, as Debian builds it</source>
        <translation>LGPL-2.1-or-later ; GPL-2.0-or-later quand il est compilé avec ses parties GPL, comme le fait Debian</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>l&apos;aperçu</translation>
    </message>
    <message>
        <source>GPL-2.0-or-later; LGPL-2.1-or-later when built without its GPL parts</source>
        <translation>GPL-2.0-or-later ; LGPL-2.1-or-later quand il est compilé sans ses parties GPL</translation>
    </message>
    <message>
        <source>reading the structure and the titles of a DVD</source>
        <translation>la lecture de la structure et des titres d&apos;un DVD</translation>
    </message>
    <message>
        <source>where installed, loaded by libdvdread to read encrypted discs</source>
        <translation>s&apos;il est installé, chargé par libdvdread pour lire les disques chiffrés</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Licence: GPL-3.0-or-later. This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. The licence&apos;s full text is at https://www.gnu.org/licenses/gpl-3.0.html.</source>
        <translation>Licence : GPL-3.0-or-later. Ce programme est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la licence publique générale GNU telle que publiée par la Free Software Foundation, soit la version 3 de la licence, soit (à votre choix) toute version ultérieure. Il est fourni SANS AUCUNE GARANTIE. Le texte complet de la licence se trouve à l&apos;adresse https://www.gnu.org/licenses/gpl-3.0.html.</translation>
    </message>
    <message>
        <source>Built on:</source>
        <translation>Repose sur :</translation>
    </message>
    <message>
        <source>%1: %2. Licence: %3. %4</source>
        <translation>%1 : %2. Licence : %3. %4</translation>
    </message>
</context>
<context>
    <name>DesktopNotification</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>DvdDisc</name>
    <message>
        <source>Episode %1</source>
        <translation>Épisode %1</translation>
    </message>
    <message>
        <source>Play all: %1</source>
        <translation>Tout lire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Duplicate of %1</source>
        <translation>Doublon de %1</translation>
    </message>
    <message>
        <source>Scrambled copy</source>
        <translation>Copie brouillée</translation>
    </message>
</context>
<context>
    <name>DvdSourceKind</name>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a DVD image.</source>
        <translation>%1 n&apos;est pas une image de DVD.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 holds no VIDEO_TS folder.</source>
        <translation>%1 ne contient aucun dossier VIDEO_TS.</translation>
    </message>
    <message>
        <source>%1 is neither a DVD folder, an image nor a drive.</source>
        <translation>%1 n&apos;est ni un dossier de DVD, ni une image, ni un lecteur.</translation>
    </message>
    <message>
        <source>%1 is a truncated DVD image (%2 of %3 KB).</source>
        <translation>%1 est une image de DVD tronquée (%2 sur %3 Ko).</translation>
    </message>
</context>
<context>
    <name>EncoderAvailability</name>
    <message>
        <source>no render node %1</source>
        <translation>aucun nœud de rendu %1</translation>
    </message>
    <message>
        <source>no render node in %1</source>
        <translation>aucun nœud de rendu dans %1</translation>
    </message>
    <message>
        <source>no NVIDIA driver: %1 is missing</source>
        <translation>aucun pilote NVIDIA : %1 est absent</translation>
    </message>
    <message>
        <source>the converter has no %1 encoder</source>
        <translation>le convertisseur n&apos;a pas d&apos;encodeur %1</translation>
    </message>
    <message>
        <source>the test encode failed: %1</source>
        <translation>l&apos;encodage d&apos;essai a échoué : %1</translation>
    </message>
    <message>
        <source>the converter %1 could not be started</source>
        <translation>le convertisseur %1 n&apos;a pas pu être lancé</translation>
    </message>
    <message>
        <source>it did not end within %1 s</source>
        <translation>il ne s&apos;est pas terminé en %1 s</translation>
    </message>
    <message>
        <source>the converter ended with status %1</source>
        <translation>le convertisseur s&apos;est terminé avec le code %1</translation>
    </message>
</context>
<context>
    <name>EncoderPresets</name>
    <message>
        <source>AV1 plays in current Chrome, Firefox and Edge, VLC 3 and mpv, Android 10 and later, Windows 10 and 11 with the AV1 extension, and recent TVs; Apple devices only from the iPhone 15 Pro and M3 Macs on, older TVs, game consoles and car players not at all</source>
        <translation>L&apos;AV1 est lu par les versions actuelles de Chrome, Firefox et Edge, par VLC 3 et mpv, par Android 10 et ultérieur, par Windows 10 et 11 avec l&apos;extension AV1 et par les téléviseurs récents ; par les appareils Apple seulement à partir de l&apos;iPhone 15 Pro et des Mac M3, et pas du tout par les téléviseurs anciens, les consoles de jeu ni les autoradios</translation>
    </message>
</context>
<context>
    <name>FolderFields</name>
    <message>
        <source>Select a folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>No file manager could be started to show &quot;%1&quot;.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu être lancé pour afficher « %1 ».</translation>
    </message>
</context>
<context>
    <name>HookRunner</name>
    <message>
        <source>%1 &quot;%2&quot; was not run: the watch ended</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;a pas été exécuté&#xa0;: la surveillance a pris fin</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1 n&apos;a pas pu démarrer&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 ran for more than %2 s and was killed</source>
        <translation>%1 a tourné plus de %2 s et a été arrêté de force</translation>
    </message>
    <message>
        <source>%1 was killed: the watch ended</source>
        <translation>%1 a été arrêté de force&#xa0;: la surveillance a pris fin</translation>
    </message>
    <message>
        <source>%1 ended by a signal</source>
        <translation>%1 s&apos;est terminé par un signal</translation>
    </message>
    <message>
        <source>%1 failed with exit status %2</source>
        <translation>%1 a échoué avec le code de sortie %2</translation>
    </message>
    <message>
        <source>%1 failed with exit status %2: %3</source>
        <translation>%1 a échoué avec le code de sortie %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>InterruptedRun</name>
    <message>
        <source>
It was set aside as &quot;%1&quot;.</source>
        <translation>
Il a été mis de côté sous le nom «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>JobConversion</name>
    <message>
        <source>The converter could not start</source>
        <translation>Le convertisseur n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>The output file could not be made in %1 (%2)</source>
        <translation>Le fichier de sortie n&apos;a pas pu être créé dans %1 (%2)</translation>
    </message>
    <message>
        <source>The output folder %1 no longer exists</source>
        <translation>Le dossier de sortie %1 n&apos;existe plus</translation>
    </message>
    <message>
        <source>the file made was removed</source>
        <translation>le fichier créé a été supprimé</translation>
    </message>
</context>
<context>
    <name>JobPlacement</name>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>subtitles saved as %1: %2 was kept</source>
        <translation>sous-titres enregistrés sous %1&#xa0;: %2 a été conservé</translation>
    </message>
    <message>
        <source>The converted file could not be moved to %1</source>
        <translation>Le fichier converti n&apos;a pas pu être déplacé vers %1</translation>
    </message>
    <message>
        <source>the file made was removed</source>
        <translation>le fichier créé a été supprimé</translation>
    </message>
    <message>
        <source>the file made could not be kept</source>
        <translation>le fichier créé n&apos;a pas pu être conservé</translation>
    </message>
    <message>
        <source>kept as %1</source>
        <translation>conservé sous %1</translation>
    </message>
</context>
<context>
    <name>JobTextTracks</name>
    <message>
        <source>The text subtitles were left out: the OCR module could not be loaded (%1)</source>
        <translation>Les sous-titres texte ont été omis&#xa0;: le module OCR n&apos;a pas pu être chargé (%1)</translation>
    </message>
    <message>
        <source>No forced subtitles were read from the &quot;%1&quot; track</source>
        <translation>Aucun sous-titre forcé n&apos;a été lu dans la piste «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No subtitles were read from the &quot;%1&quot; track</source>
        <translation>Aucun sous-titre n&apos;a été lu dans la piste «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The text subtitles could not be written: %1</source>
        <translation>Les sous-titres texte n&apos;ont pas pu être écrits&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>The text subtitles could not be added: %1</source>
        <translation>Les sous-titres texte n&apos;ont pas pu être ajoutés&#xa0;: %1</translation>
    </message>
    <message>
        <source>the converter failed</source>
        <translation>le convertisseur a échoué</translation>
    </message>
</context>
<context>
    <name>JobsOption</name>
    <message>
        <source>%1: --jobs takes a number of titles from 1 to %2 or auto, got &quot;%3&quot;</source>
        <translation>%1: --jobs attend un nombre de titres de 1 à %2 ou auto, et non « %3 »</translation>
    </message>
</context>
<context>
    <name>LibDvdStructureReader</name>
    <message>
        <source>%1: the drive holds no readable disc.</source>
        <translation>%1&#xa0;: le lecteur ne contient aucun disque lisible.</translation>
    </message>
    <message>
        <source>%1 cannot be opened as a DVD.</source>
        <translation>%1 ne peut pas être ouvert comme DVD.</translation>
    </message>
    <message>
        <source>%1: the DVD&apos;s title table (VIDEO_TS.IFO) is damaged.</source>
        <translation>%1&#xa0;: la table des titres du DVD (VIDEO_TS.IFO) est endommagée.</translation>
    </message>
    <message>
        <source>%1 is not a DVD: it holds no VIDEO_TS.IFO.</source>
        <translation>%1 n&apos;est pas un DVD&#xa0;: il ne contient aucun VIDEO_TS.IFO.</translation>
    </message>
    <message>
        <source>%1: the DVD&apos;s title set file VTS_%2_0.IFO is damaged (%3).</source>
        <translation>%1&#xa0;: le fichier de jeu de titres VTS_%2_0.IFO du DVD est endommagé (%3).</translation>
    </message>
</context>
<context>
    <name>LibraryNaming</name>
    <message>
        <source>{%1} is not a field: the fields are {%2}</source>
        <translation>{%1} n&apos;est pas un champ&#xa0;: les champs sont {%2}</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>list: unknown option &quot;%1&quot;</source>
        <translation>list: option « %1 » inconnue</translation>
    </message>
    <message>
        <source>list: one SOURCE only, got &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>list: une seule SOURCE, et non « %1 » et « %2 »</translation>
    </message>
    <message>
        <source>list: SOURCE is missing (a DVD folder, an ISO image or a drive)</source>
        <translation>list: SOURCE manque (un dossier DVD, une image ISO ou un lecteur)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Angles</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>* main title</source>
        <translation>* titre principal</translation>
    </message>
    <message>
        <source>* main title, + taken by default</source>
        <translation>* titre principal, + pris par défaut</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s) under %1 seconds</source>
        <translation>
            <numerusform>%n titre de moins de %1 secondes</numerusform>
            <numerusform>%n titres de moins de %1 secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate or scrambled title(s)</source>
        <translation>
            <numerusform>%n titre en double ou brouillé</numerusform>
            <numerusform>%n titres en double ou brouillés</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 not listed (--all lists them)</source>
        <translation> ; hors liste : %1 (--all les liste)</translation>
    </message>
    <message>
        <source>; %1 and %2 not listed (--all lists them)</source>
        <translation> ; hors liste : %1 et %2 (--all les liste)</translation>
    </message>
</context>
<context>
    <name>ListTabs</name>
    <message>
        <source>Queue (%1)</source>
        <translation>File d&apos;attente (%1)</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>Source or queue</source>
        <translation>Source ou file d&apos;attente</translation>
    </message>
    <message>
        <source>Shows the loaded source or the queue in the list&apos;s place</source>
        <translation>Affiche la source chargée ou la file d&apos;attente à la place de la liste</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>The loaded source (%1)</source>
        <translation>La source chargée (%1)</translation>
    </message>
    <message>
        <source>The queue (%1)</source>
        <translation>La file d&apos;attente (%1)</translation>
    </message>
</context>
<context>
    <name>NamingOptions</name>
    <message>
        <source>a film&apos;s name</source>
        <translation>le nom d’un film</translation>
    </message>
    <message>
        <source>a series&apos; name</source>
        <translation>le nom d’une série</translation>
    </message>
    <message>
        <source>a year</source>
        <translation>une année</translation>
    </message>
    <message>
        <source>a season number</source>
        <translation>un numéro de saison</translation>
    </message>
    <message>
        <source>an episode number</source>
        <translation>un numéro d’épisode</translation>
    </message>
    <message>
        <source>a name template</source>
        <translation>un modèle de nom</translation>
    </message>
    <message>
        <source>auto, none or a picture file</source>
        <translation>auto, none ou un fichier image</translation>
    </message>
    <message>
        <source>convert: %1 needs %2</source>
        <translation>convert: %1 attend %2</translation>
    </message>
    <message>
        <source>convert: --film and --series exclude each other</source>
        <translation>convert: --film et --series s’excluent l’une l’autre</translation>
    </message>
    <message>
        <source>convert: --year takes a year such as 2003, got &quot;%1&quot;</source>
        <translation>convert: --year attend une année comme 2003, et non « %1 »</translation>
    </message>
    <message>
        <source>convert: --season takes a number from 0 (specials), got &quot;%1&quot;</source>
        <translation>convert: --season attend un nombre à partir de 0 (épisodes spéciaux), et non « %1 »</translation>
    </message>
    <message>
        <source>convert: --first-episode takes a number from 1, got &quot;%1&quot;</source>
        <translation>convert: --first-episode attend un nombre à partir de 1, et non « %1 »</translation>
    </message>
    <message>
        <source>convert: --cover takes auto, none or a picture file; &quot;%1&quot; is not a file</source>
        <translation>convert: --cover attend auto, none ou un fichier image ; « %1 » n’est pas un fichier</translation>
    </message>
    <message>
        <source>convert: --year goes with --film or --series</source>
        <translation>convert: --year va avec --film ou --series</translation>
    </message>
    <message>
        <source>convert: --season and --first-episode go with --series</source>
        <translation>convert: --season et --first-episode vont avec --series</translation>
    </message>
    <message>
        <source>convert: --series needs --season N (0 for specials)</source>
        <translation>convert: --series attend --season N (0 pour les épisodes spéciaux)</translation>
    </message>
</context>
<context>
    <name>OcrReader</name>
    <message>
        <source>an unnamed language</source>
        <translation>une langue sans nom</translation>
    </message>
    <message>
        <source>OCR has no language data for %1; English is used</source>
        <translation>L&apos;OCR n&apos;a pas de données linguistiques pour %1&#xa0;; l&apos;anglais est utilisé</translation>
    </message>
    <message>
        <source>OCR language data for %1 is not installed (package tesseract-ocr-%2); English is used</source>
        <translation>Les données linguistiques OCR pour %1 ne sont pas installées (paquet tesseract-ocr-%2)&#xa0;; l&apos;anglais est utilisé</translation>
    </message>
    <message>
        <source>OCR language data is not installed (package tesseract-ocr-eng); subtitles cannot be read into text</source>
        <translation>Les données linguistiques OCR ne sont pas installées (paquet tesseract-ocr-eng)&#xa0;; les sous-titres ne peuvent pas être convertis en texte</translation>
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
        <translation>Utilisation : OrvexDVDRipper [SOURCE]
              OrvexDVDRipper --help | --version

Ouvre la fenêtre, avec SOURCE chargée si elle est donnée : un dossier DVD (ou le dossier qui
contient son dossier VIDEO_TS, comme un disque monté) ou une image ISO. Si une fenêtre est
déjà ouverte, SOURCE lui est transmise.

  -h, --help    affiche cette aide et termine
  --version     affiche la version et termine

L&apos;outil en ligne de commande orvex-dvd2mp4 liste et convertit sans fenêtre.
</translation>
    </message>
    <message>
        <source>OrvexDVDRipper: unknown arguments</source>
        <translation>OrvexDVDRipper : arguments inconnus</translation>
    </message>
</context>
<context>
    <name>OutputCheck</name>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>no video</source>
        <translation>pas de vidéo</translation>
    </message>
    <message>
        <source>no audio</source>
        <translation>pas de son</translation>
    </message>
    <message>
        <source>%1 s shorter than the title</source>
        <translation>%1 s plus court que le titre</translation>
    </message>
    <message>
        <source>%1 s longer than the title</source>
        <translation>%1 s plus long que le titre</translation>
    </message>
</context>
<context>
    <name>OutputFolders</name>
    <message>
        <source>The folder &quot;%1&quot; could not be made (%2)</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;a pas pu être créé (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is not a folder</source>
        <translation>«&#xa0;%1&#xa0;» dans le dossier de sortie n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened (%2)</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert (%2)</translation>
    </message>
    <message>
        <source>The output folder could not be opened (%1)</source>
        <translation>Le dossier de sortie n&apos;a pas pu être ouvert (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a folder</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas nommer un dossier</translation>
    </message>
</context>
<context>
    <name>OutputNameColumn</name>
    <message>
        <source>A file of this name is in the output folder: you are asked before it is replaced</source>
        <translation>Un fichier de ce nom se trouve dans le dossier de sortie : une confirmation sera demandée avant de le remplacer</translation>
    </message>
</context>
<context>
    <name>OutputNames</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>A file name cannot be empty</source>
        <translation>Un nom de fichier ne peut pas être vide</translation>
    </message>
    <message>
        <source>A file name cannot be &quot;%1&quot;</source>
        <translation>Un nom de fichier ne peut pas être «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>A file name cannot contain /</source>
        <translation>Un nom de fichier ne peut pas contenir /</translation>
    </message>
    <message>
        <source>A file name cannot contain control characters</source>
        <translation>Un nom de fichier ne peut pas contenir de caractères de contrôle</translation>
    </message>
    <message>
        <source>A file name cannot contain %1: USB sticks and memory cards formatted for Windows cannot hold it</source>
        <translation>Un nom de fichier ne peut pas contenir %1&#xa0;: les clés USB et cartes mémoire formatées pour Windows ne l&apos;acceptent pas</translation>
    </message>
    <message>
        <source>A file name can be at most %1 bytes long</source>
        <translation>Un nom de fichier ne peut pas dépasser %1 octets</translation>
    </message>
    <message>
        <source>this one is numbered (%1)</source>
        <translation>celui-ci reçoit le numéro (%1)</translation>
    </message>
    <message>
        <source>the later one is numbered %1</source>
        <translation>le suivant reçoit le numéro %1</translation>
    </message>
    <message>
        <source>the later ones are numbered %1</source>
        <translation>les suivants reçoivent les numéros %1</translation>
    </message>
    <message>
        <source>Same name as %1: %2</source>
        <translation>Même nom que %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PictureFit</name>
    <message>
        <source>frame rate %1 → %2 (preset)</source>
        <translation>fréquence d&apos;images %1 → %2 (préréglage)</translation>
    </message>
</context>
<context>
    <name>PictureScan</name>
    <message>
        <source>Progressive</source>
        <translation>Progressif</translation>
    </message>
    <message>
        <source>Interlaced: deinterlaced</source>
        <translation>Entrelacé&#xa0;: désentrelacé</translation>
    </message>
    <message>
        <source>Telecined film: 23.976 fps</source>
        <translation>Film en télécinéma&#xa0;: 23,976 i/s</translation>
    </message>
    <message>
        <source>Soft telecined film: 23.976 fps</source>
        <translation>Film en télécinéma logiciel&#xa0;: 23,976 i/s</translation>
    </message>
    <message>
        <source>Film and video: variable frame rate</source>
        <translation>Film et vidéo&#xa0;: fréquence d&apos;images variable</translation>
    </message>
</context>
<context>
    <name>PresetFigures</name>
    <message>
        <source>quality</source>
        <translation>qualité</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>DVD size</source>
        <translation>taille DVD</translation>
    </message>
    <message>
        <source>%1: about %2 MB an hour; %3 presets keep the DVD&apos;s look</source>
        <translation>%1 : environ %2 Mo par heure ; les préréglages « %3 » conservent l&apos;aspect du DVD</translation>
    </message>
    <message>
        <source>%1: about %2 MB an hour</source>
        <translation>%1 : environ %2 Mo par heure</translation>
    </message>
</context>
<context>
    <name>PresetsCommand</name>
    <message>
        <source>presets takes no arguments, got &quot;%1&quot;</source>
        <translation>presets ne prend aucun argument, et non « %1 »</translation>
    </message>
    <message>
        <source> (the window&apos;s category)</source>
        <translation> (la catégorie de la fenêtre)</translation>
    </message>
    <message>
        <source> (in the window too; the first is convert&apos;s default)</source>
        <translation> (aussi dans la fenêtre ; le premier est celui de convert par défaut)</translation>
    </message>
    <message>
        <source>Unavailable on this machine</source>
        <translation>Indisponibles sur cette machine</translation>
    </message>
    <message>
        <source>[unavailable: %1]</source>
        <translation>[indisponible : %1]</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Preview unavailable</source>
        <translation>Aperçu indisponible</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Lecture ou pause</translation>
    </message>
    <message>
        <source>Plays or pauses the preview</source>
        <translation>Lit ou met en pause l&apos;aperçu</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Where the preview is in the title: click or drag</source>
        <translation>Position de l&apos;aperçu dans le titre : cliquez ou faites glisser</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Save the picture shown in the snapshot folder</source>
        <translation>Enregistrer l&apos;image affichée dans le dossier des captures</translation>
    </message>
    <message>
        <source>Use as cover</source>
        <translation>Utiliser comme pochette</translation>
    </message>
    <message>
        <source>Embed the picture shown as the cover of the disc&apos;s converted files</source>
        <translation>Intégrer l&apos;image affichée comme pochette des fichiers convertis du disque</translation>
    </message>
    <message>
        <source>Snapshot not saved: the folder &quot;%1&quot; does not exist.</source>
        <translation>Capture non enregistrée : le dossier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Snapshot not saved: the folder &quot;%1&quot; is not writable.</source>
        <translation>Capture non enregistrée : le dossier « %1 » n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Snapshot saved: %1</source>
        <translation>Capture enregistrée : %1</translation>
    </message>
    <message>
        <source>Snapshot not saved: &quot;%1&quot; could not be written.</source>
        <translation>Capture non enregistrée : impossible d&apos;écrire « %1 ».</translation>
    </message>
    <message>
        <source>Cover not chosen: the folder &quot;%1&quot; cannot be made.</source>
        <translation>Pochette non choisie : impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>Cover not chosen: the picture could not be saved.</source>
        <translation>Pochette non choisie : impossible d&apos;enregistrer l&apos;image.</translation>
    </message>
    <message>
        <source>Cover chosen: %1</source>
        <translation>Pochette choisie : %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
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
        <translation>%1 ajouté : il sera converti après les entrées qui le précèdent.</translation>
    </message>
    <message>
        <source>A queue was interrupted: %1 of %2 sources are done. Convert the remaining sources?</source>
        <translation>Une file d&apos;attente a été interrompue : %1 sources sur %2 sont terminées. Convertir les sources restantes ?</translation>
    </message>
    <message>
        <source>The queue is converting. Stop it and quit?</source>
        <translation>La file d&apos;attente est en cours de conversion. L&apos;arrêter et quitter ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to stop the queue?</source>
        <translation>Voulez-vous vraiment arrêter la file d&apos;attente ?</translation>
    </message>
</context>
<context>
    <name>QueueEntry</name>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Reading title %1 of %2</source>
        <translation>Lecture du titre %1 sur %2</translation>
    </message>
    <message>
        <source>Converting title %1 of %2</source>
        <translation>Conversion du titre %1 sur %2</translation>
    </message>
    <message>
        <source>Paused before title %1 of %2</source>
        <translation>En pause avant le titre %1 sur %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>a title could not be converted</source>
        <translation>un titre n&apos;a pas pu être converti</translation>
    </message>
    <message>
        <source>nothing is left to convert</source>
        <translation>il ne reste rien à convertir</translation>
    </message>
</context>
<context>
    <name>QueueJournal</name>
    <message>
        <source>is damaged</source>
        <translation>est endommagé</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be written: %2.</source>
        <translation>Le journal «&#xa0;%1&#xa0;» ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be read: %2.</source>
        <translation>Le journal «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; %2.</source>
        <translation>Le journal «&#xa0;%1&#xa0;» %2.</translation>
    </message>
    <message>
        <source>
It was set aside as &quot;%1&quot;.</source>
        <translation>
Il a été mis de côté sous le nom «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>QueuePane</name>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Retirer les terminées</translation>
    </message>
    <message>
        <source>Removes the entries that are done or failed</source>
        <translation>Retire les entrées terminées ou en échec</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stops the title under way, keeping what it converted as a partial file</source>
        <translation>Arrête le titre en cours, en gardant ce qui a été converti dans un fichier partiel</translation>
    </message>
    <message>
        <source>Copy titles from the disc before converting</source>
        <translation>Copier les titres du disque avant de convertir</translation>
    </message>
    <message>
        <source>Eject when read</source>
        <translation>Éjecter une fois lu</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>The sources waiting to be converted, in their order</source>
        <translation>Les sources en attente de conversion, dans leur ordre</translation>
    </message>
    <message>
        <source>Take the selected entry out of the queue</source>
        <translation>Retirer l&apos;entrée sélectionnée de la file d&apos;attente</translation>
    </message>
    <message>
        <source>Convert the selected entry sooner</source>
        <translation>Convertir plus tôt l&apos;entrée sélectionnée</translation>
    </message>
    <message>
        <source>Convert the selected entry later</source>
        <translation>Convertir plus tard l&apos;entrée sélectionnée</translation>
    </message>
    <message>
        <source>Read a disc&apos;s titles into copies first, so the drive is free for the next disc while they convert</source>
        <translation>Lire d&apos;abord les titres d&apos;un disque dans des copies, pour que le lecteur soit libre pour le disque suivant pendant leur conversion</translation>
    </message>
    <message>
        <source>Eject a disc once its titles are read</source>
        <translation>Éjecter un disque dès que ses titres sont lus</translation>
    </message>
    <message>
        <source>%1; titles %2; %3</source>
        <translation>%1 ; titres %2 ; %3</translation>
    </message>
    <message>
        <source>Paused before title %1 of %2: Continue converts it</source>
        <translation>En pause avant le titre %1 sur %2 : Reprendre le convertit</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Titles %1 of %2    Elapsed %3    Left %4    Speed %5</source>
        <translation>Titres %1 sur %2    Écoulé %3    Restant %4    Vitesse %5</translation>
    </message>
    <message>
        <source>Title %1 of %2    Elapsed %3    Left %4    Speed %5</source>
        <translation>Titre %1 sur %2    Écoulé %3    Restant %4    Vitesse %5</translation>
    </message>
    <message>
        <source>Pausing after this title</source>
        <translation>Pause après ce titre</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Goes on with the next title</source>
        <translation>Reprend avec le titre suivant</translation>
    </message>
    <message>
        <source>Holds the queue once the title under way is converted</source>
        <translation>Met la file d&apos;attente en pause une fois le titre en cours converti</translation>
    </message>
</context>
<context>
    <name>QueueRun</name>
    <message>
        <source>Source %1 of %2: %3 (%4)</source>
        <translation>Source %1 sur %2 : %3 (%4)</translation>
    </message>
    <message>
        <source>Ejected %1: you can insert the next disc.</source>
        <translation>%1 éjecté : vous pouvez insérer le disque suivant.</translation>
    </message>
    <message>
        <source>%1; the journal is kept</source>
        <translation>%1 ; le journal est conservé</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>échec : %1</translation>
    </message>
    <message>
        <source>%1 The run goes on without it.</source>
        <translation>%1 L’exécution continue sans journal.</translation>
    </message>
    <message>
        <source>Reading title %1 from the source: %2%</source>
        <translation>Lecture du titre %1 depuis la source : %2 %</translation>
    </message>
    <message>
        <source>The activity log of this run: %1</source>
        <translation>Le journal d’activité de cette exécution : %1</translation>
    </message>
    <message>
        <source>The journal of this run is kept: orvex-dvd2mp4 resume converts the titles not yet done.</source>
        <translation>Le journal de cette exécution est conservé : orvex-dvd2mp4 resume convertit les titres restants.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming a queue of %n sources not yet done.</source>
        <translation>
            <numerusform>Reprise d’une file de %n source restante.</numerusform>
            <numerusform>Reprise d’une file de %n sources restantes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueRunner</name>
    <message>
        <source>You can insert the next disc.</source>
        <translation>Vous pouvez insérer le disque suivant.</translation>
    </message>
    <message>
        <source>%1 You can take it out and insert the next disc.</source>
        <translation>%1 Vous pouvez le retirer et insérer le disque suivant.</translation>
    </message>
</context>
<context>
    <name>ResumeCommand</name>
    <message>
        <source>resume: --jobs needs a number of titles or auto</source>
        <translation>resume: --jobs attend un nombre de titres ou auto</translation>
    </message>
    <message>
        <source>resume: unknown argument &quot;%1&quot;</source>
        <translation>resume: argument « %1 » inconnu</translation>
    </message>
    <message>
        <source>resume: --json gives the events of a run; --list shows text</source>
        <translation>resume: --json donne les événements d’une exécution ; --list affiche du texte</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>remplacés</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>conservés</translation>
    </message>
    <message>
        <source>asked about on a terminal, kept otherwise</source>
        <translation>demandés sur un terminal, conservés sinon</translation>
    </message>
    <message>
        <source>title %1</source>
        <translation>titre %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Source : %1</translation>
    </message>
    <message>
        <source>Label: %1</source>
        <translation>Étiquette : %1</translation>
    </message>
    <message>
        <source>Output folder: %1</source>
        <translation>Dossier de sortie : %1</translation>
    </message>
    <message>
        <source>Existing files: %1</source>
        <translation>Fichiers existants : %1</translation>
    </message>
    <message>
        <source>Done: %1 of %2</source>
        <translation>Faits : %1 sur %2</translation>
    </message>
    <message>
        <source>Pending: %1</source>
        <translation>Restants : %1</translation>
    </message>
    <message numerus="yes">
        <source>A queue of %n sources:</source>
        <translation>
            <numerusform>Une file de %n source :</numerusform>
            <numerusform>Une file de %n sources :</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no interrupted run to resume.</source>
        <translation>Il n’y a aucune exécution interrompue à reprendre.</translation>
    </message>
    <message>
        <source>there is no interrupted run to resume</source>
        <translation>il n’y a aucune exécution interrompue à reprendre</translation>
    </message>
    <message>
        <source>Run %1:</source>
        <translation>Exécution %1 :</translation>
    </message>
    <message>
        <source>orvex-dvd2mp4 resume takes up the last run to begin; orvex-dvd2mp4 resume N takes up run N.</source>
        <translation>orvex-dvd2mp4 resume reprend la dernière exécution commencée ; orvex-dvd2mp4 resume N reprend l’exécution N.</translation>
    </message>
    <message>
        <source>resume: there is no interrupted run %1 (orvex-dvd2mp4 resume --list lists them)</source>
        <translation>resume: il n’y a pas d’exécution interrompue %1 (orvex-dvd2mp4 resume --list les liste)</translation>
    </message>
    <message>
        <source>Resuming %1: %2 of %3 done.</source>
        <translation>Reprise de %1 : %2 sur %3 faits.</translation>
    </message>
</context>
<context>
    <name>RowTicks</name>
    <message>
        <source>%1, %2, ticked</source>
        <translation>%1, %2, coché</translation>
    </message>
    <message>
        <source>%1, %2, not ticked</source>
        <translation>%1, %2, non coché</translation>
    </message>
</context>
<context>
    <name>RunChecks</name>
    <message>
        <source>title %1 has no chapter %2: its chapters are 1 to %3</source>
        <translation>le titre %1 n&apos;a pas de chapitre %2 : ses chapitres vont de 1 à %3</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>The last conversion was interrupted: %1 of %2 titles of %3 are done. Convert the remaining titles?</source>
        <translation>La dernière conversion a été interrompue : %1 titres sur %2 de %3 sont terminés. Convertir les titres restants ?</translation>
    </message>
    <message>
        <source>Interrupted conversion %1 of %2: %3 of %4 titles of %5 are done. Convert the remaining titles?</source>
        <translation>Conversion interrompue %1 sur %2 : %3 titres sur %4 de %5 sont terminés. Convertir les titres restants ?</translation>
    </message>
    <message>
        <source>Put it right and start the program again: the remaining titles are kept for later.</source>
        <translation>Corrigez cela et relancez le programme : les titres restants sont conservés pour plus tard.</translation>
    </message>
    <message>
        <source>There is nothing to convert. Add a DVD with Disc or Folder first.</source>
        <translation>Il n&apos;y a rien à convertir. Ajoutez d&apos;abord un DVD avec Disque ou Dossier.</translation>
    </message>
    <message>
        <source>There is nothing to add to the queue. Add a DVD with Disc or Folder first.</source>
        <translation>Il n&apos;y a rien à ajouter à la file d&apos;attente. Ajoutez d&apos;abord un DVD avec Disque ou Dossier.</translation>
    </message>
    <message>
        <source>No items were selected!
</source>
        <translation>Aucun élément n&apos;a été sélectionné !
</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; does not exist.
Do you want to create it?</source>
        <translation>Le dossier de sortie « %1 » n&apos;existe pas.
Voulez-vous le créer ?</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; could not be created.</source>
        <translation>Impossible de créer le dossier de sortie « %1 ».</translation>
    </message>
    <message>
        <source>Destination folder is invalid.</source>
        <translation>Le dossier de destination n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>the interrupted conversion</source>
        <extracomment>Stands in the run&apos;s messages, such as &quot;the source of %1 cannot be read&quot;.</extracomment>
        <translation>la conversion interrompue</translation>
    </message>
    <message>
        <source>the conversion</source>
        <translation>la conversion</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversion terminée</translation>
    </message>
</context>
<context>
    <name>RunEndMessage</name>
    <message>
        <source>The conversion has ended:
</source>
        <translation>La conversion est terminée :
</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Afficher le journal</translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>is damaged</source>
        <translation>est endommagé</translation>
    </message>
    <message>
        <source>was written by a newer version of the program</source>
        <translation>a été écrit par une version plus récente du programme</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; belongs to a run that is still going.</source>
        <translation>Le journal «&#xa0;%1&#xa0;» appartient à une conversion encore en cours.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be written: its lock cannot be made.</source>
        <translation>Le journal «&#xa0;%1&#xa0;» ne peut pas être écrit&#xa0;: son verrou ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be written: %2.</source>
        <translation>Le journal «&#xa0;%1&#xa0;» ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be read: %2.</source>
        <translation>Le journal «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; %2.</source>
        <translation>Le journal «&#xa0;%1&#xa0;» %2.</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>converted</source>
        <translation>converti</translation>
    </message>
    <message>
        <source>converted, but %1</source>
        <translation>converti, mais %1</translation>
    </message>
    <message>
        <source>stopped at %1%</source>
        <translation>arrêté à&#xa0;%1&#xa0;%</translation>
    </message>
    <message>
        <source>stopped at %1%, but %2</source>
        <translation>arrêté à&#xa0;%1&#xa0;%, mais&#xa0;%2</translation>
    </message>
    <message>
        <source>stopped without output</source>
        <translation>arrêté sans fichier de sortie</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>skipped (kept the existing file)</source>
        <translation>ignoré (le fichier existant a été conservé)</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>non converti</translation>
    </message>
    <message>
        <source>, saved as &quot;%1&quot;: &quot;%2&quot; appeared during the conversion and was kept</source>
        <translation>, enregistré sous «&#xa0;%1&#xa0;»&#xa0;: «&#xa0;%2&#xa0;» est apparu pendant la conversion et a été conservé</translation>
    </message>
    <message numerus="yes">
        <source>, %n damaged blocks skipped</source>
        <translation>
            <numerusform>, %n bloc endommagé ignoré</numerusform>
            <numerusform>, %n blocs endommagés ignorés</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 s of damaged pictures at %2</source>
        <translation>, %1 s d&apos;images endommagées à %2</translation>
    </message>
    <message>
        <source>The title was converted.</source>
        <translation>Le titre a été converti.</translation>
    </message>
    <message numerus="yes">
        <source>All %n titles were converted.</source>
        <translation>
            <numerusform>%n titre a été converti.</numerusform>
            <numerusform>Les %n titres ont tous été convertis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n titles were converted.</source>
        <translation>
            <numerusform>Titre converti : %1 sur %n.</numerusform>
            <numerusform>Titres convertis : %1 sur %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SideBySideTitles</name>
    <message>
        <source>The conversion could not start.</source>
        <translation>La conversion n&apos;a pas pu démarrer.</translation>
    </message>
</context>
<context>
    <name>SourceController</name>
    <message>
        <source>You can add only one media source!
If you continue, the previously added will be removed.
Are you sure that you want to continue?</source>
        <translation>Vous ne pouvez ajouter qu&apos;une seule source multimédia !
Si vous continuez, celle ajoutée précédemment sera retirée.
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>No DVD drive was found.</source>
        <translation>Aucun lecteur de DVD n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>There is no disc in the DVD drive.</source>
        <translation>Il n&apos;y a aucun disque dans le lecteur de DVD.</translation>
    </message>
    <message>
        <source>No DVD title files in &quot;%1&quot;.</source>
        <translation>Aucun fichier de titre DVD dans « %1 ».</translation>
    </message>
    <message>
        <source>Could not be read</source>
        <translation>Illisible</translation>
    </message>
</context>
<context>
    <name>TitleConversion</name>
    <message>
        <source>This DVD is encrypted (CSS) and libdvdcss could not decrypt it.</source>
        <translation>Ce DVD est chiffré (CSS) et libdvdcss n&apos;a pas pu le déchiffrer.</translation>
    </message>
    <message>
        <source>This DVD is encrypted (CSS). Reading it needs libdvdcss, which is not installed: on Debian, install the package libdvd-pkg (from the contrib section), run &quot;sudo dpkg-reconfigure libdvd-pkg&quot; and convert again.</source>
        <translation>Ce DVD est chiffré (CSS). Sa lecture nécessite libdvdcss, qui n&apos;est pas installé&#xa0;: sous Debian, installez le paquet libdvd-pkg (de la section contrib), exécutez «&#xa0;sudo dpkg-reconfigure libdvd-pkg&#xa0;» et relancez la conversion.</translation>
    </message>
    <message>
        <source>No part of title %1 could be read from the disc</source>
        <translation>Aucune partie du titre %1 n&apos;a pu être lue sur le disque</translation>
    </message>
    <message>
        <source>The chapter list could not be written: %1</source>
        <translation>La liste des chapitres n&apos;a pas pu être écrite&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TitleList</name>
    <message>
        <source>convert: bad title range &quot;%1&quot;: a range is FIRST-LAST, such as 2-5</source>
        <translation>convert: plage de titres « %1 » invalide : une plage s’écrit FIRST-LAST, par exemple 2-5</translation>
    </message>
    <message>
        <source>convert: bad title range &quot;%1&quot;: titles are numbered from 1</source>
        <translation>convert: plage de titres « %1 » invalide : les titres sont numérotés à partir de 1</translation>
    </message>
    <message>
        <source>convert: bad title range &quot;%1&quot;: its first title comes after its last</source>
        <translation>convert: plage de titres « %1 » invalide : son premier titre vient après son dernier</translation>
    </message>
    <message>
        <source>convert: bad title range &quot;%1&quot;: a DVD has at most %2 titles</source>
        <translation>convert: plage de titres « %1 » invalide : un DVD a au plus %2 titres</translation>
    </message>
    <message>
        <source>convert: the title list &quot;%1&quot; has an empty entry</source>
        <translation>convert: la liste de titres « %1 » a une entrée vide</translation>
    </message>
    <message>
        <source>convert: bad title number &quot;%1&quot;</source>
        <translation>convert: numéro de titre « %1 » invalide</translation>
    </message>
</context>
<context>
    <name>TitlePartOptions</name>
    <message>
        <source>convert: --angle takes an angle number from 1, got &quot;%1&quot;</source>
        <translation>convert : --angle attend un numéro d&apos;angle à partir de 1, reçu « %1 »</translation>
    </message>
    <message>
        <source>convert: --chapters takes a chapter or a range of chapters from 1, such as 3 or 3-7, got &quot;%1&quot;</source>
        <translation>convert : --chapters attend un chapitre ou une plage de chapitres à partir de 1, par exemple 3 ou 3-7, reçu « %1 »</translation>
    </message>
    <message>
        <source>convert: --chapters %1 ends before it begins: the first chapter comes first, as in %2-%3</source>
        <translation>convert : --chapters %1 se termine avant de commencer : le premier chapitre vient d&apos;abord, comme dans %2-%3</translation>
    </message>
    <message>
        <source>convert: %1 (orvex-dvd2mp4 list shows each title&apos;s chapters and angles)</source>
        <translation>convert : %1 (orvex-dvd2mp4 list affiche les chapitres et les angles de chaque titre)</translation>
    </message>
</context>
<context>
    <name>TrackNames</name>
    <message>
        <source>Unknown language</source>
        <translation>Langue inconnue</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgare</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croate</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonien</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicien</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandais</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésien</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandais</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letton</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituanien</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malais</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norvégien bokmål</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbe</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaque</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovène</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Gallois</translation>
    </message>
    <message>
        <source>MPEG audio</source>
        <translation>audio MPEG</translation>
    </message>
    <message>
        <source>unknown codec</source>
        <translation>codec inconnu</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>stéréo</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrackTitles</name>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>stéréo</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TypedFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; does not exist.
Do you want to create it?</source>
        <translation>Le dossier de sortie « %1 » n&apos;existe pas.
Voulez-vous le créer ?</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; could not be created.</source>
        <translation>Impossible de créer le dossier de sortie « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>« %1 » n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be written to: no file can be made in it. Choose another output folder.</source>
        <translation>Impossible d&apos;écrire dans le dossier de sortie « %1 » : aucun fichier ne peut y être créé. Choisissez un autre dossier de sortie.</translation>
    </message>
</context>
<context>
    <name>Watch</name>
    <message numerus="yes">
        <source>%n folder(s) for ISO images and DVD folders</source>
        <translation>
            <numerusform>%n dossier (images ISO et dossiers DVD)</numerusform>
            <numerusform>%n dossiers (images ISO et dossiers DVD)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 for discs</source>
        <translation>%1 (disques)</translation>
    </message>
    <message>
        <source>Watching %1 and %2, converting into %3. SIGTERM or Ctrl+C ends the watch.</source>
        <translation>Surveillance : %1 et %2, conversion vers %3. SIGTERM ou Ctrl+C met fin à la surveillance.</translation>
    </message>
    <message>
        <source>Watching %1, converting into %2. SIGTERM or Ctrl+C ends the watch.</source>
        <translation>Surveillance : %1, conversion vers %2. SIGTERM ou Ctrl+C met fin à la surveillance.</translation>
    </message>
    <message numerus="yes">
        <source>Taking up what the watch left when it ended: %n source(s).</source>
        <translation>
            <numerusform>Reprise de ce que la surveillance a laissé en s’arrêtant : %n source.</numerusform>
            <numerusform>Reprise de ce que la surveillance a laissé en s’arrêtant : %n sources.</numerusform>
        </translation>
    </message>
    <message>
        <source>The watch goes on.</source>
        <translation>La surveillance continue.</translation>
    </message>
    <message>
        <source>Skipped %1: it holds &quot;%2&quot;, converted already from %3 (--again converts a second copy).</source>
        <translation>%1 ignoré : il contient « %2 », déjà converti depuis %3 (--again convertit une deuxième copie).</translation>
    </message>
    <message>
        <source>Converting %1 (%2).</source>
        <translation>Conversion de %1 (%2).</translation>
    </message>
    <message>
        <source>its disc could not be read</source>
        <translation>son disque n’a pas pu être lu</translation>
    </message>
    <message>
        <source>Skipped the disc in %1: &quot;%2&quot; was converted already from %3 (--again converts a second copy).</source>
        <translation>Disque de %1 ignoré : « %2 » a déjà été converti depuis %3 (--again convertit une deuxième copie).</translation>
    </message>
    <message>
        <source>Reading the disc in %1 (%2).</source>
        <translation>Lecture du disque de %1 (%2).</translation>
    </message>
    <message>
        <source>its titles could not be read</source>
        <translation>ses titres n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>the disc in %1: %2; it was ejected. The watch goes on.</source>
        <translation>le disque de %1 : %2 ; il a été éjecté. La surveillance continue.</translation>
    </message>
    <message>
        <source>the disc in %1: %2. The watch goes on.</source>
        <translation>le disque de %1 : %2. La surveillance continue.</translation>
    </message>
    <message>
        <source>The watch ends; it takes up the rest when it starts again.</source>
        <translation>La surveillance s’arrête ; elle reprendra le reste à son prochain démarrage.</translation>
    </message>
    <message>
        <source>The watch ends.</source>
        <translation>La surveillance s’arrête.</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a drive&apos;s device node</source>
        <translation>le fichier de périphérique d’un lecteur</translation>
    </message>
    <message>
        <source>a command</source>
        <translation>une commande</translation>
    </message>
    <message>
        <source>watch: &quot;%1&quot; is not a folder</source>
        <translation>watch: « %1 » n’est pas un dossier</translation>
    </message>
    <message>
        <source>watch: there is no drive &quot;%1&quot;</source>
        <translation>watch: il n’y a pas de lecteur « %1 »</translation>
    </message>
    <message>
        <source>watch: --config reads &quot;%1&quot;: %2</source>
        <translation>watch: --config lit « %1 » : %2</translation>
    </message>
    <message>
        <source>watch: %1 needs %2</source>
        <translation>watch: %1 attend %2</translation>
    </message>
    <message>
        <source>watch: unexpected argument &quot;%1&quot;: the watch finds its sources in the folders of --folder and the drives of --drive</source>
        <translation>watch: argument « %1 » inattendu : la surveillance trouve ses sources dans les dossiers de --folder et les lecteurs de --drive</translation>
    </message>
    <message>
        <source>watch: --files, --copy-first and --eject are for convert</source>
        <translation>watch: --files, --copy-first et --eject valent pour convert</translation>
    </message>
    <message>
        <source>watch: this machine has no optical drive: name a folder to watch with --folder DIR</source>
        <translation>watch: cette machine n’a pas de lecteur optique : indiquez un dossier à surveiller avec --folder DIR</translation>
    </message>
</context>
<context>
    <name>WatchMemory</name>
    <message>
        <source>The watch&apos;s memory &quot;%1&quot; could not be written: %2</source>
        <translation>La mémoire de la surveillance «&#xa0;%1&#xa0;» n&apos;a pas pu être écrite&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>WindowGuide</name>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>&lt;b&gt;Disc&lt;/b&gt; loads the DVD in a drive; &lt;b&gt;Folder&lt;/b&gt; a DVD folder (one that holds VIDEO_TS), an ISO image, or a folder of several DVDs, which you can load one by one or add to the queue all at once. Dropping a folder or an image on the window loads it too. &lt;b&gt;Clear&lt;/b&gt; empties the list.</source>
        <translation>&lt;b&gt;Disque&lt;/b&gt; charge le DVD présent dans un lecteur ; &lt;b&gt;Dossier&lt;/b&gt; un dossier DVD (qui contient VIDEO_TS), une image ISO ou un dossier de plusieurs DVD, que vous pouvez charger un par un ou ajouter tous ensemble à la file d&apos;attente. Déposer un dossier ou une image sur la fenêtre le charge aussi. &lt;b&gt;Vider&lt;/b&gt; vide la liste.</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>&lt;b&gt;Titles&lt;/b&gt; lists the DVD&apos;s titles as a player plays them; &lt;b&gt;Title files&lt;/b&gt; lists its VOB files instead. &lt;b&gt;All titles&lt;/b&gt; adds the short ones (menus, logos, stills). Tick the titles to convert; click one to see it in the preview, where &lt;b&gt;Snapshot&lt;/b&gt; saves the picture shown into the snapshot folder. Under the preview, choose the title&apos;s sound track, angle and subtitles; &lt;b&gt;Options...&lt;/b&gt; holds the settings for every title. The &lt;b&gt;Output name&lt;/b&gt; column names each file: double-click it, or press F2, to rename.</source>
        <translation>&lt;b&gt;Titres&lt;/b&gt; liste les titres du DVD tels qu&apos;un lecteur les lit ; &lt;b&gt;Fichiers de titre&lt;/b&gt; liste plutôt ses fichiers VOB. &lt;b&gt;Tous les titres&lt;/b&gt; ajoute les titres courts (menus, logos, images fixes). Cochez les titres à convertir ; cliquez sur l&apos;un d&apos;eux pour le voir dans l&apos;aperçu, où &lt;b&gt;Capture&lt;/b&gt; enregistre l&apos;image affichée dans le dossier des captures. Sous l&apos;aperçu, choisissez la piste sonore, l&apos;angle et les sous-titres du titre ; &lt;b&gt;Options...&lt;/b&gt; contient les réglages valables pour tous les titres. La colonne &lt;b&gt;Nom de sortie&lt;/b&gt; nomme chaque fichier : double-cliquez dessus, ou appuyez sur F2, pour le renommer.</translation>
    </message>
    <message>
        <source>Preset and output folder</source>
        <translation>Préréglage et dossier de sortie</translation>
    </message>
    <message>
        <source>The preset decides what the files become; the line above its list says the codec, the picture size, the quality and about how many MB an hour of film makes. The &lt;b&gt;Recommended&lt;/b&gt; presets at the end of the list keep the DVD&apos;s look. Type the output folder or choose it with &lt;b&gt;...&lt;/b&gt;; a folder that does not exist yet is made when you say so. &lt;b&gt;Open&lt;/b&gt; shows it.</source>
        <translation>Le préréglage décide de ce que deviennent les fichiers ; la ligne au-dessus de sa liste indique le codec, la taille de l&apos;image, la qualité et environ combien de Mo produit une heure de film. Les préréglages &lt;b&gt;recommandés&lt;/b&gt;, en fin de liste, conservent l&apos;aspect du DVD. Saisissez le dossier de sortie ou choisissez-le avec &lt;b&gt;...&lt;/b&gt; ; un dossier qui n&apos;existe pas encore est créé si vous le demandez. &lt;b&gt;Ouvrir&lt;/b&gt; l&apos;affiche.</translation>
    </message>
    <message>
        <source>Convert and the queue</source>
        <translation>Convertir et la file d&apos;attente</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert&lt;/b&gt; converts the ticked titles now. &lt;b&gt;Add to Queue&lt;/b&gt; keeps them, with the preset and the output folder of that moment, for later: the &lt;b&gt;Queue&lt;/b&gt; tab above the list shows what waits, and &lt;b&gt;Convert&lt;/b&gt; then works through the queue one source after another.</source>
        <translation>&lt;b&gt;Convertir&lt;/b&gt; convertit tout de suite les titres cochés. &lt;b&gt;Ajouter à la file&lt;/b&gt; les garde pour plus tard, avec le préréglage et le dossier de sortie de ce moment-là : l&apos;onglet &lt;b&gt;File d&apos;attente&lt;/b&gt; au-dessus de la liste montre ce qui attend, et &lt;b&gt;Convertir&lt;/b&gt; traite alors la file d&apos;attente une source après l&apos;autre.</translation>
    </message>
    <message>
        <source>Disc, Folder</source>
        <translation>Disque, Dossier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Add to Queue</source>
        <translation>Ajouter à la file</translation>
    </message>
    <message>
        <source>the source list or the queue</source>
        <translation>la liste de la source ou la file d&apos;attente</translation>
    </message>
    <message>
        <source>tick or untick the current title</source>
        <translation>cocher ou décocher le titre actuel</translation>
    </message>
    <message>
        <source>rename the current title&apos;s output</source>
        <translation>renommer la sortie du titre actuel</translation>
    </message>
    <message>
        <source>the next control</source>
        <translation>la commande suivante</translation>
    </message>
    <message>
        <source>Options, Help, About</source>
        <translation>Options, Aide, À propos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Menu key, right click</source>
        <translation>Touche Menu, clic droit</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>%1 - Help</source>
        <translation>%1 - Aide</translation>
    </message>
    <message>
        <source>Guide to the window</source>
        <translation>Guide de la fenêtre</translation>
    </message>
</context>
</TS>
