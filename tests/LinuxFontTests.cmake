# Tests that stay on Linux: names for gtest filters, and files.
#
# Pinned to the exact measures and pixels of the Linux fonts (Liberation Sans through FreeType,
# grayscale, a 13-pixel line at -11): labelled linux-fonts, and left out of the Windows runs,
# where GDI draws the system's own faces (Wine's "MS Sans Serif" has a 12-pixel line), unsmoothed,
# and its glyphs may overhang their cells.
set(linux_font_tests
    CanvasText.TextOutPaintsTheCellsInTheBrushColourAndGlyphsInTheFontColour
    CanvasText.DrawTextIsClippedAtTheRectanglesEdge
    CanvasText.DrawTextWithNoClipRunsPastTheRectangle
    CanvasText.DrawTextPlacesEachLineLeftCentredOrRight
    CanvasText.LinesBreakOnlyAtLineBreaks
    CanvasText.WordBreakingWrapsAtSpacesAndKeepsALongWordWhole
    CanvasText.AnAmpersandUnderlinesTheNextCharacter
    CanvasText.VerticalCentringOfASingleLineReturnsTheTextsBottom
    CanvasText.UnderlinedFontsDrawALineUnderTheWholeRun
    CanvasText.EveryByteDrawsInsideItsCell
    SymbolFace.MetricsFollowTheDefaultSansFace
    TextEntryPaint.TheCaretBlinksOnlyWhileFocused
    Cases/XPCheckBoxPaint.DrawsBackgroundBoxCaptionAndFocus/LeftCaption
    Cases/XPCheckBoxPaint.DrawsBackgroundBoxCaptionAndFocus/LeftCaptionFocused
    Cases/XPCheckBoxPaint.DrawsBackgroundBoxCaptionAndFocus/LeftClippedAtTheEdge
    Cases/XPCheckBoxPaint.DrawsBackgroundBoxCaptionAndFocus/MainWindowInstanceFocused
    Cases/XPCheckBoxPaint.DrawsBackgroundBoxCaptionAndFocus/RightCaptionFocused
    Cases/XPCheckBoxPaint.DrawsBackgroundBoxCaptionAndFocus/RightClippedBeforeTheBox
    Cases/XPCheckBoxPaint.DrawsBackgroundBoxCaptionAndFocus/SecondLineClippedOff
    Cases/XPCheckBoxPaint.DrawsBackgroundBoxCaptionAndFocus/ShortControlClipsTheLine
    Cases/XPCheckBoxPaint.DrawsBackgroundBoxCaptionAndFocus/TallControl
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/LeftHugsAnEmptyCaption
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/LeftHugsTheCaption
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/LeftInvertedByWidth
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/LeftJustFits
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/LeftMainWindowInstance
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/LeftTooTallAndWideAtTheLimit
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/LeftTooTallOnly
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/LeftTooWideAndTooTall
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/LeftTooWideOnly
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/RightHugsTheCaption
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/RightMainWindowSize
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/RightNoRuleKeepsTheClientRect
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/RightTooTallAndWideAtTheLimit
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/RightTooTallOnly
    Rules/XPCheckBoxFocusRect.FollowsTheFirstRuleThatHolds/RightTooWideOnly
    XPEditFormDescription.EveryBoxEndsWithTheHeightOfItsFont
    XPEditTest.HeightFollowsTheFontUntilTheWindowExists
    MainWindowLayout.TheFourTilesWithTheirLabelsAndSpeedButtons
    MainWindowLayout.TheSettingsArea
)
# Pinned to the POSIX file system: case-sensitive names, "/" as the separator and the root, a
# directory's write permission. Labelled posix.
set(posix_tests
    FileSystem.FileExistsForFilesOnlyAndLooksInTheWorkingDirectory
    FileSystem.CurrentDirHasNoTrailingSeparatorExceptAtTheRoot
    SettingsSave.AFileThatBecomesReadOnlyDuringTheSaveGetsNoKeyAtAll
    SettingsSave.AReadOnlyDirectoryRaisesTheWriteErrorWithoutAFileAndRewritesAFileInPlace
    SettingsSave.AReadOnlyFileRaisesTheWriteErrorAndStaysAsItWas
    MainWindowLifecycle.AFailedSaveKeepsTheWindowOpenWithTheErrorReport)
list(JOIN linux_font_tests ":" ZORVIK_LINUX_FONT_TESTS)
list(JOIN posix_tests ":" ZORVIK_POSIX_TESTS)

# Files that the Windows test programs do not build: the FreeType engine's own tests, and those
# of the POSIX file system (modes, owners, symbolic links, FIFOs) and of processes killed
# half-way, which fork.
set(ZORVIK_LINUX_ONLY_TEST_FILES platform/backend/freetype/FontMetricsTest.cpp platform/files/IniFileTest.cpp
                                 platform/files/IniFileWriteWaysTest.cpp app/SettingsSaveWholeTest.cpp
                                 support/ChildProcess.cpp)
