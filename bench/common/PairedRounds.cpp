/*
 * Times subject and peer once per round and reduces three series to their medians: the subject
 * costs, the peer costs and the per-round ratios.
 */
#include "PairedRounds.h"

#include <vector>

#include "Stats.h"

PairedFigures MeasurePaired(const Sample& subject, const Sample& peer, int rounds) {
    std::vector<double> subjects, peers, ratios;
    for (int round = 0; round < rounds; ++round) {
        double subjectCost, peerCost;
        // Even rounds run the subject first and odd rounds the peer, so with rounds = 7 the
        // subject leads four times.
        if (round % 2 == 0) {
            subjectCost = subject();
            peerCost = peer();
        } else {
            peerCost = peer();
            subjectCost = subject();
        }
        subjects.push_back(subjectCost);
        peers.push_back(peerCost);
        ratios.push_back(subjectCost / peerCost);
    }
    return {Median(subjects), Median(peers), Median(ratios)};
}
