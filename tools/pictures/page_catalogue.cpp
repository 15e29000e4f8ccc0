// The page pictures, named as the lesson pages' picture lines name them. Twice the pixels of
// a 1024 x 768 screen, like the catalogue, so that thin lines stay clean when scaled down.
#include "page_catalogue.h"

#include "page_pictures.h"

namespace {

// Two pixels to the overlay unit on both axes (800 / 400 = 300 / 150 = 2), so a pen 1.2 units wide
// covers 2.4 pixels. Change width and height by the same factor, or circles and right angles come
// out stretched.
constexpr int kPageW = 800, kPageH = 300;      // pixels
// The drawing procedures hold their coordinates as plain numbers in this space: DrawTeloPoints,
// for one, puts its view's origin at (200, 75), the exact middle. A new size here would not move
// them; to get a finer picture, raise the pixel counts instead.
constexpr double kShownW = 400, kShownH = 150;  // overlay units

// Supplies what the entries share, so a row gives just its name and procedure. The values go in by
// position: pixel width and height are both int, and swapping them would still compile. The
// procedure is only stored here; it runs when main passes the entry to RenderPicture.
constexpr PictureInfo Page(const char* fileName, void (*draw)(cairo_t*)) {
    return {fileName, kPageW, kPageH, kShownW, kShownH, draw, nullptr, PictureFormat::Png};
}

}  // namespace

// The header's extern declaration gives this const array external linkage, so main.cpp can use it.
// Row i becomes pages[i] in main, and WritePageProofs receives the surfaces in this same order.
// Keep kPagePictureCount in step with the rows: one too many does not compile, while one too few
// leaves an empty last entry that main would still try to render. Each name repeats the folder in
// kPageFolder, which main creates before writing, so the two must change together.
const std::array<PictureInfo, kPagePictureCount> kPagePictures{{
    Page("pages/telo_points.png", DrawTeloPoints),
    Page("pages/telo_section.png", DrawTeloSection),
    Page("pages/telo_cube_points.png", DrawTeloCubePoints),
    Page("pages/telo_traces.png", DrawTeloTraces),
    Page("pages/telo_vertex_midpoints.png", DrawTeloVertexMidpoints),
    Page("pages/telo_edge_point.png", DrawTeloEdgePoint),
    Page("pages/angl_normal.png", DrawAnglNormal),
    Page("pages/angl_perpendicular.png", DrawAnglPerpendicular),
    Page("pages/angl_dihedral.png", DrawAnglDihedral),
    Page("pages/angl_trihedral.png", DrawAnglTrihedral),
    Page("pages/angl_polyhedron.png", DrawAnglPolyhedron),
    Page("pages/angl_cube_plane.png", DrawAnglCubePlane),
    Page("pages/angl_pyramid.png", DrawAnglPyramid),
    Page("pages/prizm_elements.png", DrawPrizmElements),
    Page("pages/prizm_right.png", DrawPrizmRight),
    Page("pages/prizm_parallelepiped.png", DrawPrizmParallelepiped),
    Page("pages/prizm_box.png", DrawPrizmBox),
    Page("pages/prizm_box_345.png", DrawPrizmBox345),
    Page("pages/prizm_box_236.png", DrawPrizmBox236),
    Page("pages/prizm_cube.png", DrawPrizmCube),
    Page("pages/prizm_cube_section.png", DrawPrizmCubeSection),
    Page("pages/prizm_cube_skew.png", DrawPrizmCubeSkew),
    Page("pages/prizm_square.png", DrawPrizmSquare),
    Page("pages/prizm_distance.png", DrawPrizmDistance),
    Page("pages/piram_elements.png", DrawPiramElements),
    Page("pages/piram_regular.png", DrawPiramRegular),
    Page("pages/piram_tetra.png", DrawPiramTetra),
    Page("pages/piram_frustum.png", DrawPiramFrustum),
    Page("pages/piram_section.png", DrawPiramSection),
    Page("pages/piram_apex.png", DrawPiramApex),
    Page("pages/piram_volume.png", DrawPiramVolume),
    Page("pages/piram_right_base.png", DrawPiramRightBase),
    Page("pages/try_five.png", DrawTryFive),
    Page("pages/try_tetra_cube.png", DrawTryTetraCube),
    Page("pages/try_dodecahedron.png", DrawTryDodecahedron),
    Page("pages/try_cube_centres.png", DrawTryCubeCentres),
    Page("pages/cylin_elements.png", DrawCylinElements),
    Page("pages/cylin_section.png", DrawCylinSection),
    Page("pages/cylin_sections.png", DrawCylinSections),
    Page("pages/cylin_chord.png", DrawCylinChord),
    Page("pages/cylin_net.png", DrawCylinNet),
    Page("pages/cylin_diameter.png", DrawCylinDiameter),
    Page("pages/cylin_prism.png", DrawCylinPrism),
    Page("pages/cylin_square.png", DrawCylinSquare),
    Page("pages/con_elements.png", DrawConElements),
    Page("pages/con_apex.png", DrawConApex),
    Page("pages/con_frustum.png", DrawConFrustum),
    Page("pages/con_frustum_section.png", DrawConFrustumSection),
    Page("pages/con_net.png", DrawConNet),
    Page("pages/con_frustum_height.png", DrawConFrustumHeight),
    Page("pages/con_net_half.png", DrawConNetHalf),
    Page("pages/sph_elements.png", DrawSphElements),
    Page("pages/sph_section.png", DrawSphSection),
    Page("pages/sph_section_13.png", DrawSphSection13),
    Page("pages/sph_tangent.png", DrawSphTangent),
    Page("pages/sph_segment.png", DrawSphSegment),
    Page("pages/sph_cube.png", DrawSphCube),
    Page("pages/sph_cone.png", DrawSphCone),
    Page("pages/sph_pyramid.png", DrawSphPyramid),
    Page("pages/sph_cylinder.png", DrawSphCylinder),
}};
