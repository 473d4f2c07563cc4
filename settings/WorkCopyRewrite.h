#pragma once

#include <functional>

class CLineRead;
class TextWriter;

// Writes the output for the reader's current line; false when a write fails.
using LineRewrite = std::function<bool(CLineRead& reader, TextWriter& out)>;

// Rewrites the configuration file `name` line by line from its work copy "<name>.work".
// Returns 1 when the file was rewritten. On 0 the file holds its previous content (or, if even
// putting that back failed, the work copy still holds it) and the work copy stays.
int RewriteThroughWorkCopy(const char* name, const LineRewrite& rewriteLine);
