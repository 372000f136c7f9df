<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutWindow</name>
    <message>
        <source>LUMIVANE TERMS OF USE</source>
        <translation>LUMIVANE 利用規約</translation>
    </message>
    <message>
        <source>Lumivane is freeware. You may use it at home and at work, on as many computers as you like, without paying anything.</source>
        <translation>Lumivane はフリーウェアです。家庭でも職場でも、何台のコンピューターでも、一円も払わずにお使いいただけます。</translation>
    </message>
    <message>
        <source>You may give away copies of Lumivane, as long as you give it away whole and unchanged and ask nothing for it.</source>
        <translation>Lumivane のコピーは、まるごと手を加えずに、見返りを求めずに渡すのであれば、自由に人に配ってかまいません。</translation>
    </message>
    <message>
        <source>You may not sell Lumivane, rent it out, or pass it off as your own work.</source>
        <translation>Lumivane を売ったり、貸し出したり、自分の作品だと言い張ったりしてはいけません。</translation>
    </message>
    <message>
        <source>Lumivane changes only the pictures you tell it to save. Keep copies of pictures that matter to you: Save writes over the file you opened, without asking.</source>
        <extracomment>the terms of use: Save, the knob panel&apos;s File menu item, replaces the opened file</extracomment>
        <translation>Lumivane が変更するのは、あなたが保存を指示した画像だけです。大切な画像はコピーを取っておいてください。「保存」は開いたファイルを確認なしで上書きします。</translation>
    </message>
    <message>
        <source>Lumivane comes as it is, without any warranty. Orvantis is not liable for any loss or damage that comes from using it, or from being unable to use it.</source>
        <extracomment>the terms of use: Orvantis is the maker&apos;s name</extracomment>
        <translation>Lumivane は現状のままで提供され、一切の保証はありません。Orvantis は、本ソフトウェアを使用したこと、または使用できなかったことから生じるいかなる損失や損害についても責任を負いません。</translation>
    </message>
    <message>
        <source>The pictures you make with Lumivane are yours.</source>
        <translation>Lumivane で作った画像はあなたのものです。</translation>
    </message>
    <message>
        <source>If you agree to these terms, choose &quot;Yes I Agree.&quot; If you do not, choose &quot;No. I Don&apos;t Agree.&quot; and Lumivane will close.</source>
        <extracomment>the terms of use: the quoted answers are the window&apos;s two buttons, &quot;Yes I Agree. [OK]&quot; and &quot;No. I Don&apos;t Agree.&quot;; quote them as you translate the buttons, without &quot;[OK]&quot;</extracomment>
        <translation>この規約に同意する場合は「はい、同意します。」を選んでください。同意しない場合は「いいえ、同意しません。」を選ぶと、Lumivane は終了します。</translation>
    </message>
    <message>
        <source>About Orvantis</source>
        <extracomment>the about window&apos;s title: Orvantis is the maker&apos;s name</extracomment>
        <translation>Orvantis について</translation>
    </message>
    <message>
        <source>Yes I Agree. [OK]</source>
        <extracomment>the about window&apos;s button that accepts the terms of use and closes the window; [OK] tells that Enter presses it</extracomment>
        <translation>はい、同意します。[OK]</translation>
    </message>
    <message>
        <source>The Lumivane Terms of Use: read them, then answer below</source>
        <translation>Lumivane 利用規約: お読みになってから、下のボタンでお答えください</translation>
    </message>
    <message>
        <source>No. I Don&apos;t Agree.</source>
        <extracomment>the about window&apos;s button that refuses the terms of use: it ends the program</extracomment>
        <translation>いいえ、同意しません。</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <extracomment>the about window: the program&apos;s version number (&quot;1.0.0&quot;) and the build it comes from (a commit, or a name the packager gives)</extracomment>
        <translation>バージョン %1、ビルド %2</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvantis</source>
        <extracomment>the about window&apos;s copyright notice: Orvantis is the maker&apos;s name</extracomment>
        <translation>Copyright © 2026 Orvantis</translation>
    </message>
    <message>
        <source>Freeware.  All rights reserved.</source>
        <extracomment>the about window: the program costs nothing, and the maker keeps its rights to it</extracomment>
        <translation>フリーウェア。著作権は Orvantis が保有しています。</translation>
    </message>
</context>
<context>
    <name>ColourProfiles</name>
    <message>
        <source>The colour profiles cannot be linked</source>
        <translation>カラープロファイルを連結できません</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: cannot read the display profile: %2</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile, %2 the system&apos;s reason</extracomment>
        <translation>%1: ディスプレイプロファイルを読み込めません: %2</translation>
    </message>
    <message>
        <source>%1: not a colour profile that a monitor can have</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile</extracomment>
        <translation>%1: モニター用のカラープロファイルではありません</translation>
    </message>
    <message>
        <source>%1 needs a profile file or &quot;none&quot;</source>
        <extracomment>a command-line error: %1 is the option&apos;s name; &quot;none&quot; is what the user types, and stays as it is</extracomment>
        <translation>%1 にはプロファイルのファイルか &quot;none&quot; を指定してください</translation>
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
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Pictures</source>
        <extracomment>the open dialog&apos;s file type that shows every picture Lumivane can open</extracomment>
        <translation>すべての画像</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>the open dialog&apos;s file type that shows every file, pictures or not</extracomment>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Save New Bitmap</source>
        <extracomment>the title of SaveAs&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>新しいビットマップを保存</translation>
    </message>
    <message>
        <source>Please Choose a Bitmap to Load and Edit</source>
        <extracomment>the title of Open&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>読み込んで編集するビットマップを選んでください</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lumivane Help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Lumivane ヘルプ</translation>
    </message>
    <message>
        <source>Look Ma.  No Scrollbars!  The actual-sized image you are editing appears on the screen behind the Lumivane Control Panel.  It can be dragged around like a piece of cardboard with your mouse.</source>
        <extracomment>the help window&apos;s note on the picture window, beside a photograph: the picture is shown without scroll bars and is moved by dragging it; &quot;Look Ma.&quot; is a playful opening</extracomment>
        <translation>見て見て、スクロールバーがないよ！編集中の画像は実寸で、Lumivane コントロールパネルの後ろの画面に表示されます。厚紙の切れ端のように、マウスでドラッグしてあちこち動かせます。</translation>
    </message>
    <message>
        <source>This allows you to temporarily save the settings in two Memory Banks: A and B.  Adjust the sliders then press it.  The sliders will return to their respective initial states.  Then you can change sliders again for bank B.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Memory A&lt;&gt;B button, to which a line points</extracomment>
        <translation>設定を 2 つのメモリーバンク (A と B) に一時的に保存できます。スライダーを調整してから、このボタンを押してください。スライダーはそれぞれ最初の状態に戻ります。続けてバンク B 用にスライダーをもう一度調整できます。</translation>
    </message>
    <message>
        <source>Resets all knobs to zero state and clears all memories.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Reset button, to which a line points; the label is narrow</extracomment>
        <translation>すべてのつまみをゼロに戻し、メモリーをすべて消去します。</translation>
    </message>
    <message>
        <source>These sliders mimic television control knobs and in real-time change a duplicate of your image.  Nothing is permanent until you save however.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s sliders, to which a line points</extracomment>
        <translation>これらのスライダーはテレビの調整つまみを模したもので、画像の複製をリアルタイムで変更します。ただし、保存するまでは何も確定しません。</translation>
    </message>
    <message>
        <source>Keys.  Ctrl+O opens a picture, Ctrl+S saves it, Ctrl+Shift+S saves it under a new name, Ctrl+Q quits and F1 shows this help.  Ctrl+- and Ctrl++ zoom out and in, Ctrl+0 goes back to the actual size, F fits the picture to the screen, and Ctrl+wheel zooms around the pointer.  Hold \ (backslash) to see the original picture.  J turns the clipping warning on and off, and H shows the histogram window.  A picture file dropped on either window opens.</source>
        <extracomment>the help window&apos;s paragraph on the keys: the keys themselves (Ctrl+O, F1, F, J, H, ) work the same in every language</extracomment>
        <translation>キー操作。Ctrl+O で画像を開き、Ctrl+S で保存、Ctrl+Shift+S で名前を付けて保存、Ctrl+Q で終了、F1 でこのヘルプを表示します。Ctrl+- と Ctrl++ で縮小と拡大、Ctrl+0 で実寸に戻し、F で画像を画面に合わせ、Ctrl+ホイールでポインターの位置を中心にズームします。\ (バックスラッシュ) を押している間は元の画像が表示されます。J でクリッピング警告のオンとオフを切り替え、H でヒストグラムウィンドウを表示します。画像ファイルをどちらかのウィンドウにドロップすると、その画像が開きます。</translation>
    </message>
    <message>
        <source>Close Help</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>HistogramWindow</name>
    <message>
        <source>Histogram</source>
        <extracomment>the histogram window&apos;s title: the red, green and blue histograms of the picture</extracomment>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Highlights clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its brightest, a percentage with one decimal (&quot;12.5 %&quot;)</extracomment>
        <translation>ハイライトのクリッピング: %1%</translation>
    </message>
    <message>
        <source>Shadows clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its darkest, a percentage with one decimal (&quot;0.3 %&quot;)</extracomment>
        <translation>シャドウのクリッピング: %1%</translation>
    </message>
    <message>
        <source>Red, green and blue histograms of %1 pixels. %2. %3.</source>
        <extracomment>the histogram&apos;s description for screen readers: the number of the picture&apos;s pixels, then the window&apos;s two lines, &quot;Highlights clipped: ...&quot; and &quot;Shadows clipped: ...&quot;</extracomment>
        <translation>%1 ピクセルの赤、緑、青のヒストグラム。%2。%3。</translation>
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
        <translation>画像カラー調整ツール</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with @KNOB_COUNT@ television-style knobs</source>
        <translation>テレビのような @KNOB_COUNT@ 個のつまみで画像の色を調整します</translation>
    </message>
    <message>
        <source>picture;photo;image;colour;color;tint;brightness;contrast;bitmap;BMP;</source>
        <extracomment>The desktop&apos;s search words: keep the list form, each word followed by a semicolon.</extracomment>
        <translation>picture;photo;image;colour;color;tint;brightness;contrast;bitmap;BMP;画像;写真;イメージ;色;カラー;色合い;明るさ;コントラスト;ビットマップ;</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with television-style knobs</source>
        <translation>テレビのようなつまみで画像の色を調整します</translation>
    </message>
    <message>
        <source>Lumivane adjusts the colours of one picture with @KNOB_COUNT@ slider knobs, the way a television&apos;s controls do: red, green and blue tint, brightness, contrast, intensity and a per-pixel effect. The picture is shown at actual size, pinned to the top-left corner of the screen, and a small knob panel stays on top of it.</source>
        <translation>Lumivane は、テレビの調整つまみと同じように、@KNOB_COUNT@ 個のスライダーつまみで 1 枚の画像の色を調整します。調整できるのは赤み・緑み・青み、明るさ、コントラスト、色の濃さ、そしてピクセルごとの効果です。画像は実寸で画面の左上隅に固定して表示され、その上に小さなつまみパネルが常に表示されます。</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>機能:</translation>
    </message>
    <message>
        <source>Every knob movement renders the picture anew from an untouched copy, at once</source>
        <translation>つまみを動かすたびに、手を加えていないコピーから画像をすぐに描き直します</translation>
    </message>
    <message>
        <source>Nothing is permanent until you save; Reset and a second memory make it easy to compare</source>
        <translation>保存するまでは何も確定しません。リセットと 2 つ目のメモリーで簡単に見比べられます</translation>
    </message>
    <message>
        <source>See the whole photo: zoom out to whole fractions (Ctrl+-, Ctrl+0, F to fit, Ctrl+wheel), every level an exact average of the full-resolution picture, and zoom in to 800 % (Ctrl++)</source>
        <translation>写真全体を見渡せます: 1/2、1/3 といった整数分の 1 に縮小でき (Ctrl+-、Ctrl+0、F で画面に合わせる、Ctrl+ホイール)、どの倍率もフル解像度の画像を正確に平均したものです。800% まで拡大することもできます (Ctrl++)</translation>
    </message>
    <message>
        <source>Hold the backslash key to see the original picture at the same place</source>
        <translation>バックスラッシュキーを押している間、同じ位置に元の画像を表示します</translation>
    </message>
    <message>
        <source>Opens @READ_FORMATS@ pictures</source>
        <extracomment>@READ_FORMATS@ is the list of picture types, e.g. &quot;BMP, PNG, JPEG&quot;.</extracomment>
        <translation>@READ_FORMATS@ 形式の画像を開けます</translation>
    </message>
    <message>
        <source>A headless renderer, lumivane-render, applies the same knobs from the command line</source>
        <translation>ヘッドレスレンダラー lumivane-render で、同じつまみの調整をコマンドラインから適用できます</translation>
    </message>
    <message>
        <source>A picture with the knob panel above it</source>
        <translation>つまみパネルを上に重ねた画像</translation>
    </message>
    <message>
        <source>The about window with the terms of use</source>
        <translation>利用規約を表示したバージョン情報ウィンドウ</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>A search word.</extracomment>
        <translation>画像</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A search word.</extracomment>
        <translation>写真</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>A search word.</extracomment>
        <translation>色</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A search word.</extracomment>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>contrast</source>
        <extracomment>A search word.</extracomment>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>First release for the Linux desktop.</source>
        <translation>Linux デスクトップ向けの最初のリリースです。</translation>
    </message>
</context>
<context>
    <name>KnobNames</name>
    <message>
        <source>Red Tint</source>
        <extracomment>the knob that shifts colours towards red, or away from it</extracomment>
        <translation>赤み</translation>
    </message>
    <message>
        <source>Green Tint</source>
        <extracomment>the knob that shifts colours towards green, or away from it</extracomment>
        <translation>緑み</translation>
    </message>
    <message>
        <source>Blue Tint</source>
        <extracomment>the knob that shifts colours towards blue, or away from it</extracomment>
        <translation>青み</translation>
    </message>
    <message>
        <source>Brightness</source>
        <extracomment>the knob that makes the picture lighter or darker</extracomment>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>the knob for the picture&apos;s contrast</extracomment>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Intensity</source>
        <extracomment>the knob for the strength of the picture&apos;s colours (their saturation)</extracomment>
        <translation>色の濃さ</translation>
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
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>File menu item: asks for a picture to open</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>File menu item: saves the picture over the file it was opened from</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <extracomment>File menu item: saves the picture under a new name (&quot;Save As&quot;), written as one word here</extracomment>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>File menu item: turns the program&apos;s sounds off</extracomment>
        <translation>静かにする</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>File menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>音を出す</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>File menu item: quits the program</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the help window</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the about window</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>the knob panel&apos;s menu bar item: minimizes (hides) all of the program&apos;s windows; a short word, like the menu bar&apos;s others</extracomment>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>the knob panel&apos;s button: every knob back to 0, and Memory A&lt;&gt;B&apos;s bank emptied</extracomment>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Memory A&lt;&gt;B</source>
        <extracomment>the knob panel&apos;s button: swaps the knobs&apos; positions with the ones it keeps, so that two settings (A and B) can be compared</extracomment>
        <translation>メモリー A&lt;&gt;B</translation>
    </message>
    <message>
        <source>%1 Use SaveAs to save the picture under a name of one of them.</source>
        <extracomment>after the message that the picture&apos;s name is of a format Lumivane cannot write, which lists the formats it writes; SaveAs is the File menu item</extracomment>
        <translation>%1「名前を付けて保存」で、そのいずれかの形式の名前を付けて画像を保存してください。</translation>
    </message>
    <message>
        <source>%1 names a folder, not a file. Choose a name for the picture&apos;s file in it.</source>
        <extracomment>SaveAs&apos;s error: %1 is the name chosen in its dialog</extracomment>
        <translation>%1 はファイルではなくフォルダーです。その中に保存する画像ファイルの名前を選んでください。</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 は既に存在します。置き換えますか？</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Out of menu command ids</source>
        <extracomment>an error of the program itself: its menus have more items than it can number</extracomment>
        <translation>メニューコマンドの ID が足りません</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Not enough memory to open a picture of %1 x %2 pixels</source>
        <extracomment>the picture&apos;s width and height in pixels</extracomment>
        <translation>%1 x %2 ピクセルの画像を開くためのメモリーが足りません</translation>
    </message>
    <message>
        <source>%1: it is empty, not a picture</source>
        <extracomment>%1 is the file&apos;s name, or &quot;standard input&quot;</extracomment>
        <translation>%1: 空のファイルで、画像ではありません</translation>
    </message>
    <message>
        <source>%1: Lumivane reads %2 pictures but cannot write them; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 a picture format (GIF, TGA...), %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: Lumivane は %2 の画像を読み込めますが、書き出すことはできません。書き出せるのは %3 です。</translation>
    </message>
    <message>
        <source>%1: .%2 names no picture format Lumivane writes; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 its extension, %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: .%2 は Lumivane が書き出せる画像形式の拡張子ではありません。書き出せるのは %3 です。</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>ファイル %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>メモリーが足りません</translation>
    </message>
    <message>
        <source>the AVIF encoder failed: %1</source>
        <extracomment>%1 is libavif&apos;s reason</extracomment>
        <translation>AVIF エンコーダーが失敗しました: %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>ビットマップ画像が正しくありません</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>ストリームの読み込みエラー</translation>
    </message>
    <message>
        <source>Bitmap image is too large: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>ビットマップ画像が大きすぎます: %1 x %2 ピクセル。開けるのは最大 %3 ピクセルです</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>The picture is too large for a bitmap file</source>
        <translation>画像が大きすぎてビットマップファイルにできません</translation>
    </message>
    <message>
        <source>Cannot record the new files in %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>%1 に新しいファイルを記録できません: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>ファイル %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>no program is reading from this pipe</source>
        <translation>このパイプから読み込んでいるプログラムがありません</translation>
    </message>
    <message>
        <source>it is no longer a regular file</source>
        <translation>通常のファイルではなくなりました</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>保存中に別のファイルに置き換えられました</translation>
    </message>
    <message>
        <source>it is too large to keep a copy of its old content while it is written in place</source>
        <translation>大きすぎるため、その場で書き込む間、元の内容のコピーを保持できません</translation>
    </message>
    <message>
        <source>%1; the old content could not be put back either: %2</source>
        <extracomment>%1 and %2 are the system&apos;s reasons</extracomment>
        <translation>%1。元の内容を戻すこともできませんでした: %2</translation>
    </message>
    <message>
        <source>another program made a file of that name meanwhile, which is left as it is</source>
        <translation>その間に別のプログラムが同じ名前のファイルを作成しました。そのファイルはそのまま残してあります</translation>
    </message>
    <message>
        <source>Cannot create file: no file name was given</source>
        <translation>ファイルを作成できません: ファイル名が指定されていません</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a folder</source>
        <translation>ファイル %1 を作成できません: フォルダーです</translation>
    </message>
    <message>
        <source>it is a device or socket, not a file</source>
        <translation>ファイルではなく、デバイスかソケットです</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>its image holds no data (%1); the background is shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>画像にデータがありません (%1)。背景を表示します</translation>
    </message>
    <message>
        <source>GIF announces a picture of no pixels</source>
        <translation>GIF が示す画像のピクセル数が 0 です</translation>
    </message>
    <message>
        <source>an image block without a colour table (shown in greys)</source>
        <translation>カラーテーブルのない画像ブロック (グレーで表示)</translation>
    </message>
    <message>
        <source>%1 in an image block; what it holds beyond is not shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>画像ブロック内のエラー (%1)。それ以降の内容は表示されません</translation>
    </message>
    <message>
        <source>colour indices beyond its colour table (shown black)</source>
        <translation>カラーテーブルの範囲外の色インデックス (黒で表示)</translation>
    </message>
    <message>
        <source>GIF damaged (%1) before its first image</source>
        <extracomment>%1 is giflib&apos;s reason, or &quot;no image&quot;</extracomment>
        <translation>最初の画像より前で GIF が破損しています (%1)</translation>
    </message>
    <message>
        <source>no image</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <source>its plain-text extension (text to draw over the picture) is not shown and is not kept</source>
        <translation>プレーンテキスト拡張 (画像の上に描くテキスト) は表示されず、保持もされません</translation>
    </message>
    <message>
        <source>GIF damaged (%1)</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>GIF が破損しています (%1)</translation>
    </message>
    <message>
        <source>%1 damaged (%2)</source>
        <extracomment>%1 is the format, HEIF or AVIF; %2 libheif&apos;s reason</extracomment>
        <translation>%1 が破損しています (%2)</translation>
    </message>
    <message>
        <source>AVIF pictures cannot be read here: libheif has no AV1 decoder (libheif-plugin-dav1d or -aomdec)</source>
        <translation>この環境では AVIF 画像を読み込めません: libheif に AV1 デコーダー (libheif-plugin-dav1d または -aomdec) がありません</translation>
    </message>
    <message>
        <source>HEIF pictures cannot be read here: libheif has no HEVC decoder (libheif-plugin-libde265)</source>
        <translation>この環境では HEIF 画像を読み込めません: libheif に HEVC デコーダー (libheif-plugin-libde265) がありません</translation>
    </message>
    <message>
        <source>%1 damaged (no pixels)</source>
        <extracomment>%1 is the format, HEIF or AVIF</extracomment>
        <translation>%1 が破損しています (ピクセルなし)</translation>
    </message>
    <message>
        <source>not enough memory for the encoded picture</source>
        <translation>エンコードした画像のためのメモリーが足りません</translation>
    </message>
    <message>
        <source>the HEIC encoder failed</source>
        <translation>HEIC エンコーダーが失敗しました</translation>
    </message>
    <message>
        <source>HEIC cannot be written here: libheif has no HEVC encoder (libheif-plugin-x265)</source>
        <translation>この環境では HEIC を書き出せません: libheif に HEVC エンコーダー (libheif-plugin-x265) がありません</translation>
    </message>
    <message>
        <source>JPEG XL damaged (%1)</source>
        <extracomment>%1 says what is wrong: &quot;the file ends early&quot;...</extracomment>
        <translation>JPEG XL が破損しています (%1)</translation>
    </message>
    <message>
        <source>the decoder refused its settings</source>
        <translation>デコーダーが設定を受け付けませんでした</translation>
    </message>
    <message>
        <source>the decoder stopped with an error</source>
        <translation>デコーダーがエラーで停止しました</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>ファイルが途中で終わっています</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>画像サイズがありません</translation>
    </message>
    <message>
        <source>its pixels do not fit its size</source>
        <translation>ピクセルが画像サイズと合いません</translation>
    </message>
    <message>
        <source>its pixels cannot be taken</source>
        <translation>ピクセルを取り出せません</translation>
    </message>
    <message>
        <source>no picture in it</source>
        <translation>画像が含まれていません</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the metadata</source>
        <translation>JPEG XL エンコーダーがメタデータを受け付けませんでした</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s size</source>
        <translation>JPEG XL エンコーダーが画像サイズを受け付けませんでした</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s colour profile</source>
        <translation>JPEG XL エンコーダーが画像のカラープロファイルを受け付けませんでした</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused sRGB</source>
        <translation>JPEG XL エンコーダーが sRGB を受け付けませんでした</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture</source>
        <translation>JPEG XL エンコーダーが画像を受け付けませんでした</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed</source>
        <translation>JPEG XL エンコーダーが失敗しました</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a message about a file: %1 is the file&apos;s name, %2 what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>joins the items of a list but the last: &quot;PNG, JPEG and TIFF&quot;</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>joins the last item of a list: &quot;PNG, JPEG and TIFF&quot;</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>not a netpbm picture</source>
        <translation>netpbm 画像ではありません</translation>
    </message>
    <message>
        <source>netpbm header damaged: no width and height</source>
        <translation>netpbm ヘッダーが破損しています: 幅と高さがありません</translation>
    </message>
    <message>
        <source>netpbm header announces a picture of no pixels</source>
        <translation>netpbm ヘッダーが示す画像のピクセル数が 0 です</translation>
    </message>
    <message>
        <source>netpbm header damaged: its maximum value is not between 1 and 65535</source>
        <translation>netpbm ヘッダーが破損しています: 最大値が 1 から 65535 の範囲にありません</translation>
    </message>
    <message>
        <source>netpbm header damaged: no white space before the pixels</source>
        <translation>netpbm ヘッダーが破損しています: ピクセルの前に空白がありません</translation>
    </message>
    <message>
        <source>netpbm file ends before its first row of pixels</source>
        <translation>netpbm ファイルがピクセルの最初の行より前で終わっています</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 rows; the rest is shown white</source>
        <translation>ファイルが %2 行中 %1 行で終わっています。残りは白で表示します</translation>
    </message>
    <message>
        <source>values above the maximum its header gives</source>
        <translation>ヘッダーが示す最大値を超える値</translation>
    </message>
    <message>
        <source>its XMP could not be encoded</source>
        <translation>XMP をエンコードできませんでした</translation>
    </message>
    <message>
        <source>its maker notes are damaged and are not kept; the rest of its EXIF is</source>
        <translation>メーカーノートが破損しているため保持されません。EXIF のそれ以外の部分は保持されます</translation>
    </message>
    <message>
        <source>maker notes</source>
        <extracomment>a part of a photo&apos;s EXIF, named in a list beside EXIF, XMP and IPTC</extracomment>
        <translation>メーカーノート</translation>
    </message>
    <message>
        <source>its colour profile is damaged and is not kept</source>
        <translation>カラープロファイルが破損しているため保持されません</translation>
    </message>
    <message>
        <source>its %1 data and its colour profile are damaged and are not kept</source>
        <extracomment>%1 names the kinds of metadata: &quot;EXIF&quot;, &quot;XMP and IPTC&quot;...</extracomment>
        <translation>%1 のデータとカラープロファイルが破損しているため保持されません</translation>
    </message>
    <message>
        <source>its %1 data are damaged and are not kept</source>
        <extracomment>%1 names two or more kinds of metadata: &quot;XMP and IPTC&quot;...</extracomment>
        <translation>%1 のデータが破損しているため保持されません</translation>
    </message>
    <message>
        <source>its %1 data is damaged and is not kept</source>
        <extracomment>%1 names one kind of metadata: &quot;EXIF&quot;, &quot;XMP&quot;...</extracomment>
        <translation>%1 のデータが破損しているため保持されません</translation>
    </message>
    <message>
        <source>its maker notes point at data outside them (the original decision data), which is not kept</source>
        <translation>メーカーノートがその外側にあるデータ (元の判定データ) を指しており、そのデータは保持されません</translation>
    </message>
    <message>
        <source>its metadata is damaged and is not kept</source>
        <translation>メタデータが破損しているため保持されません</translation>
    </message>
    <message>
        <source>some of its PNG text or colour chunks are damaged and are not kept</source>
        <translation>PNG のテキストチャンクまたはカラーチャンクの一部が破損しているため保持されません</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is not a WebP file</source>
        <translation>WebP ライターの出力が WebP ファイルではありません</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is damaged</source>
        <translation>WebP ライターの出力が破損しています</translation>
    </message>
    <message>
        <source>an animated WebP cannot take metadata here</source>
        <translation>この環境ではアニメーション WebP にメタデータを付けられません</translation>
    </message>
    <message>
        <source>its colour profile could not be compressed</source>
        <translation>カラープロファイルを圧縮できませんでした</translation>
    </message>
    <message>
        <source>its XMP segment is missing from the written file</source>
        <translation>書き出したファイルに XMP セグメントがありません</translation>
    </message>
    <message>
        <source>the written file could not be read back</source>
        <translation>書き出したファイルを読み戻せませんでした</translation>
    </message>
    <message>
        <source>Cannot write file %1: its metadata could not be written (%2)</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>ファイル %1 に書き込めません: メタデータを書き込めませんでした (%2)</translation>
    </message>
    <message>
        <source>PNG signature damaged</source>
        <translation>PNG のシグネチャーが破損しています</translation>
    </message>
    <message>
        <source>GIF signature damaged</source>
        <translation>GIF のシグネチャーが破損しています</translation>
    </message>
    <message>
        <source>JPEG damaged at its start</source>
        <translation>JPEG の先頭部分が破損しています</translation>
    </message>
    <message>
        <source>WebP damaged at its start</source>
        <translation>WebP の先頭部分が破損しています</translation>
    </message>
    <message>
        <source>TIFF damaged at its start</source>
        <translation>TIFF の先頭部分が破損しています</translation>
    </message>
    <message>
        <source>the content is not %1</source>
        <extracomment>%1 is the picture format the file&apos;s name promises: PNG, JPEG, netpbm...</extracomment>
        <translation>内容が %1 ではありません</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read</source>
        <translation>Lumivane で読み込める画像ではありません</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read (%1)</source>
        <extracomment>%1 says why: &quot;PNG signature damaged&quot;, &quot;the content is not JPEG&quot;...</extracomment>
        <translation>Lumivane で読み込める画像ではありません (%1)</translation>
    </message>
    <message>
        <source>too large to open: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>大きすぎて開けません: %1 x %2 ピクセル。開けるのは最大 %3 ピクセルです</translation>
    </message>
    <message>
        <source>not enough memory to open a picture of %1 x %2 pixels</source>
        <translation>%1 x %2 ピクセルの画像を開くためのメモリーが足りません</translation>
    </message>
    <message>
        <source>transparency</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>透明度</translation>
    </message>
    <message>
        <source>more than 8 bits a channel</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>チャンネルあたり 8 ビットを超える深度</translation>
    </message>
    <message>
        <source>%1 frames or pages</source>
        <extracomment>what a picture holds that a save cannot keep, in a list; %1 is a number, 2 or more</extracomment>
        <translation>%1 個のフレームまたはページ</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>joins what a picture&apos;s decoder found damaged: &quot;the file ends early; ...&quot;</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>cannot open it: it is a folder, not a picture</source>
        <translation>開けません: 画像ではなくフォルダーです</translation>
    </message>
    <message>
        <source>cannot open it: there is no such file</source>
        <translation>開けません: そのようなファイルはありません</translation>
    </message>
    <message>
        <source>cannot open it: %1</source>
        <translation>開けません: %1</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>%1 bytes for a picture of %2 x %3 pixels</source>
        <translation>%2 x %3 ピクセルの画像なのに %1 バイトあります</translation>
    </message>
    <message>
        <source>%1 bytes, more than a picture of its kind holds</source>
        <translation>%1 バイトあり、この種類の画像が持てるサイズを超えています</translation>
    </message>
    <message>
        <source>an empty picture has no %1 form</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>空の画像は %1 形式にできません</translation>
    </message>
    <message>
        <source>no writer for the %1 format</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>%1 形式のライターがありません</translation>
    </message>
    <message>
        <source>not enough memory to read a PNG</source>
        <translation>PNG を読み込むためのメモリーが足りません</translation>
    </message>
    <message>
        <source>PNG header damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG ヘッダーが破損しています (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG が破損しています (%1)</translation>
    </message>
    <message>
        <source>damaged after its pixels (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>ピクセルより後ろの部分が破損しています (%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG が %3 行中 %2 行より後ろで破損しています (%1)。残りは白で表示します</translation>
    </message>
    <message>
        <source>TGA header describes no picture that can be read</source>
        <translation>TGA ヘッダーが読み込める画像を示していません</translation>
    </message>
    <message>
        <source>TGA of more bytes than its reader takes</source>
        <translation>TGA のバイト数がリーダーで扱える量を超えています</translation>
    </message>
    <message>
        <source>TGA damaged (%1)</source>
        <extracomment>%1 is stb_image&apos;s reason</extracomment>
        <translation>TGA が破損しています (%1)</translation>
    </message>
    <message>
        <source>the file ends before its last pixel; the rest is shown black</source>
        <translation>ファイルが最後のピクセルより前で終わっています。残りは黒で表示します</translation>
    </message>
    <message>
        <source>TIFF damaged (%1)</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF が破損しています (%1)</translation>
    </message>
    <message>
        <source>TIFF announces a picture of no pixels</source>
        <translation>TIFF が示す画像のピクセル数が 0 です</translation>
    </message>
    <message>
        <source>TIFF of a layout its reader does not take (%1 samples of %2 bits)</source>
        <translation>リーダーが対応していないレイアウトの TIFF です (%2 ビットのサンプルが %1 個)</translation>
    </message>
    <message>
        <source>TIFF damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF が %3 行中 %2 行より後ろで破損しています (%1)。残りは白で表示します</translation>
    </message>
</context>
<context>
    <name>PictureSave</name>
    <message>
        <source>metadata</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>メタデータ</translation>
    </message>
    <message>
        <source>a colour profile</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>カラープロファイル</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. %1 is damaged (%3): other tools may still recover more of it, but the saved picture keeps only what is shown. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list), %3 what was found damaged in it</extracomment>
        <translation>%1 には %2 が含まれていますが、保存する画像には残せません。また、%1 は破損しています (%3)。ほかのツールならもっと復元できるかもしれませんが、保存する画像には表示されている内容しか残りません。それらを除いて保存しますか？</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list)</extracomment>
        <translation>%1 には %2 が含まれていますが、保存する画像には残せません。それらを除いて保存しますか？</translation>
    </message>
    <message>
        <source>%1 is damaged (%2): other tools may still recover more of it, but the saved picture keeps only what is shown. Save over it?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what was found damaged in it</extracomment>
        <translation>%1 は破損しています (%2)。ほかのツールならもっと復元できるかもしれませんが、保存する画像には表示されている内容しか残りません。上書き保存しますか？</translation>
    </message>
    <message>
        <source>Save over it?</source>
        <extracomment>asked before a save over the opened file</extracomment>
        <translation>上書き保存しますか？</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Help</source>
        <extracomment>popup menu item: shows the help window</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>popup menu item: shows the about window with the terms of use</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>popup menu item: turns the program&apos;s sounds off</extracomment>
        <translation>静かにする</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>popup menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>音を出す</translation>
    </message>
    <message>
        <source>Clipping Warning</source>
        <extracomment>popup menu item with a check mark: marks the picture&apos;s clipped pixels, those at their brightest red and those at their darkest blue</extracomment>
        <translation>クリッピング警告</translation>
    </message>
    <message>
        <source>Histogram</source>
        <extracomment>popup menu item with a check mark: shows or hides the histogram window</extracomment>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>an error message about a picture file: the file&apos;s name, then what went wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; shown as sRGB</source>
        <extracomment>told after a picture is opened: %1 is its file; its colours are shown as if it had no profile</extracomment>
        <translation>%1: カラープロファイルを使用できないため、sRGB として表示します</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels</extracomment>
        <translation>%1 × %2 ピクセル</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, shown at %3</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels, and the zoom level it is shown at (&quot;1/4&quot;, &quot;200 %&quot;)</extracomment>
        <translation>%1 × %2 ピクセル、%3 で表示</translation>
    </message>
</context>
<context>
    <name>Renderer</name>
    <message>
        <source>%1/%2 files, %3 files/s, about %4 s left</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second, seconds left</extracomment>
        <translation>%1/%2 ファイル、%3 ファイル/秒、残り約 %4 秒</translation>
    </message>
    <message>
        <source>%1/%2 files, %3 files/s</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second</extracomment>
        <translation>%1/%2 ファイル、%3 ファイル/秒</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>ディレクトリです</translation>
    </message>
    <message>
        <source>standard output is a terminal; give an output file or redirect it</source>
        <translation>標準出力が端末です。出力ファイルを指定するか、リダイレクトしてください</translation>
    </message>
    <message>
        <source>Try &apos;lumivane-render --help&apos; for more information.</source>
        <translation>詳しくは &apos;lumivane-render --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>joins the items of a list but the last: &quot;png, jpeg or jxl&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>joins the last item of a list of choices: &quot;png, jpeg or jxl&quot;</extracomment>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>lumivane-render adjust [knobs and options as above] --out-dir DIR INPUT...</source>
        <extracomment>the commands, option names and INPUT, DIR stay as they are</extracomment>
        <translation>lumivane-render adjust [上記のつまみとオプション] --out-dir DIR INPUT...</translation>
    </message>
    <message>
        <source>Renders INPUT as the knob panel does, with each knob at slider
position N (default 0), and saves the result as OUTPUT.</source>
        <extracomment>INPUT, OUTPUT and N stay as they are</extracomment>
        <translation>INPUT をつまみパネルと同じようにレンダリングし (各つまみは
スライダー位置 N、既定値は 0)、結果を OUTPUT として保存します。</translation>
    </message>
    <message>
        <source>Ranges: %1.</source>
        <extracomment>%1 lists the knobs&apos; options and ranges: &quot;red, green -255..255; ...&quot;</extracomment>
        <translation>範囲: %1。</translation>
    </message>
    <message>
        <source>INPUT may be any picture (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM, TGA,
HEIC, AVIF, JPEG XL);</source>
        <extracomment>INPUT stays as it is; the formats are named as they are</extracomment>
        <translation>INPUT にはどの画像も使えます (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM,
TGA, HEIC, AVIF, JPEG XL)。</translation>
    </message>
    <message>
        <source>OUTPUT is written in the format its extension names (%1; BMP for a name without one; any other extension is refused), or F: %2.</source>
        <extracomment>OUTPUT and F stay as they are; %1 lists the extensions (&quot;.png, .jpg, ...&quot;), %2 the formats&apos; own names as --format takes them (&quot;bmp, png, ... or jxl&quot;)</extracomment>
        <translation>OUTPUT は拡張子が示す形式で書き出されます (%1。拡張子のない名前は BMP、それ以外の拡張子は受け付けません)。F で形式を指定することもできます: %2。</translation>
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
        <translation>Q (1..100、既定値 95) は JPEG, WebP, HEIC, AVIF, JPEG XL の品質です
(100: AVIF と JPEG XL は可逆圧縮)。出力形式が対応していれば、
入力のメタデータ (EXIF, XMP, IPTC) とカラープロファイルを残します。
--strip を付けるとどちらも書き出しません。--to-srgb は入力の
カラープロファイルから sRGB に値を変換し、プロファイルを書き出し
ません (プロファイルを削除する場所向けのコピー)。INPUT に &apos;-&apos; を
指定すると標準入力から読み込み、OUTPUT に指定すると標準出力に
書き出します (--format がなければ BMP)。--out-dir を付けると、
各 INPUT を元の名前で DIR にレンダリングします (複数を同時に処理)。</translation>
    </message>
    <message>
        <source>lumivane-render stats [knobs as above] INPUT...</source>
        <extracomment>the command and INPUT stay as they are</extracomment>
        <translation>lumivane-render stats [上記のつまみ] INPUT...</translation>
    </message>
    <message>
        <source>Renders each INPUT as adjust does and prints, instead of saving
it, one JSON object a line in the order given: input, width,
height, histogram (red, green, blue: 256 counts each) and clipped
(highlights: pixels with a channel at 255; shadows: with a channel
at 0 and none at 255). &apos;-&apos; reads standard input. Several at once.</source>
        <extracomment>INPUT stays as it is, and so do the JSON object&apos;s keys: input, width, height, histogram, red, green, blue, clipped, highlights and shadows</extracomment>
        <translation>各 INPUT を adjust と同じようにレンダリングし、保存する代わりに、
指定した順に 1 行に 1 つの JSON オブジェクトを出力します: input,
width, height, histogram (red, green, blue: それぞれ 256 個の度数),
clipped (highlights: いずれかのチャンネルが 255 のピクセル、shadows:
いずれかのチャンネルが 0 で、255 のチャンネルがないピクセル)。
&apos;-&apos; は標準入力を読み込みます。複数を同時に処理します。</translation>
    </message>
    <message>
        <source>Draws SRC onto DEST with Composite K times (default 1) and saves
the result as OUT (standard output for &apos;-&apos;; --format, --quality,
--strip and --to-srgb as for adjust).</source>
        <extracomment>SRC, DEST, K, OUT, Composite and the options stay as they are</extracomment>
        <translation>SRC を Composite で DEST に K 回 (既定値は 1) 描画し、結果を
OUT として保存します (&apos;-&apos; なら標準出力。--format, --quality,
--strip, --to-srgb は adjust と同じ)。</translation>
    </message>
    <message>
        <source>&apos;--&apos; ends the options; every option may be given once.
Options take their value as the next argument or after &apos;=&apos; (--red=10).</source>
        <translation>&apos;--&apos; でオプションの終わりを示します。各オプションは 1 回だけ指定できます。
オプションの値は次の引数か、&apos;=&apos; の後ろに指定します (--red=10)。</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be loaded or saved, 2 usage error.</source>
        <translation>終了ステータス: 0 完了、1 ファイルの読み込みか保存に失敗、2 使い方の誤り。</translation>
    </message>
    <message>
        <source>Example, a folder of exports checked for clipping:</source>
        <translation>例 (書き出した画像のフォルダーでクリッピングを調べる):</translation>
    </message>
    <message>
        <source>%1: it has %2 bits per channel; written with 8</source>
        <extracomment>%1 is the file&apos;s name, %2 its bits per channel (10, 12, 16...)</extracomment>
        <translation>%1: チャンネルあたり %2 ビットですが、8 ビットで書き出しました</translation>
    </message>
    <message>
        <source>%1: not an integer: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--red), %2 the value given</extracomment>
        <translation>%1: 整数ではありません: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <extracomment>%1 is an option (--red), %2 the value given, %3..%4 the range it must lie in</extracomment>
        <translation>%1: %2 は %3..%4 の範囲外です</translation>
    </message>
    <message>
        <source>%1: not a number: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: 数値ではありません: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is out of range</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: %2 は範囲外です</translation>
    </message>
    <message>
        <source>%1: expected %2 comma-separated values, got &apos;%3&apos;</source>
        <extracomment>%1 is an option (--center), %2 how many values it takes, %3 the value given</extracomment>
        <translation>%1: カンマ区切りで %2 個の値が必要ですが、&apos;%3&apos; が指定されました</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 が複数回指定されています</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>--format: unknown format &apos;%1&apos;; one of %2</source>
        <extracomment>%1 is the format given, %2 the formats&apos; own names: &quot;bmp, png, jpeg, ...&quot;</extracomment>
        <translation>--format: 不明な形式 &apos;%1&apos;。%2 のいずれかを指定してください</translation>
    </message>
    <message>
        <source>--out-dir %1: Not a directory</source>
        <translation>--out-dir %1: ディレクトリではありません</translation>
    </message>
    <message>
        <source>--out-dir %1: No such directory</source>
        <translation>--out-dir %1: そのようなディレクトリはありません</translation>
    </message>
    <message>
        <source>--out-dir takes files, not standard input</source>
        <translation>--out-dir にはファイルを指定してください (標準入力は使えません)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no file</source>
        <translation>&apos;%1&apos; はファイルを指していません</translation>
    </message>
    <message>
        <source>--out-dir %1 is the folder of %2; its pictures would be overwritten</source>
        <extracomment>%1 is the folder given, %2 an input file in it</extracomment>
        <translation>--out-dir %1 は %2 があるフォルダーです。その中の画像が上書きされてしまいます</translation>
    </message>
    <message>
        <source>two inputs would both be written to %1 in %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the folder given</extracomment>
        <translation>2 つの入力がどちらも %2 の %1 に書き出されてしまいます</translation>
    </message>
    <message>
        <source>adjust needs INPUT and OUTPUT</source>
        <translation>adjust には INPUT と OUTPUT が必要です</translation>
    </message>
    <message>
        <source>adjust --out-dir needs at least one INPUT</source>
        <translation>adjust --out-dir には INPUT が 1 つ以上必要です</translation>
    </message>
    <message>
        <source>stats saves nothing: --%1 does not apply</source>
        <extracomment>%1 is an option&apos;s name without its dashes: strip, to-srgb</extracomment>
        <translation>stats は何も保存しません: --%1 は使えません</translation>
    </message>
    <message>
        <source>stats needs at least one INPUT</source>
        <translation>stats には INPUT が 1 つ以上必要です</translation>
    </message>
    <message>
        <source>standard input (&apos;-&apos;) can be read only once</source>
        <translation>標準入力 (&apos;-&apos;) は 1 回しか読み込めません</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>composite needs --%1</source>
        <extracomment>%1 is an option&apos;s name without its dashes: dest, source, out</extracomment>
        <translation>composite には --%1 が必要です</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>不明なコマンド &apos;%1&apos;</translation>
    </message>
    <message>
        <source>standard output: cannot write the counts</source>
        <translation>標準出力: 度数を書き出せません</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>how messages name the renderer&apos;s standard input, in place of a file&apos;s name</extracomment>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>how messages name the renderer&apos;s standard output, in place of a file&apos;s name</extracomment>
        <translation>標準出力</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>標準入力を読み込めません: %1</translation>
    </message>
    <message>
        <source>Cannot write standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; it cannot be converted to sRGB</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>%1: カラープロファイルを使用できないため、sRGB に変換できません</translation>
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
        <translation>無効なクラスの型変換</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>window menu (Alt+Space): brings a minimized or maximized window back to its normal size</extracomment>
        <translation>元のサイズに戻す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>window menu (Alt+Space): moves the window with the keys or the mouse</extracomment>
        <translation>移動(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <extracomment>window menu (Alt+Space): resizes the window with the keys or the mouse</extracomment>
        <translation>サイズ変更(&amp;S)</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>最大化(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>window menu (Alt+Space): closes the window; Alt+F4, its key, is shown after it</extracomment>
        <translation>閉じる(&amp;C)</translation>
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
