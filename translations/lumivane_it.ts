<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutWindow</name>
    <message>
        <source>LUMIVANE TERMS OF USE</source>
        <translation>CONDIZIONI D&apos;USO DI LUMIVANE</translation>
    </message>
    <message>
        <source>Lumivane is freeware. You may use it at home and at work, on as many computers as you like, without paying anything.</source>
        <translation>Lumivane è freeware. Puoi usarlo a casa e al lavoro, su tutti i computer che vuoi, senza spendere un centesimo.</translation>
    </message>
    <message>
        <source>You may give away copies of Lumivane, as long as you give it away whole and unchanged and ask nothing for it.</source>
        <translation>Puoi regalare copie di Lumivane, purché lo regali intero, senza modifiche e senza chiedere nulla in cambio.</translation>
    </message>
    <message>
        <source>You may not sell Lumivane, rent it out, or pass it off as your own work.</source>
        <translation>Non puoi vendere Lumivane, darlo in affitto o spacciarlo per opera tua.</translation>
    </message>
    <message>
        <source>Lumivane changes only the pictures you tell it to save. Keep copies of pictures that matter to you: Save writes over the file you opened, without asking.</source>
        <extracomment>the terms of use: Save, the knob panel&apos;s File menu item, replaces the opened file</extracomment>
        <translation>Lumivane modifica solo le immagini che gli chiedi di salvare. Conserva una copia delle immagini a cui tieni: «Salva» sovrascrive il file che hai aperto, senza chiedere niente.</translation>
    </message>
    <message>
        <source>Lumivane comes as it is, without any warranty. Orvantis is not liable for any loss or damage that comes from using it, or from being unable to use it.</source>
        <extracomment>the terms of use: Orvantis is the maker&apos;s name</extracomment>
        <translation>Lumivane viene fornito così com&apos;è, senza alcuna garanzia. Orvantis non risponde di alcuna perdita o danno derivante dal suo uso o dall&apos;impossibilità di usarlo.</translation>
    </message>
    <message>
        <source>The pictures you make with Lumivane are yours.</source>
        <translation>Le immagini che crei con Lumivane sono tue.</translation>
    </message>
    <message>
        <source>If you agree to these terms, choose &quot;Yes I Agree.&quot; If you do not, choose &quot;No. I Don&apos;t Agree.&quot; and Lumivane will close.</source>
        <extracomment>the terms of use: the quoted answers are the window&apos;s two buttons, &quot;Yes I Agree. [OK]&quot; and &quot;No. I Don&apos;t Agree.&quot;; quote them as you translate the buttons, without &quot;[OK]&quot;</extracomment>
        <translation>Se accetti queste condizioni, scegli «Sì, accetto.» Altrimenti scegli «No. Non accetto.» e Lumivane si chiuderà.</translation>
    </message>
    <message>
        <source>About Orvantis</source>
        <extracomment>the about window&apos;s title: Orvantis is the maker&apos;s name</extracomment>
        <translation>Informazioni su Orvantis</translation>
    </message>
    <message>
        <source>Yes I Agree. [OK]</source>
        <extracomment>the about window&apos;s button that accepts the terms of use and closes the window; [OK] tells that Enter presses it</extracomment>
        <translation>Sì, accetto. [OK]</translation>
    </message>
    <message>
        <source>The Lumivane Terms of Use: read them, then answer below</source>
        <translation>Le condizioni d&apos;uso di Lumivane: leggile, poi rispondi qui sotto</translation>
    </message>
    <message>
        <source>No. I Don&apos;t Agree.</source>
        <extracomment>the about window&apos;s button that refuses the terms of use: it ends the program</extracomment>
        <translation>No. Non accetto.</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <extracomment>the about window: the program&apos;s version number (&quot;1.0.0&quot;) and the build it comes from (a commit, or a name the packager gives)</extracomment>
        <translation>Versione %1, build %2</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvantis</source>
        <extracomment>the about window&apos;s copyright notice: Orvantis is the maker&apos;s name</extracomment>
        <translation>Copyright © 2026 Orvantis</translation>
    </message>
    <message>
        <source>Freeware.  All rights reserved.</source>
        <extracomment>the about window: the program costs nothing, and the maker keeps its rights to it</extracomment>
        <translation>Freeware.  Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>ColourProfiles</name>
    <message>
        <source>The colour profiles cannot be linked</source>
        <translation>I profili colore non possono essere combinati</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: cannot read the display profile: %2</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile, %2 the system&apos;s reason</extracomment>
        <translation>%1: impossibile leggere il profilo dello schermo: %2</translation>
    </message>
    <message>
        <source>%1: not a colour profile that a monitor can have</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile</extracomment>
        <translation>%1: non è un profilo colore adatto a uno schermo</translation>
    </message>
    <message>
        <source>%1 needs a profile file or &quot;none&quot;</source>
        <extracomment>a command-line error: %1 is the option&apos;s name; &quot;none&quot; is what the user types, and stays as it is</extracomment>
        <translation>%1 richiede un file di profilo o «none»</translation>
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
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Pictures</source>
        <extracomment>the open dialog&apos;s file type that shows every picture Lumivane can open</extracomment>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>the open dialog&apos;s file type that shows every file, pictures or not</extracomment>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Save New Bitmap</source>
        <extracomment>the title of SaveAs&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>Salva nuova immagine</translation>
    </message>
    <message>
        <source>Please Choose a Bitmap to Load and Edit</source>
        <extracomment>the title of Open&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>Scegli un&apos;immagine da caricare e modificare</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lumivane Help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Guida di Lumivane</translation>
    </message>
    <message>
        <source>Look Ma.  No Scrollbars!  The actual-sized image you are editing appears on the screen behind the Lumivane Control Panel.  It can be dragged around like a piece of cardboard with your mouse.</source>
        <extracomment>the help window&apos;s note on the picture window, beside a photograph: the picture is shown without scroll bars and is moved by dragging it; &quot;Look Ma.&quot; is a playful opening</extracomment>
        <translation>Guarda, mamma!  Niente barre di scorrimento!  L&apos;immagine che stai modificando appare a grandezza naturale dietro il pannello di controllo di Lumivane.  Puoi trascinarla col mouse come un pezzo di cartone.</translation>
    </message>
    <message>
        <source>This allows you to temporarily save the settings in two Memory Banks: A and B.  Adjust the sliders then press it.  The sliders will return to their respective initial states.  Then you can change sliders again for bank B.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Memory A&lt;&gt;B button, to which a line points</extracomment>
        <translation>Questo pulsante salva temporaneamente le impostazioni in due banchi di memoria: A e B.  Regola i cursori, poi premilo.  I cursori tornano ciascuno alla propria posizione iniziale.  A quel punto puoi regolarli di nuovo per il banco B.</translation>
    </message>
    <message>
        <source>Resets all knobs to zero state and clears all memories.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Reset button, to which a line points; the label is narrow</extracomment>
        <translation>Azzera tutte le manopole e svuota tutte le memorie.</translation>
    </message>
    <message>
        <source>These sliders mimic television control knobs and in real-time change a duplicate of your image.  Nothing is permanent until you save however.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s sliders, to which a line points</extracomment>
        <translation>Questi cursori imitano le manopole di un televisore e modificano in tempo reale una copia dell&apos;immagine.  Comunque nulla è definitivo finché non salvi.</translation>
    </message>
    <message>
        <source>Keys.  Ctrl+O opens a picture, Ctrl+S saves it, Ctrl+Shift+S saves it under a new name, Ctrl+Q quits and F1 shows this help.  Ctrl+- and Ctrl++ zoom out and in, Ctrl+0 goes back to the actual size, F fits the picture to the screen, and Ctrl+wheel zooms around the pointer.  Hold \ (backslash) to see the original picture.  J turns the clipping warning on and off, and H shows the histogram window.  A picture file dropped on either window opens.</source>
        <extracomment>the help window&apos;s paragraph on the keys: the keys themselves (Ctrl+O, F1, F, J, H, ) work the same in every language</extracomment>
        <translation>Tasti.  Ctrl+O apre un&apos;immagine, Ctrl+S la salva, Ctrl+Maiusc+S la salva con un altro nome, Ctrl+Q esce e F1 mostra questa guida.  Ctrl+- e Ctrl++ riducono e aumentano lo zoom, Ctrl+0 torna alla grandezza naturale, F adatta l&apos;immagine allo schermo e Ctrl+rotellina fa lo zoom attorno al puntatore.  Tieni premuto \ (barra rovesciata) per vedere l&apos;originale.  J attiva e disattiva l&apos;avviso di clipping, H mostra l&apos;istogramma.  Un file immagine trascinato su una delle finestre si apre.</translation>
    </message>
    <message>
        <source>Close Help</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>HistogramWindow</name>
    <message>
        <source>Histogram</source>
        <extracomment>the histogram window&apos;s title: the red, green and blue histograms of the picture</extracomment>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Highlights clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its brightest, a percentage with one decimal (&quot;12.5 %&quot;)</extracomment>
        <translation>Luci in clipping: %1%</translation>
    </message>
    <message>
        <source>Shadows clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its darkest, a percentage with one decimal (&quot;0.3 %&quot;)</extracomment>
        <translation>Ombre in clipping: %1%</translation>
    </message>
    <message>
        <source>Red, green and blue histograms of %1 pixels. %2. %3.</source>
        <extracomment>the histogram&apos;s description for screen readers: the number of the picture&apos;s pixels, then the window&apos;s two lines, &quot;Highlights clipped: ...&quot; and &quot;Shadows clipped: ...&quot;</extracomment>
        <translation>Istogrammi rosso, verde e blu di %1 pixel. %2. %3.</translation>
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
        <translation>Regolazione dei colori delle immagini</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with @KNOB_COUNT@ television-style knobs</source>
        <translation>Regola i colori di un&apos;immagine con @KNOB_COUNT@ manopole in stile televisore</translation>
    </message>
    <message>
        <source>picture;photo;image;colour;color;tint;brightness;contrast;bitmap;BMP;</source>
        <extracomment>The desktop&apos;s search words: keep the list form, each word followed by a semicolon.</extracomment>
        <translation>immagine;foto;fotografia;colore;tinta;luminosità;contrasto;bitmap;BMP;picture;photo;image;colour;color;tint;brightness;contrast;</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with television-style knobs</source>
        <translation>Regola i colori di un&apos;immagine con manopole in stile televisore</translation>
    </message>
    <message>
        <source>Lumivane adjusts the colours of one picture with @KNOB_COUNT@ slider knobs, the way a television&apos;s controls do: red, green and blue tint, brightness, contrast, intensity and a per-pixel effect. The picture is shown at actual size, pinned to the top-left corner of the screen, and a small knob panel stays on top of it.</source>
        <translation>Lumivane regola i colori di un&apos;immagine con @KNOB_COUNT@ manopole a cursore, come i comandi di un televisore: tinta rossa, verde e blu, luminosità, contrasto, intensità e un effetto applicato a ogni pixel. L&apos;immagine è mostrata a grandezza naturale, ancorata all&apos;angolo in alto a sinistra dello schermo, e un piccolo pannello di controllo resta sopra di essa.</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Funzionalità:</translation>
    </message>
    <message>
        <source>Every knob movement renders the picture anew from an untouched copy, at once</source>
        <translation>Ogni movimento di una manopola ricalcola subito l&apos;immagine da una copia intatta</translation>
    </message>
    <message>
        <source>Nothing is permanent until you save; Reset and a second memory make it easy to compare</source>
        <translation>Nulla è definitivo finché non salvi; «Azzera» e una seconda memoria rendono facile il confronto</translation>
    </message>
    <message>
        <source>See the whole photo: zoom out to whole fractions (Ctrl+-, Ctrl+0, F to fit, Ctrl+wheel), every level an exact average of the full-resolution picture, and zoom in to 800 % (Ctrl++)</source>
        <translation>Guarda tutta la foto: riduci lo zoom a frazioni intere (Ctrl+-, Ctrl+0, F per adattare, Ctrl+rotellina), ogni livello una media esatta dell&apos;immagine a piena risoluzione, e ingrandisci fino all&apos;800% (Ctrl++)</translation>
    </message>
    <message>
        <source>Hold the backslash key to see the original picture at the same place</source>
        <translation>Tieni premuto il tasto barra rovesciata per vedere l&apos;immagine originale nello stesso punto</translation>
    </message>
    <message>
        <source>Opens @READ_FORMATS@ pictures</source>
        <extracomment>@READ_FORMATS@ is the list of picture types, e.g. &quot;BMP, PNG, JPEG&quot;.</extracomment>
        <translation>Apre immagini @READ_FORMATS@</translation>
    </message>
    <message>
        <source>A headless renderer, lumivane-render, applies the same knobs from the command line</source>
        <translation>Un motore di rendering senza interfaccia grafica, lumivane-render, applica le stesse regolazioni dalla riga di comando</translation>
    </message>
    <message>
        <source>A picture with the knob panel above it</source>
        <translation>Un&apos;immagine con il pannello di controllo sopra</translation>
    </message>
    <message>
        <source>The about window with the terms of use</source>
        <translation>La finestra «Informazioni» con le condizioni d&apos;uso</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>A search word.</extracomment>
        <translation>immagine</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A search word.</extracomment>
        <translation>foto</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>A search word.</extracomment>
        <translation>colore</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A search word.</extracomment>
        <translation>luminosità</translation>
    </message>
    <message>
        <source>contrast</source>
        <extracomment>A search word.</extracomment>
        <translation>contrasto</translation>
    </message>
    <message>
        <source>First release for the Linux desktop.</source>
        <translation>Prima versione per il desktop Linux.</translation>
    </message>
</context>
<context>
    <name>KnobNames</name>
    <message>
        <source>Red Tint</source>
        <extracomment>the knob that shifts colours towards red, or away from it</extracomment>
        <translation>Tinta rossa</translation>
    </message>
    <message>
        <source>Green Tint</source>
        <extracomment>the knob that shifts colours towards green, or away from it</extracomment>
        <translation>Tinta verde</translation>
    </message>
    <message>
        <source>Blue Tint</source>
        <extracomment>the knob that shifts colours towards blue, or away from it</extracomment>
        <translation>Tinta blu</translation>
    </message>
    <message>
        <source>Brightness</source>
        <extracomment>the knob that makes the picture lighter or darker</extracomment>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>the knob for the picture&apos;s contrast</extracomment>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Intensity</source>
        <extracomment>the knob for the strength of the picture&apos;s colours (their saturation)</extracomment>
        <translation>Intensità</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>File menu item: asks for a picture to open</extracomment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>File menu item: saves the picture over the file it was opened from</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <extracomment>File menu item: saves the picture under a new name (&quot;Save As&quot;), written as one word here</extracomment>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>File menu item: turns the program&apos;s sounds off</extracomment>
        <translation>Fai silenzio</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>File menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>Fai rumore</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>File menu item: quits the program</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the help window</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the about window</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>the knob panel&apos;s menu bar item: minimizes (hides) all of the program&apos;s windows; a short word, like the menu bar&apos;s others</extracomment>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>the knob panel&apos;s button: every knob back to 0, and Memory A&lt;&gt;B&apos;s bank emptied</extracomment>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Memory A&lt;&gt;B</source>
        <extracomment>the knob panel&apos;s button: swaps the knobs&apos; positions with the ones it keeps, so that two settings (A and B) can be compared</extracomment>
        <translation>Memoria A&lt;&gt;B</translation>
    </message>
    <message>
        <source>%1 Use SaveAs to save the picture under a name of one of them.</source>
        <extracomment>after the message that the picture&apos;s name is of a format Lumivane cannot write, which lists the formats it writes; SaveAs is the File menu item</extracomment>
        <translation>%1 Usa «Salva come» per salvare l&apos;immagine con un nome in uno di questi formati.</translation>
    </message>
    <message>
        <source>%1 names a folder, not a file. Choose a name for the picture&apos;s file in it.</source>
        <extracomment>SaveAs&apos;s error: %1 is the name chosen in its dialog</extracomment>
        <translation>%1 è una cartella, non un file. Scegli un nome per il file dell&apos;immagine al suo interno.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Out of menu command ids</source>
        <extracomment>an error of the program itself: its menus have more items than it can number</extracomment>
        <translation>Identificativi dei comandi di menu esauriti</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Not enough memory to open a picture of %1 x %2 pixels</source>
        <extracomment>the picture&apos;s width and height in pixels</extracomment>
        <translation>Memoria insufficiente per aprire un&apos;immagine di %1 x %2 pixel</translation>
    </message>
    <message>
        <source>%1: it is empty, not a picture</source>
        <extracomment>%1 is the file&apos;s name, or &quot;standard input&quot;</extracomment>
        <translation>%1: è vuoto, non è un&apos;immagine</translation>
    </message>
    <message>
        <source>%1: Lumivane reads %2 pictures but cannot write them; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 a picture format (GIF, TGA...), %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: Lumivane legge le immagini %2 ma non può scriverle; scrive %3.</translation>
    </message>
    <message>
        <source>%1: .%2 names no picture format Lumivane writes; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 its extension, %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: .%2 non indica alcun formato di immagine che Lumivane sappia scrivere; scrive %3.</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>the AVIF encoder failed: %1</source>
        <extracomment>%1 is libavif&apos;s reason</extracomment>
        <translation>il codificatore AVIF non è riuscito: %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Immagine bitmap non valida</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Errore di lettura del flusso</translation>
    </message>
    <message>
        <source>Bitmap image is too large: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>Immagine bitmap troppo grande: %1 x %2 pixel; si possono aprire al massimo %3 pixel</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>The picture is too large for a bitmap file</source>
        <translation>L&apos;immagine è troppo grande per un file bitmap</translation>
    </message>
    <message>
        <source>Cannot record the new files in %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>Impossibile registrare in modo permanente i nuovi file in %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Impossibile creare il file %1: %2</translation>
    </message>
    <message>
        <source>no program is reading from this pipe</source>
        <translation>nessun programma sta leggendo da questa pipe</translation>
    </message>
    <message>
        <source>it is no longer a regular file</source>
        <translation>non è più un file regolare</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>un altro file ha preso il suo posto durante il salvataggio</translation>
    </message>
    <message>
        <source>it is too large to keep a copy of its old content while it is written in place</source>
        <translation>è troppo grande per conservare una copia del vecchio contenuto mentre viene riscritto sul posto</translation>
    </message>
    <message>
        <source>%1; the old content could not be put back either: %2</source>
        <extracomment>%1 and %2 are the system&apos;s reasons</extracomment>
        <translation>%1; inoltre non è stato possibile ripristinare il vecchio contenuto: %2</translation>
    </message>
    <message>
        <source>another program made a file of that name meanwhile, which is left as it is</source>
        <translation>nel frattempo un altro programma ha creato un file con quel nome, che viene lasciato com&apos;è</translation>
    </message>
    <message>
        <source>Cannot create file: no file name was given</source>
        <translation>Impossibile creare il file: non è stato indicato alcun nome di file</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a folder</source>
        <translation>Impossibile creare il file %1: è una cartella</translation>
    </message>
    <message>
        <source>it is a device or socket, not a file</source>
        <translation>è un dispositivo o un socket, non un file</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>its image holds no data (%1); the background is shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>la sua immagine non contiene dati (%1); viene mostrato lo sfondo</translation>
    </message>
    <message>
        <source>GIF announces a picture of no pixels</source>
        <translation>il GIF dichiara un&apos;immagine senza pixel</translation>
    </message>
    <message>
        <source>an image block without a colour table (shown in greys)</source>
        <translation>un blocco immagine senza tabella dei colori (mostrato in scala di grigi)</translation>
    </message>
    <message>
        <source>%1 in an image block; what it holds beyond is not shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>%1 in un blocco immagine; il resto del suo contenuto non viene mostrato</translation>
    </message>
    <message>
        <source>colour indices beyond its colour table (shown black)</source>
        <translation>indici di colore oltre la sua tabella dei colori (mostrati in nero)</translation>
    </message>
    <message>
        <source>GIF damaged (%1) before its first image</source>
        <extracomment>%1 is giflib&apos;s reason, or &quot;no image&quot;</extracomment>
        <translation>GIF danneggiato (%1) prima della prima immagine</translation>
    </message>
    <message>
        <source>no image</source>
        <translation>nessuna immagine</translation>
    </message>
    <message>
        <source>its plain-text extension (text to draw over the picture) is not shown and is not kept</source>
        <translation>la sua estensione di testo semplice (testo da disegnare sopra l&apos;immagine) non viene né mostrata né conservata</translation>
    </message>
    <message>
        <source>GIF damaged (%1)</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>GIF danneggiato (%1)</translation>
    </message>
    <message>
        <source>%1 damaged (%2)</source>
        <extracomment>%1 is the format, HEIF or AVIF; %2 libheif&apos;s reason</extracomment>
        <translation>%1 danneggiato (%2)</translation>
    </message>
    <message>
        <source>AVIF pictures cannot be read here: libheif has no AV1 decoder (libheif-plugin-dav1d or -aomdec)</source>
        <translation>Le immagini AVIF non possono essere lette qui: libheif non ha un decodificatore AV1 (libheif-plugin-dav1d o -aomdec)</translation>
    </message>
    <message>
        <source>HEIF pictures cannot be read here: libheif has no HEVC decoder (libheif-plugin-libde265)</source>
        <translation>Le immagini HEIF non possono essere lette qui: libheif non ha un decodificatore HEVC (libheif-plugin-libde265)</translation>
    </message>
    <message>
        <source>%1 damaged (no pixels)</source>
        <extracomment>%1 is the format, HEIF or AVIF</extracomment>
        <translation>%1 danneggiato (nessun pixel)</translation>
    </message>
    <message>
        <source>not enough memory for the encoded picture</source>
        <translation>memoria insufficiente per l&apos;immagine codificata</translation>
    </message>
    <message>
        <source>the HEIC encoder failed</source>
        <translation>il codificatore HEIC non è riuscito</translation>
    </message>
    <message>
        <source>HEIC cannot be written here: libheif has no HEVC encoder (libheif-plugin-x265)</source>
        <translation>HEIC non può essere scritto qui: libheif non ha un codificatore HEVC (libheif-plugin-x265)</translation>
    </message>
    <message>
        <source>JPEG XL damaged (%1)</source>
        <extracomment>%1 says what is wrong: &quot;the file ends early&quot;...</extracomment>
        <translation>JPEG XL danneggiato (%1)</translation>
    </message>
    <message>
        <source>the decoder refused its settings</source>
        <translation>il decodificatore ha rifiutato le sue impostazioni</translation>
    </message>
    <message>
        <source>the decoder stopped with an error</source>
        <translation>il decodificatore si è fermato con un errore</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>il file termina prima del previsto</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>nessuna dimensione dell&apos;immagine</translation>
    </message>
    <message>
        <source>its pixels do not fit its size</source>
        <translation>i suoi pixel non corrispondono alle sue dimensioni</translation>
    </message>
    <message>
        <source>its pixels cannot be taken</source>
        <translation>impossibile ottenere i suoi pixel</translation>
    </message>
    <message>
        <source>no picture in it</source>
        <translation>non contiene alcuna immagine</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the metadata</source>
        <translation>il codificatore JPEG XL ha rifiutato i metadati</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s size</source>
        <translation>il codificatore JPEG XL ha rifiutato le dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s colour profile</source>
        <translation>il codificatore JPEG XL ha rifiutato il profilo colore dell&apos;immagine</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused sRGB</source>
        <translation>il codificatore JPEG XL ha rifiutato sRGB</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture</source>
        <translation>il codificatore JPEG XL ha rifiutato l&apos;immagine</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed</source>
        <translation>il codificatore JPEG XL non è riuscito</translation>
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
        <translation>non è un&apos;immagine netpbm</translation>
    </message>
    <message>
        <source>netpbm header damaged: no width and height</source>
        <translation>intestazione netpbm danneggiata: mancano larghezza e altezza</translation>
    </message>
    <message>
        <source>netpbm header announces a picture of no pixels</source>
        <translation>l&apos;intestazione netpbm dichiara un&apos;immagine senza pixel</translation>
    </message>
    <message>
        <source>netpbm header damaged: its maximum value is not between 1 and 65535</source>
        <translation>intestazione netpbm danneggiata: il suo valore massimo non è compreso tra 1 e 65535</translation>
    </message>
    <message>
        <source>netpbm header damaged: no white space before the pixels</source>
        <translation>intestazione netpbm danneggiata: nessuno spazio prima dei pixel</translation>
    </message>
    <message>
        <source>netpbm file ends before its first row of pixels</source>
        <translation>il file netpbm termina prima della sua prima riga di pixel</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 rows; the rest is shown white</source>
        <translation>il file termina dopo %1 delle sue %2 righe; il resto è mostrato in bianco</translation>
    </message>
    <message>
        <source>values above the maximum its header gives</source>
        <translation>valori oltre il massimo indicato dalla sua intestazione</translation>
    </message>
    <message>
        <source>its XMP could not be encoded</source>
        <translation>non è stato possibile codificare il suo XMP</translation>
    </message>
    <message>
        <source>its maker notes are damaged and are not kept; the rest of its EXIF is</source>
        <translation>le sue note del produttore sono danneggiate e non vengono conservate; il resto dei suoi dati EXIF sì</translation>
    </message>
    <message>
        <source>maker notes</source>
        <extracomment>a part of a photo&apos;s EXIF, named in a list beside EXIF, XMP and IPTC</extracomment>
        <translation>note del produttore</translation>
    </message>
    <message>
        <source>its colour profile is damaged and is not kept</source>
        <translation>il suo profilo colore è danneggiato e non viene conservato</translation>
    </message>
    <message>
        <source>its %1 data and its colour profile are damaged and are not kept</source>
        <extracomment>%1 names the kinds of metadata: &quot;EXIF&quot;, &quot;XMP and IPTC&quot;...</extracomment>
        <translation>i suoi dati %1 e il suo profilo colore sono danneggiati e non vengono conservati</translation>
    </message>
    <message>
        <source>its %1 data are damaged and are not kept</source>
        <extracomment>%1 names two or more kinds of metadata: &quot;XMP and IPTC&quot;...</extracomment>
        <translation>i suoi dati %1 sono danneggiati e non vengono conservati</translation>
    </message>
    <message>
        <source>its %1 data is damaged and is not kept</source>
        <extracomment>%1 names one kind of metadata: &quot;EXIF&quot;, &quot;XMP&quot;...</extracomment>
        <translation>i suoi dati %1 sono danneggiati e non vengono conservati</translation>
    </message>
    <message>
        <source>its maker notes point at data outside them (the original decision data), which is not kept</source>
        <translation>le sue note del produttore rimandano a dati esterni a esse (i dati di decisione originale), che non vengono conservati</translation>
    </message>
    <message>
        <source>its metadata is damaged and is not kept</source>
        <translation>i suoi metadati sono danneggiati e non vengono conservati</translation>
    </message>
    <message>
        <source>some of its PNG text or colour chunks are damaged and are not kept</source>
        <translation>alcuni dei suoi blocchi PNG di testo o di colore sono danneggiati e non vengono conservati</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is not a WebP file</source>
        <translation>l&apos;output del modulo di scrittura WebP non è un file WebP</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is damaged</source>
        <translation>l&apos;output del modulo di scrittura WebP è danneggiato</translation>
    </message>
    <message>
        <source>an animated WebP cannot take metadata here</source>
        <translation>un WebP animato non può contenere metadati qui</translation>
    </message>
    <message>
        <source>its colour profile could not be compressed</source>
        <translation>non è stato possibile comprimere il suo profilo colore</translation>
    </message>
    <message>
        <source>its XMP segment is missing from the written file</source>
        <translation>il suo segmento XMP manca nel file scritto</translation>
    </message>
    <message>
        <source>the written file could not be read back</source>
        <translation>non è stato possibile rileggere il file scritto</translation>
    </message>
    <message>
        <source>Cannot write file %1: its metadata could not be written (%2)</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Impossibile scrivere il file %1: non è stato possibile scrivere i suoi metadati (%2)</translation>
    </message>
    <message>
        <source>PNG signature damaged</source>
        <translation>firma PNG danneggiata</translation>
    </message>
    <message>
        <source>GIF signature damaged</source>
        <translation>firma GIF danneggiata</translation>
    </message>
    <message>
        <source>JPEG damaged at its start</source>
        <translation>JPEG danneggiato all&apos;inizio</translation>
    </message>
    <message>
        <source>WebP damaged at its start</source>
        <translation>WebP danneggiato all&apos;inizio</translation>
    </message>
    <message>
        <source>TIFF damaged at its start</source>
        <translation>TIFF danneggiato all&apos;inizio</translation>
    </message>
    <message>
        <source>the content is not %1</source>
        <extracomment>%1 is the picture format the file&apos;s name promises: PNG, JPEG, netpbm...</extracomment>
        <translation>il contenuto non è in formato %1</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read</source>
        <translation>non è un&apos;immagine che Lumivane sappia leggere</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read (%1)</source>
        <extracomment>%1 says why: &quot;PNG signature damaged&quot;, &quot;the content is not JPEG&quot;...</extracomment>
        <translation>non è un&apos;immagine che Lumivane sappia leggere (%1)</translation>
    </message>
    <message>
        <source>too large to open: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>troppo grande da aprire: %1 x %2 pixel; si possono aprire al massimo %3 pixel</translation>
    </message>
    <message>
        <source>not enough memory to open a picture of %1 x %2 pixels</source>
        <translation>memoria insufficiente per aprire un&apos;immagine di %1 x %2 pixel</translation>
    </message>
    <message>
        <source>transparency</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>trasparenza</translation>
    </message>
    <message>
        <source>more than 8 bits a channel</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>più di 8 bit per canale</translation>
    </message>
    <message>
        <source>%1 frames or pages</source>
        <extracomment>what a picture holds that a save cannot keep, in a list; %1 is a number, 2 or more</extracomment>
        <translation>%1 fotogrammi o pagine</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>joins what a picture&apos;s decoder found damaged: &quot;the file ends early; ...&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>cannot open it: it is a folder, not a picture</source>
        <translation>impossibile aprirlo: è una cartella, non un&apos;immagine</translation>
    </message>
    <message>
        <source>cannot open it: there is no such file</source>
        <translation>impossibile aprirlo: il file non esiste</translation>
    </message>
    <message>
        <source>cannot open it: %1</source>
        <translation>impossibile aprirlo: %1</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>impossibile leggerlo: %1</translation>
    </message>
    <message>
        <source>%1 bytes for a picture of %2 x %3 pixels</source>
        <translation>%1 byte per un&apos;immagine di %2 x %3 pixel</translation>
    </message>
    <message>
        <source>%1 bytes, more than a picture of its kind holds</source>
        <translation>%1 byte, più di quanti ne contenga un&apos;immagine di questo tipo</translation>
    </message>
    <message>
        <source>an empty picture has no %1 form</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>un&apos;immagine vuota non può essere scritta in %1</translation>
    </message>
    <message>
        <source>no writer for the %1 format</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>nessun modulo di scrittura per il formato %1</translation>
    </message>
    <message>
        <source>not enough memory to read a PNG</source>
        <translation>memoria insufficiente per leggere un PNG</translation>
    </message>
    <message>
        <source>PNG header damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>intestazione PNG danneggiata (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG danneggiato (%1)</translation>
    </message>
    <message>
        <source>damaged after its pixels (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>danneggiato dopo i suoi pixel (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG danneggiato (%1) dopo %2 delle sue %3 righe; il resto è mostrato in bianco</translation>
    </message>
    <message>
        <source>TGA header describes no picture that can be read</source>
        <translation>l&apos;intestazione TGA non descrive alcuna immagine leggibile</translation>
    </message>
    <message>
        <source>TGA of more bytes than its reader takes</source>
        <translation>TGA con più byte di quanti il suo lettore ne accetti</translation>
    </message>
    <message>
        <source>TGA damaged (%1)</source>
        <extracomment>%1 is stb_image&apos;s reason</extracomment>
        <translation>TGA danneggiato (%1)</translation>
    </message>
    <message>
        <source>the file ends before its last pixel; the rest is shown black</source>
        <translation>il file termina prima del suo ultimo pixel; il resto è mostrato in nero</translation>
    </message>
    <message>
        <source>TIFF damaged (%1)</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF danneggiato (%1)</translation>
    </message>
    <message>
        <source>TIFF announces a picture of no pixels</source>
        <translation>il TIFF dichiara un&apos;immagine senza pixel</translation>
    </message>
    <message>
        <source>TIFF of a layout its reader does not take (%1 samples of %2 bits)</source>
        <translation>TIFF con una struttura che il suo lettore non supporta (%1 campioni da %2 bit)</translation>
    </message>
    <message>
        <source>TIFF damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF danneggiato (%1) dopo %2 delle sue %3 righe; il resto è mostrato in bianco</translation>
    </message>
</context>
<context>
    <name>PictureSave</name>
    <message>
        <source>metadata</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>metadati</translation>
    </message>
    <message>
        <source>a colour profile</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>un profilo colore</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. %1 is damaged (%3): other tools may still recover more of it, but the saved picture keeps only what is shown. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list), %3 what was found damaged in it</extracomment>
        <translation>%1 contiene %2, che l&apos;immagine salvata non può conservare. %1 è danneggiato (%3): altri strumenti potrebbero recuperarne di più, ma l&apos;immagine salvata conserva solo ciò che è mostrato. Salvare senza questi elementi?</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list)</extracomment>
        <translation>%1 contiene %2, che l&apos;immagine salvata non può conservare. Salvare senza questi elementi?</translation>
    </message>
    <message>
        <source>%1 is damaged (%2): other tools may still recover more of it, but the saved picture keeps only what is shown. Save over it?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what was found damaged in it</extracomment>
        <translation>%1 è danneggiato (%2): altri strumenti potrebbero recuperarne di più, ma l&apos;immagine salvata conserva solo ciò che è mostrato. Sovrascrivere il file?</translation>
    </message>
    <message>
        <source>Save over it?</source>
        <extracomment>asked before a save over the opened file</extracomment>
        <translation>Sovrascrivere il file?</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Help</source>
        <extracomment>popup menu item: shows the help window</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>popup menu item: shows the about window with the terms of use</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>popup menu item: turns the program&apos;s sounds off</extracomment>
        <translation>Fai silenzio</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>popup menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>Fai rumore</translation>
    </message>
    <message>
        <source>Clipping Warning</source>
        <extracomment>popup menu item with a check mark: marks the picture&apos;s clipped pixels, those at their brightest red and those at their darkest blue</extracomment>
        <translation>Avviso di clipping</translation>
    </message>
    <message>
        <source>Histogram</source>
        <extracomment>popup menu item with a check mark: shows or hides the histogram window</extracomment>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>an error message about a picture file: the file&apos;s name, then what went wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; shown as sRGB</source>
        <extracomment>told after a picture is opened: %1 is its file; its colours are shown as if it had no profile</extracomment>
        <translation>%1: il suo profilo colore non è utilizzabile; visualizzazione in sRGB</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels</extracomment>
        <translation>Immagine di %1 × %2 pixel</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, shown at %3</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels, and the zoom level it is shown at (&quot;1/4&quot;, &quot;200 %&quot;)</extracomment>
        <translation>Immagine di %1 × %2 pixel, mostrata con zoom %3</translation>
    </message>
</context>
<context>
    <name>Renderer</name>
    <message>
        <source>%1/%2 files, %3 files/s, about %4 s left</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second, seconds left</extracomment>
        <translation>%1/%2 file, %3 file/s, circa %4 s rimanenti</translation>
    </message>
    <message>
        <source>%1/%2 files, %3 files/s</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second</extracomment>
        <translation>%1/%2 file, %3 file/s</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>È una directory</translation>
    </message>
    <message>
        <source>standard output is a terminal; give an output file or redirect it</source>
        <translation>lo standard output è un terminale; indica un file di output o reindirizzalo</translation>
    </message>
    <message>
        <source>Try &apos;lumivane-render --help&apos; for more information.</source>
        <translation>Usa «lumivane-render --help» per maggiori informazioni.</translation>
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
        <translation>lumivane-render adjust [manopole e opzioni come sopra] --out-dir DIR INPUT...</translation>
    </message>
    <message>
        <source>Renders INPUT as the knob panel does, with each knob at slider
position N (default 0), and saves the result as OUTPUT.</source>
        <extracomment>INPUT, OUTPUT and N stay as they are</extracomment>
        <translation>Elabora INPUT come fa il pannello di controllo, con ogni manopola alla
posizione N (predefinita 0), e salva il risultato come OUTPUT.</translation>
    </message>
    <message>
        <source>Ranges: %1.</source>
        <extracomment>%1 lists the knobs&apos; options and ranges: &quot;red, green -255..255; ...&quot;</extracomment>
        <translation>Intervalli: %1.</translation>
    </message>
    <message>
        <source>INPUT may be any picture (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM, TGA,
HEIC, AVIF, JPEG XL);</source>
        <extracomment>INPUT stays as it is; the formats are named as they are</extracomment>
        <translation>INPUT può essere qualsiasi immagine (BMP, PNG, JPEG, TIFF, WebP, GIF,
PPM, TGA, HEIC, AVIF, JPEG XL);</translation>
    </message>
    <message>
        <source>OUTPUT is written in the format its extension names (%1; BMP for a name without one; any other extension is refused), or F: %2.</source>
        <extracomment>OUTPUT and F stay as they are; %1 lists the extensions (&quot;.png, .jpg, ...&quot;), %2 the formats&apos; own names as --format takes them (&quot;bmp, png, ... or jxl&quot;)</extracomment>
        <translation>OUTPUT viene scritto nel formato indicato dalla sua estensione (%1; BMP per un nome senza estensione; ogni altra estensione viene rifiutata), oppure F: %2.</translation>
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
        <translation>Q (1..100, predefinita 95) è la qualità JPEG, WebP, HEIC, AVIF e
JPEG XL (100: AVIF e JPEG XL senza perdita). L&apos;output conserva i
metadati (EXIF, XMP, IPTC) e il profilo colore dell&apos;input se il suo
formato lo consente; --strip non scrive né gli uni né l&apos;altro.
--to-srgb converte i valori dal profilo colore dell&apos;input a sRGB e
non scrive alcun profilo: la copia per i luoghi che eliminano i
profili. «-» come INPUT legge lo standard input, come OUTPUT scrive
lo standard output (BMP se manca --format). Con --out-dir, ogni
INPUT viene salvato in DIR con il proprio nome, più d&apos;uno alla volta.</translation>
    </message>
    <message>
        <source>lumivane-render stats [knobs as above] INPUT...</source>
        <extracomment>the command and INPUT stay as they are</extracomment>
        <translation>lumivane-render stats [manopole come sopra] INPUT...</translation>
    </message>
    <message>
        <source>Renders each INPUT as adjust does and prints, instead of saving
it, one JSON object a line in the order given: input, width,
height, histogram (red, green, blue: 256 counts each) and clipped
(highlights: pixels with a channel at 255; shadows: with a channel
at 0 and none at 255). &apos;-&apos; reads standard input. Several at once.</source>
        <extracomment>INPUT stays as it is, and so do the JSON object&apos;s keys: input, width, height, histogram, red, green, blue, clipped, highlights and shadows</extracomment>
        <translation>Elabora ogni INPUT come fa adjust e, invece di salvarlo, stampa un
oggetto JSON per riga nell&apos;ordine dato: input, width, height,
histogram (red, green, blue: 256 conteggi ciascuno) e clipped
(highlights: pixel con un canale a 255; shadows: con un canale a 0
e nessuno a 255). «-» legge lo standard input. Più d&apos;uno alla volta.</translation>
    </message>
    <message>
        <source>Draws SRC onto DEST with Composite K times (default 1) and saves
the result as OUT (standard output for &apos;-&apos;; --format, --quality,
--strip and --to-srgb as for adjust).</source>
        <extracomment>SRC, DEST, K, OUT, Composite and the options stay as they are</extracomment>
        <translation>Disegna SRC su DEST con Composite K volte (predefinito 1) e salva
il risultato come OUT (standard output per «-»; --format, --quality,
--strip e --to-srgb come per adjust).</translation>
    </message>
    <message>
        <source>&apos;--&apos; ends the options; every option may be given once.
Options take their value as the next argument or after &apos;=&apos; (--red=10).</source>
        <translation>«--» termina le opzioni; ogni opzione può essere indicata una volta.
Il valore di un&apos;opzione è l&apos;argomento successivo o segue «=» (--red=10).</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be loaded or saved, 2 usage error.</source>
        <translation>Stato di uscita: 0 riuscito, 1 file non caricato o non salvato, 2 errore d&apos;uso.</translation>
    </message>
    <message>
        <source>Example, a folder of exports checked for clipping:</source>
        <translation>Esempio: controllare il clipping di una cartella di esportazioni:</translation>
    </message>
    <message>
        <source>%1: it has %2 bits per channel; written with 8</source>
        <extracomment>%1 is the file&apos;s name, %2 its bits per channel (10, 12, 16...)</extracomment>
        <translation>%1: ha %2 bit per canale; scritto a 8 bit</translation>
    </message>
    <message>
        <source>%1: not an integer: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--red), %2 the value given</extracomment>
        <translation>%1: non è un intero: «%2»</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <extracomment>%1 is an option (--red), %2 the value given, %3..%4 the range it must lie in</extracomment>
        <translation>%1: %2 è fuori da %3..%4</translation>
    </message>
    <message>
        <source>%1: not a number: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: non è un numero: «%2»</translation>
    </message>
    <message>
        <source>%1: %2 is out of range</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: %2 è fuori intervallo</translation>
    </message>
    <message>
        <source>%1: expected %2 comma-separated values, got &apos;%3&apos;</source>
        <extracomment>%1 is an option (--center), %2 how many values it takes, %3 the value given</extracomment>
        <translation>%1: attesi %2 valori separati da virgole, ricevuto «%3»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 è indicata più di una volta</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>--format: unknown format &apos;%1&apos;; one of %2</source>
        <extracomment>%1 is the format given, %2 the formats&apos; own names: &quot;bmp, png, jpeg, ...&quot;</extracomment>
        <translation>--format: formato sconosciuto «%1»; scegli tra %2</translation>
    </message>
    <message>
        <source>--out-dir %1: Not a directory</source>
        <translation>--out-dir %1: Non è una directory</translation>
    </message>
    <message>
        <source>--out-dir %1: No such directory</source>
        <translation>--out-dir %1: Directory inesistente</translation>
    </message>
    <message>
        <source>--out-dir takes files, not standard input</source>
        <translation>--out-dir accetta file, non lo standard input</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no file</source>
        <translation>«%1» non indica alcun file</translation>
    </message>
    <message>
        <source>--out-dir %1 is the folder of %2; its pictures would be overwritten</source>
        <extracomment>%1 is the folder given, %2 an input file in it</extracomment>
        <translation>--out-dir %1 è la cartella di %2; le sue immagini verrebbero sovrascritte</translation>
    </message>
    <message>
        <source>two inputs would both be written to %1 in %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the folder given</extracomment>
        <translation>due input verrebbero scritti entrambi come %1 in %2</translation>
    </message>
    <message>
        <source>adjust needs INPUT and OUTPUT</source>
        <translation>adjust richiede INPUT e OUTPUT</translation>
    </message>
    <message>
        <source>adjust --out-dir needs at least one INPUT</source>
        <translation>adjust --out-dir richiede almeno un INPUT</translation>
    </message>
    <message>
        <source>stats saves nothing: --%1 does not apply</source>
        <extracomment>%1 is an option&apos;s name without its dashes: strip, to-srgb</extracomment>
        <translation>stats non salva nulla: --%1 non si applica</translation>
    </message>
    <message>
        <source>stats needs at least one INPUT</source>
        <translation>stats richiede almeno un INPUT</translation>
    </message>
    <message>
        <source>standard input (&apos;-&apos;) can be read only once</source>
        <translation>lo standard input («-») può essere letto una sola volta</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>composite needs --%1</source>
        <extracomment>%1 is an option&apos;s name without its dashes: dest, source, out</extracomment>
        <translation>composite richiede --%1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando sconosciuto «%1»</translation>
    </message>
    <message>
        <source>standard output: cannot write the counts</source>
        <translation>standard output: impossibile scrivere i conteggi</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>how messages name the renderer&apos;s standard input, in place of a file&apos;s name</extracomment>
        <translation>standard input</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>how messages name the renderer&apos;s standard output, in place of a file&apos;s name</extracomment>
        <translation>standard output</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Impossibile leggere lo standard input: %1</translation>
    </message>
    <message>
        <source>Cannot write standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; it cannot be converted to sRGB</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>%1: il suo profilo colore non è utilizzabile; l&apos;immagine non può essere convertita in sRGB</translation>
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
        <translation>Conversione di tipo di classe non valida</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>window menu (Alt+Space): brings a minimized or maximized window back to its normal size</extracomment>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>window menu (Alt+Space): moves the window with the keys or the mouse</extracomment>
        <translation>&amp;Sposta</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <extracomment>window menu (Alt+Space): resizes the window with the keys or the mouse</extracomment>
        <translation>Ri&amp;dimensiona</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>Riduci a ic&amp;ona</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>I&amp;ngrandisci</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>window menu (Alt+Space): closes the window; Alt+F4, its key, is shown after it</extracomment>
        <translation>&amp;Chiudi</translation>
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
