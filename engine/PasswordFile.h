// The file from which cvs takes a pserver password.
#pragma once

#include "engine/Profiles.h"

/// The content of a file for CVS_PASSFILE that logs in to `root`.
std::string passwordFileText(const RepositoryRoot& root);
