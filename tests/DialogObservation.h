#pragma once

// What the user saw and could do in the settings dialog, packed into the exit code of the
// program that drove it. The code carries kCompleted as well, so that an exit for any other
// reason (a sanitizer report, a bad argument) cannot pass for an observation.
struct DialogObservation {
    static constexpr int kCompleted = 64;

    bool loadFailureShown = false;
    bool saveFailureShown = false;
    bool showsWhatItShould = false;
    bool messagesAreErrorBoxes = false;
    bool closedByOk = false;
    bool closedByCancel = false;

    int Pack() const {
        return kCompleted | loadFailureShown | saveFailureShown << 1 | showsWhatItShould << 2 |
               messagesAreErrorBoxes << 3 | closedByOk << 4 | closedByCancel << 5;
    }
    static bool IsPacked(int code) { return code >= kCompleted && code < 2 * kCompleted; }
    static DialogObservation Unpack(int code) {
        return {(code & 1) != 0, (code & 2) != 0,  (code & 4) != 0,
                (code & 8) != 0, (code & 16) != 0, (code & 32) != 0};
    }
};
