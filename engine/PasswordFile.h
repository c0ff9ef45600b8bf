// The file from which cvs takes the pserver passwords.
#pragma once

#include "engine/Profiles.h"

/// The content of a file for CVS_PASSFILE: these logins, then those that the user gave to `cvs login`.
/// cvs takes the first for a root. Empty when none of `logins` has a password, and so no file is needed.
std::string passwordFileText(const std::vector<RepositoryRoot>& logins);
