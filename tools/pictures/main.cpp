// vellomir-pictures: draws every picture of the program's catalogue into a folder.
//
//     vellomir-pictures OUTDIR                    the 48 catalogue files
//     vellomir-pictures OUTDIR --proofs PROOFDIR  and the screen mock-ups to look at
//
// The output depends only on this code, Cairo and the installed DejaVu faces, so the same
// machine rebuilds the committed pictures byte for byte.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "catalogue.h"
#include "contact_sheet.h"

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--proofs") == 0)) {
        std::fprintf(stderr, "usage: %s OUTDIR [--proofs PROOFDIR]\n", argv[0]);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    std::array<cairo_surface_t*, kPictureCount> surfaces{};
    bool ok = true;
    for (int i = 0; i < kPictureCount; ++i) {
        surfaces[i] = RenderPicture(kPictures[i]);
        if (!WritePicture(kPictures[i], surfaces[i], argv[1])) {
            std::fprintf(stderr, "vellomir-pictures: cannot write %s/%s\n", argv[1],
                         std::string(kPictures[i].fileName).c_str());
            ok = false;
        }
    }
    if (argc == 4) {
        std::filesystem::create_directories(argv[3], error);
        if (!WriteContactSheets(surfaces, argv[3])) {
            std::fprintf(stderr, "vellomir-pictures: cannot write the proofs to %s\n", argv[3]);
            ok = false;
        }
    }
    for (cairo_surface_t* surface : surfaces) cairo_surface_destroy(surface);
    // Release Cairo's and fontconfig's caches, so that the leak checker of the sanitizer
    // build sees only what this program leaks.
    cairo_debug_reset_static_data();
    FcFini();
    return ok ? 0 : 1;
}
