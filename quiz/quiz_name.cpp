// The pupil's name field before a test: its keys, and the test started under the name taken.
#include "quiz/quiz_name.h"

#include "base/trim.h"
#include "journal/journal.h"
#include "platform/field_keys.h"
#include "quiz/quiz_run.h"
#include "state/app_state.h"

// With the journal on, the run is not started here: NameKey starts it once Enter brings an
// accepted name.
void BeginTest() {
    if (!JournalOn()) {
        StartTestRun();
        return;
    }
    app.screen = ScreenTest;
    journal.naming = true;
    journal.nameRefused = false;
    // A name left from an earlier test is offered selected; an empty field has nothing to select.
    journal.nameSelected = !journal.name.Empty();
    journal.record = RecordNone;
    journal.line.clear();
}

void NameKey(Key key) {
    const int fieldKey = FieldKey(key);
    if (fieldKey == kKeyEscape) {
        journal.naming = false;
        app.screen = ScreenLessons;
    } else if (fieldKey == kKeyBackspace) {
        if (journal.nameSelected)
            journal.name.Clear();
        else
            journal.name.RemoveLast();
        journal.nameSelected = false;
        journal.nameRefused = false;
    } else if (fieldKey == kKeyEnter) {
        // A refused name stays in the field with naming still on, so the pupil can correct it.
        journal.nameRefused = !NameAccepted(journal.name.View());
        if (journal.nameRefused) return;
        journal.name.Assign(TrimSpaces(journal.name.View()));
        // While this is set the test screen draws the name field instead of the question or a file
        // fault.
        journal.naming = false;
        journal.nameSelected = false;
        StartTestRun();
    } else if (TypesCharacter(fieldKey)) {
        // Only the first character replaces the offered name; later ones are appended.
        if (journal.nameSelected) journal.name.Clear();
        journal.nameSelected = false;
        journal.name.Append(static_cast<char>(fieldKey));
        journal.nameRefused = false;
    }
}
