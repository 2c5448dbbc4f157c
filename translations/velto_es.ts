<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ColumnSets</name>
    <message>
        <source>Error

%1 is not a valid name

A Column Set Name may only contain letters, numbers,- and _.</source>
        <translation>Error

%1 no es un nombre válido

El nombre de un conjunto de columnas solo puede contener letras, números, - y _.</translation>
    </message>
    <message>
        <source>Set already exists

Do you want to overwrite the set called %1?</source>
        <translation>El conjunto ya existe

¿Desea sobrescribir el conjunto «%1»?</translation>
    </message>
    <message>
        <source>Delete Column Set

Sure you want to delete the set called %1</source>
        <translation>Eliminar conjunto de columnas

¿Seguro que desea eliminar el conjunto «%1»?</translation>
    </message>
    <message>
        <source>« current »</source>
        <translation>« actual »</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Attrib</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>ID3 Album</source>
        <translation>Álbum ID3</translation>
    </message>
    <message>
        <source>ID3 Artist</source>
        <translation>Artista ID3</translation>
    </message>
    <message>
        <source>ID3 Genre</source>
        <translation>Género ID3</translation>
    </message>
    <message>
        <source>ID3 Title</source>
        <translation>Título ID3</translation>
    </message>
    <message>
        <source>ID3 Track</source>
        <translation>Pista ID3</translation>
    </message>
    <message>
        <source>ID3 Year</source>
        <translation>Año ID3</translation>
    </message>
    <message>
        <source>EXIF Date</source>
        <translation>Fecha EXIF</translation>
    </message>
    <message>
        <source>EXIF Camera</source>
        <translation>Cámara EXIF</translation>
    </message>
    <message>
        <source>NewAttrib</source>
        <translation>Atributos nuevos</translation>
    </message>
    <message>
        <source>NewName</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <source>ErrorCode</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>Error Desc</source>
        <translation>Descripción del error</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>%1 Errors</source>
        <translation>%1 errores</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>Estado: correcto</translation>
    </message>
    <message>
        <source>Status: Got Errors</source>
        <translation>Estado: hay errores</translation>
    </message>
    <message>
        <source>Changed Files: %1</source>
        <translation>Archivos cambiados: %1</translation>
    </message>
    <message>
        <source>Renamed Files: %1</source>
        <translation>Archivos renombrados: %1</translation>
    </message>
    <message>
        <source>Total Errors: %1</source>
        <translation>Errores en total: %1</translation>
    </message>
    <message>
        <source>%1 Item</source>
        <translation>%1 entrada</translation>
    </message>
    <message>
        <source>%1 Items</source>
        <translation>%1 entradas</translation>
    </message>
</context>
<context>
    <name>Methods</name>
    <message>
        <source>New Name</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Mayúsculas/minúsculas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Attrib</source>
        <translation>Atributos</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Cargar lista</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Guardar lista</translation>
    </message>
    <message>
        <source>Overwrite File

You are about to overwrite the file &quot;%1&quot;.
Sure you want to continue?</source>
        <translation>Sobrescribir archivo

Está a punto de sobrescribir el archivo «%1».
¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creado:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Atributos:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>You are about to clear all files from the list.

Sure to continue?</source>
        <translation>Está a punto de quitar todos los archivos de la lista.

¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Exit Velto</source>
        <translation>Salir de Velto</translation>
    </message>
    <message>
        <source>There are still files in the list

Sure you want to quit?</source>
        <translation>Todavía hay archivos en la lista.

¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>You are about to undo your last renaming action.

Sure you want to continue?</source>
        <translation>Está a punto de deshacer el último renombrado.

¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>The last run was interrupted after %1 renames. Undo it?</source>
        <translation>La última ejecución se interrumpió tras %1 renombrados. ¿Deshacerla?</translation>
    </message>
    <message>
        <source>First time?</source>
        <translation>¿Primera vez?</translation>
    </message>
    <message>
        <source>This might be your first time using Velto. It is a good idea to take a look at the user guide before using this program.

Do you want to see the user guide now?</source>
        <translation>Puede que sea la primera vez que usa Velto. Conviene echar un vistazo a la guía del usuario (en inglés) antes de usar este programa.

¿Desea ver la guía del usuario ahora?</translation>
    </message>
    <message>
        <source>Error

These folders could not be read; their files are not added:</source>
        <translation>Error

No se pudieron leer estas carpetas; sus archivos no se añaden:</translation>
    </message>
    <message>
        <source>
and %1 more</source>
        <translation>
y %1 más</translation>
    </message>
    <message>
        <source>Error

Cannot read the file &quot;%1&quot;.</source>
        <translation>Error

No se puede leer el archivo «%1».</translation>
    </message>
    <message>
        <source>Error

%1: %2</source>
        <translation>Error

%1: %2</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... y %1 más</translation>
    </message>
    <message>
        <source>Error

</source>
        <translation>Error

</translation>
    </message>
    <message>
        <source>These entries of the last renaming cannot be undone and are left as they are (%1):</source>
        <translation>Estas entradas del último renombrado no se pueden deshacer y se dejan como están (%1):</translation>
    </message>
    <message>
        <source>

The entries could not be checked against the renaming (%1).</source>
        <translation>

No se pudieron cotejar las entradas con el renombrado (%1).</translation>
    </message>
    <message>
        <source>

The renaming did not get to its end and its record is damaged (%1); the renames its intact parts hold are undone.</source>
        <translation>

El renombrado no llegó a su fin y su registro está dañado (%1); se deshacen los renombrados que guardan sus partes intactas.</translation>
    </message>
    <message>
        <source>The last renaming was done on the Folders list.

Switch to the Folders tab to undo it.</source>
        <translation>El último renombrado se hizo en la lista de carpetas.

Cambie a la pestaña «Carpetas» para deshacerlo.</translation>
    </message>
    <message>
        <source>The last renaming was done on the Files list.

Switch to the Files tab to undo it.</source>
        <translation>El último renombrado se hizo en la lista de archivos.

Cambie a la pestaña «Archivos» para deshacerlo.</translation>
    </message>
    <message>
        <source>None of the entries of the last renaming can be found any more.

The undo information is kept.</source>
        <translation>Ya no se encuentra ninguna de las entradas del último renombrado.

La información para deshacer se conserva.</translation>
    </message>
    <message>
        <source>Text List (*.txt);;All (*)</source>
        <translation>Lista de texto (*.txt);;Todos (*)</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>OK</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>&lt;&gt;:&quot;/\|* is not supported in filename</source>
        <translation>&lt;&gt;:&quot;/\|* no se admite en el nombre de archivo</translation>
    </message>
    <message>
        <source>Charactor from 0 to 31 is not allowed</source>
        <translation>No se admiten los caracteres 0 a 31</translation>
    </message>
    <message>
        <source>Filename too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>File allready exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>Cannot find source file</source>
        <translation>No se encuentra el archivo de origen</translation>
    </message>
    <message>
        <source>Filename not specified</source>
        <translation>Nombre de archivo no indicado</translation>
    </message>
    <message>
        <source>Might be more files with this name</source>
        <translation>Puede haber más archivos con este nombre</translation>
    </message>
    <message>
        <source>Renaming method is not valid</source>
        <translation>El método de renombrado no es válido</translation>
    </message>
    <message>
        <source>Not valid image format</source>
        <translation>Formato de imagen no válido</translation>
    </message>
    <message>
        <source>No ID3 TAG found</source>
        <translation>No se encontró etiqueta ID3</translation>
    </message>
    <message>
        <source>Too many files for &lt;IncAlpha&gt;</source>
        <translation>Demasiados archivos para &lt;IncAlpha&gt;</translation>
    </message>
    <message>
        <source>No EXIF value found</source>
        <translation>No se encontró valor EXIF</translation>
    </message>
    <message>
        <source>Numbering went below 0</source>
        <translation>La numeración bajó de 0</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error

Cannot the file &quot;versions.txt&quot;.</source>
        <translation>Error

No se encuentra el archivo «versions.txt».</translation>
    </message>
    <message>
        <source>Error

No program opens &quot;%1&quot;.</source>
        <translation>Error

Ningún programa abre «%1».</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>Default Tags</source>
        <translation>Etiquetas predeterminadas</translation>
    </message>
    <message>
        <source>ID3/MP3 Tags</source>
        <translation>Etiquetas ID3/MP3</translation>
    </message>
    <message>
        <source>Image Tags</source>
        <translation>Etiquetas de imagen</translation>
    </message>
    <message>
        <source>Date/Time Tags</source>
        <translation>Etiquetas de fecha/hora</translation>
    </message>
    <message>
        <source>Date/Time Created Tags</source>
        <translation>Etiquetas de fecha de creación</translation>
    </message>
    <message>
        <source>Date/Time Modified Tags</source>
        <translation>Etiquetas de fecha de modificación</translation>
    </message>
    <message>
        <source>EXIF Tags</source>
        <translation>Etiquetas EXIF</translation>
    </message>
    <message>
        <source>&lt;IncNr&gt; - Incrementing numbers</source>
        <translation>&lt;IncNr&gt; - Números crecientes</translation>
    </message>
    <message>
        <source>&lt;IncNrDir&gt; - Incrementing numbers per dir</source>
        <translation>&lt;IncNrDir&gt; - Números crecientes por carpeta</translation>
    </message>
    <message>
        <source>&lt;IncAlpha&gt; - Incrementing letters</source>
        <translation>&lt;IncAlpha&gt; - Letras crecientes</translation>
    </message>
    <message>
        <source>&lt;Name&gt; - File name without extension</source>
        <translation>&lt;Name&gt; - Nombre de archivo sin extensión</translation>
    </message>
    <message>
        <source>&lt;Ext&gt; - Extenstion</source>
        <translation>&lt;Ext&gt; - Extensión</translation>
    </message>
    <message>
        <source>&lt;DirName&gt; - Name of the directory</source>
        <translation>&lt;DirName&gt; - Nombre de la carpeta</translation>
    </message>
    <message>
        <source>&lt;NumFiles&gt; - Total number of files in the dir</source>
        <translation>&lt;NumFiles&gt; - Número de archivos de la carpeta</translation>
    </message>
    <message>
        <source>&lt;NumDirs&gt; - Total number of subdirs in the dir</source>
        <translation>&lt;NumDirs&gt; - Número de subcarpetas de la carpeta</translation>
    </message>
    <message>
        <source>&lt;NumItems&gt; - Total number of items in this list</source>
        <translation>&lt;NumItems&gt; - Número de entradas de esta lista</translation>
    </message>
    <message>
        <source>&lt;EXIF Sec&gt; - Second the photo was taken</source>
        <translation>&lt;EXIF Sec&gt; - Segundo en que se tomó la foto</translation>
    </message>
    <message>
        <source>&lt;EXIF Min&gt; - Minute the photo was taken</source>
        <translation>&lt;EXIF Min&gt; - Minuto en que se tomó la foto</translation>
    </message>
    <message>
        <source>&lt;EXIF Hour&gt; - Hour the photo was taken</source>
        <translation>&lt;EXIF Hour&gt; - Hora en que se tomó la foto</translation>
    </message>
    <message>
        <source>&lt;EXIF Day&gt; - Day the photo was taken</source>
        <translation>&lt;EXIF Day&gt; - Día en que se tomó la foto</translation>
    </message>
    <message>
        <source>&lt;EXIF Month&gt; - Month the photo was taken</source>
        <translation>&lt;EXIF Month&gt; - Mes en que se tomó la foto</translation>
    </message>
    <message>
        <source>&lt;EXIF Year&gt; - Year the photo was taken</source>
        <translation>&lt;EXIF Year&gt; - Año en que se tomó la foto</translation>
    </message>
    <message>
        <source>&lt;EXIF Make&gt; - Maker of the camera</source>
        <translation>&lt;EXIF Make&gt; - Fabricante de la cámara</translation>
    </message>
    <message>
        <source>&lt;EXIF Model&gt; - Model of the camera</source>
        <translation>&lt;EXIF Model&gt; - Modelo de la cámara</translation>
    </message>
    <message>
        <source>&lt;IMG Width&gt; Image Width</source>
        <translation>&lt;IMG Width&gt; - Ancho de la imagen</translation>
    </message>
    <message>
        <source>&lt;IMG Height&gt; - Image height</source>
        <translation>&lt;IMG Height&gt; - Alto de la imagen</translation>
    </message>
    <message>
        <source>&lt;IncNr:start,step,digits&gt; - Numbers by a step</source>
        <translation>&lt;IncNr:start,step,digits&gt; - Números por pasos</translation>
    </message>
    <message>
        <source>&lt;IncNrDir:start,step,digits&gt; - Numbers per dir by a step</source>
        <translation>&lt;IncNrDir:start,step,digits&gt; - Números por carpeta, por pasos</translation>
    </message>
    <message>
        <source>&lt;Date:%Y-%m-%d&gt; - Date of the run in a format</source>
        <translation>&lt;Date:%Y-%m-%d&gt; - Fecha de la ejecución con un formato</translation>
    </message>
    <message>
        <source>&lt;Date Created:%Y-%m-%d&gt; - Created, in a format</source>
        <translation>&lt;Date Created:%Y-%m-%d&gt; - Creación, con un formato</translation>
    </message>
    <message>
        <source>&lt;Date Modified:%Y-%m-%d&gt; - Modified, in a format</source>
        <translation>&lt;Date Modified:%Y-%m-%d&gt; - Modificación, con un formato</translation>
    </message>
    <message>
        <source>&lt;EXIF Date:%Y-%m-%d&gt; - When the photo was taken, in a format</source>
        <translation>&lt;EXIF Date:%Y-%m-%d&gt; - Cuándo se tomó la foto, con un formato</translation>
    </message>
</context>
<context>
    <name>UndoChecks</name>
    <message>
        <source>to be undone</source>
        <translation>por deshacer</translation>
    </message>
    <message>
        <source>already has its old name</source>
        <translation>ya tiene su nombre anterior</translation>
    </message>
    <message>
        <source>the renamed file no longer exists</source>
        <translation>el archivo renombrado ya no existe</translation>
    </message>
    <message>
        <source>another file than the one renamed is there now</source>
        <translation>ahora hay otro archivo distinto del renombrado</translation>
    </message>
    <message>
        <source>the journal&apos;s row for it is damaged</source>
        <translation>su fila del registro está dañada</translation>
    </message>
</context>
<context>
    <name>velto::ui::AddCommands</name>
    <message>
        <source>Error

Not a valid directory.</source>
        <translation>Error

No es una carpeta válida.</translation>
    </message>
</context>
<context>
    <name>velto::ui::BatchRunner</name>
    <message>
        <source>Adding Files...</source>
        <translation>Añadiendo archivos...</translation>
    </message>
    <message>
        <source>Analyzing Files...</source>
        <translation>Analizando archivos...</translation>
    </message>
</context>
<context>
    <name>velto::ui::CustomizeCols</name>
    <message>
        <source>Customize Columns</source>
        <translation>Personalizar columnas</translation>
    </message>
    <message>
        <source>Column &amp;Sets:</source>
        <translation>&amp;Conjuntos de columnas:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>Colu&amp;mnas:</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Principio</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Final</translation>
    </message>
    <message>
        <source>Columns &amp;Width:</source>
        <translation>&amp;Ancho de columnas:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Column Set</source>
        <translation>Guardar conjunto de columnas</translation>
    </message>
    <message>
        <source>Type a name for the columnset.</source>
        <translation>Escriba un nombre para el conjunto de columnas.</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>Set already exists</source>
        <translation>El conjunto ya existe</translation>
    </message>
    <message>
        <source>Delete Column Set</source>
        <translation>Eliminar conjunto de columnas</translation>
    </message>
</context>
<context>
    <name>velto::ui::FileInfoPanel</name>
    <message>
        <source>Dimensions:</source>
        <translation>Dimensiones:</translation>
    </message>
    <message>
        <source>Taken:</source>
        <translation>Tomada:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Contiene:</translation>
    </message>
    <message>
        <source>FileInfo</source>
        <translation>Info de archivo</translation>
    </message>
    <message>
        <source>%1 file, </source>
        <translation>%1 archivo, </translation>
    </message>
    <message>
        <source>%1 files, </source>
        <translation>%1 archivos, </translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 carpeta</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 carpetas</translation>
    </message>
    <message>
        <source>FileInfo - Folder</source>
        <translation>Info de archivo - Carpeta</translation>
    </message>
    <message>
        <source>FileInfo - Image File</source>
        <translation>Info de archivo - Imagen</translation>
    </message>
    <message>
        <source>FileInfo - Music File</source>
        <translation>Info de archivo - Música</translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation>Creado el:</translation>
    </message>
    <message>
        <source>Date Modified:</source>
        <translation>Modificado el:</translation>
    </message>
    <message>
        <source>Filetype:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Atributos:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artista:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Álbum:</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Pista:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Género:</translation>
    </message>
</context>
<context>
    <name>velto::ui::InsertTagWnd</name>
    <message>
        <source>Insert Tag</source>
        <translation>Insertar etiqueta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>velto::ui::ListController</name>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
</context>
<context>
    <name>velto::ui::MethodPanel</name>
    <message>
        <source>Method:</source>
        <translation>Método:</translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Upper case first letter</source>
        <translation>Mayúscula inicial</translation>
    </message>
    <message>
        <source>Lower case first letter</source>
        <translation>Minúscula inicial</translation>
    </message>
    <message>
        <source>Upper case first letter in every word</source>
        <translation>Mayúscula inicial en cada palabra</translation>
    </message>
    <message>
        <source>Lower case first letter in every word</source>
        <translation>Minúscula inicial en cada palabra</translation>
    </message>
    <message>
        <source>Invert case</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>All letters</source>
        <translation>Todas las letras</translation>
    </message>
    <message>
        <source>Change every letter Unicode knows (Ä to ä, ß to SS), not only A to Z</source>
        <translation>Cambiar toda letra que Unicode conoce (Ä a ä, ß a SS), no solo de la A a la Z</translation>
    </message>
    <message>
        <source>Word Seperator:</source>
        <translation>Separador de palabras:</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Apply To:</source>
        <translation>Aplicar a:</translation>
    </message>
    <message>
        <source>Ignore Extension</source>
        <translation>Ignorar la extensión</translation>
    </message>
    <message>
        <source>Backwards</source>
        <translation>Desde el final</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Cargar lista</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Guardar lista</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>The text to be replaced is one regular expression; the replacement may hold $1 to $9 and ${name}</source>
        <translation>El texto a reemplazar es una expresión regular; el reemplazo puede contener $1 a $9 y ${name}</translation>
    </message>
    <message>
        <source>Text to be replaced:</source>
        <translation>Texto a reemplazar:</translation>
    </message>
    <message>
        <source>Replace it with:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Archive:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Read Only:</source>
        <translation>Solo lectura:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>Oculto:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Sistema:</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Sin cambio</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>UnSet</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Write letters
as plain ASCII</source>
        <translation>Letras en
ASCII simple</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>New names, one a line</source>
        <translation>Nombres nuevos, uno por línea</translation>
    </message>
    <message>
        <source>Write letters as plain ASCII: letters become their plain Latin spelling before the case changes, Größe to Grosse, 東京 to dong jing</source>
        <translation>Letras en ASCII simple: las letras toman su grafía latina simple antes del cambio de mayúsculas, Größe a Grosse, 東京 a dong jing</translation>
    </message>
</context>
<context>
    <name>velto::ui::PassScheduler</name>
    <message>
        <source>Status: OK</source>
        <translation>Estado: correcto</translation>
    </message>
    <message>
        <source>Status: Testing attributes...</source>
        <translation>Estado: probando atributos...</translation>
    </message>
    <message>
        <source>Status: Testing filenames...</source>
        <translation>Estado: probando nombres de archivo...</translation>
    </message>
    <message>
        <source>The tag opened at character %1 is not closed.</source>
        <translation>La etiqueta abierta en el carácter %1 no está cerrada.</translation>
    </message>
    <message>
        <source>The &gt; at character %1 closes no tag.</source>
        <translation>El &gt; del carácter %1 no cierra ninguna etiqueta.</translation>
    </message>
    <message>
        <source>The &lt;IncNr tag at character %1 needs more after it: write &lt;IncNr:1&gt;, or put text behind it.</source>
        <translation>La etiqueta &lt;IncNr del carácter %1 necesita algo detrás: escriba &lt;IncNr:1&gt; o ponga texto después.</translation>
    </message>
    <message>
        <source>The &lt;IncNr tag at character %1 takes a number after its colon, as in &lt;IncNr:1&gt;.</source>
        <translation>La etiqueta &lt;IncNr del carácter %1 lleva un número tras los dos puntos, como en &lt;IncNr:1&gt;.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a tag (Insert Tag lists the tags).</source>
        <translation>%1 en el carácter %2 no es una etiqueta (Insertar etiqueta las enumera).</translation>
    </message>
    <message>
        <source>Files got 105 for a name that another file of the list gives up (%1 of them); &quot;Resolve chains and swaps&quot; in Settings lets the run wait for it.</source>
        <translation>Hay archivos con 105 por un nombre que otro archivo de la lista deja (%1); «Resolver cadenas e intercambios» en Configuración hace que la ejecución lo espere.</translation>
    </message>
</context>
<context>
    <name>velto::ui::RunController</name>
    <message>
        <source>Error

Another run%1 is using the undo information. Nothing was renamed; try again once it has finished.</source>
        <translation>Error

Otra ejecución%1 está usando la información para deshacer. No se renombró nada; vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <source>Error

Nothing was renamed: %1.</source>
        <translation>Error

No se renombró nada: %1.</translation>
    </message>
    <message>
        <source>Error

The undo information could not be saved: %1.</source>
        <translation>Error

No se pudo guardar la información para deshacer: %1.</translation>
    </message>
    <message>
        <source>Error

No undo information found.</source>
        <translation>Error

No se encontró información para deshacer.</translation>
    </message>
    <message>
        <source>Error

The undo information cannot be read: %1</source>
        <translation>Error

No se puede leer la información para deshacer: %1</translation>
    </message>
</context>
<context>
    <name>velto::ui::TAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The Velto project, 2026</source>
        <translation>El proyecto Velto, 2026</translation>
    </message>
    <message>
        <source>Comments, bugs, ways of improvements etc. are very welcome.</source>
        <translation>Los comentarios, errores, ideas de mejora, etc. son muy bienvenidos.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>velto::ui::TAddDir</name>
    <message>
        <source>Include &amp;Subdirectories</source>
        <translation>Incluir &amp;subcarpetas</translation>
    </message>
    <message>
        <source>&amp;Mask:</source>
        <translation>&amp;Máscara:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Add Directory</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
</context>
<context>
    <name>velto::ui::TMain</name>
    <message>
        <source>&amp;Files...</source>
        <translation>&amp;Archivos...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Carpetas...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Cargar...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Vaciar...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Auto &amp;Refresh</source>
        <translation>Actualización au&amp;tomática</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>&amp;Guía del usuario (en inglés)...</translation>
    </message>
    <message>
        <source>Hot&amp;Keys...</source>
        <translation>Atajos de &amp;teclado...</translation>
    </message>
    <message>
        <source>&amp;Version Log...</source>
        <translation>&amp;Historial de versiones...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>A&amp;cerca de...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Undo Renaming</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Start Renaming</source>
        <translation>Iniciar renombrado</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propiedades...</translation>
    </message>
    <message>
        <source>Load List...</source>
        <translation>Cargar lista...</translation>
    </message>
    <message>
        <source>Save List...</source>
        <translation>Guardar lista...</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Personalizar...</translation>
    </message>
    <message>
        <source>Paterns...</source>
        <translation>Patrones...</translation>
    </message>
    <message>
        <source>Read the facts of every entry in the list again (F5)</source>
        <translation>Volver a leer los datos de cada entrada de la lista (F5)</translation>
    </message>
    <message>
        <source>Show the new names again after every change</source>
        <translation>Mostrar de nuevo los nombres nuevos tras cada cambio</translation>
    </message>
    <message>
        <source>Change the general settings</source>
        <translation>Cambiar la configuración general</translation>
    </message>
    <message>
        <source>Give the entries of the last run their old names back</source>
        <translation>Devolver a las entradas de la última ejecución sus nombres anteriores</translation>
    </message>
    <message>
        <source>Rename the entries in the list to their new names</source>
        <translation>Renombrar las entradas de la lista con sus nombres nuevos</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Barra de herramientas principal</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Add files or folders to the list</source>
        <translation>Añadir archivos o carpetas a la lista</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>Load, save or clear the list</source>
        <translation>Cargar, guardar o vaciar la lista</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Read the user guide, the hot keys and the version history</source>
        <translation>Leer la guía del usuario (en inglés), los atajos de teclado y el historial de versiones</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>0 Items</source>
        <translation>0 entradas</translation>
    </message>
    <message>
        <source>0 Errors</source>
        <translation>0 errores</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>Estado: correcto</translation>
    </message>
    <message>
        <source>100000 Items</source>
        <translation>100000 entradas</translation>
    </message>
    <message>
        <source>100000 Errors</source>
        <translation>100000 errores</translation>
    </message>
    <message>
        <source>Status: Testing attributes...</source>
        <translation>Estado: probando atributos...</translation>
    </message>
    <message>
        <source>&amp;Directory...</source>
        <translation>&amp;Carpeta...</translation>
    </message>
    <message>
        <source>%1 Method</source>
        <translation>Método %1</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Más órdenes</translation>
    </message>
</context>
<context>
    <name>velto::ui::TManual</name>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario (en inglés)</translation>
    </message>
    <message>
        <source>User Guide : </source>
        <translation>Guía del usuario (en inglés): </translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
</context>
<context>
    <name>velto::ui::TPatern</name>
    <message>
        <source>Paterns</source>
        <translation>Patrones</translation>
    </message>
    <message>
        <source>&amp;Selected Patern:</source>
        <translation>Patrón &amp;elegido:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Avaivible &amp;Paterns:</source>
        <translation>&amp;Patrones disponibles:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Avaivible Paterns:</source>
        <translation>Patrones disponibles:</translation>
    </message>
</context>
<context>
    <name>velto::ui::TPreRenaming</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Upper case first letter</source>
        <translation>Mayúscula inicial</translation>
    </message>
    <message>
        <source>Lower case first letter</source>
        <translation>Minúscula inicial</translation>
    </message>
    <message>
        <source>Upper case first letter in every word</source>
        <translation>Mayúscula inicial en cada palabra</translation>
    </message>
    <message>
        <source>Lower case first letter in every word</source>
        <translation>Minúscula inicial en cada palabra</translation>
    </message>
    <message>
        <source>Invert case</source>
        <translation>Invertir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Sin cambio</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>UnSet</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Orden:</translation>
    </message>
    <message>
        <source>Word Seperator:</source>
        <translation>Separador de palabras:</translation>
    </message>
    <message>
        <source>Apply To:</source>
        <translation>Aplicar a:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Ignore Extension:</source>
        <translation>Ignorar la extensión:</translation>
    </message>
    <message>
        <source>Backwards:</source>
        <translation>Desde el final:</translation>
    </message>
    <message>
        <source>Text to be replaced:</source>
        <translation>Texto a reemplazar:</translation>
    </message>
    <message>
        <source>Replace it with:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>Case Sensitive:</source>
        <translation>Distinguir mayúsculas:</translation>
    </message>
    <message>
        <source>Add text:</source>
        <translation>Texto a añadir:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Archive:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Read Only:</source>
        <translation>Solo lectura:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>Oculto:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Sistema:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Método:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Archivos:</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Errores:</translation>
    </message>
    <message>
        <source>Start Renaming</source>
        <translation>Iniciar renombrado</translation>
    </message>
    <message>
        <source>Make sure your renaming settings are correct before hitting the Rename button.</source>
        <translation>Compruebe que la configuración del renombrado es correcta antes de pulsar «Renombrar».</translation>
    </message>
    <message>
        <source>Renaming Settings:</source>
        <translation>Configuración del renombrado:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error

Cannot start renaming because there are no files in the list.</source>
        <translation>Error

No se puede iniciar el renombrado porque no hay archivos en la lista.</translation>
    </message>
    <message>
        <source>Errors found

Posible errors has been found that makes it imposible to rename the added files.

Continue renaming?</source>
        <translation>Errores encontrados

Se han encontrado posibles errores que impiden renombrar los archivos añadidos.

¿Continuar con el renombrado?</translation>
    </message>
    <message>
        <source>Write letters as plain ASCII:</source>
        <translation>Letras en ASCII simple:</translation>
    </message>
</context>
<context>
    <name>velto::ui::TProgress</name>
    <message>
        <source>Please wait while renaming...</source>
        <translation>Espere mientras se renombra...</translation>
    </message>
    <message>
        <source>Files to change:</source>
        <translation>Archivos a cambiar:</translation>
    </message>
    <message>
        <source>Files to rename: </source>
        <translation>Archivos a renombrar: </translation>
    </message>
    <message>
        <source>See Errors</source>
        <translation>Ver errores</translation>
    </message>
    <message>
        <source>Add files:</source>
        <translation>Añadir archivos:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Errors found:</source>
        <translation>Errores encontrados:</translation>
    </message>
    <message>
        <source>Old FileName</source>
        <translation>Nombre anterior</translation>
    </message>
    <message>
        <source>New Attrib</source>
        <translation>Atributos nuevos</translation>
    </message>
    <message>
        <source>New FileName</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <source>ErrorCode</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>Error Desc</source>
        <translation>Descripción del error</translation>
    </message>
    <message>
        <source>Total Files: </source>
        <translation>Archivos en total: </translation>
    </message>
    <message>
        <source>Renamed Files:</source>
        <translation>Archivos renombrados:</translation>
    </message>
    <message>
        <source>Total Errors:</source>
        <translation>Errores en total:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Files that could be renamed</source>
        <translation>Archivos que se renombraron</translation>
    </message>
    <message>
        <source>Files that could not be renamed</source>
        <translation>Archivos que no se renombraron</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Done... Errors found</source>
        <translation>Hecho... errores encontrados</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Files that could be renamed (%1)</source>
        <translation>Archivos que se renombraron (%1)</translation>
    </message>
    <message>
        <source>Files that could not be renamed (%1)</source>
        <translation>Archivos que no se renombraron (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <source>Changed: %1, failed: %2</source>
        <translation>Cambiados: %1, fallidos: %2</translation>
    </message>
    <message>
        <source>Renamed: %1, failed: %2</source>
        <translation>Renombrados: %1, fallidos: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>velto::ui::TProgressAdd</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Espere</translation>
    </message>
</context>
<context>
    <name>velto::ui::TSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>ID3v1, ID3v2</source>
        <translation>ID3v1, ID3v2</translation>
    </message>
    <message>
        <source>ID3v2, ID3v1</source>
        <translation>ID3v2, ID3v1</translation>
    </message>
    <message>
        <source>ID3v1</source>
        <translation>ID3v1</translation>
    </message>
    <message>
        <source>ID3v2</source>
        <translation>ID3v2</translation>
    </message>
    <message>
        <source>ID&amp;3 Sequence:</source>
        <translation>Orden de ID&amp;3:</translation>
    </message>
    <message>
        <source>Show &amp;FileInfo Box</source>
        <translation>Mostrar la in&amp;fo de archivo</translation>
    </message>
    <message>
        <source>Confirm &amp;Clear list</source>
        <translation>&amp;Confirmar al vaciar la lista</translation>
    </message>
    <message>
        <source>Replace Unsupported With:</source>
        <translation>Reemplazar lo no admitido por:</translation>
    </message>
    <message>
        <source>Directory Context Menu</source>
        <translation>Entrada en el menú contextual de carpetas</translation>
    </message>
    <message>
        <source>&amp;Natural sort</source>
        <translation>Orden &amp;natural</translation>
    </message>
    <message>
        <source>Sorting by a text column puts IMG_2 before IMG_10 and orders letters as your language does</source>
        <translation>Ordenar por una columna de texto pone IMG_2 antes de IMG_10 y ordena las letras como su idioma</translation>
    </message>
    <message>
        <source>Resolve chains and &amp;swaps</source>
        <translation>Resolver cadenas e &amp;intercambios</translation>
    </message>
    <message>
        <source>A file may take the name another file of the same run gives up: a to b while b goes to c, swaps and cycles</source>
        <translation>Un archivo puede tomar el nombre que deja otro archivo de la misma ejecución: a pasa a b mientras b pasa a c, intercambios y ciclos</translation>
    </message>
    <message>
        <source>Read tags of other &amp;music formats</source>
        <translation>Leer etiquetas de otros formatos de &amp;música</translation>
    </message>
    <message>
        <source>FLAC, Ogg, Opus, MP4, WMA and APE files without an ID3 tag fill the ID3 tags from their own tags</source>
        <translation>Los archivos FLAC, Ogg, Opus, MP4, WMA y APE sin etiqueta ID3 rellenan las etiquetas ID3 con sus propias etiquetas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>This will revert all your changes to default settings.

Do you want to continue?</source>
        <translation>Todos sus cambios volverán a la configuración predeterminada.

¿Desea continuar?</translation>
    </message>
    <message>
        <source>&amp;Leave entries with missing facts unchanged</source>
        <translation>De&amp;jar sin cambios las entradas con datos que faltan</translation>
    </message>
    <message>
        <source>A file whose tags lack a value (no EXIF date, no ID3 tag, no picture size) keeps its name instead of being renamed with the value left out</source>
        <translation>Un archivo cuyas etiquetas no tienen un valor (sin fecha EXIF, sin etiqueta ID3, sin tamaño de imagen) conserva su nombre en lugar de renombrarse sin ese valor</translation>
    </message>
    <message>
        <source>New names may name fol&amp;ders</source>
        <translation>Los nombres nuevos pueden nombrar ca&amp;rpetas</translation>
    </message>
    <message>
        <source>A / in a new name names subfolders of the file&apos;s folder, which the run makes when they are missing: &lt;EXIF Year&gt;/&lt;Name&gt;.&lt;Ext&gt;</source>
        <translation>Una / en un nombre nuevo nombra subcarpetas de la carpeta del archivo, que la ejecución crea si faltan: &lt;EXIF Year&gt;/&lt;Name&gt;.&lt;Ext&gt;</translation>
    </message>
    <message>
        <source>Names may &amp;hold any character but /</source>
        <translation>Los nombres pueden tener cualquier carácter salvo &amp;/</translation>
    </message>
    <message>
        <source>New names may hold : * ? &quot; &lt; &gt; | and \, which Windows and many USB sticks and shares refuse; tag values then lose only their /</source>
        <translation>Los nombres nuevos pueden tener : * ? &quot; &lt; &gt; | y \, que Windows y muchas memorias USB y recursos compartidos rechazan; los valores de las etiquetas solo pierden entonces su /</translation>
    </message>
</context>
<context>
    <name>velto::ui::TagPicker</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>velto::ui::TextBoxMenu</name>
    <message>
        <source>Insert &amp;Tag</source>
        <translation>Insertar &amp;etiqueta</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccion&amp;ar todo</translation>
    </message>
</context>
<context>
    <name>velto::ui::UpDownEdit</name>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Not a number: the method changes no name until this box holds one</source>
        <translation>No es un número: el método no cambia ningún nombre hasta que este cuadro tenga uno</translation>
    </message>
</context>
<context>
    <name>velto::ui::ValueLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
</context>
</TS>
