# The Debian packages, made by `cpack -G DEB` from the install rules (scripts/build-deb.sh):
# everything `cmake --install` puts under a prefix, under /usr, in two packages, one an install
# component: `vellomir` (the component `program`), all that a pupil's machine needs, and
# `vellomir-teacher` (`teachers`), the teachers' tools, which need the program's data and
# pull in the libraries of their own (the page preview's OSMesa, the journal report's
# libxlsxwriter).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellomir)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program teachers)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME vellomir)
set(CPACK_DEBIAN_TEACHERS_PACKAGE_NAME vellomir-teacher)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The maintainer, as packaging/changelog and the copyright file name it; example.org stands for
# the project's own mail host until it has one.
set(CPACK_PACKAGE_CONTACT "The Vellomir authors <vellomir@example.org>")
# Each package's description begins with its own summary line: CPack would put one common summary
# (CPACK_PACKAGE_DESCRIPTION_SUMMARY) before both, so none is set.
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
"school solid geometry: lessons, exercises, 3D models, tests
Vellomir is a teaching program for school solid geometry, for pupils of
grades 10 and 11; all of its texts are in Russian. In one full-screen
window, driven from the keyboard and the mouse, a pupil reads 8 lessons of
70 pages with formulas and pictures, answers typed exercises with three
attempts each, turns a lit cube, pyramid, cylinder, cone or sphere with the
mouse, and takes a ten-question test that ends in a school mark from 2 to 5.
It needs no graphics card: Mesa's software renderer is enough.
.
The teachers' tools are in the package vellomir-teacher.
.
Велломир: уроки, упражнения, объёмные модели и тесты по стереометрии.")
set(CPACK_DEBIAN_TEACHERS_DESCRIPTION
"teachers' tools for the Vellomir geometry lessons
Tools for the teachers who write or change the lessons and tests of
Vellomir, a teaching program for school solid geometry in Russian:
vellomir-check checks the lessons and tests of a data folder as the program
reads them, vellomir-preview draws a lesson page or a test question into a
PNG file, as a pupil would see it, without a display, and vellomir-journal
reports the class journal's test results: per pupil, per question and the
class's marks, each pupil's answers to each question and attempts, the
classes side by side, in the terminal, as an HTML page and as a workbook.
.
Инструменты учителя для программы «Велломир»: проверка уроков и тестов,
просмотр страницы без запуска программы и отчёт по журналу класса.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The binaries go stripped, as Debian ships them; the build folder keeps its own with symbols.
set(CPACK_STRIP_FILES ON)

# The libraries come from dpkg-shlibdeps; what the program opens at run time it cannot see:
# the faces fontconfig finds for "Courier New", "Arial", "Times New Roman" and "Symbol" (and
# DejaVu for the signs they lack), and Mesa's software driver, which libGL loads.
# The teachers' tools read the data folder the program's package installs, and draw with the
# same faces, so they need that package of the same version.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "fonts-liberation2, fonts-urw-base35, fonts-dejavu-core, libgl1-mesa-dri")
set(CPACK_DEBIAN_TEACHERS_PACKAGE_DEPENDS "vellomir (= ${PROJECT_VERSION})")

# /etc/vellomir/settings.ini is the pupil's package's configuration file: an upgrade keeps a
# teacher's changes (dpkg asks when the shipped file changed too), and removal without purge
# leaves it.
file(WRITE ${CMAKE_BINARY_DIR}/debian/program/conffiles "/etc/vellomir/settings.ini\n")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/program/conffiles)

# Installed under /usr. The DEB generator runs the install rules with DESTDIR set to its staging
# folder and CMAKE_INSTALL_PREFIX to this prefix, so the menu entry, written at install time,
# names /usr/bin/vellomir and not the staging folder.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

include(CPack)
