<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>Acerca Sobre...</source>
        <translation>About Paint Morvane</translation>
    </message>
    <message>
        <source>Paint Morvane %1
A raster paint program for the desktop.
Written in C++ with Qt by the Paint Morvane developers.</source>
        <translation>Paint Morvane %1
A raster paint program for the desktop.
Written in C++ with Qt by the Paint Morvane developers.</translation>
    </message>
    <message>
        <source>VALE</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CanvasSizeDialog</name>
    <message>
        <source>Tamaño del lienzo</source>
        <translation>Canvas Size</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>Tamaño nuevo</source>
        <translation>New Size</translation>
    </message>
    <message>
        <source>Ancho:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Vale</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Seleccion de color</source>
        <translation>Color Selection</translation>
    </message>
    <message>
        <source>Seleccionar color:</source>
        <translation>Select color:</translation>
    </message>
    <message>
        <source>Rojo:</source>
        <translation>Red:</translation>
    </message>
    <message>
        <source>Verde:</source>
        <translation>Green:</translation>
    </message>
    <message>
        <source>Azul:</source>
        <translation>Blue:</translation>
    </message>
    <message>
        <source>Vale</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ColorPanel</name>
    <message>
        <source>Flip foreground and background color</source>
        <translation>Flip foreground and background color</translation>
    </message>
    <message>
        <source>Restore colors to black and white</source>
        <translation>Restore colors to black and white</translation>
    </message>
    <message>
        <source>Gradient Scale</source>
        <translation>Gradient Scale</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Select foreground color:</source>
        <translation>Select foreground color:</translation>
    </message>
    <message>
        <source>Select background color:</source>
        <translation>Select background color:</translation>
    </message>
    <message>
        <source>Color de primer plano</source>
        <translation>Foreground color</translation>
    </message>
    <message>
        <source>Color de fondo</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Rojo %1, Verde %2, Azul %3</source>
        <translation>Red %1, Green %2, Blue %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: paint-morvane [OPTION]... [PICTURE]...
Paint Morvane, a raster paint program. Each PICTURE (BMP, GIF, JPEG or PNG)
opens in a window of its own.

  -h, --help     print this help and exit
  -v, --version  print the version and exit
  --recovery-delay=MS
                 write an image with unsaved changes to the recovery folder
                 MS milliseconds after a change (0 to 60000; 3000 unless
                 given), to be offered back at the next start if the
                 program ends without saving it
  --             the arguments after it are pictures, even one whose name
                 starts with a dash
</source>
        <translation>Usage: paint-morvane [OPTION]... [PICTURE]...
Paint Morvane, a raster paint program. Each PICTURE (BMP, GIF, JPEG or PNG)
opens in a window of its own.

  -h, --help     print this help and exit
  -v, --version  print the version and exit
  --recovery-delay=MS
                 write an image with unsaved changes to the recovery folder
                 MS milliseconds after a change (0 to 60000; 3000 unless
                 given), to be offered back at the next start if the
                 program ends without saving it
  --             the arguments after it are pictures, even one whose name
                 starts with a dash
</translation>
    </message>
    <message>
        <source>paint-morvane: &quot;%1&quot; needs a number of milliseconds from 0 to %2
</source>
        <translation>paint-morvane: &quot;%1&quot; needs a number of milliseconds from 0 to %2
</translation>
    </message>
    <message>
        <source>paint-morvane: unknown option &quot;%1&quot;
Try &quot;paint-morvane --help&quot;; give &quot;-- %1&quot; to open a picture of that name.
</source>
        <translation>paint-morvane: unknown option &quot;%1&quot;
Try &quot;paint-morvane --help&quot;; give &quot;-- %1&quot; to open a picture of that name.
</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>There is not enough memory to select the whole image of %1 x %2 pixels.</source>
        <translation>There is not enough memory to select the whole image of %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Cortar</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>C&amp;opiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Pegar</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Pe&amp;gado especial</source>
        <translation>Paste &amp;Special</translation>
    </message>
    <message>
        <source>Selecci&amp;onar Todo</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>&amp;Invertir selección</source>
        <translation>&amp;Invert Selection</translation>
    </message>
    <message>
        <source>Bor&amp;rar selección</source>
        <translation>&amp;Delete Selection</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %1 x %2 pixels.</source>
        <translation>There is not enough memory for an image of %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Pegado especial</source>
        <translation>Paste Special</translation>
    </message>
    <message>
        <source>The image on the clipboard, %1 x %2 pixels, is larger than an image may be (at most %3 pixels a side).</source>
        <translation>The image on the clipboard, %1 x %2 pixels, is larger than an image may be (at most %3 pixels a side).</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All picture files</source>
        <translation>All picture files</translation>
    </message>
    <message>
        <source>Bitmap files</source>
        <translation>Bitmap files</translation>
    </message>
    <message>
        <source>Jpeg files</source>
        <translation>Jpeg files</translation>
    </message>
    <message>
        <source>Gif files</source>
        <translation>Gif files</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Mapa de bits de 24 bits</source>
        <translation>24-bit bitmap</translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>No file name was given.</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>The path is too long: a path may have at most %1 bytes.</source>
        <translation>The path is too long: a path may have at most %1 bytes.</translation>
    </message>
    <message>
        <source>A name in the path is too long: a file or folder name may have at most %1 bytes.</source>
        <translation>A name in the path is too long: a file or folder name may have at most %1 bytes.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation>It is a named pipe (FIFO), not a file.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>It is a socket, not a file.</translation>
    </message>
    <message>
        <source>It is a character device, not a file.</source>
        <translation>It is a character device, not a file.</translation>
    </message>
    <message>
        <source>It is a block device, not a file.</source>
        <translation>It is a block device, not a file.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>A part of the path is not a folder.</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>The path or a name in it is too long.</source>
        <translation>The path or a name in it is too long.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>The file cannot be read: %1.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nuevo...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>&amp;Abrir ...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Guardar ...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>Guardar como ...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Cerrar Foto</source>
        <translation>&amp;Close Picture</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Guardar como...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Abrir &amp;reciente</source>
        <translation>Open &amp;Recent</translation>
    </message>
</context>
<context>
    <name>FontStyles</name>
    <message>
        <source> Normal</source>
        <translation> Normal</translation>
    </message>
    <message>
        <source> Bold</source>
        <translation> Bold</translation>
    </message>
    <message>
        <source> Italic</source>
        <translation> Italic</translation>
    </message>
    <message>
        <source> Bold Italic</source>
        <translation> Bold Italic</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Acerca de Paint Morvane...</source>
        <translation>&amp;About Paint Morvane...</translation>
    </message>
    <message>
        <source>Atajos de &amp;teclado</source>
        <translation>Keyboard &amp;Shortcuts</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Imagen</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Cambio</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Borrar selección</source>
        <translation>Delete Selection</translation>
    </message>
    <message>
        <source>Seleccionar Todo</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Invertir selección</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Invertir imagen</source>
        <translation>Invert Image</translation>
    </message>
    <message>
        <source>Girar %1</source>
        <translation>Rotate %1</translation>
    </message>
    <message>
        <source>Voltear %1</source>
        <translation>Flip %1</translation>
    </message>
    <message>
        <source>Imagen y Tamaño</source>
        <translation>Image Size</translation>
    </message>
    <message>
        <source>Tamaño del lienzo</source>
        <translation>Canvas Size</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Pegado especial</source>
        <translation>Paste Special</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Recuperar</source>
        <translation>Recovered</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>HistoryMenu</name>
    <message>
        <source>Paso &amp;atrás</source>
        <translation>Step &amp;Back</translation>
    </message>
    <message>
        <source>Paso ade&amp;lante</source>
        <translation>Step &amp;Forward</translation>
    </message>
    <message>
        <source>&amp;Historial...</source>
        <translation>&amp;History...</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>  (desde %1)</source>
        <translation>  (from %1)</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Saved as this state</source>
        <translation>Saved as this state</translation>
    </message>
</context>
<context>
    <name>ImageMenu</name>
    <message>
        <source>Negro &amp; Blanco</source>
        <translation>Black &amp; White</translation>
    </message>
    <message>
        <source>Rojo &amp; Blanco</source>
        <translation>Red &amp; White</translation>
    </message>
    <message>
        <source>Rojo &amp; Negro</source>
        <translation>Red &amp; Black</translation>
    </message>
    <message>
        <source>Verde &amp; Blanco</source>
        <translation>Green &amp; White</translation>
    </message>
    <message>
        <source>Verde &amp; Negro</source>
        <translation>Green &amp; Black</translation>
    </message>
    <message>
        <source>Azul &amp; Blanco</source>
        <translation>Blue &amp; White</translation>
    </message>
    <message>
        <source>Azul &amp; Negro</source>
        <translation>Blue &amp; Black</translation>
    </message>
    <message>
        <source>90° a la derecha</source>
        <translation>90° Clockwise</translation>
    </message>
    <message>
        <source>90° a la izquierda</source>
        <translation>90° Counter-clockwise</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>There is not enough memory to turn the image (%1 x %2 pixels).</source>
        <translation>There is not enough memory to turn the image (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>Girar</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>&amp;Imagen</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>&amp;Invertir imagen</source>
        <translation>&amp;Invert Image</translation>
    </message>
    <message>
        <source>Hacer es&amp;cala de grises</source>
        <translation>&amp;Greyscale</translation>
    </message>
    <message>
        <source>&amp;Girar</source>
        <translation>&amp;Rotate</translation>
    </message>
    <message>
        <source>&amp;Voltear</source>
        <translation>&amp;Flip</translation>
    </message>
    <message>
        <source>&amp;Imagen y Tamaño</source>
        <translation>Image &amp;Size...</translation>
    </message>
    <message>
        <source>Tamaño del &amp;lienzo...</source>
        <translation>&amp;Canvas Size...</translation>
    </message>
</context>
<context>
    <name>ImageSize</name>
    <message>
        <source>There is not enough memory to resize the image to %1 x %2 pixels.</source>
        <translation>There is not enough memory to resize the image to %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>Width and height must be whole numbers from 1 to %1.</source>
        <translation>Width and height must be whole numbers from 1 to %1.</translation>
    </message>
</context>
<context>
    <name>ImageSizeDialog</name>
    <message>
        <source>Tamaño de imagen ...</source>
        <translation>Image Size</translation>
    </message>
    <message>
        <source>Tamaño de imagen</source>
        <translation>Image Size</translation>
    </message>
    <message>
        <source>Ancho:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Limitando de proporciones</source>
        <translation>Keep proportions</translation>
    </message>
    <message>
        <source>Suavizado</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Average what shrinks and blend what grows</source>
        <translation>Average what shrinks and blend what grows</translation>
    </message>
    <message>
        <source>Vale</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The program will speak the chosen language from its next start.</source>
        <translation>The program will speak the chosen language from its next start.</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Del escritorio</source>
        <translation>As the &amp;Desktop</translation>
    </message>
</context>
<context>
    <name>MainPanels</name>
    <message>
        <source>Select background color</source>
        <translation>Select background color</translation>
    </message>
    <message>
        <source>Select foreground color</source>
        <translation>Select foreground color</translation>
    </message>
    <message>
        <source>Proceso:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>Programa para:</source>
        <translation>Made for:</translation>
    </message>
</context>
<context>
    <name>MemoryRoom</name>
    <message>
        <source>A picture of %1 x %2 pixels needs about %3 of memory; only %4 are free.</source>
        <translation>A picture of %1 x %2 pixels needs about %3 of memory; only %4 are free.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>NewImageDialog</name>
    <message>
        <source>Nueva imagen</source>
        <translation>New Image</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Imagen</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Ancho:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>(Es recomendable asi)</source>
        <translation>(recommended)</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Fondo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Blanco</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Primer plano</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>VALE</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %1 x %2 pixels.</source>
        <translation>There is not enough memory for an image of %1 x %2 pixels.</translation>
    </message>
</context>
<context>
    <name>Opening</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.

%2</source>
        <translation>&quot;%1&quot; cannot be opened.

%2</translation>
    </message>
    <message>
        <source>Cannot open the picture</source>
        <translation>Cannot open the picture</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the picture does. %2

What could be read opens as a new image, so saving it cannot write over the file.</source>
        <translation>&quot;%1&quot; is incomplete: the file ends before the picture does. %2

What could be read opens as a new image, so saving it cannot write over the file.</translation>
    </message>
    <message>
        <source>The picture is incomplete</source>
        <translation>The picture is incomplete</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not opened.</source>
        <translation>&quot;%1&quot; was not opened.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>There is not enough memory for a picture of %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>The dropped data is not a picture.</source>
        <translation>The dropped data is not a picture.</translation>
    </message>
    <message>
        <source>The dropped picture cannot be opened.

%1</source>
        <translation>The dropped picture cannot be opened.

%1</translation>
    </message>
</context>
<context>
    <name>OptionBars</name>
    <message>
        <source>Brush:</source>
        <translation>Brush:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Tolerancia:</source>
        <translation>Tolerance:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Forma:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation>Pressure:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>Bordersize:</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Action:</translation>
    </message>
    <message>
        <source>Border Only</source>
        <translation>Border Only</translation>
    </message>
    <message>
        <source>Border and Fill</source>
        <translation>Border and Fill</translation>
    </message>
    <message>
        <source>Fill Only</source>
        <translation>Fill Only</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Straight Line</translation>
    </message>
    <message>
        <source>Brighten</source>
        <translation>Brighten</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Selección rectangular</source>
        <translation>Rectangular Selection</translation>
    </message>
    <message>
        <source>Selección elíptica</source>
        <translation>Elliptical Selection</translation>
    </message>
    <message>
        <source>Selección a mano alzada</source>
        <translation>Freehand Selection</translation>
    </message>
    <message>
        <source>Varita mágica</source>
        <translation>Magic Wand</translation>
    </message>
    <message>
        <source>Square Tip</source>
        <translation>Square Tip</translation>
    </message>
    <message>
        <source>Round Tip</source>
        <translation>Round Tip</translation>
    </message>
    <message>
        <source>Apply Text</source>
        <translation>Apply Text</translation>
    </message>
    <message>
        <source>Cancel Text</source>
        <translation>Cancel Text</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source> pixel </source>
        <translation> pixel </translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Font style</translation>
    </message>
</context>
<context>
    <name>PictureReasons</name>
    <message>
        <source>The bitmap&apos;s header makes no sense: %1.</source>
        <translation>The bitmap&apos;s header makes no sense: %1.</translation>
    </message>
    <message>
        <source>The bitmap is of a kind this program does not read: %1.</source>
        <translation>The bitmap is of a kind this program does not read: %1.</translation>
    </message>
    <message>
        <source>a %1-byte info header</source>
        <translation>a %1-byte info header</translation>
    </message>
    <message>
        <source>it holds a compressed photograph inside</source>
        <translation>it holds a compressed photograph inside</translation>
    </message>
    <message>
        <source>%1 bits a pixel with compression %2</source>
        <translation>%1 bits a pixel with compression %2</translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels</source>
        <translation>a picture of %1 x %2 pixels</translation>
    </message>
    <message>
        <source>the pixels start inside the headers</source>
        <translation>the pixels start inside the headers</translation>
    </message>
    <message>
        <source>The picture comes in passes of growing detail, and the file ends after pass %1: parts of the picture lack detail or are grey.</source>
        <translation>The picture comes in passes of growing detail, and the file ends after pass %1: parts of the picture lack detail or are grey.</translation>
    </message>
    <message>
        <source>The picture comes in passes of growing detail, and the file ends in pass %1: parts of the picture lack detail or are grey.</source>
        <translation>The picture comes in passes of growing detail, and the file ends in pass %1: parts of the picture lack detail or are grey.</translation>
    </message>
    <message>
        <source>Only the top %1 of its %2 rows could be read; the rest is grey.</source>
        <translation>Only the top %1 of its %2 rows could be read; the rest is grey.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the picture.</source>
        <translation>There is not enough memory to read the picture.</translation>
    </message>
    <message>
        <source>The file is not a picture in a format this program reads (such as BMP, GIF, JPEG or PNG).</source>
        <translation>The file is not a picture in a format this program reads (such as BMP, GIF, JPEG or PNG).</translation>
    </message>
    <message>
        <source>Only %1 % of its pixels could be read, spread over the picture.</source>
        <translation>Only %1 % of its pixels could be read, spread over the picture.</translation>
    </message>
    <message>
        <source>Only the top %1 of its %2 rows could be read.</source>
        <translation>Only the top %1 of its %2 rows could be read.</translation>
    </message>
    <message>
        <source>The reading of the picture was stopped.</source>
        <translation>The reading of the picture was stopped.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>The file cannot be read: %1.</translation>
    </message>
    <message>
        <source>There is no image to write.</source>
        <translation>There is no image to write.</translation>
    </message>
    <message>
        <source>The image is too large for a bitmap file.</source>
        <translation>The image is too large for a bitmap file.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>The save was cancelled.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>There is not enough memory to write the picture.</source>
        <translation>There is not enough memory to write the picture.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, too large for this program: at most %3 pixels a side.</source>
        <translation>The picture is %1 x %2 pixels, too large for this program: at most %3 pixels a side.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, too large for this program: at most %3 pixels in all.</source>
        <translation>The picture is %1 x %2 pixels, too large for this program: at most %3 pixels in all.</translation>
    </message>
    <message>
        <source>The file says it holds a picture of %1 x %2 pixels, but its %3 bytes cannot hold one that large: it is damaged.</source>
        <translation>The file says it holds a picture of %1 x %2 pixels, but its %3 bytes cannot hold one that large: it is damaged.</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete.</source>
        <translation>The picture is damaged or incomplete.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>There is not enough memory for a picture of %1 x %2 pixels.</translation>
    </message>
</context>
<context>
    <name>PictureWriters</name>
    <message>
        <source>The save was cancelled.</source>
        <translation>The save was cancelled.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>There is not enough memory to write the picture.</source>
        <translation>There is not enough memory to write the picture.</translation>
    </message>
    <message>
        <source>The picture could not be made into a JPEG file.</source>
        <translation>The picture could not be made into a JPEG file.</translation>
    </message>
    <message>
        <source>There is no image to write.</source>
        <translation>There is no image to write.</translation>
    </message>
    <message>
        <source>The image is too large for a JPEG file: at most %1 pixels a side.</source>
        <translation>The image is too large for a JPEG file: at most %1 pixels a side.</translation>
    </message>
    <message>
        <source>Pictures of this kind are read but not written.</source>
        <translation>Pictures of this kind are read but not written.</translation>
    </message>
    <message>
        <source>The picture could not be made into a PNG file.</source>
        <translation>The picture could not be made into a PNG file.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Recuperar imágenes</source>
        <translation>Recover Images</translation>
    </message>
    <message>
        <source>These images had unsaved changes when the program last ended:</source>
        <translation>These images had unsaved changes when the program last ended:</translation>
    </message>
    <message>
        <source>Recuperar</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be deleted: %2.</source>
        <translation>&quot;%1&quot; cannot be deleted: %2.</translation>
    </message>
    <message>
        <source>The recovery files cannot be deleted, and will be offered again at the next start.

%1</source>
        <translation>The recovery files cannot be deleted, and will be offered again at the next start.

%1</translation>
    </message>
    <message>
        <source>Delete the unsaved changes of this image for good?</source>
        <translation>Delete the unsaved changes of this image for good?</translation>
    </message>
    <message>
        <source>Delete the unsaved changes of these %1 images for good?</source>
        <translation>Delete the unsaved changes of these %1 images for good?</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery. %1</source>
        <translation>Unsaved changes cannot be kept for recovery. %1</translation>
    </message>
    <message>
        <source>It could not be kept aside and has been deleted.</source>
        <translation>It could not be kept aside and has been deleted.</translation>
    </message>
    <message>
        <source>It has been moved to &quot;%1&quot;.</source>
        <translation>It has been moved to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be read.

%2

%3</source>
        <translation>The recovery file &quot;%1&quot; cannot be read.

%2

%3</translation>
    </message>
    <message>
        <source>Damaged recovery file</source>
        <translation>Damaged recovery file</translation>
    </message>
    <message>
        <source>There is not enough memory to recover &quot;%1&quot; (%2 x %3 pixels).</source>
        <translation>There is not enough memory to recover &quot;%1&quot; (%2 x %3 pixels).</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>The file ends too early.</source>
        <translation>The file ends too early.</translation>
    </message>
    <message>
        <source>A name in the file is too long.</source>
        <translation>A name in the file is too long.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %1 x %2 pixels.</source>
        <translation>There is not enough memory for an image of %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>A block of pixels has an impossible length.</source>
        <translation>A block of pixels has an impossible length.</translation>
    </message>
    <message>
        <source>A block of pixels is damaged.</source>
        <translation>A block of pixels is damaged.</translation>
    </message>
    <message>
        <source>The recovery file cannot be made: %1.</source>
        <translation>The recovery file cannot be made: %1.</translation>
    </message>
    <message>
        <source>The recovery file cannot be written: %1.</source>
        <translation>The recovery file cannot be written: %1.</translation>
    </message>
    <message>
        <source>The recovery file cannot be written to the disk: %1.</source>
        <translation>The recovery file cannot be written to the disk: %1.</translation>
    </message>
    <message>
        <source>This is not a recovery file.</source>
        <translation>This is not a recovery file.</translation>
    </message>
    <message>
        <source>The file is damaged or was cut short (its checksum is wrong).</source>
        <translation>The file is damaged or was cut short (its checksum is wrong).</translation>
    </message>
    <message>
        <source>The file was written by another version of the program (%1).</source>
        <translation>The file was written by another version of the program (%1).</translation>
    </message>
    <message>
        <source>The file names an unknown type of picture.</source>
        <translation>The file names an unknown type of picture.</translation>
    </message>
    <message>
        <source>The image in the file has an impossible size (%1 x %2).</source>
        <translation>The image in the file has an impossible size (%1 x %2).</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>The file is damaged.</translation>
    </message>
    <message>
        <source>The floating selection in the file is damaged.</source>
        <translation>The floating selection in the file is damaged.</translation>
    </message>
    <message>
        <source>The file has bytes past its end.</source>
        <translation>The file has bytes past its end.</translation>
    </message>
    <message>
        <source>The file is larger than any recovery file can be.</source>
        <translation>The file is larger than any recovery file can be.</translation>
    </message>
</context>
<context>
    <name>RecoveryFolder</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>The folder &quot;%1&quot; cannot be made: %2.</translation>
    </message>
    <message>
        <source>Nothing can be written in &quot;%1&quot;: %2.</source>
        <translation>Nothing can be written in &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>Guardando… %1 %</source>
        <translation>Saving… %1 %</translation>
    </message>
    <message>
        <source>There is not enough memory to write the picture.</source>
        <translation>There is not enough memory to write the picture.</translation>
    </message>
    <message>
        <source>The save as &quot;%1&quot; was cancelled; any earlier file of that name is unchanged.</source>
        <translation>The save as &quot;%1&quot; was cancelled; any earlier file of that name is unchanged.</translation>
    </message>
    <message>
        <source>The image cannot be saved as &quot;%1&quot;.

%2

Any earlier file of that name is unchanged.</source>
        <translation>The image cannot be saved as &quot;%1&quot;.

%2

Any earlier file of that name is unchanged.</translation>
    </message>
    <message>
        <source>Cannot save the image</source>
        <translation>Cannot save the image</translation>
    </message>
    <message>
        <source>a 24-bit bitmap</source>
        <translation>a 24-bit bitmap</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a %2 file, so the image is saved as %3, not as %4.</source>
        <translation>&quot;%1&quot; is the name of a %2 file, so the image is saved as %3, not as %4.</translation>
    </message>
    <message>
        <source>Saved as the name says</source>
        <translation>Saved as the name says</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.

Do you want to replace it?</source>
        <translation>&quot;%1&quot; already exists.

Do you want to replace it?</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Replace the file?</translation>
    </message>
</context>
<context>
    <name>ShortcutList</name>
    <message>
        <source>Herramientas</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Tamaño de la herramienta: un paso menos</source>
        <translation>Tool size: one step smaller</translation>
    </message>
    <message>
        <source>Tamaño de la herramienta: un paso más</source>
        <translation>Tool size: one step larger</translation>
    </message>
    <message>
        <source>Tamaño de la herramienta: %1 pasos menos</source>
        <translation>Tool size: %1 steps smaller</translation>
    </message>
    <message>
        <source>Tamaño de la herramienta: %1 pasos más</source>
        <translation>Tool size: %1 steps larger</translation>
    </message>
    <message>
        <source>Al arrastrar: cuadrado, círculo o línea en pasos de 15°</source>
        <translation>While dragging: square, circle or line in 15° steps</translation>
    </message>
    <message>
        <source>Al arrastrar: desde el centro</source>
        <translation>While dragging: from the centre</translation>
    </message>
    <message>
        <source>Al empezar una selección: añadirla a la que flota</source>
        <translation>Starting a selection: add it to the floating one</translation>
    </message>
    <message>
        <source>Al empezar una selección: quitarla de la que flota</source>
        <translation>Starting a selection: take it from the floating one</translation>
    </message>
    <message>
        <source>Selector de valores: un paso</source>
        <translation>Value selector: one step</translation>
    </message>
    <message>
        <source>Selector de valores: diez pasos</source>
        <translation>Value selector: ten steps</translation>
    </message>
    <message>
        <source>Detener la apertura de una imagen</source>
        <translation>Stop opening a picture</translation>
    </message>
    <message>
        <source>Detener el guardado en curso</source>
        <translation>Stop the save under way</translation>
    </message>
    <message>
        <source>Rueda</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>Acercar o alejar bajo el puntero</source>
        <translation>Zoom in or out under the pointer</translation>
    </message>
    <message>
        <source>Desplazar a los lados</source>
        <translation>Scroll sideways</translation>
    </message>
    <message>
        <source>Imagen siguiente</source>
        <translation>Next picture</translation>
    </message>
    <message>
        <source>Imagen anterior</source>
        <translation>Previous picture</translation>
    </message>
    <message>
        <source>Marco de la imagen</source>
        <translation>Picture frame</translation>
    </message>
    <message>
        <source>Cuadro de texto</source>
        <translation>Text box</translation>
    </message>
    <message>
        <source>Cuadros de diálogo</source>
        <translation>Dialogs</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Paneles</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Columna de herramientas: ir a la vecina</source>
        <translation>Tool column: go to the next tool over</translation>
    </message>
    <message>
        <source>Columna de herramientas: elegir la marcada</source>
        <translation>Tool column: choose the marked tool</translation>
    </message>
    <message>
        <source>Muestras: ir a la vecina</source>
        <translation>Swatches: go to the next swatch over</translation>
    </message>
    <message>
        <source>Muestras: la primera o la última</source>
        <translation>Swatches: the first or the last</translation>
    </message>
    <message>
        <source>Muestras: elegir la marcada</source>
        <translation>Swatches: choose the marked swatch</translation>
    </message>
    <message>
        <source>De la imagen a la columna de herramientas</source>
        <translation>From the picture to the tool column</translation>
    </message>
    <message>
        <source>De la imagen a las muestras</source>
        <translation>From the picture to the swatches</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Cargando Espere...</source>
        <translation>Loading, please wait...</translation>
    </message>
</context>
<context>
    <name>SwatchPanel</name>
    <message>
        <source>Muestras</source>
        <translation>Swatches</translation>
    </message>
</context>
<context>
    <name>Swatches</name>
    <message>
        <source>New Swatch...</source>
        <translation>New Swatch...</translation>
    </message>
    <message>
        <source>Enter the name for the new swatch:</source>
        <translation>Enter the name for the new swatch:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>the folder %1 cannot be created</translation>
    </message>
    <message>
        <source>Muestras:</source>
        <translation>Swatches:</translation>
    </message>
    <message>
        <source>Add New Swatch</source>
        <translation>Add New Swatch</translation>
    </message>
    <message>
        <source>You have to enter a name for the swatch.</source>
        <translation>You have to enter a name for the swatch.</translation>
    </message>
    <message>
        <source>Name required</source>
        <translation>Name required</translation>
    </message>
    <message>
        <source>The swatches could not be saved to %1 (%2). New swatches stay in the panel until the program closes, and are not kept after it.</source>
        <translation>The swatches could not be saved to %1 (%2). New swatches stay in the panel until the program closes, and are not kept after it.</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Swatches</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Nueva línea</source>
        <translation>New line</translation>
    </message>
    <message>
        <source>Deshacer lo escrito</source>
        <translation>Undo the typing</translation>
    </message>
    <message>
        <source>Rehacer lo escrito</source>
        <translation>Redo the typing</translation>
    </message>
    <message>
        <source>Cortar texto</source>
        <translation>Cut text</translation>
    </message>
    <message>
        <source>Copiar texto</source>
        <translation>Copy text</translation>
    </message>
    <message>
        <source>Pegar texto</source>
        <translation>Paste text</translation>
    </message>
    <message>
        <source>Seleccionar todo el texto</source>
        <translation>Select all the text</translation>
    </message>
    <message>
        <source>Borrar el carácter siguiente</source>
        <translation>Delete the next character</translation>
    </message>
</context>
<context>
    <name>ToolColumn</name>
    <message>
        <source>Herramientas</source>
        <translation>Tools</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>There is not enough memory to crop the image to %1 x %2 pixels.</source>
        <translation>There is not enough memory to crop the image to %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Are you sure you wish to crop?</source>
        <translation>Are you sure you wish to crop?</translation>
    </message>
    <message>
        <source>Crop?</source>
        <translation>Crop?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Mover selección</source>
        <translation>Move Selection</translation>
    </message>
    <message>
        <source>Lápiz</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Lupa</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Relleno</source>
        <translation>Flood Fill</translation>
    </message>
    <message>
        <source>Degradado</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Seleccionar área</source>
        <translation>Select Area</translation>
    </message>
    <message>
        <source>Aerógrafo</source>
        <translation>Airbrush</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Cuentagotas</source>
        <translation>Eyedropper</translation>
    </message>
    <message>
        <source>Rectángulo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Aclarar</source>
        <translation>Brighten</translation>
    </message>
    <message>
        <source>Oscurecer</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Difuminar</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Borrador</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Herramienta</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>Cursor (C)</source>
        <translation>Cursor (C)</translation>
    </message>
    <message>
        <source>Pen Tool (P)</source>
        <translation>Pen Tool (P)</translation>
    </message>
    <message>
        <source>Magnifying Tool (Z)</source>
        <translation>Magnifying Tool (Z)</translation>
    </message>
    <message>
        <source>Floodfill Tool (F)</source>
        <translation>Floodfill Tool (F)</translation>
    </message>
    <message>
        <source>Gradient Tool (G)</source>
        <translation>Gradient Tool (G)</translation>
    </message>
    <message>
        <source>Select Area Tool (S)</source>
        <translation>Select Area Tool (S)</translation>
    </message>
    <message>
        <source>Airbrush Tool (A)</source>
        <translation>Airbrush Tool (A)</translation>
    </message>
    <message>
        <source>Crop Tool (R)</source>
        <translation>Crop Tool (R)</translation>
    </message>
    <message>
        <source>Eyedropper Tool (Y)</source>
        <translation>Eyedropper Tool (Y)</translation>
    </message>
    <message>
        <source>Rectangle Tool (B)</source>
        <translation>Rectangle Tool (B)</translation>
    </message>
    <message>
        <source>Circle Tool (E)</source>
        <translation>Circle Tool (E)</translation>
    </message>
    <message>
        <source>Brighten Tool (L)</source>
        <translation>Brighten Tool (L)</translation>
    </message>
    <message>
        <source>Text Tool (T)</source>
        <translation>Text Tool (T)</translation>
    </message>
    <message>
        <source>Blur Tool (W)</source>
        <translation>Blur Tool (W)</translation>
    </message>
    <message>
        <source>Eraser Tool (X)</source>
        <translation>Eraser Tool (X)</translation>
    </message>
    <message>
        <source>Selección elíptica</source>
        <translation>Elliptical Selection</translation>
    </message>
    <message>
        <source>Selección a mano alzada</source>
        <translation>Freehand Selection</translation>
    </message>
    <message>
        <source>Varita mágica</source>
        <translation>Magic Wand</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>The image has been changed.<byte value="xd"/>
<byte value="xd"/>
Do you wish to save the changes?</source>
        <translation>The image has been changed.<byte value="xd"/>
<byte value="xd"/>
Do you wish to save the changes?</translation>
    </message>
    <message>
        <source>The image has been changed</source>
        <translation>The image has been changed</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Save failed.<byte value="xd"/>
<byte value="xd"/>
Close anyway?</source>
        <translation>Save failed.<byte value="xd"/>
<byte value="xd"/>
Close anyway?</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Save failed.</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Acercar</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>&amp;Alejar</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>&amp;Ajustar a la ventana</source>
        <translation>&amp;Fit to Window</translation>
    </message>
    <message>
        <source>&amp;Tamaño real</source>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>&amp;Cuadrícula</source>
        <translation>Pixel &amp;Grid</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Ventana</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Titulo &amp;Horizontal</source>
        <translation>Tile &amp;Horizontally</translation>
    </message>
    <message>
        <source>Titulo &amp;Vertical</source>
        <translation>Tile &amp;Vertically</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
</context>
<context>
    <name>frmSelector</name>
    <message>
        <source>Selector de valor</source>
        <translation>Value selector</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>pm::ShortcutWindow</name>
    <message>
        <source>Atajos de teclado</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Acción</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Key</translation>
    </message>
</context>
</TS>
