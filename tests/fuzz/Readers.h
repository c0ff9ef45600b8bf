// Feeds the same bytes to every reader of outside text. The fuzzer calls this, and so does a test,
// with the inputs kept in cases/.
#pragma once

#include <string>

/// Uses `folder` as scratch space. Throws when a reader breaks one of its promises.
void feedEveryReader(const std::string& folder, std::string_view bytes);
