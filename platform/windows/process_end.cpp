// The end of the process under freeglut: the window is destroyed before the exit.
#include "platform/process_end.h"

#include <GL/freeglut.h>

#include <cstdlib>

void EndProcess(int status) {
    if (endProcessInterceptor) {
        endProcessInterceptor(status);
        return;
    }
    if (const int window = glutGetWindow(); window != 0) glutDestroyWindow(window);
    std::exit(status);
}
