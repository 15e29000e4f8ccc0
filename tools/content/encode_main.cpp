// vellomir-encode SOURCE_DIR DEST_DIR: the lesson and test sources in Windows-1251, as the
// program reads them. Exit status 1 when a source does not convert; nothing is written then.
#include <iostream>

#include "tools/content/encode.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vellomir-encode SOURCE_DIR DEST_DIR\n";
        return 2;
    }
    return EncodeFolder(argv[1], argv[2], std::cerr) ? 0 : 1;
}
