<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutWindow</name>
    <message>
        <source>LUMIVANE TERMS OF USE</source>
        <translation>УСЛОВИЯ ИСПОЛЬЗОВАНИЯ LUMIVANE</translation>
    </message>
    <message>
        <source>Lumivane is freeware. You may use it at home and at work, on as many computers as you like, without paying anything.</source>
        <translation>Lumivane — бесплатная программа. Пользуйтесь ею дома и на работе, на скольких угодно компьютерах, и не платите ни копейки.</translation>
    </message>
    <message>
        <source>You may give away copies of Lumivane, as long as you give it away whole and unchanged and ask nothing for it.</source>
        <translation>Вы можете раздавать копии Lumivane, если отдаёте её целиком, без изменений и ничего не просите взамен.</translation>
    </message>
    <message>
        <source>You may not sell Lumivane, rent it out, or pass it off as your own work.</source>
        <translation>Нельзя продавать Lumivane, сдавать её напрокат или выдавать за собственное творение.</translation>
    </message>
    <message>
        <source>Lumivane changes only the pictures you tell it to save. Keep copies of pictures that matter to you: Save writes over the file you opened, without asking.</source>
        <extracomment>the terms of use: Save, the knob panel&apos;s File menu item, replaces the opened file</extracomment>
        <translation>Lumivane изменяет только те изображения, которые вы велите ей сохранить. Храните копии дорогих вам изображений: «Сохранить» записывает поверх открытого файла, ни о чём не спрашивая.</translation>
    </message>
    <message>
        <source>Lumivane comes as it is, without any warranty. Orvantis is not liable for any loss or damage that comes from using it, or from being unable to use it.</source>
        <extracomment>the terms of use: Orvantis is the maker&apos;s name</extracomment>
        <translation>Lumivane предоставляется «как есть», без каких-либо гарантий. Orvantis не несёт ответственности ни за какие потери или ущерб, вызванные её использованием или невозможностью её использовать.</translation>
    </message>
    <message>
        <source>The pictures you make with Lumivane are yours.</source>
        <translation>Изображения, созданные в Lumivane, принадлежат вам.</translation>
    </message>
    <message>
        <source>If you agree to these terms, choose &quot;Yes I Agree.&quot; If you do not, choose &quot;No. I Don&apos;t Agree.&quot; and Lumivane will close.</source>
        <extracomment>the terms of use: the quoted answers are the window&apos;s two buttons, &quot;Yes I Agree. [OK]&quot; and &quot;No. I Don&apos;t Agree.&quot;; quote them as you translate the buttons, without &quot;[OK]&quot;</extracomment>
        <translation>Если вы согласны с этими условиями, выберите «Да, я принимаю.» Если нет, выберите «Нет. Я не принимаю.», и Lumivane закроется.</translation>
    </message>
    <message>
        <source>About Orvantis</source>
        <extracomment>the about window&apos;s title: Orvantis is the maker&apos;s name</extracomment>
        <translation>Об Orvantis</translation>
    </message>
    <message>
        <source>Yes I Agree. [OK]</source>
        <extracomment>the about window&apos;s button that accepts the terms of use and closes the window; [OK] tells that Enter presses it</extracomment>
        <translation>Да, я принимаю. [OK]</translation>
    </message>
    <message>
        <source>The Lumivane Terms of Use: read them, then answer below</source>
        <translation>Условия использования Lumivane: прочитайте их и ответьте ниже</translation>
    </message>
    <message>
        <source>No. I Don&apos;t Agree.</source>
        <extracomment>the about window&apos;s button that refuses the terms of use: it ends the program</extracomment>
        <translation>Нет. Я не принимаю.</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <extracomment>the about window: the program&apos;s version number (&quot;1.0.0&quot;) and the build it comes from (a commit, or a name the packager gives)</extracomment>
        <translation>Версия %1, сборка %2</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvantis</source>
        <extracomment>the about window&apos;s copyright notice: Orvantis is the maker&apos;s name</extracomment>
        <translation>© Orvantis, 2026</translation>
    </message>
    <message>
        <source>Freeware.  All rights reserved.</source>
        <extracomment>the about window: the program costs nothing, and the maker keeps its rights to it</extracomment>
        <translation>Бесплатная программа.  Все права защищены.</translation>
    </message>
</context>
<context>
    <name>ColourProfiles</name>
    <message>
        <source>The colour profiles cannot be linked</source>
        <translation>Не удаётся связать цветовые профили</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: cannot read the display profile: %2</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile, %2 the system&apos;s reason</extracomment>
        <translation>%1: не удаётся прочитать профиль дисплея: %2</translation>
    </message>
    <message>
        <source>%1: not a colour profile that a monitor can have</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile</extracomment>
        <translation>%1: это не цветовой профиль, который может быть у монитора</translation>
    </message>
    <message>
        <source>%1 needs a profile file or &quot;none&quot;</source>
        <extracomment>a command-line error: %1 is the option&apos;s name; &quot;none&quot; is what the user types, and stays as it is</extracomment>
        <translation>Для %1 нужен файл профиля или «none»</translation>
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
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Pictures</source>
        <extracomment>the open dialog&apos;s file type that shows every picture Lumivane can open</extracomment>
        <translation>Все изображения</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>the open dialog&apos;s file type that shows every file, pictures or not</extracomment>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Save New Bitmap</source>
        <extracomment>the title of SaveAs&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>Сохранить новое изображение</translation>
    </message>
    <message>
        <source>Please Choose a Bitmap to Load and Edit</source>
        <extracomment>the title of Open&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>Выберите изображение для загрузки и правки</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lumivane Help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Справка Lumivane</translation>
    </message>
    <message>
        <source>Look Ma.  No Scrollbars!  The actual-sized image you are editing appears on the screen behind the Lumivane Control Panel.  It can be dragged around like a piece of cardboard with your mouse.</source>
        <extracomment>the help window&apos;s note on the picture window, beside a photograph: the picture is shown without scroll bars and is moved by dragging it; &quot;Look Ma.&quot; is a playful opening</extracomment>
        <translation>Мам, смотри!  Без полос прокрутки!  Изображение в натуральную величину лежит на экране позади панели управления Lumivane.  Его можно двигать мышью, как лист картона.</translation>
    </message>
    <message>
        <source>This allows you to temporarily save the settings in two Memory Banks: A and B.  Adjust the sliders then press it.  The sliders will return to their respective initial states.  Then you can change sliders again for bank B.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Memory A&lt;&gt;B button, to which a line points</extracomment>
        <translation>Эта кнопка временно запоминает настройки в двух банках памяти: A и B.  Настройте ползунки и нажмите её.  Ползунки вернутся в прежнее положение.  Затем можно снова настроить ползунки — для банка B.</translation>
    </message>
    <message>
        <source>Resets all knobs to zero state and clears all memories.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Reset button, to which a line points; the label is narrow</extracomment>
        <translation>Обнуляет все регуляторы и очищает память.</translation>
    </message>
    <message>
        <source>These sliders mimic television control knobs and in real-time change a duplicate of your image.  Nothing is permanent until you save however.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s sliders, to which a line points</extracomment>
        <translation>Эти ползунки работают как ручки настройки телевизора и на лету меняют копию вашего изображения.  Но пока вы не сохраните, всё обратимо.</translation>
    </message>
    <message>
        <source>Keys.  Ctrl+O opens a picture, Ctrl+S saves it, Ctrl+Shift+S saves it under a new name, Ctrl+Q quits and F1 shows this help.  Ctrl+- and Ctrl++ zoom out and in, Ctrl+0 goes back to the actual size, F fits the picture to the screen, and Ctrl+wheel zooms around the pointer.  Hold \ (backslash) to see the original picture.  J turns the clipping warning on and off, and H shows the histogram window.  A picture file dropped on either window opens.</source>
        <extracomment>the help window&apos;s paragraph on the keys: the keys themselves (Ctrl+O, F1, F, J, H, ) work the same in every language</extracomment>
        <translation>Клавиши.  Ctrl+O — открыть изображение, Ctrl+S — сохранить, Ctrl+Shift+S — сохранить под новым именем, Ctrl+Q — выход, F1 — эта справка.  Ctrl+- и Ctrl++ уменьшают и увеличивают масштаб, Ctrl+0 — натуральная величина, F — вписать в экран, Ctrl+колёсико — масштаб вокруг указателя.  Удерживайте \ (обратную косую черту), чтобы увидеть исходное изображение.  J включает и выключает предупреждение об отсечении, H открывает окно гистограммы.  Файл изображения, перетащенный в любое из окон, открывается.</translation>
    </message>
    <message>
        <source>Close Help</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>HistogramWindow</name>
    <message>
        <source>Histogram</source>
        <extracomment>the histogram window&apos;s title: the red, green and blue histograms of the picture</extracomment>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Highlights clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its brightest, a percentage with one decimal (&quot;12.5 %&quot;)</extracomment>
        <translation>Отсечение в светах: %1 %</translation>
    </message>
    <message>
        <source>Shadows clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its darkest, a percentage with one decimal (&quot;0.3 %&quot;)</extracomment>
        <translation>Отсечение в тенях: %1 %</translation>
    </message>
    <message>
        <source>Red, green and blue histograms of %1 pixels. %2. %3.</source>
        <extracomment>the histogram&apos;s description for screen readers: the number of the picture&apos;s pixels, then the window&apos;s two lines, &quot;Highlights clipped: ...&quot; and &quot;Shadows clipped: ...&quot;</extracomment>
        <translation>Гистограммы красного, зелёного и синего каналов, пикселей: %1. %2. %3.</translation>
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
        <translation>Коррекция цвета изображений</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with @KNOB_COUNT@ television-style knobs</source>
        <translation>Настройка цветов изображения с помощью @KNOB_COUNT@ регуляторов, как у телевизора</translation>
    </message>
    <message>
        <source>picture;photo;image;colour;color;tint;brightness;contrast;bitmap;BMP;</source>
        <extracomment>The desktop&apos;s search words: keep the list form, each word followed by a semicolon.</extracomment>
        <translation>изображение;фото;фотография;картинка;цвет;оттенок;яркость;контраст;растр;picture;photo;image;colour;color;tint;brightness;contrast;bitmap;BMP;</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with television-style knobs</source>
        <translation>Настройка цветов изображения регуляторами, как у телевизора</translation>
    </message>
    <message>
        <source>Lumivane adjusts the colours of one picture with @KNOB_COUNT@ slider knobs, the way a television&apos;s controls do: red, green and blue tint, brightness, contrast, intensity and a per-pixel effect. The picture is shown at actual size, pinned to the top-left corner of the screen, and a small knob panel stays on top of it.</source>
        <translation>Lumivane настраивает цвета одного изображения с помощью @KNOB_COUNT@ регуляторов-ползунков, как ручки настройки телевизора: оттенки красного, зелёного и синего, яркость, контраст, насыщенность и попиксельный эффект. Изображение показано в натуральную величину и прикреплено к левому верхнему углу экрана, а небольшая панель регуляторов остаётся поверх него.</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Возможности:</translation>
    </message>
    <message>
        <source>Every knob movement renders the picture anew from an untouched copy, at once</source>
        <translation>При каждом движении регулятора изображение сразу отрисовывается заново с нетронутой копии</translation>
    </message>
    <message>
        <source>Nothing is permanent until you save; Reset and a second memory make it easy to compare</source>
        <translation>Пока вы не сохраните, всё обратимо; «Сброс» и вторая память помогают сравнивать</translation>
    </message>
    <message>
        <source>See the whole photo: zoom out to whole fractions (Ctrl+-, Ctrl+0, F to fit, Ctrl+wheel), every level an exact average of the full-resolution picture, and zoom in to 800 % (Ctrl++)</source>
        <translation>Вся фотография на экране: уменьшение в целое число раз (Ctrl+-, Ctrl+0, F — вписать, Ctrl+колёсико), где каждый уровень — точное усреднение изображения в полном разрешении, и увеличение до 800 % (Ctrl++)</translation>
    </message>
    <message>
        <source>Hold the backslash key to see the original picture at the same place</source>
        <translation>Удерживайте клавишу обратной косой черты, чтобы увидеть исходное изображение на том же месте</translation>
    </message>
    <message>
        <source>Opens @READ_FORMATS@ pictures</source>
        <extracomment>@READ_FORMATS@ is the list of picture types, e.g. &quot;BMP, PNG, JPEG&quot;.</extracomment>
        <translation>Открывает изображения @READ_FORMATS@</translation>
    </message>
    <message>
        <source>A headless renderer, lumivane-render, applies the same knobs from the command line</source>
        <translation>Программа без графического интерфейса, lumivane-render, применяет те же регуляторы из командной строки</translation>
    </message>
    <message>
        <source>A picture with the knob panel above it</source>
        <translation>Изображение с панелью регуляторов над ним</translation>
    </message>
    <message>
        <source>The about window with the terms of use</source>
        <translation>Окно «О программе» с условиями использования</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>A search word.</extracomment>
        <translation>изображение</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A search word.</extracomment>
        <translation>фото</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>A search word.</extracomment>
        <translation>цвет</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A search word.</extracomment>
        <translation>яркость</translation>
    </message>
    <message>
        <source>contrast</source>
        <extracomment>A search word.</extracomment>
        <translation>контраст</translation>
    </message>
    <message>
        <source>First release for the Linux desktop.</source>
        <translation>Первый выпуск для рабочего стола Linux.</translation>
    </message>
</context>
<context>
    <name>KnobNames</name>
    <message>
        <source>Red Tint</source>
        <extracomment>the knob that shifts colours towards red, or away from it</extracomment>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green Tint</source>
        <extracomment>the knob that shifts colours towards green, or away from it</extracomment>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue Tint</source>
        <extracomment>the knob that shifts colours towards blue, or away from it</extracomment>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Brightness</source>
        <extracomment>the knob that makes the picture lighter or darker</extracomment>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>the knob for the picture&apos;s contrast</extracomment>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Intensity</source>
        <extracomment>the knob for the strength of the picture&apos;s colours (their saturation)</extracomment>
        <translation>Насыщ.</translation>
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
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>File menu item: asks for a picture to open</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>File menu item: saves the picture over the file it was opened from</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <extracomment>File menu item: saves the picture under a new name (&quot;Save As&quot;), written as one word here</extracomment>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>File menu item: turns the program&apos;s sounds off</extracomment>
        <translation>Помолчать</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>File menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>Пошуметь</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>File menu item: quits the program</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the help window</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the about window</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>the knob panel&apos;s menu bar item: minimizes (hides) all of the program&apos;s windows; a short word, like the menu bar&apos;s others</extracomment>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>the knob panel&apos;s button: every knob back to 0, and Memory A&lt;&gt;B&apos;s bank emptied</extracomment>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Memory A&lt;&gt;B</source>
        <extracomment>the knob panel&apos;s button: swaps the knobs&apos; positions with the ones it keeps, so that two settings (A and B) can be compared</extracomment>
        <translation>Память A&lt;&gt;B</translation>
    </message>
    <message>
        <source>%1 Use SaveAs to save the picture under a name of one of them.</source>
        <extracomment>after the message that the picture&apos;s name is of a format Lumivane cannot write, which lists the formats it writes; SaveAs is the File menu item</extracomment>
        <translation>%1 Выберите «Сохранить как», чтобы сохранить изображение с расширением одного из них.</translation>
    </message>
    <message>
        <source>%1 names a folder, not a file. Choose a name for the picture&apos;s file in it.</source>
        <extracomment>SaveAs&apos;s error: %1 is the name chosen in its dialog</extracomment>
        <translation>%1 — это папка, а не файл. Выберите в ней имя для файла изображения.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>Файл %1 уже существует. Заменить его?</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Out of menu command ids</source>
        <extracomment>an error of the program itself: its menus have more items than it can number</extracomment>
        <translation>Закончились идентификаторы команд меню</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Not enough memory to open a picture of %1 x %2 pixels</source>
        <extracomment>the picture&apos;s width and height in pixels</extracomment>
        <translation>Недостаточно памяти, чтобы открыть изображение размером %1 x %2 пикселей</translation>
    </message>
    <message>
        <source>%1: it is empty, not a picture</source>
        <extracomment>%1 is the file&apos;s name, or &quot;standard input&quot;</extracomment>
        <translation>%1: файл пуст, это не изображение</translation>
    </message>
    <message>
        <source>%1: Lumivane reads %2 pictures but cannot write them; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 a picture format (GIF, TGA...), %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: Lumivane читает изображения %2, но не умеет их записывать; форматы для записи: %3.</translation>
    </message>
    <message>
        <source>%1: .%2 names no picture format Lumivane writes; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 its extension, %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: расширение .%2 не соответствует ни одному формату, который Lumivane умеет записывать; форматы для записи: %3.</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Не удаётся записать файл %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>the AVIF encoder failed: %1</source>
        <extracomment>%1 is libavif&apos;s reason</extracomment>
        <translation>сбой кодировщика AVIF: %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Недопустимое изображение BMP</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения потока</translation>
    </message>
    <message>
        <source>Bitmap image is too large: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>Изображение BMP слишком велико: %1 x %2 пикселей; открыть можно не более %3 пикселей</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>The picture is too large for a bitmap file</source>
        <translation>Изображение слишком велико для файла BMP</translation>
    </message>
    <message>
        <source>Cannot record the new files in %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>Не удаётся зафиксировать новые файлы в папке %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Не удаётся создать файл %1: %2</translation>
    </message>
    <message>
        <source>no program is reading from this pipe</source>
        <translation>ни одна программа не читает из этого канала</translation>
    </message>
    <message>
        <source>it is no longer a regular file</source>
        <translation>это больше не обычный файл</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>пока он сохранялся, его место занял другой файл</translation>
    </message>
    <message>
        <source>it is too large to keep a copy of its old content while it is written in place</source>
        <translation>он слишком велик, чтобы хранить копию прежнего содержимого, пока он перезаписывается</translation>
    </message>
    <message>
        <source>%1; the old content could not be put back either: %2</source>
        <extracomment>%1 and %2 are the system&apos;s reasons</extracomment>
        <translation>%1; прежнее содержимое тоже не удалось вернуть: %2</translation>
    </message>
    <message>
        <source>another program made a file of that name meanwhile, which is left as it is</source>
        <translation>тем временем другая программа создала файл с таким именем; он оставлен как есть</translation>
    </message>
    <message>
        <source>Cannot create file: no file name was given</source>
        <translation>Не удаётся создать файл: не указано имя файла</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a folder</source>
        <translation>Не удаётся создать файл %1: это папка</translation>
    </message>
    <message>
        <source>it is a device or socket, not a file</source>
        <translation>это устройство или сокет, а не файл</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>its image holds no data (%1); the background is shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>его изображение не содержит данных (%1); показан фон</translation>
    </message>
    <message>
        <source>GIF announces a picture of no pixels</source>
        <translation>GIF описывает изображение без пикселей</translation>
    </message>
    <message>
        <source>an image block without a colour table (shown in greys)</source>
        <translation>блок изображения без таблицы цветов (показан в оттенках серого)</translation>
    </message>
    <message>
        <source>%1 in an image block; what it holds beyond is not shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>%1 в блоке изображения; то, что идёт дальше, не показано</translation>
    </message>
    <message>
        <source>colour indices beyond its colour table (shown black)</source>
        <translation>индексы цветов за пределами таблицы цветов (показаны чёрным)</translation>
    </message>
    <message>
        <source>GIF damaged (%1) before its first image</source>
        <extracomment>%1 is giflib&apos;s reason, or &quot;no image&quot;</extracomment>
        <translation>GIF повреждён (%1) до первого изображения</translation>
    </message>
    <message>
        <source>no image</source>
        <translation>нет изображения</translation>
    </message>
    <message>
        <source>its plain-text extension (text to draw over the picture) is not shown and is not kept</source>
        <translation>его текстовое расширение (текст поверх изображения) не показывается и не сохраняется</translation>
    </message>
    <message>
        <source>GIF damaged (%1)</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>GIF повреждён (%1)</translation>
    </message>
    <message>
        <source>%1 damaged (%2)</source>
        <extracomment>%1 is the format, HEIF or AVIF; %2 libheif&apos;s reason</extracomment>
        <translation>%1 повреждён (%2)</translation>
    </message>
    <message>
        <source>AVIF pictures cannot be read here: libheif has no AV1 decoder (libheif-plugin-dav1d or -aomdec)</source>
        <translation>На этой системе изображения AVIF не читаются: в libheif нет декодера AV1 (libheif-plugin-dav1d или -aomdec)</translation>
    </message>
    <message>
        <source>HEIF pictures cannot be read here: libheif has no HEVC decoder (libheif-plugin-libde265)</source>
        <translation>На этой системе изображения HEIF не читаются: в libheif нет декодера HEVC (libheif-plugin-libde265)</translation>
    </message>
    <message>
        <source>%1 damaged (no pixels)</source>
        <extracomment>%1 is the format, HEIF or AVIF</extracomment>
        <translation>%1 повреждён (нет пикселей)</translation>
    </message>
    <message>
        <source>not enough memory for the encoded picture</source>
        <translation>недостаточно памяти для закодированного изображения</translation>
    </message>
    <message>
        <source>the HEIC encoder failed</source>
        <translation>сбой кодировщика HEIC</translation>
    </message>
    <message>
        <source>HEIC cannot be written here: libheif has no HEVC encoder (libheif-plugin-x265)</source>
        <translation>На этой системе HEIC не записывается: в libheif нет кодировщика HEVC (libheif-plugin-x265)</translation>
    </message>
    <message>
        <source>JPEG XL damaged (%1)</source>
        <extracomment>%1 says what is wrong: &quot;the file ends early&quot;...</extracomment>
        <translation>JPEG XL повреждён (%1)</translation>
    </message>
    <message>
        <source>the decoder refused its settings</source>
        <translation>декодер не принял параметры</translation>
    </message>
    <message>
        <source>the decoder stopped with an error</source>
        <translation>декодер остановился с ошибкой</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>файл обрывается раньше времени</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>нет размера изображения</translation>
    </message>
    <message>
        <source>its pixels do not fit its size</source>
        <translation>пиксели не соответствуют размеру</translation>
    </message>
    <message>
        <source>its pixels cannot be taken</source>
        <translation>не удаётся получить пиксели</translation>
    </message>
    <message>
        <source>no picture in it</source>
        <translation>в нём нет изображения</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the metadata</source>
        <translation>кодировщик JPEG XL отклонил метаданные</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s size</source>
        <translation>кодировщик JPEG XL отклонил размер изображения</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s colour profile</source>
        <translation>кодировщик JPEG XL отклонил цветовой профиль изображения</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused sRGB</source>
        <translation>кодировщик JPEG XL отклонил sRGB</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture</source>
        <translation>кодировщик JPEG XL отклонил изображение</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed</source>
        <translation>сбой кодировщика JPEG XL</translation>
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
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>not a netpbm picture</source>
        <translation>это не изображение netpbm</translation>
    </message>
    <message>
        <source>netpbm header damaged: no width and height</source>
        <translation>заголовок netpbm повреждён: нет ширины и высоты</translation>
    </message>
    <message>
        <source>netpbm header announces a picture of no pixels</source>
        <translation>заголовок netpbm описывает изображение без пикселей</translation>
    </message>
    <message>
        <source>netpbm header damaged: its maximum value is not between 1 and 65535</source>
        <translation>заголовок netpbm повреждён: максимальное значение не в пределах от 1 до 65535</translation>
    </message>
    <message>
        <source>netpbm header damaged: no white space before the pixels</source>
        <translation>заголовок netpbm повреждён: нет пробельного символа перед пикселями</translation>
    </message>
    <message>
        <source>netpbm file ends before its first row of pixels</source>
        <translation>файл netpbm обрывается до первой строки пикселей</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 rows; the rest is shown white</source>
        <translation>файл обрывается после строки %1 из %2; остальное показано белым</translation>
    </message>
    <message>
        <source>values above the maximum its header gives</source>
        <translation>значения выше максимума, указанного в заголовке</translation>
    </message>
    <message>
        <source>its XMP could not be encoded</source>
        <translation>не удалось закодировать его XMP</translation>
    </message>
    <message>
        <source>its maker notes are damaged and are not kept; the rest of its EXIF is</source>
        <translation>его заметки производителя повреждены и не сохраняются; остальные данные EXIF сохраняются</translation>
    </message>
    <message>
        <source>maker notes</source>
        <extracomment>a part of a photo&apos;s EXIF, named in a list beside EXIF, XMP and IPTC</extracomment>
        <translation>заметки производителя</translation>
    </message>
    <message>
        <source>its colour profile is damaged and is not kept</source>
        <translation>его цветовой профиль повреждён и не сохраняется</translation>
    </message>
    <message>
        <source>its %1 data and its colour profile are damaged and are not kept</source>
        <extracomment>%1 names the kinds of metadata: &quot;EXIF&quot;, &quot;XMP and IPTC&quot;...</extracomment>
        <translation>его данные %1 и цветовой профиль повреждены и не сохраняются</translation>
    </message>
    <message>
        <source>its %1 data are damaged and are not kept</source>
        <extracomment>%1 names two or more kinds of metadata: &quot;XMP and IPTC&quot;...</extracomment>
        <translation>его данные %1 повреждены и не сохраняются</translation>
    </message>
    <message>
        <source>its %1 data is damaged and is not kept</source>
        <extracomment>%1 names one kind of metadata: &quot;EXIF&quot;, &quot;XMP&quot;...</extracomment>
        <translation>его данные %1 повреждены и не сохраняются</translation>
    </message>
    <message>
        <source>its maker notes point at data outside them (the original decision data), which is not kept</source>
        <translation>его заметки производителя ссылаются на данные за их пределами (Original Decision Data), которые не сохраняются</translation>
    </message>
    <message>
        <source>its metadata is damaged and is not kept</source>
        <translation>его метаданные повреждены и не сохраняются</translation>
    </message>
    <message>
        <source>some of its PNG text or colour chunks are damaged and are not kept</source>
        <translation>некоторые его текстовые или цветовые блоки PNG повреждены и не сохраняются</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is not a WebP file</source>
        <translation>модуль записи WebP выдал не файл WebP</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is damaged</source>
        <translation>модуль записи WebP выдал повреждённый файл</translation>
    </message>
    <message>
        <source>an animated WebP cannot take metadata here</source>
        <translation>здесь анимированный WebP не может содержать метаданные</translation>
    </message>
    <message>
        <source>its colour profile could not be compressed</source>
        <translation>не удалось сжать его цветовой профиль</translation>
    </message>
    <message>
        <source>its XMP segment is missing from the written file</source>
        <translation>в записанном файле нет его сегмента XMP</translation>
    </message>
    <message>
        <source>the written file could not be read back</source>
        <translation>не удалось прочитать записанный файл для проверки</translation>
    </message>
    <message>
        <source>Cannot write file %1: its metadata could not be written (%2)</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>Не удаётся записать файл %1: не удалось записать метаданные (%2)</translation>
    </message>
    <message>
        <source>PNG signature damaged</source>
        <translation>сигнатура PNG повреждена</translation>
    </message>
    <message>
        <source>GIF signature damaged</source>
        <translation>сигнатура GIF повреждена</translation>
    </message>
    <message>
        <source>JPEG damaged at its start</source>
        <translation>начало JPEG повреждено</translation>
    </message>
    <message>
        <source>WebP damaged at its start</source>
        <translation>начало WebP повреждено</translation>
    </message>
    <message>
        <source>TIFF damaged at its start</source>
        <translation>начало TIFF повреждено</translation>
    </message>
    <message>
        <source>the content is not %1</source>
        <extracomment>%1 is the picture format the file&apos;s name promises: PNG, JPEG, netpbm...</extracomment>
        <translation>содержимое — не %1</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read</source>
        <translation>это не изображение, которое может прочитать Lumivane</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read (%1)</source>
        <extracomment>%1 says why: &quot;PNG signature damaged&quot;, &quot;the content is not JPEG&quot;...</extracomment>
        <translation>это не изображение, которое может прочитать Lumivane (%1)</translation>
    </message>
    <message>
        <source>too large to open: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>слишком велико, чтобы открыть: %1 x %2 пикселей; открыть можно не более %3 пикселей</translation>
    </message>
    <message>
        <source>not enough memory to open a picture of %1 x %2 pixels</source>
        <translation>недостаточно памяти, чтобы открыть изображение размером %1 x %2 пикселей</translation>
    </message>
    <message>
        <source>transparency</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>прозрачность</translation>
    </message>
    <message>
        <source>more than 8 bits a channel</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>больше 8 бит на канал</translation>
    </message>
    <message>
        <source>%1 frames or pages</source>
        <extracomment>what a picture holds that a save cannot keep, in a list; %1 is a number, 2 or more</extracomment>
        <translation>кадры или страницы (%1)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>joins what a picture&apos;s decoder found damaged: &quot;the file ends early; ...&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>cannot open it: it is a folder, not a picture</source>
        <translation>не удаётся открыть: это папка, а не изображение</translation>
    </message>
    <message>
        <source>cannot open it: there is no such file</source>
        <translation>не удаётся открыть: нет такого файла</translation>
    </message>
    <message>
        <source>cannot open it: %1</source>
        <translation>не удаётся открыть: %1</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>%1 bytes for a picture of %2 x %3 pixels</source>
        <translation>%1 байт — больше, чем может занимать изображение размером %2 x %3 пикселей</translation>
    </message>
    <message>
        <source>%1 bytes, more than a picture of its kind holds</source>
        <translation>%1 байт — больше, чем может занимать изображение такого типа</translation>
    </message>
    <message>
        <source>an empty picture has no %1 form</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>пустое изображение нельзя представить в виде %1</translation>
    </message>
    <message>
        <source>no writer for the %1 format</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>нет модуля записи для формата %1</translation>
    </message>
    <message>
        <source>not enough memory to read a PNG</source>
        <translation>недостаточно памяти для чтения PNG</translation>
    </message>
    <message>
        <source>PNG header damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>заголовок PNG повреждён (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG повреждён (%1)</translation>
    </message>
    <message>
        <source>damaged after its pixels (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>повреждён после пиксельных данных (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG повреждён (%1) после строки %2 из %3; остальное показано белым</translation>
    </message>
    <message>
        <source>TGA header describes no picture that can be read</source>
        <translation>заголовок TGA не описывает изображение, которое можно прочитать</translation>
    </message>
    <message>
        <source>TGA of more bytes than its reader takes</source>
        <translation>файл TGA больше, чем принимает модуль чтения</translation>
    </message>
    <message>
        <source>TGA damaged (%1)</source>
        <extracomment>%1 is stb_image&apos;s reason</extracomment>
        <translation>TGA повреждён (%1)</translation>
    </message>
    <message>
        <source>the file ends before its last pixel; the rest is shown black</source>
        <translation>файл обрывается до последнего пикселя; остальное показано чёрным</translation>
    </message>
    <message>
        <source>TIFF damaged (%1)</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF повреждён (%1)</translation>
    </message>
    <message>
        <source>TIFF announces a picture of no pixels</source>
        <translation>TIFF описывает изображение без пикселей</translation>
    </message>
    <message>
        <source>TIFF of a layout its reader does not take (%1 samples of %2 bits)</source>
        <translation>TIFF с раскладкой, которую не принимает модуль чтения (отсчётов на пиксель: %1, бит на отсчёт: %2)</translation>
    </message>
    <message>
        <source>TIFF damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF повреждён (%1) после строки %2 из %3; остальное показано белым</translation>
    </message>
</context>
<context>
    <name>PictureSave</name>
    <message>
        <source>metadata</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>метаданные</translation>
    </message>
    <message>
        <source>a colour profile</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>цветовой профиль</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. %1 is damaged (%3): other tools may still recover more of it, but the saved picture keeps only what is shown. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list), %3 what was found damaged in it</extracomment>
        <translation>%1 содержит %2, а это при сохранении будет потеряно. Файл %1 повреждён (%3): другие программы, возможно, восстановят из него больше, но сохранится только то, что показано на экране. Сохранить без этого?</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list)</extracomment>
        <translation>%1 содержит %2, а это при сохранении будет потеряно. Сохранить без этого?</translation>
    </message>
    <message>
        <source>%1 is damaged (%2): other tools may still recover more of it, but the saved picture keeps only what is shown. Save over it?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what was found damaged in it</extracomment>
        <translation>Файл %1 повреждён (%2): другие программы, возможно, восстановят из него больше, но сохранится только то, что показано на экране. Перезаписать его?</translation>
    </message>
    <message>
        <source>Save over it?</source>
        <extracomment>asked before a save over the opened file</extracomment>
        <translation>Перезаписать файл?</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Help</source>
        <extracomment>popup menu item: shows the help window</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>popup menu item: shows the about window with the terms of use</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>popup menu item: turns the program&apos;s sounds off</extracomment>
        <translation>Помолчать</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>popup menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>Пошуметь</translation>
    </message>
    <message>
        <source>Clipping Warning</source>
        <extracomment>popup menu item with a check mark: marks the picture&apos;s clipped pixels, those at their brightest red and those at their darkest blue</extracomment>
        <translation>Предупреждение об отсечении</translation>
    </message>
    <message>
        <source>Histogram</source>
        <extracomment>popup menu item with a check mark: shows or hides the histogram window</extracomment>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>an error message about a picture file: the file&apos;s name, then what went wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; shown as sRGB</source>
        <extracomment>told after a picture is opened: %1 is its file; its colours are shown as if it had no profile</extracomment>
        <translation>%1: его цветовой профиль нельзя использовать; цвета показаны как sRGB</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels</extracomment>
        <translation>Размер в пикселях: %1 × %2</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, shown at %3</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels, and the zoom level it is shown at (&quot;1/4&quot;, &quot;200 %&quot;)</extracomment>
        <translation>Размер в пикселях: %1 × %2, масштаб %3</translation>
    </message>
</context>
<context>
    <name>Renderer</name>
    <message>
        <source>%1/%2 files, %3 files/s, about %4 s left</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second, seconds left</extracomment>
        <translation>Файлов: %1/%2, %3 файл/с, осталось около %4 с</translation>
    </message>
    <message>
        <source>%1/%2 files, %3 files/s</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second</extracomment>
        <translation>Файлов: %1/%2, %3 файл/с</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <source>standard output is a terminal; give an output file or redirect it</source>
        <translation>стандартный вывод — терминал; укажите выходной файл или перенаправьте вывод</translation>
    </message>
    <message>
        <source>Try &apos;lumivane-render --help&apos; for more information.</source>
        <translation>По команде «lumivane-render --help» можно получить дополнительную информацию.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>joins the items of a list but the last: &quot;png, jpeg or jxl&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>joins the last item of a list of choices: &quot;png, jpeg or jxl&quot;</extracomment>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Использование:</translation>
    </message>
    <message>
        <source>lumivane-render adjust [knobs and options as above] --out-dir DIR INPUT...</source>
        <extracomment>the commands, option names and INPUT, DIR stay as they are</extracomment>
        <translation>lumivane-render adjust [параметры, как выше] --out-dir DIR INPUT...</translation>
    </message>
    <message>
        <source>Renders INPUT as the knob panel does, with each knob at slider
position N (default 0), and saves the result as OUTPUT.</source>
        <extracomment>INPUT, OUTPUT and N stay as they are</extracomment>
        <translation>Обрабатывает INPUT, как панель регуляторов: каждый регулятор
в положении N (по умолчанию 0); результат сохраняется в OUTPUT.</translation>
    </message>
    <message>
        <source>Ranges: %1.</source>
        <extracomment>%1 lists the knobs&apos; options and ranges: &quot;red, green -255..255; ...&quot;</extracomment>
        <translation>Диапазоны: %1.</translation>
    </message>
    <message>
        <source>INPUT may be any picture (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM, TGA,
HEIC, AVIF, JPEG XL);</source>
        <extracomment>INPUT stays as it is; the formats are named as they are</extracomment>
        <translation>INPUT — любое изображение (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM, TGA,
HEIC, AVIF, JPEG XL);</translation>
    </message>
    <message>
        <source>OUTPUT is written in the format its extension names (%1; BMP for a name without one; any other extension is refused), or F: %2.</source>
        <extracomment>OUTPUT and F stay as they are; %1 lists the extensions (&quot;.png, .jpg, ...&quot;), %2 the formats&apos; own names as --format takes them (&quot;bmp, png, ... or jxl&quot;)</extracomment>
        <translation>OUTPUT записывается в формате, который задаёт его расширение (%1; BMP для имени без расширения; другие расширения не принимаются), или в формате F: %2.</translation>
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
        <translation>Q (1..100, по умолчанию 95) — качество JPEG, WebP, HEIC, AVIF и JPEG XL
(100: AVIF и JPEG XL без потерь). Результат сохраняет метаданные INPUT
(EXIF, XMP, IPTC) и цветовой профиль, если это позволяет его формат;
с --strip не записывается ни то, ни другое. --to-srgb переводит
значения из цветового профиля INPUT в sRGB и не записывает профиль:
это копия для мест, где профили удаляются. &apos;-&apos; в качестве INPUT
читает стандартный ввод, в качестве OUTPUT пишет в стандартный вывод
(BMP, если не указан --format). С --out-dir каждый INPUT
обрабатывается в DIR под своим именем, несколько файлов одновременно.</translation>
    </message>
    <message>
        <source>lumivane-render stats [knobs as above] INPUT...</source>
        <extracomment>the command and INPUT stay as they are</extracomment>
        <translation>lumivane-render stats [регуляторы, как выше] INPUT...</translation>
    </message>
    <message>
        <source>Renders each INPUT as adjust does and prints, instead of saving
it, one JSON object a line in the order given: input, width,
height, histogram (red, green, blue: 256 counts each) and clipped
(highlights: pixels with a channel at 255; shadows: with a channel
at 0 and none at 255). &apos;-&apos; reads standard input. Several at once.</source>
        <extracomment>INPUT stays as it is, and so do the JSON object&apos;s keys: input, width, height, histogram, red, green, blue, clipped, highlights and shadows</extracomment>
        <translation>Обрабатывает каждый INPUT, как adjust, и вместо сохранения выводит
по одному объекту JSON на строку в заданном порядке: input, width,
height, histogram (red, green, blue: по 256 счётчиков) и clipped
(highlights: пиксели, у которых какой-либо канал равен 255; shadows:
какой-либо канал равен 0 и ни один не равен 255). &apos;-&apos; читает
стандартный ввод. Несколько файлов обрабатываются одновременно.</translation>
    </message>
    <message>
        <source>Draws SRC onto DEST with Composite K times (default 1) and saves
the result as OUT (standard output for &apos;-&apos;; --format, --quality,
--strip and --to-srgb as for adjust).</source>
        <extracomment>SRC, DEST, K, OUT, Composite and the options stay as they are</extracomment>
        <translation>Рисует SRC на DEST с помощью Composite K раз (по умолчанию 1)
и сохраняет результат в OUT (стандартный вывод для &apos;-&apos;; --format,
--quality, --strip и --to-srgb — как для adjust).</translation>
    </message>
    <message>
        <source>&apos;--&apos; ends the options; every option may be given once.
Options take their value as the next argument or after &apos;=&apos; (--red=10).</source>
        <translation>&apos;--&apos; завершает параметры; каждый параметр можно указать один раз.
Значение параметра — следующий аргумент или текст после &apos;=&apos; (--red=10).</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be loaded or saved, 2 usage error.</source>
        <translation>Код возврата: 0 — успешно, 1 — файл не удалось загрузить или сохранить,
2 — ошибка в командной строке.</translation>
    </message>
    <message>
        <source>Example, a folder of exports checked for clipping:</source>
        <translation>Пример: проверка папки экспортированных файлов на отсечение:</translation>
    </message>
    <message>
        <source>%1: it has %2 bits per channel; written with 8</source>
        <extracomment>%1 is the file&apos;s name, %2 its bits per channel (10, 12, 16...)</extracomment>
        <translation>%1: %2 бит на канал; при записи оставлено 8</translation>
    </message>
    <message>
        <source>%1: not an integer: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--red), %2 the value given</extracomment>
        <translation>%1: не целое число: «%2»</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <extracomment>%1 is an option (--red), %2 the value given, %3..%4 the range it must lie in</extracomment>
        <translation>%1: %2 вне диапазона %3..%4</translation>
    </message>
    <message>
        <source>%1: not a number: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: не число: «%2»</translation>
    </message>
    <message>
        <source>%1: %2 is out of range</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: %2 вне допустимого диапазона</translation>
    </message>
    <message>
        <source>%1: expected %2 comma-separated values, got &apos;%3&apos;</source>
        <extracomment>%1 is an option (--center), %2 how many values it takes, %3 the value given</extracomment>
        <translation>%1: ожидалось значений через запятую: %2, получено «%3»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 указан более одного раза</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 нужно значение</translation>
    </message>
    <message>
        <source>--format: unknown format &apos;%1&apos;; one of %2</source>
        <extracomment>%1 is the format given, %2 the formats&apos; own names: &quot;bmp, png, jpeg, ...&quot;</extracomment>
        <translation>--format: неизвестный формат «%1»; допустимые: %2</translation>
    </message>
    <message>
        <source>--out-dir %1: Not a directory</source>
        <translation>--out-dir %1: это не каталог</translation>
    </message>
    <message>
        <source>--out-dir %1: No such directory</source>
        <translation>--out-dir %1: нет такого каталога</translation>
    </message>
    <message>
        <source>--out-dir takes files, not standard input</source>
        <translation>--out-dir принимает файлы, а не стандартный ввод</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no file</source>
        <translation>«%1» не является именем файла</translation>
    </message>
    <message>
        <source>--out-dir %1 is the folder of %2; its pictures would be overwritten</source>
        <extracomment>%1 is the folder given, %2 an input file in it</extracomment>
        <translation>--out-dir %1 — каталог файла %2; его изображения были бы перезаписаны</translation>
    </message>
    <message>
        <source>two inputs would both be written to %1 in %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the folder given</extracomment>
        <translation>два входных файла были бы записаны в один и тот же файл %1 в каталоге %2</translation>
    </message>
    <message>
        <source>adjust needs INPUT and OUTPUT</source>
        <translation>для adjust нужны INPUT и OUTPUT</translation>
    </message>
    <message>
        <source>adjust --out-dir needs at least one INPUT</source>
        <translation>для adjust --out-dir нужен хотя бы один INPUT</translation>
    </message>
    <message>
        <source>stats saves nothing: --%1 does not apply</source>
        <extracomment>%1 is an option&apos;s name without its dashes: strip, to-srgb</extracomment>
        <translation>stats ничего не сохраняет: --%1 здесь неприменим</translation>
    </message>
    <message>
        <source>stats needs at least one INPUT</source>
        <translation>для stats нужен хотя бы один INPUT</translation>
    </message>
    <message>
        <source>standard input (&apos;-&apos;) can be read only once</source>
        <translation>стандартный ввод (&apos;-&apos;) можно прочитать только один раз</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>composite needs --%1</source>
        <extracomment>%1 is an option&apos;s name without its dashes: dest, source, out</extracomment>
        <translation>для composite нужен --%1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>не указана команда</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>standard output: cannot write the counts</source>
        <translation>стандартный вывод: не удаётся записать счётчики</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>how messages name the renderer&apos;s standard input, in place of a file&apos;s name</extracomment>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>how messages name the renderer&apos;s standard output, in place of a file&apos;s name</extracomment>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Не удаётся прочитать стандартный ввод: %1</translation>
    </message>
    <message>
        <source>Cannot write standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Не удаётся записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; it cannot be converted to sRGB</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>%1: его цветовой профиль нельзя использовать; перевести в sRGB невозможно</translation>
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
        <translation>Недопустимое приведение типа класса</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>window menu (Alt+Space): brings a minimized or maximized window back to its normal size</extracomment>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>window menu (Alt+Space): moves the window with the keys or the mouse</extracomment>
        <translation>&amp;Переместить</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <extracomment>window menu (Alt+Space): resizes the window with the keys or the mouse</extracomment>
        <translation>&amp;Размер</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>&amp;Свернуть</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>Р&amp;азвернуть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>window menu (Alt+Space): closes the window; Alt+F4, its key, is shown after it</extracomment>
        <translation>&amp;Закрыть</translation>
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
