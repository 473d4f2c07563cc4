#pragma once

#include <cstddef>
#include <string>

// Makes the reads of a file fail part-way, as a failing disk would: once `bytes` have been
// read from files whose path ends in `suffix`, every later fread of such a file fails with an
// error on the stream. Stops doing so when the object goes.
class FailingReads {
  public:
    FailingReads(const std::string& suffix, std::size_t bytes);
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;
    ~FailingReads();

    // Reads that were made to fail: none means the reads never reached the failure.
    int Failed() const;
};
