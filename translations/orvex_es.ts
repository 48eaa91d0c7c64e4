<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ActivityLogWindow</name>
    <message>
        <source>Save the activity log</source>
        <translation>Guardar el registro de actividad</translation>
    </message>
    <message>
        <source>Text files (*.txt *.log);;All files (*)</source>
        <translation>Archivos de texto (*.txt *.log);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Activity log - %1</source>
        <translation>Registro de actividad - %1</translation>
    </message>
    <message>
        <source>The log &quot;%1&quot; could not be read: %2</source>
        <translation>No se ha podido leer el registro «%1»: %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>The log could not be saved as &quot;%1&quot;: %2</source>
        <translation>No se ha podido guardar el registro como «%1»: %2</translation>
    </message>
</context>
<context>
    <name>BlackBars</name>
    <message>
        <source>no black bars</source>
        <translation>sin franjas negras</translation>
    </message>
    <message>
        <source>cropped %1x%2 → %3x%4</source>
        <translation>recortado %1x%2 → %3x%4</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Converts DVD titles into MP4 files.</source>
        <translation>Convierte títulos de DVD en archivos MP4.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, versión %2</translation>
    </message>
</context>
<context>
    <name>CConvertDlg</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Convirtiendo...</translation>
    </message>
    <message>
        <source>Title %1 of %2</source>
        <translation>Título %1 de %2</translation>
    </message>
    <message>
        <source>Elapsed %1</source>
        <translation>Transcurrido %1</translation>
    </message>
    <message>
        <source>Time left: estimating</source>
        <translation>Restante: calculando</translation>
    </message>
    <message>
        <source>Time left %1</source>
        <translation>Restante %1</translation>
    </message>
    <message>
        <source>Speed %1x</source>
        <translation>Velocidad %1x</translation>
    </message>
    <message>
        <source>Speed %1 fps</source>
        <translation>Velocidad %1 fps</translation>
    </message>
    <message>
        <source>Are you sure that you want to stop?</source>
        <translation>¿Seguro que desea detener la conversión?</translation>
    </message>
    <message>
        <source>Operation is not supported.
Please stop the converting.</source>
        <translation>Operación no admitida.
Detenga la conversión.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists.
Do you want to replace it?</source>
        <translation>«%1» ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>CLoadingDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>CNameAsDlg</name>
    <message>
        <source>Name as</source>
        <translation>Nombrar como</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>&amp;Name as:</source>
        <translation>&amp;Nombrar como:</translation>
    </message>
    <message>
        <source>N&amp;ame:</source>
        <translation>N&amp;ombre:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Año:</translation>
    </message>
    <message>
        <source>0 (specials)</source>
        <translation>0 (especiales)</translation>
    </message>
    <message>
        <source>&amp;Season:</source>
        <translation>&amp;Temporada:</translation>
    </message>
    <message>
        <source>&amp;First episode:</source>
        <translation>&amp;Primer episodio:</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Automatic checks each title&apos;s or title file&apos;s pictures before converting it and turns interlaced video or telecined film into progressive pictures</source>
        <translation>Automático examina las imágenes de cada título o archivo de título antes de convertirlo y convierte el vídeo entrelazado o la película con telecine en imágenes progresivas</translation>
    </message>
    <message>
        <source>Automatic with Recommended presets</source>
        <translation>Automático con los preajustes recomendados</translation>
    </message>
    <message>
        <source>Automatic with every preset</source>
        <translation>Automático con todos los preajustes</translation>
    </message>
    <message>
        <source>Automatic looks for black bars all through a title before converting it and crops off those that nearly the whole title shows; presets that set the picture&apos;s aspect keep them</source>
        <translation>Automático busca franjas negras en todo el título antes de convertirlo y recorta las que muestra casi todo el título; los preajustes que fijan la relación de aspecto de la imagen las conservan</translation>
    </message>
    <message>
        <source>First track</source>
        <translation>Primera pista</translation>
    </message>
    <message>
        <source>The sound track each title starts with in the titles view: the first in this language</source>
        <translation>La pista de sonido con la que empieza cada título en la vista de títulos: la primera en este idioma</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Load it</source>
        <translation>Cargarlo</translation>
    </message>
    <message>
        <source>Load it and add its titles to the queue</source>
        <translation>Cargarlo y añadir sus títulos a la cola</translation>
    </message>
    <message>
        <source>A DVD that goes into a drive is loaded as Disc loads it; with the queue, its ticked titles are added to the queue too, so that a shelf of discs needs only the swaps</source>
        <translation>Un DVD que se introduce en una unidad se carga como lo hace Disco; con la cola, sus títulos marcados también se añaden a la cola, de modo que una estantería de discos solo requiere irlos cambiando</translation>
    </message>
    <message>
        <source>Automatic (%1 here)</source>
        <translation>Automático (%1 aquí)</translation>
    </message>
    <message>
        <source>How many titles of a source the queue converts side by side, each with its share of the processor; Automatic takes one per four cores. Convert takes one title at a time</source>
        <translation>Cuántos títulos de un origen convierte la cola a la vez, cada uno con su parte del procesador; Automático toma uno por cada cuatro núcleos. Convertir procesa un título cada vez</translation>
    </message>
    <message>
        <source>The audio language applies to titles of the titles view.</source>
        <translation>El idioma de audio se aplica a los títulos de la vista de títulos.</translation>
    </message>
    <message>
        <source>&amp;Deinterlace:</source>
        <translation>&amp;Desentrelazado:</translation>
    </message>
    <message>
        <source>&amp;Crop black bars:</source>
        <translation>&amp;Recortar las franjas negras:</translation>
    </message>
    <message>
        <source>Preferred &amp;audio language:</source>
        <translation>Idioma de &amp;audio preferido:</translation>
    </message>
    <message>
        <source>When a disc is &amp;inserted:</source>
        <translation>Al &amp;insertar un disco:</translation>
    </message>
    <message>
        <source>&amp;Titles at once:</source>
        <translation>&amp;Títulos a la vez:</translation>
    </message>
</context>
<context>
    <name>COrvexDVDRipperDlg</name>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Name as...</source>
        <translation>&amp;Nombrar como...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>A&amp;yuda...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Title files</source>
        <translation>Archivos de título</translation>
    </message>
    <message>
        <source>Tick the title files to convert; click one to preview it</source>
        <translation>Marque los archivos de título que desea convertir; haga clic en uno para previsualizarlo</translation>
    </message>
    <message>
        <source>Convert to:</source>
        <translation>Convertir a:</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convertir a</translation>
    </message>
    <message>
        <source>The kind of file the titles become</source>
        <translation>El tipo de archivo en que se convierten los títulos</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preajuste:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>How the titles are converted; the line above says what the preset makes, and the Recommended presets keep the DVD&apos;s look</source>
        <translation>Cómo se convierten los títulos; la línea de arriba indica lo que produce el preajuste, y los preajustes recomendados conservan el aspecto del DVD</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Carpeta de salida:</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Choose the folder the converted files go to</source>
        <translation>Elegir la carpeta a la que van los archivos convertidos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open the output folder</source>
        <translation>Abrir la carpeta de salida</translation>
    </message>
    <message>
        <source>Show the output folder in the file manager</source>
        <translation>Mostrar la carpeta de salida en el gestor de archivos</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>The folder the converted files go to: type it, or choose it with ...; a folder not there yet is made when you say so</source>
        <translation>La carpeta a la que van los archivos convertidos: escríbala o elíjala con ...; una carpeta que aún no existe se crea si así lo indica</translation>
    </message>
    <message>
        <source>Choose the snapshot folder</source>
        <translation>Elegir la carpeta de capturas</translation>
    </message>
    <message>
        <source>Choose the folder the preview&apos;s snapshots go to</source>
        <translation>Elegir la carpeta a la que van las capturas de la vista previa</translation>
    </message>
    <message>
        <source>Snapshot folder</source>
        <translation>Carpeta de capturas</translation>
    </message>
    <message>
        <source>The folder Snapshot saves the preview&apos;s pictures in</source>
        <translation>La carpeta en la que Captura guarda las imágenes de la vista previa</translation>
    </message>
    <message>
        <source>Snapshot Folder:</source>
        <translation>Carpeta de capturas:</translation>
    </message>
    <message>
        <source>The kind of file the titles become: MP4 files, with the preset below</source>
        <translation>El tipo de archivo en que se convierten los títulos: archivos MP4, con el preajuste de abajo</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Output name</source>
        <translation>Nombre de salida</translation>
    </message>
</context>
<context>
    <name>CSelectDVDDirDlg</name>
    <message>
        <source>Select DVD Folder</source>
        <translation>Seleccionar carpeta de DVD</translation>
    </message>
    <message>
        <source>Browse &amp; select the DVD folder path:</source>
        <translation>Examinar &amp; seleccionar la carpeta del DVD:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>No DVD title files in this folder</source>
        <translation>No hay archivos de título de DVD en esta carpeta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CSelectDVDDiscDlg</name>
    <message>
        <source>Select DVD disc</source>
        <translation>Seleccionar disco DVD</translation>
    </message>
    <message>
        <source>Select the Source DVD disc:</source>
        <translation>Seleccione el disco DVD de origen:</translation>
    </message>
    <message>
        <source>No DVD title files on this disc</source>
        <translation>No hay archivos de título de DVD en este disco</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CSeveralDvdsDlg</name>
    <message>
        <source>Several DVDs</source>
        <translation>Varios DVD</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n DVDs. Load one of them, or add all of them to the queue with the present preset and output folder.</source>
        <translation>
            <numerusform>«%1» contiene %n DVD. Cargue uno de ellos o añádalos todos a la cola con el preajuste y la carpeta de salida actuales.</numerusform>
            <numerusform>«%1» contiene %n DVD. Cargue uno de ellos o añádalos todos a la cola con el preajuste y la carpeta de salida actuales.</numerusform>
        </translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Add all to queue</source>
        <translation>Añadir todos a la cola</translation>
    </message>
</context>
<context>
    <name>CSourceViews</name>
    <message>
        <source>Titles</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>List the DVD&apos;s titles as a player plays them</source>
        <translation>Mostrar los títulos del DVD tal como los reproduce un reproductor</translation>
    </message>
    <message>
        <source>Title files</source>
        <translation>Archivos de título</translation>
    </message>
    <message>
        <source>List the DVD&apos;s title files (its VOB files) instead</source>
        <translation>Mostrar en su lugar los archivos de título del DVD (sus archivos VOB)</translation>
    </message>
    <message>
        <source>All titles</source>
        <translation>Todos los títulos</translation>
    </message>
    <message>
        <source>Also list titles under 10 seconds (menus, logos and stills), duplicates and scrambled copies</source>
        <translation>Mostrar también los títulos de menos de 10 segundos (menús, logotipos e imágenes fijas), los duplicados y las copias cifradas</translation>
    </message>
    <message>
        <source>Title %1</source>
        <translation>Título %1</translation>
    </message>
    <message>
        <source>%1 Showing its title files.</source>
        <translation>%1 Se muestran sus archivos de título.</translation>
    </message>
</context>
<context>
    <name>CTextToolBar</name>
    <message>
        <source>Disc</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Add to Queue</source>
        <translation>Añadir a la cola</translation>
    </message>
</context>
<context>
    <name>CTitleChoices</name>
    <message>
        <source>%1, track %2</source>
        <translation>%1, pista %2</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Deinterlacing, black bars, the preferred audio language and what an inserted disc does</source>
        <translation>Desentrelazado, bandas negras, idioma de audio preferido y qué hacer al insertar un disco</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>The selected title&apos;s sound track, or all of them</source>
        <translation>La pista de audio del título seleccionado, o todas</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>The selected title&apos;s subtitles: none, burned into the picture, as text or kept as pictures</source>
        <translation>Los subtítulos del título seleccionado: ninguno, incrustados en la imagen, como texto o conservados como imágenes</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>The camera angle of the selected title, where it has several</source>
        <translation>El ángulo de cámara del título seleccionado, si tiene varios</translation>
    </message>
    <message>
        <source>Forced only, burn in: %1</source>
        <translation>Solo forzados, incrustar: %1</translation>
    </message>
    <message>
        <source>Forced only, text: %1</source>
        <translation>Solo forzados, texto: %1</translation>
    </message>
    <message>
        <source>Title %1:</source>
        <translation>Título %1:</translation>
    </message>
    <message>
        <source>Audio: %1</source>
        <translation>Audio: %1</translation>
    </message>
    <message>
        <source>All audio tracks</source>
        <translation>Todas las pistas de audio</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Sin audio</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Subtítulos: ninguno</translation>
    </message>
    <message>
        <source>Burn in: %1</source>
        <translation>Incrustar: %1</translation>
    </message>
    <message>
        <source>Text: %1</source>
        <translation>Texto: %1</translation>
    </message>
    <message>
        <source>Text: all languages</source>
        <translation>Texto: todos los idiomas</translation>
    </message>
    <message>
        <source>Keep as pictures</source>
        <translation>Conservar como imágenes</translation>
    </message>
    <message>
        <source>Angle %1</source>
        <translation>Ángulo %1</translation>
    </message>
</context>
<context>
    <name>CTitleList</name>
    <message>
        <source>Titles</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Tick the titles to convert; click one to preview it</source>
        <translation>Marque los títulos que desea convertir; haga clic en uno para previsualizarlo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Output name</source>
        <translation>Nombre de salida</translation>
    </message>
    <message>
        <source>Title %1</source>
        <translation>Título %1</translation>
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
        <translation>Seleccionar una carpeta</translation>
    </message>
    <message>
        <source>DVD folders and images (*.iso *.ISO)</source>
        <translation>Carpetas e imágenes de DVD (*.iso *.ISO)</translation>
    </message>
    <message>
        <source>Please select a folder.</source>
        <translation>Seleccione una carpeta.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; isn&apos;t accessible.</source>
        <translation>No se puede acceder a la carpeta «%1».</translation>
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
        <translation>Muestra los títulos de un DVD: una carpeta DVD (la carpeta que contiene VIDEO_TS, o
el propio VIDEO_TS), una imagen ISO de DVD o el nodo de dispositivo de una unidad
óptica como /dev/sr0.
  --all    mostrar también los títulos de menos de 10 segundos (menús, logotipos,
           imágenes fijas)
  --files  mostrar los archivos de título (VTS_xx_y.VOB) con el análisis del
           conversor de cada uno, para una carpeta DVD o la carpeta de un disco
           montado
  --json   imprimir JSON en lugar de una tabla, con el nombre sugerido a partir de
           la etiqueta</translation>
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
        <translation>Convierte títulos de un DVD (carpeta, imagen ISO o unidad) en un MP4 cada uno,
llamado «&lt;label&gt; - Title NN.mp4» (los episodios de un disco de serie
«&lt;label&gt; - Episode NN.mp4»), con los capítulos del título, como los convierte la
ventana. Sin opción de título convierte lo que list marca con * y +: el título
principal o los episodios de un disco de serie.
  --title N       convertir el título N; repetirla o dar una lista como 2-5,7 (los
                  títulos 2 a 5 y 7) para varios
  --main          convertir el título principal: el que el disco reproduce por sí
                  solo
  --all-titles    convertir cada título de 10 segundos o más
  --files         convertir uno a uno los archivos de título (VTS_xx_y.VOB) de una
                  carpeta DVD, con sus nombres, como hace la vista de archivos de
                  título
  --angle N       convertir el ángulo N de cada título (por omisión: 1; list
                  muestra los ángulos)
  --chapters A-B  convertir los capítulos A a B de cada título (A solo: el capítulo
                  A), con sus marcas de capítulo numeradas desde 1, llamado
                  «... - chapters A-B.mp4» («... - chapter A.mp4»)
  --preset NAME   un preajuste de orvex-dvd2mp4 presets (por omisión: el primero de
                  Recommended, «H.264 - looks like the DVD (recommended)»)
  --audio LANG    la primera pista de audio en ese idioma (en, fra, ger, …); all:
                  todas las pistas de audio; por omisión: la primera pista del
                  título
  --subtitles     none (por omisión); burn:LANG dibuja en la imagen la primera
                  pista de subtítulos en LANG; text:LANG la lee en una pista de
                  texto por reconocimiento óptico (OCR); text:all lee todas las
                  pistas de subtítulos como texto; keep: todas las pistas de
                  subtítulos como imágenes; forced:LANG solo los subtítulos forzados
                  de la pista en LANG, como pista de texto mostrada por omisión
  --srt           escribir además cada pista de texto junto al MP4 como
                  «&lt;name&gt;.&lt;lang&gt;.srt» (las forzadas «&lt;name&gt;.&lt;lang&gt;.forced.srt»)
  --deinterlace   auto (por omisión): examinar las imágenes y hacer progresivos los
                  títulos entrelazados o con telecine; off: dejarlos como están
  --crop          auto: buscar franjas negras a lo largo de todo el título y
                  recortar las que muestra casi todo él; off: conservarlas; por
                  omisión: auto con un preajuste Recommended, off con los demás
  -o DIR          la carpeta de salida, creada si falta (por omisión: la carpeta
                  actual)
  --overwrite     reemplazar los archivos de salida existentes; --no-overwrite los
                  conserva; sin ninguna de las dos, se pregunta en un terminal y, si
                  no, se conservan; un archivo que aparece mientras se convierte su
                  título se trata igual y, donde se conserva, el archivo nuevo se
                  numera («Title 03 (2).mp4»)
  --copy-first    leer primero cada título en una copia oculta en la carpeta de
                  salida, para que el origen quede libre pronto; la copia se borra
                  una vez convertida
  --eject         con --copy-first, expulsar el disco en cuanto se han leído sus
                  títulos
  --json          imprimir los eventos de la ejecución en la salida estándar como
                  JSON, un objeto por línea (vea la página de manual); los mensajes
                  siguen en la salida de errores
  --jobs N        convertir N títulos de un origen a la vez, cada conversor con su
                  parte del procesador; auto: uno por cada cuatro núcleos; por
                  omisión 1. Una unidad la lee un título cada vez; los nombres, el
                  diario, la detención y la reanudación son como uno tras otro
  --film NAME     nombrar para una mediateca: «NAME (YYYY)/NAME (YYYY).mp4» para el
                  título principal, los demás títulos en «NAME (YYYY)/extras/»; un
                  NAME vacío toma el nombre que list sugiere a partir de la
                  etiqueta del disco
  --year YYYY     el año de la película (por omisión: el de la etiqueta, como en
                  MY_FILM_2003)
  --series NAME   nombrar los episodios «NAME/Season NN/NAME SNNEMM.mp4», numerados
                  en el orden de episodios del disco (o en el de los títulos)
  --season N      la temporada de --series; 0 para los especiales
  --first-episode K  el número del primer episodio del disco (por omisión: 1)
  --name TEMPLATE  nombres a partir de una plantilla de los campos {label} {title}
                  {name} {year} {show} {season} {episode}, una / crea carpetas; los
                  nombres quedan dentro de la carpeta de salida. Los archivos se
                  etiquetan con el título, el año, la serie, la temporada, el
                  episodio y si es una película o una serie
  --cover         auto: un fotograma hacia la décima parte de cada título que no
                  sea negro ni un fundido, incrustado como portada del archivo (por
                  omisión con --film, --series o --name, que además escriben
                  poster.jpg junto a una película y folder.jpg en la carpeta de una
                  temporada, conservando el que ya haya); none; o FILE, una imagen
                  propia
Varios orígenes se convierten uno tras otro con las mismas opciones, en una sola
ejecución.
Muestra una barra de progreso en un terminal y, si no, una línea por cada décima,
luego una línea por título que dice cómo terminó. Ctrl+C detiene como el botón
Detener de la ventana: lo convertido del título en curso se conserva en un archivo
reproducible. Estado de salida: 0 si se convirtieron (o conservaron) todos los
títulos, 1 si alguno no, 130 tras detener con Ctrl+C, 143 tras detener con SIGTERM.
Un diario de la ejecución se guarda en la carpeta de datos hasta que la ejecución
termina o se detiene con Ctrl+C; tras un kill, un fallo, SIGTERM o un cierre de
sesión, resume retoma la ejecución.</translation>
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
        <translation>Reanuda una ejecución de convert (o de la ventana) interrumpida por un fallo, un
kill, un cierre de sesión o un corte de luz: el mismo origen, las mismas elecciones
y la misma carpeta de salida; se convierten los títulos pendientes, y el
interrumpido de nuevo (reemplazando lo que quedaba de él). Los archivos existentes
se tratan como eligió la ejecución (reemplazados, conservados o preguntados);
--no-overwrite los conserva elija lo que elija. El origen debe volver a poder leerse
y contener el mismo disco. Cada ejecución tiene su propio diario; las que siguen en
curso no se tocan.
  N        la ejecución interrumpida numerada N por --list (por omisión: la
           última)
  --list   mostrar cada ejecución interrumpida: el origen, N de M títulos hechos,
           los títulos pendientes
  --json   imprimir los eventos de la ejecución como líneas JSON en la salida
           estándar, como convert
  --jobs N convertir los títulos restantes de N en N a la vez, como convert --jobs
Estado de salida como en convert; 1 si no hay nada que reanudar, falta el origen o
contiene otro disco, o el diario está dañado (entonces se aparta, no se pierde).</translation>
    </message>
    <message>
        <source>presets</source>
        <translation>presets</translation>
    </message>
    <message>
        <source>Lists the output presets by category.</source>
        <translation>Muestra los preajustes de salida por categoría.</translation>
    </message>
    <message>
        <source>watch [--drive DEV]... [--folder DIR]... [--again] [--on-title-done CMD]
          [--on-disc-done CMD] [convert options] [--json] [--config]</source>
        <translation>watch [--drive DEV]... [--folder DIR]... [--again] [--on-title-done CMD]
          [--on-disc-done CMD] [opciones de convert] [--json] [--config]</translation>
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
        <translation>Funciona hasta que se detiene y convierte cada DVD que aparece: un disco insertado
en una unidad vigilada se lee en copias, se expulsa y se convierte (uno que no se
puede leer se expulsa y se avisa); una imagen ISO (.iso) o una carpeta DVD copiada
en una carpeta vigilada se convierte cuando deja de crecer (sus archivos sin cambios
durante unos segundos) y luego se deja donde está. Cada una se recuerda, para no
convertirla nunca dos veces.
  --drive DEV     una unidad que vigilar (/dev/sr0); repetirla para varias; sin
                  --drive ni --folder, todas las unidades ópticas. Las inserciones
                  las avisa UDisks2 donde el bus del sistema lo tiene; si no, se
                  pregunta a cada unidad cada 2 s
  --folder DIR    una carpeta que vigilar; repetirla para varias
  --again         convertir una segunda copia de un disco ya convertido (la misma
                  etiqueta y huella); sin ella, la copia se omite con una línea
  --on-title-done CMD  ejecutar CMD al terminar cada título, --on-disc-done CMD al
                  terminar cada disco: dividida en palabras como haría un shell,
                  ejecutada sin shell, con el evento como JSON en su entrada
                  estándar y ORVEX_OUTPUT, ORVEX_OUTCOME, ORVEX_LABEL, ORVEX_TITLE,
                  ORVEX_SECONDS en su entorno; una que falla o dura más de un
                  minuto (entonces se termina) se avisa en la salida de errores, y
                  la vigilancia continúa
  --config        tomar las opciones de watch.conf en la carpeta de configuración
                  (~/.config/Local AppWizard-Generated Applications/), una por
                  línea: la opción, un espacio, su valor tal cual (sin comillas)
  --overwrite     reemplazar los archivos de salida existentes; sin ella se
                  conservan, ya que no hay nadie a quien preguntar
Todas las demás opciones de convert se aplican a cada origen (sus títulos,
preajuste, audio, subtítulos, carpeta de salida, nombres, --jobs, …), salvo las de
archivos de título, copias y expulsión.
SIGTERM o Ctrl+C termina la vigilancia en pocos segundos: el título en curso se
conserva como archivo parcial, y el diario de la vigilancia retoma el resto cuando
vuelve a empezar, como tras un fallo. Estado de salida: 143 tras terminar por
SIGTERM, 130 por Ctrl+C o SIGHUP, 2 con argumentos incorrectos.</translation>
    </message>
    <message>
        <source>Usage: orvex-dvd2mp4 COMMAND [OPTIONS]

Reads and converts DVDs for Orvex Free DVD To MP4 Converter.

Commands:
</source>
        <translation>Uso: orvex-dvd2mp4 COMMAND [OPTIONS]

Lee y convierte DVD para Orvex Free DVD To MP4 Converter.

Órdenes:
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
    Muestra esta ayuda; orvex-dvd2mp4 COMMAND --help (o -h) muestra la de una orden.

  orvex-dvd2mp4 --version
    Muestra la versión.

Estado de salida: 0 si todo va bien, 1 si no se puede leer el origen o no se ha
convertido un título, 2 con argumentos incorrectos, 130 si se ha detenido una
conversión (Ctrl+C), 143 si la ha detenido SIGTERM.
Los discos cifrados se leen donde el sistema tiene instalado libdvdcss.
</translation>
    </message>
    <message>
        <source>no command given (try orvex-dvd2mp4 --help)</source>
        <translation>no se ha indicado ninguna orden (pruebe orvex-dvd2mp4 --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (try orvex-dvd2mp4 --help)</source>
        <translation>orden «%1» desconocida (pruebe orvex-dvd2mp4 --help)</translation>
    </message>
    <message>
        <source>Usage: orvex-dvd2mp4 %1</source>
        <translation>Uso: orvex-dvd2mp4 %1</translation>
    </message>
</context>
<context>
    <name>CommandWords</name>
    <message>
        <source>a &apos; is not closed</source>
        <translation>falta cerrar una &apos;</translation>
    </message>
    <message>
        <source>a &quot; is not closed</source>
        <translation>falta cerrar una &quot;</translation>
    </message>
    <message>
        <source>there is no command</source>
        <translation>no se indica ninguna orden</translation>
    </message>
</context>
<context>
    <name>ConsoleRun</name>
    <message>
        <source>y</source>
        <comment>the short yes to [y/N]</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>the yes to [y/N]</comment>
        <translation>sí</translation>
    </message>
    <message>
        <source>elapsed %1</source>
        <translation>transcurrido %1</translation>
    </message>
    <message>
        <source>, left %1</source>
        <translation>, restante %1</translation>
    </message>
    <message>
        <source>the conversion could not start</source>
        <translation>la conversión no ha podido empezar</translation>
    </message>
    <message>
        <source>Stopping: the title being converted ends here and what was converted of it is kept.</source>
        <translation>Deteniendo: el título en conversión termina aquí y se conserva lo que se ha convertido de él.</translation>
    </message>
    <message>
        <source>, %1x</source>
        <translation>, %1x</translation>
    </message>
    <message>
        <source>, run %1%</source>
        <translation>, ejecución %1 %</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>; pictures: %1</source>
        <translation>; imágenes: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists and is kept: there is no terminal to ask on (--overwrite replaces existing files).</source>
        <translation>«%1» ya existe y se conserva: no hay ningún terminal donde preguntar (--overwrite reemplaza los archivos existentes).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it? [y/N] </source>
        <translation>«%1» ya existe. ¿Reemplazarlo? [s/N] </translation>
    </message>
</context>
<context>
    <name>ConsoleTitles</name>
    <message>
        <source>Stopping: the titles being converted end here and what was converted of each is kept.</source>
        <translation>Deteniendo: los títulos en conversión terminan aquí y se conserva lo que se ha convertido de cada uno.</translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <translation>%1 %2 %</translation>
    </message>
    <message>
        <source>[run] %1%</source>
        <translation>[ejecución] %1 %</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>The data folder &quot;%1&quot; cannot be written (%2): the run keeps no journal to resume it from and no activity log.</source>
        <translation>No se puede escribir en la carpeta de datos «%1» (%2): la conversión no guarda ningún registro para reanudarla ni registro de actividad.</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>a title number</source>
        <translation>un número de título</translation>
    </message>
    <message>
        <source>a preset name</source>
        <translation>el nombre de un preajuste</translation>
    </message>
    <message>
        <source>a language code or all</source>
        <translation>un código de idioma o all</translation>
    </message>
    <message>
        <source>none, burn:LANG, text:LANG, text:all, keep or forced:LANG</source>
        <translation>none, burn:LANG, text:LANG, text:all, keep o forced:LANG</translation>
    </message>
    <message>
        <source>auto or off</source>
        <translation>auto u off</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a number of titles or auto</source>
        <translation>un número de títulos o auto</translation>
    </message>
    <message>
        <source>an angle number</source>
        <translation>un número de ángulo</translation>
    </message>
    <message>
        <source>a chapter or a range of chapters</source>
        <translation>un capítulo o un intervalo de capítulos</translation>
    </message>
    <message>
        <source>convert: --audio takes a language code (en, fra, ...) or all, got &quot;%1&quot;</source>
        <translation>convert: --audio admite un código de idioma (en, fra, …) o all, no «%1»</translation>
    </message>
    <message>
        <source>convert: --subtitles takes none, burn:LANG, text:LANG, text:all, keep or forced:LANG, got &quot;%1&quot;</source>
        <translation>convert: --subtitles admite none, burn:LANG, text:LANG, text:all, keep o forced:LANG, no «%1»</translation>
    </message>
    <message>
        <source>convert: --deinterlace takes auto or off, got &quot;%1&quot;</source>
        <translation>convert: --deinterlace admite auto u off, no «%1»</translation>
    </message>
    <message>
        <source>convert: --crop takes auto or off, got &quot;%1&quot;</source>
        <translation>convert: --crop admite auto u off, no «%1»</translation>
    </message>
    <message>
        <source>convert: %1 needs %2</source>
        <translation>convert: %1 necesita %2</translation>
    </message>
    <message>
        <source>convert: unknown option &quot;%1&quot;</source>
        <translation>convert: opción «%1» desconocida</translation>
    </message>
    <message>
        <source>convert: SOURCE is missing (a DVD folder, an ISO image or a drive)</source>
        <translation>convert: falta SOURCE (una carpeta DVD, una imagen ISO o una unidad)</translation>
    </message>
    <message>
        <source>convert: choose the titles with one of --title, --main and --all-titles</source>
        <translation>convert: elija los títulos con una sola de las opciones --title, --main y --all-titles</translation>
    </message>
    <message>
        <source>convert: --files converts every title file with all its tracks; --title, --main, --all-titles, --audio and --subtitles are for DVD titles</source>
        <translation>convert: --files convierte cada archivo de título con todas sus pistas; --title, --main, --all-titles, --audio y --subtitles son para títulos de DVD</translation>
    </message>
    <message>
        <source>convert: --angle and --chapters are for DVD titles; --files converts whole title files</source>
        <translation>convert: --angle y --chapters son para títulos de DVD; --files convierte archivos de título completos</translation>
    </message>
    <message>
        <source>convert: --film, --series, --name and --cover are for DVD titles; --files keeps the title files&apos; names</source>
        <translation>convert: --film, --series, --name y --cover son para títulos de DVD; --files conserva los nombres de los archivos de título</translation>
    </message>
    <message>
        <source>convert: --overwrite and --no-overwrite exclude each other</source>
        <translation>convert: --overwrite y --no-overwrite se excluyen entre sí</translation>
    </message>
    <message>
        <source>convert: --copy-first reads DVD titles; --files converts the title files where they are</source>
        <translation>convert: --copy-first lee títulos de DVD; --files convierte los archivos de título donde están</translation>
    </message>
    <message>
        <source>convert: --eject ejects the disc once its titles are read: it goes with --copy-first</source>
        <translation>convert: --eject expulsa el disco en cuanto se han leído sus títulos: va con --copy-first</translation>
    </message>
    <message>
        <source>convert: --srt writes text subtitles: it goes with --subtitles text:LANG, text:all or forced:LANG</source>
        <translation>convert: --srt escribe subtítulos de texto: va con --subtitles text:LANG, text:all o forced:LANG</translation>
    </message>
    <message>
        <source>convert: title %1 cannot be converted: %2</source>
        <translation>convert: el título %1 no se puede convertir: %2</translation>
    </message>
    <message>
        <source>convert: the disc has no title %1 (orvex-dvd2mp4 list --all lists its titles)</source>
        <translation>convert: el disco no tiene título %1 (orvex-dvd2mp4 list --all muestra sus títulos)</translation>
    </message>
    <message>
        <source>orvex-dvd2mp4: title %1 has no audio in &quot;%2&quot;; it keeps its first track
</source>
        <translation>orvex-dvd2mp4: el título %1 no tiene audio en «%2»; conserva su primera pista
</translation>
    </message>
    <message>
        <source>orvex-dvd2mp4: title %1 has no subtitles in &quot;%2&quot;; none are converted
</source>
        <translation>orvex-dvd2mp4: el título %1 no tiene subtítulos en «%2»; no se convierte ninguno
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no titles</source>
        <translation>«%1» no tiene títulos</translation>
    </message>
    <message>
        <source>convert: there is no preset &quot;%1&quot; (orvex-dvd2mp4 presets lists them)</source>
        <translation>convert: no existe el preajuste «%1» (orvex-dvd2mp4 presets los muestra)</translation>
    </message>
    <message>
        <source>convert: the preset &quot;%1&quot; does not run on this machine: %2</source>
        <translation>convert: el preajuste «%1» no funciona en este equipo: %2</translation>
    </message>
</context>
<context>
    <name>ConvertPlan</name>
    <message>
        <source>&quot;%1&quot; is not a folder: --files takes the title files of a DVD folder or of a mounted disc</source>
        <translation>«%1» no es una carpeta: --files toma los archivos de título de una carpeta DVD o de un disco montado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no title files (.VOB)</source>
        <translation>«%1» no contiene archivos de título (.VOB)</translation>
    </message>
</context>
<context>
    <name>ConverterFailure</name>
    <message>
        <source>The output folder %1 is full (%2 MB free)</source>
        <translation>La carpeta de salida %1 está llena (%2 MB libres)</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>the window and its controls</source>
        <translation>la ventana y sus controles</translation>
    </message>
    <message>
        <source>LGPL-3.0-only, or GPL-2.0-only or GPL-3.0-only</source>
        <translation>LGPL-3.0-only, o GPL-2.0-only o GPL-3.0-only</translation>
    </message>
    <message>
        <source>the converter, run as a program of its own</source>
        <translation>el conversor, ejecutado como programa independiente</translation>
    </message>
    <message>
        <source>LGPL-2.1-or-later; GPL-2.0-or-later when built with its GPL parts, as Debian builds it</source>
        <translation>LGPL-2.1-or-later; GPL-2.0-or-later si se compila con sus partes GPL, como lo compila Debian</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>la vista previa</translation>
    </message>
    <message>
        <source>GPL-2.0-or-later; LGPL-2.1-or-later when built without its GPL parts</source>
        <translation>GPL-2.0-or-later; LGPL-2.1-or-later si se compila sin sus partes GPL</translation>
    </message>
    <message>
        <source>reading the structure and the titles of a DVD</source>
        <translation>la lectura de la estructura y los títulos de un DVD</translation>
    </message>
    <message>
        <source>where installed, loaded by libdvdread to read encrypted discs</source>
        <translation>si está instalado, lo carga libdvdread para leer discos cifrados</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>Licence: GPL-3.0-or-later. This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY. The licence&apos;s full text is at https://www.gnu.org/licenses/gpl-3.0.html.</source>
        <translation>Licencia: GPL-3.0-or-later. Este programa es software libre: puede redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU publicada por la Free Software Foundation, ya sea la versión 3 de la Licencia o (a su elección) cualquier versión posterior. Se ofrece SIN NINGUNA GARANTÍA. El texto completo de la licencia está en https://www.gnu.org/licenses/gpl-3.0.html.</translation>
    </message>
    <message>
        <source>Built on:</source>
        <translation>Basado en:</translation>
    </message>
    <message>
        <source>%1: %2. Licence: %3. %4</source>
        <translation>%1: %2. Licencia: %3. %4</translation>
    </message>
</context>
<context>
    <name>DesktopNotification</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>DvdDisc</name>
    <message>
        <source>Episode %1</source>
        <translation>Episodio %1</translation>
    </message>
    <message>
        <source>Play all: %1</source>
        <translation>Reproducir todo: %1</translation>
    </message>
    <message>
        <source>Duplicate of %1</source>
        <translation>Duplicado de %1</translation>
    </message>
    <message>
        <source>Scrambled copy</source>
        <translation>Copia cifrada</translation>
    </message>
</context>
<context>
    <name>DvdSourceKind</name>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a DVD image.</source>
        <translation>%1 no es una imagen de DVD.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 holds no VIDEO_TS folder.</source>
        <translation>%1 no contiene ninguna carpeta VIDEO_TS.</translation>
    </message>
    <message>
        <source>%1 is neither a DVD folder, an image nor a drive.</source>
        <translation>%1 no es una carpeta de DVD, ni una imagen ni una unidad.</translation>
    </message>
    <message>
        <source>%1 is a truncated DVD image (%2 of %3 KB).</source>
        <translation>%1 es una imagen de DVD truncada (%2 de %3 KB).</translation>
    </message>
</context>
<context>
    <name>EncoderAvailability</name>
    <message>
        <source>no render node %1</source>
        <translation>no hay nodo de renderizado %1</translation>
    </message>
    <message>
        <source>no render node in %1</source>
        <translation>no hay ningún nodo de renderizado en %1</translation>
    </message>
    <message>
        <source>no NVIDIA driver: %1 is missing</source>
        <translation>no hay controlador de NVIDIA: falta %1</translation>
    </message>
    <message>
        <source>the converter has no %1 encoder</source>
        <translation>el conversor no tiene el codificador %1</translation>
    </message>
    <message>
        <source>the test encode failed: %1</source>
        <translation>la codificación de prueba falló: %1</translation>
    </message>
    <message>
        <source>the converter %1 could not be started</source>
        <translation>no se pudo iniciar el conversor %1</translation>
    </message>
    <message>
        <source>it did not end within %1 s</source>
        <translation>no terminó en %1 s</translation>
    </message>
    <message>
        <source>the converter ended with status %1</source>
        <translation>el conversor terminó con el estado %1</translation>
    </message>
</context>
<context>
    <name>EncoderPresets</name>
    <message>
        <source>AV1 plays in current Chrome, Firefox and Edge, VLC 3 and mpv, Android 10 and later, Windows 10 and 11 with the AV1 extension, and recent TVs; Apple devices only from the iPhone 15 Pro and M3 Macs on, older TVs, game consoles and car players not at all</source>
        <translation>AV1 se reproduce en las versiones actuales de Chrome, Firefox y Edge, en VLC 3 y mpv, en Android 10 y posteriores, en Windows 10 y 11 con la extensión AV1 y en los televisores recientes; en los dispositivos de Apple solo a partir del iPhone 15 Pro y los Mac con M3, y en los televisores antiguos, las videoconsolas y los equipos de coche, en absoluto</translation>
    </message>
</context>
<context>
    <name>FolderFields</name>
    <message>
        <source>Select a folder</source>
        <translation>Seleccionar una carpeta</translation>
    </message>
    <message>
        <source>No file manager could be started to show &quot;%1&quot;.</source>
        <translation>No se ha podido iniciar ningún gestor de archivos para mostrar «%1».</translation>
    </message>
</context>
<context>
    <name>HookRunner</name>
    <message>
        <source>%1 &quot;%2&quot; was not run: the watch ended</source>
        <translation>%1 «%2» no se ejecutó: la vigilancia terminó</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1 no se pudo iniciar: %2</translation>
    </message>
    <message>
        <source>%1 ran for more than %2 s and was killed</source>
        <translation>%1 se ejecutó durante más de %2 s y se detuvo a la fuerza</translation>
    </message>
    <message>
        <source>%1 was killed: the watch ended</source>
        <translation>%1 se detuvo a la fuerza: la vigilancia terminó</translation>
    </message>
    <message>
        <source>%1 ended by a signal</source>
        <translation>%1 terminó por una señal</translation>
    </message>
    <message>
        <source>%1 failed with exit status %2</source>
        <translation>%1 falló con el estado de salida %2</translation>
    </message>
    <message>
        <source>%1 failed with exit status %2: %3</source>
        <translation>%1 falló con el estado de salida %2: %3</translation>
    </message>
</context>
<context>
    <name>InterruptedRun</name>
    <message>
        <source>
It was set aside as &quot;%1&quot;.</source>
        <translation>
Se ha apartado como «%1».</translation>
    </message>
</context>
<context>
    <name>JobConversion</name>
    <message>
        <source>The converter could not start</source>
        <translation>El conversor no se pudo iniciar</translation>
    </message>
    <message>
        <source>The output file could not be made in %1 (%2)</source>
        <translation>No se pudo crear el archivo de salida en %1 (%2)</translation>
    </message>
    <message>
        <source>The output folder %1 no longer exists</source>
        <translation>La carpeta de salida %1 ya no existe</translation>
    </message>
    <message>
        <source>the file made was removed</source>
        <translation>el archivo creado se eliminó</translation>
    </message>
</context>
<context>
    <name>JobPlacement</name>
    <message>
        <source>%1 could not be written</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>subtitles saved as %1: %2 was kept</source>
        <translation>subtítulos guardados como %1: se conservó %2</translation>
    </message>
    <message>
        <source>The converted file could not be moved to %1</source>
        <translation>No se pudo mover el archivo convertido a %1</translation>
    </message>
    <message>
        <source>the file made was removed</source>
        <translation>el archivo creado se eliminó</translation>
    </message>
    <message>
        <source>the file made could not be kept</source>
        <translation>no se pudo conservar el archivo creado</translation>
    </message>
    <message>
        <source>kept as %1</source>
        <translation>conservado como %1</translation>
    </message>
</context>
<context>
    <name>JobTextTracks</name>
    <message>
        <source>The text subtitles were left out: the OCR module could not be loaded (%1)</source>
        <translation>Se omitieron los subtítulos de texto: no se pudo cargar el módulo de OCR (%1)</translation>
    </message>
    <message>
        <source>No forced subtitles were read from the &quot;%1&quot; track</source>
        <translation>No se leyó ningún subtítulo forzado de la pista «%1»</translation>
    </message>
    <message>
        <source>No subtitles were read from the &quot;%1&quot; track</source>
        <translation>No se leyó ningún subtítulo de la pista «%1»</translation>
    </message>
    <message>
        <source>The text subtitles could not be written: %1</source>
        <translation>No se pudieron escribir los subtítulos de texto: %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>The text subtitles could not be added: %1</source>
        <translation>No se pudieron añadir los subtítulos de texto: %1</translation>
    </message>
    <message>
        <source>the converter failed</source>
        <translation>el conversor falló</translation>
    </message>
</context>
<context>
    <name>JobsOption</name>
    <message>
        <source>%1: --jobs takes a number of titles from 1 to %2 or auto, got &quot;%3&quot;</source>
        <translation>%1: --jobs admite un número de títulos de 1 a %2 o auto, no «%3»</translation>
    </message>
</context>
<context>
    <name>LibDvdStructureReader</name>
    <message>
        <source>%1: the drive holds no readable disc.</source>
        <translation>%1: la unidad no contiene ningún disco legible.</translation>
    </message>
    <message>
        <source>%1 cannot be opened as a DVD.</source>
        <translation>%1 no se puede abrir como DVD.</translation>
    </message>
    <message>
        <source>%1: the DVD&apos;s title table (VIDEO_TS.IFO) is damaged.</source>
        <translation>%1: la tabla de títulos del DVD (VIDEO_TS.IFO) está dañada.</translation>
    </message>
    <message>
        <source>%1 is not a DVD: it holds no VIDEO_TS.IFO.</source>
        <translation>%1 no es un DVD: no contiene VIDEO_TS.IFO.</translation>
    </message>
    <message>
        <source>%1: the DVD&apos;s title set file VTS_%2_0.IFO is damaged (%3).</source>
        <translation>%1: el archivo del conjunto de títulos VTS_%2_0.IFO del DVD está dañado (%3).</translation>
    </message>
</context>
<context>
    <name>LibraryNaming</name>
    <message>
        <source>{%1} is not a field: the fields are {%2}</source>
        <translation>{%1} no es un campo: los campos son {%2}</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>list: unknown option &quot;%1&quot;</source>
        <translation>list: opción «%1» desconocida</translation>
    </message>
    <message>
        <source>list: one SOURCE only, got &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>list: solo una SOURCE, no «%1» y «%2»</translation>
    </message>
    <message>
        <source>list: SOURCE is missing (a DVD folder, an ISO image or a drive)</source>
        <translation>list: falta SOURCE (una carpeta DVD, una imagen ISO o una unidad)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Conj.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Ángulos</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>* main title</source>
        <translation>* título principal</translation>
    </message>
    <message>
        <source>* main title, + taken by default</source>
        <translation>* título principal, + elegido por omisión</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s) under %1 seconds</source>
        <translation>
            <numerusform>%n título de menos de %1 segundos</numerusform>
            <numerusform>%n títulos de menos de %1 segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate or scrambled title(s)</source>
        <translation>
            <numerusform>%n título duplicado o codificado</numerusform>
            <numerusform>%n títulos duplicados o codificados</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 not listed (--all lists them)</source>
        <translation>; %1 sin mostrar (--all los muestra)</translation>
    </message>
    <message>
        <source>; %1 and %2 not listed (--all lists them)</source>
        <translation>; %1 y %2 sin mostrar (--all los muestra)</translation>
    </message>
</context>
<context>
    <name>ListTabs</name>
    <message>
        <source>Queue (%1)</source>
        <translation>Cola (%1)</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Source or queue</source>
        <translation>Origen o cola</translation>
    </message>
    <message>
        <source>Shows the loaded source or the queue in the list&apos;s place</source>
        <translation>Muestra el origen cargado o la cola en el lugar de la lista</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>The loaded source (%1)</source>
        <translation>El origen cargado (%1)</translation>
    </message>
    <message>
        <source>The queue (%1)</source>
        <translation>La cola (%1)</translation>
    </message>
</context>
<context>
    <name>NamingOptions</name>
    <message>
        <source>a film&apos;s name</source>
        <translation>el nombre de una película</translation>
    </message>
    <message>
        <source>a series&apos; name</source>
        <translation>el nombre de una serie</translation>
    </message>
    <message>
        <source>a year</source>
        <translation>un año</translation>
    </message>
    <message>
        <source>a season number</source>
        <translation>un número de temporada</translation>
    </message>
    <message>
        <source>an episode number</source>
        <translation>un número de episodio</translation>
    </message>
    <message>
        <source>a name template</source>
        <translation>una plantilla de nombre</translation>
    </message>
    <message>
        <source>auto, none or a picture file</source>
        <translation>auto, none o un archivo de imagen</translation>
    </message>
    <message>
        <source>convert: %1 needs %2</source>
        <translation>convert: %1 necesita %2</translation>
    </message>
    <message>
        <source>convert: --film and --series exclude each other</source>
        <translation>convert: --film y --series se excluyen entre sí</translation>
    </message>
    <message>
        <source>convert: --year takes a year such as 2003, got &quot;%1&quot;</source>
        <translation>convert: --year admite un año como 2003, no «%1»</translation>
    </message>
    <message>
        <source>convert: --season takes a number from 0 (specials), got &quot;%1&quot;</source>
        <translation>convert: --season admite un número desde 0 (especiales), no «%1»</translation>
    </message>
    <message>
        <source>convert: --first-episode takes a number from 1, got &quot;%1&quot;</source>
        <translation>convert: --first-episode admite un número desde 1, no «%1»</translation>
    </message>
    <message>
        <source>convert: --cover takes auto, none or a picture file; &quot;%1&quot; is not a file</source>
        <translation>convert: --cover admite auto, none o un archivo de imagen; «%1» no es un archivo</translation>
    </message>
    <message>
        <source>convert: --year goes with --film or --series</source>
        <translation>convert: --year va con --film o --series</translation>
    </message>
    <message>
        <source>convert: --season and --first-episode go with --series</source>
        <translation>convert: --season y --first-episode van con --series</translation>
    </message>
    <message>
        <source>convert: --series needs --season N (0 for specials)</source>
        <translation>convert: --series necesita --season N (0 para los especiales)</translation>
    </message>
</context>
<context>
    <name>OcrReader</name>
    <message>
        <source>an unnamed language</source>
        <translation>un idioma sin nombre</translation>
    </message>
    <message>
        <source>OCR has no language data for %1; English is used</source>
        <translation>El OCR no tiene datos de idioma para %1; se usa el inglés</translation>
    </message>
    <message>
        <source>OCR language data for %1 is not installed (package tesseract-ocr-%2); English is used</source>
        <translation>Los datos de idioma de OCR para %1 no están instalados (paquete tesseract-ocr-%2); se usa el inglés</translation>
    </message>
    <message>
        <source>OCR language data is not installed (package tesseract-ocr-eng); subtitles cannot be read into text</source>
        <translation>Los datos de idioma de OCR no están instalados (paquete tesseract-ocr-eng); los subtítulos no se pueden convertir en texto</translation>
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
        <translation>Uso: OrvexDVDRipper [ORIGEN]
     OrvexDVDRipper --help | --version

Abre la ventana, con ORIGEN cargado si se indica: una carpeta de DVD (o la carpeta que
contiene su carpeta VIDEO_TS, como un disco montado) o una imagen ISO. Si ya hay una
ventana abierta, se le pasa ORIGEN.

  -h, --help    muestra esta ayuda y termina
  --version     muestra la versión y termina

La herramienta de línea de órdenes orvex-dvd2mp4 lista y convierte sin ventana.
</translation>
    </message>
    <message>
        <source>OrvexDVDRipper: unknown arguments</source>
        <translation>OrvexDVDRipper: argumentos desconocidos</translation>
    </message>
</context>
<context>
    <name>OutputCheck</name>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>no video</source>
        <translation>sin vídeo</translation>
    </message>
    <message>
        <source>no audio</source>
        <translation>sin audio</translation>
    </message>
    <message>
        <source>%1 s shorter than the title</source>
        <translation>%1 s más corto que el título</translation>
    </message>
    <message>
        <source>%1 s longer than the title</source>
        <translation>%1 s más largo que el título</translation>
    </message>
</context>
<context>
    <name>OutputFolders</name>
    <message>
        <source>The folder &quot;%1&quot; could not be made (%2)</source>
        <translation>No se pudo crear la carpeta «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is not a folder</source>
        <translation>«%1» en la carpeta de salida no es una carpeta</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened (%2)</source>
        <translation>No se pudo abrir la carpeta «%1» (%2)</translation>
    </message>
    <message>
        <source>The output folder could not be opened (%1)</source>
        <translation>No se pudo abrir la carpeta de salida (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a folder</source>
        <translation>«%1» no puede ser el nombre de una carpeta</translation>
    </message>
</context>
<context>
    <name>OutputNameColumn</name>
    <message>
        <source>A file of this name is in the output folder: you are asked before it is replaced</source>
        <translation>Hay un archivo con este nombre en la carpeta de salida: se le preguntará antes de reemplazarlo</translation>
    </message>
</context>
<context>
    <name>OutputNames</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>A file name cannot be empty</source>
        <translation>Un nombre de archivo no puede estar vacío</translation>
    </message>
    <message>
        <source>A file name cannot be &quot;%1&quot;</source>
        <translation>Un nombre de archivo no puede ser «%1»</translation>
    </message>
    <message>
        <source>A file name cannot contain /</source>
        <translation>Un nombre de archivo no puede contener /</translation>
    </message>
    <message>
        <source>A file name cannot contain control characters</source>
        <translation>Un nombre de archivo no puede contener caracteres de control</translation>
    </message>
    <message>
        <source>A file name cannot contain %1: USB sticks and memory cards formatted for Windows cannot hold it</source>
        <translation>Un nombre de archivo no puede contener %1: las memorias USB y tarjetas de memoria formateadas para Windows no lo admiten</translation>
    </message>
    <message>
        <source>A file name can be at most %1 bytes long</source>
        <translation>Un nombre de archivo puede tener como máximo %1 bytes</translation>
    </message>
    <message>
        <source>this one is numbered (%1)</source>
        <translation>este recibe el número (%1)</translation>
    </message>
    <message>
        <source>the later one is numbered %1</source>
        <translation>el posterior recibe el número %1</translation>
    </message>
    <message>
        <source>the later ones are numbered %1</source>
        <translation>los posteriores reciben los números %1</translation>
    </message>
    <message>
        <source>Same name as %1: %2</source>
        <translation>Mismo nombre que %1: %2</translation>
    </message>
</context>
<context>
    <name>PictureFit</name>
    <message>
        <source>frame rate %1 → %2 (preset)</source>
        <translation>velocidad de fotogramas %1 → %2 (preajuste)</translation>
    </message>
</context>
<context>
    <name>PictureScan</name>
    <message>
        <source>Progressive</source>
        <translation>Progresivo</translation>
    </message>
    <message>
        <source>Interlaced: deinterlaced</source>
        <translation>Entrelazado: desentrelazado</translation>
    </message>
    <message>
        <source>Telecined film: 23.976 fps</source>
        <translation>Película con telecine: 23,976 fps</translation>
    </message>
    <message>
        <source>Soft telecined film: 23.976 fps</source>
        <translation>Película con telecine por software: 23,976 fps</translation>
    </message>
    <message>
        <source>Film and video: variable frame rate</source>
        <translation>Película y vídeo: velocidad de fotogramas variable</translation>
    </message>
</context>
<context>
    <name>PresetFigures</name>
    <message>
        <source>quality</source>
        <translation>calidad</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>DVD size</source>
        <translation>tamaño de DVD</translation>
    </message>
    <message>
        <source>%1: about %2 MB an hour; %3 presets keep the DVD&apos;s look</source>
        <translation>%1: unos %2 MB por hora; los preajustes de «%3» conservan el aspecto del DVD</translation>
    </message>
    <message>
        <source>%1: about %2 MB an hour</source>
        <translation>%1: unos %2 MB por hora</translation>
    </message>
</context>
<context>
    <name>PresetsCommand</name>
    <message>
        <source>presets takes no arguments, got &quot;%1&quot;</source>
        <translation>presets no admite argumentos, no «%1»</translation>
    </message>
    <message>
        <source> (the window&apos;s category)</source>
        <translation> (la categoría de la ventana)</translation>
    </message>
    <message>
        <source> (in the window too; the first is convert&apos;s default)</source>
        <translation> (también en la ventana; el primero es el predeterminado de convert)</translation>
    </message>
    <message>
        <source>Unavailable on this machine</source>
        <translation>No disponibles en este equipo</translation>
    </message>
    <message>
        <source>[unavailable: %1]</source>
        <translation>[no disponible: %1]</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Preview unavailable</source>
        <translation>Vista previa no disponible</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Reproducir o pausar</translation>
    </message>
    <message>
        <source>Plays or pauses the preview</source>
        <translation>Reproduce o pausa la vista previa</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Where the preview is in the title: click or drag</source>
        <translation>Dónde está la vista previa en el título: haga clic o arrastre</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Save the picture shown in the snapshot folder</source>
        <translation>Guardar la imagen mostrada en la carpeta de capturas</translation>
    </message>
    <message>
        <source>Use as cover</source>
        <translation>Usar como carátula</translation>
    </message>
    <message>
        <source>Embed the picture shown as the cover of the disc&apos;s converted files</source>
        <translation>Insertar la imagen mostrada como carátula en los archivos convertidos del disco</translation>
    </message>
    <message>
        <source>Snapshot not saved: the folder &quot;%1&quot; does not exist.</source>
        <translation>Captura no guardada: la carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>Snapshot not saved: the folder &quot;%1&quot; is not writable.</source>
        <translation>Captura no guardada: no se puede escribir en la carpeta «%1».</translation>
    </message>
    <message>
        <source>Snapshot saved: %1</source>
        <translation>Captura guardada: %1</translation>
    </message>
    <message>
        <source>Snapshot not saved: &quot;%1&quot; could not be written.</source>
        <translation>Captura no guardada: no se pudo escribir «%1».</translation>
    </message>
    <message>
        <source>Cover not chosen: the folder &quot;%1&quot; cannot be made.</source>
        <translation>Carátula no elegida: no se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>Cover not chosen: the picture could not be saved.</source>
        <translation>Carátula no elegida: no se pudo guardar la imagen.</translation>
    </message>
    <message>
        <source>Cover chosen: %1</source>
        <translation>Carátula elegida: %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>QueueController</name>
    <message>
        <source>Added %1: it converts after the entries before it.</source>
        <translation>%1 añadido: se convertirá después de las entradas anteriores.</translation>
    </message>
    <message>
        <source>A queue was interrupted: %1 of %2 sources are done. Convert the remaining sources?</source>
        <translation>Se interrumpió una cola: %1 de %2 orígenes están terminados. ¿Convertir los orígenes restantes?</translation>
    </message>
    <message>
        <source>The queue is converting. Stop it and quit?</source>
        <translation>La cola está convirtiendo. ¿Detenerla y salir?</translation>
    </message>
    <message>
        <source>Are you sure that you want to stop the queue?</source>
        <translation>¿Seguro que quiere detener la cola?</translation>
    </message>
</context>
<context>
    <name>QueueEntry</name>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Reading title %1 of %2</source>
        <translation>Leyendo el título %1 de %2</translation>
    </message>
    <message>
        <source>Converting title %1 of %2</source>
        <translation>Convirtiendo el título %1 de %2</translation>
    </message>
    <message>
        <source>Paused before title %1 of %2</source>
        <translation>En pausa antes del título %1 de %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>a title could not be converted</source>
        <translation>no se pudo convertir un título</translation>
    </message>
    <message>
        <source>nothing is left to convert</source>
        <translation>no queda nada por convertir</translation>
    </message>
</context>
<context>
    <name>QueueJournal</name>
    <message>
        <source>is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be written: %2.</source>
        <translation>No se puede escribir el registro «%1»: %2.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer el registro «%1»: %2.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; %2.</source>
        <translation>El registro «%1» %2.</translation>
    </message>
    <message>
        <source>
It was set aside as &quot;%1&quot;.</source>
        <translation>
Se ha apartado como «%1».</translation>
    </message>
</context>
<context>
    <name>QueuePane</name>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Quitar las terminadas</translation>
    </message>
    <message>
        <source>Removes the entries that are done or failed</source>
        <translation>Quita las entradas terminadas o fallidas</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stops the title under way, keeping what it converted as a partial file</source>
        <translation>Detiene el título en curso y conserva lo ya convertido como archivo parcial</translation>
    </message>
    <message>
        <source>Copy titles from the disc before converting</source>
        <translation>Copiar los títulos del disco antes de convertir</translation>
    </message>
    <message>
        <source>Eject when read</source>
        <translation>Expulsar al terminar la lectura</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>The sources waiting to be converted, in their order</source>
        <translation>Los orígenes que esperan a convertirse, en su orden</translation>
    </message>
    <message>
        <source>Take the selected entry out of the queue</source>
        <translation>Sacar de la cola la entrada seleccionada</translation>
    </message>
    <message>
        <source>Convert the selected entry sooner</source>
        <translation>Convertir antes la entrada seleccionada</translation>
    </message>
    <message>
        <source>Convert the selected entry later</source>
        <translation>Convertir después la entrada seleccionada</translation>
    </message>
    <message>
        <source>Read a disc&apos;s titles into copies first, so the drive is free for the next disc while they convert</source>
        <translation>Leer primero los títulos de un disco en copias, para que la unidad quede libre para el siguiente disco mientras se convierten</translation>
    </message>
    <message>
        <source>Eject a disc once its titles are read</source>
        <translation>Expulsar un disco en cuanto se lean sus títulos</translation>
    </message>
    <message>
        <source>%1; titles %2; %3</source>
        <translation>%1; títulos %2; %3</translation>
    </message>
    <message>
        <source>Paused before title %1 of %2: Continue converts it</source>
        <translation>En pausa antes del título %1 de %2: Continuar lo convierte</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Titles %1 of %2    Elapsed %3    Left %4    Speed %5</source>
        <translation>Títulos %1 de %2    Transcurrido %3    Restante %4    Velocidad %5</translation>
    </message>
    <message>
        <source>Title %1 of %2    Elapsed %3    Left %4    Speed %5</source>
        <translation>Título %1 de %2    Transcurrido %3    Restante %4    Velocidad %5</translation>
    </message>
    <message>
        <source>Pausing after this title</source>
        <translation>Pausa tras este título</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Goes on with the next title</source>
        <translation>Sigue con el título siguiente</translation>
    </message>
    <message>
        <source>Holds the queue once the title under way is converted</source>
        <translation>Pausa la cola cuando el título en curso se haya convertido</translation>
    </message>
</context>
<context>
    <name>QueueRun</name>
    <message>
        <source>Source %1 of %2: %3 (%4)</source>
        <translation>Origen %1 de %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Ejected %1: you can insert the next disc.</source>
        <translation>%1 expulsado: puede insertar el siguiente disco.</translation>
    </message>
    <message>
        <source>%1; the journal is kept</source>
        <translation>%1; se conserva el diario</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>%1 The run goes on without it.</source>
        <translation>%1 La ejecución continúa sin diario.</translation>
    </message>
    <message>
        <source>Reading title %1 from the source: %2%</source>
        <translation>Leyendo el título %1 del origen: %2 %</translation>
    </message>
    <message>
        <source>The activity log of this run: %1</source>
        <translation>El registro de actividad de esta ejecución: %1</translation>
    </message>
    <message>
        <source>The journal of this run is kept: orvex-dvd2mp4 resume converts the titles not yet done.</source>
        <translation>Se conserva el diario de esta ejecución: orvex-dvd2mp4 resume convierte los títulos pendientes.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming a queue of %n sources not yet done.</source>
        <translation>
            <numerusform>Reanudando una cola de %n origen pendiente.</numerusform>
            <numerusform>Reanudando una cola de %n orígenes pendientes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueRunner</name>
    <message>
        <source>You can insert the next disc.</source>
        <translation>Puede insertar el disco siguiente.</translation>
    </message>
    <message>
        <source>%1 You can take it out and insert the next disc.</source>
        <translation>%1 Puede sacarlo e insertar el disco siguiente.</translation>
    </message>
</context>
<context>
    <name>ResumeCommand</name>
    <message>
        <source>resume: --jobs needs a number of titles or auto</source>
        <translation>resume: --jobs necesita un número de títulos o auto</translation>
    </message>
    <message>
        <source>resume: unknown argument &quot;%1&quot;</source>
        <translation>resume: argumento «%1» desconocido</translation>
    </message>
    <message>
        <source>resume: --json gives the events of a run; --list shows text</source>
        <translation>resume: --json da los eventos de una ejecución; --list muestra texto</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>reemplazados</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>conservados</translation>
    </message>
    <message>
        <source>asked about on a terminal, kept otherwise</source>
        <translation>preguntados en un terminal, conservados si no</translation>
    </message>
    <message>
        <source>title %1</source>
        <translation>título %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Origen: %1</translation>
    </message>
    <message>
        <source>Label: %1</source>
        <translation>Etiqueta: %1</translation>
    </message>
    <message>
        <source>Output folder: %1</source>
        <translation>Carpeta de salida: %1</translation>
    </message>
    <message>
        <source>Existing files: %1</source>
        <translation>Archivos existentes: %1</translation>
    </message>
    <message>
        <source>Done: %1 of %2</source>
        <translation>Hechos: %1 de %2</translation>
    </message>
    <message>
        <source>Pending: %1</source>
        <translation>Pendientes: %1</translation>
    </message>
    <message numerus="yes">
        <source>A queue of %n sources:</source>
        <translation>
            <numerusform>Una cola de %n origen:</numerusform>
            <numerusform>Una cola de %n orígenes:</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no interrupted run to resume.</source>
        <translation>No hay ninguna ejecución interrumpida que reanudar.</translation>
    </message>
    <message>
        <source>there is no interrupted run to resume</source>
        <translation>no hay ninguna ejecución interrumpida que reanudar</translation>
    </message>
    <message>
        <source>Run %1:</source>
        <translation>Ejecución %1:</translation>
    </message>
    <message>
        <source>orvex-dvd2mp4 resume takes up the last run to begin; orvex-dvd2mp4 resume N takes up run N.</source>
        <translation>orvex-dvd2mp4 resume reanuda la última ejecución iniciada; orvex-dvd2mp4 resume N reanuda la ejecución N.</translation>
    </message>
    <message>
        <source>resume: there is no interrupted run %1 (orvex-dvd2mp4 resume --list lists them)</source>
        <translation>resume: no hay ninguna ejecución interrumpida %1 (orvex-dvd2mp4 resume --list las muestra)</translation>
    </message>
    <message>
        <source>Resuming %1: %2 of %3 done.</source>
        <translation>Reanudando %1: %2 de %3 hechos.</translation>
    </message>
</context>
<context>
    <name>RowTicks</name>
    <message>
        <source>%1, %2, ticked</source>
        <translation>%1, %2, marcado</translation>
    </message>
    <message>
        <source>%1, %2, not ticked</source>
        <translation>%1, %2, sin marcar</translation>
    </message>
</context>
<context>
    <name>RunChecks</name>
    <message>
        <source>title %1 has no chapter %2: its chapters are 1 to %3</source>
        <translation>el título %1 no tiene el capítulo %2: sus capítulos van del 1 al %3</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>The last conversion was interrupted: %1 of %2 titles of %3 are done. Convert the remaining titles?</source>
        <translation>La última conversión se interrumpió: %1 de %2 títulos de %3 están terminados. ¿Convertir los títulos restantes?</translation>
    </message>
    <message>
        <source>Interrupted conversion %1 of %2: %3 of %4 titles of %5 are done. Convert the remaining titles?</source>
        <translation>Conversión interrumpida %1 de %2: %3 de %4 títulos de %5 están terminados. ¿Convertir los títulos restantes?</translation>
    </message>
    <message>
        <source>Put it right and start the program again: the remaining titles are kept for later.</source>
        <translation>Corríjalo y vuelva a iniciar el programa: los títulos restantes se guardan para más tarde.</translation>
    </message>
    <message>
        <source>There is nothing to convert. Add a DVD with Disc or Folder first.</source>
        <translation>No hay nada que convertir. Añada primero un DVD con Disco o Carpeta.</translation>
    </message>
    <message>
        <source>There is nothing to add to the queue. Add a DVD with Disc or Folder first.</source>
        <translation>No hay nada que añadir a la cola. Añada primero un DVD con Disco o Carpeta.</translation>
    </message>
    <message>
        <source>No items were selected!
</source>
        <translation>¡No se ha seleccionado ningún elemento!
</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; does not exist.
Do you want to create it?</source>
        <translation>La carpeta de salida «%1» no existe.
¿Quiere crearla?</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; could not be created.</source>
        <translation>No se ha podido crear la carpeta de salida «%1».</translation>
    </message>
    <message>
        <source>Destination folder is invalid.</source>
        <translation>La carpeta de destino no es válida.</translation>
    </message>
    <message>
        <source>the interrupted conversion</source>
        <extracomment>Stands in the run&apos;s messages, such as &quot;the source of %1 cannot be read&quot;.</extracomment>
        <translation>la conversión interrumpida</translation>
    </message>
    <message>
        <source>the conversion</source>
        <translation>la conversión</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversión terminada</translation>
    </message>
</context>
<context>
    <name>RunEndMessage</name>
    <message>
        <source>The conversion has ended:
</source>
        <translation>La conversión ha terminado:
</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Mostrar el registro</translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>was written by a newer version of the program</source>
        <translation>fue escrito por una versión más reciente del programa</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; belongs to a run that is still going.</source>
        <translation>El registro «%1» pertenece a una conversión que aún está en curso.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be written: its lock cannot be made.</source>
        <translation>No se puede escribir el registro «%1»: no se puede crear su bloqueo.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be written: %2.</source>
        <translation>No se puede escribir el registro «%1»: %2.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer el registro «%1»: %2.</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; %2.</source>
        <translation>El registro «%1» %2.</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>converted</source>
        <translation>convertido</translation>
    </message>
    <message>
        <source>converted, but %1</source>
        <translation>convertido, pero %1</translation>
    </message>
    <message>
        <source>stopped at %1%</source>
        <translation>detenido al&#xa0;%1&#xa0;%</translation>
    </message>
    <message>
        <source>stopped at %1%, but %2</source>
        <translation>detenido al&#xa0;%1&#xa0;%, pero&#xa0;%2</translation>
    </message>
    <message>
        <source>stopped without output</source>
        <translation>detenido sin salida</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>error</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>skipped (kept the existing file)</source>
        <translation>omitido (se conservó el archivo existente)</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>no convertido</translation>
    </message>
    <message>
        <source>, saved as &quot;%1&quot;: &quot;%2&quot; appeared during the conversion and was kept</source>
        <translation>, guardado como «%1»: «%2» apareció durante la conversión y se conservó</translation>
    </message>
    <message numerus="yes">
        <source>, %n damaged blocks skipped</source>
        <translation>
            <numerusform>, %n bloque dañado omitido</numerusform>
            <numerusform>, %n bloques dañados omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 s of damaged pictures at %2</source>
        <translation>, %1 s de imágenes dañadas en %2</translation>
    </message>
    <message>
        <source>The title was converted.</source>
        <translation>El título se ha convertido.</translation>
    </message>
    <message numerus="yes">
        <source>All %n titles were converted.</source>
        <translation>
            <numerusform>Se ha convertido %n título.</numerusform>
            <numerusform>Se han convertido los %n títulos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n titles were converted.</source>
        <translation>
            <numerusform>Convertidos: %1 de %n título.</numerusform>
            <numerusform>Convertidos: %1 de %n títulos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SideBySideTitles</name>
    <message>
        <source>The conversion could not start.</source>
        <translation>No se pudo iniciar la conversión.</translation>
    </message>
</context>
<context>
    <name>SourceController</name>
    <message>
        <source>You can add only one media source!
If you continue, the previously added will be removed.
Are you sure that you want to continue?</source>
        <translation>¡Solo puede añadir un origen multimedia!
Si continúa, se quitará el añadido anteriormente.
¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>No DVD drive was found.</source>
        <translation>No se encontró ninguna unidad de DVD.</translation>
    </message>
    <message>
        <source>There is no disc in the DVD drive.</source>
        <translation>No hay ningún disco en la unidad de DVD.</translation>
    </message>
    <message>
        <source>No DVD title files in &quot;%1&quot;.</source>
        <translation>No hay archivos de título de DVD en «%1».</translation>
    </message>
    <message>
        <source>Could not be read</source>
        <translation>No se pudo leer</translation>
    </message>
</context>
<context>
    <name>TitleConversion</name>
    <message>
        <source>This DVD is encrypted (CSS) and libdvdcss could not decrypt it.</source>
        <translation>Este DVD está cifrado (CSS) y libdvdcss no pudo descifrarlo.</translation>
    </message>
    <message>
        <source>This DVD is encrypted (CSS). Reading it needs libdvdcss, which is not installed: on Debian, install the package libdvd-pkg (from the contrib section), run &quot;sudo dpkg-reconfigure libdvd-pkg&quot; and convert again.</source>
        <translation>Este DVD está cifrado (CSS). Para leerlo se necesita libdvdcss, que no está instalado: en Debian, instale el paquete libdvd-pkg (de la sección contrib), ejecute «sudo dpkg-reconfigure libdvd-pkg» y vuelva a convertir.</translation>
    </message>
    <message>
        <source>No part of title %1 could be read from the disc</source>
        <translation>No se pudo leer ninguna parte del título %1 del disco</translation>
    </message>
    <message>
        <source>The chapter list could not be written: %1</source>
        <translation>No se pudo escribir la lista de capítulos: %1</translation>
    </message>
</context>
<context>
    <name>TitleList</name>
    <message>
        <source>convert: bad title range &quot;%1&quot;: a range is FIRST-LAST, such as 2-5</source>
        <translation>convert: intervalo de títulos «%1» no válido: un intervalo es FIRST-LAST, como 2-5</translation>
    </message>
    <message>
        <source>convert: bad title range &quot;%1&quot;: titles are numbered from 1</source>
        <translation>convert: intervalo de títulos «%1» no válido: los títulos se numeran desde 1</translation>
    </message>
    <message>
        <source>convert: bad title range &quot;%1&quot;: its first title comes after its last</source>
        <translation>convert: intervalo de títulos «%1» no válido: su primer título va después del último</translation>
    </message>
    <message>
        <source>convert: bad title range &quot;%1&quot;: a DVD has at most %2 titles</source>
        <translation>convert: intervalo de títulos «%1» no válido: un DVD tiene como máximo %2 títulos</translation>
    </message>
    <message>
        <source>convert: the title list &quot;%1&quot; has an empty entry</source>
        <translation>convert: la lista de títulos «%1» tiene una entrada vacía</translation>
    </message>
    <message>
        <source>convert: bad title number &quot;%1&quot;</source>
        <translation>convert: número de título «%1» no válido</translation>
    </message>
</context>
<context>
    <name>TitlePartOptions</name>
    <message>
        <source>convert: --angle takes an angle number from 1, got &quot;%1&quot;</source>
        <translation>convert: --angle espera un número de ángulo desde 1; se recibió «%1»</translation>
    </message>
    <message>
        <source>convert: --chapters takes a chapter or a range of chapters from 1, such as 3 or 3-7, got &quot;%1&quot;</source>
        <translation>convert: --chapters espera un capítulo o un intervalo de capítulos desde 1, como 3 o 3-7; se recibió «%1»</translation>
    </message>
    <message>
        <source>convert: --chapters %1 ends before it begins: the first chapter comes first, as in %2-%3</source>
        <translation>convert: --chapters %1 termina antes de empezar: el primer capítulo va primero, como en %2-%3</translation>
    </message>
    <message>
        <source>convert: %1 (orvex-dvd2mp4 list shows each title&apos;s chapters and angles)</source>
        <translation>convert: %1 (orvex-dvd2mp4 list muestra los capítulos y ángulos de cada título)</translation>
    </message>
</context>
<context>
    <name>TrackNames</name>
    <message>
        <source>Unknown language</source>
        <translation>Idioma desconocido</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Euskera</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalán</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croata</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonio</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Gallego</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandés</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesio</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latín</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letón</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malayo</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Noruego bokmal</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbio</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Galés</translation>
    </message>
    <message>
        <source>MPEG audio</source>
        <translation>audio MPEG</translation>
    </message>
    <message>
        <source>unknown codec</source>
        <translation>códec desconocido</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>estéreo</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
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
        <translation>estéreo</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TypedFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; does not exist.
Do you want to create it?</source>
        <translation>La carpeta de salida «%1» no existe.
¿Quiere crearla?</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; could not be created.</source>
        <translation>No se ha podido crear la carpeta de salida «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be written to: no file can be made in it. Choose another output folder.</source>
        <translation>No se puede escribir en la carpeta de salida «%1»: no se puede crear ningún archivo en ella. Elija otra carpeta de salida.</translation>
    </message>
</context>
<context>
    <name>Watch</name>
    <message numerus="yes">
        <source>%n folder(s) for ISO images and DVD folders</source>
        <translation>
            <numerusform>%n carpeta por si llegan imágenes ISO y carpetas DVD</numerusform>
            <numerusform>%n carpetas por si llegan imágenes ISO y carpetas DVD</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 for discs</source>
        <translation>%1 por si llegan discos</translation>
    </message>
    <message>
        <source>Watching %1 and %2, converting into %3. SIGTERM or Ctrl+C ends the watch.</source>
        <translation>Vigilando %1 y %2, convirtiendo en %3. SIGTERM o Ctrl+C termina la vigilancia.</translation>
    </message>
    <message>
        <source>Watching %1, converting into %2. SIGTERM or Ctrl+C ends the watch.</source>
        <translation>Vigilando %1, convirtiendo en %2. SIGTERM o Ctrl+C termina la vigilancia.</translation>
    </message>
    <message numerus="yes">
        <source>Taking up what the watch left when it ended: %n source(s).</source>
        <translation>
            <numerusform>Retomando lo que la vigilancia dejó al terminar: %n origen.</numerusform>
            <numerusform>Retomando lo que la vigilancia dejó al terminar: %n orígenes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The watch goes on.</source>
        <translation>La vigilancia continúa.</translation>
    </message>
    <message>
        <source>Skipped %1: it holds &quot;%2&quot;, converted already from %3 (--again converts a second copy).</source>
        <translation>%1 omitido: contiene «%2», ya convertido desde %3 (--again convierte una segunda copia).</translation>
    </message>
    <message>
        <source>Converting %1 (%2).</source>
        <translation>Convirtiendo %1 (%2).</translation>
    </message>
    <message>
        <source>its disc could not be read</source>
        <translation>no se ha podido leer su disco</translation>
    </message>
    <message>
        <source>Skipped the disc in %1: &quot;%2&quot; was converted already from %3 (--again converts a second copy).</source>
        <translation>Disco de %1 omitido: «%2» ya se convirtió desde %3 (--again convierte una segunda copia).</translation>
    </message>
    <message>
        <source>Reading the disc in %1 (%2).</source>
        <translation>Leyendo el disco de %1 (%2).</translation>
    </message>
    <message>
        <source>its titles could not be read</source>
        <translation>no se han podido leer sus títulos</translation>
    </message>
    <message>
        <source>the disc in %1: %2; it was ejected. The watch goes on.</source>
        <translation>el disco de %1: %2; se ha expulsado. La vigilancia continúa.</translation>
    </message>
    <message>
        <source>the disc in %1: %2. The watch goes on.</source>
        <translation>el disco de %1: %2. La vigilancia continúa.</translation>
    </message>
    <message>
        <source>The watch ends; it takes up the rest when it starts again.</source>
        <translation>La vigilancia termina; retomará el resto cuando vuelva a empezar.</translation>
    </message>
    <message>
        <source>The watch ends.</source>
        <translation>La vigilancia termina.</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a drive&apos;s device node</source>
        <translation>el nodo de dispositivo de una unidad</translation>
    </message>
    <message>
        <source>a command</source>
        <translation>una orden</translation>
    </message>
    <message>
        <source>watch: &quot;%1&quot; is not a folder</source>
        <translation>watch: «%1» no es una carpeta</translation>
    </message>
    <message>
        <source>watch: there is no drive &quot;%1&quot;</source>
        <translation>watch: no existe la unidad «%1»</translation>
    </message>
    <message>
        <source>watch: --config reads &quot;%1&quot;: %2</source>
        <translation>watch: --config lee «%1»: %2</translation>
    </message>
    <message>
        <source>watch: %1 needs %2</source>
        <translation>watch: %1 necesita %2</translation>
    </message>
    <message>
        <source>watch: unexpected argument &quot;%1&quot;: the watch finds its sources in the folders of --folder and the drives of --drive</source>
        <translation>watch: argumento «%1» inesperado: la vigilancia encuentra sus orígenes en las carpetas de --folder y las unidades de --drive</translation>
    </message>
    <message>
        <source>watch: --files, --copy-first and --eject are for convert</source>
        <translation>watch: --files, --copy-first y --eject son para convert</translation>
    </message>
    <message>
        <source>watch: this machine has no optical drive: name a folder to watch with --folder DIR</source>
        <translation>watch: este equipo no tiene unidad óptica: indique una carpeta que vigilar con --folder DIR</translation>
    </message>
</context>
<context>
    <name>WatchMemory</name>
    <message>
        <source>The watch&apos;s memory &quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir la memoria de la vigilancia «%1»: %2</translation>
    </message>
</context>
<context>
    <name>WindowGuide</name>
    <message>
        <source>Sources</source>
        <translation>Orígenes</translation>
    </message>
    <message>
        <source>&lt;b&gt;Disc&lt;/b&gt; loads the DVD in a drive; &lt;b&gt;Folder&lt;/b&gt; a DVD folder (one that holds VIDEO_TS), an ISO image, or a folder of several DVDs, which you can load one by one or add to the queue all at once. Dropping a folder or an image on the window loads it too. &lt;b&gt;Clear&lt;/b&gt; empties the list.</source>
        <translation>&lt;b&gt;Disco&lt;/b&gt; carga el DVD de una unidad; &lt;b&gt;Carpeta&lt;/b&gt;, una carpeta de DVD (una que contenga VIDEO_TS), una imagen ISO o una carpeta con varios DVD, que puede cargar uno a uno o añadir a la cola todos a la vez. Soltar una carpeta o una imagen sobre la ventana también la carga. &lt;b&gt;Vaciar&lt;/b&gt; vacía la lista.</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>&lt;b&gt;Titles&lt;/b&gt; lists the DVD&apos;s titles as a player plays them; &lt;b&gt;Title files&lt;/b&gt; lists its VOB files instead. &lt;b&gt;All titles&lt;/b&gt; adds the short ones (menus, logos, stills). Tick the titles to convert; click one to see it in the preview, where &lt;b&gt;Snapshot&lt;/b&gt; saves the picture shown into the snapshot folder. Under the preview, choose the title&apos;s sound track, angle and subtitles; &lt;b&gt;Options...&lt;/b&gt; holds the settings for every title. The &lt;b&gt;Output name&lt;/b&gt; column names each file: double-click it, or press F2, to rename.</source>
        <translation>&lt;b&gt;Títulos&lt;/b&gt; muestra los títulos del DVD tal como los reproduce un reproductor; &lt;b&gt;Archivos de título&lt;/b&gt; muestra en cambio sus archivos VOB. &lt;b&gt;Todos los títulos&lt;/b&gt; añade los cortos (menús, logotipos, imágenes fijas). Marque los títulos que desea convertir; haga clic en uno para verlo en la vista previa, donde &lt;b&gt;Captura&lt;/b&gt; guarda la imagen mostrada en la carpeta de capturas. Bajo la vista previa, elija la pista de sonido, el ángulo y los subtítulos del título; &lt;b&gt;Opciones...&lt;/b&gt; contiene los ajustes para todos los títulos. La columna &lt;b&gt;Nombre de salida&lt;/b&gt; da nombre a cada archivo: haga doble clic en ella, o pulse F2, para cambiarlo.</translation>
    </message>
    <message>
        <source>Preset and output folder</source>
        <translation>Preajuste y carpeta de salida</translation>
    </message>
    <message>
        <source>The preset decides what the files become; the line above its list says the codec, the picture size, the quality and about how many MB an hour of film makes. The &lt;b&gt;Recommended&lt;/b&gt; presets at the end of the list keep the DVD&apos;s look. Type the output folder or choose it with &lt;b&gt;...&lt;/b&gt;; a folder that does not exist yet is made when you say so. &lt;b&gt;Open&lt;/b&gt; shows it.</source>
        <translation>El preajuste decide en qué se convierten los archivos; la línea sobre su lista indica el códec, el tamaño de imagen, la calidad y cuántos MB ocupa aproximadamente una hora de película. Los preajustes &lt;b&gt;recomendados&lt;/b&gt;, al final de la lista, conservan el aspecto del DVD. Escriba la carpeta de salida o elíjala con &lt;b&gt;...&lt;/b&gt;; una carpeta que aún no existe se crea si así lo indica. &lt;b&gt;Abrir&lt;/b&gt; la muestra.</translation>
    </message>
    <message>
        <source>Convert and the queue</source>
        <translation>Convertir y la cola</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert&lt;/b&gt; converts the ticked titles now. &lt;b&gt;Add to Queue&lt;/b&gt; keeps them, with the preset and the output folder of that moment, for later: the &lt;b&gt;Queue&lt;/b&gt; tab above the list shows what waits, and &lt;b&gt;Convert&lt;/b&gt; then works through the queue one source after another.</source>
        <translation>&lt;b&gt;Convertir&lt;/b&gt; convierte ahora los títulos marcados. &lt;b&gt;Añadir a la cola&lt;/b&gt; los guarda para más tarde, con el preajuste y la carpeta de salida de ese momento: la pestaña &lt;b&gt;Cola&lt;/b&gt; sobre la lista muestra lo que espera, y &lt;b&gt;Convertir&lt;/b&gt; recorre entonces la cola un origen tras otro.</translation>
    </message>
    <message>
        <source>Disc, Folder</source>
        <translation>Disco, Carpeta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Add to Queue</source>
        <translation>Añadir a la cola</translation>
    </message>
    <message>
        <source>the source list or the queue</source>
        <translation>la lista del origen o la cola</translation>
    </message>
    <message>
        <source>tick or untick the current title</source>
        <translation>marcar o desmarcar el título actual</translation>
    </message>
    <message>
        <source>rename the current title&apos;s output</source>
        <translation>cambiar el nombre de la salida del título actual</translation>
    </message>
    <message>
        <source>the next control</source>
        <translation>el control siguiente</translation>
    </message>
    <message>
        <source>Options, Help, About</source>
        <translation>Opciones, Ayuda, Acerca de</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Menu key, right click</source>
        <translation>Tecla de menú, clic derecho</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>%1 - Help</source>
        <translation>%1 - Ayuda</translation>
    </message>
    <message>
        <source>Guide to the window</source>
        <translation>Guía de la ventana</translation>
    </message>
</context>
</TS>
