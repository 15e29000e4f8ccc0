// The texture catalogue: every picture of the program, loaded once at start-up, and the
// textured square of the intro and the menu.
#include "render/textures.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/data_path.h"
#include "platform/picture.h"
#include "render/gl_capabilities.h"
#include "render/pixel_store.h"

OneBased<TextureName, 8> texMenuPanel;
TextureName texTexBlend;
TextureName texVlm;
OneBased<TextureName, 4> texHelp;
TextureName texGui01;
TextureName texBackline;
OneBased<TextureName, 16> texControl;
OneBased<TextureName, 2> texPlaneButton;
OneBased<TextureName, 2> texNetButton;
TextureName texButtonNext;
TextureName texButtonPrev;
OneBased<TextureName, 6> texView;
OneBased<TextureName, 2> texHead;
TextureName texTestQ;
TextureName texTavro;
TextureName texSlogan;
TextureName texInput;
TextureName texTestBorder;
TextureName texTestQuestion;
TextureName texTestAnswer;
TextureName texTavroSite;
TextureName texResWindow;
TextureName texResMedal;
TextureName texAnswerButton;
TextureName texAbout;

namespace {

// One table row: the variable that receives the texture name and the file it comes from. Several
// rows may name the same file, as tex05.bmp does four times; each row still gets a texture of its
// own.
struct CatalogueLoad {
    TextureName* texture;
    std::string_view file;
};

// The loads in their order. The order matters once: the wrap mode set after the strip's
// load falls on the texture then bound.
constexpr std::array<CatalogueLoad, 58> kCatalogue{{
    {&texMenuPanel.items[0], R"(images\tex01.bmp)"},
    {&texMenuPanel.items[1], R"(images\tex02.bmp)"},
    {&texMenuPanel.items[2], R"(images\tex03.bmp)"},
    {&texMenuPanel.items[3], R"(images\tex04.bmp)"},
    {&texMenuPanel.items[4], R"(images\tex05.bmp)"},
    {&texMenuPanel.items[5], R"(images\tex05.bmp)"},
    {&texMenuPanel.items[6], R"(images\tex05.bmp)"},
    {&texMenuPanel.items[7], R"(images\tex05.bmp)"},
    {&texTexBlend, R"(images\tex_blend.bmp)"},
    {&texVlm, R"(images\vlm.bmp)"},
    {&texHelp.items[0], R"(images\help01.bmp)"},
    {&texHelp.items[1], R"(images\help02.bmp)"},
    {&texHelp.items[2], R"(images\help03.bmp)"},
    {&texHelp.items[3], R"(images\help04.bmp)"},
    {&texGui01, R"(images\gui01.bmp)"},
    {&texBackline, R"(images\backline.bmp)"},
    {&texControl.items[0], R"(images\control01.bmp)"},
    {&texControl.items[1], R"(images\control02.bmp)"},
    {&texControl.items[2], R"(images\control03.bmp)"},
    {&texControl.items[3], R"(images\control04.bmp)"},
    {&texControl.items[4], R"(images\control05.bmp)"},
    {&texControl.items[5], R"(images\control06.bmp)"},
    {&texControl.items[6], R"(images\control07.bmp)"},
    {&texControl.items[7], R"(images\control08.bmp)"},
    {&texControl.items[8], R"(images\control09.bmp)"},
    {&texControl.items[9], R"(images\control10.bmp)"},
    {&texControl.items[10], R"(images\control11.bmp)"},
    {&texControl.items[11], R"(images\control12.bmp)"},
    {&texControl.items[12], R"(images\control13.bmp)"},
    {&texControl.items[13], R"(images\control14.bmp)"},
    {&texControl.items[14], R"(images\control15.bmp)"},
    {&texControl.items[15], R"(images\control16.bmp)"},
    {&texPlaneButton.items[0], R"(images\control17.bmp)"},
    {&texPlaneButton.items[1], R"(images\control18.bmp)"},
    {&texNetButton.items[0], R"(images\control19.bmp)"},
    {&texNetButton.items[1], R"(images\control20.bmp)"},
    {&texButtonNext, R"(images\buttonNext.png)"},
    {&texButtonPrev, R"(images\buttonPREV.png)"},
    {&texView.items[0], R"(images\viewcube.png)"},
    {&texView.items[1], R"(images\viewpyramide.png)"},
    {&texView.items[2], R"(images\viewcylinder.png)"},
    {&texView.items[3], R"(images\viewcone.png)"},
    {&texView.items[4], R"(images\viewsphere.png)"},
    {&texView.items[5], R"(images\viewregular.png)"},
    {&texHead.items[0], R"(images\head01.png)"},
    {&texHead.items[1], R"(images\head02.png)"},
    {&texTestQ, R"(images\testQ.png)"},
    {&texTavro, R"(images\tavro.png)"},
    {&texSlogan, R"(images\slogan.png)"},
    {&texInput, R"(images\input.png)"},
    {&texTestBorder, R"(images\test_border.png)"},
    {&texTestQuestion, R"(images\test_question.png)"},
    {&texTestAnswer, R"(images\test_answer.png)"},
    {&texTavroSite, R"(images\tavro_site.png)"},
    {&texResWindow, R"(images\res_window.png)"},
    {&texResMedal, R"(images\res_medal.png)"},
    {&texAnswerButton, R"(images\answer_button.png)"},
    {&texAbout, R"(images\about.png)"},
}};

// Uploads the picture at that size, scaled to it where it is not the picture's own; true when
// the GL took it.
bool Upload(const Picture& picture, GLenum format, TextureSize size) {
    TakeGlErrors();
    if (size == TextureSize{picture.width, picture.height}) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), picture.width, picture.height, 0, format,
                     GL_UNSIGNED_BYTE, picture.pixels.data());
    } else {
        std::vector<std::uint8_t> scaled(static_cast<std::size_t>(size.width) * size.height * picture.channels);
        // gluScaleImage writes its rows with the pack state: tight too, as the buffer is.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        glPixelStorei(GL_PACK_SKIP_ROWS, 0);
        glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
        gluScaleImage(format, picture.width, picture.height, GL_UNSIGNED_BYTE, picture.pixels.data(), size.width,
                      size.height, GL_UNSIGNED_BYTE, scaled.data());
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format,
                     GL_UNSIGNED_BYTE, scaled.data());
    }
    return !TakeGlErrors();
}

// The image library's one operation: a new texture of the picture, left bound; 0 and
// nothing bound when the file cannot be read or decoded, or the GL takes the picture at no
// size down to the least every OpenGL takes.
TextureName TextureFromFile(std::string_view fileName) {
    const std::optional<Picture> picture = ReadPicture(DataFilePath(fileName));
    if (!picture) return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLenum format = picture->channels == 4 ? GL_RGBA : GL_RGB;
    TextureSize size = PictureUploadSize(glCapabilities, picture->width, picture->height);
    // Rows of an RGB picture of odd width are not a multiple of four bytes long.
    PushTightUnpack();
    // A GL that refuses what its limits allow (short of memory) takes the picture smaller: a
    // picture less sharp, never a white rectangle.
    constexpr int kLeastSide = 64;  // pixels
    bool taken = Upload(*picture, format, size);
    while (!taken && (size.width > kLeastSide || size.height > kLeastSide)) {
        size = {size.width > kLeastSide ? size.width / 2 : size.width, size.height > kLeastSide ? size.height / 2 : size.height};
        taken = Upload(*picture, format, size);
    }
    glPopClientAttrib();
    if (!taken) {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

}  // namespace

// Kept layers store this value and are put back only while it is unchanged. Anything that changes
// a picture has to raise it, or a kept layer would go on showing the old one.
std::uint32_t textureLoads = 0;

// Overwrites the name without deleting the texture it held; ReplaceTexture is the way to load into
// a variable already in use.
void LoadTexture(TextureName& texture, std::string_view fileName) {
    // Counted before the file is read, so a failed load also makes kept layers redraw.
    ++textureLoads;
    texture = TextureFromFile(fileName);
    // The default minifying filter needs mipmaps, and only level 0 is uploaded; without this line
    // the texture would be incomplete and would not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The environment mode belongs to the texture unit and not to the texture, so it stays in
    // force for later drawing. With GL_REPLACE the picture's colours are not tinted by the current
    // colour.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
}

void ReplaceTexture(TextureName& texture, std::string_view fileName) {
    // The old texture is freed before the new file is read, so if the load fails the variable
    // holds 0 and the former picture is gone.
    if (texture != 0) glDeleteTextures(1, &texture);
    texture = 0;
    LoadTexture(texture, fileName);
}

void LoadTextures() {
    for (const CatalogueLoad& load : kCatalogue) {
        // Writes through the table's pointer straight into the variable the screens draw from.
        LoadTexture(*load.texture, load.file);
        // The strip's horizontal wrap is set explicitly, whatever the loader gave it; it falls
        // on the texture bound after the strip's load.
        if (load.texture == &texBackline) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    }
}

// Names come in load order with repeats kept, so tex05.bmp appears four times. The views point at
// string literals and stay valid for the whole run.
std::vector<std::string_view> CatalogueFileNames() {
    std::vector<std::string_view> names;
    for (const CatalogueLoad& load : kCatalogue) names.push_back(load.file);
    return names;
}

// Compiles the square without drawing it. No texture is bound inside the list, so one list serves
// for any picture: the caller binds it and enables texturing before the call.
void BuildQuadList() {
    glNewList(kQuadList, GL_COMPILE);
    glBegin(GL_QUADS);
    // The square has sides of 0.8, is centred on the z axis and lies in the plane z = 0.4. Its
    // corners run counter-clockwise seen from positive z, which makes that the front face under
    // OpenGL's default winding. The upper corners take t = 0, the picture's first row, so it
    // stands upright.
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(0.4f, 0.4f, 0.4f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-0.4f, 0.4f, 0.4f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-0.4f, -0.4f, 0.4f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(0.4f, -0.4f, 0.4f);
    glEnd();
    glEndList();
}
