// The figures of the viewer, numbered as AppState::viewerFigure counts them: the figure of a
// lesson is (section - 1) * 5 + lessonIndex, and the lessons of the prism, the pyramid, the
// regular polyhedra, the cylinder, the cone and the sphere (figures 3 to 8) have a solid to
// turn. The lesson screen asks whether its lesson has one; the viewer draws it.
#pragma once

inline constexpr int kFigureCube = 3;
inline constexpr int kFigureTetrahedron = 4;  // the pyramid's
inline constexpr int kFigureRegular = 5;      // the regular polyhedra, one of five at a time
inline constexpr int kFigureCylinder = 6;
inline constexpr int kFigureCone = 7;
inline constexpr int kFigureSphere = 8;

constexpr int FigureNumber(int section, int lessonIndex) {
    return (section - 1) * 5 + lessonIndex;
}

constexpr bool LessonHasFigure(int section, int lessonIndex) {
    const int figure = FigureNumber(section, lessonIndex);
    return figure >= kFigureCube && figure <= kFigureSphere;
}
