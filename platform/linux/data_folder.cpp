// The data folder on Linux: the launcher (desktop/launcher.sh.in) and ./run.sh start the program
// in it, so the working directory is kept as it is.
#include "platform/data_folder.h"

void UseDataBesideProgram() {}
