// What a checkout finds at the place where it is to write.
#pragma once

#include "engine/CommandLine.h"

/// The folder that a checkout will create.
std::string checkoutFolder(std::string_view target, std::string_view module, std::string_view checkoutAs);

struct CheckoutSite {
    /// The root of the working copy that the checkout goes over. Where there is none, the one that was
    /// asked for, spelled as in a surrounding copy with the same login. cvs writes this text into each
    /// new folder, and takes folders with two spellings for two repositories.
    std::string root;

    /// Why the checkout must not run; empty when it may. Above all, cvs would merge into another
    /// repository's working folder and delete its files.
    std::string refusal = {};

    /// A line for the log when `root` has another method or user than was asked for.
    std::string remark = {};
};

CheckoutSite checkoutSite(const CvsRequest& request);
