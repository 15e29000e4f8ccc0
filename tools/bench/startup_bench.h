// Start-up to the first swapped frame of whole programs, and the decoding of the catalogue's
// pictures that start-up includes.
#pragma once

#include <string>
#include <vector>

struct FirstFrame {
    double milliseconds = 0;  // from the spawn to the finished first swap
    long rssKib = 0;          // resident at that moment
    long hwmKib = 0;          // the peak up to that moment
};

// Starts the program with the first-frame shim preloaded and waits for its report; the
// program ends at its first swap. Exits the bench with a message when no report comes.
FirstFrame TimeFirstFrame(const std::string& program, const std::string& shim);

// Milliseconds to read and decode every catalogue picture once, as start-up does, without
// the upload to OpenGL. Run in the data folder.
double TimeCatalogueDecode();
