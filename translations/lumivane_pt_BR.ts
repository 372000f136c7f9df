<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>LUMIVANE TERMS OF USE</source>
        <translation>TERMOS DE USO DO LUMIVANE</translation>
    </message>
    <message>
        <source>Lumivane is freeware. You may use it at home and at work, on as many computers as you like, without paying anything.</source>
        <translation>O Lumivane é um software gratuito. Você pode usá-lo em casa e no trabalho, em quantos computadores quiser, sem pagar nada.</translation>
    </message>
    <message>
        <source>You may give away copies of Lumivane, as long as you give it away whole and unchanged and ask nothing for it.</source>
        <translation>Você pode distribuir cópias do Lumivane, desde que o distribua inteiro e sem alterações e não cobre nada por isso.</translation>
    </message>
    <message>
        <source>You may not sell Lumivane, rent it out, or pass it off as your own work.</source>
        <translation>Você não pode vender o Lumivane, alugá-lo nem fazê-lo passar por obra sua.</translation>
    </message>
    <message>
        <source>Lumivane changes only the pictures you tell it to save. Keep copies of pictures that matter to you: Save writes over the file you opened, without asking.</source>
        <extracomment>the terms of use: Save, the knob panel&apos;s File menu item, replaces the opened file</extracomment>
        <translation>O Lumivane só altera as imagens que você mandar salvar. Guarde cópias das imagens que são importantes para você: “Salvar” grava por cima do arquivo que você abriu, sem perguntar.</translation>
    </message>
    <message>
        <source>Lumivane comes as it is, without any warranty. Orvantis is not liable for any loss or damage that comes from using it, or from being unable to use it.</source>
        <extracomment>the terms of use: Orvantis is the maker&apos;s name</extracomment>
        <translation>O Lumivane é fornecido como está, sem nenhuma garantia. A Orvantis não se responsabiliza por nenhuma perda ou dano decorrente do seu uso ou da impossibilidade de usá-lo.</translation>
    </message>
    <message>
        <source>The pictures you make with Lumivane are yours.</source>
        <translation>As imagens que você fizer com o Lumivane são suas.</translation>
    </message>
    <message>
        <source>If you agree to these terms, choose &quot;Yes I Agree.&quot; If you do not, choose &quot;No. I Don&apos;t Agree.&quot; and Lumivane will close.</source>
        <extracomment>the terms of use: the quoted answers are the window&apos;s two buttons, &quot;Yes I Agree. [OK]&quot; and &quot;No. I Don&apos;t Agree.&quot;; quote them as you translate the buttons, without &quot;[OK]&quot;</extracomment>
        <translation>Se você concorda com estes termos, escolha “Sim, eu concordo.” Se não concorda, escolha “Não. Eu não concordo.” e o Lumivane será fechado.</translation>
    </message>
    <message>
        <source>About Orvantis</source>
        <extracomment>the about window&apos;s title: Orvantis is the maker&apos;s name</extracomment>
        <translation>Sobre a Orvantis</translation>
    </message>
    <message>
        <source>Yes I Agree. [OK]</source>
        <extracomment>the about window&apos;s button that accepts the terms of use and closes the window; [OK] tells that Enter presses it</extracomment>
        <translation>Sim, eu concordo. [OK]</translation>
    </message>
    <message>
        <source>The Lumivane Terms of Use: read them, then answer below</source>
        <translation>Os termos de uso do Lumivane: leia-os e depois responda abaixo</translation>
    </message>
    <message>
        <source>No. I Don&apos;t Agree.</source>
        <extracomment>the about window&apos;s button that refuses the terms of use: it ends the program</extracomment>
        <translation>Não. Eu não concordo.</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <extracomment>the about window: the program&apos;s version number (&quot;1.0.0&quot;) and the build it comes from (a commit, or a name the packager gives)</extracomment>
        <translation>Versão %1, compilação %2</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvantis</source>
        <extracomment>the about window&apos;s copyright notice: Orvantis is the maker&apos;s name</extracomment>
        <translation>Copyright © 2026 Orvantis</translation>
    </message>
    <message>
        <source>Freeware.  All rights reserved.</source>
        <extracomment>the about window: the program costs nothing, and the maker keeps its rights to it</extracomment>
        <translation>Software gratuito.  Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>ColourProfiles</name>
    <message>
        <source>The colour profiles cannot be linked</source>
        <translation>Não é possível vincular os perfis de cor</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: cannot read the display profile: %2</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile, %2 the system&apos;s reason</extracomment>
        <translation>%1: não é possível ler o perfil da tela: %2</translation>
    </message>
    <message>
        <source>%1: not a colour profile that a monitor can have</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile</extracomment>
        <translation>%1: não é um perfil de cor que um monitor possa ter</translation>
    </message>
    <message>
        <source>%1 needs a profile file or &quot;none&quot;</source>
        <extracomment>a command-line error: %1 is the option&apos;s name; &quot;none&quot; is what the user types, and stays as it is</extracomment>
        <translation>%1 precisa de um arquivo de perfil ou &quot;none&quot;</translation>
    </message>
    <message>
        <source>lumivane: %1</source>
        <extracomment>a command-line error as the terminal shows it: the command&apos;s name, which stays as it is, then the message</extracomment>
        <translation>lumivane: %1</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <extracomment>the error box&apos;s text for an error that carries no message of its own</extracomment>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Pictures</source>
        <extracomment>the open dialog&apos;s file type that shows every picture Lumivane can open</extracomment>
        <translation>Todas as imagens</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>the open dialog&apos;s file type that shows every file, pictures or not</extracomment>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Save New Bitmap</source>
        <extracomment>the title of SaveAs&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>Salvar nova imagem</translation>
    </message>
    <message>
        <source>Please Choose a Bitmap to Load and Edit</source>
        <extracomment>the title of Open&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>Escolha uma imagem para carregar e editar</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lumivane Help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Ajuda do Lumivane</translation>
    </message>
    <message>
        <source>Look Ma.  No Scrollbars!  The actual-sized image you are editing appears on the screen behind the Lumivane Control Panel.  It can be dragged around like a piece of cardboard with your mouse.</source>
        <extracomment>the help window&apos;s note on the picture window, beside a photograph: the picture is shown without scroll bars and is moved by dragging it; &quot;Look Ma.&quot; is a playful opening</extracomment>
        <translation>Olha, mãe!  Sem barras de rolagem!  A imagem que você está editando aparece em tamanho real na tela, atrás do painel de controles do Lumivane.  Você pode arrastá-la com o mouse como se fosse um pedaço de papelão.</translation>
    </message>
    <message>
        <source>This allows you to temporarily save the settings in two Memory Banks: A and B.  Adjust the sliders then press it.  The sliders will return to their respective initial states.  Then you can change sliders again for bank B.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Memory A&lt;&gt;B button, to which a line points</extracomment>
        <translation>Permite guardar temporariamente os ajustes em dois bancos de memória: A e B.  Ajuste os controles deslizantes e depois pressione-o.  Os controles deslizantes voltam às suas posições iniciais.  Então você pode mudá-los de novo para o banco B.</translation>
    </message>
    <message>
        <source>Resets all knobs to zero state and clears all memories.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Reset button, to which a line points; the label is narrow</extracomment>
        <translation>Zera todos os controles e apaga todas as memórias.</translation>
    </message>
    <message>
        <source>These sliders mimic television control knobs and in real-time change a duplicate of your image.  Nothing is permanent until you save however.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s sliders, to which a line points</extracomment>
        <translation>Estes controles deslizantes imitam os botões de uma televisão e alteram em tempo real uma cópia da sua imagem.  Mas nada é permanente até você salvar.</translation>
    </message>
    <message>
        <source>Keys.  Ctrl+O opens a picture, Ctrl+S saves it, Ctrl+Shift+S saves it under a new name, Ctrl+Q quits and F1 shows this help.  Ctrl+- and Ctrl++ zoom out and in, Ctrl+0 goes back to the actual size, F fits the picture to the screen, and Ctrl+wheel zooms around the pointer.  Hold \ (backslash) to see the original picture.  J turns the clipping warning on and off, and H shows the histogram window.  A picture file dropped on either window opens.</source>
        <extracomment>the help window&apos;s paragraph on the keys: the keys themselves (Ctrl+O, F1, F, J, H, ) work the same in every language</extracomment>
        <translation>Teclas.  Ctrl+O abre uma imagem, Ctrl+S a salva, Ctrl+Shift+S a salva com um novo nome, Ctrl+Q sai e F1 mostra esta ajuda.  Ctrl+- e Ctrl++ reduzem e ampliam o zoom, Ctrl+0 volta ao tamanho real, F ajusta a imagem à tela e Ctrl+roda do mouse aplica zoom em torno do ponteiro.  Mantenha pressionada a tecla \ (barra invertida) para ver a imagem original.  J liga e desliga o aviso de corte, e H mostra a janela do histograma.  Um arquivo de imagem solto sobre qualquer uma das janelas é aberto.</translation>
    </message>
    <message>
        <source>Close Help</source>
        <translation>Fechar ajuda</translation>
    </message>
</context>
<context>
    <name>HistogramWindow</name>
    <message>
        <source>Histogram</source>
        <extracomment>the histogram window&apos;s title: the red, green and blue histograms of the picture</extracomment>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Highlights clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its brightest, a percentage with one decimal (&quot;12.5 %&quot;)</extracomment>
        <translation>Realces cortados: %1%</translation>
    </message>
    <message>
        <source>Shadows clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its darkest, a percentage with one decimal (&quot;0.3 %&quot;)</extracomment>
        <translation>Sombras cortadas: %1%</translation>
    </message>
    <message>
        <source>Red, green and blue histograms of %1 pixels. %2. %3.</source>
        <extracomment>the histogram&apos;s description for screen readers: the number of the picture&apos;s pixels, then the window&apos;s two lines, &quot;Highlights clipped: ...&quot; and &quot;Shadows clipped: ...&quot;</extracomment>
        <translation>Histogramas vermelho, verde e azul de %1 pixels. %2. %3.</translation>
    </message>
</context>
<context>
    <name>InstalledFiles</name>
    <message>
        <source>Lumivane</source>
        <translation>Lumivane</translation>
    </message>
    <message>
        <source>Picture Colour Adjuster</source>
        <translation>Ajuste de cores de imagens</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with @KNOB_COUNT@ television-style knobs</source>
        <translation>Ajuste as cores de uma imagem com @KNOB_COUNT@ controles no estilo de televisão</translation>
    </message>
    <message>
        <source>picture;photo;image;colour;color;tint;brightness;contrast;bitmap;BMP;</source>
        <extracomment>The desktop&apos;s search words: keep the list form, each word followed by a semicolon.</extracomment>
        <translation>imagem;foto;fotografia;cor;tom;matiz;brilho;contraste;bitmap;picture;photo;image;colour;color;tint;brightness;contrast;BMP;</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with television-style knobs</source>
        <translation>Ajuste as cores de uma imagem com controles no estilo de televisão</translation>
    </message>
    <message>
        <source>Lumivane adjusts the colours of one picture with @KNOB_COUNT@ slider knobs, the way a television&apos;s controls do: red, green and blue tint, brightness, contrast, intensity and a per-pixel effect. The picture is shown at actual size, pinned to the top-left corner of the screen, and a small knob panel stays on top of it.</source>
        <translation>O Lumivane ajusta as cores de uma imagem com @KNOB_COUNT@ controles deslizantes, como os controles de uma televisão: tom de vermelho, verde e azul, brilho, contraste, intensidade e um efeito por pixel. A imagem é exibida em tamanho real, fixada no canto superior esquerdo da tela, e um pequeno painel de controles fica por cima dela.</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Recursos:</translation>
    </message>
    <message>
        <source>Every knob movement renders the picture anew from an untouched copy, at once</source>
        <translation>Cada movimento de um controle gera a imagem de novo, na hora, a partir de uma cópia intacta</translation>
    </message>
    <message>
        <source>Nothing is permanent until you save; Reset and a second memory make it easy to compare</source>
        <translation>Nada é permanente até você salvar; Redefinir e uma segunda memória facilitam a comparação</translation>
    </message>
    <message>
        <source>See the whole photo: zoom out to whole fractions (Ctrl+-, Ctrl+0, F to fit, Ctrl+wheel), every level an exact average of the full-resolution picture, and zoom in to 800 % (Ctrl++)</source>
        <translation>Veja a foto inteira: reduza o zoom em frações inteiras (Ctrl+-, Ctrl+0, F para ajustar, Ctrl+roda do mouse), cada nível uma média exata da imagem em resolução total, e amplie até 800% (Ctrl++)</translation>
    </message>
    <message>
        <source>Hold the backslash key to see the original picture at the same place</source>
        <translation>Mantenha pressionada a tecla de barra invertida para ver a imagem original no mesmo lugar</translation>
    </message>
    <message>
        <source>Opens @READ_FORMATS@ pictures</source>
        <extracomment>@READ_FORMATS@ is the list of picture types, e.g. &quot;BMP, PNG, JPEG&quot;.</extracomment>
        <translation>Abre imagens @READ_FORMATS@</translation>
    </message>
    <message>
        <source>A headless renderer, lumivane-render, applies the same knobs from the command line</source>
        <translation>Um renderizador sem interface gráfica, lumivane-render, aplica os mesmos controles pela linha de comando</translation>
    </message>
    <message>
        <source>A picture with the knob panel above it</source>
        <translation>Uma imagem com o painel de controles sobre ela</translation>
    </message>
    <message>
        <source>The about window with the terms of use</source>
        <translation>A janela Sobre com os termos de uso</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>A search word.</extracomment>
        <translation>imagem</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A search word.</extracomment>
        <translation>foto</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>A search word.</extracomment>
        <translation>cor</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A search word.</extracomment>
        <translation>brilho</translation>
    </message>
    <message>
        <source>contrast</source>
        <extracomment>A search word.</extracomment>
        <translation>contraste</translation>
    </message>
    <message>
        <source>First release for the Linux desktop.</source>
        <translation>Primeira versão para o desktop Linux.</translation>
    </message>
</context>
<context>
    <name>KnobNames</name>
    <message>
        <source>Red Tint</source>
        <extracomment>the knob that shifts colours towards red, or away from it</extracomment>
        <translation>Tom vermelho</translation>
    </message>
    <message>
        <source>Green Tint</source>
        <extracomment>the knob that shifts colours towards green, or away from it</extracomment>
        <translation>Tom verde</translation>
    </message>
    <message>
        <source>Blue Tint</source>
        <extracomment>the knob that shifts colours towards blue, or away from it</extracomment>
        <translation>Tom azul</translation>
    </message>
    <message>
        <source>Brightness</source>
        <extracomment>the knob that makes the picture lighter or darker</extracomment>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>the knob for the picture&apos;s contrast</extracomment>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Intensity</source>
        <extracomment>the knob for the strength of the picture&apos;s colours (their saturation)</extracomment>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>SmoothFX</source>
        <extracomment>the knob that picks an effect on every pixel (trails, noise, invert, black); a made-up product word, usually kept as it is</extracomment>
        <translation>SmoothFX</translation>
    </message>
</context>
<context>
    <name>KnobPanel</name>
    <message>
        <source>File</source>
        <extracomment>the knob panel&apos;s menu</extracomment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>File menu item: asks for a picture to open</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>File menu item: saves the picture over the file it was opened from</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <extracomment>File menu item: saves the picture under a new name (&quot;Save As&quot;), written as one word here</extracomment>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>File menu item: turns the program&apos;s sounds off</extracomment>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>File menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>Fazer barulho</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>File menu item: quits the program</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the help window</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the about window</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>the knob panel&apos;s menu bar item: minimizes (hides) all of the program&apos;s windows; a short word, like the menu bar&apos;s others</extracomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>the knob panel&apos;s button: every knob back to 0, and Memory A&lt;&gt;B&apos;s bank emptied</extracomment>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Memory A&lt;&gt;B</source>
        <extracomment>the knob panel&apos;s button: swaps the knobs&apos; positions with the ones it keeps, so that two settings (A and B) can be compared</extracomment>
        <translation>Memória A&lt;&gt;B</translation>
    </message>
    <message>
        <source>%1 Use SaveAs to save the picture under a name of one of them.</source>
        <extracomment>after the message that the picture&apos;s name is of a format Lumivane cannot write, which lists the formats it writes; SaveAs is the File menu item</extracomment>
        <translation>%1 Use “Salvar como” para salvar a imagem com um nome de um desses formatos.</translation>
    </message>
    <message>
        <source>%1 names a folder, not a file. Choose a name for the picture&apos;s file in it.</source>
        <extracomment>SaveAs&apos;s error: %1 is the name chosen in its dialog</extracomment>
        <translation>%1 é uma pasta, não um arquivo. Escolha um nome para o arquivo da imagem dentro dela.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 já existe. Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Out of menu command ids</source>
        <extracomment>an error of the program itself: its menus have more items than it can number</extracomment>
        <translation>Os identificadores de comandos de menu se esgotaram</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Not enough memory to open a picture of %1 x %2 pixels</source>
        <extracomment>the picture&apos;s width and height in pixels</extracomment>
        <translation>Memória insuficiente para abrir uma imagem de %1 x %2 pixels</translation>
    </message>
    <message>
        <source>%1: it is empty, not a picture</source>
        <extracomment>%1 is the file&apos;s name, or &quot;standard input&quot;</extracomment>
        <translation>%1: está vazio, não é uma imagem</translation>
    </message>
    <message>
        <source>%1: Lumivane reads %2 pictures but cannot write them; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 a picture format (GIF, TGA...), %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: o Lumivane lê imagens %2, mas não consegue gravá-las; ele grava %3.</translation>
    </message>
    <message>
        <source>%1: .%2 names no picture format Lumivane writes; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 its extension, %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: .%2 não indica nenhum formato de imagem que o Lumivane grave; ele grava %3.</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Não é possível gravar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>the AVIF encoder failed: %1</source>
        <extracomment>%1 is libavif&apos;s reason</extracomment>
        <translation>o codificador AVIF falhou: %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erro de leitura do fluxo</translation>
    </message>
    <message>
        <source>Bitmap image is too large: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>A imagem bitmap é grande demais: %1 x %2 pixels; é possível abrir no máximo %3 pixels</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>The picture is too large for a bitmap file</source>
        <translation>A imagem é grande demais para um arquivo bitmap</translation>
    </message>
    <message>
        <source>Cannot record the new files in %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>Não é possível registrar os novos arquivos em %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Não é possível criar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>no program is reading from this pipe</source>
        <translation>nenhum programa está lendo deste pipe</translation>
    </message>
    <message>
        <source>it is no longer a regular file</source>
        <translation>não é mais um arquivo comum</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>outro arquivo tomou o seu lugar enquanto ele era salvo</translation>
    </message>
    <message>
        <source>it is too large to keep a copy of its old content while it is written in place</source>
        <translation>é grande demais para manter uma cópia do conteúdo anterior enquanto ele é sobrescrito</translation>
    </message>
    <message>
        <source>%1; the old content could not be put back either: %2</source>
        <extracomment>%1 and %2 are the system&apos;s reasons</extracomment>
        <translation>%1; também não foi possível restaurar o conteúdo anterior: %2</translation>
    </message>
    <message>
        <source>another program made a file of that name meanwhile, which is left as it is</source>
        <translation>enquanto isso, outro programa criou um arquivo com esse nome, que foi deixado como está</translation>
    </message>
    <message>
        <source>Cannot create file: no file name was given</source>
        <translation>Não é possível criar o arquivo: nenhum nome de arquivo foi informado</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a folder</source>
        <translation>Não é possível criar o arquivo %1: é uma pasta</translation>
    </message>
    <message>
        <source>it is a device or socket, not a file</source>
        <translation>é um dispositivo ou socket, não um arquivo</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>its image holds no data (%1); the background is shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>sua imagem não contém dados (%1); o fundo é exibido</translation>
    </message>
    <message>
        <source>GIF announces a picture of no pixels</source>
        <translation>o GIF anuncia uma imagem sem pixels</translation>
    </message>
    <message>
        <source>an image block without a colour table (shown in greys)</source>
        <translation>um bloco de imagem sem tabela de cores (exibido em tons de cinza)</translation>
    </message>
    <message>
        <source>%1 in an image block; what it holds beyond is not shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>%1 em um bloco de imagem; o que ele contém a partir daí não é exibido</translation>
    </message>
    <message>
        <source>colour indices beyond its colour table (shown black)</source>
        <translation>índices de cor fora da tabela de cores (exibidos em preto)</translation>
    </message>
    <message>
        <source>GIF damaged (%1) before its first image</source>
        <extracomment>%1 is giflib&apos;s reason, or &quot;no image&quot;</extracomment>
        <translation>GIF danificado (%1) antes da primeira imagem</translation>
    </message>
    <message>
        <source>no image</source>
        <translation>sem imagem</translation>
    </message>
    <message>
        <source>its plain-text extension (text to draw over the picture) is not shown and is not kept</source>
        <translation>sua extensão de texto simples (texto a desenhar sobre a imagem) não é exibida nem mantida</translation>
    </message>
    <message>
        <source>GIF damaged (%1)</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>GIF danificado (%1)</translation>
    </message>
    <message>
        <source>%1 damaged (%2)</source>
        <extracomment>%1 is the format, HEIF or AVIF; %2 libheif&apos;s reason</extracomment>
        <translation>%1 danificado (%2)</translation>
    </message>
    <message>
        <source>AVIF pictures cannot be read here: libheif has no AV1 decoder (libheif-plugin-dav1d or -aomdec)</source>
        <translation>Não é possível ler imagens AVIF aqui: a libheif não tem decodificador AV1 (libheif-plugin-dav1d ou -aomdec)</translation>
    </message>
    <message>
        <source>HEIF pictures cannot be read here: libheif has no HEVC decoder (libheif-plugin-libde265)</source>
        <translation>Não é possível ler imagens HEIF aqui: a libheif não tem decodificador HEVC (libheif-plugin-libde265)</translation>
    </message>
    <message>
        <source>%1 damaged (no pixels)</source>
        <extracomment>%1 is the format, HEIF or AVIF</extracomment>
        <translation>%1 danificado (sem pixels)</translation>
    </message>
    <message>
        <source>not enough memory for the encoded picture</source>
        <translation>memória insuficiente para a imagem codificada</translation>
    </message>
    <message>
        <source>the HEIC encoder failed</source>
        <translation>o codificador HEIC falhou</translation>
    </message>
    <message>
        <source>HEIC cannot be written here: libheif has no HEVC encoder (libheif-plugin-x265)</source>
        <translation>Não é possível gravar HEIC aqui: a libheif não tem codificador HEVC (libheif-plugin-x265)</translation>
    </message>
    <message>
        <source>JPEG XL damaged (%1)</source>
        <extracomment>%1 says what is wrong: &quot;the file ends early&quot;...</extracomment>
        <translation>JPEG XL danificado (%1)</translation>
    </message>
    <message>
        <source>the decoder refused its settings</source>
        <translation>o decodificador recusou as configurações</translation>
    </message>
    <message>
        <source>the decoder stopped with an error</source>
        <translation>o decodificador parou com um erro</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>o arquivo termina antes do esperado</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>sem tamanho de imagem</translation>
    </message>
    <message>
        <source>its pixels do not fit its size</source>
        <translation>seus pixels não correspondem ao seu tamanho</translation>
    </message>
    <message>
        <source>its pixels cannot be taken</source>
        <translation>não é possível obter seus pixels</translation>
    </message>
    <message>
        <source>no picture in it</source>
        <translation>não contém nenhuma imagem</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the metadata</source>
        <translation>o codificador JPEG XL recusou os metadados</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s size</source>
        <translation>o codificador JPEG XL recusou o tamanho da imagem</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s colour profile</source>
        <translation>o codificador JPEG XL recusou o perfil de cor da imagem</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused sRGB</source>
        <translation>o codificador JPEG XL recusou sRGB</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture</source>
        <translation>o codificador JPEG XL recusou a imagem</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed</source>
        <translation>o codificador JPEG XL falhou</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a message about a file: %1 is the file&apos;s name, %2 what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>joins the items of a list but the last: &quot;PNG, JPEG and TIFF&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>joins the last item of a list: &quot;PNG, JPEG and TIFF&quot;</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>not a netpbm picture</source>
        <translation>não é uma imagem netpbm</translation>
    </message>
    <message>
        <source>netpbm header damaged: no width and height</source>
        <translation>cabeçalho netpbm danificado: sem largura e altura</translation>
    </message>
    <message>
        <source>netpbm header announces a picture of no pixels</source>
        <translation>o cabeçalho netpbm anuncia uma imagem sem pixels</translation>
    </message>
    <message>
        <source>netpbm header damaged: its maximum value is not between 1 and 65535</source>
        <translation>cabeçalho netpbm danificado: o valor máximo não está entre 1 e 65535</translation>
    </message>
    <message>
        <source>netpbm header damaged: no white space before the pixels</source>
        <translation>cabeçalho netpbm danificado: sem espaço em branco antes dos pixels</translation>
    </message>
    <message>
        <source>netpbm file ends before its first row of pixels</source>
        <translation>o arquivo netpbm termina antes da primeira linha de pixels</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 rows; the rest is shown white</source>
        <translation>o arquivo termina após %1 de suas %2 linhas; o restante é exibido em branco</translation>
    </message>
    <message>
        <source>values above the maximum its header gives</source>
        <translation>valores acima do máximo indicado no cabeçalho</translation>
    </message>
    <message>
        <source>its XMP could not be encoded</source>
        <translation>não foi possível codificar seu XMP</translation>
    </message>
    <message>
        <source>its maker notes are damaged and are not kept; the rest of its EXIF is</source>
        <translation>suas notas do fabricante estão danificadas e não são mantidas; o restante do EXIF é mantido</translation>
    </message>
    <message>
        <source>maker notes</source>
        <extracomment>a part of a photo&apos;s EXIF, named in a list beside EXIF, XMP and IPTC</extracomment>
        <translation>notas do fabricante</translation>
    </message>
    <message>
        <source>its colour profile is damaged and is not kept</source>
        <translation>seu perfil de cor está danificado e não é mantido</translation>
    </message>
    <message>
        <source>its %1 data and its colour profile are damaged and are not kept</source>
        <extracomment>%1 names the kinds of metadata: &quot;EXIF&quot;, &quot;XMP and IPTC&quot;...</extracomment>
        <translation>seus dados %1 e seu perfil de cor estão danificados e não são mantidos</translation>
    </message>
    <message>
        <source>its %1 data are damaged and are not kept</source>
        <extracomment>%1 names two or more kinds of metadata: &quot;XMP and IPTC&quot;...</extracomment>
        <translation>seus dados %1 estão danificados e não são mantidos</translation>
    </message>
    <message>
        <source>its %1 data is damaged and is not kept</source>
        <extracomment>%1 names one kind of metadata: &quot;EXIF&quot;, &quot;XMP&quot;...</extracomment>
        <translation>seus dados %1 estão danificados e não são mantidos</translation>
    </message>
    <message>
        <source>its maker notes point at data outside them (the original decision data), which is not kept</source>
        <translation>suas notas do fabricante apontam para dados fora delas (os dados de decisão originais), que não são mantidos</translation>
    </message>
    <message>
        <source>its metadata is damaged and is not kept</source>
        <translation>seus metadados estão danificados e não são mantidos</translation>
    </message>
    <message>
        <source>some of its PNG text or colour chunks are damaged and are not kept</source>
        <translation>alguns de seus blocos PNG de texto ou de cor estão danificados e não são mantidos</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is not a WebP file</source>
        <translation>a saída do gravador WebP não é um arquivo WebP</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is damaged</source>
        <translation>a saída do gravador WebP está danificada</translation>
    </message>
    <message>
        <source>an animated WebP cannot take metadata here</source>
        <translation>aqui um WebP animado não aceita metadados</translation>
    </message>
    <message>
        <source>its colour profile could not be compressed</source>
        <translation>não foi possível compactar seu perfil de cor</translation>
    </message>
    <message>
        <source>its XMP segment is missing from the written file</source>
        <translation>seu segmento XMP está faltando no arquivo gravado</translation>
    </message>
    <message>
        <source>the written file could not be read back</source>
        <translation>não foi possível ler de volta o arquivo gravado</translation>
    </message>
    <message>
        <source>Cannot write file %1: its metadata could not be written (%2)</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Não é possível gravar o arquivo %1: não foi possível gravar seus metadados (%2)</translation>
    </message>
    <message>
        <source>PNG signature damaged</source>
        <translation>assinatura PNG danificada</translation>
    </message>
    <message>
        <source>GIF signature damaged</source>
        <translation>assinatura GIF danificada</translation>
    </message>
    <message>
        <source>JPEG damaged at its start</source>
        <translation>JPEG danificado no início</translation>
    </message>
    <message>
        <source>WebP damaged at its start</source>
        <translation>WebP danificado no início</translation>
    </message>
    <message>
        <source>TIFF damaged at its start</source>
        <translation>TIFF danificado no início</translation>
    </message>
    <message>
        <source>the content is not %1</source>
        <extracomment>%1 is the picture format the file&apos;s name promises: PNG, JPEG, netpbm...</extracomment>
        <translation>o conteúdo não é %1</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read</source>
        <translation>não é uma imagem que o Lumivane consiga ler</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read (%1)</source>
        <extracomment>%1 says why: &quot;PNG signature damaged&quot;, &quot;the content is not JPEG&quot;...</extracomment>
        <translation>não é uma imagem que o Lumivane consiga ler (%1)</translation>
    </message>
    <message>
        <source>too large to open: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>grande demais para abrir: %1 x %2 pixels; é possível abrir no máximo %3 pixels</translation>
    </message>
    <message>
        <source>not enough memory to open a picture of %1 x %2 pixels</source>
        <translation>memória insuficiente para abrir uma imagem de %1 x %2 pixels</translation>
    </message>
    <message>
        <source>transparency</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>transparência</translation>
    </message>
    <message>
        <source>more than 8 bits a channel</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>mais de 8 bits por canal</translation>
    </message>
    <message>
        <source>%1 frames or pages</source>
        <extracomment>what a picture holds that a save cannot keep, in a list; %1 is a number, 2 or more</extracomment>
        <translation>%1 quadros ou páginas</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>joins what a picture&apos;s decoder found damaged: &quot;the file ends early; ...&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>cannot open it: it is a folder, not a picture</source>
        <translation>não é possível abrir: é uma pasta, não uma imagem</translation>
    </message>
    <message>
        <source>cannot open it: there is no such file</source>
        <translation>não é possível abrir: o arquivo não existe</translation>
    </message>
    <message>
        <source>cannot open it: %1</source>
        <translation>não é possível abrir: %1</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>não é possível ler: %1</translation>
    </message>
    <message>
        <source>%1 bytes for a picture of %2 x %3 pixels</source>
        <translation>%1 bytes para uma imagem de %2 x %3 pixels</translation>
    </message>
    <message>
        <source>%1 bytes, more than a picture of its kind holds</source>
        <translation>%1 bytes, mais do que uma imagem desse tipo contém</translation>
    </message>
    <message>
        <source>an empty picture has no %1 form</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>uma imagem vazia não pode ser representada em %1</translation>
    </message>
    <message>
        <source>no writer for the %1 format</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>não há gravador para o formato %1</translation>
    </message>
    <message>
        <source>not enough memory to read a PNG</source>
        <translation>memória insuficiente para ler um PNG</translation>
    </message>
    <message>
        <source>PNG header damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>cabeçalho PNG danificado (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG danificado (%1)</translation>
    </message>
    <message>
        <source>damaged after its pixels (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>danificado depois dos pixels (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG danificado (%1) após %2 de suas %3 linhas; o restante é exibido em branco</translation>
    </message>
    <message>
        <source>TGA header describes no picture that can be read</source>
        <translation>o cabeçalho TGA não descreve nenhuma imagem que possa ser lida</translation>
    </message>
    <message>
        <source>TGA of more bytes than its reader takes</source>
        <translation>TGA com mais bytes do que o leitor aceita</translation>
    </message>
    <message>
        <source>TGA damaged (%1)</source>
        <extracomment>%1 is stb_image&apos;s reason</extracomment>
        <translation>TGA danificado (%1)</translation>
    </message>
    <message>
        <source>the file ends before its last pixel; the rest is shown black</source>
        <translation>o arquivo termina antes do último pixel; o restante é exibido em preto</translation>
    </message>
    <message>
        <source>TIFF damaged (%1)</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF danificado (%1)</translation>
    </message>
    <message>
        <source>TIFF announces a picture of no pixels</source>
        <translation>o TIFF anuncia uma imagem sem pixels</translation>
    </message>
    <message>
        <source>TIFF of a layout its reader does not take (%1 samples of %2 bits)</source>
        <translation>TIFF com um layout que o leitor não aceita (%1 amostras de %2 bits)</translation>
    </message>
    <message>
        <source>TIFF damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF danificado (%1) após %2 de suas %3 linhas; o restante é exibido em branco</translation>
    </message>
</context>
<context>
    <name>PictureSave</name>
    <message>
        <source>metadata</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>metadados</translation>
    </message>
    <message>
        <source>a colour profile</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>um perfil de cor</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. %1 is damaged (%3): other tools may still recover more of it, but the saved picture keeps only what is shown. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list), %3 what was found damaged in it</extracomment>
        <translation>%1 contém %2, que a imagem salva não consegue manter. %1 está danificado (%3): outras ferramentas talvez ainda recuperem mais dele, mas a imagem salva mantém só o que está sendo exibido. Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list)</extracomment>
        <translation>%1 contém %2, que a imagem salva não consegue manter. Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>%1 is damaged (%2): other tools may still recover more of it, but the saved picture keeps only what is shown. Save over it?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what was found damaged in it</extracomment>
        <translation>%1 está danificado (%2): outras ferramentas talvez ainda recuperem mais dele, mas a imagem salva mantém só o que está sendo exibido. Deseja sobrescrevê-lo?</translation>
    </message>
    <message>
        <source>Save over it?</source>
        <extracomment>asked before a save over the opened file</extracomment>
        <translation>Deseja sobrescrevê-lo?</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Help</source>
        <extracomment>popup menu item: shows the help window</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>popup menu item: shows the about window with the terms of use</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>popup menu item: turns the program&apos;s sounds off</extracomment>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>popup menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>Fazer barulho</translation>
    </message>
    <message>
        <source>Clipping Warning</source>
        <extracomment>popup menu item with a check mark: marks the picture&apos;s clipped pixels, those at their brightest red and those at their darkest blue</extracomment>
        <translation>Aviso de corte</translation>
    </message>
    <message>
        <source>Histogram</source>
        <extracomment>popup menu item with a check mark: shows or hides the histogram window</extracomment>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>an error message about a picture file: the file&apos;s name, then what went wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; shown as sRGB</source>
        <extracomment>told after a picture is opened: %1 is its file; its colours are shown as if it had no profile</extracomment>
        <translation>%1: não é possível usar seu perfil de cor; as cores são exibidas como sRGB</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels</extracomment>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, shown at %3</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels, and the zoom level it is shown at (&quot;1/4&quot;, &quot;200 %&quot;)</extracomment>
        <translation>%1 × %2 pixels, exibida em %3</translation>
    </message>
</context>
<context>
    <name>Renderer</name>
    <message>
        <source>%1/%2 files, %3 files/s, about %4 s left</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second, seconds left</extracomment>
        <translation>%1/%2 arquivos, %3 arquivos/s, faltam cerca de %4 s</translation>
    </message>
    <message>
        <source>%1/%2 files, %3 files/s</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second</extracomment>
        <translation>%1/%2 arquivos, %3 arquivos/s</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É um diretório</translation>
    </message>
    <message>
        <source>standard output is a terminal; give an output file or redirect it</source>
        <translation>a saída padrão é um terminal; informe um arquivo de saída ou redirecione-a</translation>
    </message>
    <message>
        <source>Try &apos;lumivane-render --help&apos; for more information.</source>
        <translation>Tente &apos;lumivane-render --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>joins the items of a list but the last: &quot;png, jpeg or jxl&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>joins the last item of a list of choices: &quot;png, jpeg or jxl&quot;</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>lumivane-render adjust [knobs and options as above] --out-dir DIR INPUT...</source>
        <extracomment>the commands, option names and INPUT, DIR stay as they are</extracomment>
        <translation>lumivane-render adjust [controles e opções acima] --out-dir DIR INPUT...</translation>
    </message>
    <message>
        <source>Renders INPUT as the knob panel does, with each knob at slider
position N (default 0), and saves the result as OUTPUT.</source>
        <extracomment>INPUT, OUTPUT and N stay as they are</extracomment>
        <translation>Renderiza INPUT como o painel de controles faz, com cada controle na
posição N do controle deslizante (padrão 0), e salva o resultado
como OUTPUT.</translation>
    </message>
    <message>
        <source>Ranges: %1.</source>
        <extracomment>%1 lists the knobs&apos; options and ranges: &quot;red, green -255..255; ...&quot;</extracomment>
        <translation>Intervalos: %1.</translation>
    </message>
    <message>
        <source>INPUT may be any picture (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM, TGA,
HEIC, AVIF, JPEG XL);</source>
        <extracomment>INPUT stays as it is; the formats are named as they are</extracomment>
        <translation>INPUT pode ser qualquer imagem (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM,
TGA, HEIC, AVIF, JPEG XL);</translation>
    </message>
    <message>
        <source>OUTPUT is written in the format its extension names (%1; BMP for a name without one; any other extension is refused), or F: %2.</source>
        <extracomment>OUTPUT and F stay as they are; %1 lists the extensions (&quot;.png, .jpg, ...&quot;), %2 the formats&apos; own names as --format takes them (&quot;bmp, png, ... or jxl&quot;)</extracomment>
        <translation>OUTPUT é gravado no formato que sua extensão indica (%1; BMP para um nome sem extensão; qualquer outra extensão é recusada), ou em F: %2.</translation>
    </message>
    <message>
        <source>Q (1..100, default 95) is the JPEG, WebP, HEIC, AVIF and JPEG XL
quality (100: AVIF and JPEG XL lossless). The output keeps the
input&apos;s metadata (EXIF, XMP, IPTC) and colour profile where its
format can; --strip writes neither. --to-srgb converts the values
from the input&apos;s colour profile to sRGB and writes no profile, the
copy for places that strip profiles. &apos;-&apos; as INPUT
reads standard input, as OUTPUT writes standard output (BMP unless
--format). With --out-dir, each INPUT is rendered into DIR under its
own name, several at once.</source>
        <extracomment>Q, INPUT, OUTPUT, DIR and the options stay as they are</extracomment>
        <translation>Q (1..100, padrão 95) é a qualidade de JPEG, WebP, HEIC, AVIF e
JPEG XL (100: AVIF e JPEG XL sem perdas). A saída mantém os metadados
(EXIF, XMP, IPTC) e o perfil de cor da entrada quando o formato
permite; --strip não grava nenhum dos dois. --to-srgb converte os
valores do perfil de cor da entrada para sRGB e não grava perfil: a
cópia para lugares que removem perfis. &apos;-&apos; como INPUT lê a entrada
padrão e, como OUTPUT, grava na saída padrão (BMP, exceto com
--format). Com --out-dir, cada INPUT é renderizado em DIR com o seu
próprio nome, vários de uma vez.</translation>
    </message>
    <message>
        <source>lumivane-render stats [knobs as above] INPUT...</source>
        <extracomment>the command and INPUT stay as they are</extracomment>
        <translation>lumivane-render stats [controles acima] INPUT...</translation>
    </message>
    <message>
        <source>Renders each INPUT as adjust does and prints, instead of saving
it, one JSON object a line in the order given: input, width,
height, histogram (red, green, blue: 256 counts each) and clipped
(highlights: pixels with a channel at 255; shadows: with a channel
at 0 and none at 255). &apos;-&apos; reads standard input. Several at once.</source>
        <extracomment>INPUT stays as it is, and so do the JSON object&apos;s keys: input, width, height, histogram, red, green, blue, clipped, highlights and shadows</extracomment>
        <translation>Renderiza cada INPUT como adjust faz e, em vez de salvá-lo, imprime
um objeto JSON por linha na ordem dada: input, width, height,
histogram (red, green, blue: 256 contagens cada) e clipped
(highlights: pixels com um canal em 255; shadows: com um canal em 0
e nenhum em 255). &apos;-&apos; lê a entrada padrão. Vários de uma vez.</translation>
    </message>
    <message>
        <source>Draws SRC onto DEST with Composite K times (default 1) and saves
the result as OUT (standard output for &apos;-&apos;; --format, --quality,
--strip and --to-srgb as for adjust).</source>
        <extracomment>SRC, DEST, K, OUT, Composite and the options stay as they are</extracomment>
        <translation>Desenha SRC sobre DEST com Composite K vezes (padrão 1) e salva o
resultado como OUT (saída padrão para &apos;-&apos;; --format, --quality,
--strip e --to-srgb como em adjust).</translation>
    </message>
    <message>
        <source>&apos;--&apos; ends the options; every option may be given once.
Options take their value as the next argument or after &apos;=&apos; (--red=10).</source>
        <translation>&apos;--&apos; encerra as opções; cada opção pode ser informada uma só vez.
As opções recebem o valor no argumento seguinte ou após &apos;=&apos; (--red=10).</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be loaded or saved, 2 usage error.</source>
        <translation>Status de saída: 0 concluído, 1 um arquivo não pôde ser carregado ou
salvo, 2 erro de uso.</translation>
    </message>
    <message>
        <source>Example, a folder of exports checked for clipping:</source>
        <translation>Exemplo: verificar cortes em uma pasta de exportações:</translation>
    </message>
    <message>
        <source>%1: it has %2 bits per channel; written with 8</source>
        <extracomment>%1 is the file&apos;s name, %2 its bits per channel (10, 12, 16...)</extracomment>
        <translation>%1: tem %2 bits por canal; gravado com 8</translation>
    </message>
    <message>
        <source>%1: not an integer: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--red), %2 the value given</extracomment>
        <translation>%1: não é um número inteiro: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <extracomment>%1 is an option (--red), %2 the value given, %3..%4 the range it must lie in</extracomment>
        <translation>%1: %2 está fora de %3..%4</translation>
    </message>
    <message>
        <source>%1: not a number: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: não é um número: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is out of range</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: %2 está fora do intervalo</translation>
    </message>
    <message>
        <source>%1: expected %2 comma-separated values, got &apos;%3&apos;</source>
        <extracomment>%1 is an option (--center), %2 how many values it takes, %3 the value given</extracomment>
        <translation>%1: esperados %2 valores separados por vírgula, recebido &apos;%3&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 foi informado mais de uma vez</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>--format: unknown format &apos;%1&apos;; one of %2</source>
        <extracomment>%1 is the format given, %2 the formats&apos; own names: &quot;bmp, png, jpeg, ...&quot;</extracomment>
        <translation>--format: formato desconhecido &apos;%1&apos;; use um de %2</translation>
    </message>
    <message>
        <source>--out-dir %1: Not a directory</source>
        <translation>--out-dir %1: Não é um diretório</translation>
    </message>
    <message>
        <source>--out-dir %1: No such directory</source>
        <translation>--out-dir %1: Diretório inexistente</translation>
    </message>
    <message>
        <source>--out-dir takes files, not standard input</source>
        <translation>--out-dir aceita arquivos, não a entrada padrão</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no file</source>
        <translation>&apos;%1&apos; não indica nenhum arquivo</translation>
    </message>
    <message>
        <source>--out-dir %1 is the folder of %2; its pictures would be overwritten</source>
        <extracomment>%1 is the folder given, %2 an input file in it</extracomment>
        <translation>--out-dir %1 é a pasta de %2; suas imagens seriam sobrescritas</translation>
    </message>
    <message>
        <source>two inputs would both be written to %1 in %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the folder given</extracomment>
        <translation>duas entradas seriam gravadas ambas em %1 dentro de %2</translation>
    </message>
    <message>
        <source>adjust needs INPUT and OUTPUT</source>
        <translation>adjust precisa de INPUT e OUTPUT</translation>
    </message>
    <message>
        <source>adjust --out-dir needs at least one INPUT</source>
        <translation>adjust --out-dir precisa de pelo menos um INPUT</translation>
    </message>
    <message>
        <source>stats saves nothing: --%1 does not apply</source>
        <extracomment>%1 is an option&apos;s name without its dashes: strip, to-srgb</extracomment>
        <translation>stats não salva nada: --%1 não se aplica</translation>
    </message>
    <message>
        <source>stats needs at least one INPUT</source>
        <translation>stats precisa de pelo menos um INPUT</translation>
    </message>
    <message>
        <source>standard input (&apos;-&apos;) can be read only once</source>
        <translation>a entrada padrão (&apos;-&apos;) só pode ser lida uma vez</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>composite needs --%1</source>
        <extracomment>%1 is an option&apos;s name without its dashes: dest, source, out</extracomment>
        <translation>composite precisa de --%1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando informado</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>standard output: cannot write the counts</source>
        <translation>saída padrão: não é possível gravar as contagens</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>how messages name the renderer&apos;s standard input, in place of a file&apos;s name</extracomment>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>how messages name the renderer&apos;s standard output, in place of a file&apos;s name</extracomment>
        <translation>saída padrão</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Não é possível ler a entrada padrão: %1</translation>
    </message>
    <message>
        <source>Cannot write standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Não é possível gravar na saída padrão: %1</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; it cannot be converted to sRGB</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>%1: não é possível usar seu perfil de cor; não é possível convertê-lo para sRGB</translation>
    </message>
</context>
<context>
    <name>Slider</name>
    <message>
        <source>%1: %2</source>
        <extracomment>a slider&apos;s tooltip: its caption, then its position (&quot;Brightness: +40&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Invalid class typecast</source>
        <extracomment>an error of the program itself: a part of a window was put on something that is no window</extracomment>
        <translation>Conversão de classe inválida</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>window menu (Alt+Space): brings a minimized or maximized window back to its normal size</extracomment>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>window menu (Alt+Space): moves the window with the keys or the mouse</extracomment>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <extracomment>window menu (Alt+Space): resizes the window with the keys or the mouse</extracomment>
        <translation>&amp;Tamanho</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>Ma&amp;ximizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>window menu (Alt+Space): closes the window; Alt+F4, its key, is shown after it</extracomment>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>ZoomLevel</name>
    <message>
        <source>1/%1</source>
        <extracomment>a zoom level out: the picture shown at 1/%1 of its size (&quot;1/4&quot;)</extracomment>
        <translation>1/%1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>a zoom level: the picture shown at %1 percent of its size (&quot;200 %&quot;)</extracomment>
        <translation>%1%</translation>
    </message>
</context>
</TS>
