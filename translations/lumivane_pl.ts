<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>LUMIVANE TERMS OF USE</source>
        <translation>WARUNKI UŻYTKOWANIA PROGRAMU LUMIVANE</translation>
    </message>
    <message>
        <source>Lumivane is freeware. You may use it at home and at work, on as many computers as you like, without paying anything.</source>
        <translation>Lumivane jest programem darmowym (freeware). Możesz go używać w domu i w pracy, na dowolnej liczbie komputerów, nie płacąc ani grosza.</translation>
    </message>
    <message>
        <source>You may give away copies of Lumivane, as long as you give it away whole and unchanged and ask nothing for it.</source>
        <translation>Możesz rozdawać kopie programu Lumivane, pod warunkiem że przekazujesz go w całości i bez zmian, niczego za niego nie żądając.</translation>
    </message>
    <message>
        <source>You may not sell Lumivane, rent it out, or pass it off as your own work.</source>
        <translation>Nie wolno ci sprzedawać programu Lumivane, wypożyczać go ani podawać za własne dzieło.</translation>
    </message>
    <message>
        <source>Lumivane changes only the pictures you tell it to save. Keep copies of pictures that matter to you: Save writes over the file you opened, without asking.</source>
        <extracomment>the terms of use: Save, the knob panel&apos;s File menu item, replaces the opened file</extracomment>
        <translation>Lumivane zmienia tylko te obrazy, które każesz mu zapisać. Zachowaj kopie obrazów, na których ci zależy: „Zapisz” nadpisuje otwarty plik bez pytania.</translation>
    </message>
    <message>
        <source>Lumivane comes as it is, without any warranty. Orvantis is not liable for any loss or damage that comes from using it, or from being unable to use it.</source>
        <extracomment>the terms of use: Orvantis is the maker&apos;s name</extracomment>
        <translation>Lumivane jest dostarczany w takim stanie, w jakim jest, bez żadnej gwarancji. Orvantis nie odpowiada za żadne straty ani szkody wynikające z jego używania lub z niemożności jego używania.</translation>
    </message>
    <message>
        <source>The pictures you make with Lumivane are yours.</source>
        <translation>Obrazy, które tworzysz w programie Lumivane, należą do ciebie.</translation>
    </message>
    <message>
        <source>If you agree to these terms, choose &quot;Yes I Agree.&quot; If you do not, choose &quot;No. I Don&apos;t Agree.&quot; and Lumivane will close.</source>
        <extracomment>the terms of use: the quoted answers are the window&apos;s two buttons, &quot;Yes I Agree. [OK]&quot; and &quot;No. I Don&apos;t Agree.&quot;; quote them as you translate the buttons, without &quot;[OK]&quot;</extracomment>
        <translation>Jeśli zgadzasz się na te warunki, wybierz „Tak, zgadzam się.” Jeśli nie, wybierz „Nie. Nie zgadzam się.” – wtedy Lumivane zostanie zamknięty.</translation>
    </message>
    <message>
        <source>About Orvantis</source>
        <extracomment>the about window&apos;s title: Orvantis is the maker&apos;s name</extracomment>
        <translation>O firmie Orvantis</translation>
    </message>
    <message>
        <source>Yes I Agree. [OK]</source>
        <extracomment>the about window&apos;s button that accepts the terms of use and closes the window; [OK] tells that Enter presses it</extracomment>
        <translation>Tak, zgadzam się. [OK]</translation>
    </message>
    <message>
        <source>The Lumivane Terms of Use: read them, then answer below</source>
        <translation>Warunki użytkowania programu Lumivane: przeczytaj je, a potem odpowiedz poniżej</translation>
    </message>
    <message>
        <source>No. I Don&apos;t Agree.</source>
        <extracomment>the about window&apos;s button that refuses the terms of use: it ends the program</extracomment>
        <translation>Nie. Nie zgadzam się.</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <extracomment>the about window: the program&apos;s version number (&quot;1.0.0&quot;) and the build it comes from (a commit, or a name the packager gives)</extracomment>
        <translation>Wersja %1, kompilacja %2</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvantis</source>
        <extracomment>the about window&apos;s copyright notice: Orvantis is the maker&apos;s name</extracomment>
        <translation>Copyright © 2026 Orvantis</translation>
    </message>
    <message>
        <source>Freeware.  All rights reserved.</source>
        <extracomment>the about window: the program costs nothing, and the maker keeps its rights to it</extracomment>
        <translation>Freeware.  Wszelkie prawa zastrzeżone.</translation>
    </message>
</context>
<context>
    <name>ColourProfiles</name>
    <message>
        <source>The colour profiles cannot be linked</source>
        <translation>Nie można połączyć profili kolorów</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: cannot read the display profile: %2</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile, %2 the system&apos;s reason</extracomment>
        <translation>%1: nie można odczytać profilu ekranu: %2</translation>
    </message>
    <message>
        <source>%1: not a colour profile that a monitor can have</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile</extracomment>
        <translation>%1: to nie jest profil kolorów, jaki może mieć monitor</translation>
    </message>
    <message>
        <source>%1 needs a profile file or &quot;none&quot;</source>
        <extracomment>a command-line error: %1 is the option&apos;s name; &quot;none&quot; is what the user types, and stays as it is</extracomment>
        <translation>%1 wymaga pliku profilu lub „none”</translation>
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
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Pictures</source>
        <extracomment>the open dialog&apos;s file type that shows every picture Lumivane can open</extracomment>
        <translation>Wszystkie obrazy</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>the open dialog&apos;s file type that shows every file, pictures or not</extracomment>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Save New Bitmap</source>
        <extracomment>the title of SaveAs&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>Zapisz nowy obraz</translation>
    </message>
    <message>
        <source>Please Choose a Bitmap to Load and Edit</source>
        <extracomment>the title of Open&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>Wybierz obraz do wczytania i edycji</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lumivane Help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Pomoc programu Lumivane</translation>
    </message>
    <message>
        <source>Look Ma.  No Scrollbars!  The actual-sized image you are editing appears on the screen behind the Lumivane Control Panel.  It can be dragged around like a piece of cardboard with your mouse.</source>
        <extracomment>the help window&apos;s note on the picture window, beside a photograph: the picture is shown without scroll bars and is moved by dragging it; &quot;Look Ma.&quot; is a playful opening</extracomment>
        <translation>Patrz, mamo!  Bez pasków przewijania!  Edytowany obraz w rzeczywistym rozmiarze pojawia się na ekranie za panelem pokręteł Lumivane.  Możesz go przeciągać myszą jak kawałek tektury.</translation>
    </message>
    <message>
        <source>This allows you to temporarily save the settings in two Memory Banks: A and B.  Adjust the sliders then press it.  The sliders will return to their respective initial states.  Then you can change sliders again for bank B.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Memory A&lt;&gt;B button, to which a line points</extracomment>
        <translation>Pozwala tymczasowo zapamiętać ustawienia w dwóch bankach pamięci: A i B.  Ustaw suwaki, a następnie naciśnij ten przycisk.  Suwaki wrócą do swoich położeń początkowych.  Potem możesz ponownie zmieniać suwaki dla banku B.</translation>
    </message>
    <message>
        <source>Resets all knobs to zero state and clears all memories.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Reset button, to which a line points; the label is narrow</extracomment>
        <translation>Zeruje wszystkie pokrętła i czyści całą pamięć.</translation>
    </message>
    <message>
        <source>These sliders mimic television control knobs and in real-time change a duplicate of your image.  Nothing is permanent until you save however.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s sliders, to which a line points</extracomment>
        <translation>Te suwaki naśladują pokrętła telewizora i w czasie rzeczywistym zmieniają kopię twojego obrazu.  Nic jednak nie jest trwałe, dopóki nie zapiszesz.</translation>
    </message>
    <message>
        <source>Keys.  Ctrl+O opens a picture, Ctrl+S saves it, Ctrl+Shift+S saves it under a new name, Ctrl+Q quits and F1 shows this help.  Ctrl+- and Ctrl++ zoom out and in, Ctrl+0 goes back to the actual size, F fits the picture to the screen, and Ctrl+wheel zooms around the pointer.  Hold \ (backslash) to see the original picture.  J turns the clipping warning on and off, and H shows the histogram window.  A picture file dropped on either window opens.</source>
        <extracomment>the help window&apos;s paragraph on the keys: the keys themselves (Ctrl+O, F1, F, J, H, ) work the same in every language</extracomment>
        <translation>Klawisze.  Ctrl+O otwiera obraz, Ctrl+S go zapisuje, Ctrl+Shift+S zapisuje go pod nową nazwą, Ctrl+Q kończy pracę programu, a F1 wyświetla tę pomoc.  Ctrl+- i Ctrl++ pomniejszają i powiększają widok, Ctrl+0 przywraca rzeczywisty rozmiar, F dopasowuje obraz do ekranu, a Ctrl+kółko myszy zmienia powiększenie wokół wskaźnika.  Przytrzymaj \ (ukośnik wsteczny), aby zobaczyć oryginalny obraz.  J włącza i wyłącza ostrzeżenie o przycięciu, a H wyświetla okno histogramu.  Plik obrazu upuszczony na którekolwiek z okien zostanie otwarty.</translation>
    </message>
    <message>
        <source>Close Help</source>
        <translation>Zamknij pomoc</translation>
    </message>
</context>
<context>
    <name>HistogramWindow</name>
    <message>
        <source>Histogram</source>
        <extracomment>the histogram window&apos;s title: the red, green and blue histograms of the picture</extracomment>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Highlights clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its brightest, a percentage with one decimal (&quot;12.5 %&quot;)</extracomment>
        <translation>Przycięte światła: %1%</translation>
    </message>
    <message>
        <source>Shadows clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its darkest, a percentage with one decimal (&quot;0.3 %&quot;)</extracomment>
        <translation>Przycięte cienie: %1%</translation>
    </message>
    <message>
        <source>Red, green and blue histograms of %1 pixels. %2. %3.</source>
        <extracomment>the histogram&apos;s description for screen readers: the number of the picture&apos;s pixels, then the window&apos;s two lines, &quot;Highlights clipped: ...&quot; and &quot;Shadows clipped: ...&quot;</extracomment>
        <translation>Histogramy kanałów czerwonego, zielonego i niebieskiego, liczba pikseli: %1. %2. %3.</translation>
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
        <translation>Korekta kolorów obrazu</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with @KNOB_COUNT@ television-style knobs</source>
        <translation>Dostosowywanie kolorów obrazu za pomocą @KNOB_COUNT@ pokręteł jak w telewizorze</translation>
    </message>
    <message>
        <source>picture;photo;image;colour;color;tint;brightness;contrast;bitmap;BMP;</source>
        <extracomment>The desktop&apos;s search words: keep the list form, each word followed by a semicolon.</extracomment>
        <translation>obraz;zdjęcie;fotografia;kolor;barwa;odcień;jasność;kontrast;bitmapa;BMP;picture;photo;image;colour;color;tint;brightness;contrast;</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with television-style knobs</source>
        <translation>Dostosowywanie kolorów obrazu za pomocą pokręteł jak w telewizorze</translation>
    </message>
    <message>
        <source>Lumivane adjusts the colours of one picture with @KNOB_COUNT@ slider knobs, the way a television&apos;s controls do: red, green and blue tint, brightness, contrast, intensity and a per-pixel effect. The picture is shown at actual size, pinned to the top-left corner of the screen, and a small knob panel stays on top of it.</source>
        <translation>Lumivane dostosowuje kolory jednego obrazu za pomocą @KNOB_COUNT@ suwaków, tak jak pokrętła telewizora: odcień czerwony, zielony i niebieski, jasność, kontrast, intensywność oraz efekt działający na każdy piksel. Obraz jest wyświetlany w rzeczywistym rozmiarze, przypięty do lewego górnego rogu ekranu, a nad nim pozostaje mały panel pokręteł.</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Funkcje:</translation>
    </message>
    <message>
        <source>Every knob movement renders the picture anew from an untouched copy, at once</source>
        <translation>Każdy ruch pokrętła od razu generuje obraz na nowo z nietkniętej kopii</translation>
    </message>
    <message>
        <source>Nothing is permanent until you save; Reset and a second memory make it easy to compare</source>
        <translation>Nic nie jest trwałe, dopóki nie zapiszesz; „Wyzeruj” i druga pamięć ułatwiają porównywanie</translation>
    </message>
    <message>
        <source>See the whole photo: zoom out to whole fractions (Ctrl+-, Ctrl+0, F to fit, Ctrl+wheel), every level an exact average of the full-resolution picture, and zoom in to 800 % (Ctrl++)</source>
        <translation>Zobacz całe zdjęcie: pomniejszanie do 1/2, 1/3, 1/4… rozmiaru (Ctrl+-, Ctrl+0, F – dopasowanie, Ctrl+kółko myszy), przy czym każdy poziom to dokładna średnia obrazu w pełnej rozdzielczości, oraz powiększanie do 800% (Ctrl++)</translation>
    </message>
    <message>
        <source>Hold the backslash key to see the original picture at the same place</source>
        <translation>Przytrzymaj klawisz ukośnika wstecznego, aby zobaczyć oryginalny obraz w tym samym miejscu</translation>
    </message>
    <message>
        <source>Opens @READ_FORMATS@ pictures</source>
        <extracomment>@READ_FORMATS@ is the list of picture types, e.g. &quot;BMP, PNG, JPEG&quot;.</extracomment>
        <translation>Otwiera obrazy w formatach @READ_FORMATS@</translation>
    </message>
    <message>
        <source>A headless renderer, lumivane-render, applies the same knobs from the command line</source>
        <translation>Renderer bez interfejsu graficznego, lumivane-render, stosuje te same pokrętła z wiersza poleceń</translation>
    </message>
    <message>
        <source>A picture with the knob panel above it</source>
        <translation>Obraz z panelem pokręteł nad nim</translation>
    </message>
    <message>
        <source>The about window with the terms of use</source>
        <translation>Okno „O programie” z warunkami użytkowania</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>A search word.</extracomment>
        <translation>obraz</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A search word.</extracomment>
        <translation>zdjęcie</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>A search word.</extracomment>
        <translation>kolor</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A search word.</extracomment>
        <translation>jasność</translation>
    </message>
    <message>
        <source>contrast</source>
        <extracomment>A search word.</extracomment>
        <translation>kontrast</translation>
    </message>
    <message>
        <source>First release for the Linux desktop.</source>
        <translation>Pierwsze wydanie na pulpit systemu Linux.</translation>
    </message>
</context>
<context>
    <name>KnobNames</name>
    <message>
        <source>Red Tint</source>
        <extracomment>the knob that shifts colours towards red, or away from it</extracomment>
        <translation>Odcień czerwony</translation>
    </message>
    <message>
        <source>Green Tint</source>
        <extracomment>the knob that shifts colours towards green, or away from it</extracomment>
        <translation>Odcień zielony</translation>
    </message>
    <message>
        <source>Blue Tint</source>
        <extracomment>the knob that shifts colours towards blue, or away from it</extracomment>
        <translation>Odcień niebieski</translation>
    </message>
    <message>
        <source>Brightness</source>
        <extracomment>the knob that makes the picture lighter or darker</extracomment>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>the knob for the picture&apos;s contrast</extracomment>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Intensity</source>
        <extracomment>the knob for the strength of the picture&apos;s colours (their saturation)</extracomment>
        <translation>Intensywność</translation>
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
        <translation>Plik</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>File menu item: asks for a picture to open</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>File menu item: saves the picture over the file it was opened from</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <extracomment>File menu item: saves the picture under a new name (&quot;Save As&quot;), written as one word here</extracomment>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>File menu item: turns the program&apos;s sounds off</extracomment>
        <translation>Bądź cicho</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>File menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>Rób hałas</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>File menu item: quits the program</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the help window</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the about window</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>the knob panel&apos;s menu bar item: minimizes (hides) all of the program&apos;s windows; a short word, like the menu bar&apos;s others</extracomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>the knob panel&apos;s button: every knob back to 0, and Memory A&lt;&gt;B&apos;s bank emptied</extracomment>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Memory A&lt;&gt;B</source>
        <extracomment>the knob panel&apos;s button: swaps the knobs&apos; positions with the ones it keeps, so that two settings (A and B) can be compared</extracomment>
        <translation>Pamięć A&lt;&gt;B</translation>
    </message>
    <message>
        <source>%1 Use SaveAs to save the picture under a name of one of them.</source>
        <extracomment>after the message that the picture&apos;s name is of a format Lumivane cannot write, which lists the formats it writes; SaveAs is the File menu item</extracomment>
        <translation>%1 Użyj „Zapisz jako”, aby zapisać obraz pod nazwą z rozszerzeniem jednego z tych formatów.</translation>
    </message>
    <message>
        <source>%1 names a folder, not a file. Choose a name for the picture&apos;s file in it.</source>
        <extracomment>SaveAs&apos;s error: %1 is the name chosen in its dialog</extracomment>
        <translation>%1 to katalog, a nie plik. Wybierz w nim nazwę dla pliku obrazu.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 już istnieje. Zastąpić?</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Out of menu command ids</source>
        <extracomment>an error of the program itself: its menus have more items than it can number</extracomment>
        <translation>Zabrakło identyfikatorów poleceń menu</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Not enough memory to open a picture of %1 x %2 pixels</source>
        <extracomment>the picture&apos;s width and height in pixels</extracomment>
        <translation>Za mało pamięci, aby otworzyć obraz o wymiarach %1 x %2 pikseli</translation>
    </message>
    <message>
        <source>%1: it is empty, not a picture</source>
        <extracomment>%1 is the file&apos;s name, or &quot;standard input&quot;</extracomment>
        <translation>%1: plik jest pusty, to nie jest obraz</translation>
    </message>
    <message>
        <source>%1: Lumivane reads %2 pictures but cannot write them; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 a picture format (GIF, TGA...), %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: Lumivane odczytuje obrazy %2, ale nie potrafi ich zapisywać; zapisuje %3.</translation>
    </message>
    <message>
        <source>%1: .%2 names no picture format Lumivane writes; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 its extension, %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: .%2 nie oznacza żadnego formatu obrazu, który Lumivane zapisuje; zapisuje %3.</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Za mało pamięci</translation>
    </message>
    <message>
        <source>the AVIF encoder failed: %1</source>
        <extracomment>%1 is libavif&apos;s reason</extracomment>
        <translation>błąd kodera AVIF: %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Nieprawidłowy obraz bitmapy</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Błąd odczytu strumienia</translation>
    </message>
    <message>
        <source>Bitmap image is too large: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>Obraz bitmapy jest za duży: %1 x %2 pikseli; można otworzyć najwyżej %3 pikseli</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>The picture is too large for a bitmap file</source>
        <translation>Obraz jest za duży na plik bitmapy</translation>
    </message>
    <message>
        <source>Cannot record the new files in %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>Nie można trwale zapisać nowych plików w %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Nie można utworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>no program is reading from this pipe</source>
        <translation>żaden program nie czyta z tego potoku</translation>
    </message>
    <message>
        <source>it is no longer a regular file</source>
        <translation>to już nie jest zwykły plik</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>w trakcie zapisywania jego miejsce zajął inny plik</translation>
    </message>
    <message>
        <source>it is too large to keep a copy of its old content while it is written in place</source>
        <translation>jest za duży, aby zachować kopię jego poprzedniej zawartości na czas zapisu w miejscu</translation>
    </message>
    <message>
        <source>%1; the old content could not be put back either: %2</source>
        <extracomment>%1 and %2 are the system&apos;s reasons</extracomment>
        <translation>%1; nie udało się też przywrócić poprzedniej zawartości: %2</translation>
    </message>
    <message>
        <source>another program made a file of that name meanwhile, which is left as it is</source>
        <translation>w międzyczasie inny program utworzył plik o tej nazwie, który pozostaje bez zmian</translation>
    </message>
    <message>
        <source>Cannot create file: no file name was given</source>
        <translation>Nie można utworzyć pliku: nie podano nazwy pliku</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a folder</source>
        <translation>Nie można utworzyć pliku %1: to katalog</translation>
    </message>
    <message>
        <source>it is a device or socket, not a file</source>
        <translation>to urządzenie lub gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>its image holds no data (%1); the background is shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>obraz nie zawiera danych (%1); wyświetlane jest tło</translation>
    </message>
    <message>
        <source>GIF announces a picture of no pixels</source>
        <translation>GIF deklaruje obraz bez pikseli</translation>
    </message>
    <message>
        <source>an image block without a colour table (shown in greys)</source>
        <translation>blok obrazu bez tablicy kolorów (wyświetlony w odcieniach szarości)</translation>
    </message>
    <message>
        <source>%1 in an image block; what it holds beyond is not shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>%1 w bloku obrazu; jego dalsza zawartość nie jest wyświetlana</translation>
    </message>
    <message>
        <source>colour indices beyond its colour table (shown black)</source>
        <translation>indeksy kolorów spoza tablicy kolorów (wyświetlone na czarno)</translation>
    </message>
    <message>
        <source>GIF damaged (%1) before its first image</source>
        <extracomment>%1 is giflib&apos;s reason, or &quot;no image&quot;</extracomment>
        <translation>GIF uszkodzony (%1) przed pierwszym obrazem</translation>
    </message>
    <message>
        <source>no image</source>
        <translation>brak obrazu</translation>
    </message>
    <message>
        <source>its plain-text extension (text to draw over the picture) is not shown and is not kept</source>
        <translation>rozszerzenie zwykłego tekstu (tekst do narysowania na obrazie) nie jest wyświetlane ani zachowywane</translation>
    </message>
    <message>
        <source>GIF damaged (%1)</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>GIF uszkodzony (%1)</translation>
    </message>
    <message>
        <source>%1 damaged (%2)</source>
        <extracomment>%1 is the format, HEIF or AVIF; %2 libheif&apos;s reason</extracomment>
        <translation>%1 uszkodzony (%2)</translation>
    </message>
    <message>
        <source>AVIF pictures cannot be read here: libheif has no AV1 decoder (libheif-plugin-dav1d or -aomdec)</source>
        <translation>Nie można tu odczytać obrazów AVIF: libheif nie ma dekodera AV1 (libheif-plugin-dav1d lub -aomdec)</translation>
    </message>
    <message>
        <source>HEIF pictures cannot be read here: libheif has no HEVC decoder (libheif-plugin-libde265)</source>
        <translation>Nie można tu odczytać obrazów HEIF: libheif nie ma dekodera HEVC (libheif-plugin-libde265)</translation>
    </message>
    <message>
        <source>%1 damaged (no pixels)</source>
        <extracomment>%1 is the format, HEIF or AVIF</extracomment>
        <translation>%1 uszkodzony (brak pikseli)</translation>
    </message>
    <message>
        <source>not enough memory for the encoded picture</source>
        <translation>za mało pamięci na zakodowany obraz</translation>
    </message>
    <message>
        <source>the HEIC encoder failed</source>
        <translation>błąd kodera HEIC</translation>
    </message>
    <message>
        <source>HEIC cannot be written here: libheif has no HEVC encoder (libheif-plugin-x265)</source>
        <translation>Nie można tu zapisać HEIC: libheif nie ma kodera HEVC (libheif-plugin-x265)</translation>
    </message>
    <message>
        <source>JPEG XL damaged (%1)</source>
        <extracomment>%1 says what is wrong: &quot;the file ends early&quot;...</extracomment>
        <translation>JPEG XL uszkodzony (%1)</translation>
    </message>
    <message>
        <source>the decoder refused its settings</source>
        <translation>dekoder odrzucił swoje ustawienia</translation>
    </message>
    <message>
        <source>the decoder stopped with an error</source>
        <translation>dekoder zatrzymał się z błędem</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>plik kończy się przedwcześnie</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>brak rozmiaru obrazu</translation>
    </message>
    <message>
        <source>its pixels do not fit its size</source>
        <translation>piksele nie pasują do rozmiaru obrazu</translation>
    </message>
    <message>
        <source>its pixels cannot be taken</source>
        <translation>nie można pobrać pikseli</translation>
    </message>
    <message>
        <source>no picture in it</source>
        <translation>nie zawiera obrazu</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the metadata</source>
        <translation>koder JPEG XL odrzucił metadane</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s size</source>
        <translation>koder JPEG XL odrzucił rozmiar obrazu</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s colour profile</source>
        <translation>koder JPEG XL odrzucił profil kolorów obrazu</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused sRGB</source>
        <translation>koder JPEG XL odrzucił sRGB</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture</source>
        <translation>koder JPEG XL odrzucił obraz</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed</source>
        <translation>błąd kodera JPEG XL</translation>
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
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>not a netpbm picture</source>
        <translation>to nie jest obraz netpbm</translation>
    </message>
    <message>
        <source>netpbm header damaged: no width and height</source>
        <translation>uszkodzony nagłówek netpbm: brak szerokości i wysokości</translation>
    </message>
    <message>
        <source>netpbm header announces a picture of no pixels</source>
        <translation>nagłówek netpbm deklaruje obraz bez pikseli</translation>
    </message>
    <message>
        <source>netpbm header damaged: its maximum value is not between 1 and 65535</source>
        <translation>uszkodzony nagłówek netpbm: wartość maksymalna nie mieści się w zakresie od 1 do 65535</translation>
    </message>
    <message>
        <source>netpbm header damaged: no white space before the pixels</source>
        <translation>uszkodzony nagłówek netpbm: brak białego znaku przed pikselami</translation>
    </message>
    <message>
        <source>netpbm file ends before its first row of pixels</source>
        <translation>plik netpbm kończy się przed pierwszym wierszem pikseli</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 rows; the rest is shown white</source>
        <translation>plik kończy się po %1 z %2 wierszy; reszta jest wyświetlana na biało</translation>
    </message>
    <message>
        <source>values above the maximum its header gives</source>
        <translation>wartości powyżej maksimum podanego w nagłówku</translation>
    </message>
    <message>
        <source>its XMP could not be encoded</source>
        <translation>nie udało się zakodować danych XMP</translation>
    </message>
    <message>
        <source>its maker notes are damaged and are not kept; the rest of its EXIF is</source>
        <translation>notatki producenta są uszkodzone i nie zostaną zachowane; pozostałe dane EXIF tak</translation>
    </message>
    <message>
        <source>maker notes</source>
        <extracomment>a part of a photo&apos;s EXIF, named in a list beside EXIF, XMP and IPTC</extracomment>
        <translation>notatki producenta</translation>
    </message>
    <message>
        <source>its colour profile is damaged and is not kept</source>
        <translation>profil kolorów jest uszkodzony i nie zostanie zachowany</translation>
    </message>
    <message>
        <source>its %1 data and its colour profile are damaged and are not kept</source>
        <extracomment>%1 names the kinds of metadata: &quot;EXIF&quot;, &quot;XMP and IPTC&quot;...</extracomment>
        <translation>metadane (%1) i profil kolorów są uszkodzone i nie zostaną zachowane</translation>
    </message>
    <message>
        <source>its %1 data are damaged and are not kept</source>
        <extracomment>%1 names two or more kinds of metadata: &quot;XMP and IPTC&quot;...</extracomment>
        <translation>metadane (%1) są uszkodzone i nie zostaną zachowane</translation>
    </message>
    <message>
        <source>its %1 data is damaged and is not kept</source>
        <extracomment>%1 names one kind of metadata: &quot;EXIF&quot;, &quot;XMP&quot;...</extracomment>
        <translation>metadane (%1) są uszkodzone i nie zostaną zachowane</translation>
    </message>
    <message>
        <source>its maker notes point at data outside them (the original decision data), which is not kept</source>
        <translation>notatki producenta wskazują na dane spoza nich (dane weryfikacji oryginalności), które nie zostaną zachowane</translation>
    </message>
    <message>
        <source>its metadata is damaged and is not kept</source>
        <translation>metadane są uszkodzone i nie zostaną zachowane</translation>
    </message>
    <message>
        <source>some of its PNG text or colour chunks are damaged and are not kept</source>
        <translation>niektóre bloki PNG z tekstem lub informacjami o kolorach są uszkodzone i nie zostaną zachowane</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is not a WebP file</source>
        <translation>wynik kodera WebP nie jest plikiem WebP</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is damaged</source>
        <translation>wynik kodera WebP jest uszkodzony</translation>
    </message>
    <message>
        <source>an animated WebP cannot take metadata here</source>
        <translation>animowany WebP nie może tu przyjąć metadanych</translation>
    </message>
    <message>
        <source>its colour profile could not be compressed</source>
        <translation>nie udało się skompresować profilu kolorów</translation>
    </message>
    <message>
        <source>its XMP segment is missing from the written file</source>
        <translation>w zapisanym pliku brakuje segmentu XMP</translation>
    </message>
    <message>
        <source>the written file could not be read back</source>
        <translation>nie udało się ponownie odczytać zapisanego pliku</translation>
    </message>
    <message>
        <source>Cannot write file %1: its metadata could not be written (%2)</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Nie można zapisać pliku %1: nie udało się zapisać jego metadanych (%2)</translation>
    </message>
    <message>
        <source>PNG signature damaged</source>
        <translation>uszkodzona sygnatura PNG</translation>
    </message>
    <message>
        <source>GIF signature damaged</source>
        <translation>uszkodzona sygnatura GIF</translation>
    </message>
    <message>
        <source>JPEG damaged at its start</source>
        <translation>JPEG uszkodzony na początku</translation>
    </message>
    <message>
        <source>WebP damaged at its start</source>
        <translation>WebP uszkodzony na początku</translation>
    </message>
    <message>
        <source>TIFF damaged at its start</source>
        <translation>TIFF uszkodzony na początku</translation>
    </message>
    <message>
        <source>the content is not %1</source>
        <extracomment>%1 is the picture format the file&apos;s name promises: PNG, JPEG, netpbm...</extracomment>
        <translation>zawartość nie jest w formacie %1</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read</source>
        <translation>to nie jest obraz, który Lumivane potrafi odczytać</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read (%1)</source>
        <extracomment>%1 says why: &quot;PNG signature damaged&quot;, &quot;the content is not JPEG&quot;...</extracomment>
        <translation>to nie jest obraz, który Lumivane potrafi odczytać (%1)</translation>
    </message>
    <message>
        <source>too large to open: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>za duży, aby go otworzyć: %1 x %2 pikseli; można otworzyć najwyżej %3 pikseli</translation>
    </message>
    <message>
        <source>not enough memory to open a picture of %1 x %2 pixels</source>
        <translation>za mało pamięci, aby otworzyć obraz o wymiarach %1 x %2 pikseli</translation>
    </message>
    <message>
        <source>transparency</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>przezroczystość</translation>
    </message>
    <message>
        <source>more than 8 bits a channel</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>więcej niż 8 bitów na kanał</translation>
    </message>
    <message>
        <source>%1 frames or pages</source>
        <extracomment>what a picture holds that a save cannot keep, in a list; %1 is a number, 2 or more</extracomment>
        <translation>wiele klatek lub stron (%1)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>joins what a picture&apos;s decoder found damaged: &quot;the file ends early; ...&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>cannot open it: it is a folder, not a picture</source>
        <translation>nie można go otworzyć: to katalog, a nie obraz</translation>
    </message>
    <message>
        <source>cannot open it: there is no such file</source>
        <translation>nie można go otworzyć: nie ma takiego pliku</translation>
    </message>
    <message>
        <source>cannot open it: %1</source>
        <translation>nie można go otworzyć: %1</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>%1 bytes for a picture of %2 x %3 pixels</source>
        <translation>%1 bajtów na obraz o wymiarach %2 x %3 pikseli</translation>
    </message>
    <message>
        <source>%1 bytes, more than a picture of its kind holds</source>
        <translation>%1 bajtów, więcej niż może zawierać obraz tego rodzaju</translation>
    </message>
    <message>
        <source>an empty picture has no %1 form</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>pustego obrazu nie da się zapisać jako %1</translation>
    </message>
    <message>
        <source>no writer for the %1 format</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>brak modułu zapisu dla formatu %1</translation>
    </message>
    <message>
        <source>not enough memory to read a PNG</source>
        <translation>za mało pamięci, aby odczytać PNG</translation>
    </message>
    <message>
        <source>PNG header damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>uszkodzony nagłówek PNG (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG uszkodzony (%1)</translation>
    </message>
    <message>
        <source>damaged after its pixels (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>uszkodzenie za danymi pikseli (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG uszkodzony (%1) po %2 z %3 wierszy; reszta jest wyświetlana na biało</translation>
    </message>
    <message>
        <source>TGA header describes no picture that can be read</source>
        <translation>nagłówek TGA nie opisuje obrazu, który można odczytać</translation>
    </message>
    <message>
        <source>TGA of more bytes than its reader takes</source>
        <translation>TGA ma więcej bajtów, niż przyjmuje moduł odczytu</translation>
    </message>
    <message>
        <source>TGA damaged (%1)</source>
        <extracomment>%1 is stb_image&apos;s reason</extracomment>
        <translation>TGA uszkodzony (%1)</translation>
    </message>
    <message>
        <source>the file ends before its last pixel; the rest is shown black</source>
        <translation>plik kończy się przed ostatnim pikselem; reszta jest wyświetlana na czarno</translation>
    </message>
    <message>
        <source>TIFF damaged (%1)</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF uszkodzony (%1)</translation>
    </message>
    <message>
        <source>TIFF announces a picture of no pixels</source>
        <translation>TIFF deklaruje obraz bez pikseli</translation>
    </message>
    <message>
        <source>TIFF of a layout its reader does not take (%1 samples of %2 bits)</source>
        <translation>TIFF o układzie nieobsługiwanym przez moduł odczytu (próbek: %1, bitów na próbkę: %2)</translation>
    </message>
    <message>
        <source>TIFF damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF uszkodzony (%1) po %2 z %3 wierszy; reszta jest wyświetlana na biało</translation>
    </message>
</context>
<context>
    <name>PictureSave</name>
    <message>
        <source>metadata</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>metadane</translation>
    </message>
    <message>
        <source>a colour profile</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>profil kolorów</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. %1 is damaged (%3): other tools may still recover more of it, but the saved picture keeps only what is shown. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list), %3 what was found damaged in it</extracomment>
        <translation>Plik %1 zawiera %2, czego zapisany obraz nie może zachować. Plik %1 jest uszkodzony (%3): inne narzędzia mogą jeszcze odzyskać z niego więcej, ale zapisany obraz zachowa tylko to, co widać. Zapisać bez tego?</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list)</extracomment>
        <translation>Plik %1 zawiera %2, czego zapisany obraz nie może zachować. Zapisać bez tego?</translation>
    </message>
    <message>
        <source>%1 is damaged (%2): other tools may still recover more of it, but the saved picture keeps only what is shown. Save over it?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what was found damaged in it</extracomment>
        <translation>Plik %1 jest uszkodzony (%2): inne narzędzia mogą jeszcze odzyskać z niego więcej, ale zapisany obraz zachowa tylko to, co widać. Nadpisać go?</translation>
    </message>
    <message>
        <source>Save over it?</source>
        <extracomment>asked before a save over the opened file</extracomment>
        <translation>Nadpisać plik?</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Help</source>
        <extracomment>popup menu item: shows the help window</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>popup menu item: shows the about window with the terms of use</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>popup menu item: turns the program&apos;s sounds off</extracomment>
        <translation>Bądź cicho</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>popup menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>Rób hałas</translation>
    </message>
    <message>
        <source>Clipping Warning</source>
        <extracomment>popup menu item with a check mark: marks the picture&apos;s clipped pixels, those at their brightest red and those at their darkest blue</extracomment>
        <translation>Ostrzeżenie o przycięciu</translation>
    </message>
    <message>
        <source>Histogram</source>
        <extracomment>popup menu item with a check mark: shows or hides the histogram window</extracomment>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>an error message about a picture file: the file&apos;s name, then what went wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; shown as sRGB</source>
        <extracomment>told after a picture is opened: %1 is its file; its colours are shown as if it had no profile</extracomment>
        <translation>%1: nie można użyć profilu kolorów; wyświetlono jako sRGB</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels</extracomment>
        <translation>%1 × %2 pikseli</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, shown at %3</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels, and the zoom level it is shown at (&quot;1/4&quot;, &quot;200 %&quot;)</extracomment>
        <translation>%1 × %2 pikseli, powiększenie %3</translation>
    </message>
</context>
<context>
    <name>Renderer</name>
    <message>
        <source>%1/%2 files, %3 files/s, about %4 s left</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second, seconds left</extracomment>
        <translation>Pliki: %1/%2 (%3/s), pozostało ok. %4 s</translation>
    </message>
    <message>
        <source>%1/%2 files, %3 files/s</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second</extracomment>
        <translation>Pliki: %1/%2 (%3/s)</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Jest katalogiem</translation>
    </message>
    <message>
        <source>standard output is a terminal; give an output file or redirect it</source>
        <translation>standardowe wyjście to terminal; podaj plik wyjściowy lub przekieruj wyjście</translation>
    </message>
    <message>
        <source>Try &apos;lumivane-render --help&apos; for more information.</source>
        <translation>Napisz „lumivane-render --help”, aby uzyskać więcej informacji.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>joins the items of a list but the last: &quot;png, jpeg or jxl&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>joins the last item of a list of choices: &quot;png, jpeg or jxl&quot;</extracomment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Składnia:</translation>
    </message>
    <message>
        <source>lumivane-render adjust [knobs and options as above] --out-dir DIR INPUT...</source>
        <extracomment>the commands, option names and INPUT, DIR stay as they are</extracomment>
        <translation>lumivane-render adjust [pokrętła i opcje jak wyżej] --out-dir DIR INPUT...</translation>
    </message>
    <message>
        <source>Renders INPUT as the knob panel does, with each knob at slider
position N (default 0), and saves the result as OUTPUT.</source>
        <extracomment>INPUT, OUTPUT and N stay as they are</extracomment>
        <translation>Generuje INPUT tak jak panel pokręteł, z każdym pokrętłem
w położeniu suwaka N (domyślnie 0), i zapisuje wynik jako OUTPUT.</translation>
    </message>
    <message>
        <source>Ranges: %1.</source>
        <extracomment>%1 lists the knobs&apos; options and ranges: &quot;red, green -255..255; ...&quot;</extracomment>
        <translation>Zakresy: %1.</translation>
    </message>
    <message>
        <source>INPUT may be any picture (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM, TGA,
HEIC, AVIF, JPEG XL);</source>
        <extracomment>INPUT stays as it is; the formats are named as they are</extracomment>
        <translation>INPUT może być dowolnym obrazem (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM,
TGA, HEIC, AVIF, JPEG XL);</translation>
    </message>
    <message>
        <source>OUTPUT is written in the format its extension names (%1; BMP for a name without one; any other extension is refused), or F: %2.</source>
        <extracomment>OUTPUT and F stay as they are; %1 lists the extensions (&quot;.png, .jpg, ...&quot;), %2 the formats&apos; own names as --format takes them (&quot;bmp, png, ... or jxl&quot;)</extracomment>
        <translation>OUTPUT jest zapisywany w formacie wskazanym przez jego rozszerzenie (%1; BMP dla nazwy bez rozszerzenia; inne rozszerzenia są odrzucane) lub F: %2.</translation>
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
        <translation>Q (1..100, domyślnie 95) to jakość JPEG, WebP, HEIC, AVIF i JPEG XL
(100: AVIF i JPEG XL bezstratnie). Wynik zachowuje metadane wejścia
(EXIF, XMP, IPTC) i jego profil kolorów, o ile pozwala na to format;
--strip nie zapisuje ani jednego, ani drugiego. --to-srgb przelicza
wartości z profilu kolorów wejścia na sRGB i nie zapisuje profilu –
to kopia dla miejsc, które usuwają profile. &apos;-&apos; jako INPUT czyta
standardowe wejście, jako OUTPUT pisze na standardowe wyjście (BMP,
chyba że podano --format). Z --out-dir każdy INPUT jest zapisywany
w DIR pod własną nazwą, po kilka naraz.</translation>
    </message>
    <message>
        <source>lumivane-render stats [knobs as above] INPUT...</source>
        <extracomment>the command and INPUT stay as they are</extracomment>
        <translation>lumivane-render stats [pokrętła jak wyżej] INPUT...</translation>
    </message>
    <message>
        <source>Renders each INPUT as adjust does and prints, instead of saving
it, one JSON object a line in the order given: input, width,
height, histogram (red, green, blue: 256 counts each) and clipped
(highlights: pixels with a channel at 255; shadows: with a channel
at 0 and none at 255). &apos;-&apos; reads standard input. Several at once.</source>
        <extracomment>INPUT stays as it is, and so do the JSON object&apos;s keys: input, width, height, histogram, red, green, blue, clipped, highlights and shadows</extracomment>
        <translation>Generuje każdy INPUT tak jak adjust i zamiast go zapisywać, wypisuje
jeden obiekt JSON na wiersz, w podanej kolejności: input, width,
height, histogram (red, green, blue: po 256 liczników) i clipped
(highlights: piksele z kanałem równym 255; shadows: z kanałem równym 0
i żadnym równym 255). &apos;-&apos; czyta standardowe wejście. Po kilka naraz.</translation>
    </message>
    <message>
        <source>Draws SRC onto DEST with Composite K times (default 1) and saves
the result as OUT (standard output for &apos;-&apos;; --format, --quality,
--strip and --to-srgb as for adjust).</source>
        <extracomment>SRC, DEST, K, OUT, Composite and the options stay as they are</extracomment>
        <translation>Rysuje SRC na DEST za pomocą Composite K razy (domyślnie 1)
i zapisuje wynik jako OUT (standardowe wyjście dla &apos;-&apos;; --format,
--quality, --strip i --to-srgb jak dla adjust).</translation>
    </message>
    <message>
        <source>&apos;--&apos; ends the options; every option may be given once.
Options take their value as the next argument or after &apos;=&apos; (--red=10).</source>
        <translation>&apos;--&apos; kończy opcje; każdą opcję można podać tylko raz.
Opcje przyjmują wartość jako następny argument lub po &apos;=&apos; (--red=10).</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be loaded or saved, 2 usage error.</source>
        <translation>Kod wyjścia: 0 gotowe, 1 błąd wczytania lub zapisu pliku, 2 błędne użycie.</translation>
    </message>
    <message>
        <source>Example, a folder of exports checked for clipping:</source>
        <translation>Przykład – sprawdzenie przycięcia w katalogu eksportów:</translation>
    </message>
    <message>
        <source>%1: it has %2 bits per channel; written with 8</source>
        <extracomment>%1 is the file&apos;s name, %2 its bits per channel (10, 12, 16...)</extracomment>
        <translation>%1: ma %2 bitów na kanał; zapisano z 8</translation>
    </message>
    <message>
        <source>%1: not an integer: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--red), %2 the value given</extracomment>
        <translation>%1: to nie jest liczba całkowita: „%2”</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <extracomment>%1 is an option (--red), %2 the value given, %3..%4 the range it must lie in</extracomment>
        <translation>%1: %2 jest poza zakresem %3..%4</translation>
    </message>
    <message>
        <source>%1: not a number: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: to nie jest liczba: „%2”</translation>
    </message>
    <message>
        <source>%1: %2 is out of range</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: %2 jest poza zakresem</translation>
    </message>
    <message>
        <source>%1: expected %2 comma-separated values, got &apos;%3&apos;</source>
        <extracomment>%1 is an option (--center), %2 how many values it takes, %3 the value given</extracomment>
        <translation>%1: oczekiwano %2 wartości rozdzielonych przecinkami, otrzymano „%3”</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 podano więcej niż raz</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>--format: unknown format &apos;%1&apos;; one of %2</source>
        <extracomment>%1 is the format given, %2 the formats&apos; own names: &quot;bmp, png, jpeg, ...&quot;</extracomment>
        <translation>--format: nieznany format „%1”; dozwolone: %2</translation>
    </message>
    <message>
        <source>--out-dir %1: Not a directory</source>
        <translation>--out-dir %1: Nie jest katalogiem</translation>
    </message>
    <message>
        <source>--out-dir %1: No such directory</source>
        <translation>--out-dir %1: Nie ma takiego katalogu</translation>
    </message>
    <message>
        <source>--out-dir takes files, not standard input</source>
        <translation>--out-dir przyjmuje pliki, a nie standardowe wejście</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no file</source>
        <translation>„%1” nie wskazuje żadnego pliku</translation>
    </message>
    <message>
        <source>--out-dir %1 is the folder of %2; its pictures would be overwritten</source>
        <extracomment>%1 is the folder given, %2 an input file in it</extracomment>
        <translation>--out-dir %1 to katalog pliku %2; znajdujące się w nim obrazy zostałyby nadpisane</translation>
    </message>
    <message>
        <source>two inputs would both be written to %1 in %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the folder given</extracomment>
        <translation>dwa pliki wejściowe zostałyby zapisane jako %1 w %2</translation>
    </message>
    <message>
        <source>adjust needs INPUT and OUTPUT</source>
        <translation>adjust wymaga INPUT i OUTPUT</translation>
    </message>
    <message>
        <source>adjust --out-dir needs at least one INPUT</source>
        <translation>adjust --out-dir wymaga co najmniej jednego INPUT</translation>
    </message>
    <message>
        <source>stats saves nothing: --%1 does not apply</source>
        <extracomment>%1 is an option&apos;s name without its dashes: strip, to-srgb</extracomment>
        <translation>stats niczego nie zapisuje: --%1 nie ma zastosowania</translation>
    </message>
    <message>
        <source>stats needs at least one INPUT</source>
        <translation>stats wymaga co najmniej jednego INPUT</translation>
    </message>
    <message>
        <source>standard input (&apos;-&apos;) can be read only once</source>
        <translation>standardowe wejście („-”) można odczytać tylko raz</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>composite needs --%1</source>
        <extracomment>%1 is an option&apos;s name without its dashes: dest, source, out</extracomment>
        <translation>composite wymaga --%1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>standard output: cannot write the counts</source>
        <translation>standardowe wyjście: nie można zapisać liczników</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>how messages name the renderer&apos;s standard input, in place of a file&apos;s name</extracomment>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>how messages name the renderer&apos;s standard output, in place of a file&apos;s name</extracomment>
        <translation>standardowe wyjście</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Nie można odczytać standardowego wejścia: %1</translation>
    </message>
    <message>
        <source>Cannot write standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Nie można pisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; it cannot be converted to sRGB</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>%1: nie można użyć profilu kolorów; nie można go przekonwertować na sRGB</translation>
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
        <translation>Nieprawidłowe rzutowanie typu klasy</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>window menu (Alt+Space): brings a minimized or maximized window back to its normal size</extracomment>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>window menu (Alt+Space): moves the window with the keys or the mouse</extracomment>
        <translation>Prze&amp;suń</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <extracomment>window menu (Alt+Space): resizes the window with the keys or the mouse</extracomment>
        <translation>&amp;Rozmiar</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>Zmi&amp;nimalizuj</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>Zma&amp;ksymalizuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>window menu (Alt+Space): closes the window; Alt+F4, its key, is shown after it</extracomment>
        <translation>&amp;Zamknij</translation>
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
