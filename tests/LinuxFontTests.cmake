# Tests that stay on Linux, as gtest filters (':' between patterns).
#
# Pinned to the exact measures and pixels of the Linux fonts (Liberation Sans through FreeType,
# grayscale, a 13-pixel line at -11): labelled linux-fonts, and left out of the Windows runs,
# where GDI draws the system's own faces (Wine's "MS Sans Serif" has a 12-pixel line) and its
# glyphs may overhang their cells.
string(CONCAT ZORVIK_LINUX_FONT_TESTS
    "CanvasText.TextOutPaintsTheCellsInTheBrushColourAndGlyphsInTheFontColour:CanvasText.DrawTextIsClippedAtTheRectanglesEdge:"
    "CanvasText.DrawTextWithNoClipRunsPastTheRectangle:CanvasText.DrawTextPlacesEachLineLeftCentredOrRight:"
    "CanvasText.LinesBreakOnlyAtLineBreaks:CanvasText.WordBreakingWrapsAtSpacesAndKeepsALongWordWhole:"
    "CanvasText.AnAmpersandUnderlinesTheNextCharacter:CanvasText.VerticalCentringOfASingleLineReturnsTheTextsBottom:"
    "CanvasText.UnderlinedFontsDrawALineUnderTheWholeRun:CanvasText.EveryByteDrawsInsideItsCell:"
    "SymbolFace.MetricsFollowTheDefaultSansFace:TextEntryPaint.TheCaretBlinksOnlyWhileFocused")
# Pinned to the POSIX file system: case-sensitive names and "/" as the root. Labelled posix.
set(ZORVIK_POSIX_TESTS
    "FileSystem.FileExistsForFilesOnlyAndLooksInTheWorkingDirectory:FileSystem.CurrentDirHasNoTrailingSeparatorExceptAtTheRoot")
# Files that the Windows test programs do not build: the FreeType engine's own tests, and the
# POSIX file system's modes, symbolic links and FIFOs.
set(ZORVIK_LINUX_ONLY_TEST_FILES platform/FontMetricsTest.cpp platform/IniFileTest.cpp)
