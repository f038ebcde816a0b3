# Tests that stay on Linux, by name, so that a new one follows the rule without a list to edit.
#
# A test suite whose name ends in LinuxFonts is pinned to the exact measures and pixels of the
# Linux fonts (Liberation Sans through FreeType, grayscale, a 13-pixel line at -11): labelled
# unit-linux-fonts, and left out of the Windows runs, where GDI draws the system's own faces
# (Wine's "MS Sans Serif" has a 12-pixel line), unsmoothed, and its glyphs may overhang their
# cells. A fixture takes the suffix through an alias: using CanvasTextLinuxFonts = CanvasText;
set(ZORVIK_LINUX_FONT_TESTS "*LinuxFonts.*")
# A test suite whose name ends in Posix is pinned to the POSIX file system: case-sensitive names,
# "/" as the separator and the root, a directory's write permission. Labelled unit-posix.
set(ZORVIK_POSIX_TESTS "*Posix.*")

# Files that the Windows test programs do not build: those with Posix in their name (POSIX file
# modes, owners, symbolic links, FIFOs, and processes that fork to be killed half-way), and the
# tests of a backend that Windows does not have. Linux leaves out those of the Windows backends.
set(ZORVIK_LINUX_ONLY_TEST_FILES "/[^/]*Posix[^/]*\\.cpp$|/backend/(atspi|freetype|posix|sdl)/")
set(ZORVIK_WINDOWS_ONLY_TEST_FILES "/backend/(gdi|win32|windows)/")
