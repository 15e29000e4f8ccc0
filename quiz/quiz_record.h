// The run's record for the class journal, made when the run ends from the run as the results
// window scores it.
#pragma once

// The run has ended (its last answer, or Escape): with the journal on, its record is made and
// handed to the journal to write.
void RecordTestRun();
