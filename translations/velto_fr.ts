<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ColumnSets</name>
    <message>
        <source>Error

%1 is not a valid name

A Column Set Name may only contain letters, numbers,- and _.</source>
        <translation>Erreur

%1 n’est pas un nom valide

Le nom d’un jeu de colonnes ne peut contenir que des lettres, des chiffres, - et _.</translation>
    </message>
    <message>
        <source>Set already exists

Do you want to overwrite the set called %1?</source>
        <translation>Ce jeu existe déjà

Voulez-vous écraser le jeu «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Column Set

Sure you want to delete the set called %1</source>
        <translation>Supprimer le jeu de colonnes

Voulez-vous vraiment supprimer le jeu «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>« current »</source>
        <translation>«&#xa0;actuel&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Attrib</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>ID3 Album</source>
        <translation>Album ID3</translation>
    </message>
    <message>
        <source>ID3 Artist</source>
        <translation>Artiste ID3</translation>
    </message>
    <message>
        <source>ID3 Genre</source>
        <translation>Genre ID3</translation>
    </message>
    <message>
        <source>ID3 Title</source>
        <translation>Titre ID3</translation>
    </message>
    <message>
        <source>ID3 Track</source>
        <translation>Piste ID3</translation>
    </message>
    <message>
        <source>ID3 Year</source>
        <translation>Année ID3</translation>
    </message>
    <message>
        <source>EXIF Date</source>
        <translation>Date EXIF</translation>
    </message>
    <message>
        <source>EXIF Camera</source>
        <translation>Appareil EXIF</translation>
    </message>
    <message>
        <source>NewAttrib</source>
        <translation>Nouveaux attributs</translation>
    </message>
    <message>
        <source>NewName</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>ErrorCode</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>Error Desc</source>
        <translation>Description de l&apos;erreur</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>%1 Errors</source>
        <translation>%1 erreurs</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>État&#xa0;: %1</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>État&#xa0;: OK</translation>
    </message>
    <message>
        <source>Status: Got Errors</source>
        <translation>État&#xa0;: erreurs trouvées</translation>
    </message>
    <message>
        <source>Changed Files: %1</source>
        <translation>Fichiers modifiés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Renamed Files: %1</source>
        <translation>Fichiers renommés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total Errors: %1</source>
        <translation>Total des erreurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 Item</source>
        <translation>%1 entrée</translation>
    </message>
    <message>
        <source>%1 Items</source>
        <translation>%1 entrées</translation>
    </message>
</context>
<context>
    <name>Methods</name>
    <message>
        <source>New Name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Casse</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Attrib</source>
        <translation>Attributs</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Charger une liste</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Enregistrer la liste</translation>
    </message>
    <message>
        <source>Overwrite File

You are about to overwrite the file &quot;%1&quot;.
Sure you want to continue?</source>
        <translation>Écraser le fichier

Le fichier «&#xa0;%1&#xa0;» va être écrasé.
Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Créé&#xa0;:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modifié&#xa0;:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attributs&#xa0;:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>You are about to clear all files from the list.

Sure to continue?</source>
        <translation>Tous les fichiers vont être retirés de la liste.

Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Exit Velto</source>
        <translation>Quitter Velto</translation>
    </message>
    <message>
        <source>There are still files in the list

Sure you want to quit?</source>
        <translation>La liste contient encore des fichiers.

Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>You are about to undo your last renaming action.

Sure you want to continue?</source>
        <translation>Le dernier renommage va être annulé.

Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The last run was interrupted after %1 renames. Undo it?</source>
        <translation>La dernière exécution a été interrompue après %1 renommages. L’annuler&#xa0;?</translation>
    </message>
    <message>
        <source>First time?</source>
        <translation>Première utilisation&#xa0;?</translation>
    </message>
    <message>
        <source>This might be your first time using Velto. It is a good idea to take a look at the user guide before using this program.

Do you want to see the user guide now?</source>
        <translation>C’est peut-être la première fois que vous utilisez Velto. Il est conseillé de parcourir le guide de l’utilisateur (en anglais) avant d’utiliser ce programme.

Voulez-vous voir le guide de l’utilisateur maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Error

These folders could not be read; their files are not added:</source>
        <translation>Erreur

Ces dossiers n’ont pas pu être lus&#xa0;; leurs fichiers ne sont pas ajoutés&#xa0;:</translation>
    </message>
    <message>
        <source>
and %1 more</source>
        <translation>
et %1 autres</translation>
    </message>
    <message>
        <source>Error

Cannot read the file &quot;%1&quot;.</source>
        <translation>Erreur

Impossible de lire le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Error

%1: %2</source>
        <translation>Erreur

%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... et %1 autres</translation>
    </message>
    <message>
        <source>Error

</source>
        <translation>Erreur

</translation>
    </message>
    <message>
        <source>These entries of the last renaming cannot be undone and are left as they are (%1):</source>
        <translation>Ces entrées du dernier renommage ne peuvent pas être annulées et restent telles quelles (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>

The entries could not be checked against the renaming (%1).</source>
        <translation>

Les entrées n’ont pas pu être vérifiées par rapport au renommage (%1).</translation>
    </message>
    <message>
        <source>

The renaming did not get to its end and its record is damaged (%1); the renames its intact parts hold are undone.</source>
        <translation>

Le renommage n’est pas allé jusqu’au bout et son enregistrement est endommagé (%1)&#xa0;; les renommages de ses parties intactes sont annulés.</translation>
    </message>
    <message>
        <source>The last renaming was done on the Folders list.

Switch to the Folders tab to undo it.</source>
        <translation>Le dernier renommage portait sur la liste des dossiers.

Passez à l’onglet «&#xa0;Dossiers&#xa0;» pour l’annuler.</translation>
    </message>
    <message>
        <source>The last renaming was done on the Files list.

Switch to the Files tab to undo it.</source>
        <translation>Le dernier renommage portait sur la liste des fichiers.

Passez à l’onglet «&#xa0;Fichiers&#xa0;» pour l’annuler.</translation>
    </message>
    <message>
        <source>None of the entries of the last renaming can be found any more.

The undo information is kept.</source>
        <translation>Aucune des entrées du dernier renommage n’est plus trouvable.

Les informations d’annulation sont conservées.</translation>
    </message>
    <message>
        <source>Text List (*.txt);;All (*)</source>
        <translation>Liste texte (*.txt);;Tous (*)</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>&lt;&gt;:&quot;/\|* is not supported in filename</source>
        <translation>&lt;&gt;:&quot;/\|* n’est pas admis dans un nom de fichier</translation>
    </message>
    <message>
        <source>Charactor from 0 to 31 is not allowed</source>
        <translation>Les caractères 0 à 31 ne sont pas admis</translation>
    </message>
    <message>
        <source>Filename too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>File allready exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>Le dossier n’existe pas</translation>
    </message>
    <message>
        <source>Cannot find source file</source>
        <translation>Fichier source introuvable</translation>
    </message>
    <message>
        <source>Filename not specified</source>
        <translation>Nom de fichier non indiqué</translation>
    </message>
    <message>
        <source>Might be more files with this name</source>
        <translation>Plusieurs fichiers risquent de porter ce nom</translation>
    </message>
    <message>
        <source>Renaming method is not valid</source>
        <translation>Méthode de renommage non valide</translation>
    </message>
    <message>
        <source>Not valid image format</source>
        <translation>Format d’image non valide</translation>
    </message>
    <message>
        <source>No ID3 TAG found</source>
        <translation>Aucun tag ID3 trouvé</translation>
    </message>
    <message>
        <source>Too many files for &lt;IncAlpha&gt;</source>
        <translation>Trop de fichiers pour &lt;IncAlpha&gt;</translation>
    </message>
    <message>
        <source>No EXIF value found</source>
        <translation>Aucune valeur EXIF trouvée</translation>
    </message>
    <message>
        <source>Numbering went below 0</source>
        <translation>La numérotation est passée sous 0</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error

Cannot the file &quot;versions.txt&quot;.</source>
        <translation>Erreur

Le fichier «&#xa0;versions.txt&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>Error

No program opens &quot;%1&quot;.</source>
        <translation>Erreur

Aucun programme n&apos;ouvre « %1 ».</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>Default Tags</source>
        <translation>Balises par défaut</translation>
    </message>
    <message>
        <source>ID3/MP3 Tags</source>
        <translation>Balises ID3/MP3</translation>
    </message>
    <message>
        <source>Image Tags</source>
        <translation>Balises d’image</translation>
    </message>
    <message>
        <source>Date/Time Tags</source>
        <translation>Balises date/heure</translation>
    </message>
    <message>
        <source>Date/Time Created Tags</source>
        <translation>Balises date de création</translation>
    </message>
    <message>
        <source>Date/Time Modified Tags</source>
        <translation>Balises date de modification</translation>
    </message>
    <message>
        <source>EXIF Tags</source>
        <translation>Balises EXIF</translation>
    </message>
    <message>
        <source>&lt;IncNr&gt; - Incrementing numbers</source>
        <translation>&lt;IncNr&gt; - Numéros croissants</translation>
    </message>
    <message>
        <source>&lt;IncNrDir&gt; - Incrementing numbers per dir</source>
        <translation>&lt;IncNrDir&gt; - Numéros croissants par dossier</translation>
    </message>
    <message>
        <source>&lt;IncAlpha&gt; - Incrementing letters</source>
        <translation>&lt;IncAlpha&gt; - Lettres croissantes</translation>
    </message>
    <message>
        <source>&lt;Name&gt; - File name without extension</source>
        <translation>&lt;Name&gt; - Nom du fichier sans extension</translation>
    </message>
    <message>
        <source>&lt;Ext&gt; - Extenstion</source>
        <translation>&lt;Ext&gt; - Extension</translation>
    </message>
    <message>
        <source>&lt;DirName&gt; - Name of the directory</source>
        <translation>&lt;DirName&gt; - Nom du dossier</translation>
    </message>
    <message>
        <source>&lt;NumFiles&gt; - Total number of files in the dir</source>
        <translation>&lt;NumFiles&gt; - Nombre de fichiers du dossier</translation>
    </message>
    <message>
        <source>&lt;NumDirs&gt; - Total number of subdirs in the dir</source>
        <translation>&lt;NumDirs&gt; - Nombre de sous-dossiers du dossier</translation>
    </message>
    <message>
        <source>&lt;NumItems&gt; - Total number of items in this list</source>
        <translation>&lt;NumItems&gt; - Nombre d’entrées de cette liste</translation>
    </message>
    <message>
        <source>&lt;EXIF Sec&gt; - Second the photo was taken</source>
        <translation>&lt;EXIF Sec&gt; - Seconde de la prise de vue</translation>
    </message>
    <message>
        <source>&lt;EXIF Min&gt; - Minute the photo was taken</source>
        <translation>&lt;EXIF Min&gt; - Minute de la prise de vue</translation>
    </message>
    <message>
        <source>&lt;EXIF Hour&gt; - Hour the photo was taken</source>
        <translation>&lt;EXIF Hour&gt; - Heure de la prise de vue</translation>
    </message>
    <message>
        <source>&lt;EXIF Day&gt; - Day the photo was taken</source>
        <translation>&lt;EXIF Day&gt; - Jour de la prise de vue</translation>
    </message>
    <message>
        <source>&lt;EXIF Month&gt; - Month the photo was taken</source>
        <translation>&lt;EXIF Month&gt; - Mois de la prise de vue</translation>
    </message>
    <message>
        <source>&lt;EXIF Year&gt; - Year the photo was taken</source>
        <translation>&lt;EXIF Year&gt; - Année de la prise de vue</translation>
    </message>
    <message>
        <source>&lt;EXIF Make&gt; - Maker of the camera</source>
        <translation>&lt;EXIF Make&gt; - Fabricant de l’appareil</translation>
    </message>
    <message>
        <source>&lt;EXIF Model&gt; - Model of the camera</source>
        <translation>&lt;EXIF Model&gt; - Modèle de l’appareil</translation>
    </message>
    <message>
        <source>&lt;IMG Width&gt; Image Width</source>
        <translation>&lt;IMG Width&gt; - Largeur de l’image</translation>
    </message>
    <message>
        <source>&lt;IMG Height&gt; - Image height</source>
        <translation>&lt;IMG Height&gt; - Hauteur de l’image</translation>
    </message>
    <message>
        <source>&lt;IncNr:start,step,digits&gt; - Numbers by a step</source>
        <translation>&lt;IncNr:start,step,digits&gt; - Numéros par pas</translation>
    </message>
    <message>
        <source>&lt;IncNrDir:start,step,digits&gt; - Numbers per dir by a step</source>
        <translation>&lt;IncNrDir:start,step,digits&gt; - Numéros par dossier, par pas</translation>
    </message>
    <message>
        <source>&lt;Date:%Y-%m-%d&gt; - Date of the run in a format</source>
        <translation>&lt;Date:%Y-%m-%d&gt; - Date de l&apos;exécution dans un format</translation>
    </message>
    <message>
        <source>&lt;Date Created:%Y-%m-%d&gt; - Created, in a format</source>
        <translation>&lt;Date Created:%Y-%m-%d&gt; - Création, dans un format</translation>
    </message>
    <message>
        <source>&lt;Date Modified:%Y-%m-%d&gt; - Modified, in a format</source>
        <translation>&lt;Date Modified:%Y-%m-%d&gt; - Modification, dans un format</translation>
    </message>
    <message>
        <source>&lt;EXIF Date:%Y-%m-%d&gt; - When the photo was taken, in a format</source>
        <translation>&lt;EXIF Date:%Y-%m-%d&gt; - Prise de vue, dans un format</translation>
    </message>
</context>
<context>
    <name>UndoChecks</name>
    <message>
        <source>to be undone</source>
        <translation>à annuler</translation>
    </message>
    <message>
        <source>already has its old name</source>
        <translation>a déjà son ancien nom</translation>
    </message>
    <message>
        <source>the renamed file no longer exists</source>
        <translation>le fichier renommé n’existe plus</translation>
    </message>
    <message>
        <source>another file than the one renamed is there now</source>
        <translation>un autre fichier que celui renommé s’y trouve maintenant</translation>
    </message>
    <message>
        <source>the journal&apos;s row for it is damaged</source>
        <translation>sa ligne du journal est endommagée</translation>
    </message>
</context>
<context>
    <name>velto::ui::AddCommands</name>
    <message>
        <source>Error

Not a valid directory.</source>
        <translation>Erreur

Ce n’est pas un dossier valide.</translation>
    </message>
</context>
<context>
    <name>velto::ui::BatchRunner</name>
    <message>
        <source>Adding Files...</source>
        <translation>Ajout des fichiers...</translation>
    </message>
    <message>
        <source>Analyzing Files...</source>
        <translation>Analyse des fichiers...</translation>
    </message>
</context>
<context>
    <name>velto::ui::CustomizeCols</name>
    <message>
        <source>Customize Columns</source>
        <translation>Personnaliser les colonnes</translation>
    </message>
    <message>
        <source>Column &amp;Sets:</source>
        <translation>&amp;Jeux de colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>C&amp;olonnes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Début</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Desc&amp;endre</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>Columns &amp;Width:</source>
        <translation>&amp;Largeur des colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Column Set</source>
        <translation>Enregistrer le jeu de colonnes</translation>
    </message>
    <message>
        <source>Type a name for the columnset.</source>
        <translation>Saisissez un nom pour le jeu de colonnes.</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nom non valide</translation>
    </message>
    <message>
        <source>Set already exists</source>
        <translation>Ce jeu existe déjà</translation>
    </message>
    <message>
        <source>Delete Column Set</source>
        <translation>Supprimer le jeu de colonnes</translation>
    </message>
</context>
<context>
    <name>velto::ui::FileInfoPanel</name>
    <message>
        <source>Dimensions:</source>
        <translation>Dimensions&#xa0;:</translation>
    </message>
    <message>
        <source>Taken:</source>
        <translation>Prise&#xa0;:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Contient&#xa0;:</translation>
    </message>
    <message>
        <source>FileInfo</source>
        <translation>Infos fichier</translation>
    </message>
    <message>
        <source>%1 file, </source>
        <translation>%1 fichier, </translation>
    </message>
    <message>
        <source>%1 files, </source>
        <translation>%1 fichiers, </translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 dossier</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 dossiers</translation>
    </message>
    <message>
        <source>FileInfo - Folder</source>
        <translation>Infos fichier - Dossier</translation>
    </message>
    <message>
        <source>FileInfo - Image File</source>
        <translation>Infos fichier - Image</translation>
    </message>
    <message>
        <source>FileInfo - Music File</source>
        <translation>Infos fichier - Musique</translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Nom&#xa0;: </translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation>Créé le&#xa0;:</translation>
    </message>
    <message>
        <source>Date Modified:</source>
        <translation>Modifié le&#xa0;:</translation>
    </message>
    <message>
        <source>Filetype:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attributs&#xa0;:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artiste&#xa0;:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album&#xa0;:</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Piste&#xa0;:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année&#xa0;:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre&#xa0;:</translation>
    </message>
</context>
<context>
    <name>velto::ui::InsertTagWnd</name>
    <message>
        <source>Insert Tag</source>
        <translation>Insérer une balise</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>velto::ui::ListController</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
</context>
<context>
    <name>velto::ui::MethodPanel</name>
    <message>
        <source>Method:</source>
        <translation>Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation>Minuscules</translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Upper case first letter</source>
        <translation>Majuscule initiale</translation>
    </message>
    <message>
        <source>Lower case first letter</source>
        <translation>Minuscule initiale</translation>
    </message>
    <message>
        <source>Upper case first letter in every word</source>
        <translation>Majuscule initiale à chaque mot</translation>
    </message>
    <message>
        <source>Lower case first letter in every word</source>
        <translation>Minuscule initiale à chaque mot</translation>
    </message>
    <message>
        <source>Invert case</source>
        <translation>Inverser la casse</translation>
    </message>
    <message>
        <source>All letters</source>
        <translation>Toutes les lettres</translation>
    </message>
    <message>
        <source>Change every letter Unicode knows (Ä to ä, ß to SS), not only A to Z</source>
        <translation>Changer toute lettre connue d’Unicode (Ä en ä, ß en SS), pas seulement A à Z</translation>
    </message>
    <message>
        <source>Word Seperator:</source>
        <translation>Séparateur de mots&#xa0;:</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Apply To:</source>
        <translation>Appliquer à&#xa0;:</translation>
    </message>
    <message>
        <source>Ignore Extension</source>
        <translation>Ignorer l’extension</translation>
    </message>
    <message>
        <source>Backwards</source>
        <translation>À rebours</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longueur&#xa0;:</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Charger une liste</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Enregistrer la liste</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>The text to be replaced is one regular expression; the replacement may hold $1 to $9 and ${name}</source>
        <translation>Le texte à remplacer est une expression régulière&#xa0;; le remplacement peut contenir $1 à $9 et ${name}</translation>
    </message>
    <message>
        <source>Text to be replaced:</source>
        <translation>Texte à remplacer&#xa0;:</translation>
    </message>
    <message>
        <source>Replace it with:</source>
        <translation>Remplacer par&#xa0;:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position&#xa0;:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Archive:</source>
        <translation>Archive&#xa0;:</translation>
    </message>
    <message>
        <source>Read Only:</source>
        <translation>Lecture seule&#xa0;:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>Caché&#xa0;:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Système&#xa0;:</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>UnSet</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Write letters
as plain ASCII</source>
        <translation>Lettres en
ASCII simple</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>New names, one a line</source>
        <translation>Nouveaux noms, un par ligne</translation>
    </message>
    <message>
        <source>Write letters as plain ASCII: letters become their plain Latin spelling before the case changes, Größe to Grosse, 東京 to dong jing</source>
        <translation>Lettres en ASCII simple : les lettres prennent leur graphie latine simple avant le changement de casse, Größe en Grosse, 東京 en dong jing</translation>
    </message>
</context>
<context>
    <name>velto::ui::PassScheduler</name>
    <message>
        <source>Status: OK</source>
        <translation>État&#xa0;: OK</translation>
    </message>
    <message>
        <source>Status: Testing attributes...</source>
        <translation>État&#xa0;: test des attributs...</translation>
    </message>
    <message>
        <source>Status: Testing filenames...</source>
        <translation>État&#xa0;: test des noms de fichier...</translation>
    </message>
    <message>
        <source>The tag opened at character %1 is not closed.</source>
        <translation>La balise ouverte au caractère %1 n’est pas fermée.</translation>
    </message>
    <message>
        <source>The &gt; at character %1 closes no tag.</source>
        <translation>Le &gt; au caractère %1 ne ferme aucune balise.</translation>
    </message>
    <message>
        <source>The &lt;IncNr tag at character %1 needs more after it: write &lt;IncNr:1&gt;, or put text behind it.</source>
        <translation>La balise &lt;IncNr au caractère %1 demande une suite : écrivez &lt;IncNr:1&gt; ou mettez du texte après.</translation>
    </message>
    <message>
        <source>The &lt;IncNr tag at character %1 takes a number after its colon, as in &lt;IncNr:1&gt;.</source>
        <translation>La balise &lt;IncNr au caractère %1 attend un nombre après ses deux-points, comme dans &lt;IncNr:1&gt;.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a tag (Insert Tag lists the tags).</source>
        <translation>%1 au caractère %2 n’est pas une balise (Insérer une balise les énumère).</translation>
    </message>
    <message>
        <source>Files got 105 for a name that another file of the list gives up (%1 of them); &quot;Resolve chains and swaps&quot; in Settings lets the run wait for it.</source>
        <translation>Des fichiers ont reçu 105 pour un nom qu’un autre fichier de la liste abandonne (%1) ; « Résoudre les chaînes et les échanges » dans les Paramètres fait attendre le passage.</translation>
    </message>
</context>
<context>
    <name>velto::ui::RunController</name>
    <message>
        <source>Error

Another run%1 is using the undo information. Nothing was renamed; try again once it has finished.</source>
        <translation>Erreur

Une autre exécution%1 utilise les informations d’annulation. Rien n’a été renommé&#xa0;; réessayez une fois qu’elle est terminée.</translation>
    </message>
    <message>
        <source>Error

Nothing was renamed: %1.</source>
        <translation>Erreur

Rien n’a été renommé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Error

The undo information could not be saved: %1.</source>
        <translation>Erreur

Les informations d’annulation n’ont pas pu être enregistrées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Error

No undo information found.</source>
        <translation>Erreur

Aucune information d’annulation trouvée.</translation>
    </message>
    <message>
        <source>Error

The undo information cannot be read: %1</source>
        <translation>Erreur

Impossible de lire les informations d’annulation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velto::ui::TAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The Velto project, 2026</source>
        <translation>Le projet Velto, 2026</translation>
    </message>
    <message>
        <source>Comments, bugs, ways of improvements etc. are very welcome.</source>
        <translation>Commentaires, bogues, idées d’amélioration, etc. sont les bienvenus.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>velto::ui::TAddDir</name>
    <message>
        <source>Include &amp;Subdirectories</source>
        <translation>Inclure les &amp;sous-dossiers</translation>
    </message>
    <message>
        <source>&amp;Mask:</source>
        <translation>&amp;Masque&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add Directory</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
</context>
<context>
    <name>velto::ui::TMain</name>
    <message>
        <source>&amp;Files...</source>
        <translation>&amp;Fichiers...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Dossiers...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Charger...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Vider...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Auto &amp;Refresh</source>
        <translation>Actualisation au&amp;to</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>&amp;Guide de l’utilisateur (en anglais)...</translation>
    </message>
    <message>
        <source>Hot&amp;Keys...</source>
        <translation>&amp;Raccourcis clavier...</translation>
    </message>
    <message>
        <source>&amp;Version Log...</source>
        <translation>&amp;Historique des versions...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Undo Renaming</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Start Renaming</source>
        <translation>Lancer le renommage</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriétés...</translation>
    </message>
    <message>
        <source>Load List...</source>
        <translation>Charger une liste...</translation>
    </message>
    <message>
        <source>Save List...</source>
        <translation>Enregistrer la liste...</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Personnaliser...</translation>
    </message>
    <message>
        <source>Paterns...</source>
        <translation>Modèles...</translation>
    </message>
    <message>
        <source>Read the facts of every entry in the list again (F5)</source>
        <translation>Relire les informations de chaque entrée de la liste (F5)</translation>
    </message>
    <message>
        <source>Show the new names again after every change</source>
        <translation>Réafficher les nouveaux noms après chaque modification</translation>
    </message>
    <message>
        <source>Change the general settings</source>
        <translation>Modifier les paramètres généraux</translation>
    </message>
    <message>
        <source>Give the entries of the last run their old names back</source>
        <translation>Rendre aux entrées de la dernière exécution leurs anciens noms</translation>
    </message>
    <message>
        <source>Rename the entries in the list to their new names</source>
        <translation>Renommer les entrées de la liste selon leurs nouveaux noms</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Barre d’outils principale</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Add files or folders to the list</source>
        <translation>Ajouter des fichiers ou des dossiers à la liste</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>Load, save or clear the list</source>
        <translation>Charger, enregistrer ou vider la liste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Read the user guide, the hot keys and the version history</source>
        <translation>Lire le guide de l’utilisateur (en anglais), les raccourcis clavier et l’historique des versions</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>0 Items</source>
        <translation>0 entrées</translation>
    </message>
    <message>
        <source>0 Errors</source>
        <translation>0 erreurs</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>État&#xa0;: OK</translation>
    </message>
    <message>
        <source>100000 Items</source>
        <translation>100000 entrées</translation>
    </message>
    <message>
        <source>100000 Errors</source>
        <translation>100000 erreurs</translation>
    </message>
    <message>
        <source>Status: Testing attributes...</source>
        <translation>État&#xa0;: test des attributs...</translation>
    </message>
    <message>
        <source>&amp;Directory...</source>
        <translation>&amp;Dossier...</translation>
    </message>
    <message>
        <source>%1 Method</source>
        <translation>Méthode %1</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Autres commandes</translation>
    </message>
</context>
<context>
    <name>velto::ui::TManual</name>
    <message>
        <source>User Guide</source>
        <translation>Guide de l’utilisateur (en anglais)</translation>
    </message>
    <message>
        <source>User Guide : </source>
        <translation>Guide de l’utilisateur (en anglais)&#xa0;: </translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>velto::ui::TPatern</name>
    <message>
        <source>Paterns</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>&amp;Selected Patern:</source>
        <translation>Modèle &amp;choisi&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Avaivible &amp;Paterns:</source>
        <translation>&amp;Modèles disponibles&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Avaivible Paterns:</source>
        <translation>Modèles disponibles :</translation>
    </message>
</context>
<context>
    <name>velto::ui::TPreRenaming</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation>Minuscules</translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Upper case first letter</source>
        <translation>Majuscule initiale</translation>
    </message>
    <message>
        <source>Lower case first letter</source>
        <translation>Minuscule initiale</translation>
    </message>
    <message>
        <source>Upper case first letter in every word</source>
        <translation>Majuscule initiale à chaque mot</translation>
    </message>
    <message>
        <source>Lower case first letter in every word</source>
        <translation>Minuscule initiale à chaque mot</translation>
    </message>
    <message>
        <source>Invert case</source>
        <translation>Inverser la casse</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>UnSet</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Commande&#xa0;:</translation>
    </message>
    <message>
        <source>Word Seperator:</source>
        <translation>Séparateur de mots&#xa0;:</translation>
    </message>
    <message>
        <source>Apply To:</source>
        <translation>Appliquer à&#xa0;:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longueur&#xa0;:</translation>
    </message>
    <message>
        <source>Ignore Extension:</source>
        <translation>Ignorer l’extension&#xa0;:</translation>
    </message>
    <message>
        <source>Backwards:</source>
        <translation>À rebours&#xa0;:</translation>
    </message>
    <message>
        <source>Text to be replaced:</source>
        <translation>Texte à remplacer&#xa0;:</translation>
    </message>
    <message>
        <source>Replace it with:</source>
        <translation>Remplacer par&#xa0;:</translation>
    </message>
    <message>
        <source>Case Sensitive:</source>
        <translation>Respecter la casse&#xa0;:</translation>
    </message>
    <message>
        <source>Add text:</source>
        <translation>Texte à ajouter&#xa0;:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position&#xa0;:</translation>
    </message>
    <message>
        <source>Archive:</source>
        <translation>Archive&#xa0;:</translation>
    </message>
    <message>
        <source>Read Only:</source>
        <translation>Lecture seule&#xa0;:</translation>
    </message>
    <message>
        <source>Hidden:</source>
        <translation>Caché&#xa0;:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Système&#xa0;:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Erreurs&#xa0;:</translation>
    </message>
    <message>
        <source>Start Renaming</source>
        <translation>Lancer le renommage</translation>
    </message>
    <message>
        <source>Make sure your renaming settings are correct before hitting the Rename button.</source>
        <translation>Vérifiez les paramètres du renommage avant de cliquer sur «&#xa0;Renommer&#xa0;».</translation>
    </message>
    <message>
        <source>Renaming Settings:</source>
        <translation>Paramètres du renommage&#xa0;:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error

Cannot start renaming because there are no files in the list.</source>
        <translation>Erreur

Impossible de lancer le renommage&#xa0;: la liste ne contient aucun fichier.</translation>
    </message>
    <message>
        <source>Errors found

Posible errors has been found that makes it imposible to rename the added files.

Continue renaming?</source>
        <translation>Erreurs trouvées

Des erreurs possibles empêchent de renommer les fichiers ajoutés.

Continuer le renommage&#xa0;?</translation>
    </message>
    <message>
        <source>Write letters as plain ASCII:</source>
        <translation>Lettres en ASCII simple :</translation>
    </message>
</context>
<context>
    <name>velto::ui::TProgress</name>
    <message>
        <source>Please wait while renaming...</source>
        <translation>Veuillez patienter pendant le renommage...</translation>
    </message>
    <message>
        <source>Files to change:</source>
        <translation>Fichiers à modifier&#xa0;:</translation>
    </message>
    <message>
        <source>Files to rename: </source>
        <translation>Fichiers à renommer&#xa0;: </translation>
    </message>
    <message>
        <source>See Errors</source>
        <translation>Voir les erreurs</translation>
    </message>
    <message>
        <source>Add files:</source>
        <translation>Ajouter les fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Errors found:</source>
        <translation>Erreurs trouvées&#xa0;:</translation>
    </message>
    <message>
        <source>Old FileName</source>
        <translation>Ancien nom</translation>
    </message>
    <message>
        <source>New Attrib</source>
        <translation>Nouveaux attributs</translation>
    </message>
    <message>
        <source>New FileName</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>ErrorCode</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>Error Desc</source>
        <translation>Description de l&apos;erreur</translation>
    </message>
    <message>
        <source>Total Files: </source>
        <translation>Total des fichiers&#xa0;: </translation>
    </message>
    <message>
        <source>Renamed Files:</source>
        <translation>Fichiers renommés&#xa0;:</translation>
    </message>
    <message>
        <source>Total Errors:</source>
        <translation>Total des erreurs&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Files that could be renamed</source>
        <translation>Fichiers renommés</translation>
    </message>
    <message>
        <source>Files that could not be renamed</source>
        <translation>Fichiers non renommés</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Done... Errors found</source>
        <translation>Terminé... erreurs trouvées</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Files that could be renamed (%1)</source>
        <translation>Fichiers renommés (%1)</translation>
    </message>
    <message>
        <source>Files that could not be renamed (%1)</source>
        <translation>Fichiers non renommés (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>Changed: %1, failed: %2</source>
        <translation>Modifiés&#xa0;: %1, en échec&#xa0;: %2</translation>
    </message>
    <message>
        <source>Renamed: %1, failed: %2</source>
        <translation>Renommés&#xa0;: %1, en échec&#xa0;: %2</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Veuillez patienter</translation>
    </message>
</context>
<context>
    <name>velto::ui::TSettings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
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
        <translation>Ordre des tags ID&amp;3&#xa0;:</translation>
    </message>
    <message>
        <source>Show &amp;FileInfo Box</source>
        <translation>Afficher les in&amp;fos fichier</translation>
    </message>
    <message>
        <source>Confirm &amp;Clear list</source>
        <translation>&amp;Confirmer le vidage de la liste</translation>
    </message>
    <message>
        <source>Replace Unsupported With:</source>
        <translation>Remplacer les caractères interdits par&#xa0;:</translation>
    </message>
    <message>
        <source>Directory Context Menu</source>
        <translation>Entrée du menu contextuel des dossiers</translation>
    </message>
    <message>
        <source>&amp;Natural sort</source>
        <translation>Tri &amp;naturel</translation>
    </message>
    <message>
        <source>Sorting by a text column puts IMG_2 before IMG_10 and orders letters as your language does</source>
        <translation>Le tri par une colonne de texte place IMG_2 avant IMG_10 et range les lettres comme votre langue</translation>
    </message>
    <message>
        <source>Resolve chains and &amp;swaps</source>
        <translation>Résoudre les chaînes et les &amp;échanges</translation>
    </message>
    <message>
        <source>A file may take the name another file of the same run gives up: a to b while b goes to c, swaps and cycles</source>
        <translation>Un fichier peut prendre le nom qu’un autre fichier de la même exécution abandonne&#xa0;: a vers b pendant que b devient c, échanges et cycles</translation>
    </message>
    <message>
        <source>Read tags of other &amp;music formats</source>
        <translation>Lire les tags d’autres formats de &amp;musique</translation>
    </message>
    <message>
        <source>FLAC, Ogg, Opus, MP4, WMA and APE files without an ID3 tag fill the ID3 tags from their own tags</source>
        <translation>Les fichiers FLAC, Ogg, Opus, MP4, WMA et APE sans tag ID3 remplissent les balises ID3 à partir de leurs propres tags</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>This will revert all your changes to default settings.

Do you want to continue?</source>
        <translation>Toutes vos modifications vont revenir aux paramètres par défaut.

Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Leave entries with missing facts unchanged</source>
        <translation>&amp;Laisser inchangées les entrées aux données manquantes</translation>
    </message>
    <message>
        <source>A file whose tags lack a value (no EXIF date, no ID3 tag, no picture size) keeps its name instead of being renamed with the value left out</source>
        <translation>Un fichier dont les balises n&apos;ont pas de valeur (pas de date EXIF, pas de tag ID3, pas de taille d&apos;image) garde son nom au lieu d&apos;être renommé sans cette valeur</translation>
    </message>
    <message>
        <source>New names may name fol&amp;ders</source>
        <translation>Les nouveaux noms peuvent nommer des &amp;dossiers</translation>
    </message>
    <message>
        <source>A / in a new name names subfolders of the file&apos;s folder, which the run makes when they are missing: &lt;EXIF Year&gt;/&lt;Name&gt;.&lt;Ext&gt;</source>
        <translation>Un / dans un nouveau nom désigne des sous-dossiers du dossier du fichier, que l&apos;exécution crée s&apos;ils manquent : &lt;EXIF Year&gt;/&lt;Name&gt;.&lt;Ext&gt;</translation>
    </message>
    <message>
        <source>Names may &amp;hold any character but /</source>
        <translation>Les noms peuvent contenir tout caractère sauf &amp;/</translation>
    </message>
    <message>
        <source>New names may hold : * ? &quot; &lt; &gt; | and \, which Windows and many USB sticks and shares refuse; tag values then lose only their /</source>
        <translation>Les nouveaux noms peuvent contenir : * ? &quot; &lt; &gt; | et \, que Windows et bien des clés USB et partages refusent ; les valeurs des balises ne perdent alors que leur /</translation>
    </message>
</context>
<context>
    <name>velto::ui::TagPicker</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
</context>
<context>
    <name>velto::ui::TextBoxMenu</name>
    <message>
        <source>Insert &amp;Tag</source>
        <translation>Insérer une &amp;balise</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>velto::ui::UpDownEdit</name>
    <message>
        <source>Up</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Not a number: the method changes no name until this box holds one</source>
        <translation>Pas un nombre : la méthode ne change aucun nom tant que cette case n&apos;en contient pas</translation>
    </message>
</context>
<context>
    <name>velto::ui::ValueLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
</TS>
