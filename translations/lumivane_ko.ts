<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutWindow</name>
    <message>
        <source>LUMIVANE TERMS OF USE</source>
        <translation>LUMIVANE 사용 약관</translation>
    </message>
    <message>
        <source>Lumivane is freeware. You may use it at home and at work, on as many computers as you like, without paying anything.</source>
        <translation>Lumivane은 프리웨어입니다. 집에서든 직장에서든, 원하는 만큼 많은 컴퓨터에서 돈 한 푼 내지 않고 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>You may give away copies of Lumivane, as long as you give it away whole and unchanged and ask nothing for it.</source>
        <translation>Lumivane의 사본은 통째로, 아무것도 고치지 않고, 대가 없이 준다면 얼마든지 다른 사람에게 나누어 줄 수 있습니다.</translation>
    </message>
    <message>
        <source>You may not sell Lumivane, rent it out, or pass it off as your own work.</source>
        <translation>Lumivane을 팔거나, 빌려주거나, 자기가 만든 것처럼 내세워서는 안 됩니다.</translation>
    </message>
    <message>
        <source>Lumivane changes only the pictures you tell it to save. Keep copies of pictures that matter to you: Save writes over the file you opened, without asking.</source>
        <extracomment>the terms of use: Save, the knob panel&apos;s File menu item, replaces the opened file</extracomment>
        <translation>Lumivane은 저장하라고 지시한 이미지만 바꿉니다. 소중한 이미지는 사본을 보관해 두세요. &apos;저장&apos;은 묻지 않고 열었던 파일을 덮어씁니다.</translation>
    </message>
    <message>
        <source>Lumivane comes as it is, without any warranty. Orvantis is not liable for any loss or damage that comes from using it, or from being unable to use it.</source>
        <extracomment>the terms of use: Orvantis is the maker&apos;s name</extracomment>
        <translation>Lumivane은 있는 그대로 제공되며, 어떠한 보증도 없습니다. Orvantis는 이 프로그램을 사용하거나 사용하지 못해서 생기는 어떠한 손실이나 손해에 대해서도 책임을 지지 않습니다.</translation>
    </message>
    <message>
        <source>The pictures you make with Lumivane are yours.</source>
        <translation>Lumivane으로 만든 이미지는 여러분의 것입니다.</translation>
    </message>
    <message>
        <source>If you agree to these terms, choose &quot;Yes I Agree.&quot; If you do not, choose &quot;No. I Don&apos;t Agree.&quot; and Lumivane will close.</source>
        <extracomment>the terms of use: the quoted answers are the window&apos;s two buttons, &quot;Yes I Agree. [OK]&quot; and &quot;No. I Don&apos;t Agree.&quot;; quote them as you translate the buttons, without &quot;[OK]&quot;</extracomment>
        <translation>이 약관에 동의하면 &quot;예, 동의합니다.&quot;를 선택하세요. 동의하지 않으면 &quot;아니요, 동의하지 않습니다.&quot;를 선택하세요. 그러면 Lumivane이 종료됩니다.</translation>
    </message>
    <message>
        <source>About Orvantis</source>
        <extracomment>the about window&apos;s title: Orvantis is the maker&apos;s name</extracomment>
        <translation>Orvantis 정보</translation>
    </message>
    <message>
        <source>Yes I Agree. [OK]</source>
        <extracomment>the about window&apos;s button that accepts the terms of use and closes the window; [OK] tells that Enter presses it</extracomment>
        <translation>예, 동의합니다. [OK]</translation>
    </message>
    <message>
        <source>The Lumivane Terms of Use: read them, then answer below</source>
        <translation>Lumivane 사용 약관: 읽어 보신 다음 아래에서 답해 주세요</translation>
    </message>
    <message>
        <source>No. I Don&apos;t Agree.</source>
        <extracomment>the about window&apos;s button that refuses the terms of use: it ends the program</extracomment>
        <translation>아니요, 동의하지 않습니다.</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <extracomment>the about window: the program&apos;s version number (&quot;1.0.0&quot;) and the build it comes from (a commit, or a name the packager gives)</extracomment>
        <translation>버전 %1, 빌드 %2</translation>
    </message>
    <message>
        <source>Copyright © 2026 Orvantis</source>
        <extracomment>the about window&apos;s copyright notice: Orvantis is the maker&apos;s name</extracomment>
        <translation>Copyright © 2026 Orvantis</translation>
    </message>
    <message>
        <source>Freeware.  All rights reserved.</source>
        <extracomment>the about window: the program costs nothing, and the maker keeps its rights to it</extracomment>
        <translation>프리웨어.  모든 권리 보유.</translation>
    </message>
</context>
<context>
    <name>ColourProfiles</name>
    <message>
        <source>The colour profiles cannot be linked</source>
        <translation>색 프로필을 연결할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: cannot read the display profile: %2</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile, %2 the system&apos;s reason</extracomment>
        <translation>%1: 디스플레이 프로필을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1: not a colour profile that a monitor can have</source>
        <extracomment>a command-line error: %1 is the file given to --display-profile</extracomment>
        <translation>%1: 모니터에 쓸 수 있는 색 프로필이 아닙니다</translation>
    </message>
    <message>
        <source>%1 needs a profile file or &quot;none&quot;</source>
        <extracomment>a command-line error: %1 is the option&apos;s name; &quot;none&quot; is what the user types, and stays as it is</extracomment>
        <translation>%1 옵션에는 프로필 파일 또는 &quot;none&quot;이 필요합니다</translation>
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
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Pictures</source>
        <extracomment>the open dialog&apos;s file type that shows every picture Lumivane can open</extracomment>
        <translation>모든 이미지</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>the open dialog&apos;s file type that shows every file, pictures or not</extracomment>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>Save New Bitmap</source>
        <extracomment>the title of SaveAs&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>새 비트맵 저장</translation>
    </message>
    <message>
        <source>Please Choose a Bitmap to Load and Edit</source>
        <extracomment>the title of Open&apos;s dialog; &quot;Bitmap&quot; means any picture here</extracomment>
        <translation>불러와서 편집할 비트맵을 선택하세요</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lumivane Help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Lumivane 도움말</translation>
    </message>
    <message>
        <source>Look Ma.  No Scrollbars!  The actual-sized image you are editing appears on the screen behind the Lumivane Control Panel.  It can be dragged around like a piece of cardboard with your mouse.</source>
        <extracomment>the help window&apos;s note on the picture window, beside a photograph: the picture is shown without scroll bars and is moved by dragging it; &quot;Look Ma.&quot; is a playful opening</extracomment>
        <translation>엄마, 이것 봐요.  스크롤바가 없어요!  편집 중인 이미지는 실제 크기로 Lumivane 제어판 뒤쪽 화면에 나타납니다.  마분지 조각처럼 마우스로 끌어서 이리저리 옮길 수 있습니다.</translation>
    </message>
    <message>
        <source>This allows you to temporarily save the settings in two Memory Banks: A and B.  Adjust the sliders then press it.  The sliders will return to their respective initial states.  Then you can change sliders again for bank B.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Memory A&lt;&gt;B button, to which a line points</extracomment>
        <translation>설정을 두 개의 메모리 뱅크 A와 B에 임시로 저장할 수 있습니다.  슬라이더를 조정한 다음 이 버튼을 누르세요.  슬라이더가 각자 처음 상태로 돌아갑니다.  그런 다음 뱅크 B를 위해 슬라이더를 다시 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Resets all knobs to zero state and clears all memories.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s Reset button, to which a line points; the label is narrow</extracomment>
        <translation>모든 노브를 0으로 되돌리고 모든 메모리를 지웁니다.</translation>
    </message>
    <message>
        <source>These sliders mimic television control knobs and in real-time change a duplicate of your image.  Nothing is permanent until you save however.</source>
        <extracomment>the help window&apos;s note on the knob panel&apos;s sliders, to which a line points</extracomment>
        <translation>이 슬라이더들은 텔레비전 조절 노브를 흉내 낸 것으로, 이미지의 복사본을 실시간으로 바꿉니다.  하지만 저장하기 전까지는 아무것도 확정되지 않습니다.</translation>
    </message>
    <message>
        <source>Keys.  Ctrl+O opens a picture, Ctrl+S saves it, Ctrl+Shift+S saves it under a new name, Ctrl+Q quits and F1 shows this help.  Ctrl+- and Ctrl++ zoom out and in, Ctrl+0 goes back to the actual size, F fits the picture to the screen, and Ctrl+wheel zooms around the pointer.  Hold \ (backslash) to see the original picture.  J turns the clipping warning on and off, and H shows the histogram window.  A picture file dropped on either window opens.</source>
        <extracomment>the help window&apos;s paragraph on the keys: the keys themselves (Ctrl+O, F1, F, J, H, ) work the same in every language</extracomment>
        <translation>키.  Ctrl+O는 이미지를 열고, Ctrl+S는 저장하며, Ctrl+Shift+S는 다른 이름으로 저장하고, Ctrl+Q는 끝내며, F1은 이 도움말을 표시합니다.  Ctrl+-와 Ctrl++는 축소와 확대, Ctrl+0은 실제 크기로 돌아가기, F는 이미지를 화면에 맞추기이며, Ctrl+휠은 포인터를 중심으로 확대/축소합니다.  \ (백슬래시)를 누르고 있으면 원본 이미지를 볼 수 있습니다.  J는 클리핑 경고를 켜고 끄며, H는 히스토그램 창을 표시합니다.  어느 창에든 이미지 파일을 끌어다 놓으면 그 이미지가 열립니다.</translation>
    </message>
    <message>
        <source>Close Help</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>HistogramWindow</name>
    <message>
        <source>Histogram</source>
        <extracomment>the histogram window&apos;s title: the red, green and blue histograms of the picture</extracomment>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Highlights clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its brightest, a percentage with one decimal (&quot;12.5 %&quot;)</extracomment>
        <translation>하이라이트 클리핑: %1%</translation>
    </message>
    <message>
        <source>Shadows clipped: %1 %</source>
        <extracomment>the histogram window: the share of the picture&apos;s pixels with a colour channel at its darkest, a percentage with one decimal (&quot;0.3 %&quot;)</extracomment>
        <translation>섀도 클리핑: %1%</translation>
    </message>
    <message>
        <source>Red, green and blue histograms of %1 pixels. %2. %3.</source>
        <extracomment>the histogram&apos;s description for screen readers: the number of the picture&apos;s pixels, then the window&apos;s two lines, &quot;Highlights clipped: ...&quot; and &quot;Shadows clipped: ...&quot;</extracomment>
        <translation>%1픽셀의 빨강, 초록, 파랑 히스토그램. %2. %3.</translation>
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
        <translation>이미지 색상 조정 도구</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with @KNOB_COUNT@ television-style knobs</source>
        <translation>텔레비전 같은 노브 @KNOB_COUNT@개로 이미지의 색상을 조정합니다</translation>
    </message>
    <message>
        <source>picture;photo;image;colour;color;tint;brightness;contrast;bitmap;BMP;</source>
        <extracomment>The desktop&apos;s search words: keep the list form, each word followed by a semicolon.</extracomment>
        <translation>picture;photo;image;colour;color;tint;brightness;contrast;bitmap;BMP;이미지;사진;그림;색상;색;색조;밝기;대비;비트맵;</translation>
    </message>
    <message>
        <source>Adjust the colours of a picture with television-style knobs</source>
        <translation>텔레비전 같은 노브로 이미지의 색상을 조정합니다</translation>
    </message>
    <message>
        <source>Lumivane adjusts the colours of one picture with @KNOB_COUNT@ slider knobs, the way a television&apos;s controls do: red, green and blue tint, brightness, contrast, intensity and a per-pixel effect. The picture is shown at actual size, pinned to the top-left corner of the screen, and a small knob panel stays on top of it.</source>
        <translation>Lumivane은 텔레비전의 조절 장치처럼 슬라이더 노브 @KNOB_COUNT@개로 이미지 한 장의 색상을 조정합니다. 빨강, 초록, 파랑 색조와 밝기, 대비, 색 농도, 그리고 픽셀 단위 효과를 조정할 수 있습니다. 이미지는 화면 왼쪽 위 모서리에 고정된 채 실제 크기로 표시되며, 작은 노브 패널이 항상 그 위에 떠 있습니다.</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>기능:</translation>
    </message>
    <message>
        <source>Every knob movement renders the picture anew from an untouched copy, at once</source>
        <translation>노브를 움직일 때마다 손대지 않은 사본에서 이미지를 즉시 새로 그립니다</translation>
    </message>
    <message>
        <source>Nothing is permanent until you save; Reset and a second memory make it easy to compare</source>
        <translation>저장하기 전까지는 아무것도 확정되지 않으며, 재설정과 두 번째 메모리로 쉽게 비교할 수 있습니다</translation>
    </message>
    <message>
        <source>See the whole photo: zoom out to whole fractions (Ctrl+-, Ctrl+0, F to fit, Ctrl+wheel), every level an exact average of the full-resolution picture, and zoom in to 800 % (Ctrl++)</source>
        <translation>사진 전체 보기: 1/2, 1/3처럼 정수분의 1로 축소할 수 있고(Ctrl+-, Ctrl+0, F로 화면에 맞추기, Ctrl+휠) 모든 배율이 원래 해상도 이미지의 정확한 평균이며, 800%까지 확대할 수 있습니다(Ctrl++)</translation>
    </message>
    <message>
        <source>Hold the backslash key to see the original picture at the same place</source>
        <translation>백슬래시 키를 누르고 있으면 같은 자리에 원본 이미지를 표시합니다</translation>
    </message>
    <message>
        <source>Opens @READ_FORMATS@ pictures</source>
        <extracomment>@READ_FORMATS@ is the list of picture types, e.g. &quot;BMP, PNG, JPEG&quot;.</extracomment>
        <translation>@READ_FORMATS@ 이미지를 열 수 있습니다</translation>
    </message>
    <message>
        <source>A headless renderer, lumivane-render, applies the same knobs from the command line</source>
        <translation>헤드리스 렌더러 lumivane-render로 명령줄에서도 같은 노브 설정을 적용할 수 있습니다</translation>
    </message>
    <message>
        <source>A picture with the knob panel above it</source>
        <translation>노브 패널이 위에 떠 있는 이미지</translation>
    </message>
    <message>
        <source>The about window with the terms of use</source>
        <translation>사용 약관이 표시된 정보 창</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>A search word.</extracomment>
        <translation>이미지</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A search word.</extracomment>
        <translation>사진</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>A search word.</extracomment>
        <translation>색상</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>A search word.</extracomment>
        <translation>밝기</translation>
    </message>
    <message>
        <source>contrast</source>
        <extracomment>A search word.</extracomment>
        <translation>대비</translation>
    </message>
    <message>
        <source>First release for the Linux desktop.</source>
        <translation>Linux 데스크톱용 첫 릴리스입니다.</translation>
    </message>
</context>
<context>
    <name>KnobNames</name>
    <message>
        <source>Red Tint</source>
        <extracomment>the knob that shifts colours towards red, or away from it</extracomment>
        <translation>빨강 색조</translation>
    </message>
    <message>
        <source>Green Tint</source>
        <extracomment>the knob that shifts colours towards green, or away from it</extracomment>
        <translation>초록 색조</translation>
    </message>
    <message>
        <source>Blue Tint</source>
        <extracomment>the knob that shifts colours towards blue, or away from it</extracomment>
        <translation>파랑 색조</translation>
    </message>
    <message>
        <source>Brightness</source>
        <extracomment>the knob that makes the picture lighter or darker</extracomment>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>the knob for the picture&apos;s contrast</extracomment>
        <translation>대비</translation>
    </message>
    <message>
        <source>Intensity</source>
        <extracomment>the knob for the strength of the picture&apos;s colours (their saturation)</extracomment>
        <translation>색 농도</translation>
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
        <translation>파일</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>File menu item: asks for a picture to open</extracomment>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>File menu item: saves the picture over the file it was opened from</extracomment>
        <translation>저장</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <extracomment>File menu item: saves the picture under a new name (&quot;Save As&quot;), written as one word here</extracomment>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>File menu item: turns the program&apos;s sounds off</extracomment>
        <translation>조용히 하기</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>File menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>소리 내기</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>File menu item: quits the program</extracomment>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the help window</extracomment>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the knob panel&apos;s menu bar item: shows the about window</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>the knob panel&apos;s menu bar item: minimizes (hides) all of the program&apos;s windows; a short word, like the menu bar&apos;s others</extracomment>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>the knob panel&apos;s button: every knob back to 0, and Memory A&lt;&gt;B&apos;s bank emptied</extracomment>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Memory A&lt;&gt;B</source>
        <extracomment>the knob panel&apos;s button: swaps the knobs&apos; positions with the ones it keeps, so that two settings (A and B) can be compared</extracomment>
        <translation>메모리 A&lt;&gt;B</translation>
    </message>
    <message>
        <source>%1 Use SaveAs to save the picture under a name of one of them.</source>
        <extracomment>after the message that the picture&apos;s name is of a format Lumivane cannot write, which lists the formats it writes; SaveAs is the File menu item</extracomment>
        <translation>%1 &apos;다른 이름으로 저장&apos;을 사용하여 그중 한 형식의 이름으로 이미지를 저장하세요.</translation>
    </message>
    <message>
        <source>%1 names a folder, not a file. Choose a name for the picture&apos;s file in it.</source>
        <extracomment>SaveAs&apos;s error: %1 is the name chosen in its dialog</extracomment>
        <translation>%1: 파일이 아니라 폴더입니다. 그 안에 저장할 이미지 파일의 이름을 정하세요.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Out of menu command ids</source>
        <extracomment>an error of the program itself: its menus have more items than it can number</extracomment>
        <translation>메뉴 명령 ID가 부족합니다</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Not enough memory to open a picture of %1 x %2 pixels</source>
        <extracomment>the picture&apos;s width and height in pixels</extracomment>
        <translation>%1 x %2 픽셀 이미지를 열기에는 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>%1: it is empty, not a picture</source>
        <extracomment>%1 is the file&apos;s name, or &quot;standard input&quot;</extracomment>
        <translation>%1: 비어 있는 파일이며 이미지가 아닙니다</translation>
    </message>
    <message>
        <source>%1: Lumivane reads %2 pictures but cannot write them; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 a picture format (GIF, TGA...), %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: Lumivane은 %2 이미지를 읽을 수 있지만 쓸 수는 없습니다. 쓸 수 있는 형식은 %3입니다.</translation>
    </message>
    <message>
        <source>%1: .%2 names no picture format Lumivane writes; it writes %3.</source>
        <extracomment>%1 is the file&apos;s name, %2 its extension, %3 the list of the formats written: &quot;BMP, PNG, ... and JPEG XL&quot;</extracomment>
        <translation>%1: .%2 확장자는 Lumivane이 쓸 수 있는 이미지 형식이 아닙니다. 쓸 수 있는 형식은 %3입니다.</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>%1 파일을 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <source>the AVIF encoder failed: %1</source>
        <extracomment>%1 is libavif&apos;s reason</extracomment>
        <translation>AVIF 인코더가 실패했습니다: %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>비트맵 이미지가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>스트림 읽기 오류</translation>
    </message>
    <message>
        <source>Bitmap image is too large: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>비트맵 이미지가 너무 큽니다: %1 x %2 픽셀. 최대 %3픽셀까지 열 수 있습니다</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>%1 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>The picture is too large for a bitmap file</source>
        <translation>이미지가 너무 커서 비트맵 파일로 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot record the new files in %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>%1 폴더에 새 파일을 기록할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>%1 파일을 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>no program is reading from this pipe</source>
        <translation>이 파이프에서 읽고 있는 프로그램이 없습니다</translation>
    </message>
    <message>
        <source>it is no longer a regular file</source>
        <translation>더 이상 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>저장하는 동안 다른 파일이 그 자리를 차지했습니다</translation>
    </message>
    <message>
        <source>it is too large to keep a copy of its old content while it is written in place</source>
        <translation>너무 커서 제자리에 쓰는 동안 이전 내용의 사본을 보관할 수 없습니다</translation>
    </message>
    <message>
        <source>%1; the old content could not be put back either: %2</source>
        <extracomment>%1 and %2 are the system&apos;s reasons</extracomment>
        <translation>%1. 이전 내용을 되돌리지도 못했습니다: %2</translation>
    </message>
    <message>
        <source>another program made a file of that name meanwhile, which is left as it is</source>
        <translation>그 사이에 다른 프로그램이 같은 이름의 파일을 만들었으며, 그 파일은 그대로 두었습니다</translation>
    </message>
    <message>
        <source>Cannot create file: no file name was given</source>
        <translation>파일을 만들 수 없습니다: 파일 이름이 주어지지 않았습니다</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a folder</source>
        <translation>%1 파일을 만들 수 없습니다: 폴더입니다</translation>
    </message>
    <message>
        <source>it is a device or socket, not a file</source>
        <translation>파일이 아니라 장치나 소켓입니다</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>its image holds no data (%1); the background is shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>이미지에 데이터가 없습니다(%1). 배경을 표시합니다</translation>
    </message>
    <message>
        <source>GIF announces a picture of no pixels</source>
        <translation>GIF에 명시된 이미지의 픽셀 수가 0입니다</translation>
    </message>
    <message>
        <source>an image block without a colour table (shown in greys)</source>
        <translation>색상표가 없는 이미지 블록(회색으로 표시)</translation>
    </message>
    <message>
        <source>%1 in an image block; what it holds beyond is not shown</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>이미지 블록의 오류(%1). 그 뒤의 내용은 표시하지 않습니다</translation>
    </message>
    <message>
        <source>colour indices beyond its colour table (shown black)</source>
        <translation>색상표 범위를 벗어난 색 인덱스(검은색으로 표시)</translation>
    </message>
    <message>
        <source>GIF damaged (%1) before its first image</source>
        <extracomment>%1 is giflib&apos;s reason, or &quot;no image&quot;</extracomment>
        <translation>첫 이미지 앞에서 GIF가 손상되었습니다(%1)</translation>
    </message>
    <message>
        <source>no image</source>
        <translation>이미지 없음</translation>
    </message>
    <message>
        <source>its plain-text extension (text to draw over the picture) is not shown and is not kept</source>
        <translation>일반 텍스트 확장(이미지 위에 그릴 텍스트)은 표시하지 않으며 보존하지도 않습니다</translation>
    </message>
    <message>
        <source>GIF damaged (%1)</source>
        <extracomment>%1 is giflib&apos;s reason</extracomment>
        <translation>GIF가 손상되었습니다(%1)</translation>
    </message>
    <message>
        <source>%1 damaged (%2)</source>
        <extracomment>%1 is the format, HEIF or AVIF; %2 libheif&apos;s reason</extracomment>
        <translation>%1 파일이 손상되었습니다(%2)</translation>
    </message>
    <message>
        <source>AVIF pictures cannot be read here: libheif has no AV1 decoder (libheif-plugin-dav1d or -aomdec)</source>
        <translation>이 환경에서는 AVIF 이미지를 읽을 수 없습니다: libheif에 AV1 디코더(libheif-plugin-dav1d 또는 -aomdec)가 없습니다</translation>
    </message>
    <message>
        <source>HEIF pictures cannot be read here: libheif has no HEVC decoder (libheif-plugin-libde265)</source>
        <translation>이 환경에서는 HEIF 이미지를 읽을 수 없습니다: libheif에 HEVC 디코더(libheif-plugin-libde265)가 없습니다</translation>
    </message>
    <message>
        <source>%1 damaged (no pixels)</source>
        <extracomment>%1 is the format, HEIF or AVIF</extracomment>
        <translation>%1 파일이 손상되었습니다(픽셀 없음)</translation>
    </message>
    <message>
        <source>not enough memory for the encoded picture</source>
        <translation>인코딩된 이미지를 위한 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>the HEIC encoder failed</source>
        <translation>HEIC 인코더가 실패했습니다</translation>
    </message>
    <message>
        <source>HEIC cannot be written here: libheif has no HEVC encoder (libheif-plugin-x265)</source>
        <translation>이 환경에서는 HEIC를 쓸 수 없습니다: libheif에 HEVC 인코더(libheif-plugin-x265)가 없습니다</translation>
    </message>
    <message>
        <source>JPEG XL damaged (%1)</source>
        <extracomment>%1 says what is wrong: &quot;the file ends early&quot;...</extracomment>
        <translation>JPEG XL 파일이 손상되었습니다(%1)</translation>
    </message>
    <message>
        <source>the decoder refused its settings</source>
        <translation>디코더가 설정을 거부했습니다</translation>
    </message>
    <message>
        <source>the decoder stopped with an error</source>
        <translation>디코더가 오류로 중단되었습니다</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>파일이 너무 일찍 끝납니다</translation>
    </message>
    <message>
        <source>no picture size</source>
        <translation>이미지 크기가 없습니다</translation>
    </message>
    <message>
        <source>its pixels do not fit its size</source>
        <translation>픽셀이 이미지 크기와 맞지 않습니다</translation>
    </message>
    <message>
        <source>its pixels cannot be taken</source>
        <translation>픽셀을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>no picture in it</source>
        <translation>이미지가 들어 있지 않습니다</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the metadata</source>
        <translation>JPEG XL 인코더가 메타데이터를 거부했습니다</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s size</source>
        <translation>JPEG XL 인코더가 이미지 크기를 거부했습니다</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture&apos;s colour profile</source>
        <translation>JPEG XL 인코더가 이미지의 색 프로필을 거부했습니다</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused sRGB</source>
        <translation>JPEG XL 인코더가 sRGB를 거부했습니다</translation>
    </message>
    <message>
        <source>the JPEG XL encoder refused the picture</source>
        <translation>JPEG XL 인코더가 이미지를 거부했습니다</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed</source>
        <translation>JPEG XL 인코더가 실패했습니다</translation>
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
        <translation>%1 및 %2</translation>
    </message>
    <message>
        <source>not a netpbm picture</source>
        <translation>netpbm 이미지가 아닙니다</translation>
    </message>
    <message>
        <source>netpbm header damaged: no width and height</source>
        <translation>netpbm 헤더가 손상되었습니다: 너비와 높이가 없습니다</translation>
    </message>
    <message>
        <source>netpbm header announces a picture of no pixels</source>
        <translation>netpbm 헤더에 명시된 이미지의 픽셀 수가 0입니다</translation>
    </message>
    <message>
        <source>netpbm header damaged: its maximum value is not between 1 and 65535</source>
        <translation>netpbm 헤더가 손상되었습니다: 최댓값이 1에서 65535 사이가 아닙니다</translation>
    </message>
    <message>
        <source>netpbm header damaged: no white space before the pixels</source>
        <translation>netpbm 헤더가 손상되었습니다: 픽셀 앞에 공백이 없습니다</translation>
    </message>
    <message>
        <source>netpbm file ends before its first row of pixels</source>
        <translation>netpbm 파일이 첫 번째 픽셀 행 앞에서 끝납니다</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 rows; the rest is shown white</source>
        <translation>파일이 %2행 중 %1행 뒤에서 끝납니다. 나머지는 흰색으로 표시합니다</translation>
    </message>
    <message>
        <source>values above the maximum its header gives</source>
        <translation>헤더에 명시된 최댓값을 넘는 값</translation>
    </message>
    <message>
        <source>its XMP could not be encoded</source>
        <translation>XMP를 인코딩할 수 없었습니다</translation>
    </message>
    <message>
        <source>its maker notes are damaged and are not kept; the rest of its EXIF is</source>
        <translation>제조사 노트가 손상되어 보존하지 않습니다. 나머지 EXIF는 보존합니다</translation>
    </message>
    <message>
        <source>maker notes</source>
        <extracomment>a part of a photo&apos;s EXIF, named in a list beside EXIF, XMP and IPTC</extracomment>
        <translation>제조사 노트</translation>
    </message>
    <message>
        <source>its colour profile is damaged and is not kept</source>
        <translation>색 프로필이 손상되어 보존하지 않습니다</translation>
    </message>
    <message>
        <source>its %1 data and its colour profile are damaged and are not kept</source>
        <extracomment>%1 names the kinds of metadata: &quot;EXIF&quot;, &quot;XMP and IPTC&quot;...</extracomment>
        <translation>%1 데이터와 색 프로필이 손상되어 보존하지 않습니다</translation>
    </message>
    <message>
        <source>its %1 data are damaged and are not kept</source>
        <extracomment>%1 names two or more kinds of metadata: &quot;XMP and IPTC&quot;...</extracomment>
        <translation>%1 데이터가 손상되어 보존하지 않습니다</translation>
    </message>
    <message>
        <source>its %1 data is damaged and is not kept</source>
        <extracomment>%1 names one kind of metadata: &quot;EXIF&quot;, &quot;XMP&quot;...</extracomment>
        <translation>%1 데이터가 손상되어 보존하지 않습니다</translation>
    </message>
    <message>
        <source>its maker notes point at data outside them (the original decision data), which is not kept</source>
        <translation>제조사 노트가 그 바깥의 데이터(원래의 판정 데이터)를 가리키고 있으며, 그 데이터는 보존하지 않습니다</translation>
    </message>
    <message>
        <source>its metadata is damaged and is not kept</source>
        <translation>메타데이터가 손상되어 보존하지 않습니다</translation>
    </message>
    <message>
        <source>some of its PNG text or colour chunks are damaged and are not kept</source>
        <translation>PNG 텍스트 청크 또는 색상 청크 일부가 손상되어 보존하지 않습니다</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is not a WebP file</source>
        <translation>WebP 작성기의 출력이 WebP 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the WebP writer&apos;s output is damaged</source>
        <translation>WebP 작성기의 출력이 손상되었습니다</translation>
    </message>
    <message>
        <source>an animated WebP cannot take metadata here</source>
        <translation>이 환경에서는 애니메이션 WebP에 메타데이터를 넣을 수 없습니다</translation>
    </message>
    <message>
        <source>its colour profile could not be compressed</source>
        <translation>색 프로필을 압축할 수 없었습니다</translation>
    </message>
    <message>
        <source>its XMP segment is missing from the written file</source>
        <translation>기록된 파일에 XMP 세그먼트가 없습니다</translation>
    </message>
    <message>
        <source>the written file could not be read back</source>
        <translation>기록된 파일을 다시 읽을 수 없었습니다</translation>
    </message>
    <message>
        <source>Cannot write file %1: its metadata could not be written (%2)</source>
        <extracomment>%1 is the file&apos;s name, %2 why</extracomment>
        <translation>%1 파일을 쓸 수 없습니다: 메타데이터를 쓸 수 없었습니다(%2)</translation>
    </message>
    <message>
        <source>PNG signature damaged</source>
        <translation>PNG 시그니처가 손상되었습니다</translation>
    </message>
    <message>
        <source>GIF signature damaged</source>
        <translation>GIF 시그니처가 손상되었습니다</translation>
    </message>
    <message>
        <source>JPEG damaged at its start</source>
        <translation>JPEG 시작 부분이 손상되었습니다</translation>
    </message>
    <message>
        <source>WebP damaged at its start</source>
        <translation>WebP 시작 부분이 손상되었습니다</translation>
    </message>
    <message>
        <source>TIFF damaged at its start</source>
        <translation>TIFF 시작 부분이 손상되었습니다</translation>
    </message>
    <message>
        <source>the content is not %1</source>
        <extracomment>%1 is the picture format the file&apos;s name promises: PNG, JPEG, netpbm...</extracomment>
        <translation>내용이 %1 형식이 아닙니다</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read</source>
        <translation>Lumivane이 읽을 수 있는 이미지가 아닙니다</translation>
    </message>
    <message>
        <source>not a picture Lumivane can read (%1)</source>
        <extracomment>%1 says why: &quot;PNG signature damaged&quot;, &quot;the content is not JPEG&quot;...</extracomment>
        <translation>Lumivane이 읽을 수 있는 이미지가 아닙니다(%1)</translation>
    </message>
    <message>
        <source>too large to open: %1 x %2 pixels; at most %3 pixels can be opened</source>
        <translation>너무 커서 열 수 없습니다: %1 x %2 픽셀. 최대 %3픽셀까지 열 수 있습니다</translation>
    </message>
    <message>
        <source>not enough memory to open a picture of %1 x %2 pixels</source>
        <translation>%1 x %2 픽셀 이미지를 열기에는 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>transparency</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>투명도</translation>
    </message>
    <message>
        <source>more than 8 bits a channel</source>
        <extracomment>what a picture holds that a save cannot keep, in a list</extracomment>
        <translation>채널당 8비트를 넘는 깊이</translation>
    </message>
    <message>
        <source>%1 frames or pages</source>
        <extracomment>what a picture holds that a save cannot keep, in a list; %1 is a number, 2 or more</extracomment>
        <translation>프레임 또는 페이지 %1개</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>joins what a picture&apos;s decoder found damaged: &quot;the file ends early; ...&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>cannot open it: it is a folder, not a picture</source>
        <translation>열 수 없습니다: 이미지가 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>cannot open it: there is no such file</source>
        <translation>열 수 없습니다: 그런 파일이 없습니다</translation>
    </message>
    <message>
        <source>cannot open it: %1</source>
        <translation>열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 bytes for a picture of %2 x %3 pixels</source>
        <translation>%2 x %3 픽셀 이미지인데 %1바이트입니다</translation>
    </message>
    <message>
        <source>%1 bytes, more than a picture of its kind holds</source>
        <translation>%1바이트로, 이 종류의 이미지가 담을 수 있는 양보다 많습니다</translation>
    </message>
    <message>
        <source>an empty picture has no %1 form</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>빈 이미지는 %1 형식으로 만들 수 없습니다</translation>
    </message>
    <message>
        <source>no writer for the %1 format</source>
        <extracomment>%1 is a picture format: PNG, JPEG...</extracomment>
        <translation>%1 형식의 작성기가 없습니다</translation>
    </message>
    <message>
        <source>not enough memory to read a PNG</source>
        <translation>PNG를 읽기에는 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>PNG header damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG 헤더가 손상되었습니다(%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG가 손상되었습니다(%1)</translation>
    </message>
    <message>
        <source>damaged after its pixels (%1)</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>픽셀 뒷부분이 손상되었습니다(%1)</translation>
    </message>
    <message>
        <source>PNG damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libpng&apos;s reason, or &quot;the file ends early&quot;</extracomment>
        <translation>PNG가 %3행 중 %2행 뒤에서 손상되었습니다(%1). 나머지는 흰색으로 표시합니다</translation>
    </message>
    <message>
        <source>TGA header describes no picture that can be read</source>
        <translation>TGA 헤더가 읽을 수 있는 이미지를 나타내지 않습니다</translation>
    </message>
    <message>
        <source>TGA of more bytes than its reader takes</source>
        <translation>TGA가 판독기가 처리할 수 있는 바이트 수를 넘습니다</translation>
    </message>
    <message>
        <source>TGA damaged (%1)</source>
        <extracomment>%1 is stb_image&apos;s reason</extracomment>
        <translation>TGA가 손상되었습니다(%1)</translation>
    </message>
    <message>
        <source>the file ends before its last pixel; the rest is shown black</source>
        <translation>파일이 마지막 픽셀 앞에서 끝납니다. 나머지는 검은색으로 표시합니다</translation>
    </message>
    <message>
        <source>TIFF damaged (%1)</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF가 손상되었습니다(%1)</translation>
    </message>
    <message>
        <source>TIFF announces a picture of no pixels</source>
        <translation>TIFF에 명시된 이미지의 픽셀 수가 0입니다</translation>
    </message>
    <message>
        <source>TIFF of a layout its reader does not take (%1 samples of %2 bits)</source>
        <translation>판독기가 지원하지 않는 배열의 TIFF입니다(%2비트 샘플 %1개)</translation>
    </message>
    <message>
        <source>TIFF damaged (%1) after %2 of its %3 rows; the rest is shown white</source>
        <extracomment>%1 is libtiff&apos;s reason</extracomment>
        <translation>TIFF가 %3행 중 %2행 뒤에서 손상되었습니다(%1). 나머지는 흰색으로 표시합니다</translation>
    </message>
</context>
<context>
    <name>PictureSave</name>
    <message>
        <source>metadata</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>메타데이터</translation>
    </message>
    <message>
        <source>a colour profile</source>
        <extracomment>what the opened file holds and a save in its format cannot keep: one of the things listed in &quot;%1 holds %2, which the saved picture cannot keep.&quot;</extracomment>
        <translation>색 프로필</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. %1 is damaged (%3): other tools may still recover more of it, but the saved picture keeps only what is shown. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list), %3 what was found damaged in it</extracomment>
        <translation>%1 파일에는 저장할 이미지에 보존할 수 없는 %2이(가) 들어 있습니다. 또한 %1 파일이 손상되었습니다(%3). 다른 도구로는 더 많이 복구할 수 있을지도 모르지만, 저장할 이미지에는 화면에 보이는 것만 남습니다. 이것들을 빼고 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 holds %2, which the saved picture cannot keep. Save it without them?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what it holds that the save loses (a list)</extracomment>
        <translation>%1 파일에는 저장할 이미지에 보존할 수 없는 %2이(가) 들어 있습니다. 이것들을 빼고 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 is damaged (%2): other tools may still recover more of it, but the saved picture keeps only what is shown. Save over it?</source>
        <extracomment>asked before a save over the opened file: %1 is the file, %2 what was found damaged in it</extracomment>
        <translation>%1 파일이 손상되었습니다(%2). 다른 도구로는 더 많이 복구할 수 있을지도 모르지만, 저장할 이미지에는 화면에 보이는 것만 남습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Save over it?</source>
        <extracomment>asked before a save over the opened file</extracomment>
        <translation>덮어쓰시겠습니까?</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Help</source>
        <extracomment>popup menu item: shows the help window</extracomment>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>popup menu item: shows the about window with the terms of use</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Be Silent</source>
        <extracomment>popup menu item: turns the program&apos;s sounds off</extracomment>
        <translation>조용히 하기</translation>
    </message>
    <message>
        <source>Make Noise</source>
        <extracomment>popup menu item: turns the program&apos;s sounds back on</extracomment>
        <translation>소리 내기</translation>
    </message>
    <message>
        <source>Clipping Warning</source>
        <extracomment>popup menu item with a check mark: marks the picture&apos;s clipped pixels, those at their brightest red and those at their darkest blue</extracomment>
        <translation>클리핑 경고</translation>
    </message>
    <message>
        <source>Histogram</source>
        <extracomment>popup menu item with a check mark: shows or hides the histogram window</extracomment>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>an error message about a picture file: the file&apos;s name, then what went wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; shown as sRGB</source>
        <extracomment>told after a picture is opened: %1 is its file; its colours are shown as if it had no profile</extracomment>
        <translation>%1: 색 프로필을 사용할 수 없어 sRGB로 표시합니다</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels</extracomment>
        <translation>%1 × %2 픽셀</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, shown at %3</source>
        <extracomment>the picture window&apos;s description for screen readers: the picture&apos;s width and height in pixels, and the zoom level it is shown at (&quot;1/4&quot;, &quot;200 %&quot;)</extracomment>
        <translation>%1 × %2 픽셀, %3 배율로 표시</translation>
    </message>
</context>
<context>
    <name>Renderer</name>
    <message>
        <source>%1/%2 files, %3 files/s, about %4 s left</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second, seconds left</extracomment>
        <translation>파일 %1/%2개, 초당 %3개, 약 %4초 남음</translation>
    </message>
    <message>
        <source>%1/%2 files, %3 files/s</source>
        <extracomment>a batch&apos;s progress: files done, of all, files a second</extracomment>
        <translation>파일 %1/%2개, 초당 %3개</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>디렉터리입니다</translation>
    </message>
    <message>
        <source>standard output is a terminal; give an output file or redirect it</source>
        <translation>표준 출력이 터미널입니다. 출력 파일을 지정하거나 리디렉션하세요</translation>
    </message>
    <message>
        <source>Try &apos;lumivane-render --help&apos; for more information.</source>
        <translation>자세한 정보는 &apos;lumivane-render --help&apos;를 실행하세요.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>joins the items of a list but the last: &quot;png, jpeg or jxl&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>joins the last item of a list of choices: &quot;png, jpeg or jxl&quot;</extracomment>
        <translation>%1 또는 %2</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>사용법:</translation>
    </message>
    <message>
        <source>lumivane-render adjust [knobs and options as above] --out-dir DIR INPUT...</source>
        <extracomment>the commands, option names and INPUT, DIR stay as they are</extracomment>
        <translation>lumivane-render adjust [위의 노브와 옵션] --out-dir DIR INPUT...</translation>
    </message>
    <message>
        <source>Renders INPUT as the knob panel does, with each knob at slider
position N (default 0), and saves the result as OUTPUT.</source>
        <extracomment>INPUT, OUTPUT and N stay as they are</extracomment>
        <translation>INPUT을 노브 패널과 같은 방식으로 렌더링하며, 각 노브는 슬라이더
위치 N(기본값 0)에 둡니다. 결과는 OUTPUT으로 저장합니다.</translation>
    </message>
    <message>
        <source>Ranges: %1.</source>
        <extracomment>%1 lists the knobs&apos; options and ranges: &quot;red, green -255..255; ...&quot;</extracomment>
        <translation>범위: %1.</translation>
    </message>
    <message>
        <source>INPUT may be any picture (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM, TGA,
HEIC, AVIF, JPEG XL);</source>
        <extracomment>INPUT stays as it is; the formats are named as they are</extracomment>
        <translation>INPUT은 어떤 이미지든 될 수 있습니다(BMP, PNG, JPEG, TIFF, WebP, GIF,
PPM, TGA, HEIC, AVIF, JPEG XL).</translation>
    </message>
    <message>
        <source>OUTPUT is written in the format its extension names (%1; BMP for a name without one; any other extension is refused), or F: %2.</source>
        <extracomment>OUTPUT and F stay as they are; %1 lists the extensions (&quot;.png, .jpg, ...&quot;), %2 the formats&apos; own names as --format takes them (&quot;bmp, png, ... or jxl&quot;)</extracomment>
        <translation>OUTPUT은 확장자가 나타내는 형식으로 기록됩니다(%1. 확장자가 없는 이름은 BMP이며, 그 밖의 확장자는 거부됩니다). 또는 F로 형식을 지정합니다: %2.</translation>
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
        <translation>Q(1..100, 기본값 95)는 JPEG, WebP, HEIC, AVIF, JPEG XL의 품질입니다
(100: AVIF와 JPEG XL은 무손실). 출력은 형식이 허용하는 한 입력의
메타데이터(EXIF, XMP, IPTC)와 색 프로필을 유지하며, --strip을
주면 둘 다 기록하지 않습니다. --to-srgb는 입력의 색 프로필에서
sRGB로 값을 변환하고 프로필을 기록하지 않습니다(프로필을 제거하는
곳에 올릴 사본용). INPUT에 &apos;-&apos;를 주면 표준 입력을 읽고, OUTPUT에
주면 표준 출력에 씁니다(--format이 없으면 BMP). --out-dir 옵션을
주면 각 INPUT을 원래 이름으로 DIR에 렌더링하며, 여러 개를 동시에
처리합니다.</translation>
    </message>
    <message>
        <source>lumivane-render stats [knobs as above] INPUT...</source>
        <extracomment>the command and INPUT stay as they are</extracomment>
        <translation>lumivane-render stats [위의 노브] INPUT...</translation>
    </message>
    <message>
        <source>Renders each INPUT as adjust does and prints, instead of saving
it, one JSON object a line in the order given: input, width,
height, histogram (red, green, blue: 256 counts each) and clipped
(highlights: pixels with a channel at 255; shadows: with a channel
at 0 and none at 255). &apos;-&apos; reads standard input. Several at once.</source>
        <extracomment>INPUT stays as it is, and so do the JSON object&apos;s keys: input, width, height, histogram, red, green, blue, clipped, highlights and shadows</extracomment>
        <translation>각 INPUT을 adjust와 같은 방식으로 렌더링하고, 저장하는 대신 주어진
순서대로 한 줄에 JSON 객체를 하나씩 출력합니다: input, width,
height, histogram(red, green, blue: 각각 256개의 개수), clipped
(highlights: 255인 채널이 있는 픽셀, shadows: 0인 채널이 있고
255인 채널은 없는 픽셀). &apos;-&apos;는 표준 입력을 읽습니다. 여러 개를
동시에 처리합니다.</translation>
    </message>
    <message>
        <source>Draws SRC onto DEST with Composite K times (default 1) and saves
the result as OUT (standard output for &apos;-&apos;; --format, --quality,
--strip and --to-srgb as for adjust).</source>
        <extracomment>SRC, DEST, K, OUT, Composite and the options stay as they are</extracomment>
        <translation>SRC를 Composite로 DEST 위에 K번(기본값 1) 그리고, 결과를 OUT으로
저장합니다(&apos;-&apos;이면 표준 출력. --format, --quality, --strip,
--to-srgb는 adjust와 같습니다).</translation>
    </message>
    <message>
        <source>&apos;--&apos; ends the options; every option may be given once.
Options take their value as the next argument or after &apos;=&apos; (--red=10).</source>
        <translation>&apos;--&apos;는 옵션의 끝을 나타냅니다. 모든 옵션은 한 번만 줄 수 있습니다.
옵션 값은 다음 인수로 주거나 &apos;=&apos; 뒤에 씁니다(--red=10).</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be loaded or saved, 2 usage error.</source>
        <translation>종료 상태: 0 완료, 1 파일을 불러오거나 저장할 수 없음, 2 사용법 오류.</translation>
    </message>
    <message>
        <source>Example, a folder of exports checked for clipping:</source>
        <translation>예: 내보낸 이미지 폴더의 클리핑 검사:</translation>
    </message>
    <message>
        <source>%1: it has %2 bits per channel; written with 8</source>
        <extracomment>%1 is the file&apos;s name, %2 its bits per channel (10, 12, 16...)</extracomment>
        <translation>%1: 채널당 %2비트이지만 8비트로 기록했습니다</translation>
    </message>
    <message>
        <source>%1: not an integer: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--red), %2 the value given</extracomment>
        <translation>%1: 정수가 아닙니다: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <extracomment>%1 is an option (--red), %2 the value given, %3..%4 the range it must lie in</extracomment>
        <translation>%1: %2 값이 %3..%4 범위를 벗어납니다</translation>
    </message>
    <message>
        <source>%1: not a number: &apos;%2&apos;</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: 숫자가 아닙니다: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is out of range</source>
        <extracomment>%1 is an option (--angle), %2 the value given</extracomment>
        <translation>%1: %2 값이 범위를 벗어납니다</translation>
    </message>
    <message>
        <source>%1: expected %2 comma-separated values, got &apos;%3&apos;</source>
        <extracomment>%1 is an option (--center), %2 how many values it takes, %3 the value given</extracomment>
        <translation>%1: 쉼표로 구분된 값 %2개가 필요하지만 주어진 값은 &apos;%3&apos;입니다</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>알 수 없는 옵션 %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 옵션은 값을 받지 않습니다</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 옵션이 두 번 이상 주어졌습니다</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 옵션에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>--format: unknown format &apos;%1&apos;; one of %2</source>
        <extracomment>%1 is the format given, %2 the formats&apos; own names: &quot;bmp, png, jpeg, ...&quot;</extracomment>
        <translation>--format: 알 수 없는 형식 &apos;%1&apos;. 다음 중 하나여야 합니다: %2</translation>
    </message>
    <message>
        <source>--out-dir %1: Not a directory</source>
        <translation>--out-dir %1: 디렉터리가 아닙니다</translation>
    </message>
    <message>
        <source>--out-dir %1: No such directory</source>
        <translation>--out-dir %1: 그런 디렉터리가 없습니다</translation>
    </message>
    <message>
        <source>--out-dir takes files, not standard input</source>
        <translation>--out-dir 옵션은 표준 입력이 아니라 파일을 받습니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no file</source>
        <translation>&apos;%1&apos;: 파일 이름이 아닙니다</translation>
    </message>
    <message>
        <source>--out-dir %1 is the folder of %2; its pictures would be overwritten</source>
        <extracomment>%1 is the folder given, %2 an input file in it</extracomment>
        <translation>--out-dir %1: %2 파일이 들어 있는 폴더입니다. 그 안의 이미지를 덮어쓰게 됩니다</translation>
    </message>
    <message>
        <source>two inputs would both be written to %1 in %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the folder given</extracomment>
        <translation>두 입력이 모두 %2 폴더의 %1 파일로 기록되게 됩니다</translation>
    </message>
    <message>
        <source>adjust needs INPUT and OUTPUT</source>
        <translation>adjust에는 INPUT과 OUTPUT이 필요합니다</translation>
    </message>
    <message>
        <source>adjust --out-dir needs at least one INPUT</source>
        <translation>adjust --out-dir에는 INPUT이 하나 이상 필요합니다</translation>
    </message>
    <message>
        <source>stats saves nothing: --%1 does not apply</source>
        <extracomment>%1 is an option&apos;s name without its dashes: strip, to-srgb</extracomment>
        <translation>stats는 아무것도 저장하지 않습니다: --%1 옵션은 적용되지 않습니다</translation>
    </message>
    <message>
        <source>stats needs at least one INPUT</source>
        <translation>stats에는 INPUT이 하나 이상 필요합니다</translation>
    </message>
    <message>
        <source>standard input (&apos;-&apos;) can be read only once</source>
        <translation>표준 입력(&apos;-&apos;)은 한 번만 읽을 수 있습니다</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>예기치 않은 인수 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>composite needs --%1</source>
        <extracomment>%1 is an option&apos;s name without its dashes: dest, source, out</extracomment>
        <translation>composite에는 --%1 옵션이 필요합니다</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>명령이 주어지지 않았습니다</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>알 수 없는 명령 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>standard output: cannot write the counts</source>
        <translation>표준 출력: 개수를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>how messages name the renderer&apos;s standard input, in place of a file&apos;s name</extracomment>
        <translation>표준 입력</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>how messages name the renderer&apos;s standard output, in place of a file&apos;s name</extracomment>
        <translation>표준 출력</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>표준 입력을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Cannot write standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>표준 출력에 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used; it cannot be converted to sRGB</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>%1: 색 프로필을 사용할 수 없어 sRGB로 변환할 수 없습니다</translation>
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
        <translation>잘못된 클래스 형변환</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>window menu (Alt+Space): brings a minimized or maximized window back to its normal size</extracomment>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>window menu (Alt+Space): moves the window with the keys or the mouse</extracomment>
        <translation>이동(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <extracomment>window menu (Alt+Space): resizes the window with the keys or the mouse</extracomment>
        <translation>크기 조정(&amp;S)</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>최소화(&amp;N)</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <extracomment>window menu (Alt+Space)</extracomment>
        <translation>최대화(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>window menu (Alt+Space): closes the window; Alt+F4, its key, is shown after it</extracomment>
        <translation>닫기(&amp;C)</translation>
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
