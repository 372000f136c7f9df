<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>LUMIVANE TERMS OF USE</source>
        <translation>NUTZUNGSBEDINGUNGEN FÜR LUMIVANE</translation>
    </message>
    <message>
        <source>Lumivane is freeware. You may use it at home and at work, on as many computers as you like, without paying anything.</source>
        <translation>Lumivane ist Freeware. Sie dürfen es zu Hause und bei der Arbeit auf beliebig vielen Computern verwenden, ohne einen Cent zu bezahlen.</translation>
    </message>
    <message>
        <source>You may give away copies of Lumivane, as long as you give it away whole and unchanged and ask nothing for it.</source>
        <translation>Sie dürfen Kopien von Lumivane weitergeben, solange Sie es vollständig und unverändert weitergeben und nichts dafür verlangen.</translation>
    </message>
    <message>
        <source>You may not sell Lumivane, rent it out, or pass it off as your own work.</source>
        <translation>Sie dürfen Lumivane weder verkaufen noch vermieten noch als Ihr eigenes Werk ausgeben.</translation>
    </message>
    <message>
        <source>Lumivane changes only the pictures you tell it to save. Keep copies of pictures that matter to you: Save writes over the file you opened, without asking.</source>
        <extracomment>the terms of use: Save, the knob panel&apos;s File menu item, replaces the opened file</extracomment>
        <translation>Lumivane verändert nur die Bilder, die Sie es speichern lassen. Heben Sie Kopien der Bilder auf, die Ihnen wichtig sind: „Speichern“ überschreibt die geöffnete Datei, ohne zu fragen.</translation>
    </message>
    <message>
        <source>Lumivane comes as it is, without any warranty. Orvantis is not liable for any loss or damage that comes from using it, or from being unable to use it.</source>
        <extracomment>the terms of use: Orvantis is the maker&apos;s name</extracomment>
        <translation>Lumivane wird so geliefert, wie es ist, ohne jede Gewährleistung. Orvantis haftet nicht für Verluste oder Schäden, die aus seiner Verwendung entstehen oder daraus, dass es sich nicht verwenden lässt.</translation>
    </message>
    <message>
        <source>The pictures you make with Lumivane are yours.</source>
        <translation>Die Bilder, die Sie mit Lumivane machen, gehören Ihnen.</translation>
    </message>
    <message>
        <source>If you agree to these terms, choose &quot;Yes I Agree.&quot; If you do not, choose &quot;No. I Don&apos;t Agree.&quot; and Lumivane will close.</source>
        <extracomment>the terms of use: the quoted answers are the window&apos;s two buttons, &quot;Yes I Agree. [OK]&quot; and &quot;No. I Don&apos;t Agree.&quot;; quote them as you translate the buttons, without &quot;[OK]&quot;</extracomment>
        <translation>Wenn Sie diesen Bedingungen zustimmen, wählen Sie „Ja, ich stimme zu.“ Wenn nicht, wählen Sie „Nein. Ich stimme nicht zu.“, und Lumivane wird beendet.</translation>
    </message>
    <message>
        <source>About Orvantis</source>
        <extracomment>the about window&apos;s title: Orvantis is the maker&apos;s name</extracomment>
        <translation>Über Orvantis</translation>
    </message>
    <message>
        <source>Yes I Agree. [OK]</source>
        <extracomment>the about window&apos;s button that accepts the terms of use and closes the window; [OK] tells that Enter presses it</extracomment>
        <translation>Ja, ich stimme zu. [OK]</translation>
    </message>
    <message>
        <source>The Lumivane Terms of Use: read them, then answer below</source>
        <translation>Die Nutzungsbedingungen von Lumivane: Lesen Sie sie und antworten Sie dann unten</translation>
    </message>
    <message>
        <source>No. I Don&apos;t Agree.</source>
        <extracomment>the about window&apos;s button that refuses the terms of use: it ends the program</extracomment>
        <translation>Nein. Ich stimme nicht zu.</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <extracomment>the about window: the program&apos;s version number (&quot;1.0.0&quot;) and the build it comes from (a commit, or a name the packager gives)</extracomment>
        <translation>Version %1, Build %2</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvantis</source>
        <extracomment>the about window&apos;s copyright notice: Orvantis is the maker&apos;s name</extracomment>
        <translation>Copyright © 2026 Orvantis</translation>
    </message>
    <message>
        <source>Freeware.  All rights reserved.</source>
        <extracomment>the about window: the program costs nothing, and the maker keeps its rights to it</extracomment>
        <translation>Freeware.  Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>ColourProfiles</name>
    <message>
        <source>The colour profiles cannot be linked</source>
        <translation>Die Farbprofile können nicht miteinander verknüpft werden</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: cannot read the display profile: %2</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile, %2 the system&apos;s reason</extracomment>
        <translation>%1: Bildschirmprofil kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: not a colour profile that a monitor can have</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile</extracomment>
        <translation>%1: kein Farbprofil, wie es ein Bildschirm haben kann</translation>
    </message>
    <message>
        <source>%1 needs a profile file or &quot;none&quot;</source>
        <extracomment>a command-line error: %1 is the option&apos;s name; &quot;none&quot; is what the user types, and stays as it is</extracomment>
        <translation>%1 erwartet eine Profildatei oder „none“</translation>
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
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Pictures</source>
        <extracomment>the open dialog&apos;s file type that shows every picture Lumivane can open</extracomment>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>the open dialog&apos;s file type that shows every file, pictures or not</extracomment>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Save New Bitmap</source>
        <extracomment>the title of SaveAs&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>Neues Bild speichern</translation>
    </message>
    <message>
        <source>Please Choose a Bitmap to Load and Edit</source>
        <extracomment>the title of Open&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>Bitte wählen Sie ein Bild zum Laden und Bearbeiten</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lumivane Help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Lumivane-Hilfe</translation>
    </message>
    <message>
        <source>Look Ma.  No Scrollbars!  The actual-sized image you are editing appears on the screen behind the Lumivane Control Panel.  It can be dragged around like a piece of cardboard with your mouse.</source>
        <extracomment>the help window&apos;s note on the picture window, beside a photograph: the picture is shown without scroll bars and is moved by dragging it; &quot;Look Ma.&quot; is a playful opening</extracomment>
        <translation>Guck mal, Mama!  Keine Bildlaufleisten!  Das Bild, das Sie bearbeiten, erscheint in Originalgröße auf dem Bildschirm hinter dem Lumivane-Reglerfeld.  Sie können es mit der Maus herumschieben wie ein Stück Pappe.</translation>
    </message>
    <message>
        <source>This allows you to temporarily save the settings in two Memory Banks: A and B.  Adjust the sliders then press it.  The sliders will return to their respective initial states.  Then you can change sliders again for bank B.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Memory A&lt;&gt;B button, to which a line points</extracomment>
        <translation>Hiermit können Sie die Einstellungen vorübergehend in zwei Speicherbänken ablegen: A und B.  Stellen Sie die Schieberegler ein und klicken Sie dann darauf.  Die Schieberegler kehren in ihre jeweilige Ausgangsstellung zurück.  Dann können Sie die Schieberegler für Speicherbank B erneut verstellen.</translation>
    </message>
    <message>
        <source>Resets all knobs to zero state and clears all memories.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Reset button, to which a line points; the label is narrow</extracomment>
        <translation>Setzt alle Regler auf null zurück und löscht alle Speicher.</translation>
    </message>
    <message>
        <source>These sliders mimic television control knobs and in real-time change a duplicate of your image.  Nothing is permanent until you save however.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s sliders, to which a line points</extracomment>
        <translation>Diese Schieberegler ahmen die Regler eines Fernsehers nach und verändern in Echtzeit eine Kopie Ihres Bildes.  Endgültig wird aber erst etwas, wenn Sie speichern.</translation>
    </message>
    <message>
        <source>Keys.  Ctrl+O opens a picture, Ctrl+S saves it, Ctrl+Shift+S saves it under a new name, Ctrl+Q quits and F1 shows this help.  Ctrl+- and Ctrl++ zoom out and in, Ctrl+0 goes back to the actual size, F fits the picture to the screen, and Ctrl+wheel zooms around the pointer.  Hold \ (backslash) to see the original picture.  J turns the clipping warning on and off, and H shows the histogram window.  A picture file dropped on either window opens.</source>
        <extracomment>the help window&apos;s paragraph on the keys: the keys themselves (Ctrl+O, F1, F, J, H, ) work the same in every language</extracomment>
        <translation>Tasten.  Strg+O öffnet ein Bild, Strg+S speichert es, Strg+Umschalt+S speichert es unter einem neuen Namen, Strg+Q beendet das Programm und F1 zeigt diese Hilfe.  Strg+- und Strg++ verkleinern und vergrößern die Ansicht, Strg+0 kehrt zur Originalgröße zurück, F passt das Bild an den Bildschirm an, und Strg+Mausrad zoomt um den Mauszeiger herum.  Halten Sie \ (Backslash) gedrückt, um das Originalbild zu sehen.  J schaltet die Beschneidungswarnung ein und aus, und H zeigt das Histogrammfenster.  Eine Bilddatei, die auf eines der beiden Fenster gezogen wird, wird geöffnet.</translation>
    </message>
    <message>
        <source>Close Help</source>
        <translation>Hilfe schließen</translation>
    </message>
</context>
<context>
    <name>HistogramWindow</name>
    <message>
        <source>Histogram</source>
        <extracomment>the histogram window&apos;s title: the red, green and blue histograms of the picture</extracomment>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Highlights clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its brightest, a percentage with one decimal (&quot;12.5 %&quot;)</extracomment>
        <translation>Lichter beschnitten: %1 %</translation>
    </message>
    <message>
        <source>Shadows clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its darkest, a percentage with one decimal (&quot;0.3 %&quot;)</extracomment>
        <translation>Tiefen beschnitten: %1 %</translation>
    </message>
    <message>
        <source>Red, green and blue histograms of %1 pixels. %2. %3.</source>
        <extracomment>the histogram&apos;s description for screen readers: the number of the picture&apos;s pixels, then the window&apos;s two lines, &quot;Highlights clipped: ...&quot; and &quot;Shadows clipped: ...&quot;</extracomment>
        <translation>Rot-, Grün- und Blau-Histogramm von %1 Pixeln. %2. %3.</translation>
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
        <translation>Farbanpassung für Bilder</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with @KNOB_COUNT@ television-style knobs</source>
        <translation>Die Farben eines Bildes mit @KNOB_COUNT@ Reglern wie beim Fernseher anpassen</translation>
    </message>
    <message>
        <source>picture;photo;image;colour;color;tint;brightness;contrast;bitmap;BMP;</source>
        <extracomment>The desktop&apos;s search words: keep the list form, each word followed by a semicolon.</extracomment>
        <translation>Bild;Foto;Farbe;Farbton;Tönung;Helligkeit;Kontrast;Bitmap;BMP;picture;photo;image;colour;color;tint;brightness;contrast;</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with television-style knobs</source>
        <translation>Die Farben eines Bildes mit Reglern wie beim Fernseher anpassen</translation>
    </message>
    <message>
        <source>Lumivane adjusts the colours of one picture with @KNOB_COUNT@ slider knobs, the way a television&apos;s controls do: red, green and blue tint, brightness, contrast, intensity and a per-pixel effect. The picture is shown at actual size, pinned to the top-left corner of the screen, and a small knob panel stays on top of it.</source>
        <translation>Lumivane passt die Farben eines Bildes mit @KNOB_COUNT@ Schiebereglern an, so wie die Regler eines Fernsehers: Rot-, Grün- und Blauton, Helligkeit, Kontrast, Intensität und ein Effekt für jedes einzelne Pixel. Das Bild wird in Originalgröße angezeigt, an die linke obere Ecke des Bildschirms geheftet, und ein kleines Reglerfeld bleibt darüber.</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Funktionen:</translation>
    </message>
    <message>
        <source>Every knob movement renders the picture anew from an untouched copy, at once</source>
        <translation>Jede Reglerbewegung berechnet das Bild sofort neu aus einer unberührten Kopie</translation>
    </message>
    <message>
        <source>Nothing is permanent until you save; Reset and a second memory make it easy to compare</source>
        <translation>Nichts ist endgültig, bevor Sie speichern; „Zurücksetzen“ und ein zweiter Speicher erleichtern den Vergleich</translation>
    </message>
    <message>
        <source>See the whole photo: zoom out to whole fractions (Ctrl+-, Ctrl+0, F to fit, Ctrl+wheel), every level an exact average of the full-resolution picture, and zoom in to 800 % (Ctrl++)</source>
        <translation>Das ganze Foto sehen: in ganzzahligen Bruchteilen verkleinern (Strg+-, Strg+0, F zum Einpassen, Strg+Mausrad), jede Stufe ein exakter Mittelwert des Bildes in voller Auflösung, und bis 800 % vergrößern (Strg++)</translation>
    </message>
    <message>
        <source>Hold the backslash key to see the original picture at the same place</source>
        <translation>Die Backslash-Taste gedrückt halten, um das Originalbild an derselben Stelle zu sehen</translation>
    </message>
    <message>
        <source>Opens @READ_FORMATS@ pictures</source>
        <extracomment>@READ_FORMATS@ is the list of picture types, e.g. &quot;BMP, PNG, JPEG&quot;.</extracomment>
        <translation>Öffnet Bilder in den Formaten @READ_FORMATS@</translation>
    </message>
    <message>
        <source>A headless renderer, lumivane-render, applies the same knobs from the command line</source>
        <translation>Ein Renderer ohne Oberfläche, lumivane-render, wendet dieselben Regler auf der Befehlszeile an</translation>
    </message>
    <message>
        <source>A picture with the knob panel above it</source>
        <translation>Ein Bild mit dem Reglerfeld darüber</translation>
    </message>
    <message>
        <source>The about window with the terms of use</source>
        <translation>Das Info-Fenster mit den Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>A search word.</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A search word.</extracomment>
        <translation>Foto</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>A search word.</extracomment>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A search word.</extracomment>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>contrast</source>
        <extracomment>A search word.</extracomment>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>First release for the Linux desktop.</source>
        <translation>Erste Veröffentlichung für den Linux-Desktop.</translation>
    </message>
</context>
<context>
    <name>KnobNames</name>
    <message>
        <source>Red Tint</source>
        <extracomment>the knob that shifts colours towards red, or away from it</extracomment>
        <translation>Rotton</translation>
    </message>
    <message>
        <source>Green Tint</source>
        <extracomment>the knob that shifts colours towards green, or away from it</extracomment>
        <translation>Grünton</translation>
    </message>
    <message>
        <source>Blue Tint</source>
        <extracomment>the knob that shifts colours towards blue, or away from it</extracomment>
        <translation>Blauton</translation>
    </message>
    <message>
        <source>Brightness</source>
        <extracomment>the knob that makes the picture lighter or darker</extracomment>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>the knob for the picture&apos;s contrast</extracomment>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Intensity</source>
        <extracomment>the knob for the strength of the picture&apos;s colours (their saturation)</extracomment>
        <translation>Intensität</translation>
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
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>File menu item: asks for a picture to open</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>File menu item: saves the picture over the file it was opened from</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <extracomment>File menu item: saves the picture under a new name (&quot;Save As&quot;), written as one word here</extracomment>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>File menu item: turns the program&apos;s sounds off</extracomment>
        <translation>Still sein</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>File menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>Krach machen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>File menu item: quits the program</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the help window</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the about window</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>the knob panel&apos;s menu bar item: minimizes (hides) all of the program&apos;s windows; a short word, like the menu bar&apos;s others</extracomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>the knob panel&apos;s button: every knob back to 0, and Memory A&lt;&gt;B&apos;s bank emptied</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Memory A&lt;&gt;B</source>
        <extracomment>the knob panel&apos;s button: swaps the knobs&apos; positions with the ones it keeps, so that two settings (A and B) can be compared</extracomment>
        <translation>Speicher A&lt;&gt;B</translation>
    </message>
    <message>
        <source>%1 Use SaveAs to save the picture under a name of one of them.</source>
        <extracomment>after the message that the picture&apos;s name is of a format Lumivane cannot write, which lists the formats it writes; SaveAs is the File menu item</extracomment>
        <translation>%1 Speichern Sie das Bild mit „Speichern unter“ unter einem Namen in einem dieser Formate.</translation>
    </message>
    <message>
        <source>%1 names a folder, not a file. Choose a name for the picture&apos;s file in it.</source>
        <extracomment>SaveAs&apos;s error: %1 is the name chosen in its dialog</extracomment>
        <translation>%1 ist ein Ordner, keine Datei. Wählen Sie darin einen Namen für die Bilddatei.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ist bereits vorhanden. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Out of menu command ids</source>
        <extracomment>an error of the program itself: its menus have more items than it can number</extracomment>
        <translation>Keine freien Menübefehlsnummern mehr</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Not enough memory to open a picture of %1 x %2 pixels</source>
        <extracomment>the picture&apos;s width and height in pixels</extracomment>
        <translation>Nicht genug Speicher, um ein Bild mit %1 x %2 Pixeln zu öffnen</translation>
    </message>
    <message>
        <source>%1: it is empty, not a picture</source>
        <extracomment>%1 is the file&apos;s name, or &quot;standard input&quot;</extracomment>
        <translation>%1: Die Datei ist leer, kein Bild</translation>
    </message>
    <message>
        <source>%1: Lumivane reads %2 pictures but cannot write them; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 a picture format (GIF, TGA...), %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: Lumivane liest %2-Bilder, kann sie aber nicht schreiben; es schreibt %3.</translation>
    </message>
    <message>
        <source>%1: .%2 names no picture format Lumivane writes; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 its extension, %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: .%2 bezeichnet kein Bildformat, das Lumivane schreibt; es schreibt %3.</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>the AVIF encoder failed: %1</source>
        <extracomment>%1 is libavif&apos;s reason</extracomment>
        <translation>der AVIF-Encoder ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen des Datenstroms</translation>
    </message>
    <message>
        <source>Bitmap image is too large: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>Bitmap-Bild ist zu groß: %1 x %2 Pixel; höchstens %3 Pixel können geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The picture is too large for a bitmap file</source>
        <translation>Das Bild ist zu groß für eine Bitmap-Datei</translation>
    </message>
    <message>
        <source>Cannot record the new files in %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>Die neuen Dateien in %1 können nicht dauerhaft gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Datei %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>no program is reading from this pipe</source>
        <translation>kein Programm liest aus dieser Pipe</translation>
    </message>
    <message>
        <source>it is no longer a regular file</source>
        <translation>sie ist keine reguläre Datei mehr</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>eine andere Datei hat ihren Platz eingenommen, während sie gespeichert wurde</translation>
    </message>
    <message>
        <source>it is too large to keep a copy of its old content while it is written in place</source>
        <translation>sie ist zu groß, um eine Kopie ihres alten Inhalts aufzubewahren, während sie an Ort und Stelle überschrieben wird</translation>
    </message>
    <message>
        <source>%1; the old content could not be put back either: %2</source>
        <extracomment>%1 and %2 are the system&apos;s reasons</extracomment>
        <translation>%1; der alte Inhalt konnte auch nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>another program made a file of that name meanwhile, which is left as it is</source>
        <translation>ein anderes Programm hat inzwischen eine Datei dieses Namens angelegt, die unverändert bleibt</translation>
    </message>
    <message>
        <source>Cannot create file: no file name was given</source>
        <translation>Datei kann nicht erstellt werden: Es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a folder</source>
        <translation>Datei %1 kann nicht erstellt werden: Das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a device or socket, not a file</source>
        <translation>sie ist ein Gerät oder Socket, keine Datei</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>its image holds no data (%1); the background is shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>das Bild enthält keine Daten (%1); der Hintergrund wird angezeigt</translation>
    </message>
    <message>
        <source>GIF announces a picture of no pixels</source>
        <translation>GIF gibt ein Bild ohne Pixel an</translation>
    </message>
    <message>
        <source>an image block without a colour table (shown in greys)</source>
        <translation>ein Bildblock ohne Farbtabelle (in Grautönen angezeigt)</translation>
    </message>
    <message>
        <source>%1 in an image block; what it holds beyond is not shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>%1 in einem Bildblock; was er darüber hinaus enthält, wird nicht angezeigt</translation>
    </message>
    <message>
        <source>colour indices beyond its colour table (shown black)</source>
        <translation>Farbindizes außerhalb der Farbtabelle (schwarz angezeigt)</translation>
    </message>
    <message>
        <source>GIF damaged (%1) before its first image</source>
        <extracomment>%1 is giflib&apos;s reason, or &quot;no image&quot;</extracomment>
        <translation>GIF vor dem ersten Bild beschädigt (%1)</translation>
    </message>
    <message>
        <source>no image</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>its plain-text extension (text to draw over the picture) is not shown and is not kept</source>
        <translation>die Klartext-Erweiterung (Text, der über das Bild gezeichnet wird) wird weder angezeigt noch übernommen</translation>
    </message>
    <message>
        <source>GIF damaged (%1)</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>GIF beschädigt (%1)</translation>
    </message>
    <message>
        <source>%1 damaged (%2)</source>
        <extracomment>%1 is the format, HEIF or AVIF; %2 libheif&apos;s reason</extracomment>
        <translation>%1 beschädigt (%2)</translation>
    </message>
    <message>
        <source>AVIF pictures cannot be read here: libheif has no AV1 decoder (libheif-plugin-dav1d or -aomdec)</source>
        <translation>AVIF-Bilder können hier nicht gelesen werden: libheif hat keinen AV1-Decoder (libheif-plugin-dav1d oder -aomdec)</translation>
    </message>
    <message>
        <source>HEIF pictures cannot be read here: libheif has no HEVC decoder (libheif-plugin-libde265)</source>
        <translation>HEIF-Bilder können hier nicht gelesen werden: libheif hat keinen HEVC-Decoder (libheif-plugin-libde265)</translation>
    </message>
    <message>
        <source>%1 damaged (no pixels)</source>
        <extracomment>%1 is the format, HEIF or AVIF</extracomment>
        <translation>%1 beschädigt (keine Pixel)</translation>
    </message>
    <message>
        <source>not enough memory for the encoded picture</source>
        <translation>nicht genug Speicher für das kodierte Bild</translation>
    </message>
    <message>
        <source>the HEIC encoder failed</source>
        <translation>der HEIC-Encoder ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>HEIC cannot be written here: libheif has no HEVC encoder (libheif-plugin-x265)</source>
        <translation>HEIC kann hier nicht geschrieben werden: libheif hat keinen HEVC-Encoder (libheif-plugin-x265)</translation>
    </message>
    <message>
        <source>JPEG XL damaged (%1)</source>
        <extracomment>%1 says what is wrong: &quot;the file ends early&quot;...</extracomment>
        <translation>JPEG XL beschädigt (%1)</translation>
    </message>
    <message>
        <source>the decoder refused its settings</source>
        <translation>der Decoder hat seine Einstellungen abgelehnt</translation>
    </message>
    <message>
        <source>the decoder stopped with an error</source>
        <translation>der Decoder ist mit einem Fehler abgebrochen</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>die Datei endet vorzeitig</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>keine Bildgröße</translation>
    </message>
    <message>
        <source>its pixels do not fit its size</source>
        <translation>die Pixel passen nicht zur Bildgröße</translation>
    </message>
    <message>
        <source>its pixels cannot be taken</source>
        <translation>die Pixel können nicht ausgelesen werden</translation>
    </message>
    <message>
        <source>no picture in it</source>
        <translation>kein Bild darin</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the metadata</source>
        <translation>der JPEG-XL-Encoder hat die Metadaten abgelehnt</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s size</source>
        <translation>der JPEG-XL-Encoder hat die Bildgröße abgelehnt</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s colour profile</source>
        <translation>der JPEG-XL-Encoder hat das Farbprofil des Bildes abgelehnt</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused sRGB</source>
        <translation>der JPEG-XL-Encoder hat sRGB abgelehnt</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture</source>
        <translation>der JPEG-XL-Encoder hat das Bild abgelehnt</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed</source>
        <translation>der JPEG-XL-Encoder ist fehlgeschlagen</translation>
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
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>not a netpbm picture</source>
        <translation>kein netpbm-Bild</translation>
    </message>
    <message>
        <source>netpbm header damaged: no width and height</source>
        <translation>netpbm-Header beschädigt: keine Breite und Höhe</translation>
    </message>
    <message>
        <source>netpbm header announces a picture of no pixels</source>
        <translation>netpbm-Header gibt ein Bild ohne Pixel an</translation>
    </message>
    <message>
        <source>netpbm header damaged: its maximum value is not between 1 and 65535</source>
        <translation>netpbm-Header beschädigt: der Maximalwert liegt nicht zwischen 1 und 65535</translation>
    </message>
    <message>
        <source>netpbm header damaged: no white space before the pixels</source>
        <translation>netpbm-Header beschädigt: kein Leerraum vor den Pixeln</translation>
    </message>
    <message>
        <source>netpbm file ends before its first row of pixels</source>
        <translation>netpbm-Datei endet vor der ersten Pixelzeile</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 rows; the rest is shown white</source>
        <translation>die Datei endet nach %1 von %2 Zeilen; der Rest wird weiß angezeigt</translation>
    </message>
    <message>
        <source>values above the maximum its header gives</source>
        <translation>Werte über dem Maximum, das der Header angibt</translation>
    </message>
    <message>
        <source>its XMP could not be encoded</source>
        <translation>die XMP-Daten konnten nicht kodiert werden</translation>
    </message>
    <message>
        <source>its maker notes are damaged and are not kept; the rest of its EXIF is</source>
        <translation>die Herstellerdaten sind beschädigt und werden nicht übernommen; der Rest der EXIF-Daten schon</translation>
    </message>
    <message>
        <source>maker notes</source>
        <extracomment>a part of a photo&apos;s EXIF, named in a list beside EXIF, XMP and IPTC</extracomment>
        <translation>Herstellerdaten</translation>
    </message>
    <message>
        <source>its colour profile is damaged and is not kept</source>
        <translation>das Farbprofil ist beschädigt und wird nicht übernommen</translation>
    </message>
    <message>
        <source>its %1 data and its colour profile are damaged and are not kept</source>
        <extracomment>%1 names the kinds of metadata: &quot;EXIF&quot;, &quot;XMP and IPTC&quot;...</extracomment>
        <translation>die Metadaten (%1) und das Farbprofil sind beschädigt und werden nicht übernommen</translation>
    </message>
    <message>
        <source>its %1 data are damaged and are not kept</source>
        <extracomment>%1 names two or more kinds of metadata: &quot;XMP and IPTC&quot;...</extracomment>
        <translation>die Metadaten (%1) sind beschädigt und werden nicht übernommen</translation>
    </message>
    <message>
        <source>its %1 data is damaged and is not kept</source>
        <extracomment>%1 names one kind of metadata: &quot;EXIF&quot;, &quot;XMP&quot;...</extracomment>
        <translation>die Metadaten (%1) sind beschädigt und werden nicht übernommen</translation>
    </message>
    <message>
        <source>its maker notes point at data outside them (the original decision data), which is not kept</source>
        <translation>die Herstellerdaten verweisen auf Daten außerhalb davon (die Daten zur Originalitätsprüfung), die nicht übernommen werden</translation>
    </message>
    <message>
        <source>its metadata is damaged and is not kept</source>
        <translation>die Metadaten sind beschädigt und werden nicht übernommen</translation>
    </message>
    <message>
        <source>some of its PNG text or colour chunks are damaged and are not kept</source>
        <translation>einige Text- oder Farb-Chunks des PNG sind beschädigt und werden nicht übernommen</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is not a WebP file</source>
        <translation>die Ausgabe des WebP-Encoders ist keine WebP-Datei</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is damaged</source>
        <translation>die Ausgabe des WebP-Encoders ist beschädigt</translation>
    </message>
    <message>
        <source>an animated WebP cannot take metadata here</source>
        <translation>ein animiertes WebP kann hier keine Metadaten aufnehmen</translation>
    </message>
    <message>
        <source>its colour profile could not be compressed</source>
        <translation>das Farbprofil konnte nicht komprimiert werden</translation>
    </message>
    <message>
        <source>its XMP segment is missing from the written file</source>
        <translation>das XMP-Segment fehlt in der geschriebenen Datei</translation>
    </message>
    <message>
        <source>the written file could not be read back</source>
        <translation>die geschriebene Datei konnte nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>Cannot write file %1: its metadata could not be written (%2)</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Datei %1 kann nicht geschrieben werden: Die Metadaten konnten nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>PNG signature damaged</source>
        <translation>PNG-Signatur beschädigt</translation>
    </message>
    <message>
        <source>GIF signature damaged</source>
        <translation>GIF-Signatur beschädigt</translation>
    </message>
    <message>
        <source>JPEG damaged at its start</source>
        <translation>JPEG am Anfang beschädigt</translation>
    </message>
    <message>
        <source>WebP damaged at its start</source>
        <translation>WebP am Anfang beschädigt</translation>
    </message>
    <message>
        <source>TIFF damaged at its start</source>
        <translation>TIFF am Anfang beschädigt</translation>
    </message>
    <message>
        <source>the content is not %1</source>
        <extracomment>%1 is the picture format the file&apos;s name promises: PNG, JPEG, netpbm...</extracomment>
        <translation>der Inhalt ist kein %1</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read</source>
        <translation>kein Bild, das Lumivane lesen kann</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read (%1)</source>
        <extracomment>%1 says why: &quot;PNG signature damaged&quot;, &quot;the content is not JPEG&quot;...</extracomment>
        <translation>kein Bild, das Lumivane lesen kann (%1)</translation>
    </message>
    <message>
        <source>too large to open: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>zu groß zum Öffnen: %1 x %2 Pixel; höchstens %3 Pixel können geöffnet werden</translation>
    </message>
    <message>
        <source>not enough memory to open a picture of %1 x %2 pixels</source>
        <translation>nicht genug Speicher, um ein Bild mit %1 x %2 Pixeln zu öffnen</translation>
    </message>
    <message>
        <source>transparency</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>more than 8 bits a channel</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>mehr als 8 Bit pro Kanal</translation>
    </message>
    <message>
        <source>%1 frames or pages</source>
        <extracomment>what a picture holds that a save cannot keep, in a list; %1 is a number, 2 or more</extracomment>
        <translation>%1 Einzelbilder oder Seiten</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>joins what a picture&apos;s decoder found damaged: &quot;the file ends early; ...&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>cannot open it: it is a folder, not a picture</source>
        <translation>kann nicht geöffnet werden: ein Ordner, kein Bild</translation>
    </message>
    <message>
        <source>cannot open it: there is no such file</source>
        <translation>kann nicht geöffnet werden: Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>cannot open it: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 bytes for a picture of %2 x %3 pixels</source>
        <translation>%1 Bytes für ein Bild mit %2 x %3 Pixeln</translation>
    </message>
    <message>
        <source>%1 bytes, more than a picture of its kind holds</source>
        <translation>%1 Bytes, mehr als ein Bild dieser Art enthält</translation>
    </message>
    <message>
        <source>an empty picture has no %1 form</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>ein leeres Bild lässt sich nicht als %1 speichern</translation>
    </message>
    <message>
        <source>no writer for the %1 format</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>keine Schreibfunktion für das Format %1</translation>
    </message>
    <message>
        <source>not enough memory to read a PNG</source>
        <translation>nicht genug Speicher, um ein PNG zu lesen</translation>
    </message>
    <message>
        <source>PNG header damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG-Header beschädigt (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG beschädigt (%1)</translation>
    </message>
    <message>
        <source>damaged after its pixels (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>nach den Pixeln beschädigt (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG beschädigt (%1) nach %2 von %3 Zeilen; der Rest wird weiß angezeigt</translation>
    </message>
    <message>
        <source>TGA header describes no picture that can be read</source>
        <translation>TGA-Header beschreibt kein lesbares Bild</translation>
    </message>
    <message>
        <source>TGA of more bytes than its reader takes</source>
        <translation>TGA mit mehr Bytes, als das Lesemodul verarbeitet</translation>
    </message>
    <message>
        <source>TGA damaged (%1)</source>
        <extracomment>%1 is stb_image&apos;s reason</extracomment>
        <translation>TGA beschädigt (%1)</translation>
    </message>
    <message>
        <source>the file ends before its last pixel; the rest is shown black</source>
        <translation>die Datei endet vor dem letzten Pixel; der Rest wird schwarz angezeigt</translation>
    </message>
    <message>
        <source>TIFF damaged (%1)</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF beschädigt (%1)</translation>
    </message>
    <message>
        <source>TIFF announces a picture of no pixels</source>
        <translation>TIFF gibt ein Bild ohne Pixel an</translation>
    </message>
    <message>
        <source>TIFF of a layout its reader does not take (%1 samples of %2 bits)</source>
        <translation>TIFF mit einem Aufbau, den das Lesemodul nicht verarbeitet (%1 Samples mit %2 Bit)</translation>
    </message>
    <message>
        <source>TIFF damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF beschädigt (%1) nach %2 von %3 Zeilen; der Rest wird weiß angezeigt</translation>
    </message>
</context>
<context>
    <name>PictureSave</name>
    <message>
        <source>metadata</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>a colour profile</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>ein Farbprofil</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. %1 is damaged (%3): other tools may still recover more of it, but the saved picture keeps only what is shown. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list), %3 what was found damaged in it</extracomment>
        <translation>%1 enthält %2, was das gespeicherte Bild nicht behalten kann. %1 ist beschädigt (%3): Andere Programme können vielleicht noch mehr daraus retten, aber das gespeicherte Bild behält nur, was angezeigt wird. Trotzdem ohne diese Inhalte speichern?</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list)</extracomment>
        <translation>%1 enthält %2, was das gespeicherte Bild nicht behalten kann. Trotzdem ohne diese Inhalte speichern?</translation>
    </message>
    <message>
        <source>%1 is damaged (%2): other tools may still recover more of it, but the saved picture keeps only what is shown. Save over it?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what was found damaged in it</extracomment>
        <translation>%1 ist beschädigt (%2): Andere Programme können vielleicht noch mehr daraus retten, aber das gespeicherte Bild behält nur, was angezeigt wird. Die Datei überschreiben?</translation>
    </message>
    <message>
        <source>Save over it?</source>
        <extracomment>asked before a save over the opened file</extracomment>
        <translation>Die Datei überschreiben?</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Help</source>
        <extracomment>popup menu item: shows the help window</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>popup menu item: shows the about window with the terms of use</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>popup menu item: turns the program&apos;s sounds off</extracomment>
        <translation>Still sein</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>popup menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>Krach machen</translation>
    </message>
    <message>
        <source>Clipping Warning</source>
        <extracomment>popup menu item with a check mark: marks the picture&apos;s clipped pixels, those at their brightest red and those at their darkest blue</extracomment>
        <translation>Beschneidungswarnung</translation>
    </message>
    <message>
        <source>Histogram</source>
        <extracomment>popup menu item with a check mark: shows or hides the histogram window</extracomment>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>an error message about a picture file: the file&apos;s name, then what went wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; shown as sRGB</source>
        <extracomment>told after a picture is opened: %1 is its file; its colours are shown as if it had no profile</extracomment>
        <translation>%1: Das Farbprofil ist nicht verwendbar; Anzeige als sRGB</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels</extracomment>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, shown at %3</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels, and the zoom level it is shown at (&quot;1/4&quot;, &quot;200 %&quot;)</extracomment>
        <translation>%1 × %2 Pixel, Zoomstufe %3</translation>
    </message>
</context>
<context>
    <name>Renderer</name>
    <message>
        <source>%1/%2 files, %3 files/s, about %4 s left</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second, seconds left</extracomment>
        <translation>%1/%2 Dateien, %3 Dateien/s, noch etwa %4 s</translation>
    </message>
    <message>
        <source>%1/%2 files, %3 files/s</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second</extracomment>
        <translation>%1/%2 Dateien, %3 Dateien/s</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>standard output is a terminal; give an output file or redirect it</source>
        <translation>die Standardausgabe ist ein Terminal; geben Sie eine Ausgabedatei an oder leiten Sie die Ausgabe um</translation>
    </message>
    <message>
        <source>Try &apos;lumivane-render --help&apos; for more information.</source>
        <translation>„lumivane-render --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>joins the items of a list but the last: &quot;png, jpeg or jxl&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>joins the last item of a list of choices: &quot;png, jpeg or jxl&quot;</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>lumivane-render adjust [knobs and options as above] --out-dir DIR INPUT...</source>
        <extracomment>the commands, option names and INPUT, DIR stay as they are</extracomment>
        <translation>lumivane-render adjust [Regler und Optionen wie oben] --out-dir DIR INPUT...</translation>
    </message>
    <message>
        <source>Renders INPUT as the knob panel does, with each knob at slider
position N (default 0), and saves the result as OUTPUT.</source>
        <extracomment>INPUT, OUTPUT and N stay as they are</extracomment>
        <translation>Berechnet INPUT wie das Reglerfeld, mit jedem Regler auf der
Stellung N (Vorgabe 0), und speichert das Ergebnis als OUTPUT.</translation>
    </message>
    <message>
        <source>Ranges: %1.</source>
        <extracomment>%1 lists the knobs&apos; options and ranges: &quot;red, green -255..255; ...&quot;</extracomment>
        <translation>Wertebereiche: %1.</translation>
    </message>
    <message>
        <source>INPUT may be any picture (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM, TGA,
HEIC, AVIF, JPEG XL);</source>
        <extracomment>INPUT stays as it is; the formats are named as they are</extracomment>
        <translation>INPUT darf jedes Bild sein (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM, TGA,
HEIC, AVIF, JPEG XL);</translation>
    </message>
    <message>
        <source>OUTPUT is written in the format its extension names (%1; BMP for a name without one; any other extension is refused), or F: %2.</source>
        <extracomment>OUTPUT and F stay as they are; %1 lists the extensions (&quot;.png, .jpg, ...&quot;), %2 the formats&apos; own names as --format takes them (&quot;bmp, png, ... or jxl&quot;)</extracomment>
        <translation>OUTPUT wird in dem Format geschrieben, das seine Endung nennt (%1; BMP bei einem Namen ohne Endung; jede andere Endung wird abgelehnt), oder in F: %2.</translation>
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
        <translation>Q (1..100, Vorgabe 95) ist die Qualität für JPEG, WebP, HEIC, AVIF
und JPEG XL (100: AVIF und JPEG XL verlustfrei). Die Ausgabe behält
die Metadaten (EXIF, XMP, IPTC) und das Farbprofil der Eingabe, wo
ihr Format es kann; --strip schreibt keins von beiden. --to-srgb
rechnet die Werte vom Farbprofil der Eingabe in sRGB um und schreibt
kein Profil: die Kopie für Orte, die Profile entfernen. &apos;-&apos; als INPUT
liest die Standardeingabe, als OUTPUT schreibt es die Standardausgabe
(BMP, außer mit --format). Mit --out-dir wird jedes INPUT unter seinem
eigenen Namen in DIR geschrieben, mehrere zugleich.</translation>
    </message>
    <message>
        <source>lumivane-render stats [knobs as above] INPUT...</source>
        <extracomment>the command and INPUT stay as they are</extracomment>
        <translation>lumivane-render stats [Regler wie oben] INPUT...</translation>
    </message>
    <message>
        <source>Renders each INPUT as adjust does and prints, instead of saving
it, one JSON object a line in the order given: input, width,
height, histogram (red, green, blue: 256 counts each) and clipped
(highlights: pixels with a channel at 255; shadows: with a channel
at 0 and none at 255). &apos;-&apos; reads standard input. Several at once.</source>
        <extracomment>INPUT stays as it is, and so do the JSON object&apos;s keys: input, width, height, histogram, red, green, blue, clipped, highlights and shadows</extracomment>
        <translation>Berechnet jedes INPUT wie adjust und gibt, statt zu speichern, ein
JSON-Objekt je Zeile in der angegebenen Reihenfolge aus: input, width,
height, histogram (red, green, blue: je 256 Zählwerte) und clipped
(highlights: Pixel mit einem Kanal bei 255; shadows: mit einem Kanal
bei 0, keinem bei 255). &apos;-&apos; liest die Standardeingabe. Mehrere zugleich.</translation>
    </message>
    <message>
        <source>Draws SRC onto DEST with Composite K times (default 1) and saves
the result as OUT (standard output for &apos;-&apos;; --format, --quality,
--strip and --to-srgb as for adjust).</source>
        <extracomment>SRC, DEST, K, OUT, Composite and the options stay as they are</extracomment>
        <translation>Zeichnet SRC K-mal (Vorgabe 1) mit Composite auf DEST und speichert
das Ergebnis als OUT (Standardausgabe bei &apos;-&apos;; --format, --quality,
--strip und --to-srgb wie bei adjust).</translation>
    </message>
    <message>
        <source>&apos;--&apos; ends the options; every option may be given once.
Options take their value as the next argument or after &apos;=&apos; (--red=10).</source>
        <translation>&apos;--&apos; beendet die Optionen; jede Option darf nur einmal vorkommen.
Optionswerte folgen als nächstes Argument oder nach &apos;=&apos; (--red=10).</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be loaded or saved, 2 usage error.</source>
        <translation>Rückgabewert: 0 fertig, 1 Datei nicht lad- oder speicherbar, 2 Aufruffehler.</translation>
    </message>
    <message>
        <source>Example, a folder of exports checked for clipping:</source>
        <translation>Beispiel – einen Ordner mit Exporten auf Beschneidung prüfen:</translation>
    </message>
    <message>
        <source>%1: it has %2 bits per channel; written with 8</source>
        <extracomment>%1 is the file&apos;s name, %2 its bits per channel (10, 12, 16...)</extracomment>
        <translation>%1: hat %2 Bit pro Kanal; mit 8 Bit geschrieben</translation>
    </message>
    <message>
        <source>%1: not an integer: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--red), %2 the value given</extracomment>
        <translation>%1: keine ganze Zahl: „%2“</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <extracomment>%1 is an option (--red), %2 the value given, %3..%4 the range it must lie in</extracomment>
        <translation>%1: %2 liegt außerhalb von %3..%4</translation>
    </message>
    <message>
        <source>%1: not a number: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: keine Zahl: „%2“</translation>
    </message>
    <message>
        <source>%1: %2 is out of range</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: %2 liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>%1: expected %2 comma-separated values, got &apos;%3&apos;</source>
        <extracomment>%1 is an option (--center), %2 how many values it takes, %3 the value given</extracomment>
        <translation>%1: %2 kommagetrennte Werte erwartet, „%3“ erhalten</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 wurde mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 erwartet einen Wert</translation>
    </message>
    <message>
        <source>--format: unknown format &apos;%1&apos;; one of %2</source>
        <extracomment>%1 is the format given, %2 the formats&apos; own names: &quot;bmp, png, jpeg, ...&quot;</extracomment>
        <translation>--format: unbekanntes Format „%1“; möglich ist eines von %2</translation>
    </message>
    <message>
        <source>--out-dir %1: Not a directory</source>
        <translation>--out-dir %1: Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>--out-dir %1: No such directory</source>
        <translation>--out-dir %1: Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>--out-dir takes files, not standard input</source>
        <translation>--out-dir nimmt Dateien an, nicht die Standardeingabe</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no file</source>
        <translation>„%1“ bezeichnet keine Datei</translation>
    </message>
    <message>
        <source>--out-dir %1 is the folder of %2; its pictures would be overwritten</source>
        <extracomment>%1 is the folder given, %2 an input file in it</extracomment>
        <translation>--out-dir %1 ist der Ordner von %2; seine Bilder würden überschrieben</translation>
    </message>
    <message>
        <source>two inputs would both be written to %1 in %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the folder given</extracomment>
        <translation>zwei Eingaben würden beide als %1 in %2 geschrieben</translation>
    </message>
    <message>
        <source>adjust needs INPUT and OUTPUT</source>
        <translation>adjust erwartet INPUT und OUTPUT</translation>
    </message>
    <message>
        <source>adjust --out-dir needs at least one INPUT</source>
        <translation>adjust --out-dir erwartet mindestens ein INPUT</translation>
    </message>
    <message>
        <source>stats saves nothing: --%1 does not apply</source>
        <extracomment>%1 is an option&apos;s name without its dashes: strip, to-srgb</extracomment>
        <translation>stats speichert nichts: --%1 ist hier nicht anwendbar</translation>
    </message>
    <message>
        <source>stats needs at least one INPUT</source>
        <translation>stats erwartet mindestens ein INPUT</translation>
    </message>
    <message>
        <source>standard input (&apos;-&apos;) can be read only once</source>
        <translation>die Standardeingabe („-“) kann nur einmal gelesen werden</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>composite needs --%1</source>
        <extracomment>%1 is an option&apos;s name without its dashes: dest, source, out</extracomment>
        <translation>composite erwartet --%1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>standard output: cannot write the counts</source>
        <translation>Standardausgabe: Die Zählwerte können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>how messages name the renderer&apos;s standard input, in place of a file&apos;s name</extracomment>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>how messages name the renderer&apos;s standard output, in place of a file&apos;s name</extracomment>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Standardeingabe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot write standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; it cannot be converted to sRGB</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>%1: Das Farbprofil ist nicht verwendbar; eine Umwandlung in sRGB ist nicht möglich</translation>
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
        <translation>Ungültige Typumwandlung einer Klasse</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>window menu (Alt+Space): brings a minimized or maximized window back to its normal size</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>window menu (Alt+Space): moves the window with the keys or the mouse</extracomment>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <extracomment>window menu (Alt+Space): resizes the window with the keys or the mouse</extracomment>
        <translation>&amp;Größe ändern</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>window menu (Alt+Space): closes the window; Alt+F4, its key, is shown after it</extracomment>
        <translation>&amp;Schließen</translation>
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
