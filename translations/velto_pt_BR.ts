<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ColumnSets</name>
    <message>
        <source>Error

%1 is not a valid name

A Column Set Name may only contain letters, numbers,- and _.</source>
        <translation>Erro

%1 não é um nome válido

O nome de um conjunto de colunas só pode conter letras, números, - e _.</translation>
    </message>
    <message>
        <source>Set already exists

Do you want to overwrite the set called %1?</source>
        <translation>O conjunto já existe

Deseja sobrescrever o conjunto &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete Column Set

Sure you want to delete the set called %1</source>
        <translation>Excluir conjunto de colunas

Tem certeza de que deseja excluir o conjunto &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>« current »</source>
        <translation>« atual »</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Attrib</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensões</translation>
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
        <translation>Gênero ID3</translation>
    </message>
    <message>
        <source>ID3 Title</source>
        <translation>Título ID3</translation>
    </message>
    <message>
        <source>ID3 Track</source>
        <translation>Faixa ID3</translation>
    </message>
    <message>
        <source>ID3 Year</source>
        <translation>Ano ID3</translation>
    </message>
    <message>
        <source>EXIF Date</source>
        <translation>Data EXIF</translation>
    </message>
    <message>
        <source>EXIF Camera</source>
        <translation>Câmera EXIF</translation>
    </message>
    <message>
        <source>NewAttrib</source>
        <translation>Novos atributos</translation>
    </message>
    <message>
        <source>NewName</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>ErrorCode</source>
        <translation>Código de erro</translation>
    </message>
    <message>
        <source>Error Desc</source>
        <translation>Descrição do erro</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>%1 Errors</source>
        <translation>%1 erros</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>Status: OK</translation>
    </message>
    <message>
        <source>Status: Got Errors</source>
        <translation>Status: há erros</translation>
    </message>
    <message>
        <source>Changed Files: %1</source>
        <translation>Arquivos alterados: %1</translation>
    </message>
    <message>
        <source>Renamed Files: %1</source>
        <translation>Arquivos renomeados: %1</translation>
    </message>
    <message>
        <source>Total Errors: %1</source>
        <translation>Total de erros: %1</translation>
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
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>New Case</source>
        <translation>Maiúsculas/minúsculas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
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
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Carregar lista</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Salvar lista</translation>
    </message>
    <message>
        <source>Overwrite File

You are about to overwrite the file &quot;%1&quot;.
Sure you want to continue?</source>
        <translation>Sobrescrever arquivo

Você está prestes a sobrescrever o arquivo &quot;%1&quot;.
Tem certeza de que deseja continuar?</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Criado:</translation>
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
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>You are about to clear all files from the list.

Sure to continue?</source>
        <translation>Você está prestes a remover todos os arquivos da lista.

Tem certeza de que deseja continuar?</translation>
    </message>
    <message>
        <source>Exit Velto</source>
        <translation>Sair do Velto</translation>
    </message>
    <message>
        <source>There are still files in the list

Sure you want to quit?</source>
        <translation>Ainda há arquivos na lista.

Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>You are about to undo your last renaming action.

Sure you want to continue?</source>
        <translation>Você está prestes a desfazer a última renomeação.

Tem certeza de que deseja continuar?</translation>
    </message>
    <message>
        <source>The last run was interrupted after %1 renames. Undo it?</source>
        <translation>A última execução foi interrompida após %1 renomeações. Desfazê-la?</translation>
    </message>
    <message>
        <source>First time?</source>
        <translation>Primeira vez?</translation>
    </message>
    <message>
        <source>This might be your first time using Velto. It is a good idea to take a look at the user guide before using this program.

Do you want to see the user guide now?</source>
        <translation>Talvez esta seja a primeira vez que você usa o Velto. É uma boa ideia dar uma olhada no guia do usuário (em inglês) antes de usar este programa.

Deseja ver o guia do usuário agora?</translation>
    </message>
    <message>
        <source>Error

These folders could not be read; their files are not added:</source>
        <translation>Erro

Não foi possível ler estas pastas; os arquivos delas não foram adicionados:</translation>
    </message>
    <message>
        <source>
and %1 more</source>
        <translation>
e mais %1</translation>
    </message>
    <message>
        <source>Error

Cannot read the file &quot;%1&quot;.</source>
        <translation>Erro

Não é possível ler o arquivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Error

%1: %2</source>
        <translation>Erro

%1: %2</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... e mais %1</translation>
    </message>
    <message>
        <source>Error

</source>
        <translation>Erro

</translation>
    </message>
    <message>
        <source>These entries of the last renaming cannot be undone and are left as they are (%1):</source>
        <translation>Estas entradas da última renomeação não podem ser desfeitas e ficam como estão (%1):</translation>
    </message>
    <message>
        <source>

The entries could not be checked against the renaming (%1).</source>
        <translation>

Não foi possível conferir as entradas com a renomeação (%1).</translation>
    </message>
    <message>
        <source>

The renaming did not get to its end and its record is damaged (%1); the renames its intact parts hold are undone.</source>
        <translation>

A renomeação não chegou ao fim e seu registro está danificado (%1); as renomeações das partes intactas são desfeitas.</translation>
    </message>
    <message>
        <source>The last renaming was done on the Folders list.

Switch to the Folders tab to undo it.</source>
        <translation>A última renomeação foi feita na lista de pastas.

Mude para a aba &quot;Pastas&quot; para desfazê-la.</translation>
    </message>
    <message>
        <source>The last renaming was done on the Files list.

Switch to the Files tab to undo it.</source>
        <translation>A última renomeação foi feita na lista de arquivos.

Mude para a aba &quot;Arquivos&quot; para desfazê-la.</translation>
    </message>
    <message>
        <source>None of the entries of the last renaming can be found any more.

The undo information is kept.</source>
        <translation>Nenhuma das entradas da última renomeação pode mais ser encontrada.

As informações para desfazer são mantidas.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>&lt;&gt;:&quot;/\|* is not supported in filename</source>
        <translation>&lt;&gt;:&quot;/\|* não é permitido em nome de arquivo</translation>
    </message>
    <message>
        <source>Charactor from 0 to 31 is not allowed</source>
        <translation>Caracteres de 0 a 31 não são permitidos</translation>
    </message>
    <message>
        <source>Filename too long</source>
        <translation>Nome de arquivo longo demais</translation>
    </message>
    <message>
        <source>File allready exists</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>A pasta não existe</translation>
    </message>
    <message>
        <source>Cannot find source file</source>
        <translation>Arquivo de origem não encontrado</translation>
    </message>
    <message>
        <source>Filename not specified</source>
        <translation>Nome de arquivo não informado</translation>
    </message>
    <message>
        <source>Might be more files with this name</source>
        <translation>Pode haver mais arquivos com este nome</translation>
    </message>
    <message>
        <source>Renaming method is not valid</source>
        <translation>O método de renomeação não é válido</translation>
    </message>
    <message>
        <source>Not valid image format</source>
        <translation>Formato de imagem inválido</translation>
    </message>
    <message>
        <source>No ID3 TAG found</source>
        <translation>Nenhuma tag ID3 encontrada</translation>
    </message>
    <message>
        <source>Too many files for &lt;IncAlpha&gt;</source>
        <translation>Arquivos demais para &lt;IncAlpha&gt;</translation>
    </message>
    <message>
        <source>No EXIF value found</source>
        <translation>Nenhum valor EXIF encontrado</translation>
    </message>
    <message>
        <source>Numbering went below 0</source>
        <translation>A numeração ficou abaixo de 0</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error

Cannot the file &quot;versions.txt&quot;.</source>
        <translation>Erro

O arquivo &quot;versions.txt&quot; não foi encontrado.</translation>
    </message>
    <message>
        <source>Error

No program opens &quot;%1&quot;.</source>
        <translation>Erro

Nenhum programa abre &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>Default Tags</source>
        <translation>Tags padrão</translation>
    </message>
    <message>
        <source>ID3/MP3 Tags</source>
        <translation>Tags ID3/MP3</translation>
    </message>
    <message>
        <source>Image Tags</source>
        <translation>Tags de imagem</translation>
    </message>
    <message>
        <source>Date/Time Tags</source>
        <translation>Tags de data/hora</translation>
    </message>
    <message>
        <source>Date/Time Created Tags</source>
        <translation>Tags de data de criação</translation>
    </message>
    <message>
        <source>Date/Time Modified Tags</source>
        <translation>Tags de data de modificação</translation>
    </message>
    <message>
        <source>EXIF Tags</source>
        <translation>Tags EXIF</translation>
    </message>
    <message>
        <source>&lt;IncNr&gt; - Incrementing numbers</source>
        <translation>&lt;IncNr&gt; - Números crescentes</translation>
    </message>
    <message>
        <source>&lt;IncNrDir&gt; - Incrementing numbers per dir</source>
        <translation>&lt;IncNrDir&gt; - Números crescentes por pasta</translation>
    </message>
    <message>
        <source>&lt;IncAlpha&gt; - Incrementing letters</source>
        <translation>&lt;IncAlpha&gt; - Letras crescentes</translation>
    </message>
    <message>
        <source>&lt;Name&gt; - File name without extension</source>
        <translation>&lt;Name&gt; - Nome do arquivo sem extensão</translation>
    </message>
    <message>
        <source>&lt;Ext&gt; - Extenstion</source>
        <translation>&lt;Ext&gt; - Extensão</translation>
    </message>
    <message>
        <source>&lt;DirName&gt; - Name of the directory</source>
        <translation>&lt;DirName&gt; - Nome da pasta</translation>
    </message>
    <message>
        <source>&lt;NumFiles&gt; - Total number of files in the dir</source>
        <translation>&lt;NumFiles&gt; - Número de arquivos da pasta</translation>
    </message>
    <message>
        <source>&lt;NumDirs&gt; - Total number of subdirs in the dir</source>
        <translation>&lt;NumDirs&gt; - Número de subpastas da pasta</translation>
    </message>
    <message>
        <source>&lt;NumItems&gt; - Total number of items in this list</source>
        <translation>&lt;NumItems&gt; - Número de entradas desta lista</translation>
    </message>
    <message>
        <source>&lt;EXIF Sec&gt; - Second the photo was taken</source>
        <translation>&lt;EXIF Sec&gt; - Segundo em que a foto foi tirada</translation>
    </message>
    <message>
        <source>&lt;EXIF Min&gt; - Minute the photo was taken</source>
        <translation>&lt;EXIF Min&gt; - Minuto em que a foto foi tirada</translation>
    </message>
    <message>
        <source>&lt;EXIF Hour&gt; - Hour the photo was taken</source>
        <translation>&lt;EXIF Hour&gt; - Hora em que a foto foi tirada</translation>
    </message>
    <message>
        <source>&lt;EXIF Day&gt; - Day the photo was taken</source>
        <translation>&lt;EXIF Day&gt; - Dia em que a foto foi tirada</translation>
    </message>
    <message>
        <source>&lt;EXIF Month&gt; - Month the photo was taken</source>
        <translation>&lt;EXIF Month&gt; - Mês em que a foto foi tirada</translation>
    </message>
    <message>
        <source>&lt;EXIF Year&gt; - Year the photo was taken</source>
        <translation>&lt;EXIF Year&gt; - Ano em que a foto foi tirada</translation>
    </message>
    <message>
        <source>&lt;EXIF Make&gt; - Maker of the camera</source>
        <translation>&lt;EXIF Make&gt; - Fabricante da câmera</translation>
    </message>
    <message>
        <source>&lt;EXIF Model&gt; - Model of the camera</source>
        <translation>&lt;EXIF Model&gt; - Modelo da câmera</translation>
    </message>
    <message>
        <source>&lt;IMG Width&gt; Image Width</source>
        <translation>&lt;IMG Width&gt; - Largura da imagem</translation>
    </message>
    <message>
        <source>&lt;IMG Height&gt; - Image height</source>
        <translation>&lt;IMG Height&gt; - Altura da imagem</translation>
    </message>
    <message>
        <source>&lt;IncNr:start,step,digits&gt; - Numbers by a step</source>
        <translation>&lt;IncNr:start,step,digits&gt; - Números em passos</translation>
    </message>
    <message>
        <source>&lt;IncNrDir:start,step,digits&gt; - Numbers per dir by a step</source>
        <translation>&lt;IncNrDir:start,step,digits&gt; - Números por pasta, em passos</translation>
    </message>
    <message>
        <source>&lt;Date:%Y-%m-%d&gt; - Date of the run in a format</source>
        <translation>&lt;Date:%Y-%m-%d&gt; - Data da execução em um formato</translation>
    </message>
    <message>
        <source>&lt;Date Created:%Y-%m-%d&gt; - Created, in a format</source>
        <translation>&lt;Date Created:%Y-%m-%d&gt; - Criação, em um formato</translation>
    </message>
    <message>
        <source>&lt;Date Modified:%Y-%m-%d&gt; - Modified, in a format</source>
        <translation>&lt;Date Modified:%Y-%m-%d&gt; - Modificação, em um formato</translation>
    </message>
    <message>
        <source>&lt;EXIF Date:%Y-%m-%d&gt; - When the photo was taken, in a format</source>
        <translation>&lt;EXIF Date:%Y-%m-%d&gt; - Quando a foto foi tirada, em um formato</translation>
    </message>
</context>
<context>
    <name>UndoChecks</name>
    <message>
        <source>to be undone</source>
        <translation>a desfazer</translation>
    </message>
    <message>
        <source>already has its old name</source>
        <translation>já tem seu nome antigo</translation>
    </message>
    <message>
        <source>the renamed file no longer exists</source>
        <translation>o arquivo renomeado não existe mais</translation>
    </message>
    <message>
        <source>another file than the one renamed is there now</source>
        <translation>agora há outro arquivo no lugar do renomeado</translation>
    </message>
    <message>
        <source>the journal&apos;s row for it is damaged</source>
        <translation>sua linha do registro está danificada</translation>
    </message>
</context>
<context>
    <name>velto::ui::AddCommands</name>
    <message>
        <source>Error

Not a valid directory.</source>
        <translation>Erro

Não é uma pasta válida.</translation>
    </message>
</context>
<context>
    <name>velto::ui::BatchRunner</name>
    <message>
        <source>Adding Files...</source>
        <translation>Adicionando arquivos...</translation>
    </message>
    <message>
        <source>Analyzing Files...</source>
        <translation>Analisando arquivos...</translation>
    </message>
</context>
<context>
    <name>velto::ui::CustomizeCols</name>
    <message>
        <source>Customize Columns</source>
        <translation>Personalizar colunas</translation>
    </message>
    <message>
        <source>Column &amp;Sets:</source>
        <translation>&amp;Conjuntos de colunas:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>Colu&amp;nas:</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Início</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Descer</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Fim</translation>
    </message>
    <message>
        <source>Columns &amp;Width:</source>
        <translation>&amp;Largura das colunas:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Column Set</source>
        <translation>Salvar conjunto de colunas</translation>
    </message>
    <message>
        <source>Type a name for the columnset.</source>
        <translation>Digite um nome para o conjunto de colunas.</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nome inválido</translation>
    </message>
    <message>
        <source>Set already exists</source>
        <translation>O conjunto já existe</translation>
    </message>
    <message>
        <source>Delete Column Set</source>
        <translation>Excluir conjunto de colunas</translation>
    </message>
</context>
<context>
    <name>velto::ui::FileInfoPanel</name>
    <message>
        <source>Dimensions:</source>
        <translation>Dimensões:</translation>
    </message>
    <message>
        <source>Taken:</source>
        <translation>Tirada:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Câmera:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Contém:</translation>
    </message>
    <message>
        <source>FileInfo</source>
        <translation>Info do arquivo</translation>
    </message>
    <message>
        <source>%1 file, </source>
        <translation>%1 arquivo, </translation>
    </message>
    <message>
        <source>%1 files, </source>
        <translation>%1 arquivos, </translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 pasta</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 pastas</translation>
    </message>
    <message>
        <source>FileInfo - Folder</source>
        <translation>Info do arquivo - Pasta</translation>
    </message>
    <message>
        <source>FileInfo - Image File</source>
        <translation>Info do arquivo - Imagem</translation>
    </message>
    <message>
        <source>FileInfo - Music File</source>
        <translation>Info do arquivo - Música</translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation>Criado em:</translation>
    </message>
    <message>
        <source>Date Modified:</source>
        <translation>Modificado em:</translation>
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
        <translation>Faixa:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Ano:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Gênero:</translation>
    </message>
</context>
<context>
    <name>velto::ui::InsertTagWnd</name>
    <message>
        <source>Insert Tag</source>
        <translation>Inserir tag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>velto::ui::ListController</name>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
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
        <translation>Maiúsculas</translation>
    </message>
    <message>
        <source>Upper case first letter</source>
        <translation>Inicial maiúscula</translation>
    </message>
    <message>
        <source>Lower case first letter</source>
        <translation>Inicial minúscula</translation>
    </message>
    <message>
        <source>Upper case first letter in every word</source>
        <translation>Inicial maiúscula em cada palavra</translation>
    </message>
    <message>
        <source>Lower case first letter in every word</source>
        <translation>Inicial minúscula em cada palavra</translation>
    </message>
    <message>
        <source>Invert case</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>All letters</source>
        <translation>Todas as letras</translation>
    </message>
    <message>
        <source>Change every letter Unicode knows (Ä to ä, ß to SS), not only A to Z</source>
        <translation>Alterar toda letra que o Unicode conhece (Ä para ä, ß para SS), não só de A a Z</translation>
    </message>
    <message>
        <source>Word Seperator:</source>
        <translation>Separador de palavras:</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>Apply To:</source>
        <translation>Aplicar a:</translation>
    </message>
    <message>
        <source>Ignore Extension</source>
        <translation>Ignorar a extensão</translation>
    </message>
    <message>
        <source>Backwards</source>
        <translation>De trás para frente</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Comprimento:</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Carregar lista</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Salvar lista</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Diferenciar maiúsculas</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <source>The text to be replaced is one regular expression; the replacement may hold $1 to $9 and ${name}</source>
        <translation>O texto a substituir é uma expressão regular; a substituição pode conter $1 a $9 e ${name}</translation>
    </message>
    <message>
        <source>Text to be replaced:</source>
        <translation>Texto a substituir:</translation>
    </message>
    <message>
        <source>Replace it with:</source>
        <translation>Substituir por:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Archive:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Read Only:</source>
        <translation>Somente leitura:</translation>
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
        <translation>Sem alteração</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>UnSet</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Write letters
as plain ASCII</source>
        <translation>Letras em
ASCII simples</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>New names, one a line</source>
        <translation>Novos nomes, um por linha</translation>
    </message>
    <message>
        <source>Write letters as plain ASCII: letters become their plain Latin spelling before the case changes, Größe to Grosse, 東京 to dong jing</source>
        <translation>Letras em ASCII simples: as letras ganham sua grafia latina simples antes da mudança de maiúsculas, Größe para Grosse, 東京 para dong jing</translation>
    </message>
</context>
<context>
    <name>velto::ui::PassScheduler</name>
    <message>
        <source>Status: OK</source>
        <translation>Status: OK</translation>
    </message>
    <message>
        <source>Status: Testing attributes...</source>
        <translation>Status: testando atributos...</translation>
    </message>
    <message>
        <source>Status: Testing filenames...</source>
        <translation>Status: testando nomes de arquivo...</translation>
    </message>
    <message>
        <source>The tag opened at character %1 is not closed.</source>
        <translation>A tag aberta no caractere %1 não foi fechada.</translation>
    </message>
    <message>
        <source>The &gt; at character %1 closes no tag.</source>
        <translation>O &gt; no caractere %1 não fecha nenhuma tag.</translation>
    </message>
    <message>
        <source>The &lt;IncNr tag at character %1 needs more after it: write &lt;IncNr:1&gt;, or put text behind it.</source>
        <translation>A tag &lt;IncNr no caractere %1 precisa de algo depois: escreva &lt;IncNr:1&gt; ou ponha texto após ela.</translation>
    </message>
    <message>
        <source>The &lt;IncNr tag at character %1 takes a number after its colon, as in &lt;IncNr:1&gt;.</source>
        <translation>A tag &lt;IncNr no caractere %1 leva um número depois dos dois-pontos, como em &lt;IncNr:1&gt;.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a tag (Insert Tag lists the tags).</source>
        <translation>%1 no caractere %2 não é uma tag (Inserir tag lista as tags).</translation>
    </message>
    <message>
        <source>Files got 105 for a name that another file of the list gives up (%1 of them); &quot;Resolve chains and swaps&quot; in Settings lets the run wait for it.</source>
        <translation>Arquivos receberam 105 por um nome que outro arquivo da lista deixa (%1 deles); &quot;Resolver cadeias e trocas&quot; nas Configurações faz a execução esperar por ele.</translation>
    </message>
</context>
<context>
    <name>velto::ui::RunController</name>
    <message>
        <source>Error

Another run%1 is using the undo information. Nothing was renamed; try again once it has finished.</source>
        <translation>Erro

Outra execução%1 está usando as informações para desfazer. Nada foi renomeado; tente novamente quando ela terminar.</translation>
    </message>
    <message>
        <source>Error

Nothing was renamed: %1.</source>
        <translation>Erro

Nada foi renomeado: %1.</translation>
    </message>
    <message>
        <source>Error

The undo information could not be saved: %1.</source>
        <translation>Erro

Não foi possível salvar as informações para desfazer: %1.</translation>
    </message>
    <message>
        <source>Error

No undo information found.</source>
        <translation>Erro

Nenhuma informação para desfazer encontrada.</translation>
    </message>
    <message>
        <source>Error

The undo information cannot be read: %1</source>
        <translation>Erro

Não é possível ler as informações para desfazer: %1</translation>
    </message>
</context>
<context>
    <name>velto::ui::TAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>The Velto project, 2026</source>
        <translation>O projeto Velto, 2026</translation>
    </message>
    <message>
        <source>Comments, bugs, ways of improvements etc. are very welcome.</source>
        <translation>Comentários, erros, ideias de melhoria etc. são muito bem-vindos.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versões</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>velto::ui::TAddDir</name>
    <message>
        <source>Include &amp;Subdirectories</source>
        <translation>Incluir &amp;subpastas</translation>
    </message>
    <message>
        <source>&amp;Mask:</source>
        <translation>&amp;Máscara:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add Directory</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
</context>
<context>
    <name>velto::ui::TMain</name>
    <message>
        <source>&amp;Files...</source>
        <translation>&amp;Arquivos...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Pastas...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Carregar...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Limpar...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Auto &amp;Refresh</source>
        <translation>Atualização au&amp;tomática</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>&amp;Guia do usuário (em inglês)...</translation>
    </message>
    <message>
        <source>Hot&amp;Keys...</source>
        <translation>&amp;Teclas de atalho...</translation>
    </message>
    <message>
        <source>&amp;Version Log...</source>
        <translation>&amp;Histórico de versões...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>&amp;Undo Renaming</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Start Renaming</source>
        <translation>Iniciar renomeação</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriedades...</translation>
    </message>
    <message>
        <source>Load List...</source>
        <translation>Carregar lista...</translation>
    </message>
    <message>
        <source>Save List...</source>
        <translation>Salvar lista...</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Personalizar...</translation>
    </message>
    <message>
        <source>Paterns...</source>
        <translation>Padrões...</translation>
    </message>
    <message>
        <source>Read the facts of every entry in the list again (F5)</source>
        <translation>Ler de novo os dados de cada entrada da lista (F5)</translation>
    </message>
    <message>
        <source>Show the new names again after every change</source>
        <translation>Mostrar de novo os novos nomes após cada alteração</translation>
    </message>
    <message>
        <source>Change the general settings</source>
        <translation>Alterar as configurações gerais</translation>
    </message>
    <message>
        <source>Give the entries of the last run their old names back</source>
        <translation>Devolver às entradas da última execução seus nomes antigos</translation>
    </message>
    <message>
        <source>Rename the entries in the list to their new names</source>
        <translation>Renomear as entradas da lista com seus novos nomes</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Add files or folders to the list</source>
        <translation>Adicionar arquivos ou pastas à lista</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>Load, save or clear the list</source>
        <translation>Carregar, salvar ou limpar a lista</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Read the user guide, the hot keys and the version history</source>
        <translation>Ler o guia do usuário (em inglês), as teclas de atalho e o histórico de versões</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>0 Items</source>
        <translation>0 entradas</translation>
    </message>
    <message>
        <source>0 Errors</source>
        <translation>0 erros</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>Status: OK</translation>
    </message>
    <message>
        <source>100000 Items</source>
        <translation>100000 entradas</translation>
    </message>
    <message>
        <source>100000 Errors</source>
        <translation>100000 erros</translation>
    </message>
    <message>
        <source>Status: Testing attributes...</source>
        <translation>Status: testando atributos...</translation>
    </message>
    <message>
        <source>&amp;Directory...</source>
        <translation>&amp;Pasta...</translation>
    </message>
    <message>
        <source>%1 Method</source>
        <translation>Método %1</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Mais comandos</translation>
    </message>
</context>
<context>
    <name>velto::ui::TManual</name>
    <message>
        <source>User Guide</source>
        <translation>Guia do usuário (em inglês)</translation>
    </message>
    <message>
        <source>User Guide : </source>
        <translation>Guia do usuário (em inglês): </translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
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
        <translation>Padrões</translation>
    </message>
    <message>
        <source>&amp;Selected Patern:</source>
        <translation>Padrão &amp;escolhido:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Avaivible &amp;Paterns:</source>
        <translation>&amp;Padrões disponíveis:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Avaivible Paterns:</source>
        <translation>Padrões disponíveis:</translation>
    </message>
</context>
<context>
    <name>velto::ui::TPreRenaming</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation>Maiúsculas</translation>
    </message>
    <message>
        <source>Upper case first letter</source>
        <translation>Inicial maiúscula</translation>
    </message>
    <message>
        <source>Lower case first letter</source>
        <translation>Inicial minúscula</translation>
    </message>
    <message>
        <source>Upper case first letter in every word</source>
        <translation>Inicial maiúscula em cada palavra</translation>
    </message>
    <message>
        <source>Lower case first letter in every word</source>
        <translation>Inicial minúscula em cada palavra</translation>
    </message>
    <message>
        <source>Invert case</source>
        <translation>Inverter maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Sem alteração</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>UnSet</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>Word Seperator:</source>
        <translation>Separador de palavras:</translation>
    </message>
    <message>
        <source>Apply To:</source>
        <translation>Aplicar a:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Comprimento:</translation>
    </message>
    <message>
        <source>Ignore Extension:</source>
        <translation>Ignorar a extensão:</translation>
    </message>
    <message>
        <source>Backwards:</source>
        <translation>De trás para frente:</translation>
    </message>
    <message>
        <source>Text to be replaced:</source>
        <translation>Texto a substituir:</translation>
    </message>
    <message>
        <source>Replace it with:</source>
        <translation>Substituir por:</translation>
    </message>
    <message>
        <source>Case Sensitive:</source>
        <translation>Diferenciar maiúsculas:</translation>
    </message>
    <message>
        <source>Add text:</source>
        <translation>Texto a adicionar:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>Archive:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Read Only:</source>
        <translation>Somente leitura:</translation>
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
        <translation>Arquivos:</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Erros:</translation>
    </message>
    <message>
        <source>Start Renaming</source>
        <translation>Iniciar renomeação</translation>
    </message>
    <message>
        <source>Make sure your renaming settings are correct before hitting the Rename button.</source>
        <translation>Confira se as configurações da renomeação estão corretas antes de clicar em &quot;Renomear&quot;.</translation>
    </message>
    <message>
        <source>Renaming Settings:</source>
        <translation>Configurações da renomeação:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error

Cannot start renaming because there are no files in the list.</source>
        <translation>Erro

Não é possível iniciar a renomeação porque não há arquivos na lista.</translation>
    </message>
    <message>
        <source>Errors found

Posible errors has been found that makes it imposible to rename the added files.

Continue renaming?</source>
        <translation>Erros encontrados

Foram encontrados possíveis erros que impedem renomear os arquivos adicionados.

Continuar a renomeação?</translation>
    </message>
    <message>
        <source>Write letters as plain ASCII:</source>
        <translation>Letras em ASCII simples:</translation>
    </message>
</context>
<context>
    <name>velto::ui::TProgress</name>
    <message>
        <source>Please wait while renaming...</source>
        <translation>Aguarde enquanto a renomeação é feita...</translation>
    </message>
    <message>
        <source>Files to change:</source>
        <translation>Arquivos a alterar:</translation>
    </message>
    <message>
        <source>Files to rename: </source>
        <translation>Arquivos a renomear: </translation>
    </message>
    <message>
        <source>See Errors</source>
        <translation>Ver erros</translation>
    </message>
    <message>
        <source>Add files:</source>
        <translation>Adicionar arquivos:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Errors found:</source>
        <translation>Erros encontrados:</translation>
    </message>
    <message>
        <source>Old FileName</source>
        <translation>Nome antigo</translation>
    </message>
    <message>
        <source>New Attrib</source>
        <translation>Novos atributos</translation>
    </message>
    <message>
        <source>New FileName</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>ErrorCode</source>
        <translation>Código de erro</translation>
    </message>
    <message>
        <source>Error Desc</source>
        <translation>Descrição do erro</translation>
    </message>
    <message>
        <source>Total Files: </source>
        <translation>Total de arquivos: </translation>
    </message>
    <message>
        <source>Renamed Files:</source>
        <translation>Arquivos renomeados:</translation>
    </message>
    <message>
        <source>Total Errors:</source>
        <translation>Total de erros:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Files that could be renamed</source>
        <translation>Arquivos que foram renomeados</translation>
    </message>
    <message>
        <source>Files that could not be renamed</source>
        <translation>Arquivos que não foram renomeados</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Done... Errors found</source>
        <translation>Concluído... erros encontrados</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Files that could be renamed (%1)</source>
        <translation>Arquivos que foram renomeados (%1)</translation>
    </message>
    <message>
        <source>Files that could not be renamed (%1)</source>
        <translation>Arquivos que não foram renomeados (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos os arquivos (%1)</translation>
    </message>
    <message>
        <source>Changed: %1, failed: %2</source>
        <translation>Alterados: %1, com falha: %2</translation>
    </message>
    <message>
        <source>Renamed: %1, failed: %2</source>
        <translation>Renomeados: %1, com falha: %2</translation>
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
        <translation>Aguarde</translation>
    </message>
</context>
<context>
    <name>velto::ui::TSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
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
        <translation>Ordem do ID&amp;3:</translation>
    </message>
    <message>
        <source>Show &amp;FileInfo Box</source>
        <translation>Mostrar a in&amp;fo do arquivo</translation>
    </message>
    <message>
        <source>Confirm &amp;Clear list</source>
        <translation>&amp;Confirmar ao limpar a lista</translation>
    </message>
    <message>
        <source>Replace Unsupported With:</source>
        <translation>Substituir o não permitido por:</translation>
    </message>
    <message>
        <source>Directory Context Menu</source>
        <translation>Entrada no menu de contexto de pastas</translation>
    </message>
    <message>
        <source>&amp;Natural sort</source>
        <translation>Ordenação &amp;natural</translation>
    </message>
    <message>
        <source>Sorting by a text column puts IMG_2 before IMG_10 and orders letters as your language does</source>
        <translation>Ordenar por uma coluna de texto põe IMG_2 antes de IMG_10 e ordena as letras como o seu idioma</translation>
    </message>
    <message>
        <source>Resolve chains and &amp;swaps</source>
        <translation>Resolver cadeias e &amp;trocas</translation>
    </message>
    <message>
        <source>A file may take the name another file of the same run gives up: a to b while b goes to c, swaps and cycles</source>
        <translation>Um arquivo pode receber o nome que outro arquivo da mesma execução deixa: a vira b enquanto b vira c, trocas e ciclos</translation>
    </message>
    <message>
        <source>Read tags of other &amp;music formats</source>
        <translation>Ler tags de outros formatos de &amp;música</translation>
    </message>
    <message>
        <source>FLAC, Ogg, Opus, MP4, WMA and APE files without an ID3 tag fill the ID3 tags from their own tags</source>
        <translation>Arquivos FLAC, Ogg, Opus, MP4, WMA e APE sem tag ID3 preenchem as tags ID3 com suas próprias tags</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>This will revert all your changes to default settings.

Do you want to continue?</source>
        <translation>Todas as suas alterações voltarão às configurações padrão.

Deseja continuar?</translation>
    </message>
    <message>
        <source>&amp;Leave entries with missing facts unchanged</source>
        <translation>Dei&amp;xar inalteradas as entradas com dados ausentes</translation>
    </message>
    <message>
        <source>A file whose tags lack a value (no EXIF date, no ID3 tag, no picture size) keeps its name instead of being renamed with the value left out</source>
        <translation>Um arquivo cujas tags não têm um valor (sem data EXIF, sem tag ID3, sem tamanho de imagem) mantém o nome em vez de ser renomeado sem esse valor</translation>
    </message>
    <message>
        <source>New names may name fol&amp;ders</source>
        <translation>Novos nomes podem nomear &amp;pastas</translation>
    </message>
    <message>
        <source>A / in a new name names subfolders of the file&apos;s folder, which the run makes when they are missing: &lt;EXIF Year&gt;/&lt;Name&gt;.&lt;Ext&gt;</source>
        <translation>Uma / em um novo nome nomeia subpastas da pasta do arquivo, que a execução cria quando faltam: &lt;EXIF Year&gt;/&lt;Name&gt;.&lt;Ext&gt;</translation>
    </message>
    <message>
        <source>Names may &amp;hold any character but /</source>
        <translation>Nomes podem ter qualquer caractere exceto &amp;/</translation>
    </message>
    <message>
        <source>New names may hold : * ? &quot; &lt; &gt; | and \, which Windows and many USB sticks and shares refuse; tag values then lose only their /</source>
        <translation>Os novos nomes podem ter : * ? &quot; &lt; &gt; | e \, que o Windows e muitos pendrives e compartilhamentos recusam; os valores das tags perdem então só a sua /</translation>
    </message>
</context>
<context>
    <name>velto::ui::TagPicker</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
</context>
<context>
    <name>velto::ui::TextBoxMenu</name>
    <message>
        <source>Insert &amp;Tag</source>
        <translation>&amp;Inserir tag</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Recortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
</context>
<context>
    <name>velto::ui::UpDownEdit</name>
    <message>
        <source>Up</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Diminuir</translation>
    </message>
    <message>
        <source>Not a number: the method changes no name until this box holds one</source>
        <translation>Não é um número: o método não muda nenhum nome até que esta caixa tenha um</translation>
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
