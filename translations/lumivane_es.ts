<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>LUMIVANE TERMS OF USE</source>
        <translation>CONDICIONES DE USO DE LUMIVANE</translation>
    </message>
    <message>
        <source>Lumivane is freeware. You may use it at home and at work, on as many computers as you like, without paying anything.</source>
        <translation>Lumivane es software gratuito. Puede usarlo en casa y en el trabajo, en tantos equipos como quiera, sin pagar nada.</translation>
    </message>
    <message>
        <source>You may give away copies of Lumivane, as long as you give it away whole and unchanged and ask nothing for it.</source>
        <translation>Puede regalar copias de Lumivane, siempre que lo regale completo y sin modificar y no pida nada por él.</translation>
    </message>
    <message>
        <source>You may not sell Lumivane, rent it out, or pass it off as your own work.</source>
        <translation>No puede vender Lumivane, alquilarlo ni hacerlo pasar por obra suya.</translation>
    </message>
    <message>
        <source>Lumivane changes only the pictures you tell it to save. Keep copies of pictures that matter to you: Save writes over the file you opened, without asking.</source>
        <extracomment>the terms of use: Save, the knob panel&apos;s File menu item, replaces the opened file</extracomment>
        <translation>Lumivane solo cambia las imágenes que usted le pide que guarde. Guarde copias de las imágenes que le importen: «Guardar» sobrescribe el archivo que abrió, sin preguntar.</translation>
    </message>
    <message>
        <source>Lumivane comes as it is, without any warranty. Orvantis is not liable for any loss or damage that comes from using it, or from being unable to use it.</source>
        <extracomment>the terms of use: Orvantis is the maker&apos;s name</extracomment>
        <translation>Lumivane se ofrece tal cual, sin ninguna garantía. Orvantis no se hace responsable de ninguna pérdida ni daño que se derive de su uso o de la imposibilidad de usarlo.</translation>
    </message>
    <message>
        <source>The pictures you make with Lumivane are yours.</source>
        <translation>Las imágenes que haga con Lumivane son suyas.</translation>
    </message>
    <message>
        <source>If you agree to these terms, choose &quot;Yes I Agree.&quot; If you do not, choose &quot;No. I Don&apos;t Agree.&quot; and Lumivane will close.</source>
        <extracomment>the terms of use: the quoted answers are the window&apos;s two buttons, &quot;Yes I Agree. [OK]&quot; and &quot;No. I Don&apos;t Agree.&quot;; quote them as you translate the buttons, without &quot;[OK]&quot;</extracomment>
        <translation>Si acepta estas condiciones, elija «Sí, estoy de acuerdo». Si no, elija «No. No estoy de acuerdo» y Lumivane se cerrará.</translation>
    </message>
    <message>
        <source>About Orvantis</source>
        <extracomment>the about window&apos;s title: Orvantis is the maker&apos;s name</extracomment>
        <translation>Acerca de Orvantis</translation>
    </message>
    <message>
        <source>Yes I Agree. [OK]</source>
        <extracomment>the about window&apos;s button that accepts the terms of use and closes the window; [OK] tells that Enter presses it</extracomment>
        <translation>Sí, estoy de acuerdo. [OK]</translation>
    </message>
    <message>
        <source>The Lumivane Terms of Use: read them, then answer below</source>
        <translation>Condiciones de uso de Lumivane: léalas y luego responda abajo</translation>
    </message>
    <message>
        <source>No. I Don&apos;t Agree.</source>
        <extracomment>the about window&apos;s button that refuses the terms of use: it ends the program</extracomment>
        <translation>No. No estoy de acuerdo.</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <extracomment>the about window: the program&apos;s version number (&quot;1.0.0&quot;) and the build it comes from (a commit, or a name the packager gives)</extracomment>
        <translation>Versión %1, compilación %2</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvantis</source>
        <extracomment>the about window&apos;s copyright notice: Orvantis is the maker&apos;s name</extracomment>
        <translation>Copyright © 2026 Orvantis</translation>
    </message>
    <message>
        <source>Freeware.  All rights reserved.</source>
        <extracomment>the about window: the program costs nothing, and the maker keeps its rights to it</extracomment>
        <translation>Software gratuito.  Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>ColourProfiles</name>
    <message>
        <source>The colour profiles cannot be linked</source>
        <translation>No se pueden enlazar los perfiles de color</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: cannot read the display profile: %2</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile, %2 the system&apos;s reason</extracomment>
        <translation>%1: no se puede leer el perfil de la pantalla: %2</translation>
    </message>
    <message>
        <source>%1: not a colour profile that a monitor can have</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile</extracomment>
        <translation>%1: no es un perfil de color que pueda tener un monitor</translation>
    </message>
    <message>
        <source>%1 needs a profile file or &quot;none&quot;</source>
        <extracomment>a command-line error: %1 is the option&apos;s name; &quot;none&quot; is what the user types, and stays as it is</extracomment>
        <translation>%1 necesita un archivo de perfil o &quot;none&quot;</translation>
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
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Pictures</source>
        <extracomment>the open dialog&apos;s file type that shows every picture Lumivane can open</extracomment>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>the open dialog&apos;s file type that shows every file, pictures or not</extracomment>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Save New Bitmap</source>
        <extracomment>the title of SaveAs&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>Guardar imagen nueva</translation>
    </message>
    <message>
        <source>Please Choose a Bitmap to Load and Edit</source>
        <extracomment>the title of Open&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>Elija una imagen para cargar y editar</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lumivane Help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Ayuda de Lumivane</translation>
    </message>
    <message>
        <source>Look Ma.  No Scrollbars!  The actual-sized image you are editing appears on the screen behind the Lumivane Control Panel.  It can be dragged around like a piece of cardboard with your mouse.</source>
        <extracomment>the help window&apos;s note on the picture window, beside a photograph: the picture is shown without scroll bars and is moved by dragging it; &quot;Look Ma.&quot; is a playful opening</extracomment>
        <translation>¡Mira, mamá!  ¡Sin barras de desplazamiento!  La imagen que está editando aparece a tamaño real en la pantalla, detrás del panel de mandos de Lumivane.  Puede arrastrarla con el ratón como si fuera un trozo de cartón.</translation>
    </message>
    <message>
        <source>This allows you to temporarily save the settings in two Memory Banks: A and B.  Adjust the sliders then press it.  The sliders will return to their respective initial states.  Then you can change sliders again for bank B.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Memory A&lt;&gt;B button, to which a line points</extracomment>
        <translation>Permite guardar temporalmente los ajustes en dos bancos de memoria: A y B.  Ajuste los deslizadores y púlselo.  Los deslizadores volverán a sus posiciones iniciales.  Después puede volver a moverlos para el banco B.</translation>
    </message>
    <message>
        <source>Resets all knobs to zero state and clears all memories.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Reset button, to which a line points; the label is narrow</extracomment>
        <translation>Pone todos los mandos a cero y borra todas las memorias.</translation>
    </message>
    <message>
        <source>These sliders mimic television control knobs and in real-time change a duplicate of your image.  Nothing is permanent until you save however.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s sliders, to which a line points</extracomment>
        <translation>Estos deslizadores imitan los mandos de un televisor y cambian en tiempo real una copia de su imagen.  Sin embargo, nada es permanente hasta que guarde.</translation>
    </message>
    <message>
        <source>Keys.  Ctrl+O opens a picture, Ctrl+S saves it, Ctrl+Shift+S saves it under a new name, Ctrl+Q quits and F1 shows this help.  Ctrl+- and Ctrl++ zoom out and in, Ctrl+0 goes back to the actual size, F fits the picture to the screen, and Ctrl+wheel zooms around the pointer.  Hold \ (backslash) to see the original picture.  J turns the clipping warning on and off, and H shows the histogram window.  A picture file dropped on either window opens.</source>
        <extracomment>the help window&apos;s paragraph on the keys: the keys themselves (Ctrl+O, F1, F, J, H, ) work the same in every language</extracomment>
        <translation>Teclas.  Ctrl+O abre una imagen, Ctrl+S la guarda, Ctrl+Mayús+S la guarda con otro nombre, Ctrl+Q sale y F1 muestra esta ayuda.  Ctrl+- y Ctrl++ alejan y acercan el zoom, Ctrl+0 vuelve al tamaño real, F ajusta la imagen a la pantalla y Ctrl+rueda del ratón hace zoom alrededor del puntero.  Mantenga pulsada \ (barra invertida) para ver la imagen original.  J activa y desactiva el aviso de recorte, y H muestra la ventana del histograma.  Si suelta un archivo de imagen sobre cualquiera de las dos ventanas, se abre.</translation>
    </message>
    <message>
        <source>Close Help</source>
        <translation>Cerrar la ayuda</translation>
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
        <translation>Luces recortadas: %1 %</translation>
    </message>
    <message>
        <source>Shadows clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its darkest, a percentage with one decimal (&quot;0.3 %&quot;)</extracomment>
        <translation>Sombras recortadas: %1 %</translation>
    </message>
    <message>
        <source>Red, green and blue histograms of %1 pixels. %2. %3.</source>
        <extracomment>the histogram&apos;s description for screen readers: the number of the picture&apos;s pixels, then the window&apos;s two lines, &quot;Highlights clipped: ...&quot; and &quot;Shadows clipped: ...&quot;</extracomment>
        <translation>Histogramas rojo, verde y azul de %1 píxeles. %2. %3.</translation>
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
        <translation>Ajuste de color de imágenes</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with @KNOB_COUNT@ television-style knobs</source>
        <translation>Ajuste los colores de una imagen con @KNOB_COUNT@ mandos como los de un televisor</translation>
    </message>
    <message>
        <source>picture;photo;image;colour;color;tint;brightness;contrast;bitmap;BMP;</source>
        <extracomment>The desktop&apos;s search words: keep the list form, each word followed by a semicolon.</extracomment>
        <translation>imagen;foto;fotografía;color;tinte;brillo;contraste;mapa de bits;picture;photo;image;colour;tint;brightness;contrast;bitmap;BMP;</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with television-style knobs</source>
        <translation>Ajuste los colores de una imagen con mandos como los de un televisor</translation>
    </message>
    <message>
        <source>Lumivane adjusts the colours of one picture with @KNOB_COUNT@ slider knobs, the way a television&apos;s controls do: red, green and blue tint, brightness, contrast, intensity and a per-pixel effect. The picture is shown at actual size, pinned to the top-left corner of the screen, and a small knob panel stays on top of it.</source>
        <translation>Lumivane ajusta los colores de una imagen con @KNOB_COUNT@ mandos deslizantes, igual que los controles de un televisor: tinte rojo, verde y azul, brillo, contraste, intensidad y un efecto por píxel. La imagen se muestra a tamaño real, fijada a la esquina superior izquierda de la pantalla, y un pequeño panel de mandos permanece encima de ella.</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Características:</translation>
    </message>
    <message>
        <source>Every knob movement renders the picture anew from an untouched copy, at once</source>
        <translation>Cada movimiento de un mando vuelve a generar la imagen al instante a partir de una copia intacta</translation>
    </message>
    <message>
        <source>Nothing is permanent until you save; Reset and a second memory make it easy to compare</source>
        <translation>Nada es permanente hasta que guarde; Restablecer y una segunda memoria facilitan la comparación</translation>
    </message>
    <message>
        <source>See the whole photo: zoom out to whole fractions (Ctrl+-, Ctrl+0, F to fit, Ctrl+wheel), every level an exact average of the full-resolution picture, and zoom in to 800 % (Ctrl++)</source>
        <translation>Vea la foto entera: aleje el zoom en fracciones enteras (Ctrl+-, Ctrl+0, F para ajustar, Ctrl+rueda del ratón), cada nivel un promedio exacto de la imagen a resolución completa, y acerque hasta el 800 % (Ctrl++)</translation>
    </message>
    <message>
        <source>Hold the backslash key to see the original picture at the same place</source>
        <translation>Mantenga pulsada la tecla de barra invertida para ver la imagen original en el mismo lugar</translation>
    </message>
    <message>
        <source>Opens @READ_FORMATS@ pictures</source>
        <extracomment>@READ_FORMATS@ is the list of picture types, e.g. &quot;BMP, PNG, JPEG&quot;.</extracomment>
        <translation>Abre imágenes @READ_FORMATS@</translation>
    </message>
    <message>
        <source>A headless renderer, lumivane-render, applies the same knobs from the command line</source>
        <translation>Un procesador sin interfaz gráfica, lumivane-render, aplica los mismos mandos desde la línea de comandos</translation>
    </message>
    <message>
        <source>A picture with the knob panel above it</source>
        <translation>Una imagen con el panel de mandos encima</translation>
    </message>
    <message>
        <source>The about window with the terms of use</source>
        <translation>La ventana «Acerca de» con las condiciones de uso</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>A search word.</extracomment>
        <translation>imagen</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A search word.</extracomment>
        <translation>foto</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>A search word.</extracomment>
        <translation>color</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A search word.</extracomment>
        <translation>brillo</translation>
    </message>
    <message>
        <source>contrast</source>
        <extracomment>A search word.</extracomment>
        <translation>contraste</translation>
    </message>
    <message>
        <source>First release for the Linux desktop.</source>
        <translation>Primera versión para el escritorio de Linux.</translation>
    </message>
</context>
<context>
    <name>KnobNames</name>
    <message>
        <source>Red Tint</source>
        <extracomment>the knob that shifts colours towards red, or away from it</extracomment>
        <translation>Tinte rojo</translation>
    </message>
    <message>
        <source>Green Tint</source>
        <extracomment>the knob that shifts colours towards green, or away from it</extracomment>
        <translation>Tinte verde</translation>
    </message>
    <message>
        <source>Blue Tint</source>
        <extracomment>the knob that shifts colours towards blue, or away from it</extracomment>
        <translation>Tinte azul</translation>
    </message>
    <message>
        <source>Brightness</source>
        <extracomment>the knob that makes the picture lighter or darker</extracomment>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>the knob for the picture&apos;s contrast</extracomment>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Intensity</source>
        <extracomment>the knob for the strength of the picture&apos;s colours (their saturation)</extracomment>
        <translation>Intensidad</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>File menu item: asks for a picture to open</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>File menu item: saves the picture over the file it was opened from</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <extracomment>File menu item: saves the picture under a new name (&quot;Save As&quot;), written as one word here</extracomment>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>File menu item: turns the program&apos;s sounds off</extracomment>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>File menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>Hacer ruido</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>File menu item: quits the program</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the help window</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the about window</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>the knob panel&apos;s menu bar item: minimizes (hides) all of the program&apos;s windows; a short word, like the menu bar&apos;s others</extracomment>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>the knob panel&apos;s button: every knob back to 0, and Memory A&lt;&gt;B&apos;s bank emptied</extracomment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Memory A&lt;&gt;B</source>
        <extracomment>the knob panel&apos;s button: swaps the knobs&apos; positions with the ones it keeps, so that two settings (A and B) can be compared</extracomment>
        <translation>Memoria A&lt;&gt;B</translation>
    </message>
    <message>
        <source>%1 Use SaveAs to save the picture under a name of one of them.</source>
        <extracomment>after the message that the picture&apos;s name is of a format Lumivane cannot write, which lists the formats it writes; SaveAs is the File menu item</extracomment>
        <translation>%1 Use «Guardar como» para guardar la imagen con un nombre de uno de esos formatos.</translation>
    </message>
    <message>
        <source>%1 names a folder, not a file. Choose a name for the picture&apos;s file in it.</source>
        <extracomment>SaveAs&apos;s error: %1 is the name chosen in its dialog</extracomment>
        <translation>%1 es una carpeta, no un archivo. Elija un nombre para el archivo de la imagen dentro de ella.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Quiere reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Out of menu command ids</source>
        <extracomment>an error of the program itself: its menus have more items than it can number</extracomment>
        <translation>Se han agotado los identificadores de órdenes de menú</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Not enough memory to open a picture of %1 x %2 pixels</source>
        <extracomment>the picture&apos;s width and height in pixels</extracomment>
        <translation>No hay memoria suficiente para abrir una imagen de %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>%1: it is empty, not a picture</source>
        <extracomment>%1 is the file&apos;s name, or &quot;standard input&quot;</extracomment>
        <translation>%1: está vacío, no es una imagen</translation>
    </message>
    <message>
        <source>%1: Lumivane reads %2 pictures but cannot write them; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 a picture format (GIF, TGA...), %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: Lumivane lee imágenes %2, pero no puede escribirlas; escribe %3.</translation>
    </message>
    <message>
        <source>%1: .%2 names no picture format Lumivane writes; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 its extension, %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: .%2 no corresponde a ningún formato de imagen que Lumivane escriba; escribe %3.</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>No hay memoria suficiente</translation>
    </message>
    <message>
        <source>the AVIF encoder failed: %1</source>
        <extracomment>%1 is libavif&apos;s reason</extracomment>
        <translation>el codificador AVIF falló: %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error de lectura del flujo</translation>
    </message>
    <message>
        <source>Bitmap image is too large: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>La imagen de mapa de bits es demasiado grande: %1 x %2 píxeles; se pueden abrir como máximo %3 píxeles</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>The picture is too large for a bitmap file</source>
        <translation>La imagen es demasiado grande para un archivo de mapa de bits</translation>
    </message>
    <message>
        <source>Cannot record the new files in %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>No se pueden registrar los archivos nuevos en %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>no program is reading from this pipe</source>
        <translation>ningún programa está leyendo de esta tubería</translation>
    </message>
    <message>
        <source>it is no longer a regular file</source>
        <translation>ya no es un archivo normal</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>otro archivo ocupó su lugar mientras se guardaba</translation>
    </message>
    <message>
        <source>it is too large to keep a copy of its old content while it is written in place</source>
        <translation>es demasiado grande para conservar una copia de su contenido anterior mientras se sobrescribe</translation>
    </message>
    <message>
        <source>%1; the old content could not be put back either: %2</source>
        <extracomment>%1 and %2 are the system&apos;s reasons</extracomment>
        <translation>%1; tampoco se pudo restaurar el contenido anterior: %2</translation>
    </message>
    <message>
        <source>another program made a file of that name meanwhile, which is left as it is</source>
        <translation>entretanto, otro programa creó un archivo con ese nombre, que se deja como está</translation>
    </message>
    <message>
        <source>Cannot create file: no file name was given</source>
        <translation>No se puede crear el archivo: no se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a folder</source>
        <translation>No se puede crear el archivo %1: es una carpeta</translation>
    </message>
    <message>
        <source>it is a device or socket, not a file</source>
        <translation>es un dispositivo o un socket, no un archivo</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>its image holds no data (%1); the background is shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>su imagen no contiene datos (%1); se muestra el fondo</translation>
    </message>
    <message>
        <source>GIF announces a picture of no pixels</source>
        <translation>el GIF anuncia una imagen sin píxeles</translation>
    </message>
    <message>
        <source>an image block without a colour table (shown in greys)</source>
        <translation>un bloque de imagen sin tabla de colores (se muestra en grises)</translation>
    </message>
    <message>
        <source>%1 in an image block; what it holds beyond is not shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>%1 en un bloque de imagen; lo que contiene a partir de ahí no se muestra</translation>
    </message>
    <message>
        <source>colour indices beyond its colour table (shown black)</source>
        <translation>índices de color fuera de su tabla de colores (se muestran en negro)</translation>
    </message>
    <message>
        <source>GIF damaged (%1) before its first image</source>
        <extracomment>%1 is giflib&apos;s reason, or &quot;no image&quot;</extracomment>
        <translation>GIF dañado (%1) antes de su primera imagen</translation>
    </message>
    <message>
        <source>no image</source>
        <translation>sin imagen</translation>
    </message>
    <message>
        <source>its plain-text extension (text to draw over the picture) is not shown and is not kept</source>
        <translation>su extensión de texto plano (texto para dibujar sobre la imagen) no se muestra ni se conserva</translation>
    </message>
    <message>
        <source>GIF damaged (%1)</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>GIF dañado (%1)</translation>
    </message>
    <message>
        <source>%1 damaged (%2)</source>
        <extracomment>%1 is the format, HEIF or AVIF; %2 libheif&apos;s reason</extracomment>
        <translation>%1 dañado (%2)</translation>
    </message>
    <message>
        <source>AVIF pictures cannot be read here: libheif has no AV1 decoder (libheif-plugin-dav1d or -aomdec)</source>
        <translation>Aquí no se pueden leer imágenes AVIF: libheif no tiene decodificador AV1 (libheif-plugin-dav1d o -aomdec)</translation>
    </message>
    <message>
        <source>HEIF pictures cannot be read here: libheif has no HEVC decoder (libheif-plugin-libde265)</source>
        <translation>Aquí no se pueden leer imágenes HEIF: libheif no tiene decodificador HEVC (libheif-plugin-libde265)</translation>
    </message>
    <message>
        <source>%1 damaged (no pixels)</source>
        <extracomment>%1 is the format, HEIF or AVIF</extracomment>
        <translation>%1 dañado (sin píxeles)</translation>
    </message>
    <message>
        <source>not enough memory for the encoded picture</source>
        <translation>no hay memoria suficiente para la imagen codificada</translation>
    </message>
    <message>
        <source>the HEIC encoder failed</source>
        <translation>el codificador HEIC falló</translation>
    </message>
    <message>
        <source>HEIC cannot be written here: libheif has no HEVC encoder (libheif-plugin-x265)</source>
        <translation>Aquí no se puede escribir HEIC: libheif no tiene codificador HEVC (libheif-plugin-x265)</translation>
    </message>
    <message>
        <source>JPEG XL damaged (%1)</source>
        <extracomment>%1 says what is wrong: &quot;the file ends early&quot;...</extracomment>
        <translation>JPEG XL dañado (%1)</translation>
    </message>
    <message>
        <source>the decoder refused its settings</source>
        <translation>el decodificador rechazó su configuración</translation>
    </message>
    <message>
        <source>the decoder stopped with an error</source>
        <translation>el decodificador se detuvo con un error</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>el archivo termina antes de tiempo</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>sin tamaño de imagen</translation>
    </message>
    <message>
        <source>its pixels do not fit its size</source>
        <translation>sus píxeles no se corresponden con su tamaño</translation>
    </message>
    <message>
        <source>its pixels cannot be taken</source>
        <translation>no se pueden obtener sus píxeles</translation>
    </message>
    <message>
        <source>no picture in it</source>
        <translation>no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the metadata</source>
        <translation>el codificador JPEG XL rechazó los metadatos</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s size</source>
        <translation>el codificador JPEG XL rechazó el tamaño de la imagen</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s colour profile</source>
        <translation>el codificador JPEG XL rechazó el perfil de color de la imagen</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused sRGB</source>
        <translation>el codificador JPEG XL rechazó sRGB</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture</source>
        <translation>el codificador JPEG XL rechazó la imagen</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed</source>
        <translation>el codificador JPEG XL falló</translation>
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
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>not a netpbm picture</source>
        <translation>no es una imagen netpbm</translation>
    </message>
    <message>
        <source>netpbm header damaged: no width and height</source>
        <translation>cabecera netpbm dañada: sin anchura ni altura</translation>
    </message>
    <message>
        <source>netpbm header announces a picture of no pixels</source>
        <translation>la cabecera netpbm anuncia una imagen sin píxeles</translation>
    </message>
    <message>
        <source>netpbm header damaged: its maximum value is not between 1 and 65535</source>
        <translation>cabecera netpbm dañada: su valor máximo no está entre 1 y 65535</translation>
    </message>
    <message>
        <source>netpbm header damaged: no white space before the pixels</source>
        <translation>cabecera netpbm dañada: no hay espacio en blanco antes de los píxeles</translation>
    </message>
    <message>
        <source>netpbm file ends before its first row of pixels</source>
        <translation>el archivo netpbm termina antes de su primera fila de píxeles</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 rows; the rest is shown white</source>
        <translation>el archivo termina tras %1 de sus %2 filas; el resto se muestra en blanco</translation>
    </message>
    <message>
        <source>values above the maximum its header gives</source>
        <translation>valores por encima del máximo que indica su cabecera</translation>
    </message>
    <message>
        <source>its XMP could not be encoded</source>
        <translation>no se pudo codificar su XMP</translation>
    </message>
    <message>
        <source>its maker notes are damaged and are not kept; the rest of its EXIF is</source>
        <translation>sus notas del fabricante están dañadas y no se conservan; el resto de sus datos EXIF sí</translation>
    </message>
    <message>
        <source>maker notes</source>
        <extracomment>a part of a photo&apos;s EXIF, named in a list beside EXIF, XMP and IPTC</extracomment>
        <translation>notas del fabricante</translation>
    </message>
    <message>
        <source>its colour profile is damaged and is not kept</source>
        <translation>su perfil de color está dañado y no se conserva</translation>
    </message>
    <message>
        <source>its %1 data and its colour profile are damaged and are not kept</source>
        <extracomment>%1 names the kinds of metadata: &quot;EXIF&quot;, &quot;XMP and IPTC&quot;...</extracomment>
        <translation>sus datos %1 y su perfil de color están dañados y no se conservan</translation>
    </message>
    <message>
        <source>its %1 data are damaged and are not kept</source>
        <extracomment>%1 names two or more kinds of metadata: &quot;XMP and IPTC&quot;...</extracomment>
        <translation>sus datos %1 están dañados y no se conservan</translation>
    </message>
    <message>
        <source>its %1 data is damaged and is not kept</source>
        <extracomment>%1 names one kind of metadata: &quot;EXIF&quot;, &quot;XMP&quot;...</extracomment>
        <translation>sus datos %1 están dañados y no se conservan</translation>
    </message>
    <message>
        <source>its maker notes point at data outside them (the original decision data), which is not kept</source>
        <translation>sus notas del fabricante apuntan a datos fuera de ellas (los datos de decisión originales), que no se conservan</translation>
    </message>
    <message>
        <source>its metadata is damaged and is not kept</source>
        <translation>sus metadatos están dañados y no se conservan</translation>
    </message>
    <message>
        <source>some of its PNG text or colour chunks are damaged and are not kept</source>
        <translation>algunos de sus fragmentos PNG de texto o de color están dañados y no se conservan</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is not a WebP file</source>
        <translation>la salida del escritor WebP no es un archivo WebP</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is damaged</source>
        <translation>la salida del escritor WebP está dañada</translation>
    </message>
    <message>
        <source>an animated WebP cannot take metadata here</source>
        <translation>aquí un WebP animado no admite metadatos</translation>
    </message>
    <message>
        <source>its colour profile could not be compressed</source>
        <translation>no se pudo comprimir su perfil de color</translation>
    </message>
    <message>
        <source>its XMP segment is missing from the written file</source>
        <translation>falta su segmento XMP en el archivo escrito</translation>
    </message>
    <message>
        <source>the written file could not be read back</source>
        <translation>no se pudo volver a leer el archivo escrito</translation>
    </message>
    <message>
        <source>Cannot write file %1: its metadata could not be written (%2)</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>No se puede escribir el archivo %1: no se pudieron escribir sus metadatos (%2)</translation>
    </message>
    <message>
        <source>PNG signature damaged</source>
        <translation>firma PNG dañada</translation>
    </message>
    <message>
        <source>GIF signature damaged</source>
        <translation>firma GIF dañada</translation>
    </message>
    <message>
        <source>JPEG damaged at its start</source>
        <translation>JPEG dañado al principio</translation>
    </message>
    <message>
        <source>WebP damaged at its start</source>
        <translation>WebP dañado al principio</translation>
    </message>
    <message>
        <source>TIFF damaged at its start</source>
        <translation>TIFF dañado al principio</translation>
    </message>
    <message>
        <source>the content is not %1</source>
        <extracomment>%1 is the picture format the file&apos;s name promises: PNG, JPEG, netpbm...</extracomment>
        <translation>el contenido no es %1</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read</source>
        <translation>no es una imagen que Lumivane pueda leer</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read (%1)</source>
        <extracomment>%1 says why: &quot;PNG signature damaged&quot;, &quot;the content is not JPEG&quot;...</extracomment>
        <translation>no es una imagen que Lumivane pueda leer (%1)</translation>
    </message>
    <message>
        <source>too large to open: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>demasiado grande para abrirla: %1 x %2 píxeles; se pueden abrir como máximo %3 píxeles</translation>
    </message>
    <message>
        <source>not enough memory to open a picture of %1 x %2 pixels</source>
        <translation>no hay memoria suficiente para abrir una imagen de %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>transparency</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>transparencia</translation>
    </message>
    <message>
        <source>more than 8 bits a channel</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>más de 8 bits por canal</translation>
    </message>
    <message>
        <source>%1 frames or pages</source>
        <extracomment>what a picture holds that a save cannot keep, in a list; %1 is a number, 2 or more</extracomment>
        <translation>%1 fotogramas o páginas</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>joins what a picture&apos;s decoder found damaged: &quot;the file ends early; ...&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>cannot open it: it is a folder, not a picture</source>
        <translation>no se puede abrir: es una carpeta, no una imagen</translation>
    </message>
    <message>
        <source>cannot open it: there is no such file</source>
        <translation>no se puede abrir: no existe ese archivo</translation>
    </message>
    <message>
        <source>cannot open it: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>%1 bytes for a picture of %2 x %3 pixels</source>
        <translation>%1 bytes para una imagen de %2 x %3 píxeles</translation>
    </message>
    <message>
        <source>%1 bytes, more than a picture of its kind holds</source>
        <translation>%1 bytes, más de los que contiene una imagen de su tipo</translation>
    </message>
    <message>
        <source>an empty picture has no %1 form</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>una imagen vacía no se puede representar en %1</translation>
    </message>
    <message>
        <source>no writer for the %1 format</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>no hay ningún escritor para el formato %1</translation>
    </message>
    <message>
        <source>not enough memory to read a PNG</source>
        <translation>no hay memoria suficiente para leer un PNG</translation>
    </message>
    <message>
        <source>PNG header damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>cabecera PNG dañada (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG dañado (%1)</translation>
    </message>
    <message>
        <source>damaged after its pixels (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>dañado después de sus píxeles (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG dañado (%1) tras %2 de sus %3 filas; el resto se muestra en blanco</translation>
    </message>
    <message>
        <source>TGA header describes no picture that can be read</source>
        <translation>la cabecera TGA no describe ninguna imagen que se pueda leer</translation>
    </message>
    <message>
        <source>TGA of more bytes than its reader takes</source>
        <translation>TGA con más bytes de los que admite su lector</translation>
    </message>
    <message>
        <source>TGA damaged (%1)</source>
        <extracomment>%1 is stb_image&apos;s reason</extracomment>
        <translation>TGA dañado (%1)</translation>
    </message>
    <message>
        <source>the file ends before its last pixel; the rest is shown black</source>
        <translation>el archivo termina antes de su último píxel; el resto se muestra en negro</translation>
    </message>
    <message>
        <source>TIFF damaged (%1)</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF dañado (%1)</translation>
    </message>
    <message>
        <source>TIFF announces a picture of no pixels</source>
        <translation>el TIFF anuncia una imagen sin píxeles</translation>
    </message>
    <message>
        <source>TIFF of a layout its reader does not take (%1 samples of %2 bits)</source>
        <translation>TIFF con una disposición que su lector no admite (%1 muestras de %2 bits)</translation>
    </message>
    <message>
        <source>TIFF damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF dañado (%1) tras %2 de sus %3 filas; el resto se muestra en blanco</translation>
    </message>
</context>
<context>
    <name>PictureSave</name>
    <message>
        <source>metadata</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>metadatos</translation>
    </message>
    <message>
        <source>a colour profile</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>un perfil de color</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. %1 is damaged (%3): other tools may still recover more of it, but the saved picture keeps only what is shown. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list), %3 what was found damaged in it</extracomment>
        <translation>%1 contiene %2, que la imagen guardada no puede conservar. %1 está dañado (%3): otras herramientas quizá puedan recuperar más de él, pero la imagen guardada conserva solo lo que se muestra. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list)</extracomment>
        <translation>%1 contiene %2, que la imagen guardada no puede conservar. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>%1 is damaged (%2): other tools may still recover more of it, but the saved picture keeps only what is shown. Save over it?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what was found damaged in it</extracomment>
        <translation>%1 está dañado (%2): otras herramientas quizá puedan recuperar más de él, pero la imagen guardada conserva solo lo que se muestra. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Save over it?</source>
        <extracomment>asked before a save over the opened file</extracomment>
        <translation>¿Sobrescribirlo?</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Help</source>
        <extracomment>popup menu item: shows the help window</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>popup menu item: shows the about window with the terms of use</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>popup menu item: turns the program&apos;s sounds off</extracomment>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>popup menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>Hacer ruido</translation>
    </message>
    <message>
        <source>Clipping Warning</source>
        <extracomment>popup menu item with a check mark: marks the picture&apos;s clipped pixels, those at their brightest red and those at their darkest blue</extracomment>
        <translation>Aviso de recorte</translation>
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
        <translation>%1: su perfil de color no se puede usar; se muestra como sRGB</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels</extracomment>
        <translation>%1 × %2 píxeles</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, shown at %3</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels, and the zoom level it is shown at (&quot;1/4&quot;, &quot;200 %&quot;)</extracomment>
        <translation>%1 × %2 píxeles, mostrada a escala %3</translation>
    </message>
</context>
<context>
    <name>Renderer</name>
    <message>
        <source>%1/%2 files, %3 files/s, about %4 s left</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second, seconds left</extracomment>
        <translation>%1/%2 archivos, %3 archivos/s, quedan unos %4 s</translation>
    </message>
    <message>
        <source>%1/%2 files, %3 files/s</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second</extracomment>
        <translation>%1/%2 archivos, %3 archivos/s</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>standard output is a terminal; give an output file or redirect it</source>
        <translation>la salida estándar es una terminal; indique un archivo de salida o rediríjala</translation>
    </message>
    <message>
        <source>Try &apos;lumivane-render --help&apos; for more information.</source>
        <translation>Pruebe &apos;lumivane-render --help&apos; para más información.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>joins the items of a list but the last: &quot;png, jpeg or jxl&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>joins the last item of a list of choices: &quot;png, jpeg or jxl&quot;</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>lumivane-render adjust [knobs and options as above] --out-dir DIR INPUT...</source>
        <extracomment>the commands, option names and INPUT, DIR stay as they are</extracomment>
        <translation>lumivane-render adjust [mandos y opciones de arriba] --out-dir DIR INPUT...</translation>
    </message>
    <message>
        <source>Renders INPUT as the knob panel does, with each knob at slider
position N (default 0), and saves the result as OUTPUT.</source>
        <extracomment>INPUT, OUTPUT and N stay as they are</extracomment>
        <translation>Procesa INPUT como lo hace el panel de mandos, con cada mando en la
posición N del deslizador (por defecto 0), y guarda el resultado
como OUTPUT.</translation>
    </message>
    <message>
        <source>Ranges: %1.</source>
        <extracomment>%1 lists the knobs&apos; options and ranges: &quot;red, green -255..255; ...&quot;</extracomment>
        <translation>Rangos: %1.</translation>
    </message>
    <message>
        <source>INPUT may be any picture (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM, TGA,
HEIC, AVIF, JPEG XL);</source>
        <extracomment>INPUT stays as it is; the formats are named as they are</extracomment>
        <translation>INPUT puede ser cualquier imagen (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM,
TGA, HEIC, AVIF, JPEG XL);</translation>
    </message>
    <message>
        <source>OUTPUT is written in the format its extension names (%1; BMP for a name without one; any other extension is refused), or F: %2.</source>
        <extracomment>OUTPUT and F stay as they are; %1 lists the extensions (&quot;.png, .jpg, ...&quot;), %2 the formats&apos; own names as --format takes them (&quot;bmp, png, ... or jxl&quot;)</extracomment>
        <translation>OUTPUT se escribe en el formato que indica su extensión (%1; BMP para un nombre sin extensión; cualquier otra extensión se rechaza), o en F: %2.</translation>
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
        <translation>Q (1..100, por defecto 95) es la calidad de JPEG, WebP, HEIC, AVIF
y JPEG XL (100: AVIF y JPEG XL sin pérdida). La salida conserva los
metadatos (EXIF, XMP, IPTC) y el perfil de color de la entrada donde
su formato lo permite; --strip no escribe ninguno. --to-srgb convierte
los valores del perfil de color de la entrada a sRGB y no escribe
perfil: la copia para los sitios que eliminan los perfiles. &apos;-&apos; como
INPUT lee la entrada estándar y, como OUTPUT, escribe en la salida
estándar (BMP salvo con --format). Con --out-dir, cada INPUT se
procesa en DIR con su propio nombre, varios a la vez.</translation>
    </message>
    <message>
        <source>lumivane-render stats [knobs as above] INPUT...</source>
        <extracomment>the command and INPUT stay as they are</extracomment>
        <translation>lumivane-render stats [mandos de arriba] INPUT...</translation>
    </message>
    <message>
        <source>Renders each INPUT as adjust does and prints, instead of saving
it, one JSON object a line in the order given: input, width,
height, histogram (red, green, blue: 256 counts each) and clipped
(highlights: pixels with a channel at 255; shadows: with a channel
at 0 and none at 255). &apos;-&apos; reads standard input. Several at once.</source>
        <extracomment>INPUT stays as it is, and so do the JSON object&apos;s keys: input, width, height, histogram, red, green, blue, clipped, highlights and shadows</extracomment>
        <translation>Procesa cada INPUT como adjust y, en lugar de guardarlo, imprime un
objeto JSON por línea en el orden dado: input, width, height,
histogram (red, green, blue: 256 recuentos cada uno) y clipped
(highlights: píxeles con un canal a 255; shadows: con un canal a 0
y ninguno a 255). &apos;-&apos; lee la entrada estándar. Varios a la vez.</translation>
    </message>
    <message>
        <source>Draws SRC onto DEST with Composite K times (default 1) and saves
the result as OUT (standard output for &apos;-&apos;; --format, --quality,
--strip and --to-srgb as for adjust).</source>
        <extracomment>SRC, DEST, K, OUT, Composite and the options stay as they are</extracomment>
        <translation>Dibuja SRC sobre DEST con Composite K veces (por defecto 1) y
guarda el resultado como OUT (salida estándar para &apos;-&apos;; --format,
--quality, --strip y --to-srgb como en adjust).</translation>
    </message>
    <message>
        <source>&apos;--&apos; ends the options; every option may be given once.
Options take their value as the next argument or after &apos;=&apos; (--red=10).</source>
        <translation>&apos;--&apos; termina las opciones; cada opción puede indicarse una sola vez.
Las opciones toman su valor del argumento siguiente o tras &apos;=&apos; (--red=10).</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be loaded or saved, 2 usage error.</source>
        <translation>Estado de salida: 0 correcto, 1 no se pudo cargar o guardar un archivo,
2 error de uso.</translation>
    </message>
    <message>
        <source>Example, a folder of exports checked for clipping:</source>
        <translation>Ejemplo: comprobar si hay recortes en una carpeta de exportaciones:</translation>
    </message>
    <message>
        <source>%1: it has %2 bits per channel; written with 8</source>
        <extracomment>%1 is the file&apos;s name, %2 its bits per channel (10, 12, 16...)</extracomment>
        <translation>%1: tiene %2 bits por canal; se escribe con 8</translation>
    </message>
    <message>
        <source>%1: not an integer: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--red), %2 the value given</extracomment>
        <translation>%1: no es un número entero: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <extracomment>%1 is an option (--red), %2 the value given, %3..%4 the range it must lie in</extracomment>
        <translation>%1: %2 está fuera de %3..%4</translation>
    </message>
    <message>
        <source>%1: not a number: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: no es un número: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is out of range</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: %2 está fuera de rango</translation>
    </message>
    <message>
        <source>%1: expected %2 comma-separated values, got &apos;%3&apos;</source>
        <extracomment>%1 is an option (--center), %2 how many values it takes, %3 the value given</extracomment>
        <translation>%1: se esperaban %2 valores separados por comas y se recibió &apos;%3&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 se indica más de una vez</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--format: unknown format &apos;%1&apos;; one of %2</source>
        <extracomment>%1 is the format given, %2 the formats&apos; own names: &quot;bmp, png, jpeg, ...&quot;</extracomment>
        <translation>--format: formato desconocido &apos;%1&apos;; debe ser uno de %2</translation>
    </message>
    <message>
        <source>--out-dir %1: Not a directory</source>
        <translation>--out-dir %1: No es un directorio</translation>
    </message>
    <message>
        <source>--out-dir %1: No such directory</source>
        <translation>--out-dir %1: No existe el directorio</translation>
    </message>
    <message>
        <source>--out-dir takes files, not standard input</source>
        <translation>--out-dir admite archivos, no la entrada estándar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no file</source>
        <translation>&apos;%1&apos; no indica ningún archivo</translation>
    </message>
    <message>
        <source>--out-dir %1 is the folder of %2; its pictures would be overwritten</source>
        <extracomment>%1 is the folder given, %2 an input file in it</extracomment>
        <translation>--out-dir %1 es la carpeta de %2; se sobrescribirían sus imágenes</translation>
    </message>
    <message>
        <source>two inputs would both be written to %1 in %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the folder given</extracomment>
        <translation>dos entradas se escribirían ambas en %1 dentro de %2</translation>
    </message>
    <message>
        <source>adjust needs INPUT and OUTPUT</source>
        <translation>adjust necesita INPUT y OUTPUT</translation>
    </message>
    <message>
        <source>adjust --out-dir needs at least one INPUT</source>
        <translation>adjust --out-dir necesita al menos un INPUT</translation>
    </message>
    <message>
        <source>stats saves nothing: --%1 does not apply</source>
        <extracomment>%1 is an option&apos;s name without its dashes: strip, to-srgb</extracomment>
        <translation>stats no guarda nada: --%1 no se aplica</translation>
    </message>
    <message>
        <source>stats needs at least one INPUT</source>
        <translation>stats necesita al menos un INPUT</translation>
    </message>
    <message>
        <source>standard input (&apos;-&apos;) can be read only once</source>
        <translation>la entrada estándar (&apos;-&apos;) solo se puede leer una vez</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>composite needs --%1</source>
        <extracomment>%1 is an option&apos;s name without its dashes: dest, source, out</extracomment>
        <translation>composite necesita --%1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ningún comando</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>standard output: cannot write the counts</source>
        <translation>salida estándar: no se pueden escribir los recuentos</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>how messages name the renderer&apos;s standard input, in place of a file&apos;s name</extracomment>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>how messages name the renderer&apos;s standard output, in place of a file&apos;s name</extracomment>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>No se puede leer la entrada estándar: %1</translation>
    </message>
    <message>
        <source>Cannot write standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>No se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; it cannot be converted to sRGB</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>%1: su perfil de color no se puede usar; no se puede convertir a sRGB</translation>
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
        <translation>Conversión de clase no válida</translation>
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
        <translation>&amp;Tamaño</translation>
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
        <translation>&amp;Cerrar</translation>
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
        <translation>%1 %</translation>
    </message>
</context>
</TS>
