<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>LUMIVANE TERMS OF USE</source>
        <translation>CONDITIONS D&apos;UTILISATION DE LUMIVANE</translation>
    </message>
    <message>
        <source>Lumivane is freeware. You may use it at home and at work, on as many computers as you like, without paying anything.</source>
        <translation>Lumivane est un logiciel gratuit. Vous pouvez l&apos;utiliser chez vous comme au travail, sur autant d&apos;ordinateurs qu&apos;il vous plaira, sans débourser un centime.</translation>
    </message>
    <message>
        <source>You may give away copies of Lumivane, as long as you give it away whole and unchanged and ask nothing for it.</source>
        <translation>Vous pouvez offrir des copies de Lumivane, à condition de le donner entier, sans y toucher, et sans rien demander en échange.</translation>
    </message>
    <message>
        <source>You may not sell Lumivane, rent it out, or pass it off as your own work.</source>
        <translation>Vous ne pouvez ni vendre Lumivane, ni le louer, ni le faire passer pour votre propre œuvre.</translation>
    </message>
    <message>
        <source>Lumivane changes only the pictures you tell it to save. Keep copies of pictures that matter to you: Save writes over the file you opened, without asking.</source>
        <extracomment>the terms of use: Save, the knob panel&apos;s File menu item, replaces the opened file</extracomment>
        <translation>Lumivane ne modifie que les images que vous lui demandez d&apos;enregistrer. Gardez une copie des images qui vous sont chères&#xa0;: «&#xa0;Enregistrer&#xa0;» écrase le fichier que vous avez ouvert, sans rien vous demander.</translation>
    </message>
    <message>
        <source>Lumivane comes as it is, without any warranty. Orvantis is not liable for any loss or damage that comes from using it, or from being unable to use it.</source>
        <extracomment>the terms of use: Orvantis is the maker&apos;s name</extracomment>
        <translation>Lumivane est fourni tel quel, sans aucune garantie. Orvantis décline toute responsabilité pour toute perte ou tout dommage résultant de son utilisation, ou de l&apos;impossibilité de l&apos;utiliser.</translation>
    </message>
    <message>
        <source>The pictures you make with Lumivane are yours.</source>
        <translation>Les images que vous créez avec Lumivane vous appartiennent.</translation>
    </message>
    <message>
        <source>If you agree to these terms, choose &quot;Yes I Agree.&quot; If you do not, choose &quot;No. I Don&apos;t Agree.&quot; and Lumivane will close.</source>
        <extracomment>the terms of use: the quoted answers are the window&apos;s two buttons, &quot;Yes I Agree. [OK]&quot; and &quot;No. I Don&apos;t Agree.&quot;; quote them as you translate the buttons, without &quot;[OK]&quot;</extracomment>
        <translation>Si vous acceptez ces conditions, choisissez «&#xa0;Oui, j&apos;accepte.&#xa0;» Sinon, choisissez «&#xa0;Non. Je refuse.&#xa0;» et Lumivane se fermera.</translation>
    </message>
    <message>
        <source>About Orvantis</source>
        <extracomment>the about window&apos;s title: Orvantis is the maker&apos;s name</extracomment>
        <translation>À propos d&apos;Orvantis</translation>
    </message>
    <message>
        <source>Yes I Agree. [OK]</source>
        <extracomment>the about window&apos;s button that accepts the terms of use and closes the window; [OK] tells that Enter presses it</extracomment>
        <translation>Oui, j&apos;accepte. [OK]</translation>
    </message>
    <message>
        <source>The Lumivane Terms of Use: read them, then answer below</source>
        <translation>Les conditions d&apos;utilisation de Lumivane&#xa0;: lisez-les, puis répondez ci-dessous</translation>
    </message>
    <message>
        <source>No. I Don&apos;t Agree.</source>
        <extracomment>the about window&apos;s button that refuses the terms of use: it ends the program</extracomment>
        <translation>Non. Je refuse.</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <extracomment>the about window: the program&apos;s version number (&quot;1.0.0&quot;) and the build it comes from (a commit, or a name the packager gives)</extracomment>
        <translation>Version %1, compilation %2</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvantis</source>
        <extracomment>the about window&apos;s copyright notice: Orvantis is the maker&apos;s name</extracomment>
        <translation>Copyright © 2026 Orvantis</translation>
    </message>
    <message>
        <source>Freeware.  All rights reserved.</source>
        <extracomment>the about window: the program costs nothing, and the maker keeps its rights to it</extracomment>
        <translation>Logiciel gratuit.  Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>ColourProfiles</name>
    <message>
        <source>The colour profiles cannot be linked</source>
        <translation>Les profils colorimétriques ne peuvent pas être combinés</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: cannot read the display profile: %2</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile, %2 the system&apos;s reason</extracomment>
        <translation>%1&#xa0;: impossible de lire le profil d&apos;affichage&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: not a colour profile that a monitor can have</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile</extracomment>
        <translation>%1&#xa0;: ce n&apos;est pas un profil colorimétrique d&apos;écran</translation>
    </message>
    <message>
        <source>%1 needs a profile file or &quot;none&quot;</source>
        <extracomment>a command-line error: %1 is the option&apos;s name; &quot;none&quot; is what the user types, and stays as it is</extracomment>
        <translation>%1 attend un fichier de profil ou «&#xa0;none&#xa0;»</translation>
    </message>
    <message>
        <source>lumivane: %1</source>
        <extracomment>a command-line error as the terminal shows it: the command&apos;s name, which stays as it is, then the message</extracomment>
        <translation>lumivane&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <extracomment>the error box&apos;s text for an error that carries no message of its own</extracomment>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Pictures</source>
        <extracomment>the open dialog&apos;s file type that shows every picture Lumivane can open</extracomment>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>the open dialog&apos;s file type that shows every file, pictures or not</extracomment>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Save New Bitmap</source>
        <extracomment>the title of SaveAs&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>Enregistrer une nouvelle image</translation>
    </message>
    <message>
        <source>Please Choose a Bitmap to Load and Edit</source>
        <extracomment>the title of Open&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>Veuillez choisir une image à charger et à modifier</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lumivane Help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Aide de Lumivane</translation>
    </message>
    <message>
        <source>Look Ma.  No Scrollbars!  The actual-sized image you are editing appears on the screen behind the Lumivane Control Panel.  It can be dragged around like a piece of cardboard with your mouse.</source>
        <extracomment>the help window&apos;s note on the picture window, beside a photograph: the picture is shown without scroll bars and is moved by dragging it; &quot;Look Ma.&quot; is a playful opening</extracomment>
        <translation>Regarde, maman&#xa0;!  Sans barres de défilement&#xa0;!  L&apos;image que vous modifiez s&apos;affiche en taille réelle derrière le panneau de réglage de Lumivane.  Faites-la glisser à la souris comme un bout de carton.</translation>
    </message>
    <message>
        <source>This allows you to temporarily save the settings in two Memory Banks: A and B.  Adjust the sliders then press it.  The sliders will return to their respective initial states.  Then you can change sliders again for bank B.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Memory A&lt;&gt;B button, to which a line points</extracomment>
        <translation>Ce bouton garde temporairement les réglages dans deux banques de mémoire&#xa0;: A et B.  Réglez les curseurs, puis appuyez dessus.  Les curseurs reviennent alors chacun à leur position initiale.  Vous pouvez ensuite les régler à nouveau pour la banque B.</translation>
    </message>
    <message>
        <source>Resets all knobs to zero state and clears all memories.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Reset button, to which a line points; the label is narrow</extracomment>
        <translation>Remet tous les boutons à zéro et vide toutes les mémoires.</translation>
    </message>
    <message>
        <source>These sliders mimic television control knobs and in real-time change a duplicate of your image.  Nothing is permanent until you save however.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s sliders, to which a line points</extracomment>
        <translation>Ces curseurs imitent les boutons de réglage d&apos;un téléviseur et modifient en temps réel une copie de votre image.  Rien n&apos;est définitif tant que vous n&apos;enregistrez pas.</translation>
    </message>
    <message>
        <source>Keys.  Ctrl+O opens a picture, Ctrl+S saves it, Ctrl+Shift+S saves it under a new name, Ctrl+Q quits and F1 shows this help.  Ctrl+- and Ctrl++ zoom out and in, Ctrl+0 goes back to the actual size, F fits the picture to the screen, and Ctrl+wheel zooms around the pointer.  Hold \ (backslash) to see the original picture.  J turns the clipping warning on and off, and H shows the histogram window.  A picture file dropped on either window opens.</source>
        <extracomment>the help window&apos;s paragraph on the keys: the keys themselves (Ctrl+O, F1, F, J, H, ) work the same in every language</extracomment>
        <translation>Touches.  Ctrl+O ouvre une image, Ctrl+S l&apos;enregistre, Ctrl+Maj+S l&apos;enregistre sous un autre nom, Ctrl+Q quitte et F1 affiche cette aide.  Ctrl+- et Ctrl++ font un zoom arrière et avant, Ctrl+0 revient à la taille réelle, F ajuste l&apos;image à l&apos;écran et Ctrl+molette zoome autour du pointeur.  Maintenez \ (barre oblique inverse) pour voir l&apos;image d&apos;origine.  J active et désactive l&apos;avertissement d&apos;écrêtage, et H affiche l&apos;histogramme.  Un fichier image déposé sur l&apos;une ou l&apos;autre fenêtre s&apos;ouvre.</translation>
    </message>
    <message>
        <source>Close Help</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>HistogramWindow</name>
    <message>
        <source>Histogram</source>
        <extracomment>the histogram window&apos;s title: the red, green and blue histograms of the picture</extracomment>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Highlights clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its brightest, a percentage with one decimal (&quot;12.5 %&quot;)</extracomment>
        <translation>Hautes lumières écrêtées&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Shadows clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its darkest, a percentage with one decimal (&quot;0.3 %&quot;)</extracomment>
        <translation>Ombres écrêtées&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Red, green and blue histograms of %1 pixels. %2. %3.</source>
        <extracomment>the histogram&apos;s description for screen readers: the number of the picture&apos;s pixels, then the window&apos;s two lines, &quot;Highlights clipped: ...&quot; and &quot;Shadows clipped: ...&quot;</extracomment>
        <translation>Histogrammes rouge, vert et bleu de %1 pixels. %2. %3.</translation>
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
        <translation>Réglage des couleurs d&apos;image</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with @KNOB_COUNT@ television-style knobs</source>
        <translation>Régler les couleurs d&apos;une image avec @KNOB_COUNT@ boutons façon téléviseur</translation>
    </message>
    <message>
        <source>picture;photo;image;colour;color;tint;brightness;contrast;bitmap;BMP;</source>
        <extracomment>The desktop&apos;s search words: keep the list form, each word followed by a semicolon.</extracomment>
        <translation>image;photo;couleur;ton;teinte;luminosité;contraste;bitmap;BMP;picture;colour;color;tint;brightness;contrast;</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with television-style knobs</source>
        <translation>Régler les couleurs d&apos;une image avec des boutons façon téléviseur</translation>
    </message>
    <message>
        <source>Lumivane adjusts the colours of one picture with @KNOB_COUNT@ slider knobs, the way a television&apos;s controls do: red, green and blue tint, brightness, contrast, intensity and a per-pixel effect. The picture is shown at actual size, pinned to the top-left corner of the screen, and a small knob panel stays on top of it.</source>
        <translation>Lumivane règle les couleurs d&apos;une image avec @KNOB_COUNT@ boutons à curseur, comme les réglages d&apos;un téléviseur&#xa0;: ton rouge, ton vert et ton bleu, luminosité, contraste, intensité et un effet appliqué à chaque pixel. L&apos;image est affichée en taille réelle, calée dans le coin supérieur gauche de l&apos;écran, et un petit panneau de réglage reste au-dessus d&apos;elle.</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Fonctionnalités&#xa0;:</translation>
    </message>
    <message>
        <source>Every knob movement renders the picture anew from an untouched copy, at once</source>
        <translation>Chaque mouvement d&apos;un bouton recalcule aussitôt l&apos;image à partir d&apos;une copie intacte</translation>
    </message>
    <message>
        <source>Nothing is permanent until you save; Reset and a second memory make it easy to compare</source>
        <translation>Rien n&apos;est définitif tant que vous n&apos;enregistrez pas&#xa0;; «&#xa0;Réinitialiser&#xa0;» et une seconde mémoire facilitent les comparaisons</translation>
    </message>
    <message>
        <source>See the whole photo: zoom out to whole fractions (Ctrl+-, Ctrl+0, F to fit, Ctrl+wheel), every level an exact average of the full-resolution picture, and zoom in to 800 % (Ctrl++)</source>
        <translation>Voir toute la photo&#xa0;: zoom arrière par fractions entières (Ctrl+-, Ctrl+0, F pour ajuster, Ctrl+molette), chaque niveau étant une moyenne exacte de l&apos;image en pleine résolution, et zoom avant jusqu&apos;à 800&#xa0;% (Ctrl++)</translation>
    </message>
    <message>
        <source>Hold the backslash key to see the original picture at the same place</source>
        <translation>Maintenir la touche barre oblique inverse pour voir l&apos;image d&apos;origine au même endroit</translation>
    </message>
    <message>
        <source>Opens @READ_FORMATS@ pictures</source>
        <extracomment>@READ_FORMATS@ is the list of picture types, e.g. &quot;BMP, PNG, JPEG&quot;.</extracomment>
        <translation>Ouvre les images @READ_FORMATS@</translation>
    </message>
    <message>
        <source>A headless renderer, lumivane-render, applies the same knobs from the command line</source>
        <translation>Un moteur de rendu sans interface, lumivane-render, applique les mêmes réglages en ligne de commande</translation>
    </message>
    <message>
        <source>A picture with the knob panel above it</source>
        <translation>Une image avec le panneau de réglage au-dessus</translation>
    </message>
    <message>
        <source>The about window with the terms of use</source>
        <translation>La fenêtre «&#xa0;À propos&#xa0;» avec les conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>A search word.</extracomment>
        <translation>image</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A search word.</extracomment>
        <translation>photo</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>A search word.</extracomment>
        <translation>couleur</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A search word.</extracomment>
        <translation>luminosité</translation>
    </message>
    <message>
        <source>contrast</source>
        <extracomment>A search word.</extracomment>
        <translation>contraste</translation>
    </message>
    <message>
        <source>First release for the Linux desktop.</source>
        <translation>Première version pour le bureau Linux.</translation>
    </message>
</context>
<context>
    <name>KnobNames</name>
    <message>
        <source>Red Tint</source>
        <extracomment>the knob that shifts colours towards red, or away from it</extracomment>
        <translation>Ton rouge</translation>
    </message>
    <message>
        <source>Green Tint</source>
        <extracomment>the knob that shifts colours towards green, or away from it</extracomment>
        <translation>Ton vert</translation>
    </message>
    <message>
        <source>Blue Tint</source>
        <extracomment>the knob that shifts colours towards blue, or away from it</extracomment>
        <translation>Ton bleu</translation>
    </message>
    <message>
        <source>Brightness</source>
        <extracomment>the knob that makes the picture lighter or darker</extracomment>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>the knob for the picture&apos;s contrast</extracomment>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Intensity</source>
        <extracomment>the knob for the strength of the picture&apos;s colours (their saturation)</extracomment>
        <translation>Intensité</translation>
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
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>File menu item: asks for a picture to open</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>File menu item: saves the picture over the file it was opened from</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <extracomment>File menu item: saves the picture under a new name (&quot;Save As&quot;), written as one word here</extracomment>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>File menu item: turns the program&apos;s sounds off</extracomment>
        <translation>Se taire</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>File menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>Faire du bruit</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>File menu item: quits the program</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the help window</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the about window</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>the knob panel&apos;s menu bar item: minimizes (hides) all of the program&apos;s windows; a short word, like the menu bar&apos;s others</extracomment>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>the knob panel&apos;s button: every knob back to 0, and Memory A&lt;&gt;B&apos;s bank emptied</extracomment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Memory A&lt;&gt;B</source>
        <extracomment>the knob panel&apos;s button: swaps the knobs&apos; positions with the ones it keeps, so that two settings (A and B) can be compared</extracomment>
        <translation>Mémoire A&lt;&gt;B</translation>
    </message>
    <message>
        <source>%1 Use SaveAs to save the picture under a name of one of them.</source>
        <extracomment>after the message that the picture&apos;s name is of a format Lumivane cannot write, which lists the formats it writes; SaveAs is the File menu item</extracomment>
        <translation>%1 Utilisez «&#xa0;Enregistrer sous&#xa0;» pour enregistrer l&apos;image sous un nom de l&apos;un de ces formats.</translation>
    </message>
    <message>
        <source>%1 names a folder, not a file. Choose a name for the picture&apos;s file in it.</source>
        <extracomment>SaveAs&apos;s error: %1 is the name chosen in its dialog</extracomment>
        <translation>%1 est un dossier, pas un fichier. Choisissez-y un nom pour le fichier de l&apos;image.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Out of menu command ids</source>
        <extracomment>an error of the program itself: its menus have more items than it can number</extracomment>
        <translation>Plus d&apos;identifiants de commande de menu disponibles</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Not enough memory to open a picture of %1 x %2 pixels</source>
        <extracomment>the picture&apos;s width and height in pixels</extracomment>
        <translation>Mémoire insuffisante pour ouvrir une image de %1 x %2 pixels</translation>
    </message>
    <message>
        <source>%1: it is empty, not a picture</source>
        <extracomment>%1 is the file&apos;s name, or &quot;standard input&quot;</extracomment>
        <translation>%1&#xa0;: vide, ce n&apos;est pas une image</translation>
    </message>
    <message>
        <source>%1: Lumivane reads %2 pictures but cannot write them; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 a picture format (GIF, TGA...), %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1&#xa0;: Lumivane lit les images %2 mais ne sait pas les écrire&#xa0;; il écrit %3.</translation>
    </message>
    <message>
        <source>%1: .%2 names no picture format Lumivane writes; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 its extension, %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1&#xa0;: .%2 ne désigne aucun format d&apos;image que Lumivane sait écrire&#xa0;; il écrit %3.</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>the AVIF encoder failed: %1</source>
        <extracomment>%1 is libavif&apos;s reason</extracomment>
        <translation>l&apos;encodeur AVIF a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Image bitmap non valide</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Bitmap image is too large: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>Image bitmap trop grande&#xa0;: %1 x %2 pixels&#xa0;; au plus %3 pixels peuvent être ouverts</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>The picture is too large for a bitmap file</source>
        <translation>L&apos;image est trop grande pour un fichier bitmap</translation>
    </message>
    <message>
        <source>Cannot record the new files in %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;inscrire durablement les nouveaux fichiers dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Impossible de créer le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no program is reading from this pipe</source>
        <translation>aucun programme ne lit ce tube</translation>
    </message>
    <message>
        <source>it is no longer a regular file</source>
        <translation>ce n&apos;est plus un fichier ordinaire</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>un autre fichier a pris sa place pendant son enregistrement</translation>
    </message>
    <message>
        <source>it is too large to keep a copy of its old content while it is written in place</source>
        <translation>il est trop grand pour garder une copie de son ancien contenu pendant sa réécriture sur place</translation>
    </message>
    <message>
        <source>%1; the old content could not be put back either: %2</source>
        <extracomment>%1 and %2 are the system&apos;s reasons</extracomment>
        <translation>%1&#xa0;; l&apos;ancien contenu n&apos;a pas pu être rétabli non plus&#xa0;: %2</translation>
    </message>
    <message>
        <source>another program made a file of that name meanwhile, which is left as it is</source>
        <translation>entre-temps, un autre programme a créé un fichier de ce nom, qui est laissé tel quel</translation>
    </message>
    <message>
        <source>Cannot create file: no file name was given</source>
        <translation>Impossible de créer le fichier&#xa0;: aucun nom de fichier n&apos;a été donné</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a folder</source>
        <translation>Impossible de créer le fichier %1&#xa0;: c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is a device or socket, not a file</source>
        <translation>c&apos;est un périphérique ou un socket, pas un fichier</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>its image holds no data (%1); the background is shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>son image ne contient aucune donnée (%1)&#xa0;; l&apos;arrière-plan est affiché</translation>
    </message>
    <message>
        <source>GIF announces a picture of no pixels</source>
        <translation>le GIF annonce une image sans aucun pixel</translation>
    </message>
    <message>
        <source>an image block without a colour table (shown in greys)</source>
        <translation>un bloc d&apos;image sans table de couleurs (affiché en niveaux de gris)</translation>
    </message>
    <message>
        <source>%1 in an image block; what it holds beyond is not shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>%1 dans un bloc d&apos;image&#xa0;; la suite de son contenu n&apos;est pas affichée</translation>
    </message>
    <message>
        <source>colour indices beyond its colour table (shown black)</source>
        <translation>des indices de couleur au-delà de sa table de couleurs (affichés en noir)</translation>
    </message>
    <message>
        <source>GIF damaged (%1) before its first image</source>
        <extracomment>%1 is giflib&apos;s reason, or &quot;no image&quot;</extracomment>
        <translation>GIF endommagé (%1) avant sa première image</translation>
    </message>
    <message>
        <source>no image</source>
        <translation>aucune image</translation>
    </message>
    <message>
        <source>its plain-text extension (text to draw over the picture) is not shown and is not kept</source>
        <translation>son extension de texte brut (texte à dessiner sur l&apos;image) n&apos;est ni affichée ni conservée</translation>
    </message>
    <message>
        <source>GIF damaged (%1)</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>GIF endommagé (%1)</translation>
    </message>
    <message>
        <source>%1 damaged (%2)</source>
        <extracomment>%1 is the format, HEIF or AVIF; %2 libheif&apos;s reason</extracomment>
        <translation>%1 endommagé (%2)</translation>
    </message>
    <message>
        <source>AVIF pictures cannot be read here: libheif has no AV1 decoder (libheif-plugin-dav1d or -aomdec)</source>
        <translation>Les images AVIF ne peuvent pas être lues ici&#xa0;: libheif n&apos;a pas de décodeur AV1 (libheif-plugin-dav1d ou -aomdec)</translation>
    </message>
    <message>
        <source>HEIF pictures cannot be read here: libheif has no HEVC decoder (libheif-plugin-libde265)</source>
        <translation>Les images HEIF ne peuvent pas être lues ici&#xa0;: libheif n&apos;a pas de décodeur HEVC (libheif-plugin-libde265)</translation>
    </message>
    <message>
        <source>%1 damaged (no pixels)</source>
        <extracomment>%1 is the format, HEIF or AVIF</extracomment>
        <translation>%1 endommagé (aucun pixel)</translation>
    </message>
    <message>
        <source>not enough memory for the encoded picture</source>
        <translation>mémoire insuffisante pour l&apos;image encodée</translation>
    </message>
    <message>
        <source>the HEIC encoder failed</source>
        <translation>l&apos;encodeur HEIC a échoué</translation>
    </message>
    <message>
        <source>HEIC cannot be written here: libheif has no HEVC encoder (libheif-plugin-x265)</source>
        <translation>Le HEIC ne peut pas être écrit ici&#xa0;: libheif n&apos;a pas d&apos;encodeur HEVC (libheif-plugin-x265)</translation>
    </message>
    <message>
        <source>JPEG XL damaged (%1)</source>
        <extracomment>%1 says what is wrong: &quot;the file ends early&quot;...</extracomment>
        <translation>JPEG XL endommagé (%1)</translation>
    </message>
    <message>
        <source>the decoder refused its settings</source>
        <translation>le décodeur a refusé ses paramètres</translation>
    </message>
    <message>
        <source>the decoder stopped with an error</source>
        <translation>le décodeur s&apos;est arrêté sur une erreur</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>le fichier se termine prématurément</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>aucune taille d&apos;image</translation>
    </message>
    <message>
        <source>its pixels do not fit its size</source>
        <translation>ses pixels ne correspondent pas à sa taille</translation>
    </message>
    <message>
        <source>its pixels cannot be taken</source>
        <translation>ses pixels ne peuvent pas être récupérés</translation>
    </message>
    <message>
        <source>no picture in it</source>
        <translation>il ne contient aucune image</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the metadata</source>
        <translation>l&apos;encodeur JPEG XL a refusé les métadonnées</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s size</source>
        <translation>l&apos;encodeur JPEG XL a refusé la taille de l&apos;image</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s colour profile</source>
        <translation>l&apos;encodeur JPEG XL a refusé le profil colorimétrique de l&apos;image</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused sRGB</source>
        <translation>l&apos;encodeur JPEG XL a refusé sRGB</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture</source>
        <translation>l&apos;encodeur JPEG XL a refusé l&apos;image</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed</source>
        <translation>l&apos;encodeur JPEG XL a échoué</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a message about a file: %1 is the file&apos;s name, %2 what is wrong with it</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>joins the items of a list but the last: &quot;PNG, JPEG and TIFF&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>joins the last item of a list: &quot;PNG, JPEG and TIFF&quot;</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>not a netpbm picture</source>
        <translation>ce n&apos;est pas une image netpbm</translation>
    </message>
    <message>
        <source>netpbm header damaged: no width and height</source>
        <translation>en-tête netpbm endommagé&#xa0;: ni largeur ni hauteur</translation>
    </message>
    <message>
        <source>netpbm header announces a picture of no pixels</source>
        <translation>l&apos;en-tête netpbm annonce une image sans aucun pixel</translation>
    </message>
    <message>
        <source>netpbm header damaged: its maximum value is not between 1 and 65535</source>
        <translation>en-tête netpbm endommagé&#xa0;: sa valeur maximale n&apos;est pas comprise entre 1 et 65535</translation>
    </message>
    <message>
        <source>netpbm header damaged: no white space before the pixels</source>
        <translation>en-tête netpbm endommagé&#xa0;: aucun caractère d&apos;espacement avant les pixels</translation>
    </message>
    <message>
        <source>netpbm file ends before its first row of pixels</source>
        <translation>le fichier netpbm se termine avant sa première ligne de pixels</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 rows; the rest is shown white</source>
        <translation>le fichier se termine après %1 de ses %2 lignes&#xa0;; le reste est affiché en blanc</translation>
    </message>
    <message>
        <source>values above the maximum its header gives</source>
        <translation>des valeurs dépassent le maximum indiqué par son en-tête</translation>
    </message>
    <message>
        <source>its XMP could not be encoded</source>
        <translation>son XMP n&apos;a pas pu être encodé</translation>
    </message>
    <message>
        <source>its maker notes are damaged and are not kept; the rest of its EXIF is</source>
        <translation>ses notes du fabricant sont endommagées et ne sont pas conservées&#xa0;; le reste de ses données EXIF l&apos;est</translation>
    </message>
    <message>
        <source>maker notes</source>
        <extracomment>a part of a photo&apos;s EXIF, named in a list beside EXIF, XMP and IPTC</extracomment>
        <translation>notes du fabricant</translation>
    </message>
    <message>
        <source>its colour profile is damaged and is not kept</source>
        <translation>son profil colorimétrique est endommagé et n&apos;est pas conservé</translation>
    </message>
    <message>
        <source>its %1 data and its colour profile are damaged and are not kept</source>
        <extracomment>%1 names the kinds of metadata: &quot;EXIF&quot;, &quot;XMP and IPTC&quot;...</extracomment>
        <translation>ses données %1 et son profil colorimétrique sont endommagés et ne sont pas conservés</translation>
    </message>
    <message>
        <source>its %1 data are damaged and are not kept</source>
        <extracomment>%1 names two or more kinds of metadata: &quot;XMP and IPTC&quot;...</extracomment>
        <translation>ses données %1 sont endommagées et ne sont pas conservées</translation>
    </message>
    <message>
        <source>its %1 data is damaged and is not kept</source>
        <extracomment>%1 names one kind of metadata: &quot;EXIF&quot;, &quot;XMP&quot;...</extracomment>
        <translation>ses données %1 sont endommagées et ne sont pas conservées</translation>
    </message>
    <message>
        <source>its maker notes point at data outside them (the original decision data), which is not kept</source>
        <translation>ses notes du fabricant renvoient à des données situées hors d&apos;elles (les données de décision d&apos;origine), qui ne sont pas conservées</translation>
    </message>
    <message>
        <source>its metadata is damaged and is not kept</source>
        <translation>ses métadonnées sont endommagées et ne sont pas conservées</translation>
    </message>
    <message>
        <source>some of its PNG text or colour chunks are damaged and are not kept</source>
        <translation>certains de ses blocs PNG de texte ou de couleur sont endommagés et ne sont pas conservés</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is not a WebP file</source>
        <translation>ce que produit le module d&apos;écriture WebP n&apos;est pas un fichier WebP</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is damaged</source>
        <translation>ce que produit le module d&apos;écriture WebP est endommagé</translation>
    </message>
    <message>
        <source>an animated WebP cannot take metadata here</source>
        <translation>un WebP animé ne peut pas recevoir de métadonnées ici</translation>
    </message>
    <message>
        <source>its colour profile could not be compressed</source>
        <translation>son profil colorimétrique n&apos;a pas pu être compressé</translation>
    </message>
    <message>
        <source>its XMP segment is missing from the written file</source>
        <translation>son segment XMP manque dans le fichier écrit</translation>
    </message>
    <message>
        <source>the written file could not be read back</source>
        <translation>le fichier écrit n&apos;a pas pu être relu</translation>
    </message>
    <message>
        <source>Cannot write file %1: its metadata could not be written (%2)</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: ses métadonnées n&apos;ont pas pu être écrites (%2)</translation>
    </message>
    <message>
        <source>PNG signature damaged</source>
        <translation>signature PNG endommagée</translation>
    </message>
    <message>
        <source>GIF signature damaged</source>
        <translation>signature GIF endommagée</translation>
    </message>
    <message>
        <source>JPEG damaged at its start</source>
        <translation>JPEG endommagé dès son début</translation>
    </message>
    <message>
        <source>WebP damaged at its start</source>
        <translation>WebP endommagé dès son début</translation>
    </message>
    <message>
        <source>TIFF damaged at its start</source>
        <translation>TIFF endommagé dès son début</translation>
    </message>
    <message>
        <source>the content is not %1</source>
        <extracomment>%1 is the picture format the file&apos;s name promises: PNG, JPEG, netpbm...</extracomment>
        <translation>le contenu n&apos;est pas au format %1</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read</source>
        <translation>ce n&apos;est pas une image que Lumivane sait lire</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read (%1)</source>
        <extracomment>%1 says why: &quot;PNG signature damaged&quot;, &quot;the content is not JPEG&quot;...</extracomment>
        <translation>ce n&apos;est pas une image que Lumivane sait lire (%1)</translation>
    </message>
    <message>
        <source>too large to open: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>trop grande pour être ouverte&#xa0;: %1 x %2 pixels&#xa0;; au plus %3 pixels peuvent être ouverts</translation>
    </message>
    <message>
        <source>not enough memory to open a picture of %1 x %2 pixels</source>
        <translation>mémoire insuffisante pour ouvrir une image de %1 x %2 pixels</translation>
    </message>
    <message>
        <source>transparency</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>de la transparence</translation>
    </message>
    <message>
        <source>more than 8 bits a channel</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>plus de 8 bits par canal</translation>
    </message>
    <message>
        <source>%1 frames or pages</source>
        <extracomment>what a picture holds that a save cannot keep, in a list; %1 is a number, 2 or more</extracomment>
        <translation>%1 trames ou pages</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>joins what a picture&apos;s decoder found damaged: &quot;the file ends early; ...&quot;</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>cannot open it: it is a folder, not a picture</source>
        <translation>impossible de l&apos;ouvrir&#xa0;: c&apos;est un dossier, pas une image</translation>
    </message>
    <message>
        <source>cannot open it: there is no such file</source>
        <translation>impossible de l&apos;ouvrir&#xa0;: ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot open it: %1</source>
        <translation>impossible de l&apos;ouvrir&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>impossible de le lire&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 bytes for a picture of %2 x %3 pixels</source>
        <translation>%1 octets pour une image de %2 x %3 pixels</translation>
    </message>
    <message>
        <source>%1 bytes, more than a picture of its kind holds</source>
        <translation>%1 octets, plus que n&apos;en contient une image de ce type</translation>
    </message>
    <message>
        <source>an empty picture has no %1 form</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>une image vide ne peut pas être écrite en %1</translation>
    </message>
    <message>
        <source>no writer for the %1 format</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>aucun module d&apos;écriture pour le format %1</translation>
    </message>
    <message>
        <source>not enough memory to read a PNG</source>
        <translation>mémoire insuffisante pour lire un PNG</translation>
    </message>
    <message>
        <source>PNG header damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>en-tête PNG endommagé (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG endommagé (%1)</translation>
    </message>
    <message>
        <source>damaged after its pixels (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>endommagé après ses pixels (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG endommagé (%1) après %2 de ses %3 lignes&#xa0;; le reste est affiché en blanc</translation>
    </message>
    <message>
        <source>TGA header describes no picture that can be read</source>
        <translation>l&apos;en-tête TGA ne décrit aucune image lisible</translation>
    </message>
    <message>
        <source>TGA of more bytes than its reader takes</source>
        <translation>TGA de plus d&apos;octets que son lecteur n&apos;en accepte</translation>
    </message>
    <message>
        <source>TGA damaged (%1)</source>
        <extracomment>%1 is stb_image&apos;s reason</extracomment>
        <translation>TGA endommagé (%1)</translation>
    </message>
    <message>
        <source>the file ends before its last pixel; the rest is shown black</source>
        <translation>le fichier se termine avant son dernier pixel&#xa0;; le reste est affiché en noir</translation>
    </message>
    <message>
        <source>TIFF damaged (%1)</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF endommagé (%1)</translation>
    </message>
    <message>
        <source>TIFF announces a picture of no pixels</source>
        <translation>le TIFF annonce une image sans aucun pixel</translation>
    </message>
    <message>
        <source>TIFF of a layout its reader does not take (%1 samples of %2 bits)</source>
        <translation>TIFF d&apos;une organisation que son lecteur ne prend pas en charge (%1 échantillons de %2 bits)</translation>
    </message>
    <message>
        <source>TIFF damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF endommagé (%1) après %2 de ses %3 lignes&#xa0;; le reste est affiché en blanc</translation>
    </message>
</context>
<context>
    <name>PictureSave</name>
    <message>
        <source>metadata</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>des métadonnées</translation>
    </message>
    <message>
        <source>a colour profile</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>un profil colorimétrique</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. %1 is damaged (%3): other tools may still recover more of it, but the saved picture keeps only what is shown. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list), %3 what was found damaged in it</extracomment>
        <translation>%1 contient %2, que l&apos;image enregistrée ne peut pas conserver. %1 est endommagé (%3)&#xa0;: d&apos;autres outils pourraient encore en récupérer davantage, mais l&apos;image enregistrée ne conserve que ce qui est affiché. Enregistrer sans ces éléments&#xa0;?</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list)</extracomment>
        <translation>%1 contient %2, que l&apos;image enregistrée ne peut pas conserver. Enregistrer sans ces éléments&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is damaged (%2): other tools may still recover more of it, but the saved picture keeps only what is shown. Save over it?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what was found damaged in it</extracomment>
        <translation>%1 est endommagé (%2)&#xa0;: d&apos;autres outils pourraient encore en récupérer davantage, mais l&apos;image enregistrée ne conserve que ce qui est affiché. Écraser le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Save over it?</source>
        <extracomment>asked before a save over the opened file</extracomment>
        <translation>Écraser le fichier&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Help</source>
        <extracomment>popup menu item: shows the help window</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>popup menu item: shows the about window with the terms of use</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>popup menu item: turns the program&apos;s sounds off</extracomment>
        <translation>Se taire</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>popup menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>Faire du bruit</translation>
    </message>
    <message>
        <source>Clipping Warning</source>
        <extracomment>popup menu item with a check mark: marks the picture&apos;s clipped pixels, those at their brightest red and those at their darkest blue</extracomment>
        <translation>Avertissement d&apos;écrêtage</translation>
    </message>
    <message>
        <source>Histogram</source>
        <extracomment>popup menu item with a check mark: shows or hides the histogram window</extracomment>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>an error message about a picture file: the file&apos;s name, then what went wrong</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; shown as sRGB</source>
        <extracomment>told after a picture is opened: %1 is its file; its colours are shown as if it had no profile</extracomment>
        <translation>%1&#xa0;: son profil colorimétrique est inutilisable&#xa0;; affichage en sRGB</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels</extracomment>
        <translation>Image de %1 × %2 pixels</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, shown at %3</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels, and the zoom level it is shown at (&quot;1/4&quot;, &quot;200 %&quot;)</extracomment>
        <translation>Image de %1 × %2 pixels, affichée à %3</translation>
    </message>
</context>
<context>
    <name>Renderer</name>
    <message>
        <source>%1/%2 files, %3 files/s, about %4 s left</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second, seconds left</extracomment>
        <translation>%1/%2 fichiers, %3 fichiers/s, environ %4 s restantes</translation>
    </message>
    <message>
        <source>%1/%2 files, %3 files/s</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second</extracomment>
        <translation>%1/%2 fichiers, %3 fichiers/s</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>standard output is a terminal; give an output file or redirect it</source>
        <translation>la sortie standard est un terminal&#xa0;; indiquez un fichier de sortie ou redirigez-la</translation>
    </message>
    <message>
        <source>Try &apos;lumivane-render --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;lumivane-render --help&#xa0;» pour plus d&apos;informations.</translation>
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
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>lumivane-render adjust [knobs and options as above] --out-dir DIR INPUT...</source>
        <extracomment>the commands, option names and INPUT, DIR stay as they are</extracomment>
        <translation>lumivane-render adjust [boutons et options ci-dessus] --out-dir DIR INPUT...</translation>
    </message>
    <message>
        <source>Renders INPUT as the knob panel does, with each knob at slider
position N (default 0), and saves the result as OUTPUT.</source>
        <extracomment>INPUT, OUTPUT and N stay as they are</extracomment>
        <translation>Traite INPUT comme le fait le panneau de réglage, chaque bouton à la
position N (0 par défaut), et enregistre le résultat dans OUTPUT.</translation>
    </message>
    <message>
        <source>Ranges: %1.</source>
        <extracomment>%1 lists the knobs&apos; options and ranges: &quot;red, green -255..255; ...&quot;</extracomment>
        <translation>Plages&#xa0;: %1.</translation>
    </message>
    <message>
        <source>INPUT may be any picture (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM, TGA,
HEIC, AVIF, JPEG XL);</source>
        <extracomment>INPUT stays as it is; the formats are named as they are</extracomment>
        <translation>INPUT peut être n&apos;importe quelle image (BMP, PNG, JPEG, TIFF, WebP,
GIF, PPM, TGA, HEIC, AVIF, JPEG XL)&#xa0;;</translation>
    </message>
    <message>
        <source>OUTPUT is written in the format its extension names (%1; BMP for a name without one; any other extension is refused), or F: %2.</source>
        <extracomment>OUTPUT and F stay as they are; %1 lists the extensions (&quot;.png, .jpg, ...&quot;), %2 the formats&apos; own names as --format takes them (&quot;bmp, png, ... or jxl&quot;)</extracomment>
        <translation>OUTPUT est écrit dans le format que désigne son extension (%1&#xa0;; BMP pour un nom sans extension&#xa0;; toute autre extension est refusée), ou F&#xa0;: %2.</translation>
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
        <translation>Q (1..100, 95 par défaut) est la qualité JPEG, WebP, HEIC, AVIF et
JPEG XL (100&#xa0;: AVIF et JPEG XL sans perte). La sortie garde les
métadonnées (EXIF, XMP, IPTC) et le profil colorimétrique de l&apos;entrée
si son format le permet&#xa0;; --strip n&apos;écrit ni les unes ni l&apos;autre.
--to-srgb convertit les valeurs du profil colorimétrique de l&apos;entrée
en sRGB et n&apos;écrit aucun profil&#xa0;: la copie pour les endroits qui
suppriment les profils. «&#xa0;-&#xa0;» en INPUT lit l&apos;entrée standard, en OUTPUT
écrit la sortie standard (BMP sauf avec --format). Avec --out-dir,
chaque INPUT est enregistré dans DIR sous son nom, plusieurs à la fois.</translation>
    </message>
    <message>
        <source>lumivane-render stats [knobs as above] INPUT...</source>
        <extracomment>the command and INPUT stay as they are</extracomment>
        <translation>lumivane-render stats [boutons ci-dessus] INPUT...</translation>
    </message>
    <message>
        <source>Renders each INPUT as adjust does and prints, instead of saving
it, one JSON object a line in the order given: input, width,
height, histogram (red, green, blue: 256 counts each) and clipped
(highlights: pixels with a channel at 255; shadows: with a channel
at 0 and none at 255). &apos;-&apos; reads standard input. Several at once.</source>
        <extracomment>INPUT stays as it is, and so do the JSON object&apos;s keys: input, width, height, histogram, red, green, blue, clipped, highlights and shadows</extracomment>
        <translation>Traite chaque INPUT comme adjust et affiche, au lieu de l&apos;enregistrer,
un objet JSON par ligne dans l&apos;ordre donné&#xa0;: input, width, height,
histogram (red, green, blue&#xa0;: 256 comptes chacun) et clipped
(highlights&#xa0;: pixels ayant un canal à 255&#xa0;; shadows&#xa0;: ayant un canal à 0
et aucun à 255). «&#xa0;-&#xa0;» lit l&apos;entrée standard. Plusieurs à la fois.</translation>
    </message>
    <message>
        <source>Draws SRC onto DEST with Composite K times (default 1) and saves
the result as OUT (standard output for &apos;-&apos;; --format, --quality,
--strip and --to-srgb as for adjust).</source>
        <extracomment>SRC, DEST, K, OUT, Composite and the options stay as they are</extracomment>
        <translation>Dessine SRC sur DEST avec Composite K fois (1 par défaut) et
enregistre le résultat dans OUT (sortie standard pour «&#xa0;-&#xa0;»&#xa0;; --format,
--quality, --strip et --to-srgb comme pour adjust).</translation>
    </message>
    <message>
        <source>&apos;--&apos; ends the options; every option may be given once.
Options take their value as the next argument or after &apos;=&apos; (--red=10).</source>
        <translation>«&#xa0;--&#xa0;» termine les options&#xa0;; chaque option peut être donnée une fois.
Une option prend sa valeur de l&apos;argument suivant ou après «&#xa0;=&#xa0;» (--red=10).</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be loaded or saved, 2 usage error.</source>
        <translation>Code de retour&#xa0;: 0 succès, 1 échec de lecture ou d&apos;écriture, 2 erreur d&apos;usage.</translation>
    </message>
    <message>
        <source>Example, a folder of exports checked for clipping:</source>
        <translation>Exemple&#xa0;: vérifier l&apos;écrêtage d&apos;un dossier d&apos;exports&#xa0;:</translation>
    </message>
    <message>
        <source>%1: it has %2 bits per channel; written with 8</source>
        <extracomment>%1 is the file&apos;s name, %2 its bits per channel (10, 12, 16...)</extracomment>
        <translation>%1&#xa0;: %2 bits par canal&#xa0;; écrit en 8 bits</translation>
    </message>
    <message>
        <source>%1: not an integer: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--red), %2 the value given</extracomment>
        <translation>%1&#xa0;: ce n&apos;est pas un entier&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <extracomment>%1 is an option (--red), %2 the value given, %3..%4 the range it must lie in</extracomment>
        <translation>%1&#xa0;: %2 est hors de %3..%4</translation>
    </message>
    <message>
        <source>%1: not a number: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1&#xa0;: ce n&apos;est pas un nombre&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2 is out of range</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1&#xa0;: %2 est hors limites</translation>
    </message>
    <message>
        <source>%1: expected %2 comma-separated values, got &apos;%3&apos;</source>
        <extracomment>%1 is an option (--center), %2 how many values it takes, %3 the value given</extracomment>
        <translation>%1&#xa0;: %2 valeurs séparées par des virgules attendues, «&#xa0;%3&#xa0;» reçu</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>--format: unknown format &apos;%1&apos;; one of %2</source>
        <extracomment>%1 is the format given, %2 the formats&apos; own names: &quot;bmp, png, jpeg, ...&quot;</extracomment>
        <translation>--format&#xa0;: format inconnu «&#xa0;%1&#xa0;»&#xa0;; choisissez %2</translation>
    </message>
    <message>
        <source>--out-dir %1: Not a directory</source>
        <translation>--out-dir %1&#xa0;: N&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>--out-dir %1: No such directory</source>
        <translation>--out-dir %1&#xa0;: Aucun dossier de ce nom</translation>
    </message>
    <message>
        <source>--out-dir takes files, not standard input</source>
        <translation>--out-dir prend des fichiers, pas l&apos;entrée standard</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no file</source>
        <translation>«&#xa0;%1&#xa0;» ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>--out-dir %1 is the folder of %2; its pictures would be overwritten</source>
        <extracomment>%1 is the folder given, %2 an input file in it</extracomment>
        <translation>--out-dir %1 est le dossier de %2&#xa0;; ses images seraient écrasées</translation>
    </message>
    <message>
        <source>two inputs would both be written to %1 in %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the folder given</extracomment>
        <translation>deux entrées seraient écrites toutes les deux sous %1 dans %2</translation>
    </message>
    <message>
        <source>adjust needs INPUT and OUTPUT</source>
        <translation>adjust attend INPUT et OUTPUT</translation>
    </message>
    <message>
        <source>adjust --out-dir needs at least one INPUT</source>
        <translation>adjust --out-dir attend au moins un INPUT</translation>
    </message>
    <message>
        <source>stats saves nothing: --%1 does not apply</source>
        <extracomment>%1 is an option&apos;s name without its dashes: strip, to-srgb</extracomment>
        <translation>stats n&apos;enregistre rien&#xa0;: --%1 ne s&apos;applique pas</translation>
    </message>
    <message>
        <source>stats needs at least one INPUT</source>
        <translation>stats attend au moins un INPUT</translation>
    </message>
    <message>
        <source>standard input (&apos;-&apos;) can be read only once</source>
        <translation>l&apos;entrée standard («&#xa0;-&#xa0;») ne peut être lue qu&apos;une fois</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>composite needs --%1</source>
        <extracomment>%1 is an option&apos;s name without its dashes: dest, source, out</extracomment>
        <translation>composite attend --%1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>standard output: cannot write the counts</source>
        <translation>sortie standard&#xa0;: impossible d&apos;écrire les comptes</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>how messages name the renderer&apos;s standard input, in place of a file&apos;s name</extracomment>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>how messages name the renderer&apos;s standard output, in place of a file&apos;s name</extracomment>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Impossible de lire l&apos;entrée standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot write standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; it cannot be converted to sRGB</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>%1&#xa0;: son profil colorimétrique est inutilisable&#xa0;; l&apos;image ne peut pas être convertie en sRGB</translation>
    </message>
</context>
<context>
    <name>Slider</name>
    <message>
        <source>%1: %2</source>
        <extracomment>a slider&apos;s tooltip: its caption, then its position (&quot;Brightness: +40&quot;)</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Invalid class typecast</source>
        <extracomment>an error of the program itself: a part of a window was put on something that is no window</extracomment>
        <translation>Transtypage de classe non valide</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>window menu (Alt+Space): brings a minimized or maximized window back to its normal size</extracomment>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>window menu (Alt+Space): moves the window with the keys or the mouse</extracomment>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <extracomment>window menu (Alt+Space): resizes the window with the keys or the mouse</extracomment>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>Agrand&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>window menu (Alt+Space): closes the window; Alt+F4, its key, is shown after it</extracomment>
        <translation>&amp;Fermer</translation>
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
        <translation>%1&#xa0;%</translation>
    </message>
</context>
</TS>
