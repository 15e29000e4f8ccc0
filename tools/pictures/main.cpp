// vellomir-pictures: draws every picture of the program's catalogue into a folder.
//
//     vellomir-pictures OUTDIR                    the 48 catalogue files and, in OUTDIR/pages,
//                                                 the page pictures of the lessons
//     vellomir-pictures OUTDIR --proofs PROOFDIR  and the screen mock-ups to look at: the
//                                                 catalogue's screens, a sheet of the page
//                                                 pictures and each on a mock lesson page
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
#include "page_catalogue.h"
#include "page_proofs.h"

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
    std::filesystem::create_directories(std::filesystem::path(argv[1]) / kPageFolder, error);
    std::array<cairo_surface_t*, kPagePictureCount> pages{};
    for (int i = 0; i < kPagePictureCount; ++i) {
        pages[i] = RenderPicture(kPagePictures[i]);
        if (!WritePicture(kPagePictures[i], pages[i], argv[1])) {
            std::fprintf(stderr, "vellomir-pictures: cannot write %s/%s\n", argv[1],
                         std::string(kPagePictures[i].fileName).c_str());
            ok = false;
        }
    }
    if (argc == 4) {
        std::filesystem::create_directories(argv[3], error);
        if (!WriteContactSheets(surfaces, argv[3]) ||
            !WritePageProofs(pages, surfaces, argv[3])) {
            std::fprintf(stderr, "vellomir-pictures: cannot write the proofs to %s\n", argv[3]);
            ok = false;
        }
    }
    for (cairo_surface_t* surface : surfaces) cairo_surface_destroy(surface);
    for (cairo_surface_t* surface : pages) cairo_surface_destroy(surface);
    // Release Cairo's and fontconfig's caches, so that the leak checker of the sanitizer
    // build sees only what this program leaks.
    cairo_debug_reset_static_data();
    FcFini();
    return ok ? 0 : 1;
}
