// The folders and repositories that the benchmark works on.
#pragma once

#include "platform/Text.h"

/// Runs a program with its output discarded, and throws unless it succeeds.
void run(const Lines& command);

/// Throws when the file cannot be written.
void write(const std::string& path, std::string_view bytes);

/// A working folder of unchanged files, with CVS/Entries in no particular order.
void makeWorkingFolder(const std::string& folder, int files);

void makeFolderTree(const std::string& top, int folders);

/// Puts a module of `files` files with `revisions` revisions each into the repository, and checks it
/// out into `parent`.
void makeModule(const std::string& repository, const std::string& parent, const std::string& name, int files,
                int revisions);
