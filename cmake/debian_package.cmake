# The Debian package, made by `cpack -G DEB` from the install rules (scripts/build-deb.sh):
# everything `cmake --install` puts under a prefix, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellomir)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The maintainer, as packaging/changelog and the copyright file name it; example.org stands for
# the project's own mail host until it has one.
set(CPACK_PACKAGE_CONTACT "The Vellomir authors <vellomir@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school solid geometry: lessons, exercises, 3D models, tests")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Vellomir is a teaching program for school solid geometry, for pupils of
grades 10 and 11; all of its texts are in Russian. In one full-screen
window, driven from the keyboard, a pupil reads 8 lessons of 68 pages with
formulas and pictures, answers typed exercises with three attempts each,
turns a lit cube, pyramid, cylinder, cone or sphere with the mouse, and takes
a ten-question test that ends in a school mark from 2 to 5. It needs no
graphics card: Mesa's software renderer is enough.
.
Three tools for teachers come with it: vellomir-check checks the lessons and
tests of a data folder, vellomir-preview draws a page into a PNG file, and
vellomir-journal reports the class journal's test results.
.
Велломир: уроки, упражнения, объёмные модели и тесты по стереометрии.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The binaries go stripped, as Debian ships them; the build folder keeps its own with symbols.
set(CPACK_STRIP_FILES ON)

# The libraries come from dpkg-shlibdeps; what the program opens at run time it cannot see:
# the faces fontconfig finds for "Courier New", "Arial", "Times New Roman" and "Symbol" (and
# DejaVu for the signs they lack), and Mesa's software driver, which libGL loads.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-urw-base35, fonts-dejavu-core, libgl1-mesa-dri")

# Installed under /usr. The DEB generator runs the install rules with DESTDIR set to its staging
# folder and CMAKE_INSTALL_PREFIX to this prefix, so the menu entry, written at install time,
# names /usr/bin/vellomir and not the staging folder.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

include(CPack)
