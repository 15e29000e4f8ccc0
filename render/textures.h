// The texture catalogue, the picture loader and the textured-square display list.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/one_based.h"

using TextureName = std::uint32_t;  // OpenGL texture name; 0: no picture, a plain rectangle

// Display list of the textured square of the intro and the menu; a fixed name, kept out of
// every font's range.
inline constexpr unsigned kQuadList = 1;

// The catalogue: 0 until LoadTextures has run, and 0 for a picture that did not load.
extern OneBased<TextureName, 8> texMenuPanel;  // 1..4 the menu items, 5..8 the filler
extern TextureName texTexBlend;                // highlight of the selected menu panel
extern TextureName texVlm;                     // intro picture
extern OneBased<TextureName, 4> texHelp;       // help overlay, top to bottom
extern TextureName texGui01;                   // corner picture
extern TextureName texBackline;                // strip behind the viewer's buttons
extern OneBased<TextureName, 16> texControl;   // viewer option buttons
extern OneBased<TextureName, 2> texPlaneButton; // the viewer's cutting-plane button, off and on
extern OneBased<TextureName, 2> texNetButton;   // the viewer's net button, folded and unfolded
extern TextureName texButtonNext;
extern TextureName texButtonPrev;
extern OneBased<TextureName, 6> texView;       // cube, pyramid, cylinder, cone, sphere, regular polyhedra
extern OneBased<TextureName, 2> texHead;       // lesson list heading of each section
extern TextureName texTestQ;
extern TextureName texTavro;
extern TextureName texSlogan;
extern TextureName texInput;                   // answer field
extern TextureName texTestBorder;
extern TextureName texTestQuestion;
extern TextureName texTestAnswer;
extern TextureName texTavroSite;
extern TextureName texResWindow;               // results window
extern TextureName texResMedal;                // its medal, drawn over it at its own shape
extern TextureName texAnswerButton;            // «Ответить» under a test's options
extern TextureName texHelp5;                   // the help's row of the journal's key, under the four
extern TextureName texPupilButton;             // «Сменить ученика» in the corner's plate
extern TextureName texAbout;                   // about box

// Pictures loaded so far: a name given back by the GL after a delete may stand for another
// picture, so what was drawn from a texture is known by its name and this count together.
extern std::uint32_t textureLoads;

// Makes a new texture of the picture in the data file (0 when it cannot be read or decoded)
// with linear filters, and sets the texture environment to replace.
void LoadTexture(TextureName& texture, std::string_view fileName);

// Deletes the texture held (none when 0) and loads the data file into it, so that a picture
// loaded again and again in its place does not pile up textures.
void ReplaceTexture(TextureName& texture, std::string_view fileName);

// Loads every picture of the catalogue from the folder "images"; run once at start-up.
void LoadTextures();

// The data files LoadTextures reads, in its order: a picture behind several names is read
// once for each of them.
std::vector<std::string_view> CatalogueFileNames();

// Compiles display list 1: a square of edge 0.8 in the plane z = 0.4, facing +z, with the
// picture upright.
void BuildQuadList();
